import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

// The top menu: when Save and Save as act or say why they do not, the
// source button lit for the page shown, and the language confirmation.
Item {
    id: root
    width: 1020
    height: 700

    Rectangle {
        id: picture
        y: 100
        width: 256
        height: 192
        color: "red"
    }

    Component {
        id: menu_component
        TopMenu {
            width: root.width
            onSig_grab_picture: picture.grabToImage(function (result) { done(result.image) })
        }
    }

    TestCase {
        name: "TopMenu"
        when: windowShown

        function init() {
            ui_interation.clear()
        }

        function make() {
            var menu = createTemporaryObject(menu_component, root)
            verify(menu)
            return menu
        }

        function toast_spy(menu) {
            var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: 'sig_toast' }", root)
            spy.target = menu
            return spy
        }

        function lit_sources(menu) {
            return ["btn_connect_device", "btn_secondary_analysis", "btn_photo_album"].filter(function (name) {
                return findChild(menu, name).checked
            })
        }

        function test_save_data() {
            return [
                { tag: "nothing opened", file: "", allowed: false, sends: false },
                { tag: "picture chosen, camera shown", file: "file:///a/IMG.jpg", allowed: false, sends: false },
                { tag: "picture shown", file: "file:///a/IMG.jpg", allowed: true, sends: true },
                { tag: "upper-case suffix", file: "file:///a/SHOT.PNG", allowed: true, sends: true },
                { tag: "video", file: "file:///a/clip.mp4", allowed: true, sends: false },
                { tag: "png folder, video file", file: "file:///png_exports/clip.mp4", allowed: true, sends: false },
            ]
        }

        function test_save(data) {
            var menu = make()
            menu.opened_file = data.file
            menu.save_allowed = data.allowed
            menu.save()
            if (data.sends) {
                tryCompare(ui_interation, "count", 1, 15000)
                var sent = ui_interation.last_value(UiInteration.UI_SIG_SAVE_FILE)
                compare(sent.image_path, data.file)
                compare(quick_test.image_size(sent.image_data), Qt.size(256, 192))
                compare(String(quick_test.pixel(sent.image_data, 10, 10)), "#ff0000")
            } else {
                wait(100)
                compare(ui_interation.count_of(UiInteration.UI_SIG_SAVE_FILE), 0)
            }
        }

        function test_save_as_data() {
            return [
                { tag: "png target", target: "file:///b/copy.png", allowed: true, sends: true, told: [] },
                { tag: "jpg target", target: "file:///b/copy.JPG", allowed: true, sends: true, told: [] },
                { tag: "bmp target", target: "file:///b/copy.bmp", allowed: true, sends: false,
                  told: ["Choose a name ending in .jpg or .png"] },
                { tag: "camera shown", target: "file:///b/copy.png", allowed: false, sends: false,
                  told: ["Only an opened picture can be saved"] },
            ]
        }

        function test_save_as(data) {
            var menu = make()
            var told = toast_spy(menu)
            menu.opened_file = "file:///a/IMG.jpg"
            menu.save_allowed = data.allowed
            menu.save_filename = data.target
            if (data.sends) {
                tryCompare(ui_interation, "count", 1, 15000)
                compare(ui_interation.last_value(UiInteration.UI_SIG_SAVE_FILE).image_path, data.target)
            } else {
                wait(100)
                compare(ui_interation.count, 0)
            }
            compare(told.signalArguments.map(function (a) { return a[0] }), data.told)
        }

        function test_save_entries_data() {
            return [
                { tag: "picture shown", file: "file:///a/IMG.jpg", allowed: true, offered: true },
                { tag: "live view", file: "file:///a/IMG.jpg", allowed: false, offered: false },
                { tag: "video", file: "file:///a/clip.mp4", allowed: true, offered: false },
                { tag: "nothing opened", file: "", allowed: false, offered: false },
            ]
        }

        // Save and Save as are offered only where they save; where they are
        // not, their keys say why and no dialog opens.
        function test_save_entries(data) {
            var menu = make()
            var told = toast_spy(menu)
            menu.opened_file = data.file
            menu.save_allowed = data.allowed
            var file_menu = findChild(menu, "file_menu")
            compare(findChild(file_menu, "menu_save").enabled, data.offered)
            compare(findChild(file_menu, "menu_save_as").enabled, data.offered)
            if (data.offered)
                return
            menu.save()
            menu.save_as()
            compare(told.signalArguments.map(function (a) { return a[0] }),
                    ["Only an opened picture can be saved", "Only an opened picture can be saved"])
            verify(!menu.save_dialog.visible)
            compare(ui_interation.count, 0)
        }

        function test_source_lit_by_page_data() {
            return [
                { tag: "nothing shown", page: "clear", lit: [] },
                { tag: "live view", page: "camera", lit: ["btn_connect_device"] },
                { tag: "opened picture", page: "photo", lit: ["btn_secondary_analysis"] },
                { tag: "video", page: "video", lit: ["btn_secondary_analysis"] },
                { tag: "album", page: "album", lit: ["btn_photo_album"] },
            ]
        }

        function test_source_lit_by_page(data) {
            var menu = make()
            menu.current_page = data.page
            compare(lit_sources(menu), data.lit)
        }

        // A click asks for a page: the light moves when the page comes, and
        // keeps following the page after the click.
        function test_source_click_keeps_following_the_page() {
            var menu = make()
            menu.current_page = "camera"
            mouseClick(findChild(menu, "btn_photo_album"))
            compare(lit_sources(menu), ["btn_connect_device"])
            menu.current_page = "album"
            compare(lit_sources(menu), ["btn_photo_album"])
            menu.current_page = "photo"
            compare(lit_sources(menu), ["btn_secondary_analysis"])
        }

        // The same name twice saves twice: the name is emptied after use.
        function test_save_as_twice_to_one_name() {
            var menu = make()
            menu.opened_file = "file:///a/IMG.jpg"
            menu.save_allowed = true
            menu.save_filename = "file:///b/copy.jpg"
            tryCompare(ui_interation, "count", 1)
            compare(menu.save_filename, "")
            menu.save_filename = "file:///b/copy.jpg"
            tryCompare(ui_interation, "count", 2)
            compare(ui_interation.values(UiInteration.UI_SIG_SAVE_FILE).map(function (v) { return v.image_path }),
                    ["file:///b/copy.jpg", "file:///b/copy.jpg"])
        }

        function entry(menu, name) {
            for (var i = 0; i < menu.language_menu.count; ++i) {
                var item = menu.language_menu.itemAt(i)
                if (item.text === name)
                    return item
            }
            return null
        }

        function checked_names(menu) {
            var names = []
            for (var i = 0; i < menu.language_menu.count; ++i) {
                if (menu.language_menu.itemAt(i).checked)
                    names.push(menu.language_menu.itemAt(i).text)
            }
            return names
        }

        function test_language_status() {
            var menu = make()
            compare(menu.language_menu.count, 14)
            verify(menu.set_language_status("日本語"))
            compare(checked_names(menu), ["日本語"])
            // A name that is not one of the fourteen leaves none checked.
            verify(!menu.set_language_status("deutsch"))
            compare(checked_names(menu), [])
        }

        function test_language_needs_confirmation() {
            var menu = make()
            menu.set_language_status("English")
            menu.choose_language(entry(menu, "Deutsch"))
            tryCompare(menu.lang_popup, "opened", true, 15000)
            compare(checked_names(menu), ["English", "Deutsch"])
            mouseClick(findChild(menu.lang_popup.contentItem, "lang_popup_cancel"))
            tryCompare(menu.lang_popup, "visible", false, 15000)
            compare(checked_names(menu), ["English"])
            compare(ui_interation.count, 0)

            // Escape is a cancel too.
            menu.choose_language(entry(menu, "Polski"))
            tryCompare(menu.lang_popup, "opened", true, 15000)
            // The key goes to the popup, as it does for a user looking at it.
            // Under load the window may become active a little later, and
            // only then does the popup take the key; until it is closed by
            // Escape the key is pressed again, as a user would.
            tryVerify(function() {
                if (menu.lang_popup.opened) {
                    menu.lang_popup.contentItem.forceActiveFocus()
                    if (menu.lang_popup.contentItem.activeFocus)
                        keyClick(Qt.Key_Escape)
                }
                return !menu.lang_popup.visible
            }, 15000)
            compare(checked_names(menu), ["English"])
            compare(ui_interation.count, 0)

            menu.choose_language(entry(menu, "Deutsch"))
            tryCompare(menu.lang_popup, "opened", true, 15000)
            // Two test clicks within the double-click interval would make a
            // double click, which is no click.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(findChild(menu.lang_popup.contentItem, "lang_popup_confirm"))
            tryCompare(menu.lang_popup, "visible", false, 15000)
            compare(ui_interation.values(UiInteration.UI_SYS_SIG_SWITCH_LANG), ["Deutsch"])
        }

        // The File menu grows to its longest entry instead of cutting it.
        function test_file_menu_texts_in_full() {
            var menu = make()
            var file_menu = findChild(menu, "file_menu")
            file_menu.open()
            tryCompare(file_menu, "opened", true, 15000)
            var names = ["menu_open", "menu_save", "menu_save_as", "menu_exit"]
            for (var i = 0; i < names.length; ++i) {
                var entry = findChild(file_menu, names[i])
                var text = entry.contentItem.children[1]
                verify(!text.truncated, names[i] + ": " + text.text)
            }
            verify(file_menu.width >= 250)
            file_menu.close()
        }

        function test_sources() {
            var menu = make()
            var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: 'sig_menu_sel' }", root)
            spy.target = menu
            mouseClick(findChild(menu, "btn_connect_device"))
            compare(ui_interation.values(UiInteration.UI_DEV_SIG_SCAN), [0])
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(findChild(menu, "btn_secondary_analysis"))
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(findChild(menu, "btn_photo_album"))
            compare(spy.count, 3)
            compare(spy.signalArguments[0][0], "camera")
            compare(spy.signalArguments[1][0], "photo")
            compare(spy.signalArguments[2][0], "album")
        }
    }
}
