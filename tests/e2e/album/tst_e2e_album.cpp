// A season of snapshots in the album, through the real window: the first
// tiles show soon after the click, scrolling from the first day to the last
// never stalls the window, and the album's memory stays bounded. The bounds
// are loose, for a loaded machine; bench/album carries the real figures.
#include "albumscale.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <memory>

class TestE2eAlbum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ten_thousand_pictures_open_and_scroll();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestE2eAlbum::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
}

void TestE2eAlbum::ten_thousand_pictures_open_and_scroll()
{
    QString why;
    QVERIFY(QDir(QStringLiteral("album")).removeRecursively());
    QVERIFY2(thermiqa_test::fill_album(QStringLiteral("album"), 10000, 120, &why), qPrintable(why));
    thermiqa_test::ProgramUnderTest program;
    QVERIFY(program.start());
    const thermiqa_test::AlbumScale figures = thermiqa_test::measure_album(program, 20000);
    const QString told
        = QStringLiteral("listed after %1 ms, first tile made after %2 ms, first tile %3 ms, "
                         "pause opening %4 ms, wheel moved after %5 ms, pause scrolling %6 ms, "
                         "+%7 MiB opened, +%8 MiB scrolled, %9 days, idle pause %10 ms")
              .arg(figures.listed_ms)
              .arg(figures.tile_made_ms)
              .arg(figures.first_tile_ms)
              .arg(figures.opening_pause_ms)
              .arg(figures.first_move_ms)
              .arg(figures.longest_pause_ms)
              .arg(figures.opened_mib, 0, 'f', 1)
              .arg(figures.scrolled_mib, 0, 'f', 1)
              .arg(figures.days)
              .arg(figures.idle_pause_ms);
    qInfo().noquote() << told;
    QVERIFY2(figures.failure.isEmpty(), qPrintable(figures.failure + QStringLiteral("; ") + told));
    QCOMPARE(figures.days, 120);
    QVERIFY2(figures.last_row_shown, qPrintable(told));
    // Ten times the benchmark's goals, for a loaded machine, and as many
    // times more as this build is slower; the memory bounds hold in every
    // build (the sanitizer's own bookkeeping stays well within them).
    const double slow = thermiqa_test::build_slowdown();
    QVERIFY2(figures.first_tile_ms < 5000 * slow, qPrintable(told));
    QVERIFY2(figures.first_move_ms >= 0 && figures.first_move_ms < 1000 * slow, qPrintable(told));
    QVERIFY2(figures.longest_pause_ms < 1000 * slow, qPrintable(told));
    QVERIFY2(figures.opened_mib < 400 && figures.scrolled_mib < 400, qPrintable(told));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eAlbum test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_album.moc"
