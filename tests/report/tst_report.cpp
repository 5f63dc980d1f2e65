// PDF inspection reports, read back with poppler's tools.
#include "launcher.h"
#include "logfile.h"
#include "logger.h"
#include "recordinglauncher.h"
#include "report.h"
#include "stagedfile.h"
#include "testworkdir.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <limits>

namespace {

QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdf_info(const QString& pdf, const QString& field)
{
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(run_tool(QStringLiteral("pdfinfo"), { pdf })).captured(1).trimmed();
}

QString pdf_text(const QString& pdf, int page = 0)
{
    QStringList arguments = { QStringLiteral("-layout") };
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    return run_tool(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
}

// The text in reading order with all spacing collapsed; a caption wrapped
// inside its table cell reads as one phrase here.
QString pdf_plain_text(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return run_tool(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-") })
        .simplified();
}

// The table's header for shapes measured in degrees Fahrenheit.
const QString kTableHeader
    = QString::fromUtf8("Item Lowest Temp (℉) Highest Temp (℉) Average Temp (℉) Distance (m) "
                        "Emissivity Humidity (%) Environment Temp (℉) Reflected Temp (℉) "
                        "Annotation");

struct Word
{
    QString text;
    QRectF box; // points
};

// Every word of a page with its box, in reading order.
QList<Word> pdf_words(const QString& pdf, int page = 1)
{
    const QString number = QString::number(page);
    const QString boxes = run_tool(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
            QStringLiteral("-") });
    QList<Word> words;
    const QRegularExpression word(QStringLiteral(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words << Word { text,
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())) };
    }
    return words;
}

QString why_box(const QRectF& box, double limit)
{
    QString text;
    QDebug(&text) << box << "reaches past" << limit;
    return text;
}

// The first word that starts with `start`, from the word `from` on.
Word first_word(const QList<Word>& words, const QString& start, int from = 0)
{
    for (int i = from; i < words.size(); ++i) {
        if (words.at(i).text.startsWith(start)) {
            return words.at(i);
        }
    }
    return Word {};
}

// Device pixels of the 300 dpi report as points on its page: the writer's
// default margins put the painter's origin inside the page.
QPointF page_point(double x_px, double y_px)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QRectF margins = writer.pageLayout().paintRect(QPageLayout::Point);
    return margins.topLeft() + QPointF(x_px, y_px) * 72.0 / 300.0;
}

// The borders of a table row (points) found on the page rendered at the
// report's 300 dpi: the x of its cells' sides, dark all the way up and down
// the row's middle, and the y of its top and bottom, which run through the
// cells' padding beside the first cell's left side.
struct RowGrid
{
    QList<double> edges;
    double top = 0;
    double bottom = 0;
};

RowGrid row_grid(const QString& pdf, int page, double middle_pt)
{
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/grid");
    const QString number = QString::number(page);
    // Rendered from `above_px` over the row, which is far less tall.
    const int above_px = 400;
    const int first_px = std::max(0, qRound(middle_pt * 300.0 / 72.0) - above_px);
    run_tool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), number, QStringLiteral("-l"),
            number, QStringLiteral("-y"), QString::number(first_px), QStringLiteral("-W"),
            QStringLiteral("2480"), QStringLiteral("-H"), QString::number(2 * above_px),
            QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix });
    const QImage image(prefix + QStringLiteral(".png"));
    auto dark = [&image](int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) < 128; };
    const int middle_px = qRound(middle_pt * 300.0 / 72.0) - first_px;
    const int band_px = 25; // above and below the middle: less than a row, more than a glyph
    RowGrid grid;
    int run_start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool line = x < image.width();
        for (int y = middle_px - band_px; line && y <= middle_px + band_px; ++y) {
            line = dark(x, y);
        }
        if (line && run_start < 0) {
            run_start = x;
        } else if (!line && run_start >= 0) {
            grid.edges << (run_start + x - 1) / 2.0 * 72.0 / 300.0;
            run_start = -1;
        }
    }
    if (!grid.edges.isEmpty()) {
        const int x = qRound(grid.edges.first() * 300.0 / 72.0) + 4;
        int top = middle_px;
        while (top > 0 && !dark(x, top)) {
            --top;
        }
        int bottom = middle_px;
        while (bottom < image.height() && !dark(x, bottom)) {
            ++bottom;
        }
        grid.top = (first_px + top) * 72.0 / 300.0;
        grid.bottom = (first_px + bottom) * 72.0 / 300.0;
    }
    return grid;
}

QList<double> cell_edges(const QString& pdf, int page, double middle_pt)
{
    return row_grid(pdf, page, middle_pt).edges;
}

// The cell (0 on) between `edges` that holds the box's middle; -1 outside.
int cell_of(const QList<double>& edges, const QRectF& box)
{
    for (int i = 0; i + 1 < edges.size(); ++i) {
        if (box.center().x() >= edges.at(i) && box.center().x() < edges.at(i + 1)) {
            return i;
        }
    }
    return -1;
}

// The words of a page's table header, the row of `first` (the caption of
// the first column), cell by cell (a wrapped caption's lines in turn); empty
// without that caption.
QList<QList<Word>> header_cells(const QString& pdf, int page, const QString& first = QStringLiteral("Item"))
{
    const QList<Word> words = pdf_words(pdf, page);
    const Word item = first_word(words, first, 0);
    if (item.text.isEmpty()) {
        return {};
    }
    const RowGrid grid = row_grid(pdf, page, item.box.center().y());
    QList<QList<Word>> cells;
    for (int i = 0; i + 1 < grid.edges.size(); ++i) {
        cells << QList<Word>();
    }
    for (const Word& word : words) {
        const int cell = cell_of(grid.edges, word.box);
        if (cell >= 0 && word.box.center().y() > grid.top && word.box.center().y() < grid.bottom) {
            cells[cell] << word;
        }
    }
    for (QList<Word>& cell : cells) {
        std::stable_sort(cell.begin(), cell.end(), [](const Word& a, const Word& b) {
            return qAbs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top()
                                                       : a.box.left() < b.box.left();
        });
    }
    return cells;
}

