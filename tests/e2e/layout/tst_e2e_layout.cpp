// Texts and controls of the real main window that must not be cut or
// covered: menu entries show their whole text, a tool tip keeps off the menu
// its button just opened and no tool's tip shows over an open tool menu;
// down to the smallest window every tool of the tool bar is in sight and the
// settings dialog stays inside; the alarm panel, and a tool bar shorter than
// its smallest tools, show that they scroll and let the user reach their
// last entries; the album's buttons keep their words; the right panel's tab
// and the colour bar keep clear of each other.
//
// The application is set up with the program's own scaling attributes, so
// that a screen of 100 dpi gives the fractional scale factor the program
// runs at (CTest also runs the suite at 96 dpi).
#include "centermodule.h"
#include "filedialogs.h"
#include "framewait.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStyleHints>
#include <QtTest>

using thermiqa_test::painted_rect;
using thermiqa_test::scene_rect;
using thermiqa_test::texts_in;
using thermiqa_test::truncated_texts;
using thermiqa_test::why;

class TestE2eLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menu_entries_show_their_whole_text_data();
    void menu_entries_show_their_whole_text();
    void tool_tip_keeps_off_the_menu_just_opened_data();
    void tool_tip_keeps_off_the_menu_just_opened();
    void no_tool_tip_over_an_open_tool_menu_data();
    void no_tool_tip_over_an_open_tool_menu();
    void heat_map_buttons_keep_their_words_data();
    void heat_map_buttons_keep_their_words();
    void smallest_album_keeps_its_buttons_words_whole_data();
    void smallest_album_keeps_its_buttons_words_whole();
    void smallest_window_shows_the_alarm_panel_scrolls();
    void every_tool_is_in_sight_without_scrolling_data();
    void every_tool_is_in_sight_without_scrolling();
    void too_short_a_column_shows_that_it_scrolls();
    void panel_tab_keeps_clear_of_the_colour_bar();
    void own_windows_open_inside_the_screen_data();
    void own_windows_open_inside_the_screen();
    void clicks_on_the_panel_tab_leave_the_colour_bar_as_set();
    void floating_texts_keep_off_titles_data();
    void floating_texts_keep_off_titles();
    void file_menu_goes_out_with_its_dialog();

private:
    // The rows of a test run in each of the three languages.
    static void languages_data();
    // Rows of English, German, Russian and Japanese, at 640 x 596 and at the
    // window's own size (invalid).
    static void languages_and_sizes_data();
    void start(const QString& language);
    void start_at(const QString& language, const QSize& size);
    // The menu's entries (items of its content model).
    static QList<QQuickItem*> entries(QObject* menu);
    // Checks that every entry of the opened menu shows its whole text.
    void check_entries(const QString& menu_name);
    void wheel_over(QQuickItem* item, int notches);
    // The live camera with the colour bar shown in stretch mode.
    void camera_with_stretched_bar();
    // Opens or closes the right panel with a click on its tab, `from_left`
    // pixels from its left edge, after a pause that keeps clicks apart.
    void click_panel_tab(qreal from_left);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eLayout::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eLayout::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eLayout::cleanup()
{
    program_.reset();
}

void TestE2eLayout::start(const QString& language)
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setValue(QStringLiteral("Lang/CurLanguage"), language);
    }
    QVERIFY(program_->start());
}

void TestE2eLayout::start_at(const QString& language, const QSize& size)
{
    start(language);
    if (size.isValid()) {
        program_->window()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(program_->window()->size(), size, 15000);
    }
}

QList<QQuickItem*> TestE2eLayout::entries(QObject* menu)
{
    QList<QQuickItem*> found;
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        if (entry) {
            found << entry;
        }
    }
    return found;
}

void TestE2eLayout::check_entries(const QString& menu_name)
{
    QObject* menu = program_->object(menu_name);
    QVERIFY2(menu, qPrintable(menu_name));
    QTRY_VERIFY2(menu->property("opened").toBool(), qPrintable(menu_name));
    const QList<QQuickItem*> items = entries(menu);
    QVERIFY(!items.isEmpty());
    for (QQuickItem* entry : items) {
        const QString text = entry->property("text").toString();
        // The entry is as wide as it asks to be, and its text fits in it.
        QVERIFY2(entry->width() >= entry->implicitWidth() - 0.5, qPrintable(text));
        QVERIFY2(scene_rect(entry).right() <= program_->window()->width() + 0.5, qPrintable(text));
        const QStringList cut = truncated_texts(entry);
        QVERIFY2(
            cut.isEmpty(), qPrintable(menu_name + QStringLiteral(": cut ") + cut.join(QStringLiteral(", "))));
    }
}

void TestE2eLayout::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
}

