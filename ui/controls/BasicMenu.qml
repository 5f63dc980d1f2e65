import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T

// Drop-down menu with a white background and BasicMenuItem entries.
T.Menu {
    id: control

    property color background_color: "white"
    property color border_color: Theme.menu_border

    font.family: Theme.font_family
    font.pointSize: 14
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 0
    overlap: 1

    delegate: BasicMenuItem {}

    contentItem: ListView {
        // As wide as the widest entry, so no entry's text is cut; at least
        // the background's 250.
        implicitWidth: {
            var widest = 0
            for (var i = 0; i < control.count; ++i) {
                var entry = control.itemAt(i)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            return widest
        }
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 250
        implicitHeight: 30
        color: control.background_color
        border.color: control.border_color
    }

    T.Overlay.modal: Rectangle {
        color: Theme.menu_overlay_modal
    }
    T.Overlay.modeless: Rectangle {
        color: Theme.menu_overlay_modeless
    }
}
