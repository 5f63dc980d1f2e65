import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Title of one menu in the menu bar.
T.MenuBarItem {
    id: control

    // Lit while pressed, or highlighted under the pointer or with its menu
    // open: a highlight the bar keeps once the menu closed for a dialog
    // opened from it does not light the title beside the page buttons.
    readonly property bool lit: control.pressed
                                || (control.highlighted && (control.hovered || (control.menu !== null && control.menu.visible)))
    property color text_color: "white"
    property color background_color: lit ? Theme.menu_active : Theme.bar_background
    property color boarder_color: lit ? Theme.menu_active_border : Theme.bar_background

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // As high as the bar above its bottom line, the text centred in it as the
    // source buttons beside it centre theirs: a taller fallback font (Chinese,
    // Japanese) neither lowers the text nor lets the entry overhang the bar.
    implicitHeight: control.menuBar ? control.menuBar.height - 1 : 48
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    font: control.menuBar ? control.menuBar.font : Qt.font({ family: "Microsoft YaHei", pointSize: 14 })

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.text_color
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 30
        color: control.background_color
        border.color: control.boarder_color
    }
}
