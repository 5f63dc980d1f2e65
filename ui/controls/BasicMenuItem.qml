import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T

// One entry of a BasicMenu: icon, text, check mark and submenu arrow.
T.MenuItem {
    id: control

    property color text_color: !control.enabled ? Theme.menu_text_disabled : (control.highlighted ? "white" : "black")
    property color button_color: (control.pressed || control.highlighted) ? Theme.accent : Theme.menu_item_background
    property real left_padding: 20
    property var gradient_color: null

    // The text has the room between the icon and the check mark or submenu
    // arrow (inside the right padding): a long text widens the entry (and
    // its menu) beyond the 250 of the background instead of being cut, and
    // no more, so that a submenu still finds room beside its menu in a
    // narrow window. The text's width is fractional while its laid-out line
    // is whole pixels (and at fractional scale factors rounds up), so a few
    // pixels are kept to spare.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            (icon.source != "" ? 22 : 0) + Math.ceil(entry_text.implicitWidth) + 4
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: left_padding
    rightPadding: 30
    topPadding: 10
    bottomPadding: 10
    font.family: Theme.font_family
    font.pointSize: 12

    contentItem: Row {
        spacing: 6
        Image {
            visible: control.icon.source != ""
            source: control.icon.source
            width: visible ? 16 : 0
            height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: entry_text
            width: control.availableWidth - (control.icon.source != "" ? 22 : 0)
            text: control.text
            font: control.font
            color: control.text_color
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    indicator: Image {
        x: control.width - width - 8
        y: (control.height - height) / 2
        width: 16
        height: 16
        visible: control.checked
        source: "qrc:/image/menu_checked.png"
    }

    arrow: Image {
        x: control.width - width - 8
        y: (control.height - height) / 2
        width: 12
        height: 12
        visible: control.subMenu
        source: control.highlighted ? "qrc:/image/menu_arrow_right_white.png"
                                    : "qrc:/image/menu_arrow_right_black.png"
    }

    background: Rectangle {
        implicitWidth: 250
        implicitHeight: 36
        color: control.button_color
        gradient: control.gradient_color
    }
}
