/*
 * Drives the real program for end-to-end tests: it starts the hub, the QML engine and the main
 * window, finds items by object name, and sends them mouse and key events only once they sit where
 * a click lands. ProgramUnderTest owns the hub and engine and keeps a pointer to the window.
 * `start` must succeed before lookups and clicks; without a window, lookups return null. `stop`,
 * also run by the destructor, halts the camera and lets pending frames drain before releasing
 * engine and hub. Clicks by name go through `placed`, which polls a finder until the item is shown
 * and holds still across drawn frames.
 */
#include "programundertest.h"

#include "application.h"
#include "centermodule.h"
#include "framewait.h"
#include "logger.h"
#include "uiinteration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QtTest>

namespace thermiqa_test {

namespace {

QRectF scene_rect(QQuickItem* item)
{
    // The item's own bounds in scene coordinates, used both to test its centre against the window
    // and to notice movement between looks.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The item is where a click finds it: in the scene of a shown window (an
// item a view or menu has only made has no parent item yet, and counts as
// visible), of some size, its centre inside that window, and every popup it
// lies in opened.
bool shown(QQuickItem* item)
{
    // A null item gives no window, so the checks after this never dereference it.
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window || !window->isExposed() || !item->isVisible() || item->width() <= 0 || item->height() <= 0) {
        return false;
    }
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        // A popup's item belongs to the popup, whose `opened` turns true once
        // its enter transition is over.
        if (up->inherits("QQuickPopupItem") && up->parent() && !up->parent()->property("opened").toBool()) {
            return false;
        }
    }
    // Only the centre must lie inside the window, as every click lands at `centre_of`; an item
    // partly past the edge still counts as shown.
    const QRectF rect = scene_rect(item);
    return QRectF(0, 0, window->width(), window->height()).contains(rect.center());
}

} // namespace

ProgramUnderTest::ProgramUnderTest() = default;

ProgramUnderTest::~ProgramUnderTest()
{
    // Runs the same drain as an explicit `stop`, so a test that never calls it still lets pending
    // grabs finish before the engine goes.
    stop();
}

bool ProgramUnderTest::start(bool activate)
{
    // The static's initializer runs once per process: the first `start` registers the QML types
    // and Qt message logging, and later programs in the same test binary reuse them.
    static const bool registered = [] {
        thermiqa::register_qml_types();
        thermiqa::log_qt_messages();
        return true;
    }();
    Q_UNUSED(registered)

    hub_ = std::make_unique<CenterModule>();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    // The hub is published to the engine before main.qml is loaded.
    thermiqa::publish_to_qml(*engine_, *hub_);
    engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
    // No root object means main.qml failed to load; `start` reports false and `window_` stays
    // unset.
    if (engine_->rootObjects().isEmpty()) {
        return false;
    }
    // `qml_init` is handed the engine only after loading, once the root objects exist.
    hub_->qml_init(engine_.get());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) {
        return false;
    }
    if (activate) {
        window_->requestActivate();
    }
    // Exposure is waited for, up to 30 s, whether or not the window was asked to activate.
    return QTest::qWaitForWindowExposed(window_, 30000);
}

void ProgramUnderTest::stop()
{
    // Only a started program is stopped through the hub; otherwise the members are simply
    // released.
    if (window_ && hub_) {
        // The camera first, as the album page stops it: no more pictures are
        // asked of the window. Then a few drawn frames, so that the window's
        // grabs still under way (one per recorded picture) are delivered and
        // handed to the script engine, which frees them with itself; a grab
        // left pending when the window goes is never freed.
        hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
        (void)wait_for_frames(3, 3000);
        QCoreApplication::processEvents();
    }
    // The engine, holding the QML that refers to the hub, is released before the hub.
    window_ = nullptr;
    engine_.reset();
    hub_.reset();
}

CenterModule& ProgramUnderTest::hub()
{
    return *hub_;
}

QQmlApplicationEngine& ProgramUnderTest::engine()
{
    return *engine_;
}

QQuickWindow* ProgramUnderTest::window() const
{
    return window_;
}

// Looks at the window itself, then its content item tree, then the window's own QObject tree,
// where popups and non-visual objects also live; a name found in several places resolves in that
// order.
QObject* ProgramUnderTest::object(const QString& name) const
{
    if (!window_) {
        return nullptr;
    }
    if (window_->objectName() == name) {
        return window_;
    }
    if (QObject* hit = find_object(window_->contentItem(), name)) {
        return hit;
    }
    return find_object(window_, name);
}

