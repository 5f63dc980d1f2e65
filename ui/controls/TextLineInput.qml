import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T

// One-line input: green border while acceptable to its validator, red
// otherwise; Enter gives the focus away and goes on to the form around it (a
// popup confirms with it where that is its safe answer). A field with a
// maximum length says so while it is full, rather than dropping what is
// typed beyond it unseen.
T.TextField {
    id: control

    readonly property bool full: maximumLength < 32767 && length >= maximumLength

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            placeholderText ? placeholder.implicitWidth + leftPadding + rightPadding : 0)
                   || contentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 6
    leftPadding: 10
    selectByMouse: true
    color: "black"
    verticalAlignment: TextInput.AlignVCenter
    // A disabled input must not look editable.
    opacity: enabled ? 1 : 0.3

    Keys.onReturnPressed: {
        control.focus = false
        event.accepted = false
    }
    Keys.onEnterPressed: {
        control.focus = false
        event.accepted = false
    }

    ToolTip {
        objectName: "text_line_input_full"
        parent: control
        y: control.height + 2
        visible: control.full && control.activeFocus
        timeout: -1
        text: qsTr("At most %1 characters").arg(control.maximumLength)
    }

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.color
        opacity: 0.5
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "text_line_input_background"
        implicitWidth: 150
        implicitHeight: 30
        color: "white"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.acceptableInput ? "green" : "red"
    }
}
