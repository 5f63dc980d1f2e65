// Stopping or switching the camera while a module command is stuck: the
// handler returns at once, the command keeps its own time-out, and the camera
// is released (and the new one opened) only once the command has returned.
#include "centermodule.h"
#include "radiometrichelpers.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

// The manual flat-field correction waits 2 s for the module; the module
// takes far longer.
constexpr int kCommandDelayMs = 8000;
// When the stop or the switch arrives: inside the command's wait.
constexpr int kMessageAtMs = 300;

struct Message
{
    UiInteration::UiSigType_e type;
    QVariant value;
};

QList<int> replies_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            values << args.at(1).toInt();
        }
    }
    return values;
}

bool released(const QStringList& calls)
{
    return calls.contains(QStringLiteral("thermstream_camera_stream_close"))
        || calls.contains(QStringLiteral("thermstream_camera_close"));
}

} // namespace

Q_DECLARE_METATYPE(QList<Message>)

class TestStuckCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void camera_change_during_a_stuck_command_data();
    void camera_change_during_a_stuck_command();
    void command_during_the_selection_wait();
    void stop_during_the_selection_reads_data();
    void stop_during_the_selection_reads();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestStuckCommand::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    // A picture of a temperature plane alone.
    radiometric_test::OwnedRecord owned;
    radiometric_test::fill_record(&owned.r, 0, size_t(32) * 24 * 2, 0, 0, 0, 0);
    owned.r.temp.width = 32;
    owned.r.temp.height = 24;
    owned.r.temp.data_format = 8; // Y14
    owned.r.fusion_width = 0;
    owned.r.fusion_height = 0;
    QVERIFY(radiometric_test::write_plain_jpeg(QStringLiteral("base.jpg"), 32, 24));
    const QByteArray packed = radiometric_test::pack_bytes(owned.r, radiometric_test::read_file("base.jpg"));
    QVERIFY(radiometric_test::write_file(QStringLiteral("picture.jpg"), packed));
}

void TestStuckCommand::init()
{
    SimControl::reset_both();
}

void TestStuckCommand::camera_change_during_a_stuck_command_data()
{
    QTest::addColumn<QList<Message>>("messages"); // sent one after the other, inside the wait
    QTest::addColumn<bool>("streams_after"); // a camera streams once the command has returned
    QTest::addColumn<bool>("file_after"); // a picture is the source then
    const Message stop { UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album") };
    const Message select { UiInteration::UI_DEV_SIG_SEL, 0 };
    const Message picture { UiInteration::UI_SIG_OPEN_FILE,
        QUrl::fromLocalFile(QFileInfo(QStringLiteral("picture.jpg")).absoluteFilePath()).toString() };
    QTest::newRow("camera stopped") << QList<Message> { stop } << false << false;
    QTest::newRow("camera chosen again") << QList<Message> { select } << true << false;
    QTest::newRow("camera chosen, then stopped") << QList<Message> { select, stop } << false << false;
    QTest::newRow("camera chosen, then a picture opened")
        << QList<Message> { select, picture } << false << true;
}

void TestStuckCommand::camera_change_during_a_stuck_command()
{
    QFETCH(QList<Message>, messages);
    QFETCH(bool, streams_after);
    QFETCH(bool, file_after);
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QVERIFY(hub.transfer().scan() >= 1);
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    QVERIFY(hub.transfer().is_streaming());

    SimControl::handles().force_delay("basic_shutter_update", kCommandDelayMs);
    SimControl::handles().clear_calls();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    // What held while the command still ran, at the reply to it and right
    // after the stop or switch returned.
    bool in_flight_at_reply = false;
    bool released_at_reply = true;
    bool in_flight_after_messages = false;
    bool released_after_messages = true;
    qint64 messages_ms = -1;
    connect(relay, &UiInteration::sig_to_ui, this, [&](UiInteration::UiSigType_e type, const QVariant&) {
        if (type == UiInteration::UI_CMD_SIG_FFC_MANUAL) {
            in_flight_at_reply = hub.command_in_flight();
            released_at_reply = released(SimControl::handles().calls());
        }
    });
    QTimer::singleShot(0, &hub, [relay] { relay->slot_from_ui(UiInteration::UI_CMD_SIG_FFC_MANUAL, 0); });
    QTimer::singleShot(kMessageAtMs, &hub, [&] {
        QVERIFY(hub.command_in_flight());
        QElapsedTimer clock;
        clock.start();
        for (const Message& message : messages) {
            relay->slot_from_ui(message.type, message.value);
        }
        messages_ms = clock.elapsed();
        in_flight_after_messages = hub.command_in_flight();
        released_after_messages = released(SimControl::handles().calls());
    });

    // The stop or switch returns while the command still runs, and the
    // camera is not released under it.
    QTRY_VERIFY_WITH_TIMEOUT(messages_ms >= 0, 30000);
    QVERIFY2(in_flight_after_messages, qPrintable(QString::number(messages_ms)));
    QVERIFY(!released_after_messages);
    QVERIFY(!hub.transfer().is_connected());
    QVERIFY(!hub.transfer().is_streaming());
    // The command answers false after its own 2 s, not after the module.
    QTRY_VERIFY_WITH_TIMEOUT(!replies_of(to_ui, UiInteration::UI_CMD_SIG_FFC_MANUAL).isEmpty(), 30000);
    QCOMPARE(replies_of(to_ui, UiInteration::UI_CMD_SIG_FFC_MANUAL), QList<int> { 0 });
    QVERIFY(in_flight_at_reply);
    QVERIFY(!released_at_reply);
    QVERIFY(replies_of(to_ui, UiInteration::UI_DEV_SIG_SEL).isEmpty());

    // Once the command has returned the camera is released, and a camera
    // chosen meanwhile opens and streams.
    QSignalSpy released_spy(&hub.transfer(), &Transfer::sig_device_released);
    QTRY_VERIFY_WITH_TIMEOUT(released_spy.count() >= 1, 30000);
    QTRY_VERIFY(!hub.command_in_flight());
    QVERIFY(!hub.transfer().release_pending());
    const QStringList calls = SimControl::handles().calls();
    const int closed_at = calls.indexOf(QStringLiteral("thermstream_camera_close"));
    QVERIFY(calls.indexOf(QStringLiteral("thermstream_camera_stream_close")) >= 0);
    QVERIFY(closed_at > calls.indexOf(QStringLiteral("thermstream_camera_stream_close")));
    if (streams_after) {
        QTRY_COMPARE_WITH_TIMEOUT(replies_of(to_ui, UiInteration::UI_DEV_SIG_SEL), QList<int> { 1 }, 10000);
        QVERIFY(SimControl::handles().calls().lastIndexOf(QStringLiteral("thermstream_camera_open_same"))
            > closed_at);
        QVERIFY(hub.transfer().is_streaming());
        QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
        QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);
        // Commands reach the new camera again.
        SimControl::handles().force_delay("basic_shutter_update", 0);
        to_ui.clear();
        relay->slot_from_ui(UiInteration::UI_CMD_SIG_FFC_MANUAL, 0);
        QCOMPARE(replies_of(to_ui, UiInteration::UI_CMD_SIG_FFC_MANUAL), QList<int> { 1 });
        relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
    } else {
        QTest::qWait(200);
        QVERIFY(!hub.transfer().is_connected());
        QVERIFY(replies_of(to_ui, UiInteration::UI_DEV_SIG_SEL).isEmpty());
        QCOMPARE(hub.transfer().is_file_opened(), file_after);
    }
}

