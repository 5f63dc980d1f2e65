<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>No camera is connected</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="67"/>
        <location filename="../../ui/DeviceInfoPage.qml" line="96"/>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="82"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="115"/>
        <source>Current firmware version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="140"/>
        <source>check upgrade failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="149"/>
        <source>SN</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="161"/>
        <source>Sensor ID</source>
        <translation>ID del sensor</translation>
    </message>
    <message>
        <location filename="../../ui/DeviceInfoPage.qml" line="174"/>
        <source>Are you sure to update firmware?</source>
        <translation>¿Seguro que desea actualizar el firmware?</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
</context>
<context>
    <name>UpgradeAppPage</name>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="117"/>
        <location filename="../../ui/UpgradeAppPage.qml" line="240"/>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="131"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="146"/>
        <source>Upgrade failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>You are up to date</source>
        <translation>Está actualizado</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="148"/>
        <source>check upgrade failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="151"/>
        <source>Upgrade finished</source>
        <translation>Actualización terminada</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="153"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="154"/>
        <source>Now upgrading, </source>
        <translation>Actualizando, </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="193"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="194"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="215"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeAppPage.qml" line="227"/>
        <source>Version:</source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Error en la actualización: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFwPage</name>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="96"/>
        <source>Firmware upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="113"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="129"/>
        <source>Upgrade finished</source>
        <translation>Actualización terminada</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="131"/>
        <source>Upgrade failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="133"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="134"/>
        <source>Upgrading firmware.Don&apos;t exit the app or power off</source>
        <translation>Actualizando el firmware. No cierre la aplicación ni apague el equipo</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="172"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="173"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="194"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="206"/>
        <source>Version:</source>
        <translation>Versión: </translation>
    </message>
    <message>
        <location filename="../../ui/UpgradeFwPage.qml" line="219"/>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Error en la actualización: %1</translation>
    </message>
</context>
</TS>
