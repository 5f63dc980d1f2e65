import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/albumlogic.js" as Album
import "qrc:/ui/fileurl.js" as FileUrl

Item {
    id: top
    width: 1000
    height: 700

    // The top menu opens the file the album chose, as in the main window.
    TopMenu {
        id: top_menu
        property var seen: []
        visible: false
        onFilenameChanged: seen.push(filename)
    }
    // The toasts the album asks for.
    QtObject {
        id: fake_toast
        property var shown: []
    }
    Connections {
        target: Toasts
        function onShowRequested(text, msleep) { fake_toast.shown.push([text, msleep]) }
    }

    Component {
        id: album_component
        PhotoAlbum {
            anchors.fill: parent
            onSig_open_file: top_menu.open_url(url)
        }
    }

    TestCase {
        name: "PhotoAlbum"
        when: windowShown

        // The suite's own working directory serves as the album folder.
        property string folder: quick_test.working_dir()
        property var files: ["Cap_20260101_101010_001.jpg", "Cap_20260101_101011_002.jpg", "Rec_1.mp4", "notes.txt"]

        function initTestCase() {
            for (var i = 0; i < files.length; ++i)
                verify(quick_test.write_text(folder + "/" + files[i], "x"))
        }

        // A popup is laid out when it is first drawn; clicks wait for that.
        function wait_opened(popup, timeout) {
            tryVerify(function () { return popup.opened }, timeout === undefined ? 15000 : timeout)
            waitForRendering(popup.contentItem)
        }

        function init() {
            ui_interation.clear()
            top_menu.seen = []
            fake_toast.shown = []
        }

        function listed(album) {
            var groups = album.album_model.groups()
            var names = []
            for (var g = 0; g < groups.length; ++g)
                names = names.concat(groups[g].names)
            return names.sort()
        }

        function create_album() {
            var album = createTemporaryObject(album_component, top, { albumPath: FileUrl.folderUrl(folder) })
            verify(album)
            tryVerify(function () { return album.album_model.day_count === 1 }, 15000)
            tryVerify(function () { return findChild(album, "album_tile_Rec_1.mp4") !== null }, 15000)
            return album
        }

        function tile_box(album, name) {
            return findChild(findChild(album, "album_tile_" + name), "tile_check")
        }

        function test_rename_input_data() {
            return [
                { tag: "plain", text: "roof_north", ok: true },
                { tag: "20 characters", text: "abcdefghijklmnopqrst", ok: true },
                { tag: "21 characters", text: "abcdefghijklmnopqrstu", ok: false },
                { tag: "full stop", text: "roof.north", ok: false },
                { tag: "empty", text: "", ok: false },
                { tag: "hash", text: "roof#1", ok: false },
                { tag: "slash", text: "a/b", ok: false },
                { tag: "backslash", text: "a\\b", ok: false },
                { tag: "quotation mark", text: "a\"b", ok: false },
                { tag: "NUL", text: "c\u0000x", ok: false },
                { tag: "line feed", text: "c\nx", ok: false },
                { tag: "C1 control", text: "c\u0085x", ok: false },
                { tag: "right-to-left override", text: "c\u202Egpj", ok: false },
                { tag: "isolate", text: "c\u2067x", ok: false },
                { tag: "right-to-left mark", text: "c\u200Fx", ok: false },
                { tag: "other scripts", text: "فحص_检查_проверка", ok: true }
            ]
        }
        function test_rename_input(data) {
            compare(Album.renameAcceptable(data.text), data.ok)
        }

        function test_tile_image_data() {
            return [
                { tag: "picture", folder: "/pics", name: "a b.jpg", url: "image://albumthumb/%2Fpics%2Fa%20b.jpg" },
                { tag: "folder URL", folder: "file:///pics", name: "a.jpg", url: "image://albumthumb/%2Fpics%2Fa.jpg" },
                { tag: "recording", folder: "/pics", name: "r.mp4",
                    url: "image://albumthumb/%2Fpics%2Fthumbnail%2Fthumbnail_r.mp4.jpg" },
                { tag: "no folder", folder: "", name: "a.jpg", url: "" },
                { tag: "undefined folder", folder: undefined, name: "a.jpg", url: "" },
                { tag: "no file", folder: "/pics", name: "", url: "" }
            ]
        }
        function test_tile_image(data) {
            compare(Album.tileImage(data.folder, data.name), data.url)
        }

        // Hidden, the album lists nothing: the tiles still there until they
        // go never ask for a file without its folder.
        function test_hidden_album_asks_for_no_stray_tile() {
            var album = create_album()
            var tile = findChild(album, "album_tile_Cap_20260101_101010_001.jpg")
            var image = findChild(tile, "tile_image")
            var sources = []
            image.sourceChanged.connect(function () { sources.push(String(image.source)) })
            album.visible = false
            tryVerify(function () { return album.album_model.file_count === 0 }, 15000)
            wait(50)
            for (var i = 0; i < sources.length; ++i)
                verify(sources[i] === "" || sources[i].indexOf(encodeURIComponent(folder)) >= 0, sources[i])
        }

        // The folder query goes out at start; the answer becomes a URL.
        function test_folder_answer() {
            var album = createTemporaryObject(album_component, top)
            compare(ui_interation.values(UiInteration.UI_CAP_PATH), [""])
            ui_interation.emit_to_ui(UiInteration.UI_CAP_PATH, folder)
            compare(album.albumPath, "file://" + folder)
            tryVerify(function () { return album.album_model.day_count === 1 }, 15000)
            compare(listed(album), files.slice(0, 3).sort(), "pictures and videos only")
        }

        function test_selection_and_delete() {
            var album = create_album()
            verify(!album.btn_edit.enabled)
            verify(!album.btn_delete.enabled)
            mouseClick(tile_box(album, files[0]))
            verify(album.btn_edit.enabled)
            verify(album.btn_delete.enabled)
            compare(album.oldFileName, files[0])
            mouseClick(tile_box(album, files[2]))
            verify(!album.btn_edit.enabled, "edit takes exactly one file")
            verify(album.btn_delete.enabled)
            mouseClick(tile_box(album, files[0]))
            compare(album.selected, [files[2]])
            compare(album.oldFileName, files[2])
            mouseClick(tile_box(album, files[0]))

            mouseClick(album.btn_delete)
            var popup = findChild(album, "popup_delete")
            wait_opened(popup)
            ui_interation.clear()
            mouseClick(findChild(popup.contentItem, popup.objectName + "_confirm"))
            compare(ui_interation.values(UiInteration.UI_CAP_REMOVE), [[files[2], files[0]]])
            compare(album.selected, [])
            verify(!album.btn_delete.enabled)
            verify(!album.btn_edit.enabled)
            ui_interation.emit_to_ui(UiInteration.UI_CAP_REMOVE, false)
            compare(fake_toast.shown, [["Failed to delete the file", 2000]])
        }

        // The delete question names what is selected: a picture, a video or
        // several files.
        function test_delete_question_names_the_selection_data() {
            return [
                { tag: "a picture", names: ["Cap_20260101_101010_001.jpg"],
                  question: "Are you sure you want to delete this image?" },
                { tag: "a video", names: ["Rec_1.mp4"], question: "Are you sure you want to delete this video?" },
                { tag: "several", names: ["Cap_20260101_101010_001.jpg", "Rec_1.mp4"],
                  question: "Are you sure you want to delete these files?" }
            ]
        }
        function test_delete_question_names_the_selection(d) {
            var album = create_album()
            for (var i = 0; i < d.names.length; ++i)
                mouseClick(tile_box(album, d.names[i]))
            mouseClick(album.btn_delete)
            var popup = findChild(album, "popup_delete")
            wait_opened(popup)
            compare(popup.loader.item.text, d.question)
            mouseClick(findChild(popup.contentItem, popup.objectName + "_cancel"))
            tryVerify(function () { return !popup.visible }, 15000)
        }

        function test_rename_data() {
            return [
                { tag: "picture keeps .jpg", name: "Cap_20260101_101010_001.jpg", input: "roof", renamed: "roof.jpg", ok: true },
                { tag: "video keeps .mp4", name: "Rec_1.mp4", input: "pump", renamed: "pump.mp4", ok: true },
                { tag: "refused", name: "Rec_1.mp4", input: "pump", renamed: "pump.mp4", ok: false }
            ]
        }
        function test_rename(data) {
            var album = create_album()
            mouseClick(tile_box(album, data.name))
            mouseClick(album.btn_edit)
            var popup = findChild(album, "popup_rename")
            wait_opened(popup)
            var input = findChild(popup.contentItem, "rename_input")
            var confirm = findChild(popup.contentItem, popup.objectName + "_confirm")
            verify(!confirm.enabled, "nothing typed yet")
            input.forceActiveFocus()
            keyClick(Qt.Key_Period)
            verify(!confirm.enabled, "a full stop is refused")
            input.text = "roof\u202Egpj"
            verify(!confirm.enabled, "a pasted direction override is refused")
            input.text = ""
            for (var i = 0; i < data.input.length; ++i)
                keyClick(data.input.charAt(i))
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(ui_interation.values(UiInteration.UI_CAP_RENAME), [[data.name, data.renamed]])
            ui_interation.emit_to_ui(UiInteration.UI_CAP_RENAME, data.ok)
            compare(album.selected, [])
            compare(fake_toast.shown, data.ok ? [] : [["Failed to rename the file", 2000]])
        }

        // A double click opens the file through the top menu, emptying its
        // name first so that the same file opens again.
        function test_open() {
            var album = create_album()
            var tile = findChild(album, "album_tile_" + files[1])
            top_menu.filename = FileUrl.folderUrl(folder) + "/" + files[1]
            top_menu.seen = []
            mouseDoubleClickSequence(tile, 100, 75)
            compare(top_menu.seen, ["", FileUrl.folderUrl(folder) + "/" + files[1]])
        }
    }
}
