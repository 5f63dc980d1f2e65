<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Afstand (m):</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Emissiviteit:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Luchtvochtigheid:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Luchttemperatuur:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Gereflecteerde temperatuur:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Temperatuureenheid:</translation>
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
        <location filename="../../ui/LeftMenu.qml" line="267" />
        <source>Isothermal Mode</source>
        <translation>Isothermmodus</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="268" />
        <source>Stretch Mode</source>
        <translation>Rekmodus</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="149" />
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="158" />
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="167" />
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="176" />
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="185" />
        <source>Global temp</source>
        <translation>Totale temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="188" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Temperatuurmeting volledig beeld aan</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="189" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Temperatuurmeting volledig beeld uit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="197" />
        <location filename="../../ui/LeftMenu.qml" line="295" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="205" />
        <source>3D heat map</source>
        <translation>3D-warmtekaart</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="213" />
        <location filename="../../ui/LeftMenu.qml" line="253" />
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="221" />
        <source>Palette</source>
        <translation>Palet</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="229" />
        <source>Temp bar</source>
        <translation>Temperatuurbalk</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="237" />
        <source>Mirror,flip and rotate</source>
        <translation>Spiegelen, kantelen en draaien</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="245" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="254" />
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="255" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="266" />
        <source>Temp bar OFF</source>
        <translation>Temperatuurbalk UIT</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="274" />
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="275" />
        <source>Flip</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="278" />
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="300" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Weet u zeker dat u alle items wilt verwijderen?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="322" />
        <source>Degree of rotation</source>
        <translation>Draaihoek</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="332" />
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>PainterItems</name>
    <message>
        <location filename="../../ui/PainterItems.qml" line="417" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>Dit item wordt opgenomen. Toch verwijderen?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1: aantal items overschrijdt de bovengrens (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1: de tekening is ongeldig</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Curve van %1 stoppen en opslaan, en daarna %1 verwijderen?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Curve van %1 stoppen en opslaan, en daarna alle vormen verwijderen?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Curves van %1 stoppen en opslaan, en daarna alle vormen verwijderen?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>Wit heet</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>Zwart heet</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>IJzerboog</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>Rood heet</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Regenboog</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Poollicht</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>Stad</translation>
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
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>Hoge temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Lage temperatuur</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Voer temperaturen in van %1 tot %2 %3</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>De lage temperatuur moet onder de hoge liggen</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Hide menu</source>
        <translation>Menu verbergen</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Show menu</source>
        <translation>Menu tonen</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="128" />
        <source>Temperature alarm</source>
        <translation>Temperatuuralarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Overtemperature alarm</source>
        <translation>Alarm overtemperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="145" />
        <source>Temperature upper limit</source>
        <translation>Bovengrens temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="166" />
        <source>Temperature lower limit</source>
        <translation>Ondergrens temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="197" />
        <source>Burst shooting</source>
        <translation>Serieopnamen</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="207" />
        <source>High temp capture</source>
        <translation>Opname bij hoge temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="225" />
        <source>Low temp capture</source>
        <translation>Opname bij lage temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="242" />
        <source>Burst shooting interval(s)</source>
        <translation>Interval serieopnamen (s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="251" />
        <source>Maximum number of burst shots</source>
        <translation>Maximaal aantal serieopnamen</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Resterende serieopnamen: %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Afstand (m):</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Emissiviteit:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Luchtvochtigheid:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Luchttemperatuur:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Gereflecteerde temperatuur:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Alarm overtemperatuur:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Bovengrens temperatuur</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Ondergrens temperatuur</translation>
    </message>
</context>
</TS>