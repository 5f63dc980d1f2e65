// The command thread against the simulated module: the commands the hub
// sends, the other commands, refusals, time-outs, late results, stale
// completions, re-binding while a command is in flight, and destruction.

#include "cmdsim.h"
#include "cmdthread.h"
#include "devicecmdhandle.h"
#include "loopwait.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "transfer.h"

#include <QtTest>

#include <memory>
#include <thread>

class TestCmdThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void timeouts_data();
    void timeouts();
    void hub_commands();
    void other_commands();
    void refused_data();
    void refused();
    void failed_reads_answer_false_data();
    void failed_reads_answer_false();
    void stuck_command_then_refused_then_runs();
    void late_result_is_dropped_data();
    void late_result_is_dropped();
    void late_completion_leaves_next_wait_alone();
    void rebinding_while_in_flight();
    void destruction_waits_for_running_command();
    void meta_types_data();
    void meta_types();
    void loop_wait();

private:
    // The transfer creates the raw handle, the unique_ptr takes ownership of it, and
    // cmd_handle_init prepares it for use.
    std::unique_ptr<DeviceCmdHandle> new_handle();
    // Waits without running the event loop until the worker is idle.
    void wait_idle_without_events();

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Transfer> transfer_;
    std::unique_ptr<DeviceCmdHandle> handle_;
    std::unique_ptr<CmdThread> thread_;
};

void TestCmdThread::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    QVERIFY(CmdSim::instance().ok());
}

std::unique_ptr<DeviceCmdHandle> TestCmdThread::new_handle()
{
    DeviceCmdHandle* raw = nullptr;
    transfer_->cmd_handle_create(&raw);
    std::unique_ptr<DeviceCmdHandle> handle(raw);
    transfer_->cmd_handle_init(handle.get());
    return handle;
}

// Polls is_busy every 10 ms for up to 20 s. Unlike QTRY_VERIFY, it sleeps and never delivers
// queued events, so completions posted meanwhile stay queued.
void TestCmdThread::wait_idle_without_events()
{
    QDeadlineTimer deadline(20000);
    while (thread_->is_busy() && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    QVERIFY(!thread_->is_busy());
}

// Needs exactly one simulated device, and the handle must be of the ASIC kind. The thread is
// started before a handle is bound to it.
void TestCmdThread::init()
{
    SimControl::reset_both();
    transfer_ = std::make_unique<Transfer>();
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    handle_ = new_handle();
    QCOMPARE(handle_->kind, kDeviceCmdKindAsic);
    thread_ = std::make_unique<CmdThread>();
    thread_->start(QThread::InheritPriority);
    thread_->set_handle(transfer_.get(), handle_.get());
}

void TestCmdThread::cleanup()
{
    // The thread is destroyed first, because its destructor waits for a running command, and that
    // command may still use the handle and the transfer that are released next.
    thread_.reset();
    handle_.reset();
    transfer_.reset();
}

// Firmware upgrade gets 200 s, set gain gets 10 s, and every other listed command gets 2 s.
// Unknown types (2, CMD_TYPE_MAX, 30, -1) give -1. The stuck tests use delays of 2300 ms and 2600
// ms so that they exceed 2 s.
void TestCmdThread::timeouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("timeout_ms");
    QTest::newRow("firmware upgrade") << int(CMD_FW_UPGRADE) << 200000;
    QTest::newRow("set gain") << int(CMD_SET_GAIN) << 10000;
    for (int type :
        { CMD_READ_FW_VER, CMD_READ_SN, CMD_READ_PN, CMD_READ_SENSOR_ID, CMD_GET_VTEMP, CMD_GET_GAIN,
            CMD_SET_PALETTE, CMD_GET_PALETTE, CMD_FFC_MANUAL, CMD_SET_FFC_AUTO, CMD_GET_FFC_AUTO,
            CMD_SHUTTER_SWITCH, CMD_SWITCH_STREAM_SRC, CMD_GET_IMAGE_PARAM, CMD_SET_IMAGE_PARAM,
            CMD_SAVE_ALGORITHM_PARAMS, CMD_RESTORE_ALGORITHM_PARAMS, CMD_TPD_PROP_SET, CMD_TPD_PROP_GET }) {
        QTest::addRow("type %d", type) << type << 2000;
    }
    for (int type : { 2, int(CMD_TYPE_MAX), 30, -1 }) {
        QTest::addRow("refused %d", type) << type << -1;
    }
}

