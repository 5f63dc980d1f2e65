<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>No camera is connected</source>
        <translation>未连接相机</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="67"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="96"/>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="82"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="115"/>
        <source>Current firmware version:</source>
        <translation>当前固件版本：</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="140"/>
        <source>check upgrade failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="149"/>
        <source>SN</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="161"/>
        <source>Sensor ID</source>
        <translation>传感器 ID</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="174"/>
        <source>Are you sure to update firmware?</source>
        <translation>确定要升级固件吗？</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="117"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="240"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="146"/>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>You are up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>check upgrade failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="151"/>
        <source>Upgrade finished</source>
        <translation>升级完成</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="153"/>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="154"/>
        <source>Now upgrading, </source>
        <translation>正在升级，</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="193"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="194"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="215"/>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="227"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>升级失败：%1</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="96"/>
        <source>Firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="113"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="129"/>
        <source>Upgrade finished</source>
        <translation>升级完成</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="131"/>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="133"/>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="134"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>正在升级固件，请勿退出程序或断电</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="172"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="173"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="194"/>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="206"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="219"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>升级失败：%1</translation>
    </message>
</context>
</TS>
