// The frame thread over the simulated camera: pacing, failure window,
// stopping, and the hand-over of frames to the GUI thread.

#include "pollingframethread.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "transfer.h"

#include <QtTest>

#include <memory>
#include <thread>

namespace {

// Stands in for the hub: takes each announced frame on the GUI thread and
// checks it whole while holding it.
class Receiver : public QObject
{
    Q_OBJECT

public:
    Receiver(PollingFrameThread* thread, Transfer* transfer)
        : thread_(thread)
        , width_(transfer->width())
        , height_(transfer->height())
        , image_size_(transfer->image_frame_size())
        , has_temp_(transfer->temp_frame_size() != 0)
    {
    }

    int hold_ms = 0; // time spent on each taken frame
    int check_every = 1; // compare the whole temperature plane of every n-th new frame
    int notified = 0;
    int taken = 0;
    int failures_reported = 0;
    qint64 failed_ms = -1;
    QList<int> fps_reports;
    int distinct = 0;
    int torn = 0;
    int wrong_temperature = 0;
    uint32_t last_frame = 0;
    QElapsedTimer clock;
    qint64 first_ms = -1;
    qint64 last_ms = -1;
    qint64 first_notified_ms = -1;
    qint64 last_notified_ms = -1;

public slots:
    void on_fps(int fps) { fps_reports << fps; }
    void on_failed()
    {
        ++failures_reported;
        failed_ms = clock.elapsed();
    }
    void on_frame(uint8_t* image, uint8_t* temp_bytes)
    {
        ++notified;
        last_notified_ms = clock.elapsed();
        if (first_notified_ms < 0) {
            first_notified_ms = last_notified_ms;
        }
        if (!thread_->take_frame(image)) {
            return;
        }
        ++taken;
        const auto* temp = reinterpret_cast<const uint16_t*>(temp_bytes);
        const uint32_t frame = frame_counter_head(image);
        const bool is_new = frame != last_frame || distinct == 0;
        if (is_new) {
            ++distinct;
            last_frame = frame;
            last_ms = clock.elapsed();
            if (first_ms < 0) {
                first_ms = last_ms;
            }
        }
        if (hold_ms > 0) {
            QThread::msleep(hold_ms);
        }
        // Still one and the same frame after the hold, end to end.
        if (frame_counter_head(image) != frame || frame_counter_tail(image, image_size_) != frame) {
            ++torn;
        }
        if (is_new && distinct % check_every == 0) {
            for (uint32_t y = 0; y < height_; ++y) {
                for (uint32_t x = 0; x < width_; ++x) {
                    const uint16_t expected
                        = has_temp_ ? SimControl::handles().scene_y16(frame, x, y, width_, height_) / 4 : 0;
                    if (temp[y * width_ + x] != expected) {
                        ++wrong_temperature;
                        return;
                    }
                }
            }
        }
    }

private:
    PollingFrameThread* thread_;
    uint32_t width_;
    uint32_t height_;
    int image_size_;
    bool has_temp_;
};

} // namespace

class TestFrameThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rate_and_temperature();
    void stopped_camera_reported_data();
    void stopped_camera_reported();
    void short_failure_carries_on();
    void no_torn_frames();
    void stop_while_read_blocks();
    void stop_before_frames_taken();
    void read_returns_when_stream_closes();
    void no_transfer_ends_at_once();

private:
    void start_camera(const QByteArray& ini = QByteArray());
    void start_thread();
    void stop_thread();

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Transfer> transfer_;
    std::unique_ptr<PollingFrameThread> thread_;
    std::unique_ptr<Receiver> receiver_;
};

void TestFrameThread::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    QVERIFY(SimControl::basic().ok());
}

void TestFrameThread::init()
{
    SimControl::reset_both();
    transfer_ = std::make_unique<Transfer>();
    thread_ = std::make_unique<PollingFrameThread>();
}

void TestFrameThread::cleanup()
{
    stop_thread();
    receiver_.reset();
    thread_.reset();
    if (transfer_ && transfer_->is_streaming()) {
        transfer_->stream_stop();
    }
    transfer_.reset();
}

void TestFrameThread::start_camera(const QByteArray& ini)
{
    if (!ini.isEmpty()) {
        QVERIFY(SimControl::load_both(ini));
    }
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
}

