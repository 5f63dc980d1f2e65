import QtQuick 2.15
import ui_interation_type 1.0
import "sizelevel.js" as SizeLevel

// The centre display: the core's processed picture with the
// picture-in-picture, the measurement overlay and the colour bar. The user
// zooms, drags, mirrors, flips and rotates it; the core is told the mirror,
// flip and rotation state.
Item {
    id: display_area

    // Horizontal mirror and vertical flip of the shown picture (1 or -1).
    property real disp_x_scale: 1
    property real disp_y_scale: 1
    // The live camera's mirror, flip and rotation as the user left them (the
    // main window keeps mirror and flip in its settings). An opened picture
    // is shown as it was saved and changes none of them.
    property real live_x_scale: 1
    property real live_y_scale: 1
    property real live_rotation: 0
    // The display shows the live camera (or nothing yet): what the user
    // turns is the live view's. Set through show_live() and leave_live().
    property bool live_shown: true
    // The right panel's alarm switch, and whether it applies to what is
    // shown.
    property bool alarm_enabled: false
    property bool alarm_applies: true
    property alias display_rotate: display.rotation
    property alias display_scale: img_holder.scale
    property alias display_img: display_img
    property alias display: display
    property alias pip_img: pip_img
    property alias painter: painter
    property alias pseudocolorbar: pseudocolorbar
    property real disp_limit_scale: 1
    readonly property int base_width: SizeLevel.base_width
    readonly property int base_height: SizeLevel.base_height
    // The colour bar's width and its gap from the picture: the display
    // leaves that much room on its right.
    readonly property int bar_width: 50
    readonly property int bar_gap: 20
    readonly property int bar_room: bar_width + bar_gap
    property bool zoom_allowed: false
    // Wheel angle (in eighths of a degree) not yet worth a whole notch: fine
    // wheels and touchpads send a notch in several small events.
    property int wheel_rest: 0
    // A recording runs: a reset keeps the rotation then.
    property bool recording: false
    // A picture came since the last clearPicture(): the overlay draws and
    // takes shapes only over a picture.
    property bool picture_shown: false
    // The unit the overlay and the colour bar show values in.
    property string temp_unit: "℃"
    // An item over the picture (the recording badge) whose place the
    // overlay's texts keep off while it is shown.
    property Item keep_off_item: null
    // The whole-frame measurement point of the left tool bar.
    property alias enable_global_point: painter.enable_global_point
    // Asked by the overlay before it removes a shape: whether the curve of
    // the shape by that name is being recorded.
    property alias curve_recorded: painter.curve_recorded
    // The environment each shape was measured with, for the report.
    readonly property alias items_env_params: painter.items_env_params

    // Told by the overlay: the tool bar's choice is cleared after a finished
    // drawing.
    signal sig_reset_tools()
    // A shape whose curve is recorded is removed: its curve, or every
    // recorded curve, is saved first.
    signal sig_save_curve(string name)
    signal sig_save_all_curves()

    function show_toast(text) {
        Toasts.show(text, 1500)
    }

    // What the user's mirror, flip and rotation change is kept for the live
    // view while it is shown.
    function keep_live() {
        if (!live_shown)
            return
        live_x_scale = disp_x_scale
        live_y_scale = disp_y_scale
        live_rotation = display.rotation
    }

    function mirror() {
        disp_x_scale = -disp_x_scale
        keep_live()
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_MIRROR_STATUS, disp_x_scale)
        show_toast(qsTr("Mirror"))
    }

    function flip() {
        disp_y_scale = -disp_y_scale
        keep_live()
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_FLIP_STATUS, disp_y_scale)
        show_toast(qsTr("Flip"))
    }

    // The display turned, without telling anyone.
    function show_rotation(angle) {
        display.rotation = angle
        disp_limit_scale = SizeLevel.limitScale(angle)
        painter.canvasRotation = angle / 90
        painter.rePaint()
    }

    function rotate(ang) {
        var angle = Number(ang)
        show_rotation(angle)
        keep_live()
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE, angle)
        show_toast(qsTr("Rotate ") + display.rotation + qsTr("°"))
    }

    // The mirror and flip restored from the settings: the core is told, so
    // that snapshots and recordings are turned as the picture is shown.
    function tell_mirror_flip() {
        if (live_x_scale === -1)
            ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_MIRROR_STATUS, live_x_scale)
        if (live_y_scale === -1)
            ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_FLIP_STATUS, live_y_scale)
    }

    function reset_mirror_flip_rotate() {
        disp_x_scale = 1
        disp_y_scale = 1
        painter.canvasRotation = 0
        painter.rePaint()
        if (!recording) {
            disp_limit_scale = 1
            display.rotation = 0
            keep_live()
            ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_STATUS_RESET, 0)
            show_toast(qsTr("Reset mirror flip and rotate"))
        } else {
            keep_live()
            ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_STATUS_RESET, 1)
            show_toast(qsTr("Reset mirror and flip, Can not reset rotate during recording"))
        }
    }

    // Mirror, flip and rotation now shown, to be given back by
    // show_orientation().
    function orientation() {
        return { "x_scale": disp_x_scale, "y_scale": disp_y_scale, "rotation": display.rotation }
    }

    function show_orientation(state) {
        disp_x_scale = state.x_scale
        disp_y_scale = state.y_scale
        show_rotation(state.rotation)
    }

    // The camera page: the live view as the user left it, and the core told
    // so again where a picture was shown since (the core turns snapshots and
    // recordings by what it was told last).
    function show_live() {
        if (live_shown)
            return
        live_shown = true
        // The whole picture is measured with the settings' environment again.
        painter.setAddedShapeEnv("global", null)
        show_orientation({ "x_scale": live_x_scale, "y_scale": live_y_scale, "rotation": live_rotation })
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_MIRROR_STATUS, live_x_scale)
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_FLIP_STATUS, live_y_scale)
        ui_interation.slot_from_ui(UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE, live_rotation)
    }

    // Any other page: what it shows starts neither mirrored nor turned.
    function leave_live() {
        if (!live_shown)
            return
        live_shown = false
        show_orientation({ "x_scale": 1, "y_scale": 1, "rotation": 0 })
    }

    // A picture about to be opened starts unturned and unzoomed; its first
    // frame brings the orientation it was saved with. Nothing is told: the
    // picture's record holds its own.
    function reset_picture_view() {
        if (live_shown)
            return
        show_orientation({ "x_scale": 1, "y_scale": 1, "rotation": 0 })
        img_holder.scale = 1
        center_picture()
        zoom_allowed = false
    }

    // The opened picture's rotation (0, 90, 180, 270) and mirror/flip code
    // (1 mirror, 2 flip, 3 both), as the core reads them from its record with
    // the first frame: shown quietly. The live view has its own.
    function show_picture_rotation(angle) {
        if (!live_shown)
            show_rotation(Number(angle))
    }

    function show_picture_mirror_flip(code) {
        if (live_shown)
            return
        disp_x_scale = (code === 1 || code === 3) ? -1 : 1
        disp_y_scale = (code === 2 || code === 3) ? -1 : 1
    }

    // The size of the camera's or picture's pixels, which the shapes are
    // measured in.
    function setImageSize(w, h) {
        painter.real_img_width = w
        painter.real_img_height = h
    }

    function setCanvasScale(scale) {
        painter.canvas_scale = scale
    }

    function drawShape(type) {
        painter.drawItem(type)
    }

    function deleteLastShape() {
        painter.deleteItem()
    }

    // The shape the last undo removed comes back.
    function redoShape() {
        painter.reStore()
    }

    // Every shape goes; the user is asked first while curves of them are
    // recorded, unless `confirmed` (the picture goes: the curves are saved).
    function deleteAllShapes(confirmed) {
        painter.deleteAllItem(confirmed === true)
    }

    function shapeList() {
        return painter.shapeList()
    }

    function restoreShapes(shapes) {
        painter.restoreShapes(shapes)
    }

    // A shape the core measures, as it came back from the core.
    function addShape(kind, shape) {
        painter.addItem(kind, shape)
    }

    function setAddedShapeEnv(name, env) {
        painter.setAddedShapeEnv(name, env)
    }

    // The measurement results in the display unit.
    function showResults(results) {
        painter.prepareData(results)
    }

    // The colour bar's bounds: the whole frame's lowest and highest value.
    function setFrameRange(lowest, highest) {
        pseudocolorbar.lowest_temp = lowest
        pseudocolorbar.highest_temp = highest
    }

    function setPalette(gradient) {
        pseudocolorbar.gradient = gradient
    }

    function hideBar() {
        pseudocolorbar.hideBar()
    }

    function showBarMode(isothermal) {
        pseudocolorbar.showMode(isothermal)
    }

    function resendBarSpans() {
        pseudocolorbar.resendSpans()
    }

    // The environment new shapes are measured with; the shapes already
    // drawn resend their records with it.
    function setDefaultEnv(env) {
        painter.default_env_params = env
        painter.resendItems()
    }

    function resetBarForPicture() {
        pseudocolorbar.resetForPicture()
    }

    // The alarm limits and colours of the whole frame, as the right panel
    // sets them for the live camera.
    function setAlarm(enable, upper, lower, upper_color, lower_color) {
        alarm_enabled = enable
        painter.global_temp_limit = [enable && alarm_applies, upper, lower]
        painter.temp_color = [upper_color, lower_color]
        painter.rePaint()
    }

    // Whether the panel's alarm colours what is shown (the live camera) or
    // not (an opened picture); the limits stay as they were set.
    function setAlarmApplies(applies) {
        alarm_applies = applies
        var limit = painter.global_temp_limit
        painter.global_temp_limit = [alarm_enabled && applies, limit[1], limit[2]]
        painter.rePaint()
    }

    function tempUnitChange(last_unit, new_unit) {
        painter.tempUnitChange(last_unit, new_unit)
        pseudocolorbar.tempUnitChange(last_unit, new_unit)
    }

    // No camera and no picture any more: no tool, no shape, no picture (nor
    // its picture in picture), no values and no colour bar.
    function clearPicture() {
        painter.drawItem("none")
        painter.deleteAllItem(true)
        painter.rePaint()
        display_img.source = ""
        picture_shown = false
        pip_img.source = ""
        painter.prepareData([])
        pseudocolorbar.visible = false
    }

    // The picture as shown, handed to done(image) once grabbed; false when
    // the picture cannot be grabbed (then done is never called).
    function grabPicture(done) {
        return display_img.grabToImage(function (result) {
            done(result.image)
        })
    }

    // The display as shown, picture-in-picture included and the colour bar
    // beside it left out, handed to done(result) with the grab's url and
    // image.
    function grabDisplay(done) {
        display.grabToImage(done)
    }

    // A snapshot of the shown picture for the core; each call is one.
    function capture() {
        var asked = grabPicture(function (image) {
            ui_interation.slot_from_ui(UiInteration.UI_CAP_START, image)
        })
        if (!asked)
            show_toast(qsTr("Screenshot failed: the picture cannot be taken now"))
    }

    function center_picture() {
        img_holder.x = 0
        img_holder.y = 0
    }

    function zoomOn() {
        img_holder.scale = 1
        center_picture()
        zoom_allowed = true
        show_toast(qsTr("Zoom ON"))
    }

    function zoomOff() {
        zoomReset()
        show_toast(qsTr("Zoom OFF"))
        zoom_allowed = false
    }

    function zoomReset() {
        img_holder.scale = 1
        center_picture()
        show_toast(qsTr("Zoom reset completed"))
    }

    // Whole wheel notches (120 units each) in an angle, keeping the rest
    // for the next event; a turn the other way starts afresh.
    function wheel_notches(angle) {
        if (angle === 0)
            return 0
        if ((wheel_rest > 0 && angle < 0) || (wheel_rest < 0 && angle > 0))
            wheel_rest = 0
        wheel_rest += angle
        var notches = wheel_rest > 0 ? Math.floor(wheel_rest / 120) : Math.ceil(wheel_rest / 120)
        wheel_rest -= notches * 120
        return notches
    }

    // Wheel notches of zoom: each one up adds 0.2 below 8, each one down
    // takes 0.2 off above 1 and never goes below 1.
    function zoom_step(notches) {
        if (notches === 0)
            return
        var s = img_holder.scale
        for (var i = 0; i < Math.abs(notches); ++i) {
            if (notches > 0) {
                if (s < 8)
                    s = s + 0.2
            } else if (s > 1) {
                s = s - 0.2
            } else {
                s = 1
            }
            s = Math.max(1, Math.round(s * 10) / 10)
        }
        img_holder.scale = s
        show_toast(qsTr("current zoom:") + s.toFixed(1) + "×")
        center_picture()
    }

    // Ctrl + wheel turns the picture by 5 degrees a notch, for the eye only:
    // the core is not told.
    function turn_step(notches) {
        if (notches === 0)
            return
        display.rotation = (((display.rotation + 5 * notches) % 360) + 360) % 360
        show_toast(qsTr("Rotate ") + display.rotation + qsTr("°"))
    }

    // The settings bring the live mirror and flip at start.
    onLive_x_scaleChanged: if (live_shown) disp_x_scale = live_x_scale
    onLive_y_scaleChanged: if (live_shown) disp_y_scale = live_y_scale

    onDisp_x_scaleChanged: {
        painter.xScale = disp_x_scale
        painter.rePaint()
    }
    onDisp_y_scaleChanged: {
        painter.yScale = disp_y_scale
        painter.rePaint()
    }

    Item {
        id: display
        objectName: "display"
        readonly property var place: SizeLevel.displayPlace(display_area.width, display_area.height,
                                                            display_area.disp_limit_scale, display_area.bar_room)
        x: place.x
        y: place.y
        clip: true
        width: place.width
        height: place.height

        // Under the picture: the overlay lets presses through when no tool
        // is chosen, and they drag the picture here.
        MouseArea {
            id: drag_area
            objectName: "display_drag_area"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            drag.target: img_holder
            drag.axis: Drag.XAndYAxis
            drag.minimumX: (display.width - img_holder.width * img_holder.scale) / 2
            drag.maximumX: img_holder.width * (img_holder.scale - 1) / 2
            drag.minimumY: (display.height - img_holder.height * img_holder.scale) / 2
            drag.maximumY: img_holder.height * (img_holder.scale - 1) / 2
            onWheel: {
                if (display_img.source == "") {
                    wheel.accepted = true
                    return
                }
                var notches = display_area.wheel_notches(wheel.angleDelta.y)
                if (wheel.modifiers & Qt.ControlModifier)
                    display_area.turn_step(notches)
                else if (display_area.zoom_allowed)
                    display_area.zoom_step(notches)
                wheel.accepted = true
            }
        }

        Item {
            id: img_holder
            objectName: "display_img_holder"
            width: display.width
            height: display.height

            Image {
                id: display_img
                objectName: "display_img"
                anchors.fill: parent
                cache: false
                fillMode: Image.Stretch
                source: ""
                transform: Scale {
                    origin.x: display_img.width / 2
                    origin.y: display_img.height / 2
                    xScale: display_area.disp_x_scale
                    yScale: display_area.disp_y_scale
                }

                PainterItems {
                    id: painter
                    objectName: "painter"
                    anchors.fill: parent
                    temp_unit: display_area.temp_unit
                    picture_shown: display_area.picture_shown
                    keep_off_item: display_area.keep_off_item
                    onSig_toast: Toasts.show(text, msleep)
                    onSig_reset_tools: display_area.sig_reset_tools()
                    onSig_save_curve: display_area.sig_save_curve(name)
                    onSig_save_all_curves: display_area.sig_save_all_curves()
                }
            }
        }

        Image {
            id: pip_img
            objectName: "pip_img"
            width: 240
            height: 160
            anchors.top: parent.top
            anchors.right: parent.right
            z: 100
            cache: false
            fillMode: Image.Stretch
            source: ""
        }
    }

    PseudoColorBar {
        id: pseudocolorbar
        objectName: "pseudo_color_bar"
        width: display_area.bar_width
        height: display_area.height * 0.8
        // Beside the picture and always inside the area.
        x: Math.min(display.x + display.width + display_area.bar_gap, display_area.width - width)
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        temp_unit: display_area.temp_unit
    }

    Connections {
        target: typeof display_area_provider !== "undefined" ? display_area_provider : null
        function onCallQmlRefreshImg() {
            display_area.visible = true
            pip_img.source = ""
            // Cleared first so that the engine fetches the new picture.
            display_img.source = ""
            display_img.source = "image://DisplayAreaProvider"
            display_area.picture_shown = true
        }
    }

    Connections {
        target: typeof picture_in_picture_provider !== "undefined" ? picture_in_picture_provider : null
        function onCallQmlRefreshImg() {
            display_area.visible = true
            pip_img.source = ""
            pip_img.source = "image://PIPProvider"
        }
    }
}
