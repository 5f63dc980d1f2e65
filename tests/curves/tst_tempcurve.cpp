// The temperature curve workbook, written by the measurement component and
// through the hub's messages 44 and 104, read back with an independent XLSX
// reader (Python's zipfile and XML parser).
#include "centermodule.h"
#include "hubmessages.h"
#include "logfile.h"
#include "logger.h"
#include "mediaprobe.h"
#include "readxlsx.h"
#include "simcontrol.h"
#include "temperature.h"
#include "testworkdir.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <limits>

using temperature_namespace::Temperature;

namespace {

// One sample a second from 2026-03-04 05:06:07 local time.
double sample_time(int k)
{
    // The date and time are local, so the seconds since the epoch depend on the machine's time
    // zone; local() and spreadsheet_time() convert back in local time, so the checks agree in any
    // zone. For example, k = 2 gives 05:06:09.
    return double(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch() + k);
}

// Each sample is four values in the order lowest, highest, average, time. For example, samples(2,
// 1) gives 9 values: two samples, then a lone time at sample_time(2 + 10 + 0), twelve seconds
// after the first.
QVariantList samples(int n, int extra = 0)
{
    QVariantList values;
    for (int k = 0; k < n; ++k) {
        // Values that single precision would not keep.
        values << 20.1 + k << 31.37 + k << 24.24 + 0.25 * k << sample_time(k);
    }
    // The trailing times make no whole sample. They only move the list's last value, which
    // workbook() expects as the end time in H2.
    for (int e = 0; e < extra; ++e) {
        values << sample_time(n + 10 + e);
    }
    return values;
}

QString local(double seconds, const char* format)
{
    // Cuts the time to whole seconds and formats it in local time, the same form the workbook's
    // start and end labels are compared in.
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).toString(QString::fromLatin1(format));
}

// The spreadsheet's date-time value of a local time: days since 1899-12-30.
double spreadsheet_time(double seconds)
{
    // Whole days plus the fraction of the day. For example, 06:00 on 1899-12-31 gives 1 + 21600000
    // / 86400000 = 1.25.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(seconds));
    return QDate(1899, 12, 30).daysTo(time.date()) + QTime(0, 0).msecsTo(time.time()) / 86400000.0;
}

QStringList tree()
{
    QStringList names;
    // Every file under the working directory, recursively, sorted so that two listings compare
    // equal whatever order the iterator walks. refused() uses this to show that nothing is written
    // anywhere, not only in record.
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names << it.next();
    }
    names.sort();
    return names;
}

QStringList workbooks()
{
    // Sorted by name. hub_messages() relies on this to find the Rectangle2 workbook after the
    // Point0 one.
    return QDir(QStringLiteral("record")).entryList({ QStringLiteral("*.xlsx") }, QDir::Files, QDir::Name);
}

QStringList strings(const QJsonValue& value)
{
    // A value that is not an array gives an empty list, so a missing key fails the comparison
    // instead of crashing.
    QStringList out;
    for (const QJsonValue& v : value.toArray()) {
        out << v.toString();
    }
    return out;
}

QList<int> ints(const QJsonValue& value)
{
    QList<int> out;
    for (const QJsonValue& v : value.toArray()) {
        out << v.toInt();
    }
    return out;
}

} // namespace

class TestTempCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void workbook_data();
    void workbook();
    void values_that_are_no_numbers();
    void values_out_of_range_data();
    void values_out_of_range();
    void refused_data();
    void refused();
    void hub_messages();
    void unwritten_workbook_is_told_data();
    void unwritten_workbook_is_told();
    void earlier_workbook_of_the_name_stays();

private:
    // Held for the whole suite, so relative paths such as record and logs resolve inside it; the
    // folder goes with the test object.
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestTempCurve::initTestCase()
{
    // Entered before the logger opens its file, so the log lands in the temporary folder at the
    // path kLogFile names, which log_content and log_since read.
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
}

void TestTempCurve::init()
{
    // A row of unwritten_workbook_is_told() may leave record as a plain file, and other tests
    // leave it as a folder of workbooks. Both removals run so that every test starts without
    // either.
    QFile::remove(QStringLiteral("record"));
    QDir(QStringLiteral("record")).removeRecursively();
}

