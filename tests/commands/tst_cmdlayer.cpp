// The camera driver's command layer against the simulated module: value
// conversions, mirror/flip read-modify-write, TPD conversions, device
// information, the vendor register transfer, firmware files, failure texts.

#include "cmdsim.h"
#include "qm310uvctransferasic_384_640.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using Driver = Qm310UvcTransferAsic_384_640;
// Registers the operation type with the meta-type system, so that failure_texts_data can put
// lambdas into a data column and failure_texts can get them back with QFETCH.
Q_DECLARE_METATYPE(std::function<bool(Driver&)>)

class TestCmdLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void palette_set_data();
    void palette_set();
    void palette_get_data();
    void palette_get();
    void mirror_flip_get_data();
    void mirror_flip_get();
    void mirror_flip_set_data();
    void mirror_flip_set();
    void mirror_flip_set_on_wrong_data();
    void tpd_get_data();
    void tpd_get();
    void tpd_get_failure_still_writes();
    void tpd_set_data();
    void tpd_set();
    void tpd_set_refused_data();
    void tpd_set_refused();
    void device_info_data();
    void device_info();
    void device_info_failure();
    void part_number_without_terminator();
    void auto_shutter();
    void vendor_reads_data();
    void vendor_reads();
    void vendor_transfer_length_limit_data();
    void vendor_transfer_length_limit();
    void firmware_download_data();
    void firmware_download();
    void failure_texts_data();
    void failure_texts();
    void palette_names();

private:
    // Counts the calls to the named library function that the simulation has logged since the last
    // clear_calls. init clears the log after scan and open, so only the test's own calls are
    // counted.
    int calls_of(const char* function) const;
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Driver> driver_;
};

// Runs once for the whole run: it enters a temporary work directory and makes sure that both the
// control handles and the command state of the simulated library loaded, since every test below
// depends on them.
void TestCmdLayer::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    QVERIFY(CmdSim::instance().ok());
}

void TestCmdLayer::init()
{
    // Resets both simulated modules, so that values, byte strings and forced statuses from the
    // previous test cannot leak into this one.
    SimControl::reset_both();
    driver_ = std::make_unique<Driver>();
    // The table is zero-initialised with THERMSTREAM_LIST_MAX entries. scan fills it, and the test
    // opens the first entry it finds.
    asic_device_t table[THERMSTREAM_LIST_MAX] = {};
    QVERIFY(driver_->scan(table));
    QVERIFY(driver_->open(table[0]));
    // Clears the call log, so that the calls made by scan and open do not count in calls_of.
    SimControl::handles().clear_calls();
}

void TestCmdLayer::cleanup()
{
    // Destroys the driver after each test, so that the next init scans and opens a fresh one.
    driver_.reset();
}

int TestCmdLayer::calls_of(const char* function) const
{
    return SimControl::handles().calls().count(QString::fromLatin1(function));
}

// The driver sends index + 1 for a non-zero index and keeps 0 as 0. For example, index 3 reaches
// the module as 4, and index 10 as 11.
void TestCmdLayer::palette_set_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("module");
    QTest::newRow("0 stays 0") << 0 << 0u;
    QTest::newRow("3 is sent as 4") << 3 << 4u;
    QTest::newRow("10 is sent as 11") << 10 << 11u;
}

void TestCmdLayer::palette_set()
{
    QFETCH(int, index);
    QFETCH(uint, module);
    QVERIFY(driver_->palette_set(index));
    QCOMPARE(CmdSim::instance().value("palette"), module);
}

void TestCmdLayer::palette_get_data()
{
    QTest::addColumn<uint>("module");
    QTest::addColumn<int>("index");
    // This is the reverse mapping: module value 1 gives index 0 and 11 gives 10. Module value 0 is
    // kept as 0 and does not become -1.
    QTest::newRow("1 is index 0") << 1u << 0;
    QTest::newRow("11 is index 10") << 11u << 10;
    QTest::newRow("0 stays 0") << 0u << 0;
}

