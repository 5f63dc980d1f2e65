<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Temperature curve</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Highest temperature</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Lowest temperature</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Recording curve</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Hide menu</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Show menu</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Recording: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Temp data saved successfully</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Failed to save temperature data</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D heat map</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Main view</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Left view</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Right view</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Bottom view</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Rear view</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>The picture shown has no temperature plane to draw in 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Lowest temperature</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Highest temperature</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Average temperature</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
</context>
</TS>