QQuickItem* ProgramUnderTest::item(const QString& name) const
{
    // Null both when nothing has the name and when the named object is not a QQuickItem.
    return qobject_cast<QQuickItem*>(object(name));
}

// `waits` is a bit mask of Streaming, ToolsOffered and OverlaySized; the live picture's Image
// status 1 (Ready) is waited for whatever the mask holds. The first failing step ends the call.
bool ProgramUnderTest::select_camera(int waits)
{
    // Passes the result through unchanged and warns only on failure, so the test output names the
    // stage that was missing.
    const auto step = [](bool done, const char* what) {
        if (!done) {
            qWarning("select_camera: %s", what);
        }
        return done;
    };
    // The scan's answer empties the menu, opens it and fills it again: the
    // entry is clicked once the menu has placed it, not while the name still
    // finds the entry taken out (deleted later) or one only made.
    if (!step(click(QStringLiteral("btn_connect_device")), "no connect button")
        || !step(click(QStringLiteral("device_item_0")), "no camera entry")) {
        return false;
    }
    if ((waits & Streaming)
        && !step(QTest::qWaitFor([this] { return hub_->transfer().is_streaming(); }, 30000), "no stream")) {
        return false;
    }
    QQuickItem* picture = item(QStringLiteral("display_img"));
    if (!step(
            picture && QTest::qWaitFor([picture] { return picture->property("status").toInt() == 1; }, 30000),
            "no live picture")) {
        return false;
    }
    if ((waits & ToolsOffered)
        && !step(QTest::qWaitFor(
                     [this] {
                         QQuickItem* capture = item(QStringLiteral("btn_cap"));
                         return capture && capture->isEnabled();
                     },
                     30000),
            "no capture button")) {
        return false;
    }
    QQuickItem* overlay = item(QStringLiteral("painter"));
    // The overlay is looked up either way but checked only when OverlaySized is asked, waiting for
    // `real_img_width` to equal 256.
    return !(waits & OverlaySized)
        || step(overlay
                && QTest::qWaitFor(
                    [overlay] { return overlay->property("real_img_width").toInt() == 256; }, 30000),
            "the overlay has not the picture's width");
}

QPoint ProgramUnderTest::centre_of(QQuickItem* item) const
{
    // Rounded to whole pixels; every click helper here presses at this point.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void ProgramUnderTest::scroll_into_view(QQuickItem* item) const
{
    // Each Flickable ancestor, innermost first, is scrolled by the least amount that brings the
    // item's top or bottom inside it, clamped to 0..contentHeight-height. Example: top at -40 with
    // contentY 100 gives 60; bottom at 520 in a 480-high view at contentY 0 gives 40.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        const QRectF place = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        const qreal content_y = view->property("contentY").toReal();
        qreal wanted_y = content_y;
        if (place.top() < 0) {
            wanted_y += place.top();
        } else if (place.bottom() > view->height()) {
            wanted_y += place.bottom() - view->height();
        }
        const qreal last_y = qMax<qreal>(0, view->property("contentHeight").toReal() - view->height());
        wanted_y = qBound<qreal>(0, wanted_y, last_y);
        // Both sides get +1 because qFuzzyCompare fails near zero; the view is moved, and a frame
        // awaited, only when the position really changes.
        if (!qFuzzyCompare(wanted_y + 1, content_y + 1)) {
            view->setProperty("contentY", wanted_y);
            (void)wait_for_frames(); // the view is drawn at its new place
        }
    }
}

QPoint ProgramUnderTest::at_pixel(double x, double y) const
{
    QQuickItem* overlay = item(QStringLiteral("painter"));
    const double sx = overlay->property("mask_scale_width").toDouble();
    const double sy = overlay->property("mask_scale_height").toDouble();
    // Aims at the pixel's centre: pixel (10, 4) with scales 2.5 and 2 becomes overlay point
    // (26.25, 9) before mapping to the scene.
    return overlay->mapToScene(QPointF((x + 0.5) * sx, (y + 0.5) * sy)).toPoint();
}

