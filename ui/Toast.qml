import QtQuick 2.15

// Transient text in the middle of the window. show(text, msleep) replaces
// whatever is shown and keeps the new text up for msleep ms in all.
Rectangle {
    id: toast

    property int default_time: 2500
    property alias text: toast_text.text
    property int hold_time: default_time - 1 - 500

    function show(text, msleep) {
        var total = (msleep === undefined || msleep === null) ? default_time : msleep
        toast_text.text = text
        toast.width = Math.max(150, toast_text.implicitWidth + 50)
        animation.complete()
        hold_time = Math.max(0, total - 1 - 500)
        animation.start()
    }

    function stop() {
        animation.complete()
    }

    height: 50
    radius: 15
    antialiasing: true
    color: "grey"
    opacity: 0.2
    visible: opacity > 0
    width: 150

    Text {
        id: toast_text
        objectName: "toast_text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 900)
        color: "white"
        font.family: "Microsoft YaHei"
        font.pointSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    SequentialAnimation {
        id: animation
        objectName: "toast_animation"
        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 1 }
        PauseAnimation { duration: toast.hold_time }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 500 }
    }
}
