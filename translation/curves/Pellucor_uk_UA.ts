<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Багатокутник</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Весь кадр</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Температурна крива</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Максимальна температура</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Мінімальна температура</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Записати криву</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Сховати меню</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Показати меню</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Запис: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Дані температури збережено</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Не вдалося зберегти дані температури</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D теплова карта</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вигляд згори</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вигляд зліва</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вигляд справа</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вигляд знизу</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Вигляд ззаду</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетягування</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Змінити кут огляду: перетягування лівою/правою кнопкою    Масштаб: коліщатко миші</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>Показане зображення не має температурного шару для 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Мінімальна температура</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Максимальна температура</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Середня температура</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Час початку:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Час закінчення:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Одиниця:</translation>
    </message>
</context>
</TS>
