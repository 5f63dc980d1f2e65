import QtQuick 2.15
import QtQuick.Window 2.15
import window_place_type 1.0
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import common_settings_type 1.0
import ui_interation_type 1.0
import "upgrade.js" as Upgrade

// Application upgrade window: asks the version service whether a newer
// program exists, downloads it with its progress shown and reports how the
// download and installation ended.
Window {
    id: upgrade_app_page

    // The window's size where the screen has room for it.
    readonly property size own_size: Qt.size(600, 350)

    property string version_server: "http://updates.thermiqa.invalid"
    property string new_ver_num: ""
    property string new_ver_desc: ""
    property string new_ver_url: ""
    property bool is_have_new_version: false
    property bool is_upgrading: false
    property bool upgrade_failed: false
    // Why the last upgrade failed, as the core told it (may be empty).
    property string failure_reason: ""
    // The last version check got no readable answer from the service.
    property bool check_failed: false
    property real processing_num: 0
    property string size_text: ""
    // The address of the last version check, for the log and the tests.
    property string last_check_url: ""

    // Opens inside the screen the main window stands on, centred over it.
    function open_window() {
        WindowPlace.fit_over_owner(upgrade_app_page, own_size)
        show()
    }

    function get_if_has_upgrade(version) {
        var url = Upgrade.joinUrl(version_server, Upgrade.appCheckPath(version))
        last_check_url = url
        check_failed = false
        // An earlier check's offer and the end of its upgrade are not this
        // check's answer; a download under way keeps the offer it came from.
        if (!is_upgrading) {
            is_have_new_version = false
            upgrade_failed = false
            processing_num = 0
            size_text = ""
        }
        version_check.start(url)
    }

    function take_reply(reply) {
        if (reply.state !== "offer") {
            if (reply.state === "failed")
                console.warn("check upgrade failed!")
            else
                console.info("no newer version")
            // An unreachable service or an unreadable reply is not "up to date".
            check_failed = reply.state === "failed"
            return
        }
        var offer = reply.offer
        new_ver_num = offer.version
        new_ver_desc = offer.description
        new_ver_url = offer.url
        news_popup.open()
        // Set twice so that the change handler runs every time.
        is_have_new_version = false
        is_have_new_version = true
    }

    // Download progress {"rate", "read_bytes", "total_bytes"}; the last
    // message of a download carries {"result"}: whether the installer started,
    // with "cancelled" for a download the user stopped.
    function process(progress) {
        if (progress === undefined || progress === null)
            return
        if (progress.result !== undefined) {
            // After Cancel the window is idle already; an end that comes
            // while no upgrade of this window runs is not its own.
            if (!is_upgrading)
                return
            if (progress.cancelled) {
                is_upgrading = false
                processing_num = 0
                return
            }
            // The download has ended either way: the window is no longer
            // upgrading, so its button starts the next offer.
            is_upgrading = false
            if (!progress.result) {
                failure_reason = progress.reason !== undefined ? progress.reason : ""
                upgrade_failed = true
                processing_num = 0
            } else {
                processing_num = 100
            }
            return
        }
        // Progress that was under way when the user cancelled is stale.
        if (!is_upgrading)
            return
        if (progress.rate !== undefined)
            processing_num = progress.rate
        size_text = Upgrade.sizeText(progress.read_bytes, progress.total_bytes)
    }

    function start_or_cancel() {
        if (!is_have_new_version) {
            console.warn("cannot upgrade!")
            return
        }
        if (is_upgrading) {
            console.info("software upgrade canceled!")
            // Stops the download in the core; a cancelled download is never used.
            ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_UPGRADE, "")
            is_upgrading = false
            processing_num = 0
            size_text = ""
            return
        }
        console.info("software upgrade started!")
        upgrade_failed = false
        is_upgrading = true
        processing_num = 0
        size_text = ""
        ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_UPGRADE, new_ver_url)
        news_popup.close()
    }

    objectName: "upgrade_app_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    // As a dialog: nothing in the main window is worked behind it.
    modality: Qt.WindowModal
    width: own_size.width
    height: own_size.height
    color: Theme.panel_background
    visible: false
    title: qsTr("Upgrade")

    onVisibleChanged: {
        if (!visible)
            news_popup.close()
    }

    Settings {
        fileName: CommonSettings.file
        category: "Upgrade"
        property alias server: upgrade_app_page.version_server
    }

    VersionCheck {
        id: version_check
        objectName: "upgrade_app_check"
        onAnswered: upgrade_app_page.take_reply(reply)
    }

    // Above the window's "What's New", which goes with the window.
    AbovePopups {
        BasicIconButton {
            objectName: "upgrade_app_close"
            img_source: "qrc:/image/close.png"
            img_margin: 17
            tip_text: qsTr("Close")
            onClicked: upgrade_app_page.hide()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        // Wraps inside the fixed window in every language, so that the
        // column keeps the window's width and the bar stays inside it.
        Text {
            objectName: "upgrade_app_status"
            anchors.horizontalCenter: parent.horizontalCenter
            width: upgrade_app_page.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "white"
            font.pointSize: 14
            text: {
                if (upgrade_app_page.upgrade_failed)
                    return upgrade_app_page.failure_reason !== ""
                            ? qsTr("Upgrade failed: %1").arg(upgrade_app_page.failure_reason) : qsTr("Upgrade failed")
                if (!upgrade_app_page.is_have_new_version) {
                    // While the service is asked, the window says so; no
                    // answer is told before it comes.
                    if (version_check.running)
                        return qsTr("Checking for updates…")
                    return upgrade_app_page.check_failed ? qsTr("check upgrade failed") : qsTr("You are up to date")
                }
                var p = upgrade_app_page.processing_num
                if (p >= 100)
                    return qsTr("Upgrade finished")
                if (!upgrade_app_page.is_upgrading)
                    return qsTr("New version available")
                return qsTr("Now upgrading, ") + upgrade_app_page.size_text
            }
        }

        Rectangle {
            id: bar
            objectName: "upgrade_app_bar"
            width: 500
            height: 40
            radius: 20
            color: Theme.progress_track
            Rectangle {
                objectName: "upgrade_app_fill"
                height: parent.height
                radius: 20
                color: Theme.progress_fill
                width: upgrade_app_page.is_upgrading || upgrade_app_page.processing_num >= 100
                       ? Upgrade.fillWidth(upgrade_app_page.processing_num, bar.width) : 0
            }
            Text {
                objectName: "upgrade_app_percent"
                anchors.centerIn: parent
                color: "white"
                style: Text.Outline
                styleColor: Theme.panel_background
                font.family: Theme.font_family
                font.pointSize: 14
                text: upgrade_app_page.is_upgrading && upgrade_app_page.processing_num > 0
                      && upgrade_app_page.processing_num < 100
                      ? "%1%".arg(upgrade_app_page.processing_num.toFixed(2)) : ""
            }
        }

        Button {
            id: start_button
            objectName: "upgrade_app_start"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 50
            enabled: upgrade_app_page.is_have_new_version && upgrade_app_page.processing_num < 100
            text: upgrade_app_page.is_upgrading && upgrade_app_page.processing_num < 100 ? qsTr("Cancel")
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
            onClicked: upgrade_app_page.start_or_cancel()
        }
    }

    BasicPopup {
        id: news_popup
        objectName: "upgrade_app_news"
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
                    objectName: "upgrade_app_news_version"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "white"
                    textFormat: Text.PlainText
                    text: qsTr("Version:") + upgrade_app_page.new_ver_num
                }
                Text {
                    objectName: "upgrade_app_news_description"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    height: 150
                    color: "white"
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: upgrade_app_page.new_ver_desc
                }
                BasicButton {
                    objectName: "upgrade_app_news_upgrade"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Upgrade")
                    background_color: Theme.accent
                    onClicked: upgrade_app_page.start_or_cancel()
                }
            }
        }
    }
}
