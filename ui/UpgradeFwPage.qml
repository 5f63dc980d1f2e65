import QtQuick 2.15
import QtQuick.Window 2.15

// Firmware upgrade window with its progress. Its page replaces the body.
Window {
    id: upgrade_fw_page

    property var btn_close_window: null
    property int processing_time: 100000
    property real processing_num: 0
    property bool is_upgrading: false
    property string new_ver_num: ""
    property string new_ver_desc: ""
    property string new_ver_url: ""
    property bool is_have_new_upgrade: false

    function set_new_upgrade_info(ver_num, ver_desc, ver_url) {
        new_ver_num = ver_num
        new_ver_desc = ver_desc
        new_ver_url = ver_url
        if (ver_num !== "")
            is_have_new_upgrade = true
    }

    function set_processing_num(num, time) {
        processing_time = time
        processing_num = num
        is_upgrading = true
    }

    function set_processing_status(status) {
        is_upgrading = status
        if (!status)
            processing_num = 0
    }

    objectName: "upgrade_fw_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    width: 600
    height: 350
    color: "#545454"
    visible: false
}