// The captions of the table's header row of a page, cell by cell, one
// blank between words; empty without "Item".
QString table_header(const QString& pdf, int page)
{
    QStringList texts;
    for (const QList<Word>& cell : header_cells(pdf, page)) {
        for (const Word& word : cell) {
            texts << word.text;
        }
    }
    return texts.join(QLatin1Char(' '));
}

// Page 1 rendered at 72 dpi, one pixel a point.
QImage pdf_page_image(const QString& pdf)
{
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    run_tool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
            pdf, prefix });
    return QImage(prefix + QStringLiteral(".png"));
}

QRgb pixel_at(const QImage& page, double x_px, double y_px)
{
    const QPointF at = page_point(x_px, y_px);
    return page.pixel(int(at.x()), int(at.y()));
}

// Width x height of every embedded picture.
QStringList pdf_images(const QString& pdf)
{
    QStringList sizes;
    const QStringList lines
        = run_tool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() > 4) {
            sizes << columns.at(3) + 'x' + columns.at(4);
        }
    }
    sizes.sort();
    return sizes;
}

// How far below the "1.Image" heading the table title stands, in pixels
// of the 300 dpi page.
int table_title_offset_px(const QString& pdf)
{
    const QString boxes
        = run_tool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    auto top_pt = [&](const QString& word) {
        const QRegularExpression box(
            QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>%1<").arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch match = box.match(boxes);
        return match.hasMatch() ? match.captured(1).toDouble() : -1000.0;
    };
    return qRound(
        (top_pt(QStringLiteral("2.Temperature")) - top_pt(QStringLiteral("1.Image"))) * 300.0 / 72.0);
}

// The text line of a table row, columns collapsed to single blanks.
QString row_of(const QString& text, const QString& item_key)
{
    for (const QString& line : text.split('\n')) {
        const QString simple = line.simplified();
        if (simple.startsWith(item_key + ' ')) {
            return simple;
        }
    }
    return QString();
}

QImage gradient(int width, int height, QRgb tint)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(
                x, y, qRgb((x * 255 / width) & qRed(tint), (y * 255 / height) & qGreen(tint), qBlue(tint)));
        }
    }
    return image;
}

QString file_url(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

// What the offline page sends for a picture with four chosen shapes and
// one that is not chosen.
QVariantMap field_map()
{
    QVariantMap results;
    results["P0"] = QVariantList { 21.25, 36.75, 30.5, 10, 11, 12, 13, 0 };
    results["L0"] = QVariantList {};
    results["R1"] = QVariantList { 18.0, 81.5, 42.25 };
    results["C3"] = QVariantList { 4.75, 6.5, 5.25, 1, 2, 3, 4, 0 };
    results["P12"] = QVariantList { 22.0, 23.0, 22.5 };
    QVariantMap map;
    map["tempResult"] = results;
    map["name"] = QStringLiteral("Boiler room survey");
    map["author"] = QStringLiteral("Jane Field");
    map["addr"] = QStringLiteral("Plant 4 east wing");
    map["logoPath"] = file_url(QStringLiteral("logo.png"));
    map["image2Path"] = file_url(QStringLiteral("visible.png"));
    map["reportPath"] = QString();
    map["unit"] = QString::fromUtf8("℉");
    map["global0"] = QVariantList { 1.5, 0.97, 0.45, 23.5, 24.0, 0, 120, -20 };
    map["point0"] = QVariantList { 2.25, 0.91, 0.55, 19.75, 20, 0, 0, 0 };
    map["point2"] = QVariantList { 9.0, 0.11, 0.99, 99.0, 0, 0, 0, 0 };
    map["point12"] = QVariantList { 3.5, 0.88, 0.6, 21.5, 0, 0, 0, 0 };
    map["line0"] = QVariantList { 1.0, 0.95, 0.5, 25.0, 25, 0, 0, 0 };
    map["rect1"] = QVariantList { 4.0, 0.93, 0.65, 26.25, 26, 0, 0, 0 };
    map["arc3"] = QVariantList { 0.75, 0.98, 0.35, 17.5, 18, 0, 0, 0 };
    map["P0comments"] = QStringLiteral("valve seal");
    map["C3comments"] = QStringLiteral("cold leak");
    return map;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void report_holds_every_field();
    void header_lines_do_not_overlap();
    void long_fields_wrap_and_copy_as_written();
    void table_texts_stay_in_their_cells_data();
    void table_texts_stay_in_their_cells();
    void table_header_names_the_unit_data();
    void table_header_names_the_unit();
    void table_header_breaks_between_words_data();
    void table_header_breaks_between_words();
    void empty_name_gives_program_title();
    void pictures_data();
    void pictures();
    void long_table_continues_on_next_page_data();
    void long_table_continues_on_next_page();
    void tall_picture_moves_table_to_next_page();
    void malformed_values_leave_cells_empty();
    void values_out_of_range();
    void report_folder_rules();
    void folder_cannot_be_made();
    void file_cannot_be_opened();
    void viewer_not_started_still_reports_written();
    void cjk_texts_copy_as_written();
    void report_is_named_once_complete();

private:
    QString only_report(const QString& folder);

    std::unique_ptr<QTemporaryDir> workdir_;
    thermiqa_test::RecordingLauncher launcher_;
};

void TestReport::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
    platform::set_launcher(&launcher_);
    QVERIFY(gradient(200, 100, qRgb(255, 0, 255)).save(QStringLiteral("logo.png")));
    QVERIFY(gradient(320, 240, qRgb(0, 255, 255)).save(QStringLiteral("visible.png")));
}

