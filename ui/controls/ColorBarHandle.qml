import QtQuick 2.15
import "units.js" as Units

// Handle of the colour-bar slider: an arrow mark pointing at the bar, with
// its value to one decimal.
Item {
    id: handle

    property real value: 0

    implicitWidth: 24
    implicitHeight: 14

    Canvas {
        id: arrow
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "deepskyblue"
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width - 6, 0)
            ctx.lineTo(width, height / 2)
            ctx.lineTo(width - 6, height)
            ctx.lineTo(0, height)
            ctx.closePath()
            ctx.fill()
        }
    }
    Text {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -3
        text: Units.fixed(handle.value, 1)
        color: "white"
        font.pixelSize: 8
    }
}
