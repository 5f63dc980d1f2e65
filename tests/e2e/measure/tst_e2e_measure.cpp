// Measuring on the live picture as a user does it: the real main window over
// the hub and the simulated camera, driven with real mouse events on the
// tool bar, the overlay and the alarm panel.
#include "centermodule.h"
#include "isothermcolor.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The simulated scene at 256 x 192: a hot spot near 80 °C centred at
// (192, 48), 16 pixels wide; the room between 24 and 26 °C (away from the
// cold patch at the bottom left and the warm body in the middle). The default
// emissivity of 0.95 lifts what the overlay reads by a few degrees.
constexpr double kHotCelsius = 80.0;
constexpr double kRoomCelsius = 25.0;
constexpr double kTolerance = 4.0;

} // namespace

class TestE2eMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shapes_read_the_scene_in_both_units();
    void pointer_measures_the_pixel_under_it_data();
    void pointer_measures_the_pixel_under_it();
    void alarm_colours_the_hot_spot_value();
    void zoom_menu_sets_the_wheel_zoom();
    void mirror_flip_and_rotate_reach_the_core();
    void alarm_and_burst_limits_follow_the_unit();
    void environment_survives_a_restart_data();
    void environment_survives_a_restart();
    void humidity_shown_is_used_from_the_start();
    void temperature_sliders_follow_the_unit_data();
    void temperature_sliders_follow_the_unit();
    void sliders_are_set_precisely();
    void stored_environment_is_checked_data();
    void stored_environment_is_checked();
    void uncorrected_value_is_told_once();
    void uncorrectable_value_is_shown_out_of_range();
    void palette_keeps_the_isotherm();
    void refused_shape_is_named_in_the_language_data();
    void refused_shape_is_named_in_the_language();
    void unusable_table_shows_the_readings_data();
    void unusable_table_shows_the_readings();
    void failed_stretch_is_logged_once();
    void opened_snapshot_keeps_to_its_record();

private:
    // Opens the tool bar's menu behind `button` and clicks its `entry`.
    void choose(const QString& button, const QString& menu, const QString& entry);
    // One wheel notch over the display (up when positive).
    void wheel(int notches);
    QQuickItem* painter() const { return program_->item(QStringLiteral("painter")); }
    void click_pixel(double x, double y);
    // Window position of a picture position (in fractions of a pixel).
    QPoint at_position(double x, double y) const;
    // [lowest, highest] of result `index` of kind `kind` ("point" 0 ...
    // "global" 5), as the overlay holds it; empty while there is none.
    QList<double> result(int kind, int index) const;
    // Count of clearly red pixels in a window grab's rectangle.
    static int red_pixels(const QImage& image, const QRect& area);
    // The same for clearly blue pixels.
    static int blue_pixels(const QImage& image, const QRect& area);
    // Opens the settings dialog of the tool bar and picks a unit radio.
    void open_settings();
    void close_settings();
    void pick_unit(const QString& radio, const QString& unit);
    // A real click on a settings slider at a share of its width.
    void click_slider(const QString& name, double share);
    // Types the colour bar's span (the keys of its upper and lower bound)
    // into its setting dialog; the bar is unlocked.
    void type_bar_span(const QList<Qt::Key>& high, const QList<Qt::Key>& low);
    // Opens an album file from the Photo Album as a user does: a double
    // click on its tile.
    void open_from_album(const QString& name);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eMeasure::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eMeasure::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::OverlaySized));
}

void TestE2eMeasure::cleanup()
{
    program_.reset();
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    // The correction tables a test took away come back.
    if (QDir(QStringLiteral("tau_bin.kept")).exists()) {
        QDir(QStringLiteral("tau_bin")).removeRecursively();
        QVERIFY(QDir().rename(QStringLiteral("tau_bin.kept"), QStringLiteral("tau_bin")));
    }
}

void TestE2eMeasure::click_pixel(double x, double y)
{
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->at_pixel(x, y));
}

QPoint TestE2eMeasure::at_position(double x, double y) const
{
    const double sx = painter()->property("mask_scale_width").toDouble();
    const double sy = painter()->property("mask_scale_height").toDouble();
    return painter()->mapToScene(QPointF(x * sx, y * sy)).toPoint();
}

void TestE2eMeasure::choose(const QString& button, const QString& menu, const QString& entry)
{
    QVERIFY(program_->click(button));
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(menu)->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames()); // the entries are placed when the menu is first drawn
    QVERIFY(program_->click(entry));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->object(menu)->property("visible").toBool(), 15000);
}

void TestE2eMeasure::wheel(int notches)
{
    const QPointF at = program_->centre_of(program_->item(QStringLiteral("display")));
    QWheelEvent event(at, program_->window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(program_->window(), &event);
}

QList<double> TestE2eMeasure::result(int kind, int index) const
{
    const QVariantList all = painter()->property("tempResult").toList();
    const QVariantList list = all.value(kind).toList();
    if (list.size() <= index) {
        return {};
    }
    const QVariantList r = list.at(index).toList();
    return { r.value(0).toDouble(), r.value(1).toDouble() };
}

namespace {

// A temperature in ℃ in the display unit.
double in_unit(const QString& unit, double celsius)
{
    return unit == QStringLiteral("℉") ? celsius * 1.8 + 32
        : unit == QStringLiteral("K")  ? celsius + 273.15
                                       : celsius;
}

// Warnings given while a test looks (the previous handler still prints
// every message).
QStringList g_warnings;
QtMessageHandler g_previous_handler = nullptr;

void record_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        g_warnings << text;
    }
    g_previous_handler(type, context, text);
}

template <typename Pick> int count_pixels(const QImage& image, const QRect& area, Pick pick)
{
    int count = 0;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (pick(image.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

int TestE2eMeasure::red_pixels(const QImage& image, const QRect& area)
{
    return count_pixels(
        image, area, [](const QColor& c) { return c.red() > 180 && c.green() < 70 && c.blue() < 70; });
}

int TestE2eMeasure::blue_pixels(const QImage& image, const QRect& area)
{
    return count_pixels(
        image, area, [](const QColor& c) { return c.blue() > 180 && c.green() < 70 && c.red() < 70; });
}

void TestE2eMeasure::open_settings()
{
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames()); // laid out when first drawn
}

void TestE2eMeasure::close_settings()
{
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
}

void TestE2eMeasure::pick_unit(const QString& radio, const QString& unit)
{
    QVERIFY(program_->click(radio));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("temp_unit").toString(), unit, 15000);
}

void TestE2eMeasure::click_slider(const QString& name, double share)
{
    QQuickItem* slider = program_->item(name);
    QVERIFY(program_->wait_until_placed(slider));
    const QPointF at = slider->mapToScene(QPointF(slider->width() * share, slider->height() / 2));
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void TestE2eMeasure::type_bar_span(const QList<Qt::Key>& high, const QList<Qt::Key>& low)
{
    QVERIFY(program_->click(QStringLiteral("color_bar_edit")));
    QObject* popup = program_->object(QStringLiteral("color_bar_edit_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    for (const auto& input : { std::make_pair(QStringLiteral("color_bar_high_input"), high),
             std::make_pair(QStringLiteral("color_bar_low_input"), low) }) {
        QVERIFY(program_->click(input.first));
        program_->key(Qt::Key_A, Qt::ControlModifier);
        for (const Qt::Key key : input.second) {
            program_->key(key);
        }
    }
    QVERIFY(program_->click(QStringLiteral("color_bar_edit_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
}

void TestE2eMeasure::open_from_album(const QString& name)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("photo_album"))->isVisible(), 15000);
    QQuickItem* tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tile = program_->item(QStringLiteral("album_tile_") + name)) != nullptr, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(tile->isVisible(), 15000);
    QTest::mouseDClick(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->centre_of(tile));
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_file_opened(), 15000);
}

