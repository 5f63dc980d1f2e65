// The device-command table and its handle: the filled slots, the handle's
// binding, an unusable handle, argument checks and mapping, and the device
// lock around every entry.

#include "cmdsim.h"
#include "devicecmdtable.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "transfer.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstring>
#include <functional>
#include <future>
#include <memory>

using Entry = std::function<bool(const DeviceCmdTable&, DeviceCmdHandle*)>;
// Registering the entry type lets a whole callable travel through a QTest data column, so each row
// of unusable_handle_data carries the call it makes.
Q_DECLARE_METATYPE(Entry)

namespace {

// The table's own listing: its members in declaration order, as the header
// declares them. A slot named "unusedN" stays null; every other is an entry.
struct ListedSlots
{
    // Slot indices of the members whose names do not start with "unused", in declaration order, so
    // filled_slots can check each slot against this list.
    QList<int> entries;
    int declared = 0; // slots the struct declares
    int stated = -1; // what the header's comment says are filled
    // Stays empty while the header parses and agrees with itself; otherwise holds the latest
    // disagreement found, and filled_slots fails with that text.
    QString problem;
};

// Reads the header from the source tree at run time, so the expected slots follow the declaration
// itself rather than a list kept in this test.
ListedSlots listed_slots()
{
    ListedSlots listed;
    QFile header(QStringLiteral(THERMIQA_SOURCE_DIR "/components/transfer/devicecmdtable.h"));
    if (!header.open(QIODevice::ReadOnly)) {
        listed.problem = header.fileName() + QStringLiteral(" cannot be read");
        return listed;
    }
    const QString text = QString::fromUtf8(header.readAll());
    const QRegularExpressionMatch stated
        = QRegularExpression(QStringLiteral("(\\d+) are filled")).match(text);
    // With no "N are filled" phrase, stated stays -1, which no entry count can equal, so the size
    // comparison in filled_slots fails.
    listed.stated = stated.hasMatch() ? stated.captured(1).toInt() : -1;
    const int begin = text.indexOf(QStringLiteral("struct DeviceCmdTable\n{"));
    // The end is searched from the struct's opening, so the first "};" after it closes the span
    // that gets parsed.
    const int end = text.indexOf(QStringLiteral("\n};"), begin);
    if (begin < 0 || end < 0) {
        listed.problem = QStringLiteral("no struct DeviceCmdTable in the header");
        return listed;
    }
    // One member a declaration: a function pointer "(*name)(...)" or a
    // plain one "dev_cmd_plain_fn name"; a "// N" after it gives its slot.
    const QRegularExpression member(QStringLiteral(
        "(?:\\(\\*(\\w+)\\)\\([^;]*|dev_cmd_plain_fn (\\w+)\\s*)= nullptr;(?:\\s*// (\\d+))?"));
    QRegularExpressionMatchIterator it = member.globalMatch(text.mid(begin, end - begin));
    // declared is raised after each match, so inside the body it is the current member's index and
    // after the loop it is the count of members.
    for (; it.hasNext(); ++listed.declared) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        // A slot comment must equal the member's position: a member written as slot 5 but found
        // sixth (index 5 is correct, index 6 is not) sets the problem text.
        if (!m.captured(3).isEmpty() && m.captured(3).toInt() != listed.declared) {
            listed.problem = QStringLiteral("%1 is commented as slot %2 but is slot %3")
                                 .arg(name, m.captured(3))
                                 .arg(listed.declared);
        }
        if (!name.startsWith(QLatin1String("unused"))) {
            listed.entries << listed.declared;
        }
    }
    return listed;
}

} // namespace

// Every test starts from init: a fresh Transfer opened on the only scanned device, a handle bound
// to it, and that handle's table, with the recorded module calls cleared.
class TestDeviceCmdTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filled_slots();
    void handle_binding();
    void unusable_handle_data();
    void unusable_handle();
    void image_params_data();
    void image_params();
    void image_params_wrong_selector_data();
    void image_params_wrong_selector();
    void stream_source_mapping_data();
    void stream_source_mapping();
    void values_through_entries();
    void entry_waits_for_device_lock();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Transfer> transfer_;
    std::unique_ptr<DeviceCmdHandle> handle_;
    // Value-initialised, so every slot is null until cmd_table_get fills it in init.
    DeviceCmdTable table_ {};
};

void TestDeviceCmdTable::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    QVERIFY(CmdSim::instance().ok());
}

