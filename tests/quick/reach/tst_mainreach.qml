import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0

// Controls of the real main window that must stay usable: Undo after a
// video, and the dual-light row inside the window at the default size.
TestCase {
    id: test_case
    name: "MainReach"
    when: windowShown

    property var win: null

    function init() {
        verify(quick_test.remove_file("ui_settings.ini"))
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        ui_interation.clear()
    }

    function cleanup() {
        win.destroy()
        win = null
        wait(0)
    }

    function item(name) {
        var found = findChild(win.contentItem, name)
        verify(found, name)
        return found
    }

    // The item's rectangle in the window, and whether it lies inside.
    function inside_window(it) {
        var p = it.mapToItem(win.contentItem, 0, 0)
        return p.x >= 0 && p.y >= 0 && p.x + it.width <= win.width && p.y + it.height <= win.height
    }

    function test_undo_after_a_video() {
        win.open_file("file:///data/clip.mp4")
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_VIDEO,
                                 { "path": "file:///data/clip.mp4", "accepted": true, "damaged": false })
        verify(!item("btn_offline_undo").enabled)
        win.open_file("file:///data/IMG.jpg")
        verify(item("btn_offline_undo").enabled)
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_FILE, true)
        verify(item("btn_offline_undo").enabled)
    }

    function test_dual_light_row_inside_the_window() {
        compare(win.width, 1020)
        win.open_file("file:///data/IMG.jpg")
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_FILE, true)
        ui_interation.emit_to_ui(UiInteration.UI_OFFLINE_VL_EN, true)
        waitForRendering(win.contentItem)
        mouseClick(item("btn_offline_dual"))
        tryVerify(function () { return item("dual_panel").visible }, 15000)
        var names = ["btn_mode_ir", "btn_mode_rgb", "btn_mode_pip", "btn_mode_mix", "btn_mode_spo",
                     "slider_distance", "slider_strength"]
        var right_edge = item("right_menu").mapToItem(win.contentItem, 0, 0).x
        for (var i = 0; i < names.length; ++i) {
            var it = item(names[i])
            verify(it.visible, names[i])
            verify(inside_window(it), names[i] + " inside the window")
            verify(it.mapToItem(win.contentItem, it.width, 0).x <= right_edge, names[i] + " left of the right panel")
            verify(it.width >= 40, names[i] + " wide enough to use")
        }
        // The strength slider, over the picture, takes a click at its far end.
        ui_interation.clear()
        var slider = item("slider_strength")
        mouseClick(slider, slider.width - 2, slider.height / 2)
        var sent = ui_interation.values(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH)
        verify(sent.length > 0)
        verify(sent[sent.length - 1] >= 95, "strength " + sent[sent.length - 1])
    }

    // In the smallest window every source button, album button and tool is
    // still inside, the tools without scrolling.
    function test_minimum_size_keeps_everything_reachable() {
        win.width = win.minimumWidth
        win.height = win.minimumHeight
        win.switch_screen_disp_src("album")
        waitForRendering(win.contentItem)
        var names = ["btn_connect_device", "btn_secondary_analysis", "btn_photo_album",
                     "btn_select_path", "btn_open_folder", "btn_delete", "btn_edit"]
        for (var i = 0; i < names.length; ++i) {
            var it = item(names[i])
            // The layouts settle on the next polish.
            tryVerify(function () { return inside_window(it) }, 15000, names[i] + " inside the window")
            verify(it.width >= 50, names[i] + " wide enough to use")
        }
        var view = item("tools_view")
        verify(view.contentHeight <= view.height, "every tool fits the bar")
        compare(view.contentY, 0)
        var last = item("tool_settings")
        var p = last.mapToItem(win.contentItem, 0, 0)
        verify(p.y >= view.mapToItem(win.contentItem, 0, 0).y && p.y + last.height <= win.height,
               "the last tool inside the window without scrolling")
        mouseClick(last)
        var popup = findChild(item("left_menu"), "env_settings_popup")
        verify(popup)
        tryVerify(function () { return popup.opened }, 15000)
    }
}