void TestCmdLayer::palette_get()
{
    QFETCH(uint, module);
    QFETCH(int, index);
    CmdSim::instance().set_value("palette", module);
    int got = -1;
    QVERIFY(driver_->palette_get(&got));
    QCOMPARE(got, index);
}

// In the module value, 2 is the mirror bit and 1 is the flip bit. So 2 reads as mirror on and flip
// off, and 1 as the opposite. Values above 3, such as 4 or 7, make the getter fail with "wrong
// data".
void TestCmdLayer::mirror_flip_get_data()
{
    QTest::addColumn<uint>("module");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("expected");
    QTest::newRow("mirror of 2") << 2u << true << true << true;
    QTest::newRow("mirror of 1") << 1u << true << true << false;
    QTest::newRow("flip of 1") << 1u << false << true << true;
    QTest::newRow("flip of 2") << 2u << false << true << false;
    QTest::newRow("mirror of 4") << 4u << true << false << false;
    QTest::newRow("flip of 7") << 7u << false << false << false;
}

void TestCmdLayer::mirror_flip_get()
{
    QFETCH(uint, module);
    QFETCH(bool, mirror);
    QFETCH(bool, ok);
    QFETCH(bool, expected);
    CmdSim::instance().set_value("mirror_flip", module);
    // The expected critical message has to be registered before the call that logs it.
    if (!ok) {
        QTest::ignoreMessage(QtCriticalMsg, "basic_image_mirror_flip(get) wrong data");
    }
    bool flag = false;
    QCOMPARE(
        mirror ? driver_->image_params_get_mirror_en(&flag) : driver_->image_params_get_flip_en(&flag), ok);
    // Rows that fail expect false, which is also the starting value, so they only show that no
    // true gets written.
    QCOMPARE(flag, expected);
}

// The setter reads the current value, changes one bit and writes the result back. For example,
// flip on over 2 gives 2 | 1 = 3, and mirror off over 3 gives 3 & ~2 = 1.
void TestCmdLayer::mirror_flip_set_data()
{
    QTest::addColumn<uint>("module");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<uint>("written");
    QTest::newRow("flip on over 2") << 2u << false << true << 3u;
    QTest::newRow("mirror off over 3") << 3u << true << false << 1u;
    QTest::newRow("mirror on over 0") << 0u << true << true << 2u;
    QTest::newRow("flip off over 3") << 3u << false << false << 2u;
}

void TestCmdLayer::mirror_flip_set()
{
    QFETCH(uint, module);
    QFETCH(bool, mirror);
    QFETCH(bool, flag);
    QFETCH(uint, written);
    CmdSim::instance().set_value("mirror_flip", module);
    QVERIFY(mirror ? driver_->image_params_set_mirror_en(flag) : driver_->image_params_set_flip_en(flag));
    QCOMPARE(CmdSim::instance().value("mirror_flip"), written);
}

// A set begins with a get. When that read fails, either through an out-of-range value (5) or a
// library status (-9), the set returns false, logs both the getter's text and the outer text, and
// the module receives no write at all.
void TestCmdLayer::mirror_flip_set_on_wrong_data()
{
    CmdSim::instance().set_value("mirror_flip", 5);
    QTest::ignoreMessage(QtCriticalMsg, "basic_image_mirror_flip(get) wrong data");
    QTest::ignoreMessage(QtCriticalMsg, "image_params_get_mirror_en() failed!");
    QVERIFY(!driver_->image_params_set_mirror_en(1));
    // Forces basic_image_mirror_flip to return -9, so that this time the read step itself fails
    // instead of returning bad data.
    SimControl::handles().force_status("basic_image_mirror_flip", -9, 1);
    QTest::ignoreMessage(QtCriticalMsg, "basic_image_mirror_flip(get) failed:-9");
    QTest::ignoreMessage(QtCriticalMsg, "image_params_get_flip_en() failed!");
    QVERIFY(!driver_->image_params_set_flip_en(1));
    QVERIFY(CmdSim::instance().writes().isEmpty());
}

