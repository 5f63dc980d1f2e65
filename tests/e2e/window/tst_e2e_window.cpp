// The main window's everyday paths, worked as a user works them: pictures
// opened and saved through the real file dialogs, the toast, the tool bar's
// Delete, the dual-light button, the wheel, the desktop opener and the log a
// session leaves. The real main window over the hub and the simulated camera.
#include "centermodule.h"
#include "filedialogs.h"
#include "launcher.h"
#include "logfile.h"
#include "programundertest.h"
#include "recordinglauncher.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "uiinteration.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

namespace {

// Stands in for the desktop of a machine where nothing opens files or folders.
// A radiometric picture of 64 x 48 with a temperature plane, and with a
// visible-light picture when `visible_light` is set.
bool make_picture(const QString& name, bool visible_light)
{
    const int width = 64;
    const int height = 48;
    QImage jpeg(width, height, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return false;
    }
    std::vector<uint8_t> grey(size_t(width) * height * 2, 77);
    std::vector<uint16_t> plane(size_t(width) * height);
    for (size_t i = 0; i < plane.size(); ++i) {
        plane[i] = uint16_t((20 + 273.15) * 16 + i % 160);
    }
    std::vector<uint8_t> rgba(32 * 24 * 4, 200);
    TjpegPacker packer;
    packer.set_image_org_type(visible_light ? 7 : 4);
    packer.set_image_cur_color(300);
    packer.set_data_info(0, grey.data(), width, height, grey.size(), 5, 8);
    packer.set_data_info(
        1, reinterpret_cast<const uint8_t*>(plane.data()), width, height, plane.size() * 2, 8, 16);
    if (visible_light) {
        packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
        packer.set_fusion_width(width);
        packer.set_fusion_height(height);
        packer.set_fusion_intensity_ratio(128.0f);
    }
    return packer.pack(name) == 0;
}

QString absolute(const QString& name)
{
    return QDir::current().absoluteFilePath(name);
}

int count_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    int count = 0;
    for (const QList<QVariant>& args : spy) {
        count += args.at(0).toInt() == int(type) ? 1 : 0;
    }
    return count;
}

QStringList values_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QStringList values;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            values << args.at(1).toString();
        }
    }
    return values;
}

// Warnings the QML engine gives while a test looks (the previous handler
// still prints every message).
QStringList g_warnings;
QtMessageHandler g_previous_handler = nullptr;

void record_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg) {
        g_warnings << text;
    }
    g_previous_handler(type, context, text);
}

} // namespace

class TestE2eWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void idle_window_shows_no_toast();
    void leaving_a_page_tells_no_stop_data();
    void leaving_a_page_tells_no_stop();
    void long_toast_wraps_inside_its_box();
    void every_save_as_saves();
    void save_says_where_the_picture_went();
    void delete_leaves_no_tool_drawing();
    void refused_picture_keeps_the_open_one();
    void refused_picture_over_nothing_shows_nothing();
    void wheel_zooms_by_whole_notches();
    void nothing_to_open_with_is_told();
    void opening_a_picture_logs_no_error();
    void file_dialogs_start_in_the_album_data();
    void file_dialogs_start_in_the_album();
    void nothing_to_save_is_told_data();
    void nothing_to_save_is_told();
    void save_as_to_another_kind_is_told();
    void report_only_over_a_picture();
    void source_highlight_follows_the_page_data();
    void source_highlight_follows_the_page();
    void user_manual_tells_the_live_readings();
    void stored_geometry_opens_on_a_screen_data();
    void stored_geometry_opens_on_a_screen();

private:
    // "Secondary analysis", File Open (Ctrl+D) and the file in the dialog,
    // until the core has answered.
    void open_picture(const QString& path, bool accepted);
    QPoint on_picture(double fx, double fy) const;
    void wheel(int angle);
    // A key on the window once it has the focus again (a closed dialog
    // hands it back later): the window's shortcuts need it.
    void key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // File, Open (Ctrl+D) from the page shown now, and the file in the dialog.
    void open_with_ctrl_d(const QString& path);
    // The source buttons of the top menu that are lit.
    QStringList lit_sources() const;

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    thermiqa_test::RecordingLauncher no_opener_;
};

