// The hub's dispatcher and its system and device handler, driven through the
// relay alone, against the simulated camera.
#include "centermodule.h"
#include "launcher.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

struct Started
{
    QString program;
    QStringList arguments;
    QByteArray settings_then; // the module settings file when the start was asked for
};

class RecordingLauncher : public platform::Launcher
{
public:
    QList<Started> started;
    QList<QUrl> opened;
    bool start_detached(const QString& program, const QStringList& arguments) override
    {
        QFile settings(QStringLiteral("qm310_asic_384_640/Settings.ini"));
        settings.open(QIODevice::ReadOnly);
        started.append({program, arguments, settings.readAll()});
        return true;
    }
    bool open_url(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};

QStringList g_debug_lines;
QtMessageHandler g_previous = nullptr;

void capture_debug(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg) {
        g_debug_lines << text;
    }
    if (g_previous) {
        g_previous(type, context, text);
    }
}

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void every_message_is_logged_first();
    void unserved_types_get_no_reply_data();
    void unserved_types_get_no_reply();
    void scan_counts_cameras();
    void product_type_name();
    void language_switch_restarts_with_the_name_stored();
    void user_manual_is_copied_and_opened();
    void codec_installer_is_started();
    void close_ends_the_event_loop();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    RecordingLauncher launcher_;
    std::unique_ptr<CenterModule> hub_;
};

void TestDispatch::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    g_previous = qInstallMessageHandler(capture_debug);
}

void TestDispatch::init()
{
    SimControl::reset_both();
    launcher_ = RecordingLauncher();
    platform::set_launcher(&launcher_);
    hub_ = std::make_unique<CenterModule>();
    g_debug_lines.clear();
}

void TestDispatch::cleanup()
{
    hub_.reset();
    platform::set_launcher(nullptr);
}

void TestDispatch::every_message_is_logged_first()
{
    UiInteration* relay = hub_->get_ui_interation();
    int lines_at_reply = -1;
    connect(relay, &UiInteration::sig_to_ui, this, [&] { lines_at_reply = g_debug_lines.size(); });
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QVERIFY(!g_debug_lines.isEmpty());
    QCOMPARE(g_debug_lines.first(), QStringLiteral("slot_recieve_from_ui_interation: 5 , QVariant(int, 0)"));
    QCOMPARE(g_debug_lines.filter(QStringLiteral("slot_recieve_from_ui_interation:")).size(), 1);
    QVERIFY(lines_at_reply >= 1); // the reply came after the line
}

void TestDispatch::unserved_types_get_no_reply_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("7 stream info") << 7 << QVariant(0);
    QTest::newRow("9 start (ignored)") << 9 << QVariant(0);
    QTest::newRow("11 restart") << 11 << QVariant(0);
    QTest::newRow("14 save as") << 14 << QVariant(QStringLiteral("x"));
    QTest::newRow("63 ffc auto") << 63 << QVariant(1);
    QTest::newRow("121 vtemp") << 121 << QVariant();
    QTest::newRow("124 toast") << 124 << QVariant(QStringLiteral("hi"));
}

void TestDispatch::unserved_types_get_no_reply()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QSignalSpy to_ui(hub_->get_ui_interation(), &UiInteration::sig_to_ui);
    hub_->get_ui_interation()->slot_from_ui(static_cast<UiInteration::UiSigType_e>(type), value);
    QCOMPARE(to_ui.count(), 0);
    QVERIFY(launcher_.started.isEmpty());
    QCOMPARE(g_debug_lines.filter(QStringLiteral("slot_recieve_from_ui_interation:")).size(), 1);
}

void TestDispatch::scan_counts_cameras()
{
    QSignalSpy to_ui(hub_->get_ui_interation(), &UiInteration::sig_to_ui);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), 5);
    QCOMPARE(to_ui.at(0).at(1).userType(), int(QMetaType::Int));
    QCOMPARE(to_ui.at(0).at(1).toInt(), 1);

    QVERIFY(SimControl::load_both("[module0]\nname=A\n[module1]\nname=B\n[module2]\npid=0x10F9\nvid=0x20B4\nname=C\n"
                                  "[module3]\nvid=0x1234\npid=0x0001\nname=rejected\n"));
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QCOMPARE(to_ui.count(), 2);
    QCOMPARE(to_ui.at(1).at(1).toInt(), 3);
}

void TestDispatch::product_type_name()
{
    QSignalSpy to_ui(hub_->get_ui_interation(), &UiInteration::sig_to_ui);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_PRODUCT_TYPE, 0);
    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), 8);
    QCOMPARE(to_ui.at(0).at(1).toString(), hub_->transfer().product_type());
}

void TestDispatch::language_switch_restarts_with_the_name_stored()
{
    QSignalSpy to_ui(hub_->get_ui_interation(), &UiInteration::sig_to_ui);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_SWITCH_LANG, QStringLiteral("Deutsch"));
    QCOMPARE(to_ui.count(), 0);
    QCOMPARE(launcher_.started.size(), 1);
    QCOMPARE(launcher_.started.at(0).program, QCoreApplication::applicationFilePath());
    QCOMPARE(launcher_.started.at(0).arguments, QCoreApplication::arguments().mid(1));
    QVERIFY(launcher_.started.at(0).settings_then.contains("CurLanguage=Deutsch"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
}

void TestDispatch::user_manual_is_copied_and_opened()
{
    QFile::remove(QStringLiteral("user_manual.pdf"));
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_USER_MANUAL, 0);
    QCOMPARE(launcher_.opened.size(), 1);
    QCOMPARE(launcher_.opened.at(0), QUrl::fromLocalFile(QFileInfo("user_manual.pdf").absoluteFilePath()));
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("user_manual.pdf")});
    QVERIFY(pdfinfo.waitForFinished(30000));
    QCOMPARE(pdfinfo.exitCode(), 0);
    QVERIFY(pdfinfo.readAllStandardOutput().contains("Thermiqa User Manual"));

    // A manual already there is kept as it is.
    QFile file(QStringLiteral("user_manual.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("mine");
    file.close();
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_USER_MANUAL, 0);
    QCOMPARE(launcher_.opened.size(), 2);
    QCOMPARE(QFileInfo(QStringLiteral("user_manual.pdf")).size(), 4);
}

void TestDispatch::codec_installer_is_started()
{
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_INSTALL_CODEC, 0);
    QCOMPARE(launcher_.started.size(), 1);
    QCOMPARE(launcher_.started.at(0).program, QStringLiteral("./drivers/codec/K-Lite_Codec_Pack_1755_Basic.exe"));
    QVERIFY(launcher_.started.at(0).arguments.isEmpty());
}

void TestDispatch::close_ends_the_event_loop()
{
    QTimer::singleShot(0, this, [this] {
        hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_CLOSE_ALL, 0);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
