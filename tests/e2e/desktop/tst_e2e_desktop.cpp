// The real program's windows on a desktop: CTest runs these entries under a
// window manager (openbox), with and without a panel at the screen's foot,
// on laptop screens (tests/common/own_display.sh). The main window, new or
// restored from its settings, opens with the window manager's frame inside
// the screen's available area and its bars in sight; the device
// information and upgrade windows keep the main window from being worked
// behind them, and their close button closes them with their popups.
//
// Without a window manager (the suite's plain entries) the same holds with
// no frame around the windows.
#include "centermodule.h"
#include "filedialogs.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testhttpserver.h"
#include "testworkdir.h"
#include "transfer.h"
#include "windowplace.h"
#include "windowprobes.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using thermiqa_test::scene_rect;

namespace {

QString text_of(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Whether the suite runs under a window manager, which frames the windows.
bool under_window_manager()
{
    return !qEnvironmentVariableIsEmpty("THERMIQA_WM");
}

QByteArray offer(const QString& url)
{
    return R"({"code":200,"data":{"version":"9.9.9","description":"fixes","downloadUrl":")" + url.toUtf8()
        + R"("}})";
}

} // namespace

class TestE2eDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void main_window_opens_inside_the_free_area_data();
    void main_window_opens_inside_the_free_area();
    void own_window_keeps_the_main_window_from_being_worked_data();
    void own_window_keeps_the_main_window_from_being_worked();
    void close_button_closes_the_window_with_its_popup_data();
    void close_button_closes_the_window_with_its_popup();

private:
    // Starts the program and waits until the main window's frame has
    // settled; checks that it lies inside the available area with the bars
    // in the window. `frame` gets the frame's rectangle.
    void start_and_check(const QString& language, QRect* frame);
    // Opens the own window of this row's name and waits until it shows.
    void open_own_window(const QString& name);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    std::unique_ptr<TestHttpServer> server_;
};

void TestE2eDesktop::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    if (under_window_manager()) {
        qInfo() << "under a window manager; available area"
                << QGuiApplication::primaryScreen()->availableGeometry() << "of"
                << QGuiApplication::primaryScreen()->geometry();
    }
}

void TestE2eDesktop::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    server_ = std::make_unique<TestHttpServer>();
    QVERIFY(server_->isListening());
    server_->set_fallback({ 200, offer(server_->url("/fw.bin")), {}, false, 0 });
    QSettings common(QStringLiteral("./Common.ini"), QSettings::IniFormat);
    common.setValue(QStringLiteral("Upgrade/server"), server_->url(""));
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eDesktop::cleanup()
{
    program_.reset();
    server_.reset();
}

void TestE2eDesktop::start_and_check(const QString& language, QRect* frame)
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setValue(QStringLiteral("Lang/CurLanguage"), language);
    }
    QVERIFY(program_->start());
    QQuickWindow* window = program_->window();
    QScreen* screen = window->screen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    if (under_window_manager()) {
        // The window manager has framed the window (a title bar at least).
        QTRY_VERIFY_WITH_TIMEOUT(window->frameMargins().top() > 0, 15000);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(area.contains(window->frameGeometry()),
        qPrintable(text_of(window->frameGeometry()) + QStringLiteral(" in ") + text_of(area)), 15000);
    // Where it stays once the frame has settled.
    const QRect settled = window->frameGeometry();
    QTest::qWait(WindowPlace::kSettle_ms + 500);
    QCOMPARE(window->frameGeometry(), settled);
    const QString where = text_of(settled) + QStringLiteral(" in ") + text_of(area);
    qInfo() << "frame" << settled << "margins" << window->frameMargins() << "in" << area;

    // The window is no smaller than its minimum, which the area has room for.
    const QSize room = area.size().shrunkBy(window->frameMargins());
    QVERIFY2(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight(),
        qPrintable(where));
    QVERIFY2(window->minimumWidth() <= room.width() && window->minimumHeight() <= room.height(),
        qPrintable(where));

    // The bottom bar and the settings button in the window.
    QVERIFY(program_->wait_for_frames());
    const QRectF inside(0, 0, window->width(), window->height());
    for (const char* name : { "bottom_menu", "tool_settings" }) {
        QQuickItem* item = program_->item(QString::fromLatin1(name));
        QVERIFY2(item, name);
        program_->scroll_into_view(item);
        QVERIFY(program_->wait_for_frames());
        QVERIFY2(item->isVisible(), name);
        QVERIFY2(inside.contains(scene_rect(item).adjusted(0.5, 0.5, -0.5, -0.5)),
            qPrintable(QString::fromLatin1(name) + QLatin1Char(' ')
                + thermiqa_test::why(scene_rect(item), inside) + QLatin1Char(' ') + where));
    }
    *frame = settled;
}

void TestE2eDesktop::main_window_opens_inside_the_free_area_data()
{
    QTest::addColumn<QString>("language");
    // The geometry an earlier run kept; empty: a new user's.
    QTest::addColumn<QRect>("stored");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("new, English") << QStringLiteral("English") << QRect();
    QTest::newRow("new, Japanese") << QString::fromUtf8("日本語") << QRect();
    // As the placement by the whole screen kept it.
    QTest::newRow("restored, the whole screen")
        << QStringLiteral("Deutsch") << QRect(0, 0, std::min(screen.width(), 1020), screen.height());
    QTest::newRow("restored, reaching under the panel")
        << QStringLiteral("English") << QRect(40, screen.height() - 500, 900, 700);
}

