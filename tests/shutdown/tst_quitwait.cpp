// Closing the window or switching the language while a camera command waits:
// the program ends at once, without spinning through the command's time-out
// and without releasing the camera under the running command. The program
// runs as a child process so that its end and its CPU time can be measured.
#include "application.h"
#include "centermodule.h"
#include "cmdthread.h"
#include "launcher.h"
#include "logfile.h"
#include "recordinglauncher.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The module answers a gain switch after 20 s (its time-out is 10 s).
constexpr int kCommandDelayMs = 20000;

double monotonic_s()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double cpu_s(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts nothing: the language switch would start the program again.
// The child: a camera streams, a gain switch waits for the slow module, and
// `message` (0 close, 1 language) arrives during that wait.
int run_child(int argc, char** argv, UiInteration::UiSigType_e message)
{
    QApplication app(argc, argv);
    thermiqa_test::RecordingLauncher no_launcher;
    platform::set_launcher(&no_launcher);
    SimControl::reset_both();
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    // The camera chosen as the front end chooses it: streaming, commands bound.
    if (hub.transfer().scan() < 1) {
        return 3;
    }
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    if (!hub.transfer().is_streaming()) {
        return 4;
    }
    SimControl::handles().force_delay("basic_prop_tpd_sel_gain", kCommandDelayMs);
    QTimer::singleShot(0, &hub, [relay] { relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_GAIN, 1); });
    QTimer::singleShot(500, &hub, [relay, message] {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        // What the parent measures from: the moment of the close and the CPU used so far.
        printf("closing %.6f %.6f\n", monotonic_s(), cpu_s(usage));
        fflush(stdout);
        relay->slot_from_ui(message,
            message == UiInteration::UI_SYS_SIG_SWITCH_LANG ? QVariant(QStringLiteral("English"))
                                                            : QVariant(0));
    });
    return thermiqa::end_application(hub, app.exec());
}

} // namespace

class TestQuitWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quit_during_a_command_data();
    void quit_during_a_command();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestQuitWait::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestQuitWait::quit_during_a_command_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("window closed") << int(UiInteration::UI_SYS_SIG_CLOSE_ALL);
    QTest::newRow("language switched") << int(UiInteration::UI_SYS_SIG_SWITCH_LANG);
}

void TestQuitWait::quit_during_a_command()
{
    QFETCH(int, message);
    QFile::remove(QString::fromLatin1(thermiqa_test::kLogFile));
    int out[2] = { -1, -1 };
    QCOMPARE(pipe(out), 0);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray argument = "--child=" + QByteArray::number(message);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        execl(program.constData(), program.constData(), argument.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(out[1]);

    // The child's line about the close (among its console log lines); then
    // its end, with its CPU time.
    QByteArray output;
    QByteArray said;
    char buffer[4096];
    for (ssize_t got = 0; said.isEmpty() && (got = read(out[0], buffer, sizeof(buffer))) > 0;) {
        output.append(buffer, static_cast<int>(got));
        const int at = output.indexOf("closing ");
        if (at >= 0 && output.indexOf('\n', at) > at) {
            said = output.mid(at, output.indexOf('\n', at) - at);
        }
    }
    int status = 0;
    rusage usage {};
    pid_t ended = 0;
    const double give_up = monotonic_s() + 60.0;
    while ((ended = wait4(child, &status, WNOHANG, &usage)) == 0 && monotonic_s() < give_up) {
        usleep(5000);
    }
    const double end_s = monotonic_s();
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ::close(out[0]);
    QCOMPARE(ended, child);
    QVERIFY2(WIFEXITED(status), qPrintable(QString::number(status)));
    QCOMPARE(WEXITSTATUS(status), 0);

    const QList<QByteArray> fields = said.trimmed().split(' ');
    QVERIFY2(fields.size() == 3 && fields.at(0) == "closing", said.constData());
    const double closing_s = fields.at(1).toDouble();
    const double cpu_before_s = fields.at(2).toDouble();
    // Ends long before the command's own time-out would let it, and does not
    // spin meanwhile; a busy machine may take a few seconds over the ending.
    const double command_timeout_s = CmdThread::timeout_ms(CMD_SET_GAIN) / 1000.0;
    QVERIFY(command_timeout_s >= 4.0);
    QVERIFY2(end_s - closing_s < command_timeout_s / 2, qPrintable(QString::number(end_s - closing_s)));
    QVERIFY2(cpu_s(usage) - cpu_before_s < 0.5, qPrintable(QString::number(cpu_s(usage) - cpu_before_s)));

    const QByteArray lines = thermiqa_test::log_content();
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.contains("[error] CmdThread::do_cmd() wait ended, the application quits"));
    QVERIFY(lines.contains("[warning] application ends while a camera command runs"));
    QVERIFY(!lines.contains("cmd stuck"));
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrncmp(argv[1], "--child=", 8) == 0) {
        return run_child(argc, argv, static_cast<UiInteration::UiSigType_e>(atoi(argv[1] + 8)));
    }
    QCoreApplication app(argc, argv);
    TestQuitWait test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitwait.moc"
