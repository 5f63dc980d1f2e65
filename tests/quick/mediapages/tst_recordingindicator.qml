import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/mediatime.js" as MediaTime

Item {
    id: top
    width: 400
    height: 200


    Component {
        id: indicator_component
        RecordingIndicator {}
    }

    TestCase {
        name: "RecordingIndicator"
        when: windowShown

        function init() { ui_interation.clear() }

        function sent() {
            return ui_interation.calls().map(function (c) { return [c.type, c.value] })
        }

        function test_recording_text_data() {
            return [
                { tag: "start", s: 0, text: "0:00:00" },
                { tag: "minutes and seconds", s: 307, text: "0:05:07" },
                { tag: "one minute", s: 60, text: "0:01:00" },
                { tag: "last second of the hour", s: 3599, text: "0:59:59" },
                { tag: "negative", s: -1, text: "0" }
            ]
        }
        function test_recording_text(data) {
            compare(MediaTime.recordingText(data.s), data.text)
        }

        function test_player_text_data() {
            return [
                { tag: "zero", ms: 0, text: "00:00:00" },
                { tag: "below a second", ms: 999, text: "00:00:00" },
                { tag: "hours", ms: 3723456, text: "01:02:03" },
                { tag: "negative position", ms: -5000, text: "00:00:00" }
            ]
        }
        function test_player_text(data) {
            compare(MediaTime.playerText(data.ms), data.text)
        }

        // The real timer shows 0:00:00 at once when it starts.
        function test_start_shows_zero() {
            var indicator = createTemporaryObject(indicator_component, top)
            indicator.initTime = 42
            indicator.start()
            verify(indicator.visible)
            verify(indicator.item_record_timer.running)
            // At once: within a few turns of the event loop, not after the
            // timer's interval (counted in turns, so a busy machine does not
            // stretch it).
            for (var turn = 0; turn < 10 && indicator.initTime !== 1; ++turn)
                wait(0)
            compare(indicator.initTime, 1)
            compare(findChild(indicator, "record_time_text").text, "0:00:00")
            indicator.stop()
            verify(!indicator.visible)
            verify(!indicator.item_record_timer.running)
        }

        // A whole hour of firings, driven by hand instead of the clock: the
        // stop goes out once, at the firing that shows 0:59:59.
        function test_hour_stops_recording() {
            var indicator = createTemporaryObject(indicator_component, top)
            var text = findChild(indicator, "record_time_text")
            var stops = []
            for (var i = 0; i < 3600; ++i) {
                indicator.tick()
                if (ui_interation.count > stops.length)
                    stops.push(text.text)
            }
            compare(stops, ["0:59:59"])
            compare(sent(), [[UiInteration.UI_REC_STOP, 0]])
        }

        function test_click_stops() {
            var indicator = createTemporaryObject(indicator_component, top)
            indicator.visible = true
            mouseClick(indicator.item_record_btn)
            compare(sent(), [[UiInteration.UI_REC_STOP, 0]])
        }
    }
}
