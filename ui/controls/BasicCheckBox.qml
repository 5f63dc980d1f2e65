import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15

// Check box with a green check mark and a white label.
T.CheckBox {
    id: control

    property int wrapMode: Text.NoWrap

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 0
    spacing: 4

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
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
            visible: control.checkState === Qt.Checked
        }
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            color: Theme.check_green
            visible: control.checkState === Qt.PartiallyChecked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: "white"
        wrapMode: control.wrapMode
        verticalAlignment: Text.AlignVCenter
    }
}
