// The dual-light modes of an opened picture as a user meets them: a file
// from the sample maker opened from the album, the offline bar's sliders,
// and the first fused picture of a mode, in the real main window over the
// hub.
#include "centermodule.h"
#include "fusion/fusionlib.h"
#include "image_processor.h"
#include "imageprovider.h"
#include "programundertest.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpegunpacker.h"
#include "uiinteration.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include <cstring>

namespace {

const QString kFile = QStringLiteral("dual_0210_150cm.jpg");

// The file rendered on its own at one mode, distance and strength, with the
// palette it stores: what the window should show for those settings.
QImage render_file(const QString& path, int mode, float distance, int strength)
{
    TjpegUnpacker unpacker;
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    if (unpacker.unpack_file(path, &record) != 0) {
        return QImage();
    }
    ImageProcessor processor;
    processor.set_dual_palette(record.image_cur_color);
    processor.enable_temperature_window(1);
    int rows = 0;
    int cols = 0;
    ImageProcessor::fused_size(record, rows, cols);
    QImage out(cols, rows, QImage::Format_RGB888);
    std::vector<uint8_t> rgb(ImageProcessor::fused_bytes(record), 0);
    Tjpeg_AllData_t copy;
    std::memcpy(&copy, &record, sizeof(copy));
    const int result = processor.fuse_file(copy, mode, distance, strength, rgb.data());
    fusion_release();
    unpacker.unpack_release(&record);
    if (result != 0) {
        return QImage();
    }
    return QImage(rgb.data(), cols, rows, cols * 3, QImage::Format_RGB888).copy();
}

} // namespace

class TestE2eFusion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstFusedPictureFollowsTheSliders_data();
    void firstFusedPictureFollowsTheSliders();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eFusion::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QDir().mkpath(QStringLiteral("album"));
    QFile::remove(QStringLiteral("album/") + kFile);
    QVERIFY(QFile::copy(QStringLiteral(THERMIQA_DUALSAMPLE_DIR "/") + kFile, QStringLiteral("album/") + kFile));
}

void TestE2eFusion::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
}

void TestE2eFusion::cleanup()
{
    program_.reset();
}

void TestE2eFusion::firstFusedPictureFollowsTheSliders_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("library_mode");
    QTest::newRow("MIX") << "btn_mode_mix" << 3;
    QTest::newRow("SPO") << "btn_mode_spo" << 2;
}

// The file stores 1.5 m and strength 128: the sliders read "1.5" and "50",
// and MIX or SPO, pressed first, shows the render at exactly those, not the
// plain infrared picture nor another distance's registration.
void TestE2eFusion::firstFusedPictureFollowsTheSliders()
{
    QFETCH(QString, button);
    QFETCH(int, library_mode);
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QQuickItem* tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tile = program_->item(QStringLiteral("album_tile_") + kFile)) != nullptr, 10000);
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseDClick(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->centre_of(tile));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_dual"))->isEnabled(), 10000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_dual")));
    QTRY_VERIFY(program_->item(QStringLiteral("dual_panel"))->isVisible());
    QTRY_COMPARE(program_->object(QStringLiteral("slider_distance_text"))->property("text").toString(),
                 QStringLiteral("1.5"));
    QTRY_COMPARE(program_->object(QStringLiteral("slider_strength_text"))->property("text").toString(),
                 QStringLiteral("50"));

    const QString path = QStringLiteral("album/") + kFile;
    const QImage stored = render_file(path, library_mode, 1.5f, 128);
    const QImage infrared = render_file(path, 1, 1.5f, 128);
    QVERIFY(!stored.isNull());
    QVERIFY(stored != infrared);

    // Frames taken before the click may still be on their way: the display
    // comes to the new mode's picture without a slider being touched.
    ShowImage* display = program_->hub().display_image();
    const auto shown = [display] {
        return display->provider()->requestImage(QString(), nullptr, QSize()).convertToFormat(QImage::Format_RGB888);
    };
    QVERIFY(program_->click(button));
    QTRY_VERIFY2_WITH_TIMEOUT(shown() == stored, "not the picture of the sliders' distance and strength", 20000);
    QVERIFY(shown() != infrared);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eFusion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_fusion.moc"
