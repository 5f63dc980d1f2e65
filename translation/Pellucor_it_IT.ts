<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Pulsante</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Pulsante</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Istantanea non riuscita: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Impossibile scrivere nella cartella dell’album %1; viene usata %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>i dati di temperatura non possono essere salvati nell’immagine</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>non è stato indicato alcun nome di file</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>La cartella dell’album %1 non esiste (l’unità è collegata?); viene usata %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Correzione non riuscita, mostrato il valore non corretto: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>immagine intera</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>La telecamera ha smesso di inviare immagini</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Immagine salvata in %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Impossibile salvare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Nessun programma può aprire %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Rapporto salvato in %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Salvataggio del rapporto non riuscito</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC occupato</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC non riuscito</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Registrazione non avviata: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>nessun flusso dalla telecamera</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>la temperatura atmosferica %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>la distanza %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>l'emissività %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>l'umidità %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>la temperatura riflessa %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>l'umidità e la temperatura atmosferica impostate per %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Salvato; l'immagine non può conservare %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Correzione non riuscita, mostrato come fuori intervallo: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Nessuna tabella di correzione trovata in %1: i valori mostrati sono privi di correzione</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>La tabella di correzione %1 non è utilizzabile: i valori mostrati sono privi di correzione</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Istantanea non scattata: %1 istantanee attendono ancora il salvataggio</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Il disco dell&apos;album non risponde; l&apos;istantanea verrà scritta quando risponderà</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Alcuni file sono ancora in scrittura su un disco che non risponde; il programma terminerà quando saranno scritti. Chiudilo di nuovo per uscire senza di essi.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>il download è incompleto</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>è già in corso un altro download</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>la telecamera sta eseguendo un comando</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>impossibile avviare il programma di installazione</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>la telecamera non ha accettato il firmware</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Il disco di %1 non risponde; in attesa della risposta</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Ruota </translation>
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
        <translation>Specchio, capovolgimento e rotazione ripristinati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Specchio e capovolgimento ripristinati; la rotazione non può essere ripristinata durante la registrazione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom attivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom disattivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom ripristinato</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Zoom attuale: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Istantanea non riuscita: ora l'immagine non può essere acquisita</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Oro brillante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Ferro rosso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Luce fioca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Giungla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Medicale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Oro rosso</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Condizioni di misura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emissività:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Umidità ambiente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Dati a infrarossi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Immagine</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Misura della temperatura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Temp. minima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Temp. massima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Temperatura riflessa:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Temp. riflessa</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Salva con nome(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Connetti dispositivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Analisi successiva</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Album foto</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Cambiare lingua? Il programma si riavvierà dopo il cambio</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Solo un'immagine aperta può essere salvata</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Scegli un nome che termini con .jpg o .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Tavolozza 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Tavolozza 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Tavolozza 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Tavolozza 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Tavolozza 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Tavolozza 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Tavolozza 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Tavolozza 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Nero caldo</translation>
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
        <translation>Arresto non riuscito</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Termocamera</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Dispositivo selezionato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Info flusso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Avviato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Questa immagine non è supportata</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Istantanea salvata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Istantanea non riuscita</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Video salvato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC calibrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC occupato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Guadagno impostato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Impostazione del guadagno non riuscita</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Termocamera </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Apri l&apos;immagine</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Chiudere questa finestra?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Impossibile avviare il flusso della telecamera</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Temperatura riflessa</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Curva di temperatura salvata: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Curva di temperatura non salvata: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Curva di temperatura non salvata: %1. La registrazione continua; interrompila di nuovo per salvarla.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Curva di temperatura non salvata: %1. I suoi campioni sono andati persi.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Il firmware %1 è disponibile. Fai clic per aggiornare.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>il video precedente è ancora in fase di salvataggio</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>impossibile creare la cartella dell'album</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>impossibile scrivere nella cartella dell'album</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>la cartella dell'album è di sola lettura</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>spazio insufficiente sul disco dell'album</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>impossibile scrivere il file video</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>impossibile avviare il codificatore video</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>spazio esaurito sul disco dell&apos;album</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>impossibile scrivere sul disco dell&apos;album</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>la finestra non ha fornito immagini da registrare</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>il codificatore video non è riuscito</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>La registrazione era troppo breve per essere conservata</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Registrazione non riuscita: il video è stato rimosso durante la scrittura</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Registrazione interrotta: %1; sono stati salvati %2 s</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Registrazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Il file video è danneggiato e non può essere riprodotto</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>la registrazione era troppo breve per contenere un campione</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>il nome dell'elemento non può essere usato come nome di file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>impossibile creare la cartella di lavoro</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>il download si è bloccato: non è arrivato nulla per %1 s</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>il download non ha un indirizzo</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>l&apos;indirizzo del download non è valido</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>impossibile scrivere il download sul disco</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>il servizio di aggiornamento ha inviato più di quanto annunciato</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>il download è più grande di qualsiasi aggiornamento</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>spazio su disco insufficiente per il download</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>la firma del download non è valida</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>il download si è interrotto prima della fine</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>il download non ha una firma</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>il servizio di aggiornamento non è raggiungibile</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>il certificato del servizio di aggiornamento non è attendibile</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>il servizio di aggiornamento non ha il file</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>il servizio di aggiornamento ha risposto con l&apos;errore %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>il download non è riuscito</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Le impostazioni della finestra non sono leggibili e ripartono da zero; il vecchio file è conservato come %1</translation>
    </message>
</context>
</TS>
