import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15

// Palette menu of the left tool bar: one entry per palette, its picture
// with the name over it.
BasicMenu {
    id: menu
    objectName: "palette_menu"

    // [palette code sent to the core, picture file name]
    readonly property var palettes: [
        ["100", QT_TR_NOOP("WhiteHot")], ["200", QT_TR_NOOP("BlackHot")], ["300", QT_TR_NOOP("Ironbow")],
        ["400", QT_TR_NOOP("RedHot")], ["500", QT_TR_NOOP("Rainbow")], ["600", QT_TR_NOOP("Jungle")],
        ["700", QT_TR_NOOP("Aurora")], ["800", QT_TR_NOOP("City")], ["900", QT_TR_NOOP("Night")],
        ["1000", QT_TR_NOOP("Sepia")], ["1100", QT_TR_NOOP("Lava")]
    ]

    signal picked(string code, string picture)

    width: 180

    Instantiator {
        model: menu.palettes
        onObjectAdded: menu.insertItem(index, object)
        onObjectRemoved: menu.removeItem(object)
        delegate: MenuItem {
            id: entry
            objectName: "palette_" + modelData[1]
            property string picture: "qrc:/image/palette/" + modelData[1] + ".png"
            width: 180
            height: 30
            padding: 0
            opacity: 0.75
            onTriggered: menu.picked(modelData[0], picture)
            contentItem: Item {}
            background: Image {
                source: entry.picture
                fillMode: Image.Stretch
                Text {
                    anchors.centerIn: parent
                    text: qsTr(modelData[1])
                    color: "white"
                    style: Text.Outline
                    styleColor: "black"
                    font.family: Theme.font_family
                    font.pointSize: 11
                    font.bold: entry.highlighted
                }
            }
        }
    }
}
