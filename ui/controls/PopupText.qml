import QtQuick 2.15

// The message of a popup: wrapped into lines of about equal length, none
// wider than max_width, so that no word is left alone on the last line, and
// kept clear of the popup's sides.
Text {
    id: message

    property real max_width: 320
    readonly property int line_count: Math.max(1, Math.ceil(metrics.advanceWidth / max_width))

    // The text's width on one line, measured apart from this item so that its
    // own wrapping does not feed back into its width; wrapped lines get the
    // room of about two letters more, as words do not break where the share
    // of each line ends (a font given in points has no pixel size to take).
    width: Math.ceil(metrics.advanceWidth / line_count) + (line_count > 1 ? 2 * line_metrics.height : 2)
           + leftPadding + rightPadding
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 10
    color: "white"
    font.bold: true
    font.pointSize: 14
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    TextMetrics {
        id: metrics
        font: message.font
        text: message.text
    }

    FontMetrics {
        id: line_metrics
        font: message.font
    }
}
