import QtQuick 2.15

// Left tool bar: measuring tools, palettes, colour bar, zoom, mirror/flip/
// rotate, the heat map and the settings dialog. This is its place in the
// main window with what the main window uses; the tool bar's own page
// replaces the body.
Rectangle {
    id: left_menu

    property var global_env_params: [0.25, 0.95, 0.5, 25.0, 25.0]
    // The 0° entry of the rotation dialog.
    property bool zeroIsChecked: true
    property Component hotmap_page: null
    // The rotate entry; off while a recording runs.
    property bool rotate_enabled: true
    // The "Global temp" button.
    property bool global_temp_checked: false

    signal itemType(string type)
    signal deleteItem(string type)
    signal gradientChanged(var type)
    signal zoomType(string type)
    signal sig_mirror_flip_rotate(var param)
    signal sig_show_window(var item)

    // Unchecks the four shape buttons.
    function resetItemTypeChecked() {
    }

    // Mirror, flip, rotation and zoom back to normal (a file was opened).
    function resetImageStatus() {
        sig_mirror_flip_rotate("reset")
        zoomType("reset")
        zoomType("off")
    }

    // Clicks the palette button at index (0 based) of the palette menu.
    function clickPalette(index) {
    }

    objectName: "left_menu"
    width: 50
    color: "#424242"
}
