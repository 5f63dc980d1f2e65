import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// One-line input: green border while acceptable to its validator, red
// otherwise; Enter gives the focus away.
T.TextField {
    id: control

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

    Keys.onReturnPressed: control.focus = false
    Keys.onEnterPressed: control.focus = false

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