void TestCmdThread::timeouts()
{
    QFETCH(int, type);
    QFETCH(int, timeout_ms);
    QCOMPARE(CmdThread::timeout_ms(type), timeout_ms);
}

// Text results are passed as a QString* in the variant. The expected strings are the simulated
// module's default values.
void TestCmdThread::hub_commands()
{
    QString text;
    QVERIFY(thread_->do_cmd(CMD_READ_FW_VER, QVariant::fromValue(&text)));
    QCOMPARE(text, QStringLiteral("2.5"));
    QVERIFY(thread_->do_cmd(CMD_READ_PN, QVariant::fromValue(&text)));
    QCOMPARE(text, QStringLiteral("TQ256-SIM"));
    QVERIFY(thread_->do_cmd(CMD_READ_SN, QVariant::fromValue(&text)));
    QCOMPARE(text, QStringLiteral("SIM2024000001"));
    QVERIFY(thread_->do_cmd(CMD_READ_SENSOR_ID, QVariant::fromValue(&text)));
    QCOMPARE(text, QStringLiteral("12304"));

    // The hub sends the gain as a plain number.
    QVERIFY(thread_->do_cmd(CMD_SET_GAIN, 0));
    QCOMPARE(CmdSim::instance().value("gain"), 0u);
    // gain starts at GAIN_HIGH, so reading GAIN_LOW shows that the value was written.
    gain_e gain = GAIN_HIGH;
    QVERIFY(thread_->do_cmd(CMD_GET_GAIN, QVariant::fromValue(&gain)));
    QCOMPARE(gain, GAIN_LOW);
    QVERIFY(thread_->do_cmd(CMD_SET_GAIN, 1));
    QVERIFY(thread_->do_cmd(CMD_GET_GAIN, QVariant::fromValue(&gain)));
    QCOMPARE(gain, GAIN_HIGH);

    QVERIFY(thread_->do_cmd(CMD_FFC_MANUAL, 0));
    QCOMPARE(CmdSim::instance().value("shutter_updates"), 1u);

    const QByteArray firmware("THERMIQA-FW\x00\x10\x20", 14);
    QFile file("fw.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(firmware);
    file.close();
    // The download takes a while, well inside its time-out.
    SimControl::handles().force_delay("basic_update_fw", 1500);
    // The path is relative to the temporary work directory, where fw.bin was just written.
    QVERIFY(thread_->do_cmd(CMD_FW_UPGRADE, QStringLiteral("./fw.bin")));
    QCOMPARE(CmdSim::instance().bytes("firmware"), firmware);
}

// The command thread applies the same conversions as the driver: palette 3 reaches the module as 4
// and reads back as 3, and a TPD fraction of 0.95 is stored as 121 and reads back as 121/128. Set
// commands take values and get commands take pointers.
void TestCmdThread::other_commands()
{
    QVERIFY(thread_->do_cmd(CMD_SET_PALETTE, 3));
    QCOMPARE(CmdSim::instance().value("palette"), 4u);
    int palette = -1;
    QVERIFY(thread_->do_cmd(CMD_GET_PALETTE, QVariant::fromValue(&palette)));
    QCOMPARE(palette, 3);

    QVERIFY(thread_->do_cmd(
        CMD_SET_FFC_AUTO, QVariant::fromValue(ffc_auto_params_t { FFC_AUTO_MAX_INTERVAL, 600 })));
    ffc_auto_params_t ffc { FFC_AUTO_MAX_INTERVAL, 0 };
    QVERIFY(thread_->do_cmd(CMD_GET_FFC_AUTO, QVariant::fromValue(&ffc)));
    QCOMPARE(ffc.value, 600u);

    image_level_t level {};
    level.type = IMAGE_LEVEL_CONTRAST;
    level.value = 66;
    QVERIFY(thread_->do_cmd(CMD_SET_IMAGE_PARAM, QVariant::fromValue(level)));
    image_level_t read {};
    read.type = IMAGE_LEVEL_CONTRAST;
    QVERIFY(thread_->do_cmd(CMD_GET_IMAGE_PARAM, QVariant::fromValue(&read)));
    QCOMPARE(read.value, 66u);

    tpd_prop_t prop {};
    prop.type = 4;
    prop.prop4 = 0.95;
    QVERIFY(thread_->do_cmd(CMD_TPD_PROP_SET, QVariant::fromValue(prop)));
    tpd_prop_t got {};
    got.type = 4;
    QVERIFY(thread_->do_cmd(CMD_TPD_PROP_GET, QVariant::fromValue(&got)));
    QCOMPARE(got.prop4, 121 / 128.0);

    // STREAM_SRC_2 reaches the module as y16_source 1.
    QVERIFY(thread_->do_cmd(CMD_SWITCH_STREAM_SRC, QVariant::fromValue(STREAM_SRC_2)));
    QCOMPARE(CmdSim::instance().value("y16_source"), 1u);
    QVERIFY(thread_->do_cmd(CMD_SHUTTER_SWITCH, QVariant()));
    QCOMPARE(CmdSim::instance().value("shutter_manual"), 1u);
    QVERIFY(thread_->do_cmd(CMD_SAVE_ALGORITHM_PARAMS, QVariant()));
    QVERIFY(thread_->do_cmd(CMD_RESTORE_ALGORITHM_PARAMS, QVariant()));
    QCOMPARE(CmdSim::instance().value("algorithm_saved"), 1u);
    QCOMPARE(CmdSim::instance().value("algorithm_restored"), 1u);
    QString vtemp;
    QVERIFY(thread_->do_cmd(CMD_GET_VTEMP, QVariant::fromValue(&vtemp)));
    QCOMPARE(vtemp, QStringLiteral("3012"));
}

// Each refusal logs its text and returns false. The worker never becomes busy, and no library call
// is made. CMD_READ_PN refuses a plain QString because it needs a QString*.
void TestCmdThread::refused_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("no handle") << false << int(CMD_FFC_MANUAL) << QVariant(0)
                               << "CmdThread::do_cmd() handle is empty!";
    QTest::newRow("type 2") << true << 2 << QVariant(0) << "CmdThread::do_cmd() wrong cmd type!";
    QTest::newRow("type 22") << true << int(CMD_TYPE_MAX) << QVariant(0)
                             << "CmdThread::do_cmd() wrong cmd type!";
    QTest::newRow("type 30") << true << 30 << QVariant(0) << "CmdThread::do_cmd() wrong cmd type!";
    QTest::newRow("text out without a string") << true << int(CMD_READ_PN) << QVariant(QStringLiteral("x"))
                                               << "CmdThread::do_cmd() wrong parameter!";
    QTest::newRow("gain out without a variable")
        << true << int(CMD_GET_GAIN) << QVariant() << "CmdThread::do_cmd() wrong parameter!";
}

