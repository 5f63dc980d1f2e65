import QtQuick 2.15
import QtQuick.Window 2.15

// Application upgrade window: version check, download progress, installer.
// Its page replaces the body.
Window {
    id: upgrade_app_page

    function get_if_has_upgrade(version) {
    }

    // Download progress: {"rate", "read_bytes", "total_bytes"}.
    function process(progress) {
    }

    objectName: "upgrade_app_page"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    width: 600
    height: 350
    color: "#545454"
    visible: false
}
