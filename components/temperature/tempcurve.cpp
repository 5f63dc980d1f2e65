// The temperature curve workbook: one shape's recorded samples as an XLSX
// sheet with a line chart, written with libxlsxwriter into "./record".
#include "temperature.h"

#include "logger.h"
#include "plainname.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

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

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const
    {
        // Closing is the only way to release a workbook; it also writes it.
        workbook_close(workbook);
    }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookCloser>;

QString local_time_text(double seconds, const char* format)
{
    const qint64 ms = static_cast<qint64>(seconds * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QString::fromLatin1(format));
}

// A sheet range as a chart formula, for instance "=Sheet1!$B$2:$D$2".
std::string sheet_range(const char* sheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row,
                        lxw_col_t last_col)
{
    char first[16] = {};
    char last[16] = {};
    lxw_rowcol_to_cell_abs(first, first_row, first_col, 1, 1);
    lxw_rowcol_to_cell_abs(last, last_row, last_col, 1, 1);
    return std::string("=") + sheet + "!" + first + ":" + last;
}

// The data range B2:D(n+1) as chart series, split the way a range without
// header row or column is read: one series when the range is a single row
// or column, one series per column when it has more rows than columns, one
// per row otherwise.
bool add_curve_series(lxw_chart* chart, const char* sheet, int samples)
{
    const lxw_row_t first_row = 1;
    const lxw_row_t last_row = static_cast<lxw_row_t>(samples);
    const lxw_col_t first_col = 1;
    const lxw_col_t last_col = 3;
    const int rows = samples;
    const int cols = 3;
    auto add = [&](lxw_row_t r0, lxw_col_t c0, lxw_row_t r1, lxw_col_t c1) {
        const std::string values = sheet_range(sheet, r0, c0, r1, c1);
        return chart_add_series(chart, nullptr, values.c_str()) != nullptr;
    };
    if (rows == 1) {
        return add(first_row, first_col, last_row, last_col);
    }
    bool ok = true;
    if (cols < rows) {
        for (lxw_col_t c = first_col; c <= last_col; ++c) {
            ok = add(first_row, c, last_row, c) && ok;
        }
    } else {
        for (lxw_row_t r = first_row; r <= last_row; ++r) {
            ok = add(r, first_col, r, last_col) && ok;
        }
    }
    return ok;
}

} // namespace

bool Temperature::is_plain_file_name(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))) {
        return false;
    }
    return !has_hidden_characters(name);
}

bool Temperature::save_temp_curve(const QVariantMap& curve)
{
    if (curve.isEmpty()) {
        LOG("error", "Temperature::save_temp_curve no curve");
        return false;
    }
    const QString label = curve.firstKey();
    const QVariantList values = curve.first().toList();
    if (values.size() < values_per_sample) {
        LOG("error", "Temperature::save_temp_curve %d values, a sample needs %d", values.size(), values_per_sample);
        return false;
    }
    // The label names the file inside the curve folder and nowhere else.
    if (!is_plain_file_name(label)) {
        LOG("error", "Temperature::save_temp_curve label is not a plain file name: %s",
            loggable_name(label).constData());
        return false;
    }

    QDir dir;
    if (!dir.exists(QString::fromLatin1(curve_folder))) {
        qDebug() << "dir not exist" << "create directory result" << dir.mkpath(QString::fromLatin1(curve_folder));
    }
    const QString file_name = QString::fromLatin1(curve_folder) + QLatin1Char('/') + label + QLatin1Char('_')
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                              + QStringLiteral(".xlsx");
    qDebug() << file_name;

    WorkbookPtr workbook(workbook_new(QFile::encodeName(file_name).constData()));
    // A workbook that cannot be completed leaves no file behind.
    auto fail = [&](const char* what) {
        LOG("error", "Temperature::save_temp_curve %s: %s", what, file_name.toUtf8().constData());
        workbook.reset();
        QFile::remove(file_name);
        return false;
    };
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook.get(), nullptr) : nullptr;
    lxw_format* centred = workbook ? workbook_add_format(workbook.get()) : nullptr;
    lxw_chart* chart = workbook ? workbook_add_chart(workbook.get(), LXW_CHART_LINE) : nullptr;
    if (!sheet || !centred || !chart) {
        return fail("cannot start the workbook");
    }
    format_set_align(centred, LXW_ALIGN_VERTICAL_CENTER);

    auto text = [](const QString& s) { return s.toUtf8(); };
    worksheet_write_string(sheet, 0, 0, text(tr("Time")).constData(), nullptr);
    worksheet_write_string(sheet, 0, 1, text(tr("Lowest temperature")).constData(), nullptr);
    worksheet_write_string(sheet, 0, 2, text(tr("Highest temperature")).constData(), nullptr);
    worksheet_write_string(sheet, 0, 3, text(tr("Average temperature")).constData(), nullptr);
    const QString start = tr("Start time:") + local_time_text(values.at(3).toDouble(), "yyyy-MM-dd hh:mm:ss");
    const QString end = tr("End time:") + local_time_text(values.last().toDouble(), "yyyy-MM-dd hh:mm:ss");
    const QString unit = tr("Unit:") + unit_;
    worksheet_merge_range(sheet, 0, 7, 0, 12, text(start).constData(), centred);
    worksheet_merge_range(sheet, 1, 7, 1, 12, text(end).constData(), centred);
    worksheet_merge_range(sheet, 2, 7, 2, 12, text(unit).constData(), centred);

    // Trailing values that do not make a whole sample are not written.
    const int samples = values.size() / values_per_sample;
    for (int k = 0; k < samples; ++k) {
        const lxw_row_t row = static_cast<lxw_row_t>(k + 1);
        const int base = k * values_per_sample;
        const QString time = local_time_text(values.at(base + 3).toDouble(), "hh:mm:ss");
        worksheet_write_string(sheet, row, 0, text(time).constData(), nullptr);
        for (int c = 0; c < 3; ++c) {
            const float value = values.at(base + c).toFloat();
            worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c + 1), static_cast<double>(value), nullptr);
        }
    }

    if (!add_curve_series(chart, sheet->name, samples)) {
        return fail("cannot add the chart's series");
    }
    lxw_chart_options options {};
    options.x_scale = chart_width_px / library_chart_width_px;
    options.y_scale = chart_height_px / library_chart_height_px;
    if (worksheet_insert_chart_opt(sheet, chart_row, chart_col, chart, &options) != LXW_NO_ERROR) {
        return fail("cannot place the chart");
    }
    const lxw_error result = workbook_close(workbook.release());
    if (result != LXW_NO_ERROR) {
        LOG("error", "Temperature::save_temp_curve %s not written: %s", file_name.toUtf8().constData(),
            lxw_strerror(result));
        QFile::remove(file_name);
        return false;
    }
    return true;
}

} // namespace temperature_namespace
