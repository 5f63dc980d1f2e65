import QtQuick 2.15

// Tool bar over an opened picture or video: save, report, undo/redo and the
// dual-light modes. Its page replaces the body.
Rectangle {
    id: offline_menu

    property string reportPath: ""
    property string logoPath: "qrc:/image/korvane_logo.png"
    property var tempResult: []
    property var report_params: ({})
    property bool dual_align: false
    property bool pip2_mode: true
    // Buttons the main window enables.
    property bool save_enabled: false
    property bool report_enabled: false
    property bool dual_light_enabled: false
    property bool dual_light_visible: false
    property bool undo_enabled: false
    property bool restore_enabled: false
    // Dual-light sliders.
    property real strength_value: 0
    property real distance_value: 0.2

    function prepareData(results) {
        tempResult = results
    }

    objectName: "offline_menu"
    color: "#424242"
}
