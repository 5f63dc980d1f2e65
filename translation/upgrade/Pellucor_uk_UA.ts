<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>No camera is connected</source>
        <translation>Камеру не підключено</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="67"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="96"/>
        <source>Device info</source>
        <translation>Відомості про пристрій</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="82"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="115"/>
        <source>Current firmware version:</source>
        <translation>Поточна версія мікропрограми:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="140"/>
        <source>check upgrade failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="149"/>
        <source>SN</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="161"/>
        <source>Sensor ID</source>
        <translation>ID датчика</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="174"/>
        <source>Are you sure to update firmware?</source>
        <translation>Оновити мікропрограму?</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="117"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="240"/>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="146"/>
        <source>Upgrade failed</source>
        <translation>Оновлення не вдалося</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>You are up to date</source>
        <translation>У вас остання версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>check upgrade failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="151"/>
        <source>Upgrade finished</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="153"/>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="154"/>
        <source>Now upgrading, </source>
        <translation>Триває оновлення, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="193"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="194"/>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="215"/>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="227"/>
        <source>Version:</source>
        <translation>Версія: </translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Оновлення не вдалося: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="96"/>
        <source>Firmware upgrade</source>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="113"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="129"/>
        <source>Upgrade finished</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="131"/>
        <source>Upgrade failed</source>
        <translation>Оновлення не вдалося</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="133"/>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="134"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Триває оновлення мікропрограми. Не закривайте програму й не вимикайте живлення</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="172"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="173"/>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="194"/>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="206"/>
        <source>Version:</source>
        <translation>Версія: </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="219"/>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Оновлення не вдалося: %1</translation>
    </message>
</context>
</TS>
