import QtQuick 2.15
import "upgrade.js" as Upgrade

// One question to the version service at a time: `answered` gives the reply
// as readReply sorts it, and "failed" for a service that does not answer
// within `limit_ms`, so that a silent service never leaves a window waiting.
Item {
    id: check

    property int limit_ms: 15000
    // A question is out and not answered yet.
    readonly property bool running: request !== null
    property var request: null

    signal answered(var reply)

    function start(url) {
        stop()
        var sent = new XMLHttpRequest()
        request = sent
        sent.onreadystatechange = function() {
            // An aborted or replaced question's end is not this check's answer.
            if (sent.readyState !== XMLHttpRequest.DONE || request !== sent)
                return
            request = null
            limit.stop()
            console.log("Response: " + sent.responseText)
            answered(Upgrade.readReply(sent.responseText))
        }
        sent.open("GET", url)
        sent.send()
        limit.restart()
    }

    function stop() {
        limit.stop()
        var sent = request
        request = null
        if (sent)
            sent.abort()
    }

    Timer {
        id: limit
        interval: check.limit_ms
        onTriggered: {
            console.log("check upgrade: no answer within " + check.limit_ms + " ms")
            check.stop()
            check.answered({ state: "failed", offer: null })
        }
    }
}
