// The 3-D heat map as a user opens it: the left tool bar's button over the
// live camera shows the page in the main window's modal window, the relief
// follows the live frames, a view button and a drag turn it, and the
// window's close button takes the page and its renderer away while the
// camera keeps streaming. A dual-light picture shown fused has the
// temperature plane of its infrared picture, which the relief shows; a video
// has none: the page says so instead of showing a black view.
#include "centermodule.h"
#include "hubmessages.h"
#include "openglrender.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStyleHints>
#include <QtTest>

using thermiqa_test::count_type;

namespace {

const QString dual_file = QStringLiteral("dual_0210_150cm.jpg");
const QString video_file = QStringLiteral("clip.mp4");

} // namespace

class TestE2eHotmap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void relief_of_the_live_frame_turned_and_closed();
    void closed_at_once_and_turned_while_closing_again_and_again();
    void relief_of_a_dual_light_picture_in_infrared();
    void no_temperature_plane_is_said_data();
    void no_temperature_plane_is_said();

private:
    // Opens an album file with a double click and waits for its page.
    void open_from_album(const QString& file, const QString& page);
    QQuickWindow* modal() const;
    QQuickItem* in_modal(const QString& name) const;
    void click_in_modal(const QString& name);
    // The part of the modal window that the relief's item covers.
    QImage grab_view() const;
    void open_page();
    void close_page();
    void pause_for_double_click() const
    {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eHotmap::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera());
    // The album's dual-light picture and a short video.
    QDir().mkpath(QStringLiteral("album"));
    QFile::remove(QStringLiteral("album/") + dual_file);
    QVERIFY(QFile::copy(
        QStringLiteral(THERMIQA_DUALSAMPLE_DIR "/") + dual_file, QStringLiteral("album/") + dual_file));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral(FFMPEG),
        { QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=10"),
            QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
            QStringLiteral("album/") + video_file });
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

// A case that failed with the page open leaves it for the next one closed.
void TestE2eHotmap::cleanup()
{
    if (modal() && modal()->isVisible()) {
        close_page();
    }
}

void TestE2eHotmap::cleanupTestCase()
{
    program_.reset();
}

QQuickWindow* TestE2eHotmap::modal() const
{
    return qobject_cast<QQuickWindow*>(program_->object(QStringLiteral("modal_window")));
}

QQuickItem* TestE2eHotmap::in_modal(const QString& name) const
{
    return modal() ? thermiqa_test::find_item(modal()->contentItem(), name) : nullptr;
}

void TestE2eHotmap::click_in_modal(const QString& name)
{
    QQuickItem* target = in_modal(name);
    QVERIFY2(program_->wait_until_placed(target), qPrintable(name));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(modal(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QImage TestE2eHotmap::grab_view() const
{
    QQuickItem* view = in_modal(QStringLiteral("obj_opengl_render"));
    if (!view) {
        return QImage();
    }
    const QImage whole = modal()->grabWindow();
    const qreal ratio = modal()->devicePixelRatio();
    const QRectF rect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    return whole.copy(QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
        qRound(rect.height() * ratio)));
}

void TestE2eHotmap::open_page()
{
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_hotmap")));
    QTRY_VERIFY_WITH_TIMEOUT(modal() && modal()->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(modal(), 10000));
    auto* view = qobject_cast<OpenGlRender*>(in_modal(QStringLiteral("obj_opengl_render")));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(program_->hub().hotmap_item(), view, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view->renderer_ready(), 20000);
}

void TestE2eHotmap::close_page()
{
    pause_for_double_click();
    click_in_modal(QStringLiteral("basic_window_close"));
    QTRY_VERIFY_WITH_TIMEOUT(!modal()->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().hotmap_item(), 15000);
    QVERIFY(!in_modal(QStringLiteral("hotmap_page")));
}

void TestE2eHotmap::relief_of_the_live_frame_turned_and_closed()
{
    QSignalSpy sent(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_START), 1);
    QQuickItem* no_plane = in_modal(QStringLiteral("hotmap_no_plane"));
    QVERIFY(no_plane && !no_plane->isVisible());

    // The relief in the palette's colours, not a black or grey view, and it
    // follows the live frames (the warm body moves).
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(grab_view()) > 0.05, 20000);
    const QImage first = grab_view();
    QTRY_VERIFY_WITH_TIMEOUT(grab_view() != first, 10000);

    // The top view by its button: another picture of the relief.
    const QImage before = grab_view();
    click_in_modal(QStringLiteral("hotmap_button_2"));
    QTRY_VERIFY_WITH_TIMEOUT(
        in_modal(QStringLiteral("hotmap_button_2"))->property("checked").toBool(), 15000);
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_DIRECTION), 1);
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(grab_view()) > 0.02, 10000);
    QVERIFY(grab_view() != before);

    // A drag turns it and checks "Drag".
    QQuickItem* area = in_modal(QStringLiteral("hotmap_mouse_area"));
    const QPoint start = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    // The press right after the button's click would be taken as its double click.
    pause_for_double_click();
    QTest::mousePress(modal(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(modal(), start + QPoint(10 * step, 5 * step));
    }
    QTest::mouseRelease(modal(), Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 30));
    // The page may take its moves a frame later on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(in_modal(QStringLiteral("hotmap_button_7"))->property("checked").toBool(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(count_type(sent, UiInteration::UI_HOTMAP_SIG_ROTATE) >= 1, 5000);

    close_page();
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_STOP), 1);

    // The main window keeps showing the camera, and the page opens again.
    const uint32_t frames = CenterModule::frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() >= frames + 5, 10000);
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(grab_view()) > 0.05, 20000);
    close_page();
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_START), 2);
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_STOP), 2);
}

