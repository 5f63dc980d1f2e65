// What the centre shows as the user goes between the camera, the album and
// opened pictures: the live view's orientation and picture, the right panel,
// and toasts over dialogs and across a page change. The real main window over
// the hub and the simulated camera.
#include "centermodule.h"
#include "hubmessages.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <vector>

using thermiqa_test::album_files;
using thermiqa_test::has_type;
using thermiqa_test::scene_rect;

namespace {

// Width and height of a JPEG as djpeg decodes it; empty when it cannot.
QSize jpeg_size(const QString& path)
{
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), { QStringLiteral("-pnm"), path });
    if (!djpeg.waitForFinished(30000) || djpeg.exitCode() != 0) {
        return QSize();
    }
    // "P6\n<width> <height>\n255\n" (or P5 for grey)
    const QList<QByteArray> header = djpeg.readAllStandardOutput().left(64).split('\n');
    const QList<QByteArray> size = header.value(1).split(' ');
    return QSize(size.value(0).toInt(), size.value(1).toInt());
}

// Share of the pixels of `area` in a window grab that have the toast's own
// grey: near 0 where something is drawn over the toast.
double toast_grey_share(const QImage& grab, const QRect& area)
{
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    int grey = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            grey += (qAbs(qRed(pixel) - 128) <= 3 && qAbs(qGreen(pixel) - 128) <= 3
                        && qAbs(qBlue(pixel) - 128) <= 3)
                ? 1
                : 0;
            ++all;
        }
    }
    return all > 0 ? double(grey) / all : 0.0;
}

// A radiometric picture of 64 x 48 with a temperature plane and a
// visible-light picture of 32 x 24.
bool make_dual_light_picture(const QString& name)
{
    const int width = 64;
    const int height = 48;
    QImage jpeg(width, height, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return false;
    }
    std::vector<uint8_t> grey(size_t(width) * height * 2, 77);
    std::vector<uint16_t> plane(size_t(width) * height, uint16_t((20 + 273.15) * 16));
    std::vector<uint8_t> rgba(32 * 24 * 4, 200);
    TjpegPacker packer;
    packer.set_image_org_type(7);
    packer.set_image_cur_color(300);
    packer.set_data_info(0, grey.data(), width, height, grey.size(), 5, 8);
    packer.set_data_info(
        1, reinterpret_cast<const uint8_t*>(plane.data()), width, height, plane.size() * 2, 8, 16);
    packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
    packer.set_fusion_width(width);
    packer.set_fusion_height(height);
    packer.set_fusion_intensity_ratio(128.0f);
    return packer.pack(name) == 0;
}

} // namespace

class TestE2eViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opened_turned_snapshot_leaves_the_live_view_as_it_was();
    void camera_page_shows_no_opened_picture();
    void camera_page_shows_no_picture_in_picture();
    void toast_shows_above_dialogs_data();
    void toast_shows_above_dialogs();
    void opening_a_picture_while_recording_keeps_video_saved();
    void right_panel_follows_the_page_data();
    void right_panel_follows_the_page();

private:
    bool select_camera()
    {
        return program_->select_camera(thermiqa_test::ProgramUnderTest::Streaming
            | thermiqa_test::ProgramUnderTest::ToolsOffered | thermiqa_test::ProgramUnderTest::OverlaySized);
    }
    // A click on a tool of the left tool bar, scrolled into its view first.
    void click_tool(const QString& name);
    // Opens a menu of the left tool bar and picks one of its entries.
    void choose(const QString& button, const QString& menu, const QString& entry);
    // Rotate in the mirror menu, then the angle's radio; the dialog stays open.
    void rotate_to(int angle);
    void close_popup(const QString& name);
    // A snapshot of the live camera, waited for in the album; its name.
    QString capture();
    // The album's tile of a snapshot double-clicked, until the core serves it.
    void open_from_album(const QString& snapshot);
    // File, Open (Ctrl+D) and the picture chosen in the file dialog.
    void open_with_dialog(const QString& path);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eViews::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eViews::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    QDir(QStringLiteral("album")).removeRecursively();
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
}

void TestE2eViews::cleanup()
{
    program_.reset();
}

void TestE2eViews::click_tool(const QString& name)
{
    QQuickItem* tool = program_->item(name);
    QVERIFY(tool);
    program_->scroll_into_view(tool); // a small window cuts the tool bar off
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(tool));
}

void TestE2eViews::choose(const QString& button, const QString& menu, const QString& entry)
{
    click_tool(button);
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(menu)->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames()); // the entries are placed when the menu is first drawn
    QVERIFY(program_->click(entry));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->object(menu)->property("visible").toBool(), 15000);
}

