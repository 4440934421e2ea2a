<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KeyHint</name>
    <message>
        <source>Ctrl-</source>
        <translation>Ctrl-</translation>
    </message>
    <message>
        <source>Shift-</source>
        <translation>Maj-</translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation>Alt-</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;ShortCut: [%2]</source>
        <translation>%1&lt;br&gt;Raccourci : [%2]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This line of the settings file cannot be read by this version.</source>
        <translation>Cette version ne peut pas lire cette ligne du fichier de paramètres.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; is not in this version.</source>
        <translation>La grandeur « %1 » n’existe pas dans cette version.</translation>
    </message>
    <message>
        <source>A unit of this conversion is no longer there.</source>
        <translation>Une unité de cette conversion n’existe plus.</translation>
    </message>
</context>
<context>
    <name>TAWGForm</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Hide MCM</source>
        <translation>Masquer les MCM</translation>
    </message>
    <message>
        <source>Show MCM</source>
        <translation>Afficher les MCM</translation>
    </message>
    <message>
        <source>AWG</source>
        <translation>AWG</translation>
    </message>
    <message>
        <source>Dia mm</source>
        <translation>Diam. mm</translation>
    </message>
    <message>
        <source>Dia Inches</source>
        <translation>Diam. pouces</translation>
    </message>
    <message>
        <source>C/S Area sq mm</source>
        <translation>Section mm²</translation>
    </message>
    <message>
        <source>C/S Area sq in</source>
        <translation>Section sq in</translation>
    </message>
    <message>
        <source>C/S Area CM</source>
        <translation>Section CM</translation>
    </message>
    <message>
        <source>American Wire Gauges</source>
        <translation>Calibres de fil américains</translation>
    </message>
    <message>
        <source>American Wire Gauges and Common Conversions.</source>
        <translation>Les calibres de fil américains (AWG) et leurs conversions courantes.</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Copie la ligne sélectionnée.&lt;br&gt;Raccourci : Ctrl-C</translation>
    </message>
    <message>
        <source>Toggle whether the MCM values are shown.&lt;br&gt;Shortcut: &amp;lt;Alt-H&amp;gt;</source>
        <translation>Affiche ou masque les valeurs MCM.&lt;br&gt;Raccourci : &amp;lt;Alt-H&amp;gt;</translation>
    </message>
</context>
<context>
    <name>TCalculatorForm</name>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation>Copie la valeur dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation>Colle la valeur du presse-papiers.</translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation>Ferme la calculatrice sans reprendre le résultat.</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Ferme la calculatrice et reprend le résultat.</translation>
    </message>
    <message>
        <source>Sine of Value</source>
        <translation>Sinus de la valeur</translation>
    </message>
    <message>
        <source>Cosine of Value</source>
        <translation>Cosinus de la valeur</translation>
    </message>
    <message>
        <source>Tangent of Value</source>
        <translation>Tangente de la valeur</translation>
    </message>
    <message>
        <source>x Percent of y</source>
        <translation>x pour cent de y</translation>
    </message>
    <message>
        <source>Radians or Degrees</source>
        <translation>Radians ou degrés</translation>
    </message>
    <message>
        <source>Inverse Operation</source>
        <translation>Opération inverse</translation>
    </message>
    <message>
        <source>Raised to the Power of</source>
        <translation>Élevé à la puissance</translation>
    </message>
    <message>
        <source>Squares the Value</source>
        <translation>Élève la valeur au carré.</translation>
    </message>
    <message>
        <source>Square Roots the Value</source>
        <translation>Extrait la racine carrée de la valeur.</translation>
    </message>
    <message>
        <source>Inverts the Value</source>
        <translation>Calcule l’inverse de la valeur.</translation>
    </message>
    <message>
        <source>Logarithm to Base 10</source>
        <translation>Logarithme de base 10</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Pi (Constant)</source>
        <translation>Pi (constante)</translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation>Soustraire de la mémoire</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer le signe</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Natural Constant</source>
        <translation>Constante de Néper e</translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>Scientific Notation</source>
        <translation>Notation scientifique</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Paste value</source>
        <translation>Coller la valeur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Transfer result</source>
        <translation>Reprendre le résultat</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d’angle</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse de x</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithme</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Mémoire plus</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Mémoire moins</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer le signe</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Calculator keys</source>
        <translation>Touches de la calculatrice</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Décimales</translation>
    </message>
