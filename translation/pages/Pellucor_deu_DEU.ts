<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="deu_DEU">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>wide range</source>
        <translation>großer Bereich</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>high quality</source>
        <translation>hohe Qualität</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="101" />
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="114" />
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="122" />
        <source>Start Recording</source>
        <translation>Aufzeichnung gestartet</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="132" />
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="190" />
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="247" />
        <source>Changing Gain Mode…</source>
        <translation>Verstärkungsmodus wird gewechselt…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="135" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="143" />
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="151" />
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162" />
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="174" />
        <source>Dual lights image mode</source>
        <translation>Zweilicht-Bildmodus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="201" />
        <source>IR mode</source>
        <translation>IR-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="202" />
        <source>RGB mode</source>
        <translation>RGB-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="203" />
        <source>PIP mode</source>
        <translation>PIP-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="204" />
        <source>MIX mode</source>
        <translation>MIX-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="205" />
        <source>SPO mode</source>
        <translation>SPO-Modus</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="241" />
        <source>Fusion distance</source>
        <translation>Fusionsabstand</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="266" />
        <source>Fusion strength</source>
        <translation>Fusionsstärke</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93" />
        <source>Failed to delete the file</source>
        <translation>Die Datei konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98" />
        <source>Failed to rename the file</source>
        <translation>Die Datei konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145" />
        <source>Save Path:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154" />
        <source>Select path</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165" />
        <source>Open picture</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244" />
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261" />
        <source>Are you sure you want to delete this image?</source>
        <translation>Möchten Sie dieses Bild wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299" />
        <source>New name(no suffix)</source>
        <translation>Neuer Name (ohne Endung)</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60" />
        <location filename="../../ui/ReportPopup.qml" line="97" />
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="108" />
        <source>Save path:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="129" />
        <source>Select path</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="138" />
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="167" />
        <source>Details of Report</source>
        <translation>Angaben zum Bericht</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="174" />
        <source>Name of Report</source>
        <translation>Name des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="183" />
        <source>Author of Report</source>
        <translation>Verfasser des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="192" />
        <source>Location of Report</source>
        <translation>Ort des Berichts</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="204" />
        <source>Detecting conditions</source>
        <translation>Messbedingungen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="211" />
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="213" />
        <source>Emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="215" />
        <source>Ambient humidity</source>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="217" />
        <source>Ambient temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="222" />
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="264" />
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="301" />
        <source>Highest temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="303" />
        <source>Lowest temperature</source>
        <translation>Tiefsttemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="305" />
        <source>Average temperature</source>
        <translation>Durchschnittstemperatur</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="309" />
        <source>Comments</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="328" />
        <location filename="../../ui/ReportPopup.qml" line="349" />
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="337" />
        <source>choose logo file</source>
        <translation>Logodatei wählen</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="338" />
        <location filename="../../ui/ReportPopup.qml" line="350" />
        <source>Image files (*.jpg *.png)</source>
        <translation>Bilddateien (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133" />
        <source>Fast backward</source>
        <translation>Schneller Rücklauf</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141" />
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149" />
        <source>Fast forward</source>
        <translation>Schneller Vorlauf</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223" />
        <source>Video open error,try to install codec?</source>
        <translation>Das Video lässt sich nicht öffnen. Codec installieren?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249" />
        <source>The video file does not exist</source>
        <translation>Die Videodatei ist nicht vorhanden</translation>
    </message>
</context>
</TS>
