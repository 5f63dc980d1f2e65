import QtQuick 2.15

// Label of the right panel: white, bold, 12 pt.
Text {
    color: "white"
    font.bold: true
    font.pointSize: 12
    wrapMode: Text.Wrap
    width: 200
}
