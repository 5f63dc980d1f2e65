<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>No camera is connected</source>
        <translation>Nessuna telecamera collegata</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="67"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="96"/>
        <source>Device info</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="82"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="115"/>
        <source>Current firmware version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="140"/>
        <source>check upgrade failed</source>
        <translation>Verifica degli aggiornamenti non riuscita</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="149"/>
        <source>SN</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="161"/>
        <source>Sensor ID</source>
        <translation>ID sensore</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="174"/>
        <source>Are you sure to update firmware?</source>
        <translation>Aggiornare davvero il firmware?</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti in corso…</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="117"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="240"/>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="146"/>
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>You are up to date</source>
        <translation>Sei aggiornato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>check upgrade failed</source>
        <translation>Verifica degli aggiornamenti non riuscita</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="151"/>
        <source>Upgrade finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="153"/>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="154"/>
        <source>Now upgrading, </source>
        <translation>Aggiornamento in corso, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="193"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="194"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="215"/>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="227"/>
        <source>Version:</source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti in corso…</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="96"/>
        <source>Firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="113"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="129"/>
        <source>Upgrade finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="131"/>
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="133"/>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="134"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Aggiornamento del firmware. Non chiudere l&apos;app e non spegnere</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="172"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="173"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="194"/>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="206"/>
        <source>Version:</source>
        <translation>Versione: </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="219"/>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
</context>
</TS>