void TestE2eViews::rotate_to(int angle)
{
    choose(QStringLiteral("tool_mirror"), QStringLiteral("mirror_menu"), QStringLiteral("menu_rotate"));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("rotate_popup"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("rotate_") + QString::number(angle)));
}

void TestE2eViews::close_popup(const QString& name)
{
    QObject* popup = program_->object(name);
    QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
}

QString TestE2eViews::capture()
{
    const int before = album_files(QStringLiteral("Cap_*.jpg")).size();
    if (!program_->click(QStringLiteral("btn_cap"))
        || !QTest::qWaitFor(
            [before] { return album_files(QStringLiteral("Cap_*.jpg")).size() == before + 1; }, 15000)) {
        return QString();
    }
    return album_files(QStringLiteral("Cap_*.jpg")).first();
}

void TestE2eViews::open_from_album(const QString& snapshot)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("photo_album"))->isVisible(), 15000);
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + snapshot));
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_file_opened(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->item(QStringLiteral("display_img"))->property("status").toInt(), 1, 15000);
}

void TestE2eViews::open_with_dialog(const QString& path)
{
    QWindow* window = program_->window();
    QVERIFY(QTest::qWaitFor(
        [window] {
            if (QGuiApplication::focusWindow() != window) {
                window->requestActivate();
            }
            return QGuiApplication::focusWindow() == window;
        },
        15000));
    program_->key(Qt::Key_D, Qt::ControlModifier);
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) {
                    dialog = shown;
                }
            }
            return dialog != nullptr;
        }(),
        15000);
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name_field);
    name_field->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    QTRY_VERIFY(!dialog->isVisible());
}

// A snapshot taken mirrored and turned is shown so when opened, but the live
// camera is left as the user left it (reset): not turned, not mirrored, in
// the window, in the stored settings and in the next snapshot.
void TestE2eViews::opened_turned_snapshot_leaves_the_live_view_as_it_was()
{
    QVERIFY(select_camera());
    QObject* display = program_->object(QStringLiteral("display_area"));
    QObject* settings = program_->object(QStringLiteral("window_settings"));
    QVERIFY(settings);
    const Tjpeg_AllData_t& record = program_->hub().transfer().record();
    choose(QStringLiteral("tool_mirror"), QStringLiteral("mirror_menu"), QStringLiteral("menu_mirror"));
    rotate_to(90);
    close_popup(QStringLiteral("rotate_popup"));
    const QString turned = capture();
    QVERIFY(!turned.isEmpty());
    const QSize turned_size = jpeg_size(QDir(QStringLiteral("album")).filePath(turned));
    QVERIFY2(turned_size.height() > turned_size.width(),
        qPrintable(QStringLiteral("%1 x %2").arg(turned_size.width()).arg(turned_size.height())));
    choose(QStringLiteral("tool_mirror"), QStringLiteral("mirror_menu"), QStringLiteral("menu_reset"));
    QCOMPARE(settings->property("display_mirror").toInt(), 1);

    open_from_album(turned);
    // Shown as it was saved.
    QTRY_COMPARE_WITH_TIMEOUT(display->property("display_rotate").toInt(), 90, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(display->property("disp_x_scale").toInt(), -1, 15000);
    QVERIFY(program_->wait_for_frames(5));
    QCOMPARE(settings->property("display_mirror").toInt(), 1);

    QVERIFY(select_camera());
    QTRY_COMPARE_WITH_TIMEOUT(display->property("display_rotate").toInt(), 0, 15000);
    QCOMPARE(display->property("disp_x_scale").toInt(), 1);
    QCOMPARE(display->property("disp_y_scale").toInt(), 1);
    QCOMPARE(settings->property("display_mirror").toInt(), 1);
    QCOMPARE(int(record.image_rotate), 0);
    QCOMPARE(int(record.image_mir_flip), 0);
    const QString next = capture();
    QVERIFY(!next.isEmpty());
    const QSize next_size = jpeg_size(QDir(QStringLiteral("album")).filePath(next));
    QVERIFY2(next_size.width() > next_size.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(next_size.width()).arg(next_size.height())));
    // The rotate dialog shows the live angle.
    rotate_to(0);
    QVERIFY(program_->item(QStringLiteral("rotate_0"))->property("checked").toBool());
    QVERIFY(!program_->item(QStringLiteral("rotate_90"))->property("checked").toBool());
}

