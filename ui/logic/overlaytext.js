.pragma library
// Places the measuring overlay's texts so that none covers another: a text
// takes its usual place where that is free and otherwise the first free
// place near its marker.

// Height above and below the baseline of the overlay's texts (digits,
// capitals and the unit in the 14 px font, with their dark edge), and the
// edge's width at the sides. A text measured in the font it is drawn with
// brings its own height (a unit sign taken from a taller fallback font
// reaches higher and lower).
var ascent = 12
var descent = 2
var edge = 1
// The room a text keeps from the texts and markers beside it.
var gap = 1

// The box {x, y, w, h} on the canvas of a text `width` wide drawn at (x, y)
// with the alignment "left" or "right", after the label's mirror factors
// (xs, ys) and its turn by -rot quarter turns; `up` and `down` (optional)
// are the text's own height above and below its baseline.
function textRect(x, y, width, align, xs, ys, rot, up, down) {
    var a = up === undefined ? ascent : up
    var d = down === undefined ? descent : down
    var x0 = (align === "right" ? -width : 0) - edge
    var x1 = x0 + width + 2 * edge
    var corners = [[x0, -a], [x1, -a], [x0, d], [x1, d]]
    var angle = -(rot || 0) * Math.PI / 2
    var c = Math.round(Math.cos(angle))
    var s = Math.round(Math.sin(angle))
    var minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity
    for (var i = 0; i < corners.length; ++i) {
        var px = corners[i][0], py = corners[i][1]
        var qx = x + (xs === undefined ? 1 : xs) * (c * px - s * py)
        var qy = y + (ys === undefined ? 1 : ys) * (s * px + c * py)
        minX = Math.min(minX, qx)
        maxX = Math.max(maxX, qx)
        minY = Math.min(minY, qy)
        maxY = Math.max(maxY, qy)
    }
    return { "x": minX, "y": minY, "w": maxX - minX, "h": maxY - minY }
}

function overlapArea(a, b) {
    var w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x)
    var h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y)
    return w > 0 && h > 0 ? w * h : 0
}

// The move [dx, dy] that brings the box r inside `bounds` [width, height]
// (to its left or top edge where it is larger than they are).
function shiftInside(r, bounds) {
    var dx = r.x + r.w > bounds[0] ? bounds[0] - r.x - r.w : 0
    var dy = r.y + r.h > bounds[1] ? bounds[1] - r.y - r.h : 0
    if (r.x + dx < 0)
        dx = -r.x
    if (r.y + dy < 0)
        dy = -r.y
    return [dx, dy]
}

// Where a value's text goes: candidates [x, y, align] in order of
// preference (the usual place first). The first candidate that lies inside
// `bounds` [width, height] and covers none of the `taken` boxes is kept.
// Where none does (near an edge, above all in a small, turned picture),
// the candidates are tried again moved inside the bounds, and where every
// place is covered, the moved one that covers least. Returns {x, y, align,
// rect}. `up` and `down` as for textRect.
function place(candidates, width, taken, bounds, xs, ys, rot, up, down) {
    var best = null
    var bestCost = Infinity
    for (var pass = 0; pass < 2; ++pass) {
        for (var i = 0; i < candidates.length; ++i) {
            var c = candidates[i]
            var r = textRect(c[0], c[1], width, c[2], xs, ys, rot, up, down)
            var move = shiftInside(r, bounds)
            if (pass === 0 && (move[0] !== 0 || move[1] !== 0))
                continue
            r = { "x": r.x + move[0], "y": r.y + move[1], "w": r.w, "h": r.h }
            // A text keeps a pixel clear of the others: touching reads as
            // one text.
            var spaced = { "x": r.x - gap, "y": r.y - gap, "w": r.w + 2 * gap, "h": r.h + 2 * gap }
            var cost = 0
            for (var j = 0; j < taken.length; ++j)
                cost += overlapArea(spaced, taken[j])
            var spot = { "x": c[0] + move[0], "y": c[1] + move[1], "align": c[2], "rect": r }
            if (cost === 0)
                return spot
            if (pass === 1 && cost < bestCost) {
                bestCost = cost
                best = spot
            }
        }
    }
    return best
}

// A move (dx, dy) in a label's own frame (x to the right and y down as the
// user reads it) as a move on the canvas, after the label's mirror factors
// (xs, ys) and its turn by -rot quarter turns, as textRect turns the text.
function canvasOffset(dx, dy, xs, ys, rot) {
    var angle = -(rot || 0) * Math.PI / 2
    var c = Math.round(Math.cos(angle))
    var s = Math.round(Math.sin(angle))
    return [(xs === undefined ? 1 : xs) * (c * dx - s * dy), (ys === undefined ? 1 : ys) * (s * dx + c * dy)]
}

// The places a value's text tries around its marker at (x, y): the usual
// place (offset udx, udy from the marker, alignment ualign), the other side
// of the marker, above the marker, then a line further up or down at a
// time (`line` apart, one line of the font by default). Offsets are in the
// label's own frame, so that a mirrored or turned picture tries the same
// places as the user sees them.
function valueCandidates(x, y, udx, udy, ualign, xs, ys, rot, line) {
    function at(dx, dy, align) {
        var d = canvasOffset(dx, dy, xs, ys, rot)
        return [x + d[0], y + d[1], align]
    }
    var right = [2, "left"]
    var left = [-4, "right"]
    var sides = ualign === "right" ? [left, right] : [right, left]
    line = line === undefined ? ascent + descent + 1 : line
    var list = [at(udx, udy, ualign), at(sides[1][0], udy, sides[1][1])]
    var above = -descent - 2
    list.push(at(sides[0][0], above, sides[0][1]), at(sides[1][0], above, sides[1][1]))
    for (var k = 1; k <= 3; ++k) {
        var baselines = [udy + k * line, above - k * line]
        for (var b = 0; b < baselines.length; ++b)
            list.push(at(sides[0][0], baselines[b], sides[0][1]), at(sides[1][0], baselines[b], sides[1][1]))
    }
    return list
}

// The colour of the plate behind a text of colour {r, g, b} (0..1) that
// sets it apart best: dark behind light and saturated texts, light behind
// dark ones (a dark blue reads on a light plate, a red on a dark one).
function plateColor(color) {
    function channel(c) {
        return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
    }
    var luminance = 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
    return luminance > 0.179 ? "rgba(0, 0, 0, 0.6)" : "rgba(255, 255, 255, 0.75)"
}
