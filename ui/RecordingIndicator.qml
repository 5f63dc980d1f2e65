import QtQuick 2.15
import ui_interation_type 1.0

// The running time of a recording; a click stops it. Its page replaces the
// body.
Item {
    id: recording_indicator

    property alias item_record_btn: record_btn
    property alias item_record_timer: record_timer
    property int initTime: 0

    objectName: "recording_indicator"
    width: 130
    height: 50
    visible: false

    BasicButton {
        id: record_btn
        objectName: "record_btn"
        anchors.fill: parent
        text: ""
        onClicked: ui_interation.slot_from_ui(UiInteration.UI_REC_STOP, 0)
    }

    Timer {
        id: record_timer
        interval: 1000
        repeat: true
        triggeredOnStart: true
        onTriggered: recording_indicator.initTime += 1
    }
}
