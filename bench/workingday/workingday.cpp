// The memory of an inspector's working day in one run of the program: the
// real window and hub on the simulated camera, worked with the mouse. Each
// cycle picks the camera again, changes the palette, draws a point, a line,
// a rectangle and a circle, every other cycle records a curve and saves its
// workbook, takes a snapshot, records a video, plays it in the album's
// player to its end, opens the snapshot and writes its PDF report. After
// each report (and a short settle) it prints the resident memory and the
// heap blocks in use, and at the end the slopes over the last cycles.
//
//   bench_workingday [cycles] [recording seconds...]   (under xvfb-run; see workingday.sh)
//
// The recording lengths, one a cycle in turn, default to 5..8 s; the curve
// lasts 5 s in odd cycles and 7 s in even ones.
#include "albumthumbnails.h"
#include "heap.h"
#include "launcher.h"
#include "programundertest.h"
#include "testworkdir.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStyleHints>
#include <QUrl>
#include <QtTest/QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using thermiqa_test::album_files;

// The desktop's viewer is not started for the reports.
class QuietLauncher : public platform::Launcher
{
public:
    // Both overrides report success without starting anything, so the report step and
    // Capture::open_file carry on as if the desktop had opened the file.
    bool start_detached(const QString&, const QStringList&) override { return true; }
    bool open_url(const QUrl&) override { return true; }
};

// One printed row per cycle; a field left at -1 could not be read (an unreadable /proc status, no
// mallinfo2, or no thumbnail provider found).
struct Sample
{
    int cycle;
    double seconds;
    double rss_mib;
    double anon_mib;
    double heap_mib; // blocks in use
    double free_mib; // freed, kept by the C library
    double thumbs_mib; // the album's bounded cache of tiles, part of the heap in use
};

