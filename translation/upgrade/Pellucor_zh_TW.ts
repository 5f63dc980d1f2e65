<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="62"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="91"/>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="77"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="110"/>
        <source>Current firmware version:</source>
        <translation>目前韌體版本：</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="135"/>
        <source>SN</source>
        <translation>序號</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="147"/>
        <source>Sensor ID</source>
        <translation>感測器 ID</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="160"/>
        <source>Are you sure to update firmware?</source>
        <translation>確定要升級韌體嗎？</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="100"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="223"/>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="114"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="129"/>
        <source>Upgrade failed</source>
        <translation>升級失敗</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>You are up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="134"/>
        <source>Upgrade finished</source>
        <translation>升級完成</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="136"/>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="137"/>
        <source>Now upgrading, </source>
        <translation>正在升級，</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="176"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="177"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="198"/>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="210"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="90"/>
        <source>Firmware upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="107"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="123"/>
        <source>Upgrade finished</source>
        <translation>升級完成</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="125"/>
        <source>Upgrade failed</source>
        <translation>升級失敗</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="127"/>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="128"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>正在升級韌體，請勿退出程式或斷電</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="166"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="167"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="188"/>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="200"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="213"/>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
</context>
</TS>
