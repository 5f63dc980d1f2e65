<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止記錄</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>溫度曲線</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>最低溫度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>記錄曲線</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>隱藏選單</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>顯示選單</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>正在記錄：%1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>溫度資料儲存成功</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>溫度資料儲存失敗</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D熱力圖</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>主視圖</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>俯視圖</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>左視圖</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右視圖</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>仰視圖</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>後視圖</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>改變視角：按住左鍵拖曳/按住右鍵拖曳    縮放：滾輪</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>所示圖片沒有可繪製為3D的溫度平面</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>最低溫度</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>平均溫度</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>單位：</translation>
    </message>
</context>
</TS>
