import QtQuick 2.15

// Colour-bar slider beside the picture: the palette with two handles that
// set the span of the stretch or of the isotherm. Its page replaces the body.
Item {
    id: pseudo_color_bar

    property var gradient: null
    property real low_temp: -10
    property real high_temp: 100
    property real lowest_temp: -10
    property real highest_temp: 100
    // false: stretch mode, true: isothermal mode.
    property bool pseudo_mode: false

    // The unit shown changed: handles and bounds follow, nothing is sent.
    function tempUnitChange(last_unit, new_unit) {
    }

    objectName: "pseudo_color_bar"
}
