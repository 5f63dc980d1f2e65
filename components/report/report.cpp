#include "report.h"

#include "constants.h"
#include "launcher.h"
#include "logger.h"
#include "stagedfile.h"
#include "temperature_types.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

const int kRowHeight_px = 100;
// A table cell's text keeps this far from the cell's sides. It wraps
// between words (and between the characters of Chinese and Japanese) and is
// drawn a little smaller where that makes it fit one row; a longer text keeps
// the normal size and makes its row taller. A word wider than its cell is
// drawn smaller, down to the smallest size that still reads well; the
// columns are as wide as their captions' and values' words need, so that no
// word of them is ever broken. Only a typed annotation's word wider than its
// cell at the smallest size is broken where the cell ends.
const int kCellPadding_px = 8;
const qreal kCellFontPoints = 10.0;
const qreal kSmallestCellFontPoints = 8.0;
const qreal kCellFontStep = 0.5;
// The annotation, the last column, is this much wider than the others
// where the captions leave room.
const int kAnnotationMore_px = 100;

// The header: the title's line, below it the author, location and date lines
// on the left and the logo on the right; the body starts below them. A long
// title or detail wraps and moves everything below it down.
const int kTitleTop_px = 10;
const int kTitleHeight_px = 100;
const int kHeaderTop_px = kTitleTop_px + kTitleHeight_px;
const int kHeaderLine_px = 70;
const int kLogoWidth_px = 300;
const int kLogoLeft_px = 1800;
// The details wrap before the logo's place.
const int kDetailsLeft_px = 100;
const int kDetailsWidth_px = kLogoLeft_px - 40 - kDetailsLeft_px;
const int kBodyTop_px = kHeaderTop_px + 3 * kHeaderLine_px + 20;
const int kLogoMaxHeight_px = kBodyTop_px - 20 - kHeaderTop_px;
// Everything below the header keeps its spacing, moved down as far as the
// header grew when its lines were put below the title's.
const int kBodyShift_px = kBodyTop_px - 310;
// The page breaks once a row ends closer than this to the page's bottom.
const int kBottomReserve_px = 200;

// The faces of the report's texts: "宋体", and for the CJK texts a face
// whose glyphs each stand for one character only. The PDF's text layer maps
// every glyph back to the lowest character that uses it; in faces that draw
// the Kangxi radicals with the ideographs' glyphs (Noto CJK) 山 would copy
// as the radical ⼭.
QStringList report_families()
{
    return { QString::fromUtf8("宋体"), QStringLiteral("Droid Sans Fallback") };
}

