// What a person sees in the real main window, in several languages and
// sizes: bars and buttons keep their whole texts, popup messages stay clear
// of the popup's sides, dialogs leave with Escape or a click outside and can
// be moved, the dual-light controls and the video player's bar keep off the
// picture, and a video that ended holds its last picture.
#include "centermodule.h"
#include "programundertest.h"
#include "recordinglauncher.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStyleHints>
#include <QtTest>

using thermiqa_test::scene_rect;
using thermiqa_test::truncated_texts;
using thermiqa_test::why;

namespace {

// The first item under `root` with this text.
QQuickItem* text_item(QQuickItem* root, const QString& text)
{
    if (!root) {
        return nullptr;
    }
    if (root->property("text").toString() == text && root->inherits("QQuickText")) {
        return root;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* hit = text_item(child, text)) {
            return hit;
        }
    }
    return nullptr;
}

QQuickItem* first_of_type(QQuickItem* root, const char* type)
{
    if (!root) {
        return nullptr;
    }
    if (root->inherits(type)) {
        return root;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* hit = first_of_type(child, type)) {
            return hit;
        }
    }
    return nullptr;
}

// Every shown text under `root` that paints beyond its own box without
// eliding: a line wider than the text, a word wider than its wrapped lines,
// or wrapped lines taller than the box.
QStringList overflowing_texts(QQuickItem* root)
{
    QStringList out;
    if (!root || !root->isVisible() || root->opacity() <= 0) {
        return out;
    }
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty()) {
        const QString text = root->property("text").toString();
        const bool wraps = root->property("wrapMode").toInt() != 0;
        const bool elides = root->property("elide").toInt() != 0;
        const double width = root->width();
        const double painted = wraps ? root->property("contentWidth").toDouble() : root->implicitWidth();
        if (!elides && painted > width + 0.5) {
            out << QStringLiteral("%1 (%2 wide in %3)").arg(text).arg(painted).arg(width);
        }
        if (wraps && root->property("contentHeight").toDouble() > root->height() + 0.5) {
            out << QStringLiteral("%1 (%2 high in %3)")
                       .arg(text)
                       .arg(root->property("contentHeight").toDouble())
                       .arg(root->height());
        }
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        out << overflowing_texts(child);
    }
    return out;
}

// The measuring overlay's texts as drawn, each with the box its glyphs
// take on the overlay: measured again here in the canvas's font at the
// place it was drawn, the dark edge included (an upright picture).
QList<QPair<QString, QRectF>> overlay_texts(QObject* painter)
{
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    QList<QPair<QString, QRectF>> texts;
    for (const QVariant& entry : painter->property("text_boxes").toList()) {
        const QVariantMap box = entry.toMap();
        const QString text = box.value(QStringLiteral("text")).toString();
        const QVariantList at = box.value(QStringLiteral("at")).toList();
        if (at.size() != 2) {
            // Where the overlay tells no place of drawing: the box it took.
            texts << qMakePair(text,
                QRectF(box.value(QStringLiteral("x")).toDouble(), box.value(QStringLiteral("y")).toDouble(),
                    box.value(QStringLiteral("w")).toDouble(), box.value(QStringLiteral("h")).toDouble()));
            continue;
        }
        const double advance = box.value(QStringLiteral("w")).toDouble() - 2;
        const double x = at.at(0).toDouble()
            - (box.value(QStringLiteral("align")).toString() == QLatin1String("right") ? advance : 0);
        const QRectF ink = metrics.tightBoundingRect(text).translated(x, at.at(1).toDouble());
        texts << qMakePair(text, ink.adjusted(-1, -1, 1, 1));
    }
    return texts;
}

// Items under `root` whose QML type is `type` (a component of ui/).
QList<QQuickItem*> items_of_type(QQuickItem* root, const char* type)
{
    QList<QQuickItem*> found;
    if (!root) {
        return found;
    }
    if (QByteArray(root->metaObject()->className()).startsWith(type)) {
        found << root;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        found << items_of_type(child, type);
    }
    return found;
}

// A tip (or any popup) of the window shows this text.
bool popup_shows(QQuickWindow* window, const QString& text)
{
    for (QQuickItem* overlay : items_of_type(window->contentItem(), "QQuickOverlay")) {
        for (QQuickItem* popup : overlay->childItems()) {
            QQuickItem* hit = popup->isVisible() ? text_item(popup, text) : nullptr;
            if (hit && hit->isVisible()) {
                return true;
            }
        }
    }
    return false;
}

// The value follows its label with a space, or with a full-width colon.
bool spaced_before(const QString& text, const QString& value)
{
    const int at = text.lastIndexOf(value);
    return at > 0 && (text.at(at - 1) == QLatin1Char(' ') || text.at(at - 1) == QChar(0xFF1A));
}

} // namespace

class TestE2eTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void curve_bar_keeps_its_title_and_shape_name_data();
    void curve_bar_keeps_its_title_and_shape_name();
    void narrow_window_keeps_the_source_names_and_a_larger_picture_data();
    void narrow_window_keeps_the_source_names_and_a_larger_picture();
    void menu_bar_titles_sit_with_the_source_buttons_data();
    void menu_bar_titles_sit_with_the_source_buttons();
    void popup_messages_keep_clear_of_the_sides_data();
    void popup_messages_keep_clear_of_the_sides();
    void dialogs_leave_with_escape_and_a_click_outside_data();
    void dialogs_leave_with_escape_and_a_click_outside();
    void settings_dialog_moves_and_stays_inside();
    void dual_light_controls_keep_off_the_picture();
    void video_keeps_off_its_bar_and_holds_its_last_picture();
    void heat_map_buttons_keep_labels_below_icons_data();
    void heat_map_buttons_keep_labels_below_icons();
    void english_window_writes_sentences();
    void panel_open_keeps_the_bars_whole_data();
    void panel_open_keeps_the_bars_whole();
    void album_keeps_its_path_names_and_pictures_data();
    void album_keeps_its_path_names_and_pictures();
    void device_info_keeps_its_title_and_question_whole_data();
    void device_info_keeps_its_title_and_question_whole();
    void report_conditions_keep_clear_of_their_values_data();
    void report_conditions_keep_clear_of_their_values();
    void values_stand_apart_from_their_labels_data();
    void values_stand_apart_from_their_labels();
    void figures_carry_their_units_data();
    void figures_carry_their_units();
    void firmware_warning_wraps_inside_its_window_data();
    void firmware_warning_wraps_inside_its_window();
    void offered_version_stays_inside_its_popup_data();
    void offered_version_stays_inside_its_popup();
    void painted_values_keep_off_each_other_data();
    void painted_values_keep_off_each_other();
    void overlay_draws_only_over_a_picture_data();
    void overlay_draws_only_over_a_picture();

