import QtQuick 2.15

// Makes every press of the target button a click. Qt Quick Controls take
// the second press of a double click for `doubleClicked` alone and emit no
// `clicked` for it, so quick presses of a button whose every press is an
// act of its own (a snapshot, a start or stop, an undo, a panel opened or
// closed) would lose every other one. The second press is told as a click
// when it is released over the button, as the first one is.
Connections {
    // The second press of a double click is down.
    property bool second_press: false

    function onDoubleClicked() {
        second_press = true
    }
    function onCanceled() {
        second_press = false
    }
    function onReleased() {
        if (!second_press)
            return
        second_press = false
        target.clicked()
    }
}