// Closing the page as soon as it shows, a view button pressed just before
// the close and view changes that reach the core after it, round after
// round: each page's renderer goes with it, the program keeps running and the
// page still draws the live relief afterwards.
void TestE2eHotmap::closed_at_once_and_turned_while_closing_again_and_again()
{
    QSignalSpy sent(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    UiInteration* core = program_->hub().get_ui_interation();
    const int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        pause_for_double_click();
        QVERIFY(program_->click(QStringLiteral("tool_hotmap")));
        QTRY_VERIFY_WITH_TIMEOUT(modal() && modal()->isVisible(), 15000);
        const QPointer<QQuickItem> view = in_modal(QStringLiteral("obj_opengl_render"));
        QVERIFY(view);
        if (round % 2 == 1) {
            pause_for_double_click();
            click_in_modal(QStringLiteral("hotmap_button_%1").arg(round % 7));
        }
        pause_for_double_click();
        click_in_modal(QStringLiteral("basic_window_close"));
        // What a view button or a drag of the page going sends on its way.
        core->slot_from_ui(UiInteration::UI_HOTMAP_SIG_DIRECTION, round % 7);
        core->slot_from_ui(UiInteration::UI_HOTMAP_SIG_ROTATE, QVariantList { 5, 5 });
        core->slot_from_ui(UiInteration::UI_HOTMAP_SIG_ZOOM, 5);
        QTRY_VERIFY_WITH_TIMEOUT(!modal()->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().hotmap_item(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), 15000);
    }
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_START), rounds);
    QCOMPARE(count_type(sent, UiInteration::UI_HOTMAP_SIG_STOP), rounds);
    // A new page draws the live relief.
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(grab_view()) > 0.05, 20000);
    close_page();
}

void TestE2eHotmap::open_from_album(const QString& file, const QString& page)
{
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QQuickItem* tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tile = program_->item(QStringLiteral("album_tile_") + file)) != nullptr, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(tile->isVisible(), 15000);
    pause_for_double_click();
    QTest::mouseDClick(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->centre_of(tile));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(page)->isVisible(), 15000);
}

// The dual-light picture opens in its infrared view, a fused picture of the
// core's; the relief shows its temperature plane in the palette's colours.
void TestE2eHotmap::relief_of_a_dual_light_picture_in_infrared()
{
    open_from_album(dual_file, QStringLiteral("offline_menu"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_file_opened(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().file_shows_fused(), 15000);
    QCOMPARE(program_->hub().fusion_mode(), 1); // infrared only

    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(grab_view()) > 0.05, 20000);
    QVERIFY(!in_modal(QStringLiteral("hotmap_no_plane"))->isVisible());
    QVERIFY(in_modal(QStringLiteral("hotmap_tip"))->isVisible());
    close_page();
}

void TestE2eHotmap::no_temperature_plane_is_said_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::newRow("video") << video_file << QStringLiteral("video_player");
}

void TestE2eHotmap::no_temperature_plane_is_said()
{
    QFETCH(QString, file);
    QFETCH(QString, page);
    open_from_album(file, page);
    if (QTest::currentTestFailed()) {
        return;
    }

    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QQuickItem* note = in_modal(QStringLiteral("hotmap_no_plane"));
    QVERIFY(note);
    QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), 15000);
    QVERIFY(!note->property("text").toString().trimmed().isEmpty());
    QVERIFY(in_modal(QStringLiteral("hotmap_tip")) && !in_modal(QStringLiteral("hotmap_tip"))->isVisible());
    // Still nothing drawn a while later.
    QTest::qWait(500);
    QVERIFY(note->isVisible());
    QVERIFY(thermiqa_test::coloured_share(grab_view()) < 0.01);
    close_page();
}

QTEST_MAIN(TestE2eHotmap)
#include "tst_e2e_hotmap.moc"