void TestCmdThread::refused()
{
    QFETCH(bool, bound);
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    if (!bound) {
        // Unbinds the handle, so that do_cmd has nothing to run on.
        thread_->set_handle(nullptr, nullptr);
    }
    SimControl::handles().clear_calls();
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    QVERIFY(!thread_->do_cmd(type, value));
    QVERIFY(!thread_->is_busy());
    QVERIFY(SimControl::handles().calls().isEmpty());
}

void TestCmdThread::failed_reads_answer_false_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("function");
    QTest::newRow("serial number") << int(CMD_READ_SN) << "basic_get_device_info";
    QTest::newRow("vtemp") << int(CMD_GET_VTEMP) << "test_cur_vtemp_get";
    QTest::newRow("part number") << int(CMD_READ_PN) << "basic_get_device_info";
}

void TestCmdThread::failed_reads_answer_false()
{
    QFETCH(int, type);
    QFETCH(QString, function);
    // Makes the single library call behind each read return -2.
    SimControl::handles().force_status(qPrintable(function), -2, 1);
    QString text = "before";
    QVERIFY(!thread_->do_cmd(type, QVariant::fromValue(&text)));
    QCOMPARE(text, QString()); // the empty local the entry wrote into
}

// The 2600 ms delay is longer than the 2 s time-out. do_cmd therefore gives up with "cmd stuck!"
// while the worker keeps running. Until it finishes, other commands are refused and leave pn
// empty. The counter of 1 shows that the late command still completed.
void TestCmdThread::stuck_command_then_refused_then_runs()
{
    SimControl::handles().force_delay("basic_shutter_update", 2600);
    QTest::ignoreMessage(QtCriticalMsg, "CmdThread::do_cmd() cmd stuck!");
    QVERIFY(!thread_->do_cmd(CMD_FFC_MANUAL, 0));
    QVERIFY(thread_->is_busy());
    // Still running on the worker: the next command is refused at once.
    QString pn;
    QVERIFY(!thread_->do_cmd(CMD_READ_PN, QVariant::fromValue(&pn)));
    QVERIFY(pn.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!thread_->is_busy(), 20000);
    QCOMPARE(CmdSim::instance().value("shutter_updates"), 1u);
    QVERIFY(thread_->do_cmd(CMD_READ_PN, QVariant::fromValue(&pn)));
    QCOMPARE(pn, QStringLiteral("TQ256-SIM"));
}

