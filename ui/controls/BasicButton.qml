import QtQuick 2.15
import QtQuick.Controls 2.15

// Flat text button of the dark interface.
Button {
    id: control

    property alias radius: basic_btn_background.radius
    property alias basic_btn_background: basic_btn_background
    property color text_color: "white"
    property color background_color: "transparent"
    property color boarder_color: "transparent"

    text: qsTr("Button")
    font.family: Theme.font_family
    font.pointSize: 13

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.text_color
        width: control.width * 0.75
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        opacity: control.enabled ? 1.0 : 0.3
    }

    background: Rectangle {
        id: basic_btn_background
        implicitWidth: 100
        implicitHeight: 50
        radius: 0
        color: control.pressed ? Theme.pressed_grey : (control.hovered ? Theme.hover_grey : control.background_color)
        border.color: control.boarder_color
        opacity: control.enabled ? 1.0 : 0.3
    }

    EveryClick { target: control }
}
