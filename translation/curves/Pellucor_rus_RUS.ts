<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>BottomMenu</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Весь кадр</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Temperature curve</source>
        <translation>Температурная кривая</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Максимальная температура</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Минимальная температура</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Recording curve</source>
        <translation>Записать кривую</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Скрыть меню</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Показать меню</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Запись: %1</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Temp data saved successfully</source>
        <translation>Данные температуры сохранены</translation>
    </message>
    <message>
        <source>Failed to save temperature data</source>
        <translation>Не удалось сохранить данные температуры</translation>
    </message>
</context>
<context>
    <name>HotmapPage</name>
    <message>
        <source>3D heat map</source>
        <translation>3D тепловая карта</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Main view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Rear view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel</source>
        <translation>Изменить угол обзора: перетаскивание левой/правой кнопкой    Масштаб: колесо мыши</translation>
    </message>
    <message>
        <location filename="../../ui/HotmapPage.qml" line="102" />
        <source>The picture shown has no temperature plane to draw in 3D</source>
        <translation>У показанного изображения нет температурного слоя для 3D</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Lowest temperature</source>
        <translation>Минимальная температура</translation>
    </message>
    <message>
        <source>Highest temperature</source>
        <translation>Максимальная температура</translation>
    </message>
    <message>
        <source>Average temperature</source>
        <translation>Средняя температура</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
</context>
</TS>
