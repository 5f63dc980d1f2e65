import QtQuick 2.15
import QtQuick.Window 2.15
import window_place_type 1.0

// Frameless window that shows one component: setting customItem loads it,
// sizes the window to it (within the screen the main window stands on,
// centred over the main window) and shows the window; null closes it. The
// item fills the window and takes the title it names (its `title`).
Window {
    id: window

    property var customItem: null

    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: Theme.panel_background
    visible: false
    width: 100
    height: 100
    title: holder.item && holder.item.title !== undefined ? holder.item.title : ""

    onCustomItemChanged: {
        if (customItem) {
            if (customItem instanceof Component)
                holder.sourceComponent = customItem
            else {
                holder.sourceComponent = undefined
                customItem.parent = holder
            }
            var item = holder.item ? holder.item : customItem
            WindowPlace.fit_over_owner(window, Qt.size(Math.max(item.implicitWidth, item.width),
                                                       Math.max(item.implicitHeight, item.height)))
            if (!holder.item) {
                customItem.width = Qt.binding(function() { return holder.width })
                customItem.height = Qt.binding(function() { return holder.height })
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
        anchors.fill: parent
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