void TestE2eLayout::languages_and_sizes_data()
{
    thermiqa_test::add_language_and_size_rows();
}

void TestE2eLayout::menu_entries_show_their_whole_text_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size"); // invalid: the window's own
    for (const char* language : { "English", "Deutsch", "Русский" }) {
        QTest::addRow("%s", language) << QString::fromUtf8(language) << QSize();
        QTest::addRow("%s, 640 x 596", language) << QString::fromUtf8(language) << QSize(640, 596);
    }
}

void TestE2eLayout::menu_entries_show_their_whole_text()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    start(language);
    if (size.isValid()) {
        program_->window()->resize(size);
        QTRY_COMPARE(program_->window()->size(), size);
    }
    // The File menu, opened with a click on its title in the menu bar.
    QQuickItem* menu_bar = program_->item(QStringLiteral("menu_bar"));
    QQuickItem* file_title = nullptr;
    QVERIFY(
        QMetaObject::invokeMethod(menu_bar, "itemAt", Q_RETURN_ARG(QQuickItem*, file_title), Q_ARG(int, 0)));
    QVERIFY(file_title);
    QVERIFY(truncated_texts(file_title).isEmpty());
    QVERIFY(program_->click(file_title));
    check_entries(QStringLiteral("file_menu"));
    if (QTest::currentTestFailed()) {
        return;
    }
    // Its submenus, opened with a click on their entries.
    for (const QString& submenu : { QStringLiteral("language_menu"), QStringLiteral("help_menu") }) {
        QObject* menu = program_->object(submenu);
        QVERIFY(menu);
        QQuickItem* entry = nullptr;
        for (QQuickItem* candidate : entries(program_->object(QStringLiteral("file_menu")))) {
            if (candidate->property("subMenu").value<QObject*>() == menu) {
                entry = candidate;
            }
        }
        QVERIFY2(entry, qPrintable(submenu));
        QVERIFY(program_->click(entry));
        check_entries(submenu);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The submenu opens beside the File menu, not over its entries.
        const QRectF file_box = scene_rect(
            program_->object(QStringLiteral("file_menu"))->property("background").value<QQuickItem*>());
        const QRectF sub_box = scene_rect(menu->property("background").value<QQuickItem*>());
        QVERIFY2(sub_box.left() >= file_box.right() - 1.5 || sub_box.right() <= file_box.left() + 1.5,
            qPrintable(submenu
                + QStringLiteral(" from %1 to %2, the File menu from %3 to %4")
                      .arg(sub_box.left())
                      .arg(sub_box.right())
                      .arg(file_box.left())
                      .arg(file_box.right())));
    }
    QVERIFY(QMetaObject::invokeMethod(program_->object(QStringLiteral("file_menu")), "dismiss"));
    QTRY_VERIFY(!program_->object(QStringLiteral("file_menu"))->property("visible").toBool());

    // The tool bar's menus.
    const struct
    {
        const char* button;
        const char* menu;
    } tool_menus[] = { { "tool_zoom", "zoom_menu" }, { "tool_temp_bar", "temp_bar_menu" },
        { "tool_mirror", "mirror_menu" } };
    for (const auto& tool : tool_menus) {
        // A tool cut off in a small window is scrolled to first.
        program_->scroll_into_view(program_->item(QString::fromLatin1(tool.button)));
        QVERIFY(program_->click(QString::fromLatin1(tool.button)));
        check_entries(QString::fromLatin1(tool.menu));
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(QMetaObject::invokeMethod(program_->object(QString::fromLatin1(tool.menu)), "dismiss"));
        QTRY_VERIFY(!program_->object(QString::fromLatin1(tool.menu))->property("visible").toBool());
    }
}

void TestE2eLayout::tool_tip_keeps_off_the_menu_just_opened_data()
{
    QTest::addColumn<bool>("tip_first");
    // The pointer rests on the button until its tip shows, then clicks; or
    // it clicks at once and rests on the button while the menu is open.
    QTest::newRow("tip shown before the click") << true;
    QTest::newRow("click before the tip") << false;
}