void TestE2eWindow::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    // A desktop with no program for anything.
    no_opener_.start_result = false;
    no_opener_.open_result = false;
    QVERIFY(make_picture(QStringLiteral("infrared.jpg"), false));
    QVERIFY(make_picture(QStringLiteral("dual.jpg"), true));
    QImage plain(64, 48, QImage::Format_RGB888);
    plain.fill(Qt::darkGreen);
    QVERIFY(plain.save(QStringLiteral("plain.jpg"), "JPG"));
    // A one-second video for the player.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10:duration=1"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("clip.mp4") });
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

void TestE2eWindow::cleanupTestCase()
{
    platform::set_launcher(nullptr);
}

void TestE2eWindow::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    no_opener_.opened.clear();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eWindow::cleanup()
{
    program_.reset();
}

void TestE2eWindow::open_picture(const QString& path, bool accepted)
{
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    if (!program_->item(QStringLiteral("offline_menu"))->isVisible()) {
        QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
        QTRY_VERIFY(program_->item(QStringLiteral("offline_menu"))->isVisible());
    }
    key_in_window(Qt::Key_D, Qt::ControlModifier); // File, Open
    QVERIFY(thermiqa_test::choose_in_dialog(path));
    QTRY_VERIFY_WITH_TIMEOUT(count_of(to_ui, UiInteration::UI_SIG_OPEN_FILE) == 1, 10000);
    for (const QList<QVariant>& reply : to_ui) {
        if (reply.at(0).toInt() == int(UiInteration::UI_SIG_OPEN_FILE)) {
            QCOMPARE(reply.at(1).toBool(), accepted);
        }
    }
    if (accepted) {
        QVERIFY(program_->window()->property("file_open_flag").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(
            program_->item(QStringLiteral("display_img"))->property("status").toInt(), 1, 10000);
    }
}

void TestE2eWindow::key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A dialog counts the window as active while it has the focus itself; a
    // dialog that closes late may take the focus back, so it is asked for
    // until the window holds it.
    QWindow* window = program_->window();
    QVERIFY(QTest::qWaitFor(
        [window] {
            if (QGuiApplication::focusWindow() != window) {
                window->requestActivate();
            }
            return QGuiApplication::focusWindow() == window;
        },
        15000));
    program_->key(key, modifiers);
}

