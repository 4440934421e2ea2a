<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KeyHint</name>
    <message>
        <source>Ctrl-</source>
        <translation>Ctrl-</translation>
    </message>
    <message>
        <source>Shift-</source>
        <translation>Mayús-</translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation>Alt-</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;ShortCut: [%2]</source>
        <translation>%1&lt;br&gt;Atajo: [%2]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This line of the settings file cannot be read by this version.</source>
        <translation>Esta versión no puede leer esta línea del archivo de configuración.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; is not in this version.</source>
        <translation>La magnitud «%1» no existe en esta versión.</translation>
    </message>
    <message>
        <source>A unit of this conversion is no longer there.</source>
        <translation>Una unidad de esta conversión ya no existe.</translation>
    </message>
</context>
<context>
    <name>TAWGForm</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hide MCM</source>
        <translation>Ocultar MCM</translation>
    </message>
    <message>
        <source>Show MCM</source>
        <translation>Mostrar MCM</translation>
    </message>
    <message>
        <source>AWG</source>
        <translation>AWG</translation>
    </message>
    <message>
        <source>Dia mm</source>
        <translation>Diám. mm</translation>
    </message>
    <message>
        <source>Dia Inches</source>
        <translation>Diám. pulgadas</translation>
    </message>
    <message>
        <source>C/S Area sq mm</source>
        <translation>Sección mm²</translation>
    </message>
    <message>
        <source>C/S Area sq in</source>
        <translation>Sección sq in</translation>
    </message>
    <message>
        <source>C/S Area CM</source>
        <translation>Sección CM</translation>
    </message>
    <message>
        <source>American Wire Gauges</source>
        <translation>Calibres de alambre americanos</translation>
    </message>
    <message>
        <source>American Wire Gauges and Common Conversions.</source>
        <translation>Los calibres de alambre americanos (AWG) y sus conversiones habituales.</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Copia la fila seleccionada.&lt;br&gt;Atajo: Ctrl-C</translation>
    </message>
    <message>
        <source>Toggle whether the MCM values are shown.&lt;br&gt;Shortcut: &amp;lt;Alt-H&amp;gt;</source>
        <translation>Muestra u oculta los valores MCM.&lt;br&gt;Atajo: &amp;lt;Alt-H&amp;gt;</translation>
    </message>
</context>
<context>
    <name>TCalculatorForm</name>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation>Copia el valor al portapapeles.</translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation>Pega el valor del portapapeles.</translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation>Cierra la calculadora sin pasar el resultado.</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Cierra la calculadora y pasa el resultado.</translation>
    </message>
    <message>
        <source>Sine of Value</source>
        <translation>Seno del valor</translation>
    </message>
    <message>
        <source>Cosine of Value</source>
        <translation>Coseno del valor</translation>
    </message>
    <message>
        <source>Tangent of Value</source>
        <translation>Tangente del valor</translation>
    </message>
    <message>
        <source>x Percent of y</source>
        <translation>x por ciento de y</translation>
    </message>
    <message>
        <source>Radians or Degrees</source>
        <translation>Radianes o grados</translation>
    </message>
    <message>
        <source>Inverse Operation</source>
        <translation>Operación inversa</translation>
    </message>
    <message>
        <source>Raised to the Power of</source>
        <translation>Elevado a la potencia</translation>
    </message>
    <message>
        <source>Squares the Value</source>
        <translation>Eleva el valor al cuadrado.</translation>
    </message>
    <message>
        <source>Square Roots the Value</source>
        <translation>Calcula la raíz cuadrada del valor.</translation>
    </message>
    <message>
        <source>Inverts the Value</source>
        <translation>Calcula el inverso del valor.</translation>
    </message>
    <message>
        <source>Logarithm to Base 10</source>
        <translation>Logaritmo en base 10</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Borrar la memoria</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation>Sumar a la memoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Pi (Constant)</source>
        <translation>Pi (constante)</translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation>Restar de la memoria</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Cambiar el signo</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Natural Constant</source>
        <translation>Número e</translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation>Recuperar la memoria</translation>
    </message>
    <message>
        <source>Scientific Notation</source>
        <translation>Notación científica</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copiar el valor</translation>
    </message>
    <message>
        <source>Paste value</source>
        <translation>Pegar el valor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transfer result</source>
        <translation>Pasar el resultado</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmo</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Borrar la memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Memoria más</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Memoria menos</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar el signo</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar la memoria</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponente</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calculator keys</source>
        <translation>Teclas de la calculadora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimales</translation>
    </message>