void TestE2eMeasure::shapes_read_the_scene_in_both_units()
{
    // A rectangle around the hot spot and a point in the room.
    QVERIFY(program_->draw_rect(176, 32, 210, 64));
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    click_pixel(230, 170);
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("typeRecord").toStringList(), (QStringList { "rect", "point" }), 15000);

    QTRY_VERIFY_WITH_TIMEOUT(!result(2, 0).isEmpty() && !result(0, 0).isEmpty(), 20000);
    const double hot = result(2, 0).at(1);
    const double room = result(0, 0).at(1);
    QVERIFY2(qAbs(hot - kHotCelsius) < kTolerance, qPrintable(QString::number(hot)));
    QVERIFY2(qAbs(room - kRoomCelsius) < kTolerance, qPrintable(QString::number(room)));

    // ℉ from the settings dialog: the overlay's values follow.
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("env_settings_popup"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("unit_1")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("temp_unit").toString(), QStringLiteral("℉"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(result(2, 0).value(1) > 150, 20000);
    const double hot_f = result(2, 0).at(1);
    const double room_f = result(0, 0).at(1);
    QVERIFY2(qAbs(hot_f - (kHotCelsius * 1.8 + 32)) < kTolerance * 1.8, qPrintable(QString::number(hot_f)));
    QVERIFY2(
        qAbs(room_f - (kRoomCelsius * 1.8 + 32)) < kTolerance * 1.8, qPrintable(QString::number(room_f)));
}

// A shape measures the pixels the pointer is in, wherever inside them it
// is: the hot spot covers columns 184 to 199 of row 48, so a position a
// quarter pixel either side of its edges reads hot inside and room outside,
// zoomed or not; the radiometric record stores the same whole pixel.
void TestE2eMeasure::pointer_measures_the_pixel_under_it_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("zoom_notches");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("hot");
    const struct
    {
        const char* kind;
        int notches;
        double x;
        bool hot;
    } rows[] = {
        { "point", 0, 199.75, true },
        { "point", 0, 200.25, false },
        { "point", 0, 183.75, false },
        { "point", 0, 184.25, true },
        { "point", 2, 199.75, true },
        { "point", 2, 183.75, false },
        { "line", 0, 199.75, true },
        { "line", 2, 183.75, false },
        { "rect", 0, 199.75, true },
    };
    for (const auto& row : rows) {
        QTest::addRow("%s at %.2f, %d zoom notches", row.kind, row.x, row.notches)
            << QString::fromLatin1(row.kind) << row.notches << row.x << row.hot;
    }
}

void TestE2eMeasure::pointer_measures_the_pixel_under_it()
{
    QFETCH(QString, kind);
    QFETCH(int, zoom_notches);
    QFETCH(double, x);
    QFETCH(bool, hot);
    if (zoom_notches > 0) {
        choose(QStringLiteral("tool_zoom"), QStringLiteral("zoom_menu"), QStringLiteral("zoom_on"));
        wheel(zoom_notches);
        QVERIFY(program_->wait_for_frames());
    }
    QVERIFY(program_->click(QStringLiteral("tool_") + kind));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), kind, 15000);
    QVERIFY(program_->wait_for_frames());
    const double y = 48.5;
    if (kind == QLatin1String("point")) {
        QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, at_position(x, y));
    } else {
        // A line down the column from (x, 42.5); a rectangle pressed at
        // (x, 42.5) and drawn to the right, away from the hot spot.
        const QPoint end = kind == QLatin1String("line") ? at_position(x, 54.5) : at_position(x + 16, 54.5);
        QTest::mousePress(program_->window(), Qt::LeftButton, Qt::NoModifier, at_position(x, 42.5));
        QTest::mouseMove(program_->window(), end);
        QTest::mouseRelease(program_->window(), Qt::LeftButton, Qt::NoModifier, end);
    }
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("typeRecord").toStringList(), QStringList { kind }, 15000);

    // The window gave a position inside the pixel meant (the pointer moves
    // in whole window pixels).
    const double drawn_x
        = painter()->property("map_items").toMap().value(kind).toList().value(0).toList().value(0).toDouble();
    const int pixel = int(std::floor(x));
    QVERIFY2(int(std::floor(drawn_x)) == pixel && drawn_x != pixel, qPrintable(QString::number(drawn_x)));

    const int kind_number = kind == QLatin1String("point") ? 0 : (kind == QLatin1String("line") ? 1 : 2);
    QTRY_VERIFY_WITH_TIMEOUT(!result(kind_number, 0).isEmpty(), 20000);
    const double highest = result(kind_number, 0).at(1);
    const double expected = hot ? kHotCelsius : kRoomCelsius;
    QVERIFY2(qAbs(highest - expected) < kTolerance, qPrintable(QString::number(highest)));

    const TempMeasureNode* node = program_->hub().transfer().record().temp_measure_list;
    QVERIFY(node);
    QCOMPARE(int(node->x1), pixel);
}

void TestE2eMeasure::alarm_colours_the_hot_spot_value()
{
    // A grey palette, so that red on the picture can only be a value.
    QVERIFY(program_->click(QStringLiteral("tool_palette")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("palette_menu"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("palette_WhiteHot")));
    QVERIFY(program_->draw_rect(176, 32, 210, 64));
    QTRY_VERIFY_WITH_TIMEOUT(!result(2, 0).isEmpty(), 20000);

    // The panel opens (the picture gets smaller); the value is drawn beside
    // the highest's marker.
    QVERIFY(program_->click(QStringLiteral("right_menu_toggle")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("alarm_switch"))->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames()); // the picture is placed anew beside the panel
    const QVariantList r = painter()->property("tempResult").toList().value(2).toList().value(0).toList();
    const QPoint marker = program_->at_pixel(r.value(5).toDouble(), r.value(6).toDouble());
    const QRect text_box(marker.x() - 60, marker.y() - 20, 120, 40);
    const int red_before = red_pixels(program_->grab(), text_box);

    // Alarm on at 30 °C (the panel's default upper limit): red.
    QVERIFY(program_->click(QStringLiteral("alarm_switch")));
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("global_temp_limit").toList().value(0).toBool(), true, 15000);
    QCOMPARE(painter()->property("global_temp_limit").toList().value(1).toDouble(), 30.0);
    QTRY_VERIFY_WITH_TIMEOUT(red_pixels(program_->grab(), text_box) > red_before + 20, 15000);

    // Off again: the value is white.
    QVERIFY(program_->click(QStringLiteral("alarm_switch")));
    QTRY_VERIFY_WITH_TIMEOUT(red_pixels(program_->grab(), text_box) <= red_before + 5, 15000);
}

