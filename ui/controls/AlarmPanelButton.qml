import QtQuick 2.15

// "Confirm" button of a section of the right panel.
BasicButton {
    text: qsTr("Confirm")
    // 100 wide, or wider where the translated text needs it.
    width: Math.max(100, implicitWidth)
    height: 35
    // Room for a script whose lines are taller than the Latin one.
    topPadding: 4
    bottomPadding: 4
    hoverEnabled: true
    background_color: "dodgerblue"
    opacity: hovered ? 0.7 : 1.0
}
