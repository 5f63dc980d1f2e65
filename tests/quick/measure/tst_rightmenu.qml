import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui"
import "qrc:/ui/measure.js" as Measure

// The alarm and burst panel, driven through its inputs and the results the
// main window hands it.
Item {
    id: root
    width: 400
    height: 900

    RightMenu {
        id: panel
        height: parent.height
    }

    SignalSpy { id: alarm_spy; target: panel; signalName: "alarm_parems" }
    SignalSpy { id: capture_spy; target: panel; signalName: "sig_capture" }
    Component { id: label_component; AlarmPanelText {} }
    Component { id: section_component; AlarmPanelSection {} }
    Component { id: button_component; AlarmPanelButton {} }

    TestCase {
        name: "RightMenu"
        when: windowShown

        function results(highest, lowest, stamp) {
            return [[], [], [], [], [], [[lowest, highest, 30, 0, 0, 1, 1]], stamp]
        }

        function setText(name, text) {
            var input = findChild(panel, name)
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < text.length; ++i)
                keySequence(text[i])
            return input
        }

        function init() {
            alarm_spy.clear()
            capture_spy.clear()
            if (panel.width <= 20)
                mouseClick(panel.toggle)
        }

        // Labels wrap between words; a word wider than its line makes the
        // font smaller instead of being cut in two.
        function test_labels_fit_their_width_data() {
            return [
                { tag: "english, wrapped", text: "Maximum number of burst shots", width: 200, full: true },
                { tag: "german compound", text: "Übertemperaturalarm", width: 140, full: false },
                { tag: "unit glued on", text: "Obere Temperaturgrenze(℃)", width: 160, full: false },
                { tag: "japanese", text: "温度超過アラーム", width: 140, full: true },
            ]
        }

        function test_labels_fit_their_width(d) {
            var label = createTemporaryObject(label_component, root, { text: d.text, width: d.width })
            verify(label.contentWidth <= d.width + 0.5, "text " + label.contentWidth + " wide")
            compare(label.font.pointSize === 12, d.full, "size " + label.font.pointSize)
            verify(label.font.pointSize >= 7)
        }

        // A section title stays one line in its 30-high header; a confirm
        // button grows to its translated text.
        function test_header_and_button_hold_long_texts() {
            var section = createTemporaryObject(section_component, root,
                                                { objectName: "long", title: "Температурная тревога" })
            var title = findChild(section, "long_title")
            compare(title.lineCount, 1)
            verify(title.contentWidth <= title.width + 0.5, "title " + title.contentWidth + " wide")
            compare(section.height, 30)

            var button = createTemporaryObject(button_component, root, { text: "Подтвердить" })
            verify(button.width > 100)
            verify(!button.contentItem.truncated)
            button.text = "OK"
            compare(button.width, 100)
        }

        function test_alarm_switch_emits_its_state() {
            var sw = findChild(panel, "alarm_switch")
            mouseClick(sw)
            compare(alarm_spy.count, 1)
            compare(Array.prototype.slice.call(alarm_spy.signalArguments[0]), ["30", "#ff0000", "20", "#0000ff", true])
            mouseClick(sw)
            compare(alarm_spy.signalArguments[1][4], false)
            compare(findChild(panel, "alarm_upper_input").text, "30", "the limits stay")
        }

        // Stamps from `first` to `last`, each reported twice, at 35 ℃; the
        // stamps that took a shot.
        function shots_between(first, last) {
            var shots = []
            for (var t = first; t <= last; ++t) {
                for (var twice = 0; twice < 2; ++twice) {
                    var before = capture_spy.count
                    panel.prepareData(results(35, 24, t))
                    if (capture_spy.count > before) {
                        shots.push(t)
                        panel.snap_done = true // the snapshot's answer
                    }
                }
            }
            return shots
        }

        // 5 s period, 3 shots, high limit 30 ℃, a frame at 35 ℃ every
        // second: three shots on multiples of 5, then none; a stamp reported
        // twice shoots once. The count goes down beside the maximum, which
        // keeps the user's number: Confirm starts the same burst again.
        function test_burst_five_seconds_three_shots() {
            mouseClick(findChild(panel, "snap_high_switch"))
            setText("snap_interval_input", "5")
            setText("snap_max_input", "3")
            var confirm = findChild(panel, "burst_confirm")
            var left = findChild(panel, "snap_shots_left")
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(panel.auto_snap_params, [5, 3])
            compare(panel.enable_auto_snap, [true, false])
            verify(left.visible)
            compare(left.text, "Shots left: 3")
            compare(shots_between(2001, 2030), [2005, 2010, 2015])
            compare(left.text, "Shots left: 0")
            compare(panel.snap_done, false)
            var max = findChild(panel, "snap_max_input")
            compare(max.text, "3")
            verify(max.acceptableInput)
            compare(confirm.enabled, true)
            mouseClick(confirm)
            compare(panel.auto_snap_params, [5, 3])
            compare(left.text, "Shots left: 3")
            compare(shots_between(2031, 2060), [2035, 2040, 2045])
            mouseClick(findChild(panel, "snap_high_switch"))
            mouseClick(confirm)
            verify(!left.visible, "no burst applied")
            setText("snap_max_input", "80")
            mouseClick(confirm)
            compare(panel.auto_snap_params, [5, 80])
        }

        function test_invalid_burst_inputs_keep_confirm_disabled_data() {
            return [
                { tag: "interval 0", name: "snap_interval_input", text: "0" },
                { tag: "interval 61", name: "snap_interval_input", text: "61" },
                { tag: "101 shots", name: "snap_max_input", text: "101" }
            ]
        }
        function test_invalid_burst_inputs_keep_confirm_disabled(d) {
            setText(d.name, d.text)
            compare(findChild(panel, "burst_confirm").enabled, false)
            setText(d.name, "10")
            compare(findChild(panel, "burst_confirm").enabled, true)
        }

        // A limit near the top of the range stays acceptable in every unit,
        // so Confirm stays on after a unit change.
        function test_high_limit_holds_in_every_unit() {
            mouseClick(findChild(panel, "snap_high_switch"))
            setText("snap_high_input", "500")
            var confirm = findChild(panel, "burst_confirm")
            compare(confirm.enabled, true)
            var steps = [["℃", "℉", "932"], ["℉", "K", "773.15"], ["K", "℃", "500"]]
            for (var i = 0; i < steps.length; ++i) {
                panel.temp_unit = steps[i][1]
                panel.tempUnitChange(steps[i][0], steps[i][1])
                compare(findChild(panel, "snap_high_input").text, steps[i][2])
                verify(findChild(panel, "snap_high_input").acceptableInput, steps[i][1])
                tryCompare(confirm, "enabled", true, 15000)
            }
            setText("snap_high_input", "30")
            mouseClick(findChild(panel, "snap_high_switch"))
        }

        function test_unit_change_converts_the_limits() {
            var applied = panel.auto_snap_temp
            panel.tempUnitChange("℃", "℉")
            compare(findChild(panel, "alarm_upper_input").text, "86")
            compare(findChild(panel, "snap_low_input").text, "77")
            // The burst compares with results in the shown unit.
            compare(panel.auto_snap_temp, [Number(Measure.changeUnit("℃", "℉", applied[0])),
                                           Number(Measure.changeUnit("℃", "℉", applied[1]))])
            panel.tempUnitChange("℉", "℃")
            compare(findChild(panel, "alarm_upper_input").text, "30")
            compare(panel.auto_snap_temp, applied)
        }

        // Cancel after two picks gives back the colour before the second.
        function test_colour_popup_cancel() {
            mouseClick(findChild(panel, "alarm_switch"))
            mouseClick(findChild(panel, "alarm_upper_swatch"))
            var popup = findChild(panel, "alarm_color_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            mouseClick(findChild(popup.contentItem, "alarm_color_green"))
            mouseClick(findChild(popup.contentItem, "alarm_color_cyan"))
            compare(String(panel.high_temp_alarm_color), "#00ffff")
            mouseClick(popup.btn_cancle)
            compare(String(panel.high_temp_alarm_color), "#008000")
            tryCompare(popup, "visible", false, 15000)
            mouseClick(findChild(panel, "alarm_upper_swatch"))
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem)) // laid out in the frame after it opens
            var wheel = findChild(popup.contentItem, "alarm_color_wheel")
            tryCompare(wheel, "available", true, 15000)
            verify(quick_test.wait_for_frames(wheel))
            mouseClick(findChild(wheel, "alarm_color_wheel_area"), 290, 100)
            alarm_spy.clear()
            mouseClick(popup.btn_confirm)
            compare(alarm_spy.count, 1)
            compare(alarm_spy.signalArguments[0][4], true)
            verify(String(panel.high_temp_alarm_color) !== "#008000", "the wheel's colour")
            panel.high_temp_alarm_color = "red"
            mouseClick(findChild(panel, "alarm_switch"))
        }
    }
}
