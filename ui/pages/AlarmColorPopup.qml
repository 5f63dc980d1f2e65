import QtQuick 2.15
import QtQuick.Controls 2.15

// Colour chooser of an alarm swatch: a colour wheel and six plain colours.
// Every pick remembers the colour before it; Cancel gives it back.
BasicPopup {
    id: popup
    objectName: "alarm_color_popup"

    property color current: "red"
    property color previous: "red"

    signal confirmed()

    function pick(c) {
        previous = current
        current = c
    }

    title: qsTr("Color")

    Connections {
        target: popup.btn_confirm
        function onClicked() {
            popup.confirmed()
        }
    }
    Connections {
        target: popup.btn_cancle
        function onClicked() {
            popup.current = popup.previous
        }
    }

    content: Component {
        Column {
            spacing: 10
            padding: 10
            Canvas {
                id: wheel
                objectName: "alarm_color_wheel"
                width: 300
                height: 200
                onPaint: {
                    var ctx = getContext("2d")
                    var g = ctx.createConicalGradient(150, 100, 300 * Math.PI / 180)
                    g.addColorStop(0, "red")
                    g.addColorStop(0.167, "yellow")
                    g.addColorStop(0.333, "green")
                    g.addColorStop(0.5, "cyan")
                    g.addColorStop(0.667, "blue")
                    g.addColorStop(0.833, "magenta")
                    g.addColorStop(1, "red")
                    ctx.fillStyle = g
                    ctx.fillRect(0, 0, width, height)
                }
                MouseArea {
                    objectName: "alarm_color_wheel_area"
                    anchors.fill: parent
                    onClicked: {
                        var d = wheel.getContext("2d").getImageData(mouse.x, mouse.y, 1, 1).data
                        popup.pick(Qt.rgba(d[0] / 255, d[1] / 255, d[2] / 255, 1))
                    }
                }
            }
            Row {
                spacing: 10
                Repeater {
                    model: ["black", "white", "red", "green", "blue", "cyan"]
                    Rectangle {
                        objectName: "alarm_color_" + modelData
                        width: 40
                        height: 30
                        color: modelData
                        border.color: Theme.border_grey
                        MouseArea {
                            anchors.fill: parent
                            onClicked: popup.pick(modelData)
                        }
                    }
                }
            }
        }
    }
}
