<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>wide range</source>
        <translation>ampia gamma</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>high quality</source>
        <translation>alta qualità</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="101" />
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="114" />
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="122" />
        <source>Start Recording</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="132" />
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="190" />
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="247" />
        <source>Changing Gain Mode…</source>
        <translation>Cambio della modalità di guadagno…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="135" />
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="143" />
        <source>Generate report</source>
        <translation>Genera rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="174" />
        <source>Dual lights image mode</source>
        <translation>Modalità immagine a doppia luce</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="201" />
        <source>IR mode</source>
        <translation>Modalità IR</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="202" />
        <source>RGB mode</source>
        <translation>Modalità RGB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="203" />
        <source>PIP mode</source>
        <translation>Modalità PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="204" />
        <source>MIX mode</source>
        <translation>Modalità MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="205" />
        <source>SPO mode</source>
        <translation>Modalità SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="241" />
        <source>Fusion distance</source>
        <translation>Distanza di fusione</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="266" />
        <source>Fusion strength</source>
        <translation>Intensità di fusione</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93" />
        <source>Failed to delete the file</source>
        <translation>Impossibile eliminare il file</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98" />
        <source>Failed to rename the file</source>
        <translation>Impossibile rinominare il file</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145" />
        <source>Save Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154" />
        <source>Select path</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165" />
        <source>Open picture</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244" />
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261" />
        <source>Are you sure you want to delete this image?</source>
        <translation>Eliminare davvero questa immagine?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299" />
        <source>New name(no suffix)</source>
        <translation>Nuovo nome (senza estensione)</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60" />
        <location filename="../../ui/ReportPopup.qml" line="97" />
        <source>Generate report</source>
        <translation>Genera rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="108" />
        <source>Save path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="129" />
        <source>Select path</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="138" />
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="167" />
        <source>Details of Report</source>
        <translation>Dettagli del rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="174" />
        <source>Name of Report</source>
        <translation>Nome del rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="183" />
        <source>Author of Report</source>
        <translation>Autore del rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="192" />
        <source>Location of Report</source>
        <translation>Luogo del rapporto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="204" />
        <source>Detecting conditions</source>
        <translation>Condizioni di misura</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="211" />
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="213" />
        <source>Emissivity</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="215" />
        <source>Ambient humidity</source>
        <translation>Umidità ambiente</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="217" />
        <source>Ambient temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="222" />
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="264" />
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="301" />
        <source>Highest temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="303" />
        <source>Lowest temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="305" />
        <source>Average temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="309" />
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="328" />
        <location filename="../../ui/ReportPopup.qml" line="349" />
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="337" />
        <source>choose logo file</source>
        <translation>Scegli il file del logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="338" />
        <location filename="../../ui/ReportPopup.qml" line="350" />
        <source>Image files (*.jpg *.png)</source>
        <translation>File immagine (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133" />
        <source>Fast backward</source>
        <translation>Indietro veloce</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149" />
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223" />
        <source>Video open error,try to install codec?</source>
        <translation>Impossibile aprire il video. Installare il codec?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249" />
        <source>The video file does not exist</source>
        <translation>Il file video non esiste</translation>
    </message>
</context>
</TS>
