<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>wide range</source>
        <translation>großer Bereich</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>high quality</source>
        <translation>hohe Qualität</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="100"/>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="113"/>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="124"/>
        <source>Start Recording</source>
        <translation>Aufzeichnung gestartet</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="134"/>
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="153"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="164"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="192"/>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="249"/>
        <source>Changing Gain Mode…</source>
        <translation>Verstärkungsmodus wird gewechselt…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="122"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="130"/>
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="138"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="150"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162"/>
        <source>Dual lights image mode</source>
        <translation>Zweilicht-Bildmodus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="189"/>
        <source>IR mode</source>
        <translation>IR-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="190"/>
        <source>RGB mode</source>
        <translation>RGB-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="191"/>
        <source>PIP mode</source>
        <translation>PIP-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="192"/>
        <source>MIX mode</source>
        <translation>MIX-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="193"/>
        <source>SPO mode</source>
        <translation>SPO-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="229"/>
        <source>Fusion distance</source>
        <translation>Fusionsabstand</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="254"/>
        <source>Fusion strength</source>
        <translation>Fusionsstärke</translation>
    </message>
    <message>
        <source>Picture in picture: the thermal and the visible-light picture, one inset in the other</source>
        <translation>Bild im Bild: Wärmebild und Sichtbild, eines in das andere eingesetzt</translation>
    </message>
    <message>
        <source>Mix: the thermal picture blended with the visible-light picture</source>
        <translation>Mischung: Wärmebild mit dem Sichtbild überblendet</translation>
    </message>
    <message>
        <source>Detail fusion: the edges and details of the visible-light picture over the thermal picture</source>
        <translation>Detailfusion: Kanten und Details des Sichtbilds über dem Wärmebild</translation>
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
        <translation>Die Datei konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98"/>
        <source>Failed to rename the file</source>
        <translation>Die Datei konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145"/>
        <source>Save Path:</source>
        <translation>Speicherort: </translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154"/>
        <source>Select path</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261"/>
        <source>Are you sure you want to delete this image?</source>
        <translation>Möchten Sie dieses Bild wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299"/>
        <source>New name(no suffix)</source>
        <translation>Neuer Name (ohne Endung)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this video?</source>
        <translation>Möchten Sie dieses Video wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>Möchten Sie diese Dateien wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60"/>
        <location filename="../../ui/ReportPopup.qml" line="100"/>
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="111"/>
        <source>Save path:</source>
        <translation>Speicherort: </translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="132"/>
        <source>Select path</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="141"/>
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="170"/>
        <source>Details of Report</source>
        <translation>Angaben zum Bericht</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="177"/>
        <source>Name of Report</source>
        <translation>Name des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="186"/>
        <source>Author of Report</source>
        <translation>Verfasser des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="195"/>
        <source>Location of Report</source>
        <translation>Ort des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="207"/>
        <source>Detecting conditions</source>
        <translation>Messbedingungen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="214"/>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="216"/>
        <source>Emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="218"/>
        <source>Ambient humidity</source>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="220"/>
        <source>Ambient temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="225"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="267"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="304"/>
        <source>Highest temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="306"/>
        <source>Lowest temperature</source>
        <translation>Tiefsttemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="308"/>
        <source>Average temperature</source>
        <translation>Durchschnittstemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="312"/>
        <source>Comments</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="331"/>
        <location filename="../../ui/ReportPopup.qml" line="352"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="340"/>
        <source>choose logo file</source>
        <translation>Logodatei wählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="341"/>
        <location filename="../../ui/ReportPopup.qml" line="353"/>
        <source>Image files (*.jpg *.png)</source>
        <translation>Bilddateien (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133"/>
        <source>Fast backward</source>
        <translation>Schneller Rücklauf</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141"/>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149"/>
        <source>Fast forward</source>
        <translation>Schneller Vorlauf</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223"/>
        <source>Video open error,try to install codec?</source>
        <translation>Das Video lässt sich nicht öffnen. Codec installieren?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249"/>
        <source>The video file does not exist</source>
        <translation>Die Videodatei ist nicht vorhanden</translation>
    </message>
</context>
</TS>
