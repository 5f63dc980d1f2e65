// The screenshot tour: starts the program on the simulated camera in the
// current directory (a staged run directory), works the window with the
// mouse as a user does and writes PNG files into the folder given.
//
//   thermiqa_screenshots <output dir>     (under xvfb-run; see take.sh)
#include "programundertest.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStyleHints>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <QtTest/QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The simulated scene at 256 x 192: a hot spot near 80 °C at (192, 48), a
// warm body in the middle, a cold patch at the bottom left, the room around.
struct Shape
{
    const char* tool;
    double x1, y1, x2, y2; // picture pixels; a point uses the first pair
};
constexpr Shape kShapes[] = {
    { "tool_rect", 165, 25, 215, 100 },
    { "tool_arc", 128, 110, 150, 110 },
    { "tool_line", 20, 120, 90, 175 },
    { "tool_point", 232, 160, 0, 0 },
};

// A version service on this machine that offers a newer version to every
// check, program and firmware alike, so that the upgrade windows show an
// offer. Downloads are never started by the tour.
class OfferService : public QTcpServer
{
public:
    OfferService() { listen(QHostAddress::LocalHost); }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) {
                return;
            }
            socket->readAll();
            const QByteArray body = R"({"code":200,"data":{"version":"9.9.9","description":"Faster start, )"
                                    R"(clearer pictures.","downloadUrl":")"
                + address().toUtf8() + R"(/setup.run"}})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                          "Content-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

class Tour
{
public:
    explicit Tour(const QString& out)
        : out_(out)
    {
    }

    // The window's size for the runs that follow; an empty size keeps the
    // window's own.
    void set_window_size(const QSize& size) { size_ = size; }

    // One run of the program in a language; `steps` takes its pictures.
    bool run(const QString& language, const std::function<bool()>& steps)
    {
        QFile::remove(QStringLiteral("ui_settings.ini"));
        {
            QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
            module.setValue(QStringLiteral("Lang/CurLanguage"), language);
        }
        program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
        bool ok = program_->start(false);
        window_ = program_->window();
        if (ok && size_.isValid()) {
            window_->resize(size_);
            QTest::qWait(500);
        }
        ok = ok && steps();
        // The camera is stopped before the next run opens it again.
        window_ = nullptr;
        program_.reset();
        return ok;
    }