private:
    void start(const QString& language);
    // A rectangle drawn, and no tool again, so that later clicks on the
    // picture draw nothing.
    void draw_rect(double x1, double y1, double x2, double y2);
    // A shape drawn with the tool bar's `tool` from (x1, y1) to (x2, y2)
    // (picture pixels), and no tool again.
    void draw_shape(const char* tool, double x1, double y1, double x2, double y2);
    void pause_for_double_click() const;
    // Opens the dialog of a row of dialogs_leave_..._data.
    void open_dialog(const QString& dialog);
    // Rows of each of the four languages, at 640 x 596 and at the window's
    // own size (invalid).
    static void languages_and_sizes_data();
    void start_at(const QString& language, const QSize& size);
    // The pointer from outside onto the item, resting there.
    void hover(QQuickItem* item);
    // Opens the staged dual-light sample from the album, and shows the
    // dual-light controls where asked.
    void open_dual_sample(bool with_controls = false);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eTexts::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eTexts::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eTexts::cleanup()
{
    program_.reset();
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
}

void TestE2eTexts::start(const QString& language)
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setValue(QStringLiteral("Lang/CurLanguage"), language);
    }
    QVERIFY(program_->start());
}

void TestE2eTexts::draw_rect(double x1, double y1, double x2, double y2)
{
    QObject* overlay = program_->object(QStringLiteral("painter"));
    QVERIFY(program_->draw_rect(x1, y1, x2, y2));
    QVERIFY(program_->click(QStringLiteral("tool_rect")));
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("draw_type").toString(), QStringLiteral("none"), 15000);
}

void TestE2eTexts::draw_shape(const char* tool, double x1, double y1, double x2, double y2)
{
    QObject* overlay = program_->object(QStringLiteral("painter"));
    const int shapes = overlay->property("typeRecord").toList().size();
    pause_for_double_click();
    QVERIFY(program_->click(QString::fromLatin1(tool)));
    QTRY_VERIFY_WITH_TIMEOUT(overlay->property("draw_type").toString() != QLatin1String("none"), 15000);
    QVERIFY(program_->wait_for_frames());
    QQuickWindow* window = program_->window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, program_->at_pixel(x1, y1));
    QTest::mouseMove(window, program_->at_pixel((x1 + x2) / 2, (y1 + y2) / 2));
    QTest::mouseMove(window, program_->at_pixel(x2, y2));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, program_->at_pixel(x2, y2));
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("typeRecord").toList().size(), shapes + 1, 15000);
    pause_for_double_click();
    QVERIFY(program_->click(QString::fromLatin1(tool)));
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("draw_type").toString(), QStringLiteral("none"), 15000);
}

void TestE2eTexts::pause_for_double_click() const
{
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
}

void TestE2eTexts::curve_bar_keeps_its_title_and_shape_name_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("point"); // a point plotted, else a rectangle
    QTest::newRow("English") << QStringLiteral("English") << QSize() << false;
    QTest::newRow("German") << QStringLiteral("Deutsch") << QSize() << false;
    QTest::newRow("Russian") << QStringLiteral("Русский") << QSize() << false;
    // The narrowest bar: the title above the shape list.
    QTest::newRow("Russian, 640 wide, a point") << QStringLiteral("Русский") << QSize(640, 596) << true;
    QTest::newRow("Russian, 640 wide, a rectangle") << QStringLiteral("Русский") << QSize(640, 596) << false;
}

