// The 3-D heat map: its page opened and closed in a window of its own, the
// messages it sends, the renderer on Qt Quick's threaded render loop with
// real OpenGL, the relief read back from the window, the views, and the
// hub's frame feed from the simulated camera.
#include "application.h"
#include "centermodule.h"
#include "hubmessages.h"
#include "openglrender.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using thermiqa_test::count_type;

namespace {

// The view beside the page's 120-pixel button column.
const QRect view_rect(120, 0, 830, 750);

// Pixels of the view that are neither black nor grey (the tip is white).
int coloured_pixels(const QImage& grab)
{
    int n = 0;
    for (int y = view_rect.top(); y <= view_rect.bottom() && y < grab.height(); y += 2) {
        for (int x = view_rect.left(); x <= view_rect.right() && x < grab.width(); x += 2) {
            const QRgb p = grab.pixel(x, y);
            const int spread
                = std::max({ qRed(p), qGreen(p), qBlue(p) }) - std::min({ qRed(p), qGreen(p), qBlue(p) });
            n += spread > 30 ? 1 : 0;
        }
    }
    return n;
}

QByteArray scenario_for(const QSize& size)
{
    if (size == QSize(256, 192)) {
        return QByteArray();
    }
    return "[module0]\nname=Camera\nchip_sub=0x35\nstreams=YUYV " + QByteArray::number(size.width()) + "x"
        + QByteArray::number(size.height()) + "@25\n";
}

// Columns in three stripes (red, green, blue), upper rows bright and lower
// rows dim: a grid that read the planes with another stride or size would
// put the colours elsewhere.
void stripes(int width, int height, QByteArray* grey, QByteArray* colour)
{
    *grey = QByteArray(width * height, '\0');
    *colour = QByteArray(width * height * 3, '\0');
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const int stripe = j * 3 / width;
            const char level = i < height / 2 ? char(250) : char(120);
            (*colour)[(i * width + j) * 3 + stripe] = level;
        }
    }
}

// Where grid point (row i, column j) of a flat relief appears in the main
// view: eye 2.5 above the grid, 90 degree field of view, the view's own
// aspect; the grid's longer side spans -1 to 1, one step per pixel.
QPoint main_view_position(int i, int j, int width, int height)
{
    const double longer = std::max(width, height);
    const double x = (2.0 * j / width - 1.0) * width / longer;
    const double y = (2.0 * i / height - 1.0) * height / longer;
    const double aspect = double(view_rect.width()) / view_rect.height();
    const double ndc_x = x / (aspect * 2.5);
    const double ndc_y = -y / 2.5;
    return QPoint(view_rect.left() + int((ndc_x + 1.0) / 2.0 * view_rect.width()),
        view_rect.top() + int((1.0 - ndc_y) / 2.0 * view_rect.height()));
}

// The box of the view's pure red pixels.
QRect red_box(const QImage& grab)
{
    QRect box;
    for (int y = view_rect.top(); y <= view_rect.bottom() && y < grab.height(); ++y) {
        for (int x = view_rect.left(); x <= view_rect.right() && x < grab.width(); ++x) {
            const QRgb p = grab.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 40 && qBlue(p) < 40) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class TestHotmap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void grid_follows_the_frame_data();
    void grid_follows_the_frame();
    void frame_keeps_its_proportions_data();
    void frame_keeps_its_proportions();
    void page_says_when_there_is_no_temperature_plane();
    void live_relief_and_views_data();
    void live_relief_and_views();
    void open_and_close_while_streaming();
    void requests_before_the_renderer_are_ignored();

private:
    void start_host();
    void open_page();
    void close_page();
    void start_camera(const QSize& size);
    QQuickItem* find(const QString& name) const;
    OpenGlRender* item() const;
    void click(const QString& name);
    QImage grab() { return window_->grabWindow(); }

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<CenterModule> hub_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<QSignalSpy> from_ui_;
};

void TestHotmap::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    thermiqa::register_qml_types();
}

void TestHotmap::init()
{
    SimControl::reset_both();
    hub_ = std::make_unique<CenterModule>();
    from_ui_ = std::make_unique<QSignalSpy>(hub_->get_ui_interation(), &UiInteration::sig_from_ui_to_center);
}

void TestHotmap::cleanup()
{
    hub_->preview_stop();
    engine_.reset();
    window_ = nullptr;
    from_ui_.reset();
    hub_.reset();
}

void TestHotmap::start_host()
{
    engine_ = std::make_unique<QQmlApplicationEngine>();
    thermiqa::publish_to_qml(*engine_, *hub_);
    engine_->load(QUrl::fromLocalFile(QStringLiteral(HOST_QML)));
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_);
    hub_->qml_init(engine_.get());
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

