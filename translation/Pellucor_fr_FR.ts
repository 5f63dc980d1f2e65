<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Échec de la capture : %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Impossible d’écrire dans le dossier de l’album %1 ; %2 est utilisé</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>les données de température ne peuvent pas être enregistrées dans l’image</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été indiqué</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Le dossier de l’album %1 est introuvable (son lecteur est-il connecté ?) ; %2 est utilisé</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Échec de la correction, valeur non corrigée affichée : %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>image entière</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>La caméra ne fournit plus d&apos;images</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image : %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Aucun programme ne peut ouvrir %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Rapport enregistré dans %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Échec de l&apos;enregistrement du rapport</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC occupé</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Échec du FFC</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Enregistrement non démarré : %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>aucun flux de la caméra</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>la température atmosphérique %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>la distance %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>l'émissivité %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>l'humidité %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>la température réfléchie %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>l'humidité et la température atmosphérique définies pour %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Enregistré ; l'image ne peut pas conserver %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Échec de la correction, affiché hors plage : %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Aucune table de correction trouvée dans %1 : les valeurs affichées ne sont pas corrigées</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>La table de correction %1 est inutilisable : les valeurs affichées ne sont pas corrigées</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Capture non prise : %1 captures attendent encore d'être enregistrées</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Le disque de l&apos;album ne répond pas ; l&apos;instantané sera écrit dès qu&apos;il répondra</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Des fichiers sont encore en cours d&apos;écriture sur un disque qui ne répond pas ; le programme se fermera une fois qu&apos;ils seront écrits. Fermez-le à nouveau pour quitter sans eux.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>le téléchargement est incomplet</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>un autre téléchargement est en cours</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>la caméra exécute une commande</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>le programme d&apos;installation ne peut pas être lancé</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>la caméra n&apos;a pas accepté le micrologiciel</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Le disque de %1 ne répond pas ; en attente de sa réponse</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Rotation </translation>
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
        <translation>Miroir, retournement et rotation réinitialisés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Miroir et retournement réinitialisés ; la rotation ne peut pas être réinitialisée pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom activé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom désactivé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom réinitialisé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Zoom actuel : </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Échec de la capture : l'image ne peut pas être prise maintenant</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Or brillant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Fer rouge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Faible lumière</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Médical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Or rouge</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Conditions de mesure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Émissivité :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Humidité ambiante :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Température ambiante :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Données infrarouges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Image</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Mesure de température</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Temp. moyenne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Température réfléchie :</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Temp. réfléchie</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Enregistrer sous(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Connecter l&apos;appareil</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Analyse secondaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Changer de langue ? Le logiciel redémarrera après le changement</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Seule une image ouverte peut être enregistrée</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Choisissez un nom se terminant par .jpg ou .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Blanc chaud</translation>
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
        <translation>Noir chaud</translation>
    </message>
</context>
<context>
    <name>FileDialogFitter</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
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
        <translation>Échec de l&apos;arrêt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Caméra thermique</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Appareil sélectionné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Cette image n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Capture enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Échec de la capture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Vidéo enregistrée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC étalonné</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC occupé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Gain réglé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Échec du réglage du gain</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Caméra thermique </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Ouvrir l&apos;image</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Voulez-vous vraiment fermer cette fenêtre ?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Le flux de la caméra n&apos;a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Température réfléchie</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Courbe de température enregistrée : %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Courbe de température non enregistrée : %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Courbe de température non enregistrée : %1. L'enregistrement continue ; arrêtez-le à nouveau pour sauvegarder la courbe.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Courbe de température non enregistrée : %1. Ses échantillons sont perdus.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Le micrologiciel %1 est disponible. Cliquez pour mettre à jour.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>la vidéo précédente est encore en cours d'enregistrement</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>impossible de créer le dossier de l'album</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>impossible d'écrire dans le dossier de l'album</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>le dossier de l'album est en lecture seule</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>espace insuffisant sur le disque de l'album</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>impossible d'écrire le fichier vidéo</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>l'encodeur vidéo ne peut pas démarrer</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>plus de place sur le disque de l&apos;album</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>le disque de l&apos;album n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>la fenêtre n&apos;a fourni aucune image à enregistrer</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>l&apos;encodeur vidéo a échoué</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>L&apos;enregistrement était trop court pour être conservé</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Échec de l&apos;enregistrement : la vidéo a été supprimée pendant son écriture</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Enregistrement arrêté : %1 ; %2 s ont été enregistrées</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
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
        <translation>Le fichier vidéo est endommagé et ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>l'enregistrement était trop court pour contenir un échantillon</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>le nom de l'élément ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>le classeur n'a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>impossible d'écrire %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>impossible d'écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>%1 caractères au plus</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>le téléchargement est bloqué : rien reçu depuis %1 s</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>le téléchargement n&apos;a pas d&apos;adresse</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>l&apos;adresse du téléchargement n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>le téléchargement ne peut pas être écrit sur le disque</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>le service de mise à jour a envoyé plus que prévu</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>le téléchargement est plus gros que toute mise à jour</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>pas assez de place sur le disque pour le téléchargement</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>la signature du téléchargement n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>le téléchargement a été interrompu avant la fin</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>le téléchargement n&apos;a pas de signature</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>le service de mise à jour est injoignable</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>le certificat du service de mise à jour n&apos;est pas fiable</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>le service de mise à jour n&apos;a pas le fichier</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>le service de mise à jour a répondu par l&apos;erreur %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>le téléchargement a échoué</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Les réglages de la fenêtre n&apos;ont pas pu être lus et repartent de zéro ; l&apos;ancien fichier est conservé sous %1</translation>
    </message>
</context>
</TS>
