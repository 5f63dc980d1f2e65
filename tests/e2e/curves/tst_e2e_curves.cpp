// The temperature curve of a shape as a user gets it: shapes drawn on the
// live picture, the bottom panel expanded, a shape chosen in its combo box,
// the curve plotted from the camera's results, a recording that the removal
// of the shapes saves after asking, a recording across a change of the unit,
// a workbook that cannot be written, and the workbooks read back by an
// independent reader (Python's zipfile and XML parser).
#include "centermodule.h"
#include "programundertest.h"
#include "readxlsx.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>
#include <QtTest>

namespace {

// The simulated scene at 256 x 192: a hot spot near 80 °C centred at
// (192, 48), the room near 25 °C; the default emissivity lifts what is read
// by a few degrees.
constexpr double kHotCelsius = 80.0;
constexpr double kRoomCelsius = 25.0;
constexpr double kTolerance = 5.0;

} // namespace

class TestE2eCurves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chosen_shape_is_plotted_and_its_recording_saved_on_removal();
    void recording_across_a_unit_change_holds_one_unit();
    void unwritten_workbook_keeps_the_recording();
    void every_recording_stays_in_sight_and_is_asked_about_as_it_is();

private:
    QQuickItem* painter() const { return program_->item(QStringLiteral("painter")); }
    QQuickItem* chart() const { return program_->item(QStringLiteral("curve_chart")); }
    void choose(int entry);
    // The chart's high (or low) series as [time, temperature] pairs.
    QList<QPointF> series(const char* name) const;
    void pause_for_double_click() const;
    // The program with the camera's picture, shapes sized to it.
    void start_program();
    // A rectangle around the hot spot, the one shape, shown in the open panel.
    void show_hot_rectangle();
    // A click on the record button and the panel's state after it.
    void click_record(bool recording);
    QString toast() const
    {
        return program_->item(QStringLiteral("toast_text"))->property("text").toString();
    }
    // What the overlay's question before deleting a recorded shape says.
    QString question() const
    {
        QQuickItem* text = program_->item(QStringLiteral("painter_recording_question"));
        return text ? text->property("text").toString() : QString();
    }
    QStringList workbooks() const
    {
        return QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") }, QDir::Files);
    }

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eCurves::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    start_program();
}

void TestE2eCurves::start_program()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::OverlaySized));
}

void TestE2eCurves::cleanup()
{
    if (QTest::currentTestFailed()) {
        program_.reset();
    }
}

void TestE2eCurves::pause_for_double_click() const
{
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
}

void TestE2eCurves::choose(int entry)
{
    pause_for_double_click();
    QQuickItem* combo = program_->item(QStringLiteral("curve_combo"));
    QVERIFY(combo);
    QObject* popup = combo->property("popup").value<QObject*>();
    QVERIFY(popup);
    // The combo box is placed by the panel's layout once the panel has opened.
    QTRY_VERIFY_WITH_TIMEOUT(combo->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(combo));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    const QString name = QStringLiteral("curve_combo_item_%1").arg(entry);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(name) && program_->item(name)->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames()); // the list's entries are placed when it is first drawn
    QVERIFY(program_->click(name));
}

QList<QPointF> TestE2eCurves::series(const char* name) const
{
    QList<QPointF> points;
    for (const QVariant& p : chart()->property(name).toList()) {
        const QVariantList pair = p.toList();
        points << QPointF(pair.value(0).toDouble(), pair.value(1).toDouble());
    }
    return points;
}