void TestCmdThread::late_result_is_dropped_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("function");
    QTest::newRow("text") << int(CMD_READ_PN) << "basic_get_device_info";
    QTest::newRow("gain") << int(CMD_GET_GAIN) << "basic_prop_tpd_sel_gain";
    QTest::newRow("record") << int(CMD_TPD_PROP_GET) << "test_get_prop_tpd_params";
}

// Each row delays the library call behind it past the 2 s time-out. The caller's variables are
// then freed while the worker is still running.
void TestCmdThread::late_result_is_dropped()
{
    QFETCH(int, type);
    QFETCH(QString, function);
    SimControl::handles().force_delay(qPrintable(function), 2600);
    // The module holds gain 0, so a late write would turn GAIN_HIGH into GAIN_LOW.
    CmdSim::instance().set_value("gain", 0);
    // The caller's variables are gone before the command ends; a write into
    // them would be a use after free.
    auto text = std::make_unique<QString>(QStringLiteral("kept"));
    auto gain = std::make_unique<gain_e>(GAIN_HIGH);
    auto prop = std::make_unique<tpd_prop_t>();
    prop->type = 1;
    prop->prop1 = 55.0f;
    QVariant value = type == CMD_READ_PN ? QVariant::fromValue(text.get())
        : type == CMD_GET_GAIN           ? QVariant::fromValue(gain.get())
                                         : QVariant::fromValue(prop.get());
    QTest::ignoreMessage(QtCriticalMsg, "CmdThread::do_cmd() cmd stuck!");
    QVERIFY(!thread_->do_cmd(type, value));
    // After do_cmd returns false, none of the three variables has been written.
    QCOMPARE(*text, QStringLiteral("kept"));
    QCOMPARE(*gain, GAIN_HIGH);
    QCOMPARE(prop->prop1, 55.0f);
    text.reset();
    gain.reset();
    prop.reset();
    // Waits, while handling events, until the worker is idle, so that the next test starts
    // cleanly.
    QTRY_VERIFY_WITH_TIMEOUT(!thread_->is_busy(), 20000);
}

void TestCmdThread::late_completion_leaves_next_wait_alone()
{
    // 2300 ms is longer than the 2 s time-out, so this command is left running late.
    SimControl::handles().force_delay("basic_shutter_update", 2300);
    QTest::ignoreMessage(QtCriticalMsg, "CmdThread::do_cmd() cmd stuck!");
    QVERIFY(!thread_->do_cmd(CMD_FFC_MANUAL, 0));
    // The late command ends while no event is handled, so its completion is
    // still queued when the next command starts waiting.
    wait_idle_without_events();
    // The 400 ms delay keeps the next command waiting long enough to meet the stale completion.
    // Its success shows that the stale completion did not end the new wait.
    SimControl::handles().force_delay("basic_get_device_info", 400);
    QString pn;
    QVERIFY(thread_->do_cmd(CMD_READ_PN, QVariant::fromValue(&pn)));
    QCOMPARE(pn, QStringLiteral("TQ256-SIM"));
}

