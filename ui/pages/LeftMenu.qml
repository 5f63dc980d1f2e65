import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import window_settings_type 1.0
import ui_interation_type 1.0

// Left tool bar: measuring tools, palette and colour-bar menus, zoom and
// mirror/flip/rotate menus, the 3-D heat map and the settings dialog with
// sharpness, contrast, environment and temperature unit.
Rectangle {
    id: left_menu
    objectName: "left_menu"

    // [distance, emissivity, humidity, atmospheric ℃, reflected ℃]; the
    // settings dialog's defaults.
    property var global_env_params: [0.25, 0.95, 0.45, 25.0, 25.0]
    // The rotation the display shows; the rotate dialog marks it.
    property real shown_rotation: 0
    readonly property bool zeroIsChecked: shown_rotation === 0
    property Component hotmap_page: hotmap_component
    property string temp_unit: "℃"
    // The "Global temp" button; the overlay and the curve panel follow it.
    property bool global_temp_checked: false
    // The rotate entry; off while a recording runs.
    property bool rotate_enabled: true

    signal itemType(string type)
    signal deleteItem(string type)
    signal gradientChanged(var type)
    signal zoomType(string type)
    signal sig_mirror_flip_rotate(var param)
    signal sig_show_window(var item)
    signal sig_toast(string text, int msleep)
    // The user picked a unit: the main window stores last and new unit.
    signal sig_unit_changed(string last_unit, string new_unit)
    // The colour bar goes, or shows in isothermal or stretch mode.
    signal sig_color_bar_off()
    signal sig_color_bar_mode(bool isothermal)
    // The colour bar's spans are to be sent again as it shows them.
    signal sig_color_bar_spans()
    // The whole environment list changed: the overlay's new shapes take it
    // and its shapes resend their records.
    signal sig_env_params(var env)

    // No shape tool is checked any more, so the overlay draws nothing on
    // the next click either.
    function resetItemTypeChecked() {
        point_button.checked = false
        line_button.checked = false
        rect_button.checked = false
        arc_button.checked = false
        itemType("none")
    }

    function toolClicked(button, kind) {
        var tools = [point_button, line_button, rect_button, arc_button]
        if (button.checked) {
            for (var i = 0; i < tools.length; ++i) {
                if (tools[i] !== button)
                    tools[i].checked = false
            }
            itemType(kind)
        } else {
            itemType("none")
        }
    }

    // Picks the palette at index (0 based) of the palette menu.
    function clickPalette(index) {
        var p = palette_menu.palettes[index]
        if (p)
            pickPalette(p[0], "qrc:/image/palette/" + p[1] + ".png")
    }

    // A tool's menu opens beside its button, and a click on the button while
    // the menu is open closes it: a press on its own button does not close
    // the menu first (CloseOnPressOutsideParent), so the click sees it open.
    function toggleMenu(menu, button) {
        if (menu.visible)
            menu.close()
        else
            menu.popup(button, button.width, 0)
    }

    // The picture of a palette code, Ironbow's for a code not in the menu.
    function palettePicture(code) {
        var list = palette_menu.palettes
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i][0]) === Number(code))
                return "qrc:/image/palette/" + list[i][1] + ".png"
        }
        return "qrc:/image/palette/Ironbow.png"
    }

    // A palette from the menu: only the colours change; the colour bar and
    // the isotherm keep their mode and span.
    function choosePalette(code, picture) {
        gradientChanged(picture)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_PALETTE, code)
    }

    // A camera starts with the palette, the colour bar and the isotherm on,
    // and the spans the colour bar shows.
    function pickPalette(code, picture) {
        gradientChanged(picture)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_ENABLE_COLOR_BAR, true)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_ENABLE_ISO_COLOR, true)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_PALETTE, code)
        sig_color_bar_spans()
    }

    function tempBarOff() {
        sig_color_bar_off()
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [-273.15, 500])
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [-273.15, 500])
    }

    function tempBarMode(isothermal) {
        sig_color_bar_mode(isothermal)
        sig_toast(isothermal ? qsTr("Isothermal Mode") : qsTr("Stretch Mode"), 2000)
    }

    // One environment slider changed (a temperature comes in ℃): rebuild
    // the record, have the overlay resend its shapes' records and tell the
    // core.
    function envChanged(entry, sliderValue) {
        var env = global_env_params.slice()
        if (entry === 0)
            env[0] = Number(Number(sliderValue).toFixed(2))
        else if (entry === 1 || entry === 2)
            env[entry] = Math.round(sliderValue) / 100
        else
            env[entry] = Number(sliderValue)
        global_env_params = env
        sendEnv()
    }

    // The overlay and the core take the whole environment list.
    function sendEnv() {
        sig_env_params(global_env_params)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_PARAM_ENV, global_env_params)
    }

    function setUnit(unit) {
        if (unit === temp_unit)
            return
        var last = temp_unit
        sig_unit_changed(last, unit)
    }

    // The tools share the column's height: where the window is too short
    // for full-size tools, the spacing goes first and then the tools get
    // lower, their pictures keeping their size, so that every tool stays in
    // sight without scrolling down to the smallest window. Only a column
    // too short even for the smallest tools scrolls.
    readonly property int tool_count: tools.children.length
    readonly property int tool_full_height: 50
    readonly property int tool_min_height: 36
    readonly property int tool_picture: 26
    readonly property real tool_spacing: height >= tool_count * tool_full_height + (tool_count - 1) * 2 ? 2 : 0
    readonly property int tool_height: Math.max(tool_min_height, Math.min(tool_full_height,
        Math.floor((height - (tool_count - 1) * tool_spacing) / tool_count)))
    readonly property real tool_margin: Math.max(4, (tool_height - tool_picture) / 2)

    width: 50
    color: Theme.bar_background

    Settings {
        id: settings
        fileName: WindowSettings.file
        property real sharpness_value: 128
        property real contrast_value: 128
        property real dist_value: 0.25
        property real ems_value: 95
        property real hum_value: 45
        property real atmos_temp_value: 25
        property real ref_temp_value: 25
    }

    Component {
        id: hotmap_component
        HotmapPage {}
    }

    // Scrolls where the window is too short for every tool; a scroll bar and
    // an arrow at the cut edge show that more tools lie beyond it.
    Flickable {
        id: tools_view
        objectName: "tools_view"
        readonly property bool more_above: contentY > 0.5
        readonly property bool more_below: contentY + height < contentHeight - 0.5
        anchors.fill: parent
        contentWidth: width
        contentHeight: tools.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            objectName: "tools_scroll_bar"
            policy: tools_view.contentHeight > tools_view.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            width: 5
            padding: 0
        }

        Column {
            id: tools
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: left_menu.tool_spacing

            // While one of the tool menus is open no tool's tip shows: it
            // would lie over the menu's entries. Every tool takes the
            // column's tool size.
            Component.onCompleted: {
                var menus = [zoom_menu, palette_menu, temp_bar_menu, mirror_menu]
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].tip_allowed !== undefined) {
                        children[i].tip_allowed = Qt.binding(function() {
                            return !menus.some(function(menu) { return menu.visible })
                        })
                        children[i].height = Qt.binding(function() { return left_menu.tool_height })
                        children[i].img_margin = Qt.binding(function() { return left_menu.tool_margin })
                    }
                }
            }

            BasicIconButton {
                id: point_button
                objectName: "tool_point"
                checkable: true
                img_source: "qrc:/image/tool_point.png"
                tip_text: qsTr("Point")
                onClicked: left_menu.toolClicked(point_button, "point")
            }
            BasicIconButton {
                id: line_button
                objectName: "tool_line"
                checkable: true
                img_source: "qrc:/image/tool_line.png"
                tip_text: qsTr("Line")
                onClicked: left_menu.toolClicked(line_button, "line")
            }
            BasicIconButton {
                id: rect_button
                objectName: "tool_rect"
                checkable: true
                img_source: "qrc:/image/tool_rect.png"
                tip_text: qsTr("Rectangle")
                onClicked: left_menu.toolClicked(rect_button, "rect")
            }
            BasicIconButton {
                id: arc_button
                objectName: "tool_arc"
                checkable: true
                img_source: "qrc:/image/tool_circle.png"
                tip_text: qsTr("Circle")
                onClicked: left_menu.toolClicked(arc_button, "arc")
            }
            BasicIconButton {
                id: global_button
                objectName: "tool_global"
                checked: left_menu.global_temp_checked
                img_source: "qrc:/image/tool_global.png"
                tip_text: qsTr("Global temp")
                onClicked: {
                    left_menu.global_temp_checked = !left_menu.global_temp_checked
                    left_menu.sig_toast(left_menu.global_temp_checked ? qsTr("Enable Full Area temp. measuring")
                                                                      : qsTr("Disable Full Area temp. measuring"), 2000)
                }
            }
            BasicIconButton {
                id: delete_button
                objectName: "tool_delete"
                img_source: "qrc:/image/tool_delete.png"
                tip_text: qsTr("Delete")
                onClicked: delete_popup.open()
            }
            BasicIconButton {
                id: hotmap_button
                objectName: "tool_hotmap"
                img_source: "qrc:/image/tool_heatmap.png"
                tip_text: qsTr("3D heat map")
                onClicked: left_menu.sig_show_window(left_menu.hotmap_page)
            }
            BasicIconButton {
                id: zoom_button
                objectName: "tool_zoom"
                img_source: "qrc:/image/tool_zoom.png"
                tip_text: qsTr("Zoom in")
                onClicked: left_menu.toggleMenu(zoom_menu, zoom_button)
            }
            BasicIconButton {
                id: palette_button
                objectName: "tool_palette"
                img_source: "qrc:/image/tool_palette.png"
                tip_text: qsTr("Palette")
                onClicked: left_menu.toggleMenu(palette_menu, palette_button)
            }
            BasicIconButton {
                id: temp_bar_button
                objectName: "tool_temp_bar"
                img_source: "qrc:/image/tool_tempbar.png"
                tip_text: qsTr("Temp bar")
                onClicked: left_menu.toggleMenu(temp_bar_menu, temp_bar_button)
            }
            BasicIconButton {
                id: mirror_button
                objectName: "tool_mirror"
                img_source: "qrc:/image/tool_mirror.png"
                tip_text: qsTr("Mirror,flip and rotate")
                onClicked: left_menu.toggleMenu(mirror_menu, mirror_button)
            }
            BasicIconButton {
                id: settings_button
                objectName: "tool_settings"
                img_source: "qrc:/image/tool_settings.png"
                tip_text: qsTr("Settings")
                onClicked: settings_popup.open()
            }
        }
    }

    // Arrows over the cut edges of the tool bar; a click scrolls that way.
    Repeater {
        model: [{ "name": "tools_more_above", "down": false }, { "name": "tools_more_below", "down": true }]
        Rectangle {
            objectName: modelData.name
            width: left_menu.width
            height: 18
            y: modelData.down ? left_menu.height - height : 0
            visible: modelData.down ? tools_view.more_below : tools_view.more_above
            color: Theme.bar_background_translucent
            Image {
                anchors.centerIn: parent
                width: 14
                height: 14
                source: modelData.down ? "qrc:/image/arrow_down_white.png" : "qrc:/image/arrow_up_white.png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: tools_view.contentY = modelData.down ? tools_view.contentHeight - tools_view.height : 0
            }
        }
    }

    BasicMenu {
        id: zoom_menu
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        objectName: "zoom_menu"
        BasicMenuItem { objectName: "zoom_on"; text: qsTr("Zoom in"); onTriggered: left_menu.zoomType("on") }
        BasicMenuItem { objectName: "zoom_off"; text: qsTr("Zoom out"); onTriggered: left_menu.zoomType("off") }
        BasicMenuItem { objectName: "zoom_reset"; text: qsTr("Reset"); onTriggered: left_menu.zoomType("reset") }
    }

    PaletteMenu {
        id: palette_menu
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onPicked: left_menu.choosePalette(code, picture)
    }

    BasicMenu {
        id: temp_bar_menu
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        objectName: "temp_bar_menu"
        BasicMenuItem { objectName: "temp_bar_off"; text: qsTr("Temp bar OFF"); onTriggered: left_menu.tempBarOff() }
        BasicMenuItem { objectName: "temp_bar_iso"; text: qsTr("Isothermal Mode"); onTriggered: left_menu.tempBarMode(true) }
        BasicMenuItem { objectName: "temp_bar_stretch"; text: qsTr("Stretch Mode"); onTriggered: left_menu.tempBarMode(false) }
    }

    BasicMenu {
        id: mirror_menu
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        objectName: "mirror_menu"
        BasicMenuItem { objectName: "menu_mirror"; text: qsTr("Mirror"); onTriggered: left_menu.sig_mirror_flip_rotate("mirror") }
        BasicMenuItem { objectName: "menu_flip"; text: qsTr("Flip"); onTriggered: left_menu.sig_mirror_flip_rotate("flip") }
        BasicMenuItem {
            objectName: "menu_rotate"
            text: qsTr("Rotate")
            enabled: left_menu.rotate_enabled
            onTriggered: rotate_popup.open()
        }
        BasicMenuItem {
            objectName: "menu_reset"
            text: qsTr("Reset")
            onTriggered: left_menu.sig_mirror_flip_rotate("reset")
        }
    }

    BasicPopup {
        id: delete_popup
        objectName: "delete_popup"
        title: qsTr("Delete")
        content: Component {
            PopupText {
                text: qsTr("Are you sure you want to delete all the items?")
                font.pointSize: 12
            }
        }
        Connections {
            target: delete_popup.btn_confirm
            function onClicked() {
                left_menu.global_temp_checked = false
                left_menu.deleteItem("all")
                left_menu.resetItemTypeChecked()
            }
        }
    }

    BasicPopup {
        id: rotate_popup
        objectName: "rotate_popup"
        dialog: true
        title: qsTr("Degree of rotation")
        btn_confirm.visible: false
        content: Component {
            Row {
                spacing: 20
                padding: 20
                Repeater {
                    model: [0, 90, 180, 270]
                    BasicRadio {
                        objectName: "rotate_" + modelData
                        text: modelData + qsTr("°")
                        checked: modelData === left_menu.shown_rotation
                        onClicked: left_menu.sig_mirror_flip_rotate(modelData)
                    }
                }
            }
        }
    }

    EnvSettingsPopup {
        id: settings_popup
        temp_unit: left_menu.temp_unit
        settings: settings
        onSig_sharpness: ui_interation.slot_from_ui(UiInteration.UI_IM_SHARPNESS_SET, String(Math.round(value)))
        onSig_contrast: ui_interation.slot_from_ui(UiInteration.UI_IM_CONTRAST_SET, String(Math.round(value)))
        onSig_env: left_menu.envChanged(entry, value)
        onSig_unit: left_menu.setUnit(unit)
    }

    onTemp_unitChanged: settings_popup.unitChanged(temp_unit)
    // The core starts from its own environment; it gets the dialog's list
    // once, so that what the dialog shows is used from the start.
    Component.onCompleted: {
        settings_popup.restore()
        sendEnv()
    }
}