void TestE2eLayout::tool_tip_keeps_off_the_menu_just_opened()
{
    QFETCH(bool, tip_first);
    start(QStringLiteral("English"));
    QQuickWindow* window = program_->window();
    const struct
    {
        const char* button;
        const char* menu;
    } tool_menus[] = { { "tool_zoom", "zoom_menu" }, { "tool_mirror", "mirror_menu" } };
    for (const auto& tool : tool_menus) {
        QQuickItem* button = program_->item(QString::fromLatin1(tool.button));
        QVERIFY(button);
        auto* tip = button->findChild<QObject*>(QStringLiteral("tool_tip"));
        QVERIFY2(tip, tool.button);
        // Up until the window hides it: the tip's own timeout would hide one
        // that covers the menu before it is looked at.
        tip->setProperty("timeout", -1);
        // From outside onto the button, so that it sees the pointer enter.
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
        QTest::mouseMove(window, program_->centre_of(button) - QPoint(4, 4), 20);
        QTest::mouseMove(window, program_->centre_of(button), 20);
        QTRY_VERIFY(button->property("hovered").toBool());
        if (tip_first) {
            // The pointer is moved back onto the button should the window
            // lose it meanwhile (another program's window on the display).
            QVERIFY(QTest::qWaitFor(
                [&] {
                    if (!button->property("hovered").toBool()) {
                        QTest::mouseMove(window, program_->centre_of(button) - QPoint(4, 4));
                        QTest::mouseMove(window, program_->centre_of(button));
                    }
                    return tip->property("opened").toBool();
                },
                20000));
        }
        QVERIFY(program_->click(button));
        QObject* menu = program_->object(QString::fromLatin1(tool.menu));
        QTRY_VERIFY(menu->property("opened").toBool());
        // Longer than the tip's delay: a tip due after the click would show.
        QTest::qWait(1500);
        QQuickItem* tip_box = tip->property("background").value<QQuickItem*>();
        QVERIFY(tip_box);
        // Neither the first entry nor any other lies under the tip.
        QQuickItem* menu_box = menu->property("background").value<QQuickItem*>();
        QVERIFY(menu_box);
        const QRectF tip_rect = scene_rect(tip_box);
        QVERIFY(scene_rect(menu_box).contains(scene_rect(entries(menu).value(0))));
        const bool covers = tip->property("visible").toBool() && tip_rect.intersects(scene_rect(menu_box));
        QVERIFY2(!covers, tool.button);
        QVERIFY(QMetaObject::invokeMethod(menu, "dismiss"));
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
        QTRY_VERIFY(!tip->property("visible").toBool());
    }
}

void TestE2eLayout::no_tool_tip_over_an_open_tool_menu_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("hovered");
    QTest::newRow("palette menu, Zoom in") << "tool_palette"
                                           << "palette_menu"
                                           << "tool_zoom";
    QTest::newRow("palette menu, Temp bar") << "tool_palette"
                                            << "palette_menu"
                                            << "tool_temp_bar";
    QTest::newRow("zoom menu, Palette") << "tool_zoom"
                                        << "zoom_menu"
                                        << "tool_palette";
}

void TestE2eLayout::no_tool_tip_over_an_open_tool_menu()
{
    QFETCH(QString, opener);
    QFETCH(QString, menu);
    QFETCH(QString, hovered);
    start(QStringLiteral("English"));
    QQuickWindow* window = program_->window();
    QVERIFY(program_->click(opener));
    QObject* open_menu = program_->object(menu);
    QVERIFY(open_menu);
    QTRY_VERIFY(open_menu->property("opened").toBool());
    // The pointer goes on to another tool and rests there while the menu
    // stays open.
    QQuickItem* button = program_->item(hovered);
    QVERIFY(button);
    auto* tip = button->findChild<QObject*>(QStringLiteral("tool_tip"));
    QVERIFY(tip);
    tip->setProperty("timeout", -1); // a tip shown stays until the window hides it
    QTest::mouseMove(window, program_->centre_of(button) - QPoint(4, 4), 20);
    QTest::mouseMove(window, program_->centre_of(button), 20);
    QTRY_VERIFY(button->property("hovered").toBool());
    // Longer than the tip's delay.
    QTest::qWait(1500);
    QVERIFY(open_menu->property("opened").toBool());
    QVERIFY2(!tip->property("visible").toBool(), qPrintable(hovered));
    // With the menu gone the tool's tip shows again.
    QVERIFY(QMetaObject::invokeMethod(open_menu, "dismiss"));
    QTRY_VERIFY(!open_menu->property("visible").toBool());
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
    QTest::mouseMove(window, program_->centre_of(button) - QPoint(4, 4), 20);
    QTest::mouseMove(window, program_->centre_of(button), 20);
    QTRY_VERIFY_WITH_TIMEOUT(tip->property("opened").toBool(), 15000);
}

void TestE2eLayout::heat_map_buttons_keep_their_words_data()
{
    languages_data();
}

