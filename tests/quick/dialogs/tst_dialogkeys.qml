import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

// The keys of the popups and fields: Escape cancels every popup, Enter
// confirms only where a popup takes it as its safe answer, a full field says
// so, the window's shortcuts wait while a popup holds the keyboard; the
// palette button closes its own menu; the colour bar's range dialog says why
// it cannot be confirmed; the report popup opens at its top.
Item {
    id: root
    width: 1200
    height: 800

    // What the popups' own handlers did.
    QtObject {
        id: seen
        property int confirmed: 0
        property int cancelled: 0
        property int closed_by_button: 0
    }

    Component {
        id: popup_component
        BasicPopup {
            id: popup
            objectName: "keys_popup"
            content: Component {
                Column {
                    property alias input: field
                    width: 300
                    PopupText { text: "Keep this?" }
                    TextLineInput { id: field; objectName: "keys_field"; width: 200 }
                }
            }
            Connections {
                target: popup.btn_confirm
                function onClicked() { seen.confirmed++ }
            }
            Connections {
                target: popup.btn_cancle
                function onClicked() { seen.cancelled++ }
            }
            Connections {
                target: popup.btn_close
                function onClicked() { seen.closed_by_button++ }
            }
        }
    }

    Component {
        id: menu_component
        TopMenu {
            width: root.width
            onSig_grab_picture: picture.grabToImage(function (result) { done(result.image) })
        }
    }

    Component {
        id: left_component
        LeftMenu {
            height: 760
            temp_unit: "℃"
        }
    }

    Component {
        id: bar_component
        PseudoColorBar {
            x: 600
            height: 600
            temp_unit: "℃"
        }
    }

    Component {
        id: offline_component
        OfflineAnalysisMenu {
            width: 1200
            height: 50
            onSig_grab_picture: picture.grabToImage(function (result) { done(result.image) })
            onSig_grab_display: picture.grabToImage(done)
        }
    }

    Rectangle {
        id: picture
        y: 300
        width: 256
        height: 192
        color: "red"
    }

    TestCase {
        id: test_case
        name: "DialogKeys"
        when: windowShown

        function init() {
            ui_interation.clear()
            seen.confirmed = 0
            seen.cancelled = 0
            seen.closed_by_button = 0
        }

        // A popup is laid out when it is first drawn; keys and clicks wait for that.
        function open_popup(popup) {
            popup.open()
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem))
        }

        function test_keys_data() {
            return [
                { tag: "Escape cancels", key: Qt.Key_Escape, enter_confirms: false, cancel: true,
                  confirmed: 0, cancelled: 1, closed_by_button: 0, open: false },
                { tag: "Escape from the field cancels", key: Qt.Key_Escape, in_field: true, enter_confirms: false,
                  cancel: true, confirmed: 0, cancelled: 1, closed_by_button: 0, open: false },
                { tag: "Escape without Cancel closes", key: Qt.Key_Escape, enter_confirms: false, cancel: false,
                  confirmed: 0, cancelled: 0, closed_by_button: 1, open: false },
                { tag: "Enter leaves a question open", key: Qt.Key_Return, enter_confirms: false, cancel: true,
                  confirmed: 0, cancelled: 0, closed_by_button: 0, open: true },
                { tag: "Enter in the field leaves a question open", key: Qt.Key_Return, in_field: true,
                  enter_confirms: false, cancel: true, confirmed: 0, cancelled: 0, closed_by_button: 0, open: true },
                { tag: "Enter confirms the safe answer", key: Qt.Key_Return, enter_confirms: true, cancel: true,
                  confirmed: 1, cancelled: 0, closed_by_button: 0, open: false },
                { tag: "keypad Enter from the field confirms", key: Qt.Key_Enter, in_field: true,
                  enter_confirms: true, cancel: true, confirmed: 1, cancelled: 0, closed_by_button: 0, open: false },
                { tag: "Enter does not give a greyed Confirm", key: Qt.Key_Return, enter_confirms: true,
                  disabled: true, cancel: true, confirmed: 0, cancelled: 0, closed_by_button: 0, open: true },
            ]
        }

        function test_keys(d) {
            var popup = createTemporaryObject(popup_component, root, { enter_confirms: d.enter_confirms })
            popup.btn_cancle.visible = d.cancel
            popup.btn_confirm.enabled = !d.disabled
            open_popup(popup)
            if (d.in_field) {
                mouseClick(popup.loader.item.input)
                tryVerify(function () { return popup.loader.item.input.activeFocus })
            }
            keyClick(d.key)
            if (d.open) {
                wait(100)
                verify(popup.opened)
            } else {
                tryCompare(popup, "visible", false, 15000)
            }
            compare(seen.confirmed, d.confirmed)
            compare(seen.cancelled, d.cancelled)
            compare(seen.closed_by_button, d.closed_by_button)
        }

        // The language question is opened from a menu entry: it still takes
        // Escape, as its Cancel, and Enter does not restart the program.
        function test_language_question_keys() {
            var menu = createTemporaryObject(menu_component, root)
            menu.set_language_status("English")
            var entry = null
            for (var i = 0; i < menu.language_menu.count; ++i) {
                if (menu.language_menu.itemAt(i).text === "Deutsch")
                    entry = menu.language_menu.itemAt(i)
            }
            verify(entry)
            menu.choose_language(entry)
            tryCompare(menu.lang_popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(menu.lang_popup.contentItem))
            keyClick(Qt.Key_Return)
            wait(100)
            verify(menu.lang_popup.opened)
            keyClick(Qt.Key_Escape)
            tryCompare(menu.lang_popup, "visible", false, 15000)
            compare(menu.current_language, "English")
            compare(ui_interation.count_of(UiInteration.UI_SYS_SIG_SWITCH_LANG), 0)
        }

        // Ctrl+S saves the opened picture, but not while a popup is open over
        // the window: the popup holds the keyboard.
        function test_save_key_waits_for_the_popup() {
            var menu = createTemporaryObject(menu_component, root)
            menu.opened_file = "file:///a/IMG.jpg"
            menu.save_allowed = true
            var popup = createTemporaryObject(popup_component, root)
            open_popup(popup)
            keyClick(Qt.Key_S, Qt.ControlModifier)
            keyClick(Qt.Key_S, Qt.ControlModifier | Qt.ShiftModifier)
            wait(200)
            compare(ui_interation.count_of(UiInteration.UI_SIG_SAVE_FILE), 0)
            verify(!findChild(menu, "save_dialog").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
            keyClick(Qt.Key_S, Qt.ControlModifier)
            tryCompare(ui_interation, "count", 1, 15000)
            compare(ui_interation.last_value(UiInteration.UI_SIG_SAVE_FILE).image_path, "file:///a/IMG.jpg")
        }

        // A field that takes 100 characters says so once it is full, while
        // it has the keyboard.
        function test_full_field_says_so() {
            var popup = createTemporaryObject(popup_component, root)
            open_popup(popup)
            var field = popup.loader.item.input
            field.maximumLength = 5
            mouseClick(field)
            tryVerify(function () { return field.activeFocus })
            var note = findChild(field, "text_line_input_full")
            verify(note)
            keyClick("a")
            keyClick("b")
            keyClick("c")
            keyClick("d")
            verify(!note.visible)
            keyClick("e")
            tryCompare(note, "visible", true, 5000)
            compare(note.text, "At most 5 characters")
            keyClick("f")
            compare(field.text, "abcde")
            verify(note.visible)
            keyClick(Qt.Key_Backspace)
            tryCompare(note, "visible", false, 5000)
        }

        // The report's own fields stop at 100 characters and say so.
        function test_report_fields_say_when_full_data() {
            return [{ tag: "name", field: "report_name_input" }, { tag: "author", field: "report_author_input" },
                    { tag: "place", field: "report_addr_input" }]
        }
        function test_report_fields_say_when_full(d) {
            var bar = createTemporaryObject(offline_component, root)
            bar.report_enabled = true
            mouseClick(bar.btn_report)
            var popup = bar.report_popup
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem))
            var field = findChild(popup.contentItem, d.field)
            mouseClick(field)
            tryVerify(function () { return field.activeFocus })
            var note = findChild(field, "text_line_input_full")
            field.text = new Array(100).join("x") // 99 characters
            verify(!note.visible)
            keyClick("y")
            tryCompare(note, "visible", true, 5000)
            compare(note.text, "At most 100 characters")
            keyClick("z")
            compare(field.text.length, 100)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
        }

        // The report popup opens at its top, wherever it was scrolled before.
        function test_report_opens_at_its_top() {
            var bar = createTemporaryObject(offline_component, root)
            bar.report_enabled = true
            mouseClick(bar.btn_report)
            var popup = bar.report_popup
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem))
            var view = findChild(popup.contentItem, "report_scroll").contentItem
            verify(view.contentHeight > view.height)
            view.contentY = view.contentHeight - view.height
            verify(quick_test.wait_for_frames(popup.contentItem))
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(bar.btn_report)
            tryCompare(popup, "opened", true, 15000)
            compare(view.contentY, 0)
        }

        // The palette button closes the menu it opened, and opens it again.
        function test_palette_button_toggles_its_menu() {
            var left = createTemporaryObject(left_component, root)
            var button = findChild(left, "tool_palette")
            var menu = findChild(left, "palette_menu")
            mouseClick(button)
            tryCompare(menu, "opened", true, 15000)
            verify(quick_test.wait_for_frames(menu.contentItem))
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(button)
            tryCompare(menu, "visible", false, 15000)
            wait(300)
            verify(!menu.visible, "the click does not open it again")
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(button)
            tryCompare(menu, "opened", true, 15000)
            // A press beside it still closes it.
            mouseClick(root, root.width - 20, root.height - 20)
            tryCompare(menu, "visible", false, 15000)
        }

        // The range dialog says why Confirm is greyed out.
        function test_range_dialog_says_why_data() {
            return [
                { tag: "low above high", high: "30.0", low: "40.0", ok: false,
                  why: "The low temperature must be below the high temperature" },
                { tag: "low equal to high", high: "40.0", low: "40.0", ok: false,
                  why: "The low temperature must be below the high temperature" },
                { tag: "out of range", high: "600", low: "0", ok: false,
                  why: "Enter temperatures from -10.0 to 550.0 °C" },
                { tag: "acceptable", high: "40.0", low: "12.5", ok: true, why: "" },
            ]
        }
        function test_range_dialog_says_why(d) {
            var bar = createTemporaryObject(bar_component, root)
            bar.locked = false
            findChild(bar, "color_bar_edit").clicked()
            var popup = findChild(bar, "color_bar_edit_popup")
            tryCompare(popup, "opened", true, 15000)
            verify(quick_test.wait_for_frames(popup.contentItem))
            findChild(popup.contentItem, "color_bar_high_input").text = d.high
            findChild(popup.contentItem, "color_bar_low_input").text = d.low
            compare(popup.btn_confirm.enabled, d.ok)
            var why = findChild(popup.contentItem, "color_bar_range_refusal")
            compare(why.text, d.why)
            compare(why.visible, !d.ok)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 15000)
        }
    }
}
