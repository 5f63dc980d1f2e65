.pragma library

// Where the window's toast stands: in the middle of the window, unless an
// open popup (or another floating item, the recording's badge) lies there;
// then above or below them or at the window's foot, the first of these that
// keeps clear of all of them and inside the band between the window's bars.
// Where none does (a dialog as high as a small window), the first place that
// leaves the popups' title rows free, so that a title and a close button
// stay readable.

// Kept this far from what it avoids and from the window's edges.
var gap = 8
// The height of a popup's title row with its close button.
var titleRow = 50

function intersects(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
}

// The top left corner {x, y} of a toast of `size` {w, h} in a window of
// `bounds` {w, h}, clear of the boxes `avoid` [{x, y, w, h}] (the popups
// first, `popups` of them); `band` {top, bottom} is the part of the window
// between its bars, where the toast stands where it can.
function place(size, bounds, avoid, popups, band) {
    var x = (bounds.w - size.w) / 2
    var middle = (bounds.h - size.h) / 2
    if (avoid.length === 0)
        return { "x": x, "y": middle }
    var top = Infinity
    var bottom = -Infinity
    for (var i = 0; i < avoid.length; ++i) {
        top = Math.min(top, avoid[i].y)
        bottom = Math.max(bottom, avoid[i].y + avoid[i].h)
    }
    var foot = bounds.h - size.h - gap
    var inside = band ? band : { "top": 0, "bottom": bounds.h }
    var clear = function (y, boxes, within) {
        if (y < within.top + gap || y + size.h > within.bottom - gap + 0.5)
            return false
        var box = { "x": x, "y": y, "w": size.w, "h": size.h }
        for (var j = 0; j < boxes.length; ++j) {
            if (intersects(box, boxes[j]))
                return false
        }
        return true
    }
    var whole = { "top": 0, "bottom": bounds.h }
    var tries = [[middle, inside], [top - gap - size.h, inside], [bottom + gap, inside], [foot, whole]]
    for (var t = 0; t < tries.length; ++t) {
        if (clear(tries[t][0], avoid, tries[t][1]))
            return { "x": x, "y": tries[t][0] }
    }
    // The popups' title rows and the other boxes whole.
    var titles = []
    var belowTitles = -Infinity
    for (var k = 0; k < avoid.length; ++k) {
        var b = avoid[k]
        var row = k < popups ? { "x": b.x, "y": b.y, "w": b.w, "h": Math.min(b.h, titleRow) } : b
        titles.push(row)
        if (k < popups)
            belowTitles = Math.max(belowTitles, row.y + row.h + gap)
    }
    var second = [Math.max(middle, belowTitles), foot, middle]
    for (var s = 0; s < second.length; ++s) {
        if (clear(second[s], titles, whole))
            return { "x": x, "y": second[s] }
    }
    return { "x": x, "y": Math.max(0, foot) }
}
