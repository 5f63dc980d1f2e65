import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0
import "devicebar.js" as DeviceBar

// Camera tool bar: capture, record, flat-field correction, gain, undo and
// redo of shapes, and the device button with the camera list.
Rectangle {
    id: root

    property alias device_menu: device_menu
    property alias connected_device_text: device_text.text
    property alias btn_cap: btn_cap
    property alias btn_rec: btn_rec
    property alias btn_ffc: btn_ffc
    property alias btn_undo: btn_undo
    property alias btn_redo: btn_redo
    property alias popup_set_gain: popup_set_gain
    property alias btn_set_gain: btn_set_gain
    property bool rec_status: false
    property bool click_info_page: false
    property int cur_sel_dev_idx: -1
    property int gain_status: 1
    property string low_gain_lower_limit: "150"
    property string low_gain_upper_limit: "550"
    property string high_gain_lower_limit: "-20"
    property string high_gain_upper_limit: "150"
    property string temp_unit: "℃"
    property string gain_range_text: DeviceBar.gainRangeText(
                                         gain_status, temp_unit,
                                         { lowLower: low_gain_lower_limit, lowUpper: low_gain_upper_limit,
                                           highLower: high_gain_lower_limit, highUpper: high_gain_upper_limit },
                                         qsTr("wide range"), qsTr("high quality"))
    // False for a model without a gain switch (told by its part number).
    property bool gain_supported: true

    // Asked of the main window: a snapshot of the shown picture, the
    // overlay's shapes cleared, undone or redone, the palette at index, and
    // the recording indicator shown (rotation locked) as a recording starts.
    signal sig_capture()
    signal sig_delete_all_shapes()
    signal sig_undo_shape()
    signal sig_redo_shape()
    signal sig_palette(int index)
    signal sig_record_start()

    function set_connect_device_menu_btn_status(status) {
        btn_cap.enabled = status
        btn_rec.enabled = status
        btn_ffc.enabled = status
        btn_set_gain.enabled = status && gain_supported
    }

    // No camera runs: the bar names none and offers none of its tools.
    function reset_device() {
        connected_device_text = qsTr("Not connected")
        set_connect_device_menu_btn_status(false)
    }

    function judge_vorn5_vorn5pro(pn_str) {
        var model = DeviceBar.vorn5Model(pn_str)
        gain_supported = model.gainEnabled
        btn_set_gain.enabled = model.gainEnabled
        return model.name
    }

    // Reply to the gain request: the popup closes and the button comes back;
    // a refused switch leaves the camera in its old state, so the bar
    // returns to it too.
    function gain_set_finished(ok) {
        if (!ok)
            gain_status = gain_status === 1 ? 0 : 1
        popup_set_gain.close()
        btn_set_gain.enabled = gain_supported
    }

    // The camera list of the device button.
    function clearCameras() {
        device_menu.clean_all_item()
    }

    function openCameraList() {
        device_menu.open()
    }

    function addCamera(title, idx) {
        device_menu.add_item(title, idx)
    }

    // Marks the connected camera's entry (-1: none).
    function markConnected(idx) {
        device_menu.set_connected(idx)
    }

    function select_device(idx) {
        cur_sel_dev_idx = idx
        sig_delete_all_shapes()
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_SEL, idx)
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_START, 0)
        // The iron-red palette, the third of the list.
        sig_palette(2)
    }

    // Where the bar is narrow (a small window with the alarm panel open) the
    // buttons draw closer and smaller, so that the device button keeps room
    // for the arrow and a part of the camera's name.
    readonly property bool compact: width < 50 + 6 * 50 + 5 * 10 + 10 + 180
    readonly property int button_size: compact ? 40 : 50

    objectName: "connect_device_menu"
    implicitHeight: 60
    color: Theme.tool_bar_background
    clip: true

    Row {
        id: tool_row
        anchors.left: parent.left
        anchors.leftMargin: root.compact ? 4 : 50
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.compact ? 2 : 10

        BasicIconButton {
            id: btn_cap
            objectName: "btn_cap"
            width: root.button_size
            height: root.button_size
            img_source: "qrc:/image/capture.png"
            tip_text: qsTr("Capture")
            onClicked: root.sig_capture()
        }
        BasicIconButton {
            id: btn_rec
            objectName: "btn_rec"
            width: root.button_size
            height: root.button_size
            img_source: "qrc:/image/record.png"
            tip_text: qsTr("Record")
            checkable: false
            checked: root.rec_status
            onClicked: {
                root.rec_status = !root.rec_status
                if (root.rec_status) {
                    // The main window tells the core's answer: a start, or
                    // the refusal with its reason.
                    root.sig_record_start()
                    ui_interation.slot_from_ui(UiInteration.UI_REC_START, true)
                } else {
                    ui_interation.slot_from_ui(UiInteration.UI_REC_STOP, 0)
                }
            }
        }
        BasicIconButton {
            id: btn_ffc
            objectName: "btn_ffc"
            width: root.button_size
            height: root.button_size
            img_source: "qrc:/image/ffc.png"
            tip_text: qsTr("FFC")
            onClicked: ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_FFC_MANUAL, 0)
        }
        BasicIconButton {
            id: btn_set_gain
            objectName: "btn_set_gain"
            width: root.button_size
            height: root.button_size
            img_source: root.gain_status === 1 ? "qrc:/image/high_gain.png" : "qrc:/image/low_gain.png"
            tip_text: root.gain_range_text
            onClicked: {
                popup_set_gain.open()
                root.gain_status = root.gain_status === 1 ? 0 : 1
                enabled = false
                ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_GAIN, root.gain_status)
            }
        }
        BasicIconButton {
            id: btn_undo
            objectName: "btn_undo"
            width: root.button_size
            height: root.button_size
            img_source: "qrc:/image/left_arrow_btn.png"
            tip_text: qsTr("Undo")
            onClicked: {
                root.sig_undo_shape()
                btn_redo.enabled = true
            }
        }
        BasicIconButton {
            id: btn_redo
            objectName: "btn_redo"
            width: root.button_size
            height: root.button_size
            img_source: "qrc:/image/right_arrow_btn.png"
            tip_text: qsTr("Redo")
            enabled: false
            onClicked: {
                root.sig_redo_shape()
                enabled = false
            }
        }
    }

    Button {
        id: btn_device
        objectName: "btn_device"
        anchors.left: tool_row.right
        anchors.leftMargin: root.compact ? 4 : 10
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onClicked: root.click_info_page = !root.click_info_page
        // A shortened name is told whole by the tip.
        ToolTip.visible: hovered && device_text.truncated
        ToolTip.delay: 1000
        ToolTip.text: device_text.text

        contentItem: Item {
            Text {
                id: device_text
                objectName: "connected_device_text"
                anchors.left: parent.left
                anchors.right: device_arrow.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Not connected")
                color: "white"
                font.family: Theme.font_family
                font.pointSize: 11
                elide: Text.ElideRight
            }
            Image {
                id: device_arrow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/image/arrow_right_white_small.png"
                width: 16
                height: 16
            }
        }
        background: Rectangle {
            color: btn_device.hovered ? Theme.pressed_grey : "transparent"
        }

        BasicMenu {
            id: device_menu
            objectName: "device_menu"
            y: btn_device.height

            function add_item(title, idx) {
                // Owned by the menu: an entry without a parent belongs to the
                // script engine, whose garbage collection destroys it while
                // the menu still lists it (a blank row that does nothing).
                var entry = device_item.createObject(device_menu, { text: title, device_index: idx })
                addItem(entry)
            }
            function clean_all_item() {
                while (count > 0)
                    takeItem(0).destroy()
            }
            // Marks the connected camera's entry and clears the others.
            function set_connected(idx) {
                for (var i = 0; i < count; ++i)
                    itemAt(i).connect_icon_visible = itemAt(i).device_index === idx
            }
        }
    }

    Component {
        id: device_item
        DeviceMenuItem {
            objectName: "device_item_" + device_index
            onTriggered: root.select_device(device_index)
        }
    }

    BasicPopup {
        id: popup_set_gain
        objectName: "popup_set_gain"
        closePolicy: Popup.CloseOnEscape
        btn_confirm.visible: false
        content: Component {
            Text {
                width: 250
                height: 50
                text: qsTr("Changing Gain Mode…")
                color: "white"
                font.bold: true
                font.pointSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
