<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KeyHint</name>
    <message>
        <source>Ctrl-</source>
        <translation>Strg-</translation>
    </message>
    <message>
        <source>Shift-</source>
        <translation>Umschalt-</translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation>Alt-</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;ShortCut: [%2]</source>
        <translation>%1&lt;br&gt;Tastenkürzel: [%2]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This line of the settings file cannot be read by this version.</source>
        <translation>Diese Zeile der Einstellungsdatei kann von dieser Version nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; is not in this version.</source>
        <translation>Die Messgröße „%1“ gibt es in dieser Version nicht.</translation>
    </message>
    <message>
        <source>A unit of this conversion is no longer there.</source>
        <translation>Eine Einheit dieser Umrechnung gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>TAWGForm</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Hide MCM</source>
        <translation>MCM ausblenden</translation>
    </message>
    <message>
        <source>Show MCM</source>
        <translation>MCM einblenden</translation>
    </message>
    <message>
        <source>AWG</source>
        <translation>AWG</translation>
    </message>
    <message>
        <source>Dia mm</source>
        <translation>Durchm. mm</translation>
    </message>
    <message>
        <source>Dia Inches</source>
        <translation>Durchm. Zoll</translation>
    </message>
    <message>
        <source>C/S Area sq mm</source>
        <translation>Querschnitt mm²</translation>
    </message>
    <message>
        <source>C/S Area sq in</source>
        <translation>Querschnitt sq in</translation>
    </message>
    <message>
        <source>C/S Area CM</source>
        <translation>Querschnitt CM</translation>
    </message>
    <message>
        <source>American Wire Gauges</source>
        <translation>Amerikanische Drahtstärken</translation>
    </message>
    <message>
        <source>American Wire Gauges and Common Conversions.</source>
        <translation>Amerikanische Drahtstärken (AWG) und ihre gängigen Umrechnungen.</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Kopiert die ausgewählte Zeile.&lt;br&gt;Tastenkürzel: Strg-C</translation>
    </message>
    <message>
        <source>Toggle whether the MCM values are shown.&lt;br&gt;Shortcut: &amp;lt;Alt-H&amp;gt;</source>
        <translation>Blendet die MCM-Werte ein oder aus.&lt;br&gt;Tastenkürzel: &amp;lt;Alt-H&amp;gt;</translation>
    </message>
</context>
<context>
    <name>TCalculatorForm</name>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation>Kopiert den Wert in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation>Fügt den Wert aus der Zwischenablage ein.</translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation>Schließt den Rechner, ohne das Ergebnis zu übernehmen.</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Schließt den Rechner und übernimmt das Ergebnis.</translation>
    </message>
    <message>
        <source>Sine of Value</source>
        <translation>Sinus des Werts</translation>
    </message>
    <message>
        <source>Cosine of Value</source>
        <translation>Kosinus des Werts</translation>
    </message>
    <message>
        <source>Tangent of Value</source>
        <translation>Tangens des Werts</translation>
    </message>
    <message>
        <source>x Percent of y</source>
        <translation>x Prozent von y</translation>
    </message>
    <message>
        <source>Radians or Degrees</source>
        <translation>Bogenmaß oder Grad</translation>
    </message>
    <message>
        <source>Inverse Operation</source>
        <translation>Umkehroperation</translation>
    </message>
    <message>
        <source>Raised to the Power of</source>
        <translation>Hoch (Potenz)</translation>
    </message>
    <message>
        <source>Squares the Value</source>
        <translation>Quadriert den Wert.</translation>
    </message>
    <message>
        <source>Square Roots the Value</source>
        <translation>Zieht die Quadratwurzel aus dem Wert.</translation>
    </message>
    <message>
        <source>Inverts the Value</source>
        <translation>Bildet den Kehrwert.</translation>
    </message>
    <message>
        <source>Logarithm to Base 10</source>
        <translation>Logarithmus zur Basis 10</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Pi (Constant)</source>
        <translation>Pi (Konstante)</translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Natural Constant</source>
        <translation>Eulersche Zahl e</translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Scientific Notation</source>
        <translation>Wissenschaftliche Schreibweise</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Paste value</source>
        <translation>Wert einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transfer result</source>
        <translation>Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Umkehrung</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithmus</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Speicher plus</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Speicher minus</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Calculator keys</source>
        <translation>Rechnertasten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Nachkommastellen</translation>
    </message>