void TestE2eCurves::chosen_shape_is_plotted_and_its_recording_saved_on_removal()
{
    QObject* panel = program_->object(QStringLiteral("bottom_menu"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("collapse_enabled").toBool(), 15000);

    // A rectangle around the hot spot, then a point in the room.
    QQuickWindow* window = program_->window();
    QVERIFY(program_->click(QStringLiteral("tool_rect")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("rect"), 15000);
    pause_for_double_click();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, program_->at_pixel(176, 32));
    QTest::mouseMove(window, program_->at_pixel(193, 48));
    QTest::mouseMove(window, program_->at_pixel(210, 64));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, program_->at_pixel(210, 64));
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("typeRecord").toStringList(), QStringList { "rect" }, 15000);
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    pause_for_double_click();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, program_->at_pixel(230, 170));
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("typeRecord").toStringList(), (QStringList { "rect", "point" }), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(
        panel->property("chartLabel").toStringList(), (QStringList { "Point0", "Rectangle0" }), 20000);

    // The panel opens; the point is asked for: its highest values, the room.
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("curve_expand")));
    QTRY_VERIFY_WITH_TIMEOUT(chart()->isVisible(), 15000);
    choose(0);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("shown_label").toString(), QStringLiteral("Point0"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(series("series_h").size() >= 3, 30000);
    for (const QPointF& p : series("series_h")) {
        QVERIFY2(qAbs(p.y() - kRoomCelsius) < kTolerance, qPrintable(QString::number(p.y())));
    }
    QVERIFY(series("series_l").isEmpty()); // a point has no lowest curve

    // The rectangle: a new chart whose highest curve is the hot spot's and
    // whose lowest curve is the room around it, one point a second.
    choose(1);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("shown_label").toString(), QStringLiteral("Rectangle0"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(series("series_h").size() >= 3 && series("series_l").size() >= 3, 30000);
    const QList<QPointF> high = series("series_h");
    for (int k = 0; k < high.size(); ++k) {
        QVERIFY2(
            qAbs(high.at(k).y() - kHotCelsius) < kTolerance, qPrintable(QString::number(high.at(k).y())));
        QVERIFY(k == 0 || high.at(k).x() > high.at(k - 1).x());
    }
    for (const QPointF& p : series("series_l")) {
        QVERIFY2(p.y() < kHotCelsius - 20, qPrintable(QString::number(p.y())));
    }
    // Drawn: red and blue curves in the chart.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage picture = program_->grab_item(chart()).convertToFormat(QImage::Format_RGB32);
            int red = 0;
            int blue = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb c = picture.pixel(x, y);
                    red += qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80 ? 1 : 0;
                    blue += qBlue(c) > 180 && qRed(c) < 100 && qGreen(c) < 130 ? 1 : 0;
                }
            }
            return red > 20 && blue > 20;
        }(),
        15000);

    // Recorded for a few results, then all shapes are removed: the overlay
    // asks first, and on confirmation the recording goes to the workbook.
    QSignalSpy sent(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("curve_record")));
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("record_checked").toBool(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= 4, 30000);
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_delete")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("delete_popup_confirm"))
            && program_->item(QStringLiteral("delete_popup_confirm"))->isVisible(),
        15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("delete_popup"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames()); // its buttons are placed in the frame after it opens
    QVERIFY(program_->click(QStringLiteral("delete_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("painter_recording_dialog"))->property("opened").toBool(), 15000);
    // Nothing goes before the answer, which the question names.
    QCOMPARE(question(), QStringLiteral("Stop and save the curve of R0, then delete all shapes?"));
    QCOMPARE(painter()->property("typeRecord").toStringList(), (QStringList { "rect", "point" }));
    QVERIFY(QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") }).isEmpty());
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("painter_recording_dialog_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(painter()->property("typeRecord").toStringList().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") }).isEmpty(), 15000);

    int curves = 0;
    for (const QList<QVariant>& args : sent) {
        if (args.at(0).toInt() == int(UiInteration::UI_TEMP_SIG_CURVE)) {
            ++curves;
            QCOMPARE(args.at(1).toMap().keys(), QStringList { "Rectangle0" });
        }
    }
    QCOMPARE(curves, 1);
    QVERIFY(!panel->property("record_checked").toBool());

    const QStringList files = QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") });
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QStringLiteral("Rectangle0_")), qPrintable(files.first()));
    const QJsonObject book = thermiqa_test::read_xlsx(QStringLiteral("record/") + files.first());
    const QJsonObject cells = book.value("cells").toObject();
    QCOMPARE(cells.value("H3").toString(), QStringLiteral("Unit:℃"));
    int rows = 0;
    for (int row = 2; cells.contains(QStringLiteral("C%1").arg(row)); ++row, ++rows) {
        const double highest = cells.value(QStringLiteral("C%1").arg(row)).toDouble();
        const double lowest = cells.value(QStringLiteral("B%1").arg(row)).toDouble();
        const double average = cells.value(QStringLiteral("D%1").arg(row)).toDouble();
        QVERIFY2(qAbs(highest - kHotCelsius) < kTolerance, qPrintable(QString::number(highest)));
        QVERIFY(lowest < average && average < highest);
    }
    QVERIFY2(rows >= 4, qPrintable(QString::number(rows)));
    QCOMPARE(book.value("charts").toArray().size(), 1);
}