// Properties 1 and 2 are kelvin values converted to °C: 300 - 273.15 = 26.85 and 273 - 273.15 =
// -0.15. Properties 3 and 4 are fractions of 128, for example 122 / 128 = 0.953125. Property 0
// also reads as a fraction: 128 / 128 = 1.0.
void TestCmdLayer::tpd_get_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<uint>("module");
    QTest::addColumn<double>("expected");
    QTest::newRow("1: 300 K") << 1 << 300u << 26.85;
    QTest::newRow("2: 273 K") << 2 << 273u << -0.15;
    QTest::newRow("3: 122/128") << 3 << 122u << 0.953125;
    QTest::newRow("4: 121/128") << 4 << 121u << 0.9453125;
    QTest::newRow("0: 128/128") << 0 << 128u << 1.0;
}

void TestCmdLayer::tpd_get()
{
    QFETCH(int, property);
    QFETCH(uint, module);
    QFETCH(double, expected);
    CmdSim::instance().set_value(qPrintable(QStringLiteral("tpd%1").arg(property)), module);
    tpd_prop_t prop {};
    prop.type = property;
    QVERIFY(driver_->tpd_params_get(&prop));
    // The fields are compared as floats because prop1 and prop2 are floats, and 26.85 cannot be
    // stored exactly in a float.
    const double fields[] = { prop.prop0, prop.prop1, prop.prop2, prop.prop3, prop.prop4 };
    for (int i = 0; i < 5; ++i) {
        // The field of the property holds the value, the others stay untouched.
        QCOMPARE(float(fields[i]), i == property ? float(expected) : 0.0f);
    }
    // Each get makes exactly one library call.
    QCOMPARE(calls_of("test_get_prop_tpd_params"), 1);
}

// Even when the library fails, the driver writes the converted value: the simulated read leaves 0,
// so prop1 becomes 0 - 273.15 in place of the 99 sentinel. Type 5 is refused without a library
// call, because the count stays at 1.
void TestCmdLayer::tpd_get_failure_still_writes()
{
    SimControl::handles().force_status("test_get_prop_tpd_params", -4, 1);
    tpd_prop_t prop {};
    prop.type = 1;
    prop.prop1 = 99.0f;
    QTest::ignoreMessage(QtCriticalMsg, "test_get_prop_tpd_params(get) failed:-4");
    QVERIFY(!driver_->tpd_params_get(&prop));
    QCOMPARE(prop.prop1, float(0 - 273.15));
    prop.type = 5;
    QVERIFY(!driver_->tpd_params_get(&prop));
    QCOMPARE(calls_of("test_get_prop_tpd_params"), 1);
}

// Sending is the reverse conversion: 25.5 °C is sent as 298, and 26.85 °C as 300. Fractions are
// multiplied by 128, and 0.95 × 128 = 121.6 is sent as 121.
void TestCmdLayer::tpd_set_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<uint>("sent");
    QTest::newRow("2: 25.5 °C") << 2 << 25.5 << 298u;
    QTest::newRow("1: 26.85 °C") << 1 << 26.85 << 300u;
    QTest::newRow("4: 0.95") << 4 << 0.95 << 121u;
    QTest::newRow("3: 1.0") << 3 << 1.0 << 128u;
}

void TestCmdLayer::tpd_set()
{
    QFETCH(int, property);
    QFETCH(double, value);
    QFETCH(uint, sent);
    tpd_prop_t prop {};
    prop.type = property;
    // Every field gets the same value, so each row works no matter which field its property is
    // read from.
    prop.prop1 = float(value);
    prop.prop2 = float(value);
    prop.prop3 = value;
    prop.prop4 = value;
    QVERIFY(driver_->tpd_params_set(prop));
    QCOMPARE(CmdSim::instance().value(qPrintable(QStringLiteral("tpd%1").arg(property))), sent);
}

