import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui"

// The overlay's texts over small shapes: the shape's name and its two values
// as the core reports them ([lowest, highest, average, lowest x, lowest y,
// highest x, highest y] in picture pixels) never cover one another; with
// room, the values keep their usual place beside their markers.
Item {
    id: root
    width: 800
    height: 640

    // The dark purple of a cold scene in the iron palette, under the overlay.
    Rectangle {
        id: scene
        width: 768
        height: 576
        color: "#3c0a50"
    }

    PainterItems {
        id: painter
        width: 768
        height: 576
        keep_off_item: badge
    }

    // The recording badge over the picture, shown by a test.
    Rectangle {
        id: badge
        visible: false
        width: 130
        height: 50
        color: "#80000000"
    }

    TestCase {
        name: "OverlayText"
        when: windowShown

        function init() {
            painter.deleteAllItem()
            painter.real_img_width = 256
            painter.real_img_height = 192
            painter.xScale = 1
            painter.yScale = 1
            painter.canvasRotation = 0
            painter.width = 768
            painter.height = 576
            painter.enable_global_point = false
            painter.global_temp_limit = [false, 30, 20]
            painter.temp_color = ["red", "blue"]
            painter.prepareData([])
            tryVerify(function () { return painter.text_boxes.length === 0 }, 5000)
        }

        function intersects(a, b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
        }

        // The texts a shape's result is told with: its highest and lowest,
        // or one where both are the same reading at one pixel (a point).
        function values_of(result) {
            var high = result[1].toFixed(1) + "°C"
            var low = result[0].toFixed(1) + "°C"
            return high === low && result[3] === result[5] && result[4] === result[6] ? [high] : [high, low]
        }

        // Draws the shape with its result and waits for its texts.
        function draw(kind, coords, result) {
            painter.addItem(kind, coords)
            var results = [[], [], [], [], [], [], 1000]
            results[painter.type.indexOf(kind)] = [result]
            painter.prepareData(results)
            var want = values_of(result)
            tryVerify(function () {
                var texts = painter.text_boxes.map(function (b) { return b.text })
                return texts.length === want.length + 1 && want.every(function (t) { return texts.indexOf(t) >= 0 })
            }, 5000)
            return painter.text_boxes
        }

        function test_texts_of_a_small_shape_stay_apart_data() {
            return [
                // A 6 x 4 rectangle: its highest value's usual place lies
                // under its name, its lowest's under the highest.
                { tag: "small rectangle", kind: "rect", coords: [100, 100, 106, 104],
                  result: [24.3, 24.7, 24.5, 104, 101, 103, 100], name: "R0" },
                // Two values on one row, 6 pixels apart: "24.3°C24.7°C".
                { tag: "values side by side", kind: "rect", coords: [100, 100, 120, 110],
                  result: [24.3, 24.7, 24.5, 102, 108, 108, 108], name: "R0" },
                // The hottest pixel where the name would stand.
                { tag: "marker at the name", kind: "rect", coords: [100, 100, 112, 106],
                  result: [24.3, 24.7, 24.5, 102, 104, 106, 101], name: "R0" },
                { tag: "small circle", kind: "arc", coords: [60, 60, 2],
                  result: [24.3, 24.7, 24.5, 61, 59, 60, 58], name: "C0" },
                { tag: "short line", kind: "line", coords: [40, 150, 44, 151],
                  result: [24.3, 24.7, 24.5, 43, 150, 42, 149], name: "L0" },
                { tag: "point", kind: "point", coords: [180, 90],
                  result: [24.3, 24.3, 24.3, 180, 90, 180, 90], name: "P0" },
                { tag: "at the right edge", kind: "rect", coords: [249, 100, 255, 104],
                  result: [24.3, 24.7, 24.5, 253, 101, 252, 100], name: "R0" },
                { tag: "at the top", kind: "rect", coords: [100, 0, 106, 3],
                  result: [24.3, 24.7, 24.5, 104, 2, 103, 1], name: "R0" },
                { tag: "mirrored and flipped", kind: "rect", coords: [100, 100, 106, 104],
                  result: [24.3, 24.7, 24.5, 104, 101, 103, 100], name: "R0", mirror: true },
                { tag: "turned a quarter", kind: "rect", coords: [100, 100, 106, 104],
                  result: [24.3, 24.7, 24.5, 104, 101, 103, 100], name: "R0", turns: 1 },
                // The turned picture of a 640 x 596 window, 1.2 display
                // pixels a picture pixel: a turned text runs along the
                // picture's height, off its top or bottom edge.
                { tag: "small, turned, at the top", kind: "rect", coords: [100, 0, 106, 3],
                  result: [24.3, 24.7, 24.5, 104, 2, 103, 1], name: "R0", turns: 1, small: true },
                { tag: "small, turned, at the bottom", kind: "rect", coords: [100, 188, 106, 191],
                  result: [24.3, 24.7, 24.5, 104, 190, 103, 189], name: "R0", turns: 1, small: true },
                { tag: "small, turned, at the left", kind: "point", coords: [1, 96],
                  result: [24.3, 24.3, 24.3, 1, 96, 1, 96], name: "P0", turns: 1, small: true },
                { tag: "small, turned back, in the corner", kind: "point", coords: [254, 190],
                  result: [24.3, 24.3, 24.3, 254, 190, 254, 190], name: "P0", turns: 3, small: true }
            ]
        }
        function test_texts_of_a_small_shape_stay_apart(d) {
            if (d.mirror) {
                painter.xScale = -1
                painter.yScale = -1
            }
            if (d.turns)
                painter.canvasRotation = d.turns
            if (d.small) {
                painter.width = 307.2
                painter.height = 230.4
            }
            var boxes = draw(d.kind, d.coords, d.result)
            var texts = boxes.map(function (b) { return b.text })
            compare(texts.sort(), [d.name].concat(values_of(d.result)).sort())
            for (var i = 0; i < boxes.length; ++i) {
                var a = boxes[i]
                verify(a.w > 5 && a.h > 5, a.text + " has a size")
                verify(a.x >= 0 && a.y >= 0 && a.x + a.w <= painter.width && a.y + a.h <= painter.height,
                       a.text + " on the picture")
                for (var j = i + 1; j < boxes.length; ++j) {
                    var b = boxes[j]
                    verify(!intersects(a, b), a.text + " [" + [a.x, a.y, a.w, a.h] + "] covers " + b.text
                           + " [" + [b.x, b.y, b.w, b.h] + "]")
                }
                // No text over a value's marker: each marker stays in sight
                // beside its value.
                var markers = painter.marker_boxes
                compare(markers.length, 2)
                for (var m = 0; m < markers.length; ++m) {
                    var mx = markers[m].x + markers[m].w / 2
                    var my = markers[m].y + markers[m].h / 2
                    verify(!(mx > a.x && mx < a.x + a.w && my > a.y && my < a.y + a.h),
                           a.text + " [" + [a.x, a.y, a.w, a.h] + "] covers the marker at " + [mx, my])
                }
            }
        }

        // WCAG's relative luminance and contrast ratio of two colours.
        function luminance(c) {
            function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // A value in an alarm colour stands out from a dark picture: around
        // its glyphs, the colour most seen in its box differs enough from the
        // text's (a dark blue on a dark purple does not).
        function test_alarm_values_stand_out_from_a_dark_picture_data() {
            return [
                { tag: "dark blue, below the low limit", colour: "#1020a0", result: [10.2, 12.4, 11.0, 150, 120, 160, 120] },
                { tag: "red, above the high limit", colour: "red", result: [40.2, 42.4, 41.0, 150, 120, 160, 120] },
                { tag: "white, no alarm", colour: "white", result: [24.2, 25.4, 24.8, 150, 120, 160, 120] }
            ]
        }
        function test_alarm_values_stand_out_from_a_dark_picture(d) {
            painter.global_temp_limit = [true, 30, 20]
            painter.temp_color = d.colour === "red" ? ["red", "#1020a0"] : ["red", d.colour]
            var boxes = draw("rect", [100, 80, 200, 160], d.result)
            var low = boxes.filter(function (b) { return b.text === d.result[0].toFixed(1) + "°C" })[0]
            verify(low)
            var image = grabImage(root)
            var counts = {}
            var best = ""
            for (var x = Math.ceil(low.x); x < low.x + low.w - 1; ++x) {
                for (var y = Math.ceil(low.y); y < low.y + low.h - 1; ++y) {
                    var key = String(image.pixel(x, y))
                    counts[key] = (counts[key] || 0) + 1
                    if (best === "" || counts[key] > counts[best])
                        best = key
                }
            }
            var around = Qt.darker(best, 1.0)
            var ratio = contrast(Qt.darker(d.colour, 1.0), around)
            verify(ratio >= 3, d.tag + ": contrast " + ratio.toFixed(2) + " against " + best)
        }

        // The recording badge over a value's usual place: the value stands
        // beside it, near its marker, and is told again where the badge
        // goes.
        function test_texts_keep_off_the_recording_badge() {
            badge.x = 180 * 3 - 20
            badge.y = 50 * 3
            badge.visible = true
            var boxes = draw("rect", [40, 40, 200, 160], [24.3, 35.1, 30.0, 60, 150, 180, 50])
            var high = boxes.filter(function (b) { return b.text === "35.1°C" })[0]
            verify(high)
            var over = { "x": badge.x, "y": badge.y, "w": badge.width, "h": badge.height }
            for (var i = 0; i < boxes.length; ++i)
                verify(!intersects(boxes[i], over), boxes[i].text + " under the badge")
            verify(Math.abs(high.x - 180 * 3) < 60 && Math.abs(high.y - 50 * 3) < 60, "beside its marker")
            badge.visible = false
            tryVerify(function () {
                var now = painter.text_boxes.filter(function (b) { return b.text === "35.1°C" })[0]
                return now && Math.abs(now.x - (180 * 3 + 2)) < 1.5
            }, 5000)
        }

        // With room around, each value stays 2 pixels right of its marker,
        // its baseline 8 below it (here scale 3: marker at 3 x the pixel).
        function test_values_with_room_keep_their_place() {
            var boxes = draw("rect", [40, 40, 200, 160], [24.3, 35.1, 30.0, 60, 150, 180, 50])
            var high = boxes.filter(function (b) { return b.text === "35.1°C" })[0]
            var low = boxes.filter(function (b) { return b.text === "24.3°C" })[0]
            verify(high && low)
            // (The box takes in the text's dark edge.)
            fuzzyCompare(high.x, 180 * 3 + 2, 1.5)
            fuzzyCompare(low.x, 60 * 3 + 2, 1.5)
            // The box reaches from the ascent above the baseline to below it.
            verify(high.y < 50 * 3 + 8 && high.y + high.h > 50 * 3 + 8)
            verify(low.y < 150 * 3 + 8 && low.y + low.h > 150 * 3 + 8)
        }
    }
}
