.pragma library
// The display keeps the 4:3 shape of a 256 × 192 picture and grows in whole
// steps of that size, leaving base_width × base_height free around it.

var base_width = 256 + 100
var base_height = 192 + 40

function level(area_width, area_height) {
    return Math.max(0, Math.min(Math.floor((area_width - base_width) / 256),
                                Math.floor((area_height - base_height) / 192)))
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
