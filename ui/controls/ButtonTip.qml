import QtQuick 2.15
import QtQuick.Controls 2.15

// A button's tool tip: under the button's middle after a second of
// hovering, for five seconds, its text wrapped at 250 px. Declared inside
// the button; its `visible` says when it is wanted.
ToolTip {
    id: tip
    objectName: "tool_tip"
    delay: 1000
    timeout: 5000
    x: (parent.width - width) / 2
    y: parent.height
    contentItem: Text {
        width: 250
        text: tip.text
        color: "black"
        font.family: Theme.font_family
        wrapMode: Text.Wrap
    }
}
