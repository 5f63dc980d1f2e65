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
            compare(CurveLogic.axisLabels([20, -Infinity, 30, NaN, Infinity]), [30, 27.5, 25, 22.5, 20])
            compare(CurveLogic.axisLabels([-Infinity]), [5.0, 4.0, 3.0, 2.0, 1.0])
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