// Every text of the report is set without ligatures: the PDF's text layer
// would copy "fl" in "Reflected" as the one character "ﬂ", which a search
// for the word does not find.
QFont report_font(int weight, int pixel_size)
{
    QFont font(QString::fromUtf8("宋体"), 26);
    font.setFamilies(report_families());
    font.setWeight(weight);
    font.setPixelSize(pixel_size);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont table_font()
{
    QFont font(QString::fromUtf8("宋体"), 10);
    font.setFamilies(report_families());
    font.setWeight(50);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The flags that keep `text` within `width_px` in the painter's font:
// wrapped at word ends, or anywhere where one word alone is wider.
int wrapping(QPainter& painter, int width_px, const QString& text, int alignment)
{
    const QRect room(0, 0, width_px, 1 << 20);
    const int at_words = alignment | Qt::TextWordWrap;
    if (painter.boundingRect(room, at_words, text).width() <= width_px) {
        return at_words;
    }
    return alignment | Qt::TextWrapAnywhere;
}

// The height `text` takes when wrapped with `flags` within `width_px`.
int wrapped_height(QPainter& painter, int width_px, int flags, const QString& text)
{
    return painter.boundingRect(QRect(0, 0, width_px, 1 << 20), flags, text).height();
}

// Draws `text` wrapped within `width_px` from (x, y), vertically centred in
// `line_px` or, on several lines, in their height; returns the height taken.
int draw_wrapped(
    QPainter& painter, int x, int y, int width_px, int line_px, int alignment, const QString& text)
{
    const int flags = wrapping(painter, width_px, text, alignment | Qt::AlignVCenter);
    // One line keeps its place's height, which the font's line may exceed
    // by a pixel.
    const bool one_line
        = painter.boundingRect(QRect(0, 0, 1 << 20, line_px), alignment, text).width() <= width_px;
    const int height_px
        = one_line ? line_px : std::max(line_px, wrapped_height(painter, width_px, flags, text));
    painter.drawText(QRect(x, y, width_px, height_px), flags, text);
    return height_px;
}

QPen report_pen(int width_px)
{
    return QPen(Qt::black, width_px, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A table cell's font and flags: the normal size, smaller only while a word
// is wider than the cell.
struct CellText
{
    QFont font;
    int flags = 0;
};

CellText cell_text(QPainter& painter, int width_px, const QString& text)
{
    CellText cell { table_font(), 0 };
    auto set_size = [&](qreal points) {
        cell.font.setPointSizeF(points);
        painter.setFont(cell.font);
        cell.flags = wrapping(painter, width_px, text, Qt::AlignCenter);
    };
    // A size at which the text fits one row, whole words on their lines.
    for (qreal points = kCellFontPoints; points >= kSmallestCellFontPoints; points -= kCellFontStep) {
        set_size(points);
        if (!(cell.flags & Qt::TextWrapAnywhere)
            && wrapped_height(painter, width_px, cell.flags, text) <= kRowHeight_px) {
            return cell;
        }
    }
    // Else the normal size in a taller row, smaller only for a word wider
    // than the cell.
    set_size(kCellFontPoints);
    while ((cell.flags & Qt::TextWrapAnywhere) && cell.font.pointSizeF() > kSmallestCellFontPoints) {
        set_size(cell.font.pointSizeF() - kCellFontStep);
    }
    return cell;
}

// The width `text` needs at `points` in the table's font: on one line, or
// (`words`) as wide as its widest word, where Qt's wrapping may break it.
int text_need(QPainter& painter, qreal points, const QString& text, bool words)
{
    QFont font = table_font();
    font.setPointSizeF(points);
    painter.setFont(font);
    const int flags = Qt::AlignCenter | (words ? Qt::TextWordWrap : 0);
    // Wrapped into a room one pixel wide, every line holds one unbreakable
    // run: the widest of them is the width the text cannot do without.
    return painter.boundingRect(QRect(0, 0, words ? 1 : 1 << 20, 1 << 20), flags, text).width()
        + 2 * kCellPadding_px;
}

// Widths of `count` columns that add up to `total_px`, each at least its
// `need`, the others as near their `share` as that leaves; empty when the
// needs do not fit.
QVector<int> fitted_widths(const QVector<int>& need, const QVector<int>& share, int total_px)
{
    const int count = need.size();
    long long needed = 0;
    for (int i = 0; i < count; ++i) {
        needed += need.at(i);
    }
    if (needed > total_px) {
        return {};
    }
    // Columns that need more than their share get what they need; the rest
    // share what is left in proportion to their shares, until none of them
    // would get less than it needs.
    QVector<bool> fixed(count, false);
    QVector<int> widths(count, 0);
    for (bool changed = true; changed;) {
        changed = false;
        long long left = total_px;
        long long shares = 0;
        for (int i = 0; i < count; ++i) {
            if (fixed.at(i)) {
                left -= need.at(i);
            } else {
                shares += share.at(i);
            }
        }
        int last_free = -1;
        long long given = 0;
        for (int i = 0; i < count; ++i) {
            if (fixed.at(i)) {
                widths[i] = need.at(i);
                continue;
            }
            widths[i] = shares > 0 ? int(left * share.at(i) / shares) : 0;
            given += widths.at(i);
            last_free = i;
            if (widths.at(i) < need.at(i)) {
                fixed[i] = true;
                changed = true;
            }
        }
        if (!changed && last_free >= 0) {
            widths[last_free] += int(left - given); // the rounding's rest
        }
    }
    return widths;
}

// The table's column widths across `total_px`: equal (the annotation's a
// little wider) where every caption and value fits, else as wide as each
// column's texts need. Where they can, the columns take each caption on one
// line at the normal size; else each takes its widest word, at the largest
// size at which all of them fit side by side. The annotation's column needs
// only its caption's room: a typed text wraps in what is left.
QVector<int> column_widths(QPainter& painter, int total_px, const QList<QStringList>& rows)
{
    const int count = rows.isEmpty() ? 0 : rows.first().size();
    if (count == 0) {
        return {};
    }
    QVector<int> share(count, (total_px - kAnnotationMore_px) / count);
    share.last() = total_px - (count - 1) * share.first();
    auto needs = [&](qreal points, bool words) {
        QVector<int> need(count, 0);
        for (int row = 0; row < rows.size(); ++row) {
            for (int i = 0; i < count && i < rows.at(row).size(); ++i) {
                // The header's captions on one line; the values each on one
                // line in any case; the annotations not at all.
                if (row > 0 && i == count - 1) {
                    continue;
                }
                need[i]
                    = std::max(need.at(i), text_need(painter, points, rows.at(row).at(i), words && row == 0));
            }
        }
        return need;
    };
    QVector<int> widths = fitted_widths(needs(kCellFontPoints, false), share, total_px);
    for (qreal points = kCellFontPoints; widths.isEmpty() && points >= kSmallestCellFontPoints;
         points -= kCellFontStep) {
        widths = fitted_widths(needs(points, true), share, total_px);
    }
    if (widths.isEmpty()) {
        TLOG(report, warn, "generate_report_pdf the table's captions are wider than the page");
        return share;
    }
    return widths;
}

// The height of a table row: its tallest cell's text, at least one row.
int row_height(QPainter& painter, const QStringList& cells, const QVector<int>& widths)
{
    int height_px = kRowHeight_px;
    for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
        const int inner_px = widths.at(i) - 2 * kCellPadding_px;
        const CellText cell = cell_text(painter, inner_px, cells.at(i));
        const int text_px = wrapped_height(painter, inner_px, cell.flags, cells.at(i));
        // Two lines fit a row; more make the row taller, with room above and
        // below them.
        if (text_px > kRowHeight_px) {
            height_px = std::max(height_px, text_px + 2 * kCellPadding_px);
        }
    }
    return height_px;
}

// One table row at y in columns of `widths` from x = 0; y moves down by the
// row's height.
void draw_table_row(QPainter& painter, int& y, const QStringList& cells, const QVector<int>& widths)
{
    if (cells.isEmpty()) {
        return;
    }
    const int height_px = row_height(painter, cells, widths);
    painter.setPen(report_pen(2));
    int x = 0;
    for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
        const QRect frame(x, y, widths.at(i), height_px);
        const QRect inside = frame.adjusted(kCellPadding_px, 0, -kCellPadding_px, 0);
        const CellText cell = cell_text(painter, inside.width(), cells.at(i));
        painter.setFont(cell.font);
        painter.drawText(inside, cell.flags, cells.at(i));
        painter.drawRect(frame);
        x += widths.at(i);
    }
    y += height_px;
}

// A value of the list with two decimals; empty when the list is too short or
// the value is not a number, so that nothing made up reaches the report.
QString number_text(const QVariantList& list, int index)
{
    if (index >= list.size()) {
        return QString();
    }
    bool ok = false;
    const double value = list.at(index).toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : QString();
}

// Temperature `index` of a shape's result: a value the correction could not
// take arrives as -inf or +inf (beyond the table's reach, whose limits follow
// at entries 8 and 9) or NaN, and is written as out of range, never as a
// number.
QString measured_text(const QVariantList& result, int index)
{
    if (index >= result.size()) {
        return QString();
    }
    bool ok = false;
    const double value = result.at(index).toDouble(&ok);
    if (!ok) {
        return QString(); // no number: nothing made up
    }
    if (std::isfinite(value)) {
        return QString::number(value, 'f', 2);
    }
    const bool below = value < 0.0;
    const double limit = result.value(below ? 8 : 9).toDouble(&ok);
    if (ok && std::isfinite(limit) && std::isinf(value)) {
        return (below ? QStringLiteral("< ") : QStringLiteral("> ")) + QString::number(limit, 'f', 2);
    }
    return QStringLiteral("---");
}

// A temperature of the list, kept in ℃, in the unit shown ("℃", "℉" or
// "K") with two decimals; empty as number_text.
QString temperature_text(const QVariantList& list, int index, const QString& unit)
{
    if (index >= list.size()) {
        return QString();
    }
    bool ok = false;
    const double value = list.at(index).toDouble(&ok);
    if (!ok) {
        return QString();
    }
    return QString::number(temperature_namespace::celsius_in_unit(value, unit), 'f', 2);
}

// A humidity of the list, kept as a fraction, in percent as the settings
// show it ("45" for 0.45, "30.5" for 0.305); empty as number_text.
QString percent_text(const QVariantList& list, int index)
{
    if (index >= list.size()) {
        return QString();
    }
    bool ok = false;
    const double value = list.at(index).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return QString();
    }
    return QString::number(std::round(value * 10000.0) / 100.0);
}

// The test hook of set_before_writing, set on one thread and called on
// another.
std::mutex& hook_mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& before_writing()
{
    static std::function<void()> hook;
    return hook;
}

// A picture path from the front end: "qrc:/x" is the resource ":/x", a file
// URL its local file; anything else is used as it stands.
QString picture_path(const QString& text)
{
    if (text.startsWith(QLatin1String("qrc"))) {
        return text.mid(3);
    }
    if (text.startsWith(QLatin1String("file:"))) {
        return QUrl(text).toLocalFile();
    }
    return text;
}

// The unit of the shapes' temperatures, "unit" of the request: one of the
// units the program shows; anything else is left out of the report.
QString temperature_unit(const QVariantMap& request)
{
    const QString unit = request.value(QStringLiteral("unit")).toString();
    if (unit == QString::fromUtf8("℃") || unit == QString::fromUtf8("℉") || unit == QLatin1String("K")) {
        return unit;
    }
    TLOG(report, warn, "generate_report_pdf temperature unit \"%s\" unknown, the table shows none",
        qUtf8Printable(unit));
    return QString();
}

// Item keys sort by kind letter, then by their index as a number, so that
// "P10" follows "P9".
bool item_key_less(const QString& a, const QString& b)
{
    const QStringRef kind_a = a.leftRef(1);
    const QStringRef kind_b = b.leftRef(1);
    if (kind_a != kind_b) {
        return kind_a < kind_b;
    }
    bool ok_a = false;
    bool ok_b = false;
    const qulonglong index_a = a.midRef(1).toULongLong(&ok_a);
    const qulonglong index_b = b.midRef(1).toULongLong(&ok_b);
    if (ok_a && ok_b && index_a != index_b) {
        return index_a < index_b;
    }
    return a < b;
}

} // namespace