bool ProgramUnderTest::draw_rect(double x1, double y1, double x2, double y2)
{
    QQuickItem* overlay = item(QStringLiteral("painter"));
    if (!overlay) {
        return false;
    }
    // Shape count taken before drawing; success means exactly one more entry in `typeRecord`
    // afterwards.
    const int shapes = overlay->property("typeRecord").toList().size();
    if (!click(QStringLiteral("tool_rect"))
        || !QTest::qWaitFor(
            [overlay] { return overlay->property("draw_type").toString() == QLatin1String("rect"); }, 15000)
        // The overlay is placed over the picture by the frames after it shows.
        || !wait_for_frames()) {
        return false;
    }
    // Press, a move through the midpoint, a move to the end, then release, so the overlay sees a
    // drag rather than a click.
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, at_pixel(x1, y1));
    QTest::mouseMove(window_, at_pixel((x1 + x2) / 2, (y1 + y2) / 2));
    QTest::mouseMove(window_, at_pixel(x2, y2));
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, at_pixel(x2, y2));
    return QTest::qWaitFor(
        [overlay, shapes] { return overlay->property("typeRecord").toList().size() == shapes + 1; }, 15000);
}

QQuickItem* ProgramUnderTest::placed(
    const std::function<QQuickItem*()>& find, const QString& what, int timeout_ms) const
{
    // Returns the item once two looks, separated by drawn frames, find the same item at the same
    // scene rectangle; a null or unshown result resets the comparison and polls every 10 ms until
    // `timeout_ms`, then logs `what` and returns null.
    const QDeadlineTimer deadline(timeout_ms);
    QPointer<QQuickItem> seen;
    QRectF seen_at;
    for (;;) {
        QQuickItem* now = find();
        if (shown(now)) {
            const QRectF at = scene_rect(now);
            if (now == seen && at == seen_at) {
                return now;
            }
            seen = now;
            seen_at = at;
            // Layouts and popups are placed before a frame is drawn; two
            // frames, as one may have been under way before this look.
            (void)thermiqa_test::wait_for_frames(
                now->window(), 2, int(qMax<qint64>(1, deadline.remainingTime())));
        } else {
            seen = nullptr;
            QTest::qWait(10);
        }
        if (deadline.hasExpired()) {
            qWarning("%s is not placed in the window", qPrintable(what));
            return nullptr;
        }
    }
}

bool ProgramUnderTest::wait_until_placed(QQuickItem* item, int timeout_ms) const
{
    if (!item) {
        return false;
    }
    // The guard turns an item deleted during the wait into null, so `placed` keeps polling until
    // the timeout and reports failure instead of touching a dangling pointer.
    const QPointer<QQuickItem> guard(item);
    return placed([guard] { return guard.data(); }, item->objectName(), timeout_ms) != nullptr;
}

bool ProgramUnderTest::click(QQuickItem* item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!wait_until_placed(item)) {
        return false;
    }
    // Clicked in the item's own window, at its centre.
    QTest::mouseClick(item->window(), button, modifiers, centre_of(item));
    return true;
}

bool ProgramUnderTest::click(const QString& name)
{
    // The name is looked up afresh on each poll, so an entry replaced while a menu refills is
    // found again rather than held.
    QQuickItem* target = placed([this, name] { return item(name); }, name);
    if (!target) {
        return false;
    }
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, centre_of(target));
    return true;
}

bool ProgramUnderTest::double_click(QQuickItem* item)
{
    if (!wait_until_placed(item)) {
        return false;
    }
    QTest::mouseDClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre_of(item));
    return true;
}

bool ProgramUnderTest::double_click(const QString& name)
{
    QQuickItem* target = placed([this, name] { return item(name); }, name);
    if (!target) {
        return false;
    }
    QTest::mouseDClick(target->window(), Qt::LeftButton, Qt::NoModifier, centre_of(target));
    return true;
}

bool ProgramUnderTest::quick_clicks(QQuickItem* item, int count, int apart_ms, bool pause)
{
    if (!window_ || !wait_until_placed(item)) {
        return false;
    }
    // QTest's own clicks keep a double-click interval between them; these
    // carry the stamps a user's clicks would, after QTest's last event.
    constexpr int kPressed_ms = 40;
    const QPointF local = centre_of(item);
    const QPointF global = window_->mapToGlobal(centre_of(item));
    // Stamps start one double-click interval past QTest's last event so the first press pairs with
    // no earlier click, then advance `apart_ms` per click, each release 40 ms after its press.
    // With `pause` real time matches too (apart_ms-40 waited plus 40 held); without it all events
    // are sent at once, apart only in their stamps.
    int stamp = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && pause) {
            QTest::qWait(apart_ms - kPressed_ms);
        }
        qt_handleMouseEvent(window_, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
            Qt::NoModifier, stamp);
        qApp->processEvents();
        if (pause) {
            QTest::qWait(kPressed_ms);
        }
        qt_handleMouseEvent(window_, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
            Qt::NoModifier, stamp + kPressed_ms);
        qApp->processEvents();
        stamp += apart_ms;
    }
    // Moves QTest's stamp a full interval beyond these clicks so its next click is not taken as a
    // double click with them.
    QTest::lastMouseTimestamp = stamp + QTest::mouseDoubleClickInterval;
    return true;
}

