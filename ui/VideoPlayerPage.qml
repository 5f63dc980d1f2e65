import QtQuick 2.15

// Video player over the display area. Its page replaces the body.
Rectangle {
    id: video_player

    property bool playStatus: false
    // The media player; the main window sets its source.
    property QtObject video_mPlayer: QtObject {
        property string source: ""
    }
    property real speed: 1

    objectName: "video_player"
    color: "black"
}
