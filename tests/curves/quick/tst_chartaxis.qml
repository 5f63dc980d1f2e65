import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui"
import "qrc:/ui/curvelogic.js" as CurveLogic

// The curve chart's time labels: every second tick where there is room;
// in a narrow chart (the smallest window's) fewer labels, never one over
// another and none beyond the chart's edges.
Item {
    id: root
    width: 1000
    height: 300

    BasicCharts {
        id: chart
        height: 250
    }

    TestCase {
        name: "ChartTimeAxis"
        when: windowShown

        function test_time_labels_stay_apart_data() {
            return [
                { tag: "smallest window", width: 496, every: 0 },
                { tag: "default window", width: 950, every: 2 }
            ]
        }
        // Values shown as out of range do not stretch the value axis.
        function test_values_out_of_range_stay_off_the_axis() {
            compare(CurveLogic.axisLabels([20, -Infinity, 30, NaN, Infinity]), [30, 28, 26, 24, 22, 20])
            compare(CurveLogic.axisLabels([-Infinity]), [5, 4, 3, 2, 1])
        }

        // The value axis in round steps (1, 2 or 5 times a power of ten)
        // from a multiple of its step below the values to one above them,
        // in at most six steps, each label with the decimals its step needs.
        function test_value_axis_has_round_steps_data() {
            return [
                { tag: "tenths of a degree", values: [81.9, 82.3, 82.9], labels: ["83.0", "82.8", "82.6", "82.4", "82.2", "82.0", "81.8"] },
                { tag: "kelvin", values: [355.3, 355.8], labels: ["355.8", "355.7", "355.6", "355.5", "355.4", "355.3"] },
                { tag: "ten degrees", values: [20, 30], labels: ["30", "28", "26", "24", "22", "20"] },
                { tag: "flat", values: [25.3], labels: ["25.8", "25.6", "25.4", "25.2", "25.0", "24.8"] },
                { tag: "flat whole", values: [20], labels: ["20.6", "20.4", "20.2", "20.0", "19.8", "19.6", "19.4"] },
                { tag: "below zero", values: [-12.4, 3.1], labels: ["5", "0", "-5", "-10", "-15"] },
                { tag: "hot and cold", values: [4.7, 81.2], labels: ["100", "80", "60", "40", "20", "0"] },
                { tag: "the whole range", values: [-4, 1022], labels: ["1500", "1000", "500", "0", "-500"] }
            ]
        }
        function test_value_axis_has_round_steps(d) {
            var labels = CurveLogic.axisLabels(d.values)
            compare(labels.map(function (v) { return CurveLogic.axisText(labels, v) }), d.labels)
        }

        function test_time_labels_stay_apart(d) {
            chart.time_label_boxes = []
            chart.width = d.width
            chart.min_X = 1700000000
            tryVerify(function () { return chart.time_label_boxes.length > 0 }, 5000)
            if (d.every)
                compare(chart.time_label_every, d.every)
            var boxes = chart.time_label_boxes
            compare(boxes.length, Math.floor((chart.time_ticks - 1) / chart.time_label_every) + 1)
            for (var i = 0; i < boxes.length; ++i) {
                verify(boxes[i][0] >= 0 && boxes[i][0] + boxes[i][1] <= chart.width, "label " + i + " inside")
                if (i > 0)
                    verify(boxes[i - 1][0] + boxes[i - 1][1] + 2 <= boxes[i][0],
                           "label " + (i - 1) + " " + boxes[i - 1] + " clear of label " + i + " " + boxes[i])
            }
        }
    }
}