Report::Report(QObject* parent)
    : QObject(parent)
    , folder_(thermiqa::kDefaultReportFolder)
{
    make_path(folder_);
}

void Report::set_image(const QVariant& value)
{
    image_ = value.canConvert<QImage>() ? value.value<QImage>() : QImage();
    TLOG_VALUES(report, debug, "set_image", value, image_);
}

QString Report::report_path() const
{
    return QDir(folder_).absolutePath();
}

void Report::set_report_path(const QString& folder)
{
    if (folder.isEmpty() || folder == folder_) {
        return;
    }
    folder_ = folder;
    make_path(folder_);
}

void Report::take_folder(const QString& folder)
{
    if (!folder.isEmpty()) {
        folder_ = folder;
    }
}

bool Report::use_kept_folder(const QString& folder)
{
    if (folder.isEmpty()) {
        return false;
    }
    if (!thermiqa::StagedFile::can_write_into(folder)) {
        TLOG(report, warn, "report folder %s does not exist or cannot be written to, %s is used",
            folder.toUtf8().constData(), report_path().toUtf8().constData());
        return false;
    }
    folder_ = folder;
    return true;
}

bool Report::make_path(const QString& folder)
{
    const QDir dir(folder);
    if (dir.exists()) {
        return true;
    }
    return thermiqa::StagedFile::make_folder(dir.absolutePath());
}

