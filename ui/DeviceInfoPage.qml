import QtQuick 2.15
import QtQuick.Window 2.15

// Device information window: firmware version, serial number, sensor id and
// the firmware check. Its page replaces the body.
Window {
    id: device_info_page

    property string fw_version: "???"
    property string sn_text: "???"
    property string sensor_id: "???"
    // The firmware check's project and channel.
    property string project: "fw_vorn5"
    property string channel: "vorn5"

    // The user confirmed a firmware update.
    signal sig_fw_upgrade(string ver_num, string ver_desc, string ver_url)

    function get_if_has_upgrade(version) {
    }

    objectName: "device_info_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    width: 400
    height: 375
    color: "#545454"
    visible: false
}