</context>
<context>
    <name>TCircleCalcForm</name>
    <message>
        <source>Circle Calculator</source>
        <translation>Calculadora de círculos</translation>
    </message>
    <message>
        <source>Circle-based Calculations</source>
        <translation>Cálculos con el círculo.</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Custom %1</source>
        <translation>Personalizado %1</translation>
    </message>
</context>
<context>
    <name>TConversionsForm</name>
    <message>
        <source>Every Unit, Tab-Separated</source>
        <translation>Todas las unidades, separadas por tabuladores</translation>
    </message>
    <message>
        <source>Every Unit</source>
        <translation>Todas las unidades</translation>
    </message>
    <message>
        <source>Show the From value in &lt;b&gt;every unit&lt;/b&gt; beside the To units.&lt;br&gt;ShortCut: [Alt-V]&lt;br&gt;[Ctrl-Shift-C] copies them, tab-separated.</source>
        <translation>Muestra el valor de origen en &lt;b&gt;todas las unidades&lt;/b&gt; junto a las unidades de destino.&lt;br&gt;Atajo: [Alt-V]&lt;br&gt;[Ctrl-Mayús-C] las copia, separadas por tabuladores.</translation>
    </message>
    <message>
        <source>Show the value in every unit</source>
        <translation>Mostrar el valor en todas las unidades</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pin&lt;/b&gt; this conversion to the Favourites.&lt;br&gt;ShortCut: [Ctrl-D]</source>
        <translation>&lt;b&gt;Fija&lt;/b&gt; esta conversión en Favoritos.&lt;br&gt;Atajo: [Ctrl-D]</translation>
    </message>
    <message>
        <source>Pin to Favourites</source>
        <translation>Fijar en Favoritos</translation>
    </message>
</context>
<context>
    <name>TFavouritesList</name>
    <message>
        <source>ShortCut: [Ctrl-%1]</source>
        <translation>Atajo: [Ctrl-%1]</translation>
    </message>
</context>
<context>
    <name>TFavouritesPanel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Pinned conversions: Enter opens, F2 renames, Ctrl+Up/Down moves, Delete removes.</source>
        <translation>Conversiones fijadas: Intro abre, F2 cambia el nombre, Ctrl+Arriba/Abajo mueve, Supr quita.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Conversiones recientes</translation>
    </message>
    <message>
        <source>The last ten conversions used: Enter opens, Ctrl+D pins, Shift+Delete clears.</source>
        <translation>Las diez últimas conversiones usadas: Intro abre, Ctrl+D fija, Mayús+Supr vacía la lista.</translation>
    </message>