void TestE2eLayout::heat_map_buttons_keep_their_words()
{
    QFETCH(QString, language);
    start(language);
    QVERIFY(program_->click(QStringLiteral("tool_hotmap")));
    auto* modal = qobject_cast<QQuickWindow*>(program_->object(QStringLiteral("modal_window")));
    QVERIFY(modal);
    QTRY_VERIFY_WITH_TIMEOUT(modal->isVisible(), 15000);
    QQuickItem* buttons = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (buttons = thermiqa_test::find_item(modal->contentItem(), QStringLiteral("hotmap_buttons")))
            != nullptr,
        15000);
    QVERIFY(QTest::qWaitForWindowExposed(modal, 10000));
    QVERIFY(thermiqa_test::wait_for_frames(modal, 2, 15000)); // laid out
    const QStringList cut = truncated_texts(buttons);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QQuickItem* close = thermiqa_test::find_item(modal->contentItem(), QStringLiteral("basic_window_close"));
    QVERIFY(program_->wait_until_placed(close));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(modal, Qt::LeftButton, Qt::NoModifier,
        close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(!modal->isVisible(), 15000);
}

void TestE2eLayout::wheel_over(QQuickItem* item, int notches)
{
    const QPointF at = program_->centre_of(item);
    QWheelEvent event(at, program_->window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(program_->window(), &event);
}

void TestE2eLayout::every_tool_is_in_sight_without_scrolling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size"); // invalid: the window's own
    for (const char* language : { "English", "Deutsch", "Русский", "日本語" }) {
        QTest::addRow("%s", language) << QString::fromUtf8(language) << QSize();
        QTest::addRow("%s, 640 x 596", language) << QString::fromUtf8(language) << QSize(640, 596);
        QTest::addRow("%s, smallest", language) << QString::fromUtf8(language) << QSize(546, 572);
    }
}

// Down to the smallest window every tool of the column lies inside it
// without scrolling, no cue says more tools follow, and the last tool's
// dialog opens inside the window.
void TestE2eLayout::every_tool_is_in_sight_without_scrolling()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    start(language);
    QQuickWindow* window = program_->window();
    if (size.isValid()) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    QVERIFY(program_->wait_for_frames());
    QQuickItem* view = program_->item(QStringLiteral("tools_view"));
    QVERIFY(view);
    QCOMPARE(view->property("contentY").toReal(), 0.0);
    QVERIFY2(view->property("contentHeight").toReal() <= view->height() + 0.5,
        qPrintable(QStringLiteral("tools %1 high in %2")
                       .arg(view->property("contentHeight").toReal())
                       .arg(view->height())));
    QVERIFY(!program_->item(QStringLiteral("tools_more_below"))->isVisible());
    QVERIFY(!program_->item(QStringLiteral("tools_more_above"))->isVisible());
    QRectF previous;
    for (const char* name :
        { "tool_point", "tool_line", "tool_rect", "tool_arc", "tool_global", "tool_delete", "tool_hotmap",
            "tool_zoom", "tool_palette", "tool_temp_bar", "tool_mirror", "tool_settings" }) {
        QQuickItem* tool = program_->item(QString::fromLatin1(name));
        QVERIFY2(tool && tool->isVisible(), name);
        const QRectF rect = scene_rect(tool);
        QVERIFY2(rect.top() >= scene_rect(view).top() - 0.5 && rect.bottom() <= window->height() + 0.5,
            qPrintable(QStringLiteral("%1 from %2 to %3 in a window %4 high")
                           .arg(QString::fromLatin1(name))
                           .arg(rect.top())
                           .arg(rect.bottom())
                           .arg(window->height())));
        // A button big enough to hit, its picture whole, none over another.
        QVERIFY2(rect.height() >= 36, name);
        QVERIFY2(previous.isNull() || rect.top() >= previous.bottom() - 0.5, name);
        previous = rect;
    }
    // The last tool works where it stands, and its dialog fits the window.
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    QObject* loader = popup->property("loader").value<QObject*>();
    QQuickItem* content = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    QVERIFY(content);
    // The content settles on the next polish.
    QTRY_VERIFY2(scene_rect(content).left() >= 0 && scene_rect(content).right() <= window->width(),
        qPrintable(QStringLiteral("settings from %1 to %2")
                       .arg(scene_rect(content).left())
                       .arg(scene_rect(content).right())));
    QTRY_VERIFY2(scene_rect(content).top() >= 0 && scene_rect(content).bottom() <= window->height(),
        qPrintable(QStringLiteral("settings from %1 to %2")
                       .arg(scene_rect(content).top())
                       .arg(scene_rect(content).bottom())));
}

