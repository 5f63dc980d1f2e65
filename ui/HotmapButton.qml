import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the heat-map page: its picture at the top, its text at the
// bottom; black while hovered or checked. The page sets `checked`.
Button {
    id: hotmap_button

    property string img_source: ""
    property string img_txt: ""

    width: 120
    height: 80
    padding: 0
    hoverEnabled: true

    contentItem: Item {
        Image {
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            source: hotmap_button.img_source
        }
        Text {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            // A longer word ("Bottom view", "Vue de dessous") is set smaller
            // rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            elide: Text.ElideRight
            text: hotmap_button.img_txt
            color: "white"
            font.pointSize: 13
        }
    }
    background: Rectangle {
        color: hotmap_button.hovered || hotmap_button.checked ? "black" : "transparent"
    }
}
