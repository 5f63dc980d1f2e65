import QtQuick 2.15
import QtTest 1.15
import ui_interation_type 1.0
import "qrc:/ui"
import "qrc:/ui/upgrade.js" as Upgrade

// The upgrade windows: the version service's paths and replies, the size
// texts, what the progress shows and how each upgrade ends.
TestCase {
    id: test_case
    name: "UpgradePages"
    when: windowShown

    Component { id: app_page; UpgradeAppPage {} }
    Component { id: fw_page; UpgradeFwPage {} }
    Component { id: info_page; DeviceInfoPage {} }

    // A version service made of files: the pages read "<server>/v/<name>".
    function serve(path, text) {
        verify(quick_test.write_text("service" + path, text))
        return "file://" + quick_test.working_dir() + "/service"
    }

    function init() {
        ui_interation.clear()
    }

    function test_check_paths() {
        compare(Upgrade.appCheckPath("0.6.9.1"), "/v/vorn5viewer-0.6.9.1-offical-android")
        compare(Upgrade.fwCheckPath("fw_vorn5", "1.2.3", "vorn5"), "/v/fw_vorn5-0.0.1.2.3-vorn5-android")
        compare(Upgrade.joinUrl("http://127.0.0.1:8000/", "/v/x"), "http://127.0.0.1:8000/v/x")
    }

    function test_size_texts_data() {
        return [
            { tag: "megabytes", read: 1000000, total: 5000000, text: "0.95MB/4.77MB" },
            { tag: "kilobytes", read: 300000, total: 600000, text: "292.97KB/585.94KB" },
            { tag: "bytes", read: 450, total: 900, text: "450B/900B" },
            { tag: "unknown total", read: 245760, total: -1, text: "245760B" },
            { tag: "no total yet", read: 0, total: 0, text: "0B" }
        ]
    }

    function test_size_texts(data) {
        compare(Upgrade.sizeText(data.read, data.total), data.text)
    }

    function test_replies_data() {
        return [
            { tag: "offer", text: '{"code":200,"data":{"version":"1.2.4","description":"fixes","downloadUrl":"http://h/fw.bin"}}', offered: true, state: "offer" },
            { tag: "none", text: '{"code":404,"data":{}}', offered: false, state: "none" },
            { tag: "nothing", text: '', offered: false, state: "failed" },
            { tag: "not json", text: '<html>error</html>', offered: false, state: "failed" },
            { tag: "not an object", text: '[200]', offered: false, state: "failed" },
            { tag: "no data", text: '{"code":200}', offered: false, state: "failed" },
            { tag: "no version", text: '{"code":200,"data":{"downloadUrl":"http://h/fw.bin"}}', offered: false, state: "failed" },
            { tag: "url not text", text: '{"code":200,"data":{"version":"2","downloadUrl":7}}', offered: false, state: "failed" },
            { tag: "code as text", text: '{"code":"200","data":{"version":"2","downloadUrl":"u"}}', offered: false, state: "failed" }
        ]
    }

    function test_replies(data) {
        compare(Upgrade.readReply(data.text).offer !== null, data.offered)
        compare(Upgrade.readReply(data.text).state, data.state)
    }

    function test_app_page_progress() {
        var page = createTemporaryObject(app_page, test_case)
        var status = findChild(page, "upgrade_app_status")
        var percent = findChild(page, "upgrade_app_percent")
        var start = findChild(page, "upgrade_app_start")
        compare(status.text, "You are up to date")
        verify(!start.enabled)

        page.version_server = serve(Upgrade.appCheckPath("0.6.9.1"),
            '{"code":200,"data":{"version":"0.7.0.0","description":"new","downloadUrl":"http://h/setup.run"}}')
        page.get_if_has_upgrade("0.6.9.1")
        tryCompare(page, "is_have_new_version", true, 15000)
        compare(page.last_check_url, page.version_server + "/v/vorn5viewer-0.6.9.1-offical-android")
        compare(status.text, "New version available")
        verify(start.enabled)

        start.clicked()
        compare(ui_interation.last_value(UiInteration.UI_SYS_SIG_UPGRADE), "http://h/setup.run")
        compare(start.text, "Cancel")
        page.process({ "rate": 20.0, "read_bytes": 1000000, "total_bytes": 5000000 })
        compare(percent.text, "20.00%")
        compare(status.text, "Now upgrading, 0.95MB/4.77MB")
        page.process({ "read_bytes": 6000000, "total_bytes": -1 })
        compare(percent.text, "20.00%") // an unknown total keeps the last rate
        page.process({ "rate": 100.0, "read_bytes": 5000000, "total_bytes": 5000000 })
        compare(status.text, "Upgrade finished")
        verify(!start.enabled)
        page.process({ "result": true })
        compare(status.text, "Upgrade finished")
    }

    function test_app_page_cancel_and_failure() {
        var page = createTemporaryObject(app_page, test_case)
        var status = findChild(page, "upgrade_app_status")
        var start = findChild(page, "upgrade_app_start")
        page.new_ver_url = "http://h/setup.run"
        page.is_have_new_version = true
        start.clicked()
        page.process({ "rate": 50.0, "read_bytes": 500, "total_bytes": 1000 })
        // Cancel stops the download in the core (an empty address).
        start.clicked()
        compare(ui_interation.values(UiInteration.UI_SYS_SIG_UPGRADE), ["http://h/setup.run", ""])
        compare(status.text, "New version available")
        compare(start.text, "Start")
        page.process({ "rate": 60.0, "read_bytes": 600, "total_bytes": 1000 }) // stale
        compare(page.processing_num, 0)

        start.clicked()
        page.process({ "rate": 100.0, "read_bytes": 1000, "total_bytes": 1000 })
        page.process({ "result": false })
        compare(status.text, "Upgrade failed")
        compare(start.text, "Start")
        verify(start.enabled)
    }

    function test_app_page_says_a_failed_check() {
        var page = createTemporaryObject(app_page, test_case)
        page.version_server = serve(Upgrade.appCheckPath("0.6.9.1"), "not json at all")
        page.get_if_has_upgrade("0.6.9.1")
        tryCompare(findChild(page, "upgrade_app_status"), "text", "check upgrade failed")
        verify(!page.is_have_new_version)
        compare(page.new_ver_num, "")
        // A later check that answers "none" is up to date again.
        page.version_server = serve(Upgrade.appCheckPath("0.6.9.2"), '{"code":404}')
        page.get_if_has_upgrade("0.6.9.2")
        tryCompare(findChild(page, "upgrade_app_status"), "text", "You are up to date")
    }

    function test_fw_page_outcomes() {
        var page = createTemporaryObject(fw_page, test_case)
        var status = findChild(page, "upgrade_fw_status")
        var start = findChild(page, "upgrade_fw_start")
        var close = findChild(page, "upgrade_fw_close")
        page.set_new_upgrade_info("1.2.4", "fixes", "http://h/fw.bin")
        verify(page.is_have_new_upgrade)
        verify(!start.enabled) // starts only through the popup
        compare(status.text, "New version available")

        findChild(page, "upgrade_fw_news_upgrade").clicked()
        compare(ui_interation.last_value(UiInteration.UI_CMD_SIG_FW_UPGRADE), "http://h/fw.bin")
        verify(page.is_upgrading)
        verify(!close.visible)
        tryVerify(function() { return page.processing_num > 0 }, 15000)
        compare(status.text, "Upgrading firmware.Don't exit the app or power off")

        // A failed flash: back to the offered state, saying so.
        page.upgrade_finished(false)
        compare(page.processing_num, 0)
        compare(status.text, "Upgrade failed")
        verify(close.visible)
        verify(!page.is_upgrading)
        // The offer that opens again over the status says it too.
        var news = findChild(page, "upgrade_fw_news")
        tryVerify(function() { return news.opened }, 15000)
        var failed = findChild(page, "upgrade_fw_news_failed")
        verify(failed)
        verify(failed.visible)
        compare(failed.text, "Upgrade failed")

        findChild(page, "upgrade_fw_news_upgrade").clicked()
        tryCompare(status, "text", "Upgrading firmware.Don't exit the app or power off", 15000)
        page.upgrade_finished(true)
        compare(status.text, "Upgrade finished")
        compare(page.processing_num, 100)
        compare(findChild(page, "upgrade_fw_fill").width, 500)
        wait(100)
        compare(page.processing_num, 100) // the animation stays stopped
        compare(status.text, "Upgrade finished")
    }

    function test_fw_page_cancel() {
        var page = createTemporaryObject(fw_page, test_case)
        page.set_new_upgrade_info("1.2.4", "fixes", "http://h/fw.bin")
        findChild(page, "upgrade_fw_news_upgrade").clicked()
        var start = findChild(page, "upgrade_fw_start")
        tryVerify(function() { return start.enabled }, 15000)
        start.clicked()
        compare(ui_interation.values(UiInteration.UI_CMD_SIG_FW_UPGRADE), ["http://h/fw.bin", ""])
        compare(page.processing_num, 0)
        verify(!page.is_upgrading)
    }

    function test_device_info_offers_firmware() {
        var page = createTemporaryObject(info_page, test_case)
        compare(findChild(page, "device_info_fw_version").text, "???")
        page.version_server = serve(Upgrade.fwCheckPath("fw_vorn5", "1.2.3", "vorn5"),
            '{"code":200,"data":{"version":"1.2.4","description":"fixes","downloadUrl":"http://h/fw.bin"}}')
        page.fw_version = "1.2.3"
        page.get_if_has_upgrade("1.2.3")
        tryCompare(page, "is_have_new_version", true, 15000)
        compare(page.last_check_url, page.version_server + "/v/fw_vorn5-0.0.1.2.3-vorn5-android")

        var offered = signalSpy.createObject(test_case, { target: page, signalName: "sig_fw_upgrade" })
        page.show()
        waitForRendering(page.contentItem)
        // The offer is said in words, and they lead to the update as the
        // version does.
        var words = findChild(page, "device_info_fw_offer")
        verify(words.visible)
        compare(words.text, "Firmware 1.2.4 is available. Click to update.")
        mouseClick(words)
        var confirm = findChild(page, "device_info_confirm")
        tryCompare(confirm, "opened", true, 15000)
        confirm.btn_confirm.clicked()
        compare(offered.count, 1)
        compare(offered.signalArguments[0][0], "1.2.4")
        compare(offered.signalArguments[0][2], "http://h/fw.bin")
        verify(!page.visible)
    }

    // The service's version and description are drawn as the characters
    // they are: markup neither styles them nor loads anything.
    function test_service_texts_are_plain_data() {
        return [
            { tag: "application", page: app_page, prefix: "upgrade_app" },
            { tag: "firmware", page: fw_page, prefix: "upgrade_fw" }
        ]
    }

    function test_service_texts_are_plain(data) {
        var page = createTemporaryObject(data.page, test_case)
        var version = "<i>9.9.9</i>"
        var description = "<b>x</b><img src=\"qrc:/image/device_info.png\" width=\"300\" height=\"300\">"
        if (data.prefix === "upgrade_app")
            page.take_reply({ state: "offer", offer: { version: version, description: description, url: "http://h/s" } })
        else
            page.set_new_upgrade_info(version, description, "http://h/fw.bin")
        page.show()
        tryCompare(findChild(page, data.prefix + "_news"), "opened", true, 15000)
        var version_label = findChild(page, data.prefix + "_news_version")
        var description_label = findChild(page, data.prefix + "_news_description")
        waitForRendering(description_label)
        compare(version_label.text, "Version:" + version)
        compare(description_label.text, description)
        var literal = textMetrics.createObject(test_case, { font: version_label.font, text: version_label.text })
        fuzzyCompare(version_label.contentWidth, literal.advanceWidth, 2)
        // A picture would make the description 300 pixels high; the plain
        // text is one wrapped paragraph of the literal characters.
        verify(description_label.contentHeight < 150)
        verify(description_label.lineCount >= 2)
        literal.destroy()
    }

    Component { id: textMetrics; TextMetrics {} }
    Component { id: signalSpy; SignalSpy {} }
}
