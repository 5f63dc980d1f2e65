<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>wide range</source>
        <translation>rango amplio</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>high quality</source>
        <translation>alta calidad</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="100"/>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="113"/>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="124"/>
        <source>Start Recording</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="134"/>
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="153"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="164"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="192"/>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="249"/>
        <source>Changing Gain Mode…</source>
        <translation>Cambiando el modo de ganancia…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="122"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="130"/>
        <source>Generate report</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="138"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="150"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162"/>
        <source>Dual lights image mode</source>
        <translation>Modo de imagen de doble luz</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="189"/>
        <source>IR mode</source>
        <translation>Modo IR</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="190"/>
        <source>RGB mode</source>
        <translation>Modo RGB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="191"/>
        <source>PIP mode</source>
        <translation>Modo PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="192"/>
        <source>MIX mode</source>
        <translation>Modo MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="193"/>
        <source>SPO mode</source>
        <translation>Modo SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="229"/>
        <source>Fusion distance</source>
        <translation>Distancia de fusión</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="254"/>
        <source>Fusion strength</source>
        <translation>Intensidad de fusión</translation>
    </message>
    <message>
        <source>Picture in picture: the thermal and the visible-light picture, one inset in the other</source>
        <translation>Imagen en imagen: la imagen térmica y la visible, una insertada en la otra</translation>
    </message>
    <message>
        <source>Mix: the thermal picture blended with the visible-light picture</source>
        <translation>Mezcla: la imagen térmica fundida con la imagen visible</translation>
    </message>
    <message>
        <source>Detail fusion: the edges and details of the visible-light picture over the thermal picture</source>
        <translation>Fusión de detalles: los bordes y detalles de la imagen visible sobre la imagen térmica</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93"/>
        <source>Failed to delete the file</source>
        <translation>No se pudo eliminar el archivo</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98"/>
        <source>Failed to rename the file</source>
        <translation>No se pudo cambiar el nombre del archivo</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145"/>
        <source>Save Path:</source>
        <translation>Ruta de guardado: </translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154"/>
        <source>Select path</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244"/>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261"/>
        <source>Are you sure you want to delete this image?</source>
        <translation>¿Seguro que desea eliminar esta imagen?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299"/>
        <source>New name(no suffix)</source>
        <translation>Nuevo nombre (sin extensión)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this video?</source>
        <translation>¿Seguro que desea eliminar este vídeo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>¿Seguro que desea eliminar estos archivos?</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60"/>
        <location filename="../../ui/ReportPopup.qml" line="100"/>
        <source>Generate report</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="111"/>
        <source>Save path:</source>
        <translation>Ruta de guardado: </translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="132"/>
        <source>Select path</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="141"/>
        <source>logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="170"/>
        <source>Details of Report</source>
        <translation>Detalles del informe</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="177"/>
        <source>Name of Report</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="186"/>
        <source>Author of Report</source>
        <translation>Autor del informe</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="195"/>
        <source>Location of Report</source>
        <translation>Ubicación del informe</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="207"/>
        <source>Detecting conditions</source>
        <translation>Condiciones de medición</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="214"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="216"/>
        <source>Emissivity</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="218"/>
        <source>Ambient humidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="220"/>
        <source>Ambient temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="225"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="267"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="304"/>
        <source>Highest temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="306"/>
        <source>Lowest temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="308"/>
        <source>Average temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="312"/>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="331"/>
        <location filename="../../ui/ReportPopup.qml" line="352"/>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="340"/>
        <source>choose logo file</source>
        <translation>Elegir archivo de logotipo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="341"/>
        <location filename="../../ui/ReportPopup.qml" line="353"/>
        <source>Image files (*.jpg *.png)</source>
        <translation>Archivos de imagen (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133"/>
        <source>Fast backward</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149"/>
        <source>Fast forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223"/>
        <source>Video open error,try to install codec?</source>
        <translation>No se puede abrir el vídeo. ¿Instalar el códec?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249"/>
        <source>The video file does not exist</source>
        <translation>El archivo de vídeo no existe</translation>
    </message>
</context>
</TS>