// "Zoom in" lets the wheel zoom the picture by 0.2 a notch, "Reset" goes back
// to 1 and "Zoom out" stops the wheel zooming.
void TestE2eMeasure::zoom_menu_sets_the_wheel_zoom()
{
    QObject* display = program_->object(QStringLiteral("display_area"));
    QObject* toast = program_->object(QStringLiteral("toast"));
    wheel(1);
    QCOMPARE(display->property("display_scale").toDouble(), 1.0); // not switched on yet

    choose(QStringLiteral("tool_zoom"), QStringLiteral("zoom_menu"), QStringLiteral("zoom_on"));
    QVERIFY(display->property("zoom_allowed").toBool());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("Zoom ON"));
    wheel(1);
    wheel(1);
    QCOMPARE(display->property("display_scale").toDouble(), 1.4);
    wheel(-1);
    QCOMPARE(display->property("display_scale").toDouble(), 1.2);
    QCOMPARE(toast->property("text").toString(), QString::fromUtf8("current zoom: 1.2×"));

    choose(QStringLiteral("tool_zoom"), QStringLiteral("zoom_menu"), QStringLiteral("zoom_reset"));
    QCOMPARE(display->property("display_scale").toDouble(), 1.0);
    QVERIFY(display->property("zoom_allowed").toBool());

    choose(QStringLiteral("tool_zoom"), QStringLiteral("zoom_menu"), QStringLiteral("zoom_off"));
    QVERIFY(!display->property("zoom_allowed").toBool());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("Zoom OFF"));
    wheel(1);
    QCOMPARE(display->property("display_scale").toDouble(), 1.0);
}

// Mirror and flip send the display's new scale, the rotation dialog its angle
// as a number, and the core's stream follows; "Reset" undoes all three.
void TestE2eMeasure::mirror_flip_and_rotate_reach_the_core()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy from_ui(relay, &UiInteration::sig_from_ui_to_center);
    QObject* display = program_->object(QStringLiteral("display_area"));
    QObject* left_menu = program_->object(QStringLiteral("left_menu"));
    const Tjpeg_AllData_t& stream = program_->hub().transfer().record();
    const auto sent = [&from_ui] {
        QList<QPair<int, QVariant>> list;
        for (const QList<QVariant>& args : from_ui) {
            list << qMakePair(args.at(0).toInt(), args.at(1));
        }
        from_ui.clear();
        return list;
    };
    const QString menu = QStringLiteral("mirror_menu");
    const QString button = QStringLiteral("tool_mirror");

    choose(button, menu, QStringLiteral("menu_mirror"));
    QList<QPair<int, QVariant>> got = sent();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).first, int(UiInteration::UI_SIG_IMAGE_MIRROR_STATUS));
    QCOMPARE(got.at(0).second.toInt(), -1);
    QCOMPARE(display->property("disp_x_scale").toInt(), -1);
    QCOMPARE(int(stream.image_mir_flip), 1);

    choose(button, menu, QStringLiteral("menu_flip"));
    got = sent();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).first, int(UiInteration::UI_SIG_IMAGE_FLIP_STATUS));
    QCOMPARE(got.at(0).second.toInt(), -1);
    QCOMPARE(display->property("disp_y_scale").toInt(), -1);
    QCOMPARE(int(stream.image_mir_flip), 3);

    choose(button, menu, QStringLiteral("menu_rotate"));
    QObject* dialog = program_->object(QStringLiteral("rotate_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->item(QStringLiteral("rotate_0"))->property("checked").toBool());
    QVERIFY(program_->click(QStringLiteral("rotate_90")));
    got = sent();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).first, int(UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE));
    QVERIFY2(got.at(0).second.userType() != QMetaType::QString, got.at(0).second.typeName()); // a number
    QCOMPARE(got.at(0).second.toInt(), 90);
    QCOMPARE(display->property("display_rotate").toInt(), 90);
    QCOMPARE(int(stream.image_rotate), 1); // 90°
    QVERIFY(!left_menu->property("zeroIsChecked").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 15000);

    choose(button, menu, QStringLiteral("menu_reset"));
    got = sent();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).first, int(UiInteration::UI_SIG_IMAGE_STATUS_RESET));
    QCOMPARE(got.at(0).second.toInt(), 0);
    QCOMPARE(display->property("disp_x_scale").toInt(), 1);
    QCOMPARE(display->property("disp_y_scale").toInt(), 1);
    QCOMPARE(display->property("display_rotate").toInt(), 0);
    QCOMPARE(int(stream.image_mir_flip), 0);
    QCOMPARE(int(stream.image_rotate), 0);
    QVERIFY(left_menu->property("zeroIsChecked").toBool());

    // The dialog opened again shows 0° chosen.
    choose(button, menu, QStringLiteral("menu_rotate"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->item(QStringLiteral("rotate_0"))->property("checked").toBool());
    QVERIFY(!program_->item(QStringLiteral("rotate_90"))->property("checked").toBool());
}

// The overlay's alarm limits and the burst limits are in the shown unit: a
// unit change takes them along with the panel's inputs, so a room value
// stays uncoloured (76 °F is under 86 °F, 24.4 °C over 20 °C).
void TestE2eMeasure::alarm_and_burst_limits_follow_the_unit()
{
    QVERIFY(program_->click(QStringLiteral("tool_palette")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("palette_menu"))->property("opened").toBool(), 15000);
    QTest::qWait(100);
    QVERIFY(program_->click(QStringLiteral("palette_WhiteHot")));
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    click_pixel(230, 170);
    QTRY_VERIFY_WITH_TIMEOUT(!result(0, 0).isEmpty(), 20000);
    QVERIFY2(
        result(0, 0).at(1) > 20 && result(0, 0).at(1) < 30, qPrintable(QString::number(result(0, 0).at(1))));

    QVERIFY(program_->click(QStringLiteral("right_menu_toggle")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("alarm_switch"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("alarm_switch")));
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("global_temp_limit").toList().value(0).toBool(), true, 15000);
    QObject* right_menu = program_->object(QStringLiteral("right_menu"));

    const auto limits = [this] {
        const QVariantList l = painter()->property("global_temp_limit").toList();
        return QList<double> { l.value(1).toDouble(), l.value(2).toDouble() };
    };
    const auto burst = [right_menu] {
        const QVariantList l = right_menu->property("auto_snap_temp").toList();
        return QList<double> { l.value(0).toDouble(), l.value(1).toDouble() };
    };
    const auto coloured = [this] {
        const QVariantList r = painter()->property("tempResult").toList().value(0).toList().value(0).toList();
        const QImage image = program_->grab();
        int count = 0;
        for (int at : { 3, 5 }) { // beside the lowest's and the highest's marker
            const QPoint marker = program_->at_pixel(r.value(at).toDouble(), r.value(at + 1).toDouble());
            const QRect box(marker.x() - 60, marker.y() - 20, 120, 40);
            count += red_pixels(image, box) + blue_pixels(image, box);
        }
        return count;
    };
    QTest::qWait(300);
    const int before = coloured();

    const struct
    {
        const char* radio;
        const char* unit;
        QList<double> alarm;
        QList<double> burst;
        double room; // the room in this unit
    } steps[] = {
        { "unit_1", "℉", { 86, 68 }, { 86, 77 }, 77 },
        { "unit_2", "K", { 303.15, 293.15 }, { 303.15, 298.15 }, 298.15 },
        { "unit_0", "℃", { 30, 20 }, { 30, 25 }, 25 },
    };
    for (const auto& step : steps) {
        open_settings();
        pick_unit(QLatin1String(step.radio), QString::fromUtf8(step.unit));
        close_settings();
        QCOMPARE(limits(), step.alarm);
        QCOMPARE(burst(), step.burst);
        QCOMPARE(program_->item(QStringLiteral("alarm_upper_input"))->property("text").toDouble(),
            step.alarm.at(0));
        // A fresh result in the new unit, then the picture: no alarm colour.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(painter()
                                          ->property("tempResult")
                                          .toList()
                                          .value(0)
                                          .toList()
                                          .value(0)
                                          .toList()
                                          .value(1)
                                          .toDouble()
                                     - step.room)
                < 8,
            20000);
        QTest::qWait(300);
        QVERIFY2(coloured() <= before + 5, step.unit);
    }
}