void TestStuckCommand::command_during_the_selection_wait()
{
    // A command sent while the selection waits for the module to settle
    // holds the device past that wait: the selection's own reads do not
    // wait for it, and answer as failed reads.
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QVERIFY(hub.transfer().scan() >= 1);
    SimControl::handles().force_delay("basic_shutter_update", kCommandDelayMs);
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QTimer::singleShot(100, &hub, [relay] { relay->slot_from_ui(UiInteration::UI_CMD_SIG_FFC_MANUAL, 0); });
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    QVERIFY(hub.command_in_flight());
    QCOMPARE(replies_of(to_ui, UiInteration::UI_CMD_SIG_FFC_MANUAL), QList<int> { 0 });
    QCOMPARE(replies_of(to_ui, UiInteration::UI_DEV_SIG_SEL), QList<int> { 1 });
    QCOMPARE(replies_of(to_ui, UiInteration::UI_CMD_SIG_GET_GAIN).size(), 1);
    QVERIFY(hub.transfer().is_streaming());
    // The camera is stopped once the command has returned.
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
    QVERIFY(hub.command_in_flight());
    QSignalSpy released_spy(&hub.transfer(), &Transfer::sig_device_released);
    QTRY_VERIFY_WITH_TIMEOUT(released_spy.count() >= 1, 30000);
}

void TestStuckCommand::stop_during_the_selection_reads_data()
{
    QTest::addColumn<QString>("stuck"); // the module function that does not answer
    QTest::newRow("part number read") << QStringLiteral("basic_get_device_info");
    QTest::newRow("gain read") << QStringLiteral("basic_prop_tpd_sel_gain");
}

// A module that does not answer the selection's own reads: a stop sent while
// a read waits is served at once, the camera is not released under the read,
// and the selection sends nothing of a camera that is gone.
void TestStuckCommand::stop_during_the_selection_reads()
{
    QFETCH(QString, stuck);
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QVERIFY(hub.transfer().scan() >= 1);
    SimControl::handles().force_delay(stuck.toLatin1().constData(), kCommandDelayMs);
    SimControl::handles().clear_calls();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    bool stopped = false;
    bool in_flight_at_stop = false;
    bool released_at_stop = true;
    // The stop goes out once the module has been asked.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &hub, [&] {
        if (stopped || !SimControl::handles().calls().contains(stuck)) {
            return;
        }
        stopped = true;
        relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
        in_flight_at_stop = hub.command_in_flight();
        released_at_stop = released(SimControl::handles().calls());
    });
    poll.start(5);
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    QTRY_VERIFY_WITH_TIMEOUT(stopped, 30000);
    poll.stop();
    QVERIFY2(in_flight_at_stop, "the stop waited for the module");
    QVERIFY(!released_at_stop);
    QCOMPARE(replies_of(to_ui, UiInteration::UI_DEV_SIG_STOP), QList<int> { 1 });
    QVERIFY(!hub.transfer().is_connected());
    // Nothing of the stopped camera follows its stop.
    const int stop_at = [&] {
        for (int i = 0; i < to_ui.size(); ++i) {
            if (to_ui.at(i).at(0).toInt() == int(UiInteration::UI_DEV_SIG_STOP)) {
                return i;
            }
        }
        return -1;
    }();
    for (int i = stop_at + 1; i < to_ui.size(); ++i) {
        const int type = to_ui.at(i).at(0).toInt();
        QVERIFY2(
            type != int(UiInteration::UI_CMD_SIG_READ_PN) && type != int(UiInteration::UI_CMD_SIG_GET_GAIN),
            qPrintable(QString::number(type)));
    }
    // The camera is released once the module has answered.
    QSignalSpy released_spy(&hub.transfer(), &Transfer::sig_device_released);
    QTRY_VERIFY_WITH_TIMEOUT(released_spy.count() >= 1, 30000);
    QVERIFY(!hub.command_in_flight());
}

QTEST_MAIN(TestStuckCommand)
#include "tst_stuckcommand.moc"