// The owner's start sequence; the receiver is queued on this (GUI) thread.
void TestFrameThread::start_thread()
{
    receiver_ = std::make_unique<Receiver>(thread_.get(), transfer_.get());
    // Queued to this thread like the hub's connections; a QSignalSpy would
    // record from the frame thread itself.
    connect(thread_.get(), &PollingFrameThread::sig_one_frame_got, receiver_.get(), &Receiver::on_frame);
    connect(thread_.get(), &PollingFrameThread::sig_current_fps, receiver_.get(), &Receiver::on_fps);
    connect(thread_.get(), &PollingFrameThread::sig_get_frames_fail, receiver_.get(), &Receiver::on_failed);
    receiver_->clock.start();
    thread_->set_transfer(transfer_.get());
    thread_->frame_buffer_alloc();
    thread_->set_running(true);
    thread_->start();
}

// The owner's stop sequence: disconnect, stop, wait, free.
void TestFrameThread::stop_thread()
{
    if (!thread_) {
        return;
    }
    if (receiver_) {
        disconnect(thread_.get(), &PollingFrameThread::sig_one_frame_got, receiver_.get(), nullptr);
    }
    thread_->set_running(false);
    thread_->quit();
    thread_->wait();
    thread_->frame_buffer_free();
}

void TestFrameThread::rate_and_temperature()
{
    start_camera();
    start_thread();
    receiver_->check_every = 10;
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->notified >= 200, 20000);
    const double seconds = (receiver_->last_notified_ms - receiver_->first_notified_ms) / 1000.0;
    const double rate = (receiver_->notified - 1) / seconds;
    QVERIFY2(rate > 22.5 && rate < 27.5, qPrintable(QStringLiteral("%1 frames a second").arg(rate)));
    QCOMPARE(receiver_->wrong_temperature, 0);
    QCOMPARE(receiver_->torn, 0);
    // About once a second, the frames of that second. A busy machine delays
    // frames across a second's edge, so a single second may count several
    // frames off the rate (17 and 33 seen beside other builds); over the
    // seconds reported the counts hold the rate measured above.
    const QList<int> fps = receiver_->fps_reports;
    QVERIFY(fps.size() >= 5);
    double sum = 0;
    for (int i = 1; i < fps.size(); ++i) {
        QVERIFY2(fps.at(i) > 0, qPrintable(QString::number(fps.at(i))));
        sum += fps.at(i);
    }
    const double mean = sum / (fps.size() - 1);
    QVERIFY2(
        qAbs(mean - rate) < 2.5, qPrintable(QStringLiteral("%1 reported, %2 measured").arg(mean).arg(rate)));
}

void TestFrameThread::stopped_camera_reported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("frames stall") << "stall";
    QTest::newRow("reads fail at once") << "error";
    QTest::newRow("unplugged") << "unplug";
}

void TestFrameThread::stopped_camera_reported()
{
    QFETCH(QString, fault);
    start_camera();
    start_thread();
    receiver_->check_every = 10;
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->distinct >= 10, 15000);
    QElapsedTimer since_stop;
    since_stop.start();
    if (fault == QLatin1String("unplug")) {
        QCOMPARE(SimControl::handles().unplug(0), 0);
    } else {
        SimControl::handles().fail_after(
            0, fault == QLatin1String("stall") ? THERMSIM_FAIL_STALL : THERMSIM_FAIL_ERROR);
    }
    const uint32_t last_good = SimControl::handles().delivered();
    const int notified_before = receiver_->notified;
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->failures_reported > 0, 15000);
    const qint64 since_stop_ms = since_stop.elapsed();
    const qint64 failed_ms = receiver_->failed_ms;
    QCOMPARE(receiver_->failures_reported, 1);
    QVERIFY(thread_->wait(10000));
    // From the last good frame to the report, both as the GUI thread saw them.
    const qint64 reported_ms = failed_ms - receiver_->last_ms;
    qInfo("reported %lld ms after the last good frame, %lld ms after the stop", reported_ms, since_stop_ms);
    // The thread counts its two seconds from the last good frame it read; the
    // GUI thread sees that frame, and the stop, a little later or earlier
    // under load, so the lower bound allows for the queue's delay and the
    // upper one for a busy machine, still well short of a third second.
    QVERIFY2(reported_ms >= 1900 && reported_ms <= 3500, qPrintable(QString::number(reported_ms)));
    QVERIFY2(since_stop_ms >= 1900 && since_stop_ms <= 3500, qPrintable(QString::number(since_stop_ms)));
    // Meanwhile the last good frame was announced again and again.
    QVERIFY(receiver_->notified > notified_before + 5);
    QCOMPARE(SimControl::handles().delivered(), last_good);
    QCOMPARE(receiver_->torn, 0);
}

