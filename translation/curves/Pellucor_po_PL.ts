<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Krzywa temperatury</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Najwyższa temperatura</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Najniższa temperatura</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Nagrywaj krzywą</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ukryj menu</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Pokaż menu</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Zapisano dane temperatury</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Nie udało się zapisać danych temperatury</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>Mapa cieplna 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Przeciągnij</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Zmiana kąta widzenia: przeciągnij lewym/prawym przyciskiem    Powiększenie: kółko myszy</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>Pokazany obraz nie ma warstwy temperatury do narysowania w 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Najniższa temperatura</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Najwyższa temperatura</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Średnia temperatura</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Czas zakończenia:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
</context>
</TS>
