import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

// The left tool bar and the colour bar, clicked for real, checked through
// the messages they send to the core.
Item {
    id: root
    width: 900
    height: 760

    LeftMenu {
        id: left_menu
        height: parent.height
        temp_unit: "℃"
        onGradientChanged: color_bar.gradient = type
        onSig_color_bar_off: color_bar.hideBar()
        onSig_color_bar_mode: color_bar.showMode(isothermal)
        onSig_color_bar_spans: color_bar.resendSpans()
        onSig_env_params: {
            painter.default_env_params = env
            painter.resendItems()
        }
        onDeleteItem: painter.deleteAllItem()
        onSig_unit_changed: {
            color_bar.tempUnitChange(last_unit, new_unit)
            temp_unit = new_unit
        }
    }
    PainterItems {
        id: painter
        enable_global_point: left_menu.global_temp_checked
        x: 60
        width: 512
        height: 384
    }
    PseudoColorBar {
        id: color_bar
        x: 600
        height: 600
        temp_unit: left_menu.temp_unit
    }

    Component { id: spy_component; SignalSpy {} }
    SignalSpy { id: item_spy; target: left_menu; signalName: "itemType" }
    SignalSpy { id: gradient_spy; target: left_menu; signalName: "gradientChanged" }

    TestCase {
        name: "LeftMenu"
        when: windowShown

        function init() {
            ui_interation.clear()
            item_spy.clear()
        }

        function messages() {
            return ui_interation.calls().map(function(c) { return [c.type, c.value] })
        }

        function clickItem(name) {
            var item = findChild(root, name)
            verify(item, name)
            mouseClick(item)
            return item
        }

        function test_tools_exclusive_and_uncheck() {
            clickItem("tool_rect")
            clickItem("tool_point")
            compare(findChild(root, "tool_rect").checked, false)
            clickItem("tool_point")
            compare(item_spy.count, 3)
            compare([item_spy.signalArguments[0][0], item_spy.signalArguments[1][0], item_spy.signalArguments[2][0]],
                    ["rect", "point", "none"])
        }

        // A pick from the menu changes the colours only: the colour bar and
        // the isotherm keep their mode and span.
        function test_palette_pick() {
            clickItem("tool_palette")
            var menu = findChild(root, "palette_menu")
            tryCompare(menu, "opened", true, 15000)
            var entry = findChild(menu.contentItem, "palette_Rainbow")
            verify(entry)
            mouseClick(entry)
            compare(messages(), [[UiInteration.UI_CMD_SIG_SET_PALETTE, "500"]])
            compare(gradient_spy.signalArguments[gradient_spy.count - 1][0], "qrc:/image/palette/Rainbow.png")
            compare(color_bar.gradient, "qrc:/image/palette/Rainbow.png")
        }

        function test_temp_bar_modes_and_off() {
            color_bar.lowest_temp = 20
            color_bar.highest_temp = 40
            clickItem("tool_temp_bar")
            tryCompare(findChild(root, "temp_bar_menu"), "opened", true, 15000)
            clickItem("temp_bar_iso")
            verify(color_bar.visible)
            compare(color_bar.pseudo_mode, true)
            compare(messages(), [[UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [20, 40]],
                                 [UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [20, 40]]])
            ui_interation.clear()
            clickItem("tool_temp_bar")
            tryCompare(findChild(root, "temp_bar_menu"), "opened", true, 15000)
            clickItem("temp_bar_off")
            verify(!color_bar.visible)
            var m = messages()
            compare(m.slice(m.length - 2), [[UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [-273.15, 500]],
                                            [UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [-273.15, 500]]])
        }

        // The environment record carries ℃ whatever unit is shown.
        function test_environment_record_in_celsius_data() {
            return [
                { tag: "℉ atmospheric 77", unit: "℉", entry: "atmos", v: 77, index: 3, want: 25 },
                { tag: "K reflected 323.2", unit: "K", entry: "ref", v: 323.2, index: 4, want: 50.05 },
                { tag: "℃ atmospheric 30.04", unit: "℃", entry: "atmos", v: 30.04, index: 3, want: 30 },
                { tag: "emissivity 87.4 %", unit: "℃", entry: "ems", v: 87.4, index: 1, want: 0.87 },
                { tag: "distance 1.234", unit: "℃", entry: "dist", v: 1.234, index: 0, want: 1.23 }
            ]
        }
        function test_environment_record_in_celsius(d) {
            left_menu.temp_unit = d.unit
            var popup = findChild(root, "env_settings_popup")
            ui_interation.clear()
            popup.change(d.entry, d.v)
            var m = messages()
            compare(m[m.length - 1][0], UiInteration.UI_CMD_SIG_SET_PARAM_ENV)
            fuzzyCompare(m[m.length - 1][1][d.index], d.want, 1e-6)
            compare(painter.default_env_params[d.index], m[m.length - 1][1][d.index])
            left_menu.temp_unit = "℃"
        }

        function test_click_palette_by_index() {
            left_menu.clickPalette(2)
            compare(messages()[2], [UiInteration.UI_CMD_SIG_SET_PALETTE, "300"])
        }

        // A camera's start (the device bar's pick by index) sends the spans
        // the colour bar shows: every temperature while it is hidden; in
        // isothermal mode the handles' span and the bounds for the stretch.
        function test_camera_pick_sends_the_bar_spans() {
            color_bar.hideBar()
            ui_interation.clear()
            left_menu.clickPalette(2)
            compare(messages().slice(3), [[UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [-273.15, 500]],
                                          [UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [-273.15, 500]]])
            color_bar.lowest_temp = 20
            color_bar.highest_temp = 40
            color_bar.showMode(true)
            color_bar.moveHandle(true, 25)
            ui_interation.clear()
            left_menu.clickPalette(2)
            compare(messages().slice(3), [[UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [25, 40]],
                                          [UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [20, 40]]])
            color_bar.hideBar()
        }

        function test_settings_sharpness_as_text() {
            var popup = findChild(root, "env_settings_popup")
            popup.change("sharpness", 200.4)
            compare(messages(), [[UiInteration.UI_IM_SHARPNESS_SET, "200"]])
        }

        function test_unit_radio_converts_the_colour_bar() {
            color_bar.lowest_temp = 20
            color_bar.highest_temp = 40
            color_bar.showMode(false)
            ui_interation.clear()
            findChild(root, "tool_settings").clicked()
            var popup = findChild(root, "env_settings_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            var radio = findChild(popup.contentItem, "unit_1")
            mouseClick(radio)
            compare(left_menu.temp_unit, "℉")
            fuzzyCompare(color_bar.lowest_temp, 68, 1e-6)
            fuzzyCompare(color_bar.high_temp, 104, 1e-6)
            compare(messages().length, 0, "a unit change sends nothing")
            mouseClick(findChild(popup.contentItem, "unit_0"))
            fuzzyCompare(color_bar.high_temp, 40, 1e-6)
            popup.close()
        }

        // Moving the upper handle onto the lower one leaves them 0.1 apart;
        // the span goes to the mode's message in ℃.
        function test_handles_stay_apart() {
            left_menu.temp_unit = "℃"
            color_bar.lowest_temp = 0
            color_bar.highest_temp = 100
            color_bar.showMode(false)
            ui_interation.clear()
            color_bar.moveHandle(true, 30.04)
            color_bar.moveHandle(false, 30)
            fuzzyCompare(color_bar.low_temp, 30, 1e-9)
            fuzzyCompare(color_bar.high_temp, 30.1, 1e-9)
            var m = messages()
            compare(m[1][0], UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN)
            fuzzyCompare(m[1][1][1], 30.1, 1e-9)
            color_bar.showMode(true)
            ui_interation.clear()
            color_bar.moveHandle(true, 50)
            compare(messages()[0][0], UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN)
        }

        // A press on the middle of a handle's arrow takes the handle: the
        // lower one dragged up raises the isotherm's lower bound.
        function test_handle_dragged_by_its_middle() {
            left_menu.temp_unit = "℃"
            color_bar.lowest_temp = 0
            color_bar.highest_temp = 100
            color_bar.showMode(true)
            color_bar.locked = false
            ui_interation.clear()
            var range = findChild(color_bar, "color_bar_range")
            var handle = range.first.handle
            var from = handle.mapToItem(root, handle.width / 2, handle.height / 2)
            mousePress(root, from.x, from.y)
            for (var i = 1; i <= 4; ++i)
                mouseMove(root, from.x, from.y - i * range.height / 8)
            mouseRelease(root, from.x, from.y - range.height / 2)
            color_bar.locked = true
            verify(color_bar.low_temp > 30, "lower bound " + color_bar.low_temp)
            var m = messages()
            verify(m.length > 0)
            compare(m[m.length - 1][0], UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN)
            fuzzyCompare(m[m.length - 1][1][0], color_bar.low_temp, 1e-9)
        }

        function test_edit_dialog_needs_high_above_low() {
            color_bar.locked = false
            findChild(root, "color_bar_edit").clicked()
            var popup = findChild(root, "color_bar_edit_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            var high = findChild(popup.contentItem, "color_bar_high_input")
            var low = findChild(popup.contentItem, "color_bar_low_input")
            high.text = "40.0"
            low.text = "40.0"
            compare(popup.btn_confirm.enabled, false)
            low.text = "12.5"
            compare(popup.btn_confirm.enabled, true)
            ui_interation.clear()
            mouseClick(popup.btn_confirm)
            compare(color_bar.low_temp, 12.5)
            compare(color_bar.high_temp, 40)
            compare(messages().length, 1)
            color_bar.locked = true
        }

        // The manual limits are taken in the unit shown: -10 to 550 ℃ there,
        // and the core gets them in ℃.
        function test_edit_dialog_takes_the_unit_shown_data() {
            return [
                { tag: "600 ℉", unit: "℉", high: "600", low: "32", ok: true, celsius: 315.5556 },
                { tag: "1030 ℉", unit: "℉", high: "1030", low: "32", ok: false },
                { tag: "800 K", unit: "K", high: "800", low: "273.2", ok: true, celsius: 526.85 },
                { tag: "low 250 K", unit: "K", high: "300", low: "250", ok: false },
                { tag: "550 ℃", unit: "℃", high: "550", low: "0", ok: true, celsius: 550 },
                { tag: "600 ℃", unit: "℃", high: "600", low: "0", ok: false }
            ]
        }
        function test_edit_dialog_takes_the_unit_shown(d) {
            left_menu.temp_unit = d.unit
            color_bar.locked = false
            findChild(root, "color_bar_edit").clicked()
            var popup = findChild(root, "color_bar_edit_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            findChild(popup.contentItem, "color_bar_high_input").text = d.high
            findChild(popup.contentItem, "color_bar_low_input").text = d.low
            compare(popup.btn_confirm.enabled, d.ok)
            if (d.ok) {
                ui_interation.clear()
                mouseClick(popup.btn_confirm)
                var m = messages()
                compare(m.length, 1)
                fuzzyCompare(m[0][1][1], d.celsius, 1e-3)
            } else {
                mouseClick(popup.btn_cancle)
            }
            tryCompare(popup, "visible", false, 15000)
            color_bar.locked = true
            left_menu.temp_unit = "℃"
        }

        function test_delete_all_after_confirmation() {
            painter.addItem("point", [5, 5])
            painter.addItem("rect", [10, 10, 50, 50])
            clickItem("tool_global")
            verify(painter.enable_global_point)
            ui_interation.clear()
            var spy = createTemporaryObject(spy_component, root, { target: left_menu, signalName: "deleteItem" })
            clickItem("tool_delete")
            var popup = findChild(root, "delete_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            mouseClick(popup.btn_confirm)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "all")
            verify(!painter.enable_global_point)
            compare(findChild(root, "tool_global").checked, false)
            compare(messages().length, 2)
        }
    }
}
