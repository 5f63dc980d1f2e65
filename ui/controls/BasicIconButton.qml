import QtQuick 2.15
import QtQuick.Controls 2.15

// Square picture button with an optional delayed tool tip.
Button {
    id: control

    property url img_source: ""
    property real img_margin: 0
    property string tip_text: ""
    property color background_color: "transparent"
    // Set by a press until the pointer leaves: the tip is not wanted once the
    // button was used, and it would lie over the menu or popup just opened.
    property bool tip_dismissed: false
    // False while the tip would lie over something more important, such as
    // a menu of the bar the button is in that is open.
    property bool tip_allowed: true

    implicitWidth: 50
    implicitHeight: 50
    padding: 0
    hoverEnabled: true
    onPressed: tip_dismissed = true
    onHoveredChanged: if (!hovered) tip_dismissed = false

    contentItem: Item {
        Image {
            anchors.fill: parent
            anchors.margins: control.img_margin
            source: control.img_source
            fillMode: Image.PreserveAspectFit
            opacity: control.enabled ? 1.0 : 0.3
            smooth: true
            mipmap: true
        }
        Image {
            // The indicator exists but is not shown.
            visible: false
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 8
            height: 8
            source: "qrc:/image/small_white_triangle.png"
        }
    }

    background: Rectangle {
        implicitWidth: 50
        implicitHeight: 50
        color: control.checked ? Theme.checked_grey : (control.hovered ? Theme.hover_grey : control.background_color)
    }

    EveryClick { target: control }

    ButtonTip {
        visible: control.hovered && control.tip_text !== "" && !control.tip_dismissed && control.tip_allowed
        text: control.tip_text
    }
}
