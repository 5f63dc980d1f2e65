pragma Singleton
import QtQuick 2.15

// The window's palette and face, one place for every page and control.
// The colours are the texts the pages wrote (strings, so that every
// property converts them exactly as before); the computed ones are colours.
QtObject {
    // The face of every text that names one.
    readonly property string font_family: "Microsoft YaHei"

    // The main window and the right bar.
    readonly property string window_background: "#282828"
    // Tool bars, menu bar and their buttons.
    readonly property string bar_background: "#535353"
    // The left bar's overflow panel.
    readonly property string bar_background_translucent: "#CC535353"
    // Popups, dialogs and the curve panel.
    readonly property string panel_background: "#545454"
    // The camera and analysis bars.
    readonly property string tool_bar_background: "#424242"
    // The alarm panel's sections.
    readonly property string section_background: "#202020"
    // Album tiles and report fields.
    readonly property string field_background: "#3A3A3A"
    // The heat map page.
    readonly property string hotmap_background: "#3F3F3F"
    // The half-dark strip under the video and analysis controls.
    readonly property string veil: "#80202020"
    // An unselected album tile's caption.
    readonly property string caption_veil: "#80000000"
    // The Open button pressed.
    readonly property string pressed_dark: "#333333"
    // A pressed button, a hovered device button.
    readonly property string pressed_grey: "#555555"
    // A hovered button.
    readonly property string hover_grey: "#888888"
    // A checked icon button, an album tile's border.
    readonly property string checked_grey: "#808080"
    // Swatch and switch borders, a hovered Open button.
    readonly property string border_grey: "#999999"
    // Selection and the upgrade buttons.
    readonly property string accent: "#2B79D7"
    // A hovered upgrade button, a new version.
    readonly property string accent_hover: "#82B0FF"
    // A pressed upgrade button.
    readonly property string accent_pressed: "#609BFF"
    // A pressed, checked or hovered menu button.
    readonly property string menu_active: "#4D72E0"
    // Its border.
    readonly property string menu_active_border: "#2044AE"
    // A menu's border.
    readonly property string menu_border: "#D0D0D0"
    // A menu entry.
    readonly property string menu_item_background: "#F2F2F2"
    // A disabled menu entry.
    readonly property string menu_text_disabled: "#9A9A9A"
    // Behind a modal menu.
    readonly property color menu_overlay_modal: Qt.rgba(0, 0, 0, 0.5)
    // Behind a modeless menu.
    readonly property color menu_overlay_modeless: Qt.rgba(0, 0, 0, 0.12)
    // Check boxes and radio buttons.
    readonly property string check_green: "#17A81A"
    // A slider's filled groove.
    readonly property string slider_green: "#21BE2B"
    // A slider's handle.
    readonly property string slider_handle: "#F6F6F6"
    // A slider's pressed handle.
    readonly property string slider_handle_pressed: "#F0F0F0"
    // A slider handle's border.
    readonly property string slider_handle_border: "#BDBEBF"
    // A switch that is off.
    readonly property string switch_off: "#9E9E9E"
    // A pressed switch or progress handle.
    readonly property string handle_pressed: "#E0E0E0"
    // The lowest temperature's curve.
    readonly property string low_curve: "#3551E8"
    // The curve panel's word of the curves recorded besides the one shown.
    readonly property string recording_red: "#FF8080"
    // The chart's axes and labels.
    readonly property string chart_axis: "#828282"
    // The colour bar above its upper handle.
    readonly property string bar_above: "#848484"
    // The colour bar below its lower handle.
    readonly property string bar_below: "#242424"
    // The device page's quiet texts.
    readonly property string info_text: "#A0A0A0"
    // The device page's error.
    readonly property string error_text_soft: "#FFB0B0"
    // A failed firmware upgrade.
    readonly property string error_text: "#FF8080"
    // The device page's separators.
    readonly property string separator: "#6D6D6D"
    // An upgrade progress bar's track.
    readonly property string progress_track: "#D8D8D8"
    // An upgrade progress bar's fill.
    readonly property string progress_fill: "#007FCE"
    // The video progress track.
    readonly property string video_track: "#949494"
    // The video progress and its handle.
    readonly property string video_progress: "#2B79D8"
    // The pressed video handle.
    readonly property string video_progress_pressed: "#1E589F"
    // The recording indicator pressed.
    readonly property color record_pressed: Qt.rgba(51 / 255, 51 / 255, 0, 0.5)
    // The recording indicator hovered.
    readonly property color record_hovered: Qt.rgba(32 / 255, 96 / 255, 1, 0.5)
    // The recording indicator.
    readonly property color record_background: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.7)
}
