import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/fileurl.js" as FileUrl

// The album's questions by keys: Enter renames, and neither Enter deletes
// nor Escape does anything but cancel.
Item {
    id: top
    width: 1000
    height: 700

    Component {
        id: album_component
        PhotoAlbum { anchors.fill: parent }
    }

    TestCase {
        name: "AlbumKeys"
        when: windowShown

        property string folder: quick_test.working_dir() + "/album_keys"
        property string picture: "Cap_20260101_101010_001.jpg"

        function initTestCase() {
            verify(quick_test.write_text(folder + "/" + picture, "x"))
        }

        function init() { ui_interation.clear() }

        function open_question(name, button) {
            var album = createTemporaryObject(album_component, top, { albumPath: FileUrl.folderUrl(folder) })
            tryVerify(function () { return findChild(album, "album_tile_" + picture) !== null }, 15000)
            mouseClick(findChild(findChild(album, "album_tile_" + picture), "tile_check"))
            mouseClick(album[button])
            var popup = findChild(album, name)
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem))
            return popup
        }

        function test_enter_renames() {
            var popup = open_question("popup_rename", "btn_edit")
            var input = findChild(popup.contentItem, "rename_input")
            mouseClick(input)
            tryVerify(function () { return input.activeFocus })
            keyClick("r")
            keyClick("o")
            keyClick("o")
            keyClick("f")
            keyClick(Qt.Key_Return)
            tryCompare(popup, "visible", false, 15000)
            compare(ui_interation.values(UiInteration.UI_CAP_RENAME), [[picture, "roof.jpg"]])
        }

        function test_escape_leaves_the_name() {
            var popup = open_question("popup_rename", "btn_edit")
            var input = findChild(popup.contentItem, "rename_input")
            mouseClick(input)
            tryVerify(function () { return input.activeFocus })
            keyClick("r")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
            compare(ui_interation.count_of(UiInteration.UI_CAP_RENAME), 0)
        }

        function test_delete_question_keys() {
            var popup = open_question("popup_delete", "btn_delete")
            keyClick(Qt.Key_Return)
            wait(100)
            verify(popup.opened, "Enter deletes nothing")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
            compare(ui_interation.count_of(UiInteration.UI_CAP_REMOVE), 0)
        }
    }
}
