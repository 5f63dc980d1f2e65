// The correction library against the generated tables: the physical
// properties the correction must have, and a failure status (never a value)
// for every table or input it cannot use.

#include "testworkdir.h"
#include "thermtemp.h"
#include "thermtemp_table.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A table file in a buffer as the program holds it: one uint16 element per
// byte of the file, the file in the first half.
struct TableBuffer
{
    // Holds twice as many bytes as the file, so the zero-filled second half lets a reader that
    // runs past the file's end stay inside this allocation.
    std::vector<uint16_t> elements;

    explicit TableBuffer(const QByteArray& file)
        : elements(size_t(file.size()), 0)
    {
        // Copies bytes, not elements: a 1000-byte file fills the first 500 of 1000 elements and
        // the last 500 stay zero.
        std::memcpy(elements.data(), file.constData(), size_t(file.size()));
    }
    const uint16_t* data() const { return elements.data(); }
    // Reports the whole allocation, twice the file size, so the table check sees the file followed
    // by zeros, not the file's own length.
    uint32_t bytes() const { return uint32_t(elements.size() * sizeof(uint16_t)); }
};

QByteArray read_file(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // An unreadable file comes back empty, which the QVERIFY checks in initTestCase turn into
        // a failure.
        return {};
    }
    return f.readAll();
}

// The arguments go into the struct in its field order (distance, emissivity, humidity, air
// temperature, reflected temperature), with the defaults used by most cases.
thermtemp_env_t env(float dist, float ems, float hum = 0.5f, float ta = 25.0f, float tu = 25.0f)
{
    return thermtemp_env_t { dist, ems, hum, ta, tu };
}

// The radiance balance worked out here from first principles: Planck's law
// over 8-14 um by the trapezoid rule, Beer-Lambert transmission with the
// table's coefficients, and the object temperature found by bisection.
double planck_band(double t_c)
{
    // Uses exact SI constants and converts Celsius to kelvin inside the exponent, so the result is
    // band radiance in W/(m^2 sr).
    const double h = 6.62607015e-34, c = 2.99792458e8, k = 1.380649e-23;
    const int steps = 4000;
    // 4000 intervals of 1.5 nm across 8-14 um; the loop visits 4001 points and halves the two end
    // points, as the trapezoid rule needs.
    const double a = 8e-6, b = 14e-6, dl = (b - a) / steps;
    double sum = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double l = a + i * dl;
        // expm1 keeps the denominator accurate where the exponent is small, at long wavelength and
        // high temperature.
        const double v = 2 * h * c * c / std::pow(l, 5) / std::expm1(h * c / (l * k * (t_c + 273.15)));
        sum += (i == 0 || i == steps) ? v / 2 : v;
    }
    return sum * dl;
}