// The dialog's temperatures are stored in the unit shown; after a restart in
// that unit the dialog shows them again and the core gets them in ℃.
void TestE2eMeasure::environment_survives_a_restart_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("unit");
    QTest::newRow("celsius") << QStringLiteral("unit_0") << QStringLiteral("℃");
    QTest::newRow("fahrenheit") << QStringLiteral("unit_1") << QStringLiteral("℉");
    QTest::newRow("kelvin") << QStringLiteral("unit_2") << QStringLiteral("K");
}

void TestE2eMeasure::environment_survives_a_restart()
{
    QFETCH(QString, radio);
    QFETCH(QString, unit);
    const auto celsius = [&unit](double v) {
        return unit == QStringLiteral("℉") ? (v - 32) / 1.8 : unit == QStringLiteral("K") ? v - 273.15 : v;
    };
    open_settings();
    if (radio != QStringLiteral("unit_0")) {
        pick_unit(radio, unit);
    }
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    click_slider(QStringLiteral("atmos_slider"), 0.75);
    click_slider(QStringLiteral("ref_slider"), 0.3);
    const double atmos = popup->property("atmos").toDouble();
    const double ref = popup->property("ref").toDouble();
    QVERIFY2(qAbs(celsius(atmos) - 25) > 5 && qAbs(celsius(ref) - 25) > 5,
        qPrintable(QStringLiteral("%1 %2").arg(atmos).arg(ref)));
    close_settings();

    program_.reset(); // the window's settings are written as it closes
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QCOMPARE(program_->object(QStringLiteral("painter"))->property("temp_unit").toString(), unit);
    popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY2(qAbs(popup->property("atmos").toDouble() - atmos) < 0.01,
        qPrintable(popup->property("atmos").toString()));
    QVERIFY2(
        qAbs(popup->property("ref").toDouble() - ref) < 0.01, qPrintable(popup->property("ref").toString()));
    temperature_namespace::env_param_t env {};
    program_->hub().temperature().get_env_params(&env);
    QVERIFY2(qAbs(env.ta - celsius(std::round(atmos * 10) / 10)) < 0.06, qPrintable(QString::number(env.ta)));
    QVERIFY2(qAbs(env.tu - celsius(std::round(ref * 10) / 10)) < 0.06, qPrintable(QString::number(env.tu)));
}

// The humidity the dialog shows at a first start is the one the core, a new
// shape's record and the report's conditions carry.
void TestE2eMeasure::humidity_shown_is_used_from_the_start()
{
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    const double shown = popup->property("hum").toDouble() / 100;
    QCOMPARE(shown, 0.45);
    temperature_namespace::env_param_t env {};
    program_->hub().temperature().get_env_params(&env);
    QCOMPARE(double(env.hum), double(float(shown)));
    QCOMPARE(painter()
                 ->property("items_env_params")
                 .toMap()
                 .value(QStringLiteral("global0"))
                 .toList()
                 .value(2)
                 .toDouble(),
        shown);

    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    click_pixel(230, 170);
    const auto record = [&from_ui] {
        for (const QList<QVariant>& args : from_ui) {
            const QVariantMap m = args.at(1).toMap();
            if (args.at(0).toInt() == int(UiInteration::UI_CMD_SIG_SET_TEMP_POS)
                && m.contains(QStringLiteral("env"))) {
                return m.value(QStringLiteral("env")).toList();
            }
        }
        return QVariantList();
    };
    QTRY_VERIFY_WITH_TIMEOUT(record().size() >= 5, 15000);
    QCOMPARE(record().at(4).toDouble(), shown); // [kind, index, distance, emissivity, humidity, ...]
}

// The dialog's temperature sliders through unit changes: in every unit each
// handle stands where its value lies on the slider's range, a press on the
// handle keeps the value, and round trips leave the temperatures, the file
// and what the core gets after a restart as they were.
void TestE2eMeasure::temperature_sliders_follow_the_unit_data()
{
    QTest::addColumn<double>("atmos_share"); // where the slider is clicked first; none when negative
    QTest::addColumn<double>("ref_share");
    QTest::addColumn<QStringList>("walk"); // the unit radios in turn
    QTest::newRow("defaults, C F K C") << -1.0 << -1.0 << QStringList { "unit_1", "unit_2", "unit_0" };
    QTest::newRow("defaults, C K C K C")
        << -1.0 << -1.0 << QStringList { "unit_2", "unit_0", "unit_2", "unit_0" };
    QTest::newRow("moved, C K F C") << 0.8 << 0.3 << QStringList { "unit_2", "unit_1", "unit_0" };
}

void TestE2eMeasure::temperature_sliders_follow_the_unit()
{
    QFETCH(double, atmos_share);
    QFETCH(double, ref_share);
    QFETCH(QStringList, walk);
    const QMap<QString, QString> units { { "unit_0", "℃" }, { "unit_1", "℉" }, { "unit_2", "K" } };
    struct Slider
    {
        const char* name;
        const char* shown; // the dialog's value in the unit shown
        double low; // range in ℃
        double high;
        float temperature_namespace::env_param_t::*core;
    };
    const Slider sliders[] = { { "atmos_slider", "atmos", -10, 55, &temperature_namespace::env_param_t::ta },
        { "ref_slider", "ref", -20, 550, &temperature_namespace::env_param_t::tu } };
    const auto core = [this] {
        temperature_namespace::env_param_t env {};
        program_->hub().temperature().get_env_params(&env);
        return env;
    };
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    open_settings();
    if (atmos_share >= 0) {
        click_slider(QStringLiteral("atmos_slider"), atmos_share);
        click_slider(QStringLiteral("ref_slider"), ref_share);
    }
    // What the core got, in ℃ as the dialog shows it now.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(core().ta - popup->property("atmos").toDouble()) < 1e-4
            && qAbs(core().tu - popup->property("ref").toDouble()) < 1e-4,
        15000);
    const float held[] = { core().ta, core().tu };
    if (atmos_share >= 0) {
        QVERIFY2(qAbs(held[0] - 25) > 5 && qAbs(held[1] - 25) > 5,
            qPrintable(QStringLiteral("%1 %2").arg(held[0]).arg(held[1])));
    }

    for (const QString& radio : walk) {
        const QString unit = units.value(radio);
        pick_unit(radio, unit);
        QVERIFY(program_->wait_for_frames()); // the dialog is drawn in the new unit
        for (int i = 0; i < 2; ++i) {
            const Slider& s = sliders[i];
            const QString step = unit + QLatin1Char(' ') + QLatin1String(s.name);
            const double value = in_unit(unit, held[i]);
            QVERIFY2(qAbs(popup->property(s.shown).toDouble() - value) < 1e-4,
                qPrintable(step + QStringLiteral(" shows %1").arg(popup->property(s.shown).toDouble())));
            QQuickItem* slider = program_->item(QString::fromLatin1(s.name));
            QVERIFY(slider);
            const double from = slider->property("from").toDouble();
            const double to = slider->property("to").toDouble();
            QVERIFY2(qAbs(from - in_unit(unit, s.low)) < 1e-9 && qAbs(to - in_unit(unit, s.high)) < 1e-9,
                qPrintable(step + QStringLiteral(" range %1 to %2").arg(from).arg(to)));
            // The handle stands where the value lies on the range.
            const double share = (value - from) / (to - from);
            QVERIFY2(qAbs(slider->property("position").toDouble() - share) < 1e-5,
                qPrintable(step
                    + QStringLiteral(" at %1, value at %2")
                          .arg(slider->property("position").toDouble())
                          .arg(share)));
            QQuickItem* handle = slider->property("handle").value<QQuickItem*>();
            QVERIFY(handle);
            const double travel = slider->property("availableWidth").toDouble() - handle->width();
            QVERIFY2(qAbs(handle->x() - slider->property("leftPadding").toDouble() - share * travel) < 0.5,
                qPrintable(step + QStringLiteral(" handle at %1").arg(handle->x())));
            // A press where the handle is drawn keeps the value.
            const QPoint at
                = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
            QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWait(50);
            QCOMPARE(core().*s.core, held[i]);
            QVERIFY2(qAbs(popup->property(s.shown).toDouble() - value) < 1e-4,
                qPrintable(
                    step + QStringLiteral(" pressed, shows %1").arg(popup->property(s.shown).toDouble())));
        }
    }
    close_settings();

    program_.reset(); // the window's settings are written as it closes
    {
        QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        QVERIFY2(qAbs(file.value(QStringLiteral("atmos_temp_value")).toDouble() - held[0]) < 1e-4,
            qPrintable(file.value(QStringLiteral("atmos_temp_value")).toString()));
        QVERIFY2(qAbs(file.value(QStringLiteral("ref_temp_value")).toDouble() - held[1]) < 1e-4,
            qPrintable(file.value(QStringLiteral("ref_temp_value")).toString()));
    }
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QCOMPARE(core().ta, held[0]);
    QCOMPARE(core().tu, held[1]);
}

