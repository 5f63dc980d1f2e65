<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>wide range</source>
        <translation>szeroki zakres</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>high quality</source>
        <translation>wysoka jakość</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="100"/>
        <source>Capture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="113"/>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="124"/>
        <source>Start Recording</source>
        <translation>Rozpoczęto nagrywanie</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="134"/>
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="153"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="164"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="192"/>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="249"/>
        <source>Changing Gain Mode…</source>
        <translation>Zmiana trybu wzmocnienia…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="122"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="130"/>
        <source>Generate report</source>
        <translation>Utwórz raport</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="138"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="150"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162"/>
        <source>Dual lights image mode</source>
        <translation>Tryb obrazu dwóch świateł</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="189"/>
        <source>IR mode</source>
        <translation>Tryb IR</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="190"/>
        <source>RGB mode</source>
        <translation>Tryb RGB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="191"/>
        <source>PIP mode</source>
        <translation>Tryb PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="192"/>
        <source>MIX mode</source>
        <translation>Tryb MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="193"/>
        <source>SPO mode</source>
        <translation>Tryb SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="229"/>
        <source>Fusion distance</source>
        <translation>Odległość fuzji</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="254"/>
        <source>Fusion strength</source>
        <translation>Siła fuzji</translation>
    </message>
    <message>
        <source>Picture in picture: the thermal and the visible-light picture, one inset in the other</source>
        <translation>Obraz w obrazie: obraz termowizyjny i widzialny, jeden wstawiony w drugi</translation>
    </message>
    <message>
        <source>Mix: the thermal picture blended with the visible-light picture</source>
        <translation>Mieszanie: obraz termowizyjny zmieszany z obrazem widzialnym</translation>
    </message>
    <message>
        <source>Detail fusion: the edges and details of the visible-light picture over the thermal picture</source>
        <translation>Fuzja szczegółów: krawędzie i szczegóły obrazu widzialnego na obrazie termowizyjnym</translation>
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
        <translation>Nie udało się usunąć pliku</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98"/>
        <source>Failed to rename the file</source>
        <translation>Nie udało się zmienić nazwy pliku</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145"/>
        <source>Save Path:</source>
        <translation>Ścieżka zapisu: </translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154"/>
        <source>Select path</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165"/>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185"/>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244"/>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261"/>
        <source>Are you sure you want to delete this image?</source>
        <translation>Czy na pewno usunąć ten obraz?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299"/>
        <source>New name(no suffix)</source>
        <translation>Nowa nazwa (bez rozszerzenia)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this video?</source>
        <translation>Czy na pewno usunąć to wideo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>Czy na pewno usunąć te pliki?</translation>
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
        <translation>Linia</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60"/>
        <location filename="../../ui/ReportPopup.qml" line="100"/>
        <source>Generate report</source>
        <translation>Utwórz raport</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="111"/>
        <source>Save path:</source>
        <translation>Ścieżka zapisu: </translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="132"/>
        <source>Select path</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="141"/>
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="170"/>
        <source>Details of Report</source>
        <translation>Szczegóły raportu</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="177"/>
        <source>Name of Report</source>
        <translation>Nazwa raportu</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="186"/>
        <source>Author of Report</source>
        <translation>Autor raportu</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="195"/>
        <source>Location of Report</source>
        <translation>Miejsce raportu</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="207"/>
        <source>Detecting conditions</source>
        <translation>Warunki pomiaru</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="214"/>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="216"/>
        <source>Emissivity</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="218"/>
        <source>Ambient humidity</source>
        <translation>Wilgotność otoczenia</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="220"/>
        <source>Ambient temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="225"/>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="267"/>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="304"/>
        <source>Highest temperature</source>
        <translation>Temperatura najwyższa</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="306"/>
        <source>Lowest temperature</source>
        <translation>Temperatura najniższa</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="308"/>
        <source>Average temperature</source>
        <translation>Temperatura średnia</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="312"/>
        <source>Comments</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="331"/>
        <location filename="../../ui/ReportPopup.qml" line="352"/>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="340"/>
        <source>choose logo file</source>
        <translation>Wybierz plik logo</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="341"/>
        <location filename="../../ui/ReportPopup.qml" line="353"/>
        <source>Image files (*.jpg *.png)</source>
        <translation>Pliki obrazów (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133"/>
        <source>Fast backward</source>
        <translation>Szybko do tyłu</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141"/>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149"/>
        <source>Fast forward</source>
        <translation>Szybko do przodu</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223"/>
        <source>Video open error,try to install codec?</source>
        <translation>Nie można otworzyć wideo. Zainstalować kodek?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249"/>
        <source>The video file does not exist</source>
        <translation>Plik wideo nie istnieje</translation>
    </message>
</context>
</TS>
