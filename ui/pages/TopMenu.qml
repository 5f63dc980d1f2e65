import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import ui_interation_type 1.0
import "filekind.js" as FileKind

// The bar across the top of the main window: logo, File menu (open, save,
// save as, language, help, exit) and the three source buttons that choose
// what the centre shows.
Rectangle {
    id: top_menu

    // URL of the last file chosen in the open dialog; the main window
    // watches it.
    property string filename: ""
    // URL chosen in the save-as dialog.
    property string save_filename: ""
    // The map sent with a save: "image_data" and "image_path".
    property var image_info: ({})
    property bool click_info_page: false
    property bool click_upgrade_page: false
    // The language entry picked and not yet confirmed.
    property var cur_lang: null
    // The language the core reported as current.
    property string current_language: ""
    property alias menubar_filedialog: open_dialog
    property alias menu_sources: menu_sources
    property alias save_dialog: save_dialog
    property alias lang_popup: lang_popup
    property alias file_menu: file_menu
    property alias language_menu: language_menu

    // Set by the main window.
    property bool center_area_busy: false
    // True only while the centre shows an opened picture the core accepted:
    // Save and Save as act only then.
    property bool save_allowed: false
    // The file the picture shown was opened from (set by the main window):
    // Save writes to it, never to a file chosen later that the core refused.
    property string opened_file: ""
    // Save and Save as are offered only while there is a picture to save.
    readonly property bool can_save: save_allowed && FileKind.isPicture(opened_file)
    property url album_folder: ""
    // The page the centre shows ("camera", "photo", "video", "album" or
    // "clear"): its source button is the one lit.
    property string current_page: ""

    readonly property var languages: ["简体中文", "English", "繁體中文", "日本語", "Русский", "Deutsch",
        "Español", "Português", "Français", "Italiano", "Polski", "Čeština", "Українська", "Nederlands"]

    signal sig_menu_sel(string type)
    signal sig_exit()
    // The window's "Open the picture" button is shown or hidden with a page.
    signal sig_open_button(bool shown)
    // A text for the main window's toast.
    signal sig_toast(string text)
    // The display picture with its overlay, handed to done(image) once
    // grabbed.
    signal sig_grab_picture(var done)

    // Unchecks every language entry and checks the one named lang.
    function set_language_status(lang) {
        var found = false
        for (var i = 0; i < language_entries.count; ++i) {
            var entry = language_entries.objectAt(i)
            if (!entry)
                continue
            entry.checked = entry.text === lang
            if (entry.checked)
                found = true
        }
        if (!found) {
            console.warn("Unknown language!")
            return false
        }
        current_language = lang
        return true
    }

    // Opens a file dialog in the album folder. The dialog takes a folder
    // only once it exists, which is at its first opening: the folder is
    // given again after that.
    function open_in_album(dialog) {
        if (album_folder != "")
            dialog.folder = album_folder
        dialog.open()
        if (album_folder != "")
            dialog.folder = album_folder
    }

    function open_file_dialog() {
        open_in_album(open_dialog)
    }

    // The file at url is chosen; emptied first, so that choosing the same
    // file again still counts.
    function open_url(url) {
        filename = ""
        filename = url
    }

    function tell_nothing_to_save() {
        sig_toast(qsTr("Only an opened picture can be saved"))
    }

    // Grabs the display picture with its overlay and asks the core to save
    // it at path.
    function save_to(path) {
        sig_grab_picture(function (image) {
            top_menu.image_info = { "image_data": image, "image_path": path }
            ui_interation.slot_from_ui(UiInteration.UI_SIG_SAVE_FILE, top_menu.image_info)
        })
    }

    function save() {
        if (can_save)
            save_to(opened_file)
        else
            tell_nothing_to_save()
    }

    function save_as() {
        if (can_save)
            open_in_album(save_dialog)
        else
            tell_nothing_to_save()
    }

    function choose_language(entry) {
        entry.checked = true
        cur_lang = entry
        lang_popup.open()
    }

    function cancel_language() {
        if (cur_lang && cur_lang.text !== current_language)
            cur_lang.checked = false
        cur_lang = null
    }

    function confirm_language() {
        var entry = cur_lang
        cur_lang = null
        if (entry)
            ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_SWITCH_LANG, entry.text)
    }

    height: 50
    color: Theme.bar_background

    onSave_filenameChanged: {
        if (save_filename === "")
            return
        var target = save_filename
        // Emptied after use, so that the same name chosen again is a change
        // again and saves again.
        save_filename = ""
        if (!can_save)
            tell_nothing_to_save()
        else if (!FileKind.isPicture(target))
            sig_toast(qsTr("Choose a name ending in .jpg or .png"))
        else
            save_to(target)
    }

    Rectangle {
        width: parent.width
        height: 1
        anchors.bottom: parent.bottom
        color: "black"
    }

    Row {
        anchors.fill: parent

        Item {
            width: 50
            height: 50
            BasicIconButton {
                objectName: "logo_button"
                anchors.fill: parent
                img_source: "qrc:/image/logo.png"
                img_margin: 13
                onClicked: console.log("logo clicked")
            }
        }

        Rectangle {
            width: 1
            height: 20
            color: "white"
            opacity: 0.4
            anchors.verticalCenter: parent.verticalCenter
        }

        BasicMenuBar {
            id: menu_bar
            objectName: "menu_bar"
            height: 49
            border_color: Theme.bar_background
            // "File(F)" keeps the size of the source buttons' texts beside it.
            font.pointSize: menu_sources.font_size

            BasicMenu {
                id: file_menu
                objectName: "file_menu"
                title: qsTr("File") + "(F)"

                BasicMenuItem {
                    objectName: "menu_open"
                    text: qsTr("Open") + "(Ctrl+D)"
                    onTriggered: top_menu.open_file_dialog()
                }
                BasicMenuItem {
                    objectName: "menu_save"
                    text: qsTr("Save") + "(Ctrl+S)"
                    enabled: top_menu.can_save
                    onTriggered: top_menu.save()
                }
                BasicMenuItem {
                    objectName: "menu_save_as"
                    text: qsTr("Save as(Ctrl+Shift+S)")
                    enabled: top_menu.can_save
                    onTriggered: top_menu.save_as()
                }
                BasicMenu {
                    id: language_menu
                    objectName: "language_menu"
                    title: qsTr("Language")
                    Instantiator {
                        id: language_entries
                        model: top_menu.languages
                        delegate: BasicMenuItem {
                            objectName: "lang_" + index
                            text: modelData
                            checkable: true
                            onTriggered: top_menu.choose_language(this)
                        }
                        onObjectAdded: language_menu.insertItem(index, object)
                        onObjectRemoved: language_menu.removeItem(object)
                    }
                }
                BasicMenu {
                    objectName: "help_menu"
                    title: qsTr("Help")
                    BasicMenuItem {
                        objectName: "menu_user_manual"
                        text: qsTr("User Manual")
                        onTriggered: ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_USER_MANUAL, 0)
                    }
                    // The main window opens the upgrade window on every change.
                    BasicMenuItem {
                        objectName: "menu_check_updates"
                        text: qsTr("Check for updates")
                        onTriggered: top_menu.click_upgrade_page = !top_menu.click_upgrade_page
                    }
                }
                BasicMenuItem {
                    objectName: "menu_exit"
                    text: qsTr("Exit") + "(Alt+F4)"
                    onTriggered: top_menu.sig_exit()
                }
            }
        }

        // The source buttons share what the window leaves them: in a narrow
        // window their font (and the File menu's with it) first shrinks (down
        // to 9 points), and only then do their texts elide (the full text is
        // the tool tip).
        Row {
            id: menu_sources
            objectName: "menu_sources"
            readonly property real padding: btn_connect.leftPadding + btn_connect.rightPadding
            readonly property real text_width: source_metrics.advanceWidth(btn_connect.text)
                                               + source_metrics.advanceWidth(btn_analysis.text)
                                               + source_metrics.advanceWidth(btn_album.text)
                                               + source_metrics.advanceWidth(file_menu.title)
            // The File menu's title with its padding, in front of the buttons.
            readonly property real menu_padding: 20
            // Each text keeps a few pixels to spare: its width is fractional
            // while its laid-out line is whole pixels, and a line that needs
            // a pixel more than measured would elide.
            readonly property int spare: 4
            // The whole size at which the texts measured at 14 points would
            // fill the room, less a few hundredths: at a smaller size glyphs
            // are relatively wider (hinting rounds their advances up).
            readonly property real font_size: Math.max(9, Math.min(14, Math.floor(
                14 * 0.94 * (top_menu.width - menu_bar.x - menu_padding - 3 * (padding + spare) - 3)
                / Math.max(1, text_width))))
            // The widths the buttons ask for, as each rounds its own up.
            readonly property real natural: Math.ceil(btn_connect.implicitWidth) + Math.ceil(btn_analysis.implicitWidth)
                                            + Math.ceil(btn_album.implicitWidth) + 3 * spare
            readonly property real share: Math.min(1, Math.floor(top_menu.width - x) / natural)
            height: 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            spacing: 0

            FontMetrics {
                id: source_metrics
                font.family: Theme.font_family
                font.pointSize: 14
            }

            BasicMenuButton {
                id: btn_connect
                objectName: "btn_connect_device"
                height: parent.height
                font.pointSize: menu_sources.font_size
                width: Math.max(60, Math.floor((Math.ceil(implicitWidth) + menu_sources.spare) * menu_sources.share))
                ToolTip.visible: hovered && contentItem.truncated
                ToolTip.text: text
                text: qsTr("Connecting device") + "(D)"
                // Lit by the page shown, not by the click: a page may come
                // without its button (a picture opened from anywhere).
                checked: top_menu.current_page === "camera"
                onClicked: {
                    ui_interation.slot_from_ui(UiInteration.UI_DEV_SIG_SCAN, 0)
                    top_menu.sig_open_button(false)
                    top_menu.sig_menu_sel("camera")
                }
            }
            BasicMenuButton {
                id: btn_analysis
                objectName: "btn_secondary_analysis"
                height: parent.height
                font.pointSize: menu_sources.font_size
                width: Math.max(60, Math.floor((Math.ceil(implicitWidth) + menu_sources.spare) * menu_sources.share))
                ToolTip.visible: hovered && contentItem.truncated
                ToolTip.text: text
                text: qsTr("Secondary analysis")
                // An opened video shows under the analysis bar too.
                checked: top_menu.current_page === "photo" || top_menu.current_page === "video"
                onClicked: {
                    top_menu.sig_menu_sel("photo")
                    if (!top_menu.center_area_busy)
                        top_menu.sig_open_button(true)
                }
            }
            BasicMenuButton {
                id: btn_album
                objectName: "btn_photo_album"
                height: parent.height
                font.pointSize: menu_sources.font_size
                width: Math.max(60, Math.floor((Math.ceil(implicitWidth) + menu_sources.spare) * menu_sources.share))
                ToolTip.visible: hovered && contentItem.truncated
                ToolTip.text: text
                text: qsTr("Photo Album")
                checked: top_menu.current_page === "album"
                onClicked: {
                    top_menu.sig_open_button(false)
                    top_menu.sig_menu_sel("album")
                }
            }
        }
    }

    // Each only while the main window has the focus, never through a
    // window that is modal to it, and not while a popup of the window
    // holds the keyboard (the page behind does not act on its keys).
    Shortcut {
        sequence: "Ctrl+D"
        context: Qt.WindowShortcut
        onActivated: top_menu.open_file_dialog()
    }
    Shortcut {
        sequence: "Ctrl+S"
        context: Qt.WindowShortcut
        onActivated: top_menu.save()
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        context: Qt.WindowShortcut
        onActivated: top_menu.save_as()
    }

    FileDialog {
        id: open_dialog
        objectName: "open_dialog"
        title: qsTr("Select file")
        folder: top_menu.album_folder
        selectExisting: true
        nameFilters: [qsTr("media files") + "(*.jpg *.png *.avi *.mp4)", qsTr("all files") + "(*.*)"]
        onAccepted: top_menu.open_url(open_dialog.fileUrl.toString())
    }

    FileDialog {
        id: save_dialog
        objectName: "save_dialog"
        title: qsTr("Save file")
        selectExisting: false
        nameFilters: [qsTr("image files") + "(*.jpg *.png)", qsTr("all files") + "(*.*)"]
        onAccepted: top_menu.save_filename = save_dialog.fileUrl.toString()
    }

    BasicPopup {
        id: lang_popup
        objectName: "lang_popup"
        closePolicy: Popup.CloseOnEscape
        // In the face and size of every other popup's message.
        content: Component {
            PopupText {
                text: qsTr("Are you confirm to switch language? The software will restart after switching languages")
            }
        }
        Connections {
            target: lang_popup.btn_confirm
            function onClicked() { top_menu.confirm_language() }
        }
        Connections {
            target: lang_popup.btn_cancle
            function onClicked() { top_menu.cancel_language() }
        }
        Connections {
            target: lang_popup.btn_close
            function onClicked() { top_menu.cancel_language() }
        }
        onClosed: if (top_menu.cur_lang) top_menu.cancel_language()
    }
}
