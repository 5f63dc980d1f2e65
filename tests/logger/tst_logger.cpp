// The process-wide log: line format, level words, the length cut, rotation,
// concurrent writers, the fall-back when a log file cannot be used, the
// lines written before the file, and the program's one call that also feeds
// Qt's categorised message output at the same level.
#include "logger.h"
#include "messagecapture.h"
#include "testworkdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <pty.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* const kLinePattern
    = R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] \[%1\] \[(trace|debug|info|warning|error|critical)\] (.*)$)";

QByteArray read_all(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

// Lines of a log file, each checked to end with CR LF.
QStringList crlf_lines(const QByteArray& content, bool* all_crlf)
{
    *all_crlf = content.endsWith("\r\n") || content.isEmpty();
    QStringList lines;
    for (const QByteArray& line : content.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        if (!line.endsWith('\r')) {
            *all_crlf = false;
        }
        lines << QString::fromUtf8(line.endsWith('\r') ? line.left(line.size() - 1) : line);
    }
    return lines;
}

int g_logger_index = 0;

// Switches the log to a fresh file of its own and returns its path.
QString switch_to_new_file(size_t max_size = 5242880, size_t max_files = 3)
{
    ++g_logger_index;
    const QString dir = QStringLiteral("logs%1").arg(g_logger_index);
    const QString path = dir + QStringLiteral("/rotating-log.txt");
    const bool ok = Logger::instance().use_rotating_file(max_size, max_files, path, QStringLiteral("rotate"));
    if (!ok) {
        // Each switch needs a name of its own in the library's registry.
        Logger::instance().use_rotating_file(
            max_size, max_files, path, QStringLiteral("rotate%1").arg(g_logger_index));
    }
    return path;
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void console_before_the_file();
    void file_starts_with_the_console_lines();
    void console_colours_the_level_word_data();
    void console_colours_the_level_word();
    void level_words_data();
    void level_words();
    void long_text_is_cut();
    void rotation_keeps_three_files();
    void threads_never_interleave();
    void duplicate_name_keeps_the_current_log();
    void unwritable_file_keeps_the_current_log();
    void one_call_writes_the_log_and_the_debug_output();
    void frame_lines_only_when_asked();
    void qt_messages_reach_the_log();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestLogger::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestLogger::console_before_the_file()
{
    // A fresh process, so the console logger is still the one in use.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--console-child") });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QByteArray out = child.readAllStandardOutput();
    bool all_crlf = false;
    const QStringList lines = crlf_lines(out, &all_crlf);
    QVERIFY2(all_crlf, out.constData());
    QCOMPARE(lines.size(), 2);
    const QRegularExpression re(QString::fromLatin1(kLinePattern).arg(QStringLiteral("default")));
    const auto first = re.match(lines.at(0));
    QVERIFY2(first.hasMatch(), qPrintable(lines.at(0)));
    QCOMPARE(first.captured(1), QStringLiteral("info"));
    QCOMPARE(first.captured(2), QStringLiteral("console 7"));
    QCOMPARE(re.match(lines.at(1)).captured(1), QStringLiteral("warning"));
    QVERIFY(!QFile::exists(QStringLiteral("logs/rotating-log.txt")));
}

void TestLogger::file_starts_with_the_console_lines()
{
    // A fresh process: what was logged before the switch to the file is in
    // the file too, first, in order, with its level.
    QDir dir(QDir::current().filePath(QStringLiteral("early")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--early-child") });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(child.readAllStandardOutput().contains("console 7"));
    bool all_crlf = false;
    const QStringList lines
        = crlf_lines(read_all(dir.filePath(QStringLiteral("logs/rotating-log.txt"))), &all_crlf);
    QVERIFY(all_crlf);
    const QRegularExpression re(QString::fromLatin1(kLinePattern).arg(QStringLiteral("rotate")));
    QStringList seen;
    for (const QString& line : lines) {
        const auto match = re.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        seen << match.captured(1) + ' ' + match.captured(2);
    }
    QCOMPARE(seen, QStringList({ "info console 7", "warning second", "error third", "info in the file" }));
}

void TestLogger::console_colours_the_level_word_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("colour"); // the terminal's escape before it
    QTest::newRow("info") << QByteArray("info") << QByteArray("\033[32m");
    QTest::newRow("warning") << QByteArray("warning") << QByteArray("\033[33m\033[1m");
}

void TestLogger::console_colours_the_level_word()
{
    // On a terminal the console marks the level word alone; the rest of the
    // line, and every file line (checked by the line pattern), stays plain.
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, colour);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    QVERIFY(child >= 0);
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        execl(program.constData(), program.constData(), "--console-child", static_cast<char*>(nullptr));
        _exit(127);
    }
    QByteArray out;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof(buffer));
        if (got <= 0) {
            break; // the child has closed the terminal
        }
        out.append(buffer, static_cast<int>(got));
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    close(terminal);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY2(out.contains("] [" + colour + word + "\033[m] "), out.toHex(' ').constData());
    QVERIFY2(out.contains("[default] ["), out.constData());
}