// Items by name along the visual tree (repeated items have no QObject parent).
QQuickItem* find_item(QQuickItem* from, const QString& name)
{
    if (from->objectName() == name) {
        return from;
    }
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = find_item(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* TestHotmap::find(const QString& name) const
{
    return find_item(window_->contentItem(), name);
}

OpenGlRender* TestHotmap::item() const
{
    return qobject_cast<OpenGlRender*>(find(QStringLiteral("obj_opengl_render")));
}

void TestHotmap::open_page()
{
    window_->setProperty("page_open", true);
    QTRY_VERIFY_WITH_TIMEOUT(item(), 15000);
    QCOMPARE(hub_->hotmap_item(), item());
    QTRY_VERIFY_WITH_TIMEOUT(item()->renderer_ready(), 20000);
}

void TestHotmap::close_page()
{
    window_->setProperty("page_open", false);
    QTRY_VERIFY_WITH_TIMEOUT(!item(), 15000);
    QVERIFY(!hub_->hotmap_item());
}

void TestHotmap::start_camera(const QSize& size)
{
    const QByteArray scenario = scenario_for(size);
    if (!scenario.isEmpty()) {
        QVERIFY(SimControl::load_both(scenario));
    }
    QVERIFY(hub_->transfer().scan() >= 1);
    QVERIFY(hub_->transfer().open(0));
    QVERIFY(hub_->transfer().stream_start());
    QCOMPARE(QSize(int(hub_->transfer().width()), int(hub_->transfer().height())), size);
    hub_->preview_start();
}

void TestHotmap::click(const QString& name)
{
    QQuickItem* target = find(name);
    QVERIFY2(target, qPrintable(name));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestHotmap::grid_follows_the_frame_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("256x192") << QList<QSize> { { 256, 192 } };
    QTest::newRow("384x288") << QList<QSize> { { 384, 288 } };
    QTest::newRow("smaller, then larger, then the first again")
        << QList<QSize> { { 160, 120 }, { 640, 480 }, { 160, 120 } };
}

void TestHotmap::grid_follows_the_frame()
{
    QFETCH(QList<QSize>, sizes);
    start_host();
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    click(QStringLiteral("hotmap_button_1")); // main view: the grid seen from straight above
    for (const QSize& size : sizes) {
        QByteArray grey;
        QByteArray colour;
        stripes(size.width(), size.height(), &grey, &colour);
        item()->set_data(grey, colour, size.width(), size.height());
        const QImage picture = grab();
        for (int i :
            { size.height() / 8, size.height() * 3 / 8, size.height() * 5 / 8, size.height() * 7 / 8 }) {
            for (int stripe = 0; stripe < 3; ++stripe) {
                const int j = size.width() * (2 * stripe + 1) / 6;
                const QPoint at = main_view_position(i, j, size.width(), size.height());
                const QRgb p = picture.pixel(at);
                const int channels[3] = { qRed(p), qGreen(p), qBlue(p) };
                const int expected = i < size.height() / 2 ? 249 : 119;
                const QString where = QStringLiteral("%1x%2 row %3 stripe %4 at (%5,%6): %7")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(i)
                                          .arg(stripe)
                                          .arg(at.x())
                                          .arg(at.y())
                                          .arg(p, 8, 16);
                for (int c = 0; c < 3; ++c) {
                    QVERIFY2(std::abs(channels[c] - (c == stripe ? expected : 0)) <= 3, qPrintable(where));
                }
            }
        }
    }
    close_page();
}

void TestHotmap::frame_keeps_its_proportions_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("4:3") << QSize(256, 192);
    QTest::newRow("5:4") << QSize(640, 512);
    QTest::newRow("upright 3:4") << QSize(192, 256);
}

void TestHotmap::frame_keeps_its_proportions()
{
    QFETCH(QSize, size);
    start_host();
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    click(QStringLiteral("hotmap_button_1")); // straight from above
    // A flat frame of one colour: seen from above it is the frame's shape.
    const QByteArray grey(size.width() * size.height(), '\0');
    QByteArray colour(size.width() * size.height() * 3, '\0');
    for (int p = 0; p < size.width() * size.height(); ++p) {
        colour[p * 3] = char(250);
    }
    item()->set_data(grey, colour, size.width(), size.height());
    const QRect box = red_box(grab());
    QVERIFY(box.width() > 100 && box.height() > 100);
    const double shown = double(box.width()) / box.height();
    const double frame = double(size.width()) / size.height();
    QVERIFY2(std::abs(shown / frame - 1.0) < 0.03,
        qPrintable(QStringLiteral("%1x%2 shown as %3x%4")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(box.width())
                       .arg(box.height())));
    close_page();
}

void TestHotmap::page_says_when_there_is_no_temperature_plane()
{
    // No source: nothing to draw, and the page says so instead of a black view.
    start_host();
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QQuickItem* note = find(QStringLiteral("hotmap_no_plane"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(!note->property("text").toString().isEmpty());
    QVERIFY(!find(QStringLiteral("hotmap_tip"))->isVisible());
    close_page();
    // A live camera feeds the relief: no such word.
    start_camera(QSize(256, 192));
    open_page();
    QVERIFY(!find(QStringLiteral("hotmap_no_plane"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(coloured_pixels(grab()) > 5000, 20000);
    QVERIFY(!find(QStringLiteral("hotmap_no_plane"))->isVisible());
    QVERIFY(find(QStringLiteral("hotmap_tip"))->isVisible());
    close_page();
}

void TestHotmap::live_relief_and_views_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("256x192") << QSize(256, 192);
    QTest::newRow("384x288") << QSize(384, 288);
}

void TestHotmap::live_relief_and_views()
{
    QFETCH(QSize, size);
    start_camera(size);
    start_host();
    open_page();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_START), 1);

    // The relief of the live frame: coloured points, not a black view.
    QTRY_VERIFY_WITH_TIMEOUT(coloured_pixels(grab()) > 5000, 20000);
    // A still frame from here on, so that only the view changes the picture.
    hub_->preview_stop();
    grab();

    QList<QImage> views;
    for (int direction = 0; direction < 7; ++direction) {
        click(QStringLiteral("hotmap_button_%1").arg(direction));
        views << grab();
        QVERIFY2(coloured_pixels(views.last()) > 1000, qPrintable(QString::number(direction)));
        for (int other = 0; other < direction; ++other) {
            QVERIFY2(views.at(other) != views.last(),
                qPrintable(QStringLiteral("%1 %2").arg(other).arg(direction)));
        }
    }
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_DIRECTION), 7);
    // A direction outside the table changes nothing.
    item()->set_direction(7);
    QCOMPARE(grab(), views.at(6));

    // Dragging with either button and the wheel turn and zoom the view; the
    // drag checks "Drag"; a direction undoes both.
    click(QStringLiteral("hotmap_button_1"));
    QCOMPARE(grab(), views.at(1));
    const QPoint start = view_rect.center();
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
        QTest::mousePress(window_, button, Qt::NoModifier, start);
        QTest::mouseMove(window_, start + QPoint(40, 25));
        QTest::mouseRelease(window_, button, Qt::NoModifier, start + QPoint(40, 25));
    }
    QVERIFY(find(QStringLiteral("hotmap_button_7"))->property("checked").toBool());
    QVERIFY(!find(QStringLiteral("hotmap_button_1"))->property("checked").toBool());
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_ROTATE), 2);
    const QImage turned = grab();
    QVERIFY(turned != views.at(1));
    QWheelEvent wheel(QPointF(start), QPointF(window_->mapToGlobal(start)), QPoint(), QPoint(0, 240),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_, &wheel);
    const QImage zoomed = grab();
    QVERIFY(zoomed != turned);
    const QVariantList zoom = [&] {
        for (const QList<QVariant>& args : *from_ui_) {
            if (args.at(0).toInt() == int(UiInteration::UI_HOTMAP_SIG_ZOOM)) {
                return QVariantList { args.at(1) };
            }
        }
        return QVariantList();
    }();
    QCOMPARE(zoom, QVariantList { 10 });
    click(QStringLiteral("hotmap_button_1"));
    QCOMPARE(grab(), views.at(1));

    close_page();
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_START), 1);
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_STOP), 1);
}