// With the alarm panel open, the curve bar shows its whole title and the
// whole name of the shape plotted, number included, apart from each other.
void TestE2eTexts::curve_bar_keeps_its_title_and_shape_name()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, point);
    start_at(language, size);
    QVERIFY(program_->select_camera());
    if (point) {
        draw_shape("tool_point", 192, 48, 192, 48);
    } else {
        draw_rect(165, 25, 215, 100);
    }
    QVERIFY(program_->click(QStringLiteral("right_menu_toggle")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("alarm_switch"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QQuickItem* combo = program_->item(QStringLiteral("curve_combo"));
    QTRY_VERIFY_WITH_TIMEOUT(combo->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(combo->property("displayText").toString().endsWith(QLatin1Char('0')), 15000);
    QVERIFY(program_->wait_for_frames());

    QQuickItem* bar = program_->item(QStringLiteral("curve_bar"));
    const QStringList cut = truncated_texts(bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    auto* field = combo->property("contentItem").value<QQuickItem*>();
    QVERIFY(field);
    QVERIFY2(field->implicitWidth() <= field->width() + 0.5,
        qPrintable(QStringLiteral("%1 needs %2, has %3")
                       .arg(combo->property("displayText").toString())
                       .arg(field->implicitWidth())
                       .arg(field->width())));
    // The bar's buttons stay clear of the shape list.
    QVERIFY2(scene_rect(combo).right() <= scene_rect(program_->item(QStringLiteral("curve_record"))).left(),
        qPrintable(why(scene_rect(combo), scene_rect(program_->item(QStringLiteral("curve_record"))))));
    // The title in sight, whole, and clear of the shape list.
    QQuickItem* title = program_->item(QStringLiteral("curve_title"));
    QVERIFY(title->isVisible() && title->width() > 10);
    QVERIFY2(!scene_rect(title).intersects(scene_rect(combo)),
        qPrintable(why(scene_rect(title), scene_rect(combo))));
    QVERIFY2(
        scene_rect(bar).contains(scene_rect(title)), qPrintable(why(scene_rect(title), scene_rect(bar))));
    // The legend is in the chart and whole.
    QQuickItem* legend = program_->item(QStringLiteral("curve_legend"));
    QVERIFY(legend->isVisible());
    QVERIFY(truncated_texts(legend).isEmpty());
    QVERIFY(scene_rect(program_->item(QStringLiteral("curve_chart"))).contains(scene_rect(legend)));
}

void TestE2eTexts::narrow_window_keeps_the_source_names_and_a_larger_picture_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
}

// In a 640 × 596 window the top bar's source buttons show their whole
// names, and the live picture takes the room it has rather than the
// smallest size.
void TestE2eTexts::narrow_window_keeps_the_source_names_and_a_larger_picture()
{
    QFETCH(QString, language);
    start(language);
    program_->window()->resize(640, 596);
    QTRY_COMPARE_WITH_TIMEOUT(program_->window()->width(), 640, 15000);
    QVERIFY(program_->select_camera());
    QVERIFY(program_->wait_for_frames());
    for (const char* name : { "btn_connect_device", "btn_secondary_analysis", "btn_photo_album" }) {
        QQuickItem* button = program_->item(QString::fromLatin1(name));
        const QStringList cut = truncated_texts(button);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY2(scene_rect(button).right() <= 640.5, name);
    }
    QQuickItem* picture = program_->item(QStringLiteral("display_img"));
    QQuickItem* holder = picture->parentItem();
    QVERIFY2(holder->width() >= 384, qPrintable(QString::number(holder->width())));
    // "File(F)" shrinks with the source buttons beside it.
    QQuickItem* file_title = nullptr;
    QVERIFY(QMetaObject::invokeMethod(program_->item(QStringLiteral("menu_bar")), "itemAt",
        Q_RETURN_ARG(QQuickItem*, file_title), Q_ARG(int, 0)));
    QVERIFY(file_title);
    const double file_points = file_title->property("font").value<QFont>().pointSizeF();
    const double source_points
        = program_->item(QStringLiteral("btn_connect_device"))->property("font").value<QFont>().pointSizeF();
    QVERIFY2(qAbs(file_points - source_points) < 0.01,
        qPrintable(
            QStringLiteral("File(F) at %1 pt, the sources at %2 pt").arg(file_points).arg(source_points)));
}

void TestE2eTexts::menu_bar_titles_sit_with_the_source_buttons_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("Japanese") << QStringLiteral("日本語");
    QTest::newRow("Chinese") << QStringLiteral("简体中文");
}

// "File(F)" stands on the line of the source buttons beside it and inside
// the bar, in scripts whose font is taller than the Latin one.
void TestE2eTexts::menu_bar_titles_sit_with_the_source_buttons()
{
    QFETCH(QString, language);
    start(language);
    QVERIFY(program_->wait_for_frames());
    QQuickItem* menu_bar = program_->item(QStringLiteral("menu_bar"));
    QQuickItem* file_title = nullptr;
    QVERIFY(
        QMetaObject::invokeMethod(menu_bar, "itemAt", Q_RETURN_ARG(QQuickItem*, file_title), Q_ARG(int, 0)));
    QVERIFY(file_title);
    QQuickItem* top = program_->item(QStringLiteral("top_menu"));
    QVERIFY2(scene_rect(file_title).bottom() <= scene_rect(top).bottom() + 0.5,
        qPrintable(why(scene_rect(file_title), scene_rect(top))));
    auto* title_text = file_title->property("contentItem").value<QQuickItem*>();
    auto* source_text
        = program_->item(QStringLiteral("btn_connect_device"))->property("contentItem").value<QQuickItem*>();
    QVERIFY(title_text && source_text);
    // The first lines' baselines: the text's top plus its first line's ascent.
    const double title_base = scene_rect(title_text).top() + title_text->baselineOffset();
    const double source_base = scene_rect(source_text).top() + source_text->baselineOffset();
    QVERIFY2(qAbs(title_base - source_base) <= 2.5,
        qPrintable(QStringLiteral("File(F) at %1, sources at %2").arg(title_base).arg(source_base)));
}

void TestE2eTexts::popup_messages_keep_clear_of_the_sides_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("Japanese") << QStringLiteral("日本語");
}

// The close question and the delete-all question: the message keeps a margin
// to the popup's sides and wraps into no more lines than it needs, and the
// buttons stand inside the popup.
void TestE2eTexts::popup_messages_keep_clear_of_the_sides()
{
    QFETCH(QString, language);
    start(language);
    const struct
    {
        const char* popup;
        const char* opener; // a button, or "" for the window's close
    } popups[] = { { "close_popup", "" }, { "delete_popup", "tool_delete" }, { "popup_codec", "=" },
        { "popup_missing", "=" }, { "lang_popup", "=" } };
    // The language question in the size of the close question.
    double close_points = 0;
    for (const auto& one : popups) {
        const QString name = QString::fromLatin1(one.popup);
        if (*one.opener == '=') {
            // The video page's questions, as a video that cannot play asks them.
            QVERIFY(QMetaObject::invokeMethod(program_->object(name), "open"));
        } else if (*one.opener) {
            pause_for_double_click();
            QVERIFY(program_->click(QString::fromLatin1(one.opener)));
        } else {
            program_->window()->close();
        }
        QObject* popup = program_->object(name);
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
        QVERIFY(program_->wait_for_frames());
        auto* background = popup->property("background").value<QQuickItem*>();
        const QRectF outer = scene_rect(background);
        auto* loader = popup->property("loader").value<QQuickItem*>();
        auto* message = loader->property("item").value<QQuickItem*>();
        QVERIFY(message);
        const double points = message->property("font").value<QFont>().pointSizeF();
        close_points = name == QLatin1String("close_popup") ? points : close_points;
        QVERIFY2(name != QLatin1String("lang_popup") || qAbs(points - close_points) < 0.01,
            qPrintable(QStringLiteral("the language question at %1 pt, the close question at %2 pt")
                           .arg(points)
                           .arg(close_points)));
        // The glyphs' own box, not the item's.
        const QRectF drawn = message->mapRectToScene(message->property("contentWidth").toDouble() > 0
                ? QRectF((message->width() - message->property("contentWidth").toDouble()) / 2, 0,
                    message->property("contentWidth").toDouble(), message->height())
                : QRectF());
        QVERIFY2(drawn.left() >= outer.left() + 10 && drawn.right() <= outer.right() - 10,
            qPrintable(name + QLatin1Char(' ') + why(drawn, outer)));
        QCOMPARE(message->property("lineCount").toInt(), message->property("line_count").toInt());
        // Its box holds all its lines.
        QVERIFY2(message->property("contentHeight").toDouble() <= message->height() + 0.5,
            qPrintable(name
                + QStringLiteral(": %1 lines in %2 px")
                      .arg(message->property("lineCount").toInt())
                      .arg(message->height())));
        for (const char* button : { "_confirm", "_cancel" }) {
            QQuickItem* item = program_->item(name + QString::fromLatin1(button));
            if (!item->isVisible()) {
                continue; // a notice without a question
            }
            QVERIFY2(outer.contains(scene_rect(item)),
                qPrintable(name + QLatin1String(button) + QLatin1Char(' ') + why(scene_rect(item), outer)));
        }
        const QStringList overflowing
            = overflowing_texts(popup->property("contentItem").value<QQuickItem*>());
        QVERIFY2(overflowing.isEmpty(),
            qPrintable(name + QLatin1Char(' ') + overflowing.join(QStringLiteral(", "))));
        QVERIFY(program_->click(name
            + (program_->item(name + QStringLiteral("_cancel"))->isVisible() ? QStringLiteral("_cancel")
                                                                             : QStringLiteral("_close"))));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
    }
}

void TestE2eTexts::open_dialog(const QString& dialog)
{
    pause_for_double_click();
    if (dialog == QLatin1String("env_settings_popup")) {
        QVERIFY(program_->click(QStringLiteral("tool_settings")));
    } else if (dialog == QLatin1String("rotate_popup")) {
        QVERIFY(program_->click(QStringLiteral("tool_mirror")));
        QTRY_VERIFY_WITH_TIMEOUT(
            program_->object(QStringLiteral("mirror_menu"))->property("opened").toBool(), 15000);
        QVERIFY(program_->wait_for_frames());
        QVERIFY(program_->click(QStringLiteral("menu_rotate")));
    } else {
        // A shape's own settings open with a right click on it.
        QTest::mouseClick(program_->window(), Qt::RightButton, Qt::NoModifier, program_->at_pixel(190, 60));
    }
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(dialog)->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
}

void TestE2eTexts::dialogs_leave_with_escape_and_a_click_outside_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("settings") << QStringLiteral("env_settings_popup");
    QTest::newRow("shape") << QStringLiteral("painter_settings_popup");
    QTest::newRow("rotation") << QStringLiteral("rotate_popup");
}

void TestE2eTexts::dialogs_leave_with_escape_and_a_click_outside()
{
    QFETCH(QString, dialog);
    start(QStringLiteral("English"));
    QVERIFY(program_->select_camera());
    if (dialog == QLatin1String("painter_settings_popup")) {
        draw_rect(165, 25, 215, 100);
    }
    QObject* popup = program_->object(dialog);

    open_dialog(dialog);
    if (QTest::currentTestFailed()) {
        return;
    }
    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);

    open_dialog(dialog);
    if (QTest::currentTestFailed()) {
        return;
    }
    // A press in the window's top left corner, outside every dialog.
    pause_for_double_click();
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
}

