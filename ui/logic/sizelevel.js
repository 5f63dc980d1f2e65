.pragma library
// The display keeps the 4:3 shape of a 256 × 192 picture and grows in steps
// of that size, leaving base_width × base_height free around it.

var base_width = 256 + 100
var base_height = 192 + 40

// Whole steps; below the first whole step a half step, so that a small
// window's picture is not left at a quarter of the room it has.
function level(area_width, area_height) {
    var room = Math.min((area_width - base_width) / 256, (area_height - base_height) / 192)
    if (room >= 1)
        return Math.floor(room)
    return room >= 0.5 ? 0.5 : 0
}

// [width, height] of the display item; limit_scale is 0.8 while the picture
// is turned by 90 or 270 degrees, else 1.
function displaySize(area_width, area_height, limit_scale) {
    var l = level(area_width, area_height)
    return [(256 + 256 * l) * limit_scale, (192 + 192 * l) * limit_scale]
}

function limitScale(angle) {
    var a = ((Math.round(angle) % 360) + 360) % 360
    return (a === 90 || a === 270) ? 0.8 : 1
}