</context>
<context>
    <name>TCircleCalcForm</name>
    <message>
        <source>Circle Calculator</source>
        <translation>Kreisrechner</translation>
    </message>
    <message>
        <source>Circle-based Calculations</source>
        <translation>Berechnungen am Kreis.</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Custom %1</source>
        <translation>Eigene Farbe %1</translation>
    </message>
</context>
<context>
    <name>TConversionsForm</name>
    <message>
        <source>Every Unit, Tab-Separated</source>
        <translation>Alle Einheiten, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>Every Unit</source>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>Show the From value in &lt;b&gt;every unit&lt;/b&gt; beside the To units.&lt;br&gt;ShortCut: [Alt-V]&lt;br&gt;[Ctrl-Shift-C] copies them, tab-separated.</source>
        <translation>Den Ausgangswert in &lt;b&gt;allen Einheiten&lt;/b&gt; neben den Zieleinheiten zeigen.&lt;br&gt;Tastenkürzel: [Alt-V]&lt;br&gt;[Strg-Umschalt-C] kopiert sie, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Show the value in every unit</source>
        <translation>Den Wert in allen Einheiten zeigen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pin&lt;/b&gt; this conversion to the Favourites.&lt;br&gt;ShortCut: [Ctrl-D]</source>
        <translation>Diese Umrechnung bei den Favoriten &lt;b&gt;merken&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Strg-D]</translation>
    </message>
    <message>
        <source>Pin to Favourites</source>
        <translation>Bei den Favoriten merken</translation>
    </message>
</context>
<context>
    <name>TFavouritesList</name>
    <message>
        <source>ShortCut: [Ctrl-%1]</source>
        <translation>Tastenkürzel: [Strg-%1]</translation>
    </message>
</context>
<context>
    <name>TFavouritesPanel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Pinned conversions: Enter opens, F2 renames, Ctrl+Up/Down moves, Delete removes.</source>
        <translation>Gemerkte Umrechnungen: Eingabe öffnet, F2 benennt um, Strg+Auf/Ab verschiebt, Entf entfernt.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Letzte Umrechnungen</translation>
    </message>
    <message>
        <source>The last ten conversions used: Enter opens, Ctrl+D pins, Shift+Delete clears.</source>
        <translation>Die zehn zuletzt verwendeten Umrechnungen: Eingabe öffnet, Strg+D merkt, Umschalt+Entf leert die Liste.</translation>
    </message>
