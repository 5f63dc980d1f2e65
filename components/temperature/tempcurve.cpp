// The temperature curve workbook: one shape's recorded samples as an XLSX
// sheet with a line chart, written with libxlsxwriter into "./record".
#include "temperature.h"

#include "logger.h"
#include "plainname.h"
#include "stagedfile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace temperature_namespace {

namespace {

const char* const curve_folder = "./record";
constexpr int values_per_sample = 4;

// Size and place of the chart: libxlsxwriter's chart is 480 x 288 pixels,
// scaled here to 800 x 300 at row 4, column 8 (I5).
constexpr double chart_width_px = 800.0;
constexpr double chart_height_px = 300.0;
constexpr double library_chart_width_px = 480.0;
constexpr double library_chart_height_px = 288.0;
constexpr lxw_row_t chart_row = 4;
constexpr lxw_col_t chart_col = 8;
// Points of a sample's marker on the curves.
constexpr uint8_t marker_size = 5;

struct WorkbookCloser
{
    void operator()(lxw_workbook* workbook) const
    {
        // Closing is the only way to release a workbook; it also writes it.
        workbook_close(workbook);
    }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookCloser>;

QString local_time_text(double seconds, const char* format)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) {
        return QString();
    }
    const qint64 ms = static_cast<qint64>(seconds * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QString::fromLatin1(format));
}

// A temperature the correction could not take, as the workbook writes it:
// beyond the table's reach (-inf below, +inf above) with the table's limit in
// the workbook's unit, else without a value; never as a number.
QString out_of_range_text(double value, bool limits_known, float low_c, float high_c, const QString& unit)
{
    if (!limits_known || !std::isinf(value)) {
        return QStringLiteral("---");
    }
    const double limit = celsius_in_unit(value < 0.0 ? double(low_c) : double(high_c), unit);
    return (value < 0.0 ? QStringLiteral("< ") : QStringLiteral("> ")) + QString::number(limit, 'f', 2);
}

// A sheet range as a chart formula, for instance "=Sheet1!$B$2:$D$2".
std::string sheet_range(
    const char* sheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row, lxw_col_t last_col)
{
    char first[16] = {};
    char last[16] = {};
    lxw_rowcol_to_cell_abs(first, first_row, first_col, 1, 1);
    lxw_rowcol_to_cell_abs(last, last_row, last_col, 1, 1);
    return std::string("=") + sheet + "!" + first + ":" + last;
}

// One series per temperature column B, C and D over rows 2 to n + 1, named
// by its header cell and drawn over the sample times of column A, whatever
// the number of samples. Each sample is also marked, so that a curve of one
// sample, a line of no length, still shows; spreadsheet programs differ in
// what a line chart marks by default, hence a marker of its own per series.
bool add_curve_series(lxw_chart* chart, const char* sheet, int samples)
{
    const lxw_row_t first_row = 1;
    const lxw_row_t last_row = static_cast<lxw_row_t>(samples);
    const std::string times = sheet_range(sheet, first_row, 0, last_row, 0);
    const uint8_t markers[]
        = { LXW_CHART_MARKER_DIAMOND, LXW_CHART_MARKER_SQUARE, LXW_CHART_MARKER_TRIANGLE };
    for (lxw_col_t c = 1; c <= 3; ++c) {
        const std::string values = sheet_range(sheet, first_row, c, last_row, c);
        lxw_chart_series* series = chart_add_series(chart, times.c_str(), values.c_str());
        if (!series) {
            return false;
        }
        chart_series_set_name_range(series, sheet, 0, c);
        chart_series_set_marker_type(series, markers[c - 1]);
        chart_series_set_marker_size(series, marker_size);
    }
    return true;
}

// A column wide enough for its header: spreadsheet widths count characters
// of the default font; East Asian characters take about two.
double column_width_for(const QString& header, double minimum)
{
    double characters = 0.0;
    for (const QChar c : header) {
        characters += c.unicode() >= 0x1100 ? 2.0 : 1.0;
    }
    return std::max(minimum, characters + 2.0);
}

// A local time as the spreadsheet's date-time value, milliseconds kept; false
// for a value that is no time within the spreadsheet's calendar.
bool spreadsheet_time(double seconds, lxw_datetime* out)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) {
        return false;
    }
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0));
    const QDate date = time.date();
    const QTime clock = time.time();
    if (!time.isValid() || date.year() < 1900 || date.year() > 9999) {
        return false;
    }
    *out = lxw_datetime { date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
        clock.second() + clock.msec() / 1000.0 };
    return true;
}

} // namespace