void TestE2eWindow::open_with_ctrl_d(const QString& path)
{
    key_in_window(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(thermiqa_test::choose_in_dialog(path));
}

QStringList TestE2eWindow::lit_sources() const
{
    QStringList lit;
    for (const char* name : { "btn_connect_device", "btn_secondary_analysis", "btn_photo_album" }) {
        if (program_->object(QLatin1String(name))->property("checked").toBool()) {
            lit << QLatin1String(name);
        }
    }
    return lit;
}

QPoint TestE2eWindow::on_picture(double fx, double fy) const
{
    QQuickItem* overlay = program_->item(QStringLiteral("painter"));
    return overlay->mapToScene(QPointF(overlay->width() * fx, overlay->height() * fy)).toPoint();
}

void TestE2eWindow::wheel(int angle)
{
    const QPointF at = program_->centre_of(program_->item(QStringLiteral("display")));
    QWheelEvent event(at, program_->window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(program_->window(), &event);
}

// Before any toast nothing covers the centre, the "Open the picture" button
// included.
void TestE2eWindow::idle_window_shows_no_toast()
{
    QVERIFY(program_->start());
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QVERIFY(toast);
    QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
    QQuickItem* button = program_->item(QStringLiteral("open_pic_button"));
    QTRY_VERIFY(button->isVisible());
    QCOMPARE(toast->opacity(), 0.0);
    QVERIFY(!toast->isVisible());
    // The button's middle is the window's own colour, no grey over it.
    const QImage shown = program_->grab_item(button);
    const QColor middle = shown.pixelColor(shown.width() / 2 - 60, shown.height() / 2);
    QCOMPARE(middle, QColor(QStringLiteral("#282828")));

    // A toast still shows when it is asked for (held up until it is seen).
    program_->hold_toasts();
    QMetaObject::invokeMethod(toast, "show", Q_ARG(QVariant, QStringLiteral("Hello")), Q_ARG(QVariant, 2000));
    QTRY_COMPARE(toast->opacity(), 1.0);
}

void TestE2eWindow::leaving_a_page_tells_no_stop_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("camera_on");
    QTest::newRow("album, nothing running") << "btn_photo_album" << false;
    QTest::newRow("album, camera on") << "btn_photo_album" << true;
    QTest::newRow("analysis, camera on") << "btn_secondary_analysis" << true;
}

// The album and the analysis page stop what the centre showed; the user
// only changed page, so no toast says "Stop success".
void TestE2eWindow::leaving_a_page_tells_no_stop()
{
    QFETCH(QString, page);
    QFETCH(bool, camera_on);
    QVERIFY(program_->start());
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QVERIFY(toast);
    if (camera_on) {
        QVERIFY(program_->select_camera());
    }
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    program_->hold_toasts(); // a toast told stays up until it is seen
    QVERIFY(program_->click(page));
    QTRY_COMPARE(count_of(to_ui, UiInteration::UI_DEV_SIG_STOP), 1);
    QCOMPARE(values_of(to_ui, UiInteration::UI_DEV_SIG_STOP), QStringList { QStringLiteral("true") });
    // The reply has been handled once the drawn frames after it are out.
    QVERIFY(program_->wait_for_frames());
    QVERIFY(toast->property("text").toString() != QLatin1String("Stop success"));
    if (!camera_on) {
        QCOMPARE(toast->opacity(), 0.0);
        QVERIFY(!toast->isVisible());
    }
}

// A text too long for one line wraps, and the box holds the wrapped lines
// inside the window.
void TestE2eWindow::long_toast_wraps_inside_its_box()
{
    g_warnings.clear();
    g_previous_handler = qInstallMessageHandler(record_warnings);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previous_handler); });
    QVERIFY(program_->start());
    QQuickWindow* window = program_->window();
    window->resize(546, 572);
    QTRY_COMPARE(window->width(), 546);
    program_->hold_toasts(); // measured while it is up
    const QString text = QStringLiteral("No program can open /a/rather/long/folder/name/that/goes/on/and/on/"
                                        "with a few words as well, so that it needs more than one line");
    emit program_->hub().get_ui_interation()->sig_to_ui(UiInteration::UI_SIG_COMMON_TOAST, text);
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QQuickItem* label = program_->item(QStringLiteral("toast_text"));
    QTRY_COMPARE(toast->opacity(), 1.0);
    QCOMPARE(label->property("text").toString(), text);
    QVERIFY2(label->property("lineCount").toInt() > 1, qPrintable(label->property("lineCount").toString()));
    QVERIFY2(toast->width() <= window->width(), qPrintable(QString::number(toast->width())));
    const double wrapped = label->property("contentWidth").toDouble();
    QVERIFY2(toast->width() <= qMax(150.0, wrapped + 51), qPrintable(QString::number(toast->width())));
    QVERIFY2(toast->height() >= label->property("contentHeight").toDouble(),
        qPrintable(QString::number(toast->height())));
    // The box is laid out once, not in a loop of its own measures.
    QVERIFY2(g_warnings.filter(QStringLiteral("Binding loop")).isEmpty(),
        qPrintable(g_warnings.filter(QStringLiteral("Binding loop")).join(QLatin1Char('\n'))));
}

// Save as twice to one name writes the file both times.
void TestE2eWindow::every_save_as_saves()
{
    QVERIFY(program_->start());
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    const QString copy = absolute(QStringLiteral("copy.jpg"));
    for (int round = 1; round <= 2; ++round) {
        QFile::remove(copy);
        key_in_window(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(thermiqa_test::choose_in_dialog(copy));
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(copy), qPrintable(QString::number(round)), 10000);
    }
}