</context>
<context>
    <name>TFileViewerForm</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pick List</source>
        <translation>Auswahlliste drucken</translation>
    </message>
    <message>
        <source>&amp;Word Wrap?</source>
        <translation>&amp;Zeilenumbruch?</translation>
    </message>
    <message>
        <source>Toggle Word Wrap</source>
        <translation>Zeilenumbruch ein- oder ausschalten</translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Dateiinhalt</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;No help page&lt;/h2&gt;&lt;p&gt;The help has no page for topic %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Keine Hilfeseite&lt;/h2&gt;&lt;p&gt;Zum Thema %1 gibt es keine Hilfeseite.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Inhalt&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLogPanel</name>
    <message>
        <source>Log not saved</source>
        <translation>Protokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>The log cannot be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</source>
        <translation>Das Protokoll kann nicht gespeichert werden in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>American Wire Gauges</source>
        <translation>Amerikanische Drahtstärken</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Metrische Vorsätze</translation>
    </message>
    <message>
        <source>Circle Calculator</source>
        <translation>Kreisrechner</translation>
    </message>
    <message>
        <source>Sphere Calculator</source>
        <translation>Kugelrechner</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Tool Tips (Hints)</source>
        <translation>Tooltips (Hinweise)</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Info/About</source>
        <translation>Info/Über</translation>
    </message>
    <message>
        <source>Info about Mesurio Pro</source>
        <translation>Informationen über Mesurio Pro</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Displays the What&apos;s New File.&lt;br&gt;ShortCut: [Shift-F9]</source>
        <translation>Zeigt die Datei mit den Neuigkeiten.&lt;br&gt;Tastenkürzel: [Umschalt-F9]</translation>
    </message>
    <message>
        <source>Significant Figures</source>
        <translation>Signifikante Stellen</translation>
    </message>
    <message>
        <source>Displays info about Significant Figures from the Help Sytem.&lt;br&gt;ShortCut: [Alt-F2]</source>
        <translation>Zeigt die Hilfeseite über signifikante Stellen.&lt;br&gt;Tastenkürzel: [Alt-F2]</translation>
    </message>
    <message>
        <source>Help: Units</source>
        <translation>Hilfe: Einheiten</translation>
    </message>
    <message>
        <source>Open the Help System at Units of Measurment.&lt;br&gt;ShortCut: [Alt-U]</source>
        <translation>Öffnet die Hilfe bei den Maßeinheiten.&lt;br&gt;Tastenkürzel: [Alt-U]</translation>
    </message>
    <message>
        <source>Help System</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open up the Help System.&lt;br&gt;ShortCut: [Alt-F1]</source>
        <translation>Öffnet die Hilfe.&lt;br&gt;Tastenkürzel: [Alt-F1]</translation>
    </message>
    <message>
        <source>Measurements&lt;br&gt;ShortCut: [Alt-M]</source>
        <translation>Größen&lt;br&gt;Tastenkürzel: [Alt-M]</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Find a unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Find a unit (Ctrl+F)</source>
        <translation>Einheit suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Find any unit of any measurement, or type a conversion (5 ft to m).&lt;br&gt;ShortCut: [Ctrl-F]</source>
        <translation>Findet jede Einheit jeder Größe; Sie können auch eine Umrechnung eintippen (5 ft to m).&lt;br&gt;Tastenkürzel: [Strg-F]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Extra Tools&lt;br&gt;ShortCut: [Alt-O]  </source>
        <translation>Zusätzliche Werkzeuge&lt;br&gt;Tastenkürzel: [Alt-O]  </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Setup Preferences&lt;br&gt;ShortCut: [Alt-S]  </source>
        <translation>Einstellungen anpassen&lt;br&gt;Tastenkürzel: [Alt-S]  </translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information&lt;br&gt;ShortCut: [Alt-I]  </source>
        <translation>Informationen&lt;br&gt;Tastenkürzel: [Alt-I]  </translation>
    </message>
    <message>
        <source>A newer version (%1) is available.</source>
        <translation>Eine neuere Version (%1) ist verfügbar.</translation>
    </message>
    <message>
        <source>Click to choose: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Klicken, um &lt;b&gt;%1&lt;/b&gt; zu wählen</translation>
    </message>
    <message>
        <source>Click to Choose Measurement</source>
        <translation>Klicken, um eine Größe zu wählen</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favourite and recent conversions&lt;br&gt;ShortCut: [Alt-P], [Ctrl-1] to [Ctrl-9]  </source>
        <translation>Favoriten und letzte Umrechnungen&lt;br&gt;Tastenkürzel: [Alt-P], [Strg-1] bis [Strg-9]  </translation>
    </message>
</context>
<context>
    <name>TMsgForm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNavBar</name>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Drag up or down to show more or fewer panel buttons</source>
        <translation>Nach oben oder unten ziehen, um mehr oder weniger Schaltflächen zu zeigen</translation>
    </message>
    <message>
        <source>Show the navigation bar</source>
        <translation>Navigationsleiste einblenden</translation>
    </message>
    <message>
        <source>Collapse the navigation bar</source>
        <translation>Navigationsleiste einklappen</translation>
    </message>
    <message>
        <source>Show navigation bar</source>
        <translation>Navigationsleiste einblenden</translation>
    </message>
    <message>
        <source>Collapse navigation bar</source>
        <translation>Navigationsleiste einklappen</translation>
    </message>
</context>
<context>
    <name>TPrefFrameForm</name>
    <message>
        <source>Choose Preferences</source>
        <translation>Einstellungen wählen</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Factory&lt;/b&gt; Settings.&lt;br&gt;These are the recommended settings.</source>
        <translation>Zu den &lt;b&gt;Werkseinstellungen&lt;/b&gt; wechseln.&lt;br&gt;Das sind die empfohlenen Einstellungen.</translation>
    </message>
    <message>
        <source>Conservative</source>
        <translation>Zurückhaltend</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Conservative&lt;/b&gt; Settings.</source>
        <translation>Zu &lt;b&gt;zurückhaltenden&lt;/b&gt; Einstellungen wechseln.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Preferences to File&lt;br&gt;This also happens when the Application exits.</source>
        <translation>Einstellungen in die Datei speichern.&lt;br&gt;Das geschieht auch beim Beenden des Programms.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Preferences from File.</source>
        <translation>Einstellungen aus der Datei wiederherstellen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; öffnen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Preferences have been saved!</source>
        <translation>Die Einstellungen wurden gespeichert.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</translation>
    </message>
    <message>
        <source>Customize Tool Tips (Hints)</source>
        <translation>Tooltips (Hinweise) anpassen</translation>
    </message>
    <message>
        <source>Customize Printing</source>
        <translation>Drucken anpassen</translation>
    </message>
    <message>
        <source>Customize User Interface.</source>
        <translation>Benutzeroberfläche anpassen</translation>
    </message>
    <message>
        <source>Customize Updates</source>
        <translation>Aktualisierungen anpassen</translation>
    </message>
