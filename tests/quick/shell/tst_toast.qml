import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui"

// The toast's timing: on at once, gone after its time, a new text replaces
// the old one at once and runs its full time.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: toast_component
        Toast {}
    }

    TestCase {
        name: "Toast"
        when: windowShown

        // Shows the text and waits until the toast is up. "At once" is told by
        // what the opacity goes through, not by the clock: no step between
        // hidden and fully shown.
        function show_at_once(toast, text, msleep) {
            var seen = []
            var record = function () { seen.push(toast.opacity) }
            toast.opacityChanged.connect(record)
            toast.show(text, msleep)
            tryCompare(toast, "opacity", 1, 15000)
            toast.opacityChanged.disconnect(record)
            verify(seen.every(function (v) { return v === 0 || v === 1 }), "opacities " + seen)
        }

        function test_shows_for_its_time() {
            var toast = createTemporaryObject(toast_component, root)
            show_at_once(toast, "Mirror", 1000)
            compare(toast.text, "Mirror")
            verify(toast.width >= 150)
            tryCompare(toast, "opacity", 0, 15000)
        }

        function test_width_follows_the_text() {
            var toast = createTemporaryObject(toast_component, root)
            toast.show("x", 1000)
            compare(toast.width, 150)
            toast.show("A much longer text than the smallest toast can hold", 1000)
            verify(toast.width > 150)
        }

        function test_replacement_runs_its_full_time() {
            var toast = createTemporaryObject(toast_component, root)
            toast.show("first", 800)
            wait(500)
            // Long enough that a busy machine's late wake-up below still
            // falls well inside it.
            show_at_once(toast, "second", 5000)
            compare(toast.text, "second")
            // Still up when the first one would have ended ...
            wait(700)
            compare(toast.opacity, 1)
            // ... and gone after its own time.
            tryCompare(toast, "opacity", 0, 15000)
        }

        // A notice nobody asked for at this moment does not replace the
        // outcome shown: it follows once that one has run its time, once even
        // when told twice meanwhile.
        function test_notice_waits_for_an_outcome() {
            var toast = createTemporaryObject(toast_component, root)
            toast.outcome("Video saved", 1200)
            tryCompare(toast, "opacity", 1, 15000)
            var texts = []
            toast.textChanged.connect(function () { texts.push(toast.text) })
            toast.notice("Correction failed", 1000)
            toast.notice("Correction failed", 1000)
            compare(toast.text, "Video saved")
            tryCompare(toast, "text", "Correction failed", 15000)
            tryCompare(toast, "opacity", 0, 15000)
            compare(texts, ["Correction failed"])
            // With nothing shown, or over what the user just did, a notice
            // shows at once.
            toast.stop()
            toast.notice("Camera stopped", 1000)
            compare(toast.text, "Camera stopped")
            toast.stop()
            show_at_once(toast, "Start Recording", 3000)
            toast.notice("Recording failed", 1000)
            compare(toast.text, "Recording failed")
        }

        function test_default_time_and_stop() {
            var toast = createTemporaryObject(toast_component, root)
            show_at_once(toast, "default")
            compare(toast.hold_time, 2500 - 1 - 500)
            toast.stop()
            compare(toast.opacity, 0)
        }
    }
}
