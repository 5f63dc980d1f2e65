<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Schärfe:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Entfernung (m):</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Emissionsgrad:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Luftfeuchtigkeit:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Lufttemperatur:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Reflektierte Temperatur:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>LeftMenu</name>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="272" />
        <source>Isothermal Mode</source>
        <translation>Isothermenmodus</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="273" />
        <source>Stretch Mode</source>
        <translation>Streckmodus</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="154" />
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="163" />
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="172" />
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="181" />
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="190" />
        <source>Global temp</source>
        <translation>Gesamttemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="193" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Vollbild-Temperaturmessung an</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="194" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Vollbild-Temperaturmessung aus</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="202" />
        <location filename="../../ui/LeftMenu.qml" line="296" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="210" />
        <source>3D heat map</source>
        <translation>3D-Wärmekarte</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="218" />
        <location filename="../../ui/LeftMenu.qml" line="258" />
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="226" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="234" />
        <source>Temp bar</source>
        <translation>Temperaturleiste</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="242" />
        <source>Mirror,flip and rotate</source>
        <translation>Spiegeln, kippen und drehen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="250" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="259" />
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="260" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="271" />
        <source>Temp bar OFF</source>
        <translation>Temperaturleiste AUS</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="279" />
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="280" />
        <source>Flip</source>
        <translation>Spiegeln vertikal</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="281" />
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="301" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Möchten Sie wirklich alle Elemente löschen?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="323" />
        <source>Degree of rotation</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="333" />
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>PainterItems</name>
    <message>
        <location filename="../../ui/PainterItems.qml" line="417" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>Dieses Element wird aufgezeichnet. Wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1: Anzahl der Elemente überschreitet die Obergrenze (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1: Die Zeichnung ist ungültig</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Kurve von %1 beenden und speichern, dann %1 löschen?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Kurve von %1 beenden und speichern, dann alle Formen löschen?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Kurven von %1 beenden und speichern, dann alle Formen löschen?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>Eisenbogen</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
</context>
<context>
    <name>PseudoColorBar</name>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>Hohe Temperatur</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Niedrige Temperatur</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Temperaturen von %1 bis %2 %3 eingeben</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>Die untere Temperatur muss unter der oberen liegen</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Hide menu</source>
        <translation>Menü ausblenden</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Show menu</source>
        <translation>Menü anzeigen</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="121" />
        <source>Temperature alarm</source>
        <translation>Temperaturalarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="131" />
        <source>Overtemperature alarm</source>
        <translation>Übertemperaturalarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Temperature upper limit</source>
        <translation>Obere Temperaturgrenze</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="159" />
        <source>Temperature lower limit</source>
        <translation>Untere Temperaturgrenze</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="190" />
        <source>Burst shooting</source>
        <translation>Serienaufnahme</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="200" />
        <source>High temp capture</source>
        <translation>Aufnahme bei hoher Temperatur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="218" />
        <source>Low temp capture</source>
        <translation>Aufnahme bei niedriger Temperatur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="235" />
        <source>Burst shooting interval(s)</source>
        <translation>Serienbildintervall (s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="244" />
        <source>Maximum number of burst shots</source>
        <translation>Höchstzahl der Serienbilder</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Verbleibende Serienbilder: %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Entfernung (m):</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Emissionsgrad:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Luftfeuchtigkeit:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Lufttemperatur:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Reflektierte Temperatur:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Übertemperaturalarm:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Obere Temperaturgrenze</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Untere Temperaturgrenze</translation>
    </message>
</context>
</TS>