    // The object with this name anywhere in the window, popups and menus
    // included (they are not children of the items that open them).
    QObject* object(const QString& name) const { return program_ ? program_->object(name) : nullptr; }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(object(name)); }

    static bool fail(const char* what, const QString& name)
    {
        std::fprintf(stderr, "screenshots: %s %s\n", what, qPrintable(name));
        return false;
    }

    bool click(QQuickItem* target, const QString& name = QString())
    {
        if (!target || !target->isVisible()) {
            return fail("no visible item", name);
        }
        // A tool cut off in a small window is scrolled to first.
        program_->scroll_into_view(target);
        // Apart from the last click, so that no two make a double click. An
        // item of a window of its own (the heat map) is clicked there.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        if (!program_->wait_until_placed(target)) {
            return fail("never placed:", name);
        }
        QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, program_->centre_of(target));
        return true;
    }
    // The item is looked up again until it is placed: a menu filled again
    // makes new entries of the same names.
    bool click(const QString& name)
    {
        return click(program_->placed([this, name] { return item(name); }, name), name);
    }

    bool double_click(QQuickItem* target, const QString& name)
    {
        if (!target || !target->isVisible()) {
            return fail("no visible item", name);
        }
        // A tile below a full album's view is scrolled to first.
        program_->scroll_into_view(target);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        if (!program_->wait_until_placed(target)) {
            return fail("never placed:", name);
        }
        QTest::mouseDClick(window_, Qt::LeftButton, Qt::NoModifier, program_->centre_of(target));
        return true;
    }

    // A press, a few moves and a release, as a hand drags.
    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseMove(window_, from + (to - from) * i / 4, 20);
        }
        QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, to, 20);
    }

    bool wait_for(const std::function<bool()>& condition, int timeout_ms = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeout_ms) {
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }

    bool wait_visible(const QString& name)
    {
        return wait_for([this, name] {
            QQuickItem* target = item(name);
            return target && target->isVisible();
        }) || fail("never visible:", name);
    }

    // The pointer over an empty corner of the picture, so that no button
    // shows its hover colour or tooltip.
    void rest_pointer()
    {
        QTest::mouseMove(window_, at_pixel(250, 185));
        QTest::qWait(300);
    }

    // Until the toast in the middle of the window has faded.
    bool toast_gone()
    {
        QQuickItem* toast = item(QStringLiteral("toast"));
        return (toast && wait_for([toast] { return !toast->isVisible(); }))
            || fail("toast never faded", QString());
    }

    // Opens a popup or menu with a click on `button`.
    bool open(const QString& button, const QString& popup)
    {
        if (!click(button)) {
            return false;
        }
        if (!wait_for([this, popup] {
                QObject* target = object(popup);
                return target && target->property("opened").toBool();
            })) {
            return fail("never opened:", popup);
        }
        QTest::qWait(300); // the opening transition
        return true;
    }

    // Scan, pick the first camera and wait for its live picture;
    // `menu_shown` runs while the camera menu is open.
    bool camera_view(const std::function<bool()>& menu_shown = {})
    {
        if (!click(QStringLiteral("btn_connect_device")) || !wait_visible(QStringLiteral("device_item_0"))
            || (menu_shown && !(QTest::qWait(300), menu_shown()))
            || !click(QStringLiteral("device_item_0"))) {
            return false;
        }
        QQuickItem* picture = item(QStringLiteral("display_img"));
        QObject* overlay = object(QStringLiteral("painter"));
        if (!picture || !overlay || !wait_for([picture, overlay] {
                return picture->property("status").toInt() == 1
                    && overlay->property("real_img_width").toInt() > 0;
            })) {
            return fail("no live picture", QString());
        }
        QTest::qWait(2500); // the toasts fade and the scene moves on
        return true;
    }

    // Window position of a picture pixel of the overlay.
    QPoint at_pixel(double x, double y) const { return program_->at_pixel(x, y); }

    // One shape of each kind drawn with the tool bar, and the values of all
    // of them shown.
    bool draw_shapes()
    {
        for (const Shape& shape : kShapes) {
            if (!click(QString::fromLatin1(shape.tool))) {
                return false;
            }
            if (QByteArray(shape.tool) == "tool_point") {
                QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
                QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, at_pixel(shape.x1, shape.y1));
            } else {
                drag(at_pixel(shape.x1, shape.y1), at_pixel(shape.x2, shape.y2));
            }
        }
        // Back to no tool, so that later clicks on the picture draw nothing,
        // and the pointer off the tool bar.
        if (!click(QStringLiteral("tool_point"))) {
            return false;
        }
        rest_pointer();
        QObject* overlay = object(QStringLiteral("painter"));
        return wait_for(
                   [overlay] {
                       const QVariantList all = overlay->property("tempResult").toList();
                       for (int kind = 0; kind < 4; ++kind) {
                           if (all.value(kind).toList().isEmpty()) {
                               return false;
                           }
                       }
                       return true;
                   },
                   20000)
            || fail("no values for the shapes", QString());
    }

    // The isotherm over the warmer part of the scene: the colour-bar
    // slider in isothermal mode, unlocked, its lower handle dragged up.
    bool isotherm()
    {
        if (!open(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"))
            || !click(QStringLiteral("temp_bar_iso")) || !wait_visible(QStringLiteral("color_bar_range"))
            || !click(QStringLiteral("color_bar_lock"))) {
            return false;
        }
        QQuickItem* range = item(QStringLiteral("color_bar_range"));
        QObject* first = range->property("first").value<QObject*>();
        QQuickItem* handle = first ? first->property("handle").value<QQuickItem*>() : nullptr;
        if (!handle) {
            return fail("no handle on", QStringLiteral("color_bar_range"));
        }
        QTest::qWait(300);
        const QPoint from = program_->centre_of(handle);
        drag(from, from - QPoint(0, int(range->height() * 0.55)));
        QTest::qWait(2500); // the toast fades, the core applies the span
        return true;
    }

    // The alarm panel opened and the temperature alarm switched on at its
    // default limits: the hot values turn red.
    bool alarm_panel()
    {
        if (!click(QStringLiteral("right_menu_toggle")) || !wait_visible(QStringLiteral("alarm_switch"))) {
            return false;
        }
        QTest::qWait(300);
        return alarm_on();
    }

    // The temperature alarm of the open panel switched on.
    bool alarm_on()
    {
        if (!click(QStringLiteral("alarm_switch"))) {
            return false;
        }
        QObject* overlay = object(QStringLiteral("painter"));
        if (!wait_for(
                [overlay] { return overlay->property("global_temp_limit").toList().value(0).toBool(); })) {
            return fail("alarm never on", QString());
        }
        QTest::qWait(1500);
        return true;
    }

    // A snapshot with the camera bar, then three seconds of video stopped
    // with the recording indicator.
    bool capture_and_record()
    {
        if (!click(QStringLiteral("btn_cap"))
            || !wait_for([] { return !thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).isEmpty(); })) {
            return fail("no snapshot", QString());
        }
        QTest::qWait(2500); // the flying thumbnail
        if (!click(QStringLiteral("btn_rec")) || !wait_visible(QStringLiteral("record_time_text"))) {
            return false;
        }
        rest_pointer();
        QQuickItem* time = item(QStringLiteral("record_time_text"));
        if (!wait_for([time] { return time->property("text").toString() == QLatin1String("0:00:03"); })) {
            return fail("recording never reached 0:00:03", QString());
        }
        return click(QStringLiteral("item_record_btn"))
            && (wait_for(
                    [] { return !thermiqa_test::album_files(QStringLiteral("Rec_*.mp4")).isEmpty(); }, 20000)
                || fail("no recording", QString()));
    }

    // The album, then a tile opened with a double click.
    bool open_from_album(const QString& file)
    {
        if (!click(QStringLiteral("btn_photo_album")) || !wait_visible(QStringLiteral("photo_album"))) {
            return false;
        }
        const QString name = QStringLiteral("album_tile_") + file;
        if (!wait_visible(name)) {
            return false;
        }
        QQuickItem* picture
            = qobject_cast<QQuickItem*>(thermiqa_test::find_object(item(name), QStringLiteral("tile_image")));
        if (!picture || !wait_for([picture] { return picture->property("status").toInt() == 1; })) {
            return fail("no thumbnail on", name);
        }
        QTest::qWait(500);
        return double_click(item(name), name);
    }

    // The pointer resting over an item, long enough for its tool tip.
    bool hover(const QString& name)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible()) {
            return fail("no visible item", name);
        }
        // A tip shown stays until the pointer leaves: its own timeout would
        // end it while the picture waits for a toast to fade.
        QObject* tip = target->findChild<QObject*>(QStringLiteral("tool_tip"));
        if (tip) {
            tip->setProperty("timeout", -1);
        }
        QTest::mouseMove(window_, program_->centre_of(target));
        if (tip) {
            return wait_for([tip] { return tip->property("opened").toBool(); }) || fail("no tip on", name);
        }
        QTest::qWait(1500);
        return true;
    }

    // While held, a toast shown stays up until the hold ends.
    void hold_toasts(bool hold) { program_->hold_toasts(hold); }

    bool right_click_pixel(double x, double y)
    {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(window_, Qt::RightButton, Qt::NoModifier, at_pixel(x, y));
        return true;
    }

    void key(Qt::Key key) { program_->key(key); }

    // The File menu opened with a click on its title in the menu bar.
    bool open_file_menu()
    {
        QQuickItem* title = nullptr;
        QObject* menu = object(QStringLiteral("file_menu"));
        if (!menu
            || !QMetaObject::invokeMethod(
                item(QStringLiteral("menu_bar")), "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 0))
            || !click(title, QStringLiteral("file_menu"))
            || !wait_for([menu] { return menu->property("opened").toBool(); })) {
            return fail("never opened:", QStringLiteral("file_menu"));
        }
        QTest::qWait(300);
        return true;
    }

    // The File menu and its submenus closed: Escape, and where the menu did
    // not take it, a click on the menu's title again.
    void close_file_menu()
    {
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        QTest::qWait(300);
        QObject* menu = object(QStringLiteral("file_menu"));
        QQuickItem* title = nullptr;
        if (menu && menu->property("opened").toBool()
            && QMetaObject::invokeMethod(item(QStringLiteral("menu_bar")), "itemAt",
                Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 0))) {
            click(title, QStringLiteral("file_menu"));
            wait_for([menu] { return !menu->property("opened").toBool(); }, 3000);
            QTest::qWait(300);
        }
    }

    // A submenu of the File menu opened as a user opens it, pointer on it.
    bool open_file_submenu(const QString& submenu)
    {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        if (!program_->open_file_submenu(submenu)) {
            return fail("never opened:", submenu);
        }
        QTest::qWait(300);
        return true;
    }

    // A file dialog opened from an entry of the File menu.
    bool open_file_dialog(const QString& entry, const QString& dialog)
    {
        QObject* target = object(dialog);
        if (!target || !open_file_menu() || !click(entry)
            || !wait_for([target] { return target->property("visible").toBool(); })) {
            return fail("never opened:", dialog);
        }
        QTest::qWait(1000); // the dialog lists the folder
        return true;
    }

    void close_file_dialog(const QString& dialog)
    {
        if (QObject* target = object(dialog)) {
            QMetaObject::invokeMethod(target, "close");
            QTest::qWait(300);
        }
    }

    // Until no toast shows and no snapshot's thumbnail flies to the album.
    void quiet()
    {
        QQuickItem* toast = item(QStringLiteral("toast"));
        QObject* flight = object(QStringLiteral("thumbnail_animation"));
        wait_for([toast, flight] {
            return (!toast || !toast->isVisible()) && (!flight || !flight->property("running").toBool());
        });
    }

    // Until a toast is shown in full (not fading in or out).
    bool toast_shown()
    {
        QQuickItem* toast = item(QStringLiteral("toast"));
        return (toast && wait_for([toast] { return toast->isVisible() && toast->opacity() > 0.99; }, 5000))
            || fail("no toast", QString());
    }

    // Until the item shows a false-colour picture, not an empty or black
    // one: a picture opened is decoded and drawn a while after it is
    // accepted.
    bool picture_drawn(const QString& name)
    {
        QQuickItem* target = item(name);
        return (target && wait_for([this, target] {
            return thermiqa_test::coloured_share(program_->grab_item(target)) > 0.2;
        })) || fail("no picture drawn on", name);
    }

    void set_out(const QString& out)
    {
        out_ = out;
        QDir().mkpath(out_);
    }

    bool shoot(const QString& name, QQuickWindow* window = nullptr)
    {
        return save(name, (window ? window : window_)->grabWindow());
    }

    // What the screen shows over the main window and every window open
    // beside it (the device window, the upgrade windows, a file dialog):
    // these are windows of their own, not in a grab of the main window.
    bool shoot_screen(const QString& name)
    {
        // Without a window manager a window of its own opens at the
        // screen's corner; it is centred over the main window, as a desktop
        // places a dialog over the window it belongs to.
        bool moved = false;
        for (QWindow* other : QGuiApplication::topLevelWindows()) {
            if (other != window_ && other->isVisible() && other->inherits("QQuickWindow")
                && other->position().isNull()) {
                other->setPosition(
                    window_->geometry().center() - QPoint(other->width() / 2, other->height() / 2));
                moved = true;
            }
        }
        if (moved) {
            QTest::qWait(500);
        }
        QRect area = window_->geometry();
        for (QWindow* other : QGuiApplication::topLevelWindows()) {
            if (other->isVisible() && other->isExposed()) {
                area |= other->geometry();
            }
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                area |= widget->frameGeometry();
            }
        }
        QScreen* screen = window_->screen();
        area &= screen->geometry();
        return save(name,
            screen
                ->grabWindow(0, area.x() - screen->geometry().x(), area.y() - screen->geometry().y(),
                    area.width(), area.height())
                .toImage());
    }

    bool save(const QString& name, const QImage& picture)
    {
        const QString path = QDir(out_).filePath(name);
        const bool ok = !picture.isNull() && picture.save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        report_cut(path);
        return ok;
    }

    // The texts a picture shows cut short (elided), in the main window and
    // every window open beside it, for whoever looks at the layout.
    static void report_cut(const QString& path)
    {
        QStringList cut;
        for (QWindow* other : QGuiApplication::topLevelWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(other);
            if (quick && quick->isVisible()) {
                cut << thermiqa_test::truncated_texts(quick->contentItem());
            }
        }
        if (!cut.isEmpty()) {
            std::printf(
                "cut in %s: \"%s\"\n", qPrintable(path), qPrintable(cut.join(QStringLiteral("\", \""))));
        }
    }

    QQuickWindow* window() const { return window_; }