void TestReport::init()
{
    launcher_.opened.clear();
    launcher_.open_result = true;
}

void TestReport::cleanupTestCase()
{
    platform::set_launcher(nullptr);
}

QString TestReport::only_report(const QString& folder)
{
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    return files.size() == 1 ? QDir(folder).absoluteFilePath(files.first()) : QString();
}

void TestReport::report_holds_every_field()
{
    Report report;
    report.set_report_path(QStringLiteral("full"));
    report.set_image(QVariant(gradient(640, 480, qRgb(255, 255, 0))));
    QVERIFY(report.generate_report_pdf(field_map()));

    const QString pdf = only_report(QStringLiteral("full"));
    QVERIFY(!pdf.isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("/Report_\\d{8}_\\d{6}_\\d{3}\\.pdf$")).match(pdf).hasMatch());
    QCOMPARE(launcher_.opened, QList<QUrl> { QUrl::fromLocalFile(pdf) });
    QCOMPARE(pdf_info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pdf_info(pdf, QStringLiteral("Title")), QStringLiteral("Boiler room survey"));
    QVERIFY(pdf_info(pdf, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));

    const QString text = pdf_text(pdf);
    const QStringList expected = { "Boiler room survey", "Author:Jane Field", "Location:Plant 4 east wing",
        "Date:", "Detecting condition", "Distance:1.50m", "Emissivity:0.97", "Ambient humidity:45%",
        QString::fromUtf8("Environment temperature:74.30℉"),
        QString::fromUtf8("Reflected temperature:75.20℉"), "Infrared data", "1.Image",
        "2.Temperature measurement" };
    for (const QString& field : expected) {
        QVERIFY2(text.contains(field), qPrintable(field));
    }
    QCOMPARE(table_header(pdf, 1), kTableHeader);
    QVERIFY(QRegularExpression(QStringLiteral("Date:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))
                .match(text)
                .hasMatch());

    // Rows in kind and index order, each with its own environment record,
    // its air and reflected temperatures in the unit of the values.
    QCOMPARE(row_of(text, "C3"), QStringLiteral("C3 4.75 6.50 5.25 0.75 0.98 35 63.50 64.40 cold leak"));
    QCOMPARE(row_of(text, "P0"), QStringLiteral("P0 21.25 36.75 30.50 2.25 0.91 55 67.55 68.00 valve seal"));
    QCOMPARE(row_of(text, "P12"), QStringLiteral("P12 22.00 23.00 22.50 3.50 0.88 60 70.70 32.00"));
    QCOMPARE(row_of(text, "R1"), QStringLiteral("R1 18.00 81.50 42.25 4.00 0.93 65 79.25 78.80"));
    QVERIFY(row_of(text, "L0").isEmpty());
    QVERIFY(text.indexOf("C3 ") < text.indexOf("P0 "));
    QVERIFY(text.indexOf("P0 ") < text.indexOf("P12 "));
    QVERIFY(text.indexOf("P12 ") < text.indexOf("R1 "));

    QCOMPARE(pdf_images(pdf), (QStringList { "200x100", "320x240", "640x480" }));
}

void TestReport::header_lines_do_not_overlap()
{
    Report report;
    report.set_report_path(QStringLiteral("header"));
    report.set_image(QVariant(gradient(640, 480, qRgb(255, 255, 0))));
    QVERIFY(report.generate_report_pdf(field_map()));
    const QString pdf = only_report(QStringLiteral("header"));

    // Title, author, location, date and the first heading one below the other.
    const QList<Word> words = pdf_words(pdf);
    const QStringList order = { "Boiler", "Author:", "Location:", "Date:", "Detecting" };
    for (int i = 1; i < order.size(); ++i) {
        const QRectF above = first_word(words, order.at(i - 1)).box;
        const QRectF below = first_word(words, order.at(i)).box;
        QVERIFY2(!above.isNull() && !below.isNull(), qPrintable(order.at(i)));
        // The font's line is a pixel taller than the 70 pixels between lines.
        QVERIFY2(above.bottom() <= below.top() + 0.5,
            qPrintable(QStringLiteral("%1 ends at %2 pt, %3 starts at %4 pt")
                           .arg(order.at(i - 1))
                           .arg(above.bottom())
                           .arg(order.at(i))
                           .arg(below.top())));
    }

    const QImage page = pdf_page_image(pdf);
    QVERIFY(!page.isNull());
    // The logo (blue, no green) starts below the title's line.
    auto logo_colour = [](QRgb c) { return qBlue(c) > 200 && qGreen(c) < 60; };
    const double title_bottom_px
        = (first_word(words, "Boiler").box.bottom() - page_point(0, 0).y()) * 300 / 72;
    for (double y = 0; y <= title_bottom_px; y += 4) {
        QVERIFY2(!logo_colour(pixel_at(page, 1950, y)), qPrintable(QString::number(y)));
    }
    QVERIFY(logo_colour(pixel_at(page, 1950, 180)));
    // The grab (no blue) and the second picture (full blue) side by side:
    // the grab is whole up to its right edge.
    const double pictures_top_px
        = (first_word(words, "1.Image").box.bottom() - page_point(0, 0).y()) * 300 / 72;
    QVERIFY(qBlue(pixel_at(page, 1230, pictures_top_px + 400)) < 60);
    QVERIFY(qBlue(pixel_at(page, 1280, pictures_top_px + 400)) > 200);
}

// Details as long as the popup takes wrap before the logo and push the
// page down; a long annotation wraps in its cell at the table's size; words
// with "fl" copy as their letters.
void TestReport::long_fields_wrap_and_copy_as_written()
{
    Report report;
    report.set_report_path(QStringLiteral("long_fields"));
    report.set_image(QVariant(gradient(640, 480, qRgb(255, 255, 0))));
    QVariantMap map = field_map();
    const QString title
        = QStringLiteral("Annual inspection of the district heating substation with a pipe flange survey");
    const QString place = QString::fromUtf8(
        "Zürich, Straße 5 – Ωmega Halle, Nordflügel, Pumpenraum drei neben der alten Kesselanlage Ost");
    const QString comment = QStringLiteral(
        "Pipe flange reflected heat; insulation missing on the left side of the flange, replace soon");
    map["name"] = title;
    map["addr"] = place;
    map["P0comments"] = comment;
    QVERIFY(report.generate_report_pdf(map));
    const QString pdf = only_report(QStringLiteral("long_fields"));

    const QString plain = pdf_plain_text(pdf, 1);
    for (const QString& field : { title, QStringLiteral("Location:") + place, comment,
             QStringLiteral("Reflected temperature:"), QStringLiteral("Reflected Temp") }) {
        QVERIFY2(plain.contains(field), qPrintable(field + QStringLiteral(" in ") + plain));
    }
    QVERIFY2(!plain.contains(QChar(0xFB01)) && !plain.contains(QChar(0xFB02)), qPrintable(plain));

    // The place: all of it left of the logo, on lines above the date's.
    const QList<Word> words = pdf_words(pdf);
    int at = 0;
    while (at < words.size() && !words.at(at).text.startsWith(QLatin1String("Location:"))) {
        ++at;
    }
    const QRectF date = first_word(words, QStringLiteral("Date:"), at).box;
    QVERIFY(at < words.size() && !date.isNull());
    const double logo_left = page_point(1800, 0).x();
    QRectF place_box;
    for (int i = at; i < words.size() && !words.at(i).text.startsWith(QLatin1String("Date:")); ++i) {
        place_box |= words.at(i).box;
    }
    QVERIFY2(place_box.right() <= logo_left, qPrintable(why_box(place_box, logo_left)));
    QVERIFY2(place_box.height() > 1.5 * date.height(), "the place takes more than one line");
    QVERIFY(place_box.bottom() <= date.top() + 0.5);
    QVERIFY(date.bottom() <= first_word(words, QStringLiteral("Detecting")).box.top() + 0.5);

    // The annotation at the size of the row's other cells, on several lines
    // inside the last cell.
    const Word p0 = first_word(words, QStringLiteral("P0"), at);
    QVERIFY(!p0.text.isEmpty());
    const QList<double> edges
        = cell_edges(pdf, 1, first_word(words, QStringLiteral("Item")).box.center().y());
    QCOMPARE(edges.size(), 11);
    const double last_cell_left = edges.at(9);
    const QStringList comment_words = comment.split(QLatin1Char(' '));
    QRectF annotation;
    for (const Word& word : words) {
        if (word.box.left() >= last_cell_left && comment_words.contains(word.text)) {
            QVERIFY2(word.box.height() >= 0.9 * p0.box.height(), qPrintable(word.text));
            annotation |= word.box;
        }
    }
    QVERIFY2(annotation.height() > 3 * p0.box.height(), "the annotation wraps onto several lines");
    QVERIFY(annotation.right() <= edges.at(10));
}

void TestReport::table_texts_stay_in_their_cells_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("header and short comment") << QStringLiteral("ok");
    QTest::newRow("long words") << QStringLiteral("Wärmebrückenverlustkoeffizientenmessung");
    QTest::newRow("long text") << QStringLiteral("seal worn on the left side, replace at the next shutdown "
                                                 "together with the valve housing gasket and both flanges");
}

