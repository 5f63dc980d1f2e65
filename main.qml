import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ui_interation_type 1.0

// Start-up window: finds the cameras, shows the live picture of the chosen
// one, and ends the program when it is closed.
ApplicationWindow {
    id: main_window
    objectName: "main_window"
    visible: true
    width: 1020
    height: 820
    minimumWidth: 546
    minimumHeight: 572
    title: "Thermiqa"
    color: "#202020"

    property int camera_count: 0
    property int selected_camera: -1
    property string status_text: qsTr("No camera")
    property var image_size: [0, 0]

    function scan() {
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_SCAN, 0)
    }

    function select_camera(index) {
        selected_camera = index
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_SEL, index)
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_START, 0)
    }

    header: ToolBar {
        objectName: "tool_bar"
        RowLayout {
            anchors.fill: parent
            spacing: 8
            ToolButton {
                objectName: "scan_button"
                text: qsTr("Connecting device")
                onClicked: main_window.scan()
            }
            ComboBox {
                id: camera_list
                objectName: "camera_list"
                Layout.preferredWidth: 220
                model: main_window.camera_count
                displayText: main_window.selected_camera >= 0 ? "Thermal Camera" + main_window.selected_camera
                                                               : qsTr("Select a camera")
                delegate: ItemDelegate {
                    width: camera_list.width
                    text: "Thermal Camera" + index
                }
                onActivated: main_window.select_camera(index)
            }
            ToolButton {
                objectName: "stop_button"
                text: qsTr("Stop")
                enabled: main_window.selected_camera >= 0
                onClicked: {
                    ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_STOP, "album")
                    main_window.selected_camera = -1
                }
            }
            Label {
                objectName: "status_label"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                rightPadding: 8
                text: main_window.status_text
            }
        }
    }

    Image {
        id: display_area
        objectName: "display_area"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cache: false
        smooth: false
        // Empty until the first picture arrives.
        source: ""
    }

    Connections {
        target: display_area_provider
        function onCallQmlRefreshImg() {
            // Clearing first forces the element to fetch the new picture.
            display_area.source = ""
            display_area.source = "image://DisplayAreaProvider"
        }
    }

    Connections {
        target: ui_interation
        function onSig_to_ui(type, value) {
            switch (type) {
            case UiInteration.UI_DEV_SIG_SCAN:
                main_window.camera_count = value
                main_window.status_text = value > 0 ? qsTr("Cameras found: ") + value : qsTr("No camera")
                // The first camera starts by itself when none is chosen yet.
                if (value > 0 && main_window.selected_camera < 0)
                    main_window.select_camera(0)
                break
            case UiInteration.UI_DEV_SIG_SEL:
                if (!value) {
                    main_window.status_text = qsTr("Open failed")
                    main_window.selected_camera = -1
                }
                break
            case UiInteration.UI_DEV_SIG_START:
                main_window.status_text = value ? qsTr("Start success") : qsTr("Start failed")
                break
            case UiInteration.UI_TEMP_SIG_SET_IMG_SIZE:
                main_window.image_size = value
                break
            case UiInteration.UI_CMD_SIG_READ_PN:
                main_window.status_text = "Thermal Camera " + value
                break
            case UiInteration.UI_DEV_SIG_STOP:
                main_window.status_text = qsTr("Stopped")
                break
            default:
                break
            }
        }
    }

    // The first scan runs once the window is up, not while it is loading.
    Timer {
        interval: 100
        running: true
        onTriggered: main_window.scan()
    }

    onClosing: {
        ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_CLOSE_ALL, 0)
    }
}
