// The main window's everyday paths, worked as a user works them: pictures
// opened and saved through the real file dialogs, the toast, the tool bar's
// Delete, the dual-light button, the wheel, the desktop opener and the log a
// session leaves. The real main window over the hub and the simulated camera.
#include "centermodule.h"
#include "launcher.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "uiinteration.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

namespace {

// Stands in for the desktop of a machine where nothing opens files or folders.
class NoOpener : public platform::Launcher
{
public:
    bool start_detached(const QString&, const QStringList&) override { return false; }
    bool open_url(const QUrl& url) override
    {
        asked << url;
        return false;
    }
    QList<QUrl> asked;
};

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
    packer.set_data_info(1, reinterpret_cast<const uint8_t*>(plane.data()), width, height, plane.size() * 2, 8, 16);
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
    void leaving_a_page_tells_a_stop_only_after_one_data();
    void leaving_a_page_tells_a_stop_only_after_one();
    void long_toast_wraps_inside_its_box();
    void every_save_as_saves();
    void save_says_where_the_picture_went();
    void delete_leaves_no_tool_drawing();
    void refused_picture_keeps_the_open_one();
    void refused_picture_over_nothing_shows_nothing();
    void wheel_zooms_by_whole_notches();
    void nothing_to_open_with_is_told();
    void opening_a_picture_logs_no_error();
    void stored_geometry_opens_on_a_screen_data();
    void stored_geometry_opens_on_a_screen();

private:
    // The file dialog the window shows now, once it is up.
    QFileDialog* shown_file_dialog() const;
    // Chooses `path` in the file dialog the window shows now.
    void choose_in_dialog(const QString& path);
    // "Secondary analysis", File Open (Ctrl+D) and the file in the dialog,
    // until the core has answered.
    void open_picture(const QString& path, bool accepted);
    QPoint on_picture(double fx, double fy) const;
    void wheel(int angle);
    // A key on the window once it has the focus again (a closed dialog
    // hands it back later): the window's shortcuts need it.
    void key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    NoOpener no_opener_;
};

void TestE2eWindow::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(make_picture(QStringLiteral("infrared.jpg"), false));
    QVERIFY(make_picture(QStringLiteral("dual.jpg"), true));
    QImage plain(64, 48, QImage::Format_RGB888);
    plain.fill(Qt::darkGreen);
    QVERIFY(plain.save(QStringLiteral("plain.jpg"), "JPG"));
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
    no_opener_.asked.clear();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eWindow::cleanup()
{
    program_.reset();
}

QFileDialog* TestE2eWindow::shown_file_dialog() const
{
    QFileDialog* shown = nullptr;
    (void)QTest::qWaitFor([&shown] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                shown = dialog;
            }
        }
        return shown != nullptr;
    }, 10000);
    return shown;
}

void TestE2eWindow::choose_in_dialog(const QString& path)
{
    QFileDialog* dialog = shown_file_dialog();
    QVERIFY(dialog);
    dialog->setDirectory(QFileInfo(path).absolutePath());
    // The name typed into the dialog's name field, then its Open or Save.
    auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name_field);
    name_field->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    QTRY_VERIFY(!dialog->isVisible());
}

void TestE2eWindow::open_picture(const QString& path, bool accepted)
{
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    if (!program_->item(QStringLiteral("offline_menu"))->isVisible()) {
        QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
        QTRY_VERIFY(program_->item(QStringLiteral("offline_menu"))->isVisible());
    }
    key_in_window(Qt::Key_D, Qt::ControlModifier); // File, Open
    choose_in_dialog(path);
    QTRY_VERIFY_WITH_TIMEOUT(count_of(to_ui, UiInteration::UI_SIG_OPEN_FILE) == 1, 10000);
    for (const QList<QVariant>& reply : to_ui) {
        if (reply.at(0).toInt() == int(UiInteration::UI_SIG_OPEN_FILE)) {
            QCOMPARE(reply.at(1).toBool(), accepted);
        }
    }
    if (accepted) {
        QVERIFY(program_->window()->property("file_open_flag").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(program_->item(QStringLiteral("display_img"))->property("status").toInt(), 1, 10000);
    }
}

void TestE2eWindow::key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A dialog counts the window as active while it has the focus itself; a
    // dialog that closes late may take the focus back, so it is asked for
    // until the window holds it.
    QWindow* window = program_->window();
    QVERIFY(QTest::qWaitFor([window] {
        if (QGuiApplication::focusWindow() != window) {
            window->requestActivate();
        }
        return QGuiApplication::focusWindow() == window;
    }, 15000));
    program_->key(key, modifiers);
}

