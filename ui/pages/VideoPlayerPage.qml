import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtMultimedia 5.15
import Qt.labs.folderlistmodel 2.15
import ui_interation_type 1.0
import "mediatime.js" as MediaTime

// Plays a recorded video: pause, seek, speed, and, when the file cannot be
// played, the offer to install a codec. The main window gives it only files
// the core read as whole; one the core found damaged is told, not played.
Rectangle {
    id: root

    // Follows the player itself, so that a pause (which raises neither the
    // stopped nor the playing event) is seen too.
    readonly property bool playStatus: video_mPlayer.playbackState === MediaPlayer.PlayingState
    property alias video_mPlayer: video_mPlayer
    property real speed: 1

    // A file to play (autoPlay starts it).
    function play(source) {
        video_mPlayer.source = source
    }

    // A file the core found damaged: no codec would help, nothing plays.
    function show_damaged() {
        video_mPlayer.source = ""
        popup_damaged.open()
    }

    function seek_by(delta_ms) {
        video_mPlayer.seek(video_mPlayer.position + delta_ms)
    }

    function toggle_play() {
        if (playStatus)
            video_mPlayer.pause()
        else
            video_mPlayer.play()
    }

    // A missing file gets its own message: no codec would help. A file that
    // is there was read as whole by the core: the player lacks its codec.
    function report_failure(exists) {
        if (exists) {
            popup_codec.open()
        } else {
            popup_missing.open()
        }
    }

    // Looks for the failed file in its folder; the answer comes when the
    // folder has been read.
    function check_failed_source(source) {
        var text = String(source)
        var cut = text.lastIndexOf("/")
        file_check.folder = ""
        file_check.wanted = text.substring(cut + 1)
        file_check.folder = text.substring(0, cut)
        if (file_check.status === FolderListModel.Ready)
            file_check.answer()
    }

    objectName: "video_player"
    color: "black"
    // A video left for another page stops; the next one opened, the same
    // one included, loads afresh and plays from its start.
    onVisibleChanged: {
        if (!visible) {
            video_mPlayer.stop()
            video_mPlayer.source = ""
        }
    }

    MediaPlayer {
        id: video_mPlayer
        objectName: "video_mPlayer"
        autoPlay: true
        // The time text and the progress follow the playback closely.
        notifyInterval: 200
        onError: {
            console.error("video error:", errorString)
            var failed = source
            source = ""
            root.check_failed_source(failed)
        }
    }

    FolderListModel {
        id: file_check

        property string wanted: ""
        property bool pending: false

        function answer() {
            if (!pending)
                return
            pending = false
            var found = false
            for (var i = 0; i < count; ++i) {
                if (get(i, "fileName") === wanted) {
                    found = true
                    break
                }
            }
            root.report_failure(found)
        }

        showDirs: false
        showDotAndDotDot: false
        showHidden: true
        onFolderChanged: pending = folder.toString() !== ""
        onStatusChanged: if (status === FolderListModel.Ready) answer()
    }

    // Above the control bar, so that no part of the picture runs under it;
    // at the end of a video the last picture stays.
    VideoOutput {
        id: video_output
        objectName: "video_output"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: control_bar.top
        source: video_mPlayer
        scale: 0.75
        flushMode: VideoOutput.LastFrame
    }

    Rectangle {
        id: control_bar
        objectName: "video_control_bar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
        color: Theme.veil
        border.color: "grey"
        border.width: 1

        // The progress slider gives way where the page is narrow.
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Item { Layout.fillWidth: true }

            BasicIconButton {
                objectName: "btn_backward"
                img_source: "qrc:/image/video_backward_bg.png"
                img_margin: 10
                tip_text: qsTr("Fast backward")
                onClicked: root.seek_by(-5000)
            }
            BasicIconButton {
                id: btn_play
                objectName: "btn_play"
                img_source: root.playStatus ? "qrc:/image/video_pause_btn.png" : "qrc:/image/video_play_btn.png"
                // The tip names what a click does.
                tip_text: root.playStatus ? qsTr("Pause") : qsTr("Play")
                onClicked: root.toggle_play()
            }
            BasicIconButton {
                objectName: "btn_forward"
                img_source: "qrc:/image/video_forward_bg.png"
                img_margin: 10
                tip_text: qsTr("Fast forward")
                onClicked: root.seek_by(5000)
            }
            Slider {
                id: progress
                objectName: "video_progress"
                Layout.fillWidth: true
                Layout.minimumWidth: 60
                Layout.preferredWidth: 400
                Layout.maximumWidth: 400
                from: 0
                to: 1
                value: video_mPlayer.duration > 0 ? video_mPlayer.position / video_mPlayer.duration : 0
                onPressedChanged: {
                    if (!pressed)
                        video_mPlayer.seek(position * video_mPlayer.duration)
                }
                background: Rectangle {
                    x: progress.leftPadding
                    y: progress.topPadding + progress.availableHeight / 2 - height / 2
                    implicitWidth: 60
                    implicitHeight: 9
                    width: progress.availableWidth
                    height: 9
                    radius: 4
                    color: Theme.video_track
                    Rectangle {
                        width: progress.visualPosition * parent.width
                        height: parent.height
                        radius: 4
                        color: Theme.video_progress
                    }
                }
                handle: Rectangle {
                    x: progress.leftPadding + progress.visualPosition * (progress.availableWidth - width)
                    y: progress.topPadding + progress.availableHeight / 2 - height / 2
                    implicitWidth: 24
                    implicitHeight: 24
                    radius: 12
                    color: progress.pressed ? Theme.video_progress_pressed : Theme.video_progress
                    border.color: progress.pressed ? Theme.handle_pressed : "white"
                    border.width: 2
                }
            }
            Text {
                objectName: "video_time_text"
                text: MediaTime.playerText(video_mPlayer.position) + "/" + MediaTime.playerText(video_mPlayer.duration)
                color: "white"
                font.family: Theme.font_family
                font.pointSize: 12
                font.bold: true
            }
            ComboBox {
                id: speed_box
                objectName: "video_speed"
                Layout.preferredWidth: 80
                // Playback rates, each shown as a factor ("1.5×").
                model: [3, 2.5, 2, 1.5, 1.25, 1, 0.75, 0.5]
                currentIndex: 5
                displayText: currentIndex >= 0 ? model[currentIndex] + "×" : ""
                delegate: ItemDelegate {
                    width: speed_box.width
                    text: modelData + "×"
                    highlighted: speed_box.highlightedIndex === index
                }
                onActivated: video_mPlayer.playbackRate = model[index]
            }
            Item { Layout.fillWidth: true }
        }
    }

    BasicPopup {
        id: popup_codec
        objectName: "popup_codec"
        content: Component {
            // As tall as its lines: a long translation wraps and stays whole.
            PopupText {
                text: qsTr("Video open error,try to install codec?")
            }
        }
        Connections {
            target: popup_codec.btn_confirm
            function onClicked() {
                ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_INSTALL_CODEC, 0)
            }
        }
    }

    BasicPopup {
        id: popup_damaged
        objectName: "popup_damaged"
        btn_confirm.visible: false
        closePolicy: Popup.CloseOnEscape
        content: Component {
            Text {
                width: 250
                height: 50
                text: qsTr("The video file is damaged and cannot be played")
                color: "white"
                font.bold: true
                font.pointSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    BasicPopup {
        id: popup_missing
        objectName: "popup_missing"
        btn_confirm.visible: false
        closePolicy: Popup.CloseOnEscape
        content: Component {
            // As tall as its lines: a long translation wraps and stays whole.
            PopupText {
                text: qsTr("The video file does not exist")
            }
        }
    }
}