double reference_correction(
    const thermtemp_table::header_t& header, const thermtemp_env_t& e, double measured_c)
{
    // Magnus formula for saturation vapour pressure in hPa at the air temperature; humidity is
    // then a fraction from 0 to 1, not a percentage.
    const double saturation_hpa = 6.112 * std::exp(17.62 * e.ta / (243.12 + e.ta));
    // Absolute humidity in g/m^3 from vapour pressure and air temperature in kelvin, the unit the
    // vapour coefficient is scaled by.
    const double vapour_g_m3 = e.hum * 216.7 * saturation_hpa / (e.ta + 273.15);
    // The coefficients are per kilometre and the distance is in metres, hence the division by
    // 1000; at 1000 m the exponent is simply the summed coefficients.
    const double tau
        = std::exp(-(header.k_dry_per_km + header.k_vapour_per_km * vapour_g_m3) * e.dist / 1000.0);
    const double target = planck_band(measured_c);
    // Radiance that does not come from the object: air emission weighted by (1 - tau), plus
    // surroundings reflected off the surface and then attenuated.
    const double background = (1 - tau) * planck_band(e.ta) + tau * (1 - e.ems) * planck_band(e.tu);
    // The bracket spans -50 to 200 C; 60 halvings shrink its 250-degree width far below float
    // precision.
    double lo = -50.0, hi = 200.0;
    for (int i = 0; i < 60; ++i) {
        // Model radiance rises with the object temperature while tau times emissivity is positive,
        // so a model value below the reading moves the lower bound up and anything else moves the
        // upper bound down.
        const double mid = (lo + hi) / 2;
        (tau * e.ems * planck_band(mid) + background < target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

class TstThermtemp : public QObject
{
    Q_OBJECT

private:
    // Keeps the temporary working directory alive, and the relative table paths valid, for every
    // test in the class.
    std::unique_ptr<QTemporaryDir> workdir_;
    QByteArray high_;
    QByteArray low_;

    // Builds a fresh buffer on every call, so no test sees another test's copy; out starts as NaN
    // so a call that fails to write leaves no plausible value.
    float correct(const QByteArray& file, const thermtemp_env_t& e, float t, int* status)
    {
        TableBuffer table(file);
        float out = std::nanf("");
        *status = enhance_distance_temp_correct(&e, table.data(), 8, t, &out);
        return out;
    }

private slots:
    void initTestCase()
    {
        // The table paths below are relative, so the working directory must be entered before they
        // are read.
        workdir_ = thermiqa_test::enter_temp_workdir();
        thermtemp_log_register(0);
        high_ = read_file(QStringLiteral("tau_bin/tau_high_gain.bin"));
        low_ = read_file(QStringLiteral("tau_bin/tau_low_gain.bin"));
        QVERIFY(!high_.isEmpty());
        QVERIFY(!low_.isEmpty());
        // Both tables must pass the check on a buffer laid out like the one correct() builds
        // before any test relies on them.
        QCOMPARE(
            thermtemp_table_check(TableBuffer(high_).data(), TableBuffer(high_).bytes()), int(THERMTEMP_OK));
        QCOMPARE(
            thermtemp_table_check(TableBuffer(low_).data(), TableBuffer(low_).bytes()), int(THERMTEMP_OK));
    }

    void identity_at_emissivity_one_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<float>("dist");
        QTest::addColumn<float>("temp");
        // At emissivity one and at most a millimetre, the model leaves no reflection and
        // essentially no air path, so humidity 0.9, air at 10 C and surroundings at 60 C must have
        // no visible effect on the result.
        for (float dist : { 0.0f, 0.001f }) {
            for (float t : { -45.0f, 0.0f, 24.9f, 36.6f, 80.0f, 199.0f }) {
                QTest::addRow("high %g m %g C", double(dist), double(t)) << true << dist << t;
            }
            // The low-gain table is exercised up to 649 C, beyond the 199 C used for the high-gain
            // table.
            for (float t : { -45.0f, 300.0f, 649.0f }) {
                QTest::addRow("low %g m %g C", double(dist), double(t)) << false << dist << t;
            }
        }
    }
    void identity_at_emissivity_one()
    {
        QFETCH(bool, high);
        QFETCH(float, dist);
        QFETCH(float, temp);
        int status = -1;
        const float out = correct(high ? high_ : low_, env(dist, 1.0f, 0.9f, 10.0f, 60.0f), temp, &status);
        QCOMPARE(status, int(THERMTEMP_OK));
        QVERIFY2(std::fabs(out - temp) < 0.01f, qPrintable(QString::number(double(out))));
    }

    // With air and surroundings at the object's temperature, every term of the radiance balance is
    // the same temperature, so any emissivity or distance must give back the reading.
    void equal_temperatures_data()
    {
        QTest::addColumn<float>("temp");
        QTest::addColumn<float>("ems");
        QTest::addColumn<float>("dist");
        QTest::newRow("room, far, dull") << 25.0f << 0.1f << 900.0f;
        QTest::newRow("cold") << -30.0f << 0.5f << 5.0f;
        QTest::newRow("hot air") << 60.0f << 0.95f << 100.0f;
        QTest::newRow("lowest emissivity") << 10.0f << 0.01f << 0.25f;
    }
    void equal_temperatures()
    {
        QFETCH(float, temp);
        QFETCH(float, ems);
        QFETCH(float, dist);
        int status = -1;
        const float out = correct(high_, env(dist, ems, 0.7f, temp, temp), temp, &status);
        QCOMPARE(status, int(THERMTEMP_OK));
        QVERIFY2(std::fabs(out - temp) < 0.02f, qPrintable(QString::number(double(out))));
    }

    // Hotter than the surroundings: less emissivity or more air in between
    // means the object must be hotter to give the same reading; colder than
    // the surroundings, the other way round.
    void monotonic_data()
    {
        QTest::addColumn<float>("temp");
        // -1 means the corrected value falls as emissivity falls or distance grows.
        QTest::addColumn<int>("direction"); // +1 corrected value rises as ems falls / dist grows
        QTest::addColumn<float>("lowest_ems");
        QTest::newRow("hot object") << 80.0f << 1 << 0.3f;
        // Below about 0.5 no temperature in the table explains this reading.
        QTest::newRow("cold object") << 5.0f << -1 << 0.55f;
    }
    void monotonic()
    {
        QFETCH(float, temp);
        QFETCH(int, direction);
        QFETCH(float, lowest_ems);
        int status = -1;
        float previous = correct(high_, env(1.0f, 1.0f), temp, &status);
        QCOMPARE(status, 0);
        // Each step must move strictly in the given direction, starting from the emissivity-one
        // baseline.
        for (float ems = 0.95f; ems >= lowest_ems; ems -= 0.05f) {
            const float out = correct(high_, env(1.0f, ems), temp, &status);
            QCOMPARE(status, 0);
            QVERIFY2(direction * (out - previous) > 0.0f, qPrintable(QString::number(double(ems))));
            previous = out;
        }
        // The distance sweep restarts from zero distance at emissivity 0.95.
        previous = correct(high_, env(0.0f, 0.95f), temp, &status);
        for (float dist : { 0.25f, 1.0f, 5.0f, 20.0f, 100.0f, 500.0f, 1000.0f }) {
            const float out = correct(high_, env(dist, 0.95f, 0.8f, 25.0f, 25.0f), temp, &status);
            QCOMPARE(status, 0);
            QVERIFY2(direction * (out - previous) > 0.0f, qPrintable(QString::number(double(dist))));
            previous = out;
        }
    }

    // At 200 m with nothing reflected, humid air carries more vapour and so transmits less,
    // needing a hotter object; even dry air attenuates, so the dry result already lies above the
    // 80 C reading.
    void humid_air_attenuates_more()
    {
        int status = -1;
        const float dry = correct(high_, env(200.0f, 1.0f, 0.0f), 80.0f, &status);
        QCOMPARE(status, 0);
        const float humid = correct(high_, env(200.0f, 1.0f, 1.0f), 80.0f, &status);
        QCOMPARE(status, 0);
        QVERIFY(humid > dry);
        QVERIFY(dry > 80.0f);
    }

    void input_out_of_range_data()
    {
        QTest::addColumn<float>("temp");
        QTest::addColumn<float>("dist");
        QTest::addColumn<float>("ems");
        QTest::addColumn<float>("hum");
        QTest::addColumn<float>("ta");
        QTest::addColumn<float>("tu");
        QTest::addColumn<int>("status");
        // The expected codes are raw numbers: 3 for an unusable reading, 4 for an unusable
        // environment, 6 when no temperature in the table explains the reading.
        const float nan = std::nanf("");
        QTest::newRow("temperature above the table")
            << 200.5f << 0.25f << 0.95f << 0.5f << 25.0f << 25.0f << 3;
        QTest::newRow("temperature below the table")
            << -50.5f << 0.25f << 0.95f << 0.5f << 25.0f << 25.0f << 3;
        QTest::newRow("temperature not a number") << nan << 0.25f << 0.95f << 0.5f << 25.0f << 25.0f << 3;
        QTest::newRow("negative distance") << 30.0f << -0.1f << 0.95f << 0.5f << 25.0f << 25.0f << 4;
        QTest::newRow("distance too far") << 30.0f << 1000.5f << 0.95f << 0.5f << 25.0f << 25.0f << 4;
        QTest::newRow("emissivity zero") << 30.0f << 0.25f << 0.0f << 0.5f << 25.0f << 25.0f << 4;
        QTest::newRow("emissivity above one") << 30.0f << 0.25f << 1.01f << 0.5f << 25.0f << 25.0f << 4;
        QTest::newRow("humidity above one") << 30.0f << 0.25f << 0.95f << 1.5f << 25.0f << 25.0f << 4;
        QTest::newRow("air too hot") << 30.0f << 0.25f << 0.95f << 0.5f << 101.0f << 25.0f << 4;
        QTest::newRow("reflected outside table") << 30.0f << 0.25f << 0.95f << 0.5f << 25.0f << 250.0f << 4;
        QTest::newRow("air not a number") << 30.0f << 0.25f << 0.95f << 0.5f << nan << 25.0f << 4;
        // Far colder than strong reflections off a dull surface: no object
        // temperature within the table explains the reading.
        QTest::newRow("no solution") << -40.0f << 0.25f << 0.05f << 0.5f << 25.0f << 190.0f << 6;
        // A 199 C reading at emissivity 0.3 against surroundings at -40 C needs an object hotter
        // than the table's top.
        QTest::newRow("solution above the table") << 199.0f << 0.25f << 0.3f << 0.5f << 25.0f << -40.0f << 6;
    }
    void input_out_of_range()
    {
        QFETCH(float, temp);
        QFETCH(float, dist);
        QFETCH(float, ems);
        QFETCH(float, hum);
        QFETCH(float, ta);
        QFETCH(float, tu);
        QFETCH(int, status);
        TableBuffer table(high_);
        const thermtemp_env_t e { dist, ems, hum, ta, tu };
        float out = 123.0f;
        // Each failure must return its code and leave the output untouched at 123.
        QCOMPARE(enhance_distance_temp_correct(&e, table.data(), 8, temp, &out), status);
        QCOMPARE(out, 123.0f);
    }

    void bad_table_data()
    {
        QTest::addColumn<QByteArray>("file");
        // -1 stands for the whole buffer, twice the file size, matching TableBuffer::bytes().
        QTest::addColumn<int>("check_bytes"); // -1: the whole buffer
        QTest::addColumn<int>("status");
        QByteArray bad_magic = high_;
        bad_magic[0] = 'X';
        QByteArray damaged = high_;
        // Flips one bit at byte 200, which the check must catch although the header stays intact.
        damaged[200] = char(damaged[200] ^ 0x10);
        QByteArray bad_count = high_;
        const uint32_t huge = 70000;
        // Writes straight into the header fields by their offsets, leaving the rest of the file as
        // generated.
        std::memcpy(bad_count.data() + offsetof(thermtemp_table::header_t, count), &huge, sizeof(huge));
        QByteArray bad_step = high_;
        const float zero = 0.0f;
        std::memcpy(bad_step.data() + offsetof(thermtemp_table::header_t, t_step_c), &zero, sizeof(zero));
        QTest::newRow("zeroed") << QByteArray(high_.size(), '\0') << -1 << 2;
        QTest::newRow("wrong magic") << bad_magic << -1 << 2;
        QTest::newRow("flipped radiance bit") << damaged << -1 << 2;
        QTest::newRow("count beyond the format") << bad_count << -1 << 2;
        QTest::newRow("zero step") << bad_step << -1 << 2;
        QTest::newRow("truncated to the header") << high_.left(64) << -1 << 2;
        QTest::newRow("truncated in the radiances") << high_.left(high_.size() - 4) << -1 << 2;
        // Declares one byte fewer than the file itself, so the check must distrust the buffer
        // length it is given.
        QTest::newRow("buffer shorter than declared") << high_ << high_.size() - 1 << 2;
        QTest::newRow("shorter than a header") << high_.left(20) << -1 << 2;
    }
    void bad_table()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, check_bytes);
        QFETCH(int, status);
        // Pad so the library's view of the buffer never runs past memory
        // it may read, even when it trusts a header.
        TableBuffer table(file + QByteArray(high_.size(), '\0'));
        // Mirrors the size the plain TableBuffer would report, even though the padded buffer is
        // longer.
        const uint32_t bytes = check_bytes < 0 ? uint32_t(file.size() * 2) : uint32_t(check_bytes);
        QCOMPARE(thermtemp_table_check(table.data(), bytes), status);
        // The correction takes no size, so it is only tried where the whole buffer is meant and at
        // least 64 bytes are present; it must reject the table with the same status and write
        // nothing.
        if (check_bytes < 0 && file.size() >= 64) {
            const thermtemp_env_t e = env(0.25f, 0.95f);
            float out = 123.0f;
            QCOMPARE(enhance_distance_temp_correct(&e, table.data(), 8, 30.0f, &out), status);
            QCOMPARE(out, 123.0f);
        }
    }

    void matches_the_physical_model_data()
    {
        QTest::addColumn<float>("temp");
        QTest::addColumn<float>("dist");
        QTest::addColumn<float>("ems");
        QTest::addColumn<float>("hum");
        QTest::addColumn<float>("ta");
        QTest::addColumn<float>("tu");
        QTest::newRow("defaults, body") << 36.0f << 0.25f << 0.95f << 0.5f << 25.0f << 25.0f;
        QTest::newRow("hot spot across a hall") << 80.0f << 50.0f << 0.9f << 0.8f << 30.0f << 20.0f;
        QTest::newRow("cold patch, dull") << 5.0f << 2.0f << 0.6f << 0.3f << 15.0f << 10.0f;
        QTest::newRow("far and humid") << 120.0f << 800.0f << 0.98f << 1.0f << 35.0f << 35.0f;
    }
    void matches_the_physical_model()
    {
        QFETCH(float, temp);
        QFETCH(float, dist);
        QFETCH(float, ems);
        QFETCH(float, hum);
        QFETCH(float, ta);
        QFETCH(float, tu);
        thermtemp_table::header_t header {};
        // The header is read from the file's first bytes, so the reference uses the table's own
        // attenuation coefficients and only the tabulated correction is compared with first
        // principles.
        std::memcpy(&header, high_.constData(), sizeof(header));
        const thermtemp_env_t e { dist, ems, hum, ta, tu };
        int status = -1;
        const float out = correct(high_, e, temp, &status);
        QCOMPARE(status, 0);
        const double expected = reference_correction(header, e, temp);
        // 0.05 C of tolerance covers the table's interpolation against the bisection's exact
        // answer.
        QVERIFY2(
            std::fabs(out - expected) < 0.05, qPrintable(QStringLiteral("%1 vs %2").arg(out).arg(expected)));
    }

    void bad_arguments()
    {
        TableBuffer table(high_);
        const thermtemp_env_t e = env(0.25f, 0.95f);
        float out = 123.0f;
        QCOMPARE(enhance_distance_temp_correct(nullptr, table.data(), 8, 30.0f, &out),
            int(THERMTEMP_ERR_ARGUMENT));
        QCOMPARE(enhance_distance_temp_correct(&e, nullptr, 8, 30.0f, &out), int(THERMTEMP_ERR_ARGUMENT));
        QCOMPARE(
            enhance_distance_temp_correct(&e, table.data(), 8, 30.0f, nullptr), int(THERMTEMP_ERR_ARGUMENT));
        // Band 8 is the one every other test uses; band 3 is rejected with its own code.
        QCOMPARE(enhance_distance_temp_correct(&e, table.data(), 3, 30.0f, &out), int(THERMTEMP_ERR_BAND));
        QCOMPARE(thermtemp_table_check(nullptr, 100), int(THERMTEMP_ERR_ARGUMENT));
        // None of the rejected calls may have written to out.
        QCOMPARE(out, 123.0f);
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object code for the
// class declared in this file.
QTEST_GUILESS_MAIN(TstThermtemp)
#include "tst_thermtemp.moc"
