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
// screens: [{virtualX, virtualY, width, height}], the primary first;
// minimum and fallback: {width, height}. Returns whole numbers
// {x, y, width, height}: the window's size at least the minimum and at most
// its screen, placed wholly on that screen.
function fit(stored, screens, minimum, fallback) {
    var s = stored || {}
    var list = screens && screens.length ? screens : [{ virtualX: 0, virtualY: 0, width: fallback.width, height: fallback.height }]
    var x = finite(s.x)
    var y = finite(s.y)
    var w = finite(s.width)
    var h = finite(s.height)
    w = isNaN(w) ? fallback.width : Math.max(w, minimum.width)
    h = isNaN(h) ? fallback.height : Math.max(h, minimum.height)

    // The screen that holds the window's centre, else the one it overlaps
    // most; a window on none is centred on the primary screen.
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

    w = Math.max(minimum.width, Math.min(w, screen.width))
    h = Math.max(minimum.height, Math.min(h, screen.height))
    if (!placed) {
        x = screen.virtualX + (screen.width - w) / 2
        y = screen.virtualY + (screen.height - h) / 2
    }
    x = clamp(x, screen.virtualX, Math.max(screen.virtualX, screen.virtualX + screen.width - w))
    y = clamp(y, screen.virtualY, Math.max(screen.virtualY, screen.virtualY + screen.height - h))
    return { x: Math.round(x), y: Math.round(y), width: Math.round(w), height: Math.round(h) }
}
