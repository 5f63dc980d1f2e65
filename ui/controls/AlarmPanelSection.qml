import QtQuick 2.15
import QtQuick.Controls 2.15

// Header of a section of the right panel: its title and a button that shows
// or hides the section.
Rectangle {
    id: section

    property string title: ""
    property bool expanded: true

    width: 220
    height: 30
    color: Theme.section_background

    // One line beside the fold button; a long title gets a smaller font.
    AlarmPanelText {
        objectName: section.objectName + "_title"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: section.width - 8 - 30
        wrapMode: Text.NoWrap
        text: section.title
    }
    Button {
        id: fold
        objectName: section.objectName + "_fold"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        flat: true
        onClicked: section.expanded = !section.expanded
        contentItem: Image {
            source: section.expanded ? "qrc:/image/arrow_up_white.png" : "qrc:/image/arrow_down_white.png"
            fillMode: Image.PreserveAspectFit
        }
        background: Item {}

        EveryClick { target: fold }
    }
}
