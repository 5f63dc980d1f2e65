import QtQuick 2.15
import version_request_type 1.0
import "upgrade.js" as Upgrade

// One question to the version service at a time: `answered` gives the reply
// as readReply sorts it, and "failed" for a service that does not answer
// within `limit_ms`, or whose answer is too long to be one, so that neither
// a silent nor an endless service leaves a window waiting.
Item {
    id: check

    property int limit_ms: 15000
    // A question is out and not answered yet.
    readonly property bool running: request.running

    signal answered(var reply)

    function start(url) {
        stop()
        request.get(url)
        limit.restart()
    }

    function stop() {
        limit.stop()
        request.abort()
    }

    VersionRequest {
        id: request
        onReplied: {
            limit.stop()
            if (!ok) {
                console.warn("check upgrade: no readable answer")
                check.answered({ state: "failed", offer: null })
                return
            }
            console.log("Response: " + text)
            check.answered(Upgrade.readReply(text))
        }
    }

    Timer {
        id: limit
        interval: check.limit_ms
        onTriggered: {
            console.warn("check upgrade: no answer within " + check.limit_ms + " ms")
            check.stop()
            check.answered({ state: "failed", offer: null })
        }
    }
}