// Properties 0 and 7 are refused without any message. A value below 0 K (-300 °C) or a fraction
// that does not fit in 16 bits (600 × 128 = 76800 > 65535) is refused with an out-of-range text
// that ends in the property number.
void TestCmdLayer::tpd_set_refused_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("property 0") << 0 << 1.0 << QString();
    QTest::newRow("property 7") << 7 << 1.0 << QString();
    QTest::newRow("below 0 K") << 1 << -300.0 << "test_set_prop_tpd_params(set) value out of range:1";
    QTest::newRow("past 16 bits") << 4 << 600.0 << "test_set_prop_tpd_params(set) value out of range:4";
}

void TestCmdLayer::tpd_set_refused()
{
    QFETCH(int, property);
    QFETCH(double, value);
    QFETCH(QString, message);
    tpd_prop_t prop {};
    prop.type = property;
    prop.prop0 = value;
    prop.prop1 = float(value);
    prop.prop4 = value;
    // Rows with an empty message expect the refusal to happen without any critical message.
    if (!message.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    }
    QVERIFY(!driver_->tpd_params_set(prop));
    // No refusal may reach the library.
    QCOMPARE(calls_of("test_set_prop_tpd_params"), 0);
}

// The firmware version reverses its first two bytes: 05 02 gives "2.5", and 0x11 0x01 gives
// "1.17". The version and the part number replace the earlier text, while the serial number and
// vtemp are appended to it. The serial number is decoded as Latin-1. The sensor id prints bytes 6
// to 9 in decimal and joins them: 1, 2, 30, 4 gives "12304", and 0, 9, 255, 0 gives "092550".
void TestCmdLayer::device_info_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version 5,2") << "fw" << QByteArray("\x05\x02\x00\x00", 4) << "x"
                                 << "2.5";
    QTest::newRow("version 17,1") << "fw" << QByteArray("\x11\x01\x07\x00", 4) << ""
                                  << "1.17";
    QTest::newRow("part number replaces") << "pn" << QByteArray("TQ-640") << "old"
                                          << "TQ-640";
    QTest::newRow("serial number appends") << "sn" << QByteArray("A1B2") << "S:"
                                           << "S:A1B2";
    QTest::newRow("serial number Latin-1")
        << "sn" << QByteArray("\xE9t\xE9") << "" << QString::fromLatin1("\xE9t\xE9");
    QTest::newRow("sensor id 1,2,30,4") << "id" << QByteArray("\0\0\0\0\0\0\x01\x02\x1e\x04", 10) << ""
                                        << "12304";
    QTest::newRow("sensor id appends") << "id" << QByteArray("\0\0\0\0\0\0\x00\x09\xff\x00", 10) << "#"
                                       << "#092550";
    // The vtemp row sets no bytes and relies on the simulation's own reading, which is 3012.
    QTest::newRow("vtemp") << "vtemp" << QByteArray() << "v"
                           << "v3012";
}

void TestCmdLayer::device_info()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, module);
    QFETCH(QString, before);
    QFETCH(QString, expected);
    // The vtemp row maps to the sensor_id key, but its byte string is empty, so nothing is set.
    const char* key = what == "fw" ? "fw_version" : what == "pn" ? "pn" : what == "sn" ? "sn" : "sensor_id";
    if (!module.isEmpty()) {
        CmdSim::instance().set_bytes(key, module);
    }
    QString text = before;
    bool ok = false;
    if (what == "fw") {
        ok = driver_->fw_ver_get(&text);
    } else if (what == "pn") {
        ok = driver_->pn_get(&text);
    } else if (what == "sn") {
        ok = driver_->sn_get(&text);
    } else if (what == "id") {
        ok = driver_->sensor_id_get(&text);
    } else {
        ok = driver_->vtemp_get(&text);
    }
    QVERIFY(ok);
    QCOMPARE(text, expected);
}

