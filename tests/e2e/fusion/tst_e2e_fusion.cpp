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
// The same scene stored at 0.5 m and strength 128.
const QString kNearFile = QStringLiteral("dual_0210_050cm.jpg");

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
    void reopenedPictureShowsItsStoredValues_data();
    void reopenedPictureShowsItsStoredValues();
    void openedPictureStartsAfresh_data();
    void openedPictureStartsAfresh();

private:
    // Opens `file` from the album and shows the dual-light panel.
    void open_from_album(const QString& file);
    // Clicks the slider's track at `share` of its width.
    void click_slider(const QString& name, qreal share);
    QImage shown() const;
    // The shown picture once two looks 300 ms apart agree (null if never).
    QImage settled_picture() const;
    // Picks a menu entry of the left tool bar.
    void pick(const QString& tool, const QString& menu, const QString& entry);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eFusion::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QDir().mkpath(QStringLiteral("album"));
    for (const QString& file : { kFile, kNearFile }) {
        QFile::remove(QStringLiteral("album/") + file);
        QVERIFY(
            QFile::copy(QStringLiteral(THERMIQA_DUALSAMPLE_DIR "/") + file, QStringLiteral("album/") + file));
    }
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

void TestE2eFusion::open_from_album(const QString& file)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + file));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_dual"))->isEnabled(), 10000);
    if (!program_->item(QStringLiteral("dual_panel"))->isVisible()) {
        QVERIFY(program_->click(QStringLiteral("btn_offline_dual")));
    }
    QTRY_VERIFY(program_->item(QStringLiteral("dual_panel"))->isVisible());
}

void TestE2eFusion::click_slider(const QString& name, qreal share)
{
    QQuickItem* slider = program_->item(name);
    QVERIFY(program_->wait_until_placed(slider));
    const QPointF at = slider->mapToScene(QPointF(slider->width() * share, slider->height() / 2));
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

QImage TestE2eFusion::shown() const
{
    ShowImage* display = program_->hub().display_image();
    return display->provider()
        ->requestImage(QString(), nullptr, QSize())
        .convertToFormat(QImage::Format_RGB888);
}

void TestE2eFusion::firstFusedPictureFollowsTheSliders_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("library_mode");
    QTest::newRow("MIX") << "btn_mode_mix" << 3;
    QTest::newRow("SPO") << "btn_mode_spo" << 2;
}

// The file stores 1.5 m and strength 128: the sliders read "1.5m" and "50%",
// and MIX or SPO, pressed first, shows the render at exactly those, not the
// plain infrared picture nor another distance's registration.
void TestE2eFusion::firstFusedPictureFollowsTheSliders()
{
    QFETCH(QString, button);
    QFETCH(int, library_mode);
    open_from_album(kFile);
    QTRY_COMPARE(program_->object(QStringLiteral("slider_distance_text"))->property("text").toString(),
        QStringLiteral("1.5m"));
    QTRY_COMPARE(program_->object(QStringLiteral("slider_strength_text"))->property("text").toString(),
        QStringLiteral("50%"));

    const QString path = QStringLiteral("album/") + kFile;
    const QImage stored = render_file(path, library_mode, 1.5f, 128);
    const QImage infrared = render_file(path, 1, 1.5f, 128);
    QVERIFY(!stored.isNull());
    QVERIFY(stored != infrared);

    // Frames taken before the click may still be on their way: the display
    // comes to the new mode's picture without a slider being touched.
    QVERIFY(program_->click(button));
    QTRY_VERIFY2_WITH_TIMEOUT(
        shown() == stored, "not the picture of the sliders' distance and strength", 20000);
    QVERIFY(shown() != infrared);
}

void TestE2eFusion::reopenedPictureShowsItsStoredValues_data()
{
    QTest::addColumn<QString>("next_file");
    QTest::addColumn<QString>("distance_text");
    QTest::addColumn<float>("distance");
    QTest::newRow("the same file again") << kFile << QStringLiteral("1.5m") << 1.5f;
    QTest::newRow("another file") << kNearFile << QStringLiteral("0.5m") << 0.5f;
}

