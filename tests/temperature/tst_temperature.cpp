// The measurement component: shape messages, statistics over a temperature
// plane with their tie-breaks, and the distance correction with the tables
// staged in the run directory.

#include "messagecapture.h"
#include "temperature.h"
#include "testworkdir.h"
#include "thermtemp.h"

#include <QDir>
#include <QFile>
#include <QSequentialIterable>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>
#include <vector>

using namespace temperature_namespace;

namespace {

// Collects what is written to stderr (the correction library's log) for as
// long as it lives.
class StderrCapture
{
public:
    // Pending stderr output is flushed first so that earlier text stays out of the file. dup keeps
    // the real stderr, and dup2 points descriptor 2 at the temporary file, which must be open to
    // have a handle.
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        file_.open();
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    // Restores first, so the library's buffered output reaches the file and nothing later is
    // added. It then rewinds, because writes through descriptor 2 share the file's position and
    // leave it at the end.
    QByteArray text()
    {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    // Runs at most once: saved_ becomes -1 after the first call, so text() followed by the
    // destructor does not close a descriptor twice.
    void restore()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// A temperature plane of one value with a few pixels set apart.
struct Plane
{
    // The row stride used by set(), in pixels.
    uint16_t width = 0;
    std::vector<uint16_t> values;

    Plane(uint16_t w, uint16_t h, uint16_t fill)
        : width(w)
        , values(size_t(w) * h, fill)
    {
    }
    // Row-major order: (x, y) is element y * width + x. Callers keep x below width and y below the
    // row count.
    void set(int x, int y, uint16_t v) { values[size_t(y) * width + size_t(x)] = v; }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(values.data()); }
    size_t bytes() const { return values.size() * sizeof(uint16_t); }
};

// Raw units are 1/16 kelvin. For example, 25 °C gives (298.15 * 16) = 4770.4, which rounds to
// 4770. The tests convert back with raw * 0.0625 - 273.15, so 4800 reads as 26.85 °C.
uint16_t raw_of(double celsius)
{
    return uint16_t(std::lround((celsius + 273.15) * 16.0));
}

// A reading as the colour bar stores it: raw units within 16 bits.
int colour_bar_raw(float celsius)
{
    // Clamps to [0, 65535]. For example, -273.15 °C gives 0, and anything above about 3822.8 °C
    // gives 0xFFFF.
    return int(std::clamp<long>(std::lround((double(celsius) + 273.15) * 16.0), 0, 0xFFFF));
}

QVariantMap msg(const char* key, const QVariantList& value)
{
    return QVariantMap { { QString::fromLatin1(key), value } };
}

temp_item_list_t kind_list(const temp_result_t& result, int kind)
{
    return result.at(kind).value<temp_item_list_t>();
}

env_param_t env(float dist, float ems, float hum, float ta, float tu)
{
    return env_param_t { dist, ems, hum, ta, tu };
}

// Runs the library directly on the same table bytes, so expected values come from outside
// Temperature. The table is copied into a 16-bit buffer, as the fuzz target does.
float library_correct(const QByteArray& table_file, const env_param_t& e, float t, int* status)
{
    std::vector<uint16_t> table(size_t(table_file.size()), 0);
    std::memcpy(table.data(), table_file.constData(), size_t(table_file.size()));
    const thermtemp_env_t lib { e.dist, e.ems, e.hum, e.ta, e.tu };
    // out starts as t, so the input is returned if the call leaves out unchanged.
    float out = t;
    *status = enhance_distance_temp_correct(&lib, table.data(), 8, t, &out);
    return out;
}

} // namespace

class TstTemperature : public QObject
{
    Q_OBJECT

private:
    // The tests chdir into this directory, so relative paths such as tau_bin/ and record resolve
    // inside it.
    std::unique_ptr<QTemporaryDir> workdir_;
    // Bytes of the staged tables, read once so init() can restore them after tests overwrite or
    // remove the files.
    QByteArray high_;
    QByteArray low_;

    // Truncate makes a shorter file fully replace a longer one, as the damaged and cut-short rows
    // need.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }
    static void remove_tables()
    {
        QFile::remove(QStringLiteral("tau_bin/tau_high_gain.bin"));
        QFile::remove(QStringLiteral("tau_bin/tau_low_gain.bin"));
    }

private slots:
    // Reads both staged tables from the working directory that enter_temp_workdir set up.
    void initTestCase()
    {
        workdir_ = thermiqa_test::enter_temp_workdir();
        QFile high(QStringLiteral("tau_bin/tau_high_gain.bin"));
        QFile low(QStringLiteral("tau_bin/tau_low_gain.bin"));
        QVERIFY(high.open(QIODevice::ReadOnly));
        QVERIFY(low.open(QIODevice::ReadOnly));
        high_ = high.readAll();
        low_ = low.readAll();
    }

    // Every test starts from the staged tables.
    void init()
    {
        write(QStringLiteral("tau_bin/tau_high_gain.bin"), high_);
        write(QStringLiteral("tau_bin/tau_low_gain.bin"), low_);
    }

    // ------------------------------------------------------------ messages

