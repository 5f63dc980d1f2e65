import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/curvelogic.js" as CurveLogic

// The temperature curve panel with a recording fake of the relay. The
// panels are made inside a visible item, so that mouse events reach them.
Item {
    id: root
    width: 900
    height: 300

TestCase {
    id: test_case
    name: "BottomMenu"
    when: windowShown

    Component {
        id: panel
        BottomMenu {
            width: 900
            collapse_enabled: true
            collapse_checked: true
        }
    }

    // The toasts the panel asks for.
    QtObject {
        id: fake_toast
        property var shown: []
    }
    Connections {
        target: Toasts
        function onShowRequested(text, msleep) { fake_toast.shown.push([text, msleep]) }
    }

    // A result as the main window hands it over: per kind a list of
    // [lowest, highest, average, x, y, x, y], then the whole frame, then the time.
    function result(time, counts, base) {
        var r = []
        for (var k = 0; k < 6; ++k) {
            var list = []
            for (var j = 0; j < (counts[k] || 0); ++j)
                list.push([base + j, base + 10 + j, base + 5 + j, 1, 2, 3, 4])
            r.push(list)
        }
        r.push(time)
        return r
    }

    function chart_of(menu) { return findChild(menu, "curve_chart") }

    function init() {
        ui_interation.clear()
        fake_toast.shown = []
    }

    function test_one_point_per_time_stamp_data() {
        return [
            { tag: "point: highest only", counts: [1], lows: 0 },
            { tag: "line: highest and lowest", counts: [0, 1], lows: 2 },
        ]
    }

    function test_one_point_per_time_stamp(data) {
        var menu = createTemporaryObject(panel, root)
        menu.prepareData(result(100, data.counts, 20))   // lists the shape
        menu.prepareData(result(101, data.counts, 21))
        menu.prepareData(result(101, data.counts, 22))   // same time stamp
        menu.prepareData(result(102, data.counts, 23))
        var chart = chart_of(menu)
        compare(chart.series_h.length, 2)
        compare(chart.series_h[0], [101, 31])
        compare(chart.series_l.length, data.lows)
        // The time axis ends at the newest sample.
        compare(chart.min_X + chart.span_s, 102)
        // The value axis covers the values plotted once the chart has painted.
        tryVerify(function() { return chart.axisY_label[0] >= 33 && chart.axisY_label[chart.axisY_label.length - 1] <= (data.lows ? 21 : 31) }, 15000)
    }

    function test_recording_a_point_sends_forty_numbers() {
        var menu = createTemporaryObject(panel, root, { temp_unit: "℉" })
        menu.prepareData(result(1000, [2], 20))
        compare(menu.chartLabel, ["Point0", "Point1"])
        compare(findChild(menu, "curve_combo").displayText, "Point 0")
        var record = findChild(menu, "curve_record")
        verify(record.enabled)
        mouseClick(record)
        verify(menu.record_checked)
        verify(menu.is_recording_item("point0") && !menu.is_recording_item("point1"))
        for (var k = 1; k <= 10; ++k)
            menu.prepareData(result(1000 + k, [2], 20 + k))
        compare(findChild(menu, "curve_time").text, "00:00:10")
        mouseClick(record)
        verify(!menu.record_checked)
        compare(ui_interation.types(), [UiInteration.UI_TEMP_SIG_SET_UNIT, UiInteration.UI_TEMP_SIG_CURVE])
        compare(ui_interation.last_value(UiInteration.UI_TEMP_SIG_SET_UNIT), "℉")
        var curve = ui_interation.last_value(UiInteration.UI_TEMP_SIG_CURVE)
        compare(Object.keys(curve), ["Point0"])
        compare(curve["Point0"].length, 40)
        compare(curve["Point0"].slice(0, 4), [21, 31, 26, 1001])
        compare(curve["Point0"].slice(36), [30, 40, 35, 1010])
        // The core's answer says where the workbook went.
        compare(fake_toast.shown, [])
        menu.curve_saved({ "label": "Point0", "saved": true, "file": "/run/record/Point0_1.xlsx", "reason": "" })
        compare(fake_toast.shown, [["Temperature curve saved: /run/record/Point0_1.xlsx", 4000]])
    }

    // Recorded in ℃, then ℉ shown: the recording and the chart follow, so the
    // curve sent and the one drawn hold ℉ only.
    function test_a_unit_change_converts_the_recording_and_the_chart() {
        var menu = createTemporaryObject(panel, root)
        menu.prepareData(result(1, [0, 0, 1], 20))
        mouseClick(findChild(menu, "curve_record"))
        menu.prepareData(result(2, [0, 0, 1], 20))      // 20, 30, 25 ℃
        menu.temp_unit = "℉"
        compare(chart_of(menu).series_h, [[2, 86]])
        compare(chart_of(menu).series_l, [[2, 68]])
        menu.prepareData(result(3, [0, 0, 1], 68))      // 68, 78, 73 ℉, as the window hands them over
        menu.temp_unit = "K"
        mouseClick(findChild(menu, "curve_record"))
        compare(ui_interation.last_value(UiInteration.UI_TEMP_SIG_SET_UNIT), "K")
        var samples = ui_interation.last_value(UiInteration.UI_TEMP_SIG_CURVE)["Rectangle0"]
        var expected = [293.15, 303.15, 298.15, 2, 293.15, 46 / 1.8 + 273.15, 41 / 1.8 + 273.15, 3]
        compare(samples.length, expected.length)
        for (var i = 0; i < expected.length; ++i)
            fuzzyCompare(samples[i], expected[i], 1e-9)
    }

    // The core could not write the workbook: a recording the user stopped
    // goes on with its samples; one whose shape went is told lost; a
    // recording without a sample loses nothing.
    function test_an_unwritten_workbook_data() {
        return [
            { tag: "stopped by the user", results: 2, remove: false, recording: true,
              toast: "Temperature curve not saved: disk full. The recording goes on; stop it again to save it." },
            { tag: "shape removed", results: 2, remove: true, recording: false,
              toast: "Temperature curve not saved: disk full. Its samples are lost." },
            { tag: "no sample", results: 0, remove: false, recording: false,
              toast: "Temperature curve not saved: disk full" },
        ]
    }

    function test_an_unwritten_workbook(data) {
        var menu = createTemporaryObject(panel, root)
        menu.prepareData(result(1, [0, 1], 20))
        mouseClick(findChild(menu, "curve_record"))
        for (var k = 0; k < data.results; ++k)
            menu.prepareData(result(2 + k, [0, 1], 21 + k))
        if (data.remove)
            menu.prepareData(result(9, [0, 0], 20))
        else
            mouseClick(findChild(menu, "curve_record"))
        compare(ui_interation.count_of(UiInteration.UI_TEMP_SIG_CURVE), 1)
        menu.curve_saved({ "label": "Line0", "saved": false, "file": "", "reason": "disk full" })
        compare(fake_toast.shown.length, 1)
        compare(fake_toast.shown[0][0], data.toast)
        compare(menu.record_checked, data.recording)
        compare(menu.is_recording_item("line0"), data.recording)
        if (!data.recording)
            return
        compare(findChild(menu, "curve_time").text, "00:00:02")
        menu.prepareData(result(5, [0, 1], 30))
        mouseClick(findChild(menu, "curve_record"))
        compare(ui_interation.last_value(UiInteration.UI_TEMP_SIG_CURVE)["Line0"],
                [21, 31, 26, 2, 22, 32, 27, 3, 30, 40, 35, 5])
    }

    function test_whole_frame_is_plotted_not_recorded() {
        var menu = createTemporaryObject(panel, root, { enable_global_point: true })
        menu.prepareData(result(10, [0, 0, 0, 0, 0, 1], 15))
        menu.prepareData(result(11, [0, 0, 0, 0, 0, 1], 16))
        compare(menu.chartLabel, [""])
        compare(chart_of(menu).series_h.length, 1)
        mouseClick(findChild(menu, "curve_record"))
        verify(!menu.record_checked)
        menu.prepareData(result(12, [0, 0, 0, 0, 0, 1], 17))
        compare(ui_interation.count_of(UiInteration.UI_TEMP_SIG_CURVE), 0)
    }

    function test_combo_box_after_a_deletion() {
        var menu = createTemporaryObject(panel, root)
        var combo = findChild(menu, "curve_combo")
        menu.prepareData(result(1, [2, 1], 20))
        compare(menu.chartLabel, ["Point0", "Point1", "Line0"])
        combo.activated(1)                           // the user picks Point1
        compare(combo.displayText, "Point 1")
        menu.prepareData(result(2, [2, 1], 21))
        menu.prepareData(result(3, [2, 1], 22))
        compare(chart_of(menu).series_h.length, 2)
        // Another shape appears: the chosen one stays.
        menu.prepareData(result(4, [2, 2], 23))
        compare(combo.displayText, "Point 1")
        compare(chart_of(menu).series_h.length, 3)
        // The chosen shape goes: the chart clears, another shape is shown.
        menu.prepareData(result(5, [1, 2], 24))
        compare(chart_of(menu).series_h.length, 0)
        verify(combo.displayText === "Point 0" || combo.displayText === "Line 0")
        // Every shape goes: "None".
        menu.prepareData(result(6, [0, 0], 25))
        compare(combo.displayText, "None")
        verify(!findChild(menu, "curve_record").enabled)
    }

    function test_a_recorded_shape_that_goes_sends_its_curve() {
        var menu = createTemporaryObject(panel, root)
        menu.prepareData(result(1, [0, 0, 1], 20))
        mouseClick(findChild(menu, "curve_record"))
        menu.prepareData(result(2, [0, 0, 1], 21))
        menu.prepareData(result(3, [0, 0, 0], 22))
        compare(ui_interation.count_of(UiInteration.UI_TEMP_SIG_CURVE), 1)
        compare(ui_interation.last_value(UiInteration.UI_TEMP_SIG_CURVE)["Rectangle0"], [21, 31, 26, 2])
        verify(!menu.is_recording_item("rect0"))
    }

    // A press and moves in thirds of the distance, the button held.
    function drag(area, x, dx) {
        mousePress(area, x, 100)
        for (var k = 1; k <= 3; ++k)
            mouseMove(area, x + dx * k / 3, 100, -1, Qt.LeftButton)
    }

    function test_dragging_moves_the_time_axis() {
        var menu = createTemporaryObject(panel, root)
        menu.prepareData(result(500, [1], 20))
        menu.prepareData(result(501, [1], 20))
        var chart = chart_of(menu)
        var area = findChild(menu, "chart_drag_area")
        // The chart's width comes from the layout's first polish, which a busy
        // machine may not have run yet.
        waitForRendering(menu)
        tryVerify(function() { return chart.width > 200 && area.width === chart.width }, 15000)
        var step = chart.width / 20
        var start = chart.min_X
        // Three steps and a bit to the right: three seconds earlier. The axis
        // is waited for before the release, as the moves reach the area.
        drag(area, 100, step * 3 + 2)
        tryCompare(chart, "min_X", start - 3, 15000)
        mouseRelease(area, 100 + step * 3 + 2, 100)
        // Past the double-click interval, so the second press is a press of its own.
        wait(600)
        drag(area, 400, -(step * 2 + 2))
        tryCompare(chart, "min_X", start - 1, 15000)
        mouseRelease(area, 400 - (step * 2 + 2), 100)
        compare(chart.min_X, start - 1)
    }

    function test_logic() {
        compare(CurveLogic.durationText(3725), "01:02:05")
        compare(CurveLogic.labelOfShape("rect2", ["P", "L", "R", "C", "G"]), "R2")
        compare(CurveLogic.labelOfShape("global0", ["P", "L", "R", "C", "G"]), undefined)
    }
}
}
