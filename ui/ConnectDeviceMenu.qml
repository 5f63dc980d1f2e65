import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0

// Camera bar with the device menu. Its page replaces the body; the device
// menu here already lists the cameras and selects one.
Rectangle {
    id: connect_device_menu

    property alias device_menu: device_menu
    property alias connected_device_text: device_button.text
    property alias btn_cap: btn_cap
    property bool rec_status: false
    property var popup_set_gain: null
    property alias btn_set_gain: btn_set_gain
    property bool click_info_page: false
    property int cur_sel_dev_idx: -1
    property int gain_status: 1
    // Set by the main window: the display's measurement overlay.
    property var painter: null
    property var left_menu: null

    function set_connect_device_menu_btn_status(status) {
        btn_cap.enabled = status
        btn_set_gain.enabled = status
    }

    function judge_vorn5_vorn5pro(pn_str) {
        var pn = String(pn_str)
        if (pn.indexOf("Vorn5") === 0 && pn.charAt(16) === "H") {
            btn_set_gain.enabled = false
            return "Vorn5"
        }
        btn_set_gain.enabled = true
        if (pn.indexOf("Vorn5") === 0 && pn.charAt(16) === "S")
            return "Vorn5 Pro"
        return ""
    }

    function select_device(idx) {
        cur_sel_dev_idx = idx
        if (painter)
            painter.deleteAllItem()
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_SEL, idx)
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_START, 0)
        if (left_menu)
            left_menu.clickPalette(2)
    }

    objectName: "connect_device_menu"
    implicitHeight: 60
    color: "#424242"

    Row {
        anchors.fill: parent
        anchors.leftMargin: 50
        spacing: 10
        Button {
            id: btn_cap
            objectName: "btn_cap"
            visible: false
            enabled: false
        }
        Button {
            id: btn_set_gain
            objectName: "btn_set_gain"
            visible: false
            enabled: false
        }
        Button {
            id: device_button
            objectName: "device_button"
            height: parent.height
            width: 250
            text: "Not connected"
            onClicked: connect_device_menu.click_info_page = !connect_device_menu.click_info_page
        }
    }

    // The cameras found; the main window fills it from the scan's answer.
    Menu {
        id: device_menu
        objectName: "device_menu"
        y: connect_device_menu.height

        function add_item(title, idx) {
            var entry = device_item.createObject(null, { "text": title, "idx": idx })
            device_menu.addItem(entry)
        }

        function clean_all_item() {
            while (device_menu.count > 0)
                device_menu.takeItem(0).destroy()
        }

        function set_connected(idx) {
            for (var i = 0; i < device_menu.count; ++i) {
                var entry = device_menu.itemAt(i)
                entry.connect_icon_visible = entry.idx === idx
            }
        }
    }

    Component {
        id: device_item
        MenuItem {
            property int idx: -1
            property bool connect_icon_visible: false
            objectName: "device_item_" + idx
            onTriggered: connect_device_menu.select_device(idx)
        }
    }
}