QPoint TestE2eWindow::on_picture(double fx, double fy) const
{
    QQuickItem* overlay = program_->item(QStringLiteral("painter"));
    return overlay->mapToScene(QPointF(overlay->width() * fx, overlay->height() * fy)).toPoint();
}

void TestE2eWindow::wheel(int angle)
{
    const QPointF at = program_->centre_of(program_->item(QStringLiteral("display")));
    QWheelEvent event(at, program_->window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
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

    // A toast still shows when it is asked for.
    QMetaObject::invokeMethod(toast, "show", Q_ARG(QVariant, QStringLiteral("Hello")), Q_ARG(QVariant, 2000));
    QTRY_COMPARE(toast->opacity(), 1.0);
}

void TestE2eWindow::leaving_a_page_tells_a_stop_only_after_one_data()
{
    QTest::addColumn<bool>("camera_on");
    QTest::newRow("nothing running") << false;
    QTest::newRow("camera on") << true;
}

// The album stops what the centre showed; only a stop of something that ran
// says "Stop success".
void TestE2eWindow::leaving_a_page_tells_a_stop_only_after_one()
{
    QFETCH(bool, camera_on);
    QVERIFY(program_->start());
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QVERIFY(toast);
    if (camera_on) {
        QVERIFY(program_->select_camera());
    }
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_COMPARE(count_of(to_ui, UiInteration::UI_DEV_SIG_STOP), 1);
    QCOMPARE(values_of(to_ui, UiInteration::UI_DEV_SIG_STOP), QStringList{QStringLiteral("true")});
    if (camera_on) {
        QTRY_COMPARE(toast->property("text").toString(), QStringLiteral("Stop success"));
        QTRY_COMPARE(toast->opacity(), 1.0);
    } else {
        // The reply has been handled once the drawn frames after it are out.
        QVERIFY(program_->wait_for_frames());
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
        choose_in_dialog(copy);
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
    choose_in_dialog(copy);
    QTRY_COMPARE_WITH_TIMEOUT(values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST), QStringList{said}, 10000);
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
    choose_in_dialog(absolute(QStringLiteral("plain.jpg")));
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
    QTest::qWait(100); // the entries are placed when the menu is first drawn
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
    QCOMPARE(no_opener_.asked.value(0), QUrl::fromLocalFile(manual));

    // The curve panel's folder button, then the album's.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(program_->click(QStringLiteral("curve_folder")));
    QTRY_COMPARE(told(), QStringLiteral("No program can open ") + absolute(QStringLiteral("record")));
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QVERIFY(program_->click(QStringLiteral("btn_open_folder")));
    QTRY_COMPARE(told(), QStringLiteral("No program can open ") + absolute(QStringLiteral("album")));
    QCOMPARE(no_opener_.asked.size(), 3);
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
    QFile log(QStringLiteral("logs/rotating-log.txt"));
    const qint64 start = log.exists() ? log.size() : 0;
    open_picture(absolute(QStringLiteral("infrared.jpg")), true);
    QTest::qWait(500); // a few pictures of the opened file
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.seek(start));
    QStringList errors;
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("[error]"))) {
            errors << line;
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY2(g_warnings.filter(QStringLiteral("Binding loop")).isEmpty(),
             qPrintable(g_warnings.filter(QStringLiteral("Binding loop")).join(QLatin1Char('\n'))));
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
        << QVariantList {qint64(-2147483648LL), 2147483647, -5, 99999999} << false;
    QTest::newRow("beyond the right and bottom edges") << QVariantList {5000, 3000, 100000, 10} << false;
    QTest::newRow("not numbers") << QVariantList {"inf", "nan", "abc", ""} << false;
    QTest::newRow("a geometry that fits") << QVariantList {100, 80, 800, 600} << true;
}

void TestE2eWindow::stored_geometry_opens_on_a_screen()
{
    QFETCH(QVariantList, stored);
    QFETCH(bool, kept);
    const QStringList keys {"x", "y", "width", "height"};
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
        QCOMPARE(opened, QRect(stored.at(0).toInt(), stored.at(1).toInt(), stored.at(2).toInt(), stored.at(3).toInt()));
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
    QVERIFY2(on_a_screen(written) && written.width() >= smallest.width() && written.height() >= smallest.height(),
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