// The settings dialog opens off the middle of the picture, moves by its title
// row and never leaves the window.
void TestE2eTexts::settings_dialog_moves_and_stays_inside()
{
    start(QStringLiteral("English"));
    QVERIFY(program_->select_camera());
    open_dialog(QStringLiteral("env_settings_popup"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    auto* background = popup->property("background").value<QQuickItem*>();
    const QRectF window(0, 0, program_->window()->width(), program_->window()->height());
    QRectF before = scene_rect(background);
    QVERIFY2(window.contains(before), qPrintable(why(before, window)));
    const QPointF picture_centre = scene_rect(program_->item(QStringLiteral("display_img"))).center();
    QVERIFY2(!before.contains(picture_centre), qPrintable(why(before, window)));

    QQuickItem* title = program_->item(QStringLiteral("env_settings_popup_title_area"));
    QVERIFY(title);
    QQuickWindow* win = program_->window();
    const QPoint from = program_->centre_of(title);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(win, from + QPoint(-20 * step, -40 * step), 20);
    }
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, from + QPoint(-100, -200), 20);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(scene_rect(background).top() - (before.top() - 200)) <= 2, 15000);
    QVERIFY(qAbs(scene_rect(background).left() - (before.left() - 100)) <= 2);

    // Dragged far past the top left corner, it stops just inside the window.
    before = scene_rect(background);
    const QPoint again = program_->centre_of(title);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, again);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(win, again + QPoint(-400 * step, -400 * step), 20);
    }
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, again + QPoint(-2000, -2000), 20);
    QTRY_VERIFY_WITH_TIMEOUT(scene_rect(background).left() >= 0 && scene_rect(background).left() <= 10
            && scene_rect(background).top() >= 0 && scene_rect(background).top() <= 10,
        15000);
    QVERIFY(popup->property("visible").toBool());
}

// The dual-light controls hang below the offline bar: the picture is laid
// out below them, not under them.
void TestE2eTexts::dual_light_controls_keep_off_the_picture()
{
    start(QStringLiteral("English"));
    QVERIFY2(QFile::exists(QStringLiteral("album/dual_0210_150cm.jpg")), "the staged dual-light sample");
    open_dual_sample(true);
    QVERIFY(!QTest::currentTestFailed());
    QQuickItem* panel = program_->item(QStringLiteral("dual_panel"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames(4));
    QQuickItem* picture = program_->item(QStringLiteral("display_img"))->parentItem();
    QVERIFY2(scene_rect(picture).top() >= scene_rect(panel).bottom() - 0.5,
        qPrintable(why(scene_rect(picture), scene_rect(panel))));

    // The fused views' short names are told in words in their tips.
    for (const char* name : { "btn_mode_pip", "btn_mode_mix", "btn_mode_spo" }) {
        QQuickItem* button = program_->item(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QObject* tip = thermiqa_test::find_object(button, QStringLiteral("tool_tip"));
        QVERIFY2(tip, name);
        hover(button);
        QTRY_VERIFY2_WITH_TIMEOUT(tip->property("visible").toBool(), name, 15000);
        const QString text = tip->property("contentItem").value<QQuickItem*>()->property("text").toString();
        QVERIFY2(text.size() > button->property("text").toString().size() + 10, qPrintable(text));
        QVERIFY2(popup_shows(program_->window(), text), qPrintable(text));
    }
    QTest::mouseMove(program_->window(), QPoint(3, program_->window()->height() / 2));
}

// A recording played to its end: the picture stays above the control bar
// while it plays, and its last picture stays when it ends.
void TestE2eTexts::video_keeps_off_its_bar_and_holds_its_last_picture()
{
    start(QStringLiteral("English"));
    QVERIFY(program_->select_camera());
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QQuickItem* time_text = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (time_text = program_->item(QStringLiteral("record_time_text"))) && time_text->isVisible(), 15000);
    // H:MM:SS sorts as the time does; a late look may miss the very second.
    QTRY_VERIFY_WITH_TIMEOUT(time_text->property("text").toString() >= QLatin1String("0:00:02"), 15000);
    QVERIFY(program_->click(QStringLiteral("item_record_btn")));
    QStringList videos;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(videos = QDir(QStringLiteral("album")).entryList({ QStringLiteral("Rec_*.mp4") }, QDir::Files))
             .isEmpty(),
        20000);

    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + videos.first()));
    QObject* player = program_->object(QStringLiteral("video_mPlayer"));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 300, 15000);

    QQuickItem* output = program_->item(QStringLiteral("video_output"));
    QQuickItem* bar = program_->item(QStringLiteral("video_control_bar"));
    // The picture as drawn: the output's content rectangle, scaled.
    const QRectF content = output->property("contentRect").toRectF();
    const QRectF drawn = output->mapRectToScene(content);
    QVERIFY2(drawn.bottom() <= scene_rect(bar).top() + 0.5, qPrintable(why(drawn, scene_rect(bar))));

    enum { StoppedState = 0 };
    QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), int(StoppedState), 20000);
    QVERIFY(program_->wait_for_frames(4));
    const QImage shown = program_->grab().copy(drawn.toRect().adjusted(4, 4, -4, -4));
    QVERIFY2(thermiqa_test::coloured_share(shown) > 0.5,
        qPrintable(QString::number(thermiqa_test::coloured_share(shown))));
}

void TestE2eTexts::heat_map_buttons_keep_labels_below_icons_data()
{
    curve_bar_keeps_its_title_and_shape_name_data();
}

// The heat map's side buttons: each label whole, below its picture.
void TestE2eTexts::heat_map_buttons_keep_labels_below_icons()
{
    QFETCH(QString, language);
    start(language);
    QVERIFY(program_->select_camera());
    QVERIFY(program_->click(QStringLiteral("tool_hotmap")));
    QQuickItem* page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (page = program_->item(QStringLiteral("hotmap_page"))) && page->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(page->window(), 15000));
    for (int index = 0;; ++index) {
        QQuickItem* button = thermiqa_test::find_item(page, QStringLiteral("hotmap_button_%1").arg(index));
        if (!button) {
            QVERIFY(index > 3);
            break;
        }
        const QString text = button->property("img_txt").toString();
        QQuickItem* label = text_item(button, text);
        QQuickItem* icon = first_of_type(button, "QQuickImage");
        QVERIFY2(label && icon, qPrintable(text));
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
        QVERIFY2(scene_rect(label).top() >= scene_rect(icon).bottom() - 0.5,
            qPrintable(text + QLatin1Char(' ') + why(scene_rect(label), scene_rect(icon))));
        QVERIFY2(scene_rect(button).contains(scene_rect(label)), qPrintable(text));
    }
    QQuickItem* close = program_->item(QStringLiteral("basic_window_close"));
    if (close && close->isVisible()) {
        QTest::mouseClick(close->window(), Qt::LeftButton, Qt::NoModifier, program_->centre_of(close));
    }
}

// The English window shows its texts through the English catalogue, which
// spaces the sentences that the program's own texts run together.
void TestE2eTexts::english_window_writes_sentences()
{
    start(QStringLiteral("English"));
    QCOMPARE(
        QCoreApplication::translate("UpgradeFwPage", "Upgrading firmware.Don't exit the app or power off"),
        QStringLiteral("Upgrading firmware. Don't exit the app or power off"));
}

