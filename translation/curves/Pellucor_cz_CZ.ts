<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Mnohoúhelník</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Celý snímek</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Teplotní křivka</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Nejvyšší teplota</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Nejnižší teplota</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Zaznamenat křivku</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Skrýt panel</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Záznam: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Teplotní data uložena</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Teplotní data se nepodařilo uložit</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D tepelná mapa</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohled zprava</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohled zdola</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Pohled zezadu</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Změna úhlu pohledu: táhněte levým/pravým tlačítkem    Přiblížení: kolečko myši</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>Zobrazený snímek nemá teplotní vrstvu pro 3D zobrazení</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Nejnižší teplota</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Nejvyšší teplota</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Průměrná teplota</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednotka:</translation>
    </message>
</context>
</TS>