// Reads /proc/self/status and returns the first number after `key`, turned from kB into MiB, or -1
// when the file cannot be opened or has no such line; for example "VmRSS:   204800 kB" gives
// 204800 / 1024 = 200.
double status_mib(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            // The text after the key is trimmed and split on spaces, so value(0) is the number and
            // the trailing unit is dropped.
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

Sample sample(int cycle, double seconds, const AlbumThumbnails* thumbnails)
{
    // The three heap fields start at -1 and stay so where the C library cannot report them.
    Sample s { cycle, seconds, status_mib("VmRSS:"), status_mib("RssAnon:"), -1, -1, -1 };
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    // Blocks in use are the arena's allocated bytes plus the bytes held in mmapped blocks, which
    // the arena count leaves out.
    s.heap_mib = double(info.uordblks + info.hblkhd) / 1048576.0;
    s.free_mib = double(info.fordblks) / 1048576.0;
#endif
    // Null when the engine has no AlbumThumbnails provider under its name, and the column then
    // reads -1.
    s.thumbs_mib = thumbnails ? double(thumbnails->cached_bytes()) / 1048576.0 : -1;
    return s;
}

// Least-squares slope of y over the cycle number.
double slope(const std::vector<Sample>& samples, double Sample::*y)
{
    // Uses slope = (n·Σxy − Σx·Σy) / (n·Σx² − (Σx)²); for cycles 1, 2, 3 with y 10, 12, 14 this
    // gives n=3, Σx=6, Σy=36, Σx²=14, Σxy=76, d=42−36=6, slope=(228−216)/6=2.
    const double n = double(samples.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        sx += s.cycle;
        sy += s.*y;
        sxx += double(s.cycle) * s.cycle;
        sxy += s.cycle * (s.*y);
    }
    // The denominator is zero when there is one sample or all samples share one cycle, and the
    // slope is then reported as 0.
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

class Day
{
public:
    explicit Day(thermiqa_test::ProgramUnderTest& program)
        : program_(program)
    {
    }

    // Always returns false, so `step || fail(...)` stays false when the step failed and prints why
    // on stderr.
    static bool fail(const char* what, const QString& detail = QString())
    {
        std::fprintf(stderr, "workingday: %s %s\n", what, qPrintable(detail));
        return false;
    }

    // Runs the event loop until the condition holds or the timeout passes (20 s unless given), so
    // the program under test keeps working while the bench waits.
    bool wait_for(const std::function<bool()>& condition, int timeout_ms = 20000)
    {
        return QTest::qWaitFor(condition, timeout_ms);
    }

    // Apart from the last click, so that no two make a double click.
    void pause() { QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50); }

    // The pause comes before the click, so that two clicks in a row on the same item are never
    // taken as a double click.
    bool click(const QString& name)
    {
        pause();
        return program_.click(name) || fail("no click on", name);
    }

    bool opened(const QString& popup)
    {
        // The object is looked up on every poll, since the popup may not exist until the program
        // creates it.
        return wait_for([this, popup] {
            QObject* target = program_.object(popup);
            return target && target->property("opened").toBool();
        }) || fail("never opened:", popup);
    }

    bool visible(const QString& name)
    {
        return wait_for([this, name] {
            QQuickItem* target = program_.item(name);
            return target && target->isVisible();
        }) || fail("never visible:", name);
    }

    bool camera()
    {
        // The two flags are passed together to select_camera; a failure ends the cycle with "no
        // camera".
        return program_.select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered
                   | thermiqa_test::ProgramUnderTest::OverlaySized)
            || fail("no camera");
    }

    bool palette(int cycle)
    {
        static const char* const names[]
            = { "Ironbow", "Rainbow", "WhiteHot", "Lava", "BlackHot", "Jungle", "RedHot", "Aurora" };
        // Turns through eight entries by cycle % 8: cycle 1 picks "palette_Rainbow", and cycle 8
        // picks "palette_Ironbow".
        const QString entry = QStringLiteral("palette_") + QLatin1String(names[cycle % 8]);
        QObject* menu = program_.object(QStringLiteral("palette_menu"));
        // Order matters: the menu must be open and a frame drawn before its entry is clicked, and
        // the step only ends once the menu has closed again.
        return click(QStringLiteral("tool_palette")) && opened(QStringLiteral("palette_menu"))
            && program_.wait_for_frames() && click(entry)
            && (wait_for([menu] { return !menu->property("opened").toBool(); }) || fail("menu stays", entry));
    }

    // A press, a few moves and a release, as a hand drags.
    void drag(const QPoint& from, const QPoint& to)
    {
        QQuickWindow* window = program_.window();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            // Four moves at quarter steps, 20 ms apart; a drag from (0,0) to (40,80) moves through
            // (10,20), (20,40), (30,60) and (40,80).
            QTest::mouseMove(window, from + (to - from) * i / 4, 20);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 20);
    }

    // The shapes of the cycle before are deleted, then one of each kind is
    // drawn over the scene.
    bool shapes()
    {
        QObject* overlay = program_.object(QStringLiteral("painter"));
        if (!overlay) {
            return fail("no overlay");
        }
        // The delete tool is used only when shapes remain; its confirm button must be visible, the
        // popup open and a frame drawn before the confirm is clicked.
        if (!overlay->property("typeRecord").toList().isEmpty()) {
            if (!click(QStringLiteral("tool_delete")) || !visible(QStringLiteral("delete_popup_confirm"))
                || !opened(QStringLiteral("delete_popup")) || !program_.wait_for_frames()
                || !click(QStringLiteral("delete_popup_confirm"))
                || !(wait_for([overlay] { return overlay->property("typeRecord").toList().isEmpty(); })
                    || fail("shapes stay"))) {
                return false;
            }
        }
        struct Shape
        {
            const char* tool;
            double x1, y1, x2, y2; // picture pixels; a point uses the first pair
        };
        static const Shape kinds[] = {
            { "tool_point", 232, 160, 0, 0 },
            { "tool_line", 20, 120, 90, 175 },
            { "tool_rect", 165, 25, 215, 100 },
            { "tool_arc", 128, 110, 150, 110 },
        };
        // Counts the entries that typeRecord must hold, since the list was emptied above and each
        // tool should add exactly one.
        int drawn = 0;
        for (const Shape& shape : kinds) {
            if (!click(QLatin1String(shape.tool))) {
                return false;
            }
            if (!program_.wait_for_frames()) {
                return fail("no frames");
            }
            pause();
            // A point is a single click at its first pair; every other kind is dragged from the
            // first pair to the second.
            if (QByteArray(shape.tool) == "tool_point") {
                QTest::mouseClick(
                    program_.window(), Qt::LeftButton, Qt::NoModifier, program_.at_pixel(shape.x1, shape.y1));
            } else {
                // at_pixel maps picture pixels to window coordinates, so the shapes land on the
                // same picture spots whatever the window size.
                drag(program_.at_pixel(shape.x1, shape.y1), program_.at_pixel(shape.x2, shape.y2));
            }
            ++drawn;
            if (!wait_for(
                    [overlay, drawn] { return overlay->property("typeRecord").toList().size() == drawn; })) {
                return fail("shape not drawn:", QLatin1String(shape.tool));
            }
        }
        // Back to no tool, so that later clicks on the picture draw nothing.
        return click(QStringLiteral("tool_point"));
    }

    QStringList workbooks() const
    {
        // A relative folder, inside the temporary working directory that main enters.
        return QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") }, QDir::Files);
    }

    bool curve(int seconds)
    {
        QObject* panel = program_.object(QStringLiteral("bottom_menu"));
        if (!panel) {
            return fail("no curve panel");
        }
        // The panel is expanded only when collapse_checked is false.
        if (!panel->property("collapse_checked").toBool() && !click(QStringLiteral("curve_expand"))) {
            return false;
        }
        // Counts the workbooks before recording, so that only a new workbook counts as the curve's
        // result.
        const int books = workbooks().size();
        if (!click(QStringLiteral("curve_record")) || !(wait_for([panel] {
                return panel->property("record_checked").toBool();
            }) || fail("curve never recording"))
            || !(
                wait_for([panel, seconds] { return panel->property("recordTime").toInt() >= seconds; }, 60000)
                || fail("curve never long enough"))
            || !click(QStringLiteral("curve_record"))
            || !(wait_for([this, books] { return workbooks().size() > books; }) || fail("no workbook"))) {
            return false;
        }
        return true;
    }

    bool snapshot()
    {
        // Counts snapshots before the click, so that only a new file ends the wait.
        const int before = album_files(QStringLiteral("Cap_*.jpg")).size();
        return click(QStringLiteral("btn_cap")) && (wait_for([before] {
            return album_files(QStringLiteral("Cap_*.jpg")).size() > before;
        }) || fail("no snapshot"));
    }

    bool record(int seconds)
    {
        const int before = album_files(QStringLiteral("Rec_*.mp4")).size();
        // The recording's clock text to wait for, padded to two digits: 5 s gives "0:00:05".
        const QString until = QStringLiteral("0:00:%1").arg(seconds, 2, 10, QLatin1Char('0'));
        QQuickItem* time = nullptr;
        return click(QStringLiteral("btn_rec")) && visible(QStringLiteral("record_time_text"))
            && (time = program_.item(QStringLiteral("record_time_text")))
            && (wait_for([time, until] { return time->property("text").toString() == until; }, 60000)
                || fail("recording never reached", until))
            && click(QStringLiteral("item_record_btn"))
            && (wait_for([before] { return album_files(QStringLiteral("Rec_*.mp4")).size() > before; }, 30000)
                || fail("no recording"));
    }

    static QString newest(const QString& pattern)
    {
        QStringList files = album_files(pattern);
        files.sort();
        // Sorted by name, the last file is the newest when names carry a timestamp, as the Cap_
        // names written by Capture::take_shot do; an empty list gives an empty string.
        return files.value(files.size() - 1);
    }

    // The album, then the tile of the file opened with a double click once
    // its thumbnail shows.
    bool open_from_album(const QString& file)
    {
        if (!click(QStringLiteral("btn_photo_album")) || !visible(QStringLiteral("photo_album"))) {
            return false;
        }
        const QString name = QStringLiteral("album_tile_") + file;
        if (!visible(name)) {
            return false;
        }
        const auto thumbnail = [this, name] {
            QQuickItem* tile = program_.item(name);
            QObject* picture
                = tile ? thermiqa_test::find_object(tile, QStringLiteral("tile_image")) : nullptr;
            // A QML Image status of 1 is Ready, so the double click only comes once the thumbnail
            // has loaded.
            return picture && picture->property("status").toInt() == 1;
        };
        if (!wait_for(thumbnail)) {
            return fail("no thumbnail on", name);
        }
        pause();
        return program_.double_click(name) || fail("no double click on", name);
    }

    bool play_to_end()
    {
        enum { EndOfMedia = 7 }; // the QML MediaPlayer's status
        const QString video = newest(QStringLiteral("Rec_*.mp4"));
        // Looked up before the album is opened; a playing position above 0 shows that playback
        // started, and then the end of the media must come within 90 s.
        QObject* player = program_.object(QStringLiteral("video_mPlayer"));
        return player && open_from_album(video) && visible(QStringLiteral("video_player"))
            && (wait_for([player] { return player->property("position").toLongLong() > 0; })
                || fail("never plays", video))
            && (wait_for([player] { return player->property("status").toInt() == EndOfMedia; }, 90000)
                || fail("never at its end", video));
    }

    bool open_snapshot()
    {
        const QString picture = newest(QStringLiteral("Cap_*.jpg"));
        QObject* offline = nullptr;
        return open_from_album(picture) && visible(QStringLiteral("offline_menu"))
            && (offline = program_.object(QStringLiteral("offline_menu")))
            && (wait_for([offline] {
                   // Waits until the third element of tempResult is a non-empty list.
                   return !offline->property("tempResult").toList().value(2).toList().isEmpty();
               })
                || fail("no results of", picture));
    }

    bool report()
    {
        QObject* offline = program_.object(QStringLiteral("offline_menu"));
        QQuickItem* button = program_.item(QStringLiteral("btn_offline_report"));
        // The report button must become enabled before anything is clicked.
        if (!offline || !button
            || !(wait_for([button] { return button->isEnabled(); }) || fail("no report"))) {
            return false;
        }
        // Reads reportPath on each call, counting PDFs in the folder that the offline menu names
        // at that moment.
        const auto reports = [offline] {
            return QDir(offline->property("reportPath").toString())
                .entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files)
                .size();
        };
        const int before = reports();
        // The confirm is clicked only once the popup is open and a frame has been drawn; success
        // needs one more Report_*.pdf than before.
        return click(QStringLiteral("btn_offline_report")) && opened(QStringLiteral("report_popup"))
            && program_.wait_for_frames() && click(QStringLiteral("report_popup_confirm"))
            && (wait_for([&reports, before] { return reports() > before; }, 60000)
                || fail("no report written"));
    }

