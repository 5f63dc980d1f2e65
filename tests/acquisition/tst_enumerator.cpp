// The enumerator over the basic build of the simulated module: listing,
// identification by chip sub id, stream listing and the product's filter.

#include "qm310uvctransferbasic.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QByteArray module_ini(const QByteArray& body)
{
    return "[module0]\n" + body + "\n";
}

// "WxH:temp:image:temp size:fps" for every valid stream, in list order.
QStringList describe(const stream_info_t* streams)
{
    // Entries with valid 0 are skipped, so gaps in the table do not show and the order is the
    // table's; a 256x192 plain stream at 25 fps reads "256x192:0:98304:0:25", where 98304 is 256 ×
    // 192 × 2.
    QStringList out;
    for (int i = 0; i < kStreamListMax; ++i) {
        const stream_info_t& s = streams[i];
        if (s.valid != 0) {
            out << QStringLiteral("%1x%2:%3:%4:%5:%6")
                       .arg(s.width)
                       .arg(s.height)
                       .arg(s.temp)
                       .arg(s.image_size)
                       .arg(s.temp_size)
                       .arg(s.fps);
        }
    }
    return out;
}

} // namespace

// Each test drives the basic build's simulator, which init resets, and checks what the enumerator
// writes into table_ and streams_.
class TestEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sub_ids_data();
    void sub_ids();
    void stream_filter_data();
    void stream_filter();
    void stream_list_cap();
    void names_data();
    void names();
    void same_ids_index();
    void library_failures_data();
    void library_failures();
    void scenario_file();
    void refused_scenarios_data();
    void refused_scenarios();

private:
    // Scans and identifies module 0 into table_[0] and streams_.
    bool identify();

    // Held for the whole run, because a QTemporaryDir deletes its directory when it is destroyed.
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Qm310UvcTransferBasic> basic_;
    // Thirty-two entries, the most modules a scenario may list; 33 is refused in
    // refused_scenarios.
    basic_device_t table_[32];
    // stream_list_cap shows this list is cut at kStreamListMax entries: 64 out of 90 listed.
    stream_info_t streams_[kStreamListMax];
};

void TestEnumerator::initTestCase()
{
    // The working directory changes before SimControl::basic() first loads its library, whose path
    // is relative to that directory.
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::basic().ok());
    basic_ = std::make_unique<Qm310UvcTransferBasic>();
}

void TestEnumerator::init()
{
    // Each row starts from the built-in module with no forced faults, and with zeroed tables, so
    // nothing left from the previous row can satisfy a valid check.
    SimControl::basic().reset();
    for (basic_device_t& device : table_) {
        device = basic_device_t {};
    }
    for (stream_info_t& stream : streams_) {
        stream = stream_info_t {};
    }
}

bool TestEnumerator::identify()
{
    // Short-circuits: identification runs only when the scan succeeded and module 0 is valid.
    return basic_->scan(table_) && table_[0].valid == 1
        && basic_->product_type_and_stream_info_get(table_[0], streams_);
}

void TestEnumerator::sub_ids_data()
{
    QTest::addColumn<int>("sub_id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0x22") << 0x22 << 1 << "Druvik7 256";
    QTest::newRow("0x23") << 0x23 << 2 << "Druvik7 160";
    QTest::newRow("0x21") << 0x21 << 3 << "Vela256";
    QTest::newRow("0x20") << 0x20 << 4 << "Vorn5 Module";
    QTest::newRow("0x2A") << 0x2A << 5 << "Vorn5";
    QTest::newRow("0x31") << 0x31 << 6 << "Vela384";
    QTest::newRow("0x35") << 0x35 << 7 << "Vela384 Image";
    QTest::newRow("0x61") << 0x61 << 8 << "Vela640";
    QTest::newRow("0x63") << 0x63 << 9 << "Vela640 Std";
    QTest::newRow("0x65") << 0x65 << 10 << "Vela640 Std Image";
    QTest::newRow("0x72") << 0x72 << 11 << "Quorrel 640";
    QTest::newRow("0xC0") << 0xC0 << 13 << "Corvo 1280";
    QTest::newRow("0xC3") << 0xC3 << 14 << "Rova1280";
    // Sub ids without a product give code 0 and the name "Unknown".
    QTest::newRow("unknown 0x24") << 0x24 << 0 << "Unknown";
    QTest::newRow("unknown 0x00") << 0x00 << 0 << "Unknown";
}