void TestE2eCurves::show_hot_rectangle()
{
    // A test that failed before took its program along.
    if (!program_) {
        start_program();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QObject* panel = program_->object(QStringLiteral("bottom_menu"));
    if (painter()->property("typeRecord").toStringList().isEmpty()) {
        pause_for_double_click();
        QVERIFY(program_->draw_rect(176, 32, 210, 64));
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        panel->property("chartLabel").toStringList(), QStringList { "Rectangle0" }, 20000);
    if (!panel->property("collapse_checked").toBool()) {
        pause_for_double_click();
        QVERIFY(program_->click(QStringLiteral("curve_expand")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(chart()->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("shown_label").toString(), QStringLiteral("Rectangle0"), 15000);
}

void TestE2eCurves::click_record(bool recording)
{
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("curve_record")));
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->object(QStringLiteral("bottom_menu"))->property("record_checked").toBool(), recording,
        15000);
}

void TestE2eCurves::recording_across_a_unit_change_holds_one_unit()
{
    QDir(QStringLiteral("record")).removeRecursively();
    show_hot_rectangle();
    if (QTest::currentTestFailed()) {
        return;
    }
    QObject* panel = program_->object(QStringLiteral("bottom_menu"));
    click_record(true);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= 3, 30000);

    // ℉ from the settings dialog while recording.
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QObject* settings = program_->object(QStringLiteral("env_settings_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("unit_1")));
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("temp_unit").toString(), QStringLiteral("℉"), 15000);
    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 15000);
    const int before = panel->property("recordTime").toInt();
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= before + 3, 30000);

    // The whole chart is in ℉: the hot spot near 176 ℉, no value left near 80.
    const double hot_f = kHotCelsius * 1.8 + 32;
    const QList<QPointF> high = series("series_h");
    QVERIFY(high.size() >= 6);
    for (const QPointF& p : high) {
        QVERIFY2(qAbs(p.y() - hot_f) < kTolerance * 1.8, qPrintable(QString::number(p.y())));
    }

    click_record(false);
    QTRY_COMPARE_WITH_TIMEOUT(workbooks().size(), 1, 15000);
    const QString file = QDir(QStringLiteral("record")).absoluteFilePath(workbooks().first());
    QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Temperature curve saved: ") + file, 15000);
    const QJsonObject cells = thermiqa_test::read_xlsx(file).value("cells").toObject();
    QCOMPARE(cells.value("H3").toString(), QStringLiteral("Unit:℉"));
    int rows = 0;
    for (int row = 2; cells.contains(QStringLiteral("C%1").arg(row)); ++row, ++rows) {
        const double highest = cells.value(QStringLiteral("C%1").arg(row)).toDouble();
        QVERIFY2(qAbs(highest - hot_f) < kTolerance * 1.8,
            qPrintable(QStringLiteral("row %1: %2").arg(row).arg(highest)));
    }
    QVERIFY2(rows >= before + 3, qPrintable(QString::number(rows)));
}

void TestE2eCurves::unwritten_workbook_keeps_the_recording()
{
    // A file where the curve folder should be.
    QDir(QStringLiteral("record")).removeRecursively();
    {
        QFile blocker(QStringLiteral("record"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    show_hot_rectangle();
    if (QTest::currentTestFailed()) {
        return;
    }
    QObject* panel = program_->object(QStringLiteral("bottom_menu"));
    click_record(true);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= 3, 30000);

    // Stopped: not saved, said so with the reason; the recording goes on
    // with the samples it had.
    pause_for_double_click();
    const int kept = panel->property("recordTime").toInt();
    const double first_time
        = panel->property("recordData").value<QJSValue>().property("Rectangle0").property(3).toNumber();
    QVERIFY(first_time > 0);
    QVERIFY(program_->click(QStringLiteral("curve_record")));
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("record"));
    QTRY_COMPARE_WITH_TIMEOUT(toast(),
        QStringLiteral("Temperature curve not saved: the folder %1 cannot be created. "
                       "The recording goes on; stop it again to save it.")
            .arg(folder),
        15000);
    QVERIFY(panel->property("record_checked").toBool());
    QVERIFY(panel->property("recordTime").toInt() >= kept);

    // Room again: the next stop saves every sample, the first ones included.
    QVERIFY(QFile::remove(QStringLiteral("record")));
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= kept + 2, 30000);
    click_record(false);
    QTRY_COMPARE_WITH_TIMEOUT(workbooks().size(), 1, 15000);
    const QString file = QDir(QStringLiteral("record")).absoluteFilePath(workbooks().first());
    QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Temperature curve saved: ") + file, 15000);
    const QJsonObject cells = thermiqa_test::read_xlsx(file).value("cells").toObject();
    QCOMPARE(cells.value("H1").toString(),
        QStringLiteral("Start time:")
            + QDateTime::fromMSecsSinceEpoch(qint64(first_time * 1000)).toString("yyyy-MM-dd hh:mm:ss"));
    QVERIFY2(cells.contains(QStringLiteral("C%1").arg(kept + 3)), qPrintable(QString::number(kept)));

    // A recording without a sample, as the panel sends it when stopped before
    // the first result: nothing written, and the window says why.
    program_->hub().get_ui_interation()->slot_from_ui(
        UiInteration::UI_TEMP_SIG_CURVE, QVariantMap { { QStringLiteral("Rectangle0"), QVariantList() } });
    QTRY_COMPARE_WITH_TIMEOUT(toast(),
        QStringLiteral("Temperature curve not saved: the recording was too short to hold a sample"), 15000);
    QCOMPARE(workbooks().size(), 1);
}