</context>
<context>
    <name>TCircleCalcForm</name>
    <message>
        <source>Circle Calculator</source>
        <translation>Calcul du cercle</translation>
    </message>
    <message>
        <source>Circle-based Calculations</source>
        <translation>Calculs sur le cercle.</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Custom %1</source>
        <translation>Personnalisée %1</translation>
    </message>
</context>
<context>
    <name>TConversionsForm</name>
    <message>
        <source>Every Unit, Tab-Separated</source>
        <translation>Toutes les unités, séparées par des tabulations</translation>
    </message>
    <message>
        <source>Every Unit</source>
        <translation>Toutes les unités</translation>
    </message>
    <message>
        <source>Show the From value in &lt;b&gt;every unit&lt;/b&gt; beside the To units.&lt;br&gt;ShortCut: [Alt-V]&lt;br&gt;[Ctrl-Shift-C] copies them, tab-separated.</source>
        <translation>Afficher la valeur de départ dans &lt;b&gt;toutes les unités&lt;/b&gt; à côté des unités d’arrivée.&lt;br&gt;Raccourci : [Alt-V]&lt;br&gt;[Ctrl-Maj-C] les copie, séparées par des tabulations.</translation>
    </message>
    <message>
        <source>Show the value in every unit</source>
        <translation>Afficher la valeur dans toutes les unités</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pin&lt;/b&gt; this conversion to the Favourites.&lt;br&gt;ShortCut: [Ctrl-D]</source>
        <translation>&lt;b&gt;Épingler&lt;/b&gt; cette conversion aux favoris.&lt;br&gt;Raccourci : [Ctrl-D]</translation>
    </message>
    <message>
        <source>Pin to Favourites</source>
        <translation>Épingler aux favoris</translation>
    </message>
</context>
<context>
    <name>TFavouritesList</name>
    <message>
        <source>ShortCut: [Ctrl-%1]</source>
        <translation>Raccourci : [Ctrl-%1]</translation>
    </message>
</context>
<context>
    <name>TFavouritesPanel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Pinned conversions: Enter opens, F2 renames, Ctrl+Up/Down moves, Delete removes.</source>
        <translation>Conversions épinglées : Entrée ouvre, F2 renomme, Ctrl+Haut/Bas déplace, Suppr retire.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Conversions récentes</translation>
    </message>
    <message>
        <source>The last ten conversions used: Enter opens, Ctrl+D pins, Shift+Delete clears.</source>
        <translation>Les dix dernières conversions utilisées : Entrée ouvre, Ctrl+D épingle, Maj+Suppr vide la liste.</translation>
    </message>
