// The scene guards against the detector library: the detectors' answers,
// the guards' run counters, cooldown, every-tenth-frame check, the shutter's
// closed time, refusals, and the forwarding through ImageProcessor.
#include "autoswitchgain.h"
#include "avoidoverexposure.h"
#include "image_processor.h"
#include "testworkdir.h"
#include "thermproc.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

namespace {

constexpr int kWidth = 10;
constexpr int kHeight = 10;

// Converts degrees Celsius to the detector's raw scale, which is Kelvin times 16 truncated by the
// int cast. For example, 30 °C gives 303.15 × 16 = 4850.4, so 4850, and 120 °C gives 6290.
int raw(double celsius)
{
    return int((celsius + 273.15) * 16.0);
}

// A plane at `base` degrees with `hot` pixels at `hot_c` degrees.
std::vector<uint16_t> scene(double base, int hot, double hot_c)
{
    // Every pixel starts at the base value and the hot ones are the first `hot` indices of the
    // 100-pixel plane, so `hot` also reads as a percentage; the tests pass at most 60.
    std::vector<uint16_t> plane(kWidth * kHeight, uint16_t(raw(base)));
    for (int i = 0; i < hot; ++i) {
        plane[i] = uint16_t(raw(hot_c));
    }
    return plane;
}

} // namespace

