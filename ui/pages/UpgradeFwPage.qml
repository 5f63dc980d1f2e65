import QtQuick 2.15
import QtQuick.Window 2.15
import window_place_type 1.0
import QtQuick.Controls 2.15
import ui_interation_type 1.0
import "upgrade.js" as Upgrade

// Firmware upgrade window: the offered firmware, its progress animation
// while the core downloads, verifies and flashes it, and the outcome.
Window {
    id: upgrade_fw_page

    // The window's size where the screen has room for it.
    readonly property size own_size: Qt.size(600, 350)

    property alias btn_close_window: close_icon
    property int processing_time: 100000
    property real processing_num: 0
    property bool is_upgrading: false
    property string new_ver_num: ""
    property string new_ver_desc: ""
    property string new_ver_url: ""
    property bool is_have_new_upgrade: false
    // The last upgrade ended without the module taking the firmware.
    property bool upgrade_failed: false
    // Why the last upgrade failed, as the core told it (may be empty).
    property string failure_reason: ""

    // Opens inside the screen the main window stands on, centred over it.
    function open_window() {
        WindowPlace.fit_over_owner(upgrade_fw_page, own_size)
        show()
    }

    function set_new_upgrade_info(ver_num, ver_desc, ver_url) {
        new_ver_num = ver_num
        new_ver_desc = ver_desc
        new_ver_url = ver_url
        if (ver_num !== "") {
            is_have_new_upgrade = true
            news_popup.open()
        }
    }

    // A firmware offered by the device page: the window opens with it and
    // can be closed.
    function offer(ver_num, ver_desc, ver_url) {
        set_new_upgrade_info(ver_num, ver_desc, ver_url)
        close_icon.visible = true
        open_window()
    }

    function set_processing_num(num, time) {
        processing_time = time
        if (num >= 100)
            progress_animation.stop()
        processing_num = num
        is_upgrading = true
    }

    function set_processing_status(status) {
        is_upgrading = status
        if (status) {
            progress_animation.restart()
        } else {
            progress_animation.stop()
            processing_num = 0
        }
    }

    // The core's one reply to an upgrade that ran to its end: whether the
    // module took the firmware, and why not (a cancelled download gets none).
    // { "result": bool, "reason": text }, or the bare outcome.
    function upgrade_finished(reply) {
        var ok = reply !== null && typeof reply === "object" ? reply.result === true : reply === true
        // A failure that comes after Cancel belongs to no upgrade of this window.
        if (!ok && !is_upgrading)
            return
        if (ok) {
            upgrade_failed = false
            set_processing_num(100, 0)
            return
        }
        // Back to the offered state, saying that it failed and why.
        set_processing_status(false)
        failure_reason = reply !== null && typeof reply === "object" && reply.reason !== undefined ? reply.reason : ""
        upgrade_failed = true
        close_icon.visible = true
        if (is_have_new_upgrade)
            news_popup.open()
    }

    function start_or_cancel() {
        if (!is_have_new_upgrade)
            return
        if (is_upgrading) {
            // Stops a download under way; a flash that already runs ends on
            // its own and still answers.
            ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_FW_UPGRADE, "")
            set_processing_status(false)
            close_icon.visible = true
            return
        }
        upgrade_failed = false
        close_icon.visible = false
        news_popup.close()
        set_processing_num(0, 165000)
        set_processing_status(true)
        // Sent last: a refusal may be answered at once.
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_FW_UPGRADE, new_ver_url)
    }

    objectName: "upgrade_fw_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    // As a dialog: the main window cannot leave the camera this window
    // upgrades while it is open.
    modality: Qt.WindowModal
    width: own_size.width
    height: own_size.height
    color: Theme.panel_background
    visible: false
    title: qsTr("Firmware upgrade")

    onVisibleChanged: {
        if (!visible)
            news_popup.close()
    }

    NumberAnimation {
        id: progress_animation
        target: upgrade_fw_page
        property: "processing_num"
        to: 99.9
        duration: upgrade_fw_page.processing_time
    }

    // Above the window's "What's New", which goes with the window.
    AbovePopups {
        BasicIconButton {
            id: close_icon
            objectName: "upgrade_fw_close"
            img_source: "qrc:/image/close.png"
            img_margin: 17
            tip_text: qsTr("Close")
            onClicked: upgrade_fw_page.hide()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        // Wraps inside the fixed window in every language, so that the
        // column keeps the window's width and the bar stays inside it.
        Text {
            objectName: "upgrade_fw_status"
            anchors.horizontalCenter: parent.horizontalCenter
            width: upgrade_fw_page.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "white"
            font.pointSize: 14
            text: {
                var p = upgrade_fw_page.processing_num
                if (p >= 100)
                    return qsTr("Upgrade finished")
                if (upgrade_fw_page.upgrade_failed)
                    return upgrade_fw_page.failure_reason !== ""
                            ? qsTr("Upgrade failed: %1").arg(upgrade_fw_page.failure_reason) : qsTr("Upgrade failed")
                if (p <= 0)
                    return qsTr("New version available")
                return qsTr("Upgrading firmware.Don't exit the app or power off")
            }
        }

        Rectangle {
            id: bar
            objectName: "upgrade_fw_bar"
            width: 500
            height: 30
            radius: 20
            color: Theme.progress_track
            Rectangle {
                objectName: "upgrade_fw_fill"
                height: parent.height
                radius: 20
                color: Theme.progress_fill
                width: Upgrade.fillWidth(upgrade_fw_page.processing_num, bar.width)
            }
            Text {
                objectName: "upgrade_fw_percent"
                anchors.centerIn: parent
                color: "white"
                style: Text.Outline
                styleColor: Theme.panel_background
                font.pointSize: 14
                text: upgrade_fw_page.processing_num > 0 && upgrade_fw_page.processing_num < 100
                      ? "%1%".arg(upgrade_fw_page.processing_num.toFixed(1)) : ""
            }
        }

        Button {
            id: start_button
            objectName: "upgrade_fw_start"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 50
            // The update starts only through the popup's "Upgrade" button; the
            // button itself serves only to cancel one that runs.
            enabled: upgrade_fw_page.is_upgrading && upgrade_fw_page.processing_num < 100
            text: upgrade_fw_page.processing_num > 0 && upgrade_fw_page.processing_num < 100 ? qsTr("Cancel")
                                                                                          : qsTr("Start")
            contentItem: Text {
                text: start_button.text
                color: "white"
                font.pointSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: start_button.enabled ? 1.0 : 0.4
            }
            background: Rectangle {
                radius: 5
                color: start_button.pressed ? Theme.accent_pressed : (start_button.hovered ? Theme.accent_hover : Theme.accent)
                opacity: start_button.enabled ? 1.0 : 0.4
            }
            onClicked: upgrade_fw_page.start_or_cancel()
        }
    }

    BasicPopup {
        id: news_popup
        objectName: "upgrade_fw_news"
        title: qsTr("What's New")
        title_item.font.pointSize: 13
        btn_confirm.visible: false
        height: 320
        content: Component {
            // As wide as the popup, with a margin on both sides: the title row
            // (and its close button) spans the whole popup.
            Column {
                width: 400
                leftPadding: 20
                rightPadding: 20
                spacing: 10
                // The service's texts are shown as they stand, never as markup.
                // However long the service's version text, it stays inside
                // the popup: wrapped, and cut after two lines.
                Text {
                    objectName: "upgrade_fw_news_version"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "white"
                    textFormat: Text.PlainText
                    text: qsTr("Version:") + upgrade_fw_page.new_ver_num
                }
                // The popup opens again over the page after a failed upgrade:
                // it says so itself, where the page's status is hidden.
                Text {
                    objectName: "upgrade_fw_news_failed"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    visible: upgrade_fw_page.upgrade_failed
                    color: Theme.error_text
                    font.bold: true
                    wrapMode: Text.Wrap
                    text: upgrade_fw_page.failure_reason !== ""
                          ? qsTr("Upgrade failed: %1").arg(upgrade_fw_page.failure_reason) : qsTr("Upgrade failed")
                }
                Text {
                    objectName: "upgrade_fw_news_description"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    height: 150
                    color: "white"
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: upgrade_fw_page.new_ver_desc
                }
                BasicButton {
                    objectName: "upgrade_fw_news_upgrade"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Upgrade")
                    background_color: Theme.accent
                    onClicked: upgrade_fw_page.start_or_cancel()
                }
            }
        }
    }
}
