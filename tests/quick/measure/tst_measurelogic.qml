import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/measure.js" as Measure
import "qrc:/ui/burst.js" as Burst

// The pure rules of the measuring pages.
TestCase {
    name: "MeasureLogic"

    function fuzzyList(actual, expected, tag) {
        compare(actual.length, expected.length, tag)
        for (var i = 0; i < expected.length; ++i)
            fuzzyCompare(actual[i], expected[i], 1e-6, tag + " [" + i + "]")
    }

    function test_units_data() {
        return [
            { tag: "℃ to ℉", from: "℃", to: "℉", v: 25, want: 77 },
            { tag: "℉ to ℃", from: "℉", to: "℃", v: 77, want: 25 },
            { tag: "K to ℃", from: "K", to: "℃", v: 298.15, want: 25 },
            { tag: "℉ to K", from: "℉", to: "K", v: 32, want: 273.15 },
            { tag: "K to ℉", from: "K", to: "℉", v: 373.15, want: 212 },
            { tag: "same unit", from: "K", to: "K", v: 12.5, want: 12.5 }
        ]
    }
    function test_units(d) {
        fuzzyCompare(Measure.convert(d.from, d.to, d.v), d.want, 1e-9)
        compare(Measure.changeUnit(d.from, d.to, d.v), d.want.toFixed(2))
    }

    function test_line_equation_data() {
        return [
            { tag: "flat", c: [0, 0, 10, 5], want: [0, 0.5, 0] },
            { tag: "diagonal is flat", c: [2, 3, 6, 7], want: [0, 1, 1] },
            { tag: "steep", c: [1, 0, 3, 10], want: [1, 0.2, 1] },
            { tag: "vertical", c: [5, 2, 5.5, 20], want: [1, 0.5 / 18, 5 - 0.5 / 18 * 2] },
            { tag: "ends within a pixel", c: [4, 4, 4.5, 4.5], want: [2, 4, 4] }
        ]
    }
    function test_line_equation(d) {
        fuzzyList(Measure.lineEquation(d.c[0], d.c[1], d.c[2], d.c[3]), d.want, d.tag)
    }

    // Picture 256 x 192: first pairs and second pairs limited to the picture,
    // shapes too small to measure refused.
    function test_check_shape_data() {
        return [
            { tag: "point at the right edge", kind: "point", c: [256, 50], legal: true, want: [255, 50] },
            { tag: "point below the picture", kind: "point", c: [10, 300], legal: true, want: [10, 191] },
            { tag: "rect dragged outside", kind: "rect", c: [250, 10, 300, -5], legal: true, want: [250, 10, 255, 0] },
            { tag: "rect without width", kind: "rect", c: [20, 20, 20.05, 60], legal: false },
            { tag: "rect of one spot", kind: "rect", c: [20, 20, 20, 20], legal: false },
            { tag: "vertical line", kind: "line", c: [20, 20, 20, 60], legal: true, want: [20, 20, 20, 60] },
            { tag: "line of one spot", kind: "line", c: [20, 20, 20.05, 20.05], legal: false },
            { tag: "circle", kind: "arc", c: [100, 100, 0.1], legal: true, want: [100, 100, 0.1] },
            { tag: "circle too small", kind: "arc", c: [100, 100, 0.09], legal: false }
        ]
    }
    function test_check_shape(d) {
        var r = Measure.checkShape(d.kind, d.c, 256, 192)
        compare(r.legal, d.legal)
        if (d.legal)
            fuzzyList(r.coords, d.want, d.tag)
    }

    function test_hit_shape_data() {
        var items = { "point": [[10, 10]], "line": [[0, 50, 100, 50]], "rect": [[120, 120, 160, 160]],
                      "arc": [[200, 60, 10]] }
        return [
            { tag: "near the point", items: items, x: 13, y: 7, want: [0, 0] },
            { tag: "on the line", items: items, x: 40, y: 53, want: [1, 0] },
            { tag: "beside the line", items: items, x: 40, y: 55, want: null },
            { tag: "inside the rectangle", items: items, x: 130, y: 150, want: [2, 0] },
            { tag: "on the rectangle's edge", items: items, x: 120, y: 150, want: null },
            { tag: "inside the circle", items: items, x: 205, y: 65, want: [3, 0] },
            { tag: "nothing", items: items, x: 240, y: 180, want: null }
        ]
    }
    function test_hit_shape(d) {
        var eq = d.items.line.map(function(l) { return Measure.lineEquation(l[0], l[1], l[2], l[3]) })
        compare(Measure.hitShape(d.items, eq, d.x, d.y), d.want)
    }

    // [colour of the highest, colour of the lowest]; limits [on, high, low].
    function test_alarm_colours_data() {
        var colors = ["red", "blue"]
        return [
            { tag: "global alarm, above", hi: 35, lo: 25, shape: [false, 0, 0], global: [true, 30, 20], want: ["red", "white"] },
            { tag: "global alarm off", hi: 35, lo: 25, shape: [false, 0, 0], global: [false, 30, 20], want: ["white", "white"] },
            { tag: "below the low limit", hi: 18, lo: 10, shape: [false, 0, 0], global: [true, 30, 20], want: ["blue", "blue"] },
            { tag: "above and below", hi: 40, lo: 10, shape: [false, 0, 0], global: [true, 30, 20], want: ["red", "blue"] },
            { tag: "lowest above the high limit", hi: 40, lo: 33, shape: [false, 0, 0], global: [true, 30, 20], want: ["red", "red"] },
            { tag: "shape's limits win", hi: 35, lo: 25, shape: [true, 50, 26], global: [true, 30, 20], want: ["white", "blue"] },
            { tag: "shape's alarm alone", hi: 60, lo: 25, shape: [true, 50, 20], global: [false, 30, 20], want: ["red", "white"] },
            { tag: "limits as texts", hi: 35, lo: 25, shape: null, global: [true, "30", "20"], want: ["red", "white"] }
        ]
    }
    function test_alarm_colours(d) {
        compare(Measure.resultColors(d.hi, d.lo, d.shape, d.global, ["red", "blue"], "white"), d.want)
    }

    function test_handles_data() {
        return [
            { tag: "upper onto lower", low: 20, high: 20, movedLow: false, want: [20, 20.1] },
            { tag: "lower onto upper", low: 30.04, high: 30, movedLow: true, want: [29.9, 30] },
            { tag: "upper below lower", low: 20, high: 12.3, movedLow: false, want: [20, 20.1] },
            { tag: "apart", low: 20.04, high: 35.06, movedLow: true, want: [20, 35.1] }
        ]
    }
    function test_handles(d) {
        fuzzyList(Measure.separateHandles(d.low, d.high, d.movedLow), d.want, d.tag)
    }

    // High limit on at 30 ℃, every 5 s, 3 shots, a frame at 35 ℃ every
    // second: shots at three multiples of 5, then none.
    function test_burst_period_and_count() {
        var state = { period: 5, shotsLeft: 3, highOn: true, lowOn: false, high: 30, low: 25,
                      snapDone: true, lastTime: null }
        var shotAt = []
        for (var t = 1000; t < 1040; ++t) {
            var out = Burst.step(state, 35, 24, t)
            if (out.shots > 0)
                shotAt.push(t)
            state.shotsLeft = out.shotsLeft
            state.lastTime = out.lastTime
            // Every snapshot's answer lets the burst go on.
            state.snapDone = out.shots > 0 ? true : out.snapDone
        }
        compare(shotAt, [1000, 1005, 1010])
        compare(state.shotsLeft, 0)
    }

    function test_burst_repeated_stamp() {
        var state = { period: 5, shotsLeft: 10, highOn: true, lowOn: true, high: 30, low: 25,
                      snapDone: true, lastTime: null }
        var first = Burst.step(state, 35, 20, 1005)
        compare(first.shots, 2, "both limits crossed")
        state.shotsLeft = first.shotsLeft
        state.lastTime = first.lastTime
        compare(Burst.step(state, 35, 20, 1005).shots, 0, "the same stamp again")
        compare(Burst.step(state, 35, 20, 1006).shots, 0, "not a multiple of the period")
        compare(Burst.step(state, 29, 26, 1010).shots, 0, "no limit crossed")
        state.snapDone = false
        compare(Burst.step(state, 35, 20, 1015).shots, 0, "the last snapshot not answered")
    }
}