// When the device-info call fails, the version is still overwritten with "0.0". The serial number
// and the sensor id leave the caller's text unchanged.
void TestCmdLayer::device_info_failure()
{
    SimControl::handles().force_status("basic_get_device_info", -5, -1);
    QString version = "x";
    QTest::ignoreMessage(QtCriticalMsg, "basic_get_device_info(get_version) failed:-5");
    QVERIFY(!driver_->fw_ver_get(&version));
    QCOMPARE(version, QStringLiteral("0.0")); // written before the status is known
    QString serial = "S";
    QTest::ignoreMessage(QtCriticalMsg, "basic_get_device_info(get_sn) failed:-5");
    QVERIFY(!driver_->sn_get(&serial));
    QCOMPARE(serial, QStringLiteral("S"));
    SimControl::handles().force_status("test_ir_read_id", -6, 1);
    QString id = "keep";
    QTest::ignoreMessage(QtCriticalMsg, "test_ir_read_id() failed:-6");
    QVERIFY(!driver_->sensor_id_get(&id));
    QCOMPARE(id, QStringLiteral("keep"));
}

void TestCmdLayer::part_number_without_terminator()
{
    // A module that fills all 100 bytes gives 100 characters and no more.
    CmdSim::instance().set_bytes("pn", QByteArray(140, 'P'));
    // The text starts empty, so the result is made only of the first 100 bytes of the 140 that
    // were set.
    QString text;
    QVERIFY(driver_->pn_get(&text));
    QCOMPARE(text, QString(100, QLatin1Char('P')));
}

// The get returns 0x1234 with the upper half of the 0xFFFFFFFF sentinel cleared. The set reaches
// the threshold key. Type 3 is not an FFC type: both the get and the set fail before any library
// call, and value stays 7.
void TestCmdLayer::auto_shutter()
{
    CmdSim::instance().set_value("ffc_min_interval", 0x1234);
    ffc_auto_params_t params {};
    params.type = FFC_AUTO_MIN_INTERVAL;
    params.value = 0xFFFFFFFFu; // the library writes only the low 16 bits
    QVERIFY(driver_->auto_shutter_get(&params));
    QCOMPARE(params.value, 0x1234u);

    params.type = FFC_AUTO_VTEMP_THRESHOLD;
    params.value = 35;
    QVERIFY(driver_->auto_shutter_set(&params));
    QCOMPARE(CmdSim::instance().value("ffc_vtemp_threshold"), 35u);

    // Clears the log, so that the empty-call check below covers only the two type 3 attempts.
    SimControl::handles().clear_calls();
    params.type = 3;
    params.value = 7;
    QVERIFY(!driver_->auto_shutter_get(&params));
    QVERIFY(!driver_->auto_shutter_set(&params));
    QCOMPARE(params.value, 7u);
    QVERIFY(SimControl::handles().calls().isEmpty());
}

// The head, written to register 0x9D00, holds the command word in little-endian order (0x8911
// gives 11 89), two zero bytes, and the first two parameters in big-endian order. The tail,
// written to 0x1D08, holds parameters 3 and 4, or zeros for 0x8611, and ends with the reply
// length: 14 (0x0e) or 2.
void TestCmdLayer::vendor_reads_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("reply_length");
    QTest::newRow("0x8911") << 0x8911 << QByteArray("\x11\x89\x00\x00\x01\x02\x03\x04", 8)
                            << QByteArray("\x05\x06\x07\x08\x00\x00\x00\x0e", 8) << 14;
    QTest::newRow("0x8c11") << 0x8C11 << QByteArray("\x11\x8c\x00\x00\x01\x02\x03\x04", 8)
                            << QByteArray("\x05\x06\x07\x08\x00\x00\x00\x0e", 8) << 14;
    QTest::newRow("0x8611") << 0x8611 << QByteArray("\x11\x86\x00\x00\x01\x02\x03\x04", 8)
                            << QByteArray("\x00\x00\x00\x00\x00\x00\x00\x02", 8) << 2;
}

