import QtQuick 2.15

// Collapsible panel at the right: temperature alarm and burst shooting. Its
// page replaces the body.
Rectangle {
    id: right_menu

    property var auto_snap_params: [30, 80]
    property var auto_snap_temp: [30, 25]
    property var enable_auto_snap: [false, false]
    property bool snap_done: true
    property var lastTime: null
    // The toggle button: enabled on the camera page, disabled for an opened
    // picture, unchecked by the main window at every switch.
    property bool toggle_enabled: true
    property bool toggle_checked: false
    property color high_temp_alarm_color: "red"
    property color low_temp_alarm_color: "blue"

    signal alarm_parems(var temp_upper, var temp_upper_color, var temp_lower, var temp_lower_color, bool enable)

    function prepareData(tempResult) {
    }

    function tempUnitChange(last_unit, new_unit) {
    }

    objectName: "right_menu"
    width: 20
    color: "#424242"
}
