import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/windowgeometry.js" as WindowGeometry

// Where the main window opens for a stored geometry, on one screen or two,
// and inside the available area of a screen with a panel, its frame included.
TestCase {
    name: "WindowGeometry"

    readonly property var two_screens: [{ virtualX: 0, virtualY: 0, width: 1920, height: 1080 },
                                        { virtualX: 1920, virtualY: 0, width: 1280, height: 1024 }]
    readonly property var minimum: ({ width: 546, height: 572 })
    readonly property var fallback: ({ width: 1020, height: 820 })

    function test_fit_data() {
        return [
            { tag: "fits, kept", stored: [100, 80, 800, 600], at: [100, 80, 800, 600] },
            { tag: "on the second screen, kept", stored: [2000, 100, 800, 600], at: [2000, 100, 800, 600] },
            { tag: "centre on the second screen, moved wholly onto it", stored: [1500, 100, 1020, 820],
              at: [1920, 100, 1020, 820] },
            { tag: "partly below the primary, moved up", stored: [100, 900, 800, 600], at: [100, 480, 800, 600] },
            { tag: "larger than its screen, the screen's size", stored: [2000, 0, 5000, 5000], at: [1920, 0, 1280, 1024] },
            { tag: "smaller than the minimum, the minimum", stored: [10, 10, -5, 3], at: [10, 10, 546, 572] },
            { tag: "on no screen, centred on the primary", stored: [-2147483648, 2147483647, 800, 600],
              at: [560, 240, 800, 600] },
            { tag: "not stored, the default size centred", stored: [undefined, undefined, undefined, undefined],
              at: [450, 130, 1020, 820] },
            { tag: "texts that are no numbers", stored: ["inf", "", "abc", "nan"], at: [450, 130, 1020, 820] },
            { tag: "numbers as texts", stored: ["2100", "50", "700.4", "600"], at: [2100, 50, 700, 600] }
        ]
    }

    function test_fit(d) {
        var g = WindowGeometry.fit({ x: d.stored[0], y: d.stored[1], width: d.stored[2], height: d.stored[3] },
                                   two_screens, minimum, fallback)
        compare([g.x, g.y, g.width, g.height], d.at)
    }

    // A laptop's screen less a panel at its foot, under a window manager's
    // frame (a title bar, thin borders).
    readonly property var laptop: [{ virtualX: 0, virtualY: 0, width: 1366, height: 736 }]
    readonly property var netbook: [{ virtualX: 0, virtualY: 0, width: 1024, height: 570 }]
    readonly property var frame: ({ left: 1, top: 21, right: 1, bottom: 4 })

    function test_fit_framed_data() {
        return [
            { tag: "new, centred with its frame inside", areas: laptop, stored: [undefined, undefined, undefined, undefined],
              at: [173, 21, 1020, 711], least: [546, 572] },
            { tag: "at the top, its title bar moved inside", areas: laptop, stored: [0, 0, 1020, 700],
              at: [1, 21, 1020, 700], least: [546, 572] },
            { tag: "reaching under the panel, moved up", areas: laptop, stored: [40, 268, 900, 700],
              at: [40, 32, 900, 700], least: [546, 572] },
            { tag: "an area lower than the minimum, the minimum yields", areas: netbook,
              stored: [undefined, undefined, undefined, undefined], at: [2, 21, 1020, 545], least: [546, 545] },
            { tag: "an area lower than the minimum, a stored window", areas: netbook, stored: [0, 0, 800, 600],
              at: [1, 21, 800, 545], least: [546, 545] }
        ]
    }

    function test_fit_framed(d) {
        var g = WindowGeometry.fit({ x: d.stored[0], y: d.stored[1], width: d.stored[2], height: d.stored[3] },
                                   d.areas, minimum, fallback, frame)
        compare([g.x, g.y, g.width, g.height], d.at)
        compare([g.minimumWidth, g.minimumHeight], d.least)
    }
}
