import QtQuick 2.15

// 3-D heat-map page, shown in the main window's modal window. Its page
// replaces the body.
Rectangle {
    objectName: "hotmap_page"
    width: 950
    height: 750
    color: "#3F3F3F"
}
