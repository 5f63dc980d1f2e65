// The album on a disk that answers slowly, or not for a while (a memory card
// or a share): the window keeps its live picture and answers while the files
// are written, and every file arrives whole, once, in order. The disk is a
// pass-through FUSE file system whose every access waits (slowfs); the real
// main window over the hub and the simulated camera.
#include "centermodule.h"
#include "hubmessages.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "stagedfile.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Each access to the album's folder waits this long: a card that answers
// in seconds.
constexpr int kSlowAccessMs = 3000;
// The longest the window's thread may be held while the album waits: well
// under one access, so that no access was waited for there. The window's
// own work keeps under 100 ms on an idle machine (the figure is logged);
// on a machine loaded with other builds its frames alone take up to 150 ms.
constexpr qint64 kLongestPauseMs = 500;

// The bound of a check whose folder takes `access_ms` an access: the figure
// above in a build as slow as this one (a sanitizer build holds the window
// several times as long for the same work), and always under two accesses,
// so that an operation waited for on the window's thread still fails it.
qint64 pause_bound_ms(int access_ms)
{
    return std::min(static_cast<qint64>(kLongestPauseMs * thermiqa_test::build_slowdown()),
        static_cast<qint64>(access_ms) * 9 / 5);
}

// Records the longest gap between the ticks of a timer on the window's
// thread (the longest time the thread did not serve its events) until the
// hub gives its first answer of `until`: the window's own drawing of the
// answer (its toast, the thumbnail) is the same whatever the disk, and is
// not what waits for it.
class PauseMeter
{
public:
    PauseMeter(CenterModule& hub, UiInteration::UiSigType_e until)
    {
        QObject::connect(hub.get_ui_interation(), &UiInteration::sig_to_ui, &timer_,
            [this, until](UiInteration::UiSigType_e type, const QVariant&) {
                if (type == until) {
                    timer_.stop();
                }
            });
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            const qint64 gap_ms = clock_.restart();
            longest_ms_ = qMax(longest_ms_, gap_ms);
            if (gap_ms >= 40) {
                long_gaps_ << QStringLiteral("%1 ms at %2 ms").arg(gap_ms).arg(since_.elapsed());
            }
        });
        clock_.start();
        since_.start();
        timer_.start();
    }
    qint64 longest_ms() const { return longest_ms_; }
    // The gaps of 40 ms and more, with when they ended.
    QString long_gaps() const { return long_gaps_.join(QStringLiteral(", ")); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer since_;
    qint64 longest_ms_ = 0;
    QStringList long_gaps_;
};

// Whether djpeg decodes the whole file.
bool decodes(const QString& path)
{
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"),
        { QStringLiteral("-pnm"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path });
    return djpeg.waitForFinished(30000) && djpeg.exitStatus() == QProcess::NormalExit && djpeg.exitCode() == 0
        && djpeg.readAllStandardError().isEmpty();
}

// Whether ffprobe reads every frame of the video without a complaint, and
// how many it holds.
int whole_frames(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            path });
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitStatus() != QProcess::NormalExit
        || ffprobe.exitCode() != 0 || !ffprobe.readAllStandardError().isEmpty()) {
        return -1;
    }
    return ffprobe.readAllStandardOutput().trimmed().toInt();
}

bool is_mounted(const QString& folder)
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray entry = ' ' + QFile::encodeName(folder) + ' ';
    return mounts.readAll().contains(entry);
}

} // namespace

class TestE2eSlowDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void snapshot_on_a_slow_album_leaves_the_window_answering();
    void quick_snapshots_on_a_slow_album_arrive_whole_and_in_order();
    void album_work_on_a_slow_card_leaves_the_window_answering_data();
    void album_work_on_a_slow_card_leaves_the_window_answering();
    void recording_on_a_slow_album_leaves_the_window_answering();

private:
    // Every access to the card waits `delay_ms` from now on.
    void set_delay(int delay_ms);
    // The album's files that match `pattern` in the card's own folder (read
    // past the slow file system), by name.
    QStringList card_files(const QString& pattern) const;

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    QProcess slowfs_;
    QString card_;
    QString backing_;
    QString control_;
    QString skip_reason_;
};