// After Save as and Save a toast says where the picture went.
void TestE2eWindow::save_says_where_the_picture_went()
{
    QVERIFY(program_->start());
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QQuickItem* toast_text = program_->item(QStringLiteral("toast_text"));
    const QString copy = absolute(QStringLiteral("other.jpg"));
    const QString said = QStringLiteral("Picture saved to ") + copy;
    key_in_window(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(thermiqa_test::choose_in_dialog(copy));
    QTRY_COMPARE_WITH_TIMEOUT(
        values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST), QStringList { said }, 10000);
    QVERIFY(QFile::exists(copy));
    QTRY_COMPARE(toast_text->property("text").toString(), said);

    key_in_window(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST).size(), 2, 10000);
    QCOMPARE(values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST).last(),
        QStringLiteral("Picture saved to ") + absolute(QStringLiteral("infrared.jpg")));
}

// Once "Delete" is confirmed no tool is checked, and a click on the picture
// draws nothing.
void TestE2eWindow::delete_leaves_no_tool_drawing()
{
    QVERIFY(program_->start());
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QObject* painter = program_->object(QStringLiteral("painter"));
    const auto points = [painter] {
        return painter->property("map_items").toMap().value(QStringLiteral("point")).toList().size();
    };
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, on_picture(0.3, 0.3));
    QTRY_COMPARE(points(), 1);

    QVERIFY(program_->click(QStringLiteral("tool_delete")));
    QObject* popup = program_->object(QStringLiteral("delete_popup"));
    QTRY_VERIFY(popup->property("opened").toBool());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(program_->click(QStringLiteral("delete_popup_confirm")));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(points(), 0);
    QVERIFY(!program_->object(QStringLiteral("tool_point"))->property("checked").toBool());

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, on_picture(0.6, 0.6));
    QTest::qWait(200); // a shape would be there at once
    QCOMPARE(points(), 0);
    QCOMPARE(painter->property("draw_type").toString(), QStringLiteral("none"));
}

// The dual-light button goes with a picture the core refuses, after one
// that had visible light.
// A refused picture leaves the one open as it was, in the core and in the
// window: its shapes, its Save and report, its dual-light button.
void TestE2eWindow::refused_picture_keeps_the_open_one()
{
    QVERIFY(program_->start());
    QQuickItem* dual = program_->item(QStringLiteral("btn_offline_dual"));
    QObject* painter = program_->object(QStringLiteral("painter"));
    QObject* offline = program_->object(QStringLiteral("offline_menu"));
    open_picture(absolute(QStringLiteral("dual.jpg")), true);
    QTRY_VERIFY(dual->isVisible());
    QVERIFY(dual->isEnabled());
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, on_picture(0.3, 0.4));
    QTRY_COMPARE(painter->property("typeRecord").toList().size(), 1);
    const QVariant shapes = painter->property("map_items").value<QJSValue>().toVariant();

    open_picture(absolute(QStringLiteral("plain.jpg")), false);
    QTRY_COMPARE(program_->item(QStringLiteral("toast_text"))->property("text").toString(),
        QStringLiteral("current image is not supported"));
    QVERIFY(program_->hub().transfer().is_file_opened());
    QVERIFY(program_->window()->property("file_open_flag").toBool());
    QVERIFY(offline->property("save_enabled").toBool());
    QVERIFY(offline->property("report_enabled").toBool());
    QVERIFY(dual->isVisible());
    QVERIFY(dual->isEnabled());
    QCOMPARE(painter->property("typeRecord").toList().size(), 1);
    QCOMPARE(painter->property("map_items").value<QJSValue>().toVariant(), shapes);
}

