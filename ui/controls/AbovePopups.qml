import QtQuick 2.15
import QtQuick.Controls 2.15

// Holds a window's own control (its close button) in the window's top right
// corner above every popup the window opens, a modal popup's dimmer
// included, so that it stays usable whatever the window shows. Open from
// the start; its content is what it holds.
Popup {
    parent: Overlay.overlay
    x: parent ? parent.width - width : 0
    y: 0
    // Above the window's popups, which keep the default z of 0.
    z: 100
    padding: 0
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    visible: true
    background: null
}