// Opens the menu bar's first entry, waits for `file_menu` to open, then clicks the entry whose
// `subMenu` is the named submenu and waits for that to open.
bool ProgramUnderTest::open_file_submenu(const QString& submenu_name)
{
    QObject* file_menu = object(QStringLiteral("file_menu"));
    QObject* submenu = object(submenu_name);
    QQuickItem* file_entry = nullptr;
    if (!file_menu || !submenu
        || !QMetaObject::invokeMethod(
            item(QStringLiteral("menu_bar")), "itemAt", Q_RETURN_ARG(QQuickItem*, file_entry), Q_ARG(int, 0))
        || !click(file_entry)
        || !QTest::qWaitFor([file_menu] { return file_menu->property("opened").toBool(); }, 10000)) {
        return false;
    }
    QQuickItem* entry = nullptr;
    // Every entry is checked and the last match kept; with none matching, `entry` stays null and
    // `click` fails at once.
    for (int i = 0; i < file_menu->property("count").toInt(); ++i) {
        QQuickItem* candidate = nullptr;
        QMetaObject::invokeMethod(file_menu, "itemAt", Q_RETURN_ARG(QQuickItem*, candidate), Q_ARG(int, i));
        if (candidate && candidate->property("subMenu").value<QObject*>() == submenu) {
            entry = candidate;
        }
    }
    if (!click(entry)
        || !QTest::qWaitFor([submenu] { return submenu->property("opened").toBool(); }, 10000)) {
        return false;
    }
    // The submenu's entries are placed when it is first drawn.
    return wait_for_frames();
}

void ProgramUnderTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_, key, modifiers);
}

QImage ProgramUnderTest::grab() const
{
    // An empty image when no window was started.
    return window_ ? window_->grabWindow() : QImage();
}

QImage ProgramUnderTest::grab_item(QQuickItem* item) const
{
    if (!item) {
        return QImage();
    }
    const QImage whole = grab();
    // grabWindow returns device pixels, so the scene rect is scaled: ratio 2 turns an item at (10,
    // 20) sized 30x5 into (20, 40, 60, 10). The copy is clipped to the grab, keeping only the part
    // inside the window.
    const qreal ratio = window_->devicePixelRatio();
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect pixels(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
        qRound(rect.height() * ratio));
    return whole.copy(pixels.intersected(whole.rect()));
}

bool ProgramUnderTest::wait_for_frames(int frames, int timeout_ms) const
{
    return thermiqa_test::wait_for_frames(window_, frames, timeout_ms);
}

void ProgramUnderTest::hold_toasts(bool hold) const
{
    QObject* toast = object(QStringLiteral("toast"));
    if (!toast) {
        qWarning("hold_toasts: the window has no toast");
        return;
    }
    // Ten minutes: longer than any test waits.
    toast->setProperty("least_time", hold ? 600000 : 0);
    if (!hold) {
        QMetaObject::invokeMethod(toast, "stop");
    }
}

// Depth-first by name: the root, then its QObject children recursively, then child items whose
// QObject parent is some other object; the first match wins.
QObject* find_object(QObject* root, const QString& name)
{
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    // Popups and menus are not QObject children of their items' parents,
    // but they are children of the window's content or overlay items.
    const QList<QObject*> children = root->children();
    for (QObject* child : children) {
        if (QObject* hit = find_object(child, name)) {
            return hit;
        }
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        const QList<QQuickItem*> items = item->childItems();
        for (QQuickItem* child : items) {
            if (child->parent() == root) {
                continue; // seen above
            }
            if (QObject* hit = find_object(child, name)) {
                return hit;
            }
        }
    }
    return nullptr;
}

QQuickItem* find_item(QQuickItem* root, const QString& name)
{
    // Follows `childItems` only, so non-item objects and items reachable only as QObject children
    // are not found.
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = find_item(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Fraction of pixels whose largest channel exceeds the smallest by more than `spread`; a grey
// pixel has equal channels and never counts. Example: (200, 100, 100) with spread 50 differs by
// 100 and counts. A null image gives 0.
double coloured_share(const QImage& image, int spread)
{
    if (image.isNull()) {
        return 0.0;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 coloured = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) > spread) {
                ++coloured;
            }
        }
    }
    // Pixel total taken in 64 bits before dividing.
    return double(coloured) / double(qint64(rgb.width()) * rgb.height());
}

} // namespace thermiqa_test
