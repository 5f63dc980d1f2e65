import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"

Item {
    id: top
    width: 1000
    height: 700


    Component {
        id: player_component
        VideoPlayerPage {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "VideoPlayerPage"
        when: windowShown

        // A popup is laid out when it is first drawn; clicks wait for that.
        function wait_opened(popup, timeout) {
            tryVerify(function () { return popup.opened }, timeout === undefined ? 15000 : timeout)
            waitForRendering(popup.contentItem)
        }

        function init() { ui_interation.clear() }

        function sent() {
            return ui_interation.calls().map(function (c) { return [c.type, c.value] })
        }

        // A file that exists but is no video offers the codec installer; a
        // file that is gone says so and offers nothing.
        function test_failure_data() {
            return [
                { tag: "undecodable file", source: Qt.resolvedUrl("tst_videoplayer.qml"), codec: true },
                { tag: "missing file", source: Qt.resolvedUrl("removed_meanwhile.mp4"), codec: false }
            ]
        }
        function test_failure(data) {
            var page = createTemporaryObject(player_component, top)
            var codec = findChild(page, "popup_codec")
            var missing = findChild(page, "popup_missing")
            page.video_mPlayer.source = data.source
            tryVerify(function () { return codec.opened || missing.opened }, 10000)
            compare(String(page.video_mPlayer.source), "")
            compare(codec.opened, data.codec)
            compare(missing.opened, !data.codec)
            var popup = data.codec ? codec : missing
            wait_opened(popup)
            mouseClick(findChild(popup.contentItem, popup.objectName + "_close"))
            tryVerify(function () { return !popup.visible }, 15000)
            compare(sent(), [], "closing the offer sends nothing")
        }

        function test_codec_confirm() {
            var page = createTemporaryObject(player_component, top)
            var codec = findChild(page, "popup_codec")
            page.video_mPlayer.source = Qt.resolvedUrl("tst_videoplayer.qml")
            wait_opened(codec, 10000)
            mouseClick(findChild(codec.contentItem, "popup_codec_confirm"))
            compare(sent(), [[UiInteration.UI_SYS_SIG_INSTALL_CODEC, 0]])
        }
    }
}