void TestEnumerator::sub_ids()
{
    QFETCH(int, sub_id);
    QFETCH(int, type);
    QFETCH(QString, name);
    // QByteArray::number writes the sub id in decimal (0x22 becomes "chip_sub=34") while chip_main
    // is given in hex; the scenario accepts both forms.
    QVERIFY(
        SimControl::basic().load(module_ini("chip_sub=" + QByteArray::number(sub_id) + "\nchip_main=0x07"))
        == 0);
    // A value that no row expects, so a row expecting 0 proves that identification wrote the code
    // rather than leaving init's zero.
    table_[0].product_code = 99;
    // The debug line must match exactly: the sub id is printed in lower-case hex without a prefix,
    // so 0x2A appears as "2a".
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("main_id:7, sub_id:%1").arg(sub_id, 0, 16)));
    QVERIFY(identify());
    QCOMPARE(table_[0].product_code, type);
    QCOMPARE(basic_->sub_id_get(), static_cast<uint32_t>(sub_id));
    QCOMPARE(product_type_name(table_[0].product_code), name);
    // The identification opened the camera only for the call.
    QCOMPARE(SimControl::basic().calls().mid(SimControl::basic().calls().size() - 2),
        QStringList({ "uvc_camera_close", "uvc_camera_release" }));
}

void TestEnumerator::stream_filter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("listed");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("default_index");

    // The temperature stream 256x384 is kept with the visible half's size, 256x192, temp 1 and
    // temp_size 98304, which equals its image_size.
    QTest::newRow("type 5 keeps plain and temperature half")
        << 5 << QByteArray("YUYV 256x192@25; YUYV 256x384@25 temp")
        << QStringList({ "256x192:0:98304:0:25", "256x192:1:98304:98304:25" }) << 1;
    QTest::newRow("type 7 drops the temperature half")
        << 7 << QByteArray("YUYV 384x576@25 temp; YUYV 384x288@25")
        << QStringList({ "384x288:0:221184:0:25" }) << 0;
    QTest::newRow("type 8 keeps both in listing order")
        << 8 << QByteArray("YUYV 640x1024@25 temp; YUYV 320x240@30; YUYV 640x512@25")
        << QStringList({ "640x512:1:655360:655360:25", "640x512:0:655360:0:25" }) << 0;
    QTest::newRow("type 13 plain 1280") << 13 << QByteArray("YUYV 1280x1024@25; YUYV 1280x2048@25 temp")
                                        << QStringList({ "1280x1024:0:2621440:0:25" }) << 0;
    // A rate of 0 adds no entry, so four listed rates yield three streams.
    QTest::newRow("three rates, three streams")
        << 5 << QByteArray("YUYV 256x192@25,0,30,50")
        << QStringList({ "256x192:0:98304:0:25", "256x192:0:98304:0:30", "256x192:0:98304:0:50" }) << 1;
    QTest::newRow("type 2 keeps none")
        << 2 << QByteArray("YUYV 256x192@25; YUYV 256x384@25 temp") << QStringList() << 7;
    QTest::newRow("type 12 keeps none") << 12 << QByteArray("YUYV 1280x1024@25") << QStringList() << 7;
    QTest::newRow("unknown keeps none") << 0 << QByteArray("YUYV 256x192@25") << QStringList() << 7;
}

void TestEnumerator::stream_filter()
{
    QFETCH(int, type);
    QFETCH(QByteArray, listed);
    QFETCH(QStringList, kept);
    QFETCH(int, default_index);
    QVERIFY(SimControl::basic().load(module_ini("streams=" + listed)) == 0);
    QVERIFY(identify());
    // Nothing matched: the default stream index stays as it was.
    table_[0].default_stream_idx = 7;
    // The filter rewrites streams_ in place; describe then shows only the entries it kept.
    QVERIFY(basic_->stream_info_filter(static_cast<product_type_e>(type), streams_));
    QCOMPARE(describe(streams_), kept);
    QCOMPARE(table_[0].default_stream_idx, default_index);
}