// A slider takes what the user does with it: a short drag ends where it is
// released, a press beside the handle sets the value there, the keys step it,
// and the dialog stays where it is while its values change width.
void TestE2eMeasure::sliders_are_set_precisely()
{
    open_settings();
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QQuickItem* ref = program_->item(QStringLiteral("ref_slider"));
    QVERIFY(ref);
    QQuickItem* handle = ref->property("handle").value<QQuickItem*>();
    QVERIFY(handle);
    QQuickWindow* window = program_->window();
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    const double shown = popup->property("ref").toDouble();
    const QPoint centre = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // The value under a point of the slider, to a tenth as the dialog takes it.
    const auto value_at = [ref, handle](const QPoint& scene) {
        const double x = ref->mapFromScene(QPointF(scene)).x() - ref->property("leftPadding").toDouble();
        const double travel = ref->property("availableWidth").toDouble() - handle->width();
        const double from = ref->property("from").toDouble();
        const double to = ref->property("to").toDouble();
        const double share = qBound(0.0, (x - handle->width() / 2) / travel, 1.0);
        return std::round((from + share * (to - from)) * 10) / 10;
    };
    const auto drag = [window](QPoint from, int dx) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= dx * (dx < 0 ? -1 : 1); ++i) {
            QTest::mouseMove(window, from + QPoint(dx < 0 ? -i : i, 0), 5);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0), 5);
        QTest::qWait(50);
    };

    // A press on the handle that moves less than a drag keeps the value.
    drag(centre, threshold / 2);
    QCOMPARE(popup->property("ref").toDouble(), shown);

    // A drag just past the drag distance ends where it is released; the
    // dialog does not move though the value's text grows.
    const double popup_x = popup->property("x").toDouble();
    const QPoint released = centre - QPoint(threshold + 2, 0);
    drag(centre, -(threshold + 2));
    QTRY_COMPARE_WITH_TIMEOUT(popup->property("ref").toDouble(), value_at(released), 5000);
    QVERIFY2(popup->property("ref").toDouble() < shown - 1, qPrintable(popup->property("ref").toString()));
    QCOMPARE(popup->property("x").toDouble(), popup_x);

    // The keys step the slider with focus (the one just pressed): an arrow
    // by its step, Page Up and Down by ten.
    const double after_drag = popup->property("ref").toDouble();
    program_->key(Qt::Key_Right);
    QTRY_COMPARE_WITH_TIMEOUT(
        popup->property("ref").toDouble(), std::round((after_drag + 0.1) * 10) / 10, 5000);
    program_->key(Qt::Key_PageUp);
    QTRY_COMPARE_WITH_TIMEOUT(
        popup->property("ref").toDouble(), std::round((after_drag + 1.1) * 10) / 10, 5000);
    program_->key(Qt::Key_PageDown);
    program_->key(Qt::Key_Left);
    QTRY_COMPARE_WITH_TIMEOUT(popup->property("ref").toDouble(), after_drag, 5000);
    QCOMPARE(popup->property("x").toDouble(), popup_x);

    // From 95 % a press at the end of the track, beside the handle, is 100 %.
    QQuickItem* ems = program_->item(QStringLiteral("ems_slider"));
    QVERIFY(ems);
    QCOMPARE(popup->property("ems").toDouble(), 95.0);
    const QPoint end = ems->mapToScene(QPointF(ems->width() - 2, ems->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, end);
    QTRY_COMPARE_WITH_TIMEOUT(popup->property("ems").toDouble(), 100.0, 5000);
    temperature_namespace::env_param_t env {};
    QTRY_VERIFY_WITH_TIMEOUT(
        (program_->hub().temperature().get_env_params(&env), qAbs(env.ems - 1.0f) < 1e-6f), 5000);
    close_settings();
}

// Stored environment values that no slider takes give way to the defaults,
// each with a warning: the core, the dialog and the file get the defaults,
// and the dialog opens without errors.
void TestE2eMeasure::stored_environment_is_checked_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("stored"); // distance, emissivity, humidity, atmospheric, reflected
    QTest::newRow("out of range and huge")
        << QStringLiteral("℃") << QStringList { "-1", "100000", "-45", "1e308", "inf" };
    QTest::newRow("no numbers") << QStringLiteral("℃") << QStringList { "nan", "abc", "", "-inf", "25,5" };
    QTest::newRow("kelvin values in the range of degrees")
        << QStringLiteral("K") << QStringList { "5.01", "0", "101", "25", "1000" };
}

void TestE2eMeasure::stored_environment_is_checked()
{
    QFETCH(QString, unit);
    QFETCH(QStringList, stored);
    const QStringList keys { "dist_value", "ems_value", "hum_value", "atmos_temp_value", "ref_temp_value" };
    program_.reset();
    {
        QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        file.setValue(QStringLiteral("temp_unit_value"), unit);
        for (int i = 0; i < keys.size(); ++i) {
            file.setValue(keys.at(i), stored.at(i));
        }
    }
    g_warnings.clear();
    g_previous_handler = qInstallMessageHandler(record_warnings);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previous_handler); });
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    temperature_namespace::env_param_t env {};
    program_->hub().temperature().get_env_params(&env);
    QCOMPARE(env.dist, 0.25f);
    QCOMPARE(env.ems, 0.95f);
    QCOMPARE(env.hum, 0.45f);
    QCOMPARE(env.ta, 25.0f);
    QCOMPARE(env.tu, 25.0f);
    for (const QString& key : keys) {
        QVERIFY2(!g_warnings.filter(QLatin1Char('"') + key + QLatin1Char('"')).isEmpty(), qPrintable(key));
    }
    g_warnings.clear();
    open_settings();
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QCOMPARE(popup->property("atmos").toDouble(), in_unit(unit, 25));
    QVERIFY2(
        g_warnings.filter(QStringLiteral("Error")).isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    close_settings();
    program_.reset();

    QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
    const QList<double> defaults { 0.25, 95, 45, in_unit(unit, 25), in_unit(unit, 25) };
    for (int i = 0; i < keys.size(); ++i) {
        bool ok = false;
        const double kept = file.value(keys.at(i)).toString().toDouble(&ok);
        QVERIFY2(ok && qAbs(kept - defaults.at(i)) < 1e-9,
            qPrintable(keys.at(i) + QLatin1Char(' ') + file.value(keys.at(i)).toString()));
    }
}

