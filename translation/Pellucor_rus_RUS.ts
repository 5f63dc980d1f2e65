<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Не удалось сохранить снимок: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>В папку альбома %1 нельзя записать; используется %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>данные о температуре нельзя сохранить в изображении</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>имя файла не указано</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Папки альбома %1 нет (подключён ли её диск?); используется %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Коррекция не удалась, показано нескорректированное значение: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>всё изображение</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>Камера перестала передавать изображения</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Изображение сохранено в %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Нет программы, которая может открыть %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Отчёт сохранён в %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Не удалось сохранить отчёт</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC занята</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Не удалось выполнить FFC</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Запись не начата: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>нет потоков с камеры</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>температуру воздуха %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>расстояние %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>излучательную способность %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>влажность %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>отражённую температуру %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>влажность и температуру воздуха, заданные для %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Сохранено; в изображении нельзя сохранить %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Коррекция не удалась, показано как вне диапазона: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Таблица коррекции не найдена в %1: показаны нескорректированные значения</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>Таблицу коррекции %1 нельзя использовать: показаны нескорректированные значения</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Снимок не сделан: ещё %1 снимков ждут сохранения</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Диск альбома не отвечает; снимок будет записан, когда он ответит</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Файлы ещё записываются на диск, который не отвечает; программа завершится, когда они будут записаны. Закройте её ещё раз, чтобы выйти без них.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>загрузка не завершена</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>уже идёт другая загрузка</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>камера занята выполнением команды</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>не удаётся запустить установщик</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>камера не приняла прошивку</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Диск %1 не отвечает; ожидание ответа</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Перевернуть</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Поворот </translation>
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
        <translation>Сброс отражения, переворота и поворота</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Отражение и переворот сброшены, поворот во время записи сбросить нельзя</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Масштаб вкл.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Масштаб выкл.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Масштаб сброшен</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Текущий масштаб: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Не удалось сохранить снимок: изображение сейчас недоступно</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Золотое сияние</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Слабый свет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Полярное сияние</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Джунгли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Медицинская</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Золотисто-красный</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Условия измерения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Излучательная способность:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Влажность воздуха:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Температура среды:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Инфракрасные данные</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Изображение</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Измерение температуры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Объект</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Мин. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Макс. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Сред. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Излучательная способность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Темп. среды</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Отражённая температура:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Отр. темп.</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <location filename="../ui/TopMenu.qml" line="+158"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Сохранить как(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Повторный анализ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Сменить язык? После смены языка программа перезапустится</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Сохранить можно только открытое изображение</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Выберите имя, оканчивающееся на .jpg или .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Палитра 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Палитра 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Палитра 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Палитра 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Палитра 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Палитра 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Палитра 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Палитра 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
</context>
<context>
    <name>FileDialogFitter</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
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
        <translation>Не удалось остановить</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Тепловизор</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Устройство выбрано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Это изображение не поддерживается</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Не удалось сохранить снимок</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Видео сохранено</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC выполнена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC занята</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Усиление установлено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Не удалось установить усиление</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Тепловизор </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Закрыть это окно?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Не удалось запустить поток камеры</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Отражённая температура</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Температурная кривая сохранена: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Температурная кривая не сохранена: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Температурная кривая не сохранена: %1. Запись продолжается; остановите её ещё раз, чтобы сохранить.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Температурная кривая не сохранена: %1. Её отсчёты потеряны.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Доступна прошивка %1. Нажмите, чтобы обновить.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>предыдущее видео ещё сохраняется</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>не удаётся создать папку альбома</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>не удаётся записать в папку альбома</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>папка альбома доступна только для чтения</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>недостаточно места на диске альбома</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>не удаётся записать видеофайл</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>не удаётся запустить видеокодер</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>на диске альбома не осталось места</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>не удалось записать на диск альбома</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>окно не передало изображения для записи</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>сбой видеокодера</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>Запись слишком короткая, чтобы её сохранить</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Ошибка записи: видео удалено во время записи</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Запись остановлена: %1; сохранено %2 с</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Ошибка записи: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Видеофайл повреждён и не может быть воспроизведён</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>запись слишком короткая: в ней нет ни одного отсчёта</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>имя элемента нельзя использовать как имя файла</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>не удалось создать рабочую книгу</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Не более %1 символов</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>загрузка остановилась: за %1 с ничего не пришло</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>у загрузки нет адреса</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>неверный адрес загрузки</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>не удаётся записать загрузку на диск</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>служба обновлений прислала больше, чем объявила</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>загрузка больше любого обновления</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>на диске недостаточно места для загрузки</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>подпись загрузки не прошла проверку</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>загрузка прервалась до конца</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>у загрузки нет подписи</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>служба обновлений недоступна</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>сертификат службы обновлений не является доверенным</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>в службе обновлений нет этого файла</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>служба обновлений ответила ошибкой %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>загрузка не удалась</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Не удалось прочитать настройки окна, они начинаются заново; старый файл сохранён как %1</translation>
    </message>
</context>
</TS>
