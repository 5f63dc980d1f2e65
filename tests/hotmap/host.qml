import QtQuick 2.15
import QtQuick.Window 2.15

// Stands in for the main window's modal window: shows the heat-map page
// while `page_open` is set.
Window {
    id: host
    objectName: "host"
    property bool page_open: false
    width: 950
    height: 750
    visible: true
    color: "#282828"

    Loader {
        objectName: "page_loader"
        anchors.fill: parent
        active: host.page_open
        source: "qrc:/ui/HotmapPage.qml"
    }
}
