import QtQuick 2.15
import QtQuick.Controls 2.15

// Modal popup with a title row, a close button, the page's content and a
// Confirm/Cancel row. Every button closes the popup after the page's own
// handlers (connected to btn_confirm.clicked and so on) have run: the close
// is queued behind them. The buttons are named after the popup:
// <objectName>_confirm, _cancel and _close.
Popup {
    id: popup

    property Component content: null
    property alias loader: content_loader
    property alias title_item: title_text
    property string title: ""
    property alias btn_close: close_button
    property alias btn_confirm: confirm_button
    property alias btn_cancle: cancel_button

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#545454"
    }

    contentItem: Column {
        // The title keeps clear of the close button and wraps where it is
        // longer than the content is wide.
        Item {
            width: Math.max(content_loader.width, 200)
            height: Math.max(50, title_text.implicitHeight + 16)
            Text {
                id: title_text
                anchors.centerIn: parent
                width: parent.width - 2 * close_button.width
                text: qsTr(popup.title)
                color: "white"
                font.bold: true
                font.pointSize: 16
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            BasicIconButton {
                id: close_button
                objectName: popup.objectName + "_close"
                anchors.right: parent.right
                anchors.top: parent.top
                img_source: "qrc:/image/close.png"
                img_margin: 17
                tip_text: qsTr("Close")
                onClicked: Qt.callLater(popup.close)
            }
        }
        Loader {
            id: content_loader
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: popup.content
        }
        Item {
            width: Math.max(content_loader.width, 200)
            height: confirm_button.visible ? 60 : 0
            Row {
                anchors.centerIn: parent
                spacing: 20
                BasicButton {
                    id: confirm_button
                    objectName: popup.objectName + "_confirm"
                    text: qsTr("Confirm")
                    height: 35
                    background_color: "dodgerblue"
                    opacity: hovered ? 0.7 : 1.0
                    onClicked: Qt.callLater(popup.close)
                }
                BasicButton {
                    id: cancel_button
                    objectName: popup.objectName + "_cancel"
                    text: qsTr("Cancel")
                    height: 35
                    visible: confirm_button.visible
                    background_color: "grey"
                    opacity: hovered ? 0.7 : 1.0
                    onClicked: Qt.callLater(popup.close)
                }
            }
        }
    }
}