private:
    QString out_;
    QSize size_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    QQuickWindow* window_ = nullptr;
};

// The live picture: shapes with their values, the palette menu, the
// isotherm, the alarm panel, and the question before closing.
bool live_tour(Tour& tour)
{
    const auto shot = [&tour](const char* file) { return tour.shoot(QString::fromLatin1(file)); };
    return shot("start.png") && tour.camera_view() && shot("camera_view.png") && tour.draw_shapes()
        && shot("shapes_values.png")
        && tour.open(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"))
        && shot("palette_menu.png") && tour.click(QStringLiteral("palette_Rainbow")) && tour.isotherm()
        && shot("isotherm.png") && tour.open(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"))
        && tour.click(QStringLiteral("temp_bar_off"))
        && tour.open(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"))
        && tour.click(QStringLiteral("palette_Ironbow")) && tour.alarm_panel() && shot("alarm_panel.png")
        && (tour.window()->close(), tour.wait_visible(QStringLiteral("close_popup_confirm")))
        && (QTest::qWait(300), shot("close_confirmation.png"));
}

// A snapshot and a recording: the album, the video player playing, the
// snapshot opened for analysis with its report popup.
bool media_tour(Tour& tour)
{
    const auto shot = [&tour](const char* file) { return tour.shoot(QString::fromLatin1(file)); };
    if (!tour.camera_view() || !tour.draw_shapes() || !tour.capture_and_record()) {
        return false;
    }
    const QString video = thermiqa_test::album_files(QStringLiteral("Rec_*.mp4")).value(0);
    const QString snapshot = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).value(0);
    QObject* player = nullptr;
    if (!tour.open_from_album(video) || !tour.wait_visible(QStringLiteral("video_player"))
        || !(player = tour.object(QStringLiteral("video_mPlayer")))
        || !tour.wait_for([player] { return player->property("position").toLongLong() > 1200; })) {
        return Tour::fail("video never played:", video);
    }
    if (!tour.toast_gone() || !shot("video_player.png")) {
        return false;
    }
    QObject* offline = nullptr;
    if (!tour.open_from_album(snapshot) || !tour.wait_visible(QStringLiteral("offline_menu"))
        || !(offline = tour.object(QStringLiteral("offline_menu"))) || !tour.wait_for([offline] {
               return !offline->property("tempResult").toList().value(2).toList().isEmpty();
           })) {
        return Tour::fail("snapshot never opened:", snapshot);
    }
    return tour.toast_gone() && tour.wait_for([&tour] {
        QQuickItem* button = tour.item(QStringLiteral("btn_offline_report"));
        return button && button->isEnabled();
    }) && tour.open(QStringLiteral("btn_offline_report"), QStringLiteral("report_popup"))
        && shot("offline_report.png");
}

// The whole window for a person to look at in one language and size: each
// step's picture, and the tour goes on after a step that could not be taken.
class FullTour
{
public:
    explicit FullTour(Tour& tour)
        : tour_(tour)
    {
    }

    bool live()
    {
        bool ok = shot("start.png");
        ok = step(tour_.open_file_menu(), "file_menu.png") && ok;
        tour_.close_file_menu();
        ok = step(tour_.open_file_submenu(QStringLiteral("language_menu")), "language_menu.png") && ok;
        tour_.close_file_menu();
        // The program's own upgrade window with the service's offer.
        QObject* app_news = tour_.object(QStringLiteral("upgrade_app_news"));
        ok = (step(tour_.open_file_submenu(QStringLiteral("help_menu")), "help_menu.png")
                 && step(tour_.click(QStringLiteral("menu_check_updates")) && app_news
                         && tour_.wait_for([app_news] { return app_news->property("opened").toBool(); })
                         && (QTest::qWait(500), true),
                     "upgrade_app.png", true))
            && ok;
        close_popup(QStringLiteral("upgrade_app_news"));
        close_item(QStringLiteral("upgrade_app_close"));
        ok = (step(tour_.open_file_dialog(QStringLiteral("menu_open"), QStringLiteral("open_dialog")),
                 "open_dialog.png", true))
            && ok;
        tour_.close_file_dialog(QStringLiteral("open_dialog"));

        if (!tour_.camera_view([this] { return shot("camera_menu.png"); }) || !tour_.draw_shapes()) {
            return false;
        }
        ok = shot("shapes_values.png") && ok;
        // A toast: the whole-picture measuring switched on, then off again.
        tour_.hold_toasts(true); // up while it is taken
        ok = step(tour_.click(QStringLiteral("tool_global")) && tour_.toast_shown(), "toast.png") && ok;
        tour_.hold_toasts(false);
        tour_.click(QStringLiteral("tool_global"));
        tour_.rest_pointer();
        tour_.toast_gone();
        ok = step(tour_.hover(QStringLiteral("tool_mirror")), "tip_tool.png") && ok;
        ok = step(tour_.hover(QStringLiteral("btn_set_gain")), "tip_camera_bar.png") && ok;
        tour_.rest_pointer();
        ok = menu(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"), "palette_menu.png") && ok;
        ok = menu(QStringLiteral("tool_zoom"), QStringLiteral("zoom_menu"), "zoom_menu.png") && ok;
        ok = (menu(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), "temp_bar_menu.png"))
            && ok;
        ok = (step(
                 tour_.open(QStringLiteral("tool_mirror"), QStringLiteral("mirror_menu")), "mirror_menu.png"))
            && ok;
        ok = (step(tour_.click(QStringLiteral("menu_rotate")) && tour_.wait_for([this] {
            QObject* popup = tour_.object(QStringLiteral("rotate_popup"));
            return popup && popup->property("opened").toBool();
        }) && (QTest::qWait(300), true),
                 "rotate.png"))
            && ok;
        close_popup(QStringLiteral("rotate_popup"));
        // The colour bar in isothermal mode, unlocked and its range dialog.
        ok = step(tour_.isotherm(), "isotherm.png") && ok;
        ok = (step(tour_.open(QStringLiteral("color_bar_edit"), QStringLiteral("color_bar_edit_popup")),
                 "color_bar_range.png"))
            && ok;
        close_popup(QStringLiteral("color_bar_edit_popup"));
        ok = (step(tour_.open(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"))
                     && tour_.click(QStringLiteral("temp_bar_off")) && (QTest::qWait(500), true),
                 nullptr))
            && ok;
        tour_.rest_pointer();
        ok = (step(tour_.click(QStringLiteral("right_menu_toggle"))
                     && tour_.wait_visible(QStringLiteral("alarm_switch"))
                     && tour_.click(QStringLiteral("curve_expand")) && (QTest::qWait(800), true),
                 "panels.png"))
            && ok;
        ok = step(tour_.alarm_on(), "alarm_panel.png") && ok;
        ok = (step(tour_.open(QStringLiteral("alarm_upper_swatch"), QStringLiteral("alarm_color_popup")),
                 "alarm_color.png"))
            && ok;
        close_popup(QStringLiteral("alarm_color_popup"));
        tour_.click(QStringLiteral("alarm_switch"));
        tour_.rest_pointer();
        ok = (step(tour_.right_click_pixel(190, 60) && tour_.wait_visible(QStringLiteral("shape_high_input"))
                     && (QTest::qWait(300), true),
                 "shape_settings.png"))
            && ok;
        close_popup(QStringLiteral("painter_settings_popup"));
        ok = (step(tour_.open(QStringLiteral("tool_settings"), QStringLiteral("env_settings_popup")),
                 "env_settings.png"))
            && ok;
        close_popup(QStringLiteral("env_settings_popup"));
        ok = (step(tour_.open(QStringLiteral("tool_delete"), QStringLiteral("delete_popup")),
                 "delete_shapes.png"))
            && ok;
        close_popup(QStringLiteral("delete_popup"));
        // The device window with the camera's values and the firmware the
        // service offers, then the firmware upgrade window. The panel is
        // closed first: in a small window it covers the camera bar's device
        // button.
        tour_.click(QStringLiteral("right_menu_toggle"));
        QTest::qWait(800);
        QObject* info = tour_.object(QStringLiteral("device_info_page"));
        ok = (step(info && tour_.click(QStringLiteral("btn_device")) && tour_.wait_for([info] {
            return info->property("visible").toBool()
                && info->property("sn_text").toString() != QLatin1String("???")
                && info->property("is_have_new_version").toBool();
        }) && (QTest::qWait(500), true),
                 "device_info.png", true))
            && ok;
        ok = (step(tour_.open(
                       QStringLiteral("device_info_fw_version_area"), QStringLiteral("device_info_confirm")),
                 "device_info_confirm.png", true))
            && ok;
        QObject* fw_news = tour_.object(QStringLiteral("upgrade_fw_news"));
        ok = (step(tour_.click(QStringLiteral("device_info_confirm_confirm")) && fw_news
                     && tour_.wait_for([fw_news] { return fw_news->property("opened").toBool(); })
                     && (QTest::qWait(500), true),
                 "upgrade_fw.png", true))
            && ok;
        close_popup(QStringLiteral("upgrade_fw_news"));
        close_item(QStringLiteral("upgrade_fw_close"));
        close_item(QStringLiteral("device_info_close"));
        tour_.window()->close();
        ok = (step(tour_.wait_visible(QStringLiteral("close_popup_confirm")) && (QTest::qWait(300), true),
                 "close_confirmation.png"))
            && ok;
        close_popup(QStringLiteral("close_popup"));
        return ok;
    }

    bool media()
    {
        if (!tour_.camera_view() || !tour_.draw_shapes() || !tour_.capture_and_record()) {
            return false;
        }
        const QString video = thermiqa_test::album_files(QStringLiteral("Rec_*.mp4")).value(0);
        const QString snapshot = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).value(0);
        bool ok = step(tour_.click(QStringLiteral("btn_photo_album"))
                && tour_.wait_visible(QStringLiteral("photo_album")) && (QTest::qWait(1500), true)
                && tour_.toast_gone(),
            "album.png");
        QQuickItem* tile = tour_.item(QStringLiteral("album_tile_") + snapshot);
        QQuickItem* check = tile
            ? qobject_cast<QQuickItem*>(thermiqa_test::find_object(tile, QStringLiteral("tile_check")))
            : nullptr;
        ok = (step(check && tour_.click(check)
                     && tour_.open(QStringLiteral("btn_edit"), QStringLiteral("popup_rename")),
                 "album_rename.png"))
            && ok;
        close_popup(QStringLiteral("popup_rename"));
        ok = (step(tour_.open(QStringLiteral("btn_delete"), QStringLiteral("popup_delete")),
                 "album_delete.png"))
            && ok;
        close_popup(QStringLiteral("popup_delete"));
        if (check) {
            tour_.click(check);
        }
        QObject* player = nullptr;
        ok = (step(tour_.open_from_album(video) && tour_.wait_visible(QStringLiteral("video_player"))
                     && (player = tour_.object(QStringLiteral("video_mPlayer")))
                     && tour_.wait_for([player] { return player->property("position").toLongLong() > 1200; })
                     && tour_.toast_gone(),
                 "video_player.png"))
            && ok;
        ok = (step(player
                     && tour_.wait_for(
                         [player] { return player->property("playbackState").toInt() != 1; }, 20000)
                     && (QTest::qWait(500), true),
                 "video_end.png"))
            && ok;
        QObject* offline = nullptr;
        ok = (step(tour_.open_from_album(snapshot) && tour_.wait_visible(QStringLiteral("offline_menu"))
                     && (offline = tour_.object(QStringLiteral("offline_menu"))) && tour_.wait_for([offline] {
                            return !offline->property("tempResult").toList().value(2).toList().isEmpty();
                        })
                     && tour_.picture_drawn(QStringLiteral("display_img")) && tour_.toast_gone()
                     && (tour_.rest_pointer(), true),
                 "offline.png"))
            && ok;
        ok = (step(tour_.open_file_dialog(QStringLiteral("menu_save_as"), QStringLiteral("save_dialog")),
                 "save_dialog.png", true))
            && ok;
        tour_.close_file_dialog(QStringLiteral("save_dialog"));
        ok = (step(tour_.wait_for([this] {
            QQuickItem* button = tour_.item(QStringLiteral("btn_offline_report"));
            return button && button->isEnabled();
        }) && tour_.open(QStringLiteral("btn_offline_report"), QStringLiteral("report_popup")),
                 "offline_report.png"))
            && ok;
        close_popup(QStringLiteral("report_popup"));
        ok = heat_map("hotmap.png") && ok;
        ok = (step(tour_.open_from_album(QStringLiteral("dual_0210_150cm.jpg"))
                     && tour_.wait_visible(QStringLiteral("offline_menu")) && tour_.toast_gone()
                     && tour_.picture_drawn(QStringLiteral("display_img"))
                     && tour_.click(QStringLiteral("btn_offline_dual"))
                     && tour_.wait_visible(QStringLiteral("dual_panel")) && (QTest::qWait(2000), true)
                     && (tour_.rest_pointer(), true),
                 "dual_light.png"))
            && ok;
        // Each fusion mode of the dual-light picture.
        for (const char* mode : { "ir", "rgb", "pip", "mix", "spo" }) {
            const QString button = QStringLiteral("btn_mode_") + QString::fromLatin1(mode);
            const QByteArray file = "dual_" + QByteArray(mode) + ".png";
            ok = step(tour_.click(button) && (QTest::qWait(2000), true) && (tour_.rest_pointer(), true),
                     file.constData())
                && ok;
        }
        ok = heat_map("hotmap_dual.png") && ok;
        return ok;
    }

private:
    bool shot(const char* file)
    {
        // A toast or a flying thumbnail that a step set off late (the
        // recording saved, the rotation of a picture opened) is let pass:
        // it would lie over what the picture is of.
        if (QByteArray(file) != "toast.png") {
            tour_.quiet();
        }
        return tour_.shoot(QString::fromLatin1(file));
    }

    // The heat map opens in a window of its own: its picture, then closed
    // with its own button.
    bool heat_map(const char* file)
    {
        QQuickItem* page = nullptr;
        const bool shown = tour_.click(QStringLiteral("tool_hotmap"))
            && tour_.wait_visible(QStringLiteral("hotmap_page"))
            && (page = tour_.item(QStringLiteral("hotmap_page"))) && (QTest::qWait(2000), true);
        const bool ok = shown ? tour_.shoot(QString::fromLatin1(file), page->window()) : step(false, file);
        QQuickItem* close = tour_.item(QStringLiteral("basic_window_close"));
        if (close && close->isVisible()) {
            tour_.click(close);
            QTest::qWait(500);
        }
        return ok;
    }

    // A step's picture (of the screen where other windows are open beside
    // the main one), or a line that says it could not be taken. A step
    // without a file takes no picture.
    bool step(bool taken, const char* file, bool screen = false)
    {
        if (!taken) {
            std::fprintf(stderr, "screenshots: step before %s failed\n", file ? file : "the next");
            return false;
        }
        if (!file) {
            return true;
        }
        if (!screen) {
            return shot(file);
        }
        tour_.quiet();
        return tour_.shoot_screen(QString::fromLatin1(file));
    }

    // A tool menu opened, photographed and closed again.
    bool menu(const QString& button, const QString& name, const char* file)
    {
        const bool ok = step(tour_.open(button, name), file);
        tour_.key(Qt::Key_Escape);
        QTest::qWait(300);
        return ok;
    }

    // A window of its own closed with its button.
    void close_item(const QString& name)
    {
        QQuickItem* close = tour_.item(name);
        if (close && close->isVisible()) {
            tour_.click(close);
            QTest::qWait(300);
        }
    }

    void close_popup(const QString& name)
    {
        QQuickItem* close = tour_.item(name + QStringLiteral("_close"));
        if (close && close->isVisible()) {
            tour_.click(close);
            QTest::qWait(300);
        }
    }

    Tour& tour_;
};

// Resident memory of this process (the program runs in it) in MiB: all of
// it, the anonymous part (heap, buffers, stacks) and the part mapped from
// files (the libraries' code read in as it is first used).
QString resident_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return QStringLiteral("-1 -1 -1");
    }
    double rss = -1, anon = -1, file = -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const double mib = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (line.startsWith("VmRSS:")) {
            rss = mib;
        } else if (line.startsWith("RssAnon:")) {
            anon = mib;
        } else if (line.startsWith("RssFile:")) {
            file = mib;
        }
    }
    return QStringLiteral("%1 %2 %3").arg(rss, 0, 'f', 1).arg(anon, 0, 'f', 1).arg(file, 0, 'f', 1);
}

