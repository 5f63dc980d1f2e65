<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="62"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="91"/>
        <source>Device info</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="77"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="110"/>
        <source>Current firmware version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="135"/>
        <source>SN</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="147"/>
        <source>Sensor ID</source>
        <translation>ID sensore</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="160"/>
        <source>Are you sure to update firmware?</source>
        <translation>Aggiornare davvero il firmware?</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="100"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="114"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="129"/>
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>You are up to date</source>
        <translation>Sei aggiornato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="134"/>
        <source>Upgrade finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="136"/>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="137"/>
        <source>Now upgrading, </source>
        <translation>Aggiornamento in corso, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="176"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="177"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="198"/>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="210"/>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="90"/>
        <source>Firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="107"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="123"/>
        <source>Upgrade finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="125"/>
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="127"/>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="128"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Aggiornamento del firmware. Non chiudere l&apos;app e non spegnere</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="166"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="167"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="188"/>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="200"/>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="213"/>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
</context>
</TS>
