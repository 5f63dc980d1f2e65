import QtQuick 2.15

// One camera of the device menu: a green dot, the camera's title and a
// mark at the right once that camera is connected.
BasicMenuItem {
    id: control

    property bool connect_icon_visible: false
    property int device_index: -1

    icon.source: "qrc:/image/green_point.png"

    indicator: Image {
        objectName: "connect_icon"
        x: control.width - width - 8
        y: (control.height - height) / 2
        width: 16
        height: 16
        visible: control.connect_icon_visible
        source: "qrc:/image/connect.png"
    }
}