</context>
<context>
    <name>TFileViewerForm</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pick List</source>
        <translation>Imprimir lista de selección</translation>
    </message>
    <message>
        <source>&amp;Word Wrap?</source>
        <translation>¿&amp;Ajuste de línea?</translation>
    </message>
    <message>
        <source>Toggle Word Wrap</source>
        <translation>Activar o desactivar el ajuste de línea</translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Contenido del archivo</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;No help page&lt;/h2&gt;&lt;p&gt;The help has no page for topic %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;No hay página de ayuda&lt;/h2&gt;&lt;p&gt;La ayuda no tiene página para el tema %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;qrc:/help/%2.html&quot;&gt;Índice&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLogPanel</name>
    <message>
        <source>Log not saved</source>
        <translation>Registro no guardado</translation>
    </message>
    <message>
        <source>The log cannot be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</source>
        <translation>No se puede guardar el registro en&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;:&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>American Wire Gauges</source>
        <translation>Calibres de alambre americanos</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefijos métricos</translation>
    </message>
    <message>
        <source>Circle Calculator</source>
        <translation>Calculadora de círculos</translation>
    </message>
    <message>
        <source>Sphere Calculator</source>
        <translation>Calculadora de esferas</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaz de usuario</translation>
    </message>
    <message>
        <source>Tool Tips (Hints)</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Info/About</source>
        <translation>Información/Acerca de</translation>
    </message>
    <message>
        <source>Info about Mesurio Pro</source>
        <translation>Información sobre Mesurio Pro</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Displays the What&apos;s New File.&lt;br&gt;ShortCut: [Shift-F9]</source>
        <translation>Muestra el archivo de novedades.&lt;br&gt;Atajo: [Mayús-F9]</translation>
    </message>
    <message>
        <source>Significant Figures</source>
        <translation>Cifras significativas</translation>
    </message>
    <message>
        <source>Displays info about Significant Figures from the Help Sytem.&lt;br&gt;ShortCut: [Alt-F2]</source>
        <translation>Muestra la página de ayuda sobre cifras significativas.&lt;br&gt;Atajo: [Alt-F2]</translation>
    </message>
    <message>
        <source>Help: Units</source>
        <translation>Ayuda: unidades</translation>
    </message>
    <message>
        <source>Open the Help System at Units of Measurment.&lt;br&gt;ShortCut: [Alt-U]</source>
        <translation>Abre la ayuda en las unidades de medida.&lt;br&gt;Atajo: [Alt-U]</translation>
    </message>
    <message>
        <source>Help System</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open up the Help System.&lt;br&gt;ShortCut: [Alt-F1]</source>
        <translation>Abre la ayuda.&lt;br&gt;Atajo: [Alt-F1]</translation>
    </message>
    <message>
        <source>Measurements&lt;br&gt;ShortCut: [Alt-M]</source>
        <translation>Magnitudes&lt;br&gt;Atajo: [Alt-M]</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Magnitudes</translation>
    </message>
    <message>
        <source>Find a unit</source>
        <translation>Buscar una unidad</translation>
    </message>
    <message>
        <source>Find a unit (Ctrl+F)</source>
        <translation>Buscar una unidad (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find any unit of any measurement, or type a conversion (5 ft to m).&lt;br&gt;ShortCut: [Ctrl-F]</source>
        <translation>Encuentra cualquier unidad de cualquier magnitud; también puede escribir una conversión (5 ft to m).&lt;br&gt;Atajo: [Ctrl-F]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Extra Tools&lt;br&gt;ShortCut: [Alt-O]  </source>
        <translation>Herramientas adicionales&lt;br&gt;Atajo: [Alt-O]  </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Setup Preferences&lt;br&gt;ShortCut: [Alt-S]  </source>
        <translation>Ajustar las preferencias&lt;br&gt;Atajo: [Alt-S]  </translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Information&lt;br&gt;ShortCut: [Alt-I]  </source>
        <translation>Información&lt;br&gt;Atajo: [Alt-I]  </translation>
    </message>
    <message>
        <source>A newer version (%1) is available.</source>
        <translation>Hay una versión más reciente (%1) disponible.</translation>
    </message>
    <message>
        <source>Click to choose: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Haga clic para elegir &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click to Choose Measurement</source>
        <translation>Haga clic para elegir una magnitud</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Favourite and recent conversions&lt;br&gt;ShortCut: [Alt-P], [Ctrl-1] to [Ctrl-9]  </source>
        <translation>Conversiones favoritas y recientes&lt;br&gt;Atajo: [Alt-P], [Ctrl-1] a [Ctrl-9]  </translation>
    </message>
</context>
<context>
    <name>TMsgForm</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNavBar</name>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Drag up or down to show more or fewer panel buttons</source>
        <translation>Arrastre hacia arriba o hacia abajo para mostrar más o menos botones</translation>
    </message>
    <message>
        <source>Show the navigation bar</source>
        <translation>Mostrar la barra de navegación</translation>
    </message>
    <message>
        <source>Collapse the navigation bar</source>
        <translation>Contraer la barra de navegación</translation>
    </message>
    <message>
        <source>Show navigation bar</source>
        <translation>Mostrar la barra de navegación</translation>
    </message>
    <message>
        <source>Collapse navigation bar</source>
        <translation>Contraer la barra de navegación</translation>
    </message>
</context>
<context>
    <name>TPrefFrameForm</name>
    <message>
        <source>Choose Preferences</source>
        <translation>Elegir las preferencias</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>De fábrica</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Factory&lt;/b&gt; Settings.&lt;br&gt;These are the recommended settings.</source>
        <translation>Volver a la configuración &lt;b&gt;de fábrica&lt;/b&gt;.&lt;br&gt;Es la configuración recomendada.</translation>
    </message>
    <message>
        <source>Conservative</source>
        <translation>Conservadora</translation>
    </message>
    <message>
        <source>Change to &lt;b&gt;Conservative&lt;/b&gt; Settings.</source>
        <translation>Cambiar a la configuración &lt;b&gt;conservadora&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Preferences to File&lt;br&gt;This also happens when the Application exits.</source>
        <translation>Guardar las preferencias en el archivo.&lt;br&gt;También ocurre al cerrar el programa.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore Preferences from File.</source>
        <translation>Restaurar las preferencias desde el archivo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>Abrir la &lt;b&gt;ayuda&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Preferences have been saved!</source>
        <translation>Las preferencias se han guardado.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</source>
        <translation>No se pudieron guardar las preferencias en&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2.</translation>
    </message>
    <message>
        <source>Customize Tool Tips (Hints)</source>
        <translation>Personalizar la información sobre herramientas</translation>
    </message>
    <message>
        <source>Customize Printing</source>
        <translation>Personalizar la impresión</translation>
    </message>
    <message>
        <source>Customize User Interface.</source>
        <translation>Personalizar la interfaz</translation>
    </message>
    <message>
        <source>Customize Updates</source>
        <translation>Personalizar las actualizaciones</translation>
    </message>
</context>
<context>
    <name>TPrefPrintingForm</name>
    <message>
        <source>Printer Font</source>
        <translation>Fuente de impresión</translation>
    </message>
    <message>
        <source>Font to used when printing the Log.</source>
        <translation>La fuente con la que se imprime el registro.</translation>
    </message>
    <message>
        <source>Font Size to use for printing the Log.</source>
        <translation>El tamaño de fuente con el que se imprime el registro.</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Tamaño de la fuente de impresión</translation>
    </message>
    <message>
        <source>Print Margin Top:</source>
        <translation>Margen de impresión superior:</translation>
    </message>
    <message>
        <source>Print Margin Bottom:</source>
        <translation>Margen de impresión inferior:</translation>
    </message>
    <message>
        <source>Print Margin Left:</source>
        <translation>Margen de impresión izquierdo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Top&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Margen superior&lt;/b&gt;&lt;br&gt;de la página impresa, en píxeles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Bottom&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Margen inferior&lt;/b&gt;&lt;br&gt;de la página impresa, en píxeles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Left&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Margen izquierdo&lt;/b&gt;&lt;br&gt;de la página impresa, en píxeles.</translation>
    </message>
    <message>
        <source>Only a basic printing engine is included, for more sophisticed printing we recommend that you copy and paste the Log into MS Word or some other Editor.</source>
        <translation>El programa solo imprime de forma sencilla. Para una impresión más elaborada, le recomendamos copiar el registro en MS Word u otro editor.</translation>
    </message>
</context>
<context>
    <name>TPrefUIForm</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>UK and Ireland</source>
        <translation>Reino Unido e Irlanda</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Regional Units</source>
        <translation>Unidades regionales</translation>
    </message>
    <message>
        <source>How typed conversions read words such as cup, gallon, pint, ton and mpg: automatic takes the region of the display language and the system&apos;s locale.</source>
        <translation>Cómo leen las conversiones escritas palabras como cup, gallon, pint, ton y mpg: «Automático» toma la región del idioma de la interfaz y la configuración regional del sistema.</translation>
    </message>
    <message>
        <source>Regional Units:</source>
        <translation>Unidades regionales:</translation>
    </message>
    <message>
        <source>Choose Language to Display</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the windows and of the units&apos; names.&lt;br&gt;System follows the language of the desktop.</source>
        <translation>El idioma de las ventanas y de los nombres de las unidades.&lt;br&gt;«Sistema» sigue el idioma del escritorio.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Factory (Default)</source>
        <translation>De fábrica (predeterminado)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Azul medio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Obsidiana</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Choose Display Style</source>
        <translation>Estilo de visualización</translation>
    </message>
    <message>
        <source>Choose Visual Style</source>
        <translation>Elija el estilo de visualización</translation>
    </message>
    <message>
        <source>Font to used as the base for Display.&lt;br&gt;Not all Fonts will look as equally good.</source>
        <translation>La fuente base de la visualización.&lt;br&gt;No todas las fuentes se ven igual de bien.</translation>
    </message>
    <message>
        <source>Font Size to use for Display.&lt;br&gt;If set too large then display anomalies will occur.</source>
        <translation>El tamaño de fuente de la visualización.&lt;br&gt;Si es demasiado grande, la visualización fallará.</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Tamaño de fuente predeterminado</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Thousands Separators</source>
        <translation>Separadores de miles</translation>
    </message>
    <message>
        <source>Do not Show</source>
        <translation>No mostrar</translation>
    </message>
    <message>
        <source>Show Standard</source>
        <translation>Mostrar estándar</translation>
    </message>
    <message>
        <source>Show using Lakh Format</source>
        <translation>Mostrar en formato lakh</translation>
    </message>
    <message>
        <source>Choose how Thousands Separators should be displayed.</source>
        <translation>Elija cómo se muestran los separadores de miles.</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes</source>
        <translation>Quitar ceros finales</translation>
    </message>
    <message>
        <source>Trim Trailing Zeroes after the Decimal Point.&lt;br&gt;If Decimal Places is set sufficiently high then when this is checked it will act like a &lt;em&gt;floating decimal point&lt;/em&gt;.</source>
        <translation>Quita los ceros finales de la parte decimal.&lt;br&gt;Con suficientes decimales, esta opción actúa como una &lt;em&gt;coma flotante&lt;/em&gt;.</translation>
    </message>
    <message>
        <source>Prefix Operation for Functions?</source>
        <translation>¿Funciones prefijas?</translation>
    </message>
    <message>
        <source>If checked then many of the functions (in Calculator and Expressions) will work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 log.</source>
        <translation>Si se marca, muchas funciones (en la calculadora y las expresiones) van delante de su argumento: 5 + log 10 en lugar de 5 + 10 log.</translation>
    </message>
    <message>
        <source>Normal Precedence for Operators?</source>
        <translation>¿Precedencia normal de operadores?</translation>
    </message>
    <message>
        <source>If checked then 5 + 2 x 3 = 11.&lt;br&gt;If unchecked then 5 + 2 x 3 = 21.</source>
        <translation>Si se marca, 5 + 2 x 3 = 11.&lt;br&gt;Si no, 5 + 2 x 3 = 21.</translation>
    </message>
    <message>
        <source>Show Leading Zeroes on Secondary Units?</source>
        <translation>¿Ceros iniciales en unidades secundarias?</translation>
    </message>
    <message>
        <source>When displaying mixed units, like degrees and minutes, then when checked secondary (and following) units will show leading zeroes.</source>
        <translation>En unidades mixtas, como grados y minutos, las unidades secundarias (y siguientes) muestran ceros iniciales si se marca.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no inch fractions</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Show Feet and Inches with the inches in fractions, such as 5&apos; 7 3/8&quot;,&lt;br&gt;rounded to the nearest fraction chosen here.</source>
        <translation>Muestra pies y pulgadas con las pulgadas en fracciones, como 5&apos; 7 3/8&quot;,&lt;br&gt;redondeadas a la fracción elegida aquí más cercana.</translation>
    </message>
    <message>
        <source>Inch Fractions:</source>
        <translation>Fracciones de pulgada:</translation>
    </message>
    <message>
        <source>Any value with a Magnitude less than this will be displayed in Scientific Notation.</source>
        <translation>Todo valor de magnitud menor se muestra en notación científica.</translation>
    </message>
    <message>
        <source>Any value with a Magnitude greater than this will be displayed in Scientific Notation.</source>
        <translation>Todo valor de magnitud mayor se muestra en notación científica.</translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation>Valor mínimo:</translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation>Valor máximo:</translation>
    </message>
    <message>
        <source>Sample Controls</source>
        <translation>Campos de ejemplo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a sample text in an edit</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Edit:</source>
        <translation>Campo normal:</translation>
    </message>
    <message>
        <source>Read Only Edit:</source>
        <translation>Campo de solo lectura:</translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation>Color de solo lectura</translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation>Color con foco</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Color bajo el ratón</translation>
    </message>
    <message>
        <source>Colour of Editable Control when &lt;b&gt;Read Only&lt;/b&gt;.</source>
        <translation>Color de un campo de &lt;b&gt;solo lectura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when it has the &lt;b&gt;Focus&lt;/b&gt;.</source>
        <translation>Color de un campo que tiene el &lt;b&gt;foco&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Colour of Editable Control when the &lt;b&gt;Mouse Passes&lt;/b&gt; over it, and it is not Read Only nor has the Focus.</source>
        <translation>Color de un campo cuando &lt;b&gt;pasa el ratón&lt;/b&gt; por encima y no es de solo lectura ni tiene el foco.</translation>
    </message>
    <message>
        <source>Choose Colour from Dialog</source>
        <translation>Elegir el color en un diálogo</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <comment>a colour, by its field&apos;s caption</comment>
        <translation>Elegir: %1</translation>
    </message>
</context>
<context>
    <name>TPrefixForm</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefijos métricos</translation>
    </message>
    <message>
        <source>Copies the Selected Row&lt;br&gt;Shortcut: Ctrl-C</source>
        <translation>Copia la fila seleccionada.&lt;br&gt;Atajo: Ctrl-C</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Símbolo</translation>
    </message>
</context>
<context>
    <name>TShapeCalcForm</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Radius.</source>
        <translation>El radio del círculo.</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Diameter.</source>
        <translation>El diámetro del círculo.</translation>
    </message>
    <message>
        <source>Circumference:</source>
        <translation>Circunferencia:</translation>
    </message>
    <message>
        <source>Value of the Circle&apos;s Circumference (or Perimeter).</source>
        <translation>La longitud de la circunferencia (el perímetro) del círculo.</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Area of the Circle.</source>
        <translation>El área del círculo.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle including the Diameter.</source>
        <translation>El perímetro del semicírculo, con el diámetro.</translation>
    </message>
    <message>
        <source>Circumference of the Semicircle excluding the Diameter.</source>
        <translation>El perímetro del semicírculo, sin el diámetro (el arco).</translation>
    </message>
    <message>
        <source>Area of the Semicircle.</source>
        <translation>El área del semicírculo.</translation>
    </message>
    <message>
        <source>Semicircle</source>
        <translation>Semicírculo</translation>
    </message>
    <message>
        <source>Includes Diameter</source>
        <translation>Con el diámetro</translation>
    </message>
    <message>
        <source>Excludes Diameter</source>
        <translation>Sin el diámetro</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Radius.</source>
        <translation>El radio de la esfera.</translation>
    </message>
    <message>
        <source>Value of the Sphere&apos;s Diameter.</source>
        <translation>El diámetro de la esfera.</translation>
    </message>
    <message>
        <source>Value of the Circumference of the Sphere - cut the Sphere in half and take the Circumference of the Circle Surface.</source>
        <translation>La circunferencia de la esfera: la del círculo que aparece al cortar la esfera por la mitad.</translation>
    </message>
    <message>
        <source>Surface Area:</source>
        <translation>Superficie:</translation>
    </message>
    <message>
        <source>Surface Area of the Sphere.</source>
        <translation>La superficie de la esfera.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Volume of the Sphere</source>
        <translation>El volumen de la esfera.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere including the Circle Face.</source>
        <translation>La superficie de la semiesfera, con la cara circular.</translation>
    </message>
    <message>
        <source>Surface Area of the Hemisphere excluding the Circle Face.</source>
        <translation>La superficie de la semiesfera, sin la cara circular.</translation>
    </message>
    <message>
        <source>Volume of the Hemisphere.</source>
        <translation>El volumen de la semiesfera.</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Semiesfera</translation>
    </message>
    <message>
        <source>Includes Circle Face</source>
        <translation>Con la cara circular</translation>
    </message>
    <message>
        <source>Excludes Circle Face</source>
        <translation>Sin la cara circular</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear&lt;/b&gt; all Entries.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Borra&lt;/b&gt; todas las entradas.&lt;br&gt;Atajo: [Alt-L]</translation>
    </message>
    <message>
        <source>Enter one value and the rest will be evaluated</source>
        <translation>Escriba un valor y los demás se calcularán a partir de él</translation>
    </message>
    <message>
        <source>Popup Calculator</source>
        <translation>Abrir la calculadora</translation>
    </message>
    <message>
        <source>Calculator for %1</source>
        <extracomment>%1 is the field&apos;s label, such as &quot;Radius:&quot;</extracomment>
        <translation>Calculadora para %1</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Decimal Places to be shown.</source>
        <translation>El número de decimales que se muestran.</translation>
    </message>
</context>
<context>
    <name>TSphereCalcForm</name>
    <message>
        <source>Sphere Calculator</source>
        <translation>Calculadora de esferas</translation>
    </message>
    <message>
        <source>Sphere-based Calculations</source>
        <translation>Cálculos con la esfera.</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Copyright © Orvik. Converts values between 902 units of 37 measurements.</source>
        <translation>Copyright © Orvik. Convierte valores entre 902 unidades de 37 magnitudes.</translation>
    </message>
    <message>
        <source>Open Above Folder</source>
        <translation>Abrir la carpeta de arriba</translation>
    </message>
    <message>
        <source>Open the Application Data Directory in Explorer.</source>
        <translation>Abre la carpeta de datos del programa en el gestor de archivos.</translation>
    </message>
</context>
<context>
    <name>TToolForm</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open &lt;b&gt;Help.&lt;/b&gt;</source>
        <translation>Abre la &lt;b&gt;Ayuda&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>TUnitGridModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Abbrev</source>
        <translation>Abreviatura</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TUpdateCheck</name>
    <message>
        <source>The website&apos;s answer did not arrive completely within %1 seconds.</source>
        <translation>La respuesta del sitio web no llegó completa en %1 segundos.</translation>
    </message>
    <message>
        <source>The website&apos;s answer was too large.</source>
        <translation>La respuesta del sitio web era demasiado grande.</translation>
    </message>
</context>
</TS>