</context>
<context>
    <name>TPrefPrintingForm</name>
    <message>
        <source>Printer Font</source>
        <translation>Druckschrift</translation>
    </message>
    <message>
        <source>Font to used when printing the Log.</source>
        <translation>Die Schrift, in der das Protokoll gedruckt wird.</translation>
    </message>
    <message>
        <source>Font Size to use for printing the Log.</source>
        <translation>Die Schriftgröße, in der das Protokoll gedruckt wird.</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Schriftgröße beim Drucken</translation>
    </message>
    <message>
        <source>Print Margin Top:</source>
        <translation>Druckrand oben:</translation>
    </message>
    <message>
        <source>Print Margin Bottom:</source>
        <translation>Druckrand unten:</translation>
    </message>
    <message>
        <source>Print Margin Left:</source>
        <translation>Druckrand links:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Top&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;oben&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite, in Pixeln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Bottom&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;unten&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite, in Pixeln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Left&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;links&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite, in Pixeln.</translation>
    </message>
    <message>
        <source>Only a basic printing engine is included, for more sophisticed printing we recommend that you copy and paste the Log into MS Word or some other Editor.</source>
        <translation>Das Programm druckt nur einfach. Für anspruchsvollere Ausdrucke kopieren Sie das Protokoll am besten in MS Word oder ein anderes Textprogramm.</translation>
    </message>
