import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/units.js" as Units
import "qrc:/ui/sizelevel.js" as SizeLevel
import "qrc:/ui/filekind.js" as FileKind

// The pure logic of the shell: unit conversion, the size level and the
// file-open decision.
TestCase {
    name: "Logic"

    function test_change_unit_data() {
        return [
            { tag: "℃ to ℉", from: "℃", to: "℉", value: 20, expected: "68.00" },
            { tag: "℃ to K", from: "℃", to: "K", value: 20, expected: "293.15" },
            { tag: "℉ to ℃", from: "℉", to: "℃", value: 212, expected: "100.00" },
            { tag: "℉ to K", from: "℉", to: "K", value: 32, expected: "273.15" },
            { tag: "K to ℃", from: "K", to: "℃", value: 0, expected: "-273.15" },
            { tag: "K to ℉", from: "K", to: "℉", value: 373.15, expected: "212.00" },
            { tag: "same unit", from: "℃", to: "℃", value: 36.456, expected: "36.46" },
            { tag: "text value", from: "℃", to: "℉", value: "-40", expected: "-40.00" },
            { tag: "half a hundredth", from: "℃", to: "K", value: 1.005, expected: "274.16" },
        ]
    }

    function test_change_unit(data) {
        compare(Units.changeUnit(data.from, data.to, data.value), data.expected)
    }

    // A limit as its input shows it: no zero decimals.
    function test_limit_text_data() {
        return [
            { tag: "whole", value: "86.00", expected: "86" },
            { tag: "two decimals", value: 303.15, expected: "303.15" },
            { tag: "one decimal", value: "-9.50", expected: "-9.5" },
            { tag: "rounding", value: 29.999999, expected: "30" },
            { tag: "minus zero", value: -0.001, expected: "0" },
        ]
    }

    function test_limit_text(data) {
        compare(Units.limitText(data.value), data.expected)
    }

    // Halves round away from zero, also where the binary sum lies a hair
    // below the half (38.7 + 273.15).
    function test_fixed_data() {
        return [
            { tag: "K ending in 5", value: 311.85, decimals: 1, expected: "311.9" },
            { tag: "℃ to K sum", value: 38.7 + 273.15, decimals: 1, expected: "311.9" },
            { tag: "negative half", value: -0.25, decimals: 1, expected: "-0.3" },
            { tag: "two decimals", value: 1.005, decimals: 2, expected: "1.01" },
            { tag: "below the half", value: 311.8499, decimals: 1, expected: "311.8" },
            { tag: "minus zero", value: -0.04, decimals: 1, expected: "0.0" },
        ]
    }

    function test_fixed(data) {
        compare(Units.fixed(data.value, data.decimals), data.expected)
    }

    function test_size_level_data() {
        return [
            { tag: "1000 × 700", w: 1000, h: 700, limit: 1, size: [768, 576] },
            { tag: "1000 × 700 rotated", w: 1000, h: 700, limit: 0.8, size: [614.4, 460.8] },
            { tag: "narrower than 356", w: 355, h: 2000, limit: 1, size: [256, 192] },
            { tag: "tiny", w: 10, h: 10, limit: 1, size: [256, 192] },
            { tag: "height limits", w: 3000, h: 500, limit: 1, size: [512, 384] },
            { tag: "exact step", w: 356 + 256, h: 232 + 192, limit: 1, size: [512, 384] },
            { tag: "just below a step", w: 356 + 255, h: 2000, limit: 1, size: [384, 288] },
            { tag: "just below a half step", w: 356 + 127, h: 2000, limit: 1, size: [256, 192] },
            { tag: "a half step", w: 356 + 128, h: 232 + 96, limit: 1, size: [384, 288] },
            { tag: "640 × 596 window", w: 570, h: 446, limit: 1, size: [384, 288] },
            { tag: "just below the second step", w: 356 + 511, h: 2000, limit: 1, size: [512, 384] },
        ]
    }

    function test_size_level(data) {
        var size = SizeLevel.displaySize(data.w, data.h, data.limit)
        fuzzyCompare(size[0], data.size[0], 1e-9)
        fuzzyCompare(size[1], data.size[1], 1e-9)
    }

    // Beside the display the colour bar needs 70 px inside the area.
    function test_display_place_data() {
        return [
            { tag: "room enough, centred", w: 570, h: 446, place: [93, 79, 384, 288] },
            { tag: "moved left for the bar", w: 350, h: 446, place: [24, 127, 256, 192] },
            { tag: "shrunk for the bar", w: 256, h: 446, place: [0, 153.25, 186, 139.5] },
            { tag: "never below half a step", w: 100, h: 446, place: [0, 175, 128, 96] },
        ]
    }

    function test_display_place(data) {
        var p = SizeLevel.displayPlace(data.w, data.h, 1, 70)
        compare([p.x, p.y, p.width, p.height], data.place)
    }

    function test_limit_scale_data() {
        return [
            { tag: "0", angle: 0, scale: 1 }, { tag: "90", angle: 90, scale: 0.8 },
            { tag: "180", angle: 180, scale: 1 }, { tag: "270", angle: 270, scale: 0.8 },
            { tag: "-90", angle: -90, scale: 0.8 },
        ]
    }

    function test_limit_scale(data) {
        compare(SizeLevel.limitScale(data.angle), data.scale)
    }

    function test_file_kind_data() {
        return [
            { tag: "IMG.JPG", name: "file:///home/u/IMG.JPG", picture: true },
            { tag: "IMG.jpeg", name: "file:///home/u/IMG.jpeg", picture: true },
            { tag: "shot.PnG", name: "file:///a/shot.PnG", picture: true },
            { tag: "clip.mp4", name: "file:///a/clip.mp4", picture: false },
            { tag: "folder named png", name: "file:///data/png_exports/clip.mp4", picture: false },
            { tag: "jpg in the base name", name: "file:///a/jpg_clip.avi", picture: false },
            { tag: "no suffix", name: "file:///a/jpg", picture: false },
            { tag: "dot folder", name: "file:///a/b.jpg/clip", picture: false },
        ]
    }

    function test_file_kind(data) {
        compare(FileKind.isPicture(data.name), data.picture)
    }

    function test_results_in_display_unit_data() {
        return [
            { tag: "℃", unit: "℃", avg: 20 },
            { tag: "℉", unit: "℉", avg: 68 },
            { tag: "K", unit: "K", avg: 293.15 },
        ]
    }

    function test_results_in_display_unit(data) {
        var message = [[[10, 30, 20, 1, 2, 3, 4]], [], [], [], [], [[5, 80, 20, 11, 12, 13, 14]], 1700000000]
        var out = Units.convertResults(message, data.unit)
        compare(out.length, 7)
        fuzzyCompare(out[5][0][2], data.avg, 1e-9)
        fuzzyCompare(out[0][0][2], data.avg, 1e-9)
        // Positions and the time stamp are copied unchanged.
        compare(out[5][0].slice(3), [11, 12, 13, 14])
        compare(out[6], 1700000000)
    }

    // A value the correction could not take is out of range, at the table's
    // limit (entries 8 and 9, converted with the values), never a number;
    // the colour bar's bounds take only what is measured.
    function test_out_of_range_values_data() {
        var marked = function (low, high) { return [low, high, -26.5, 1, 2, 3, 4, 0, -50, 200, 24.3, 80.1, 30] }
        return [
            { tag: "below in ℃", unit: "℃", r: marked(-Infinity, -26.54), low: "< -50.0", high: "-26.5", range: [-50, -26.54] },
            { tag: "below in ℉", unit: "℉", r: marked(-Infinity, -26.54), low: "< -58.0", high: "-15.8", range: [-58, -15.772] },
            { tag: "above in K", unit: "K", r: marked(20, Infinity), low: "293.2", high: "> 473.2", range: [293.15, 473.15] },
            { tag: "no value", unit: "℃", r: marked(NaN, 30), low: "---", high: "30.0", range: null },
            { tag: "corrected", unit: "℃", r: [20, 30, 25, 1, 2, 3, 4, 0], low: "20.0", high: "30.0", range: [20, 30] },
        ]
    }

    function test_out_of_range_values(data) {
        var message = [[], [], [], [], [], [data.r], 1700000000]
        var r = Units.convertResults(message, data.unit)[5][0]
        compare(Units.resultText(r, 0, 1), data.low)
        compare(Units.resultText(r, 1, 1), data.high)
        var range = Units.frameRange(r)
        if (data.range === null) {
            compare(range, null)
        } else {
            fuzzyCompare(range[0], data.range[0], 1e-6)
            fuzzyCompare(range[1], data.range[1], 1e-6)
        }
    }
}