// With nothing open, a refused picture leaves the empty analysis page and its
// "Open the picture" button, and no dual-light button.
void TestE2eWindow::refused_picture_over_nothing_shows_nothing()
{
    QVERIFY(program_->start());
    QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
    QTRY_VERIFY(program_->item(QStringLiteral("open_pic_button"))->isVisible());
    QVERIFY(program_->click(QStringLiteral("open_pic_button")));
    QVERIFY(thermiqa_test::choose_in_dialog(absolute(QStringLiteral("plain.jpg"))));
    QTRY_COMPARE(program_->item(QStringLiteral("toast_text"))->property("text").toString(),
        QStringLiteral("current image is not supported"));
    QVERIFY(!program_->window()->property("file_open_flag").toBool());
    QVERIFY(!program_->item(QStringLiteral("btn_offline_dual"))->isVisible());
    QVERIFY(!program_->hub().transfer().is_file_opened());
    QVERIFY(program_->item(QStringLiteral("open_pic_button"))->isVisible());
}

// A fine-step wheel sends a notch in eight events of 15: that is one notch of
// zoom (0.2), however it arrives.
void TestE2eWindow::wheel_zooms_by_whole_notches()
{
    QVERIFY(program_->start());
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QObject* display = program_->object(QStringLiteral("display_area"));
    QVERIFY(program_->click(QStringLiteral("tool_zoom")));
    QObject* menu = program_->object(QStringLiteral("zoom_menu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(program_->click(QStringLiteral("zoom_on")));
    QTRY_VERIFY(display->property("zoom_allowed").toBool());

    for (int i = 0; i < 8; ++i) {
        wheel(15);
    }
    QCOMPARE(display->property("display_scale").toDouble(), 1.2);
    wheel(240); // a fast wheel: two notches in one event
    QCOMPARE(display->property("display_scale").toDouble(), 1.6);
    for (int i = 0; i < 4; ++i) {
        wheel(-30);
    }
    QCOMPARE(display->property("display_scale").toDouble(), 1.4);
}

// Where nothing can open the user manual or a folder, a toast says so.
void TestE2eWindow::nothing_to_open_with_is_told()
{
    platform::set_launcher(&no_opener_);
    auto restore = qScopeGuard([] { platform::set_launcher(nullptr); });
    QVERIFY(program_->start());
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QQuickItem* toast_text = program_->item(QStringLiteral("toast_text"));
    const auto told = [&] {
        const QStringList toasts = values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST);
        return toasts.isEmpty() ? QString() : toasts.last();
    };

    // File, Help, "User Manual".
    QVERIFY(program_->open_file_submenu(QStringLiteral("help_menu")));
    QVERIFY(program_->click(QStringLiteral("menu_user_manual")));
    const QString manual = absolute(QStringLiteral("user_manual.pdf"));
    QTRY_COMPARE(told(), QStringLiteral("No program can open ") + manual);
    QTRY_COMPARE(toast_text->property("text").toString(), told());
    // It stays as long as the window's other failures that name what went
    // wrong (the curve panel's, 4 s).
    QCOMPARE(program_->object(QStringLiteral("toast"))->property("hold_time").toInt(), 4000 - 1 - 500);
    QCOMPARE(no_opener_.opened.value(0), QUrl::fromLocalFile(manual));

    // The curve panel's folder button, then the album's.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(program_->click(QStringLiteral("curve_folder")));
    QTRY_COMPARE(told(), QStringLiteral("No program can open ") + absolute(QStringLiteral("record")));
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QVERIFY(program_->click(QStringLiteral("btn_open_folder")));
    QTRY_COMPARE(told(), QStringLiteral("No program can open ") + absolute(QStringLiteral("album")));
    // Put up once the folder's notice before it has had its time.
    QTRY_COMPARE_WITH_TIMEOUT(toast_text->property("text").toString(), told(), 15000);
    QCOMPARE(no_opener_.opened.size(), 3);
}

// A start and the opening of a picture without stored shapes are normal use:
// the log has no error for them and the engine no binding loop.
void TestE2eWindow::opening_a_picture_logs_no_error()
{
    g_warnings.clear();
    g_previous_handler = qInstallMessageHandler(record_warnings);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previous_handler); });
    QVERIFY(program_->start());
    // From here on: a hub made again in this process says so at its start.
    const qint64 start = thermiqa_test::log_size();
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QTest::qWait(500); // a few pictures of the opened file
    QVERIFY(QFile::exists(QString::fromLatin1(thermiqa_test::kLogFile)));
    QStringList errors;
    const QStringList lines = QString::fromUtf8(thermiqa_test::log_since(start)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("[error]"))) {
            errors << line;
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY2(g_warnings.filter(QStringLiteral("Binding loop")).isEmpty(),
        qPrintable(g_warnings.filter(QStringLiteral("Binding loop")).join(QLatin1Char('\n'))));
}

