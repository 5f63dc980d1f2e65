import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

// The display area: size level, mirror, flip, rotate, reset and zoom.
Item {
    id: root
    width: 1200
    height: 900

    Component {
        id: display_component
        DisplayArea {}
    }

    TestCase {
        name: "DisplayArea"
        when: windowShown

        function init() {
            ui_interation.clear()
        }

        function make(w, h) {
            var display = createTemporaryObject(display_component, root, { width: w, height: h })
            verify(display)
            return display
        }

        function test_size_level_follows_the_area() {
            var display = make(1000, 700)
            compare(display.display.width, 768)
            compare(display.display.height, 576)
            display.width = 355
            compare(display.display.width, 256)
            compare(display.display.height, 192)
            display.width = 1000
            display.height = 900
            compare(display.display.width, 768) // the width now limits
        }

        function test_rotation_shrinks_and_tells_the_core_data() {
            return [
                { tag: "90", angle: 90, w: 614.4, h: 460.8 },
                { tag: "180", angle: 180, w: 768, h: 576 },
                { tag: "270", angle: 270, w: 614.4, h: 460.8 },
            ]
        }

        function test_rotation_shrinks_and_tells_the_core(data) {
            var display = make(1000, 700)
            display.rotate(data.angle)
            fuzzyCompare(display.display.width, data.w, 1e-9)
            fuzzyCompare(display.display.height, data.h, 1e-9)
            compare(display.display_rotate, data.angle)
            compare(display.painter.canvasRotation, data.angle / 90)
            compare(ui_interation.values(UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE), [data.angle])
        }

        function test_mirror_twice_and_flip() {
            var display = make(1000, 700)
            display.mirror()
            display.mirror()
            compare(ui_interation.values(UiInteration.UI_SIG_IMAGE_MIRROR_STATUS), [-1, 1])
            display.flip()
            compare(ui_interation.values(UiInteration.UI_SIG_IMAGE_FLIP_STATUS), [-1])
            compare(display.painter.yScale, -1)
            compare(display.painter.xScale, 1)
        }

        function test_reset_keeps_the_rotation_while_recording_data() {
            return [
                { tag: "not recording", recording: false, sent: 0, angle: 0, w: 768 },
                { tag: "recording", recording: true, sent: 1, angle: 90, w: 614.4 },
            ]
        }

        function test_reset_keeps_the_rotation_while_recording(data) {
            var display = make(1000, 700)
            display.recording = data.recording
            display.mirror()
            display.rotate(90)
            display.reset_mirror_flip_rotate()
            compare(display.disp_x_scale, 1)
            compare(display.disp_y_scale, 1)
            compare(display.painter.canvasRotation, 0)
            compare(ui_interation.values(UiInteration.UI_SIG_IMAGE_STATUS_RESET), [data.sent])
            compare(display.display_rotate, data.angle)
            fuzzyCompare(display.display.width, data.w, 1e-9)
        }

        function test_zoom_limits() {
            var display = make(1000, 700)
            display.zoomOn()
            verify(display.zoom_allowed)
            display.zoom_step(-1)
            compare(display.display_scale, 1) // out from 1.0 stays 1.0
            for (var i = 0; i < 50; ++i)
                display.zoom_step(1)
            compare(display.display_scale, 8)
            display.zoom_step(-1)
            fuzzyCompare(display.display_scale, 7.8, 1e-9)
            display.zoomOff()
            compare(display.display_scale, 1)
            verify(!display.zoom_allowed)
        }

        function test_wheel_zooms_only_when_allowed_and_a_picture_is_shown() {
            var display = make(1000, 700)
            var area = findChild(display, "display_drag_area")
            mouseWheel(area, area.width / 2, area.height / 2, 0, 120)
            compare(display.display_scale, 1) // no picture yet
            verify(quick_test.send_picture("display", 256, 192, "red"))
            compare(String(display.display_img.source).toLowerCase(), "image://displayareaprovider")
            mouseWheel(area, area.width / 2, area.height / 2, 0, 120)
            compare(display.display_scale, 1) // zoom not switched on
            display.zoomOn()
            mouseWheel(area, area.width / 2, area.height / 2, 0, 120)
            fuzzyCompare(display.display_scale, 1.2, 1e-9)
            // Ctrl turns the picture by 5 degrees and tells the core nothing.
            mouseWheel(area, area.width / 2, area.height / 2, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(display.display_rotate, 355)
            compare(ui_interation.count_of(UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE), 0)
        }

        function test_new_picture_is_fetched_again() {
            var display = make(1000, 700)
            verify(quick_test.send_picture("pip", 64, 48, "blue"))
            compare(String(display.pip_img.source).toLowerCase(), "image://pipprovider")
            verify(quick_test.send_picture("display", 256, 192, "green"))
            // A display picture clears the picture in picture.
            compare(String(display.pip_img.source), "")
            tryCompare(display.display_img, "status", Image.Ready, 15000)
            compare(display.display_img.sourceSize, Qt.size(256, 192))
            verify(quick_test.send_picture("display", 128, 96, "green"))
            tryCompare(display.display_img, "sourceSize", Qt.size(128, 96), 15000)
        }
    }
}
