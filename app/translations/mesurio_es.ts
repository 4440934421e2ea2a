<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KeyHint</name>
    <message>
        <source>Ctrl-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt;ShortCut: [%2]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAWGForm</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide MCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MCM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Custom %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileViewerForm</name>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pick List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Wrap?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;No help page&lt;/h2&gt;&lt;p&gt;The help has no page for topic %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogPanel</name>
    <message>
        <source>Log not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log cannot be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>American Wire Gauges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Tips (Hints)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info/About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info about Mesurio Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the What&apos;s New File.&lt;br&gt;ShortCut: [Shift-F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significant Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays info about Significant Figures from the Help Sytem.&lt;br&gt;ShortCut: [Alt-F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Help System at Units of Measurment.&lt;br&gt;ShortCut: [Alt-U]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open up the Help System.&lt;br&gt;ShortCut: [Alt-F1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements&lt;br&gt;ShortCut: [Alt-M]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a unit (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find any unit of any measurement, or type a conversion (5 ft to m).&lt;br&gt;ShortCut: [Ctrl-F]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Tools&lt;br&gt;ShortCut: [Alt-O]  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Preferences&lt;br&gt;ShortCut: [Alt-S]  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information&lt;br&gt;ShortCut: [Alt-I]  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version (%1) is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Choose Measurement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMsgForm</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNavBar</name>
    <message>
        <source>Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag up or down to show more or fewer panel buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse the navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrefUIForm</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UK and Ireland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How typed conversions read words such as cup, gallon, pint, ton and mpg: automatic takes the region of the display language and the system&apos;s locale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Language to Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows and of the units&apos; names.&lt;br&gt;System follows the language of the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Display Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Visual Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font to used as the base for Display.&lt;br&gt;Not all Fonts will look as equally good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size to use for Display.&lt;br&gt;If set too large then display anomalies will occur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands Separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show using Lakh Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how Thousands Separators should be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes after the Decimal Point.&lt;br&gt;If Decimal Places is set sufficiently high then when this is checked it will act like a &lt;em&gt;floating decimal point&lt;/em&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix Operation for Functions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked then many of the functions (in Calculator and Expressions) will work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Precedence for Operators?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked then 5 + 2 x 3 = 11.&lt;br&gt;If unchecked then 5 + 2 x 3 = 21.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Leading Zeroes on Secondary Units?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When displaying mixed units, like degrees and minutes, then when checked secondary (and following) units will show leading zeroes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no inch fractions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Feet and Inches with the inches in fractions, such as 5&apos; 7 3/8&quot;,&lt;br&gt;rounded to the nearest fraction chosen here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch Fractions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any value with a Magnitude less than this will be displayed in Scientific Notation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any value with a Magnitude greater than this will be displayed in Scientific Notation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a sample text in an edit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of Editable Control when &lt;b&gt;Read Only&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of Editable Control when it has the &lt;b&gt;Focus&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of Editable Control when the &lt;b&gt;Mouse Passes&lt;/b&gt; over it, and it is not Read Only nor has the Focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Colour from Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1</source>
        <comment>a colour, by its field&apos;s caption</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrefixForm</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShapeCalcForm</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Copyright © Orvik. Converts values between 902 units of 37 measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Above Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Application Data Directory in Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TToolForm</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateCheck</name>
    <message>
        <source>The website&apos;s answer did not arrive completely within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website&apos;s answer was too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