void TestE2eLayout::too_short_a_column_shows_that_it_scrolls()
{
    start(QStringLiteral("Русский"));
    QQuickWindow* window = program_->window();
    QQuickItem* view = program_->item(QStringLiteral("tools_view"));
    QQuickItem* below = program_->item(QStringLiteral("tools_more_below"));
    QQuickItem* above = program_->item(QStringLiteral("tools_more_above"));
    QVERIFY(view && below && above);
    // Shorter than the window allows, as a screen shorter than its smallest
    // size shows it: even the smallest tools do not all fit.
    window->setMinimumSize(QSize(546, 360));
    window->resize(546, 420);
    QTRY_COMPARE(window->size(), QSize(546, 420));
    QTRY_VERIFY(view->property("contentHeight").toReal() > view->height());
    QQuickItem* last = program_->item(QStringLiteral("tool_settings"));
    QVERIFY(scene_rect(last).bottom() > window->height());
    // The cut edge shows that more tools follow, and the scroll bar stays.
    QTRY_VERIFY(below->isVisible());
    QVERIFY(!above->isVisible());
    QVERIFY(scene_rect(below).bottom() <= window->height() + 0.5);
    QQuickItem* bar = program_->item(QStringLiteral("tools_scroll_bar"));
    QVERIFY(bar);
    QQuickItem* bar_handle = bar->property("contentItem").value<QQuickItem*>();
    QVERIFY(bar_handle);
    QTest::qWait(2000); // longer than a bar takes to fade once nothing moves
    QVERIFY(bar->isVisible() && bar->opacity() > 0.5 && bar_handle->opacity() > 0.5);

    // The wheel over the tool bar brings the last tools into the window.
    QQuickItem* first = program_->item(QStringLiteral("tool_point"));
    wheel_over(first, -3);
    QTRY_VERIFY(scene_rect(last).bottom() <= window->height() + 0.5);
    for (const char* name : { "tool_temp_bar", "tool_mirror", "tool_settings" }) {
        const QRectF rect = scene_rect(program_->item(QString::fromLatin1(name)));
        QVERIFY2(rect.top() >= scene_rect(view).top() - 0.5 && rect.bottom() <= window->height() + 0.5, name);
    }
    QTRY_VERIFY(!below->isVisible());
    QVERIFY(above->isVisible());
    // A click on the cue at the top scrolls back; the one at the bottom
    // scrolls down again.
    QVERIFY(program_->click(above));
    QTRY_VERIFY(below->isVisible());
    QVERIFY(program_->click(below));
    QTRY_VERIFY(!below->isVisible());
}

void TestE2eLayout::smallest_album_keeps_its_buttons_words_whole_data()
{
    languages_data();
}

void TestE2eLayout::smallest_album_keeps_its_buttons_words_whole()
{
    QFETCH(QString, language);
    start(language);
    QQuickWindow* window = program_->window();
    window->resize(window->minimumSize());
    QTRY_COMPARE(window->size(), QSize(546, 572));
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    for (const char* name : { "btn_select_path", "btn_open_folder", "btn_delete", "btn_edit" }) {
        QQuickItem* button = program_->item(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
        QVERIFY2(label, name);
        const QString text = label->property("text").toString();
        const int words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        // The layout settles on the next polish: inside the window, its
        // text wrapped between words only (no more lines than words), and
        // nothing elided.
        QTRY_VERIFY2(scene_rect(button).right() <= window->width() + 0.5, name);
        QTRY_VERIFY2(label->property("lineCount").toInt() <= words,
            qPrintable(QStringLiteral("%1 in %2 lines").arg(text).arg(label->property("lineCount").toInt())));
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
    }
}

void TestE2eLayout::smallest_window_shows_the_alarm_panel_scrolls()
{
    start(QStringLiteral("Русский"));
    QQuickWindow* window = program_->window();
    window->resize(window->minimumSize());
    QTRY_COMPARE(window->size(), QSize(546, 572));
    QVERIFY(program_->click(QStringLiteral("right_menu_toggle")));
    QQuickItem* scroll = program_->item(QStringLiteral("right_menu_scroll"));
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->isVisible() && scroll->width() > 200);
    QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->height());
    // Its scroll bar stays shown while nothing moves.
    QQuickItem* vertical = nullptr;
    for (QQuickItem* child : scroll->childItems()) {
        if (QByteArray(child->metaObject()->className()).contains("ScrollBar")
            && child->property("orientation").toInt() == Qt::Vertical) {
            vertical = child;
        }
    }
    QVERIFY(vertical);
    // (Longer than a bar takes to fade once nothing moves.)
    QTest::qWait(2000);
    QQuickItem* handle = vertical->property("contentItem").value<QQuickItem*>();
    QVERIFY(handle);
    QVERIFY(vertical->isVisible() && vertical->opacity() > 0.5 && handle->opacity() > 0.5);
    // Dragging the bar's handle down brings the last setting into the window.
    QQuickItem* last = program_->item(QStringLiteral("burst_confirm"));
    QVERIFY(last);
    QVERIFY(scene_rect(last).bottom() > window->height());
    const QPoint from = program_->centre_of(handle);
    const QPoint to(from.x(), window->height() - 2);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / 4, 20);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 20);
    QTRY_VERIFY(scene_rect(last).bottom() <= window->height() + 0.5);
}