class TestGuards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The returned directory is held in workdir_ so it outlives every test function; a null
        // result means it could not be entered, and the whole case stops here.
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(workdir_);
        // Registering the enum lets QSignalSpy record sig_switch_gain's argument, so the tests can
        // read it back with value<>().
        qRegisterMetaType<AutoSwitchGain::SwitchGainType_e>();
    }

    void gain_detector_data()
    {
        // Each row gives how many of the 100 pixels are hot, their temperature, and the code the
        // detector must write: 1 for too hot, 2 for cool, 0 for neither.
        QTest::addColumn<int>("hot_pixels");
        QTest::addColumn<double>("hot_c");
        QTest::addColumn<int>("result");
        // 10 % above 120 degrees is too hot; under 5 % above 100 is cool.
        QTest::newRow("too hot") << 11 << 130.0 << 1;
        // With 100 pixels the 10 % share is 10 pixels, so 10 hot pixels at 130 degrees equal the
        // share without exceeding it and the answer stays 0.
        QTest::newRow("exactly the share is not more") << 10 << 130.0 << 0;
        // 7 pixels at 110 degrees: none pass 120, and 7 % above 100 is not under 5 %, so neither
        // condition holds.
        QTest::newRow("between") << 7 << 110.0 << 0;
        // 4 pixels at 110 degrees are 4 %, under the 5 % cool share, so the answer is 2.
        QTest::newRow("cool") << 4 << 110.0 << 2;
    }

    void gain_detector()
    {
        QFETCH(int, hot_pixels);
        QFETCH(double, hot_c);
        QFETCH(int, result);
        const std::vector<uint16_t> plane = scene(30.0, hot_pixels, hot_c);
        // The four parameters are the too-hot share in percent, its raw threshold, the cool share
        // and its raw threshold.
        const int params[4] = { 10, raw(120.0), 5, raw(100.0) };
        // Seeded with 0xEE so the comparison proves the detector wrote the result on success.
        uint8_t out = 0xEE;
        QCOMPARE(gain_switch_detect(plane.data(), { kWidth, kHeight }, params, &out), 0);
        QCOMPARE(int(out), result);
    }

    void detector_refusals_leave_the_result()
    {
        const std::vector<uint16_t> plane = scene(30.0, 0, 0.0);
        const int params[4] = { 10, 1, 0, 1 }; // value B out of range
        uint8_t out = 0xEE;
        // Each call is refused with a non-zero return: bad parameters, a null plane, a zero width,
        // and a share of 1.5 outside 0 to 1.
        QVERIFY(gain_switch_detect(plane.data(), { kWidth, kHeight }, params, &out) != 0);
        QVERIFY(gain_switch_detect(nullptr, { kWidth, kHeight }, params, &out) != 0);
        QVERIFY(overexposure_detect(plane.data(), { 0, kHeight }, 1, 0.5f, &out) != 0);
        QVERIFY(overexposure_detect(plane.data(), { kWidth, kHeight }, 1, 1.5f, &out) != 0);
        // None of the four refused calls touched the result byte.
        QCOMPARE(int(out), 0xEE);
        // All 100 pixels sit exactly at raw(30.0), so a pixel equal to the threshold counts: 100 %
        // is more than the 0.5 share and the answer is 1.
        QCOMPARE(overexposure_detect(plane.data(), { kWidth, kHeight }, raw(30.0), 0.5f, &out), 0);
        QCOMPARE(int(out), 1);
        // One unit above the plane no pixel counts, and a zero count against a share of 0.0 gives
        // 0, so the share must be exceeded, not merely reached.
        QCOMPARE(overexposure_detect(plane.data(), { kWidth, kHeight }, raw(30.0) + 1, 0.0f, &out), 0);
        QCOMPARE(int(out), 0);
    }

    void gain_guard_runs_and_cooldown()
    {
        AutoSwitchGain guard;
        QSignalSpy spy(&guard, &AutoSwitchGain::sig_switch_gain);
        // Resolution and fps come before set_params and set_enable; gain_guard_refusals shows both
        // are refused otherwise.
        QVERIFY(guard.set_resolution(kWidth, kHeight));
        QVERIFY(guard.set_fps(2));
        QVERIFY(guard.set_params({ 120.0f, 10, 100.0f, 5, 1 }));
        // At 2 fps with these parameters a run must pass 2 frames before the guard acts, and the
        // cooldown then lasts past 6 frames.
        QCOMPARE(guard.frame_threshold(), 2);
        QCOMPARE(guard.cooldown_length(), 6);
        QVERIFY(guard.set_enable(true));

        const std::vector<uint16_t> hot = scene(30.0, 20, 130.0);
        const std::vector<uint16_t> between = scene(30.0, 7, 110.0);
        const std::vector<uint16_t> cool = scene(30.0, 0, 0.0);
        // A run broken by a neutral frame starts again.
        for (const auto* plane : { &hot, &hot, &between, &hot, &hot }) {
            // Run trace: hot 1, hot 2, the neutral frame resets to 0, hot 1, hot 2; no run passes
            // 2, so nothing is emitted.
            QVERIFY(guard.on_frame(plane->data()));
        }
        QCOMPARE(spy.count(), 0);
        QVERIFY(guard.on_frame(hot.data())); // third in a row exceeds 2
        QCOMPARE(spy.count(), 1);
        // A too-hot run asks for low gain and starts the cooldown.
        QCOMPARE(spy.at(0).at(0).value<AutoSwitchGain::SwitchGainType_e>(), AutoSwitchGain::SWITCH_GAIN_LOW);
        QVERIFY(guard.in_cooldown());
        // The cooldown swallows frames until its counter exceeds 6.
        for (int i = 0; i < 7; ++i) {
            // Cool frames during cooldown only advance the cooldown counter; the seventh makes it
            // 7, which exceeds 6 and ends the cooldown without having started a cool run.
            QVERIFY(guard.on_frame(cool.data()));
        }
        QVERIFY(!guard.in_cooldown());
        QCOMPARE(spy.count(), 0 + 1);
        for (int i = 0; i < 3; ++i) {
            // A fresh cool run: the third frame makes 3 > 2, and the guard asks for high gain.
            QVERIFY(guard.on_frame(cool.data()));
        }
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<AutoSwitchGain::SwitchGainType_e>(), AutoSwitchGain::SWITCH_GAIN_HIGH);
    }

    void gain_guard_refusals()
    {
        AutoSwitchGain guard;
        // set_params is refused while fps is unset, and set_enable(true) without a resolution;
        // disabling succeeds regardless.
        QTest::ignoreMessage(QtCriticalMsg, "invalid fps value!");
        QVERIFY(!guard.set_params({ 120.0f, 10, 100.0f, 5, 1 }));
        QTest::ignoreMessage(QtCriticalMsg, "invalid resolution value!");
        QVERIFY(!guard.set_enable(true));
        QVERIFY(guard.set_enable(false));
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        // A zero width and a negative fps are both refused with the same message, and nothing is
        // stored.
        QVERIFY(!guard.set_resolution(0, 5));
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        QVERIFY(!guard.set_fps(-1));
        // A detector refusal (bad shares) is logged and counts nothing.
        QVERIFY(guard.set_resolution(kWidth, kHeight));
        QVERIFY(guard.set_fps(1));
        // A zero too-hot share passes set_params but is rejected by the detector on the first
        // frame, so on_frame returns false.
        QVERIFY(guard.set_params({ 120.0f, 0, 100.0f, 5, 0 }));
        QVERIFY(guard.set_enable(true));
        const std::vector<uint16_t> plane = scene(30.0, 0, 0.0);
        QVERIFY(!guard.on_frame(plane.data()));
    }

    void exposure_guard_checks_every_tenth_frame()
    {
        AvoidOverExposure guard;
        QSignalSpy closed(&guard, &AvoidOverExposure::sig_close_shutter);
        QSignalSpy ffc(&guard, &AvoidOverExposure::sig_ffc);
        QVERIFY(guard.set_resolution(kWidth, kHeight));
        QVERIFY(guard.set_fps(2));
        // Over-exposed: half the pixels at 150 degrees or more in gain 1.
        QVERIFY(guard.set_params({ 150.0f, 400.0f, 0.5f, 10, 0 }));
        // With the fourth field 10 at 2 fps the guard expects an over-exposure count above 20
        // frames.
        QCOMPARE(guard.frame_threshold(), 20);
        QVERIFY(guard.set_enable(true));
        // Gain stays unknown until set_gain is called; exposure_guard_gain_and_reset shows a tenth
        // frame cannot be judged without it.
        QVERIFY(!guard.gain_known());
        QVERIFY(guard.set_gain(1));

        // bright has 60 of 100 pixels at 160 degrees, above the 0.5 share; normal has only 10 of
        // them, below it.
        const std::vector<uint16_t> bright = scene(30.0, 60, 160.0);
        const std::vector<uint16_t> normal = scene(30.0, 10, 160.0);
        // A normal tenth frame restarts the count.
        for (int i = 0; i < 9; ++i) {
            // Only every tenth frame runs the detector; frames one to nine just advance the count.
            QVERIFY(guard.on_frame(bright.data()));
        }
        QVERIFY(guard.on_frame(normal.data()));
        // Then counts 10 and 20 are checked but do not exceed 20; 30 does.
        for (int i = 0; i < 29; ++i) {
            // These 29 frames raise the count to 29 without closing the shutter, so the next frame
            // is the third check.
            QVERIFY(guard.on_frame(bright.data()));
        }
        QCOMPARE(closed.count(), 0);
        QTest::ignoreMessage(QtInfoMsg, "OVEREXPOSURE!!");
        QVERIFY(guard.on_frame(bright.data()));
        QCOMPARE(closed.count(), 1);
        QVERIFY(guard.is_shutter_closed());
        // While the shutter is closed, frames are accepted but neither counted nor checked.
        QVERIFY(guard.on_frame(bright.data())); // ignored while closed
        QCOMPARE(ffc.count(), 0);
        // The reopening is timed, so QTRY_COMPARE keeps the event loop running for up to 15
        // seconds until sig_ffc arrives; reopening does not emit sig_close_shutter again.
        QTRY_COMPARE_WITH_TIMEOUT(ffc.count(), 1, 15000);
        QVERIFY(!guard.is_shutter_closed());
        QCOMPARE(closed.count(), 1);
    }

    void exposure_guard_gain_and_reset()
    {
        AvoidOverExposure guard;
        QSignalSpy closed(&guard, &AvoidOverExposure::sig_close_shutter);
        QSignalSpy ffc(&guard, &AvoidOverExposure::sig_ffc);
        QVERIFY(guard.set_resolution(kWidth, kHeight));
        QVERIFY(guard.set_fps(1));
        // At 1 fps with the fourth field 0, the first over-exposed check already exceeds the
        // threshold.
        QVERIFY(guard.set_params({ 150.0f, 40.0f, 0.5f, 0, 0 }));
        QVERIFY(guard.set_enable(true));
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        // Only gains 0 and 1 are accepted.
        QVERIFY(!guard.set_gain(2));
        // Gain unknown: the tenth frame goes no further.
        const std::vector<uint16_t> warm = scene(30.0, 60, 50.0);
        // Sixty pixels at 50 degrees: under gain 1's 150-degree threshold, over gain 0's 40.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(guard.on_frame(warm.data()));
        }
        // The tenth frame reaches the check, but with no gain known on_frame returns false.
        QVERIFY(!guard.on_frame(warm.data()));
        // Gain 0 uses its own threshold (40 degrees): 50 is over-exposed.
        QVERIFY(guard.set_gain(0));
        // The next check falls ten frames after the failed one.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(guard.on_frame(warm.data()));
        }
        QTest::ignoreMessage(QtInfoMsg, "OVEREXPOSURE!!");
        QVERIFY(guard.on_frame(warm.data()));
        QCOMPARE(closed.count(), 1);
        // A reset before the closed time ends cancels the reopening.
        QVERIFY(guard.reset());
        QVERIFY(!guard.is_shutter_closed());
        QVERIFY(!guard.gain_known());
        // Processing events and waiting 20 ms gives a reopening that was still pending a chance to
        // fire; ffc staying at 0 shows reset cancelled it.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(ffc.count(), 0);
    }

    void processor_configures_and_forwards()
    {
        ImageProcessor processor;
        QSignalSpy gain(&processor, &ImageProcessor::sig_switch_gain);
        QSignalSpy shutter(&processor, &ImageProcessor::sig_close_shutter);
        const auto_switch_gain_params_t gain_params { 120.0f, 10, 100.0f, 5, 0 };
        // Without a size the guard's resolution is refused.
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        // Without set_size the processor hands the gain guard a zero resolution, which is logged
        // as a parameter error, and enabling fails.
        QVERIFY(!processor.enable_auto_switch_gain(true, gain_params));
        QVERIFY(processor.set_size(kWidth, kHeight));
        QVERIFY(processor.set_fps(1));
        QVERIFY(processor.enable_auto_switch_gain(true, gain_params));
        QVERIFY(processor.enable_avoid_over_exposure(true, { 150.0f, 400.0f, 0.5f, 0, 1 }));
        // set_exposure_gain reaches the exposure guard, so the 150-degree threshold applies to the
        // 160-degree pixels.
        QVERIFY(processor.set_exposure_gain(1));
        const std::vector<uint16_t> hot = scene(30.0, 60, 160.0);
        // One frame reaches both guards: the gain guard acts at once, while the exposure guard
        // only counts it.
        QVERIFY(processor.on_frame(hot.data()));
        QCOMPARE(gain.count(), 1); // threshold 0: the first hot frame exceeds it
        for (int i = 0; i < 9; ++i) {
            if (i == 8) {
                // The tenth frame overall is the exposure guard's first check and closes the
                // shutter, so the expected log is armed just before it.
                QTest::ignoreMessage(QtInfoMsg, "OVEREXPOSURE!!");
            }
            QVERIFY(processor.on_frame(hot.data()));
        }
        QCOMPARE(shutter.count(), 1);
        // reset must leave both guards disabled.
        processor.reset();
        QVERIFY(!processor.gain_guard().is_enabled());
        QVERIFY(!processor.exposure_guard().is_enabled());
    }

private:
    // QTemporaryDir deletes its directory when this member is destroyed at the end of the run.
    std::unique_ptr<QTemporaryDir> workdir_;
};

// The guiless main creates a QCoreApplication, whose event loop the timed reopening and the QTRY
// macros depend on.
QTEST_GUILESS_MAIN(TestGuards)
#include "tst_guards.moc"
