<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Schnappschuss fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>In den Albumordner %1 kann nicht geschrieben werden; %2 wird verwendet</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>die Temperaturdaten können nicht im Bild gespeichert werden</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Der Albumordner %1 ist nicht vorhanden (ist sein Laufwerk angeschlossen?); %2 wird verwendet</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Korrektur fehlgeschlagen, unkorrigierter Wert angezeigt: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>ganzes Bild</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>Die Kamera liefert keine Bilder mehr</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Bild gespeichert unter %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Kein Programm kann %1 öffnen</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Bericht gespeichert unter %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Bericht konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC beschäftigt</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Aufzeichnung nicht gestartet: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>keine Kamera-Streams</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>Lufttemperatur %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>Entfernung %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>Emissionsgrad %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>Luftfeuchtigkeit %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>reflektierte Temperatur %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>für %1 eingestellte Luftfeuchtigkeit und Lufttemperatur</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Gespeichert; im Bild nicht speicherbar: %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Korrektur fehlgeschlagen, als außerhalb des Bereichs angezeigt: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Keine Korrekturtabelle in %1 gefunden: die angezeigten Werte sind unkorrigiert</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>Die Korrekturtabelle %1 ist nicht verwendbar: die angezeigten Werte sind unkorrigiert</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Schnappschuss nicht aufgenommen: %1 Schnappschüsse warten noch auf das Speichern</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Der Datenträger des Albums antwortet nicht; der Schnappschuss wird geschrieben, sobald er antwortet</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Es werden noch Dateien auf einen Datenträger geschrieben, der nicht antwortet; das Programm endet, sobald sie geschrieben sind. Erneut schließen, um ohne sie zu beenden.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>der Download ist unvollständig</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>ein anderer Download läuft bereits</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>die Kamera führt gerade einen Befehl aus</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>das Installationsprogramm kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>die Kamera hat die Firmware nicht übernommen</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Der Datenträger von %1 antwortet nicht; es wird auf ihn gewartet</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Drehen </translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+66"/>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Reset mirror flip and rotate</source>
        <translation>Spiegeln, Kippen und Drehen zurückgesetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Spiegeln und Kippen zurückgesetzt, Drehen kann während der Aufnahme nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom EIN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom AUS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom zurückgesetzt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Aktueller Zoom: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Schnappschuss fehlgeschlagen: Das Bild kann gerade nicht aufgenommen werden</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Weißglut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Goldglanz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Eisenrot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Restlicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Rotglut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Schwarzglut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Goldrot</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Messbedingungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emissionsgrad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Luftfeuchtigkeit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Umgebungstemperatur:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Infrarotdaten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Bild</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Temperaturmessung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Tiefsttemp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Höchsttemp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Mitteltemp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Feuchtigkeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Reflektierte Temperatur:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Reflexionstemp.</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <location filename="../ui/TopMenu.qml" line="+158"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Speichern unter(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Nachanalyse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Sprache wechseln? Das Programm startet nach dem Wechsel neu</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Nur ein geöffnetes Bild kann gespeichert werden</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Wählen Sie einen Namen, der auf .jpg oder .png endet</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Mediendateien</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Weißglut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Palette 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Palette 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Palette 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Palette 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Palette 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Palette 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Palette 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Palette 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Schwarzglut</translation>
    </message>
</context>
<context>
    <name>FileDialogFitter</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+19"/>
        <source>Thermiqa</source>
        <translation>Thermiqa</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Stop failed</source>
        <translation>Stoppen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Wärmebildkamera</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Gerät ausgewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Dieses Bild wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Schnappschuss fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Video gespeichert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC kalibriert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC beschäftigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Verstärkung eingestellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Verstärkung konnte nicht eingestellt werden</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Wärmebildkamera </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Dieses Fenster wirklich schließen?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung gestartet</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Der Videostrom der Kamera konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Temperaturkurve gespeichert: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Temperaturkurve nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Temperaturkurve nicht gespeichert: %1. Die Aufzeichnung läuft weiter; zum Speichern erneut beenden.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Temperaturkurve nicht gespeichert: %1. Ihre Messwerte sind verloren.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Firmware %1 ist verfügbar. Zum Aktualisieren klicken.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>das vorige Video wird noch gespeichert</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>der Albumordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>in den Albumordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>der Albumordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>zu wenig Platz auf dem Datenträger des Albums</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>die Videodatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>der Video-Encoder kann nicht starten</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>kein Platz mehr auf dem Datenträger des Albums</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>der Datenträger des Albums konnte nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>das Fenster lieferte kein Bild zum Aufzeichnen</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>der Video-Encoder ist ausgefallen</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>Die Aufnahme war zu kurz, um sie zu behalten</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Aufnahme fehlgeschlagen: das Video wurde während des Schreibens entfernt</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Aufnahme beendet: %1; %2 s wurden gespeichert</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Aufnahme fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Die Videodatei ist beschädigt und kann nicht abgespielt werden</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>die Aufzeichnung war zu kurz für einen Messwert</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>der Name des Elements ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>die Arbeitsmappe konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>der Download stockt: %1 s lang kam nichts an</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>der Download hat keine Adresse</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>die Download-Adresse ist ungültig</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>der Download kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>der Aktualisierungsdienst sandte mehr als angekündigt</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>der Download ist größer als jede Aktualisierung</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>zu wenig Platz auf dem Datenträger für den Download</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>die Signatur des Downloads ist nicht gültig</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>der Download wurde vorzeitig abgebrochen</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>der Download hat keine Signatur</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>der Aktualisierungsdienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat des Aktualisierungsdienstes wird nicht vertraut</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>der Aktualisierungsdienst hat die Datei nicht</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>der Aktualisierungsdienst antwortete mit Fehler %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>der Download ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Die Fenstereinstellungen konnten nicht gelesen werden und beginnen neu; die alte Datei bleibt als %1 erhalten</translation>
    </message>
</context>
</TS>