namespace {

// Counts the debug lines that carry one of some texts, for as long as it
// lives (one counter at a time).
class LineCounter
{
public:
    explicit LineCounter(const QStringList& texts)
    {
        texts_() = texts;
        counts_() = QVector<int>(texts.size(), 0);
        previous_() = qInstallMessageHandler(&LineCounter::handle);
    }
    explicit LineCounter(const QString& text)
        : LineCounter(QStringList { text })
    {
    }
    ~LineCounter() { qInstallMessageHandler(previous_()); }
    int count(int which = 0) const { return counts_().value(which); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        for (int i = 0; i < texts_().size(); ++i) {
            if (message.contains(texts_().at(i))) {
                ++counts_()[i];
            }
        }
        previous_()(type, context, message);
    }
    static QStringList& texts_()
    {
        static QStringList texts;
        return texts;
    }
    static QVector<int>& counts_()
    {
        static QVector<int> counts;
        return counts;
    }
    static QtMessageHandler& previous_()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
};

} // namespace

// A rectangle around the hot spot at emissivity 0.01 cannot be corrected:
// it shows the value as out of range, the user is told so once, and the log
// says it once rather than with every result.
void TestE2eMeasure::uncorrected_value_is_told_once()
{
    QVERIFY(program_->draw_rect(176, 32, 210, 64));
    QTRY_VERIFY_WITH_TIMEOUT(!result(2, 0).isEmpty(), 20000);
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    LineCounter failures(QStringLiteral("DISTANCE TEMP CORRECT FAILED"));

    // The shape's own settings, as the user opens them: a right click.
    QTest::mouseClick(program_->window(), Qt::RightButton, Qt::NoModifier, program_->at_pixel(193, 48));
    QObject* popup = program_->object(QStringLiteral("painter_settings_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("shape_ems_input")));
    program_->key(Qt::Key_A, Qt::ControlModifier);
    program_->key(Qt::Key_1); // per cent
    QTRY_COMPARE_WITH_TIMEOUT(program_->item(QStringLiteral("shape_ems_input"))->property("text").toString(),
        QStringLiteral("1"), 15000);
    QVERIFY(program_->click(QStringLiteral("painter_settings_popup_confirm")));

    const QString told = QStringLiteral("Correction failed, shown as out of range: R0");
    QObject* toast = program_->object(QStringLiteral("toast"));
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(), told, 15000);
    // No reading stands in for the hot spot: it lies beyond the table.
    QTRY_VERIFY_WITH_TIMEOUT(std::isinf(result(2, 0).value(1)) && result(2, 0).value(1) > 0, 15000);

    // Several more results later: still one toast and one log line.
    const int results_then = thermiqa_test::count_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS);
    QTRY_VERIFY_WITH_TIMEOUT(
        thermiqa_test::count_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS) >= results_then + 4, 30000);
    QCOMPARE(thermiqa_test::values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST).count(told), 1);
    QCOMPARE(failures.count(), 1);
}

namespace {

// The texts the overlay drew last.
QStringList drawn_texts(QObject* painter)
{
    QStringList texts;
    for (const QVariant& box : painter->property("text_boxes").toList()) {
        texts << box.toMap().value(QStringLiteral("text")).toString();
    }
    return texts;
}

// A colour-bar or isotherm bound in raw units as the reading in degrees.
double reading_of(uint16_t raw)
{
    return raw / 16.0 - 273.15;
}

} // namespace

