import QtQuick 2.15

// Label of the right panel: white, bold, 12 pt, wrapped between words. A
// word wider than the line (a long compound, a unit glued to its word) makes
// the font smaller instead of being cut in two: the largest size, down to
// 7 pt, at which every word fits.
Text {
    id: label

    // The widest word of the text (the whole text where it does not wrap)
    // at 12 pt.
    function widest_word() {
        var words = wrapMode === Text.NoWrap ? [text] : text.split(/\s+/)
        var widest = 0
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(words[i]))
        return widest
    }

    function fit() {
        // Glyph widths follow the size, with a pixel kept for rounding.
        var room = width - leftPadding - rightPadding - 1
        var widest = widest_word()
        var size = 12
        while (size > 7 && widest * size / 12 > room)
            size -= 0.5
        font.pointSize = size
    }

    color: "white"
    font.bold: true
    font.pointSize: 12
    wrapMode: Text.WordWrap
    width: 200
    onTextChanged: fit()
    onWidthChanged: fit()
    onWrapModeChanged: fit()
    Component.onCompleted: fit()

    FontMetrics {
        id: metrics
        font.family: label.font.family
        font.bold: label.font.bold
        font.pointSize: 12
    }
}
