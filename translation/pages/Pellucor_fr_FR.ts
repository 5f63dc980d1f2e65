<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>wide range</source>
        <translation>plage étendue</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>high quality</source>
        <translation>haute qualité</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="100"/>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="113"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="124"/>
        <source>Start Recording</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="134"/>
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="153"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="164"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="192"/>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="249"/>
        <source>Changing Gain Mode…</source>
        <translation>Changement du mode de gain…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="122"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="130"/>
        <source>Generate report</source>
        <translation>Générer le rapport</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="138"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="150"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162"/>
        <source>Dual lights image mode</source>
        <translation>Mode image double lumière</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="189"/>
        <source>IR mode</source>
        <translation>Mode IR</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="190"/>
        <source>RGB mode</source>
        <translation>Mode RVB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="191"/>
        <source>PIP mode</source>
        <translation>Mode PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="192"/>
        <source>MIX mode</source>
        <translation>Mode MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="193"/>
        <source>SPO mode</source>
        <translation>Mode SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="229"/>
        <source>Fusion distance</source>
        <translation>Distance de fusion</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="254"/>
        <source>Fusion strength</source>
        <translation>Intensité de fusion</translation>
    </message>
    <message>
        <source>Picture in picture: the thermal and the visible-light picture, one inset in the other</source>
        <translation>Image dans l'image : l'image thermique et l'image visible, l'une incrustée dans l'autre</translation>
    </message>
    <message>
        <source>Mix: the thermal picture blended with the visible-light picture</source>
        <translation>Mélange : l'image thermique fondue avec l'image visible</translation>
    </message>
    <message>
        <source>Detail fusion: the edges and details of the visible-light picture over the thermal picture</source>
        <translation>Fusion des détails : les contours et les détails de l'image visible sur l'image thermique</translation>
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
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98"/>
        <source>Failed to rename the file</source>
        <translation>Impossible de renommer le fichier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145"/>
        <source>Save Path:</source>
        <translation>Dossier : </translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154"/>
        <source>Select path</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165"/>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244"/>
        <source>Select file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261"/>
        <source>Are you sure you want to delete this image?</source>
        <translation>Voulez-vous vraiment supprimer cette image ?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299"/>
        <source>New name(no suffix)</source>
        <translation>Nouveau nom (sans extension)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this video?</source>
        <translation>Voulez-vous vraiment supprimer cette vidéo ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>Voulez-vous vraiment supprimer ces fichiers ?</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60"/>
        <location filename="../../ui/ReportPopup.qml" line="100"/>
        <source>Generate report</source>
        <translation>Générer le rapport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="111"/>
        <source>Save path:</source>
        <translation>Dossier : </translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="132"/>
        <source>Select path</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="141"/>
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="170"/>
        <source>Details of Report</source>
        <translation>Détails du rapport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="177"/>
        <source>Name of Report</source>
        <translation>Nom du rapport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="186"/>
        <source>Author of Report</source>
        <translation>Auteur du rapport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="195"/>
        <source>Location of Report</source>
        <translation>Lieu du rapport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="207"/>
        <source>Detecting conditions</source>
        <translation>Conditions de mesure</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="214"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="216"/>
        <source>Emissivity</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="218"/>
        <source>Ambient humidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="220"/>
        <source>Ambient temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="225"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="267"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="304"/>
        <source>Highest temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="306"/>
        <source>Lowest temperature</source>
        <translation>Température minimale</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="308"/>
        <source>Average temperature</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="312"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="331"/>
        <location filename="../../ui/ReportPopup.qml" line="352"/>
        <source>Select file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="340"/>
        <source>choose logo file</source>
        <translation>Choisir le fichier du logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="341"/>
        <location filename="../../ui/ReportPopup.qml" line="353"/>
        <source>Image files (*.jpg *.png)</source>
        <translation>Fichiers image (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133"/>
        <source>Fast backward</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141"/>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149"/>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223"/>
        <source>Video open error,try to install codec?</source>
        <translation>Impossible d&apos;ouvrir la vidéo. Installer le codec ?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249"/>
        <source>The video file does not exist</source>
        <translation>Le fichier vidéo n&apos;existe pas</translation>
    </message>
</context>
</TS>