void TestE2eSlowDisk::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
#ifndef SLOWFS
    skip_reason_
        = QStringLiteral("slowfs was not built: the FUSE library's headers (libfuse-dev) are missing");
#else
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        skip_reason_ = QStringLiteral("no /dev/fuse: this machine offers no FUSE file system");
        return;
    }
    card_ = QDir::current().absoluteFilePath(QStringLiteral("card"));
    backing_ = QDir::current().absoluteFilePath(QStringLiteral("card_backing"));
    control_ = QDir::current().absoluteFilePath(QStringLiteral("card_delay_ms"));
    QVERIFY(QDir().mkpath(card_) && QDir().mkpath(backing_));
    set_delay(0);
    slowfs_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Nothing cached in the kernel: every access reaches the file system.
    slowfs_.start(QStringLiteral(SLOWFS),
        { backing_, control_, card_, QStringLiteral("-f"), QStringLiteral("-o"),
            QStringLiteral("entry_timeout=0,attr_timeout=0,negative_timeout=0") });
    if (!slowfs_.waitForStarted(10000) || !QTest::qWaitFor([this] { return is_mounted(card_); }, 10000)) {
        skip_reason_
            = QStringLiteral("slowfs could not mount a FUSE file system here: ") + slowfs_.errorString();
        slowfs_.kill();
        slowfs_.waitForFinished(5000);
    }
#endif
}

void TestE2eSlowDisk::init()
{
    if (!skip_reason_.isEmpty()) {
        QSKIP(qUtf8Printable(skip_reason_));
    }
    set_delay(0);
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    QDir(backing_ + QStringLiteral("/album")).removeRecursively();
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    // The album on the card, as the album page names it.
    const QString album = card_ + QStringLiteral("/album");
    thermiqa_test::send(program_->hub(), UiInteration::UI_CAP_PATH, QUrl::fromLocalFile(album).toString());
    QTRY_COMPARE_WITH_TIMEOUT(program_->hub().capture().folder(), album, 15000);
    program_->hold_toasts();
}

void TestE2eSlowDisk::cleanup()
{
    // The card answers again, so that what still waits is written.
    set_delay(0);
    program_.reset();
}

void TestE2eSlowDisk::cleanupTestCase()
{
    if (slowfs_.state() == QProcess::NotRunning) {
        return;
    }
    set_delay(0);
    QProcess::execute(QStringLiteral("fusermount"), { QStringLiteral("-u"), card_ });
    if (!slowfs_.waitForFinished(10000)) {
        slowfs_.kill();
        slowfs_.waitForFinished(5000);
    }
}