void TestTempCurve::workbook_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QVariantList>("values");

    // One series per column whatever the number of rows, also where the
    // data range is a single row or as many rows as columns.
    QTest::newRow("one sample") << "Point0" << QStringLiteral("℃") << samples(1);
    // workbook() counts 9 / 4 = 2 rows. The ninth value is a time that makes no row and only sets
    // the end time.
    QTest::newRow("nine numbers: two samples and a lone time")
        << "Line1" << QStringLiteral("K") << samples(2, 1);
    QTest::newRow("three samples, square range") << "Rectangle0" << QStringLiteral("℉") << samples(3);
    // With an empty label the file name starts with "_", and the pattern's first group captures
    // the empty string.
    QTest::newRow("whole frame, five samples") << "" << QStringLiteral("℃") << samples(5);
    QTest::newRow("many samples") << "Circle3" << QStringLiteral("℃") << samples(40);
}

void TestTempCurve::workbook()
{
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QVariantList, values);

    Temperature temperature;
    temperature.set_unit(unit);
    // The save is bracketed with a second of slack on each side, because the stamp in the file
    // name has whole seconds only.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(temperature.save_temp_curve(QVariantMap { { label, values } }));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QStringList files = workbooks();
    QCOMPARE(files.size(), 1);
    // The greedy first group still leaves the stamp to the last underscore-plus-digits, so a label
    // holding underscores would also match.
    const QRegularExpressionMatch name
        = QRegularExpression(QStringLiteral("^(.*)_(\\d{8}_\\d{6})\\.xlsx$")).match(files.first());
    QVERIFY2(name.hasMatch(), qPrintable(files.first()));
    QCOMPARE(name.captured(1), label);
    const QDateTime stamp = QDateTime::fromString(name.captured(2), QStringLiteral("yyyyMMdd_hhmmss"));
    // The stamp has no milliseconds, so the lower bound drops before's milliseconds. For example,
    // 10:00:00.700 gives a bound of 10:00:00.000.
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);

    const QJsonObject book = thermiqa_test::read_xlsx(QStringLiteral("record/") + files.first());
    QCOMPARE(strings(book.value("sheets")), QStringList { "Sheet1" });
    const QJsonObject cells = book.value("cells").toObject();
    QCOMPARE(cells.value("A1").toString(), QStringLiteral("Time"));
    QCOMPARE(cells.value("B1").toString(), QStringLiteral("Lowest temperature"));
    QCOMPARE(cells.value("C1").toString(), QStringLiteral("Highest temperature"));
    QCOMPARE(cells.value("D1").toString(), QStringLiteral("Average temperature"));
    // The start time is the first sample's time, at index 3. The end time is the list's last
    // value, which in the nine-value row is the lone time.
    QCOMPARE(cells.value("H1").toString(),
        QStringLiteral("Start time:") + local(values.at(3).toDouble(), "yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(cells.value("H2").toString(),
        QStringLiteral("End time:") + local(values.last().toDouble(), "yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(cells.value("H3").toString(), QStringLiteral("Unit:") + unit);
    QCOMPARE(strings(book.value("merges")), (QStringList { "H1:M1", "H2:M2", "H3:M3" }));
    QVERIFY(book.value("merges_vcentred").toBool());

    // Every column is wide enough for its header, the time column also for
    // "hh:mm:ss".
    const QJsonObject widths = book.value("widths").toObject();
    for (int c = 0; c < 4; ++c) {
        const QString column(QChar('A' + c));
        // A column needs its header's length, at least 8 for "hh:mm:ss", plus one. "Time" thus
        // needs 9 and "Highest temperature" needs 19 + 1 = 20.
        const double needed = qMax(8, cells.value(column + "1").toString().size()) + 1;
        QVERIFY2(widths.value(column).toDouble() >= needed, qPrintable(column));
    }

    // The time is a time value shown as "hh:mm:ss"; the temperatures are
    // kept exactly as recorded and shown with two decimals.
    const QJsonObject formats = book.value("formats").toObject();
    // Row 1 holds the headers, so sample k sits in row k + 2.
    const int n = values.size() / 4;
    for (int k = 0; k < n; ++k) {
        const QString row = QString::number(k + 2);
        QVERIFY(cells.value("A" + row).isDouble());
        // The tolerance of 1e-8 days is under a millisecond.
        QVERIFY(qAbs(cells.value("A" + row).toDouble() - spreadsheet_time(values.at(4 * k + 3).toDouble()))
            < 1e-8);
        QCOMPARE(formats.value("A" + row).toString(), QStringLiteral("hh:mm:ss"));
        for (int c = 0; c < 3; ++c) {
            const QString ref = QString(QChar('B' + c)) + row;
            // Compared exactly, which is why samples() uses values such as 31.37 that a float
            // would change.
            QCOMPARE(cells.value(ref).toDouble(), values.at(4 * k + c).toDouble());
            QCOMPARE(formats.value(ref).toString(), QStringLiteral("0.00"));
        }
    }
    // The row after the last whole sample is empty, so a trailing lone time never becomes a row.
    QVERIFY(!cells.contains("A" + QString::number(n + 2)));
    QVERIFY(!cells.contains("B" + QString::number(n + 2)));

    const QJsonArray charts = book.value("charts").toArray();
    QCOMPARE(charts.size(), 1);
    const QJsonObject chart = charts.at(0).toObject();
    QCOMPARE(strings(chart.value("types")), QStringList { "lineChart" });
    // Each column a series named by its header, over the sample times, and
    // each sample marked (a single sample is a line of no length).
    const QString last = QString::number(n + 1);
    QJsonArray series;
    // One marker for each series, in column order B, C, D.
    const char* const markers[] = { "diamond", "square", "triangle" };
    for (int k = 0; k < 3; ++k) {
        const QString c(QChar('B' + k));
        series.append(
            QJsonObject { { "name", "Sheet1!$" + c + "$1" }, { "categories", "Sheet1!$A$2:$A$" + last },
                { "values", "Sheet1!$" + c + "$2:$" + c + "$" + last }, { "marker", markers[k] } });
    }
    QCOMPARE(chart.value("series").toArray(), series);
    QVERIFY(chart.value("legend").toBool());
    // Both axis titles point at cells: the category axis at A1's header, the value axis at H3,
    // which holds the unit.
    QCOMPARE(chart.value("axes").toObject().value("catAx").toString(), QStringLiteral("Sheet1!$A$1"));
    QCOMPARE(chart.value("axes").toObject().value("valAx").toString(), QStringLiteral("Sheet1!$H$3"));
    // Anchored at I5; 800 x 300 pixels over the sheet's default 64 x 20 pixel
    // cells end 12.5 columns and 15 rows further (offsets in EMU, 9525 a pixel).
    QCOMPARE(ints(chart.value("from")), (QList<int> { 8, 0, 4, 0 }));
    QCOMPARE(ints(chart.value("to")), (QList<int> { 20, 32 * 9525, 19, 0 }));
}

void TestTempCurve::values_that_are_no_numbers()
{
    // A workbook with "nan" or a time before 1900 in a cell does not open;
    // such cells stay empty and the rest is written. An infinite temperature
    // is out of range (values_out_of_range).
    QVariantList values = samples(3);
    // Index 1 is sample 0's highest (C2), index 7 is sample 1's time (A3), index 11 is sample 2's
    // time at 1e10 seconds before the epoch (A4), and index 10 is sample 2's average (D4).
    values[1] = std::numeric_limits<double>::quiet_NaN();
    values[4 + 3] = std::numeric_limits<double>::infinity();
    values[8 + 3] = -1e10;
    values[8 + 2] = -std::numeric_limits<double>::infinity();
    Temperature temperature;
    temperature.set_unit(QStringLiteral("℃"));
    QVERIFY(temperature.save_temp_curve(QVariantMap { { "Point1", values } }));
    const QStringList files = workbooks();
    QCOMPARE(files.size(), 1);
    const QJsonObject cells
        = thermiqa_test::read_xlsx(QStringLiteral("record/") + files.first()).value("cells").toObject();
    for (const char* empty : { "C2", "A3", "A4" }) {
        QVERIFY2(!cells.contains(QLatin1String(empty)), empty);
    }
    // The negative infinity is not left empty but written as below the table's limit.
    QCOMPARE(cells.value("D4").toString(), QStringLiteral("< -50.00"));
    QCOMPARE(cells.value("B2").toDouble(), values.at(0).toDouble());
    QCOMPARE(cells.value("C3").toDouble(), values.at(5).toDouble());
    QVERIFY(qAbs(cells.value("A2").toDouble() - spreadsheet_time(values.at(3).toDouble())) < 1e-8);
    QCOMPARE(cells.value("B4").toDouble(), values.at(8).toDouble());
    // The three are the NaN, the infinite time and the pre-1900 time. The infinite average is
    // written as out of range and is not counted.
    QVERIFY(thermiqa_test::log_content().contains("3 values are no usable numbers"));
}

void TestTempCurve::values_out_of_range_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("below"); // the high-gain table reaches -50 to 200 °C
    QTest::addColumn<QString>("above");
    // The limits in each unit: -50 °C is -58 °F and 200 °C is 392 °F; in kelvin, 273.15 is added
    // to each.
    QTest::newRow("℃") << QStringLiteral("℃") << QStringLiteral("< -50.00") << QStringLiteral("> 200.00");
    QTest::newRow("℉") << QStringLiteral("℉") << QStringLiteral("< -58.00") << QStringLiteral("> 392.00");
    QTest::newRow("K") << QStringLiteral("K") << QStringLiteral("< 223.15") << QStringLiteral("> 473.15");
}

// A temperature the correction could not take arrives as -inf or +inf (the
// object beyond the table's reach) and is written as out of range at the
// table's limit in the workbook's unit, never as a number.
void TestTempCurve::values_out_of_range()
{
    QFETCH(QString, unit);
    QFETCH(QString, below);
    QFETCH(QString, above);
    QVariantList values = samples(2);
    // Index 0 is sample 0's lowest (B2), and index 5 is sample 1's highest (C3).
    values[0] = -std::numeric_limits<double>::infinity();
    values[4 + 1] = std::numeric_limits<double>::infinity();
    Temperature temperature;
    temperature.set_unit(unit);
    QVERIFY(temperature.save_temp_curve(QVariantMap { { "Point1", values } }));
    const QStringList files = workbooks();
    QCOMPARE(files.size(), 1);
    const QJsonObject cells
        = thermiqa_test::read_xlsx(QStringLiteral("record/") + files.first()).value("cells").toObject();
    QCOMPARE(cells.value("B2").toString(), below);
    QCOMPARE(cells.value("C3").toString(), above);
    // A neighbouring finite value still stays a number.
    QCOMPARE(cells.value("C2").toDouble(), values.at(1).toDouble());
}

void TestTempCurve::refused_data()
{
    QTest::addColumn<QVariantMap>("curve");
    // Three values are fewer than the four one sample needs.
    QTest::newRow("three numbers") << QVariantMap { { "Point0", QVariantList { 20.5, 31.25, 25.0 } } };
    QTest::newRow("no curve") << QVariantMap();
    QTest::newRow("empty list") << QVariantMap { { "Point0", QVariantList() } };
    // Each of these names would place the workbook outside record or in a folder below it.
    QTest::newRow("parent folder") << QVariantMap { { "../Point0", samples(1) } };
    QTest::newRow("sub folder") << QVariantMap { { "sub/Point0", samples(1) } };
    QTest::newRow("absolute") << QVariantMap { { "/tmp/Point0", samples(1) } };
    QTest::newRow("backslash") << QVariantMap { { "..\\Point0", samples(1) } };
    QTest::newRow("dots") << QVariantMap { { "..", samples(1) } };
    // Names that display otherwise than they are, or that the C file
    // functions cut short.
    QTest::newRow("right-to-left override")
        << QVariantMap { { QStringLiteral("Point0\u202Egpj"), samples(1) } };
    QTest::newRow("left-to-right isolate") << QVariantMap { { QStringLiteral("Point\u20660"), samples(1) } };
    QTest::newRow("right-to-left mark") << QVariantMap { { QStringLiteral("Point0\u200F"), samples(1) } };
    QTest::newRow("NUL") << QVariantMap { { QStringLiteral("Point0") + QChar(0) + QStringLiteral("x"),
        samples(1) } };
    QTest::newRow("line feed") << QVariantMap { { QStringLiteral("Point0\nx"), samples(1) } };
    QTest::newRow("C1 control") << QVariantMap { { QStringLiteral("Point0\u0085"), samples(1) } };
}

void TestTempCurve::refused()
{
    QFETCH(QVariantMap, curve);
    Temperature temperature;
    // The whole tree is listed before and after, so a refusal may create nothing at all, not even
    // the record folder that init() removed.
    const QStringList files_before = tree();
    QVERIFY(!temperature.save_temp_curve(curve));
    QCOMPARE(tree(), files_before);
    QVERIFY(workbooks().isEmpty());
}

void TestTempCurve::hub_messages()
{
    SimControl::reset_both();
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    UiInteration* relay = hub.get_ui_interation();

    // 45 then 44 as the curve panel sends them: written, and answered with
    // where.
    relay->slot_from_ui(UiInteration::UI_TEMP_SIG_SET_UNIT, QStringLiteral("℉"));
    relay->slot_from_ui(UiInteration::UI_TEMP_SIG_CURVE, QVariantMap { { "Point0", samples(10) } });
    // QTRY_VERIFY keeps the event loop running while it polls, so the worker's reply reaches the
    // spy before the counts are read.
    QTRY_VERIFY(!hub.disk_work_pending()); // written by the disk worker
    QStringList files = workbooks();
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().startsWith("Point0_"));
    // The unit message brought no reply of its own; only the curve was answered.
    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), int(UiInteration::UI_TEMP_SIG_CURVE));
    QCOMPARE(to_ui.at(0).at(1).toMap(),
        (QVariantMap { { "label", "Point0" }, { "saved", true },
            { "file", QDir(QStringLiteral("record")).absoluteFilePath(files.first()) },
            { "reason", QString() } }));
    // Cleared so that the counts below start from zero.
    to_ui.clear();
    const QJsonObject book = thermiqa_test::read_xlsx(QStringLiteral("record/") + files.first());
    QCOMPARE(book.value("cells").toObject().value("H3").toString(), QStringLiteral("Unit:℉"));
    // The tenth sample, k = 9, sits in row 11, and its average is 24.24 + 0.25 × 9 = 26.49.
    QCOMPARE(book.value("cells").toObject().value("D11").toDouble(), 24.24 + 0.25 * 9);

    // 104 answers with the core's toast either way.
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_CSV,
        QVariantMap { { "record", QVariantMap { { "Rectangle2", samples(2) } } } });
    // Only the map under "record" is saved. The other key gets the failure toast and writes
    // nothing, as the final count of two workbooks shows.
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_CSV,
        QVariantMap { { "other", QVariantMap { { "Line0", samples(2) } } } });
    QTRY_VERIFY(!hub.disk_work_pending()); // written by the disk worker
    QCOMPARE(to_ui.count(), 2);
    for (const QList<QVariant>& args : to_ui) {
        QCOMPARE(args.at(0).toInt(), int(UiInteration::UI_SIG_COMMON_TOAST));
    }
    QCOMPARE(to_ui.at(0).at(1).toString(), QStringLiteral("Temp data saved successfully"));
    QCOMPARE(to_ui.at(1).at(1).toString(), QStringLiteral("Failed to save temperature data"));
    // A refused name is still answered, with saved false, and writes no workbook.
    relay->slot_from_ui(UiInteration::UI_TEMP_SIG_CURVE, QVariantMap { { "../Line0", samples(2) } });
    QTRY_VERIFY(!hub.disk_work_pending()); // written by the disk worker
    QCOMPARE(to_ui.count(), 3);
    QCOMPARE(to_ui.at(2).at(1).toMap().value("saved"), QVariant(false));
    files = workbooks();
    QCOMPARE(files.size(), 2);
    // Sorted by name, Point0_ comes before Rectangle2_.
    QVERIFY(files.at(1).startsWith("Rectangle2_"));
}