void TestReport::table_texts_stay_in_their_cells()
{
    QFETCH(QString, comment);
    const QString folder = QStringLiteral("cells_") + QString::number(qHash(QTest::currentDataTag()));
    Report report;
    report.set_report_path(folder);
    QVariantMap map = field_map();
    map["P0comments"] = comment;
    QVERIFY(report.generate_report_pdf(map));
    const QString pdf = only_report(folder);

    // Every word of the header row and of row P0 lies inside its own cell.
    const QList<Word> words = pdf_words(pdf);
    int header = -1;
    for (int i = 0; i < words.size() && header < 0; ++i) {
        header = words.at(i).text == QLatin1String("Item") ? i : -1;
    }
    QVERIFY(header >= 0);
    const QRectF item = words.at(header).box;
    const QList<double> edges = cell_edges(pdf, 1, item.center().y());
    QCOMPARE(edges.size(), 11);
    const QRectF c3 = first_word(words, "C3", header).box;
    const QRectF p12 = first_word(words, "P12", header).box;
    QVERIFY(!c3.isNull() && !p12.isNull());
    // The header's row and P0's, which grows as tall as its comment needs:
    // it lies between the rows of C3 and P12, each one row high.
    const double half_row_pt = 50 * 72.0 / 300.0;
    const QList<QPair<double, double>> rows
        = { { item.center().y() - half_row_pt, item.center().y() + half_row_pt },
              { c3.center().y() + half_row_pt, p12.center().y() - half_row_pt } };
    int checked = 0;
    for (const auto& band : rows) {
        const double row_top = band.first;
        const double row_bottom = band.second;
        for (const Word& word : words) {
            if (word.box.center().y() < row_top || word.box.center().y() > row_bottom) {
                continue;
            }
            const int cell = cell_of(edges, word.box);
            QVERIFY2(cell >= 0, qPrintable(word.text));
            QVERIFY2(word.box.left() >= edges.at(cell) && word.box.right() <= edges.at(cell + 1),
                qPrintable(word.text));
            QVERIFY2(word.box.top() >= row_top && word.box.bottom() <= row_bottom, qPrintable(word.text));
            ++checked;
        }
    }
    QVERIFY(checked >= 18);
    // The comment is all there.
    const QString text = pdf_plain_text(pdf, 1).normalized(QString::NormalizationForm_KC).remove(' ');
    QVERIFY2(text.contains(QString(comment).remove(' ')), qPrintable(text));
}

