// The colour bar's stretch and the isotherm: span rounding, the limit
// search's first-match rule and its failures, the stretch at its edges,
// isotherm greying, and planes shorter than the picture.
#include "color_bar.h"
#include "isothermcolor.h"
#include "messagecapture.h"
#include "testworkdir.h"

#include <QtTest>

#include <vector>

using bytes_t = std::vector<uint8_t>;
using temps_t = std::vector<uint16_t>;

class TestColorBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(workdir_);
    }

    void span_rounding_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("raw_low");
        QTest::addColumn<int>("raw_high");
        QTest::newRow("-20..200") << -20.0 << 200.0 << 4050 << 7570;
        QTest::newRow("-10..200") << -10.0 << 200.0 << 4210 << 7570;
        QTest::newRow("-273.15..500") << -273.15 << 500.0 << 0 << 12370;
        // Beyond what 16 bits hold: held at the ends instead of wrapping.
        QTest::newRow("outside 16 bits") << -400.0 << 4000.0 << 0 << 65535;
    }

    void span_rounding()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, raw_low);
        QFETCH(int, raw_high);
        ColorBar bar;
        bar.set_span(low, high);
        QCOMPARE(int(bar.span_low()), raw_low);
        QCOMPARE(int(bar.span_high()), raw_high);
        IsothermColor iso;
        iso.set_span(low, high);
        QCOMPARE(int(iso.span_low()), raw_low);
        QCOMPARE(int(iso.span_high()), raw_high);
    }

    void search_takes_first_extremes()
    {
        // Span 4000..5000 raw. The coolest pixel in the span is the first 4100
        // (grey 20), the hottest the first 4900 (grey 200); pixels outside the
        // span are ignored.
        const temps_t temp = { 3000, 4500, 4100, 4100, 4900, 4900, 6000, 4300 };
        const bytes_t grey = { 9, 50, 20, 30, 200, 210, 99, 110 };
        ColorBar bar = make_bar(int(temp.size()), 4000, 5000);
        bytes_t out(grey.size(), 0xA5);
        QVERIFY(bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(int(bar.span_min()), 20);
        QCOMPARE(int(bar.span_max()), 200);
        QCOMPARE(out, (bytes_t { 0, 42, 0, 14, 255, 255, 111, 127 }));
    }

    void search_stops_at_exact_bounds()
    {
        // A pixel at exactly span low (or high) ends that search: later equal
        // pixels with other greys are not taken.
        const temps_t temp = { 4500, 4000, 5000, 4000, 5000 };
        const bytes_t grey = { 1, 60, 160, 2, 250 };
        ColorBar bar = make_bar(5, 4000, 5000);
        bytes_t out(5, 0);
        QVERIFY(bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(int(bar.span_min()), 60);
        QCOMPARE(int(bar.span_max()), 160);
    }

    void search_failures_data()
    {
        QTest::addColumn<temps_t>("temp");
        QTest::newRow("one temperature") << temps_t { 4500, 4500, 4500, 4500 };
        QTest::newRow("span not reached") << temps_t { 100, 200, 6000, 7000 };
        QTest::newRow("only 0xFFFF") << temps_t { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF };
    }

    void search_failures()
    {
        QFETCH(temps_t, temp);
        const bytes_t grey = { 10, 20, 30, 40 };
        ColorBar bar = make_bar(4, 4000, 5000);
        if (temp[0] == 0xFFFF) {
            bar.set_span(-273.15, 5000.0); // the whole 16-bit range
        }
        bytes_t out(4, 0xA5);
        QVERIFY(!bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(out, bytes_t(4, 0));
    }

    // The search against a plain one-pass scan with the first-match rule, on
    // random planes full of ties, of lengths that do not fill whole blocks.
    void search_matches_a_plain_scan()
    {
        uint32_t seed = 7u;
        auto next = [&seed](uint32_t range) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % range;
        };
        for (int round = 0; round < 300; ++round) {
            const int n = 1 + int(next(300));
            const uint16_t base = uint16_t(next(65536));
            temps_t temp(n);
            bytes_t grey(n);
            for (int i = 0; i < n; ++i) {
                const uint32_t pick = next(10);
                temp[i] = pick == 0 ? 0
                    : pick == 1     ? 0xFFFF
                                    : uint16_t(std::min<uint32_t>(base + next(40), 0xFFFF));
                grey[i] = uint8_t(next(256));
            }
            const uint16_t low = uint16_t(std::min<uint32_t>(base + next(20), 0xFFFF));
            const uint16_t high = uint16_t(std::min<uint32_t>(low + next(30), 0xFFFF));
            // The plain scan.
            uint16_t low_best = 0xFFFF;
            uint16_t high_best = 0;
            int low_at = -1;
            int high_at = -1;
            for (int i = 0; i < n; ++i) {
                if (temp[i] >= low && temp[i] < low_best) {
                    low_best = temp[i];
                    low_at = i;
                }
                if (temp[i] <= high && temp[i] > high_best) {
                    high_best = temp[i];
                    high_at = i;
                }
            }
            const bool expected = low_at >= 0 && high_at >= 0 && high_best > low_best;
            ColorBar bar;
            bar.init(n, 1);
            bar.set_span(low / 16.0 - 273.15, high / 16.0 - 273.15);
            QCOMPARE(bar.span_low(), low);
            QCOMPARE(bar.span_high(), high);
            QCOMPARE(bar.search_image_limit(temp.data(), grey.data()), expected);
            if (expected) {
                QCOMPARE(bar.span_min(), std::min(grey[low_at], grey[high_at]));
                QCOMPARE(bar.span_max(), std::max(grey[low_at], grey[high_at]));
            }
        }
    }

    // A span that no pixel reaches fails with every frame: the warning pair
    // is logged once, and again only after the span, the switch or the
    // picture changed.
    void failed_stretch_is_logged_once_per_change()
    {
        const temps_t temp = { 100, 200, 6000, 7000 };
        const bytes_t grey = { 10, 20, 30, 40 };
        bytes_t out(4, 0);
        thermiqa_test::MessageCapture capture;
        const auto logged = [&capture] {
            const QStringList lines = capture.lines();
            const int search = lines.filter(QStringLiteral("out of the range of temp data")).size();
            const int failed = lines.filter(QStringLiteral("search image limit failed!")).size();
            return search == failed ? search : -1;
        };
        ColorBar bar = make_bar(4, 4000, 5000);
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                QVERIFY(!bar.image_colorbar(temp.data(), grey.data(), out.data()));
            }
        };
        frames(40);
        QCOMPARE(logged(), 1);
        bar.set_span(4000 / 16.0 - 273.15, 5000 / 16.0 - 273.15); // the same span again
        bar.set_enable(true);
        frames(40);
        QCOMPARE(logged(), 1);
        bar.set_span(4100 / 16.0 - 273.15, 5000 / 16.0 - 273.15);
        frames(40);
        QCOMPARE(logged(), 2);
        bar.set_enable(false);
        bar.set_enable(true);
        frames(40);
        QCOMPARE(logged(), 3);
        bar.init(4, 1);
        frames(40);
        QCOMPARE(logged(), 4);
    }

    void empty_picture_fails()
    {
        ColorBar bar = make_bar(0, 4000, 5000);
        const uint16_t temp[1] = { 4500 };
        const uint8_t grey[1] = { 7 };
        uint8_t out[1] = { 0xA5 };
        QVERIFY(!bar.image_colorbar(temp, grey, out));
        QCOMPARE(out[0], uint8_t(0xA5));
    }

    void equal_greys_widen_by_one()
    {
        const temps_t temp = { 4100, 4900, 4500, 4500, 4500 };
        const bytes_t grey = { 100, 100, 101, 102, 99 };
        ColorBar bar = make_bar(5, 4000, 5000);
        bytes_t out(5, 0xA5);
        QVERIFY(bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(int(bar.span_min()), 100);
        QCOMPARE(int(bar.span_max()), 101);
        QCOMPARE(out, (bytes_t { 0, 0, 255, 255, 0 }));
    }

    void equal_greys_at_255_stay_defined()
    {
        // The widened bound does not fit 8 bits: the stretch works with 256
        // and the plane becomes 0 throughout.
        const temps_t temp = { 4100, 4900, 4500, 4500 };
        const bytes_t grey = { 255, 255, 254, 0 };
        ColorBar bar = make_bar(4, 4000, 5000);
        bytes_t out(4, 0xA5);
        QVERIFY(bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(int(bar.span_min()), 255);
        QCOMPARE(int(bar.span_max()), 255);
        QCOMPARE(out, bytes_t(4, 0));
    }

    void disabled_and_refused()
    {
        const temps_t temp = { 1, 2 };
        const bytes_t grey = { 10, 20 };
        ColorBar bar;
        bar.init(2, 1);
        QVERIFY(!bar.is_enabled());
        bytes_t out(2, 0);
        QVERIFY(bar.image_colorbar(temp.data(), grey.data(), out.data()));
        QCOMPARE(out, grey);
        bar.set_enable(true);
        QVERIFY(!bar.image_colorbar(nullptr, grey.data(), out.data()));
        QVERIFY(!bar.image_colorbar(temp.data(), nullptr, out.data()));
        QVERIFY(!bar.image_colorbar(temp.data(), grey.data(), nullptr));
        QVERIFY(!bar.stretch_frame(grey.data(), nullptr));
    }

    void short_temperature_plane()
    {
        // A stream without a temperature half: only what was handed over is
        // read (the sanitizer sees any read beyond it), and the grey passes.
        const int n = 64;
        bytes_t grey(n);
        for (int i = 0; i < n; ++i) {
            grey[i] = uint8_t(i * 3);
        }
        temps_t temp(n / 4, 4500);
        ColorBar bar = make_bar(n, 4000, 5000);
        bytes_t out(n, 0xA5);
        QVERIFY(!bar.image_colorbar(temp.data(), temp.size(), grey.data(), out.data()));
        QCOMPARE(out, grey);

        IsothermColor iso = make_iso(n, 4000, 5000);
        bytes_t palette(3 * n, 77);
        bytes_t rgb(3 * n, 0);
        QVERIFY(!iso.isotherm_color(temp.data(), temp.size(), grey.data(), palette.data(), rgb.data()));
        QCOMPARE(rgb, palette);
        iso.set_enable(false);
        QVERIFY(iso.isotherm_color(temp.data(), 0, grey.data(), palette.data(), rgb.data()));
    }

    void isotherm_greys_outside_the_span()
    {
        // Below, at low, inside, at high, above.
        const temps_t temp = { 3999, 4000, 4500, 5000, 5001 };
        const bytes_t grey = { 11, 22, 33, 44, 55 };
        const bytes_t palette = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
        IsothermColor iso = make_iso(5, 4000, 5000);
        bytes_t out(15, 0);
        QVERIFY(iso.isotherm_color(temp.data(), grey.data(), palette.data(), out.data()));
        QCOMPARE(out, (bytes_t { 11, 11, 11, 4, 5, 6, 7, 8, 9, 10, 11, 12, 55, 55, 55 }));

        iso.set_span(-273.15, 500.0); // the span of a switched-off colour bar
        const temps_t wide = { 0, 1, 6000, 12370, 12000 };
        QVERIFY(iso.isotherm_color(wide.data(), grey.data(), palette.data(), out.data()));
        QCOMPARE(out, palette);

        iso.set_enable(false);
        QVERIFY(iso.isotherm_color(temp.data(), grey.data(), palette.data(), out.data()));
        QCOMPARE(out, palette);
        QVERIFY(!iso.isotherm_color(temp.data(), grey.data(), nullptr, out.data()));
    }

    // Rows long enough for the sixteen-pixel steps and a tail, with values
    // on both sides of 0x8000: each pixel as the rule says.
    void isotherm_wide_rows_data()
    {
        QTest::addColumn<int>("raw_low");
        QTest::addColumn<int>("raw_high");
        QTest::newRow("room span") << 4000 << 5000;
        QTest::newRow("span across 0x8000") << 30000 << 40000;
        QTest::newRow("top of the range") << 60000 << 65535;
    }

    void isotherm_wide_rows()
    {
        QFETCH(int, raw_low);
        QFETCH(int, raw_high);
        const int n = 53;
        const int samples[] = { 0, 1, raw_low - 1, raw_low, (raw_low + raw_high) / 2, raw_high, raw_high + 1,
            0x7FFF, 0x8000, 0xFFFF };
        temps_t temp(n);
        bytes_t grey(n);
        bytes_t palette(3 * n);
        for (int i = 0; i < n; ++i) {
            temp[i] = uint16_t(qBound(0, samples[(i * 7) % 10], 0xFFFF));
            grey[i] = uint8_t(200 - i);
            for (int c = 0; c < 3; ++c) {
                palette[3 * i + c] = uint8_t(i * 3 + c);
            }
        }
        IsothermColor iso = make_iso(n, raw_low, raw_high);
        bytes_t out(3 * n, 0xA5);
        QVERIFY(iso.isotherm_color(temp.data(), grey.data(), palette.data(), out.data()));
        // The span as the isotherm keeps it, after the trip through degrees.
        const uint16_t low = ColorBar::to_raw(raw_low / 16.0 - 273.15);
        const uint16_t high = ColorBar::to_raw(raw_high / 16.0 - 273.15);
        for (int i = 0; i < n; ++i) {
            const bool inside = temp[i] >= low && temp[i] <= high;
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(int(out[3 * i + c]), int(inside ? palette[3 * i + c] : grey[i]));
            }
        }
    }

private:
    // Spans given in raw units, set through degrees Celsius.
    static ColorBar make_bar(int n, int raw_low, int raw_high)
    {
        ColorBar bar;
        bar.init(n, n > 0 ? 1 : 0);
        bar.set_span(raw_low / 16.0 - 273.15, raw_high / 16.0 - 273.15);
        bar.set_enable(true);
        return bar;
    }

    static IsothermColor make_iso(int n, int raw_low, int raw_high)
    {
        IsothermColor iso;
        iso.init(n, 1);
        iso.set_span(raw_low / 16.0 - 273.15, raw_high / 16.0 - 273.15);
        iso.set_enable(true);
        return iso;
    }

    std::unique_ptr<QTemporaryDir> workdir_;
};

QTEST_GUILESS_MAIN(TestColorBar)
#include "tst_colorbar.moc"
