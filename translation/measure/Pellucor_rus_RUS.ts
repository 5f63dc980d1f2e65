<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Расстояние (м):</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Излучательная способность:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Влажность:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Температура воздуха:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Отражённая температура:</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Единица температуры:</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>LeftMenu</name>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="272" />
        <source>Isothermal Mode</source>
        <translation>Режим изотермы</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="273" />
        <source>Stretch Mode</source>
        <translation>Режим растяжения</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="154" />
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="163" />
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="172" />
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="181" />
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="190" />
        <source>Global temp</source>
        <translation>Общая температура</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="193" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Измерение по всему кадру включено</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="194" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Измерение по всему кадру выключено</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="202" />
        <location filename="../../ui/LeftMenu.qml" line="296" />
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="210" />
        <source>3D heat map</source>
        <translation>3D тепловая карта</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="218" />
        <location filename="../../ui/LeftMenu.qml" line="258" />
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="226" />
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="234" />
        <source>Temp bar</source>
        <translation>Шкала температур</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="242" />
        <source>Mirror,flip and rotate</source>
        <translation>Отразить, перевернуть и повернуть</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="250" />
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="259" />
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="260" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="271" />
        <source>Temp bar OFF</source>
        <translation>Шкала температур выкл.</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="279" />
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="280" />
        <source>Flip</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="281" />
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="301" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Удалить все элементы?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="323" />
        <source>Degree of rotation</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="333" />
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>PainterItems</name>
    <message>
        <location filename="../../ui/PainterItems.qml" line="417" />
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>Этот элемент записывается. Удалить?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1: число элементов превышает предел (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1: недопустимая фигура</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Остановить и сохранить кривую %1, затем удалить %1?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Остановить и сохранить кривую %1, затем удалить все фигуры?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Остановить и сохранить кривые %1, затем удалить все фигуры?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>Чёрный горячий</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>Железо</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Джунгли</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Полярное сияние</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Lava</source>
        <translation>Лава</translation>
    </message>
</context>
<context>
    <name>PseudoColorBar</name>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>Высокая температура</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Низкая температура</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Введите температуры от %1 до %2 %3</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>Нижняя температура должна быть ниже верхней</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Hide menu</source>
        <translation>Скрыть меню</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="91" />
        <source>Show menu</source>
        <translation>Показать меню</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="121" />
        <source>Temperature alarm</source>
        <translation>Температурная тревога</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="131" />
        <source>Overtemperature alarm</source>
        <translation>Тревога перегрева</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Temperature upper limit</source>
        <translation>Верхний предел температуры</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="159" />
        <source>Temperature lower limit</source>
        <translation>Нижний предел температуры</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="190" />
        <source>Burst shooting</source>
        <translation>Серийная съёмка</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="200" />
        <source>High temp capture</source>
        <translation>Съёмка при высокой температуре</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="218" />
        <source>Low temp capture</source>
        <translation>Съёмка при низкой температуре</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="235" />
        <source>Burst shooting interval(s)</source>
        <translation>Интервал серийной съёмки (с)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="244" />
        <source>Maximum number of burst shots</source>
        <translation>Максимум снимков серии</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Осталось снимков серии: %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Расстояние (м):</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Излучательная способность:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Влажность:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Температура воздуха:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Отражённая температура:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Тревога перегрева:</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Верхний предел температуры</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Нижний предел температуры</translation>
    </message>
</context>
</TS>