<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="62"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="91"/>
        <source>Device info</source>
        <translation>Device info</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="77"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="110"/>
        <source>Current firmware version:</source>
        <translation>Current firmware version:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="135"/>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="147"/>
        <source>Sensor ID</source>
        <translation>Sensor ID</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="160"/>
        <source>Are you sure to update firmware?</source>
        <translation>Are you sure to update firmware?</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="100"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="114"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="129"/>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>You are up to date</source>
        <translation>You are up to date</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="134"/>
        <source>Upgrade finished</source>
        <translation>Upgrade finished</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="136"/>
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="137"/>
        <source>Now upgrading, </source>
        <translation>Now upgrading, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="176"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="177"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="198"/>
        <source>What&apos;s New</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="210"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="90"/>
        <source>Firmware upgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="107"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="123"/>
        <source>Upgrade finished</source>
        <translation>Upgrade finished</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="125"/>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="127"/>
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="128"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Upgrading firmware.Don&apos;t exit the app or power off</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="166"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="167"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="188"/>
        <source>What&apos;s New</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="200"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="213"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
</TS>
