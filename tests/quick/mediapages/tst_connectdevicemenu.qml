import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

Item {
    id: top
    width: 1000
    height: 400

    // The overlay's calls, each with the number of messages sent before it.
    QtObject {
        id: fake_painter
        property var log: []
        function note(name) { log.push([name, ui_interation.count]) }
        function deleteAllItem() { note("deleteAllItem") }
        function deleteItem() { note("deleteItem") }
        function reStore() { note("reStore") }
    }

    QtObject {
        id: fake_left_menu
        property bool rotate_enabled: true
        property var palettes: []
        function clickPalette(index) { palettes.push([index, ui_interation.count]) }
    }
    Item {
        id: fake_indicator
        visible: false
    }

    Component {
        id: bar_component
        ConnectDeviceMenu {
            width: 1000
            height: 50
            // Wired as the main window wires the bar.
            onSig_delete_all_shapes: fake_painter.deleteAllItem()
            onSig_undo_shape: fake_painter.deleteItem()
            onSig_redo_shape: fake_painter.reStore()
            onSig_palette: fake_left_menu.clickPalette(index)
            onSig_record_start: {
                fake_indicator.visible = true
                fake_left_menu.rotate_enabled = false
            }
        }
    }

    TestCase {
        name: "ConnectDeviceMenu"
        when: windowShown

        function init() {
            ui_interation.clear()
            fake_painter.log = []
            fake_left_menu.palettes = []
            fake_left_menu.rotate_enabled = true
            fake_indicator.visible = false
        }

        function sent() {
            return ui_interation.calls().map(function (c) { return [c.type, c.value] })
        }

        function create_bar() {
            var bar = createTemporaryObject(bar_component, top)
            verify(bar)
            bar.set_connect_device_menu_btn_status(true)
            return bar
        }

        function test_gain_tooltip_data() {
            return [
                // The high gain (state 1, the "H" icon) has the narrow range.
                { tag: "high gain in ℃", gain: 1, unit: "℃", text: "high quality -20°C~150°C" },
                { tag: "low gain in ℃", gain: 0, unit: "℃", text: "wide range 150°C~550°C" },
                { tag: "high gain in ℉", gain: 1, unit: "℉", text: "high quality -4°F~302°F" },
                { tag: "low gain in ℉", gain: 0, unit: "℉", text: "wide range 302°F~1022°F" },
                { tag: "high gain in K", gain: 1, unit: "K", text: "high quality 253.15K~423.15K" },
                { tag: "low gain in K", gain: 0, unit: "K", text: "wide range 423.15K~823.15K" }
            ]
        }
        function test_gain_tooltip(data) {
            var bar = create_bar()
            bar.temp_unit = data.unit
            bar.gain_status = data.gain
            compare(bar.gain_range_text, data.text)
            compare(bar.btn_set_gain.tip_text, data.text)
            // The icon names the same gain.
            verify(String(bar.btn_set_gain.img_source).indexOf(data.gain === 1 ? "high_gain" : "low_gain") >= 0)
        }

        // A click switches the state at once; the button stays disabled
        // until the reply, and a refused switch returns to the old state.
        function test_gain_click_data() {
            return [
                { tag: "accepted", reply: true, after: "high quality -20°C~150°C", gain: 1 },
                { tag: "refused", reply: false, after: "wide range 150°C~550°C", gain: 0 }
            ]
        }
        function test_gain_click(data) {
            var bar = create_bar()
            bar.gain_status = 0
            mouseClick(bar.btn_set_gain)
            compare(sent(), [[UiInteration.UI_CMD_SIG_SET_GAIN, 1]])
            compare(bar.gain_range_text, "high quality -20°C~150°C")
            verify(bar.popup_set_gain.opened || bar.popup_set_gain.visible)
            verify(!bar.btn_set_gain.enabled)
            mouseClick(bar.btn_set_gain)
            compare(ui_interation.count, 1, "a second click before the reply sends nothing")
            bar.gain_set_finished(data.reply)
            compare(bar.gain_status, data.gain)
            compare(bar.gain_range_text, data.after)
            verify(bar.btn_set_gain.enabled)
            tryVerify(function () { return !bar.popup_set_gain.visible }, 15000)
        }

        function test_vorn5_data() {
            return [
                { tag: "H at index 16", pn: "Vorn5" + "ABCDEFGHIJK" + "H" + "123", name: "Vorn5", gain: false },
                { tag: "S at index 16", pn: "Vorn5" + "ABCDEFGHIJK" + "S", name: "Vorn5 Pro", gain: true },
                { tag: "Vorn5 alone", pn: "Vorn5", name: "", gain: true },
                { tag: "H elsewhere", pn: "Vorn5H", name: "", gain: true },
                { tag: "other family", pn: "Korvane" + "ABCDEFGHI" + "H", name: "", gain: true }
            ]
        }
        function test_vorn5(data) {
            var bar = create_bar()
            compare(bar.judge_vorn5_vorn5pro(data.pn), data.name)
            compare(bar.btn_set_gain.enabled, data.gain)
            // Enabling the bar again keeps a model without gain switch locked.
            bar.set_connect_device_menu_btn_status(false)
            bar.set_connect_device_menu_btn_status(true)
            compare(bar.btn_set_gain.enabled, data.gain)
        }

        function test_button_enabling() {
            var bar = create_bar()
            var buttons = [bar.btn_cap, bar.btn_rec, bar.btn_ffc, bar.btn_set_gain]
            for (var round = 0; round < 2; ++round) {
                var on = round === 1
                bar.set_connect_device_menu_btn_status(on)
                for (var i = 0; i < buttons.length; ++i)
                    compare(buttons[i].enabled, on, buttons[i].objectName)
            }
            verify(bar.btn_undo.enabled, "undo does not depend on the camera")
            verify(!bar.btn_redo.enabled, "redo waits for an undo")
            mouseClick(bar.btn_undo)
            verify(bar.btn_redo.enabled)
            mouseClick(bar.btn_redo)
            verify(!bar.btn_redo.enabled)
            compare(fake_painter.log, [["deleteItem", 0], ["reStore", 0]])
            compare(ui_interation.count, 0)
        }

        function test_choose_device() {
            var bar = create_bar()
            bar.device_menu.add_item("Thermal Camera0", 0)
            bar.device_menu.add_item("Thermal Camera1", 1)
            compare(bar.device_menu.count, 2)
            bar.device_menu.open()
            tryVerify(function () { return bar.device_menu.opened }, 15000)
            var entry = bar.device_menu.itemAt(1)
            waitForRendering(bar)
            mouseClick(entry)
            compare(fake_painter.log, [["deleteAllItem", 0]], "shapes cleared before anything is sent")
            compare(sent(), [[UiInteration.UI_DEV_SIG_SEL, 1], [UiInteration.UI_DEV_SIG_START, 0]])
            compare(bar.cur_sel_dev_idx, 1)
            compare(fake_left_menu.palettes, [[2, 2]], "the iron-red palette after the messages")
            bar.device_menu.set_connected(1)
            verify(!bar.device_menu.itemAt(0).connect_icon_visible)
            verify(bar.device_menu.itemAt(1).connect_icon_visible)
            bar.device_menu.clean_all_item()
            compare(bar.device_menu.count, 0)
        }

        // The second press of a double click does what a click does, on
        // every button whose each press is an act of its own.
        function test_double_click_is_two_clicks() {
            var bar = create_bar()
            var captures = 0
            bar.sig_capture.connect(function () { ++captures })
            mouseDoubleClickSequence(bar.btn_cap)
            compare(captures, 2)
            mouseDoubleClickSequence(bar.btn_ffc)
            mouseDoubleClickSequence(bar.btn_rec)
            compare(sent(), [[UiInteration.UI_CMD_SIG_FFC_MANUAL, 0], [UiInteration.UI_CMD_SIG_FFC_MANUAL, 0],
                             [UiInteration.UI_REC_START, true], [UiInteration.UI_REC_STOP, 0]])
            verify(!bar.rec_status)
            mouseDoubleClickSequence(bar.btn_undo)
            compare(fake_painter.log, [["deleteItem", 4], ["deleteItem", 4]])
        }

        function test_styled_buttons_count_every_press_data() {
            return [{ tag: "BasicButton" }, { tag: "BasicIconButton" }, { tag: "BasicMenuButton" },
                    { tag: "HotmapButton" }]
        }
        function test_styled_buttons_count_every_press(data) {
            var button = createTemporaryQmlObject("import \"qrc:/ui\"; " + data.tag
                                                  + " { width: 100; height: 50; property int clicks: 0; onClicked: ++clicks }",
                                                  top)
            mouseDoubleClickSequence(button)
            mouseClick(button)
            compare(button.clicks, 3)
        }

        function test_record_toggle() {
            var bar = create_bar()
            mouseClick(bar.btn_rec)
            verify(bar.rec_status)
            verify(bar.btn_rec.checked)
            verify(fake_indicator.visible)
            verify(!fake_left_menu.rotate_enabled)
            mouseClick(bar.btn_rec)
            verify(!bar.rec_status)
            compare(sent(), [[UiInteration.UI_REC_START, true], [UiInteration.UI_REC_STOP, 0]])
        }
    }
}
