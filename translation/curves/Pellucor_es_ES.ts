<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Curva de temperatura</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Grabar curva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ocultar menú</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostrar menú</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Grabando: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Datos de temperatura guardados</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>No se pudieron guardar los datos de temperatura</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>Mapa de calor 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Vista trasera</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Cambiar el ángulo de vista: arrastrar con el botón izquierdo/derecho    Zoom: rueda del ratón</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>La imagen mostrada no tiene plano de temperatura que dibujar en 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
</context>
</TS>
