import QtQuick 2.15
import QtQuick.Controls 2.15
import OpenGlRender 1.0
import ui_interation_type 1.0

// The 3-D heat-map page: seven view buttons and "Drag" on the left, the
// relief of the live frame on the right, turned by dragging with either
// mouse button and zoomed with the wheel. It tells the core when it opens
// and when it goes.
Item {
    id: hotmap_page
    objectName: "hotmap_page"

    // 0 to 6: the direction shown (OpenGlRender.Direction_e); 7: "Drag".
    property int checked_index: 0
    property real last_x: 0
    property real last_y: 0
    readonly property int drag_index: 7

    function choose(index) {
        checked_index = index
        if (index < drag_index) {
            ui_interation.slot_from_ui(UiInteration.UI_HOTMAP_SIG_DIRECTION, index)
        }
    }

    // The window that shows the page gives it this size where the screen
    // has room for it, else what the screen allows.
    readonly property string title: qsTr("3D heat map")

    implicitWidth: 950
    implicitHeight: 750
    Component.onCompleted: ui_interation.slot_from_ui(UiInteration.UI_HOTMAP_SIG_START, 0)
    Component.onDestruction: ui_interation.slot_from_ui(UiInteration.UI_HOTMAP_SIG_STOP, 0)

    Rectangle {
        id: button_column
        objectName: "hotmap_buttons"
        width: 120
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        color: Theme.hotmap_background

        Column {
            Repeater {
                model: [
                    { txt: qsTr("3D"), img: "qrc:/image/btn_3d.png" },
                    { txt: qsTr("Main view"), img: "qrc:/image/btn_main.png" },
                    { txt: qsTr("Top view"), img: "qrc:/image/btn_top.png" },
                    { txt: qsTr("Left view"), img: "qrc:/image/btn_left.png" },
                    { txt: qsTr("Right view"), img: "qrc:/image/btn_right.png" },
                    { txt: qsTr("Bottom view"), img: "qrc:/image/btn_bottom.png" },
                    { txt: qsTr("Rear view"), img: "qrc:/image/btn_rear.png" },
                    { txt: qsTr("Drag"), img: "qrc:/image/btn_drag.png" }
                ]
                HotmapButton {
                    objectName: "hotmap_button_" + index
                    // Lower on a screen too short for the whole column.
                    height: Math.min(80, Math.floor(button_column.height / 8))
                    img_txt: modelData.txt
                    img_source: modelData.img
                    checked: hotmap_page.checked_index === index
                    onClicked: hotmap_page.choose(index)
                }
            }
        }
    }

    OpenGlRender {
        id: opengl_render
        objectName: "obj_opengl_render"
        anchors.left: button_column.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        // Keeps the window redrawing the relief although no item changes.
        SequentialAnimation on frame {
            loops: Animation.Infinite
            running: true
            NumberAnimation { from: 0; to: 200; duration: 5000 }
            NumberAnimation { from: 200; to: 0; duration: 5000 }
        }
    }

    Text {
        objectName: "hotmap_tip"
        visible: opengl_render.temperaturePlane
        anchors.top: opengl_render.top
        anchors.topMargin: 50
        anchors.horizontalCenter: opengl_render.horizontalCenter
        width: opengl_render.width - 20
        text: qsTr("Change angle of view: left click and drag/right click and drag    Zoom: scroll wheel")
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.bold: true
        font.pointSize: 14
    }

    // A video, or no source at all, has no temperature plane to draw.
    Text {
        objectName: "hotmap_no_plane"
        visible: !opengl_render.temperaturePlane
        anchors.centerIn: opengl_render
        width: opengl_render.width - 40
        text: qsTr("The picture shown has no temperature plane to draw in 3D")
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.bold: true
        font.pointSize: 16
    }

    MouseArea {
        objectName: "hotmap_mouse_area"
        anchors.fill: opengl_render
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            hotmap_page.last_x = mouse.x
            hotmap_page.last_y = mouse.y
        }
        onPositionChanged: {
            hotmap_page.checked_index = hotmap_page.drag_index
            ui_interation.slot_from_ui(UiInteration.UI_HOTMAP_SIG_ROTATE,
                                       [mouse.x - hotmap_page.last_x, mouse.y - hotmap_page.last_y])
            hotmap_page.last_x = mouse.x
            hotmap_page.last_y = mouse.y
        }
        onWheel: ui_interation.slot_from_ui(UiInteration.UI_HOTMAP_SIG_ZOOM, wheel.angleDelta.y / 120 * 5)
    }
}