void TestLogger::level_words_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("word"); // empty: nothing is written

    QTest::newRow("debug") << "debug"
                           << "debug";
    QTest::newRow("info") << "info"
                          << "info";
    QTest::newRow("warn") << "warn"
                          << "warning";
    QTest::newRow("error") << "error"
                           << "error";
    QTest::newRow("critical") << "critical"
                              << "critical";
    QTest::newRow("capital Error") << "Error"
                                   << "";
    QTest::newRow("warning spelled out") << "warning"
                                         << "";
    QTest::newRow("trace is not a call level") << "trace"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLogger::level_words()
{
    QFETCH(QString, level);
    QFETCH(QString, word);
    const QString path = switch_to_new_file();
    LOG(level, "value=%d text=%s", 42, "abc");

    bool all_crlf = false;
    const QStringList lines = crlf_lines(read_all(path), &all_crlf);
    QVERIFY(all_crlf);
    if (word.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('|')));
        return;
    }
    QCOMPARE(lines.size(), 1);
    const QRegularExpression re(QString::fromLatin1(kLinePattern).arg(QStringLiteral("rotate(\\d*)")));
    const auto match = re.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    QCOMPARE(match.captured(2), word);
    QCOMPARE(match.captured(3), QStringLiteral("value=42 text=abc"));
}

void TestLogger::long_text_is_cut()
{
    const QString path = switch_to_new_file();
    const QByteArray text(2000, 'x');
    LOG("error", "%s", text.constData());
    // A text with braces and percent signs is written as it stands.
    LOG("error", "%s", "{} {0} %d");
    bool all_crlf = false;
    const QStringList lines = crlf_lines(read_all(path), &all_crlf);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QString(1023, QLatin1Char('x'))));
    QVERIFY(!lines.at(0).endsWith(QString(1024, QLatin1Char('x'))));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("] {} {0} %d")));
}

void TestLogger::rotation_keeps_three_files()
{
    const QString path = switch_to_new_file();
    const QString dir = QFileInfo(path).path();
    const QByteArray text(1000, 'r');
    // About 5.3 MB a round: each round forces one rotation.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 5100; ++i) {
            LOG("debug", "%d %s", round, text.constData());
        }
    }
    LOG("info", "last line");
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files,
        QStringList(
            { "rotating-log.1.txt", "rotating-log.2.txt", "rotating-log.3.txt", "rotating-log.txt" }));
    for (const QString& name : files) {
        QVERIFY(QFileInfo(dir + '/' + name).size() <= 5242880);
    }
    // The newest rotated file holds what came just before the current one.
    QVERIFY(read_all(dir + "/rotating-log.txt").contains("last line"));
    QVERIFY(read_all(dir + "/rotating-log.1.txt").contains("] 4 rrr"));
}

void TestLogger::threads_never_interleave()
{
    const QString path = switch_to_new_file();
    const int kThreads = 6;
    const int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            const QByteArray body(300, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i) {
                LOG("info", "T%d %s", t, body.constData());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    bool all_crlf = false;
    const QStringList lines = crlf_lines(read_all(path), &all_crlf);
    QVERIFY(all_crlf);
    QCOMPARE(lines.size(), kThreads * kLines);
    const QRegularExpression body(QStringLiteral(R"(\] T(\d) ([a-f]{300})$)"));
    for (const QString& line : lines) {
        const auto match = body.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(80)));
        const QChar letter = QChar('a' + match.captured(1).toInt());
        QCOMPARE(match.captured(2), QString(300, letter));
    }
}

void TestLogger::duplicate_name_keeps_the_current_log()
{
    const QString path = switch_to_new_file();
    // The name of the logger just switched to is taken: the switch fails,
    // the log stays where it was and says why.
    const QString taken = QStringLiteral("rotate%1").arg(g_logger_index);
    Logger::instance().use_rotating_file(5242880, 3, path, taken);
    QVERIFY(!Logger::instance().use_rotating_file(5242880, 3, QStringLiteral("other/x.txt"), taken));
    LOG("info", "still here");
    const QByteArray content = read_all(path);
    QVERIFY(content.contains("[error] Logger::use_rotating_file failed: "));
    QVERIFY(content.contains("still here"));
    QVERIFY(!QFile::exists(QStringLiteral("other/x.txt")));
}

void TestLogger::unwritable_file_keeps_the_current_log()
{
    const QString path = switch_to_new_file();
    // A plain file where the folder should be: the log file cannot open.
    QFile blocker(QStringLiteral("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!Logger::instance().use_rotating_file(
        5242880, 3, QStringLiteral("blocked/rotating-log.txt"), QStringLiteral("blocked_logger")));
    QVERIFY(!Logger::instance().use_basic_file(
        QStringLiteral("blocked/basic.txt"), QStringLiteral("blocked_basic")));
    LOG("warn", "after the failed switch");
    const QByteArray content = read_all(path);
    QVERIFY(content.contains("Logger::use_rotating_file failed: "));
    QVERIFY(content.contains("Logger::use_basic_file failed: "));
    QVERIFY(content.contains("[warning] after the failed switch"));
}