void TestReport::table_header_names_the_unit_data()
{
    QTest::addColumn<QVariant>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QString>("environment"); // P0's air and reflected temperatures, kept as 19.75 and 20 ℃
    QTest::newRow("Celsius") << QVariant(QString::fromUtf8("℃")) << QString::fromUtf8("(℃)") << false
                             << QStringLiteral("19.75 20.00");
    QTest::newRow("Fahrenheit") << QVariant(QString::fromUtf8("℉")) << QString::fromUtf8("(℉)") << false
                                << QStringLiteral("67.55 68.00");
    QTest::newRow("Kelvin") << QVariant(QStringLiteral("K")) << QStringLiteral("(K)") << false
                            << QStringLiteral("292.90 293.15");
    QTest::newRow("none") << QVariant() << QString() << true << QStringLiteral("19.75 20.00");
    QTest::newRow("unknown") << QVariant(QStringLiteral("°Q")) << QString() << true
                             << QStringLiteral("19.75 20.00");
}

void TestReport::table_header_names_the_unit()
{
    QFETCH(QVariant, unit);
    QFETCH(QString, shown);
    QFETCH(bool, logged);
    QFETCH(QString, environment);
    const QString folder = QStringLiteral("unit_") + QString::number(qHash(QTest::currentDataTag()));
    Report report;
    report.set_report_path(folder);
    QVariantMap map = field_map();
    if (unit.isValid()) {
        map["unit"] = unit;
    } else {
        map.remove("unit");
    }
    const qint64 before = thermiqa_test::log_size();
    QVERIFY(report.generate_report_pdf(map));
    // The environment's temperatures are in the values' unit, or in ℃ when
    // that is not known.
    const QString environment_unit = shown.isEmpty() ? QString::fromUtf8("(℃)") : shown;
    const QString header
        = QStringLiteral("Item Lowest Temp%1 Highest Temp%1 Average Temp%1 Distance (m) Emissivity "
                         "Humidity (%) Environment Temp%2 Reflected Temp%2 Annotation")
              .arg(shown.isEmpty() ? shown : QLatin1Char(' ') + shown, QLatin1Char(' ') + environment_unit);
    QCOMPARE(table_header(only_report(folder), 1), header);
    const QString text = pdf_text(only_report(folder));
    QCOMPARE(row_of(text, "P0"),
        QStringLiteral("P0 21.25 36.75 30.50 2.25 0.91 55 %1 valve seal").arg(environment));
    // The conditions' reflected temperature, kept as 24 ℃.
    const QMap<QString, QString> reflected { { QString::fromUtf8("(℃)"), QStringLiteral("24.00") },
        { QString::fromUtf8("(℉)"), QStringLiteral("75.20") },
        { QStringLiteral("(K)"), QStringLiteral("297.15") } };
    const QString condition = QStringLiteral("Reflected temperature:") + reflected.value(environment_unit)
        + environment_unit.mid(1, environment_unit.size() - 2);
    QVERIFY2(text.contains(condition), qPrintable(condition));
    QCOMPARE(thermiqa_test::log_since(before).contains("the table shows none"), logged);
}

void TestReport::table_header_breaks_between_words_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<double>("smallest"); // of the captions' sizes to the normal size
    for (const char* code : { "en_US", "deu_DEU", "rus_RUS", "uk_UA", "fr_FR", "es_ES", "it_IT", "po_PT",
             "po_PL", "cz_CZ", "du_NL" }) {
        QTest::newRow(code) << QString::fromLatin1(code) << 0.8;
    }
    // Chinese and Japanese captions are short enough for the normal size.
    for (const char* code : { "ja_JA", "zh_CN", "zh_TW" }) {
        QTest::newRow(code) << QString::fromLatin1(code) << 1.0;
    }
}

// In every language the header's captions wrap between their words (or
// between Chinese and Japanese characters), never inside a word, each in its
// own cell, at no less than the smallest size.
void TestReport::table_header_breaks_between_words()
{
    QFETCH(QString, catalogue);
    QFETCH(double, smallest);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translation/Pellucor_%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    auto caption = [](const char* text, const QString& unit = QString()) {
        const QString translated = QCoreApplication::translate("Report", text);
        return unit.isEmpty() ? translated : translated + QStringLiteral(" (") + unit + QLatin1Char(')');
    };
    const QString metre = QCoreApplication::translate("Report", "m");
    const QString kelvin = QStringLiteral("K");
    const QStringList captions = { caption("Item"), caption("Lowest Temp", kelvin),
        caption("Highest Temp", kelvin), caption("Average Temp", kelvin), caption("Distance", metre),
        caption("Emissivity"), caption("Humidity", QStringLiteral("%")), caption("Environment Temp", kelvin),
        caption("Reflected Temp", kelvin), caption("Annotation") };

    const QString folder = QStringLiteral("words_") + catalogue;
    Report report;
    report.set_report_path(folder);
    QVariantMap map = field_map();
    map["unit"] = kelvin;
    // A Latin and a Chinese word of the normal size to measure the
    // captions' sizes by.
    map["P0comments"] = QString::fromUtf8("注 ok");
    map["name"] = QStringLiteral("Survey");
    QVERIFY(report.generate_report_pdf(map));
    const QString pdf = only_report(folder);
    const QList<Word> words = pdf_words(pdf);
    auto cjk = [](const QString& text) { return !text.isEmpty() && text.at(0).unicode() >= 0x2e80; };
    auto box_of = [&words](const QString& text) {
        for (const Word& word : words) {
            if (word.text == text) {
                return word.box;
            }
        }
        return QRectF();
    };
    const QRectF latin_normal = box_of(QStringLiteral("ok"));
    const QRectF cjk_normal = box_of(QString::fromUtf8("注"));
    QVERIFY(!latin_normal.isNull() && !cjk_normal.isNull());

    const QList<QList<Word>> cells = header_cells(pdf, 1, captions.first());
    QCOMPARE(cells.size(), captions.size());
    for (int i = 0; i < cells.size(); ++i) {
        QString joined;
        for (const Word& word : cells.at(i)) {
            joined += word.text;
            // A Latin or Cyrillic word whole; a Chinese or Japanese one
            // may break between its characters.
            QVERIFY2(cjk(captions.at(i)) || captions.at(i).split(QLatin1Char(' ')).contains(word.text),
                qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word.text, captions.at(i))));
            const double normal = (cjk(word.text) ? cjk_normal : latin_normal).height();
            // (Sizes are whole pixels: 8 points are 33 of the 10 points' 42.)
            QVERIFY2(word.box.height() >= smallest * normal * 0.98,
                qPrintable(QStringLiteral("\"%1\" at %2 of the normal size")
                               .arg(word.text)
                               .arg(word.box.height() / normal)));
        }
        QCOMPARE(joined, QString(captions.at(i)).remove(QLatin1Char(' ')));
    }
}

