import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1
import ui_interation_type 1.0
import "qrc:/ui"

// A tool bar created over stored settings sends the stored values that
// differ from the defaults, as if the user had moved the sliders.
TestCase {
    id: test
    name: "LeftMenuRestore"
    when: windowShown

    Settings {
        id: stored
        fileName: "./ui_settings.ini"
    }
    Component {
        id: menu_component
        LeftMenu {}
    }

    function test_restored_values_are_sent() {
        stored.setValue("sharpness_value", 200)
        stored.setValue("contrast_value", 128)
        stored.setValue("atmos_temp_value", 30.5)
        stored.sync() // on disk before the menu's own settings read the file
        ui_interation.clear()
        var menu = createTemporaryObject(menu_component, test)
        verify(menu)
        compare(ui_interation.values(UiInteration.UI_IM_SHARPNESS_SET), ["200"])
        compare(ui_interation.count_of(UiInteration.UI_IM_CONTRAST_SET), 0, "a default is not sent")
        var env = ui_interation.last_value(UiInteration.UI_CMD_SIG_SET_PARAM_ENV)
        fuzzyCompare(env[3], 30.5, 1e-9)
        compare(menu.global_env_params[3], 30.5)
    }
}
