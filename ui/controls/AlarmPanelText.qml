import QtQuick 2.15

// Label of the right panel: white, bold, 12 pt, wrapped between words. A
// word wider than the line (a long compound, a unit glued to its word) makes
// the font smaller instead of being cut in two.
Text {
    id: label

    function fit() {
        font.pointSize = 12
        while (contentWidth > width + 0.5 && font.pointSize > 7)
            font.pointSize -= 0.5
    }

    color: "white"
    font.bold: true
    font.pointSize: 12
    wrapMode: Text.WordWrap
    width: 200
    onTextChanged: fit()
    onWidthChanged: fit()
    Component.onCompleted: fit()
}