void TestE2eLayout::floating_texts_keep_off_titles_data()
{
    languages_and_sizes_data();
}

// What floats over the window covers no title, close button or other text:
// the recording's time badge keeps off the curve panel (its title and its
// chart's time axis), and a toast the core sends while the settings dialog
// is open keeps off the dialog's title and close button.
void TestE2eLayout::floating_texts_keep_off_titles()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    start_at(language, size);
    QVERIFY(program_->select_camera());
    QVERIFY(program_->draw_rect(165, 25, 215, 100));
    QVERIFY(program_->click(QStringLiteral("tool_rect")));
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("curve_legend"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QQuickItem* badge = program_->item(QStringLiteral("item_record_btn"));
    QTRY_VERIFY_WITH_TIMEOUT(badge->isVisible(), 15000);
    QQuickItem* time_text = program_->item(QStringLiteral("record_time_text"));
    QTRY_VERIFY_WITH_TIMEOUT(
        time_text->property("text").toString().startsWith(QStringLiteral("0:00:0")), 15000);
    QVERIFY(program_->wait_for_frames());
    const QRectF badge_rect = scene_rect(badge);
    const QStringList under_badge = texts_in(program_->window()->contentItem(), badge_rect, badge);
    QVERIFY2(under_badge.isEmpty(), qPrintable(under_badge.join(QStringLiteral(", "))));
    QQuickItem* chart = program_->item(QStringLiteral("curve_chart"));
    QVERIFY2(!badge_rect.intersects(scene_rect(chart)), qPrintable(why(badge_rect, scene_rect(chart))));
    QVERIFY(program_->click(badge));
    QTRY_VERIFY_WITH_TIMEOUT(!badge->isVisible(), 20000);

    // Opened as the tool bar opens it (the tool bar's own reach is tested
    // with the tool bar).
    QObject* popup = program_->object(QStringLiteral("env_settings_popup"));
    QVERIFY(QMetaObject::invokeMethod(popup, "open"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    // A correction the core could not make, told while the dialog is open.
    const QString told
        = QCoreApplication::translate("CenterModule", "Correction failed, shown as out of range: %1")
              .arg(QCoreApplication::translate("CenterModule", "whole picture"));
    emit program_->hub().get_ui_interation()->sig_to_ui(UiInteration::UI_SIG_COMMON_TOAST, told);
    QQuickItem* toast = program_->item(QStringLiteral("toast"));
    QTRY_VERIFY_WITH_TIMEOUT(toast->opacity() >= 1 && toast->property("text").toString() == told, 15000);
    // Held while it is read.
    QObject* animation = program_->object(QStringLiteral("toast_animation"));
    QVERIFY(QMetaObject::invokeMethod(animation, "pause"));
    QVERIFY(program_->wait_for_frames());
    const QRectF toast_rect = scene_rect(toast);
    const QRectF title = painted_rect(popup->property("title_item").value<QQuickItem*>());
    const QRectF close = scene_rect(popup->property("btn_close").value<QQuickItem*>());
    QVERIFY2(!toast_rect.intersects(title), qPrintable(why(toast_rect, title)));
    QVERIFY2(!toast_rect.intersects(close), qPrintable(why(toast_rect, close)));
    QVERIFY2(QRectF(0, 0, program_->window()->width(), program_->window()->height()).contains(toast_rect),
        qPrintable(why(toast_rect, QRectF(0, 0, program_->window()->width(), program_->window()->height()))));
    QVERIFY(QMetaObject::invokeMethod(animation, "complete"));
}

// File, Open, and Escape in the open dialog: the File menu's title is no
// longer lit; only the page shown is.
void TestE2eLayout::file_menu_goes_out_with_its_dialog()
{
    start(QStringLiteral("English"));
    QVERIFY(program_->wait_for_frames());
    QQuickItem* menu_bar = program_->item(QStringLiteral("menu_bar"));
    QQuickItem* file_title = nullptr;
    QVERIFY(
        QMetaObject::invokeMethod(menu_bar, "itemAt", Q_RETURN_ARG(QQuickItem*, file_title), Q_ARG(int, 0)));
    QVERIFY(file_title);
    const QColor bar = file_title->property("background_color").value<QColor>();
    // As a hand moves: onto the title, a click, down onto Open, a click.
    QTest::mouseMove(program_->window(), program_->centre_of(file_title) + QPoint(0, 20), 20);
    QTest::mouseMove(program_->window(), program_->centre_of(file_title), 20);
    QVERIFY(program_->click(file_title));
    QObject* file_menu = program_->object(QStringLiteral("file_menu"));
    QTRY_VERIFY_WITH_TIMEOUT(file_menu->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(file_title->property("background_color").value<QColor>() != bar);
    QQuickItem* open = program_->item(QStringLiteral("menu_open"));
    QTest::mouseMove(program_->window(), program_->centre_of(file_title) + QPoint(0, 10), 20);
    QTest::mouseMove(program_->window(), program_->centre_of(open) - QPoint(0, 4), 20);
    QTest::mouseMove(program_->window(), program_->centre_of(open), 20);
    QVERIFY(program_->click(open));
    QFileDialog* dialog = thermiqa_test::shown_file_dialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!file_menu->property("visible").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(file_title->property("background_color").value<QColor>(), bar);
}

void TestE2eLayout::camera_with_stretched_bar()
{
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::Streaming));
    QVERIFY(program_->click(QStringLiteral("tool_temp_bar")));
    QTRY_VERIFY(program_->object(QStringLiteral("temp_bar_menu"))->property("opened").toBool());
    QVERIFY(program_->wait_for_frames()); // the entries are placed when the menu is first drawn
    QVERIFY(program_->click(QStringLiteral("temp_bar_stretch")));
    QTRY_VERIFY(!program_->object(QStringLiteral("temp_bar_menu"))->property("visible").toBool());
    QQuickItem* bar = program_->item(QStringLiteral("pseudo_color_bar"));
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(!bar->property("pseudo_mode").toBool());
}

void TestE2eLayout::click_panel_tab(qreal from_left)
{
    QQuickItem* tab = program_->item(QStringLiteral("right_menu_toggle"));
    QQuickItem* panel = program_->item(QStringLiteral("right_menu"));
    const bool was_open = panel->property("toggle_checked").toBool();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QVERIFY(program_->wait_for_frames()); // laid out as the window stands
    const QPointF at(scene_rect(tab).left() + from_left, scene_rect(tab).center().y());
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTRY_COMPARE(panel->property("toggle_checked").toBool(), !was_open);
    QTRY_COMPARE(panel->width(), was_open ? 20.0 : 240.0);
    QVERIFY(program_->wait_for_frames());
}

// The right panel's tab and the colour bar beside the picture never share a
// pixel, whatever the window's size and whether the panel is open.
void TestE2eLayout::panel_tab_keeps_clear_of_the_colour_bar()
{
    start(QStringLiteral("Deutsch"));
    camera_with_stretched_bar();
    QQuickWindow* window = program_->window();
    QQuickItem* tab = program_->item(QStringLiteral("right_menu_toggle"));
    QQuickItem* bar = program_->item(QStringLiteral("pseudo_color_bar"));
    for (const QSize size : { QSize(546, 572), QSize(640, 596), QSize(700, 640), QSize(800, 600),
             QSize(1020, 820), QSize(1366, 740) }) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        for (int pass = 0; pass < 2; ++pass) {
            click_panel_tab(tab->width() / 2);
            const bool open
                = program_->item(QStringLiteral("right_menu"))->property("toggle_checked").toBool();
            // The bar as it takes presses: its slider reaches over the handles.
            QRectF taken = scene_rect(bar);
            for (QQuickItem* child : bar->childItems()) {
                taken |= scene_rect(child);
            }
            const QString where = QStringLiteral("%1 x %2, panel %3: tab %4..%5, bar %6..%7")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(open ? "open" : "closed")
                                      .arg(scene_rect(tab).left())
                                      .arg(scene_rect(tab).right())
                                      .arg(taken.left())
                                      .arg(taken.right());
            QVERIFY2(!taken.intersects(scene_rect(tab)), qPrintable(where));
            QVERIFY2(taken.left() >= scene_rect(program_->item(QStringLiteral("display"))).right(),
                qPrintable(where));
        }
    }
}

