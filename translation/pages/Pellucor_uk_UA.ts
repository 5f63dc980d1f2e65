<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>wide range</source>
        <translation>широкий діапазон</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33"/>
        <source>high quality</source>
        <translation>висока якість</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="100"/>
        <source>Capture</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="113"/>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="124"/>
        <source>Start Recording</source>
        <translation>Запис розпочато</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="134"/>
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="153"/>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="164"/>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="192"/>
        <source>Not connected</source>
        <translation>Не під’єднано</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="249"/>
        <source>Changing Gain Mode…</source>
        <translation>Зміна режиму підсилення…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="122"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="130"/>
        <source>Generate report</source>
        <translation>Створити звіт</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="138"/>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="150"/>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162"/>
        <source>Dual lights image mode</source>
        <translation>Режим двох зображень</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="189"/>
        <source>IR mode</source>
        <translation>Режим ІЧ</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="190"/>
        <source>RGB mode</source>
        <translation>Режим RGB</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="191"/>
        <source>PIP mode</source>
        <translation>Режим PIP</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="192"/>
        <source>MIX mode</source>
        <translation>Режим MIX</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="193"/>
        <source>SPO mode</source>
        <translation>Режим SPO</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="229"/>
        <source>Fusion distance</source>
        <translation>Відстань суміщення</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="254"/>
        <source>Fusion strength</source>
        <translation>Сила суміщення</translation>
    </message>
    <message>
        <source>Picture in picture: the thermal and the visible-light picture, one inset in the other</source>
        <translation>Картинка в картинці: теплове й видиме зображення, одне всередині іншого</translation>
    </message>
    <message>
        <source>Mix: the thermal picture blended with the visible-light picture</source>
        <translation>Змішування: теплове зображення, змішане з видимим</translation>
    </message>
    <message>
        <source>Detail fusion: the edges and details of the visible-light picture over the thermal picture</source>
        <translation>Злиття деталей: контури й деталі видимого зображення поверх теплового</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93"/>
        <source>Failed to delete the file</source>
        <translation>Не вдалося видалити файл</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98"/>
        <source>Failed to rename the file</source>
        <translation>Не вдалося перейменувати файл</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145"/>
        <source>Save Path:</source>
        <translation>Тека: </translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154"/>
        <source>Select path</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165"/>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185"/>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244"/>
        <source>Select file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261"/>
        <source>Are you sure you want to delete this image?</source>
        <translation>Видалити це зображення?</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299"/>
        <source>New name(no suffix)</source>
        <translation>Нова назва (без розширення)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this video?</source>
        <translation>Видалити це відео?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>Видалити ці файли?</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19"/>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60"/>
        <location filename="../../ui/ReportPopup.qml" line="100"/>
        <source>Generate report</source>
        <translation>Створити звіт</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="111"/>
        <source>Save path:</source>
        <translation>Тека: </translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="132"/>
        <source>Select path</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="141"/>
        <source>logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="170"/>
        <source>Details of Report</source>
        <translation>Відомості про звіт</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="177"/>
        <source>Name of Report</source>
        <translation>Назва звіту</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="186"/>
        <source>Author of Report</source>
        <translation>Автор звіту</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="195"/>
        <source>Location of Report</source>
        <translation>Місце звіту</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="207"/>
        <source>Detecting conditions</source>
        <translation>Умови вимірювання</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="214"/>
        <source>Distance</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="216"/>
        <source>Emissivity</source>
        <translation>Випромінювальна здатність</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="218"/>
        <source>Ambient humidity</source>
        <translation>Вологість середовища</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="220"/>
        <source>Ambient temperature</source>
        <translation>Температура середовища</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="225"/>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="267"/>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="304"/>
        <source>Highest temperature</source>
        <translation>Максимальна температура</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="306"/>
        <source>Lowest temperature</source>
        <translation>Мінімальна температура</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="308"/>
        <source>Average temperature</source>
        <translation>Середня температура</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="312"/>
        <source>Comments</source>
        <translation>Коментарі</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="331"/>
        <location filename="../../ui/ReportPopup.qml" line="352"/>
        <source>Select file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="340"/>
        <source>choose logo file</source>
        <translation>Вибрати файл логотипа</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="341"/>
        <location filename="../../ui/ReportPopup.qml" line="353"/>
        <source>Image files (*.jpg *.png)</source>
        <translation>Зображення (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133"/>
        <source>Fast backward</source>
        <translation>Швидко назад</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141"/>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149"/>
        <source>Fast forward</source>
        <translation>Швидко вперед</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223"/>
        <source>Video open error,try to install codec?</source>
        <translation>Не вдається відкрити відео. Установити кодек?</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249"/>
        <source>The video file does not exist</source>
        <translation>Відеофайл не існує</translation>
    </message>
</context>
</TS>
