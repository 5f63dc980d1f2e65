<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="62"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="91"/>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="77"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="110"/>
        <source>Current firmware version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="135"/>
        <source>SN</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="147"/>
        <source>Sensor ID</source>
        <translation>ID del sensor</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="160"/>
        <source>Are you sure to update firmware?</source>
        <translation>¿Seguro que desea actualizar el firmware?</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="100"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="114"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="129"/>
        <source>Upgrade failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>You are up to date</source>
        <translation>Está actualizado</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="134"/>
        <source>Upgrade finished</source>
        <translation>Actualización terminada</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="136"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="137"/>
        <source>Now upgrading, </source>
        <translation>Actualizando, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="176"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="177"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="198"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="210"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="90"/>
        <source>Firmware upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="107"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="123"/>
        <source>Upgrade finished</source>
        <translation>Actualización terminada</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="125"/>
        <source>Upgrade failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="127"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="128"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Actualizando el firmware. No cierre la aplicación ni apague el equipo</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="166"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="167"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="188"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="200"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="213"/>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
</context>
</TS>