// Going from an opened picture with a shape straight to the camera page shows
// no picture, shape, reading or colour bar of it, and the core serves it no
// more.
void TestE2eViews::camera_page_shows_no_opened_picture()
{
    QVERIFY(select_camera());
    QVERIFY(program_->draw_rect(40, 40, 80, 80));
    QQuickItem* painter = program_->item(QStringLiteral("painter"));
    QTRY_VERIFY_WITH_TIMEOUT(!painter->property("tempResult").toList().isEmpty(), 20000);
    const QString snapshot = capture();
    QVERIFY(!snapshot.isEmpty());
    open_from_album(snapshot);
    QTRY_COMPARE_WITH_TIMEOUT(painter->property("typeRecord").toList().size(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!painter->property("tempResult").toList().isEmpty(), 20000);

    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().transfer().is_file_opened(), 15000);
    // Frames drawn since: none of them brought the picture back.
    QVERIFY(program_->wait_for_frames(5));
    QQuickItem* picture = program_->item(QStringLiteral("display_img"));
    QCOMPARE(picture->property("source").toUrl(), QUrl());
    QVERIFY(painter->property("typeRecord").toList().isEmpty());
    QVERIFY(painter->property("tempResult").toList().isEmpty());
    QVERIFY(!program_->item(QStringLiteral("pseudo_color_bar"))->isVisible());
    QCOMPARE(
        program_->object(QStringLiteral("connect_device_menu"))->property("connected_device_text").toString(),
        QStringLiteral("Not connected"));
}

// The same for a dual-light picture shown picture in picture: its visible
// picture goes too.
void TestE2eViews::camera_page_shows_no_picture_in_picture()
{
    QVERIFY(make_dual_light_picture(QStringLiteral("dual.jpg")));
    QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 15000);
    open_with_dialog(QDir::current().absoluteFilePath(QStringLiteral("dual.jpg")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_dual"))->isEnabled(), 15000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_dual")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_mode_pip"))->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("btn_mode_pip")));
    QQuickItem* pip = program_->item(QStringLiteral("pip_img"));
    QTRY_COMPARE_WITH_TIMEOUT(pip->property("status").toInt(), 1, 15000);

    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().transfer().is_file_opened(), 15000);
    QVERIFY(program_->wait_for_frames(5));
    QCOMPARE(program_->item(QStringLiteral("display_img"))->property("source").toUrl(), QUrl());
    QCOMPARE(pip->property("source").toUrl(), QUrl());
}

void TestE2eViews::toast_shows_above_dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("settings dialog, the core's toast") << QStringLiteral("env_settings_popup");
    QTest::newRow("rotate dialog, its own toast") << QStringLiteral("rotate_popup");
}

