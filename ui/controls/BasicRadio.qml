import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15

// Radio button with a square indicator and the green check mark.
T.RadioButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 0
    spacing: 4

    indicator: Rectangle {
        implicitWidth: 24
        implicitHeight: 24
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: "white"
        border.color: Theme.check_green
        Image {
            id: mark
            anchors.centerIn: parent
            source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/check.png"
            visible: false
        }
        ColorOverlay {
            anchors.fill: mark
            source: mark
            color: Theme.check_green
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: "white"
        verticalAlignment: Text.AlignVCenter
    }
}
