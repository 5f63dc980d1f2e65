import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Menu bar of the dark interface with a line of the border colour below.
T.MenuBar {
    id: control

    property color background_color: Theme.bar_background
    property color border_color: "black"

    font.family: Theme.font_family
    font.pointSize: 14
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: BasicMenuBarItem {}

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        implicitHeight: 40
        color: control.background_color
        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: control.border_color
        }
    }
}