// In a 640 × 596 window a dialog fills most of the middle where toasts show:
// the toast is drawn whole above it and its shade.
void TestE2eViews::toast_shows_above_dialogs()
{
    QFETCH(QString, dialog);
    program_->window()->resize(640, 596);
    QTRY_COMPARE_WITH_TIMEOUT(program_->window()->width(), 640, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(program_->window()->height(), 596, 15000);
    QVERIFY(select_camera());
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    // The toast checked stays up while it is grabbed and pressed on.
    program_->hold_toasts();
    QString expected;
    if (dialog == QLatin1String("env_settings_popup")) {
        QVERIFY(program_->draw_rect(40, 40, 80, 80));
        QTRY_VERIFY_WITH_TIMEOUT(
            !program_->item(QStringLiteral("painter"))->property("tempResult").toList().isEmpty(), 20000);
        click_tool(QStringLiteral("tool_settings"));
        QTRY_VERIFY_WITH_TIMEOUT(program_->object(dialog)->property("opened").toBool(), 15000);
        QVERIFY(program_->wait_for_frames());
        // A reflected temperature near 490 ℃ that a room shape cannot be
        // corrected with: the core says so.
        QQuickItem* slider = program_->item(QStringLiteral("ref_slider"));
        QVERIFY(program_->wait_until_placed(slider));
        QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier,
            slider->mapToScene(QPointF(slider->width() * 0.9, slider->height() / 2)).toPoint());
        expected = QStringLiteral("Correction failed");
    } else {
        rotate_to(180);
        expected = QStringLiteral("Rotate 180°");
    }
    QTRY_VERIFY2_WITH_TIMEOUT(toast->property("text").toString().startsWith(expected),
        qPrintable(toast->property("text").toString()), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(toast->opacity(), 1.0, 15000);
    QVERIFY(program_->wait_for_frames());
    const QRect box = scene_rect(toast).toRect().adjusted(4, 4, -4, -4);
    // Where the toast stands beside or over the open dialog (the layout suite
    // checks that it keeps off the dialog's title), it is drawn whole, above
    // the dialog and its shade.
    const double share = toast_grey_share(program_->grab(), box);
    QVERIFY2(share > 0.4, qPrintable(QString::number(share)));

    // Shown above the dialog, the toast leaves it as it was: still open.
    QVERIFY(toast->isVisible());
    QVERIFY(program_->object(dialog)->property("opened").toBool());
}

// A picture opened while the camera records ends the recording: "Video
// saved" stays for its time, no rotation toast of the opened picture takes
// its place.
void TestE2eViews::opening_a_picture_while_recording_keeps_video_saved()
{
    QVERIFY(select_camera());
    const QString snapshot = capture();
    QVERIFY(!snapshot.isEmpty());
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_START), 15000);
    // H:MM:SS sorts as the time does; a late look may miss the very second.
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("record_time_text"))->property("text").toString()
            >= QLatin1String("0:00:02"),
        15000);

    QObject* toast = program_->object(QStringLiteral("toast"));
    // Every text the toast is given from here on.
    QSignalSpy texts(program_->object(QStringLiteral("toast_text")), SIGNAL(textChanged(QString)));
    QVERIFY(texts.isValid());

    open_with_dialog(QDir(QStringLiteral("album")).absoluteFilePath(snapshot));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_STOP), 15000);
    QCOMPARE(thermiqa_test::first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_file_opened(), 15000);
    // The opened picture's rotation comes with its first frame.
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(), QStringLiteral("Video saved"), 15000);
    // The toast's time runs out with "Video saved" still shown, and no
    // rotation was told before or after it.
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("opacity").toDouble(), 0.0, 15000);
    QCOMPARE(toast->property("text").toString(), QStringLiteral("Video saved"));
    QCOMPARE(texts.last().value(0).toString(), QStringLiteral("Video saved"));
    for (const QList<QVariant>& text : texts) {
        QVERIFY2(!text.value(0).toString().startsWith(QLatin1String("Rotate")),
            qPrintable(text.value(0).toString()));
    }
}

void TestE2eViews::right_panel_follows_the_page_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("secondary analysis") << QStringLiteral("photo");
    QTest::newRow("album and a picture") << QStringLiteral("album");
}

// The right panel opened on the camera page is closed by a page change; back
// on the camera page its toggle shows and does what the panel's state says.
// The alarm set there colours only the camera's picture.
void TestE2eViews::right_panel_follows_the_page()
{
    QFETCH(QString, via);
    QVERIFY(select_camera());
    QString snapshot;
    if (via == QLatin1String("album")) {
        snapshot = capture();
        QVERIFY(!snapshot.isEmpty());
    }
    QQuickItem* panel = program_->item(QStringLiteral("right_menu"));
    QQuickItem* toggle = program_->item(QStringLiteral("right_menu_toggle"));
    QQuickItem* painter = program_->item(QStringLiteral("painter"));
    const auto open = [panel] { return panel->width() > 20.5; };
    QVERIFY(program_->click(toggle));
    QTRY_VERIFY_WITH_TIMEOUT(open(), 15000);
    QVERIFY(toggle->property("checked").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("alarm_switch"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("alarm_switch")));
    QTRY_VERIFY_WITH_TIMEOUT(painter->property("global_temp_limit").toList().value(0).toBool(), 15000);

    if (via == QLatin1String("album")) {
        open_from_album(snapshot);
    } else {
        QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
        QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("open_pic_button"))->isVisible(), 15000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!open(), 15000);
    QVERIFY(!toggle->property("checked").toBool());
    // The alarm is the camera's: the opened picture is not coloured by it.
    QVERIFY(!painter->property("global_temp_limit").toList().value(0).toBool());

    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY_WITH_TIMEOUT(toggle->isEnabled(), 15000);
    QVERIFY(!open());
    QVERIFY(!toggle->property("checked").toBool());
    QVERIFY(painter->property("global_temp_limit").toList().value(0).toBool());
    // One press opens it, the next closes it.
    QVERIFY(program_->click(toggle));
    QTRY_VERIFY_WITH_TIMEOUT(open(), 15000);
    QVERIFY(toggle->property("checked").toBool());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QVERIFY(program_->click(toggle));
    QTRY_VERIFY_WITH_TIMEOUT(!open(), 15000);
    QVERIFY(!toggle->property("checked").toBool());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_views.moc"