bool Temperature::is_plain_file_name(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String(".."))) {
        return false;
    }
    return !has_hidden_characters(name);
}

bool Temperature::save_temp_curve(const QVariantMap& curve)
{
    return write_temp_curve(curve).saved;
}

Temperature::curve_context_t Temperature::curve_context()
{
    curve_context_t context;
    context.unit = unit_;
    context.limits_known = table_limits(&context.low_c, &context.high_c);
    return context;
}

Temperature::curve_save_t Temperature::write_temp_curve(const QVariantMap& curve)
{
    return write_temp_curve(curve, curve_context());
}

Temperature::curve_save_t Temperature::write_temp_curve(
    const QVariantMap& curve, const curve_context_t& context)
{
    const QString& unit_ = context.unit;
    curve_save_t outcome;
    const int value_count = curve.isEmpty() ? 0 : curve.first().toList().size();
    if (value_count < values_per_sample) {
        if (curve.isEmpty()) {
            TLOG(temperature, error, "Temperature::save_temp_curve no curve");
        } else {
            TLOG(temperature, error, "Temperature::save_temp_curve %d values, a sample needs %d", value_count,
                values_per_sample);
        }
        outcome.reason = tr("the recording was too short to hold a sample");
        return outcome;
    }
    const QString label = curve.firstKey();
    const QVariantList values = curve.first().toList();
    // The label names the file inside the curve folder and nowhere else.
    if (!is_plain_file_name(label)) {
        TLOG(temperature, error, "Temperature::save_temp_curve label is not a plain file name: %s",
            loggable_name(label).constData());
        outcome.reason = tr("the shape's name cannot name a file");
        return outcome;
    }

    // A "./record" that is no folder (a file of that name) takes no workbook.
    const QString folder = QString::fromLatin1(curve_folder);
    const QFileInfo folder_info(folder);
    if (!folder_info.isDir()) {
        bool created = false;
        if (!folder_info.exists() && !folder_info.isSymLink()) {
            created = thermiqa::StagedFile::make_folder(folder);
            TLOG_VALUES(temperature, info, "dir not exist", "create directory result", created);
        }
        if (!created) {
            TLOG(temperature, error, "Temperature::save_temp_curve the folder %s cannot be created",
                folder_info.absoluteFilePath().toUtf8().constData());
            outcome.reason = tr("the folder %1 cannot be created").arg(folder_info.absoluteFilePath());
            return outcome;
        }
    }
    const QString file_name = folder + QLatin1Char('/') + label + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".xlsx");
    TLOG_VALUES(temperature, debug, file_name);
    outcome.file = QFileInfo(file_name).absoluteFilePath();

    // Written into a staged file that takes the workbook's name only once it
    // is whole: a killed run leaves no cut-off workbook, and one of the same
    // name (the same shape saved again within its second) is never replaced.
    // The library opens its file by name; /proc/self/fd names the staged one.
    thermiqa::StagedFile staged(file_name);
    if (!staged.open()) {
        TLOG(temperature, error, "Temperature::save_temp_curve %s not written: %s",
            file_name.toUtf8().constData(), staged.errorString().toUtf8().constData());
        outcome.reason = tr("%1 could not be written: %2").arg(outcome.file, staged.errorString());
        return outcome;
    }
    const QByteArray staged_name = "/proc/self/fd/" + QByteArray::number(staged.device().handle());
    WorkbookPtr workbook(workbook_new(staged_name.constData()));
    // A workbook that cannot be completed leaves no file behind (the staged
    // file goes with `staged`).
    auto fail = [&](const char* what) {
        TLOG(temperature, error, "Temperature::save_temp_curve %s: %s", what, file_name.toUtf8().constData());
        workbook.reset();
        outcome.reason = tr("the workbook could not be made");
        return outcome;
    };
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook.get(), nullptr) : nullptr;
    lxw_format* centred = workbook ? workbook_add_format(workbook.get()) : nullptr;
    lxw_format* clock = workbook ? workbook_add_format(workbook.get()) : nullptr;
    lxw_format* two_decimals = workbook ? workbook_add_format(workbook.get()) : nullptr;
    lxw_chart* chart = workbook ? workbook_add_chart(workbook.get(), LXW_CHART_LINE) : nullptr;
    if (!sheet || !centred || !clock || !two_decimals || !chart) {
        return fail("cannot start the workbook");
    }
    format_set_align(centred, LXW_ALIGN_VERTICAL_CENTER);
    // The cells keep the values as recorded; only their display is rounded.
    format_set_num_format(clock, "hh:mm:ss");
    format_set_num_format(two_decimals, "0.00");

    auto text = [](const QString& s) { return s.toUtf8(); };
    const QString headers[]
        = { tr("Time"), tr("Lowest temperature"), tr("Highest temperature"), tr("Average temperature") };
    for (lxw_col_t c = 0; c < 4; ++c) {
        worksheet_write_string(sheet, 0, c, text(headers[c]).constData(), nullptr);
        // The time column also fits "hh:mm:ss", the others "-100.00".
        worksheet_set_column(sheet, c, c, column_width_for(headers[c], 10.0), nullptr);
    }
    const QString start = tr("Start time:") + local_time_text(values.at(3).toDouble(), "yyyy-MM-dd hh:mm:ss");
    const QString end = tr("End time:") + local_time_text(values.last().toDouble(), "yyyy-MM-dd hh:mm:ss");
    const QString unit = tr("Unit:") + unit_;
    worksheet_merge_range(sheet, 0, 7, 0, 12, text(start).constData(), centred);
    worksheet_merge_range(sheet, 1, 7, 1, 12, text(end).constData(), centred);
    worksheet_merge_range(sheet, 2, 7, 2, 12, text(unit).constData(), centred);

    const float limit_low_c = context.low_c;
    const float limit_high_c = context.high_c;
    const bool limits_known = context.limits_known;

    // Trailing values that do not make a whole sample are not written.
    const int samples = values.size() / values_per_sample;
    int unusable = 0;
    for (int k = 0; k < samples; ++k) {
        const lxw_row_t row = static_cast<lxw_row_t>(k + 1);
        const int base = k * values_per_sample;
        // A value that is no number leaves its cell empty: "nan" or a time
        // before the spreadsheet's calendar would spoil the whole workbook.
        lxw_datetime time {};
        if (spreadsheet_time(values.at(base + 3).toDouble(), &time)) {
            worksheet_write_datetime(sheet, row, 0, &time, clock);
        } else {
            ++unusable;
        }
        for (int c = 0; c < 3; ++c) {
            const double value = values.at(base + c).toDouble();
            if (std::isfinite(value)) {
                worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c + 1), value, two_decimals);
            } else if (std::isinf(value)) {
                worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c + 1),
                    text(out_of_range_text(value, limits_known, limit_low_c, limit_high_c, unit_))
                        .constData(),
                    nullptr);
            } else {
                ++unusable;
            }
        }
    }

    if (unusable > 0) {
        TLOG(temperature, warn,
            "Temperature::save_temp_curve %d values are no usable numbers, their cells stay empty: %s",
            unusable, file_name.toUtf8().constData());
    }

    if (!add_curve_series(chart, sheet->name, samples)) {
        return fail("cannot add the chart's series");
    }
    // The time axis and the temperature axis named by their cells.
    chart_axis_set_name_range(chart->x_axis, sheet->name, 0, 0);
    chart_axis_set_num_format(chart->x_axis, "hh:mm:ss");
    chart_axis_set_name_range(chart->y_axis, sheet->name, 2, 7);
    lxw_chart_options options {};
    options.x_scale = chart_width_px / library_chart_width_px;
    options.y_scale = chart_height_px / library_chart_height_px;
    if (worksheet_insert_chart_opt(sheet, chart_row, chart_col, chart, &options) != LXW_NO_ERROR) {
        return fail("cannot place the chart");
    }
    // The file is written on closing; a full disk or a folder that takes no
    // file shows here, with the system's reason in errno.
    errno = 0;
    const lxw_error result = workbook_close(workbook.release());
    const int system_error = errno;
    if (result != LXW_NO_ERROR) {
        const QString system_reason
            = system_error != 0 ? QString::fromLocal8Bit(std::strerror(system_error)) : QString();
        const QByteArray detail
            = system_reason.isEmpty() ? QByteArray() : " (" + system_reason.toUtf8() + ")";
        TLOG(temperature, error, "Temperature::save_temp_curve %s not written: %s%s",
            file_name.toUtf8().constData(), lxw_strerror(result), detail.constData());
        outcome.reason = system_reason.isEmpty()
            ? tr("%1 could not be written").arg(outcome.file)
            : tr("%1 could not be written: %2").arg(outcome.file, system_reason);
        return outcome;
    }
    if (!staged.commit(thermiqa::StagedFile::Commit::NewOnly)) {
        TLOG(temperature, error, "Temperature::save_temp_curve %s not written: %s",
            file_name.toUtf8().constData(), staged.errorString().toUtf8().constData());
        outcome.reason = tr("%1 could not be written: %2").arg(outcome.file, staged.errorString());
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

} // namespace temperature_namespace