// The handle is replaced and the old one freed while a delayed command is still using it. The
// worker still completes that command.
void TestCmdThread::rebinding_while_in_flight()
{
    SimControl::handles().force_delay("basic_shutter_update", 2300);
    QTest::ignoreMessage(QtCriticalMsg, "CmdThread::do_cmd() cmd stuck!");
    QVERIFY(!thread_->do_cmd(CMD_FFC_MANUAL, 0));
    // A new preview makes a new handle and releases the old one while the
    // command that uses it still runs.
    std::unique_ptr<DeviceCmdHandle> next = new_handle();
    thread_->set_handle(transfer_.get(), next.get());
    handle_ = std::move(next);
    QTRY_VERIFY_WITH_TIMEOUT(!thread_->is_busy(), 20000);
    QCOMPARE(CmdSim::instance().value("shutter_updates"), 1u);

    // A handle may also go right after it was handed over.
    thread_->set_handle(transfer_.get(), new_handle().get());
    QString pn;
    QVERIFY(thread_->do_cmd(CMD_READ_PN, QVariant::fromValue(&pn)));
    QCOMPARE(pn, QStringLiteral("TQ256-SIM"));
}

// Destroying the thread blocks until the delayed shutter update has finished, so the counter
// already reads 1 afterwards.
void TestCmdThread::destruction_waits_for_running_command()
{
    SimControl::handles().force_delay("basic_shutter_update", 2300);
    QTest::ignoreMessage(QtCriticalMsg, "CmdThread::do_cmd() cmd stuck!");
    QVERIFY(!thread_->do_cmd(CMD_FFC_MANUAL, 0));
    QVERIFY(thread_->is_busy());
    thread_.reset();
    QCOMPARE(CmdSim::instance().value("shutter_updates"), 1u);
}

// Each name must resolve to the same meta-type id as the C++ type. Only gain_e and
// stream_src_type_e carry the enumeration flag.
void TestCmdThread::meta_types_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enumeration");
    QTest::newRow("int*") << QByteArray("int*") << qMetaTypeId<int*>() << false;
    QTest::newRow("QString*") << QByteArray("QString*") << qMetaTypeId<QString*>() << false;
    QTest::newRow("ffc_auto_params_t")
        << QByteArray("ffc_auto_params_t") << qMetaTypeId<ffc_auto_params_t>() << false;
    QTest::newRow("ffc_auto_params_t*")
        << QByteArray("ffc_auto_params_t*") << qMetaTypeId<ffc_auto_params_t*>() << false;
    QTest::newRow("image_level_t") << QByteArray("image_level_t") << qMetaTypeId<image_level_t>() << false;
    QTest::newRow("image_level_t*") << QByteArray("image_level_t*") << qMetaTypeId<image_level_t*>() << false;
    QTest::newRow("tpd_prop_t") << QByteArray("tpd_prop_t") << qMetaTypeId<tpd_prop_t>() << false;
    QTest::newRow("tpd_prop_t*") << QByteArray("tpd_prop_t*") << qMetaTypeId<tpd_prop_t*>() << false;
    QTest::newRow("gain_e") << QByteArray("gain_e") << qMetaTypeId<gain_e>() << true;
    QTest::newRow("gain_e*") << QByteArray("gain_e*") << qMetaTypeId<gain_e*>() << false;
    QTest::newRow("stream_src_type_e")
        << QByteArray("stream_src_type_e") << qMetaTypeId<stream_src_type_e>() << true;
}

void TestCmdThread::meta_types()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    QFETCH(bool, enumeration);
    QCOMPARE(QMetaType::type(name.constData()), id);
    QCOMPARE(bool(QMetaType::typeFlags(id) & QMetaType::IsEnumeration), enumeration);
}

// wait(50) with no quit ends by time-out and is no longer running. stop clears the time-out flag.
// In the second wait, quit from another thread after 100 ms ends the 60 s wait without a time-out.
void TestCmdThread::loop_wait()
{
    LoopWait waiter;
    waiter.wait(50);
    QVERIFY(waiter.is_timeout());
    QVERIFY(!waiter.is_running());
    waiter.stop();
    QVERIFY(!waiter.is_timeout());

    // Quit from another thread ends the wait long before its time-out.
    std::thread quitter([&waiter]() {
        QThread::msleep(100);
        waiter.quit();
    });
    waiter.wait(60000);
    quitter.join();
    QVERIFY(!waiter.is_timeout());
}

QTEST_GUILESS_MAIN(TestCmdThread)
#include "tst_cmdthread.moc"