void TestReport::empty_name_gives_program_title()
{
    Report report;
    report.set_report_path(QStringLiteral("untitled"));
    QVariantMap map = field_map();
    map["name"] = QString();
    QVERIFY(report.generate_report_pdf(map));
    const QString pdf = only_report(QStringLiteral("untitled"));
    QCOMPARE(pdf_info(pdf, QStringLiteral("Title")), QStringLiteral("Thermiqa"));
    QVERIFY(pdf_text(pdf).contains(QStringLiteral("Thermiqa")));
}

void TestReport::pictures_data()
{
    QTest::addColumn<QVariant>("grab");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("title_offset_px");

    const QVariant grab = QVariant(gradient(640, 480, qRgb(255, 255, 0)));
    const QString logo = file_url(QStringLiteral("logo.png"));
    const QString second = file_url(QStringLiteral("visible.png"));
    QTest::newRow("default second picture")
        << grab << logo << "qrc:/image/open_pic.png" << QStringList { "200x100", "640x480" } << 1085;
    QTest::newRow("missing second picture")
        << grab << logo << file_url("gone.png") << QStringList { "200x100", "640x480" } << 1085;
    // A logo from the program's resources arrives as a "qrc:" address.
    const QImage resource_logo(QStringLiteral(":/image/palette/Ironbow.png"));
    QVERIFY(!resource_logo.isNull());
    const QString resource_size
        = QStringLiteral("%1x%2").arg(resource_logo.width()).arg(resource_logo.height());
    QTest::newRow("resource logo") << grab << "qrc:/image/palette/Ironbow.png" << second
                                   << QStringList { "320x240", "640x480", resource_size } << 1085;
    QTest::newRow("missing logo") << grab << file_url("gone.png") << second
                                  << QStringList { "320x240", "640x480" } << 1085;
    QTest::newRow("logo off") << grab << QString() << second << QStringList { "320x240", "640x480" } << 1085;
    QTest::newRow("no grab") << QVariant() << logo << second << QStringList { "200x100" } << 80;
    QTest::newRow("grab is not a picture")
        << QVariant(QStringLiteral("grab")) << QString() << second << QStringList {} << 80;
    QTest::newRow("one pixel wide grab")
        << QVariant(QImage(1, 480, QImage::Format_RGB32)) << QString() << second << QStringList {} << 80;
}

void TestReport::pictures()
{
    QFETCH(QVariant, grab);
    QFETCH(QString, logo);
    QFETCH(QString, second);
    QFETCH(QStringList, images);
    QFETCH(int, title_offset_px);

    const QString folder = QStringLiteral("pictures_") + QString::number(qHash(QTest::currentDataTag()));
    Report report;
    report.set_report_path(folder);
    report.set_image(grab);
    QVariantMap map = field_map();
    map["logoPath"] = logo;
    map["image2Path"] = second;
    QVERIFY(report.generate_report_pdf(map));
    const QString pdf = only_report(folder);
    images.sort();
    QCOMPARE(pdf_images(pdf), images);
    // A 640 x 480 grab is drawn 825 pixels high and the table title follows
    // 180 below it; without pictures it moves up, and the table stays whole.
    QVERIFY(qAbs(table_title_offset_px(pdf) - title_offset_px) <= 2);
    const QString text = pdf_text(pdf);
    QVERIFY(text.contains(QStringLiteral("2.Temperature measurement")));
    QVERIFY(!row_of(text, "P0").isEmpty());
}

void TestReport::long_table_continues_on_next_page_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("pages");
    // Under a 640 x 480 grab the first page takes 12 rows; the row that
    // fills a page starts the next one.
    QTest::newRow("page just full") << 12 << "2";
    QTest::newRow("one row short") << 11 << "1";
    QTest::newRow("one row over") << 13 << "2";
    QTest::newRow("30 shapes") << 30 << "2";
}

