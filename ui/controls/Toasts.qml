pragma Singleton
import QtQuick 2.15

// The window's one toast, reached by every page without being handed it:
// show(text, msleep) asks the Toast item of the main window to put the text
// up for msleep ms (its default time when msleep is left out); outcome() the
// same for the answer to what the user did, which the core's notices do not
// cut short; notice() for a text the user did not cause at that moment,
// which follows an outcome shown instead of replacing it.
QtObject {
    signal showRequested(string text, var msleep, bool outcome)
    signal noticeRequested(string text, var msleep)

    function show(text, msleep) {
        showRequested(text, msleep, false)
    }

    function outcome(text, msleep) {
        showRequested(text, msleep, true)
    }

    function notice(text, msleep) {
        noticeRequested(text, msleep)
    }
}
