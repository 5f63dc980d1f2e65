import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "albumlogic.js" as Album

// One album entry: the picture or the video's thumbnail, its name, and the
// selection box.
Column {
    id: root

    property string file_name: ""
    property string album_path: ""
    property bool selected: false
    // A video's thumbnail is written after the video is listed.
    property bool thumbnail_ready: true
    readonly property bool is_picture: /jpg$/.test(file_name)

    signal toggled()
    signal opened()

    objectName: "album_tile_" + file_name
    spacing: 4

    Rectangle {
        width: 200
        height: 150
        color: Theme.field_background
        border.width: 2
        border.color: root.selected ? Theme.accent : Theme.checked_grey

        Image {
            objectName: "tile_image"
            anchors.fill: parent
            anchors.margins: 2
            asynchronous: true
            // The album's own provider keeps a bounded cache of tiles.
            cache: false
            // A portrait snapshot keeps its shape, with bars at its sides.
            fillMode: Image.PreserveAspectFit
            // Decoded at the size the tile shows (device pixels), not the
            // picture's, away from the window's thread.
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
            // (A tile without a file, a short row's spare, asks for nothing.)
            source: root.file_name !== "" && (root.is_picture || root.thumbnail_ready)
                    ? Album.tileImage(root.album_path, root.file_name) : ""
        }
        Image {
            objectName: "tile_placeholder"
            anchors.centerIn: parent
            visible: !root.is_picture && !root.thumbnail_ready
            source: visible ? "qrc:/image/video_play_btn.png" : ""
        }
        MouseArea {
            anchors.fill: parent
            onDoubleClicked: root.opened()
        }
        Rectangle {
            objectName: "tile_check"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            width: 20
            height: 20
            color: root.selected ? "white" : Theme.caption_veil
            border.color: "white"
            Image {
                anchors.fill: parent
                anchors.margins: 2
                visible: root.selected
                source: visible ? "qrc:/image/menu_checked.png" : ""
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.toggled()
            }
        }
    }
    Text {
        objectName: "tile_name"
        width: 200
        text: root.file_name
        color: "white"
        font.pointSize: 12
        elide: Text.ElideMiddle
        // A shortened name is told whole by the tip.
        MouseArea {
            id: name_hover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        ToolTip.visible: name_hover.containsMouse && truncated
        ToolTip.delay: 1000
        ToolTip.text: text
    }
}