void TestTempCurve::unwritten_workbook_is_told_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("log");

    // Started and stopped before the first result.
    QTest::newRow("no sample") << "" << QVariantList() << "the recording was too short to hold a sample"
                               << "save_temp_curve 0 values, a sample needs 4";
    // A file where the folder should be.
    QTest::newRow("record is a file")
        << "file" << samples(3)
        << "the folder " + QDir::current().absoluteFilePath("record") + " cannot be created"
        << "the folder " + QDir::current().absoluteFilePath("record") + " cannot be created";
    // A disk smaller than any workbook.
    QTest::newRow("disk full") << "full" << samples(3) << "could not be written: No space left on device"
                               << "not written: ";
}

void TestTempCurve::unwritten_workbook_is_told()
{
    QFETCH(QString, blocker);
    QFETCH(QVariantList, values);
    QFETCH(QString, reason);
    QFETCH(QString, log);

    std::unique_ptr<recording_test::SmallDisk> disk;
    if (blocker == "file") {
        QFile file(QStringLiteral("record"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (blocker == "full") {
        disk = std::make_unique<recording_test::SmallDisk>(QStringLiteral("record"), 4096);
        // Rows that need the mount are skipped when it could not be made, not failed.
        if (!disk->mounted()) {
            QSKIP("no permission to mount a small tmpfs");
        }
    }
    SimControl::reset_both();
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    // The log's size is taken before the hub acts, so log_since sees only this attempt's lines.
    const qint64 log_before = thermiqa_test::log_size();
    hub.get_ui_interation()->slot_from_ui(UiInteration::UI_TEMP_SIG_SET_UNIT, QStringLiteral("℃"));
    hub.get_ui_interation()->slot_from_ui(
        UiInteration::UI_TEMP_SIG_CURVE, QVariantMap { { "Point0", values } });
    QTRY_VERIFY(!hub.disk_work_pending()); // written by the disk worker

    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), int(UiInteration::UI_TEMP_SIG_CURVE));
    const QVariantMap reply = to_ui.at(0).at(1).toMap();
    QCOMPARE(reply.value("label").toString(), QStringLiteral("Point0"));
    QCOMPARE(reply.value("saved"), QVariant(false));
    QVERIFY2(reply.value("reason").toString().contains(reason), qPrintable(reply.value("reason").toString()));
    // Nothing half written is left.
    const QFileInfoList left = QDir(QStringLiteral("record")).entryInfoList(QDir::Files | QDir::NoSymLinks);
    QVERIFY(left.isEmpty());
    const QByteArray logged = thermiqa_test::log_since(log_before);
    QVERIFY2(logged.contains(log.toUtf8()), logged.constData());
    if (blocker == "full") {
        // On a full disk the reason starts with the target's path, and that file was removed.
        QVERIFY(reply.value("reason").toString().startsWith(reply.value("file").toString()));
        QVERIFY(!QFileInfo(reply.value("file").toString()).exists());
        QVERIFY2(logged.contains("(No space left on device)"), logged.constData());
    }
    // Removes the plain file left by the "file" row; init() also removes it.
    QFile::remove(QStringLiteral("record"));
}

// A workbook never takes the place of one of the same name (the same shape
// saved again within its second): the earlier one stays as it was, and the
// new one is told as not written.
void TestTempCurve::earlier_workbook_of_the_name_stays()
{
    QVERIFY(QDir().mkpath(QStringLiteral("record")));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // 605 files, one for each second from 5 before now to 599 after, so whichever second the save
    // stamps, a file of that name is already there.
    for (int s = -5; s < 600; ++s) {
        earlier << "record/Point1_" + now.addSecs(s).toString("yyyyMMdd_hhmmss") + ".xlsx";
        QFile file(earlier.last());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier") == 7);
    }
    Temperature temperature;
    temperature.set_unit(QStringLiteral("℃"));
    // Called directly to read the outcome's reason, which save_temp_curve's bool does not give.
    const Temperature::curve_save_t outcome = temperature.write_temp_curve({ { "Point1", samples(3) } });
    QVERIFY(!outcome.saved);
    // The reason ends with the system's text for a file that already exists.
    QVERIFY2(outcome.reason.endsWith(QStringLiteral(": File exists")), qPrintable(outcome.reason));
    for (const QString& name : earlier) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }
    // Hidden files are counted too, so not even a temporary file is left beside the earlier ones.
    QCOMPARE(QDir(QStringLiteral("record")).entryList(QDir::Files | QDir::Hidden).size(), earlier.size());
}

// Creates the application the window and hub tests need and runs every private slot as a test.
QTEST_MAIN(TestTempCurve)
#include "tst_tempcurve.moc"
