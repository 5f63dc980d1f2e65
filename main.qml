import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import window_settings_type 1.0
import window_place_type 1.0
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/units.js" as Units
import "qrc:/ui/filekind.js" as FileKind
import "qrc:/ui/windowgeometry.js" as WindowGeometry
import "qrc:/ui/storedvalues.js" as StoredValues
import "qrc:/ui/toastplace.js" as ToastPlace

// The main window: lays out every page, switches the centre between the
// camera, an opened picture, a video and the album, and turns the core's
// replies and notices into page calls.
Window {
    id: main_window

    property font stand_font: Qt.font({ bold: true, pointSize: 14 })
    // A camera is selected or a picture is open.
    property bool centerAreaIsBusy: false
    // What the window showed before a picture was chosen, until the core
    // answers whether it opened it.
    property var refused_open_restore: null
    property string global_soft_title: qsTr("Thermiqa")
    property string global_soft_version: Qt.application.version
    property string last_temp_unit: "℃"
    property string temp_unit: "℃"
    // The opened picture was accepted by the core.
    property bool file_open_flag: false
    // The file the picture shown was opened from: Save writes there and
    // nowhere else. A chosen file becomes it only once the core opened it.
    property string opened_picture: ""
    // The picture chosen last, until the core answers whether it opened it.
    property string requested_picture: ""
    // The video chosen last, until the core answers whether it can be played.
    property string requested_video: ""
    // What the centre shows: "camera", "photo", "video", "album" or "clear".
    property string center_mode: "clear"
    // A camera streams: its tools and its device information are offered.
    property bool camera_running: false

    // A temperature between units, with two decimals.
    function changeUnit(last_unit, new_unit, value) {
        return Units.changeUnit(last_unit, new_unit, value)
    }

    // The window's answers to what the user did.
    function show_toast(text) {
        Toasts.outcome(text, 2000)
    }

    function switch_screen_disp_src(type) {
        connect_device_menu.visible = false
        offline_menu.visible = false
        photo_album.visible = false
        video_player.visible = false
        display_area.visible = false
        center_mode = type
        // The right panel belongs to the camera page: every switch closes it,
        // and only the camera page offers it.
        right_menu.toggle_checked = false
        right_menu.toggle_enabled = type === "camera"
        switch (type) {
        case "camera":
            // An opened picture would go on being served under the camera
            // page: it is closed, and the page shows no picture until a
            // camera is chosen.
            if (file_open_flag)
                ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_STOP, "camera")
            display_area.show_live()
            connect_device_menu.visible = true
            display_area.visible = true
            connect_device_menu.set_connect_device_menu_btn_status(centerAreaIsBusy && !file_open_flag)
            break
        case "photo":
            display_area.leave_live()
            offline_menu.visible = true
            ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_STOP, "photo")
            display_area.visible = true
            offline_menu.report_enabled = file_open_flag
            offline_menu.save_enabled = file_open_flag
            offline_menu.dual_light_enabled = file_open_flag
            // A video before this picture disabled Undo.
            offline_menu.undo_enabled = true
            break
        case "video":
            display_area.leave_live()
            offline_menu.visible = true
            offline_menu.dual_align = false
            offline_menu.save_enabled = false
            offline_menu.report_enabled = false
            offline_menu.dual_light_enabled = false
            offline_menu.undo_enabled = false
            offline_menu.restore_enabled = false
            ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_STOP, "video")
            video_player.visible = true
            break
        case "album":
            display_area.leave_live()
            ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_STOP, "album")
            var folder = photo_album.albumPath
            photo_album.albumPath = ""
            photo_album.albumPath = folder
            photo_album.visible = true
            break
        default:
            break
        }
        // The right panel's alarm is the live camera's: it colours no other
        // picture.
        display_area.setAlarmApplies(type === "camera")
    }

    // The top menu's chosen file: a picture (by its suffix) opens for
    // analysis, anything else in the video player.
    function open_file(name) {
        if (name === "")
            return
        if (FileKind.isPicture(name)) {
            // A refused picture leaves the open one in the core: what the
            // window clears for the new picture comes back then.
            refused_open_restore = {
                "file_open": file_open_flag,
                "shapes": display_area.shapeList(),
                "orientation": display_area.orientation(),
                "dual_visible": offline_menu.dual_light_visible,
                "dual_enabled": offline_menu.dual_light_enabled
            }
        }
        if (FileKind.isPicture(name)) {
            open_pic_button.visible = false
            display_area.deleteAllShapes(true)
            switch_screen_disp_src("photo")
            bottom_menu.collapse_enabled = false
            // Quietly: the picture brings its own orientation with its first
            // frame, and the live view keeps the user's.
            display_area.reset_picture_view()
            requested_picture = name
            ui_interation.slot_from_ui(UiInteration.UI_SIG_OPEN_FILE, name)
            centerAreaIsBusy = true
        } else {
            // The core looks at the file first: the page changes only for a
            // file the player can be given (its reply, message 15).
            requested_video = name
            ui_interation.slot_from_ui(UiInteration.UI_SIG_OPEN_VIDEO, name)
        }
    }

    // The core's answer for a chosen video: a file that is no regular file
    // is refused and changes nothing; a damaged one is told on the player's
    // page instead of being played.
    function handle_video_check(value) {
        if (!value || value.path !== requested_video)
            return
        requested_video = ""
        if (!value.accepted) {
            show_toast(qsTr("current image is not supported"))
            return
        }
        open_pic_button.visible = false
        switch_screen_disp_src("video")
        bottom_menu.collapse_enabled = false
        if (value.damaged)
            video_player.show_damaged()
        else
            video_player.play(value.path)
    }

    function open_device_info() {
        // Without a camera there is nothing to read: every read would answer
        // "Read Error" and the firmware check would ask for no version.
        if (!camera_running) {
            device_info_page.show_no_camera()
            return
        }
        ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_PRODUCT_TYPE, 0)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_READ_FW_VER, 0)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_READ_SN, 0)
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_READ_SENSOR_ID, 0)
        device_info_page.show_camera()
    }

    function open_app_upgrade() {
        upgrade_app_page.open_window()
        upgrade_app_page.get_if_has_upgrade(global_soft_version)
    }

    function start_thumbnail_animation() {
        thumbnail_animation.restart()
    }

    function confirm_close() {
        close_popup.open()
    }

    // The window's end: curves saved, shapes gone, then the core quits.
    function close_all() {
        bottom_menu.save_curve_data()
        display_area.deleteAllShapes(true)
        ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_CLOSE_ALL, 0)
    }

    function handle_mirror_flip_rotate(param) {
        if (param === "mirror")
            display_area.mirror()
        else if (param === "flip")
            display_area.flip()
        else if (param === "reset")
            display_area.reset_mirror_flip_rotate()
        else
            display_area.rotate(param)
    }

    function handle_zoom(type) {
        if (type === "on")
            display_area.zoomOn()
        else if (type === "off")
            display_area.zoomOff()
        else if (type === "reset")
            display_area.zoomReset()
    }

    // Message 82: the results in the display unit go to every page that
    // shows them; the colour bar's bounds follow the whole frame.
    function handle_temp_results(value) {
        var results = Units.convertResults(value, temp_unit)
        display_area.showResults(results)
        offline_menu.prepareData(results)
        bottom_menu.prepareData(results)
        right_menu.prepareData(results)
        var global = results[5]
        var range = global && global.length > 0 ? Units.frameRange(global[0]) : null
        if (range)
            display_area.setFrameRange(range[0], range[1])
    }

    function handle_stop(value) {
        if (!value) {
            show_toast(qsTr("Stop failed"))
            return
        }
        // The window asks for a stop whenever the user changes page, and the
        // user stopped nothing then: the page itself shows the change, so
        // the answer tells nothing. A stop the core makes by itself comes
        // with its own notice.
        connect_device_menu.cur_sel_dev_idx = -1
        connect_device_menu.markConnected(-1)
        connect_device_menu.reset_device()
        camera_running = false
        left_menu.global_temp_checked = false
        left_menu.resetItemTypeChecked()
        display_area.clearPicture()
        bottom_menu.collapse_enabled = false
        bottom_menu.collapse_checked = false
        bottom_menu.record_enabled = false
        centerAreaIsBusy = false
        file_open_flag = false
        opened_picture = ""
    }

    function handle_message(type, value) {
        switch (type) {
        case UiInteration.UI_SYS_SIG_UPGRADE:
            upgrade_app_page.process(value)
            break
        case UiInteration.UI_SYS_SIG_SWITCH_LANG:
            top_menu.set_language_status(value)
            break
        case UiInteration.UI_DEV_SIG_SCAN:
            connect_device_menu.clearCameras()
            if (value > 0) {
                connect_device_menu.openCameraList()
                for (var i = 0; i < value; ++i)
                    connect_device_menu.addCamera(qsTr("Thermal Camera") + " " + i, i)
                connect_device_menu.enabled = true
                if (connect_device_menu.cur_sel_dev_idx >= 0)
                    connect_device_menu.markConnected(connect_device_menu.cur_sel_dev_idx)
            } else {
                connect_device_menu.enabled = false
            }
            break
        case UiInteration.UI_DEV_SIG_SEL:
            camera_running = false
            if (!value)
                connect_device_menu.cur_sel_dev_idx = -1
            else
                connect_device_menu.markConnected(connect_device_menu.cur_sel_dev_idx)
            centerAreaIsBusy = true
            file_open_flag = false
            opened_picture = ""
            connect_device_menu.set_connect_device_menu_btn_status(true)
            show_toast(qsTr("Device has been selected"))
            break
        // 7, 11 and 21: receivers the protocol gives the window, though no
        // core of this program sends them (docs/ui_protocol.md).
        case UiInteration.UI_DEV_SIG_STREAM_INFO:
            show_toast(qsTr("Stream info") + value)
            break
        case UiInteration.UI_DEV_SIG_PRODUCT_TYPE:
            if (value === "Vorn5") {
                device_info_page.project = "fw_vorn5"
                device_info_page.channel = "vorn5"
            } else if (value === "Vorn5 Module") {
                device_info_page.project = "fw_vorn5"
                device_info_page.channel = "vorn5_module"
            } else {
                // Any other module checks with the defaults, whatever came before.
                device_info_page.project = "fw_vorn5"
                device_info_page.channel = "vorn5"
            }
            break
        case UiInteration.UI_DEV_SIG_START:
            // The camera is open either way; only a started stream is told
            // as a success.
            camera_running = value
            if (!value) {
                show_toast(qsTr("The camera's stream could not be started"))
                break
            }
            bottom_menu.collapse_enabled = true
            show_toast(qsTr("Start success"))
            break
        case UiInteration.UI_DEV_SIG_STOP:
            handle_stop(value)
            break
        case UiInteration.UI_DEV_SIG_RESTART:
            show_toast(qsTr("Device connected"))
            break
        case UiInteration.UI_SIG_OPEN_FILE: {
            var restore = refused_open_restore
            refused_open_restore = null
            // The core keeps the picture that was open when it refuses a file.
            var kept = !value && restore !== null && restore.file_open
            file_open_flag = value || kept
            // A refused file is never the one saved to.
            if (value)
                opened_picture = requested_picture
            else if (!kept)
                opened_picture = ""
            requested_picture = ""
            offline_menu.report_enabled = file_open_flag
            offline_menu.save_enabled = file_open_flag
            if (kept) {
                display_area.restoreShapes(restore.shapes)
                display_area.show_orientation(restore.orientation)
                offline_menu.dual_light_visible = restore.dual_visible
                offline_menu.dual_light_enabled = restore.dual_enabled
            } else if (!value) {
                // Nothing is open now (a camera stops when its page is left):
                // the empty page offers its Open button again.
                offline_menu.dual_light_visible = false
                offline_menu.dual_light_enabled = false
                centerAreaIsBusy = false
                if (center_mode === "photo")
                    open_pic_button.visible = true
            }
            if (!value)
                show_toast(qsTr("current image is not supported"))
            else
                display_area.resetBarForPicture()
            break
        }
        case UiInteration.UI_SIG_OPEN_VIDEO:
            handle_video_check(value)
            break
        case UiInteration.UI_CMD_SIG_SET_PALETTE:
            // The palette an opened picture is drawn with.
            display_area.setPalette(left_menu.palettePicture(value))
            break
        case UiInteration.UI_SIG_IMAGE_FLIP_STATUS:
            // An opened picture's mirror/flip code (1 mirror, 2 flip, 3 both)
            // and rotation, with its first frame: shown as it was saved,
            // without a toast, and kept apart from the live view's.
            display_area.show_picture_mirror_flip(value)
            break
        case UiInteration.UI_SIG_IMAGE_ROTATE_ANGLE:
            display_area.show_picture_rotation(value)
            break
        case UiInteration.UI_SIG_RESET_IMAGE_STATUS:
            handle_mirror_flip_rotate(value)
            handle_zoom(value)
            handle_zoom("off")
            break
        case UiInteration.UI_SIG_SET_DUAL_STRENGTH:
            offline_menu.show_strength(value)
            break
        case UiInteration.UI_SIG_SET_DUAL_DISP:
            offline_menu.show_distance(value)
            break
        case UiInteration.UI_TEMP_SIG_SET_IMG_SIZE:
            display_area.setImageSize(value[0], value[1])
            break
        case UiInteration.UI_CAP_START:
            // Answered once the file is written: true only for a whole
            // radiometric snapshot.
            right_menu.snap_done = true
            right_menu.shotAnswered(value)
            if (value) {
                start_thumbnail_animation()
                show_toast(qsTr("Screenshot saved"))
            } else {
                show_toast(qsTr("Screenshot failed"))
            }
            break
        case UiInteration.UI_REC_START:
            if (!value) {
                // Refused (the previous video still closing, no room, a
                // read-only album; the core tells why): the indicator that
                // the record button showed goes again.
                recording_indicator.visible = false
                left_menu.rotate_enabled = true
                connect_device_menu.rec_status = false
                break
            }
            recording_indicator.start()
            Toasts.show(qsTr("Start Recording"), 1500)
            break
        case UiInteration.UI_REC_ONE_FRAME:
            display_area.grabPicture(function (image) {
                ui_interation.slot_from_ui(UiInteration.UI_REC_ONE_FRAME, image)
            })
            break
        case UiInteration.UI_REC_STOP:
            // The recording's end, whether stopped or failed by itself: only
            // a saved video is announced (the core tells a failure itself).
            recording_indicator.stop()
            left_menu.rotate_enabled = true
            connect_device_menu.rec_status = false
            if (value) {
                start_thumbnail_animation()
                show_toast(qsTr("Video saved"))
            }
            break
        case UiInteration.UI_OFFLINE_VL_EN:
            offline_menu.dual_light_visible = value
            offline_menu.dual_light_enabled = value
            open_pic_button.visible = false
            break
        case UiInteration.UI_CMD_SIG_FW_UPGRADE:
            upgrade_fw_page.upgrade_finished(value)
            break
        case UiInteration.UI_CMD_SIG_FFC_MANUAL:
            // A refusal is told by the core: busy, or failed.
            if (value)
                show_toast(qsTr("FFC calibrated"))
            break
        case UiInteration.UI_CMD_SIG_GET_GAIN:
            connect_device_menu.gain_status = value
            break
        case UiInteration.UI_CMD_SIG_SET_GAIN:
            show_toast(value ? qsTr("Gain setting success") : qsTr("Gain setting failed"))
            connect_device_menu.gain_set_finished(value)
            break
        case UiInteration.UI_CMD_SIG_SET_TEMP_POS:
            handle_temp_results(value)
            break
        case UiInteration.UI_CMD_SIG_SET_TEMP_SHAPE:
            var shape = value.slice(0, value.length - 1)
            display_area.addShape(value[value.length - 1], shape)
            offline_menu.undo_enabled = true
            break
        case UiInteration.UI_CMD_SIG_ADD_TEMP_SHAPE:
            // The environment the shape just sent was saved with.
            display_area.setAddedShapeEnv(value[0], value.slice(1, 6))
            break
        case UiInteration.UI_CMD_SIG_READ_SN:
            device_info_page.sn_text = value
            break
        case UiInteration.UI_CMD_SIG_READ_PN:
            connect_device_menu.connected_device_text = qsTr("Thermal Camera ") + value
            connect_device_menu.judge_vorn5_vorn5pro(value)
            show_toast(qsTr("Thermal Camera ") + value)
            break
        case UiInteration.UI_CMD_SIG_READ_FW_VER:
            device_info_page.fw_version = value
            device_info_page.get_if_has_upgrade(value)
            break
        case UiInteration.UI_CMD_SIG_READ_SENSOR_ID:
            device_info_page.sensor_id = value
            break
        case UiInteration.UI_SIG_COMMON_TOAST:
            // The core's own texts: the outcome of a report or a save, or a
            // notice of its own (a correction that failed, a camera that
            // stopped, nothing to open a file with). Either follows an
            // outcome the user is reading, and stays as long as the curve
            // panel's failures: most name a reason or a path to read. A map
            // { outcome: text } is the core's own word for the answer just
            // shown (a snapshot that could not keep a value, or failed with
            // a cause): it takes that answer's place.
            if (value !== null && typeof value === "object" && value.outcome !== undefined)
                show_toast(value.outcome)
            else
                Toasts.notice(value, 4000)
            break
        case UiInteration.UI_TEMP_SIG_CURVE:
            bottom_menu.curve_saved(value)
            break
        case UiInteration.UI_CAP_PATH:
        case UiInteration.UI_CAP_REMOVE:
        case UiInteration.UI_CAP_RENAME:
        case UiInteration.UI_OFFLINE_PATH:
            // The album and the offline bar take these replies themselves.
            break
        default:
            console.log("switch case default,sig to ui recived:", type, value)
            break
        }
    }

    objectName: "main_window"
    // The geometry the settings file holds, brought into the available area
    // of a screen; the window opens with it and the bindings end once it is
    // shown. The window manager's frame is kept inside that area too once
    // it is known (WindowPlace.keep_inside).
    readonly property size least_size: Qt.size(546, 572)
    readonly property var start_geometry: WindowGeometry.fit(
        { "x": window_settings.x, "y": window_settings.y, "width": window_settings.width, "height": window_settings.height },
        WindowPlace.screen_areas(), { "width": least_size.width, "height": least_size.height },
        { "width": 1020, "height": 820 })
    property bool geometry_kept: false
    x: start_geometry.x
    y: start_geometry.y
    width: start_geometry.width
    height: start_geometry.height
    minimumWidth: start_geometry.minimumWidth
    minimumHeight: start_geometry.minimumHeight
    color: Theme.window_background
    visible: true
    title: global_soft_title + " " + global_soft_version

    // The core stores the unit shown with every snapshot and saved picture.
    Connections {
        target: main_window
        function onTemp_unitChanged() {
            ui_interation.slot_from_ui(UiInteration.UI_TEMP_SIG_SET_UNIT, main_window.temp_unit)
        }
    }

    onTemp_unitChanged: {
        right_menu.tempUnitChange(last_temp_unit, temp_unit)
        display_area.tempUnitChange(last_temp_unit, temp_unit)
    }

    // From here on the geometry is the user's, and the file keeps it.
    function keep_geometry() {
        main_window.x = main_window.x
        main_window.y = main_window.y
        main_window.width = main_window.width
        main_window.height = main_window.height
        main_window.minimumWidth = main_window.minimumWidth
        main_window.minimumHeight = main_window.minimumHeight
        geometry_kept = true
        store_geometry()
    }
    function store_geometry() {
        if (!geometry_kept)
            return
        window_settings.x = main_window.x
        window_settings.y = main_window.y
        window_settings.width = main_window.width
        window_settings.height = main_window.height
    }
    onXChanged: store_geometry()
    onYChanged: store_geometry()
    onWidthChanged: store_geometry()
    onHeightChanged: store_geometry()

    onClosing: {
        close.accepted = false
        confirm_close()
    }

    // What the settings file brought that its setting does not take is
    // replaced by the default, and so stored anew, once the file is read.
    function check_stored_values() {
        // The live view's mirror and flip, which the display then shows.
        display_area.live_x_scale = StoredValues.checked("display_mirror", display_area.live_x_scale, [1, -1], 1)
        display_area.live_y_scale = StoredValues.checked("display_flip", display_area.live_y_scale, [1, -1], 1)
        temp_unit = StoredValues.checked("temp_unit_value", temp_unit, ["℃", "℉", "K"], "℃")
    }

    Component.onCompleted: {
        WindowPlace.keep_inside(main_window, least_size)
        check_stored_values()
        ui_interation.slot_from_ui(UiInteration.UI_TEMP_SIG_SET_UNIT, temp_unit)
        display_area.setCanvasScale(Screen.devicePixelRatio)
        display_area.tell_mirror_flip()
    }

    Settings {
        id: window_settings
        objectName: "window_settings"
        fileName: WindowSettings.file
        // The window's geometry as last kept; read once, through
        // start_geometry, before the window shows.
        property var x
        property var y
        property var width
        property var height
        // The live view's, which an opened picture leaves as they are.
        property alias display_mirror: display_area.live_x_scale
        property alias display_flip: display_area.live_y_scale
        property alias album_path: photo_album.albumPath
        property alias report_path: offline_menu.reportPath
        property alias temp_unit_value: main_window.temp_unit
        Component.onCompleted: {
            main_window.check_stored_values()
            main_window.keep_geometry()
        }
        // A resize whose notice has not come yet is kept too.
        Component.onDestruction: main_window.store_geometry()
    }

    TopMenu {
        id: top_menu
        objectName: "top_menu"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 10
        center_area_busy: main_window.centerAreaIsBusy
        save_allowed: main_window.center_mode === "photo" && main_window.file_open_flag
        opened_file: main_window.opened_picture
        album_folder: photo_album.albumPath
        current_page: main_window.center_mode
        click_info_page: connect_device_menu.click_info_page
        menu_sources.enabled: !bottom_menu.recording_any
        onSig_menu_sel: main_window.switch_screen_disp_src(type)
        onSig_exit: main_window.confirm_close()
        onSig_open_button: open_pic_button.visible = shown
        onSig_toast: main_window.show_toast(text)
        onSig_grab_picture: display_area.grabPicture(done)
        onFilenameChanged: main_window.open_file(filename)
        onClick_info_pageChanged: main_window.open_device_info()
        onClick_upgrade_pageChanged: main_window.open_app_upgrade()
    }

    LeftMenu {
        id: left_menu
        anchors.top: top_menu.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        onItemType: display_area.drawShape(type)
        onDeleteItem: {
            if (type === "all")
                display_area.deleteAllShapes()
            else
                display_area.deleteLastShape()
        }
        onGradientChanged: display_area.setPalette(type)
        onZoomType: main_window.handle_zoom(type)
        onSig_mirror_flip_rotate: main_window.handle_mirror_flip_rotate(param)
        shown_rotation: display_area.display_rotate
        onSig_show_window: modal_window.customItem = item
        temp_unit: main_window.temp_unit
        onSig_toast: Toasts.show(text, msleep)
        onSig_color_bar_off: display_area.hideBar()
        onSig_color_bar_mode: display_area.showBarMode(isothermal)
        onSig_color_bar_spans: display_area.resendBarSpans()
        onSig_env_params: display_area.setDefaultEnv(env)
        onSig_unit_changed: {
            main_window.last_temp_unit = last_unit
            main_window.temp_unit = new_unit
        }
    }

    RightMenu {
        id: right_menu
        anchors.top: top_menu.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onAlarm_parems: display_area.setAlarm(enable, Number(temp_upper), Number(temp_lower), temp_upper_color,
                                              temp_lower_color)
        temp_unit: main_window.temp_unit
        onSig_capture: display_area.capture()
    }

    BottomMenu {
        id: bottom_menu
        anchors.left: left_menu.right
        anchors.right: right_menu.left
        anchors.bottom: parent.bottom
        enable_global_point: left_menu.global_temp_checked
        temp_unit: main_window.temp_unit
    }

    ConnectDeviceMenu {
        id: connect_device_menu
        anchors.top: top_menu.bottom
        anchors.left: left_menu.right
        anchors.right: right_menu.left
        height: 50
        visible: false
        temp_unit: main_window.temp_unit
        onSig_capture: display_area.capture()
        onSig_delete_all_shapes: display_area.deleteAllShapes(true)
        onSig_undo_shape: display_area.deleteLastShape()
        onSig_redo_shape: display_area.redoShape()
        onSig_palette: left_menu.clickPalette(index)
        onSig_record_start: {
            recording_indicator.visible = true
            left_menu.rotate_enabled = false
        }
    }

    OfflineAnalysisMenu {
        id: offline_menu
        anchors.top: top_menu.bottom
        anchors.left: left_menu.right
        anchors.right: right_menu.left
        height: 50
        visible: false
        report_params: display_area.items_env_params
        shape_env_params: display_area.items_env_params
        temp_unit: main_window.temp_unit
        file_name: main_window.opened_picture
        onSig_grab_picture: display_area.grabPicture(done)
        onSig_grab_display: display_area.grabDisplay(done)
        onSig_undo_shape: display_area.deleteLastShape()
        onSig_redo_shape: display_area.redoShape()
    }

    PhotoAlbum {
        id: photo_album
        anchors.top: top_menu.bottom
        anchors.left: left_menu.right
        anchors.right: right_menu.left
        anchors.bottom: bottom_menu.top
        anchors.margins: 1
        visible: false
        onSig_open_file: top_menu.open_url(url)
    }

    DisplayArea {
        id: display_area
        objectName: "display_area"
        // The overlay's texts keep off the recording badge over the picture.
        keep_off_item: recording_indicator
        anchors.top: top_menu.bottom
        anchors.topMargin: 50 + offline_menu.dual_panel_height
        anchors.left: left_menu.right
        anchors.right: right_menu.left
        anchors.bottom: bottom_menu.top
        visible: false
        recording: recording_indicator.running
        // The overlay shows values in the display unit and reports its limits.
        temp_unit: main_window.temp_unit
        enable_global_point: left_menu.global_temp_checked
        // The overlay asks the curve panel before it removes a shape whose
        // curve is being recorded, and has that curve saved first.
        curve_recorded: bottom_menu.is_recording_item
        onSig_reset_tools: left_menu.resetItemTypeChecked()
        onSig_save_curve: bottom_menu.save_item_curve(name)
        onSig_save_all_curves: bottom_menu.save_all_curves()
    }

    VideoPlayerPage {
        id: video_player
        anchors.fill: display_area
        visible: false
        // What each video's decoder freed goes back to the system.
        Component.onCompleted: player_memory.watch(video_mPlayer)
    }

    RecordingIndicator {
        id: recording_indicator
        x: (main_window.width - width) / 2 - 50
        // Below the middle, but above the bottom panel: never over the
        // panel's title or its chart, and below the top bars.
        y: Math.max(top_menu.height + 60,
                    Math.min((main_window.height - height) / 2 + 250, bottom_menu.y - height - 10))
    }

    Thumbnail {
        id: thumbnail
        objectName: "thumbnail"
        width: 300
        height: 200
        x: main_window.width - width - 100
        y: main_window.height - height - 100
        opacity: 0
    }

    ParallelAnimation {
        id: thumbnail_animation
        objectName: "thumbnail_animation"
        NumberAnimation {
            target: thumbnail; property: "x"; duration: 2000; easing.type: Easing.InQuint
            from: main_window.width - 400; to: top_menu.x + 400
        }
        NumberAnimation {
            target: thumbnail; property: "y"; duration: 2000; easing.type: Easing.InQuint
            from: main_window.height - 300; to: top_menu.y - 80
        }
        NumberAnimation {
            target: thumbnail; property: "scale"; duration: 2000; easing.type: Easing.InQuint
            from: 1; to: 0.1
        }
        NumberAnimation {
            target: thumbnail; property: "opacity"; duration: 2000; easing.type: Easing.InQuint
            from: 1; to: 0
        }
    }

    DeviceInfoPage {
        id: device_info_page
        onSig_fw_upgrade: {
            upgrade_fw_page.offer(ver_num, ver_desc, ver_url)
        }
    }

    UpgradeAppPage {
        id: upgrade_app_page
    }

    UpgradeFwPage {
        id: upgrade_fw_page
    }

    // Holds the dialogs the left tool bar hands over (the heat map).
    BasicWindow {
        id: modal_window
        objectName: "modal_window"
    }

    Button {
        id: open_pic_button
        objectName: "open_pic_button"
        width: 170
        height: 180
        anchors.centerIn: parent
        visible: false
        hoverEnabled: true
        background: Rectangle {
            radius: 30
            color: open_pic_button.pressed ? Theme.pressed_dark : (open_pic_button.hovered ? Theme.border_grey : "transparent")
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -20
                source: "qrc:/image/open_pic.png"
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 20 + 20
                text: qsTr("Open the picture")
                color: "white"
                // The window's own face, not a serif one beside it.
                font.family: Theme.font_family
                font.pointSize: 15
            }
        }
        onClicked: top_menu.open_file_dialog()
    }

    Toast {
        id: toast
        objectName: "toast"
        // In the overlay that holds the window's popups and dialogs, above
        // every one of them. Never a target of the mouse: the overlay would
        // take a press on it for one outside a modal dialog and swallow it.
        parent: Overlay.overlay
        z: 100
        enabled: false

        // The boxes of the popups open in the overlay; the shade of a modal
        // one fills the whole window and is no popup.
        function popup_boxes() {
            var boxes = []
            var items = parent ? parent.children : []
            for (var i = 0; i < items.length; ++i) {
                var item = items[i]
                if (item === toast || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
                    continue
                if (item.x <= 0 && item.y <= 0 && item.width >= parent.width && item.height >= parent.height)
                    continue
                boxes.push({ "x": item.x, "y": item.y, "w": item.width, "h": item.height })
            }
            return boxes
        }

        // In the middle of the window, or off the popups open there and the
        // recording's badge, between the top bars and the bottom panel.
        function place() {
            if (!parent)
                return
            var avoid = popup_boxes()
            var popups = avoid.length
            if (recording_indicator.visible)
                avoid.push({ "x": recording_indicator.x, "y": recording_indicator.y,
                             "w": recording_indicator.width, "h": recording_indicator.height })
            var band = { "top": top_menu.y + top_menu.height + 50, "bottom": bottom_menu.y }
            var at = ToastPlace.place({ "w": width, "h": height }, { "w": parent.width, "h": parent.height },
                                      avoid, popups, band)
            x = at.x
            y = at.y
        }

        onTextChanged: place()
        onVisibleChanged: place()
        onWidthChanged: place()
        onHeightChanged: place()

        // A popup opened or closed while the toast is up.
        Timer {
            interval: 200
            repeat: true
            running: toast.visible
            onTriggered: toast.place()
        }

        Connections {
            target: Toasts
            function onShowRequested(text, msleep, outcome) {
                toast.put_up(text, msleep, outcome)
            }
            function onNoticeRequested(text, msleep) {
                toast.notice(text, msleep)
            }
        }
    }

    BasicPopup {
        id: close_popup
        objectName: "close_popup"
        content: Component {
            PopupText {
                text: qsTr("Are you sure to close this window?")
            }
        }
        Connections {
            target: close_popup.btn_confirm
            function onClicked() { main_window.close_all() }
        }
    }

    Connections {
        target: ui_interation
        function onSig_to_ui(type, value) {
            main_window.handle_message(type, value)
        }
    }
}
