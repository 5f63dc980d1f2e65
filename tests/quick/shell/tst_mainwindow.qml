import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0

// The main window's reply handler and file-open decision, on the real
// main.qml with the recording relay.
TestCase {
    id: test_case
    name: "MainWindow"
    when: windowShown

    property var win: null

    function init() {
        ui_interation.clear()
        // Every window starts as a new user's, not with the last one's
        // mirror, unit or size.
        verify(quick_test.remove_file("ui_settings.ini"))
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        // The album and the offline bar ask for their folders at creation.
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

    function test_results_in_the_display_unit_data() {
        return [
            { tag: "℃", unit: "℃", avg: 20, low: 5, high: 80 },
            { tag: "℉", unit: "℉", avg: 68, low: 41, high: 176 },
            { tag: "K", unit: "K", avg: 293.15, low: 278.15, high: 353.15 },
        ]
    }

    function test_results_in_the_display_unit(data) {
        win.temp_unit = data.unit
        var message = [[[10, 30, 20, 1, 2, 3, 4]], [], [], [], [], [[5, 80, 20, 11, 12, 13, 14]], 1700000123]
        ui_interation.emit_to_ui(UiInteration.UI_CMD_SIG_SET_TEMP_POS, message)
        var painter = item("painter")
        var shown = painter.tempResult
        compare(shown.length, 7)
        fuzzyCompare(shown[5][0][2], data.avg, 1e-9)
        fuzzyCompare(shown[0][0][0], Number(win.changeUnit("℃", data.unit, 10)), 1e-9)
        compare(shown[5][0].slice(3), [11, 12, 13, 14])
        compare(shown[6], 1700000123)
        var bar = item("pseudo_color_bar")
        fuzzyCompare(bar.lowest_temp, data.low, 1e-9)
        fuzzyCompare(bar.highest_temp, data.high, 1e-9)
    }

    function test_file_open_decision_data() {
        return [
            { tag: "IMG.JPG", name: "file:///data/IMG.JPG", picture: true },
            { tag: "IMG.jpeg", name: "file:///data/IMG.jpeg", picture: true },
            { tag: "shot.png", name: "file:///data/shot.png", picture: true },
            { tag: "clip.mp4", name: "file:///data/clip.mp4", picture: false },
            { tag: "png folder", name: "file:///data/png_exports/clip.mp4", picture: false },
        ]
    }

    function test_file_open_decision(data) {
        win.open_file(data.name)
        if (data.picture) {
            compare(ui_interation.values(UiInteration.UI_SIG_OPEN_FILE), [data.name])
            compare(ui_interation.values(UiInteration.UI_DEV_SIG_STOP), ["photo"])
            compare(win.center_mode, "photo")
            verify(win.centerAreaIsBusy)
            verify(item("display_area").visible)
        } else {
            compare(ui_interation.count_of(UiInteration.UI_SIG_OPEN_FILE), 0)
            // The core is asked first; its answer opens the player.
            compare(ui_interation.values(UiInteration.UI_SIG_OPEN_VIDEO), [data.name])
            ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_VIDEO,
                                     { "path": data.name, "accepted": true, "damaged": false })
            compare(ui_interation.values(UiInteration.UI_DEV_SIG_STOP), ["video"])
            compare(win.center_mode, "video")
            compare(item("video_player").video_mPlayer.source, data.name)
            verify(item("video_player").visible)
        }
    }

    function test_save_only_while_the_opened_picture_is_shown() {
        var top_menu = item("top_menu")
        win.open_file("file:///data/IMG.jpg")
        verify(!top_menu.save_allowed) // not accepted yet
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_FILE, true)
        verify(win.file_open_flag)
        verify(top_menu.save_allowed)
        // Back to the camera: the opened file's name stays, Save does not act.
        win.switch_screen_disp_src("camera")
        verify(!top_menu.save_allowed)
        ui_interation.clear()
        top_menu.save()
        wait(100)
        compare(ui_interation.count_of(UiInteration.UI_SIG_SAVE_FILE), 0)
    }

    function test_refused_file() {
        win.open_file("file:///data/IMG.jpg")
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_FILE, false)
        verify(!win.file_open_flag)
        compare(item("toast").text, "current image is not supported")
        verify(!item("top_menu").save_allowed)
    }

    function test_scan_lists_the_cameras() {
        var bar = item("connect_device_menu")
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_SCAN, 2)
        compare(bar.device_menu.count, 2)
        compare(bar.device_menu.itemAt(0).text, "Thermal Camera 0")
        compare(bar.device_menu.itemAt(1).text, "Thermal Camera 1")
        verify(bar.enabled)
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_SCAN, 0)
        compare(bar.device_menu.count, 0)
        verify(!bar.enabled)
    }

    function test_selection_then_stop() {
        var bar = item("connect_device_menu")
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_SCAN, 1)
        item("pseudo_color_bar").gradient = "qrc:/image/palette/Lava.png" // the last user's palette
        bar.select_device(0)
        // Selection, then the left tool bar's Ironbow pick.
        compare(ui_interation.types(), [UiInteration.UI_DEV_SIG_SEL, UiInteration.UI_DEV_SIG_START,
                                        UiInteration.UI_CMD_SIG_ENABLE_COLOR_BAR, UiInteration.UI_CMD_SIG_ENABLE_ISO_COLOR,
                                        UiInteration.UI_CMD_SIG_SET_PALETTE, UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN,
                                        UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN])
        compare(ui_interation.last_value(UiInteration.UI_CMD_SIG_SET_PALETTE), "300")
        compare(item("pseudo_color_bar").gradient, "qrc:/image/palette/Ironbow.png")
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_SEL, true)
        verify(win.centerAreaIsBusy)
        compare(item("toast").text, "Device has been selected")
        ui_interation.emit_to_ui(UiInteration.UI_CMD_SIG_READ_PN, "Vorn5-0123456789AH")
        compare(bar.connected_device_text, "Thermal Camera Vorn5-0123456789AH")
        var told = item("toast").text
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_STOP, true)
        verify(!win.centerAreaIsBusy)
        verify(!win.file_open_flag)
        compare(bar.cur_sel_dev_idx, -1)
        compare(item("toast").text, told, "a stop the window asked for tells nothing")
        compare(String(item("display_img").source), "")
        ui_interation.emit_to_ui(UiInteration.UI_DEV_SIG_STOP, false)
        compare(item("toast").text, "Stop failed")
    }

    function test_shapes_of_an_opened_file() {
        ui_interation.emit_to_ui(UiInteration.UI_CMD_SIG_SET_TEMP_SHAPE, [10, 20, 30, 40, "rect"])
        compare(item("painter").map_items["rect"], [[10, 20, 30, 40]])
        verify(item("offline_menu").undo_enabled)
    }

    function test_orientation_of_an_opened_file_data() {
        return [
            { tag: "mirror", code: 1, x: -1, y: 1 },
            { tag: "flip", code: 2, x: 1, y: -1 },
            { tag: "both", code: 3, x: -1, y: -1 },
        ]
    }

    // The opened picture's state, sent with its first frame, is shown; the
    // live view keeps its own and shows it again on the camera page.
    function test_orientation_of_an_opened_file(data) {
        var display = item("display_area")
        win.open_file("file:///data/IMG.jpg")
        ui_interation.emit_to_ui(UiInteration.UI_SIG_OPEN_FILE, true)
        ui_interation.emit_to_ui(UiInteration.UI_SIG_IMAGE_FLIP_STATUS, data.code)
        compare(display.disp_x_scale, data.x)
        compare(display.disp_y_scale, data.y)
        ui_interation.emit_to_ui(UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE, 180)
        compare(display.display_rotate, 180)
        compare([display.live_x_scale, display.live_y_scale, display.live_rotation], [1, 1, 0])
        win.switch_screen_disp_src("camera")
        compare([display.disp_x_scale, display.disp_y_scale, display.display_rotate], [1, 1, 0])
    }

    function test_picture_size_reaches_the_overlay() {
        ui_interation.emit_to_ui(UiInteration.UI_TEMP_SIG_SET_IMG_SIZE, [384, 288])
        compare(item("painter").real_img_width, 384)
        compare(item("painter").real_img_height, 288)
    }

    function test_recording_grabs_and_ends() {
        ui_interation.emit_to_ui(UiInteration.UI_REC_START, true)
        var indicator = item("recording_indicator")
        verify(indicator.visible)
        verify(indicator.item_record_timer.running)
        ui_interation.emit_to_ui(UiInteration.UI_REC_ONE_FRAME, true)
        tryCompare(ui_interation, "count", 1, 15000)
        compare(ui_interation.types(), [UiInteration.UI_REC_ONE_FRAME])
        verify(quick_test.image_size(ui_interation.last_value(UiInteration.UI_REC_ONE_FRAME)).width > 0)
        ui_interation.emit_to_ui(UiInteration.UI_REC_STOP, true)
        verify(!indicator.visible)
        verify(!indicator.item_record_timer.running)
        compare(item("toast").text, "Video saved")
    }

    // The core's own notice does not take the place of an outcome the user
    // is reading: it follows it.
    function test_core_notice_follows_an_outcome() {
        ui_interation.emit_to_ui(UiInteration.UI_REC_START, true)
        ui_interation.emit_to_ui(UiInteration.UI_REC_STOP, true)
        compare(item("toast").text, "Video saved")
        ui_interation.emit_to_ui(UiInteration.UI_SIG_COMMON_TOAST, "Correction failed")
        compare(item("toast").text, "Video saved")
        tryCompare(item("toast"), "text", "Correction failed", 15000)
    }

    // The core's end of a recording that failed: its toast, then the stop
    // answered false. The indicator stops; nothing says the video was saved.
    function test_recording_that_failed_ends_unsaved() {
        ui_interation.emit_to_ui(UiInteration.UI_REC_START, true)
        item("connect_device_menu").rec_status = true // as its button does
        var indicator = item("recording_indicator")
        verify(indicator.item_record_timer.running)
        ui_interation.emit_to_ui(UiInteration.UI_SIG_COMMON_TOAST, "Recording failed")
        ui_interation.emit_to_ui(UiInteration.UI_REC_STOP, false)
        verify(!indicator.visible)
        verify(!indicator.item_record_timer.running)
        compare(item("toast").text, "Recording failed")
        compare(item("connect_device_menu").rec_status, false)
    }

    function test_refused_recording_start_shows_no_indicator() {
        var indicator = item("recording_indicator")
        item("connect_device_menu").rec_status = true // as its button does
        indicator.visible = true
        ui_interation.emit_to_ui(UiInteration.UI_REC_START, false)
        verify(!indicator.visible)
        verify(!indicator.item_record_timer.running)
        compare(item("connect_device_menu").rec_status, false)
    }

    // Burst shots count against the maximum only when the core saved them:
    // five periods over the limit on a full disk, the third shot saved.
    function test_burst_counts_saved_shots_only() {
        var panel = item("right_menu")
        panel.enable_auto_snap = [true, false]
        panel.auto_snap_temp = [30, 25]
        panel.auto_snap_params = [1, 20]
        panel.snap_done = true
        for (var t = 1; t <= 5; ++t) {
            var asked = ui_interation.count_of(UiInteration.UI_CAP_START)
            panel.prepareData([[], [], [], [], [], [[24, 35, 30, 0, 0, 1, 1]], t])
            // The grab reaches the core, which answers whether it saved it.
            tryVerify(function () { return ui_interation.count_of(UiInteration.UI_CAP_START) === asked + 1 }, 15000)
            ui_interation.emit_to_ui(UiInteration.UI_CAP_START, t === 3)
        }
        compare(panel.auto_snap_params[1], 19)
        compare(findChild(panel, "snap_shots_left").text, "Shots left: 19")
        compare(findChild(panel, "snap_max_input").text, "80", "the maximum stays as the user set it")
    }

    // 46 is answered once the snapshot is written, with whether it was; the
    // core's own word for that answer (what the picture could not keep, the
    // cause of a failure) takes its place at once.
    function test_snapshot_reply_data() {
        return [
            { tag: "saved", saved: true, text: "Screenshot saved" },
            { tag: "failed", saved: false, text: "Screenshot failed" },
            { tag: "saved without a value", saved: true, outcome: "Saved; the picture cannot keep the distance 30.00 m" },
            { tag: "failed with its cause", saved: false, outcome: "Screenshot failed: No space left on device" }
        ]
    }

    function test_snapshot_reply(data) {
        item("right_menu").snap_done = false
        ui_interation.emit_to_ui(UiInteration.UI_CAP_START, data.saved)
        if (data.outcome !== undefined)
            ui_interation.emit_to_ui(UiInteration.UI_SIG_COMMON_TOAST, { "outcome": data.outcome })
        compare(item("toast").text, data.outcome !== undefined ? data.outcome : data.text)
        verify(item("right_menu").snap_done)
    }

    function test_language_reply_marks_the_entry() {
        ui_interation.emit_to_ui(UiInteration.UI_SYS_SIG_SWITCH_LANG, "Русский")
        compare(item("top_menu").current_language, "Русский")
    }

    function test_close_asks_first() {
        var popup = findChild(win.contentItem, "close_popup")
        verify(popup)
        win.close()
        tryCompare(popup, "opened", true, 15000)
        verify(win.visible)
        compare(ui_interation.count_of(UiInteration.UI_SYS_SIG_CLOSE_ALL), 0)
    }
}