// Videos played from the album in each cycle of the memory walk.
constexpr int kVideosPerCycle = 4;

// A user's working cycle repeated in one run of the program, with the
// resident memory after each: the camera, a snapshot, a short recording, the
// album, the snapshot opened for analysis and its heat map, the newest
// recordings played, the dual-light picture fused, and the camera again. A long
// session levels off when the figures stop growing.
bool memory_walk(Tour& tour, int cycles)
{
    return tour.run(QStringLiteral("English"), [&tour, cycles] {
        QElapsedTimer clock;
        clock.start();
        std::printf("cycle seconds rss_mib anon_mib file_mib\n0 0 %s\n", qPrintable(resident_mib()));
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            const int snapshots = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).size();
            const int videos = thermiqa_test::album_files(QStringLiteral("Rec_*.mp4")).size();
            if (!tour.camera_view() || !tour.click(QStringLiteral("btn_cap")) || !tour.wait_for([snapshots] {
                    return thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).size() > snapshots;
                })) {
                return Tour::fail("no snapshot in cycle", QString::number(cycle));
            }
            QTest::qWait(2500); // the flying thumbnail
            QQuickItem* time = nullptr;
            if (!tour.click(QStringLiteral("btn_rec"))
                || !tour.wait_visible(QStringLiteral("record_time_text"))
                || !(time = tour.item(QStringLiteral("record_time_text"))) || !tour.wait_for([time] {
                       return time->property("text").toString() == QLatin1String("0:00:03");
                   })
                || !tour.click(QStringLiteral("item_record_btn"))
                || !tour.wait_for(
                    [videos] {
                        return thermiqa_test::album_files(QStringLiteral("Rec_*.mp4")).size() > videos;
                    },
                    20000)) {
                return Tour::fail("no recording in cycle", QString::number(cycle));
            }
            QStringList pictures = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg"));
            pictures.sort();
            QObject* offline = nullptr;
            if (!tour.open_from_album(pictures.last()) || !tour.wait_visible(QStringLiteral("offline_menu"))
                || !(offline = tour.object(QStringLiteral("offline_menu"))) || !tour.wait_for([offline] {
                       return !offline->property("tempResult").toList().value(5).toList().isEmpty();
                   })) {
                return Tour::fail("snapshot never opened in cycle", QString::number(cycle));
            }
            // The heat map of the opened picture, opened and closed.
            if (!tour.click(QStringLiteral("tool_hotmap"))
                || !tour.wait_visible(QStringLiteral("hotmap_page"))) {
                return Tour::fail("no heat map in cycle", QString::number(cycle));
            }
            QTest::qWait(1500);
            if (QQuickItem* close = tour.item(QStringLiteral("basic_window_close"));
                close && close->isVisible()) {
                tour.click(close);
            }
            QTest::qWait(500);
            // The newest recordings played one after the other, each from the
            // album (a different set of files each cycle), then the
            // dual-light picture fused.
            QStringList recordings = thermiqa_test::album_files(QStringLiteral("Rec_*.mp4"));
            recordings.sort();
            for (int played = 0; played < kVideosPerCycle && played < recordings.size(); ++played) {
                const QString video = recordings.at(recordings.size() - 1 - played);
                QObject* player = nullptr;
                if (!tour.open_from_album(video) || !tour.wait_visible(QStringLiteral("video_player"))
                    || !(player = tour.object(QStringLiteral("video_mPlayer"))) || !tour.wait_for([player] {
                           return player->property("position").toLongLong() > 1200;
                       })) {
                    return Tour::fail(
                        "video never played in cycle", QString::number(cycle) + QLatin1Char(' ') + video);
                }
            }
            if (!tour.open_from_album(QStringLiteral("dual_0210_150cm.jpg"))
                || !tour.wait_visible(QStringLiteral("offline_menu"))
                || !tour.click(QStringLiteral("btn_offline_dual"))) {
                return Tour::fail("no dual-light picture in cycle", QString::number(cycle));
            }
            QTest::qWait(2000);
            std::printf("%d %.0f %s\n", cycle, clock.elapsed() / 1000.0, qPrintable(resident_mib()));
            std::fflush(stdout);
        }
        return true;
    });
}

} // namespace

