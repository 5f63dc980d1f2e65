import QtQuick 2.15
import QtQuick.Controls 2.15

// Button of the top bar's source row; blue while checked or hovered.
Button {
    id: control

    property color text_color: "white"
    property color background_color: (control.checked || control.hovered) ? Theme.menu_active : Theme.bar_background
    property color boarder_color: (control.checked || control.hovered) ? Theme.menu_active_border : Theme.bar_background

    text: qsTr("Button")
    font.family: Theme.font_family
    font.pointSize: 14
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.3

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.text_color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 50
        color: control.background_color
        border.color: control.boarder_color
    }

    EveryClick { target: control }
}
