import QtQuick 2.15

// A 20 x 20 colour swatch that can be clicked.
Rectangle {
    id: swatch

    signal clicked()

    width: 20
    height: 20
    border.color: "white"
    border.width: 1
    opacity: enabled ? 1 : 0.3

    MouseArea {
        anchors.fill: parent
        onClicked: swatch.clicked()
    }
}
