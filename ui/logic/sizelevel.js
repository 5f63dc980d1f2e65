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

// The display's place in the area: {x, y, width, height}. The colour bar
// stands side_room to the right of the display and inside the area, so that
// it never reaches over what lies beside the area (the right panel's tab):
// where the centred display leaves too little room, the display moves left
// and, if need be, shrinks in its shape, down to half the first step (an
// area narrower than any window the program allows).
function displayPlace(area_width, area_height, limit_scale, side_room) {
    var size = displaySize(area_width, area_height, limit_scale)
    var w = size[0]
    var h = size[1]
    var room = Math.max(128 * limit_scale, area_width - side_room)
    if (w > room) {
        h = h * room / w
        w = room
    }
    var x = Math.max(0, Math.min((area_width - w) / 2, area_width - side_room - w))
    return { x: x, y: (area_height - h) / 2, width: w, height: h }
}

function limitScale(angle) {
    var a = ((Math.round(angle) % 360) + 360) % 360
    return (a === 90 || a === 270) ? 0.8 : 1
}