void TestE2eTexts::firmware_warning_wraps_inside_its_window_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("Japanese") << QStringLiteral("日本語");
}

// The warning not to power off during a firmware upgrade is read whole: its
// glyphs stay inside the fixed window, and so does the progress bar below.
void TestE2eTexts::firmware_warning_wraps_inside_its_window()
{
    QFETCH(QString, language);
    start(language);
    auto* page = qobject_cast<QQuickWindow*>(program_->object(QStringLiteral("upgrade_fw_page")));
    QVERIFY(page);
    // Halfway through an upgrade, as the window shows it then.
    page->setProperty("is_upgrading", true);
    page->setProperty("processing_num", 50.0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QQuickItem* status = program_->item(QStringLiteral("upgrade_fw_status"));
    QQuickItem* bar = program_->item(QStringLiteral("upgrade_fw_bar"));
    QVERIFY(status && bar);
    QCOMPARE(status->property("text").toString(),
        QCoreApplication::translate("UpgradeFwPage", "Upgrading firmware.Don't exit the app or power off"));
    const QRectF inside = QRectF(0, 0, page->width(), page->height()).adjusted(10, 10, -10, -10);
    const double painted = status->property("contentWidth").toDouble();
    const QRectF drawn = status->mapRectToScene(
        QRectF((status->width() - painted) / 2, 0, painted, status->property("contentHeight").toDouble()));
    QVERIFY2(painted > 0 && inside.contains(drawn), qPrintable(why(drawn, inside)));
    QVERIFY2(inside.contains(scene_rect(bar)), qPrintable(why(scene_rect(bar), inside)));
    QVERIFY(!status->property("truncated").toBool());
    page->hide();
}

void TestE2eTexts::offered_version_stays_inside_its_popup_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("application") << QStringLiteral("upgrade_app");
    QTest::newRow("firmware") << QStringLiteral("upgrade_fw");
}

// A version text of any length stays inside the "What's New" popup.
void TestE2eTexts::offered_version_stays_inside_its_popup()
{
    QFETCH(QString, window);
    start(QStringLiteral("English"));
    auto* page = qobject_cast<QQuickWindow*>(program_->object(window + QStringLiteral("_page")));
    QVERIFY(page);
    page->setProperty("new_ver_num", QStringLiteral("10.4.2-").repeated(30));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QObject* popup = program_->object(window + QStringLiteral("_news"));
    QVERIFY(QMetaObject::invokeMethod(popup, "open"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QQuickItem* version = nullptr;
    QTRY_VERIFY((version = program_->item(window + QStringLiteral("_news_version"))) != nullptr);
    const QRectF outer = scene_rect(popup->property("background").value<QQuickItem*>());
    const QRectF drawn = version->mapRectToScene(QRectF(
        0, 0, version->property("contentWidth").toDouble(), version->property("contentHeight").toDouble()));
    QVERIFY2(outer.contains(drawn), qPrintable(why(drawn, outer)));
    QQuickItem* upgrade = program_->item(window + QStringLiteral("_news_upgrade"));
    QVERIFY2(outer.contains(scene_rect(upgrade)), qPrintable(why(scene_rect(upgrade), outer)));
    // The texts keep a margin from the popup's sides, and its close button
    // stands in its top right corner.
    const QRectF line = scene_rect(version);
    QVERIFY2(
        line.left() >= outer.left() + 10 && line.right() <= outer.right() - 10, qPrintable(why(line, outer)));
    const QRectF close = scene_rect(program_->item(window + QStringLiteral("_news_close")));
    QVERIFY2(outer.right() - close.right() < 20, qPrintable(why(close, outer)));
    page->hide();
}

void TestE2eTexts::languages_and_sizes_data()
{
    thermiqa_test::add_language_and_size_rows();
}

void TestE2eTexts::start_at(const QString& language, const QSize& size)
{
    start(language);
    if (size.isValid()) {
        program_->window()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(program_->window()->size(), size, 15000);
    }
}

void TestE2eTexts::open_dual_sample(bool with_controls)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QVERIFY(program_->double_click(QStringLiteral("album_tile_dual_0210_150cm.jpg")));
    if (with_controls) {
        QQuickItem* dual = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dual = program_->item(QStringLiteral("btn_offline_dual")))
                && dual->isVisible() && dual->isEnabled(),
            15000);
        pause_for_double_click();
        QVERIFY(program_->click(dual));
    }
}

void TestE2eTexts::hover(QQuickItem* item)
{
    QQuickWindow* window = item->window();
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
    QTest::mouseMove(window, program_->centre_of(item) - QPoint(4, 4), 20);
    QTest::mouseMove(window, program_->centre_of(item), 20);
}

void TestE2eTexts::panel_open_keeps_the_bars_whole_data()
{
    languages_and_sizes_data();
}