void TestCmdLayer::vendor_reads()
{
    QFETCH(int, word);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(int, reply_length);
    // The 14-byte reply is placed at register 0x1D10, which the driver then reads back.
    const QByteArray reply("\xA1\xB2\x00\x01\xFF\xFE\x12\x34\x00\x00\x80\x00\x00\x07", 14);
    CmdSim::instance().set_register(0x1D10, reply);
    const uint16_t params[4] = { 0x0102, 0x0304, 0x0506, 0x0708 };
    uint16_t results[7] = {};
    if (word == 0x8611) {
        vdcmd_8611_read_t record {};
        record.param[0] = params[0];
        record.param[1] = params[1];
        QVERIFY(driver_->vdcmd_8611_read(&record));
        results[0] = record.result;
    } else {
        vdcmd_8911_read_t record {};
        std::copy(params, params + 4, record.param);
        QVERIFY(word == 0x8911 ? driver_->vdcmd_8911_read(&record) : driver_->vdcmd_8c11_read(&record));
        std::copy(record.result, record.result + 7, results);
    }
    const QList<thermsim_register_write_t> writes = SimControl::handles().register_writes();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes[0].reg_addr, uint16_t(0x9D00));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(writes[0].data), writes[0].length), head);
    QCOMPARE(writes[1].reg_addr, uint16_t(0x1D08));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(writes[1].data), writes[1].length), tail);
    QCOMPARE(CmdSim::instance().last_read(), qMakePair(0x1D10, reply_length));
    // The results are big-endian byte pairs of the reply. For example, A1 B2 gives 0xA1B2. 0x8611
    // returns one word, and the other two commands return seven.
    for (int i = 0; i < reply_length / 2; ++i) {
        const uint16_t expected = uint16_t((uint8_t(reply[i * 2]) << 8) | uint8_t(reply[i * 2 + 1]));
        QCOMPARE(results[i], expected);
    }
}

// 248 is the largest length accepted. 249 is refused with a message and no register write. Length
// 0 is accepted.
void TestCmdLayer::vendor_transfer_length_limit_data()
{
    QTest::addColumn<uint>("length");
    QTest::addColumn<bool>("ok");
    QTest::newRow("248") << 248u << true;
    QTest::newRow("249") << 249u << false;
    QTest::newRow("0") << 0u << true;
}

void TestCmdLayer::vendor_transfer_length_limit()
{
    QFETCH(uint, length);
    QFETCH(bool, ok);
    // Only the command word is set; the other 14 bytes are zero.
    uint8_t command[16] = { 0x11, 0x89 };
    uint8_t reply[256] = {};
    if (!ok) {
        QTest::ignoreMessage(QtCriticalMsg, "data length out of the limitation");
    }
    // On success there are two register writes, head and tail, just as in vendor_reads.
    QCOMPARE(driver_->vdcmd_transfer(command, 0, 0, 0, length, reply), ok);
    const QList<thermsim_register_write_t> writes = SimControl::handles().register_writes();
    QCOMPARE(writes.size(), ok ? 2 : 0);
    if (ok) {
        QCOMPARE(CmdSim::instance().last_read(), qMakePair(0x1D10, int(length)));
        // A zero length leaves bytes 12 to 15 as the caller made them.
        const QByteArray expected_tail
            = length == 0 ? QByteArray(8, '\0') : QByteArray("\0\0\0\0\0\0\0\xf8", 8);
        // For length 248, the tail ends in 0xf8, which is 248.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(writes[1].data), 8), expected_tail);
    }
    // A null command buffer is refused with "parameter error", whatever the length.
    QTest::ignoreMessage(QtCriticalMsg, "parameter error");
    QVERIFY(!driver_->vdcmd_transfer(nullptr, 0, 0, 0, 2, reply));
}

