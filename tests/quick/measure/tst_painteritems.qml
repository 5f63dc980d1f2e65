import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/measure.js" as Measure
import "qrc:/ui/units.js" as Units

// The measuring overlay driven with real mouse events on a stretched
// picture, checked through the messages it sends to the core.
Item {
    id: root
    width: 800
    height: 640

    // A dark picture under the overlay, as on the display.
    Rectangle {
        width: 768
        height: 576
        color: "black"
    }

    PainterItems {
        id: painter
        width: 768
        height: 576
        onSig_save_curve: fake_curves.save_item_curve(name)
        onSig_save_all_curves: fake_curves.save_all_curves()
    }

    // The curve page while it records the first rectangle's curve.
    QtObject {
        id: fake_curves
        property var saved: []
        function is_recording_item(name) { return name === "rect0" }
        function save_item_curve(name) { saved = saved.concat([name]) }
        function save_all_curves() { saved = saved.concat(["all"]) }
    }

    SignalSpy { id: toast_spy; target: painter; signalName: "sig_toast" }
    SignalSpy { id: reset_spy; target: painter; signalName: "sig_reset_tools" }

    TestCase {
        name: "PainterItems"
        when: windowShown

        function init() {
            painter.deleteAllItem()
            painter.real_img_width = 256
            painter.real_img_height = 192
            painter.drawItem("none")
            painter.global_temp_limit = [false, 30, 20]
            painter.prepareData([])
            painter.temp_unit = "℃"
            ui_interation.clear()
            toast_spy.clear()
            reset_spy.clear()
        }

        // Messages 82 sent since the last clear, as {key: value} maps.
        function sent() {
            return ui_interation.values(UiInteration.UI_CMD_SIG_SET_TEMP_POS)
        }

        function drag(kind, x0, y0, x1, y1) {
            painter.drawItem(kind)
            mousePress(painter, x0, y0)
            mouseMove(painter, (x0 + x1) / 2, (y0 + y1) / 2)
            mouseMove(painter, x1, y1)
            mouseRelease(painter, x1, y1)
        }

        // A 640 x 512 picture stretched to 768 x 576 has scales 1.2 across
        // and 1.125 down: shapes are stored where they are drawn.
        function test_shapes_in_picture_pixels_data() {
            return [
                { tag: "4:3 point", w: 256, h: 192, kind: "point", p: [300, 240], want: [100, 80] },
                { tag: "640x512 point", w: 640, h: 512, kind: "point", p: [120, 450], want: [100, 400] },
                { tag: "640x512 rect", w: 640, h: 512, kind: "rect", p: [120, 45, 240, 90], want: [100, 40, 200, 80] },
                { tag: "640x512 line", w: 640, h: 512, kind: "line", p: [12, 450, 600, 45], want: [10, 400, 500, 40] }
            ]
        }
        function test_shapes_in_picture_pixels(d) {
            painter.real_img_width = d.w
            painter.real_img_height = d.h
            if (d.kind === "point") {
                painter.drawItem("point")
                mouseClick(painter, d.p[0], d.p[1])
            } else {
                drag(d.kind, d.p[0], d.p[1], d.p[2], d.p[3])
            }
            var msgs = sent()
            compare(msgs.length, 2, "the shape and its record")
            var coords = msgs[0][d.kind]
            compare(coords.length, d.want.length)
            for (var i = 0; i < d.want.length; ++i)
                fuzzyCompare(coords[i], d.want[i], 1e-6)
            compare(msgs[1].env.slice(0, 2), [painter.type.indexOf(d.kind), 0])
        }

        // The markers of a 640 x 512 picture sit on their pixels: the highest
        // at (600, 100) is drawn at (720, 112.5), not at (720, 120).
        function test_markers_on_their_pixels() {
            painter.real_img_width = 640
            painter.real_img_height = 512
            painter.enable_global_point = true
            painter.prepareData([[], [], [], [], [], [[20, 36, 28, 40, 400, 600, 100]], 1000])
            verify(quick_test.wait_for_frames(painter)) // drawn anew
            var img = grabImage(painter)
            function white(x, y) {
                var c = img.pixel(x, y)
                return c.r > 0.8 && c.g > 0.8 && c.b > 0.8
            }
            verify(white(720, 112), "the highest's marker")
            verify(white(48, 450), "the lowest's marker")
            verify(!white(720, 120) && !white(48, 480), "nothing where one scale would put them")
            painter.enable_global_point = false
        }

        // A value whose text would run off the picture's right edge is put
        // left of its marker (here 26 picture pixels from the edge).
        function test_value_text_stays_on_the_picture() {
            painter.real_img_width = 640
            painter.real_img_height = 512
            painter.enable_global_point = true
            painter.prepareData([[], [], [], [], [], [[20, 36, 28, 40, 400, 614, 100]], 1000])
            verify(quick_test.wait_for_frames(painter)) // drawn anew
            var img = grabImage(painter)
            function whites(x0, x1) {
                var n = 0
                for (var x = x0; x < x1; ++x) {
                    for (var y = 100; y < 126; ++y) {
                        var c = img.pixel(x, y)
                        if (c.r > 0.8 && c.g > 0.8 && c.b > 0.8)
                            ++n
                    }
                }
                return n
            }
            compare(whites(742, 768), 0, "nothing right of the marker")
            verify(whites(690, 734) > 10, "the text left of the marker")
            painter.enable_global_point = false
        }

        function test_circle_radius_uses_both_scales() {
            painter.real_img_width = 640
            painter.real_img_height = 512
            drag("arc", 240, 225, 240, 315) // 90 display pixels down = 80 picture pixels
            var c = sent()[0].arc
            fuzzyCompare(c[0], 200, 1e-6)
            fuzzyCompare(c[1], 200, 1e-6)
            fuzzyCompare(c[2], 80, 1e-6)
        }

        function test_click_at_right_edge_is_clamped() {
            painter.drawItem("point")
            mouseClick(painter, painter.width - 1, 100)
            fuzzyCompare(sent()[0].point[0], 255, 1e-6)
        }

        // The toast names the shape as the tool bar does, as a sentence.
        function test_same_place_shape_is_refused_data() {
            return [{ tag: "rect", kind: "rect", toast: "Rectangle: The drawing is not legal" },
                    { tag: "line", kind: "line", toast: "Line: The drawing is not legal" },
                    { tag: "arc", kind: "arc", toast: "Circle: The drawing is not legal" }]
        }

        function test_same_place_shape_is_refused(data) {
            drag(data.kind, 200, 200, 200, 200)
            compare(sent().length, 0)
            compare(toast_spy.count, 1)
            compare(toast_spy.signalArguments[0][0], data.toast)
        }

        function test_eleventh_shape_is_refused() {
            for (var i = 0; i < 10; ++i)
                verify(painter.addItem("rect", [i * 10, 10, i * 10 + 5, 20]))
            ui_interation.clear()
            painter.drawItem("rect")
            verify(!painter.addItem("rect", [150, 100, 160, 120]))
            compare(sent().length, 0)
            compare(toast_spy.signalArguments[0][0], "Rectangle: Number of items exceeds upper limit (10)")
            compare(reset_spy.count, 1, "the left menu's tools are reset")
            compare(painter.draw_type, "none")
            verify(painter.addItem("point", [5, 5]), "other kinds have their own limit")
        }

        function test_new_shape_record() {
            painter.default_env_params = [1.5, 0.9, 0.4, 22, 23]
            painter.global_temp_limit = [true, 40, 10]
            painter.addItem("line", [10, 10, 50, 30])
            compare(sent()[1].env, [1, 0, 1.5, 0.9, 0.4, 22, 23, false, 40, 10])
            painter.default_env_params = [0.25, 0.95, 0.5, 25, 25]
        }

        // A unit change takes every alarm limit along (they are compared
        // with values in the shown unit); environment temperatures stay ℃.
        function test_unit_change_converts_the_alarm_limits() {
            painter.global_temp_limit = [true, 30, 20]
            painter.addItem("point", [100, 100])
            painter.currentShape = [0, 0]
            painter.confirmSettings([0.25, 0.95, 0.45, 25, 26, true, 40, -10])
            painter.tempUnitChange("℃", "℉")
            compare(painter.global_temp_limit, [true, 86, 68])
            compare(painter.items_env_params["point0"], [0.25, 0.95, 0.45, 25, 26, true, 104, 14])
            compare(painter.items_env_params["global0"].slice(5), [true, 86, 68])
            painter.tempUnitChange("℉", "K")
            compare(painter.global_temp_limit, [true, 303.15, 293.15])
            painter.tempUnitChange("K", "℃")
            compare(painter.global_temp_limit, [true, 30, 20])
            compare(painter.items_env_params["point0"], [0.25, 0.95, 0.45, 25, 26, true, 40, -10])
        }

        // The values shown follow a unit change at once, before the next
        // result comes: numbers and unit agree, and an alarm at 100 ℃ colours
        // none of them. The point reads 82.31 ℃ and 38.7 ℃ (311.85 K).
        function test_unit_change_converts_the_values_shown_data() {
            return [
                { tag: "K to ℃", from: "K", to: "℃", texts: ["38.7°C", "82.3°C"] },
                { tag: "℃ to ℉", from: "℃", to: "℉", texts: ["101.7°F", "180.2°F"] },
                { tag: "℉ to K", from: "℉", to: "K", texts: ["311.9K", "355.5K"] },
                { tag: "℃ to K", from: "℃", to: "K", texts: ["311.9K", "355.5K"] }
            ]
        }
        function test_unit_change_converts_the_values_shown(d) {
            painter.temp_unit = d.from
            painter.global_temp_limit = [true, Measure.convert("℃", d.from, 100), Measure.convert("℃", d.from, 0)]
            painter.addItem("point", [100, 100])
            var shown = function (c) { return Measure.convert("℃", d.from, c) }
            painter.prepareData([[[shown(38.7), shown(82.31), shown(60), 100, 100, 100, 100]], [], [], [], [], [], 1000])
            painter.temp_unit = d.to
            painter.tempUnitChange(d.from, d.to)
            tryVerify(function () {
                return painter.text_boxes.filter(function (b) { return b.text !== "P0" }).length === 2
                        && painter.text_boxes.some(function (b) { return b.text.indexOf(Units.sign(d.to)) > 0 })
            }, 5000)
            var texts = painter.text_boxes.map(function (b) { return b.text }).filter(function (t) { return t !== "P0" })
            compare(texts.sort(), d.texts)
            verify(quick_test.wait_for_frames(painter)) // drawn anew
            var img = grabImage(painter)
            var reds = 0
            var blues = 0
            for (var x = 280; x < 380; ++x) {
                for (var y = 270; y < 340; ++y) {
                    var c = img.pixel(x, y)
                    if (c.r > 0.7 && c.g < 0.3 && c.b < 0.3)
                        ++reds
                    if (c.b > 0.7 && c.g < 0.3 && c.r < 0.3)
                        ++blues
                }
            }
            compare(reds + blues, 0, "no value drawn as an alarm")
            painter.temp_unit = "℃"
        }

        function test_undo_and_redo() {
            painter.addItem("point", [10, 20])
            painter.addItem("line", [10, 10, 60, 30])
            ui_interation.clear()
            painter.deleteItem()
            compare(sent(), [{ "del_line": [] }])
            compare(painter.map_items.line.length, 0)
            compare(painter.lines_equation.length, 0)
            compare(painter.map_items.point.length, 1)
            ui_interation.clear()
            painter.reStore()
            var msgs = sent()
            compare(msgs.length, 2)
            compare(msgs[0], { "line": [10, 10, 60, 30] })
            compare(msgs[1].env.slice(0, 2), [1, 0])
            compare(painter.lines_equation.length, 1)
            ui_interation.clear()
            painter.deleteAllItem()
            compare(sent(), [{ "del_line": [] }, { "del_point": [] }])
            painter.deleteItem()
            compare(sent().length, 2, "nothing left to undo")
        }

        function test_right_click_opens_the_shape_settings() {
            painter.addItem("rect", [100, 80, 140, 120])
            mouseClick(painter, 120 * 3, 100 * 3, Qt.RightButton)
            var popup = findChild(painter, "painter_settings_popup")
            tryCompare(popup, "opened", true, 15000)
            compare(popup.title, "R0")
            compare(painter.currentShape, [2, 0])
            ui_interation.clear()
            var values = [2, 0.8, 0.3, 20, 30, true, 50, 10]
            painter.confirmSettings(values)
            compare(sent()[0].env, [2, 0].concat(values))
            popup.close()
        }

        // The popup tells the high limit from the low one and shows both in
        // the unit shown as the alarm panel does, with no ".00" added.
        function test_shape_settings_show_the_limits_in_the_unit_data() {
            return [{ tag: "℃", unit: "℃", high: "30", low: "-10" },
                    { tag: "℉", unit: "℉", high: "86", low: "14" },
                    { tag: "K", unit: "K", high: "303.15", low: "263.15" }]
        }

        function test_shape_settings_show_the_limits_in_the_unit(data) {
            painter.addItem("rect", [100, 80, 140, 120])
            painter.currentShape = [2, 0]
            painter.confirmSettings([0.25, 0.95, 0.45, 25, 25, true, 30, -10])
            painter.temp_unit = data.unit
            painter.tempUnitChange("℃", data.unit)
            mouseClick(painter, 120 * 3, 100 * 3, Qt.RightButton)
            var popup = findChild(painter, "painter_settings_popup")
            tryCompare(popup, "opened", true, 15000)
            var high = findChild(popup.contentItem, "shape_high_input")
            var low = findChild(popup.contentItem, "shape_low_input")
            compare(high.text, data.high)
            compare(low.text, data.low)
            verify(high.acceptableInput && low.acceptableInput)
            var highLabel = findChild(popup.contentItem, "shape_high_label").text
            var lowLabel = findChild(popup.contentItem, "shape_low_label").text
            verify(highLabel !== lowLabel, highLabel)
            verify(highLabel.indexOf("(" + Units.sign(data.unit) + ")") > 0, highLabel)
            verify(lowLabel.indexOf("(" + Units.sign(data.unit) + ")") > 0, lowLabel)
            compare(popup.btn_confirm.enabled, true)
            // Confirmed unchanged, the limits stay what they were.
            mouseClick(popup.btn_confirm)
            var kept = painter.items_env_params["rect0"]
            fuzzyCompare(kept[6], Number(Measure.changeUnit("℃", data.unit, 30)), 1e-9)
            fuzzyCompare(kept[7], Number(Measure.changeUnit("℃", data.unit, -10)), 1e-9)
            tryCompare(popup, "visible", false, 15000)
            painter.tempUnitChange(data.unit, "℃")
            painter.temp_unit = "℃"
        }

        // The popup shows the shape's environment as the settings dialog
        // does: its temperatures in the unit shown, its emissivity and
        // humidity in percent; what is typed goes back into the record in
        // ℃ and as fractions, what is left as shown keeps its value, and
        // the inputs take the same ranges in every unit.
        function test_shape_settings_show_the_environment_as_the_settings_data() {
            return [{ tag: "℃", unit: "℃", sign: "°C", ta: "25.3", tu: "30.0", typed: ["50", "30", "50", "-20"], celsius: [50, -20],
                      outside: ["55.1", "-20.1"] },
                    { tag: "℉", unit: "℉", sign: "°F", ta: "77.5", tu: "86.0", typed: ["50", "30", "122", "-4"], celsius: [50, -20],
                      outside: ["131.1", "-4.1"] },
                    { tag: "K", unit: "K", sign: "K", ta: "298.5", tu: "303.2", typed: ["50", "30", "323.2", "253.2"],
                      celsius: [50.05, -19.95], outside: ["328.3", "253"] }]
        }

        function test_shape_settings_show_the_environment_as_the_settings(data) {
            painter.addItem("rect", [100, 80, 140, 120])
            painter.currentShape = [2, 0]
            var record = [0.25, 0.95, 0.45, 25.3, 30, false, Units.fromCelsius(data.unit, 30),
                          Units.fromCelsius(data.unit, 20)]
            painter.confirmSettings(record.slice())
            painter.temp_unit = data.unit
            mouseClick(painter, 120 * 3, 100 * 3, Qt.RightButton)
            var popup = findChild(painter, "painter_settings_popup")
            tryCompare(popup, "opened", true, 15000)
            var input = function (name) { return findChild(popup.contentItem, "shape_" + name + "_input") }
            var label = function (name) { return findChild(popup.contentItem, "shape_" + name + "_label").text }
            // As typed: the input keeps the binding that shows the next
            // shape's value.
            var type = function (name, text) {
                var field = input(name)
                field.remove(0, field.text.length)
                field.insert(0, text)
            }
            compare([input("ems").text, input("hum").text, input("ta").text, input("tu").text],
                    ["95", "45", data.ta, data.tu])
            verify(/ \(%\):$/.test(label("ems")) && / \(%\):$/.test(label("hum")), label("ems") + label("hum"))
            verify(label("ta").indexOf(" (" + data.sign + "):") > 0, label("ta"))
            verify(label("tu").indexOf(" (" + data.sign + "):") > 0, label("tu"))
            // Left as shown, the values stay what they were.
            compare(popup.values(), record)
            // The air above 55 ℃ and the reflection below -20 ℃ are refused.
            type("ta", data.outside[0])
            verify(!input("ta").acceptableInput && !popup.btn_confirm.enabled, data.outside[0])
            type("tu", data.outside[1])
            verify(!input("tu").acceptableInput, data.outside[1])
            var names = ["ems", "hum", "ta", "tu"]
            for (var i = 0; i < names.length; ++i)
                type(names[i], data.typed[i])
            verify(popup.btn_confirm.enabled)
            popup.btn_confirm.clicked()
            var kept = painter.items_env_params["rect0"]
            fuzzyCompare(kept[1], 0.5, 1e-9)
            fuzzyCompare(kept[2], 0.3, 1e-9)
            fuzzyCompare(kept[3], data.celsius[0], 1e-9)
            fuzzyCompare(kept[4], data.celsius[1], 1e-9)
            tryCompare(popup, "visible", false, 15000)
            painter.temp_unit = "℃"
        }

        function test_deleting_a_recorded_shape_asks_first() {
            painter.addItem("rect", [100, 80, 140, 120])
            painter.curve_recorded = fake_curves.is_recording_item
            ui_interation.clear()
            painter.deleteItem()
            var dialog = findChild(painter, "painter_recording_dialog")
            tryCompare(dialog, "opened", true, 15000)
            verify(quick_test.wait_for_frames(dialog.contentItem)) // laid out in the frame after it opens
            compare(sent().length, 0, "nothing removed before the answer")
            mouseClick(dialog.btn_cancle)
            tryCompare(dialog, "visible", false, 15000)
            compare(painter.map_items.rect.length, 1)
            painter.deleteItem()
            tryCompare(dialog, "opened", true, 15000)
            verify(quick_test.wait_for_frames(dialog.contentItem)) // laid out in the frame after it opens
            mouseClick(dialog.btn_confirm)
            compare(fake_curves.saved, ["rect0"])
            compare(sent(), [{ "del_rect": [] }])
            painter.curve_recorded = null
        }

        // The results are drawn at their pixels and coloured by the alarm: a
        // global alarm at 30 turns a highest of 35.0 red; off, it is white.
        function test_alarm_colour_on_the_canvas() {
            painter.addItem("rect", [100, 80, 140, 120])
            var results = [[], [], [[25.0, 35.0, 30.0, 105, 85, 120, 100]], [], [], [[20, 36, 28, 0, 0, 1, 1]], 1000]
            painter.global_temp_limit = [true, 30, 20]
            painter.prepareData(results)
            verify(quick_test.wait_for_frames(painter)) // drawn anew
            // Counted in the box the highest's text was drawn in.
            var box = function () {
                return painter.text_boxes.filter(function (b) { return b.text === "35.0°C" })[0]
            }
            verify(box())
            var img = grabImage(painter)
            var reds = 0
            var b = box()
            for (var x = Math.ceil(b.x); x < b.x + b.w; ++x) {
                for (var y = Math.ceil(b.y); y < b.y + b.h; ++y) {
                    var c = img.pixel(x, y)
                    if (c.r > 0.7 && c.g < 0.3 && c.b < 0.3)
                        ++reds
                }
            }
            verify(reds > 10, "red text beside the highest's marker: " + reds)
            painter.global_temp_limit = [false, 30, 20]
            verify(quick_test.wait_for_frames(painter)) // drawn anew
            img = grabImage(painter)
            reds = 0
            var whites = 0
            b = box()
            for (x = Math.ceil(b.x); x < b.x + b.w; ++x) {
                for (y = Math.ceil(b.y); y < b.y + b.h; ++y) {
                    c = img.pixel(x, y)
                    if (c.r > 0.7 && c.g < 0.3 && c.b < 0.3)
                        ++reds
                    if (c.r > 0.8 && c.g > 0.8 && c.b > 0.8)
                        ++whites
                }
            }
            compare(reds, 0)
            verify(whites > 10)
        }
    }
}