void TestFrameThread::short_failure_carries_on()
{
    start_camera();
    start_thread();
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->distinct >= 5, 15000);
    SimControl::handles().fail_for(300, THERMSIM_FAIL_ERROR);
    QTest::qWait(2500);
    QCOMPARE(receiver_->failures_reported, 0);
    QVERIFY(thread_->isRunning());
    const int distinct = receiver_->distinct;
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->distinct > distinct + 5, 15000);
    QCOMPARE(receiver_->failures_reported, 0);
}

void TestFrameThread::no_torn_frames()
{
    // A receiver slower than the camera: the thread keeps reading into the
    // other buffers while the receiver holds its frame.
    start_camera();
    start_thread();
    receiver_->hold_ms = 70;
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->taken >= 25, 15000);
    QCOMPARE(receiver_->torn, 0);
    QCOMPARE(receiver_->wrong_temperature, 0);
    // Frames were dropped rather than the camera held back.
    QVERIFY(SimControl::handles().delivered() > static_cast<uint32_t>(receiver_->taken));
}

void TestFrameThread::stop_while_read_blocks()
{
    start_camera("[simulator]\nread_timeout_ms=1500\n[module0]\nname=Camera\n");
    start_thread();
    QTRY_VERIFY_WITH_TIMEOUT(receiver_->distinct >= 3, 15000);
    SimControl::handles().fail_after(0, THERMSIM_FAIL_STALL);
    QTRY_VERIFY_WITH_TIMEOUT(thread_->is_reading(), 10000);
    QTest::qWait(100);
    QVERIFY(thread_->is_reading());
    thread_->set_running(false);
    thread_->quit();
    // The wait lasts until the blocked read has returned.
    QVERIFY(thread_->wait(5000));
    QVERIFY(!thread_->is_reading());
    thread_->frame_buffer_free();
}

void TestFrameThread::stop_before_frames_taken()
{
    start_camera();
    const uint32_t before = SimControl::handles().delivered();
    start_thread();
    // The GUI thread serves no events: notifications pile up while the thread
    // runs. The thread announces each frame before it reads the next, so six
    // frames read mean five notifications sent.
    QDeadlineTimer frames_due(15000);
    while (SimControl::handles().delivered() < before + 6 && !frames_due.hasExpired()) {
        QThread::msleep(10);
    }
    QVERIFY(SimControl::handles().delivered() >= before + 6);
    thread_->set_running(false);
    thread_->quit();
    QVERIFY(thread_->wait(10000));
    thread_->frame_buffer_free();
    // Notifications still queued after the stop find nothing to take.
    QCoreApplication::processEvents();
    QVERIFY(receiver_->notified >= 5);
    QCOMPARE(receiver_->taken, 0);
}

void TestFrameThread::read_returns_when_stream_closes()
{
    transfer_.reset();
    QVERIFY(SimControl::load_both("[simulator]\nread_timeout_ms=10000\n[module0]\nname=Camera\n"));
    Qm310UvcTransferAsic_384_640 driver;
    asic_device_t table[32];
    QVERIFY(driver.scan(table));
    QVERIFY(driver.open(table[0]));
    asic_stream_param_t param;
    param.device = table[0];
    qstrcpy(param.format, "YUYV");
    param.width = 256;
    param.height = 192;
    param.image_size = 256 * 192 * 2;
    param.fps = 25;
    param.param = 200;
    QVERIFY(driver.stream_start(param));
    SimControl::handles().fail_after(0, THERMSIM_FAIL_STALL);
    std::vector<uint8_t> raw(param.image_size);
    std::atomic<bool> returned { false };
    std::thread reader([&] {
        driver.frame_get(raw.data());
        returned = true;
    });
    QTest::qWait(200);
    QVERIFY(!returned);
    QElapsedTimer closing;
    closing.start();
    QVERIFY(driver.stream_stop(1));
    reader.join();
    QVERIFY(returned);
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
    QVERIFY(driver.close());
}

void TestFrameThread::no_transfer_ends_at_once()
{
    int frames = 0;
    connect(thread_.get(), &PollingFrameThread::sig_one_frame_got, this, [&frames] { ++frames; });
    thread_->set_running(true);
    thread_->start();
    QVERIFY(thread_->wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(frames, 0);
}

QTEST_GUILESS_MAIN(TestFrameThread)
#include "tst_framethread.moc"
