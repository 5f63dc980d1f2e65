import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the heat-map page: its picture at the top, its text below it;
// black while hovered or checked. The page sets `checked`.
Button {
    id: hotmap_button

    property string img_source: ""
    property string img_txt: ""

    width: 120
    height: 80
    padding: 2
    hoverEnabled: true

    // The picture above its text, never under it.
    contentItem: Column {
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            fillMode: Image.PreserveAspectFit
            source: hotmap_button.img_source
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // A longer word ("Bottom view", "Vue de dessous") is set smaller
            // rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            elide: Text.ElideRight
            text: hotmap_button.img_txt
            color: "white"
            font.pointSize: 11
        }
    }
    background: Rectangle {
        color: hotmap_button.hovered || hotmap_button.checked ? "black" : "transparent"
    }

    EveryClick { target: hotmap_button }
}
