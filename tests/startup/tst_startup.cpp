// Start-up and its platform pieces: the scale-factor rule, the screen
// metrics, crash dumps from crashing child processes, and a main QML file
// that gives no root object.
#include "application.h"
#include "conversionworker.h"
#include "crashdump.h"
#include "logfile.h"
#include "screenmetrics.h"
#include "testworkdir.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <atomic>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scale_factor_data();
    void scale_factor();
    void desktop_scaling_data();
    void desktop_scaling();
    void screen_ratio_without_scaling();
    void crash_name_matches_local_time_data();
    void crash_name_matches_local_time();
    void crash_leaves_a_dump_data();
    void crash_leaves_a_dump();
    void main_file_without_root_object();
    void log_file_holds_the_whole_start();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestStartup::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestStartup::scale_factor_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QByteArray>("factor");
    QTest::newRow("no scaling") << 1.0 << QByteArray("1.0");
    QTest::newRow("125 %") << 1.25 << QByteArray("0.5");
    QTest::newRow("150 %") << 1.5 << QByteArray("0.5");
    QTest::newRow("200 %") << 2.0 << QByteArray("0.5");
    QTest::newRow("2112 / 1920 (1.1, just below 0.9)") << 2112.0 / 1920.0 << QByteArray("0.5");
    QTest::newRow("2000 / 1920") << 2000.0 / 1920.0 << QByteArray("1.0");
    QTest::newRow("physical below logical") << 0.8 << QByteArray("1.0");
}

void TestStartup::scale_factor()
{
    QFETCH(double, ratio);
    QFETCH(QByteArray, factor);
    QCOMPARE(platform::scale_factor_for_ratio(ratio), factor);
}

void TestStartup::desktop_scaling_data()
{
    QTest::addColumn<QByteArray>("dpi");
    QTest::addColumn<double>("scaling");
    QTest::newRow("unset") << QByteArray() << 1.0;
    QTest::newRow("96") << QByteArray("96") << 1.0;
    QTest::newRow("144") << QByteArray("144\n") << 1.5;
    QTest::newRow("192") << QByteArray("192") << 2.0;
    QTest::newRow("garbage") << QByteArray("abc") << 1.0;
    QTest::newRow("zero") << QByteArray("0") << 1.0;
    QTest::newRow("negative") << QByteArray("-96") << 1.0;
}

void TestStartup::desktop_scaling()
{
    QFETCH(QByteArray, dpi);
    QFETCH(double, scaling);
    QCOMPARE(platform::desktop_scaling_from_dpi(dpi), scaling);
}

void TestStartup::screen_ratio_without_scaling()
{
    // The test display sets no Xft.dpi: physical and logical widths agree.
    QCOMPARE(thermiqa::screen_scale_ratio(), 1.0);
    const platform::ScreenMetrics metrics = platform::read_screen_metrics();
    QVERIFY(metrics.physical_width > 0);
    QCOMPARE(metrics.logical_width, metrics.physical_width);
}

void TestStartup::crash_name_matches_local_time_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::newRow("now") << QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("epoch") << qint64(0);
    QTest::newRow("leap day")
        << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("new year") << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 7), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("far") << QDateTime(QDate(2100, 3, 1), QTime(12, 30, 5, 50), Qt::UTC).toMSecsSinceEpoch();
}

void TestStartup::crash_name_matches_local_time()
{
    QFETCH(qint64, msecs);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs);
    char name[64] = {};
    const int length
        = platform::format_crash_name(msecs / 1000, int(msecs % 1000), local.offsetFromUtc(), name);
    QCOMPARE(QByteArray(name, length),
        ("crash_" + local.toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) + ".dmp").toLatin1());
}

void TestStartup::crash_leaves_a_dump_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("signal");
    QTest::newRow("null pointer") << "segv" << QString::number(SIGSEGV);
    QTest::newRow("unhandled exception") << "throw" << QString::number(SIGABRT);
    QTest::newRow("fault on a worker thread") << "thread" << QString::number(SIGSEGV);
    // The handler needs a stack of its own there: the thread's is used up.
    QTest::newRow("stack overflow on a worker thread") << "overflow" << QString::number(SIGSEGV);
    QTest::newRow("stack overflow in the recorder's conversion worker")
        << "conversion" << QString::number(SIGSEGV);
    // One dump, written whole, when two threads fault at the same moment.
    QTest::newRow("two threads at once") << "two" << QString::number(SIGSEGV);
}

void TestStartup::crash_leaves_a_dump()
{
    QFETCH(QString, how);
    QFETCH(QString, signal);
    QDir dir(QDir::current().filePath(how));
    QVERIFY(dir.mkpath(QStringLiteral(".")));

    QProcess child;
    child.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Under AddressSanitizer the program's own handlers must be allowed.
    // Its alternate signal stacks stay off, so that only the program's own count.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
        QStringLiteral("allow_user_segv_handler=1:handle_segv=1:use_sigaltstack=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--crash"), how });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList dumps = dir.entryList({ QStringLiteral("crash_*.dmp") }, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QVERIFY2(
        QRegularExpression(QStringLiteral(R"(^crash_\d{8}_\d{6}_\d{3}\.dmp$)")).match(dumps.at(0)).hasMatch(),
        qPrintable(dumps.at(0)));
    QFile file(dir.filePath(dumps.at(0)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("signal: ") + signal + '\n'), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("thread: ")));
    QVERIFY(text.contains(QStringLiteral("backtrace:\n")));
    QVERIFY(text.count('\n') > 8); // some frames were written
}

