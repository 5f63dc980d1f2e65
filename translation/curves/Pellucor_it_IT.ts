<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Curva di temperatura</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Registra curva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Nascondi menu</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostra menu</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Registrazione: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Dati di temperatura salvati</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Impossibile salvare i dati di temperatura</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>Mappa termica 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista dall'alto</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Cambia angolo di vista: trascina con il tasto sinistro/destro    Zoom: rotellina</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>L'immagine mostrata non ha un piano di temperatura da disegnare in 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
</context>
</TS>
