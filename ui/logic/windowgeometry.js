.pragma library
// Where the main window opens. The geometry kept in the settings file may
// come from another screen set-up or from a damaged file; it is brought onto
// a screen at a usable size, so that the window is never opened out of sight.

function finite(value) {
    // An empty or missing entry is no number (Number("") would be 0).
    if (value === undefined || value === null || String(value).trim() === "")
        return NaN
    var n = Number(value)
    return isFinite(n) ? n : NaN
}

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// stored: {x, y, width, height} as read (numbers, texts or undefined);
// areas: [{virtualX, virtualY, width, height}], the available areas of the
// screens (each screen less the desktop's panels), the primary's first;
// minimum and fallback: {width, height}; frame: the margins
// {left, top, right, bottom} the window manager draws around the window
// (none where omitted or not yet known). Returns whole numbers
// {x, y, width, height, minimumWidth, minimumHeight}: the window's size at
// least the minimum and at most what its area leaves inside the frame,
// placed with its frame wholly in that area. Where the area is smaller than
// the minimum and the frame, the minimum yields to the area.
function fit(stored, areas, minimum, fallback, frame) {
    var s = stored || {}
    var list = areas && areas.length ? areas : [{ virtualX: 0, virtualY: 0, width: fallback.width, height: fallback.height }]
    var f = frame || {}
    var left = Math.max(0, finite(f.left) || 0)
    var top = Math.max(0, finite(f.top) || 0)
    var right = Math.max(0, finite(f.right) || 0)
    var bottom = Math.max(0, finite(f.bottom) || 0)
    var x = finite(s.x)
    var y = finite(s.y)
    var w = finite(s.width)
    var h = finite(s.height)
    w = isNaN(w) ? fallback.width : Math.max(w, minimum.width)
    h = isNaN(h) ? fallback.height : Math.max(h, minimum.height)

    // The area that holds the window's centre, else the one it overlaps
    // most; a window on none is centred on the primary screen's area.
    var screen = null
    var placed = false
    if (!isNaN(x) && !isNaN(y)) {
        var best = 0
        for (var i = 0; i < list.length; ++i) {
            var c = list[i]
            var ox = Math.min(x + w, c.virtualX + c.width) - Math.max(x, c.virtualX)
            var oy = Math.min(y + h, c.virtualY + c.height) - Math.max(y, c.virtualY)
            var cx = x + w / 2
            var cy = y + h / 2
            var holds = cx >= c.virtualX && cx < c.virtualX + c.width && cy >= c.virtualY && cy < c.virtualY + c.height
            var share = holds ? Infinity : (ox > 0 && oy > 0 ? ox * oy : 0)
            if (share > best) {
                best = share
                screen = c
            }
        }
        placed = screen !== null
    }
    if (!placed)
        screen = list[0]

    // What the area leaves for the window inside its frame.
    var room_w = Math.max(1, screen.width - left - right)
    var room_h = Math.max(1, screen.height - top - bottom)
    var least_w = Math.min(minimum.width, room_w)
    var least_h = Math.min(minimum.height, room_h)
    w = Math.max(least_w, Math.min(w, room_w))
    h = Math.max(least_h, Math.min(h, room_h))
    if (!placed) {
        x = screen.virtualX + left + (room_w - w) / 2
        y = screen.virtualY + top + (room_h - h) / 2
    }
    x = clamp(x, screen.virtualX + left, screen.virtualX + left + room_w - w)
    y = clamp(y, screen.virtualY + top, screen.virtualY + top + room_h - h)
    return { x: Math.round(x), y: Math.round(y), width: Math.round(w), height: Math.round(h),
             minimumWidth: Math.round(least_w), minimumHeight: Math.round(least_h) }
}
