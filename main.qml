import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0

// Start-up window: the live picture of the display picture object.
ApplicationWindow {
    id: main_window
    objectName: "main_window"
    visible: true
    width: 1020
    height: 820
    title: "Thermiqa"
    color: "#202020"

    Image {
        id: display_area
        objectName: "display_area"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cache: false
        // Empty until the first picture arrives.
        source: ""
    }

    Connections {
        target: display_area_provider
        function onCallQmlRefreshImg() {
            // Clearing first forces the element to fetch the new picture.
            display_area.source = ""
            display_area.source = "image://DisplayAreaProvider"
        }
    }

    onClosing: {
        ui_interation.slot_from_ui(UiInteration.UI_SYS_SIG_CLOSE_ALL, 0)
    }
}
