import QtQuick 2.15
import QtQuick.Window 2.15

// Frameless window that shows one component: setting customItem loads it,
// sizes the window to it and shows the window; null closes it.
Window {
    id: window

    property var customItem: null

    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: Theme.panel_background
    visible: false
    width: holder.item ? holder.item.width : 100
    height: holder.item ? holder.item.height : 100

    onCustomItemChanged: {
        if (customItem) {
            if (customItem instanceof Component)
                holder.sourceComponent = customItem
            else {
                holder.sourceComponent = undefined
                customItem.parent = holder
            }
            window.show()
        } else {
            holder.sourceComponent = undefined
            window.close()
        }
    }

    Loader {
        id: holder
        objectName: "basic_window_loader"
    }

    BasicIconButton {
        objectName: "basic_window_close"
        anchors.right: parent.right
        anchors.top: parent.top
        z: 10
        img_source: "qrc:/image/close.png"
        img_margin: 17
        tip_text: qsTr("Close")
        onClicked: window.customItem = null
    }
}