// At emissivity 50 % and a reflection of 140 ℃ the hot spot corrects (to
// about -26 ℃) while the room lies below the table's -50 ℃. The room's point
// and the whole picture's lowest show "< -50.0℃", never a reading; the colour
// bar spans what is measured, the table's limit to the hot spot; the toast
// says what is shown and the log tells each failure once. The stretch over
// that span works on the readings behind it, with the values beyond the table
// at its lower end: the picture keeps its colours.
void TestE2eMeasure::uncorrectable_value_is_shown_out_of_range()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    const auto results_sent = [&to_ui] {
        int n = 0;
        for (const QList<QVariant>& args : to_ui) {
            n += args.at(0).toInt() == int(UiInteration::UI_CMD_SIG_SET_TEMP_POS) ? 1 : 0;
        }
        return n;
    };
    LineCounter lines(QStringList {
        QStringLiteral("DISTANCE TEMP CORRECT FAILED"), QStringLiteral("search image limit failed!") });

    // The environment new shapes are measured with, as the settings' sliders set it.
    QObject* env_popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY(QMetaObject::invokeMethod(
        env_popup, "change", Q_ARG(QVariant, QStringLiteral("ems")), Q_ARG(QVariant, 50)));
    QVERIFY(QMetaObject::invokeMethod(
        env_popup, "change", Q_ARG(QVariant, QStringLiteral("ref")), Q_ARG(QVariant, 140)));
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    click_pixel(192, 48); // P0, the hot spot
    click_pixel(230, 170); // P1, the room

    const auto below = [](double v) { return std::isinf(v) && v < 0; };
    QTRY_VERIFY_WITH_TIMEOUT(below(result(0, 1).value(0)), 20000);
    const double hot = result(0, 0).value(1);
    QVERIFY2(hot > -40 && hot < -10, qPrintable(QString::number(hot)));
    QVERIFY(below(result(0, 1).value(1)));
    QVERIFY(below(result(5, 0).value(0)));
    QCOMPARE(result(5, 0).value(1), hot);
    QTRY_VERIFY_WITH_TIMEOUT(drawn_texts(painter()).contains(QString::fromUtf8("< -50.0°C")), 15000);
    QVERIFY2(drawn_texts(painter()).contains(QString::number(hot, 'f', 1) + QString::fromUtf8("°C")),
        qPrintable(drawn_texts(painter()).join(QLatin1Char('|'))));

    QObject* bar = program_->object(QStringLiteral("pseudo_color_bar"));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(bar->property("lowest_temp").toDouble() - -50.0) < 0.05, 15000);
    QCOMPARE(bar->property("highest_temp").toDouble(), hot);

    // P1 and the whole picture are told once each: in one toast when they
    // fail in the same statistics frame, in two when the frames fall apart.
    const QString prefix = QStringLiteral("Correction failed, shown as out of range: ");
    const auto told_names = [&to_ui, &prefix] {
        QStringList names;
        for (const QList<QVariant>& args : to_ui) {
            if (args.at(0).toInt() != int(UiInteration::UI_SIG_COMMON_TOAST)) {
                continue;
            }
            const QVariant value = args.at(1);
            const QString text = value.type() == QVariant::Map
                ? value.toMap().value(QStringLiteral("outcome")).toString()
                : value.toString();
            if (text.startsWith(prefix)) {
                names << text.mid(prefix.size()).split(QStringLiteral(", "));
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(
        told_names(), (QStringList { QStringLiteral("P1"), QStringLiteral("whole picture") }), 15000);

    choose(
        QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), QStringLiteral("temp_bar_stretch"));
    // The stretch's upper bound is the hot spot's reading, not -26 ℃ read as a reading.
    QTRY_VERIFY_WITH_TIMEOUT(
        qAbs(reading_of(program_->hub().color_bar().span_high()) - kHotCelsius) < kTolerance, 15000);
    const int results_then = results_sent();
    QTRY_VERIFY_WITH_TIMEOUT(results_sent() >= results_then + 3, 30000);
    QCOMPARE(lines.count(0), 2); // P1 and the whole picture, once each
    QCOMPARE(lines.count(1), 0);
    const double share
        = thermiqa_test::coloured_share(program_->grab_item(program_->item(QStringLiteral("display"))));
    QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
}

// Isothermal mode with the span typed as 30..90 ℃ (above the frame's
// highest): the handles show 30.0 and 90.0, and picking another palette
// keeps the isotherm and its span.
void TestE2eMeasure::palette_keeps_the_isotherm()
{
    choose(QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), QStringLiteral("temp_bar_iso"));
    QObject* bar = program_->object(QStringLiteral("pseudo_color_bar"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->property("visible").toBool(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(bar->property("highest_temp").toDouble() < 90.0, 15000);
    QVERIFY(program_->click(QStringLiteral("color_bar_lock")));
    QTRY_VERIFY_WITH_TIMEOUT(!bar->property("locked").toBool(), 15000);
    QVERIFY(program_->click(QStringLiteral("color_bar_edit")));
    QObject* popup = program_->object(QStringLiteral("color_bar_edit_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    const auto type = [this](const QString& input, const QList<Qt::Key>& keys) {
        QVERIFY(program_->click(input));
        program_->key(Qt::Key_A, Qt::ControlModifier);
        for (const Qt::Key key : keys) {
            program_->key(key);
        }
    };
    type(QStringLiteral("color_bar_high_input"), { Qt::Key_9, Qt::Key_0 });
    type(QStringLiteral("color_bar_low_input"), { Qt::Key_3, Qt::Key_0 });
    QVERIFY(program_->click(QStringLiteral("color_bar_edit_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);

    const IsothermColor& isotherm = program_->hub().isotherm_color();
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(reading_of(isotherm.span_high()) - 90.0) < kTolerance, 15000);
    const uint16_t low = isotherm.span_low();
    const uint16_t high = isotherm.span_high();
    QVERIFY(qAbs(reading_of(low) - 30.0) < kTolerance);

    LineCounter spans(QStringLiteral("span from"));
    choose(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"), QStringLiteral("palette_Rainbow"));
    QTRY_COMPARE_WITH_TIMEOUT(
        bar->property("gradient").toString(), QStringLiteral("qrc:/image/palette/Rainbow.png"), 15000);
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(spans.count(), 0);
    QVERIFY(isotherm.is_enabled());
    QCOMPARE(isotherm.span_low(), low);
    QCOMPARE(isotherm.span_high(), high);
    QVERIFY(bar->property("pseudo_mode").toBool());
    QObject* low_handle = program_->object(QStringLiteral("color_bar_low_handle"));
    QObject* high_handle = program_->object(QStringLiteral("color_bar_high_handle"));
    QVERIFY(low_handle && high_handle);
    QCOMPARE(low_handle->property("value").toDouble(), 30.0);
    QCOMPARE(high_handle->property("value").toDouble(), 90.0);
}

void TestE2eMeasure::refused_shape_is_named_in_the_language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("toast");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("Rectangle: The drawing is not legal");
    QTest::newRow("German") << QStringLiteral("Deutsch")
                            << QStringLiteral("Rechteck: Die Zeichnung ist ungültig");
    QTest::newRow("Russian") << QStringLiteral("Русский")
                             << QStringLiteral("Прямоугольник: недопустимая фигура");
    QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("矩形：描画が無効です");
}

// A rectangle pressed and released at one place is refused with a toast
// that names it as the tool bar does, in the window's language.
void TestE2eMeasure::refused_shape_is_named_in_the_language()
{
    QFETCH(QString, language);
    QFETCH(QString, toast);
    program_.reset();
    SimControl::reset_both();
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setValue(QStringLiteral("Lang/CurLanguage"), language);
    }
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::OverlaySized));
    QVERIFY(program_->click(QStringLiteral("tool_rect")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("rect"), 15000);
    QVERIFY(program_->wait_for_frames());
    QTest::mousePress(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->at_pixel(100, 100));
    QTest::mouseRelease(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->at_pixel(100, 100));
    QObject* shown = program_->object(QStringLiteral("toast"));
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown->property("text").toString(), toast, 15000);
    QVERIFY(painter()->property("typeRecord").toList().isEmpty());
}

void TestE2eMeasure::unusable_table_shows_the_readings_data()
{
    QTest::addColumn<bool>("truncated");
    QTest::newRow("no tau_bin folder") << false;
    QTest::newRow("tables cut short") << true;
}

// Without a usable correction table every shape and the whole picture show
// what the camera reads, and the user is told once why the values are
// uncorrected; nothing is called out of range.
void TestE2eMeasure::unusable_table_shows_the_readings()
{
    QFETCH(bool, truncated);
    program_.reset();
    SimControl::reset_both();
    QVERIFY(QDir().rename(QStringLiteral("tau_bin"), QStringLiteral("tau_bin.kept")));
    QString told
        = QStringLiteral("No correction table was found in %1: the values shown are uncorrected")
              .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("tau_bin"))));
    if (truncated) {
        QVERIFY(QDir().mkdir(QStringLiteral("tau_bin")));
        for (const QString& name :
            { QStringLiteral("tau_high_gain.bin"), QStringLiteral("tau_low_gain.bin") }) {
            QFile whole(QStringLiteral("tau_bin.kept/") + name);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QFile cut(QStringLiteral("tau_bin/") + name);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            QVERIFY(cut.write(whole.read(whole.size() * 2 / 3)) > 0);
        }
        told = QStringLiteral("The correction table %1 cannot be used: the values shown are uncorrected")
                   .arg(QDir::toNativeSeparators(
                       QDir::current().absoluteFilePath(QStringLiteral("tau_bin/tau_high_gain.bin"))));
    }
    LineCounter rejected(QStringLiteral("table rejected"));
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QCOMPARE(rejected.count() > 0, truncated);
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::OverlaySized));

    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    click_pixel(192, 48); // the hot spot
    QVERIFY(program_->draw_rect(200, 150, 240, 180)); // the room
    QTRY_VERIFY_WITH_TIMEOUT(!result(2, 0).isEmpty() && !result(0, 0).isEmpty(), 20000);
    // The readings themselves: the hot spot near 80 ℃, the room near 25 ℃.
    QVERIFY2(qAbs(result(0, 0).value(1) - kHotCelsius) < kTolerance,
        qPrintable(QString::number(result(0, 0).value(1))));
    QVERIFY2(qAbs(result(2, 0).value(0) - kRoomCelsius) < kTolerance,
        qPrintable(QString::number(result(2, 0).value(0))));
    QVERIFY(std::isfinite(result(5, 0).value(0)) && std::isfinite(result(5, 0).value(1)));
    QTRY_VERIFY_WITH_TIMEOUT(!drawn_texts(painter()).isEmpty(), 15000);
    for (const QString& text : drawn_texts(painter())) {
        QVERIFY2(!text.contains(QStringLiteral("---")) && !text.contains(QLatin1Char('<'))
                && !text.contains(QLatin1Char('>')),
            qPrintable(text));
    }
    QObject* toast = program_->object(QStringLiteral("toast"));
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(), told, 15000);

    // Several results later: told once, and no value said to be out of range.
    const int results_then = thermiqa_test::count_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS);
    QTRY_VERIFY_WITH_TIMEOUT(
        thermiqa_test::count_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS) >= results_then + 4, 30000);
    QCOMPARE(thermiqa_test::values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST).count(told), 1);
    for (const QVariant& text : thermiqa_test::values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST)) {
        QVERIFY2(
            !text.toString().startsWith(QStringLiteral("Correction failed")), qPrintable(text.toString()));
    }
}

