import QtQuick 2.15

// "Confirm" button of a section of the right panel.
BasicButton {
    text: qsTr("Confirm")
    width: 100
    height: 35
    hoverEnabled: true
    background_color: "dodgerblue"
    opacity: hovered ? 0.7 : 1.0
}
