import QtQuick 2.15
import QtQuick.Window 2.15
import window_place_type 1.0
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import common_settings_type 1.0
import "upgrade.js" as Upgrade

// Device information window: the module's firmware version, serial number
// and sensor id, and whether the version service offers newer firmware.
Window {
    id: device_info_page

    // The window's size where the screen has room for it.
    readonly property size own_size: Qt.size(400, 375)

    property string version_server: "http://updates.thermiqa.invalid"
    property string fw_version: "???"
    property string sn_text: "???"
    property string sensor_id: "???"
    // The firmware check's project and channel.
    property string project: "fw_vorn5"
    property string channel: "vorn5"
    property bool is_have_new_version: false
    property string new_ver_num: ""
    property string new_ver_desc: ""
    property string new_ver_url: ""
    property string last_check_url: ""
    // The last firmware check got no readable answer from the service.
    property bool check_failed: false
    // A camera runs: its values are shown. Without one the page says so.
    property bool camera_connected: true

    // The user confirmed a firmware update.
    signal sig_fw_upgrade(string ver_num, string ver_desc, string ver_url)

    // Opens inside the screen the main window stands on, centred over it.
    function open_window() {
        WindowPlace.fit_over_owner(device_info_page, own_size)
        show()
    }

    // The page for a camera whose values are asked for now.
    function show_camera() {
        camera_connected = true
        open_window()
    }

    // The page with no camera running: nothing to read, nothing to check;
    // values of a camera before do not stay.
    function show_no_camera() {
        camera_connected = false
        version_check.stop()
        fw_version = ""
        sn_text = ""
        sensor_id = ""
        is_have_new_version = false
        check_failed = false
        open_window()
    }

    function get_if_has_upgrade(version) {
        if (!camera_connected)
            return
        var url = Upgrade.joinUrl(version_server, Upgrade.fwCheckPath(project, version, channel))
        last_check_url = url
        check_failed = false
        // An earlier check's offer (another module's, or the same module's
        // before the service failed) is not this check's answer.
        is_have_new_version = false
        version_check.start(url)
    }

    function take_reply(reply) {
        if (!camera_connected)
            return
        if (reply.state !== "offer") {
            if (reply.state === "failed")
                console.warn("check upgrade failed!")
            else
                console.info("no newer version")
            check_failed = reply.state === "failed"
            return
        }
        var offer = reply.offer
        new_ver_num = offer.version
        new_ver_desc = offer.description
        new_ver_url = offer.url
        is_have_new_version = false
        is_have_new_version = true
    }

    function click_fw_version() {
        if (is_have_new_version)
            confirm_popup.open()
    }

    objectName: "device_info_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    // As a dialog: the main window cannot leave the camera this window
    // speaks for while it is open.
    modality: Qt.WindowModal
    width: own_size.width
    height: own_size.height
    color: Theme.panel_background
    visible: false
    title: qsTr("Device info")

    onVisibleChanged: {
        if (!visible)
            confirm_popup.close()
    }

    Settings {
        fileName: CommonSettings.file
        category: "Upgrade"
        property alias server: device_info_page.version_server
    }

    VersionCheck {
        id: version_check
        objectName: "device_info_check"
        onAnswered: device_info_page.take_reply(reply)
    }

    // Above the window's question, which goes with the window.
    AbovePopups {
        BasicIconButton {
            objectName: "device_info_close"
            img_source: "qrc:/image/close.png"
            img_margin: 17
            tip_text: qsTr("Close")
            onClicked: device_info_page.hide()
        }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        anchors.topMargin: 30
        anchors.bottomMargin: 40
        spacing: 12

        // One line between the margins that keep it clear of the close
        // button; a long title takes a smaller font.
        Text {
            objectName: "device_info_title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Device info")
            color: "white"
            font.pointSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 12
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            fillMode: Image.PreserveAspectFit
            source: "qrc:/image/device_info.png"
        }
        Text {
            objectName: "device_info_no_camera"
            width: parent.width
            visible: !device_info_page.camera_connected
            text: qsTr("No camera is connected")
            color: "white"
            font.pointSize: 12
            font.family: Theme.font_family
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            width: parent.width
            height: version_row.height
            visible: device_info_page.camera_connected
            Row {
                id: version_row
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Text {
                    text: qsTr("Current firmware version:")
                    color: Theme.info_text
                    font.pointSize: 10
                    font.family: Theme.font_family
                }
                Text {
                    objectName: "device_info_fw_version"
                    text: device_info_page.fw_version
                    color: device_info_page.is_have_new_version ? Theme.accent_hover : Theme.info_text
                    font.pointSize: 10
                    font.family: Theme.font_family
                    font.underline: device_info_page.is_have_new_version
                    MouseArea {
                        objectName: "device_info_fw_version_area"
                        anchors.fill: parent
                        cursorShape: device_info_page.is_have_new_version ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: device_info_page.click_fw_version()
                    }
                }
            }
        }
        // The offer in words: the underlined version alone does not say it.
        Text {
            objectName: "device_info_fw_offer"
            width: parent.width
            visible: device_info_page.camera_connected && device_info_page.is_have_new_version
            text: qsTr("Firmware %1 is available. Click to update.").arg(device_info_page.new_ver_num)
            textFormat: Text.PlainText
            color: Theme.accent_hover
            font.pointSize: 10
            font.family: Theme.font_family
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            MouseArea {
                objectName: "device_info_fw_offer_area"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: device_info_page.click_fw_version()
            }
        }
        Text {
            objectName: "device_info_check_status"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: version_check.running
                     || (device_info_page.check_failed && !device_info_page.is_have_new_version)
            text: version_check.running ? qsTr("Checking for updates…") : qsTr("check upgrade failed")
            color: Theme.error_text_soft
            font.pointSize: 10
            font.family: Theme.font_family
        }
        Rectangle { width: parent.width; height: 2; color: Theme.separator; visible: device_info_page.camera_connected }
        Item {
            width: parent.width
            height: 24
            visible: device_info_page.camera_connected
            Text { text: qsTr("SN"); color: "white"; anchors.left: parent.left }
            Text {
                objectName: "device_info_sn"
                text: device_info_page.sn_text
                color: "white"
                anchors.right: parent.right
            }
        }
        Rectangle { width: parent.width; height: 2; color: Theme.separator; visible: device_info_page.camera_connected }
        Item {
            width: parent.width
            height: 24
            visible: device_info_page.camera_connected
            Text { text: qsTr("Sensor ID"); color: "white"; anchors.left: parent.left }
            Text {
                objectName: "device_info_sensor_id"
                text: device_info_page.sensor_id
                color: "white"
                anchors.right: parent.right
            }
        }
    }

    BasicPopup {
        id: confirm_popup
        objectName: "device_info_confirm"
        // The question as the popup's message, wrapped into balanced lines
        // (one line where it fits), rather than a title squeezed beside
        // the close button.
        content: Component {
            PopupText {
                max_width: 300
                text: qsTr("Are you sure to update firmware?")
            }
        }
        Connections {
            target: confirm_popup.btn_confirm
            function onClicked() {
                device_info_page.sig_fw_upgrade(device_info_page.new_ver_num, device_info_page.new_ver_desc,
                                                device_info_page.new_ver_url)
                device_info_page.hide()
            }
        }
    }
}