void TestDeviceCmdTable::init()
{
    // The simulation is reset before scanning so that exactly one device is found and no state
    // carries over from the previous test.
    SimControl::reset_both();
    transfer_ = std::make_unique<Transfer>();
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    DeviceCmdHandle* raw = nullptr;
    QVERIFY(transfer_->cmd_handle_create(&raw));
    handle_.reset(raw);
    QVERIFY(transfer_->cmd_handle_init(handle_.get()));
    QVERIFY(transfer_->cmd_table_get(handle_.get(), &table_));
    // Clearing here means the calls each test inspects come only from that test, not from the open
    // or the handle setup.
    SimControl::handles().clear_calls();
}

void TestDeviceCmdTable::cleanup()
{
    // The handle is dropped before the Transfer it was created from.
    handle_.reset();
    transfer_.reset();
}

void TestDeviceCmdTable::filled_slots()
{
    // What the header lists, not a copy of it: the declaration decides.
    const ListedSlots listed = listed_slots();
    QVERIFY2(listed.problem.isEmpty(), qPrintable(listed.problem));
    QCOMPARE(listed.declared, kDeviceCmdSlots);
    QCOMPARE(listed.entries.size(), listed.stated);
    const QList<int>& filled = listed.entries;
    // Whatever the handle, and whatever the table held before.
    DeviceCmdTable table {};
    // Every byte gets a nonzero pattern, so a slot the call failed to write would read as set;
    // passing therefore shows cmd_table_get writes null into each unused slot.
    std::memset(static_cast<void*>(&table), 0xA5, sizeof(table));
    // The handle is null here: the table's contents must not depend on any handle.
    QVERIFY(transfer_->cmd_table_get(nullptr, &table));
    for (int slot = 0; slot < kDeviceCmdSlots; ++slot) {
        QVERIFY2(device_cmd_table_slot_set(table, slot) == filled.contains(slot),
            qPrintable(QString::number(slot)));
    }
}

void TestDeviceCmdTable::handle_binding()
{
    QCOMPARE(handle_->kind, kDeviceCmdKindAsic);
    QVERIFY(handle_->driver != nullptr);
    QVERIFY(handle_->lock != nullptr);

    // After the close, a new handle is created and initialised with no device open; both calls
    // succeed but the kind stays none.
    QVERIFY(transfer_->close());
    DeviceCmdHandle* raw = nullptr;
    QVERIFY(transfer_->cmd_handle_create(&raw));
    std::unique_ptr<DeviceCmdHandle> closed(raw);
    QCOMPARE(closed->kind, kDeviceCmdKindNone);
    QVERIFY(transfer_->cmd_handle_init(closed.get()));
    QCOMPARE(closed->kind, kDeviceCmdKindNone); // no camera open
}

void TestDeviceCmdTable::unusable_handle_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("result");
    // A row's expected value folds in its out-value check: "false" rows return call-or-changed, so
    // they pass only when the call fails and the value is untouched; "true" rows return
    // call-and-unchanged.
    const auto row
        = [](const char* name, bool result, Entry entry) { QTest::newRow(name) << entry << result; };
    row("firmware", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        return t.dev_cmd_firmware_download(h, QStringLiteral("fw.bin"));
    });
    row("auto shutter set", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        ffc_auto_params_t p {};
        return t.dev_cmd_auto_shutter_set(h, &p);
    });
    row("auto shutter get", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        ffc_auto_params_t p { 1, 77 };
        return t.dev_cmd_auto_shutter_get(h, &p) || p.value != 77;
    });
    row("ffc", false,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_shutter_update(h); });
    row("manual switch", false,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_shutter_manual_switch(h); });
    row("save", false,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_algorithm_param_save(h); });
    row("restore", false,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_restore_def_algorithm_param(h); });
    row("8611", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        vdcmd_8611_read_t r {};
        r.result = 9;
        return t.dev_cmd_vdcmd_8611_read(h, &r) && r.result == 9;
    });
    row("8911", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        vdcmd_8911_read_t r {};
        r.result[6] = 9;
        return t.dev_cmd_vdcmd_8911_read(h, &r) && r.result[6] == 9;
    });
    row("8c11", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        vdcmd_8c11_read_t r {};
        return t.dev_cmd_vdcmd_8c11_read(h, &r);
    });
    row("frame temp info", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        tpd_frame_temp_info_t info {};
        info.max_temp = 5;
        return t.dev_cmd_tpd_frame_temp_info_get(h, &info) && info.max_temp == 5;
    });
    row("image set", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        image_level_t l {};
        l.type = IMAGE_LEVEL_BRIGHTNESS;
        return t.dev_cmd_image_params_set(h, &l);
    });
    row("image get", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        image_level_t l {};
        l.type = IMAGE_LEVEL_CONTRAST;
        l.value = 3;
        return t.dev_cmd_image_params_get(h, &l) || l.value != 3;
    });
    row("palette set", false,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_palette_set(h, 2); });
    row("palette get", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        int i = 4;
        return t.dev_cmd_palette_get(h, &i) || i != 4;
    });
    row("gain set", true,
        [](const DeviceCmdTable& t, DeviceCmdHandle* h) { return t.dev_cmd_gain_set(h, GAIN_LOW); });
    row("gain get", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        gain_e g = static_cast<gain_e>(7);
        return t.dev_cmd_gain_get(h, &g) && g == 7;
    });
    row("y16", false, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        return t.dev_cmd_y16_preview_set(h, STREAM_SRC_1);
    });
    // Takes a pointer to one of the table's function-pointer members, so the five text reads share
    // one lambda that checks the string stays "keep".
    const auto text_row = [&](const char* name, bool (*DeviceCmdTable::*entry)(DeviceCmdHandle*, QString*)) {
        row(name, false, [entry](const DeviceCmdTable& t, DeviceCmdHandle* h) {
            QString s = "keep";
            return (t.*entry)(h, &s) || s != "keep";
        });
    };
    text_row("fw version", &DeviceCmdTable::dev_cmd_fw_ver_get);
    text_row("sn", &DeviceCmdTable::dev_cmd_sn_get);
    text_row("pn", &DeviceCmdTable::dev_cmd_pn_get);
    text_row("sensor id", &DeviceCmdTable::dev_cmd_sensor_id_get);
    text_row("vtemp", &DeviceCmdTable::dev_cmd_vtemp_get);
    row("tpd set", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        tpd_prop_t p {};
        p.type = 1;
        return t.dev_cmd_tpd_params_set(h, &p);
    });
    row("tpd get", true, [](const DeviceCmdTable& t, DeviceCmdHandle* h) {
        tpd_prop_t p {};
        p.type = 1;
        p.prop1 = 42.0f;
        return t.dev_cmd_tpd_params_get(h, &p) && p.prop1 == 42.0f;
    });
}