// A null QByteArray means that no file is written. QByteArray("") is empty but not null, so it
// creates an empty file. In the missing-file text, %1 is replaced by the path.
void TestCmdLayer::firmware_download_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<int>("forced");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("small file") << QByteArray("FWIMAGE\x00\x01\x02", 10) << 0 << true << QString();
    QTest::newRow("missing file")
        << QByteArray() << 0 << false
        << "Qm310UvcTransferAsic_384_640::firmware_download fw_data file(%1)open failed";
    QTest::newRow("empty file") << QByteArray("") << 0 << false
                                << "Qm310UvcTransferAsic_384_640::firmware_download fw_data is empty!";
    QTest::newRow("module refuses") << QByteArray("FW") << -3 << false << "basic_update_fw failed:-3";
}

void TestCmdLayer::firmware_download()
{
    QFETCH(QByteArray, content);
    QFETCH(int, forced);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    const QString path = QDir::current().absoluteFilePath("fw.bin");
    // Removes a file left over from an earlier row, so that the missing-file row really has no
    // file.
    QFile::remove(path);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (forced != 0) {
        SimControl::handles().force_status("basic_update_fw", forced, 1);
    }
    if (!message.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message.arg(path)));
    }
    QCOMPARE(driver_->firmware_download(path), ok);
    // The library is called only when the file has content; a missing or an empty file stops the
    // download before that call.
    QCOMPARE(calls_of("basic_update_fw"), content.isEmpty() ? 0 : 1);
    // The simulated module keeps the firmware bytes only after a successful download.
    QCOMPARE(CmdSim::instance().bytes("firmware"), ok ? content : QByteArray());
}