</context>
<context>
    <name>TPrefUIForm</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>UK and Ireland</source>
        <translation>Großbritannien und Irland</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Regional Units</source>
        <translation>Regionale Einheiten</translation>
    </message>
    <message>
        <source>How typed conversions read words such as cup, gallon, pint, ton and mpg: automatic takes the region of the display language and the system&apos;s locale.</source>
        <translation>Wie eingetippte Umrechnungen Wörter wie cup, gallon, pint, ton und mpg verstehen: „Automatisch“ nimmt die Region der Anzeigesprache und des Gebietsschemas des Systems.</translation>
    </message>
    <message>
        <source>Regional Units:</source>
        <translation>Regionale Einheiten:</translation>
    </message>
    <message>
        <source>Choose Language to Display</source>
        <translation>Anzeigesprache wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the windows and of the units&apos; names.&lt;br&gt;System follows the language of the desktop.</source>
        <translation>Die Sprache der Fenster und der Einheitennamen.&lt;br&gt;„System“ folgt der Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Factory (Default)</source>
        <translation>Werkseinstellung (Standard)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Obsidian</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Choose Display Style</source>
        <translation>Anzeigestil wählen</translation>
    </message>
    <message>
        <source>Choose Visual Style</source>
        <translation>Wählen Sie den Anzeigestil</translation>
    </message>
    <message>
        <source>Font to used as the base for Display.&lt;br&gt;Not all Fonts will look as equally good.</source>
        <translation>Die Schriftart, auf der die Anzeige beruht.&lt;br&gt;Nicht jede Schriftart sieht gleich gut aus.</translation>
    </message>
    <message>
        <source>Font Size to use for Display.&lt;br&gt;If set too large then display anomalies will occur.</source>
        <translation>Die Schriftgröße der Anzeige.&lt;br&gt;Ist sie zu groß, wird die Anzeige fehlerhaft.</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Standard-Schriftgröße</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Standardschriftart</translation>
    </message>
    <message>
        <source>Thousands Separators</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Do not Show</source>
        <translation>Nicht anzeigen</translation>
    </message>
    <message>
        <source>Show Standard</source>
        <translation>Standard anzeigen</translation>
    </message>
    <message>
        <source>Show using Lakh Format</source>
        <translation>Im Lakh-Format anzeigen</translation>
    </message>
    <message>
        <source>Choose how Thousands Separators should be displayed.</source>
        <translation>Wählen Sie, wie Tausendertrennzeichen angezeigt werden.</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes</source>
        <translation>Nachkommanullen entfernen</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes after the Decimal Point.&lt;br&gt;If Decimal Places is set sufficiently high then when this is checked it will act like a &lt;em&gt;floating decimal point&lt;/em&gt;.</source>
        <translation>Entfernt Nullen am Ende hinter dem Dezimalkomma.&lt;br&gt;Bei genügend Nachkommastellen wirkt diese Einstellung wie ein &lt;em&gt;gleitendes Dezimalkomma&lt;/em&gt;.</translation>
    </message>
    <message>
        <source>Prefix Operation for Functions?</source>
        <translation>Funktionen vorangestellt?</translation>
    </message>
    <message>
        <source>If checked then many of the functions (in Calculator and Expressions) will work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 log.</source>
        <translation>Wenn aktiviert, stehen viele Funktionen (im Rechner und in Ausdrücken) vor ihrem Argument – also 5 + log 10 statt 5 + 10 log.</translation>
    </message>
    <message>
        <source>Normal Precedence for Operators?</source>
        <translation>Punkt- vor Strichrechnung?</translation>
    </message>
    <message>
        <source>If checked then 5 + 2 x 3 = 11.&lt;br&gt;If unchecked then 5 + 2 x 3 = 21.</source>
        <translation>Wenn aktiviert, ist 5 + 2 x 3 = 11.&lt;br&gt;Wenn nicht, ist 5 + 2 x 3 = 21.</translation>
    </message>
    <message>
        <source>Show Leading Zeroes on Secondary Units?</source>
        <translation>Führende Nullen bei Untereinheiten?</translation>
    </message>
    <message>
        <source>When displaying mixed units, like degrees and minutes, then when checked secondary (and following) units will show leading zeroes.</source>
        <translation>Bei gemischten Einheiten wie Grad und Minuten zeigen die zweite und alle folgenden Einheiten führende Nullen, wenn aktiviert.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no inch fractions</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show Feet and Inches with the inches in fractions, such as 5&apos; 7 3/8&quot;,&lt;br&gt;rounded to the nearest fraction chosen here.</source>
        <translation>Zeigt Fuß und Zoll mit den Zoll als Bruch, etwa 5&apos; 7 3/8&quot;,&lt;br&gt;gerundet auf den nächsten hier gewählten Bruch.</translation>
    </message>
    <message>
        <source>Inch Fractions:</source>
        <translation>Zollbrüche:</translation>
    </message>
    <message>
        <source>Any value with a Magnitude less than this will be displayed in Scientific Notation.</source>
        <translation>Jeder Wert, dessen Betrag kleiner ist, wird in wissenschaftlicher Schreibweise angezeigt.</translation>
    </message>
    <message>
        <source>Any value with a Magnitude greater than this will be displayed in Scientific Notation.</source>
        <translation>Jeder Wert, dessen Betrag größer ist, wird in wissenschaftlicher Schreibweise angezeigt.</translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation>Kleinster Wert:</translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation>Größter Wert:</translation>
    </message>
    <message>
        <source>Sample Controls</source>
        <translation>Beispielfelder</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a sample text in an edit</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Edit:</source>
        <translation>Normales Feld:</translation>
    </message>
    <message>
        <source>Read Only Edit:</source>
        <translation>Schreibgeschütztes Feld:</translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation>Farbe schreibgeschützt</translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation>Farbe bei Fokus</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Farbe unter der Maus</translation>
    </message>
    <message>
        <source>Colour of Editable Control when &lt;b&gt;Read Only&lt;/b&gt;.</source>
        <translation>Farbe eines Eingabefelds, das &lt;b&gt;schreibgeschützt&lt;/b&gt; ist.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when it has the &lt;b&gt;Focus&lt;/b&gt;.</source>
        <translation>Farbe eines Eingabefelds, das den &lt;b&gt;Fokus&lt;/b&gt; hat.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when the &lt;b&gt;Mouse Passes&lt;/b&gt; over it, and it is not Read Only nor has the Focus.</source>
        <translation>Farbe eines Eingabefelds, über das die &lt;b&gt;Maus fährt&lt;/b&gt;, wenn es weder schreibgeschützt ist noch den Fokus hat.</translation>
    </message>
    <message>
        <source>Choose Colour from Dialog</source>
        <translation>Farbe im Dialog wählen</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <comment>a colour, by its field&apos;s caption</comment>
        <translation>%1 wählen</translation>
    </message>