// Bars the user moved for one picture show the next picture's stored values,
// also where those equal what the bars showed before they were moved; MIX
// then shows the render at exactly those.
void TestE2eFusion::reopenedPictureShowsItsStoredValues()
{
    QFETCH(QString, next_file);
    QFETCH(QString, distance_text);
    QFETCH(float, distance);
    open_from_album(kFile);
    QTRY_COMPARE(program_->object(QStringLiteral("slider_strength_text"))->property("text").toString(),
        QStringLiteral("50%"));
    click_slider(QStringLiteral("slider_distance"), 0.9);
    click_slider(QStringLiteral("slider_strength"), 0.9);
    QTRY_VERIFY(program_->object(QStringLiteral("slider_distance_text"))->property("text").toString()
        != QStringLiteral("1.5m"));
    QTRY_VERIFY(program_->object(QStringLiteral("slider_strength_text"))->property("text").toString()
        != QStringLiteral("50%"));

    open_from_album(next_file);
    QTRY_COMPARE(
        program_->object(QStringLiteral("slider_distance_text"))->property("text").toString(), distance_text);
    QTRY_COMPARE(program_->object(QStringLiteral("slider_strength_text"))->property("text").toString(),
        QStringLiteral("50%"));
    const QImage stored = render_file(QStringLiteral("album/") + next_file, 3, distance, 128);
    QVERIFY(!stored.isNull());
    QVERIFY(program_->click(QStringLiteral("btn_mode_mix")));
    QTRY_VERIFY2_WITH_TIMEOUT(
        shown() == stored, "not the picture of the sliders' distance and strength", 20000);
}

QImage TestE2eFusion::settled_picture() const
{
    QImage last;
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(300);
        const QImage now = shown();
        if (!now.isNull() && now == last) {
            return now;
        }
        last = now;
    }
    return QImage();
}

void TestE2eFusion::pick(const QString& tool, const QString& menu, const QString& entry)
{
    QVERIFY(program_->click(tool));
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(menu)->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(entry));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->object(menu)->property("opened").toBool(), 15000);
}

void TestE2eFusion::openedPictureStartsAfresh_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("IR") << "btn_mode_ir";
    QTest::newRow("MIX") << "btn_mode_mix";
    QTest::newRow("SPO") << "btn_mode_spo";
}

// Another palette and an isotherm over 30..40 ℃ on one picture: the picture
// opened next shows, in every mode, what it shows in a fresh window, and the
// colour bar page is as it was then (hidden, stretch mode, its handles at
// -10 and 200 ℃, the picture's palette).
void TestE2eFusion::openedPictureStartsAfresh()
{
    QFETCH(QString, button);
    QObject* bar = program_->object(QStringLiteral("pseudo_color_bar"));
    QVERIFY(bar);
    const auto bar_state = [bar] {
        return QVariantList { bar->property("visible"), bar->property("pseudo_mode"),
            bar->property("low_temp"), bar->property("high_temp"), bar->property("gradient") };
    };

    open_from_album(kFile);
    QVERIFY(program_->click(button));
    const QImage fresh = settled_picture();
    QVERIFY(!fresh.isNull());
    const QVariantList fresh_bar = bar_state();
    QCOMPARE(fresh_bar.value(0).toBool(), false);
    QCOMPARE(fresh_bar.value(3).toDouble(), 200.0);

    pick(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"), QStringLiteral("palette_Rainbow"));
    pick(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), QStringLiteral("temp_bar_iso"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->property("visible").toBool(), 15000);
    // The handles dragged to 30 and 40 ℃.
    QVERIFY(QMetaObject::invokeMethod(bar, "moveHandle", Q_ARG(QVariant, true), Q_ARG(QVariant, 30.0)));
    QVERIFY(QMetaObject::invokeMethod(bar, "moveHandle", Q_ARG(QVariant, false), Q_ARG(QVariant, 40.0)));
    QVERIFY(program_->click(button));
    const QImage greyed = settled_picture();
    QVERIFY2(greyed != fresh, "the isotherm greys nothing of this picture");

    open_from_album(kFile);
    QVERIFY(program_->click(button));
    QVERIFY2(settled_picture() == fresh, "the picture keeps a state of the picture before");
    QTRY_COMPARE_WITH_TIMEOUT(bar_state(), fresh_bar, 15000);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eFusion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_fusion.moc"
