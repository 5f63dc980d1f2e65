import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3
import album_model_type 1.0
import ui_interation_type 1.0
import "albumlogic.js" as Album
import "fileurl.js" as FileUrl

// The album: snapshots and recordings of the album folder grouped by day,
// with selection, deletion, renaming, the folder choice and opening.
Rectangle {
    id: root

    // Album folder as a "file:" URL; the main window keeps it in its settings.
    property string albumPath: ""
    property var selected: []
    property string oldFileName: ""
    property string newFileName: ""
    // The folder as rows of a lazily made view: day headings and rows of
    // tiles, listed away from the window's thread.
    property alias album_model: album_model
    property alias album_view: album_view
    property alias btn_delete: btn_delete
    property alias btn_edit: btn_edit
    // A tile's height before it is made: the picture, and its name below.
    readonly property real tile_height: 150 + 4 + Math.ceil(tile_name_metrics.height)

    // A double-clicked entry: the main window opens the file at url.
    signal sig_open_file(string url)

    // Width of a top-bar button whose text (at 75 % of the button) wraps
    // between words but never inside one; at least 60.
    function wordRoom(text) {
        var words = String(text).split(/\s+/)
        var widest = 0
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, button_metrics.advanceWidth(words[i]))
        return Math.max(60, Math.ceil((widest + 2) / 0.75))
    }

    function show_toast(text) {
        Toasts.show(text, 2000)
    }

    function set_selected(names) {
        selected = names
        var state = Album.selectionState(names)
        btn_edit.enabled = state.editEnabled
        btn_delete.enabled = state.deleteEnabled
        oldFileName = state.oldFileName
    }

    function toggle_selection(name) {
        set_selected(Album.toggled(selected, name))
    }

    // A listing dropped files: the selection keeps only those still there
    // (a hidden album lists nothing and keeps it whole).
    function keep_listed_selection() {
        if (album_model.folder === "")
            return
        var kept = selected.filter(function (name) { return album_model.contains(name) })
        if (kept.length !== selected.length)
            set_selected(kept)
    }

    function open_entry(name) {
        sig_open_file(albumPath + "/" + name)
    }

    // The delete question names what is selected: a picture, a video or
    // several files.
    function delete_question() {
        switch (Album.deleteSubject(selected)) {
        case "video":
            return qsTr("Are you sure you want to delete this video?")
        case "files":
            return qsTr("Are you sure you want to delete these files?")
        default:
            return qsTr("Are you sure you want to delete this image?")
        }
    }

    function remove_selected() {
        ui_interation.slot_from_ui(UiInteration.UI_CAP_REMOVE, selected)
        set_selected([])
    }

    function rename_selected(text) {
        newFileName = Album.renamedFile(oldFileName, text)
        ui_interation.slot_from_ui(UiInteration.UI_CAP_RENAME, [oldFileName, newFileName])
    }

    objectName: "photo_album"
    color: Theme.panel_background

    Component.onCompleted: ui_interation.slot_from_ui(UiInteration.UI_CAP_PATH, albumPath)

    Connections {
        target: ui_interation
        function onSig_to_ui(type, value) {
            switch (type) {
            case UiInteration.UI_CAP_PATH:
                root.albumPath = FileUrl.folderUrl(value)
                break
            case UiInteration.UI_CAP_REMOVE:
                if (!value)
                    root.show_toast(qsTr("Failed to delete the file"))
                break
            case UiInteration.UI_CAP_RENAME:
                if (!value) {
                    root.set_selected([])
                    root.show_toast(qsTr("Failed to rename the file"))
                } else {
                    root.set_selected(root.selected.filter(function (n) { return n !== root.oldFileName }))
                }
                break
            }
        }
    }

    AlbumModel {
        id: album_model
        objectName: "album_model"
        // Listed while shown; hidden, the album holds no rows, tiles or
        // pictures.
        folder: root.visible ? root.albumPath : ""
        // As many 200-wide tiles 30 apart as the view has room for.
        columns: Math.max(1, Math.floor((album_view.width + 30) / (200 + 30)))
        onListed: root.keep_listed_selection()
    }

    // The buttons' font: a narrow button still keeps its longest word whole.
    FontMetrics {
        id: button_metrics
        font.family: Theme.font_family
        font.pointSize: 13
    }

    FontMetrics {
        id: tile_name_metrics
        font.pointSize: 12
    }

    Rectangle {
        id: top_bar
        // The path stands beside the buttons where it has room for the
        // whole of itself, else on a line of its own below them, so that it
        // is never cut down to a few letters.
        readonly property real buttons_width: select_button.Layout.preferredWidth + open_button.Layout.preferredWidth
                                              + btn_delete.Layout.preferredWidth + btn_edit.Layout.preferredWidth
                                              + 10 + 5 * 10
        readonly property real room_beside: width - button_row.anchors.leftMargin - button_row.anchors.rightMargin
                                            - buttons_width
        // (A few pixels to spare: a line a pixel wider than measured elides.)
        readonly property bool path_below: room_beside < Math.ceil(path_text.implicitWidth) + 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: path_below ? 50 + 30 : 50
        color: Theme.bar_background

        Text {
            id: path_text
            objectName: "album_path_text"
            x: top_bar.path_below ? 10 : button_row.x + path_room.x
            y: top_bar.path_below ? 50 : 0
            width: top_bar.path_below ? top_bar.width - 20 : path_room.width
            height: top_bar.path_below ? 30 : 50
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Save Path:") + FileUrl.localPath(root.albumPath)
            color: "white"
            font.family: Theme.font_family
            font.pointSize: 14
            elide: Text.ElideMiddle
            // A shortened path is told whole by the tip.
            MouseArea {
                id: path_hover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            ToolTip.visible: path_hover.containsMouse && truncated
            ToolTip.delay: 1000
            ToolTip.text: text
        }

        // The buttons take what they need; in a narrow window they give way
        // too (their texts wrap between words).
        RowLayout {
            id: button_row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 50
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            // With the path below them the buttons draw closer together.
            spacing: top_bar.path_below ? 4 : 10

            Item {
                id: path_room
                visible: !top_bar.path_below
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // What the buttons leave, so that they never wrap for it.
                Layout.preferredWidth: 0
            }
            BasicButton {
                id: select_button
                objectName: "btn_select_path"
                Layout.fillWidth: true
                Layout.minimumWidth: root.wordRoom(text)
                Layout.preferredWidth: Math.ceil(implicitWidth) + 1
                // Room for two lines where the text wraps.
                topPadding: 2
                bottomPadding: 2
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                text: qsTr("Select path")
                onClicked: {
                    var dialog = folder_dialog.createObject(root)
                    dialog.accepted.connect(function () { dialog.destroy() })
                    dialog.rejected.connect(function () { dialog.destroy() })
                    dialog.open()
                }
            }
            BasicButton {
                id: open_button
                objectName: "btn_open_folder"
                Layout.fillWidth: true
                Layout.minimumWidth: root.wordRoom(text)
                Layout.preferredWidth: Math.ceil(implicitWidth) + 1
                // Room for two lines where the text wraps.
                topPadding: 2
                bottomPadding: 2
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                text: qsTr("Open folder")
                onClicked: ui_interation.slot_from_ui(UiInteration.UI_CAP_OPEN_FOLDER, root.albumPath)
            }
            Item { Layout.preferredWidth: top_bar.path_below ? 0 : 10; Layout.fillWidth: top_bar.path_below }
            BasicButton {
                id: btn_delete
                objectName: "btn_delete"
                Layout.fillWidth: true
                Layout.minimumWidth: root.wordRoom(text)
                Layout.preferredWidth: Math.ceil(implicitWidth) + 1
                // Room for two lines where the text wraps.
                topPadding: 2
                bottomPadding: 2
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                text: qsTr("Delete")
                enabled: false
                onClicked: popup_delete.open()
            }
            BasicButton {
                id: btn_edit
                objectName: "btn_edit"
                Layout.fillWidth: true
                Layout.minimumWidth: root.wordRoom(text)
                Layout.preferredWidth: Math.ceil(implicitWidth) + 1
                // Room for two lines where the text wraps.
                topPadding: 2
                bottomPadding: 2
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                text: qsTr("Edit")
                enabled: false
                onClicked: popup_rename.open()
            }
        }
    }

    // Only the rows near what is shown are made; those scrolled far away
    // go back to a pool and come out again as the rows scrolled to, their
    // tiles kept and given new files, so that scrolling makes few new
    // items; pictures are released with the files they showed.
    ListView {
        id: album_view
        // Moved within the last quarter of a second.
        property bool scrolling: false
        objectName: "album_view"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top_bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 10
        clip: true
        model: album_model
        reuseItems: true
        // About a screen of rows above and below the view.
        cacheBuffer: Math.max(0, height)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "album_scroll_bar" }
        onContentYChanged: {
            scrolling = true
            scrolled_later.restart()
        }

        Timer {
            id: scrolled_later
            interval: 250
            onTriggered: album_view.scrolling = false
        }

        delegate: Item {
            id: row
            readonly property bool heading: model.kind === "day"
            readonly property var tiles: model.tiles
            width: album_view.width
            // A day's heading stands 20 below the tiles before it and 10
            // above its own; rows of tiles stand 30 apart.
            height: heading ? (index > 0 ? 20 : 0) + day_text.height + 10 : root.tile_height + 30

            Text {
                id: day_text
                objectName: "album_day"
                visible: row.heading
                y: index > 0 ? 20 : 0
                text: row.heading ? model.day : ""
                color: "white"
                font.bold: true
                font.pointSize: 14
            }
            // While the view scrolls the tiles are made a few at a time
            // between frames (a scroll bar dragged fast brings a screen of
            // new rows every frame); at rest at once.
            Loader {
                id: tile_loader
                active: !row.heading
                asynchronous: album_view.scrolling
                sourceComponent: Item {
                    width: row.tiles.length * (200 + 30) - 30
                    height: root.tile_height

                    // A full row's tiles, those past a short row's files
                    // hidden: a row used again for another keeps them all.
                    Repeater {
                        model: album_model.columns
                        delegate: AlbumTile {
                            readonly property var entry: index < row.tiles.length ? row.tiles[index] : null
                            // Placed as soon as made, before any layout pass.
                            x: index * (200 + 30)
                            visible: entry !== null
                            file_name: entry ? entry.name : ""
                            album_path: album_model.listed_folder
                            thumbnail_ready: entry ? entry.thumbnail : false
                            selected: entry !== null && root.selected.indexOf(entry.name) >= 0
                            onToggled: root.toggle_selection(file_name)
                            onOpened: root.open_entry(file_name)
                        }
                    }
                }
            }
        }
    }

    // Made when needed: a file dialog is costly to build.
    Component {
        id: folder_dialog
        FileDialog {
            objectName: "album_folder_dialog"
            title: qsTr("Select folder")
            selectFolder: true
            folder: root.albumPath
            onAccepted: {
                root.albumPath = fileUrl.toString()
                ui_interation.slot_from_ui(UiInteration.UI_CAP_PATH, root.albumPath)
            }
        }
    }

    BasicPopup {
        id: popup_delete
        objectName: "popup_delete"
        content: Component {
            PopupText {
                text: root.delete_question()
            }
        }
        Connections {
            target: popup_delete.btn_confirm
            function onClicked() {
                root.remove_selected()
            }
        }
    }

    BasicPopup {
        id: popup_rename
        objectName: "popup_rename"
        // Enter renames: the one answer that loses nothing.
        enter_confirms: true
        // The validator keeps out what can be typed; the album's own rule
        // also what can only be pasted (controls and direction marks).
        btn_confirm.enabled: loader.item !== null && loader.item.input.acceptableInput
                             && Album.renameAcceptable(loader.item.input.text)
        onOpened: if (loader.item) loader.item.input.text = ""
        content: Component {
            Column {
                property alias input: rename_input
                width: 340
                padding: 20
                topPadding: 0
                spacing: 10
                Text {
                    text: root.oldFileName
                    color: "white"
                    font.pointSize: 12
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    elide: Text.ElideMiddle
                }
                TextLineInput {
                    id: rename_input
                    objectName: "rename_input"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    placeholderText: qsTr("New name(no suffix)")
                    validator: RegularExpressionValidator {
                        regularExpression: /^[^\\".><*|\/?#]{1,20}$/
                    }
                    onEditingFinished: if (acceptableInput && Album.renameAcceptable(text)) root.newFileName = Album.renamedFile(root.oldFileName, text)
                }
            }
        }
        Connections {
            target: popup_rename.btn_confirm
            function onClicked() {
                var input = popup_rename.loader.item.input
                if (input.acceptableInput && Album.renameAcceptable(input.text))
                    root.rename_selected(input.text)
                input.text = ""
            }
        }
    }
}
