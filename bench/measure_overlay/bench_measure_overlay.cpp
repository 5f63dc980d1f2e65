// Cost of the measuring overlay on the live picture. The real program (hub,
// main.qml, simulated module at 25 frames a second) runs in this process;
// it is measured alternately as a plain window (no shapes, no colour bar,
// no alarm) and as a full one (10 shapes of each kind, colour bar in
// stretch mode, alarm on), several rounds, so both see the same machine.
// For each it reports the share of the module's frames that reached the
// picture object and the program's CPU time per frame.
//
// Run it under xvfb-run on two cores:
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" ./bench_measure_overlay [seconds] [rounds]
#include "centermodule.h"
#include "programundertest.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QTest>
#include <QVariant>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

double cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Totals
{
    double cpu_s = 0;
    quint64 shown = 0;
    quint64 delivered = 0;
};

uint32_t delivered_frames()
{
    // The module streams from one of the two library builds.
    return SimControl::handles().delivered() + SimControl::basic().delivered();
}

void measure(int seconds, const quint64& refreshes, Totals* totals)
{
    QTest::qWait(1000); // let the change settle
    const quint64 shown0 = refreshes;
    const uint32_t delivered0 = delivered_frames();
    const double cpu0 = cpu_seconds();
    QTest::qWait(seconds * 1000);
    totals->cpu_s += cpu_seconds() - cpu0;
    totals->shown += refreshes - shown0;
    totals->delivered += delivered_frames() - delivered0;
}

bool invoke(QObject* target, const char* method, const QVariant& a, const QVariant& b = QVariant())
{
    if (!b.isValid()) {
        return QMetaObject::invokeMethod(target, method, Q_ARG(QVariant, a));
    }
    QVariant ret;
    return QMetaObject::invokeMethod(
        target, method, Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
}

// Ten shapes of each kind spread over the picture, colour bar in stretch
// mode and the alarm on; or everything off again.
bool load_window(thermiqa_test::ProgramUnderTest& program, bool full)
{
    QObject* painter = program.object(QStringLiteral("painter"));
    QObject* left_menu = program.object(QStringLiteral("left_menu"));
    if (!painter || !left_menu) {
        return false;
    }
    if (!full) {
        QMetaObject::invokeMethod(painter, "deleteAllItem");
        painter->setProperty("global_temp_limit", QVariantList { false, 30, 20 });
        return QMetaObject::invokeMethod(left_menu, "tempBarOff");
    }
    for (int i = 0; i < 10; ++i) {
        const double x = 10 + i * 23;
        invoke(painter, "addItem", QStringLiteral("point"), QVariantList { x, 20 });
        invoke(painter, "addItem", QStringLiteral("line"), QVariantList { x, 40, x + 15, 80 });
        invoke(painter, "addItem", QStringLiteral("rect"), QVariantList { x, 90, x + 18, 130 });
        invoke(painter, "addItem", QStringLiteral("arc"), QVariantList { x + 10, 160, 9 });
    }
    painter->setProperty("global_temp_limit", QVariantList { true, 30, 20 });
    return invoke(left_menu, "tempBarMode", false);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 20;
    const int rounds = argc > 2 ? QString(argv[2]).toInt() : 3;
    auto workdir = thermiqa_test::enter_temp_workdir();
    QFile::remove(QStringLiteral("ui_settings.ini"));

    thermiqa_test::ProgramUnderTest program;
    if (!program.start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    quint64 refreshes = 0;
    QObject::connect(
        program.hub().display_image(), &ShowImage::callQmlRefreshImg, [&refreshes] { ++refreshes; });

    // The camera, chosen as a user does.
    if (!program.click(QStringLiteral("btn_connect_device")) || !QTest::qWaitFor([&program] {
            QQuickItem* entry = program.item(QStringLiteral("device_item_0"));
            return entry && entry->isVisible();
        })
        || !program.click(QStringLiteral("device_item_0"))
        || !QTest::qWaitFor([&refreshes] { return refreshes > 25; }, 10000)) {
        std::fprintf(stderr, "the camera did not start\n");
        return 1;
    }

    Totals plain;
    Totals full;
    for (int round = 0; round < rounds; ++round) {
        if (!load_window(program, false)) {
            std::fprintf(stderr, "the window's pages are missing\n");
            return 1;
        }
        measure(seconds, refreshes, &plain);
        load_window(program, true);
        measure(seconds, refreshes, &full);
        std::fprintf(stderr, "round %d done\n", round + 1);
    }

    const auto report = [](const char* name, const Totals& t) {
        const double share = t.delivered ? 100.0 * double(t.shown) / double(t.delivered) : 0.0;
        const double per_frame_ms = t.shown ? 1000.0 * t.cpu_s / double(t.shown) : 0.0;
        std::printf("%-44s frames delivered %6llu shown %6llu (%.2f %%), CPU %.3f s, %.3f ms a frame\n", name,
            static_cast<unsigned long long>(t.delivered), static_cast<unsigned long long>(t.shown), share,
            t.cpu_s, per_frame_ms);
        return std::make_pair(share, per_frame_ms);
    };
    const auto p = report("plain window", plain);
    const auto f = report("40 shapes, colour bar stretch, alarm on", full);
    const double ratio = p.second > 0 ? f.second / p.second : 0.0;
    std::printf(
        "CPU time a frame, full / plain: %.2f (goal <= 1.5); frames shown with the full window: %.2f %% "
        "(goal >= 99 %%)\n",
        ratio, f.first);
    program.stop();
    return (f.first >= 99.0 && ratio <= 1.5) ? 0 : 2;
}
