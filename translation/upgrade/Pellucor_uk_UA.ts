<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="62"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="91"/>
        <source>Device info</source>
        <translation>Відомості про пристрій</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="77"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="110"/>
        <source>Current firmware version:</source>
        <translation>Поточна версія мікропрограми:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="135"/>
        <source>SN</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="147"/>
        <source>Sensor ID</source>
        <translation>ID датчика</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="160"/>
        <source>Are you sure to update firmware?</source>
        <translation>Оновити мікропрограму?</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="100"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="114"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="129"/>
        <source>Upgrade failed</source>
        <translation>Оновлення не вдалося</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>You are up to date</source>
        <translation>У вас остання версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="134"/>
        <source>Upgrade finished</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="136"/>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="137"/>
        <source>Now upgrading, </source>
        <translation>Триває оновлення, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="176"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="177"/>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="198"/>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="210"/>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="90"/>
        <source>Firmware upgrade</source>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="107"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="123"/>
        <source>Upgrade finished</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="125"/>
        <source>Upgrade failed</source>
        <translation>Оновлення не вдалося</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="127"/>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="128"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Триває оновлення мікропрограми. Не закривайте програму й не вимикайте живлення</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="166"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="167"/>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="188"/>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="200"/>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="213"/>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
</context>
</TS>