void TestE2eSlowDisk::set_delay(int delay_ms)
{
    QFile control(control_);
    QVERIFY(control.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(control.write(QByteArray::number(delay_ms)) > 0);
}

QStringList TestE2eSlowDisk::card_files(const QString& pattern) const
{
    return QDir(backing_ + QStringLiteral("/album"))
        .entryList({ pattern }, QDir::Files | QDir::Hidden, QDir::Name);
}

// One snapshot into an album whose every access takes seconds: the window's
// thread is never held for it, the user hears that the disk does not answer
// once the write has waited for five seconds, and the snapshot's answer
// comes when it is written, whole.
void TestE2eSlowDisk::snapshot_on_a_slow_album_leaves_the_window_answering()
{
    thermiqa_test::MessageLog told(program_->hub());
    set_delay(kSlowAccessMs);
    const qint64 bound_ms = pause_bound_ms(kSlowAccessMs);
    PauseMeter meter(program_->hub(), UiInteration::UI_CAP_START);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_VERIFY_WITH_TIMEOUT(told.first(UiInteration::UI_CAP_START).isValid(), 240000);
    const qint64 longest_ms = meter.longest_ms();
    set_delay(0);
    qInfo("the window's longest pause: %lld ms (%s)", static_cast<long long>(longest_ms),
        qUtf8Printable(meter.long_gaps()));

    QCOMPARE(told.first(UiInteration::UI_CAP_START), QVariant(true));
    QVERIFY2(longest_ms < bound_ms, qPrintable(QStringLiteral("the window paused %1 ms").arg(longest_ms)));
    const QList<QVariant> toasts = thermiqa_test::values_of(told, UiInteration::UI_SIG_COMMON_TOAST);
    QCOMPARE(toasts.count(QVariant(
                 QStringLiteral("The album's disk does not answer; the snapshot is written when it does"))),
        1);
    const QStringList snapshots = card_files(QStringLiteral("Cap_*.jpg"));
    QCOMPARE(snapshots.size(), 1);
    QVERIFY(decodes(backing_ + QStringLiteral("/album/") + snapshots.first()));
    QCOMPARE(card_files(thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*')), QStringList());
}

// Snapshots asked for one after another while the album is slow: one file
// for each, in the order asked (their names hold when they were taken), each
// whole, and the window never held.
void TestE2eSlowDisk::quick_snapshots_on_a_slow_album_arrive_whole_and_in_order()
{
    thermiqa_test::MessageLog told(program_->hub());
    set_delay(kSlowAccessMs / 6);
    const qint64 bound_ms = pause_bound_ms(kSlowAccessMs / 6);
    PauseMeter meter(program_->hub(), UiInteration::UI_CAP_START);
    constexpr int kShots = 3;
    for (int i = 0; i < kShots; ++i) {
        QVERIFY(program_->click(QStringLiteral("btn_cap")));
        QTest::qWait(150);
    }
    QTRY_COMPARE_WITH_TIMEOUT(thermiqa_test::count_type(told, UiInteration::UI_CAP_START), kShots, 240000);
    const qint64 longest_ms = meter.longest_ms();
    set_delay(0);
    qInfo("the window's longest pause: %lld ms (%s)", static_cast<long long>(longest_ms),
        qUtf8Printable(meter.long_gaps()));

    QCOMPARE(
        thermiqa_test::values_of(told, UiInteration::UI_CAP_START), QList<QVariant>({ true, true, true }));
    QVERIFY2(longest_ms < bound_ms, qPrintable(QStringLiteral("the window paused %1 ms").arg(longest_ms)));
    const QStringList snapshots = card_files(QStringLiteral("Cap_*.jpg"));
    QCOMPARE(snapshots.size(), kShots);
    // Written in the order taken: the newer name is the newer file.
    QDateTime previous;
    for (const QString& name : snapshots) {
        const QString path = backing_ + QStringLiteral("/album/") + name;
        QVERIFY2(decodes(path), qPrintable(name));
        const QDateTime changed = QFileInfo(path).lastModified();
        QVERIFY2(!previous.isValid() || changed >= previous, qPrintable(name));
        previous = changed;
    }
    QCOMPARE(card_files(thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*')), QStringList());
}

void TestE2eSlowDisk::album_work_on_a_slow_card_leaves_the_window_answering_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QStringList>("files_after");
    const QString album = card_ + QStringLiteral("/album");
    QTest::newRow("album folder asked") << int(UiInteration::UI_CAP_PATH) << QVariant(QString())
                                        << QVariant(album) << QStringList { "a.jpg" };
    QTest::newRow("rename") << int(UiInteration::UI_CAP_RENAME) << QVariant(QVariantList { "a.jpg", "b.jpg" })
                            << QVariant(true) << QStringList { "b.jpg" };
    QTest::newRow("removal") << int(UiInteration::UI_CAP_REMOVE) << QVariant(QStringList { "a.jpg" })
                             << QVariant(true) << QStringList();
}

// What the album page asks of the album (its folder, a rename, a removal)
// while the card takes a second for each access: answered when done, the
// window never held meanwhile.
void TestE2eSlowDisk::album_work_on_a_slow_card_leaves_the_window_answering()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, answer);
    QFETCH(QStringList, files_after);
    QFile file(backing_ + QStringLiteral("/album/a.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("picture") == 7);
    file.close();
    thermiqa_test::MessageLog told(program_->hub());
    const auto message = static_cast<UiInteration::UiSigType_e>(type);
    set_delay(kSlowAccessMs / 3);
    const qint64 bound_ms = pause_bound_ms(kSlowAccessMs / 3);
    PauseMeter meter(program_->hub(), message);
    thermiqa_test::send(program_->hub(), message, value);
    QTRY_VERIFY_WITH_TIMEOUT(told.first(message).isValid(), 120000);
    const qint64 longest_ms = meter.longest_ms();
    set_delay(0);
    qInfo("the window's longest pause: %lld ms (%s)", static_cast<long long>(longest_ms),
        qUtf8Printable(meter.long_gaps()));

    QCOMPARE(told.first(message), answer);
    QVERIFY2(longest_ms < bound_ms, qPrintable(QStringLiteral("the window paused %1 ms").arg(longest_ms)));
    QCOMPARE(card_files(QStringLiteral("*.jpg")), files_after);
}

// A short recording on a card that takes half a second for each access:
// its thumbnail and the clean-up at its end wait for the card off the
// window's thread, and the stop is answered once the video is closed, whole,
// beside its thumbnail. The start still makes the file on the window's
// thread, so the card turns slow as the start is answered, before the first
// picture comes.
void TestE2eSlowDisk::recording_on_a_slow_album_leaves_the_window_answering()
{
    thermiqa_test::MessageLog told(program_->hub());
    const QMetaObject::Connection slow_down = connect(program_->hub().get_ui_interation(),
        &UiInteration::sig_to_ui, this, [this](UiInteration::UiSigType_e type, const QVariant&) {
            if (type == UiInteration::UI_REC_START) {
                set_delay(kSlowAccessMs / 6);
            }
        });
    const qint64 bound_ms = pause_bound_ms(kSlowAccessMs / 6);
    PauseMeter meter(program_->hub(), UiInteration::UI_REC_STOP);
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY_WITH_TIMEOUT(told.first(UiInteration::UI_REC_START).isValid(), 15000);
    disconnect(slow_down);
    QCOMPARE(told.first(UiInteration::UI_REC_START), QVariant(true));
    QTest::qWait(1500);
    QVERIFY(program_->click(QStringLiteral("item_record_btn")));
    QTRY_VERIFY_WITH_TIMEOUT(told.first(UiInteration::UI_REC_STOP).isValid(), 240000);
    const qint64 longest_ms = meter.longest_ms();
    // Looked at as the stop is told, before the card answers quickly again.
    const QStringList videos = card_files(QStringLiteral("Rec_*.mp4"));
    const QStringList thumbnails = QDir(backing_ + QStringLiteral("/album/thumbnail"))
                                       .entryList({ QStringLiteral("thumbnail_Rec_*.jpg") }, QDir::Files);
    set_delay(0);
    qInfo("the window's longest pause: %lld ms (%s)", static_cast<long long>(longest_ms),
        qUtf8Printable(meter.long_gaps()));

    QCOMPARE(told.first(UiInteration::UI_REC_STOP), QVariant(true));
    QVERIFY2(longest_ms < bound_ms, qPrintable(QStringLiteral("the window paused %1 ms").arg(longest_ms)));
    QCOMPARE(videos.size(), 1);
    QVERIFY2(
        whole_frames(backing_ + QStringLiteral("/album/") + videos.first()) > 0, qPrintable(videos.first()));
    QCOMPARE(
        thumbnails, QStringList { QStringLiteral("thumbnail_") + videos.first() + QStringLiteral(".jpg") });
    QVERIFY(decodes(backing_ + QStringLiteral("/album/thumbnail/") + thumbnails.first()));
    // Neither the recorder's marker nor a staged file is left.
    QCOMPARE(card_files(QStringLiteral(".thermiqa_rec_*")), QStringList());
    QCOMPARE(card_files(thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*')), QStringList());
    QCOMPARE(QDir(backing_ + QStringLiteral("/album/thumbnail"))
                 .entryList(
                     { thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden),
        QStringList());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eSlowDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_slowdisk.moc"
