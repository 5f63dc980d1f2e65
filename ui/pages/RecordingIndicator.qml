import QtQuick 2.15
import ui_interation_type 1.0
import "mediatime.js" as MediaTime

// Running time of a recording; a click stops it, and so does the hour.
Item {
    id: root

    property alias item_record_btn: item_record_btn
    property alias item_record_timer: item_record_timer
    property int initTime: 0
    // A recording's time is being counted.
    readonly property bool running: item_record_timer.running

    // One firing of the timer: show the time, count on, and stop the
    // recording once the hour is full.
    function tick() {
        time_text.text = MediaTime.recordingText(initTime)
        initTime += 1
        if (MediaTime.recordingHourReached(initTime))
            ui_interation.slot_from_ui(UiInteration.UI_REC_STOP, 0)
    }

    function start() {
        initTime = 0
        visible = true
        item_record_timer.restart()
    }

    function stop() {
        item_record_timer.stop()
        visible = false
    }

    objectName: "recording_indicator"
    width: 130
    height: 50
    visible: false

    BasicButton {
        id: item_record_btn
        objectName: "item_record_btn"
        anchors.fill: parent
        text: ""
        radius: 10
        basic_btn_background.color: pressed ? Theme.record_pressed
                                            : (hovered ? Theme.record_hovered
                                                       : Theme.record_background)
        onClicked: ui_interation.slot_from_ui(UiInteration.UI_REC_STOP, 0)

        Image {
            id: rec_icon
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/image/recording.png"
        }
        Text {
            id: time_text
            objectName: "record_time_text"
            anchors.left: rec_icon.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: MediaTime.recordingText(0)
            color: "white"
            font.family: Theme.font_family
            font.pointSize: 15
            font.bold: true
        }
    }

    Timer {
        id: item_record_timer
        objectName: "item_record_timer"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        onTriggered: root.tick()
    }
}