// A colour-bar span that no pixel reaches leaves the picture black with
// every frame; the warning pair is logged once for that span, and once more
// for the next one, not with every frame.
void TestE2eMeasure::failed_stretch_is_logged_once()
{
    LineCounter lines(
        QStringList { QStringLiteral("the range of color bar is out of the range of temp data!"),
            QStringLiteral("search image limit failed!") });
    choose(
        QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), QStringLiteral("temp_bar_stretch"));
    QVERIFY(program_->click(QStringLiteral("color_bar_lock")));
    QObject* bar = program_->object(QStringLiteral("pseudo_color_bar"));
    QTRY_VERIFY_WITH_TIMEOUT(!bar->property("locked").toBool(), 15000);
    // 300..400 ℃: far above the scene's hottest pixel.
    type_bar_span({ Qt::Key_4, Qt::Key_0, Qt::Key_0 }, { Qt::Key_3, Qt::Key_0, Qt::Key_0 });
    QTRY_VERIFY_WITH_TIMEOUT(lines.count(1) > 0, 15000);
    uint32_t frames = program_->hub().frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().frame_count() > frames + 60, 30000);
    QVERIFY(program_->wait_for_frames());
    const double share
        = thermiqa_test::coloured_share(program_->grab_item(program_->item(QStringLiteral("display"))));
    QVERIFY2(share < 0.05, qPrintable(QString::number(share))); // the black picture
    QCOMPARE(lines.count(0), 1);
    QCOMPARE(lines.count(1), 1);

    // Another span beyond the scene, below its coldest pixel: logged once more.
    type_bar_span({ Qt::Key_Minus, Qt::Key_1 }, { Qt::Key_Minus, Qt::Key_9 });
    QTRY_VERIFY_WITH_TIMEOUT(lines.count(1) > 1, 15000);
    frames = program_->hub().frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().frame_count() > frames + 60, 30000);
    QCOMPARE(lines.count(0), 2);
    QCOMPARE(lines.count(1), 2);
}

// A snapshot taken in Sepia at a reflected 134.8 ℃ (more than the record
// keeps), opened once as it was taken and once after the live settings
// changed (emissivity 32 %, reflected 427 ℃, contrast, Rainbow, the colour
// bar unlocked in stretch mode over 30..90 ℃, low gain): both openings show
// the same picture, neither of them black, the same values and the same
// conditions for its report, the record's own (its preset reflected 25 ℃ for
// the value it could not keep).
void TestE2eMeasure::opened_snapshot_keeps_to_its_record()
{
    for (const QString& old : thermiqa_test::album_files(QStringLiteral("Cap_*.jpg"))) {
        QFile::remove(QStringLiteral("album/") + old);
    }
    QObject* env_popup = program_->object(QStringLiteral("env_settings_popup"));
    const auto set_env = [env_popup](const char* key, double value) {
        QVERIFY(QMetaObject::invokeMethod(
            env_popup, "change", Q_ARG(QVariant, QString::fromLatin1(key)), Q_ARG(QVariant, value)));
    };
    set_env("ref", 134.8);
    choose(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"), QStringLiteral("palette_Sepia"));
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    click_pixel(192, 48);
    QTRY_VERIFY_WITH_TIMEOUT(!result(0, 0).isEmpty(), 20000);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 15000);
    const QString snapshot = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).first();

    UiInteration* relay = program_->hub().get_ui_interation();
    QObject* toast = program_->object(QStringLiteral("toast"));
    struct seen_t
    {
        QVariantList results;
        QImage picture;
    };
    const auto open_and_look = [&](seen_t* seen) {
        QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
        open_from_album(snapshot);
        const auto results_sent = [&to_ui] {
            int n = 0;
            for (const QList<QVariant>& args : to_ui) {
                n += args.at(0).toInt() == int(UiInteration::UI_CMD_SIG_SET_TEMP_POS) ? 1 : 0;
            }
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(results_sent() >= 3, 30000);
        // What the toasts said has gone and none follows (the live camera's
        // last notices come one after the other): the picture alone is
        // compared.
        const auto quiet = [toast] {
            return !toast->property("visible").toBool() && toast->property("waiting").toList().isEmpty();
        };
        for (int i = 0; i < 10; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(quiet(), 20000);
            QVERIFY(program_->wait_for_frames());
            if (quiet()) {
                break;
            }
        }
        QVERIFY(quiet());
        const QVariantList all = painter()->property("tempResult").toList();
        for (const int kind : { 0, 5 }) {
            const QVariantList first = all.value(kind).toList().value(0).toList();
            QVERIFY(first.size() >= 3);
            seen->results << first.mid(0, 3);
        }
        // The conditions its report states.
        seen->results << painter()
                             ->property("items_env_params")
                             .toMap()
                             .value(QStringLiteral("global0"))
                             .toList()
                             .mid(0, 5);
        seen->picture = program_->grab_item(program_->item(QStringLiteral("display")))
                            .convertToFormat(QImage::Format_RGB32);
    };
    seen_t as_taken;
    open_and_look(&as_taken);

    // The live camera again, its settings changed.
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::OverlaySized));
    set_env("ems", 32);
    set_env("ref", 427);
    set_env("contrast", 250);
    choose(QStringLiteral("tool_palette"), QStringLiteral("palette_menu"), QStringLiteral("palette_Rainbow"));
    choose(
        QStringLiteral("tool_temp_bar"), QStringLiteral("temp_bar_menu"), QStringLiteral("temp_bar_stretch"));
    QVERIFY(program_->click(QStringLiteral("color_bar_lock")));
    QTRY_VERIFY_WITH_TIMEOUT(
        !program_->object(QStringLiteral("pseudo_color_bar"))->property("locked").toBool(), 15000);
    type_bar_span({ Qt::Key_9, Qt::Key_0 }, { Qt::Key_3, Qt::Key_0 });
    QVERIFY(program_->click(QStringLiteral("btn_set_gain")));
    QTRY_COMPARE_WITH_TIMEOUT(int(program_->hub().temperature().gain_mode()), 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !program_->object(QStringLiteral("popup_set_gain"))->property("visible").toBool(), 15000);
    seen_t after_changes;
    open_and_look(&after_changes);

    QCOMPARE(after_changes.picture.size(), as_taken.picture.size());
    int differing = 0;
    for (int y = 0; y < as_taken.picture.height(); ++y) {
        for (int x = 0; x < as_taken.picture.width(); ++x) {
            const QRgb a = as_taken.picture.pixel(x, y);
            const QRgb b = after_changes.picture.pixel(x, y);
            differing
                += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 12;
        }
    }
    const int pixels = as_taken.picture.width() * as_taken.picture.height();
    QVERIFY2(differing < pixels / 200, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(pixels)));
    int black = 0;
    for (int y = 0; y < as_taken.picture.height(); ++y) {
        for (int x = 0; x < as_taken.picture.width(); ++x) {
            const QRgb c = as_taken.picture.pixel(x, y);
            black += qMax(qRed(c), qMax(qGreen(c), qBlue(c))) < 24 ? 1 : 0;
        }
    }
    QVERIFY2(black < pixels / 4, qPrintable(QStringLiteral("%1 of %2 black").arg(black).arg(pixels)));
    QCOMPARE(after_changes.results, as_taken.results);
    QCOMPARE(as_taken.results.last().toDouble(), 25.0); // the reflected temperature
}

QTEST_MAIN(TestE2eMeasure)
#include "tst_e2e_measure.moc"