void TestEnumerator::stream_list_cap()
{
    // Builds "1,2,...,30"; with three formats this lists 90 streams, more than the table holds.
    QByteArray rates;
    for (int r = 1; r <= 30; ++r) {
        rates += (r > 1 ? "," : "") + QByteArray::number(r);
    }
    QVERIFY(SimControl::basic().load(module_ini(
                "streams=YUYV 256x192@" + rates + "; YUYV 256x384@" + rates + " temp; YUYV 128x96@" + rates))
        == 0);
    QVERIFY(identify());
    int valid = 0;
    for (const stream_info_t& stream : streams_) {
        valid += stream.valid;
    }
    // Every slot is filled: 30 + 30 + 4 = 64 entries, and the remaining 26 are dropped without
    // failing identification.
    QCOMPARE(valid, kStreamListMax);
    // 30 + 30 pairs of the first two formats, then the first four of the third.
    QCOMPARE(streams_[63].width, 128u);
    QCOMPARE(streams_[63].fps, 4u);
    // Every entry carries the library's stream parameter, including the last one kept.
    QCOMPARE(streams_[63].param, kStreamParam);
    QCOMPARE(streams_[30].height, 384u);
    QCOMPARE(streams_[30].image_size, 256u * 384u * 2u);
    // Each stream entry points back to the table entry of the device it belongs to.
    QVERIFY(streams_[30].device == &table_[0]);
}

void TestEnumerator::names_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("valid");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray long_name(80, 'n');
    QTest::newRow("plain") << QByteArray("Camera A") << 1 << QByteArray("Camera A");
    QTest::newRow("63 characters") << QByteArray(63, 'x') << 1 << QByteArray(63, 'x');
    // At most 63 characters are kept, so a 64-character name loses its last one and an
    // 80-character name is cut to 63.
    QTest::newRow("64 characters") << QByteArray(64, 'y') << 1 << QByteArray(63, 'y');
    QTest::newRow("80 characters") << long_name << 1 << long_name.left(63);
    QTest::newRow("null name") << QByteArray("@null") << 0 << QByteArray();
}

void TestEnumerator::names()
{
    QFETCH(QByteArray, name);
    QFETCH(int, valid);
    QFETCH(QByteArray, stored);
    QVERIFY(SimControl::basic().load(module_ini("name=" + name)) == 0);
    QVERIFY(basic_->scan(table_));
    QCOMPARE(int(table_[0].valid), valid);
    QCOMPARE(QByteArray(table_[0].name), stored);
    // The ids a module gets when its section names none.
    QCOMPARE(table_[0].vid, 0x0BDAu);
    QCOMPARE(table_[0].pid, 0x5830u);
}

void TestEnumerator::same_ids_index()
{
    // same_idx counts position within a run of consecutive modules with equal ids: a 0, b 1, c has
    // its own pid so 0, d starts a new run at 0, e 1.
    QVERIFY(SimControl::basic().load("[module0]\nname=a\n[module1]\nname=b\n[module2]\nname=c\npid=0x5831\n"
                                     "[module3]\nname=d\n[module4]\nname=e\n")
        == 0);
    QVERIFY(basic_->scan(table_));
    const QList<QByteArray> names = { "a", "b", "c", "d", "e" };
    const QList<int> same = { 0, 1, 0, 0, 1 };
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(QByteArray(table_[i].name), names[i]);
        QCOMPARE(table_[i].same_idx, same[i]);
    }
    // The entry after the last listed module stays invalid.
    QCOMPARE(int(table_[5].valid), 0);
    // The second of a run is opened by its index in that run.
    QVERIFY(SimControl::basic().load("[module0]\nname=a\nchip_sub=0x20\n[module1]\nname=b\nchip_sub=0x31\n")
        == 0);
    QVERIFY(basic_->scan(table_));
    QCOMPARE(table_[1].same_idx, 1);
    QVERIFY(basic_->product_type_and_stream_info_get(table_[1], streams_));
    // Code 6 is sub id 0x31's, so the second module's own chip was read, not module 0's (0x20
    // would give 4).
    QCOMPARE(table_[1].product_code, 6);
}