// With the alarm panel and the curve chart open, in a window of 640 x 596
// and larger: the camera bar's buttons stay left of the panel and the
// device button keeps a part of the camera's name (whole in its tip); the
// curve bar's buttons keep off the shape list and the legend stays in the
// chart; the panel's labels keep their size and fit.
void TestE2eTexts::panel_open_keeps_the_bars_whole()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    start_at(language, size);
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    draw_rect(165, 25, 215, 100);
    QVERIFY(program_->click(QStringLiteral("right_menu_toggle")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("alarm_switch"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QQuickItem* combo = program_->item(QStringLiteral("curve_combo"));
    QTRY_VERIFY_WITH_TIMEOUT(combo->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(combo->property("displayText").toString().endsWith(QLatin1Char('0')), 15000);
    QVERIFY(program_->wait_for_frames());

    const double panel_left = scene_rect(program_->item(QStringLiteral("right_menu"))).left();
    QQuickItem* camera_bar = program_->item(QStringLiteral("connect_device_menu"));
    for (const char* name :
        { "btn_cap", "btn_rec", "btn_ffc", "btn_set_gain", "btn_undo", "btn_redo", "btn_device" }) {
        const QRectF rect = scene_rect(program_->item(QString::fromLatin1(name)));
        QVERIFY2(rect.right() <= panel_left + 0.5,
            qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(why(rect, scene_rect(camera_bar)))));
    }
    QQuickItem* device_text = program_->item(QStringLiteral("connected_device_text"));
    const QString device_name = device_text->property("text").toString();
    QVERIFY2(device_text->width() >= 40,
        qPrintable(QStringLiteral("%1 in %2 px").arg(device_name).arg(device_text->width())));
    if (device_text->property("truncated").toBool()) {
        hover(program_->item(QStringLiteral("btn_device")));
        QTRY_VERIFY2_WITH_TIMEOUT(
            popup_shows(program_->window(), device_name), qPrintable(device_name), 15000);
        QTest::mouseMove(
            program_->window(), QPoint(program_->window()->width() / 2, program_->window()->height() / 2));
    }

    QQuickItem* bar = program_->item(QStringLiteral("curve_bar"));
    const QStringList cut = truncated_texts(bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    const QRectF record = scene_rect(program_->item(QStringLiteral("curve_record")));
    QVERIFY2(scene_rect(combo).right() <= record.left() + 0.5, qPrintable(why(scene_rect(combo), record)));
    QVERIFY2(scene_rect(combo).left() >= scene_rect(bar).left() - 0.5,
        qPrintable(why(scene_rect(combo), scene_rect(bar))));
    QQuickItem* legend = program_->item(QStringLiteral("curve_legend"));
    QVERIFY(scene_rect(program_->item(QStringLiteral("curve_chart"))).contains(scene_rect(legend)));

    QStringList overflowing;
    for (const char* name : { "connect_device_menu", "curve_bar", "curve_legend", "right_menu" }) {
        overflowing << overflowing_texts(program_->item(QString::fromLatin1(name)));
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    // A long word takes a line of its own before the font gets small (a
    // section's title keeps to its one line).
    const QList<QQuickItem*> labels
        = items_of_type(program_->item(QStringLiteral("right_menu")), "AlarmPanelText");
    QVERIFY(labels.size() > 8);
    for (QQuickItem* label : labels) {
        if (label->objectName().endsWith(QLatin1String("_title"))) {
            continue;
        }
        const double points = label->property("font").value<QFont>().pointSizeF();
        QVERIFY2(points >= 10,
            qPrintable(QStringLiteral("%1 at %2 pt").arg(label->property("text").toString()).arg(points)));
    }
}

void TestE2eTexts::album_keeps_its_path_names_and_pictures_data()
{
    languages_and_sizes_data();
    QTest::addRow("Japanese, 800 x 596") << QStringLiteral("日本語") << QSize(800, 596);
}

// The album's top bar shows its path whole or for the most part (whole in
// its tip) and its buttons' words on one line; a long file name is
// shortened in its tile and told whole in its tip, and a portrait picture
// keeps its shape.
void TestE2eTexts::album_keeps_its_path_names_and_pictures()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const QString long_name = QStringLiteral("a_long_name_of_a_portrait_picture_from_the_north_side.jpg");
    {
        QImage portrait(120, 240, QImage::Format_RGB32);
        portrait.fill(Qt::darkCyan);
        QVERIFY(portrait.save(QDir(QStringLiteral("album")).filePath(long_name), "JPG"));
    }
    start_at(language, size);
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QQuickItem* tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (tile = program_->item(QStringLiteral("album_tile_") + long_name)) != nullptr && tile->isVisible(),
        15000);
    auto* picture = qobject_cast<QQuickItem*>(thermiqa_test::find_object(tile, QStringLiteral("tile_image")));
    QVERIFY(picture);
    QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 15000);
    QVERIFY(program_->wait_for_frames());

    QQuickWindow* window = program_->window();
    QQuickItem* path = program_->item(QStringLiteral("album_path_text"));
    const QString path_text = path->property("text").toString();
    QVERIFY(path->isVisible() && path->opacity() > 0);
    // Whole, where the bar is wide enough for it.
    const bool room
        = path->implicitWidth() + 4 <= program_->item(QStringLiteral("photo_album"))->width() - 20;
    QVERIFY2(path->width() >= std::min(path->implicitWidth(), 300.0) - 0.5
            && (!room || !path->property("truncated").toBool()),
        qPrintable(QStringLiteral("%1 in %2 px").arg(path_text).arg(path->width())));
    QVERIFY2(scene_rect(path).right() <= window->width() + 0.5, qPrintable(path_text));
    for (const char* name : { "btn_select_path", "btn_open_folder", "btn_delete", "btn_edit" }) {
        QQuickItem* button = program_->item(QString::fromLatin1(name));
        QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
        QVERIFY2(!scene_rect(button).intersects(scene_rect(path)), name);
        QVERIFY2(label->property("lineCount").toInt() == 1 && !label->property("truncated").toBool(),
            qPrintable(QStringLiteral("%1 in %2 lines (%3 of %4 wide)")
                           .arg(label->property("text").toString())
                           .arg(label->property("lineCount").toInt())
                           .arg(button->width())
                           .arg(button->implicitWidth())));
    }
    if (path->property("truncated").toBool()) {
        hover(path);
        QTRY_VERIFY2_WITH_TIMEOUT(popup_shows(window, path_text), qPrintable(path_text), 15000);
    }

    // The portrait picture is drawn at its own shape, half as wide as high.
    const double ratio
        = picture->property("paintedWidth").toDouble() / picture->property("paintedHeight").toDouble();
    QVERIFY2(qAbs(ratio - 0.5) < 0.03, qPrintable(QString::number(ratio)));
    QQuickItem* name
        = qobject_cast<QQuickItem*>(thermiqa_test::find_object(tile, QStringLiteral("tile_name")));
    QVERIFY(name && name->property("truncated").toBool());
    hover(name);
    QTRY_VERIFY2_WITH_TIMEOUT(popup_shows(window, long_name), qPrintable(long_name), 15000);
}

void TestE2eTexts::device_info_keeps_its_title_and_question_whole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("Japanese") << QStringLiteral("日本語");
}

// The device information window's title keeps clear of its close button;
// its question before a firmware update stands in lines of whole words, on
// one line where it fits.
void TestE2eTexts::device_info_keeps_its_title_and_question_whole()
{
    QFETCH(QString, language);
    start(language);
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    QVERIFY(program_->click(QStringLiteral("btn_device")));
    auto* page = qobject_cast<QQuickWindow*>(program_->object(QStringLiteral("device_info_page")));
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(page, 10000));
    // The title the window bears, as its page shows it.
    QQuickItem* title = text_item(page->contentItem(), page->title());
    QQuickItem* close = thermiqa_test::find_item(page->contentItem(), QStringLiteral("device_info_close"));
    QVERIFY(title && close);
    const double painted = title->property("contentWidth").toDouble();
    const QRectF drawn
        = title->mapRectToScene(QRectF((title->width() - painted) / 2, 0, painted, title->height()));
    QVERIFY2(drawn.right() <= scene_rect(close).left() && drawn.left() >= 0,
        qPrintable(why(drawn, scene_rect(close))));
    QVERIFY(overflowing_texts(title).isEmpty());

    QObject* confirm = program_->object(QStringLiteral("device_info_confirm"));
    QVERIFY(QMetaObject::invokeMethod(confirm, "open"));
    QTRY_VERIFY_WITH_TIMEOUT(confirm->property("opened").toBool(), 15000);
    auto* loader = confirm->property("loader").value<QQuickItem*>();
    auto* message = loader->property("item").value<QQuickItem*>();
    QVERIFY(message);
    const QString text = message->property("text").toString();
    QVERIFY2(!text.isEmpty(), "the question is the popup's message");
    QCOMPARE(message->property("lineCount").toInt(), message->property("line_count").toInt());
    QVERIFY(overflowing_texts(message).isEmpty());
    const QRectF box = scene_rect(confirm->property("background").value<QQuickItem*>());
    QVERIFY2(QRectF(0, 0, page->width(), page->height()).contains(box),
        qPrintable(why(box, QRectF(0, 0, page->width(), page->height()))));
    if (language == QLatin1String("日本語")) {
        QCOMPARE(message->property("lineCount").toInt(), 1);
    }
    QVERIFY(QMetaObject::invokeMethod(confirm, "close"));
    QVERIFY(QMetaObject::invokeMethod(page, "hide"));
}

void TestE2eTexts::report_conditions_keep_clear_of_their_values_data()
{
    device_info_keeps_its_title_and_question_whole_data();
}

