<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Barva</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Ostrost:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Vzdálenost (m):</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Emisivita:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Vlhkost:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Teplota vzduchu:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Odražená teplota:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Jednotka teploty:</translation>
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
        <translation>Izotermický režim</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="273" />
        <source>Stretch Mode</source>
        <translation>Režim roztažení</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="154" />
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="163" />
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="172" />
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="181" />
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="190" />
        <source>Global temp</source>
        <translation>Teplota celku</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="193" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Měření teploty celé plochy zapnuto</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="194" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Měření teploty celé plochy vypnuto</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="202" />
        <location filename="../../ui/LeftMenu.qml" line="296" />
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="210" />
        <source>3D heat map</source>
        <translation>3D tepelná mapa</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="218" />
        <location filename="../../ui/LeftMenu.qml" line="258" />
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="226" />
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="234" />
        <source>Temp bar</source>
        <translation>Teplotní lišta</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="242" />
        <source>Mirror,flip and rotate</source>
        <translation>Zrcadlit, převrátit a otočit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="250" />
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="259" />
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="260" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="271" />
        <source>Temp bar OFF</source>
        <translation>Teplotní lišta vypnuta</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="279" />
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="280" />
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="281" />
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="301" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Opravdu chcete odstranit všechny prvky?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="323" />
        <source>Degree of rotation</source>
        <translation>Úhel otočení</translation>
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
        <translation>Odstranit</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>Tento prvek se zaznamenává, opravdu jej odstranit?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1: počet prvků překračuje horní mez (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1: kresba není platná</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Zastavit a uložit křivku %1 a pak smazat %1?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Zastavit a uložit křivku %1 a pak smazat všechny tvary?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Zastavit a uložit křivky %1 a pak smazat všechny tvary?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>Černá horká</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>Železný oblouk</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Duha</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Džungle</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>Město</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Sepia</source>
        <translation>Sépie</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Lava</source>
        <translation>Láva</translation>
    </message>
</context>
<context>
    <name>PseudoColorBar</name>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>Vysoká teplota</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Nízká teplota</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Zadejte teploty od %1 do %2 %3</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>Nízká teplota musí být nižší než vysoká</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Hide menu</source>
        <translation>Skrýt nabídku</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Show menu</source>
        <translation>Zobrazit nabídku</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="121" />
        <source>Temperature alarm</source>
        <translation>Teplotní alarm</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="131" />
        <source>Overtemperature alarm</source>
        <translation>Alarm překročení teploty</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Temperature upper limit</source>
        <translation>Horní mez teploty</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="159" />
        <source>Temperature lower limit</source>
        <translation>Dolní mez teploty</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="190" />
        <source>Burst shooting</source>
        <translation>Sériové snímání</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="200" />
        <source>High temp capture</source>
        <translation>Snímek při vysoké teplotě</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="218" />
        <source>Low temp capture</source>
        <translation>Snímek při nízké teplotě</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="235" />
        <source>Burst shooting interval(s)</source>
        <translation>Interval sériového snímání (s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="244" />
        <source>Maximum number of burst shots</source>
        <translation>Největší počet snímků série</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Zbývá snímků série: %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Vzdálenost (m):</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Emisivita:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Vlhkost:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Teplota vzduchu:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Odražená teplota:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Alarm překročení teploty:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Horní mez teploty</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Dolní mez teploty</translation>
    </message>
</context>
</TS>