    void shape_keys()
    {
        // The rect corners are given in reverse order and still give the sorted set. The line
        // drops its far end, as in the pixel tests.
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("point", { 3, 4 }));
        t.set_temp_pos(msg("line", { 0, 0, 4, 2 }));
        t.set_temp_pos(msg("rect", { 4, 5, 2, 3 }));
        t.set_temp_pos(msg("arc", { 5, 5, 1 }));
        t.set_temp_pos(msg("poly", { 1, 2, 3, 4, 5, 6 }));
        // "circle" is not one of the keys, and neither it nor the empty map adds a shape.
        t.set_temp_pos(msg("circle", { 5, 5, 1 }));
        t.set_temp_pos(QVariantMap {});
        QCOMPARE(t.points(), (QVector<QPoint> { { 3, 4 } }));
        QCOMPARE(t.lines().size(), 1);
        QCOMPARE(t.line_sets(), (QVector<pixel_set_t> { { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } } }));
        QCOMPARE(t.rect_sets(), (QVector<pixel_set_t> { { { 2, 3 }, { 2, 4 }, { 3, 3 }, { 3, 4 } } }));
        QCOMPARE(
            t.arc_sets(), (QVector<pixel_set_t> { { { 5, 4 }, { 4, 5 }, { 5, 5 }, { 6, 5 }, { 5, 6 } } }));
        QCOMPARE(t.arcs().size(), 1);
        // The frame set is every pixel of the 12 x 10 frame: 120.
        QCOMPARE(t.frame_set().size(), 120);
    }

    // Coordinates from QML are fractional (divided by the display scale);
    // they round to the nearest pixel, and negative ones stay left or above.
    void coordinate_conversion_data()
    {
        // The rows show flooring: 2.6 becomes 2, 0.99 becomes 0, and -2.4 becomes -3.
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("integers") << QVariantList { 3, 4 } << QPoint(3, 4);
        // A position inside a pixel is that pixel: the fraction is cut off.
        QTest::newRow("fractions are the pixel they lie in") << QVariantList { 2.6, 3.4 } << QPoint(2, 3);
        QTest::newRow("a pixel's right half is still the pixel")
            << QVariantList { 2.5, 0.99 } << QPoint(2, 0);
        // -2.4 becomes -3, one pixel further up, not toward zero.
        QTest::newRow("negative") << QVariantList { -5, -2.4 } << QPoint(-5, -3);
        QTest::newRow("texts") << QVariantList { QStringLiteral("7"), QStringLiteral("8") } << QPoint(7, 8);
    }
    void coordinate_conversion()
    {
        QFETCH(QVariantList, value);
        QFETCH(QPoint, expected);
        Temperature t;
        t.set_temp_pos(msg("point", value));
        QCOMPARE(t.points(), QVector<QPoint> { expected });
    }

    void short_lists_are_refused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("value");
        QTest::newRow("point") << "point" << QVariantList { 1 };
        QTest::newRow("line") << "line" << QVariantList { 1, 2, 3 };
        QTest::newRow("rect") << "rect" << QVariantList {};
        QTest::newRow("arc") << "arc" << QVariantList { 1, 2 };
        QTest::newRow("env") << "env" << QVariantList { 1, 2, 3.0, 0.9, 0.4, 20 };
    }
    void short_lists_are_refused()
    {
        QFETCH(QString, key);
        QFETCH(QVariantList, value);
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(QVariantMap { { key, value } });
        QVERIFY(t.points().isEmpty() && t.lines().isEmpty() && t.rects().isEmpty() && t.arcs().isEmpty());
        QVERIFY(t.line_sets().isEmpty() && t.rect_sets().isEmpty() && t.arc_sets().isEmpty());
        // The env row names kind 1, index 2. That record must still be the default.
        QCOMPARE(t.item_env(1, 2), env_param_t {});
    }

    // Deleting from empty lists, a del_ key of another kind, and a bare "del_" all leave the state
    // unchanged.
    void deletions()
    {
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("del_line", {}));
        t.set_temp_pos(msg("del_poly", {}));
        t.set_temp_pos(msg("del_", {}));
        t.set_temp_pos(msg("line", { 0, 0, 4, 2 }));
        t.set_temp_pos(msg("line", { 3, 1, 3, 4 }));
        t.set_temp_pos(msg("del_poly", {}));
        QCOMPARE(t.lines().size(), 2);
        // Removes the most recently added line, (3, 1)–(3, 4). The first line and its set stay.
        t.set_temp_pos(msg("del_line", {}));
        QCOMPARE(t.lines().size(), 1);
        QCOMPARE(t.line_sets(), (QVector<pixel_set_t> { { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } } }));
        t.set_temp_pos(msg("arc", { 5, 5, 1 }));
        t.set_temp_pos(msg("rect", { 1, 1, 3, 3 }));
        t.set_temp_pos(msg("del_arc", {}));
        t.set_temp_pos(msg("del_rect", {}));
        QVERIFY(
            t.arcs().isEmpty() && t.arc_sets().isEmpty() && t.rects().isEmpty() && t.rect_sets().isEmpty());
    }

    // Point 0 never got a record and keeps the default. The deleted slot 1 takes the global record
    // set with set_env_params.
    void deleted_shape_takes_the_global_record()
    {
        Temperature t;
        t.set_env_params(2.0f, 0.8f, 0.3f, 18.0f, 22.0f);
        t.set_temp_pos(msg("point", { 1, 1 }));
        t.set_temp_pos(msg("point", { 2, 2 }));
        t.set_temp_pos(msg("env", { 0, 1, 4.0, 0.5, 0.6, 10, 40 }));
        QCOMPARE(t.item_env(0, 1), env(4.0f, 0.5f, 0.6f, 10.0f, 40.0f));
        t.set_temp_pos(msg("del_point", {}));
        QCOMPARE(t.points(), (QVector<QPoint> { { 1, 1 } }));
        QCOMPARE(t.item_env(0, 1), env(2.0f, 0.8f, 0.3f, 18.0f, 22.0f));
        QCOMPARE(t.item_env(0, 0), env_param_t {});
    }

    // The value layout is kind, index, dist, ems, hum, ta, tu, and anything after that is ignored.
    // In refused rows the kind and index columns go unread, since changed is false.
    void env_records_data()
    {
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("changed");
        QTest::newRow("line 2 with alarm fields")
            << QVariantList { 1, 2, 3.0, 0.9, 0.4, 20, 30, true, 30, 20 } << 1 << 2 << true;
        QTest::newRow("global 9") << QVariantList { 5, 9, 3.0, 0.9, 0.4, 20, 30 } << 5 << 9 << true;
        // Index 10 is past the ten slots per kind.
        QTest::newRow("index 10") << QVariantList { 1, 10, 3.0, 0.9, 0.4, 20, 30 } << 1 << 9 << false;
        // Kind 6 is past the last kind, and kind 5 holds the global records.
        QTest::newRow("kind 6") << QVariantList { 6, 0, 3.0, 0.9, 0.4, 20, 30 } << 5 << 0 << false;
        QTest::newRow("negative index") << QVariantList { 2, -1, 3.0, 0.9, 0.4, 20, 30 } << 2 << 0 << false;
    }
    void env_records()
    {
        QFETCH(QVariantList, value);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(bool, changed);
        Temperature t;
        t.set_temp_pos(msg("env", value));
        // Every slot is checked, so a write to the wrong slot fails too.
        for (int k = 0; k < Temperature::kind_count; ++k) {
            for (int i = 0; i < Temperature::items_per_kind; ++i) {
                const bool target = changed && k == kind && i == index;
                QCOMPARE(t.item_env(k, i), target ? env(3.0f, 0.9f, 0.4f, 20.0f, 30.0f) : env_param_t {});
            }
        }
    }

    // Each list holds at most ten shapes, and the rect sets stay in step with the rects.
    void eleventh_shape_is_refused()
    {
        Temperature t;
        t.set_image_size(12, 10);
        for (int i = 0; i < 11; ++i) {
            t.set_temp_pos(msg("point", { i, 0 }));
            t.set_temp_pos(msg("rect", { 0, 0, 1 + i, 2 }));
        }
        QCOMPARE(t.points().size(), 10);
        QCOMPARE(t.rects().size(), 10);
        QCOMPARE(t.rect_sets().size(), 10);
    }

    // The default record is the one the fuzz target uses. The constructor also creates the record
    // directory in the working directory.
    void global_env_and_gain()
    {
        Temperature t;
        env_param_t e;
        t.get_env_params(&e);
        QCOMPARE(e, env_param_t {});
        QCOMPARE(e, env(0.25f, 0.95f, 0.5f, 25.0f, 25.0f));
        t.set_env_params(1.0f, 0.7f, 0.2f, 30.0f, 35.0f);
        t.get_env_params(&e);
        QCOMPARE(e, env(1.0f, 0.7f, 0.2f, 30.0f, 35.0f));
        // Gain mode 1 is the default, and table_path later shows that it uses tau_high_gain.bin.
        QCOMPARE(t.gain_mode(), uint8_t(1));
        t.set_unit(QStringLiteral("℉"));
        QCOMPARE(t.unit(), QStringLiteral("℉"));
        QVERIFY(QDir(QStringLiteral("record")).exists());
        QCOMPARE(t.record_path(), QDir::current().absoluteFilePath(QStringLiteral("record")));
    }

    // ---------------------------------------------------------- statistics

    void plain_values_without_a_table()
    {
        // Line (5,5)–(5,7) covers (5,5) and (5,6). Min 4700 reads as 293.75 - 273.15 = 20.6 °C.
        // The average 4700.5 truncates to 4700, also 20.6 °C. Entries are min, max, average, the
        // min position, the max position and the time.
        remove_tables();
        thermiqa_test::MessageCapture capture;
        Temperature t;
        QVERIFY(!t.has_correct_table());
        t.set_image_size(12, 10);
        Plane plane(12, 10, 4800);
        plane.set(5, 5, 4700);
        plane.set(5, 6, 4701);
        t.set_temp_pos(msg("line", { 5, 5, 5, 7 }));
        const temp_result_t& result = t.update_temp_result(plane.data(), plane.bytes());
        const temp_item_list_t lines = kind_list(result, Temperature::Item_Line);
        QCOMPARE(lines.size(), 1);
        // Nothing can be corrected and nothing lies beyond a table: the
        // readings are the values, unmarked. The raw average 4700 is
        // truncated before conversion.
        QCOMPARE(lines[0].size(), 8);
        QCOMPARE(
            lines[0].mid(0, 7), (QList<float> { 20.6f, float(4701 * 0.0625f - 273.15), 20.6f, 5, 5, 5, 6 }));
        const temp_item_list_t frame = kind_list(result, Temperature::kind_global);
        QCOMPARE(frame.size(), 1);
        QCOMPARE(frame[0].size(), 8);
        // 4800 / 16 = 300 K, which is 26.85 °C.
        QCOMPARE(frame[0][1], 26.85f);
        // No shape is told as out of range; the missing table is, once.
        QVERIFY(t.take_untold_uncorrected().isEmpty());
        QVERIFY(t.table_state() == Temperature::table_state_e::missing);
        QCOMPARE(t.table_path(), QStringLiteral("tau_bin/tau_high_gain.bin"));
        QVERIFY(t.take_untold_table_problem());
        t.update_temp_result(plane.data(), plane.bytes());
        QVERIFY(!t.take_untold_table_problem());
        // Each shape's uncorrected values are noted once.
        QCOMPARE(capture.count(QStringLiteral("Temperature::temp_correct no correct_table")), 2);
        QCOMPARE(capture.count(QStringLiteral("OPEN DISTANCE CORRECT FILE FAILED")), 1);
    }

    // A correction that fails is marked out of range with the reading kept
    // beside it; the failure is logged and handed out once for each shape and
    // record, not on every run.
    void failed_correction_told_once_per_shape_and_record_data()
    {
        QTest::addColumn<QVariantList>("record"); // dist, ems, hum, ta, tu
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("line");
        QTest::addColumn<float>("mark"); // the value shown: beyond the table's reach, or NaN
        const float above = std::numeric_limits<float>::infinity();
        const float none = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("no object temperature at emissivity 0.01")
            << QVariantList { 0.25, 0.01, 0.5, 25.0, 25.0 } << 80.0
            << QStringLiteral("DISTANCE TEMP CORRECT FAILED, 6") << above;
        QTest::newRow("air temperature outside the table")
            << QVariantList { 0.25, 0.95, 0.5, 150.0, 25.0 } << 30.0
            << QStringLiteral("DISTANCE TEMP CORRECT FAILED, 4") << none;
    }
    // The rectangle carries the failing record, while the point and the frame use the default
    // record. So exactly one shape fails.
    void failed_correction_told_once_per_shape_and_record()
    {
        QFETCH(QVariantList, record);
        QFETCH(double, celsius);
        QFETCH(QString, line);
        QFETCH(float, mark);
        Temperature t;
        t.set_image_size(12, 10);
        const Plane plane(12, 10, raw_of(celsius));
        const float plain_c = float(raw_of(celsius) * 0.0625f - 273.15);
        // Kind 2 is the rectangle list, and index 0 is its first shape.
        const QVariantList rect_env = QVariantList { 2, 0 } + record;
        t.set_temp_pos(msg("rect", { 0, 0, 6, 5 }));
        t.set_temp_pos(msg("env", rect_env));
        t.set_temp_pos(msg("point", { 8, 8 })); // with the default record
        const int failing = 1; // the rectangle; the point and the frame correct

        thermiqa_test::MessageCapture capture;
        StderrCapture library_log;
        temp_item_list_t rect;
        // Five runs with an unchanged record must log and report the failure only once.
        for (int run = 0; run < 5; ++run) {
            rect = kind_list(t.update_temp_result(plane.data(), plane.bytes()), Temperature::Item_Rect);
        }
        QCOMPARE(rect.size(), 1);
        QCOMPARE(rect[0].size(), result_marked_entries);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(std::isnan(mark) ? std::isnan(rect[0][i]) : rect[0][i] == mark,
                qPrintable(QString::number(rect[0][i])));
        }
        // From result_plain on come the uncorrected min, max and average, all equal on a uniform
        // plane.
        QCOMPARE(rect[0].mid(result_plain, 3), (QList<float> { plain_c, plain_c, plain_c }));
        QCOMPARE(capture.count(line), failing);
        const QVector<Temperature::shape_ref_t> untold = t.take_untold_uncorrected();
        QCOMPARE(untold.size(), failing);
        QCOMPARE(untold[0].kind, int(Temperature::Item_Rect));
        QCOMPARE(untold[0].index, 0);
        QVERIFY(t.take_untold_uncorrected().isEmpty());
        // text() also restores stderr, so the checks below go to the real output.
        QVERIFY2(!library_log.text().contains("thermtemp"), "the library leaves the telling to its caller");

        // The same record again changes nothing; a record that corrects and
        // then the failing one again make a new verdict.
        t.set_temp_pos(msg("env", rect_env));
        // Re-sending the failing record leaves the verdict as it was, so no new log line appears.
        t.update_temp_result(plane.data(), plane.bytes());
        QCOMPARE(capture.count(line), failing);
        t.set_temp_pos(msg("env", QVariantList { 2, 0, 0.25, 0.95, 0.5, 25.0, 25.0 }));
        t.update_temp_result(plane.data(), plane.bytes());
        t.set_temp_pos(msg("env", rect_env));
        t.update_temp_result(plane.data(), plane.bytes());
        t.update_temp_result(plane.data(), plane.bytes());
        QCOMPARE(capture.count(line), failing + 1);
        QCOMPARE(t.take_untold_uncorrected().size(), 1);

        // A shape drawn anew is a new shape.
        t.set_temp_pos(msg("del_rect", {}));
        // The re-added rect at index 0 is failing again and is told again.
        t.set_temp_pos(msg("rect", { 0, 0, 6, 5 }));
        t.set_temp_pos(msg("env", rect_env));
        t.update_temp_result(plane.data(), plane.bytes());
        QCOMPARE(capture.count(line), failing + 2);
        const QVector<Temperature::shape_ref_t> again = t.take_untold_uncorrected();
        QCOMPARE(again.size(), 1);
        QCOMPARE(again[0].kind, int(Temperature::Item_Rect));
    }

    // Ties keep the first pixel in set order, for the minimum and the maximum alike.
    void extremes_and_tie_breaks_data()
    {
        QTest::addColumn<QVariantMap>("shape");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<QPoint>>("cold");
        QTest::addColumn<QVector<QPoint>>("hot");
        QTest::addColumn<QPoint>("lowest_at");
        QTest::addColumn<QPoint>("highest_at");
        // Column 2 comes before column 3 in a rectangle's set.
        QTest::newRow("rect, equal lows")
            << msg("rect", { 1, 1, 5, 6 }) << int(Temperature::Item_Rect)
            << QVector<QPoint> { { 3, 3 }, { 2, 4 } } << QVector<QPoint> { { 4, 1 }, { 4, 5 } }
            << QPoint(2, 4) << QPoint(4, 1);
        QTest::newRow("rect, all equal")
            << msg("rect", { 1, 1, 5, 6 }) << int(Temperature::Item_Rect) << QVector<QPoint> {}
            << QVector<QPoint> {} << QPoint(1, 1) << QPoint(1, 1);
        // A disc walks row by row.
        QTest::newRow("disc, equal highs")
            << msg("arc", { 5, 5, 2 }) << int(Temperature::Item_Arc) << QVector<QPoint> { { 5, 7 } }
            << QVector<QPoint> { { 6, 4 }, { 4, 5 } } << QPoint(5, 7) << QPoint(6, 4);
        // The first pixel is the lowest: no later value replaces it.
        QTest::newRow("line, first pixel coldest")
            << msg("line", { 2, 2, 7, 2 }) << int(Temperature::Item_Line) << QVector<QPoint> { { 2, 2 } }
            << QVector<QPoint> { { 6, 2 } } << QPoint(2, 2) << QPoint(6, 2);
        QTest::newRow("point") << msg("point", { 7, 8 }) << int(Temperature::Item_Point) << QVector<QPoint> {}
                               << QVector<QPoint> {} << QPoint(7, 8) << QPoint(7, 8);
    }
    // Unlisted pixels sit at 25 °C, cold ones at 10 °C and hot ones at 60 °C.
    void extremes_and_tie_breaks()
    {
        QFETCH(QVariantMap, shape);
        QFETCH(int, kind);
        QFETCH(QVector<QPoint>, cold);
        QFETCH(QVector<QPoint>, hot);
        QFETCH(QPoint, lowest_at);
        QFETCH(QPoint, highest_at);
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(shape);
        Plane plane(12, 10, raw_of(25.0));
        for (const QPoint& p : cold) {
            plane.set(p.x(), p.y(), raw_of(10.0));
        }
        for (const QPoint& p : hot) {
            plane.set(p.x(), p.y(), raw_of(60.0));
        }
        const temp_item_list_t list = kind_list(t.update_temp_result(plane.data(), plane.bytes()), kind);
        QCOMPARE(list.size(), 1);
        // Entries 3 and 4 are the minimum's x and y, and 5 and 6 the maximum's.
        QCOMPARE(QPoint(int(list[0][3]), int(list[0][4])), lowest_at);
        QCOMPARE(QPoint(int(list[0][5]), int(list[0][6])), highest_at);
        // The average always lies between the minimum and the maximum.
        QVERIFY(list[0][0] <= list[0][2] && list[0][2] <= list[0][1]);
    }

    // The seed is read at the full-width index, so a set far down a wide
    // frame reports its own minimum, not a pixel elsewhere.
    void seed_uses_the_frame_width()
    {
        remove_tables();
        Temperature t;
        t.set_image_size(384, 288);
        Plane plane(384, 288, raw_of(20.0));
        // The line covers x 100 to 109, with its far end excluded. The seed index is 200 * 384 +
        // 100 = 76900.
        for (int x = 100; x < 110; ++x) {
            plane.set(x, 200, raw_of(50.0));
        }
        plane.set(105, 200, raw_of(45.0));
        plane.set(0, 0, raw_of(-10.0));
        t.set_temp_pos(msg("line", { 100, 200, 110, 200 }));
        const temp_item_list_t list = kind_list(t.update_temp_result(plane.data(), plane.bytes()), 1);
        QCOMPARE(list.size(), 1);
        // Raw 45 °C is 5090, which reads back as 44.975 °C.
        QCOMPARE(list[0][0], float(raw_of(45.0) * 0.0625f - 273.15)); // no table: the reading
        QCOMPARE(QPoint(int(list[0][3]), int(list[0][4])), QPoint(105, 200));
    }

    // 1280 x 1024 pixels near 25 C sum to about 6.2e9, beyond 32 bits.
    void large_frame_average()
    {
        remove_tables();
        Temperature t;
        t.set_image_size(1280, 1024);
        // 4768 * 1310720 = 6249512960, which exceeds 4294967295. The average 4768 reads as 24.85
        // °C.
        Plane plane(1280, 1024, 4768);
        const temp_item_list_t frame
            = kind_list(t.update_temp_result(plane.data(), plane.bytes()), Temperature::kind_global);
        QCOMPARE(frame.size(), 1);
        QCOMPARE(frame[0][2], float(4768 * 0.0625f - 273.15)); // no table: the reading
    }

    // Only the disc at (5, 5) has pixels. Kinds whose shapes fall outside are left out, while the
    // frame is always reported.
    void shapes_without_pixels_report_nothing()
    {
        Temperature t;
        t.set_image_size(12, 10);
        // Column 0 never belongs to a disc, so radius 0 there gives no pixel.
        t.set_temp_pos(msg("arc", { 0, 4, 0 })); // column 0: empty
        t.set_temp_pos(msg("arc", { 30, 4, 2 })); // outside
        t.set_temp_pos(msg("arc", { 5, 5, 1 }));
        t.set_temp_pos(msg("point", { -1, 3 }));
        t.set_temp_pos(msg("point", { 12, 3 }));
        t.set_temp_pos(msg("rect", { 20, 20, 30, 30 }));
        t.set_temp_pos(msg("line", { -9, -9, -1, -3 }));
        Plane plane(12, 10, raw_of(25.0));
        plane.set(5, 5, raw_of(70.0));
        const temp_result_t& result = t.update_temp_result(plane.data(), plane.bytes());
        const temp_item_list_t arcs = kind_list(result, Temperature::Item_Arc);
        QCOMPARE(arcs.size(), 1);
        QCOMPARE(QPoint(int(arcs[0][5]), int(arcs[0][6])), QPoint(5, 5));
        QVERIFY(kind_list(result, Temperature::Item_Point).isEmpty());
        QVERIFY(kind_list(result, Temperature::Item_Rect).isEmpty());
        QVERIFY(kind_list(result, Temperature::Item_Line).isEmpty());
        QCOMPARE(kind_list(result, Temperature::kind_global).size(), 1);
    }

    void missing_or_short_plane_is_not_read_data()
    {
        QTest::addColumn<bool>("null_plane");
        QTest::addColumn<int>("bytes");
        QTest::newRow("null") << true << 0;
        QTest::newRow("empty") << false << 0;
        // The plane needs 12 * 10 * 2 = 240 bytes, and this one has 238.
        QTest::newRow("one value short") << false << 12 * 10 * 2 - 2;
    }
    void missing_or_short_plane_is_not_read()
    {
        QFETCH(bool, null_plane);
        QFETCH(int, bytes);
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("point", { 11, 9 }));
        t.set_temp_pos(msg("rect", { 0, 0, 12, 10 }));
        // Exactly as many bytes as the caller claims, so a read past them
        // is caught by the address sanitizer.
        std::vector<uint8_t> plane(size_t(bytes), 0x12);
        // On a null or short plane no list gets an entry, but the result still has its seven
        // slots.
        const temp_result_t& result = t.update_temp_result(null_plane ? nullptr : plane.data(), plane.size());
        // Six kind lists, then the time at index 6.
        QCOMPARE(result.size(), 7);
        for (int kind = 0; kind < Temperature::kind_count; ++kind) {
            QVERIFY(kind_list(result, kind).isEmpty());
        }
    }

    // Sets made for one frame size are rebuilt for the next, so none reads
    // outside the smaller plane.
    void new_frame_size_rebuilds_the_sets()
    {
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("rect", { 2, 2, 10, 9 }));
        t.set_temp_pos(msg("line", { 0, 8, 11, 8 }));
        t.set_temp_pos(msg("arc", { 6, 5, 4 }));
        // The rect becomes columns 2 to 3 and rows 2 to 3. The line at row 8 falls outside and its
        // set empties.
        t.set_image_size(4, 4);
        QCOMPARE(t.rect_sets().at(0), (pixel_set_t { { 2, 2 }, { 2, 3 }, { 3, 2 }, { 3, 3 } }));
        QVERIFY(t.line_sets().at(0).isEmpty());
        for (const QPoint& p : t.arc_sets().at(0)) {
            QVERIFY(p.x() < 4 && p.y() < 4);
        }
        Plane plane(4, 4, raw_of(30.0));
        const temp_result_t& result = t.update_temp_result(plane.data(), plane.bytes());
        QCOMPARE(kind_list(result, Temperature::Item_Rect).size(), 1);
        QCOMPARE(kind_list(result, Temperature::Item_Line).size(), 0);
    }

    // Two points, a poly and the frame are reported. The time is taken just before the update and
    // allowed two seconds.
    void result_layout()
    {
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("point", { 1, 1 }));
        t.set_temp_pos(msg("point", { 2, 2 }));
        t.set_temp_pos(msg("poly", { 1, 1, 5, 1, 5, 5 }));
        Plane plane(12, 10, raw_of(25.0));
        const uint now_s = uint(QDateTime::currentSecsSinceEpoch());
        const temp_result_t& result = t.update_temp_result(plane.data(), plane.bytes());
        QCOMPARE(result.size(), 7);
        QCOMPARE(result.at(6).userType(), int(QMetaType::UInt));
        QVERIFY(result.at(6).toUInt() >= now_s && result.at(6).toUInt() <= now_s + 2);
        // Each kind reads as an array of arrays of numbers.
        const int sizes[] = { 2, 0, 0, 0, 0, 1 };
        // Kinds 0 to 5 expect two points, no lines, rects or arcs, nothing for the poly message,
        // and one frame.
        for (int kind = 0; kind < 6; ++kind) {
            QVERIFY(result.at(kind).canConvert<QVariantList>());
            const QSequentialIterable items = result.at(kind).value<QSequentialIterable>();
            QCOMPARE(items.size(), sizes[kind]);
            for (const QVariant& item : items) {
                const QVariantList values = item.value<QVariantList>();
                QCOMPARE(values.size(), 8);
                // A float holds whole seconds near 1.7e9 only to a step of 128. The comparison
                // converts the time the same way, so the entry must match it exactly.
                QCOMPARE(values.at(7).toFloat(), float(result.at(6).toUInt()));
            }
        }
    }

    // ---------------------------------------------------------- correction

    void corrected_with_the_shape_records()
    {
        // init() has restored the tables, so a table is present. The frame uses the global record,
        // while the rect uses its own record with distance 0 and emissivity 1.
        Temperature t;
        QVERIFY(t.has_correct_table());
        t.set_env_params(3.0f, 0.9f, 0.6f, 22.0f, 28.0f);
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("rect", { 0, 0, 6, 5 }));
        // Kind 2, index 0 is the rect just added.
        t.set_temp_pos(msg("env", { 2, 0, 0.0, 1.0, 0.5, 25, 25 }));
        Plane plane(12, 10, raw_of(30.0));
        plane.set(1, 1, raw_of(80.0));
        plane.set(9, 9, raw_of(-5.0));
        const temp_result_t& result = t.update_temp_result(plane.data(), plane.bytes());
        // Emissivity 1 at no distance: the plain values.
        const temp_item_list_t rect = kind_list(result, Temperature::Item_Rect);
        QCOMPARE(rect.size(), 1);
        // The rect's maximum is the 80 °C pixel at (1, 1), within 0.01 °C of its reading.
        QVERIFY(std::fabs(rect[0][1] - float(raw_of(80.0) * 0.0625f - 273.15)) < 0.01f);
        // The whole frame with the global record, as the library corrects.
        const temp_item_list_t frame = kind_list(result, Temperature::kind_global);
        const env_param_t global = env(3.0f, 0.9f, 0.6f, 22.0f, 28.0f);
        const float plain[]
            = { float(raw_of(-5.0) * 0.0625f - 273.15), float(raw_of(80.0) * 0.0625f - 273.15) };
        for (int i = 0; i < 2; ++i) {
            int status = -1;
            // high_ is used because the default gain mode 1 reads the high-gain table. i = 0 is
            // the frame's minimum (-5 °C) and i = 1 its maximum (80 °C).
            const float expected = library_correct(high_, global, plain[i], &status);
            QCOMPARE(status, 0);
            QCOMPARE(frame[0][i], expected);
            // The correction moves each value by more than 0.05 °C, so passing plain values
            // through would fail this check.
            QVERIFY(std::fabs(expected - plain[i]) > 0.05f);
        }
    }

    // The rect holds 16 pixels: 15 at raw 4770 and one at raw 8530 (260 °C). Only the maximum
    // fails; the minimum and average correct with the default record.
    void only_the_highest_out_of_range()
    {
        Temperature t;
        t.set_image_size(12, 10);
        t.set_temp_pos(msg("rect", { 0, 0, 4, 4 }));
        Plane plane(12, 10, raw_of(25.0));
        plane.set(2, 2, raw_of(260.0)); // above the high-gain table
        thermiqa_test::MessageCapture capture;
        const temp_item_list_t rect
            = kind_list(t.update_temp_result(plane.data(), plane.bytes()), Temperature::Item_Rect);
        // The 260 °C pixel is in both the rect and the frame, so each logs once.
        QCOMPARE(capture.count(QStringLiteral("DISTANCE TEMP CORRECT FAILED, 3")), 2); // rect and frame
        QCOMPARE(rect.size(), 1);
        const float plain_high = float(raw_of(260.0) * 0.0625f - 273.15);
        const float plain_low = float(raw_of(25.0) * 0.0625f - 273.15);
        // (15 * 4770 + 8530) / 16 = 5005, which is 39.6625 °C before correction.
        const uint16_t raw_average = uint16_t((15u * raw_of(25.0) + raw_of(260.0)) / 16u);
        const float plain_average = float(raw_average * 0.0625f - 273.15);
        QCOMPARE(rect[0][1], std::numeric_limits<float>::infinity());
        QCOMPARE(rect[0].size(), result_marked_entries);
        QCOMPARE(rect[0][result_plain + 1], plain_high);
        QCOMPARE(rect[0][result_plain], plain_low);
        int status = -1;
        QCOMPARE(rect[0][0], library_correct(high_, env_param_t {}, plain_low, &status));
        QCOMPARE(status, 0);
        // The average corrects from the truncated raw mean, not from the mean of the corrected
        // values.
        QCOMPARE(rect[0][2], library_correct(high_, env_param_t {}, plain_average, &status));
        QCOMPARE(status, 0);
        QVERIFY(rect[0][0] != plain_low);
    }

    // An object colder or hotter than the table reaches is marked on its
    // side, with the table's limits; the rest of the shape still corrects.
    // At emissivity 0.5 and a reflection of 140 °C a room at 25 °C lies far
    // below the table's -50 °C while a hot spot at 80 °C corrects.
    void beyond_the_table_data()
    {
        QTest::addColumn<QVariantList>("record"); // dist, ems, hum, ta, tu
        QTest::addColumn<double>("celsius"); // the shape but one pixel
        QTest::addColumn<double>("odd"); // that pixel, which corrects
        QTest::addColumn<float>("mark");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("below") << QVariantList { 0.25, 0.5, 0.5, 25.0, 140.0 } << 25.0 << 80.0 << -inf;
        QTest::newRow("above") << QVariantList { 0.25, 0.95, 0.5, 25.0, 25.0 } << 240.0 << 30.0 << inf;
    }
    // The marked side goes to -inf below the table or +inf above it, and the average shares that
    // mark. The odd pixel is the other extreme and corrects normally.
    void beyond_the_table()
    {
        QFETCH(QVariantList, record);
        QFETCH(double, celsius);
        QFETCH(double, odd);
        QFETCH(float, mark);
        Temperature t;
        t.set_image_size(12, 10);
        Plane plane(12, 10, raw_of(celsius));
        plane.set(1, 1, raw_of(odd));
        t.set_temp_pos(msg("rect", { 0, 0, 6, 5 }));
        t.set_temp_pos(msg("env", QVariantList { 2, 0 } + record));
        const temp_item_list_t rect
            = kind_list(t.update_temp_result(plane.data(), plane.bytes()), Temperature::Item_Rect);
        QCOMPARE(rect.size(), 1);
        QCOMPARE(rect[0].size(), result_marked_entries);
        // For example, "below" marks entry 0, the minimum, while entry 1 holds the 80 °C pixel
        // corrected.
        const int marked = mark < 0 ? 0 : 1;
        QCOMPARE(rect[0][marked], mark);
        QCOMPARE(rect[0][2], mark);
        int status = -1;
        const env_param_t e = env(record[0].toFloat(), record[1].toFloat(), record[2].toFloat(),
            record[3].toFloat(), record[4].toFloat());
        const float corrected = library_correct(high_, e, float(raw_of(odd) * 0.0625f - 273.15), &status);
        QCOMPARE(status, 0);
        QCOMPARE(rect[0][1 - marked], corrected);
        // The table's limits, -50 and 200 °C, are reported beside the marks.
        QVERIFY(std::fabs(rect[0][result_limit_low] - -50.0f) < 1e-3f);
        QVERIFY(std::fabs(rect[0][result_limit_high] - 200.0f) < 1e-3f);
        QCOMPARE(rect[0][result_plain + marked], float(raw_of(celsius) * 0.0625f - 273.15));
    }

    // The colour bar's spans are chosen in corrected values and applied to
    // readings: the reading found corrects back to the value asked for; a
    // bound at or beyond the table's limits bounds no reading; a value no
    // reading reaches takes the edge of the readings that correct.
    void reading_for_a_corrected_value()
    {
        // Three object temperatures inside the table must round-trip through reading_for and the
        // library within 0.01 °C.
        Temperature t;
        const env_param_t e = env(0.25f, 0.9f, 0.5f, 25.0f, 113.0f);
        for (const float object_c : { -20.0f, 10.0f, 79.5f }) {
            const float reading_c = t.reading_for(e, object_c);
            int status = -1;
            const float back = library_correct(high_, e, reading_c, &status);
            QCOMPARE(status, 0);
            QVERIFY2(std::fabs(back - object_c) < 0.01f, qPrintable(QString::number(back)));
        }
        // Bounds at or below -50 °C give readings whose raw value clamps to 0.
        for (const float low_c : { -273.15f, -50.0f }) {
            QCOMPARE(colour_bar_raw(t.reading_for(e, low_c)), 0);
        }
        // Bounds at or above 200 °C clamp to 0xFFFF, so they bound no reading.
        for (const float high_c : { 200.0f, 500.0f }) {
            QCOMPARE(colour_bar_raw(t.reading_for(e, high_c)), 0xFFFF);
        }
        // At emissivity 0.5 and a reflection of 140 °C the readings that
        // correct start well above -50 °C.
        const env_param_t hot_reflection = env(0.25f, 0.5f, 0.5f, 25.0f, 140.0f);
        // -49.9 °C is just inside the table. The reading found is above 25 °C, the edge of the
        // readings that correct.
        const float edge_c = t.reading_for(hot_reflection, -49.9f);
        int status = -1;
        QVERIFY(std::fabs(library_correct(high_, hot_reflection, edge_c, &status) - -49.9f) < 0.01f);
        QCOMPARE(status, 0);
        QVERIFY(edge_c > 25.0f);
    }

    // On a failed correction, out keeps its old value.
    void temp_correct_statuses()
    {
        Temperature t;
        float out = 1.0f;
        QCOMPARE(t.temp_correct(nullptr, 30.0f, &out), int(THERMTEMP_ERR_ARGUMENT));
        const env_param_t bad = env(0.25f, 0.0f, 0.5f, 25.0f, 25.0f);
        // Emissivity 0 is outside the range the library takes.
        QCOMPARE(t.temp_correct(&bad, 30.0f, &out), int(THERMTEMP_ERR_ENV_RANGE));
        QCOMPARE(out, 1.0f);
        const env_param_t good;
        QCOMPARE(t.temp_correct(&good, 30.0f, &out), 0);
        // With emissivity 0.95 and 25 °C surroundings, a 30 °C reading corrects upward.
        QVERIFY(out > 30.0f);
    }

    // 300 °C is above the high-gain table's 200 °C limit but within the low-gain table.
    // set_gain_mode only picks a mode: get_correct_table does the loading.
    void gain_modes()
    {
        Temperature t;
        const env_param_t e;
        float out = 0.0f;
        // The default high-gain table refuses 300 °C.
        QCOMPARE(t.temp_correct(&e, 300.0f, &out), int(THERMTEMP_ERR_TEMP_RANGE));
        t.set_gain_mode(0);
        QVERIFY(t.get_correct_table());
        QCOMPARE(t.temp_correct(&e, 300.0f, &out), 0);
        // An unknown mode fails and leaves the low-gain table in use.
        t.set_gain_mode(2);
        // Mode 2 maps to no file name, so opening fails with this Qt warning.
        QTest::ignoreMessage(QtWarningMsg, "QFSFileEngine::open: No file name specified");
        QVERIFY(!t.get_correct_table());
        QCOMPARE(t.temp_correct(&e, 300.0f, &out), 0);
        // A vanished file also leaves the table in use.
        remove_tables();
        t.set_gain_mode(1);
        // Loading fails, but the low-gain table read earlier stays in memory.
        QVERIFY(!t.get_correct_table());
        QCOMPARE(t.temp_correct(&e, 300.0f, &out), 0);
    }

    // Each file is written as the high-gain table that a new Temperature loads on construction.
    void unusable_table_files_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray damaged = high_;
        // Flips the lowest bit of byte 100 and keeps the length.
        damaged[100] = char(damaged[100] ^ 0x01);
        QTest::newRow("zeroed") << QByteArray(high_.size(), '\0');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << high_.left(64);
        QTest::newRow("cut short") << high_.left(high_.size() / 3);
        QTest::newRow("damaged") << damaged;
        // Forty copies of a 30-byte line, 1200 bytes of text.
        QTest::newRow("not a table") << QByteArray("some text, not a table at all\n").repeated(40);
    }
    // A refused table is logged once, makes temp_correct fail without touching out, and leaves the
    // statistics as plain readings.
    void unusable_table_files()
    {
        QFETCH(QByteArray, file);
        write(QStringLiteral("tau_bin/tau_high_gain.bin"), file);
        thermiqa_test::MessageCapture capture;
        Temperature t;
        // The constructor's load logs the refusal once.
        QCOMPARE(capture.count(QStringLiteral("OPEN DISTANCE CORRECT FILE FAILED")), 1);
        const env_param_t e;
        float out = 42.0f;
        QCOMPARE(t.temp_correct(&e, 30.0f, &out), int(THERMTEMP_ERR_TABLE));
        QCOMPARE(out, 42.0f);
        QCOMPARE(capture.count(QStringLiteral("DISTANCE TEMP CORRECT FAILED, 2")), 1);
        // The values are the readings, unmarked, and the table is told of
        // once.
        t.set_image_size(4, 4);
        const Plane plane(4, 4, 4800);
        const temp_item_list_t frame
            = kind_list(t.update_temp_result(plane.data(), plane.bytes()), Temperature::kind_global);
        QCOMPARE(frame.size(), 1);
        // Raw 4800 reads as 26.85 °C for the minimum, maximum and average, with no marks.
        QCOMPARE(frame[0].mid(0, 3), (QList<float> { 26.85f, 26.85f, 26.85f }));
        QVERIFY(t.take_untold_uncorrected().isEmpty());
        QVERIFY(t.table_state() == Temperature::table_state_e::rejected);
        QVERIFY(t.take_untold_table_problem());
        QVERIFY(!t.take_untold_table_problem());
        // A good table loaded later is used.
        write(QStringLiteral("tau_bin/tau_high_gain.bin"), high_);
        // get_correct_table reloads from disk, so the table becomes usable without a new
        // Temperature.
        QVERIFY(t.get_correct_table());
        QCOMPARE(t.temp_correct(&e, 30.0f, &out), 0);
        QVERIFY(t.table_state() == Temperature::table_state_e::usable);
        QVERIFY(!t.take_untold_table_problem());
    }
};

QTEST_GUILESS_MAIN(TstTemperature)
#include "tst_temperature.moc"