void TestDeviceCmdTable::unusable_handle()
{
    QFETCH(Entry, entry);
    QFETCH(bool, result);
    DeviceCmdHandle* raw = nullptr;
    // Checked both unbound and null, each row must give the same answer, and no module function
    // may be called by either.
    QVERIFY(transfer_->cmd_handle_create(&raw)); // kind 0 until bound
    std::unique_ptr<DeviceCmdHandle> unbound(raw);
    // The out-values stay as they were: each row checks its own.
    QCOMPARE(entry(table_, unbound.get()), result);
    QCOMPARE(entry(table_, nullptr), result);
    QVERIFY(SimControl::handles().calls().isEmpty());
}

void TestDeviceCmdTable::image_params_data()
{
    QTest::addColumn<uint>("selector");
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("sent");
    // Selectors 1 to 6 send the value 70 to their own key; 8 and 9 send an enable byte of 1; 10
    // sends 2 to the same key as 9.
    QTest::newRow("brightness") << 1u << "brightness" << 70u;
    QTest::newRow("contrast") << 2u << "contrast" << 70u;
    QTest::newRow("snr") << 3u << "snr" << 70u;
    QTest::newRow("tnr") << 4u << "tnr" << 70u;
    QTest::newRow("dde") << 5u << "dde" << 70u;
    QTest::newRow("agc mode") << 6u << "agc_mode" << 70u;
    QTest::newRow("agc on/off: enable byte") << 8u << "agc_en" << 1u;
    QTest::newRow("flip: enable byte") << 9u << "mirror_flip" << 1u;
    QTest::newRow("mirror: enable byte") << 10u << "mirror_flip" << 2u;
}

void TestDeviceCmdTable::image_params()
{
    QFETCH(uint, selector);
    QFETCH(QString, key);
    QFETCH(uint, sent);
    // Both enable keys start at 0, so a nonzero reading afterwards can only come from this set.
    CmdSim::instance().set_value("agc_en", 0);
    CmdSim::instance().set_value("mirror_flip", 0);
    image_level_t level {};
    level.type = selector;
    level.value = 70;
    level.enable = 1;
    level.zoom_factor = 9.0f;
    QVERIFY(table_.dev_cmd_image_params_set(handle_.get(), &level));
    QCOMPARE(CmdSim::instance().value(qPrintable(key)), sent);

    image_level_t read {};
    read.type = selector;
    QVERIFY(table_.dev_cmd_image_params_get(handle_.get(), &read));
    // For selectors 8 and up the read is judged by enable, expected 1 even for mirror, whose
    // stored byte is 2; the others must read back 70.
    QCOMPARE(selector >= 8 ? uint(read.enable) : read.value, selector >= 8 ? 1u : 70u);
}