// The report popup's labels end before their values begin.
void TestE2eTexts::report_conditions_keep_clear_of_their_values()
{
    QFETCH(QString, language);
    start(language);
    open_dual_sample();
    QVERIFY(!QTest::currentTestFailed());
    QQuickItem* report = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((report = program_->item(QStringLiteral("btn_offline_report")))
            && report->isVisible() && report->isEnabled(),
        15000);
    pause_for_double_click();
    QVERIFY(program_->click(report));
    QObject* popup = program_->object(QStringLiteral("report_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QQuickItem* scroll = program_->item(QStringLiteral("report_scroll"));
    int pairs = 0;
    for (QQuickItem* grid : items_of_type(scroll, "QQuickGrid")) {
        const QList<QQuickItem*> cells = grid->childItems();
        if (grid->property("columns").toInt() != 2) {
            continue;
        }
        for (int i = 0; i + 1 < cells.size(); i += 2) {
            QQuickItem* label = cells.at(i);
            if (!label->inherits("QQuickText")) {
                continue;
            }
            const double label_end = scene_rect(label).left() + label->implicitWidth();
            const double value_start = scene_rect(cells.at(i + 1)).left();
            QVERIFY2(label_end + 4 <= value_start,
                qPrintable(QStringLiteral("%1 ends at %2, its value starts at %3")
                               .arg(label->property("text").toString())
                               .arg(label_end)
                               .arg(value_start)));
            ++pairs;
        }
    }
    QVERIFY(pairs >= 7);
}

void TestE2eTexts::values_stand_apart_from_their_labels_data()
{
    device_info_keeps_its_title_and_question_whole_data();
}

// A number or a folder after a label stands apart from it: the camera's
// entry, the shape list, the zoom's toast, the album's folder and the
// version of an update.
void TestE2eTexts::values_stand_apart_from_their_labels()
{
    QFETCH(QString, language);
    start(language);
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    const QString camera = program_->object(QStringLiteral("device_item_0"))->property("text").toString();
    QVERIFY2(spaced_before(camera, QStringLiteral("0")), qPrintable(camera));

    draw_rect(165, 25, 215, 100);
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QQuickItem* combo = program_->item(QStringLiteral("curve_combo"));
    QTRY_VERIFY_WITH_TIMEOUT(
        combo->isVisible() && combo->property("displayText").toString().endsWith(QLatin1Char('0')), 15000);
    const QString shape = combo->property("displayText").toString();
    QVERIFY2(spaced_before(shape, QStringLiteral("0")), qPrintable(shape));

    // With zoom on, a notch of the wheel over the picture zooms in and
    // tells the scale.
    QVERIFY(program_->click(QStringLiteral("tool_zoom")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("zoom_menu"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("zoom_on")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("display_area"))->property("zoom_allowed").toBool(), 15000);
    QQuickItem* picture = program_->item(QStringLiteral("display_img"));
    const QPointF at = program_->centre_of(picture);
    QWheelEvent wheel(at, program_->window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(program_->window(), &wheel);
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));
    const QString zoom = QString::fromUtf8("1.2×");
    QTRY_VERIFY_WITH_TIMEOUT(toast->property("text").toString().endsWith(zoom), 15000);
    QVERIFY2(spaced_before(toast->property("text").toString(), zoom),
        qPrintable(toast->property("text").toString()));

    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QQuickItem* path = program_->item(QStringLiteral("album_path_text"));
    QTRY_VERIFY_WITH_TIMEOUT(path->isVisible(), 15000);
    QVERIFY2(spaced_before(path->property("text").toString(),
                 path->property("text").toString().mid(
                     path->property("text").toString().indexOf(QLatin1Char('/')))),
        qPrintable(path->property("text").toString()));

    for (const char* context : { "UpgradeFwPage", "UpgradeAppPage" }) {
        const QString version = QCoreApplication::translate(context, "Version:") + QStringLiteral("1.2.3");
        QVERIFY2(spaced_before(version, QStringLiteral("1.2.3")), qPrintable(version));
    }
}

void TestE2eTexts::painted_values_keep_off_each_other_data()
{
    languages_and_sizes_data();
}

// A point on the hot spot, a circle around it and a rectangle over the cold
// patch, with the whole picture's extremes shown: each reading at a pixel is
// told once (a point's lowest and highest, a shape's and the picture's
// extreme at one pixel), and no text of the overlay covers another, a
// shape's name included.
void TestE2eTexts::painted_values_keep_off_each_other()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    start_at(language, size);
    QVERIFY(program_->select_camera());
    draw_rect(30, 130, 66, 170);
    draw_shape("tool_point", 192, 48, 192, 48);
    draw_shape("tool_arc", 192, 48, 204, 48);
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_global")));
    QObject* painter = program_->object(QStringLiteral("painter"));
    const auto results_of
        = [painter](int kind) { return painter->property("tempResult").toList().value(kind).toList(); };
    QTRY_VERIFY_WITH_TIMEOUT(!results_of(0).isEmpty() && !results_of(2).isEmpty() && !results_of(3).isEmpty()
            && !results_of(5).isEmpty(),
        15000);
    QVERIFY(program_->wait_for_frames());

    // The readings at their pixels: the scene's hot spot and cold patch
    // hold still, so these are the ones drawn.
    QSet<QString> readings;
    for (int kind : { 0, 1, 2, 3, 5 }) {
        for (const QVariant& entry : results_of(kind)) {
            const QVariantList r = entry.toList();
            for (int at : { 0, 1 }) {
                readings << QStringLiteral("%1@%2,%3")
                                .arg(r.value(at).toDouble(), 0, 'f', 1)
                                .arg(r.value(at == 0 ? 3 : 5).toDouble())
                                .arg(r.value(at == 0 ? 4 : 6).toDouble());
            }
        }
    }
    const QList<QPair<QString, QRectF>> texts = overlay_texts(painter);
    const QRegularExpression name(QStringLiteral("^[PLRC]\\d+$"));
    int values = 0;
    for (const auto& text : texts) {
        values += name.match(text.first).hasMatch() ? 0 : 1;
    }
    QVERIFY2(values == readings.size(),
        qPrintable(QStringLiteral("%1 values drawn for %2 readings: %3")
                       .arg(values)
                       .arg(readings.size())
                       .arg(QStringList(readings.values()).join(QStringLiteral(", ")))));
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            QVERIFY2(!texts.at(i).second.intersects(texts.at(j).second),
                qPrintable(texts.at(i).first + QLatin1Char(' ') + why(texts.at(i).second, texts.at(j).second)
                    + QLatin1Char(' ') + texts.at(j).first));
        }
    }
}

void TestE2eTexts::overlay_draws_only_over_a_picture_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("camera page, no camera chosen") << QStringLiteral("btn_connect_device");
    QTest::newRow("analysis page, no picture opened") << QStringLiteral("btn_secondary_analysis");
}

