<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Tlačítko</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Tlačítko</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Snímek se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Do složky alba %1 nelze zapisovat; použije se %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>teplotní data nelze uložit do obrázku</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nebyl zadán název souboru</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Složka alba %1 neexistuje (je její jednotka připojena?); použije se %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Korekce selhala, zobrazena neopravená hodnota: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>celý snímek</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>Kamera přestala posílat snímky</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Obrázek uložen do %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Obrázek se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Žádný program nemůže otevřít %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Zpráva uložena do %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Zprávu se nepodařilo uložit</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Chyba čtení</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC je zaneprázdněno</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC selhalo</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Nahrávání nebylo zahájeno: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>žádné streamy z kamery</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>teplotu vzduchu %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>vzdálenost %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>emisivitu %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>vlhkost %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>odraženou teplotu %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>vlhkost a teplotu vzduchu nastavené pro %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Uloženo; obrázek nemůže uchovat %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Korekce selhala, zobrazeno jako mimo rozsah: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>V %1 nebyla nalezena korekční tabulka: zobrazené hodnoty nejsou korigované</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>Korekční tabulku %1 nelze použít: zobrazené hodnoty nejsou korigované</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Snímek nepořízen: %1 snímků stále čeká na uložení</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Disk alba neodpovídá; snímek bude zapsán, jakmile odpoví</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Soubory se stále zapisují na disk, který neodpovídá; program skončí, jakmile budou zapsány. Zavřete jej znovu pro ukončení bez nich.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>stažený soubor je neúplný</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>probíhá jiné stahování</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>kamera právě provádí příkaz</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>instalační program nelze spustit</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>kamera firmware nepřijala</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Disk %1 neodpovídá; čeká se na odpověď</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Otočení </translation>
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
        <translation>Zrcadlení, převrácení a otočení obnoveno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Zrcadlení a převrácení obnoveno, otočení nelze během nahrávání obnovit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom ZAP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom VYP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom obnoven</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Aktuální zoom: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Snímek se nepodařilo uložit: obraz teď nelze pořídit</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Zlatý lesk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Železná červená</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Slabé světlo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Džungle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Lékařská</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Zlatočervená</translation>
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
        <translation>Místo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Podmínky měření</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Vzdálenost:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emisivita:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Vlhkost okolí:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Teplota okolí:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Infračervená data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Snímek</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Měření teploty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Položka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Min. teplota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Max. teplota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Prům. teplota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Odražená teplota:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Odražená teplota</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Uložit jako(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Připojit zařízení</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Následná analýza</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Přepnout jazyk? Po přepnutí se program restartuje</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Uložit lze pouze otevřený obrázek</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Zvolte název končící na .jpg nebo .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Multimediální soubory</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Soubory obrázků</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Bílá horká</translation>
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
        <translation>Černá horká</translation>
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
        <translation>Zastavení selhalo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Termokamera</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Zařízení vybráno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Informace o streamu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Tento snímek není podporován</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Snímek uložen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Snímek se nepodařilo uložit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Video uloženo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC kalibrováno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC je zaneprázdněno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Zesílení nastaveno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Zesílení se nepodařilo nastavit</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Termokamera </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Otevřít snímek</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Opravdu zavřít toto okno?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Nahrávání zahájeno</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Obraz kamery se nepodařilo spustit</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Odražená teplota</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Teplotní křivka uložena: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Teplotní křivka nebyla uložena: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Teplotní křivka nebyla uložena: %1. Záznam pokračuje; pro uložení jej zastavte znovu.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Teplotní křivka nebyla uložena: %1. Její vzorky jsou ztraceny.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>K dispozici je firmware %1. Klikněte pro aktualizaci.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>předchozí video se stále ukládá</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>složku alba nelze vytvořit</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>do složky alba nelze zapisovat</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>složka alba je jen pro čtení</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>na disku alba není dost místa</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>soubor videa nelze zapsat</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>kodér videa nelze spustit</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>na disku alba nezbývá místo</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>na disk alba nelze zapisovat</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>okno neposkytlo žádný obraz k nahrání</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>kodér videa selhal</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>Nahrávka byla příliš krátká na uložení</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Nahrávání selhalo: video bylo během zápisu odstraněno</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Nahrávání zastaveno: %1; uloženo bylo %2 s</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Nahrávání selhalo: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Soubor videa je poškozený a nelze jej přehrát</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>záznam byl příliš krátký na to, aby obsahoval vzorek</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>název prvku nelze použít jako název souboru</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>sešit se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 se nepodařilo zapsat</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 se nepodařilo zapsat: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Nejvýše %1 znaků</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>stahování se zastavilo: %1 s nic nepřišlo</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>stahování nemá adresu</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>adresa stahování není platná</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>stažený soubor nelze zapsat na disk</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>aktualizační služba poslala víc, než ohlásila</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>stahovaný soubor je větší než jakákoli aktualizace</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>na disku není pro stahování dost místa</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>podpis staženého souboru není platný</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>stahování bylo předčasně přerušeno</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>stažený soubor nemá podpis</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>aktualizační služba není dostupná</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>certifikát aktualizační služby není důvěryhodný</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>aktualizační služba soubor nemá</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>aktualizační služba odpověděla chybou %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>stahování selhalo</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Nastavení okna nebylo možné přečíst a začíná znovu; původní soubor je uložen jako %1</translation>
    </message>
</context>
</TS>
