<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Distance(m):</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Emissivity:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Atmospheric temperature:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Reflection temperature:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Temperature unit:</translation>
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
        <translation>Isothermal Mode</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="268" />
        <source>Stretch Mode</source>
        <translation>Stretch Mode</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="149" />
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="158" />
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="167" />
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="176" />
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="185" />
        <source>Global temp</source>
        <translation>Global temp</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="188" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Enable Full Area temp. measuring</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="189" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Disable Full Area temp. measuring</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="197" />
        <location filename="../../ui/LeftMenu.qml" line="295" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="205" />
        <source>3D heat map</source>
        <translation>3D heat map</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="213" />
        <location filename="../../ui/LeftMenu.qml" line="253" />
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="221" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="229" />
        <source>Temp bar</source>
        <translation>Temp bar</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="237" />
        <source>Mirror,flip and rotate</source>
        <translation>Mirror,flip and rotate</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="245" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="254" />
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="255" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="266" />
        <source>Temp bar OFF</source>
        <translation>Temp bar OFF</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="274" />
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="275" />
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="278" />
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="300" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Are you sure you want to delete all the items?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="322" />
        <source>Degree of rotation</source>
        <translation>Degree of rotation</translation>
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
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>This item is recording, are you sure to delete it?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1: Number of items exceeds upper limit (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1: The drawing is not legal</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Stop and save the curve of %1, then delete %1?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Stop and save the curve of %1, then delete all shapes?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Stop and save the curves of %1, then delete all shapes?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>WhiteHot</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>BlackHot</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>Ironbow</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>RedHot</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>Night</translation>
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
        <translation>Lock</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>High temperature</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Low temperature</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Enter temperatures from %1 to %2 %3</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>The low temperature must be below the high temperature</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Hide menu</source>
        <translation>Hide menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Show menu</source>
        <translation>Show menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="128" />
        <source>Temperature alarm</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Overtemperature alarm</source>
        <translation>Overtemperature alarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="145" />
        <source>Temperature upper limit</source>
        <translation>Temperature upper limit</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="166" />
        <source>Temperature lower limit</source>
        <translation>Temperature lower limit</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="197" />
        <source>Burst shooting</source>
        <translation>Burst shooting</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="207" />
        <source>High temp capture</source>
        <translation>High temp capture</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="225" />
        <source>Low temp capture</source>
        <translation>Low temp capture</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="242" />
        <source>Burst shooting interval(s)</source>
        <translation>Burst shooting interval(s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="251" />
        <source>Maximum number of burst shots</source>
        <translation>Maximum number of burst shots</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Shots left: %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Distance(m):</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Emissivity:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Atmospheric temperature:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Reflection temperature:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Over temperature alarm:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Temperature upper limit</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Temperature lower limit</translation>
    </message>
</context>
</TS>