void TestEnumerator::library_failures_data()
{
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("table_filled");
    // Each row names the library function made to fail, the step in which it fails, the critical
    // messages that step must print, and whether table_[0] stays valid.
    QTest::newRow("devs_cfg_init") << QByteArray("devs_cfg_init") << "scan"
                                   << QStringList({ "func_devs_init error:-3" }) << false;
    QTest::newRow("uvc_camera_init in scan")
        << QByteArray("uvc_camera_init") << "scan" << QStringList({ "func_init error:-3" }) << false;
    QTest::newRow("vdcmd_init") << QByteArray("vdcmd_init") << "scan"
                                << QStringList({ "func_vdcmd_reg error:-3" }) << false;
    QTest::newRow("uvc_camera_list") << QByteArray("uvc_camera_list") << "scan"
                                     << QStringList({ "func_cam_list error:-3" }) << false;
    // A failure while releasing the configuration still fails the scan, but the table is already
    // filled.
    QTest::newRow("devs_cfg_release")
        << QByteArray("devs_cfg_release") << "scan" << QStringList({ "func_devs_release error:-3" }) << true;
    QTest::newRow("uvc_camera_init in identify")
        << QByteArray("uvc_camera_init") << "identify" << QStringList({ "func_init error:-3" }) << true;
    QTest::newRow("uvc_camera_open_same") << QByteArray("uvc_camera_open_same") << "identify"
                                          << QStringList({ "func_cam_open_same error:-3" }) << true;
    QTest::newRow("standard_cmd_read")
        << QByteArray("standard_cmd_read") << "identify"
        << QStringList({ "Qm310UvcTransferBasic::device_info_get() standard_cmd_read fail! Error code:-3",
               "read chip id failed!" })
        << true;
    QTest::newRow("uvc_camera_info_get_same") << QByteArray("uvc_camera_info_get_same") << "identify"
                                              << QStringList({ "func_uvc_camera_info_get error:-3" }) << true;
}

