import QtQuick 2.15

// Temperature curve panel at the bottom. Its page replaces the body.
Rectangle {
    id: bottom_menu

    property bool enable_global_point: false
    // The expand (collapse) button.
    property bool collapse_enabled: false
    property bool collapse_checked: false
    // The record button; while it is checked the top bar's source row is off.
    property bool record_enabled: false
    property bool record_checked: false

    function prepareData(result) {
    }

    // Sends the curve being recorded (the program is closing).
    function save_curve_data() {
    }

    objectName: "bottom_menu"
    height: 50
    color: "#545454"
}
