// The album of a season of inspections: the whole program (hub, main.qml,
// simulated module) runs in this process with an album folder of N
// snapshots spread over many days. It clicks the album button and times the
// first shown tile, turns the wheel 200 steps and drags the scroll bar from
// the first day to the last while a timer on the window's thread records
// the window's longest pause, and reads the process's resident memory
// before the album opened, once it shows and after the scroll.
// Goals: first tiles within 1 s, no pause over 100 ms while scrolling,
// under 150 MiB more than before at 10,000 pictures (300 MiB at 50,000).
// usage: bench_album [pictures=10000] [days=pictures/80]
#include "albumlister.h"
#include "albumscale.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int pictures = argc > 1 ? QString(argv[1]).toInt() : 10000;
    const int days = argc > 2 ? QString(argv[2]).toInt() : std::max(1, pictures / 80);
    auto workdir = thermiqa_test::enter_temp_workdir();
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
    QString why;
    QDir(QStringLiteral("album")).removeRecursively();
    QElapsedTimer filling;
    filling.start();
    if (!thermiqa_test::fill_album(QStringLiteral("album"), pictures, days, &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("album of %d pictures over %d days made in %lld ms\n", pictures, days,
        static_cast<long long>(filling.elapsed()));

    // The listing alone, on this thread, for comparison.
    QElapsedTimer listing;
    listing.start();
    const int listed = AlbumLister::list(QDir(QStringLiteral("album")).absolutePath()).files.size();
    std::printf("the folder's listing alone: %d files in %lld ms\n", listed,
        static_cast<long long>(listing.elapsed()));

    thermiqa_test::ProgramUnderTest program;
    if (!program.start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const thermiqa_test::AlbumScale f = thermiqa_test::measure_album(program, 60000);
    const double memory_goal = pictures > 10000 ? 300 : 150;
    std::printf("%-44s %10s %10s\n", "", "measured", "goal");
    std::printf("%-44s %10.0f %10s\n", "longest pause, idle before the click (ms)", f.idle_pause_ms, "-");
    std::printf("%-44s %10.0f %10s\n", "folder listed after the click (ms)", f.listed_ms, "-");
    std::printf("%-44s %10.0f %10s\n", "first tile made after the click (ms)", f.tile_made_ms, "-");
    std::printf("%-44s %10.0f %10s\n", "first tile shown after the click (ms)", f.first_tile_ms, "1000");
    std::printf(
        "%-44s %10.0f %10s\n", "longest pause from click to first tile (ms)", f.opening_pause_ms, "-");
    std::printf("%-44s %10.0f %10s\n", "first wheel step until the view moved (ms)", f.first_move_ms, "-");
    std::printf(
        "%-44s %10.0f %10s\n", "longest pause scrolling first to last (ms)", f.longest_pause_ms, "100");
    std::printf("%-44s %10.1f %10s\n", "memory before the album opened (MiB)", f.before_mib, "-");
    std::printf("%-44s %10.1f %10.0f\n", "more memory, album opened (MiB)", f.opened_mib, memory_goal);
    std::printf("%-44s %10.1f %10.0f\n", "more memory, after the scroll (MiB)", f.scrolled_mib, memory_goal);
    std::printf("%-44s %10d %10d\n", "days shown", f.days, days);
    std::printf("%-44s %10s\n", "last row in view at the end", f.last_row_shown ? "yes" : "no");
    if (!f.failure.isEmpty()) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(f.failure));
        return 1;
    }
    const bool met = f.first_tile_ms <= 1000 && f.longest_pause_ms <= 100 && f.opened_mib < memory_goal
        && f.scrolled_mib < memory_goal && f.last_row_shown;
    std::printf("%s\n", met ? "goals met" : "goals NOT met");
    program.stop();
    return met ? 0 : 2;
}