</context>
<context>
    <name>TFileViewerForm</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pick List</source>
        <translation>Imprimer la liste de choix</translation>
    </message>
    <message>
        <source>&amp;Word Wrap?</source>
        <translation>Retour à la &amp;ligne ?</translation>
    </message>
    <message>
        <source>Toggle Word Wrap</source>
        <translation>Activer ou désactiver le retour à la ligne</translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Contenu du fichier</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;No help page&lt;/h2&gt;&lt;p&gt;The help has no page for topic %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aucune page d’aide&lt;/h2&gt;&lt;p&gt;L’aide n’a pas de page pour le sujet %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Sommaire&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLogPanel</name>
    <message>
        <source>Log not saved</source>
        <translation>Journal non enregistré</translation>
    </message>
    <message>
        <source>The log cannot be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</source>
        <translation>Impossible d’enregistrer le journal dans&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; :&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>American Wire Gauges</source>
        <translation>Calibres de fil américains</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Préfixes métriques</translation>
    </message>
    <message>
        <source>Circle Calculator</source>
        <translation>Calcul du cercle</translation>
    </message>
    <message>
        <source>Sphere Calculator</source>
        <translation>Calcul de la sphère</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Tool Tips (Hints)</source>
        <translation>Infobulles (conseils)</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Info/About</source>
        <translation>Infos/À propos</translation>
    </message>
    <message>
        <source>Info about Mesurio Pro</source>
        <translation>À propos de Mesurio Pro</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Displays the What&apos;s New File.&lt;br&gt;ShortCut: [Shift-F9]</source>
        <translation>Affiche le fichier des nouveautés.&lt;br&gt;Raccourci : [Maj-F9]</translation>
    </message>
    <message>
        <source>Significant Figures</source>
        <translation>Chiffres significatifs</translation>
    </message>
    <message>
        <source>Displays info about Significant Figures from the Help Sytem.&lt;br&gt;ShortCut: [Alt-F2]</source>
        <translation>Affiche la page d’aide sur les chiffres significatifs.&lt;br&gt;Raccourci : [Alt-F2]</translation>
    </message>
    <message>
        <source>Help: Units</source>
        <translation>Aide : unités</translation>
    </message>
    <message>
        <source>Open the Help System at Units of Measurment.&lt;br&gt;ShortCut: [Alt-U]</source>
        <translation>Ouvre l’aide à la page des unités de mesure.&lt;br&gt;Raccourci : [Alt-U]</translation>
    </message>
    <message>
        <source>Help System</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open up the Help System.&lt;br&gt;ShortCut: [Alt-F1]</source>
        <translation>Ouvre l’aide.&lt;br&gt;Raccourci : [Alt-F1]</translation>
    </message>
    <message>
        <source>Measurements&lt;br&gt;ShortCut: [Alt-M]</source>
        <translation>Grandeurs&lt;br&gt;Raccourci : [Alt-M]</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Grandeurs</translation>
    </message>
    <message>
        <source>Find a unit</source>
        <translation>Chercher une unité</translation>
    </message>
    <message>
        <source>Find a unit (Ctrl+F)</source>
        <translation>Chercher une unité (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find any unit of any measurement, or type a conversion (5 ft to m).&lt;br&gt;ShortCut: [Ctrl-F]</source>
        <translation>Trouve toute unité de toute grandeur ; vous pouvez aussi taper une conversion (5 ft to m).&lt;br&gt;Raccourci : [Ctrl-F]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Extra Tools&lt;br&gt;ShortCut: [Alt-O]  </source>
        <translation>Outils supplémentaires&lt;br&gt;Raccourci : [Alt-O]  </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Setup Preferences&lt;br&gt;ShortCut: [Alt-S]  </source>
        <translation>Régler les préférences&lt;br&gt;Raccourci : [Alt-S]  </translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Information&lt;br&gt;ShortCut: [Alt-I]  </source>
        <translation>Informations&lt;br&gt;Raccourci : [Alt-I]  </translation>
    </message>
    <message>
        <source>A newer version (%1) is available.</source>
        <translation>Une version plus récente (%1) est disponible.</translation>
    </message>
    <message>
        <source>Click to choose: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cliquez pour choisir &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click to Choose Measurement</source>
        <translation>Cliquez pour choisir une grandeur</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Favourite and recent conversions&lt;br&gt;ShortCut: [Alt-P], [Ctrl-1] to [Ctrl-9]  </source>
        <translation>Conversions favorites et récentes&lt;br&gt;Raccourci : [Alt-P], [Ctrl-1] à [Ctrl-9]  </translation>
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
        <translation>Modules</translation>
    </message>
    <message>
        <source>Drag up or down to show more or fewer panel buttons</source>
        <translation>Faites glisser vers le haut ou le bas pour afficher plus ou moins de boutons</translation>
    </message>
    <message>
        <source>Show the navigation bar</source>
        <translation>Afficher la barre de navigation</translation>
    </message>
    <message>
        <source>Collapse the navigation bar</source>
        <translation>Réduire la barre de navigation</translation>
    </message>
    <message>
        <source>Show navigation bar</source>
        <translation>Afficher la barre de navigation</translation>
    </message>
    <message>
        <source>Collapse navigation bar</source>
        <translation>Réduire la barre de navigation</translation>
    </message>
</context>
<context>
    <name>TPrefFrameForm</name>
    <message>
        <source>Choose Preferences</source>
        <translation>Choisir les préférences</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Factory&lt;/b&gt; Settings.&lt;br&gt;These are the recommended settings.</source>
        <translation>Revenir aux réglages &lt;b&gt;d’usine&lt;/b&gt;.&lt;br&gt;Ce sont les réglages recommandés.</translation>
    </message>
    <message>
        <source>Conservative</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Conservative&lt;/b&gt; Settings.</source>
        <translation>Passer aux réglages &lt;b&gt;prudents&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Preferences to File&lt;br&gt;This also happens when the Application exits.</source>
        <translation>Enregistrer les préférences dans le fichier.&lt;br&gt;Cela se fait aussi à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore Preferences from File.</source>
        <translation>Restaurer les préférences depuis le fichier.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>Ouvrir l’&lt;b&gt;aide&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Preferences have been saved!</source>
        <translation>Les préférences ont été enregistrées.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</source>
        <translation>Impossible d’enregistrer les préférences dans&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</translation>
    </message>
    <message>
        <source>Customize Tool Tips (Hints)</source>
        <translation>Personnaliser les infobulles</translation>
    </message>
    <message>
        <source>Customize Printing</source>
        <translation>Personnaliser l’impression</translation>
    </message>
    <message>
        <source>Customize User Interface.</source>
        <translation>Personnaliser l’interface</translation>
    </message>
    <message>
        <source>Customize Updates</source>
        <translation>Personnaliser les mises à jour</translation>
    </message>
</context>
<context>
    <name>TPrefPrintingForm</name>
    <message>
        <source>Printer Font</source>
        <translation>Police d’impression</translation>
    </message>
    <message>
        <source>Font to used when printing the Log.</source>
        <translation>La police dans laquelle le journal est imprimé.</translation>
    </message>
    <message>
        <source>Font Size to use for printing the Log.</source>
        <translation>La taille de police dans laquelle le journal est imprimé.</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Taille de la police d’impression</translation>
    </message>
    <message>
        <source>Print Margin Top:</source>
        <translation>Marge d’impression en haut :</translation>
    </message>
    <message>
        <source>Print Margin Bottom:</source>
        <translation>Marge d’impression en bas :</translation>
    </message>
    <message>
        <source>Print Margin Left:</source>
        <translation>Marge d’impression à gauche :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Top&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; en &lt;b&gt;haut&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Bottom&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; en &lt;b&gt;bas&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Left&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; à &lt;b&gt;gauche&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>Only a basic printing engine is included, for more sophisticed printing we recommend that you copy and paste the Log into MS Word or some other Editor.</source>
        <translation>Le programme n’imprime que de façon simple. Pour une impression plus soignée, nous vous conseillons de copier le journal dans MS Word ou un autre éditeur.</translation>
    </message>
</context>
<context>
    <name>TPrefUIForm</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>UK and Ireland</source>
        <translation>Royaume-Uni et Irlande</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Regional Units</source>
        <translation>Unités régionales</translation>
    </message>
    <message>
        <source>How typed conversions read words such as cup, gallon, pint, ton and mpg: automatic takes the region of the display language and the system&apos;s locale.</source>
        <translation>Comment les conversions tapées lisent des mots comme cup, gallon, pint, ton et mpg : « Automatique » prend la région de la langue d’affichage et des paramètres régionaux du système.</translation>
    </message>
    <message>
        <source>Regional Units:</source>
        <translation>Unités régionales :</translation>
    </message>
    <message>
        <source>Choose Language to Display</source>
        <translation>Langue d’affichage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the windows and of the units&apos; names.&lt;br&gt;System follows the language of the desktop.</source>
        <translation>La langue des fenêtres et des noms d’unités.&lt;br&gt;« Système » suit la langue du bureau.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Factory (Default)</source>
        <translation>Usine (par défaut)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Bleu moyen</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Obsidienne</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Choose Display Style</source>
        <translation>Style d’affichage</translation>
    </message>
    <message>
        <source>Choose Visual Style</source>
        <translation>Choisissez le style d’affichage</translation>
    </message>
    <message>
        <source>Font to used as the base for Display.&lt;br&gt;Not all Fonts will look as equally good.</source>
        <translation>La police de base de l’affichage.&lt;br&gt;Toutes les polices ne rendent pas aussi bien.</translation>
    </message>
    <message>
        <source>Font Size to use for Display.&lt;br&gt;If set too large then display anomalies will occur.</source>
        <translation>La taille de police de l’affichage.&lt;br&gt;Trop grande, elle provoque des défauts d’affichage.</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Taille de police par défaut</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Thousands Separators</source>
        <translation>Séparateurs de milliers</translation>
    </message>
    <message>
        <source>Do not Show</source>
        <translation>Ne pas afficher</translation>
    </message>
    <message>
        <source>Show Standard</source>
        <translation>Affichage standard</translation>
    </message>
    <message>
        <source>Show using Lakh Format</source>
        <translation>Affichage en lakhs</translation>
    </message>
    <message>
        <source>Choose how Thousands Separators should be displayed.</source>
        <translation>Choisissez comment afficher les séparateurs de milliers.</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes</source>
        <translation>Supprimer les zéros finaux</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes after the Decimal Point.&lt;br&gt;If Decimal Places is set sufficiently high then when this is checked it will act like a &lt;em&gt;floating decimal point&lt;/em&gt;.</source>
        <translation>Supprime les zéros en fin de partie décimale.&lt;br&gt;Avec assez de décimales, cette option agit comme une &lt;em&gt;virgule flottante&lt;/em&gt;.</translation>
    </message>
    <message>
        <source>Prefix Operation for Functions?</source>
        <translation>Fonctions en préfixe ?</translation>
    </message>
    <message>
        <source>If checked then many of the functions (in Calculator and Expressions) will work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 log.</source>
        <translation>Si coché, de nombreuses fonctions (dans la calculatrice et les expressions) se placent avant leur argument : 5 + log 10 au lieu de 5 + 10 log.</translation>
    </message>
    <message>
        <source>Normal Precedence for Operators?</source>
        <translation>Priorité normale des opérateurs ?</translation>
    </message>
    <message>
        <source>If checked then 5 + 2 x 3 = 11.&lt;br&gt;If unchecked then 5 + 2 x 3 = 21.</source>
        <translation>Si coché, 5 + 2 x 3 = 11.&lt;br&gt;Sinon, 5 + 2 x 3 = 21.</translation>
    </message>
    <message>
        <source>Show Leading Zeroes on Secondary Units?</source>
        <translation>Zéros initiaux des unités secondaires ?</translation>
    </message>
    <message>
        <source>When displaying mixed units, like degrees and minutes, then when checked secondary (and following) units will show leading zeroes.</source>
        <translation>Pour les unités mixtes, comme les degrés et minutes, les unités secondaires (et suivantes) affichent leurs zéros initiaux si coché.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no inch fractions</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Show Feet and Inches with the inches in fractions, such as 5&apos; 7 3/8&quot;,&lt;br&gt;rounded to the nearest fraction chosen here.</source>
        <translation>Affiche pieds et pouces avec les pouces en fractions, comme 5&apos; 7 3/8&quot;,&lt;br&gt;arrondis à la fraction choisie ici la plus proche.</translation>
    </message>
    <message>
        <source>Inch Fractions:</source>
        <translation>Fractions de pouce :</translation>
    </message>
    <message>
        <source>Any value with a Magnitude less than this will be displayed in Scientific Notation.</source>
        <translation>Toute valeur de magnitude inférieure s’affiche en notation scientifique.</translation>
    </message>
    <message>
        <source>Any value with a Magnitude greater than this will be displayed in Scientific Notation.</source>
        <translation>Toute valeur de magnitude supérieure s’affiche en notation scientifique.</translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation>Valeur min. :</translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation>Valeur max. :</translation>
    </message>
    <message>
        <source>Sample Controls</source>
        <translation>Exemples de champs</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a sample text in an edit</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Edit:</source>
        <translation>Champ normal :</translation>
    </message>
    <message>
        <source>Read Only Edit:</source>
        <translation>Champ en lecture seule :</translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation>Couleur en lecture seule</translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation>Couleur du focus</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Couleur au survol</translation>
    </message>
    <message>
        <source>Colour of Editable Control when &lt;b&gt;Read Only&lt;/b&gt;.</source>
        <translation>Couleur d’un champ en &lt;b&gt;lecture seule&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when it has the &lt;b&gt;Focus&lt;/b&gt;.</source>
        <translation>Couleur d’un champ qui a le &lt;b&gt;focus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when the &lt;b&gt;Mouse Passes&lt;/b&gt; over it, and it is not Read Only nor has the Focus.</source>
        <translation>Couleur d’un champ &lt;b&gt;survolé par la souris&lt;/b&gt;, quand il n’est ni en lecture seule ni au focus.</translation>
    </message>
    <message>
        <source>Choose Colour from Dialog</source>
        <translation>Choisir la couleur dans une boîte de dialogue</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <comment>a colour, by its field&apos;s caption</comment>
        <translation>Choisir : %1</translation>
    </message>
</context>
<context>
    <name>TPrefixForm</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Préfixes métriques</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Copie la ligne sélectionnée.&lt;br&gt;Raccourci : Ctrl-C</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Ordre de grandeur</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>TShapeCalcForm</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Radius.</source>
        <translation>Le rayon du cercle.</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Diameter.</source>
        <translation>Le diamètre du cercle.</translation>
    </message>
    <message>
        <source>Circumference:</source>
        <translation>Circonférence :</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Circumference (or Perimeter).</source>
        <translation>La circonférence (le périmètre) du cercle.</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Aire :</translation>
    </message>
    <message>
        <source>Area of the Circle.</source>
        <translation>L’aire du disque.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle including the Diameter.</source>
        <translation>Le périmètre du demi-cercle, diamètre compris.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle excluding the Diameter.</source>
        <translation>Le périmètre du demi-cercle, sans le diamètre (l’arc).</translation>
    </message>
    <message>
        <source>Area of the Semicircle.</source>
        <translation>L’aire du demi-disque.</translation>
    </message>
    <message>
        <source>Semicircle</source>
        <translation>Demi-cercle</translation>
    </message>
    <message>
        <source>Includes Diameter</source>
        <translation>Diamètre compris</translation>
    </message>
    <message>
        <source>Excludes Diameter</source>
        <translation>Sans le diamètre</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Radius.</source>
        <translation>Le rayon de la sphère.</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Diameter.</source>
        <translation>Le diamètre de la sphère.</translation>
    </message>
    <message>
        <source>Value of the Circumference of the Sphere - cut the Sphere in half and take the Circumference of the Circle Surface.</source>
        <translation>La circonférence de la sphère : celle du disque qu’on obtient en coupant la sphère en deux.</translation>
    </message>
    <message>
        <source>Surface Area:</source>
        <translation>Surface :</translation>
    </message>
    <message>
        <source>Surface Area of the Sphere.</source>
        <translation>La surface de la sphère.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Volume of the Sphere</source>
        <translation>Le volume de la sphère.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere including the Circle Face.</source>
        <translation>La surface de l’hémisphère, disque compris.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere excluding the Circle Face.</source>
        <translation>La surface de l’hémisphère, sans le disque.</translation>
    </message>
    <message>
        <source>Volume of the Hemisphere.</source>
        <translation>Le volume de l’hémisphère.</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>Includes Circle Face</source>
        <translation>Disque compris</translation>
    </message>
    <message>
        <source>Excludes Circle Face</source>
        <translation>Sans le disque</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear&lt;/b&gt; all Entries.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Effacer&lt;/b&gt; toutes les saisies.&lt;br&gt;Raccourci : [Alt-L]</translation>
    </message>
    <message>
        <source>Enter one value and the rest will be evaluated</source>
        <translation>Saisissez une valeur, les autres en sont calculées</translation>
    </message>
    <message>
        <source>Popup Calculator</source>
        <translation>Ouvrir la calculatrice</translation>
    </message>
    <message>
        <source>Calculator for %1</source>
        <extracomment>%1 is the field&apos;s label, such as &quot;Radius:&quot;</extracomment>
        <translation>Calculatrice pour %1</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Decimal Places to be shown.</source>
        <translation>Le nombre de décimales affichées.</translation>
    </message>
</context>
<context>
    <name>TSphereCalcForm</name>
    <message>
        <source>Sphere Calculator</source>
        <translation>Calcul de la sphère</translation>
    </message>
    <message>
        <source>Sphere-based Calculations</source>
        <translation>Calculs sur la sphère.</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Copyright © Orvik. Converts values between 902 units of 37 measurements.</source>
        <translation>Copyright © Orvik. Convertit des valeurs entre 902 unités de 37 grandeurs.</translation>
    </message>
    <message>
        <source>Open Above Folder</source>
        <translation>Ouvrir le dossier ci-dessus</translation>
    </message>
    <message>
        <source>Open the Application Data Directory in Explorer.</source>
        <translation>Ouvre le dossier de données du programme dans le gestionnaire de fichiers.</translation>
    </message>
</context>
<context>
    <name>TToolForm</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>Ouvrir l’&lt;b&gt;aide&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>TUnitGridModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Abbrev</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>TUpdateCheck</name>
    <message>
        <source>The website&apos;s answer did not arrive completely within %1 seconds.</source>
        <translation>La réponse du site n’est pas arrivée en entier en %1 secondes.</translation>
    </message>
    <message>
        <source>The website&apos;s answer was too large.</source>
        <translation>La réponse du site était trop volumineuse.</translation>
    </message>
</context>
</TS>
