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
</context>
<context>
    <name>LeftMenu</name>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="272" />
        <source>Isothermal Mode</source>
        <translation>Isothermal Mode</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="273" />
        <source>Stretch Mode</source>
        <translation>Stretch Mode</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="154" />
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="163" />
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="172" />
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="181" />
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="190" />
        <source>Global temp</source>
        <translation>Global temp</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="193" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Enable Full Area temp. measuring</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="194" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Disable Full Area temp. measuring</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="202" />
        <location filename="../../ui/LeftMenu.qml" line="296" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="210" />
        <source>3D heat map</source>
        <translation>3D heat map</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="218" />
        <location filename="../../ui/LeftMenu.qml" line="258" />
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="226" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="234" />
        <source>Temp bar</source>
        <translation>Temp bar</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="242" />
        <source>Mirror,flip and rotate</source>
        <translation>Mirror,flip and rotate</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="250" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="259" />
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="260" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="271" />
        <source>Temp bar OFF</source>
        <translation>Temp bar OFF</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="279" />
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="280" />
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="281" />
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="301" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Are you sure you want to delete all the items?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="323" />
        <source>Degree of rotation</source>
        <translation>Degree of rotation</translation>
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
        <location filename="../../ui/PainterItems.qml" line="75" />
        <source>Number of items exceeds upper limit</source>
        <translation>Number of items exceeds upper limit</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="82" />
        <source>:  The drawing is not legal</source>
        <translation>:  The drawing is not legal</translation>
    </message>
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
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Hide menu</source>
        <translation>Hide menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Show menu</source>
        <translation>Show menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="121" />
        <source>Temperature alarm</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="131" />
        <source>Overtemperature alarm</source>
        <translation>Overtemperature alarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Temperature upper limit</source>
        <translation>Temperature upper limit</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="159" />
        <source>Temperature lower limit</source>
        <translation>Temperature lower limit</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="190" />
        <source>Burst shooting</source>
        <translation>Burst shooting</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="200" />
        <source>High temp capture</source>
        <translation>High temp capture</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="218" />
        <source>Low temp capture</source>
        <translation>Low temp capture</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="235" />
        <source>Burst shooting interval(s)</source>
        <translation>Burst shooting interval(s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="244" />
        <source>Maximum number of burst shots</source>
        <translation>Maximum number of burst shots</translation>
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
        <location filename="../../ui/ShapeSettingsPopup.qml" line="103" />
        <location filename="../../ui/ShapeSettingsPopup.qml" line="112" />
        <source>Alarm Value</source>
        <translation>Alarm Value</translation>
    </message>
</context>
</TS>