import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/offlinelogic.js" as Offline

Item {
    id: top
    width: 1200
    height: 800

    // The picture and the overlay the bar works on.
    Rectangle {
        id: display
        y: 120
        width: 256
        height: 192
        color: "orange"
    }
    QtObject {
        id: fake_painter
        property var items_env_params: ({ "global0": [1.5, 0.95, 0.45, 24.5, 25, false, 30, 20],
                                          "point0": [1, 0.9, 0.5, 25, 25, false, 30, 20] })
        // The unit the overlay shows its results in.
        property string temp_unit: "℉"
        property int undone: 0
        function deleteItem() { ++undone }
        function reStore() { --undone }
    }

    Component {
        id: bar_component
        OfflineAnalysisMenu {
            width: 1200
            height: 50
            shape_env_params: fake_painter.items_env_params
            temp_unit: fake_painter.temp_unit
            onSig_grab_picture: display.grabToImage(function (result) { done(result.image) })
            onSig_grab_display: display.grabToImage(done)
            onSig_undo_shape: fake_painter.deleteItem()
            onSig_redo_shape: fake_painter.reStore()
        }
    }

    TestCase {
        name: "OfflineAnalysisMenu"
        when: windowShown

        // Results in the order of the overlay: two points, no line, one
        // rectangle; each [lowest, highest, average, positions...].
        property var results: [[[20, 30, 25, 1, 2, 3, 4], [21, 31, 26, 5, 6, 7, 8]], [],
                               [[10, 80.5, 40.25, 9, 10, 11, 12]], [], [], [[5, 80.5, 25, 0, 0, 0, 0]], "12:00:00"]

        // A popup is laid out when it is first drawn; clicks wait for that.
        function wait_opened(popup, timeout) {
            tryVerify(function () { return popup.opened }, timeout === undefined ? 15000 : timeout)
            waitForRendering(popup.contentItem)
        }

        function init() { ui_interation.clear() }

        function sent(type) { return ui_interation.values(type) }

        function create_bar() {
            var bar = createTemporaryObject(bar_component, top)
            verify(bar)
            return bar
        }

        function test_report_folder_query() {
            var bar = create_bar()
            compare(sent(UiInteration.UI_OFFLINE_PATH), [""])
            ui_interation.emit_to_ui(UiInteration.UI_OFFLINE_PATH, "/home/user/report")
            compare(bar.reportPath, "/home/user/report")
        }

        function test_fusion_modes_data() {
            return [
                { tag: "IR", button: "btn_mode_ir", modes: [1] },
                { tag: "RGB", button: "btn_mode_rgb", modes: [0] },
                { tag: "PIP alternates, 4 first", button: "btn_mode_pip", modes: [4, 5, 4] },
                { tag: "MIX", button: "btn_mode_mix", modes: [2] },
                { tag: "SPO", button: "btn_mode_spo", modes: [3] }
            ]
        }
        function test_fusion_modes(data) {
            var bar = create_bar()
            bar.dual_light_visible = true
            bar.dual_light_enabled = true
            verify(!findChild(bar, "dual_panel").visible)
            mouseClick(bar.btn_dual)
            verify(bar.dual_align)
            var button = findChild(bar, data.button)
            tryVerify(function () { return button.visible }, 15000)
            for (var i = 0; i < data.modes.length; ++i)
                mouseClick(button)
            compare(sent(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_MODE), data.modes)
        }

        function test_slider_texts_data() {
            return [
                { tag: "distance start", position: 0, distance: "0.2", strength: 0 },
                { tag: "distance end", position: 1, distance: "4.0", strength: 100 },
                { tag: "1.5 m", position: 1.3 / 3.8, distance: "1.5", strength: 34 },
                { tag: "strength truncated", position: 0.559, distance: "2.3", strength: 55 },
                { tag: "whole percent from the core", position: 29 / 100, distance: "1.3", strength: 29 }
            ]
        }
        function test_slider_texts(data) {
            compare(Offline.distanceText(data.position), data.distance)
            compare(Offline.strengthValue(data.position), data.strength)
        }

        // Dragging the distance slider from 0.2 to 1.5 sends both ends; a
        // click on the strength slider sends the old value on the press and
        // the new whole number on the release.
        function test_slider_drag() {
            var bar = create_bar()
            bar.dual_light_visible = true
            bar.dual_light_enabled = true
            mouseClick(bar.btn_dual)
            var slider = bar.slider_distance
            tryVerify(function () { return slider.visible && slider.width > 0 }, 15000)
            var handle = slider.handle.width
            var track = slider.availableWidth - handle
            mousePress(slider, handle / 2, slider.height / 2)
            mouseMove(slider, handle / 2 + track * 1.3 / 3.8, slider.height / 2)
            mouseRelease(slider, handle / 2 + track * 1.3 / 3.8, slider.height / 2)
            compare(sent(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY), ["0.2", "1.5"])
            compare(findChild(bar, "slider_distance_text").text, "1.5m")
            var strength = bar.slider_strength
            mouseClick(strength, handle / 2 + track * 0.5, strength.height / 2)
            var values = sent(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH)
            compare(values.length, 2)
            compare(values[0], 0)
            verify(values[1] >= 49 && values[1] <= 51, "about the middle: " + values[1])
            compare(findChild(bar, "slider_strength_text").text, values[1] + "%")
        }

        // Confirming the popup at once lists every shape with an empty list;
        // a ticked shape carries its result; the fields ride along.
        function test_report_request() {
            var bar = create_bar()
            bar.reportPath = "/tmp/reports"
            bar.prepareData(results)
            bar.report_enabled = true
            bar.save_enabled = true
            mouseClick(bar.btn_report)
            var popup = bar.report_popup
            wait_opened(popup)
            tryCompare(ui_interation, "count", 2, 15000) // 59 at creation, then 58 with the grab
            compare(ui_interation.types()[1], UiInteration.UI_OFFLINE_SET_IMAGE)
            var confirm = findChild(popup.contentItem, popup.objectName + "_confirm")
            compare(confirm.text, "Generate report")
            mouseClick(confirm)
            var request = ui_interation.last_value(UiInteration.UI_OFFLINE_GENERATE_REPORT)
            compare(request["tempResult"], { "P0": [], "P1": [], "R0": [] })
            compare(request["logoPath"], "qrc:/image/korvane_logo.png")
            compare(request["reportPath"], "/tmp/reports")
            compare(request["image2Path"], "qrc:/image/open_pic.png")
            compare(request["global0"], fake_painter.items_env_params["global0"])
            compare(request["point0"], fake_painter.items_env_params["point0"])
            compare(request["unit"], "℉")
            tryVerify(function () { return !popup.visible }, 15000)

            // Second round: one shape ticked, the logo cleared.
            mouseClick(bar.btn_report)
            wait_opened(popup)
            var box = findChild(popup.contentItem, "check_report_R0")
            verify(box)
            verify(!box.checked, "every entry starts cleared")
            box.toggle()
            box.toggled()
            compare(findChild(popup.contentItem, "check_report_all").checkState, Qt.PartiallyChecked)
            var logo = findChild(popup.contentItem, "check_report_logo")
            logo.toggle()
            logo.toggled()
            mouseClick(findChild(popup.contentItem, popup.objectName + "_confirm"))
            request = ui_interation.last_value(UiInteration.UI_OFFLINE_GENERATE_REPORT)
            compare(request["tempResult"], { "P0": [], "P1": [], "R0": results[2][0] })
            compare(request["logoPath"], "")
        }

        function test_save_data() {
            return [
                { tag: "picture", name: "file:///data/IMG.JPG", sends: 1 },
                { tag: "png", name: "file:///data/scene.png", sends: 1 },
                { tag: "video", name: "file:///data/clip.mp4", sends: 0 }
            ]
        }
        function test_save(data) {
            var bar = create_bar()
            bar.file_name = data.name
            bar.report_enabled = true
            bar.save_enabled = true
            ui_interation.clear()
            mouseClick(bar.btn_save)
            if (data.sends === 0) {
                wait(100)
                compare(ui_interation.count, 0)
                return
            }
            tryCompare(ui_interation, "count", 1, 15000)
            var value = ui_interation.last_value(UiInteration.UI_SIG_SAVE_FILE)
            compare(value["image_path"], data.name)
            verify(value["image_data"] !== undefined)
        }

        // Undo enables redo, redo disables itself; for a video both are off
        // and a click does nothing.
        function test_undo_redo() {
            var bar = create_bar()
            fake_painter.undone = 0
            verify(!bar.btn_redo.enabled)
            mouseClick(bar.btn_undo)
            compare(fake_painter.undone, 1)
            verify(bar.btn_redo.enabled)
            mouseClick(bar.btn_redo)
            compare(fake_painter.undone, 0)
            verify(!bar.btn_redo.enabled)
            bar.undo_enabled = false
            mouseClick(bar.btn_undo)
            compare(fake_painter.undone, 0)
        }
    }
}
