<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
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
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Gravar curva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ocultar menu</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostrar menu</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>A gravar: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Dados de temperatura guardados</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Falha ao guardar os dados de temperatura</translation>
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
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Mudar o ângulo de visão: arrastar com o botão esquerdo/direito    Zoom: roda do rato</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>A imagem mostrada não tem plano de temperatura para desenhar em 3D</translation>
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
        <translation>Temperatura média</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fim:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
</context>
</TS>