void TestReport::long_table_continues_on_next_page()
{
    QFETCH(int, rows);
    QFETCH(QString, pages);
    const QString folder = QStringLiteral("long_%1").arg(rows);
    Report report;
    report.set_report_path(folder);
    report.set_image(QVariant(gradient(640, 480, qRgb(255, 255, 0))));
    QVariantMap map = field_map();
    QVariantMap results;
    for (int i = 0; i < rows; ++i) {
        results[QStringLiteral("P%1").arg(i)] = QVariantList { 20.0 + i, 40.0 + i, 30.0 + i };
        map[QStringLiteral("point%1").arg(i)] = QVariantList { 1.0 + i, 0.9, 0.5, 25.0, 25.0 };
    }
    map["tempResult"] = results;
    map.remove("P0comments");
    QVERIFY(report.generate_report_pdf(map));

    const QString pdf = only_report(folder);
    QCOMPARE(pdf_info(pdf, QStringLiteral("Pages")), pages);
    const QString first = pdf_text(pdf, 1);
    const QString second = rows > 12 ? pdf_text(pdf, 2) : QString();
    int on_first = 0;
    for (int i = 0; i < rows; ++i) {
        const QString key = QStringLiteral("P%1").arg(i);
        const bool here = !row_of(first, key).isEmpty();
        QVERIFY2(here != !row_of(second, key).isEmpty(), qPrintable(key)); // on exactly one page
        // The first page holds the leading rows, the second the rest.
        QVERIFY2(!here || on_first == i, qPrintable(key));
        on_first += here ? 1 : 0;
        const QString row = row_of(here ? first : second, key);
        QCOMPARE(row,
            QStringLiteral("%1 %2 %3 %4 %5 0.90 50 77.00 77.00")
                .arg(key)
                .arg(20.0 + i, 0, 'f', 2)
                .arg(40.0 + i, 0, 'f', 2)
                .arg(30.0 + i, 0, 'f', 2)
                .arg(1.0 + i, 0, 'f', 2));
    }
    QCOMPARE(on_first, qMin(rows, 12));
    if (rows > 12) {
        QVERIFY(!pdf_plain_text(pdf, 2).contains(QStringLiteral("Lowest"))); // the header is not repeated
    }
}