void TestHotmap::open_and_close_while_streaming()
{
    start_camera(QSize(256, 192));
    start_host();
    for (int round = 0; round < 10; ++round) {
        open_page();
        if (QTest::currentTestFailed()) {
            return;
        }
        // A few fed frames each time, some rendered, some still pending at close.
        const uint32_t frames = CenterModule::frame_count();
        QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() >= frames + 3, 15000);
        if (round % 2 == 0) {
            click(QStringLiteral("hotmap_button_%1").arg(round % 7));
        }
        close_page();
    }
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_START), 10);
    QCOMPARE(count_type(*from_ui_, UiInteration::UI_HOTMAP_SIG_STOP), 10);
    // The window keeps running without the page and its renderer.
    const uint32_t frames = CenterModule::frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() >= frames + 3, 15000);
    grab();
}

void TestHotmap::requests_before_the_renderer_are_ignored()
{
    // An item that never reached a window has no renderer: nothing it is
    // asked to do has any effect, and it goes without a renderer to free.
    OpenGlRender lone;
    lone.set_direction(OpenGlRender::DIRECTION_TOP);
    lone.rotate(10.0f, 10.0f);
    lone.zoom(5.0f);
    lone.set_data(QByteArray(16, '\1'), QByteArray(48, '\1'), 4, 4);
    QVERIFY(!lone.renderer_ready());
    // Messages 26 to 28 with no page open reach no item.
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_HOTMAP_SIG_DIRECTION, 2);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_HOTMAP_SIG_ROTATE, QVariantList());
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_HOTMAP_SIG_ZOOM, 5);
    QVERIFY(!hub_->hotmap_item());
}

int main(int argc, char** argv)
{
    // The renderer runs on the render thread as it does in the program.
    qputenv("QSG_RENDER_LOOP", "threaded");
    QApplication app(argc, argv);
    TestHotmap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotmap.moc"
