.pragma library

// Pure logic of the temperature curve panel and its chart.

// Most recent values that set the chart's value axis.
var windowLimit = 59

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// A count of seconds as "hh:mm:ss".
function durationText(seconds) {
    var s = Math.max(0, Math.floor(seconds))
    return twoDigits(Math.floor(s / 3600)) + ":" + twoDigits(Math.floor(s / 60) % 60) + ":" + twoDigits(s % 60)
}

// A time stamp (seconds since the epoch) as the local "hh:mm:ss".
function clockText(epochSeconds) {
    var d = new Date(epochSeconds * 1000)
    return twoDigits(d.getHours()) + ":" + twoDigits(d.getMinutes()) + ":" + twoDigits(d.getSeconds())
}

// Appends a value to a window of recent values, dropping the oldest beyond
// the limit; returns the window.
function pushWindow(values, value, limit) {
    values.push(value)
    while (values.length > limit)
        values.shift()
    return values
}

// The most intervals the value axis is divided into.
var maxAxisSteps = 6

// The step of the value axis for the values from lo to hi: the smallest of
// 1, 2 and 5 times a power of ten that divides the span into at most
// maxAxisSteps whole steps.
function axisStep(lo, hi) {
    var span = Math.max(hi - lo, 1e-9)
    var step = Math.pow(10, Math.floor(Math.log(span / maxAxisSteps) / Math.LN10))
    for (var guard = 0; guard < 8; ++guard) {
        var factors = [1, 2, 5]
        for (var f = 0; f < factors.length; ++f) {
            var s = factors[f] * step
            if (Math.ceil(hi / s - 1e-9) - Math.floor(lo / s + 1e-9) <= maxAxisSteps)
                return s
        }
        step *= 10
    }
    return step
}

// The decimals a label of the axis with `step` needs (none for 5, one for
// 0.5, two for 0.05).
function axisDecimals(step) {
    return Math.max(0, -Math.floor(Math.log(step) / Math.LN10 + 1e-9))
}

// The value-axis labels, top to bottom: round steps (1, 2 or 5 times a power
// of ten) from a multiple of the step at or below the lowest value to one at
// or above the highest. A flat range is widened by half a degree each way so
// that the curve stays inside the plot. A value shown as out of range
// (infinite, or NaN) has no place on the axis.
function axisLabels(values) {
    values = values.filter(function (v) { return isFinite(v) })
    if (values.length === 0)
        return [5, 4, 3, 2, 1]
    var lo = Math.min.apply(null, values)
    var hi = Math.max.apply(null, values)
    if (hi - lo < 1e-6) {
        lo -= 0.5
        hi += 0.5
    }
    var step = axisStep(lo, hi)
    var first = Math.floor(lo / step + 1e-9)
    var last = Math.ceil(hi / step - 1e-9)
    var decimals = axisDecimals(step)
    var labels = []
    // Each label from its whole count of steps, so that no sum of steps
    // drifts off the round figure.
    for (var k = last; k >= first; --k)
        labels.push(Number((k * step).toFixed(decimals)))
    return labels
}

// A value-axis label as the chart writes it: as many decimals as the step
// of the labels needs.
function axisText(labels, value) {
    var step = labels.length > 1 ? Math.abs(labels[0] - labels[1]) : 1
    return Number(value).toFixed(axisDecimals(step))
}

// A recording's flat list [lowest, highest, average, time, ...] with every
// temperature passed through convert; the times stay.
function convertSamples(samples, convert) {
    return samples.map(function (v, i) { return i % 4 === 3 ? v : convert(v) })
}

// Labels of the shapes in a result ([points, lines, rectangles, circles,
// polygons, whole frame, time]): kind name and index within the kind; the
// whole frame (only when included) has the empty label. Returns a list of
// {label, kind, entry}.
function shapesOf(result, kindNames, includeGlobal) {
    var shapes = []
    var kinds = includeGlobal ? 6 : 5
    for (var k = 0; k < kinds && k < result.length - 1; ++k) {
        var list = result[k] || []
        for (var j = 0; j < list.length; ++j)
            shapes.push({ label: k === 5 ? "" : kindNames[k] + j, kind: k, entry: list[j] })
    }
    return shapes
}

// The panel's label of an overlay shape name ("point0", "line3", "rect1",
// "arc2", "poly0"); undefined for any other name.
function labelOfShape(name, kindNames) {
    var m = /^(point|line|rect|arc|poly)(\d+)$/.exec(name)
    if (!m)
        return undefined
    return kindNames[["point", "line", "rect", "arc", "poly"].indexOf(m[1])] + m[2]
}

// A shape's label as the panel shows it: the kind name and its index apart
// ("Rectangle 0" for "Rectangle0"); the label itself stays the recording's key.
function displayLabel(label) {
    return String(label).replace(/^(.*\D)(\d+)$/, "$1 $2")
}
