import QtQuick 2.15
import QtQuick.Controls 2.15

// Modal popup with a title row, a close button, the page's content and a
// Confirm/Cancel row. Every button closes the popup after the page's own
// handlers (connected to btn_confirm.clicked and so on) have run: the close
// is queued behind them. The buttons are named after the popup:
// <objectName>_confirm, _cancel and _close. A dialog (`dialog: true`) also
// closes with a press outside it, as Cancel does, and can be moved by its
// title row. Escape is the Cancel of every popup (its close button where it
// has no Cancel); Enter is its Confirm only where the page says that this is
// the one safe answer (`enter_confirms`), never for a question that removes
// or ends something. The popup takes the keyboard while it is open, so that
// the keys reach it and not the page behind.
Popup {
    id: popup

    property Component content: null
    property alias loader: content_loader
    property alias title_item: title_text
    property string title: ""
    property alias btn_close: close_button
    property alias btn_confirm: confirm_button
    property alias btn_cancle: cancel_button
    property bool dialog: false
    property bool enter_confirms: false
    // Where the user dragged the dialog, relative to its centred place.
    property point moved: Qt.point(0, 0)
    // The title and button rows are as wide as the content, or as the
    // buttons with a margin where they are wider.
    readonly property real inner_width: Math.max(content_loader.width, 200,
                                                 confirm_button.visible ? button_row.width + 40 : 0)

    // Kept this far inside the window where it fits.
    readonly property real edge: 8

    // The popup's offset from the centre of `room` (the parent's size less the
    // popup's), kept `edge` inside; a popup without that room starts at 0.
    function offset_inside(offset, room) {
        if (room <= 2 * edge)
            return 0
        return Math.max(edge - room / 2, Math.min(offset, room / 2 - edge))
    }
    function place(offset, room) {
        return room <= 2 * edge ? Math.max(0, room / 2) : room / 2 + offset_inside(offset, room)
    }

    // Escape: what Cancel (or the close button) does, the page's own
    // handlers included.
    function dismiss() {
        if (cancel_button.visible && cancel_button.enabled)
            cancel_button.clicked()
        else
            close_button.clicked()
    }
    // Enter: Confirm, where the popup takes it and Confirm may be given now.
    function accept_by_key() {
        if (!enter_confirms || !confirm_button.visible || !confirm_button.enabled)
            return false
        confirm_button.clicked()
        return true
    }

    // Centred in the window, then where the user moved it, kept inside.
    x: parent ? place(moved.x, parent.width - width) : 0
    y: parent ? place(moved.y, parent.height - height) : 0
    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: dialog ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    // A popup opened from a menu would leave the keyboard with the menu's
    // owner as the menu closes.
    onOpened: keys.forceActiveFocus()

    background: Rectangle {
        color: Theme.panel_background
    }

    contentItem: Column {
        id: keys
        focus: true
        // Keys that the field or button with the focus leaves go here.
        Keys.onEscapePressed: {
            event.accepted = true
            popup.dismiss()
        }
        Keys.onReturnPressed: event.accepted = popup.accept_by_key()
        Keys.onEnterPressed: event.accepted = popup.accept_by_key()

        // The title keeps clear of the close button and wraps where it is
        // longer than the content is wide.
        Item {
            width: popup.inner_width
            height: Math.max(50, title_text.implicitHeight + 16)
            // A dialog is moved by its title row.
            MouseArea {
                objectName: popup.objectName + "_title_area"
                anchors.fill: parent
                enabled: popup.dialog
                cursorShape: popup.dialog ? Qt.SizeAllCursor : Qt.ArrowCursor
                property point pressed_at: Qt.point(0, 0)
                onPressed: pressed_at = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    if (!pressed)
                        return
                    // From where the popup stands, which an offset beyond the
                    // window (the start of a dialog placed at an edge) does not.
                    var room_x = popup.parent.width - popup.width
                    var room_y = popup.parent.height - popup.height
                    popup.moved = Qt.point(
                        popup.offset_inside(popup.offset_inside(popup.moved.x, room_x) + mouse.x - pressed_at.x, room_x),
                        popup.offset_inside(popup.offset_inside(popup.moved.y, room_y) + mouse.y - pressed_at.y, room_y))
                }
            }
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
            x: (popup.inner_width - width) / 2
            sourceComponent: popup.content
        }
        Item {
            width: popup.inner_width
            height: confirm_button.visible ? 60 : 0
            Row {
                id: button_row
                anchors.centerIn: parent
                spacing: 20
                BasicButton {
                    id: confirm_button
                    objectName: popup.objectName + "_confirm"
                    text: qsTr("Confirm")
                    height: 35
                    // Room for a script whose lines are taller than the Latin one.
                    topPadding: 4
                    bottomPadding: 4
                    background_color: "dodgerblue"
                    opacity: hovered ? 0.7 : 1.0
                    onClicked: Qt.callLater(popup.close)
                }
                BasicButton {
                    id: cancel_button
                    objectName: popup.objectName + "_cancel"
                    text: qsTr("Cancel")
                    height: 35
                    // Room for a script whose lines are taller than the Latin one.
                    topPadding: 4
                    bottomPadding: 4
                    visible: confirm_button.visible
                    background_color: "grey"
                    opacity: hovered ? 0.7 : 1.0
                    onClicked: Qt.callLater(popup.close)
                }
            }
        }
    }
}
