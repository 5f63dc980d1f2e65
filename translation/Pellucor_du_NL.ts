<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Knop</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Knop</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Momentopname mislukt: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Er kan niet in de albummap %1 worden geschreven; %2 wordt gebruikt</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>de temperatuurgegevens kunnen niet in de afbeelding worden opgeslagen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>er is geen bestandsnaam opgegeven</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>De albummap %1 is er niet (is het station aangesloten?); %2 wordt gebruikt</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Correctie mislukt, ongecorrigeerde waarde getoond: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>hele beeld</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>De camera levert geen beelden meer</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Afbeelding opgeslagen in %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Afbeelding opslaan mislukt: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Geen programma kan %1 openen</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Rapport opgeslagen in %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Rapport opslaan mislukt</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC bezig</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC mislukt</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Opname niet gestart: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>geen camerastreams</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>luchttemperatuur %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>afstand %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>emissiviteit %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>luchtvochtigheid %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>gereflecteerde temperatuur %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>luchtvochtigheid en luchttemperatuur ingesteld voor %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Opgeslagen; niet bewaard in de afbeelding: %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Correctie mislukt, getoond als buiten bereik: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Geen correctietabel gevonden in %1: de getoonde waarden zijn niet gecorrigeerd</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>De correctietabel %1 is niet bruikbaar: de getoonde waarden zijn niet gecorrigeerd</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Momentopname niet gemaakt: nog %1 momentopnamen wachten om te worden opgeslagen</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>De schijf van het album reageert niet; de momentopname wordt geschreven zodra hij reageert</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Er worden nog bestanden geschreven naar een schijf die niet reageert; het programma stopt zodra ze geschreven zijn. Sluit het opnieuw om zonder ze af te sluiten.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>de download is onvolledig</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>er loopt al een andere download</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>de camera is bezig met een opdracht</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>het installatieprogramma kan niet worden gestart</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>de camera heeft de firmware niet overgenomen</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>De schijf van %1 reageert niet; er wordt op gewacht</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Draaien </translation>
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
        <translation>Spiegelen, omdraaien en draaien hersteld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Spiegelen en omdraaien hersteld, draaien kan tijdens opnemen niet worden hersteld</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom AAN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom UIT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom hersteld</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Huidige zoom: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Momentopname mislukt: het beeld kan nu niet worden genomen</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Wit heet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Goudgloed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>IJzerrood</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Regenboog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Restlicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Poollicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Rood heet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Medisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Zwart heet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Goudrood</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Meetomstandigheden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emissiviteit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Luchtvochtigheid:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Omgevingstemperatuur:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Infraroodgegevens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Afbeelding</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Temperatuurmeting</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Laagste temp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Hoogste temp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Gem. temp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emissiviteit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Omgevingstemp.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Gereflecteerde temperatuur:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Reflectietemp.</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Opslaan als(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Apparaat verbinden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Nabewerking</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Taal wijzigen? Het programma start na het wijzigen opnieuw</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Alleen een geopende afbeelding kan worden opgeslagen</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Kies een naam die eindigt op .jpg of .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Mediabestanden</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Wit heet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Palet 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Palet 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Palet 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Palet 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Palet 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Palet 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Palet 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Palet 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Zwart heet</translation>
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
        <translation>Stoppen mislukt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Warmtebeeldcamera</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Apparaat gekozen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Streaminfo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Deze afbeelding wordt niet ondersteund</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Opname opgeslagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Momentopname mislukt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Video opgeslagen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC gekalibreerd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC bezig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Versterking ingesteld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Versterking instellen mislukt</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Warmtebeeldcamera </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Dit venster echt sluiten?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>De beeldstroom van de camera kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Map kiezen</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Gereflecteerde temperatuur</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Temperatuurcurve opgeslagen: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Temperatuurcurve niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Temperatuurcurve niet opgeslagen: %1. De opname loopt door; stop deze opnieuw om op te slaan.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Temperatuurcurve niet opgeslagen: %1. De meetwaarden zijn verloren.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Firmware %1 is beschikbaar. Klik om bij te werken.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>de vorige video wordt nog opgeslagen</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>de albummap kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>er kan niet in de albummap worden geschreven</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>de albummap is alleen-lezen</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>onvoldoende ruimte op de schijf van het album</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>het videobestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>de video-encoder kan niet starten</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>geen ruimte meer op de schijf van het album</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>er kon niet naar de schijf van het album worden geschreven</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>het venster leverde geen beeld om op te nemen</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>de video-encoder is mislukt</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>De opname was te kort om te bewaren</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Opname mislukt: de video werd verwijderd terwijl hij werd geschreven</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Opname gestopt: %1; %2 s is opgeslagen</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Opname mislukt: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Het videobestand is beschadigd en kan niet worden afgespeeld</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>de opname was te kort voor een meetwaarde</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>de naam van het item kan geen bestandsnaam zijn</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>de werkmap kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Maximaal %1 tekens</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>de download staat stil: %1 s lang kwam er niets binnen</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>de download heeft geen adres</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>het downloadadres is ongeldig</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>de download kan niet naar de schijf worden geschreven</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>de updatedienst stuurde meer dan aangekondigd</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>de download is groter dan welke update ook</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>te weinig ruimte op de schijf voor de download</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>de handtekening van de download klopt niet</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>de download werd voortijdig afgebroken</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>de download heeft geen handtekening</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>de updatedienst is niet bereikbaar</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>het certificaat van de updatedienst wordt niet vertrouwd</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>de updatedienst heeft het bestand niet</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>de updatedienst antwoordde met fout %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>de download is mislukt</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>De vensterinstellingen konden niet worden gelezen en beginnen opnieuw; het oude bestand is bewaard als %1</translation>
    </message>
</context>
</TS>
