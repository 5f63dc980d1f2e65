import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/units.js" as Units

// The colour bar's handles are grabbed where they are drawn: a press on the
// blue mark and a drag move that handle and send the new span.
Item {
    id: top
    width: 300
    height: 500

    PseudoColorBar {
        id: bar
        x: 100
        height: 460
    }

    TestCase {
        name: "ColorBarHandles"
        when: windowShown

        function init() {
            bar.temp_unit = "℃"
            bar.lowest_temp = 0
            bar.highest_temp = 100
            bar.showMode(false)
            bar.locked = false
            ui_interation.clear()
        }

        function test_drag_a_handle_by_its_mark_data() {
            return [
                { tag: "upper", which: "second", dy: 60, isothermal: false,
                  type: UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN },
                { tag: "lower", which: "first", dy: -60, isothermal: false,
                  type: UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN },
                { tag: "upper, isotherm", which: "second", dy: 60, isothermal: true,
                  type: UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN },
            ]
        }

        function test_drag_a_handle_by_its_mark(d) {
            bar.showMode(d.isothermal)
            ui_interation.clear()
            var range = findChild(bar, "color_bar_range")
            var handle = range[d.which].handle
            waitForRendering(bar)
            // The middle of the drawn mark, in the bar's coordinates.
            var p = handle.mapToItem(bar, handle.width / 2, handle.height / 2)
            verify(p.x >= 0 && p.x < bar.width, "the mark lies on the bar")
            mousePress(bar, p.x, p.y)
            for (var step = 1; step <= 6; ++step)
                mouseMove(bar, p.x, p.y + d.dy * step / 6)
            mouseRelease(bar, p.x, p.y + d.dy)
            var sent = ui_interation.values(d.type)
            verify(sent.length > 0, "a span was sent")
            var span = sent[sent.length - 1]
            compare(span, [bar.low_temp, bar.high_temp])
            if (d.which === "second") {
                verify(bar.high_temp < 90, "upper handle moved down: " + bar.high_temp)
                compare(bar.low_temp, 0)
            } else {
                verify(bar.low_temp > 10, "lower handle moved up: " + bar.low_temp)
                compare(bar.high_temp, 100)
            }
        }

        // Each handle shows its value with the unit shown, inside its mark;
        // the mark grows to the left, its tip stays on the bar, and it
        // keeps within the gap the bar leaves to the picture.
        function test_handles_show_their_unit_data() {
            return [
                { tag: "℃", unit: "℃", low: -10, high: 550 },
                { tag: "℉", unit: "℉", low: 14, high: 1022 },
                { tag: "K", unit: "K", low: 263.15, high: 823.15 },
            ]
        }
        function test_handles_show_their_unit(d) {
            bar.temp_unit = d.unit
            bar.lowest_temp = d.low
            bar.highest_temp = d.high
            bar.showMode(false)
            var range = findChild(bar, "color_bar_range")
            waitForRendering(bar)
            var handles = [range.first.handle, range.second.handle]
            for (var i = 0; i < handles.length; ++i) {
                var handle = handles[i]
                var label = findChild(handle, handle.objectName + "_text")
                compare(label.text, Units.fixed(i === 0 ? d.low : d.high, 1) + Units.sign(d.unit))
                compare(handle.text, label.text)
                verify(label.implicitWidth <= label.width, label.text + ": " + label.implicitWidth + " in " + label.width)
                var box = label.mapToItem(handle, 0, 0)
                verify(box.x >= 0 && box.x + label.width <= handle.width - handle.tip, label.text)
                var left = handle.mapToItem(bar, 0, 0).x
                var tip = handle.mapToItem(bar, handle.width, 0).x
                verify(left > -20, label.text + " starts at " + left)
                fuzzyCompare(tip, range.mapToItem(bar, range.leftPadding + range.availableWidth / 2, 0).x, 0.5)
                // The slider reaches over the whole mark.
                verify(range.mapToItem(bar, 0, 0).x <= left, label.text)
            }
        }

        // A click on the bar beside the handles, between them or beyond
        // them, moves no handle and sends nothing.
        function test_click_beside_the_handles_moves_nothing_data() {
            return [
                { tag: "between", at: 0.5 }, { tag: "above the upper", at: 0.05 },
                { tag: "below the lower", at: 0.95 },
            ]
        }
        function test_click_beside_the_handles_moves_nothing(d) {
            var range = findChild(bar, "color_bar_range")
            waitForRendering(bar)
            // Bring the handles in from the ends first, by their marks.
            var upper = range.second.handle
            var p = upper.mapToItem(bar, upper.width / 2, upper.height / 2)
            mouseDrag(bar, p.x, p.y, 0, 60)
            var lower = range.first.handle
            p = lower.mapToItem(bar, lower.width / 2, lower.height / 2)
            mouseDrag(bar, p.x, p.y, 0, -60)
            var low = bar.low_temp
            var high = bar.high_temp
            verify(low > 0 && high < 100, low + " .. " + high)
            ui_interation.clear()
            var x = range.x + range.leftPadding + range.availableWidth / 2
            var y = range.y + range.topPadding + range.availableHeight * d.at
            mouseClick(bar, x, y)
            wait(50)
            compare(bar.low_temp, low)
            compare(bar.high_temp, high)
            compare(ui_interation.count, 0)
        }

        // The lock's tip names what a click on it does.
        function test_lock_tip_names_the_click_data() {
            return [
                { tag: "locked", locked: true, tip: "Unlock", after: "Lock" },
                { tag: "unlocked", locked: false, tip: "Lock", after: "Unlock" }
            ]
        }
        function test_lock_tip_names_the_click(d) {
            bar.locked = d.locked
            var lock = findChild(bar, "color_bar_lock")
            compare(lock.tip_text, d.tip)
            mouseClick(lock)
            compare(bar.locked, !d.locked)
            compare(lock.tip_text, d.after)
        }

        function test_locked_bar_keeps_its_handles() {
            bar.locked = true
            var range = findChild(bar, "color_bar_range")
            var handle = range.second.handle
            var p = handle.mapToItem(bar, handle.width / 2, handle.height / 2)
            mouseDrag(bar, p.x, p.y, 0, 60)
            compare(bar.high_temp, 100)
            compare(ui_interation.count, 0)
        }
    }
}