void TestDeviceCmdTable::image_params_wrong_selector_data()
{
    QTest::addColumn<bool>("get");
    QTest::addColumn<uint>("selector");
    QTest::newRow("get 7") << true << 7u;
    QTest::newRow("get 0") << true << 0u;
    // Set is tried with 11 and 0 and get with 7 and 0; each must fail with the logged message and
    // without reaching the module.
    QTest::newRow("set 11") << false << 11u;
    QTest::newRow("set 0") << false << 0u;
}

void TestDeviceCmdTable::image_params_wrong_selector()
{
    QFETCH(bool, get);
    QFETCH(uint, selector);
    image_level_t level {};
    level.type = selector;
    QTest::ignoreMessage(QtCriticalMsg, "wrong parameter!");
    QVERIFY(
        !(get ? table_.dev_cmd_image_params_get : table_.dev_cmd_image_params_set)(handle_.get(), &level));
    // The lock is free again.
    QVERIFY(handle_->lock->try_lock());
    handle_->lock->unlock();
    QVERIFY(SimControl::handles().calls().isEmpty());
}

void TestDeviceCmdTable::stream_source_mapping_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0 << 0;
    // Sources map to codes 0→0, 1→3, 2→1, 3→2 and 4→4; 5 and -1 are refused.
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5: refused") << 5 << -1;
    QTest::newRow("-1: refused") << -1 << -1;
}

void TestDeviceCmdTable::stream_source_mapping()
{
    QFETCH(int, source);
    QFETCH(int, code);
    // The 99 preset shows in refused rows that nothing was written to the module.
    CmdSim::instance().set_value("y16_source", 99);
    if (code < 0) {
        QTest::ignoreMessage(QtCriticalMsg, "wrong parameter");
    }
    QCOMPARE(
        table_.dev_cmd_y16_preview_set(handle_.get(), static_cast<stream_src_type_e>(source)), code >= 0);
    QCOMPARE(CmdSim::instance().value("y16_source"), code >= 0 ? uint(code) : 99u);
}

void TestDeviceCmdTable::values_through_entries()
{
    QVERIFY(table_.dev_cmd_gain_set(handle_.get(), GAIN_LOW));
    gain_e gain = GAIN_HIGH;
    QVERIFY(table_.dev_cmd_gain_get(handle_.get(), &gain));
    QCOMPARE(gain, GAIN_LOW);

    image_level_t zoom {};
    zoom.type = IMAGE_LEVEL_ZOOM_CENTER;
    zoom.zoom_factor = 1.5f;
    QVERIFY(table_.dev_cmd_image_params_set(handle_.get(), &zoom));
    // The simulator keeps the zoom factor as raw 32-bit bits; memcpy reinterprets them as a float,
    // so 1.5 must arrive unchanged.
    const uint32_t bits = CmdSim::instance().value("zoom_factor");
    float sent = 0.0f;
    std::memcpy(&sent, &bits, sizeof(sent));
    QCOMPARE(sent, 1.5f);

    tpd_prop_t prop {};
    prop.type = 2;
    prop.prop2 = 25.5f;
    QVERIFY(table_.dev_cmd_tpd_params_set(handle_.get(), &prop));
    // The entry sends 298 for 25.5, while the caller's struct keeps 25.5.
    QCOMPARE(CmdSim::instance().value("tpd2"), 298u);
    QCOMPARE(prop.prop2, 25.5f);

    QString pn;
    QVERIFY(table_.dev_cmd_pn_get(handle_.get(), &pn));
    QCOMPARE(pn, QStringLiteral("TQ256-SIM"));
    QVERIFY(table_.dev_cmd_shutter_update(handle_.get()));
    QCOMPARE(CmdSim::instance().value("shutter_updates"), 1u);
}

void TestDeviceCmdTable::entry_waits_for_device_lock()
{
    // The test thread holds the handle's mutex, so the entry on the other thread has to wait for
    // it.
    std::unique_lock<std::mutex> held(*handle_->lock);
    DeviceCmdHandle* handle = handle_.get();
    // The table is copied into the async task by value, and the handle is passed as a pointer that
    // stays valid until read.get() returns.
    const DeviceCmdTable table = table_;
    std::future<QString> read = std::async(std::launch::async, [table, handle]() {
        QString pn;
        table.dev_cmd_pn_get(handle, &pn);
        return pn;
    });
    // While the lock is held the entry does not reach the module.
    QCOMPARE(read.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    QVERIFY(!SimControl::handles().calls().contains("basic_get_device_info"));
    held.unlock();
    // Once the lock is released the blocked read goes through and returns the simulated part
    // number.
    QCOMPARE(read.get(), QStringLiteral("TQ256-SIM"));
}

QTEST_GUILESS_MAIN(TestDeviceCmdTable)
#include "tst_devicecmdtable.moc"
