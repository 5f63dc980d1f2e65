<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>No camera is connected</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="67"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="96"/>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="82"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="115"/>
        <source>Current firmware version:</source>
        <translation>Version actuelle du micrologiciel :</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="140"/>
        <source>check upgrade failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="149"/>
        <source>SN</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="161"/>
        <source>Sensor ID</source>
        <translation>ID du capteur</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="174"/>
        <source>Are you sure to update firmware?</source>
        <translation>Voulez-vous vraiment mettre à jour le micrologiciel ?</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="117"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="240"/>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="146"/>
        <source>Upgrade failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>You are up to date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>check upgrade failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="151"/>
        <source>Upgrade finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="153"/>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="154"/>
        <source>Now upgrading, </source>
        <translation>Mise à jour en cours, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="193"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="194"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="215"/>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="227"/>
        <source>Version:</source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Échec de la mise à jour : %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="96"/>
        <source>Firmware upgrade</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="113"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="129"/>
        <source>Upgrade finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="131"/>
        <source>Upgrade failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="133"/>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="134"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Mise à jour du micrologiciel. Ne quittez pas l&apos;application et ne coupez pas l&apos;alimentation</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="172"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="173"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="194"/>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="206"/>
        <source>Version:</source>
        <translation>Version : </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="219"/>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Échec de la mise à jour : %1</translation>
    </message>
</context>
</TS>
