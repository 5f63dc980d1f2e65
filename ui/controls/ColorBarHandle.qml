import QtQuick 2.15
import "units.js" as Units

// Handle of the colour-bar slider: an arrow mark pointing at the bar, with
// its value to one decimal and the unit. The mark grows to the left as wide
// as its value needs, so that its tip stays on the bar.
Item {
    id: handle

    property real value: 0
    property string unit: "℃"
    readonly property alias text: label.text
    // The arrow's tip, right of the label.
    readonly property int tip: 6

    implicitWidth: Math.max(24, Math.ceil(label.implicitWidth) + tip + 2)
    implicitHeight: 14

    onWidthChanged: arrow.requestPaint()

    Canvas {
        id: arrow
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "deepskyblue"
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width - handle.tip, 0)
            ctx.lineTo(width, height / 2)
            ctx.lineTo(width - handle.tip, height)
            ctx.lineTo(0, height)
            ctx.closePath()
            ctx.fill()
        }
    }
    Text {
        id: label
        objectName: handle.objectName + "_text"
        x: 0
        width: handle.width - handle.tip
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: Units.fixed(handle.value, 1) + Units.sign(handle.unit)
        color: "white"
        font.pixelSize: 8
    }
}