void TestE2eWindow::file_dialogs_start_in_the_album_data()
{
    QTest::addColumn<QString>("dialog_kind");
    QTest::newRow("open") << QStringLiteral("open");
    QTest::newRow("save as") << QStringLiteral("save as");
    QTest::newRow("album's select path") << QStringLiteral("select path");
}

// Open and Save as start in the album folder, also after a picture was
// chosen somewhere else.
void TestE2eWindow::file_dialogs_start_in_the_album()
{
    QFETCH(QString, dialog_kind);
    QVERIFY(program_->start());
    QObject* album = program_->object(QStringLiteral("photo_album"));
    QTRY_VERIFY(!album->property("albumPath").toString().isEmpty());
    const QString folder = QUrl(album->property("albumPath").toString()).toLocalFile();
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), QFileInfo(QStringLiteral("album")).canonicalFilePath());
    if (dialog_kind == QLatin1String("save as")) {
        open_picture(absolute(QStringLiteral("infrared.jpg")), true);
        key_in_window(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (dialog_kind == QLatin1String("select path")) {
        QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
        QQuickItem* select = nullptr;
        QTRY_VERIFY((select = program_->item(QStringLiteral("btn_select_path"))) && select->isVisible());
        QVERIFY(program_->wait_for_frames());
        QVERIFY(program_->click(select));
    } else {
        QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
        key_in_window(Qt::Key_D, Qt::ControlModifier);
    }
    QFileDialog* dialog = thermiqa_test::shown_file_dialog();
    QVERIFY(dialog);
    const QString shown = dialog->directory().canonicalPath();
    static_cast<QDialog*>(dialog)->reject();
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(shown, QFileInfo(folder).canonicalFilePath());
}

void TestE2eWindow::nothing_to_save_is_told_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("save_as");
    QTest::newRow("live view, Save") << QStringLiteral("camera") << false;
    QTest::newRow("live view, Save as") << QStringLiteral("camera") << true;
    QTest::newRow("video, Save") << QStringLiteral("video") << false;
    QTest::newRow("video, Save as") << QStringLiteral("video") << true;
}

