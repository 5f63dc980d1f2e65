import QtQuick 2.15

// The last snapshot or recording for a moment, before it flies to the album.
Item {
    id: thumbnail

    property alias main_img: main_img
    property alias inner_img: inner_img

    width: 300
    height: 200

    Image {
        id: main_img
        objectName: "thumbnail_img"
        anchors.fill: parent
        cache: false
        source: ""
    }

    Image {
        id: inner_img
        objectName: "thumbnail_inner_img"
        anchors.centerIn: parent
        source: ""
    }

    Connections {
        target: typeof thumbnail_area_provider !== "undefined" ? thumbnail_area_provider : null
        function onCallQmlRefreshImg() {
            inner_img.source = ""
            main_img.source = ""
            main_img.source = "image://ThumbnailAreaProvider"
        }
    }

    Connections {
        target: typeof thumbnail_video_provider !== "undefined" ? thumbnail_video_provider : null
        function onCallQmlRefreshImg() {
            main_img.source = ""
            inner_img.source = "qrc:/image/video_save.png"
            main_img.source = "image://ThumbnailVideoProvider"
        }
    }
}