void TestLogger::one_call_writes_the_log_and_the_debug_output()
{
    const QString path = switch_to_new_file();
    thermiqa_test::MessageCapture messages;
    TLOG(camera, warn, "value=%d text=%s", 42, "abc");
    // A line whose debug output quotes its string, as QDebug does.
    TLOG_SHOWN(report, error, thermiqa::debug_text("shown", QStringLiteral("quoted")), "plain %s", "quoted");
    const QStringList seen = messages.lines();

    bool all_crlf = false;
    const QStringList lines = crlf_lines(read_all(path), &all_crlf);
    QCOMPARE(lines.size(), 2);
    const QRegularExpression re(QString::fromLatin1(kLinePattern).arg(QStringLiteral("rotate(\\d*)")));
    const auto warn = re.match(lines.at(0));
    QCOMPARE(warn.captured(2), QStringLiteral("warning"));
    QCOMPARE(warn.captured(3), QStringLiteral("value=42 text=abc"));
    const auto error = re.match(lines.at(1));
    QCOMPARE(error.captured(2), QStringLiteral("error"));
    QCOMPARE(error.captured(3), QStringLiteral("plain quoted"));
    // Qt gets the line at its level under the area's category: a warning as
    // a warning, an error as a critical message.
    QCOMPARE(seen,
        QStringList({ QStringLiteral("%1 thermiqa.camera value=42 text=abc").arg(QtWarningMsg),
            QStringLiteral("%1 thermiqa.report shown \"quoted\"").arg(QtCriticalMsg) }));
}

void TestLogger::frame_lines_only_when_asked()
{
    // Lines of every frame are neither in the log nor in Qt's output unless
    // the frames area's debug output is turned on.
    const QString path = switch_to_new_file();
    thermiqa_test::MessageCapture messages;
    TLOG(frames, debug, "frame %d", 1);
    TLOG_VALUES(frames, debug, "frame", 2);
    QCOMPARE(read_all(path), QByteArray());
    QCOMPARE(messages.lines(), QStringList());

    QLoggingCategory::setFilterRules(QStringLiteral("thermiqa.frames.debug=true"));
    TLOG(frames, debug, "frame %d", 3);
    TLOG_VALUES(frames, debug, "frame", 4);
    QLoggingCategory::setFilterRules(QString());
    TLOG(frames, debug, "frame %d", 5);
    const QByteArray content = read_all(path);
    QVERIFY2(content.contains("[debug] frame 3\r\n") && content.contains("[debug] frame 4\r\n"),
        content.constData());
    QVERIFY(!content.contains("frame 5"));
    QCOMPARE(messages.lines(),
        QStringList({ QStringLiteral("%1 thermiqa.frames frame 3").arg(QtDebugMsg),
            QStringLiteral("%1 thermiqa.frames frame 4").arg(QtDebugMsg) }));
}

void TestLogger::qt_messages_reach_the_log()
{
    // Qt's and QML's own messages go to the log at their level and on to
    // the handler before; the program's own lines are not written twice.
    const QString path = switch_to_new_file();
    thermiqa_test::MessageCapture messages;
    thermiqa::log_qt_messages();
    qWarning("plain %s", "warning");
    qCritical("plain critical");
    QMessageLogger(nullptr, 0, nullptr, "qml").debug("from QML");
    QMessageLogger(nullptr, 0, nullptr, "qt.qpa.xcb").info("from Qt");
    TLOG(camera, error, "own %d", 1);
    const QByteArray content = read_all(path);
    bool all_crlf = false;
    QStringList seen;
    const QRegularExpression re(QString::fromLatin1(kLinePattern).arg(QStringLiteral("rotate(\\d*)")));
    for (const QString& line : crlf_lines(content, &all_crlf)) {
        const auto match = re.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        seen << match.captured(2) + ' ' + match.captured(3);
    }
    QCOMPARE(seen,
        QStringList({ "warning plain warning", "error plain critical", "debug from QML",
            "info qt.qpa.xcb: from Qt", "error own 1" }));
    QCOMPARE(messages.count(QStringLiteral("plain warning")), 1);
    QCOMPARE(messages.count(QStringLiteral("own 1")), 1);
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--console-child") == 0) {
        LOG("info", "console %d", 7);
        LOG("warn", "%s", "second");
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "--early-child") == 0) {
        LOG("info", "console %d", 7);
        LOG("warn", "%s", "second");
        TLOG(hub, error, "third");
        Logger::instance().use_rotating_file(
            5242880, 3, QStringLiteral("logs/rotating-log.txt"), QStringLiteral("rotate"));
        LOG("info", "in the file");
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestLogger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logger.moc"