void TestEnumerator::library_failures()
{
    QFETCH(QByteArray, function);
    QFETCH(QString, operation);
    QFETCH(QStringList, messages);
    QFETCH(bool, table_filled);
    SimControl& sim = SimControl::basic();
    if (operation == QLatin1String("identify")) {
        // Identification rows need a scanned table first, done before any fault is forced.
        QVERIFY(basic_->scan(table_));
    }
    table_[0].product_code = 42;
    sim.clear_calls();
    // The named function reports -3, the code each expected message quotes, with the call count
    // set to 1 instead of the default -1.
    sim.force_status(function.constData(), -3, 1);
    for (const QString& message : messages) {
        // Each listed message must be printed, or the test fails; this also keeps the messages out
        // of the output.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    }
    if (operation == QLatin1String("scan")) {
        QVERIFY(!basic_->scan(table_));
    } else {
        QVERIFY(!basic_->product_type_and_stream_info_get(table_[0], streams_));
        // A failed identification keeps the old product code and no camera open.
        QCOMPARE(table_[0].product_code, 42);
        // These two fail before a camera is open, so no close-and-release pair is expected.
        if (function != "uvc_camera_init" && function != "uvc_camera_open_same") {
            QCOMPARE(sim.calls().mid(sim.calls().size() - 2),
                QStringList({ "uvc_camera_close", "uvc_camera_release" }));
        }
    }
    QCOMPARE(int(table_[0].valid), table_filled ? 1 : 0);
}

void TestEnumerator::scenario_file()
{
    // The variable is read during reset and cleared right after, so the later reset in this test,
    // and every other test, gets the built-in module.
    qputenv("THERMIQA_SIM_CONFIG", THERMSIM_EXAMPLE_INI);
    SimControl::basic().reset();
    qunsetenv("THERMIQA_SIM_CONFIG");
    QVERIFY(basic_->scan(table_));
    QCOMPARE(QByteArray(table_[0].name), QByteArray("Thermiqa Simulated Camera"));
    QCOMPARE(QByteArray(table_[1].name), QByteArray("Second Camera"));
    QCOMPARE(table_[1].pid, 0x5840u);
    QVERIFY(basic_->product_type_and_stream_info_get(table_[1], streams_));
    QCOMPARE(table_[1].product_code, 8);
    // In this scenario the 640x1024 stream is a plain stream (temp 0), listed ahead of 640x512.
    QCOMPARE(describe(streams_), QStringList({ "640x1024:0:1310720:0:25", "640x512:0:655360:0:25" }));
    // Without the file the built-in module is back.
    SimControl::basic().reset();
    QVERIFY(basic_->scan(table_));
    QCOMPARE(int(table_[1].valid), 0);
}

namespace {

// What the library writes to the standard error while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        // Flushed first, so output buffered earlier goes to the real standard error and not into
        // the capture.
        std::fflush(stderr);
        file_.open();
        // Keeps a duplicate of the original descriptor, then points descriptor 2 at the temporary
        // file.
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        // Restores first, which flushes what was written into the file before it is read back
        // through a second handle opened by name.
        restore();
        QFile file(file_.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void restore()
    {
        // saved_ = -1 marks the capture as ended, so text() and the destructor can both call this
        // and only the first one acts.
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

QByteArray rates(int count)
{
    // Gives "1,2,...,count"; rates(33) goes one past the 32-rate limit.
    QByteArrayList list;
    for (int i = 1; i <= count; ++i) {
        list << QByteArray::number(i);
    }
    return list.join(',');
}

QByteArray modules(int count)
{
    QByteArray text;
    // Sections module0 to module(count-1), each holding only a name; modules(33) goes one past the
    // 32-module limit.
    for (int i = 0; i < count; ++i) {
        text += "[module" + QByteArray::number(i) + "]\nname=m" + QByteArray::number(i) + "\n";
    }
    return text;
}

} // namespace

void TestEnumerator::refused_scenarios_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<bool>("refused"); // else taken, with no module listed
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("line without =") << module_ini("name") << true << QByteArray("line 2: no \"key=value\"");
    QTest::newRow("open section") << QByteArray("[module0\nname=a\n") << true
                                  << QByteArray("line 1: section without");
    QTest::newRow("negative width") << module_ini("streams=YUYV -256x192@25") << true
                                    << QByteArray("width and rows must be whole numbers of 0 or more");
    QTest::newRow("side too long") << module_ini("streams=YUYV 100000x192@25") << true
                                   << QByteArray("width and rows above 8192");
    // A frame period that truncates to nothing once divided the module by zero.
    QTest::newRow("rate above a module's")
        << module_ini("streams=YUYV 256x192@2000000000") << true
        << QByteArray("rate \"2000000000\" is no whole number from 0 to 1000");
    QTest::newRow("negative rate") << module_ini("streams=YUYV 256x192@-25") << true
                                   << QByteArray("rate \"-25\" is no whole number");
    QTest::newRow("too many rates") << module_ini("streams=YUYV 256x192@" + rates(33)) << true
                                    << QByteArray("more than 32 rates");
    QTest::newRow("too many modules") << modules(33) << true << QByteArray("33 modules, more than 32");
    QTest::newRow("unknown key") << module_ini("colour=red") << true
                                 << QByteArray("module0: unknown key \"colour\"");
    QTest::newRow("vendor id too large") << module_ini(
        "vid=0x10000") << true << QByteArray("module0: vid \"0x10000\" is no number this field holds");
    QTest::newRow("negative read time-out") << QByteArray("[simulator]\nread_timeout_ms=-1\n") << true
                                            << QByteArray("read_timeout_ms \"-1\" outside 0 to 60000");
    // An empty file is taken rather than refused, and leaves no module listed.
    QTest::newRow("empty file") << QByteArray("\n") << false << QByteArray("is empty: no module is listed");
    QTest::newRow("no module") << QByteArray("[simulator]\nread_timeout_ms=100\n") << false
                               << QByteArray("has no [module0]: no module is listed");
}

void TestEnumerator::refused_scenarios()
{
    QFETCH(QByteArray, scenario);
    QFETCH(bool, refused);
    QFETCH(QByteArray, said);
    // Handed over directly: refused with the reason, the modules stay.
    {
        StderrCapture err;
        // load returns -1 for a refused scenario and 0 for one taken, and reports either way on
        // the standard error.
        QCOMPARE(SimControl::basic().load(scenario), refused ? -1 : 0);
        const QByteArray text = err.text();
        QVERIFY2(
            text.contains("thermsim: scenario " + QByteArray(refused ? "refused: " : "")), text.constData());
        QVERIFY2(text.contains(said), text.constData());
    }
    // A refused scenario leaves init's built-in module, which identifies; a taken scenario with no
    // module leaves nothing to identify.
    QCOMPARE(identify(), refused);

    // As the file the program finds: the reason names the file, and a
    // refused file leaves the built-in module running.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("broken.ini"));
    {
        // The inner scope closes the file, so its contents are on disk before reset reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(scenario);
    }
    qputenv("THERMIQA_SIM_CONFIG", QFile::encodeName(path));
    StderrCapture err;
    // Reset reads the scenario named by the variable, and its report is captured.
    SimControl::basic().reset();
    const QByteArray text = err.text();
    qunsetenv("THERMIQA_SIM_CONFIG");
    QVERIFY2(text.contains("thermsim: scenario " + QFile::encodeName(path)), text.constData());
    QVERIFY2(text.contains(said), text.constData());
    // The fallback notice appears only when the file is refused.
    QCOMPARE(text.contains("the built-in module runs instead"), refused);
    QCOMPARE(identify(), refused);
    // The variable is already unset, so this reset puts the built-in module back for the next row.
    SimControl::basic().reset();
}

// A QCoreApplication-based main with no GUI; it runs every private slot as a test.
QTEST_GUILESS_MAIN(TestEnumerator)
#include "tst_enumerator.moc"