// The screen's resolution as the window is scaled for it: 96 dpi gives a
// scale of 1, the virtual screen's default of 100 dpi a fractional one.
int screen_dpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

int main(int argc, char** argv)
{
    // As the program starts: high-DPI scaling with the screen's own,
    // unrounded factor.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // Progress lines as they come, between the program's own.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool all = argc >= 3 && QByteArray(argv[2]) == "--all";
    const bool walk = argc == 4 && QByteArray(argv[2]) == "--walk";
    if (argc != 2 && !all && !walk) {
        std::fprintf(
            stderr, "usage: %s <output dir> [--all [language codes...] | --walk <cycles>]\n", argv[0]);
        return 2;
    }
    if (walk) {
        Tour tour(QString::fromLocal8Bit(argv[1]));
        return memory_walk(tour, QByteArray(argv[3]).toInt()) ? 0 : 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    Tour tour(out);
    if (all) {
        // The upgrade windows ask this machine's service, which offers a
        // newer version.
        OfferService service;
        {
            QSettings common(QStringLiteral("./Common.ini"), QSettings::IniFormat);
            common.setValue(QStringLiteral("Upgrade/server"), service.address());
        }
        // Every page in five languages at the default size and at 640 x 596,
        // at the screen's resolution, one folder each:
        // <language>_<size>_<dpi>dpi.
        const int dpi = screen_dpi();
        const struct
        {
            const char* language;
            const char* code;
        } languages[] = {
            { "English", "en" },
            { "Deutsch", "de" },
            { "Русский", "ru" },
            { "日本語", "ja" },
            { "简体中文", "zh_CN" },
        };
        const QSize sizes[] = { QSize(), QSize(640, 596) };
        bool ok = true;
        // Codes after --all keep the walk to those languages.
        QStringList only;
        for (int i = 3; i < argc; ++i) {
            only << QString::fromLatin1(argv[i]);
        }
        for (const auto& language : languages) {
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(language.code))) {
                continue;
            }
            for (const QSize& size : sizes) {
                const QString folder
                    = QStringLiteral("%1_%2_%3dpi")
                          .arg(QString::fromLatin1(language.code),
                              size.isValid() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
                                             : QStringLiteral("default"))
                          .arg(dpi);
                tour.set_out(QDir(out).filePath(folder));
                tour.set_window_size(size);
                FullTour full(tour);
                ok = tour.run(QString::fromUtf8(language.language), [&full] { return full.live(); }) && ok;
                ok = tour.run(QString::fromUtf8(language.language), [&full] { return full.media(); }) && ok;
                // The next run starts from the staged album again.
                QDir album(QStringLiteral("album"));
                for (const QString& file :
                    album.entryList({ QStringLiteral("Cap_*"), QStringLiteral("Rec_*") }, QDir::Files)) {
                    album.remove(file);
                }
            }
        }
        QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
        return ok ? 0 : 1;
    }
    bool ok = tour.run(QStringLiteral("English"), [&tour] { return live_tour(tour); });
    ok = tour.run(QStringLiteral("English"), [&tour] { return media_tour(tour); }) && ok;
    // The other scripts: the live picture with its shapes and the open panel.
    const struct
    {
        const char* language;
        const char* file;
    } languages[] = {
        { "日本語", "camera_view_ja.png" },
        { "简体中文", "camera_view_zh_CN.png" },
        { "Русский", "camera_view_ru.png" },
        { "Deutsch", "camera_view_de.png" },
    };
    for (const auto& language : languages) {
        ok = tour.run(QString::fromUtf8(language.language), [&tour, &language] {
            return tour.camera_view() && tour.draw_shapes() && tour.click(QStringLiteral("right_menu_toggle"))
                && tour.wait_visible(QStringLiteral("alarm_switch")) && (QTest::qWait(500), true)
                && tour.shoot(QString::fromLatin1(language.file));
        }) && ok;
    }
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    return ok ? 0 : 1;
}