void TestStartup::main_file_without_root_object()
{
    QDir dir(QDir::current().filePath(QStringLiteral("noroot")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QFile broken(dir.filePath(QStringLiteral("broken.qml")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick 2.15\nItem { this is not QML }\n");
    broken.close();

    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--run"), QUrl::fromLocalFile(broken.fileName()).toString() });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 255); // -1
    // The whole teardown ran: the hub logged its end after its start.
    const QByteArray content = thermiqa_test::log_content(dir.path());
    QVERIFY(!content.isEmpty());
    const int init = content.indexOf("[debug] init application\r\n");
    const int end = content.indexOf("[debug] destruct application\r\n");
    QVERIFY(init >= 0);
    QVERIFY(end > init);
}

void TestStartup::log_file_holds_the_whole_start()
{
    // A run in a copy of the run directory, where the camera libraries load,
    // with a language the program does not know and a window that warns and
    // quits. Qt's output is kept to warnings and worse.
    const QString dir = QDir::current().filePath(QStringLiteral("whole"));
    QVERIFY(thermiqa_test::copy_tree(thermiqa_test::staged_run_dir(), dir));
    QSettings module(dir + QStringLiteral("/qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
    module.setValue(QStringLiteral("Lang/CurLanguage"), QStringLiteral("Klingon"));
    module.sync();
    QFile window(dir + QStringLiteral("/quits.qml"));
    QVERIFY(window.open(QIODevice::WriteOnly));
    window.write("import QtQuick 2.15\nItem { Timer { interval: 0; running: true\n"
                 "onTriggered: { console.warn(\"window warns\"); Qt.quit() } } }\n");
    window.close();

    QProcess child;
    child.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--run"), QUrl::fromLocalFile(window.fileName()).toString() });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);

    // The lines the hub's members write while they are built, before the
    // hub sets the log file, are in it, before the hub's own first line.
    const QByteArray content = thermiqa_test::log_content(dir);
    const int versions = content.indexOf("[debug] Qm310UvcTransferAsic_384_640 libthermstream version:");
    const int init = content.indexOf("[debug] init application\r\n");
    QVERIFY2(versions >= 0 && init > versions, content.constData());
    QVERIFY(content.contains("[debug] Qm310UvcTransferAsic_384_640 libthermcmd version:"));
    QVERIFY(content.contains("[debug] Temperature::get_correct_table finished"));
    // Every line with its level, the window's own as well.
    QVERIFY(content.contains("[error] unknown language!\r\n"));
    QVERIFY(content.contains("[warning] window warns\r\n"));
    // Qt is given the same levels: the error alone passes the rules.
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(errors.contains("critical thermiqa.ui: unknown language!"), errors.constData());
    QVERIFY2(errors.contains("warning qml: window warns"), errors.constData());
    QVERIFY2(!errors.contains("init application"), errors.constData());
}

namespace {

volatile long g_depth_left = 1L << 40; // never reached: the stack ends first

// Each call takes a kilobyte of stack the compiler cannot fold away.
__attribute__((noinline)) long use_up_the_stack(volatile char* caller)
{
    volatile char frame[1024];
    frame[0] = caller ? static_cast<char>(caller[0] + 1) : 0;
    if (--g_depth_left == 0) {
        return frame[0];
    }
    return use_up_the_stack(frame) + frame[1];
}

[[noreturn]] void crash(const char* how)
{
    platform::install_crash_dump();
    if (qstrcmp(how, "overflow") == 0) {
        // A thread of the program's own, as the program starts them.
        std::thread worker([] {
            const platform::ThreadCrashStack crash_stack;
            use_up_the_stack(nullptr);
        });
        worker.join();
    }
    if (qstrcmp(how, "conversion") == 0) {
        // The recorder's own worker, running a job that uses up its stack.
        ConversionWorker worker;
        worker.start([] { use_up_the_stack(nullptr); });
        worker.wait();
    }
    if (qstrcmp(how, "two") == 0) {
        std::atomic<int> ready { 0 };
        const auto fault = [&ready] {
            const platform::ThreadCrashStack crash_stack;
            ++ready;
            while (ready.load() < 2) { }
            std::raise(SIGSEGV);
        };
        std::thread first(fault);
        std::thread second(fault);
        first.join();
        second.join();
    }
    if (qstrcmp(how, "throw") == 0) {
        throw std::runtime_error("nobody catches this");
    }
    if (qstrcmp(how, "thread") == 0) {
        std::thread worker([] { std::raise(SIGSEGV); });
        worker.join();
    }
    // An unmapped address that is not null (the undefined-behaviour checks
    // would stop a null store first).
    volatile int* nowhere = reinterpret_cast<volatile int*>(std::uintptr_t(64));
    *nowhere = 1;
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--crash") == 0) {
        crash(argv[2]);
    }
    if (argc > 2 && qstrcmp(argv[1], "--run") == 0) {
        const QUrl url(QString::fromLocal8Bit(argv[2]));
        int app_argc = 1;
        return thermiqa::run_application(app_argc, argv, url);
    }
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
