.pragma library
// Places the measuring overlay's texts so that none covers another: a text
// takes its usual place where that is free and otherwise the first free
// place near its marker.

// Height above and below the baseline of the overlay's texts (digits,
// capitals and the unit in the 14 px font, with their dark edge), and the
// edge's width at the sides.
var ascent = 12
var descent = 2
var edge = 1

// The box {x, y, w, h} on the canvas of a text `width` wide drawn at (x, y)
// with the alignment "left" or "right", after the label's mirror factors
// (xs, ys) and its turn by -rot quarter turns.
function textRect(x, y, width, align, xs, ys, rot) {
    var x0 = (align === "right" ? -width : 0) - edge
    var x1 = x0 + width + 2 * edge
    var corners = [[x0, -ascent], [x1, -ascent], [x0, descent], [x1, descent]]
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

function intersects(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
}

function overlapArea(a, b) {
    var w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x)
    var h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y)
    return w > 0 && h > 0 ? w * h : 0
}

function inside(r, bounds) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= bounds[0] && r.y + r.h <= bounds[1]
}

// Where a value's text goes: candidates [x, y, align] in order of
// preference (the usual place first). The first candidate is kept when it
// covers none of the `taken` boxes; later ones must also lie inside
// `bounds` [width, height]. Where every place is covered, the one that
// covers least. Returns {x, y, align, rect}.
function place(candidates, width, taken, bounds, xs, ys, rot) {
    var best = null
    var bestCost = Infinity
    for (var i = 0; i < candidates.length; ++i) {
        var c = candidates[i]
        var r = textRect(c[0], c[1], width, c[2], xs, ys, rot)
        var cost = 0
        for (var j = 0; j < taken.length; ++j)
            cost += overlapArea(r, taken[j])
        var within = i === 0 || inside(r, bounds)
        if (cost === 0 && within)
            return { "x": c[0], "y": c[1], "align": c[2], "rect": r }
        if (!within)
            cost += r.w * r.h
        if (cost < bestCost) {
            bestCost = cost
            best = { "x": c[0], "y": c[1], "align": c[2], "rect": r }
        }
    }
    return best
}

// The places a value's text tries around its marker at (x, y): the usual
// place (anchor ux, uy, alignment ualign), the other side of the marker,
// above the marker, then a line further up or down at a time.
function valueCandidates(x, y, ux, uy, ualign) {
    var right = [x + 2, "left"]
    var left = [x - 4, "right"]
    var sides = ualign === "right" ? [left, right] : [right, left]
    var line = ascent + descent + 1
    var list = [[ux, uy, ualign], [sides[1][0], uy, sides[1][1]]]
    var above = y - descent - 2
    list.push([sides[0][0], above, sides[0][1]], [sides[1][0], above, sides[1][1]])
    for (var k = 1; k <= 3; ++k) {
        var baselines = [uy + k * line, above - k * line]
        for (var b = 0; b < baselines.length; ++b)
            list.push([sides[0][0], baselines[b], sides[0][1]], [sides[1][0], baselines[b], sides[1][1]])
    }
    return list
}
