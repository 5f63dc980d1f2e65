<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Не вдалося зберегти знімок: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>До теки альбому %1 неможливо записати; використовується %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>дані про температуру неможливо зберегти в зображенні</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ім’я файлу не вказано</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>Теки альбому %1 немає (чи підключено її диск?); використовується %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Корекція не вдалася, показано нескориговане значення: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>усе зображення</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>Камера перестала передавати зображення</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Зображення збережено в %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Не вдалося зберегти зображення: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Немає програми, яка може відкрити %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Звіт збережено в %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Не вдалося зберегти звіт</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Помилка читання</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC зайнята</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Не вдалося виконати FFC</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Запис не розпочато: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>немає потоків з камери</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>температуру повітря %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>відстань %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>випромінювальну здатність %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>вологість %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>відбиту температуру %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>вологість і температуру повітря, задані для %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Збережено; у зображенні не можна зберегти %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Корекція не вдалася, показано як поза діапазоном: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Таблицю корекції не знайдено в %1: показано нескориговані значення</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>Таблицю корекції %1 не можна використати: показано нескориговані значення</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Знімок не зроблено: ще %1 знімків чекають на збереження</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>Диск альбому не відповідає; знімок буде записано, коли він відповість</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Файли ще записуються на диск, який не відповідає; програма завершиться, коли їх буде записано. Закрийте її ще раз, щоб вийти без них.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>завантаження неповне</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>вже триває інше завантаження</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>камера зайнята виконанням команди</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>не вдається запустити інсталятор</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>камера не прийняла прошивку</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>Диск %1 не відповідає; очікування відповіді</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Дзеркально</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Перевернути</translation>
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
        <translation>Скинуто віддзеркалення, перевертання і поворот</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Віддзеркалення і перевертання скинуто, поворот під час запису скинути не можна</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Масштаб увімк.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Масштаб вимк.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Масштаб скинуто</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Поточний масштаб: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Не вдалося зберегти знімок: зображення зараз недоступне</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Білий гарячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Золоте сяйво</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Залізо</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Слабке світло</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Полярне сяйво</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Червоний гарячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Джунглі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Медична</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Чорний гарячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Золотисто-червоний</translation>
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
        <translation>Місце:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Умови вимірювання</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Відстань:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Випромінювальна здатність:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Вологість повітря:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Температура середовища:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Інфрачервоні дані</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Зображення</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Вимірювання температури</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Об&apos;єкт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Мін. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Макс. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Сер. темп.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Випромінювальна здатність</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Вологість</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Відбита температура:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Відб. темп.</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Зберегти як(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Посібник користувача</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Підключення пристрою</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Повторний аналіз</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Вибір файлу</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Збереження файлу</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Змінити мову? Після зміни мови програма перезапуститься</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Зберегти можна лише відкрите зображення</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Виберіть назву, що закінчується на .jpg або .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Медіафайли</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Файли зображень</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Білий гарячий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Палітра 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Палітра 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Палітра 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Палітра 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Палітра 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Палітра 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Палітра 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Палітра 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Чорний гарячий</translation>
    </message>
</context>
<context>
    <name>FileDialogFitter</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГіБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТіБ</translation>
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
        <translation>Не вдалося зупинити</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Тепловізор</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Пристрій вибрано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Відомості про потік</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Пристрій підключено</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Це зображення не підтримується</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Знімок збережено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Не вдалося зберегти знімок</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Відео збережено</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC виконано</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC зайнята</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Підсилення встановлено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Не вдалося встановити підсилення</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Тепловізор </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Закрити це вікно?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Запис розпочато</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Не вдалося запустити потік камери</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Вибір теки</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Відбита температура</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Температурну криву збережено: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Температурну криву не збережено: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Температурну криву не збережено: %1. Запис триває; зупиніть його ще раз, щоб зберегти.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Температурну криву не збережено: %1. Її відліки втрачено.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Доступна мікропрограма %1. Натисніть, щоб оновити.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>попереднє відео ще зберігається</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>не вдається створити теку альбому</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>не вдається записати в теку альбому</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>тека альбому доступна лише для читання</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>недостатньо місця на диску альбому</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>не вдається записати відеофайл</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>не вдається запустити відеокодер</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>на диску альбому не залишилося місця</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>не вдалося записати на диск альбому</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>вікно не передало зображення для запису</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>збій відеокодера</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>Запис занадто короткий, щоб його зберегти</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Помилка запису: відео видалено під час запису</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Запис зупинено: %1; збережено %2 с</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Помилка запису: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>Відеофайл пошкоджено, його неможливо відтворити</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>запис закороткий: у ньому немає жодного відліку</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>назву елемента не можна використати як ім'я файлу</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>не вдалося створити робочу книгу</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>не вдалося записати %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Не більше %1 символів</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>завантаження зупинилося: за %1 с нічого не надійшло</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>завантаження не має адреси</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>недійсна адреса завантаження</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>не вдається записати завантаження на диск</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>служба оновлень надіслала більше, ніж оголосила</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>завантаження більше за будь-яке оновлення</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>на диску недостатньо місця для завантаження</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>підпис завантаження не пройшов перевірку</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>завантаження перервалося до кінця</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>завантаження не має підпису</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>служба оновлень недоступна</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>сертифікат служби оновлень не є довіреним</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>у службі оновлень немає цього файлу</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>служба оновлень відповіла помилкою %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>завантаження не вдалося</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Не вдалося прочитати налаштування вікна, вони починаються заново; старий файл збережено як %1</translation>
    </message>
</context>
</TS>
