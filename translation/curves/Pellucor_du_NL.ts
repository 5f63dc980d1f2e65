<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Veelhoek</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Heel beeld</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Temperatuurcurve</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Hoogste temperatuur</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Laagste temperatuur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Curve opnemen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Menu verbergen</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Menu tonen</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Opname: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Temperatuurgegevens opgeslagen</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Temperatuurgegevens konden niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D-warmtekaart</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Vooraanzicht</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Bovenaanzicht</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Linkeraanzicht</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Rechteraanzicht</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Onderaanzicht</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Achteraanzicht</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Kijkhoek wijzigen: slepen met linker/rechter muisknop    Zoomen: scrollwiel</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>De getoonde afbeelding heeft geen temperatuurvlak om in 3D te tekenen</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Laagste temperatuur</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Hoogste temperatuur</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Gemiddelde temperatuur</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
</context>
</TS>