// A click with the point tool on the empty view draws no point and tells
// the core of none: there is no picture to measure on.
void TestE2eTexts::overlay_draws_only_over_a_picture()
{
    QFETCH(QString, page);
    start(QStringLiteral("English"));
    QVERIFY(program_->wait_for_frames());
    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->click(page));
    QQuickItem* display = program_->item(QStringLiteral("display_img"));
    QTRY_VERIFY_WITH_TIMEOUT(display->isVisible(), 15000);
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QObject* painter = program_->object(QStringLiteral("painter"));
    QTRY_COMPARE_WITH_TIMEOUT(painter->property("draw_type").toString(), QStringLiteral("point"), 15000);
    pause_for_double_click();
    // Off the middle, where the analysis page offers to open a picture.
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier,
        scene_rect(display).topLeft().toPoint()
            + QPoint(int(display->width() / 4), int(display->height() / 4)));
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(painter->property("typeRecord").toList().size(), 0);
    QCOMPARE(painter->property("text_boxes").toList().size(), 0);
    for (const QList<QVariant>& args : from_ui) {
        QVERIFY2(args.at(0).toInt() != int(UiInteration::UI_CMD_SIG_SET_TEMP_POS)
                || !args.at(1).toMap().contains(QStringLiteral("point")),
            "a point sent to the core");
    }
}

void TestE2eTexts::figures_carry_their_units_data()
{
    languages_and_sizes_data();
}

// Every figure a person reads ends with its unit: the colour bar's ends
// and handles, the settings dialog's values, the curve's value axis, the player's speed, the fusion sliders,
// the report popup's conditions and the report's.
void TestE2eTexts::figures_carry_their_units()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // Metres as the settings dialog writes them.
    const QString metre
        = language == QString::fromUtf8("Русский") ? QString::fromUtf8("м") : QStringLiteral("m");
    const QString celsius = QString::fromUtf8("°C");
    start_at(language, size);
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    QStringList read; // "what: text" of every figure looked at
    auto text_of = [&](const QString& name, const char* property = "text") {
        QObject* shown = program_->object(name);
        const QString text = shown ? shown->property(property).toString() : QString();
        read << name + QStringLiteral(": ") + text;
        return text;
    };

    QVERIFY(program_->click(QStringLiteral("tool_temp_bar")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("temp_bar_menu"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("temp_bar_stretch")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("pseudo_color_bar"))->isVisible(), 15000);
    QVERIFY(text_of(QStringLiteral("color_bar_highest")).endsWith(celsius));
    QVERIFY(text_of(QStringLiteral("color_bar_lowest")).endsWith(celsius));
    // The handles' values too, inside their marks, which keep off the picture.
    QQuickItem* bar = program_->item(QStringLiteral("pseudo_color_bar"));
    QVERIFY(program_->wait_for_frames());
    const QRectF picture = scene_rect(program_->item(QStringLiteral("display")));
    for (const QString& handle :
        { QStringLiteral("color_bar_low_handle"), QStringLiteral("color_bar_high_handle") }) {
        QVERIFY2(text_of(handle).endsWith(celsius), qPrintable(read.join(QLatin1String(" | "))));
        QVERIFY2(scene_rect(program_->item(handle)).left() >= picture.right(),
            qPrintable(why(scene_rect(program_->item(handle)), picture)));
    }
    QVERIFY2(overflowing_texts(bar).isEmpty(), qPrintable(overflowing_texts(bar).join(QLatin1String(" | "))));

    // The settings dialog: the distance in metres, the humidity in percent,
    // the temperatures in the unit shown; the emissivity as the dialog
    // writes it, in percent.
    open_dialog(QStringLiteral("env_settings_popup"));
    QObject* settings = program_->object(QStringLiteral("env_settings_popup"));
    const QList<QPair<QString, QString>> values
        = { { QStringLiteral("dist_value"), metre }, { QStringLiteral("ems_value"), QStringLiteral("%") },
              { QStringLiteral("hum_value"), QStringLiteral("%") },
              { QStringLiteral("atmos_value"), celsius }, { QStringLiteral("ref_value"), celsius } };
    for (const auto& value : values) {
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^-?\\d+(\\.\\d+)?") + QRegularExpression::escape(value.second) + '$')
                     .match(text_of(value.first))
                     .hasMatch(),
            qPrintable(read.join(QLatin1String(" | "))));
    }
    QQuickItem* dialog = settings->property("contentItem").value<QQuickItem*>();
    QVERIFY2(overflowing_texts(dialog).isEmpty(),
        qPrintable(overflowing_texts(dialog).join(QLatin1String(" | "))));
    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 15000);

    draw_rect(165, 25, 215, 100);
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QObject* chart = program_->object(QStringLiteral("curve_chart"));
    QTRY_VERIFY_WITH_TIMEOUT(chart->property("series_h").toList().size() > 2, 15000);
    const QStringList axis = chart->property("axis_texts").toStringList();
    QCOMPARE(axis.size(), 5);
    for (const QString& label : axis) {
        read << QStringLiteral("axis: ") + label;
        QVERIFY2(label.endsWith(celsius), qPrintable(read.join(QLatin1String(" | "))));
    }
    QVERIFY2(text_of(QStringLiteral("video_speed"), "displayText").endsWith(QChar(0x00D7)),
        qPrintable(read.join(QLatin1String(" | "))));

    open_dual_sample(true);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("slider_distance_text"))->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(
        text_of(QStringLiteral("slider_distance_text")), QStringLiteral("1.5") + metre, 15000);
    QCOMPARE(text_of(QStringLiteral("slider_strength_text")), QStringLiteral("50%"));

    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("btn_offline_report")));
    QObject* popup = program_->object(QStringLiteral("report_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    const QStringList units = { metre, QString(), QStringLiteral("%"), celsius, celsius };
    for (int i = 0; i < units.size(); ++i) {
        const QString text = text_of(QStringLiteral("report_condition_%1").arg(i));
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^-?\\d+(\\.\\d+)?") + QRegularExpression::escape(units.at(i)) + '$')
                     .match(text)
                     .hasMatch(),
            qPrintable(read.join(QLatin1String(" | "))));
    }

    // The report's conditions: the figures and their units. The desktop's
    // viewer is a recorder here, until the report was handed to it.
    thermiqa_test::RecordingLauncher viewer;
    platform::set_launcher(&viewer);
    const auto unset = qScopeGuard([] { platform::set_launcher(nullptr); });
    QVERIFY(program_->click(QStringLiteral("report_popup_confirm")));
    QTRY_COMPARE_WITH_TIMEOUT(viewer.opened.size(), 1, 20000);
    const QString report = viewer.opened.first().toLocalFile();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { report, QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString& condition :
        { QRegularExpression::escape(QCoreApplication::translate("Report", "Distance:")) + "\\d+\\.\\d\\d"
                + QRegularExpression::escape(metre),
            QRegularExpression::escape(QCoreApplication::translate("Report", "Ambient humidity:"))
                + "\\d+(\\.\\d+)?%",
            QRegularExpression::escape(QCoreApplication::translate("Report", "Reflected temperature:"))
                + "-?\\d+\\.\\d\\d" + QString::fromUtf8("℃") }) { // the report's own sign
        QVERIFY2(QRegularExpression(condition).match(text).hasMatch(),
            qPrintable(condition + QStringLiteral(" in ") + text));
    }
    QFile::remove(report);
}

int main(int argc, char** argv)
{
    // As the program starts: high-DPI scaling with the screen's own,
    // unrounded factor.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    TestE2eTexts suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_e2e_texts.moc"
