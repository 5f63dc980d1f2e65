.pragma library
.import "units.js" as Units

// Pure rules of the measuring pages: unit conversion, shape checks, line
// equations, hit tests, alarm colours and the colour-bar handles. Kept free
// of items so that tests call them directly.

var kinds = ["point", "line", "rect", "arc", "poly", "global"]
var maxItemsPerKind = 10

// A temperature in the display unit "℃", "℉" or "K" in ℃, as a number.
function toCelsius(unit, value) {
    return Units.toCelsius(unit, value)
}

// A temperature between display units, as a number.
function convert(lastUnit, newUnit, value) {
    return Units.convert(lastUnit, newUnit, value)
}

// The same conversion as text with two decimals, as the limit inputs show it.
function changeUnit(lastUnit, newUnit, value) {
    return Units.changeUnit(lastUnit, newUnit, value)
}

function round1(v) {
    return Number(Units.fixed(v, 1))
}

// Results as the overlay holds them (six lists of [lowest, highest,
// average, positions...], then the time) shown in lastUnit, in newUnit:
// the temperatures are converted (the table's limits and readings of a
// result out of range too), positions and time are kept.
function convertShownResults(results, lastUnit, newUnit) {
    if (!results || results.length === undefined)
        return []
    var out = []
    for (var kind = 0; kind < results.length; ++kind) {
        var list = results[kind]
        if (kind > 5 || !list || list.length === undefined) {
            out.push(list)
            continue
        }
        var to = function (v) { return convert(lastUnit, newUnit, v) }
        var converted = []
        for (var i = 0; i < list.length; ++i)
            converted.push(Units.convertResult(list[i], to))
        out.push(converted)
    }
    return out
}

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// Equation of a line through two picture points: [0, k, b] for y = k*x + b
// (flat), [1, k, b] for x = k*y + b (steep), [2, x, y] for a single point.
function lineEquation(x1, y1, x2, y2) {
    var k = Math.abs(x2 - x1) < 1 ? 100 : (y2 - y1) / (x2 - x1)
    if (Math.abs(k) <= 1)
        return [0, k, y1 - k * x1]
    if (Math.abs(y2 - y1) < 1)
        return [2, x1, y1]
    var ks = (x2 - x1) / (y2 - y1)
    return [1, ks, x1 - ks * y1]
}

// Checks a new shape against the picture of width w and height h.
// Returns {legal, coords}: coordinates inside the picture, or legal false
// for a shape too small to measure.
function checkShape(kind, coords, w, h) {
    var c = []
    for (var i = 0; i < coords.length; ++i)
        c.push(Number(coords[i]))
    if (kind === "arc") {
        return { legal: c.length >= 3 && c[2] >= 0.1, coords: c }
    }
    if (c.length < 2 || (kind !== "point" && c.length < 4))
        return { legal: false, coords: c }
    c[0] = clamp(c[0], 0, w - 1)
    c[1] = clamp(c[1], 0, h - 1)
    if (kind === "point")
        return { legal: true, coords: c }
    c[2] = clamp(c[2], 0, w - 1)
    c[3] = clamp(c[3], 0, h - 1)
    var dw = Math.abs(c[2] - c[0])
    var dh = Math.abs(c[3] - c[1])
    if (kind === "rect")
        return { legal: dw >= 0.1 && dh >= 0.1, coords: c }
    return { legal: dw >= 0.1 || dh >= 0.1, coords: c }
}

// The shape under the picture position (x, y), tried in the order points,
// lines, rectangles, circles: [kind number, index], or null.
function hitShape(items, equations, x, y) {
    var i
    var pts = items["point"] || []
    for (i = 0; i < pts.length; ++i) {
        if (Math.abs(pts[i][0] - x) < 4 && Math.abs(pts[i][1] - y) < 4)
            return [0, i]
    }
    var lines = items["line"] || []
    for (i = 0; i < lines.length; ++i) {
        var l = lines[i]
        var betweenX = x > Math.min(l[0], l[2]) && x < Math.max(l[0], l[2])
        var betweenY = y > Math.min(l[1], l[3]) && y < Math.max(l[1], l[3])
        if (!betweenX && !betweenY)
            continue
        var e = equations[i] || lineEquation(l[0], l[1], l[2], l[3])
        var d
        if (e[0] === 0)
            d = Math.abs(e[1] * x - y + e[2]) / Math.sqrt(e[1] * e[1] + 1)
        else if (e[0] === 1)
            d = Math.abs(e[1] * y - x + e[2]) / Math.sqrt(e[1] * e[1] + 1)
        else
            d = Math.sqrt((x - e[1]) * (x - e[1]) + (y - e[2]) * (y - e[2]))
        if (d < 4)
            return [1, i]
    }
    var rects = items["rect"] || []
    for (i = 0; i < rects.length; ++i) {
        var r = rects[i]
        if (x > Math.min(r[0], r[2]) && x < Math.max(r[0], r[2])
                && y > Math.min(r[1], r[3]) && y < Math.max(r[1], r[3]))
            return [2, i]
    }
    var arcs = items["arc"] || []
    for (i = 0; i < arcs.length; ++i) {
        var a = arcs[i]
        if (Math.sqrt((x - a[0]) * (x - a[0]) + (y - a[1]) * (y - a[1])) < a[2])
            return [3, i]
    }
    return null
}

// Colours of one result's highest and lowest value. shapeLimit and
// globalLimit are [alarm enabled, high limit, low limit] in the shown unit;
// colors is [high colour, low colour]. The shape's own limits win while its
// alarm is on.
function resultColors(highest, lowest, shapeLimit, globalLimit, colors, itemColor) {
    var lim = null
    if (shapeLimit && shapeLimit[0] === true)
        lim = shapeLimit
    else if (globalLimit && globalLimit[0] === true)
        lim = globalLimit
    if (!lim)
        return [itemColor, itemColor]
    var high = Number(lim[1])
    var low = Number(lim[2])
    var hi = highest > high ? colors[0] : (highest < low ? colors[1] : itemColor)
    var lo = lowest < low ? colors[1] : (lowest > high ? colors[0] : itemColor)
    return [hi, lo]
}

// Colour-bar handles after a move: both rounded to a tenth, kept at least
// 0.1 apart by stepping the moved handle away from the other one.
function separateHandles(low, high, movedLow) {
    var l = round1(low)
    var h = round1(high)
    if (h - l < 0.1 - 1e-9) {
        if (movedLow)
            l = round1(h - 0.1)
        else
            h = round1(l + 0.1)
    }
    return [l, h]
}

// Span sent to the core: [low, high] of the shown unit, in degrees Celsius.
function spanCelsius(unit, low, high) {
    return [toCelsius(unit, low), toCelsius(unit, high)]
}

// Offsets of a label near the picture's edges, in picture pixels:
// [dx, dy] for a label at (x, y) with the right-edge and top-edge moves.
function labelOffset(x, y, width, leftMove, nearRight, downMove, upMove) {
    var dx = x > width - nearRight ? -leftMove : 0
    var dy = y < 5 ? downMove : -upMove
    return [dx, dy]
}
