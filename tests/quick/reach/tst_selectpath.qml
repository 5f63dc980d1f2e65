import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/fileurl.js" as FileUrl

// "Select path" of the album and of the report popup: the folder the user
// chose is taken, not the folder the dialog was browsing.
Item {
    id: top
    width: 1000
    height: 700

    Component {
        id: album_component
        PhotoAlbum { anchors.fill: parent }
    }
    Component {
        id: offline_component
        OfflineAnalysisMenu { width: parent.width }
    }

    TestCase {
        name: "SelectPath"
        when: windowShown

        property string folder: quick_test.working_dir()

        function initTestCase() {
            verify(quick_test.write_text(folder + "/chosen/keep.txt", "x"))
        }

        function init() {
            ui_interation.clear()
        }

        // Browses the parent, picks "chosen" in it and accepts.
        function choose(dialog) {
            verify(dialog, "the folder dialog")
            dialog.folder = FileUrl.folderUrl(folder)
            dialog.clearSelection()
            verify(dialog.addSelection(FileUrl.folderUrl(folder + "/chosen")))
            dialog.accept()
        }

        function test_album_takes_the_chosen_folder() {
            var album = createTemporaryObject(album_component, top, { albumPath: FileUrl.folderUrl(folder) })
            verify(album)
            ui_interation.clear()
            mouseClick(findChild(album, "btn_select_path"))
            var dialog = findChild(album, "album_folder_dialog")
            tryVerify(function () { return dialog.visible }, 15000)
            compare(FileUrl.localPath(dialog.folder), folder)
            choose(dialog)
            compare(ui_interation.values(UiInteration.UI_CAP_PATH), [FileUrl.folderUrl(folder + "/chosen")])
            compare(album.albumPath, FileUrl.folderUrl(folder + "/chosen"))
        }

        function test_report_takes_the_chosen_folder() {
            var bar = createTemporaryObject(offline_component, top, { reportPath: folder })
            verify(bar)
            bar.report_enabled = true
            mouseClick(bar.btn_report)
            var popup = bar.report_popup
            tryVerify(function () { return popup.opened }, 15000)
            waitForRendering(popup.contentItem)
            mouseClick(findChild(popup.contentItem, "btn_report_path"))
            var dialog = findChild(popup, "report_folder_dialog")
            tryVerify(function () { return dialog.visible }, 15000)
            compare(FileUrl.localPath(dialog.folder), folder)
            choose(dialog)
            compare(bar.reportPath, folder + "/chosen")
            compare(findChild(popup.contentItem, "report_path_text").text, folder + "/chosen")
        }
    }
}
