import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Slider with a green filled track.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 0
    // The arrow keys step the slider (the template's own); Page Up and Page
    // Down step it ten times as far.
    Keys.onPressed: {
        if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown)
            return
        var step = stepSize > 0 ? stepSize : Math.abs(to - from) / 100
        var up = (event.key === Qt.Key_PageUp) !== (horizontal && mirrored)
        var next = Math.max(Math.min(from, to), Math.min(Math.max(from, to), value + (up ? 10 : -10) * step))
        event.accepted = true
        if (next !== value) {
            value = next
            moved()
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.visualPosition * (control.availableHeight - height))
        implicitWidth: 24
        implicitHeight: 24
        radius: 6
        color: control.pressed ? Theme.slider_handle_pressed : Theme.slider_handle
        border.color: Theme.slider_handle_border
    }

    background: Rectangle {
        x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: control.horizontal ? 200 : 6
        implicitHeight: control.horizontal ? 6 : 200
        width: control.horizontal ? control.availableWidth : implicitWidth
        height: control.horizontal ? implicitHeight : control.availableHeight
        radius: 3
        color: control.palette.midlight
        scale: control.horizontal && control.mirrored ? -1 : 1

        Rectangle {
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.position * parent.width : 6
            height: control.horizontal ? 6 : control.position * parent.height
            radius: 3
            color: Theme.slider_green
        }
    }
}
