<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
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
        <translation>円</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>温度曲線</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>曲線を記録</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>メニューを隠す</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>メニューを表示</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>記録中：%1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>温度データを保存しました</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>温度データを保存できませんでした</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3Dヒートマップ</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>正面図</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>上面図</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>左側面図</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右側面図</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>下面図</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>背面図</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>視点の変更: 左/右ボタンでドラッグ    ズーム: マウスホイール</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>表示中の画像には3Dで描く温度面がありません</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>終了時刻:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
</context>
</TS>