</context>
<context>
    <name>TPrefixForm</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Metrische Vorsätze</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Kopiert die ausgewählte Zeile.&lt;br&gt;Tastenkürzel: Strg-C</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Größenordnung</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Vorsatz</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>TShapeCalcForm</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Radius.</source>
        <translation>Der Radius des Kreises.</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Diameter.</source>
        <translation>Der Durchmesser des Kreises.</translation>
    </message>
    <message>
        <source>Circumference:</source>
        <translation>Umfang:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Circumference (or Perimeter).</source>
        <translation>Der Umfang des Kreises.</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Fläche:</translation>
    </message>
    <message>
        <source>Area of the Circle.</source>
        <translation>Die Fläche des Kreises.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle including the Diameter.</source>
        <translation>Der Umfang des Halbkreises mit dem Durchmesser.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle excluding the Diameter.</source>
        <translation>Der Umfang des Halbkreises ohne den Durchmesser (der Bogen).</translation>
    </message>
    <message>
        <source>Area of the Semicircle.</source>
        <translation>Die Fläche des Halbkreises.</translation>
    </message>
    <message>
        <source>Semicircle</source>
        <translation>Halbkreis</translation>
    </message>
    <message>
        <source>Includes Diameter</source>
        <translation>Mit Durchmesser</translation>
    </message>
    <message>
        <source>Excludes Diameter</source>
        <translation>Ohne Durchmesser</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Radius.</source>
        <translation>Der Radius der Kugel.</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Diameter.</source>
        <translation>Der Durchmesser der Kugel.</translation>
    </message>
    <message>
        <source>Value of the Circumference of the Sphere - cut the Sphere in half and take the Circumference of the Circle Surface.</source>
        <translation>Der Umfang der Kugel: der Umfang der Kreisfläche, die ein Schnitt durch die Mitte der Kugel freilegt.</translation>
    </message>
    <message>
        <source>Surface Area:</source>
        <translation>Oberfläche:</translation>
    </message>
    <message>
        <source>Surface Area of the Sphere.</source>
        <translation>Die Oberfläche der Kugel.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Volume of the Sphere</source>
        <translation>Das Volumen der Kugel.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere including the Circle Face.</source>
        <translation>Die Oberfläche der Halbkugel mit der Kreisfläche.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere excluding the Circle Face.</source>
        <translation>Die Oberfläche der Halbkugel ohne die Kreisfläche.</translation>
    </message>
    <message>
        <source>Volume of the Hemisphere.</source>
        <translation>Das Volumen der Halbkugel.</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>Includes Circle Face</source>
        <translation>Mit Kreisfläche</translation>
    </message>
    <message>
        <source>Excludes Circle Face</source>
        <translation>Ohne Kreisfläche</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear&lt;/b&gt; all Entries.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>Alle Eingaben &lt;b&gt;leeren&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Alt-L]</translation>
    </message>
    <message>
        <source>Enter one value and the rest will be evaluated</source>
        <translation>Geben Sie einen Wert ein, die übrigen werden daraus berechnet</translation>
    </message>
    <message>
        <source>Popup Calculator</source>
        <translation>Rechner öffnen</translation>
    </message>
    <message>
        <source>Calculator for %1</source>
        <extracomment>%1 is the field&apos;s label, such as &quot;Radius:&quot;</extracomment>
        <translation>Rechner für %1</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Dezimalen</translation>
    </message>
    <message>
        <source>Decimal Places to be shown.</source>
        <translation>Die Anzahl der angezeigten Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>TSphereCalcForm</name>
    <message>
        <source>Sphere Calculator</source>
        <translation>Kugelrechner</translation>
    </message>
    <message>
        <source>Sphere-based Calculations</source>
        <translation>Berechnungen an der Kugel.</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Copyright © Orvik. Converts values between 902 units of 37 measurements.</source>
        <translation>Copyright © Orvik. Rechnet Werte zwischen 902 Einheiten aus 37 Größen um.</translation>
    </message>
    <message>
        <source>Open Above Folder</source>
        <translation>Obigen Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the Application Data Directory in Explorer.</source>
        <translation>Öffnet den Datenordner des Programms im Dateimanager.</translation>
    </message>
</context>
<context>
    <name>TToolForm</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; öffnen.</translation>
    </message>
</context>
<context>
    <name>TUnitGridModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abbrev</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TUpdateCheck</name>
    <message>
        <source>The website&apos;s answer did not arrive completely within %1 seconds.</source>
        <translation>Die Antwort der Website kam nicht innerhalb von %1 Sekunden vollständig an.</translation>
    </message>
    <message>
        <source>The website&apos;s answer was too large.</source>
        <translation>Die Antwort der Website war zu groß.</translation>
    </message>
</context>
</TS>