// Where nothing can be saved, Save and Save as are disabled in the File
// menu, and their keys say why instead of asking for a name.
void TestE2eWindow::nothing_to_save_is_told()
{
    QFETCH(QString, page);
    QFETCH(bool, save_as);
    QVERIFY(program_->start());
    QObject* save_entry = program_->object(QStringLiteral("menu_save"));
    QObject* save_as_entry = program_->object(QStringLiteral("menu_save_as"));
    // With a picture shown both are offered.
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QVERIFY(save_entry->property("enabled").toBool());
    QVERIFY(save_as_entry->property("enabled").toBool());
    if (page == QLatin1String("camera")) {
        QVERIFY(program_->select_camera());
    } else {
        open_with_ctrl_d(absolute(QStringLiteral("clip.mp4")));
        QTRY_VERIFY(program_->item(QStringLiteral("video_player"))->isVisible());
    }
    QTRY_VERIFY(!save_entry->property("enabled").toBool());
    QVERIFY(!save_as_entry->property("enabled").toBool());

    QSignalSpy to_core(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QQuickItem* toast_text = program_->item(QStringLiteral("toast_text"));
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QTRY_COMPARE_WITH_TIMEOUT(toast->opacity(), 0.0, 15000); // the toasts of the page change are over
    program_->hold_toasts(); // the refusal's toast stays up until it is seen
    key_in_window(Qt::Key_S, save_as ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QTRY_COMPARE(
        toast_text->property("text").toString(), QStringLiteral("Only an opened picture can be saved"));
    QTRY_COMPARE(toast->opacity(), 1.0);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY(!qobject_cast<QFileDialog*>(widget) || !widget->isVisible());
    }
    QCOMPARE(count_of(to_core, UiInteration::UI_SIG_SAVE_FILE), 0);
}

// A Save as name that is neither .jpg nor .png writes nothing and says why.
void TestE2eWindow::save_as_to_another_kind_is_told()
{
    QVERIFY(program_->start());
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QSignalSpy to_core(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    const QString target = absolute(QStringLiteral("copy.bmp"));
    key_in_window(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(thermiqa_test::choose_in_dialog(target));
    QTRY_COMPARE(program_->item(QStringLiteral("toast_text"))->property("text").toString(),
        QStringLiteral("Choose a name ending in .jpg or .png"));
    QCOMPARE(count_of(to_core, UiInteration::UI_SIG_SAVE_FILE), 0);
    QVERIFY(!QFile::exists(target));
}

// The report is offered over a picture, and not over a video opened after it.
void TestE2eWindow::report_only_over_a_picture()
{
    QVERIFY(program_->start());
    QQuickItem* report = program_->item(QStringLiteral("btn_offline_report"));
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QTRY_VERIFY(report->isEnabled());
    open_with_ctrl_d(absolute(QStringLiteral("clip.mp4")));
    QTRY_VERIFY(program_->item(QStringLiteral("video_player"))->isVisible());
    QVERIFY(program_->item(QStringLiteral("offline_menu"))->isVisible());
    QVERIFY(program_->wait_for_frames());
    QVERIFY(!report->isEnabled());
    // Back to a picture, it is offered again.
    open_with_ctrl_d(absolute(QStringLiteral("infrared.jpg")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->window()->property("file_open_flag").toBool(), 15000);
    QTRY_VERIFY(report->isEnabled());
}

void TestE2eWindow::source_highlight_follows_the_page_data()
{
    QTest::addColumn<QString>("first"); // the page chosen by its button
    QTest::addColumn<QString>("opened"); // then opened with Ctrl+D, or the camera chosen again
    QTest::addColumn<QString>("lit");
    const QString camera = QStringLiteral("btn_connect_device");
    const QString analysis = QStringLiteral("btn_secondary_analysis");
    const QString album = QStringLiteral("btn_photo_album");
    QTest::newRow("picture over the live view") << camera << QStringLiteral("infrared.jpg") << analysis;
    QTest::newRow("picture over the album") << album << QStringLiteral("infrared.jpg") << analysis;
    QTest::newRow("video over the album") << album << QStringLiteral("clip.mp4") << analysis;
    QTest::newRow("camera after a picture") << analysis << QStringLiteral("camera") << camera;
}

// The top menu lights the button of the page the centre shows, however the
// page came.
void TestE2eWindow::source_highlight_follows_the_page()
{
    QFETCH(QString, first);
    QFETCH(QString, opened);
    QFETCH(QString, lit);
    QVERIFY(program_->start());
    QCOMPARE(lit_sources(), QStringList());
    if (first == QLatin1String("btn_connect_device")) {
        QVERIFY(program_->select_camera());
    } else if (first == QLatin1String("btn_secondary_analysis")) {
        open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    } else {
        QVERIFY(program_->click(first));
    }
    QTRY_COMPARE(lit_sources(), QStringList { first });
    if (opened == QLatin1String("camera")) {
        QVERIFY(program_->select_camera());
    } else {
        open_with_ctrl_d(absolute(opened));
        QTRY_VERIFY(program_
                        ->item(opened.endsWith(QLatin1String(".jpg")) ? QStringLiteral("display_area")
                                                                      : QStringLiteral("video_player"))
                        ->isVisible());
    }
    QTRY_COMPARE(lit_sources(), QStringList { lit });
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(lit_sources(), QStringList { lit });
}

// The user manual gives the live view's readings as the window shows them
// and as often as the hub sends them.
void TestE2eWindow::user_manual_tells_the_live_readings()
{
    QVERIFY(program_->start());
    QMutex mutex;
    QList<uint32_t> frames_at_result; // the frame count at each result sent
    UiInteration* relay = program_->hub().get_ui_interation();
    const QMetaObject::Connection counting = connect(
        relay, &UiInteration::sig_to_ui, relay,
        [&](UiInteration::UiSigType_e type, const QVariant&) {
            if (type == UiInteration::UI_CMD_SIG_SET_TEMP_POS) {
                const QMutexLocker lock(&mutex);
                frames_at_result << CenterModule::frame_count();
            }
        },
        Qt::DirectConnection);
    auto disconnect_counting = qScopeGuard([&] { disconnect(counting); });
    QVERIFY(program_->select_camera());
    const auto results = [&] {
        const QMutexLocker lock(&mutex);
        return frames_at_result.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(results() >= 4, 20000);
    disconnect(counting);
    const QMutexLocker lock(&mutex);
    const double frames_per_result
        = double(frames_at_result.last() - frames_at_result.first()) / double(frames_at_result.size() - 1);
    // The simulated module streams at a real one's 25 frames a second.
    const QString rate = QString::number(25.0 / frames_per_result);

    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("manual.pdf"));
    QVERIFY(QFile::copy(QStringLiteral(":/user_manual.pdf"), manual));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { manual, QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("shows its lowest and highest temperature")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("refreshed about ") + rate + QStringLiteral(" times a second")),
        qPrintable(rate + QLatin1Char(' ') + text));
    QVERIFY2(!text.contains(QStringLiteral("several times a second")), qPrintable(text));
}

namespace {

bool on_a_screen(const QRect& rect)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(rect)) {
            return true;
        }
    }
    return false;
}

QString text_of(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// Whatever geometry the settings file holds, the window opens on a screen,
// at least at its smallest size, and keeps no other geometry in the file. A
// geometry that fits stays as it was.
void TestE2eWindow::stored_geometry_opens_on_a_screen_data()
{
    QTest::addColumn<QVariantList>("stored"); // x, y, width, height as the file holds them
    QTest::addColumn<bool>("kept");
    QTest::newRow("far off, negative and huge")
        << QVariantList { qint64(-2147483648LL), 2147483647, -5, 99999999 } << false;
    QTest::newRow("beyond the right and bottom edges") << QVariantList { 5000, 3000, 100000, 10 } << false;
    QTest::newRow("not numbers") << QVariantList { "inf", "nan", "abc", "" } << false;
    QTest::newRow("a geometry that fits") << QVariantList { 100, 80, 800, 600 } << true;
}

void TestE2eWindow::stored_geometry_opens_on_a_screen()
{
    QFETCH(QVariantList, stored);
    QFETCH(bool, kept);
    const QStringList keys { "x", "y", "width", "height" };
    {
        QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        for (int i = 0; i < keys.size(); ++i) {
            file.setValue(keys.at(i), stored.at(i));
        }
    }
    QVERIFY(program_->start());
    QQuickWindow* window = program_->window();
    const QRect opened = window->geometry();
    QVERIFY2(on_a_screen(opened), qPrintable(text_of(opened)));
    QVERIFY2(opened.width() >= window->minimumWidth() && opened.height() >= window->minimumHeight(),
        qPrintable(text_of(opened)));
    if (kept) {
        QCOMPARE(opened,
            QRect(stored.at(0).toInt(), stored.at(1).toInt(), stored.at(2).toInt(), stored.at(3).toInt()));
    }
    const QSize smallest = window->minimumSize();
    program_->stop(); // the window's settings are written as it closes

    QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
    bool numbers = true;
    QList<int> values;
    for (const QString& key : keys) {
        bool ok = false;
        values << file.value(key).toString().toInt(&ok);
        numbers = numbers && ok;
    }
    QVERIFY2(numbers, qPrintable(file.value(QStringLiteral("x")).toString()));
    const QRect written(values.at(0), values.at(1), values.at(2), values.at(3));
    QVERIFY2(
        on_a_screen(written) && written.width() >= smallest.width() && written.height() >= smallest.height(),
        qPrintable(text_of(written)));
    QCOMPARE(written, opened);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_window.moc"
