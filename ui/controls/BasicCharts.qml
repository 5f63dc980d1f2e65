import QtQuick 2.15
import "curvelogic.js" as CurveLogic
import "units.js" as Units

// The curve chart: highest temperature in red and lowest in Theme.low_curve over
// a 60-second time axis, the value axis following the recent values.
// Dragging sideways moves the time axis a second per twentieth of the
// width.
Item {
    id: chart

    // Lists of [time, temperature].
    property var series_h: []
    property var series_l: []
    // Left edge of the time axis, in seconds since the epoch.
    property real min_X: 0
    // Value axis labels from top to bottom, in round steps.
    property var axisY_label: [5, 4, 3, 2, 1]
    readonly property real max_Y: axisY_label[0]
    readonly property real min_Y: axisY_label[axisY_label.length - 1]
    // Room above the plot for the legend; more where the legend takes two lines.
    property int margin_top: 20
    readonly property int margin_right: 30
    readonly property int margin_bottom: 30
    // The unit of the values, written after each value axis label; the
    // labels' room is as wide as the widest of them.
    property string unit: "℃"
    readonly property var axis_texts: axisY_label.map(function (v) {
        return CurveLogic.axisText(chart.axisY_label, v) + Units.sign(chart.unit)
    })
    readonly property int margin_left: Math.max(40, Math.ceil(Math.max.apply(null, axis_texts.map(function (t) {
        return axis_metrics.advanceWidth(t)
    }))) + 8)
    readonly property real span_s: 60
    readonly property int time_ticks: 21
    // Recent values that set the value axis at the next repaint.
    property var recent_values: []
    // Ticks from one time label to the next in the last drawing: every
    // second tick, or fewer labels where the chart is too narrow for them.
    property int time_label_every: 2
    // Boxes [x, width] of the time labels of the last drawing.
    property var time_label_boxes: []

    // A new result of the shape shown: low is undefined for points.
    function append(time, high, low) {
        series_h.push([time, high])
        CurveLogic.pushWindow(recent_values, high, CurveLogic.windowLimit * 2)
        if (low !== undefined) {
            series_l.push([time, low])
            CurveLogic.pushWindow(recent_values, low, CurveLogic.windowLimit * 2)
        }
        series_hChanged()
        series_lChanged()
        // The newest sample at the right end of the 60-second axis.
        min_X = time - span_s
        canvas.requestPaint()
    }

    function clear() {
        series_h = []
        series_l = []
        recent_values = []
        canvas.requestPaint()
    }

    // The unit shown changed: every value plotted follows it, so that the
    // curve never joins values of two units.
    function convertValues(convert) {
        var point = function (p) { return [p[0], convert(p[1])] }
        series_h = series_h.map(point)
        series_l = series_l.map(point)
        recent_values = recent_values.map(convert)
        // Round steps of the new unit, over the same values.
        axisY_label = CurveLogic.axisLabels(recent_values.length > 0 ? recent_values
                                                                    : [convert(min_Y), convert(max_Y)])
        canvas.requestPaint()
    }

    onMin_XChanged: canvas.requestPaint()
    onUnitChanged: canvas.requestPaint()

    FontMetrics {
        id: axis_metrics
        font.family: "sans-serif"
        font.pixelSize: 14
    }

    Canvas {
        id: canvas
        objectName: "chart_canvas"
        anchors.fill: parent

        function xOf(t, plotW) {
            return chart.margin_left + (t - chart.min_X) / chart.span_s * plotW
        }
        function yOf(v, plotH) {
            return chart.margin_top + (chart.max_Y - v) / (chart.max_Y - chart.min_Y) * plotH
        }
        function drawSeries(ctx, series, colour, plotW, plotH) {
            ctx.strokeStyle = colour
            ctx.lineWidth = 2
            ctx.beginPath()
            var started = false
            for (var i = 0; i < series.length; ++i) {
                var t = series[i][0]
                if (t < chart.min_X || t > chart.min_X + chart.span_s)
                    continue
                var x = xOf(t, plotW)
                var y = yOf(series[i][1], plotH)
                if (started)
                    ctx.lineTo(x, y)
                else
                    ctx.moveTo(x, y)
                started = true
            }
            ctx.stroke()
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            var plotW = width - chart.margin_left - chart.margin_right
            var plotH = height - chart.margin_top - chart.margin_bottom
            var bottom = chart.margin_top + plotH
            ctx.font = "14px sans-serif"
            ctx.strokeStyle = Theme.chart_axis
            ctx.fillStyle = Theme.chart_axis
            ctx.lineWidth = 1
            ctx.beginPath()
            ctx.moveTo(chart.margin_left, chart.margin_top)
            ctx.lineTo(chart.margin_left, bottom)
            ctx.lineTo(chart.margin_left + plotW, bottom)
            // Value axis: a tick and label at every step, a grid line at
            // every step above the time axis.
            var steps = Math.max(1, chart.axis_texts.length - 1)
            for (var k = 0; k <= steps; ++k) {
                var y = chart.margin_top + plotH * k / steps
                ctx.moveTo(chart.margin_left - 5, y)
                ctx.lineTo(chart.margin_left, y)
                if (k < steps) {
                    ctx.moveTo(chart.margin_left, y)
                    ctx.lineTo(chart.margin_left + plotW, y)
                }
                ctx.fillText(chart.axis_texts[k], 2, y + 5)
            }
            // Time axis: 21 ticks, every second one labelled where the
            // labels fit side by side, else every fourth, fifth or tenth;
            // the last label is kept inside the chart.
            var labelW = ctx.measureText("00:00:00").width
            var tickW = plotW / (chart.time_ticks - 1)
            var every = [2, 4, 5, 10, 20].find(function (n) { return n * tickW >= labelW + 6 })
            every = every === undefined ? 20 : every
            var boxes = []
            for (var t = 0; t < chart.time_ticks; ++t) {
                var x = chart.margin_left + tickW * t
                ctx.moveTo(x, bottom)
                ctx.lineTo(x, bottom + (t % 2 === 0 ? 6 : 3))
                if (t % every === 0) {
                    var text = CurveLogic.clockText(chart.min_X + chart.span_s * t / (chart.time_ticks - 1))
                    var w = ctx.measureText(text).width
                    var lx = Math.max(0, Math.min(x - w / 2, width - w))
                    ctx.fillText(text, lx, bottom + 22)
                    boxes.push([lx, w])
                }
            }
            chart.time_label_every = every
            chart.time_label_boxes = boxes
            ctx.stroke()
            if (chart.series_h.length > 0) {
                drawSeries(ctx, chart.series_h, "red", plotW, plotH)
                drawSeries(ctx, chart.series_l, Theme.low_curve, plotW, plotH)
                // The value axis of the next repaint covers the recent values.
                chart.axisY_label = CurveLogic.axisLabels(chart.recent_values)
            }
        }
    }

    MouseArea {
        objectName: "chart_drag_area"
        property real press_x: 0
        anchors.fill: parent
        onPressed: press_x = mouse.x
        onPositionChanged: {
            var step = chart.width / 20
            var seconds = Math.trunc((mouse.x - press_x) / step)
            if (seconds !== 0) {
                // Dragging to the right shows earlier times.
                chart.min_X -= seconds
                press_x += seconds * step
            }
        }
    }
}
