<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Przycisk</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Przycisk</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Nie udało się zapisać zdjęcia: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Nie można zapisywać w folderze albumu %1; używany jest %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>nie można zapisać danych temperatury w obrazie</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Folder albumu %1 nie istnieje (czy jego dysk jest podłączony?); używany jest %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Korekcja nie powiodła się, pokazano wartość nieskorygowaną: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>cały obraz</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>Kamera przestała przesyłać obrazy</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Obraz zapisano w %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Nie udało się zapisać obrazu: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Żaden program nie może otworzyć %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Raport zapisany w %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Nie udało się zapisać raportu</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC zajęte</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Kalibracja FFC nie powiodła się</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Nie rozpoczęto nagrywania: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>brak strumieni z kamery</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>temperatury otoczenia %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>odległości %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>emisyjności %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>wilgotności %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>temperatury odbitej %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>wilgotności i temperatury otoczenia ustawionych dla %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Zapisano; obraz nie może przechować %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Korekcja nie powiodła się, pokazano jako poza zakresem: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Nie znaleziono tabeli korekcji w %1: wyświetlane wartości są nieskorygowane</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>Tabeli korekcji %1 nie można użyć: wyświetlane wartości są nieskorygowane</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Nie zrobiono zdjęcia: %1 zdjęć nadal czeka na zapisanie</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Dysk albumu nie odpowiada; zdjęcie zostanie zapisane, gdy odpowie</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Pliki są nadal zapisywane na dysk, który nie odpowiada; program zakończy działanie po ich zapisaniu. Zamknij go ponownie, aby wyjść bez nich.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>pobieranie jest niekompletne</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>trwa inne pobieranie</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>kamera wykonuje polecenie</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>nie można uruchomić instalatora</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>kamera nie przyjęła oprogramowania układowego</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Dysk %1 nie odpowiada; oczekiwanie na odpowiedź</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Obrót </translation>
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
        <translation>Przywrócono odbicie, odwrócenie i obrót</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Przywrócono odbicie i odwrócenie; obrotu nie można przywrócić podczas nagrywania</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Powiększenie WŁ.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Powiększenie WYŁ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Powiększenie przywrócone</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Bieżące powiększenie: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Nie udało się zapisać zdjęcia: obrazu nie można teraz pobrać</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Złoty blask</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Słabe światło</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Dżungla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Medyczna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Złotoczerwony</translation>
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
        <translation>Miejsce:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Warunki pomiaru</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Odległość:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emisyjność:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Wilgotność otoczenia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Temperatura otoczenia:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Dane podczerwieni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Obraz</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Pomiar temperatury</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Temp. maks.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Temp. śr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Temperatura odbita:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Temp. odbita</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Zapisz jako(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Połącz urządzenie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Analiza wtórna</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Album zdjęć</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Zmienić język? Po zmianie języka program uruchomi się ponownie</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Zapisać można tylko otwarty obraz</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Wybierz nazwę kończącą się na .jpg lub .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Pliki multimedialne</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Paleta 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Paleta 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Paleta 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Paleta 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Paleta 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Paleta 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Paleta 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Paleta 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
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
        <translation>Zatrzymanie nie powiodło się</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Kamera termowizyjna</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Wybrano urządzenie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Uruchomiono</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Urządzenie połączone</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Ten obraz nie jest obsługiwany</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Zapisano zdjęcie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Nie udało się zapisać zdjęcia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Zapisano wideo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>Wykonano kalibrację FFC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC zajęte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Ustawiono wzmocnienie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Nie udało się ustawić wzmocnienia</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Kamera termowizyjna </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Czy na pewno zamknąć to okno?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpoczęto nagrywanie</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Nie udało się uruchomić obrazu z kamery</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Temperatura odbita</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Zapisano krzywą temperatury: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Nie zapisano krzywej temperatury: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Nie zapisano krzywej temperatury: %1. Nagrywanie trwa; zatrzymaj je ponownie, aby zapisać krzywą.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Nie zapisano krzywej temperatury: %1. Jej próbki zostały utracone.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Dostępne jest oprogramowanie układowe %1. Kliknij, aby zaktualizować.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>poprzednie wideo jest jeszcze zapisywane</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>nie można utworzyć folderu albumu</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>nie można zapisywać w folderze albumu</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>folder albumu jest tylko do odczytu</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>za mało miejsca na dysku albumu</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>nie można zapisać pliku wideo</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>nie można uruchomić kodera wideo</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>brak miejsca na dysku albumu</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>nie udało się zapisać na dysku albumu</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>okno nie dostarczyło obrazu do nagrania</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>koder wideo zawiódł</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>Nagranie było zbyt krótkie, by je zachować</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Nagrywanie nie powiodło się: wideo usunięto podczas zapisu</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Nagrywanie zatrzymane: %1; zapisano %2 s</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Nagrywanie nie powiodło się: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Plik wideo jest uszkodzony i nie można go odtworzyć</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>nagranie było za krótkie, aby zawierać próbkę</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>nazwa elementu nie może być nazwą pliku</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>nie udało się utworzyć skoroszytu</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>nie udało się zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Najwyżej %1 znaków</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>pobieranie stanęło: przez %1 s nic nie dotarło</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>pobieranie nie ma adresu</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>adres pobierania jest nieprawidłowy</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>nie można zapisać pobieranego pliku na dysku</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>usługa aktualizacji wysłała więcej, niż zapowiedziała</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>pobierany plik jest większy niż jakakolwiek aktualizacja</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>za mało miejsca na dysku na pobieranie</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>podpis pobranego pliku jest nieprawidłowy</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>pobieranie zostało przerwane przed końcem</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>pobrany plik nie ma podpisu</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>nie można połączyć się z usługą aktualizacji</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>certyfikat usługi aktualizacji nie jest zaufany</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>usługa aktualizacji nie ma tego pliku</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>usługa aktualizacji odpowiedziała błędem %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>pobieranie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Nie udało się odczytać ustawień okna, zaczynają się od nowa; stary plik zachowano jako %1</translation>
    </message>
</context>
</TS>