private:
    thermiqa_test::ProgramUnderTest& program_;
};

} // namespace

int main(int argc, char** argv)
{
    // As the program starts (main.cpp, application.cpp).
    platform::configure_heap();
    // Sets the same scaling as the program, before QApplication is made, so coordinates match
    // those of a normal run.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // Line-buffered stdout, so that each cycle's row appears at once even when the output goes to
    // a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Defaults to 40 cycles; a text that is not a number reads as 0 and leads to the usage
    // message.
    const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 40;
    std::vector<int> lengths;
    for (int i = 2; i < argc; ++i) {
        lengths.push_back(QByteArray(argv[i]).toInt());
    }
    if (lengths.empty()) {
        lengths = { 5, 6, 7, 8 };
    }
    if (cycles < 1) {
        std::fprintf(stderr, "usage: %s [cycles] [recording seconds...]\n", argv[0]);
        return 2;
    }
    const auto workdir = thermiqa_test::enter_temp_workdir();
    // The settings files are removed before the program starts, so that it reads none of them.
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    QuietLauncher launcher;
    // Installed before the program starts and reset only after the inner scope has destroyed the
    // program, while `launcher` still lives.
    platform::set_launcher(&launcher);

    std::vector<Sample> samples;
    bool ok = true;
    {
        // Scoped so that the program is destroyed before the launcher is reset and the slopes are
        // printed.
        thermiqa_test::ProgramUnderTest program;
        if (!program.start(false)) {
            std::fprintf(stderr, "workingday: the program did not start\n");
            return 1;
        }
        Day day(program);
        QElapsedTimer clock;
        clock.start();
        // Null when no provider is registered under that name or it is not an AlbumThumbnails.
        const auto* thumbnails = dynamic_cast<const AlbumThumbnails*>(
            program.engine().imageProvider(QString::fromLatin1(AlbumThumbnails::kName)));
        std::printf("cycle seconds rss_mib anon_mib heap_in_use_mib heap_free_mib album_cache_mib\n");
        for (int cycle = 1; cycle <= cycles && ok; ++cycle) {
            // The lengths are taken in turn: with the defaults, cycle 1 records 5 s, cycle 4
            // records 8 s, and cycle 5 records 5 s again.
            const int length = lengths[size_t(cycle - 1) % lengths.size()];
            // Only odd cycles record a curve, lasting 5 + (cycle/2)%2·2 seconds: cycle 1 gives 5,
            // cycle 3 gives 7, and cycle 5 gives 5 again.
            ok = day.camera() && day.palette(cycle) && day.shapes()
                && (cycle % 2 == 0 || day.curve(5 + (cycle / 2) % 2 * 2)) && day.snapshot()
                && day.record(length) && day.play_to_end() && day.open_snapshot() && day.report();
            if (!ok) {
                std::fprintf(stderr, "workingday: cycle %d failed\n", cycle);
                break;
            }
            // The report's toast and the player's settle pass.
            QTest::qWait(3000);
            // The sample is taken after the settle wait, so that it reflects a quiet program.
            const Sample s = sample(cycle, clock.elapsed() / 1000.0, thumbnails);
            samples.push_back(s);
            std::printf("%d %.0f %.1f %.1f %.1f %.1f %.1f\n", s.cycle, s.seconds, s.rss_mib, s.anon_mib,
                s.heap_mib, s.free_mib, s.thumbs_mib);
        }
        if (qEnvironmentVariableIsSet("WORKINGDAY_NO_TEARDOWN")) {
            // Under a heap profiler: what is still held at the end is what
            // the day kept, not freed by a teardown first.
            std::fflush(nullptr);
            // _Exit runs no destructors and no atexit handlers, hence the flush just above.
            std::_Exit(ok ? 0 : 1);
        }
        program.stop();
    }
    platform::set_launcher(nullptr);
    // The slopes cover at most the last 20 samples and need at least two.
    const size_t last = std::min<size_t>(20, samples.size());
    if (last >= 2) {
        const std::vector<Sample> tail(samples.end() - long(last), samples.end());
        std::printf("slopes over the last %zu cycles (MiB a cycle): rss %+.2f anon %+.2f heap_in_use %+.2f "
                    "heap_free %+.2f album_cache %+.2f\n",
            last, slope(tail, &Sample::rss_mib), slope(tail, &Sample::anon_mib),
            slope(tail, &Sample::heap_mib), slope(tail, &Sample::free_mib), slope(tail, &Sample::thumbs_mib));
        // The elapsed minutes between the first and last samples of the tail; the growth in RSS is
        // divided by them only when some time has passed.
        const double minutes = (tail.back().seconds - tail.front().seconds) / 60.0;
        if (minutes > 0) {
            std::printf("rss over those cycles: %+.2f MiB a minute\n",
                (tail.back().rss_mib - tail.front().rss_mib) / minutes);
        }
    }
    // A run in which every cycle passed exits with 0; a failed start exits with 1 above, and bad
    // arguments with 2.
    return ok ? 0 : 1;
}
