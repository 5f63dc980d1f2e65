import QtQuick 2.15

// Transient text in the middle of the window. show(text, msleep) replaces
// whatever is shown and keeps the new text up for msleep ms in all: what the
// user just did; outcome(text, msleep) the same for the answer to it.
// notice(text, msleep) is for what the user did not cause at that moment: it
// never cuts short an outcome, or another notice, within its time, but
// follows it.
Rectangle {
    id: toast

    property int default_time: 2500
    property alias text: toast_text.text
    property int hold_time: default_time - 1 - 500
    // The least time a text stays up, whatever it was given: 0 leaves each
    // its own. What reads a shown toast (the window's tests, the screenshot
    // tour) lengthens it, so that the fade does not end what it reads.
    property int least_time: 0
    // The widest a line gets before the text wraps: never wider than the
    // window it is centred in leaves room for.
    readonly property real max_text_width: parent ? Math.max(100, Math.min(900, parent.width - 100)) : 900
    // Notices waiting for the toast shown to end: [{ text, msleep }], in order.
    property var waiting: []
    // A show() finishes the running animation itself: no waiting notice
    // takes that for the end of the toast.
    property bool replacing: false
    // The text shown is an outcome or a notice: notices wait for it.
    property bool held: false

    function show(text, msleep) {
        put_up(text, msleep, false)
    }

    function outcome(text, msleep) {
        put_up(text, msleep, true)
    }

    function put_up(text, msleep, outcome) {
        var total = (msleep === undefined || msleep === null) ? default_time : msleep
        toast_text.text = text
        replacing = true
        animation.complete()
        replacing = false
        held = outcome
        hold_time = Math.max(0, Math.max(total, least_time) - 1 - 500)
        animation.start()
    }

    function notice(text, msleep) {
        if (waiting.length === 0 && (!animation.running || !held)) {
            put_up(text, msleep, true)
            return
        }
        if (text === toast_text.text)
            return
        for (var i = 0; i < waiting.length; ++i) {
            if (waiting[i].text === text)
                return
        }
        waiting.push({ "text": text, "msleep": msleep })
    }

    function stop() {
        animation.complete()
    }

    // A waiting notice once the toast before it ended; an outcome shown
    // since lets it wait again.
    function show_waiting(text, msleep) {
        if (animation.running && held)
            waiting.unshift({ "text": text, "msleep": msleep })
        else
            put_up(text, msleep, true)
    }

    // The box follows the text as it is laid out, wrapped lines included.
    width: Math.max(150, Math.ceil(toast_text.contentWidth) + 50)
    height: Math.max(50, Math.ceil(toast_text.contentHeight) + 20)
    radius: 15
    antialiasing: true
    color: "grey"
    // Nothing shows until the first text.
    opacity: 0
    visible: opacity > 0

    Text {
        id: toast_text
        objectName: "toast_text"
        anchors.centerIn: parent
        // Measured on an unwrapped copy: the wrapped text's own width would
        // feed back into its measure.
        width: Math.min(Math.ceil(unwrapped.implicitWidth), toast.max_text_width)
        color: "white"
        font.family: Theme.font_family
        font.pointSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: unwrapped
        visible: false
        text: toast_text.text
        font: toast_text.font
    }

    SequentialAnimation {
        id: animation
        objectName: "toast_animation"
        onRunningChanged: {
            if (running || toast.replacing || toast.waiting.length === 0)
                return
            var next = toast.waiting.shift()
            // Started after this change has been handled.
            Qt.callLater(toast.show_waiting, next.text, next.msleep)
        }
        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 1 }
        PauseAnimation { duration: toast.hold_time }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 500 }
    }
}