// At 640 x 596 in German with the colour bar unlocked in stretch mode:
// clicks anywhere on the tab open and close the panel, and the handles and
// the span the core stretches with stay as the user set them.
void TestE2eLayout::clicks_on_the_panel_tab_leave_the_colour_bar_as_set()
{
    start(QStringLiteral("Deutsch"));
    QQuickWindow* window = program_->window();
    window->resize(640, 596);
    QTRY_COMPARE(window->size(), QSize(640, 596));
    camera_with_stretched_bar();
    QObject* bar = program_->object(QStringLiteral("pseudo_color_bar"));
    QVERIFY(program_->click(QStringLiteral("color_bar_lock")));
    QTRY_VERIFY(!bar->property("locked").toBool());
    // The bounds follow the frame; the handles are what the user set.
    const double low = bar->property("low_temp").toDouble();
    const double high = bar->property("high_temp").toDouble();
    QSignalSpy sent(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    const auto spans_sent = [&sent] {
        int spans = 0;
        for (const QList<QVariant>& args : sent) {
            const int type = args.at(0).toInt();
            spans += type == UiInteration::UI_CMD_SIG_SET_COLOR_BAR_SPAN
                || type == UiInteration::UI_CMD_SIG_SET_ISO_COLOR_SPAN;
        }
        return spans;
    };
    const qreal tab_width = program_->item(QStringLiteral("right_menu_toggle"))->width();
    for (const qreal x : { 3.0, tab_width / 2, tab_width - 3 }) {
        click_panel_tab(x); // open
        click_panel_tab(x); // closed again
        QCOMPARE(bar->property("low_temp").toDouble(), low);
        QCOMPARE(bar->property("high_temp").toDouble(), high);
        QCOMPARE(spans_sent(), 0);
    }
}

void TestE2eLayout::own_windows_open_inside_the_screen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window"); // the window's objectName
    QTest::addColumn<QString>("context"); // its title's translation context
    QTest::addColumn<QString>("title"); // and source text
    for (const char* language : { "English", "Deutsch", "Русский", "日本語" }) {
        QTest::addRow("%s, heat map", language)
            << QString::fromUtf8(language) << QStringLiteral("modal_window") << QStringLiteral("HotmapPage")
            << QStringLiteral("3D heat map");
        QTest::addRow("%s, device information", language)
            << QString::fromUtf8(language) << QStringLiteral("device_info_page")
            << QStringLiteral("DeviceInfoPage") << QStringLiteral("Device info");
        QTest::addRow("%s, upgrade", language)
            << QString::fromUtf8(language) << QStringLiteral("upgrade_app_page")
            << QStringLiteral("UpgradeAppPage") << QStringLiteral("Upgrade");
    }
}

