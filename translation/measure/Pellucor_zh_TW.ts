<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>銳度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>距離(米)：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>發射率：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>濕度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>大氣溫度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>反射溫度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>溫度單位：</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>米</translation>
    </message>
</context>
<context>
    <name>LeftMenu</name>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="267" />
        <source>Isothermal Mode</source>
        <translation>等溫模式</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="268" />
        <source>Stretch Mode</source>
        <translation>拉伸模式</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="149" />
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="158" />
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="167" />
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="176" />
        <source>Circle</source>
        <translation>圓</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="185" />
        <source>Global temp</source>
        <translation>全局測溫</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="188" />
        <source>Enable Full Area temp. measuring</source>
        <translation>開啟全圖測溫</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="189" />
        <source>Disable Full Area temp. measuring</source>
        <translation>關閉全圖測溫</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="197" />
        <location filename="../../ui/LeftMenu.qml" line="295" />
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="205" />
        <source>3D heat map</source>
        <translation>3D熱力圖</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="213" />
        <location filename="../../ui/LeftMenu.qml" line="253" />
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="221" />
        <source>Palette</source>
        <translation>偽彩</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="229" />
        <source>Temp bar</source>
        <translation>溫度條</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="237" />
        <source>Mirror,flip and rotate</source>
        <translation>鏡像、翻轉和旋轉</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="245" />
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="254" />
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="255" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="266" />
        <source>Temp bar OFF</source>
        <translation>關閉溫度條</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="274" />
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="275" />
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="278" />
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="300" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>確定要刪除所有測溫項嗎？</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="322" />
        <source>Degree of rotation</source>
        <translation>旋轉角度</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>該測溫項正在記錄，確定刪除嗎？</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1：數量超過上限（%2）</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1：繪製不合法</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>圓</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>停止並儲存 %1 的曲線，然後刪除 %1？</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>停止並儲存 %1 的曲線，然後刪除所有形狀？</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>停止並儲存 %1 的曲線，然後刪除所有形狀？</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>白熱</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>黑熱</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>鐵紅</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>紅熱</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>叢林</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>極光</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>夜視</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Sepia</source>
        <translation>棕褐</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Lava</source>
        <translation>熔岩</translation>
    </message>
</context>
<context>
    <name>PseudoColorBar</name>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>高溫</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>低溫</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>請輸入 %1 到 %2 %3 之間的溫度</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>低溫必須低於高溫</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Hide menu</source>
        <translation>隱藏選單</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Show menu</source>
        <translation>顯示選單</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="128" />
        <source>Temperature alarm</source>
        <translation>溫度警報</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Overtemperature alarm</source>
        <translation>超溫警報</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="145" />
        <source>Temperature upper limit</source>
        <translation>溫度上限</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="166" />
        <source>Temperature lower limit</source>
        <translation>溫度下限</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="197" />
        <source>Burst shooting</source>
        <translation>連拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="207" />
        <source>High temp capture</source>
        <translation>高溫抓拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="225" />
        <source>Low temp capture</source>
        <translation>低溫抓拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="242" />
        <source>Burst shooting interval(s)</source>
        <translation>連拍間隔(秒)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="251" />
        <source>Maximum number of burst shots</source>
        <translation>最大連拍張數</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>剩餘連拍張數：%1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>距離(米)：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>發射率：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>濕度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>大氣溫度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>反射溫度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>超溫警報：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>溫度上限</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>溫度下限</translation>
    </message>
</context>
</TS>