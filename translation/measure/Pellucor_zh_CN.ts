<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>距离(米)：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>发射率：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>大气温度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>反射温度：</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>温度单位：</translation>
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
        <translation>等温模式</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="158" />
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="167" />
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="176" />
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="185" />
        <source>Global temp</source>
        <translation>全局测温</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="188" />
        <source>Enable Full Area temp. measuring</source>
        <translation>开启全图测温</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="189" />
        <source>Disable Full Area temp. measuring</source>
        <translation>关闭全图测温</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="197" />
        <location filename="../../ui/LeftMenu.qml" line="295" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="205" />
        <source>3D heat map</source>
        <translation>3D热力图</translation>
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
        <translation>伪彩</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="229" />
        <source>Temp bar</source>
        <translation>温度条</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="237" />
        <source>Mirror,flip and rotate</source>
        <translation>镜像、翻转和旋转</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="245" />
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="254" />
        <source>Zoom out</source>
        <translation>缩小</translation>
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
        <translation>关闭温度条</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="274" />
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="275" />
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="278" />
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="300" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>确定要删除所有测温项吗？</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="322" />
        <source>Degree of rotation</source>
        <translation>旋转角度</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>该测温项正在记录，确定删除吗？</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1：数量超过上限（%2）</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1：绘制不合法</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>停止并保存 %1 的曲线，然后删除 %1？</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>停止并保存 %1 的曲线，然后删除所有形状？</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>停止并保存 %1 的曲线，然后删除所有形状？</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>白热</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>黑热</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>铁红</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>红热</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>丛林</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>夜视</translation>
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
        <translation>锁定</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>高温</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>低温</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>请输入 %1 到 %2 %3 之间的温度</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>低温必须低于高温</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Hide menu</source>
        <translation>隐藏菜单</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Show menu</source>
        <translation>显示菜单</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="128" />
        <source>Temperature alarm</source>
        <translation>温度报警</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Overtemperature alarm</source>
        <translation>超温报警</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="145" />
        <source>Temperature upper limit</source>
        <translation>温度上限</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="166" />
        <source>Temperature lower limit</source>
        <translation>温度下限</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="197" />
        <source>Burst shooting</source>
        <translation>连拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="207" />
        <source>High temp capture</source>
        <translation>高温抓拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="225" />
        <source>Low temp capture</source>
        <translation>低温抓拍</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="242" />
        <source>Burst shooting interval(s)</source>
        <translation>连拍间隔(秒)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="251" />
        <source>Maximum number of burst shots</source>
        <translation>最大连拍张数</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>剩余连拍张数：%1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>距离(米)：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>发射率：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>大气温度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>反射温度：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>超温报警：</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>温度上限</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>温度下限</translation>
    </message>
</context>
</TS>