// A curve recorded while the chart shows another shape: the panel still
// shows it and the pages stay closed to a switch; undoing its shape asks
// what it will do (its curve stopped and saved, the shape deleted) and does
// just that; then the album opens without a question.
void TestE2eCurves::every_recording_stays_in_sight_and_is_asked_about_as_it_is()
{
    QDir(QStringLiteral("record")).removeRecursively();
    show_hot_rectangle();
    if (QTest::currentTestFailed()) {
        return;
    }
    QObject* panel = program_->object(QStringLiteral("bottom_menu"));
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("tool_point")));
    QTRY_COMPARE_WITH_TIMEOUT(painter()->property("draw_type").toString(), QStringLiteral("point"), 15000);
    pause_for_double_click();
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier, program_->at_pixel(230, 170));
    QTRY_COMPARE_WITH_TIMEOUT(
        panel->property("chartLabel").toStringList(), (QStringList { "Point0", "Rectangle0" }), 20000);
    choose(0);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("shown_label").toString(), QStringLiteral("Point0"), 15000);
    click_record(true);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("recordTime").toInt() >= 2, 30000);

    // The rectangle is chosen: its own record button is off, the point's
    // recording is still told, and no page can be switched to.
    choose(1);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("shown_label").toString(), QStringLiteral("Rectangle0"), 15000);
    QVERIFY(!panel->property("record_checked").toBool());
    QQuickItem* others = program_->item(QStringLiteral("curve_other_recordings"));
    QVERIFY(others);
    QTRY_VERIFY_WITH_TIMEOUT(others->isVisible(), 15000);
    QVERIFY2(others->property("text").toString().startsWith(QStringLiteral("Recording: Point 0 00:00:")),
        qPrintable(others->property("text").toString()));
    QVERIFY(!program_->item(QStringLiteral("btn_photo_album"))->isEnabled());
    QVERIFY(!program_->item(QStringLiteral("btn_secondary_analysis"))->isEnabled());

    // Undo takes the point: asked in words that say what will happen;
    // Cancel keeps all as it was, Confirm saves the point's curve and
    // deletes the point, and only that.
    QObject* dialog = program_->object(QStringLiteral("painter_recording_dialog"));
    for (const char* answer : { "painter_recording_dialog_cancel", "painter_recording_dialog_confirm" }) {
        pause_for_double_click();
        QVERIFY(program_->click(QStringLiteral("btn_undo")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 15000);
        QCOMPARE(question(), QStringLiteral("Stop and save the curve of P0, then delete P0?"));
        QVERIFY(program_->wait_for_frames()); // its buttons are placed in the frame after it opens
        QVERIFY(program_->click(QLatin1String(answer)));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 15000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        painter()->property("typeRecord").toStringList(), QStringList { "rect" }, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(workbooks().size(), 1, 15000);
    QVERIFY2(workbooks().first().startsWith(QStringLiteral("Point0_")), qPrintable(workbooks().first()));
    QTRY_VERIFY_WITH_TIMEOUT(!others->isVisible(), 15000);
    QVERIFY(program_->item(QStringLiteral("btn_photo_album"))->isEnabled());

    // The album opens without a question; nothing more is recorded.
    pause_for_double_click();
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("photo_album"))->isVisible(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(!dialog->property("opened").toBool());
    QCOMPARE(workbooks().size(), 1);
    program_.reset(); // the camera page is gone: the next test starts anew
}

QTEST_MAIN(TestE2eCurves)
#include "tst_e2e_curves.moc"