QString Report::environment_key(const QString& item_key)
{
    const QChar kind = item_key.isEmpty() ? QChar() : item_key.at(0);
    QString name;
    if (kind == QLatin1Char('P')) {
        name = QStringLiteral("point");
    } else if (kind == QLatin1Char('L')) {
        name = QStringLiteral("line");
    } else if (kind == QLatin1Char('R')) {
        name = QStringLiteral("rect");
    } else {
        name = QStringLiteral("arc");
    }
    // The whole index, so that shapes from 10 on find their own record.
    return name + item_key.mid(1);
}

bool Report::generate_report_pdf(const QVariantMap& request)
{
    last_report_.clear();
    const QString path = write_report(request, image_, folder_);
    if (path.isEmpty()) {
        return false;
    }
    report_written(path);
    return true;
}

void Report::set_before_writing(std::function<void()> hook)
{
    const std::lock_guard<std::mutex> lock(hook_mutex());
    before_writing() = std::move(hook);
}

QString Report::write_report(const QVariantMap& request, const QImage& image, const QString& folder)
{
    const QVariantMap results = request.value(QStringLiteral("tempResult")).toMap();
    if (!thermiqa::StagedFile::make_folder(QDir(folder).absolutePath())) {
        TLOG_SHOWN(report, error, thermiqa::debug_text("generate_report_pdf cannot make the folder", folder),
            "generate_report_pdf cannot make the folder %s", qUtf8Printable(folder));
        return QString();
    }

    const QString name = QStringLiteral("Report_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"))
        + QStringLiteral(".pdf");
    const QString path = QDir(QDir(folder).absolutePath()).absoluteFilePath(name);
    // Written under a temporary name beside the report and renamed once
    // complete and on the disk, as snapshots are.
    thermiqa::StagedFile file(path);
    if (!file.open()) {
        TLOG_SHOWN(report, error,
            thermiqa::debug_text("generate_report_pdf", path, ", error:", file.errorString()),
            "generate_report_pdf %s, error: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return QString();
    }
    std::function<void()> hook;
    {
        const std::lock_guard<std::mutex> lock(hook_mutex());
        hook = before_writing();
    }
    if (hook) {
        hook();
    }
    // Without the face the CJK texts fall back to one that may copy as
    // radicals; the log says so once a run.
    static const bool cjk_face = QFontDatabase().hasFamily(report_families().last());
    if (!cjk_face) {
        static std::once_flag told;
        std::call_once(told, [] {
            TLOG(report, warn,
                "generate_report_pdf the face %s is missing, CJK texts may not copy as written",
                qUtf8Printable(report_families().last()));
        });
    }

    QString title = request.value(QStringLiteral("name")).toString();
    if (title.isEmpty()) {
        title = thermiqa::kProgramName;
    }

    auto writer = std::make_unique<QPdfWriter>(&file.device());
    writer->setResolution(300);
    writer->setTitle(title);
    writer->setCreator(thermiqa::kProgramName);
    QPainter painter;
    if (!painter.begin(writer.get())) {
        TLOG_SHOWN(report, error,
            thermiqa::debug_text("generate_report_pdf", path, ", error: the PDF cannot be painted"),
            "generate_report_pdf %s, error: the PDF cannot be painted", qUtf8Printable(path));
        return QString(); // the temporary file goes with `file`
    }
    const int w = painter.viewport().width();
    const int H = painter.viewport().height();
    const int half_w = w / 2;
    TLOG_VALUES(report, debug, "generate_report_pdf", writer->pageLayout().pageSize().id(), w, H);

    // Temperatures of the environment are kept in ℃ and shown in the unit of
    // the shapes' values; without a known unit they stay in ℃.
    const QString unit = temperature_unit(request);
    const QString environment_unit = unit.isEmpty() ? QString::fromUtf8("℃") : unit;

    const QFont title_font = report_font(60, 80);
    const QFont heading_font = report_font(61, 61);
    const QFont text_font = report_font(50, 61);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;

    painter.setFont(title_font);
    const int title_px = draw_wrapped(painter, 0, kTitleTop_px, w, kTitleHeight_px, Qt::AlignHCenter, title);
    const int header_top = kTitleTop_px + title_px;

    // The logo stands below the title's line, scaled down to the header's
    // height when it is taller.
    const QString logo_path = picture_path(request.value(QStringLiteral("logoPath")).toString());
    const QImage logo = logo_path.isEmpty() ? QImage() : QImage(logo_path);
    if (!logo.isNull() && logo.width() > 1) {
        QSize size(kLogoWidth_px, logo.height() * kLogoWidth_px / logo.width());
        if (size.height() > kLogoMaxHeight_px) {
            size = QSize(logo.width() * kLogoMaxHeight_px / logo.height(), kLogoMaxHeight_px);
        }
        painter.drawImage(QRect(QPoint(kLogoLeft_px, header_top), size), logo);
    }
    // The details one below the other, each wrapped before the logo.
    painter.setFont(text_font);
    int details_bottom = header_top;
    for (const QString& detail : { tr("Author:") + request.value(QStringLiteral("author")).toString(),
             tr("Location:") + request.value(QStringLiteral("addr")).toString(),
             tr("Date:") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) }) {
        details_bottom += draw_wrapped(painter, kDetailsLeft_px, details_bottom, kDetailsWidth_px,
            kHeaderLine_px, Qt::AlignLeft, detail);
    }

    const int b = kBodyShift_px + std::max(0, details_bottom - (kHeaderTop_px + 3 * kHeaderLine_px));
    painter.setPen(report_pen(5));
    painter.drawText(QRect(0, b + 310, w, 70), left, tr("Detecting condition"));
    painter.drawLine(0, b + 380, w, b + 380);
    const QVariantList global = request.value(QStringLiteral("global0")).toList();
    const QString distance = number_text(global, 0);
    const QString temperature = temperature_text(global, 3, environment_unit);
    const QString reflected = temperature_text(global, 4, environment_unit);
    //: The unit after a distance in metres, as the settings show it.
    const QString metre = tr("m");
    const QString humidity = percent_text(global, 2);
    painter.drawText(QRect(100, b + 395, half_w, 70), left,
        tr("Distance:") + distance + (distance.isEmpty() ? QString() : metre));
    painter.drawText(
        QRect(half_w + 100, b + 395, half_w - 100, 70), left, tr("Emissivity:") + number_text(global, 1));
    painter.drawText(QRect(100, b + 465, half_w, 70), left,
        tr("Ambient humidity:") + humidity + (humidity.isEmpty() ? QString() : QStringLiteral("%")));
    painter.drawText(QRect(half_w + 100, b + 465, half_w - 100, 70), left,
        tr("Environment temperature:") + temperature
            + (temperature.isEmpty() ? QString() : environment_unit));
    // The reflected temperature moves every value measured: it stands with
    // the other conditions, whose lines are as close as the header's.
    painter.drawText(QRect(100, b + 535, half_w, 70), left,
        tr("Reflected temperature:") + reflected + (reflected.isEmpty() ? QString() : environment_unit));

    painter.setFont(heading_font);
    painter.drawText(QRect(0, b + 640, w, 80), left, tr("Infrared data"));
    painter.drawLine(0, b + 720, w, b + 720);
    painter.drawText(QRect(100, b + 730, w, 80), left, tr("1.Image"));

    const int pictures_top = b + 810;
    int y = pictures_top;
    if (!image.isNull() && image.width() > 1) {
        const int h = image.height() * 1100 / image.width();
        painter.drawImage(QRect(150, pictures_top, 1100, h), image);
        // Only a local file URL is read as a file; other addresses are tried
        // as they stand (the front end's default "qrc:" address does not load).
        QString second_path = request.value(QStringLiteral("image2Path")).toString();
        if (second_path.startsWith(QLatin1String("file:"))) {
            second_path = QUrl(second_path).toLocalFile();
        }
        const QImage second = second_path.isEmpty() ? QImage() : QImage(second_path);
        // Beside the first picture, not over it.
        if (!second.isNull()) {
            painter.drawImage(QRect(150 + 1100, pictures_top, 1100, h), second);
        }
        y = pictures_top + h + 180;
    }

    // Rows that would end below the page start the next one; with a usual
    // picture this never applies before the table's own page breaks.
    auto make_room = [&](int height_px) {
        if (y > 0 && y + height_px > H) {
            writer->newPage();
            y = 0;
        }
    };

    // The shapes' temperatures are in the unit the page showed them in, and
    // each row states the environment its values were measured with. A
    // caption's unit stands apart from it, where the caption may wrap.
    auto with_unit = [](const QString& caption, const QString& shown_unit) {
        return shown_unit.isEmpty() ? caption
                                    : caption + QStringLiteral(" (") + shown_unit + QStringLiteral(")");
    };
    const QStringList header = { tr("Item"), with_unit(tr("Lowest Temp"), unit),
        with_unit(tr("Highest Temp"), unit), with_unit(tr("Average Temp"), unit),
        with_unit(tr("Distance"), metre), tr("Emissivity"), with_unit(tr("Humidity"), QStringLiteral("%")),
        with_unit(tr("Environment Temp"), environment_unit),
        with_unit(tr("Reflected Temp"), environment_unit), tr("Annotation") };
    QList<QStringList> table = { header };
    QStringList keys = results.keys();
    std::sort(keys.begin(), keys.end(), item_key_less);
    for (const QString& key : keys) {
        const QVariantList result = results.value(key).toList();
        const QVariantList env = request.value(environment_key(key)).toList();
        if (result.isEmpty() || env.isEmpty()) {
            continue;
        }
        if (result.size() < 3 || env.size() < 5) {
            TLOG(report, warn,
                "generate_report_pdf %s: %d results, %d environment values; missing cells stay empty",
                qUtf8Printable(key), int(result.size()), int(env.size()));
        }
        table << QStringList { key, measured_text(result, 0), measured_text(result, 1),
            measured_text(result, 2), number_text(env, 0), number_text(env, 1), percent_text(env, 2),
            temperature_text(env, 3, environment_unit), temperature_text(env, 4, environment_unit),
            request.value(key + QStringLiteral("comments")).toString() };
    }
    const QVector<int> widths = column_widths(painter, w, table);

    make_room(80 + 150 + row_height(painter, header, widths));
    painter.setFont(heading_font);
    painter.setPen(report_pen(5));
    painter.drawText(QRect(100, y, w, 80), left, tr("2.Temperature measurement"));
    y += 150;
    draw_table_row(painter, y, header, widths);
    for (int i = 1; i < table.size(); ++i) {
        const QStringList& row = table.at(i);
        TLOG_VALUES(report, debug, "===================list", row);
        make_room(row_height(painter, row, widths));
        draw_table_row(painter, y, row, widths);
        if (y > H - kBottomReserve_px) {
            writer->newPage();
            y = 0;
        }
    }

    const bool painted = painter.end();
    writer.reset(); // completes the file
    // commit() flushes the file to the disk and renames it to the report's
    // name; a failed one leaves no file of either name.
    const bool written = painted && file.commit();
    if (!written) {
        const QString write_error
            = painted ? file.errorString() : QStringLiteral("the PDF cannot be painted");
        TLOG_SHOWN(report, error, thermiqa::debug_text("generate_report_pdf", path, ", error:", write_error),
            "generate_report_pdf %s, error: %s", qUtf8Printable(path), qUtf8Printable(write_error));
        return QString(); // a cut-off report is not a report
    }
    return path;
}

void Report::report_written(const QString& path)
{
    last_report_ = path;
    // The report is written; a machine without a PDF viewer only misses
    // the look at it, which the log tells.
    if (!platform::launcher().open_url(QUrl::fromLocalFile(path))) {
        TLOG_SHOWN(report, warn,
            thermiqa::debug_text("generate_report_pdf", path, "written, no PDF viewer could open it"),
            "generate_report_pdf %s written, no PDF viewer could open it", qUtf8Printable(path));
    }
}