void TestReport::tall_picture_moves_table_to_next_page()
{
    // A portrait grab drawn 1100 pixels wide runs past the page's bottom; the
    // table must not follow it off the page.
    Report report;
    report.set_report_path(QStringLiteral("tall"));
    report.set_image(QVariant(gradient(100, 400, qRgb(255, 255, 0))));
    QVERIFY(report.generate_report_pdf(field_map()));
    const QString pdf = only_report(QStringLiteral("tall"));
    QCOMPARE(pdf_info(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString second = pdf_text(pdf, 2);
    QVERIFY(second.contains(QStringLiteral("2.Temperature measurement")));
    QCOMPARE(table_header(pdf, 2), kTableHeader);
    for (const char* key : { "C3", "P0", "P12", "R1" }) {
        QVERIFY2(!row_of(second, key).isEmpty(), key);
    }
}

void TestReport::malformed_values_leave_cells_empty()
{
    Report report;
    report.set_report_path(QStringLiteral("malformed"));
    QVariantMap map = field_map();
    map["global0"] = QVariantList { QStringLiteral("far"), 0.9 };
    QVariantMap results = map["tempResult"].toMap();
    results["L2"] = QVariantList { 12.5, QStringLiteral("hot") };
    map["tempResult"] = results;
    map["line2"] = QVariantList { 2.5 };
    QVERIFY(report.generate_report_pdf(map));

    const QString text = pdf_text(only_report(QStringLiteral("malformed")));
    for (const char* field :
        { "Distance:", "Emissivity:0.90", "Ambient humidity:", "Environment temperature:" }) {
        QVERIFY2(text.contains(QLatin1String(field)), field);
    }
    QVERIFY(!text.contains(QStringLiteral("0.00m")));
    QVERIFY(!text.contains(QString::fromUtf8("temperature:℃")));
    QCOMPARE(row_of(text, "L2"), QStringLiteral("L2 12.50 2.50"));
    QVERIFY(thermiqa_test::log_content().contains("generate_report_pdf L2: 2 results, 1 environment values"));
}

// A shape's value the correction could not take arrives as -inf or +inf with
// the table's limits after the eight entries (in the unit shown), or as NaN:
// the report writes it as out of range, never as a number.
void TestReport::values_out_of_range()
{
    Report report;
    report.set_report_path(QStringLiteral("beyond"));
    QVariantMap map = field_map();
    QVariantMap results = map["tempResult"].toMap();
    const double inf = std::numeric_limits<double>::infinity();
    results["P0"] = QVariantList { -inf, 36.75, std::numeric_limits<double>::quiet_NaN(), 10, 11, 12, 13, 0,
        -58.0, 392.0, 75.74, 36.75, 80.0 };
    results["C3"] = QVariantList { 4.75, inf, 5.25, 1, 2, 3, 4, 0, -58.0, 392.0, 4.75, 400.5, 5.25 };
    map["tempResult"] = results;
    QVERIFY(report.generate_report_pdf(map));

    const QString text = pdf_text(only_report(QStringLiteral("beyond")));
    QCOMPARE(row_of(text, "P0"), QStringLiteral("P0 < -58.00 36.75 --- 2.25 0.91 55 67.55 68.00 valve seal"));
    QCOMPARE(row_of(text, "C3"), QStringLiteral("C3 4.75 > 392.00 5.25 0.75 0.98 35 63.50 64.40 cold leak"));
    QVERIFY(!text.contains(
        QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption)));
}

void TestReport::report_folder_rules()
{
    Report report;
    QVERIFY(QDir(QStringLiteral("report")).exists());
    QCOMPARE(report.report_path(), QDir::current().absoluteFilePath(QStringLiteral("report")));
    QVERIFY(QFileInfo(report.report_path()).isAbsolute());

    report.set_report_path(QString()); // an empty text keeps the folder
    QCOMPARE(report.report_path(), QDir::current().absoluteFilePath(QStringLiteral("report")));

    // A missing folder is made where its parent is there.
    QVERIFY(QDir().mkpath(QStringLiteral("nested/deeper")));
    report.set_report_path(QStringLiteral("nested/deeper/reports"));
    QVERIFY(QDir(QStringLiteral("nested/deeper/reports")).exists());
    QCOMPARE(report.report_path(), QDir::current().absoluteFilePath(QStringLiteral("nested/deeper/reports")));

    // A folder removed after it was set is made again for the next report.
    QVERIFY(QDir(QStringLiteral("nested/deeper/reports")).removeRecursively());
    QVERIFY(report.generate_report_pdf(field_map()));
    QVERIFY(!only_report(QStringLiteral("nested/deeper/reports")).isEmpty());

    // One whose parent is gone too (a drive that is not there) is not made
    // on the system disk: no report is written.
    QVERIFY(QDir(QStringLiteral("nested")).removeRecursively());
    QVERIFY(!report.generate_report_pdf(field_map()));
    QVERIFY(!QFileInfo::exists(QStringLiteral("nested")));
    QCOMPARE(Report::environment_key("C3"), QStringLiteral("arc3"));
    QCOMPARE(Report::environment_key("R10"), QStringLiteral("rect10"));
}

void TestReport::folder_cannot_be_made()
{
    QFile blocker(QStringLiteral("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Report report;
    QVERIFY(!report.make_path(QStringLiteral("blocker/reports")));
    report.set_report_path(QStringLiteral("blocker/reports"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("cannot make the folder"));
    QVERIFY(!report.generate_report_pdf(field_map()));
    QVERIFY(!QFileInfo::exists(QStringLiteral("blocker/reports")));
    QVERIFY(launcher_.opened.isEmpty());
}

void TestReport::file_cannot_be_opened()
{
    // A folder that exists but takes no new files, whoever runs the test.
    Report report;
    report.set_report_path(QStringLiteral("/proc"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^generate_report_pdf \"/proc/Report_.*error:"));
    QVERIFY(!report.generate_report_pdf(field_map()));
    QVERIFY(launcher_.opened.isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("generate_report_pdf /proc/Report_\\S+\\.pdf, error: \\S"))
                .match(QString::fromUtf8(thermiqa_test::log_content()))
                .hasMatch());
}

void TestReport::viewer_not_started_still_reports_written()
{
    launcher_.open_result = false;
    Report report;
    report.set_report_path(QStringLiteral("noviewer"));
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^generate_report_pdf \".*/noviewer/Report_\\S+\\.pdf\" written, no PDF viewer"));
    QVERIFY(report.generate_report_pdf(field_map()));
    // The report itself is still there and complete.
    const QString pdf = only_report(QStringLiteral("noviewer"));
    QCOMPARE(launcher_.opened, QList<QUrl> { QUrl::fromLocalFile(pdf) });
    QCOMPARE(pdf_info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(thermiqa_test::log_content().contains("written, no PDF viewer could open it"));
}

// Chinese and Japanese details and comments read back as the characters
// typed, not as look-alike radicals that share their glyphs.
void TestReport::cjk_texts_copy_as_written()
{
    Report report;
    report.set_report_path(QStringLiteral("cjk"));
    QVariantMap map = field_map();
    map["author"] = QString::fromUtf8("山田 太郎");
    map["addr"] = QString::fromUtf8("第三工場");
    map["P0comments"] = QString::fromUtf8("日赤目高子");
    QVERIFY(report.generate_report_pdf(map));
    const QString text = pdf_text(only_report(QStringLiteral("cjk")));
    for (const char* written : { "Author:山田 太郎", "Location:第三工場", "日赤目高子" }) {
        QVERIFY2(text.contains(QString::fromUtf8(written)), qPrintable(text));
    }
}

// While it is written the report has a temporary name beside its own; the
// report's name appears only for the complete file.
void TestReport::report_is_named_once_complete()
{
    Report report;
    report.set_report_path(QStringLiteral("staged"));
    QStringList while_writing;
    QStringList staging;
    bool staging_in_use = false;
    Report::set_before_writing([&] {
        const QDir dir(QStringLiteral("staged"));
        while_writing = dir.entryList({ QStringLiteral("*.pdf") }, QDir::Files);
        // Unnamed, or under the program's own prefix, and a clean-up
        // meanwhile leaves it alone.
        staging = dir.entryList(QDir::Files | QDir::Hidden);
        staging_in_use = true;
        for (const QString& name : staging) {
            staging_in_use = staging_in_use && name.startsWith(thermiqa::StagedFile::kStagingPrefix)
                && !thermiqa::StagedFile::is_leftover(dir.absoluteFilePath(name));
        }
    });
    const bool written = report.generate_report_pdf(field_map());
    Report::set_before_writing(nullptr);
    QVERIFY(written);
    QCOMPARE(while_writing, QStringList());
    QVERIFY2(staging_in_use, qPrintable(staging.join(QLatin1Char(' '))));
    const QStringList after = QDir(QStringLiteral("staged")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(after.size(), 1);
    QCOMPARE(pdf_info(only_report(QStringLiteral("staged")), QStringLiteral("Pages")), QStringLiteral("1"));

    // A report that cannot take its name once complete (its folder moved
    // away meanwhile) is not written and leaves no file behind.
    Report::set_before_writing(
        [] { QVERIFY(QDir().rename(QStringLiteral("staged"), QStringLiteral("moved"))); });
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression("^generate_report_pdf \".*/staged/Report_.*error:"));
    const bool renamed = report.generate_report_pdf(field_map());
    Report::set_before_writing(nullptr);
    QVERIFY(!renamed);
    QCOMPARE(QDir(QStringLiteral("moved")).entryList(QDir::Files | QDir::Hidden), after);
    QCOMPARE(launcher_.opened.size(), 1);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