// The frame opens inside the available area, and opens there again at the
// next start (as after a change of language), from the geometry the first
// run kept.
void TestE2eDesktop::main_window_opens_inside_the_free_area()
{
    QFETCH(QString, language);
    QFETCH(QRect, stored);
    if (stored.isValid()) {
        QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        file.setValue(QStringLiteral("x"), stored.x());
        file.setValue(QStringLiteral("y"), stored.y());
        file.setValue(QStringLiteral("width"), stored.width());
        file.setValue(QStringLiteral("height"), stored.height());
    }
    QRect first;
    start_and_check(language, &first);
    if (QTest::currentTestFailed()) {
        return;
    }
    program_->stop();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QRect again;
    start_and_check(language, &again);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(again, first);
}

void TestE2eDesktop::open_own_window(const QString& name)
{
    QQuickWindow* main_window = program_->window();
    if (name == QLatin1String("device_info_page")) {
        QVERIFY(QMetaObject::invokeMethod(main_window, "open_device_info"));
    } else if (name == QLatin1String("upgrade_app_page")) {
        QVERIFY(QMetaObject::invokeMethod(main_window, "open_app_upgrade"));
    } else {
        // As the device window hands over the firmware it offers.
        QObject* page = program_->object(name);
        QVERIFY(page);
        QVERIFY(QMetaObject::invokeMethod(page, "offer", Q_ARG(QVariant, QStringLiteral("9.9.9")),
            Q_ARG(QVariant, QStringLiteral("fixes")), Q_ARG(QVariant, server_->url("/fw.bin"))));
    }
    auto* shown = qobject_cast<QQuickWindow*>(program_->object(name));
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(shown, 10000));
}

void TestE2eDesktop::own_window_keeps_the_main_window_from_being_worked_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("close"); // its close button
    QTest::newRow("device information")
        << QStringLiteral("device_info_page") << QStringLiteral("device_info_close");
    QTest::newRow("firmware upgrade")
        << QStringLiteral("upgrade_fw_page") << QStringLiteral("upgrade_fw_close");
    QTest::newRow("application upgrade")
        << QStringLiteral("upgrade_app_page") << QStringLiteral("upgrade_app_close");
}

// While the window is open, clicks on the main window behind it neither
// switch its page (the camera goes on streaming) nor open its camera list;
// once it is closed by its button, the same click opens the album.
void TestE2eDesktop::own_window_keeps_the_main_window_from_being_worked()
{
    QFETCH(QString, window);
    QFETCH(QString, close);
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::Streaming));
    QObject* top_menu = program_->object(QStringLiteral("top_menu"));
    QVERIFY(top_menu);
    QCOMPARE(top_menu->property("current_page").toString(), QStringLiteral("camera"));
    open_own_window(window);

    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    // Nor does the main window's shortcut for opening a file.
    auto* shown = qobject_cast<QQuickWindow*>(program_->object(window));
    QTest::keyClick(shown, Qt::Key_D, Qt::ControlModifier);
    QTest::qWait(500); // what a click would start has begun
    if (QFileDialog* dialog = thermiqa_test::shown_file_dialog(500)) {
        dialog->reject();
        QFAIL("Ctrl+D opened the main window's file dialog behind the window");
    }
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(top_menu->property("current_page").toString(), QStringLiteral("camera"));
    QVERIFY(program_->hub().transfer().is_streaming());
    QVERIFY(!program_->object(QStringLiteral("device_menu"))->property("visible").toBool());
    QVERIFY(program_->object(window)->property("visible").toBool());

    QVERIFY(program_->click(close));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->object(window)->property("visible").toBool(), 10000);
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_COMPARE_WITH_TIMEOUT(top_menu->property("current_page").toString(), QStringLiteral("album"), 10000);
}

void TestE2eDesktop::close_button_closes_the_window_with_its_popup_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("close");
    QTest::newRow("device information, its question")
        << QStringLiteral("device_info_page") << QStringLiteral("device_info_confirm")
        << QStringLiteral("device_info_close");
    QTest::newRow("firmware upgrade, What's New")
        << QStringLiteral("upgrade_fw_page") << QStringLiteral("upgrade_fw_news")
        << QStringLiteral("upgrade_fw_close");
    QTest::newRow("application upgrade, What's New")
        << QStringLiteral("upgrade_app_page") << QStringLiteral("upgrade_app_news")
        << QStringLiteral("upgrade_app_close");
}

// The window's close button works over the popup the window shows, and the
// popup goes with the window: it is not open when the window shows again.
void TestE2eDesktop::close_button_closes_the_window_with_its_popup()
{
    QFETCH(QString, window);
    QFETCH(QString, popup);
    QFETCH(QString, close);
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::Streaming));
    open_own_window(window);
    QObject* shown = program_->object(window);
    QObject* opened = program_->object(popup);
    QVERIFY(opened);
    if (window == QLatin1String("device_info_page")) {
        QTRY_VERIFY_WITH_TIMEOUT(shown->property("is_have_new_version").toBool(), 10000);
        QVERIFY(program_->click(QStringLiteral("device_info_fw_version_area")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(opened->property("opened").toBool(), 10000);

    QVERIFY(program_->click(close));
    QTRY_VERIFY_WITH_TIMEOUT(!shown->property("visible").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!opened->property("visible").toBool(), 10000);

    if (window == QLatin1String("device_info_page")) {
        // Shown again, it asks nothing before it is asked.
        QVERIFY(QMetaObject::invokeMethod(shown, "open_window"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->property("visible").toBool(), 10000);
        QVERIFY(program_->wait_for_frames());
        QVERIFY(!opened->property("visible").toBool());
    }
}

int main(int argc, char** argv)
{
    // As the program starts: high-DPI scaling with the screen's own,
    // unrounded factor.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    TestE2eDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_desktop.moc"