// Each row forces status -7 on one library function and expects the exact critical text the driver
// logs. The palette and I2C read rows expect failure with no text at all.
void TestCmdLayer::failure_texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::function<bool(Driver&)>>("operation");
    // Adds a row from a name, the library function to fail, the expected text and the driver call
    // that reaches it.
    const auto row
        = [](const char* name, const char* function, const char* text, std::function<bool(Driver&)> op) {
              QTest::newRow(name) << QString(function) << QString(text) << op;
          };
    row("restore", "basic_restore_def_algorithm_param", "basic_restore_def_algorithm_param failed:-7",
        [](Driver& d) { return d.restore_def_algorithm_param(); });
    row("save", "basic_algorithm_param_save", "basic_algorithm_param_save failed:-7",
        [](Driver& d) { return d.algorithm_param_save(); });
    row("ffc", "basic_shutter_update", "basic_shutter_update failed:-7",
        [](Driver& d) { return d.shutter_update(); });
    row("manual switch", "test_shutter_manual_switch", "test_shutter_manual_switch failed:-7",
        [](Driver& d) { return d.shutter_manual_switch(); });
    row("auto shutter get", "basic_auto_shutter_onoff", "basic_auto_shutter_onoff(get) failed:-7",
        [](Driver& d) {
            // A zeroed params has type 0, which the driver sends to basic_auto_shutter_onoff.
            ffc_auto_params_t p {};
            return d.auto_shutter_get(&p);
        });
    row("auto shutter set", "basic_auto_shutter_max_interval",
        "basic_auto_shutter_max_interval(set) failed:-7", [](Driver& d) {
            ffc_auto_params_t p {};
            p.type = FFC_AUTO_MAX_INTERVAL;
            return d.auto_shutter_set(&p);
        });
    row("gain get", "basic_prop_tpd_sel_gain", "basic_prop_tpd_sel_gain(get) failed:-7", [](Driver& d) {
        gain_e g = GAIN_HIGH;
        return d.gain_get(&g);
    });
    row("gain set", "basic_prop_tpd_sel_gain", "basic_prop_tpd_sel_gain(set) failed:-7",
        [](Driver& d) { return d.gain_set(GAIN_LOW); });
    row("y16", "basic_y16_preview", "basic_y16_preview failed:-7",
        [](Driver& d) { return d.y16_preview_set(3); });
    row("brightness get", "basic_image_params_brightness", "basic_image_params_brightness(get) failed:-7",
        [](Driver& d) {
            uint32_t v = 0;
            return d.image_params_get_brightness(&v);
        });
    row("contrast set", "basic_image_params_contrast", "basic_image_params_contrast(set) failed:-7",
        [](Driver& d) { return d.image_params_set_contrast(3); });
    row("dde get", "basic_image_params_dde", "basic_basic_image_params_dde(get) failed:-7", [](Driver& d) {
        uint32_t v = 0;
        return d.image_params_get_dde(&v);
    });
    row("snr set", "test_image_params_snr", "basic_test_image_params_snr(set) failed:-7",
        [](Driver& d) { return d.image_params_set_snr(1); });
    row("tnr get", "test_image_params_tnr", "basic_test_image_params_tnr(get) failed:-7", [](Driver& d) {
        uint32_t v = 0;
        return d.image_params_get_tnr(&v);
    });
    row("agc mode set", "adv_image_params_agc_mode", "basic_adv_image_params_agc_mode(set) failed:-7",
        [](Driver& d) { return d.image_params_set_agc_mode(2); });
    row("agc on/off get", "test_image_params_agc_onoff", "basic_test_image_params_agc_onoff(get) failed:-7",
        [](Driver& d) {
            bool e = false;
            return d.image_params_get_agc_en(&e);
        });
    row("zoom", "basic_zoom_center_factor_set", "basic_basic_zoom_center_factor_set failed:-7",
        [](Driver& d) { return d.image_params_set_zoom_center_factor(2.0f); });
    row("part number", "basic_get_device_info", "basic_get_device_info(get_pn) failed:-7", [](Driver& d) {
        QString s;
        return d.pn_get(&s);
    });
    row("vtemp", "test_cur_vtemp_get", "test_cur_vtemp_get() failed:-7", [](Driver& d) {
        QString s;
        return d.vtemp_get(&s);
    });
    row("tpd set", "test_set_prop_tpd_params", "test_set_prop_tpd_params(set) failed:-7", [](Driver& d) {
        tpd_prop_t p {};
        p.type = 3;
        p.prop3 = 1.0;
        return d.tpd_params_set(p);
    });
    row("frame temp info", "basic_tpd_get_frame_temp_info", "basic_tpd_get_frame_temp_info(get) failed:-7",
        [](Driver& d) {
            tpd_frame_temp_info_t info {};
            return d.tpd_frame_temp_info_get(&info);
        });
    row("palette get: silent", "basic_pseudo_color", "", [](Driver& d) {
        int i = 0;
        return d.palette_get(&i);
    });
    row("palette set: silent", "basic_pseudo_color", "", [](Driver& d) { return d.palette_set(2); });
    row("i2c read: silent", "i2c_usb_data_read", "", [](Driver& d) {
        uint8_t data[2] = {};
        i2c_request_t request {};
        request.length = 2;
        request.data = data;
        return d.i2c_data_read(&request);
    });
}

// The forced -7 is applied to one call of the row's function.
void TestCmdLayer::failure_texts()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(std::function<bool(Driver&)>, operation);
    SimControl::handles().force_status(qPrintable(function), -7, 1);
    if (!text.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(text));
    }
    QVERIFY(!operation(*driver_));
    // No failing operation may reach the write recorder.
    QVERIFY(CmdSim::instance().writes().isEmpty());
}

// There are 11 palette names. The test checks the first, the tenth and the last.
void TestCmdLayer::palette_names()
{
    const QStringList names = driver_->palette_names();
    QCOMPARE(names.size(), 11);
    QCOMPARE(names.first(), QStringLiteral("白热"));
    QCOMPARE(names[9], QStringLiteral("黑热"));
    QCOMPARE(names.last(), QStringLiteral("金红"));
}

QTEST_GUILESS_MAIN(TestCmdLayer)
#include "tst_cmdlayer.moc"
