<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cz_CZ">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>wide range</source>
        <translation>široký rozsah</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>high quality</source>
        <translation>vysoká kvalita</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="101" />
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="114" />
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="122" />
        <source>Start Recording</source>
        <translation>Nahrávání zahájeno</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="132" />
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="190" />
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="247" />
        <source>Changing Gain Mode…</source>
        <translation>Mění se režim zesílení…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="135" />
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="143" />
        <source>Generate report</source>
        <translation>Vytvořit zprávu</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="174" />
        <source>Dual lights image mode</source>
        <translation>Režim dvou obrazů</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="201" />
        <source>IR mode</source>
        <translation>Režim IR</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="202" />
        <source>RGB mode</source>
        <translation>Režim RGB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="203" />
        <source>PIP mode</source>
        <translation>Režim PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="204" />
        <source>MIX mode</source>
        <translation>Režim MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="205" />
        <source>SPO mode</source>
        <translation>Režim SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="241" />
        <source>Fusion distance</source>
        <translation>Vzdálenost fúze</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="266" />
        <source>Fusion strength</source>
        <translation>Síla fúze</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93" />
        <source>Failed to delete the file</source>
        <translation>Soubor se nepodařilo smazat</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98" />
        <source>Failed to rename the file</source>
        <translation>Soubor se nepodařilo přejmenovat</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145" />
        <source>Save Path:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154" />
        <source>Select path</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165" />
        <source>Open picture</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178" />
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185" />
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244" />
        <source>Select file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261" />
        <source>Are you sure you want to delete this image?</source>
        <translation>Opravdu chcete tento obrázek smazat?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299" />
        <source>New name(no suffix)</source>
        <translation>Nový název (bez přípony)</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Line</source>
        <translation>Úsečka</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60" />
        <location filename="../../ui/ReportPopup.qml" line="97" />
        <source>Generate report</source>
        <translation>Vytvořit zprávu</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="108" />
        <source>Save path:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="129" />
        <source>Select path</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="138" />
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="167" />
        <source>Details of Report</source>
        <translation>Údaje zprávy</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="174" />
        <source>Name of Report</source>
        <translation>Název zprávy</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="183" />
        <source>Author of Report</source>
        <translation>Autor zprávy</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="192" />
        <source>Location of Report</source>
        <translation>Místo zprávy</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="204" />
        <source>Detecting conditions</source>
        <translation>Podmínky měření</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="211" />
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="213" />
        <source>Emissivity</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="215" />
        <source>Ambient humidity</source>
        <translation>Vlhkost okolí</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="217" />
        <source>Ambient temperature</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="222" />
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="264" />
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="301" />
        <source>Highest temperature</source>
        <translation>Nejvyšší teplota</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="303" />
        <source>Lowest temperature</source>
        <translation>Nejnižší teplota</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="305" />
        <source>Average temperature</source>
        <translation>Průměrná teplota</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="309" />
        <source>Comments</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="328" />
        <location filename="../../ui/ReportPopup.qml" line="349" />
        <source>Select file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="337" />
        <source>choose logo file</source>
        <translation>Vybrat soubor loga</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="338" />
        <location filename="../../ui/ReportPopup.qml" line="350" />
        <source>Image files (*.jpg *.png)</source>
        <translation>Obrázky (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133" />
        <source>Fast backward</source>
        <translation>Rychle zpět</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141" />
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149" />
        <source>Fast forward</source>
        <translation>Rychle vpřed</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223" />
        <source>Video open error,try to install codec?</source>
        <translation>Video nelze otevřít. Nainstalovat kodek?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249" />
        <source>The video file does not exist</source>
        <translation>Soubor videa neexistuje</translation>
    </message>
</context>
</TS>