// The program's windows of their own open inside the available area of the
// screen (a laptop's 1366 x 768 in a CTest entry of its own), centred over
// the main window as far as the area allows, with the title in the user's
// language; the heat map's buttons stay inside its window.
void TestE2eLayout::own_windows_open_inside_the_screen()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, context);
    QFETCH(QString, title);
    start(language);
    QQuickWindow* main_window = program_->window();
    const QRect area = main_window->screen()->availableGeometry();
    QVERIFY2(area.contains(main_window->frameGeometry()),
        qPrintable(QStringLiteral("main window %1,%2 %3 x %4")
                       .arg(main_window->frameGeometry().x())
                       .arg(main_window->frameGeometry().y())
                       .arg(main_window->frameGeometry().width())
                       .arg(main_window->frameGeometry().height())));
    if (window == QLatin1String("modal_window")) {
        QVERIFY(program_->click(QStringLiteral("tool_hotmap")));
    } else {
        QVERIFY(QMetaObject::invokeMethod(main_window,
            window == QLatin1String("device_info_page") ? "open_device_info" : "open_app_upgrade"));
    }
    auto* shown = qobject_cast<QQuickWindow*>(program_->object(window));
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(shown, 10000));
    const QRect frame = shown->frameGeometry();
    const QString where = QStringLiteral("%1,%2 %3 x %4 in %5,%6 %7 x %8")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(area.contains(frame), qPrintable(where));
    // Centred over the main window, unless the area's edge holds it off.
    const QPoint centre = main_window->frameGeometry().center();
    const bool held_x = frame.left() == area.left() || frame.right() == area.right();
    const bool held_y = frame.top() == area.top() || frame.bottom() == area.bottom();
    QVERIFY2(held_x || qAbs(frame.center().x() - centre.x()) <= 1, qPrintable(where));
    QVERIFY2(held_y || qAbs(frame.center().y() - centre.y()) <= 1, qPrintable(where));
    // Its title in the user's language, not the program's file name.
    const QString expected
        = QCoreApplication::translate(context.toUtf8().constData(), title.toUtf8().constData());
    QCOMPARE(shown->title(), expected);
    if (language != QLatin1String("English")) {
        QVERIFY2(expected != title, qPrintable(expected));
    }
    if (window == QLatin1String("modal_window")) {
        QQuickItem* last = nullptr;
        QTRY_VERIFY((last = thermiqa_test::find_item(shown->contentItem(), QStringLiteral("hotmap_button_7")))
            != nullptr);
        QVERIFY(program_->wait_for_frames());
        QVERIFY2(scene_rect(last).bottom() <= shown->height() + 0.5,
            qPrintable(QStringLiteral("the last button ends at %1 in a window %2 high")
                           .arg(scene_rect(last).bottom())
                           .arg(shown->height())));
        QVERIFY(truncated_texts(shown->contentItem()).isEmpty());
        shown->setProperty("customItem", QVariant());
    } else {
        shown->hide();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 15000);
}

int main(int argc, char** argv)
{
    // As the program starts: high-DPI scaling with the screen's own,
    // unrounded factor.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    TestE2eLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_layout.moc"
