// The hub's snapshot packing: the frame handed to snapshot and recording,
// and the radiometric record packed into a picture file.
#include "centermodule.h"

#include "dataformat.h"
#include "logger.h"
#include "showimage.h"

#include <QDebug>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The factory environment a snapshot carries; none is read from the camera.
constexpr uint16_t kFactoryAtmosTemp = 0;
constexpr uint16_t kFactoryDistance = 0;
constexpr uint16_t kFactoryReflectTemp = 0;
constexpr uint8_t kFactoryEmissivity = 0;
constexpr uint8_t kFactoryTransmittance = 0;

// The packer's data blocks.
enum data_block_e : int {
    BLOCK_INFRARED = 0,
    BLOCK_TEMPERATURE = 1,
    BLOCK_VISIBLE = 2,
};

// The record's code of a unit as the front end names it ("℃", "℉", "K").
uint8_t unit_code(const QString& unit)
{
    if (unit == QStringLiteral("℉") || unit == QLatin1String("F")) {
        return TEMP_UNIT_F;
    }
    if (unit == QLatin1String("K")) {
        return TEMP_UNIT_K;
    }
    return TEMP_UNIT_C;
}

// The measurement kind (point, line, rectangle, circle) of a node's type.
int item_kind(uint8_t type)
{
    switch (type) {
    case TM_SHAPE_POINT:
        return temperature_namespace::Temperature::Item_Point;
    case TM_SHAPE_LINE:
        return temperature_namespace::Temperature::Item_Line;
    case TM_SHAPE_RECTANGLE:
        return temperature_namespace::Temperature::Item_Rect;
    case TM_SHAPE_CIRCLE:
        return temperature_namespace::Temperature::Item_Arc;
    default:
        return -1;
    }
}

// A temperature kept in ℃ as the window shows it, with its unit's sign as
// the window writes it ("°C", "°F", "K").
QString shown_temperature(float celsius, const QString& unit)
{
    const QString sign = unit == QString::fromUtf8("℉") ? QString::fromUtf8("°F")
        : unit == QLatin1String("K")                    ? unit
                                                        : QString::fromUtf8("°C");
    return QString::number(temperature_namespace::celsius_in_unit(celsius, unit), 'f', 1) + sign;
}

uint16_t position(float value)
{
    return value > 0.0f && value < 65535.0f ? static_cast<uint16_t>(value) : 0;
}

} // namespace

void CenterModule::frame_to_media(const QImage& image, const QByteArray& grey, const QByteArray& temperature)
{
    const int width = image.width();
    const int height = image.height();
    // A disk that does not answer holds the snapshots after the bound in
    // their requests until the written ones make room.
    if (capture_.is_capture_pending() && snapshot_writes_ < kMaxSnapshotWrites) {
        tjpeg_packer_.set_image_org_type(TjpegPacker::IR_AND_TEMP);
        tjpeg_packer_.set_data_info(BLOCK_TEMPERATURE,
            reinterpret_cast<const uint8_t*>(temperature.constData()), width, height,
            static_cast<uint64_t>(temperature.size()), DATA_FORMAT_Y14, 16);
        tjpeg_packer_.set_image_rotate(transfer_.record().image_rotate);
        tjpeg_packer_.set_image_mir_flip(transfer_.record().image_mir_flip);
        tjpeg_packer_.set_image_cur_color(palette_selector_.get());
        tjpeg_packer_.set_data_info(BLOCK_INFRARED, reinterpret_cast<const uint8_t*>(grey.constData()), width,
            height, static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2, DATA_FORMAT_Y8, 8);
        packer_first_setup();
        Capture::Shot shot;
        if (capture_.take_shot(tjpeg_packer_, &shot)) {
            write_snapshot(shot, image);
        } else {
            send_to_ui(UiInteration::UI_CAP_START, false);
        }
        // The next request waiting is taken by the next frame.
        if (!capture_.is_capture_pending() && !queued_snapshots_.empty()) {
            capture_.set_image(queued_snapshots_.front());
            queued_snapshots_.pop_front();
            capture_.set_capture(true);
        }
    }
    if (recording_.is_recording()) {
        recording_last_frame_ = image;
        // The front end answers with a grab of the display for the video.
        send_to_ui(UiInteration::UI_REC_ONE_FRAME, true);
    } else if (recording_.take_user_stop()) {
        recording_last_frame_ = QImage();
        thumbnail_video_image_->send_image(image);
    }
}

void CenterModule::write_snapshot(const Capture::Shot& shot, const QImage& image)
{
    // What the picture cannot keep is of the environment it was taken with.
    const QString note = unstored_note(unstored_environment());
    ++snapshot_writes_;
    struct written_t
    {
        bool written = false;
        QString error;
    };
    disk_worker_.post<written_t>(
        tr("The album's disk does not answer; the snapshot is written when it does"),
        [shot] {
            written_t outcome;
            outcome.written = Capture::write_shot(shot, &outcome.error);
            return outcome;
        },
        [this, shot, image, note](const written_t& outcome) {
            --snapshot_writes_;
            capture_.shot_written(shot, outcome.written, outcome.error);
            if (outcome.written) {
                thumbnail_image_->send_image(image);
            }
            send_to_ui(UiInteration::UI_CAP_START, outcome.written);
            // Each shot of a burst too says what it could not keep, or why
            // it failed, in place of the plain answer.
            if (outcome.written && !note.isEmpty()) {
                tell_outcome(note);
            } else if (!outcome.written && !outcome.error.isEmpty()) {
                tell_outcome(tr("Screenshot failed: %1").arg(outcome.error));
            }
        });
}

void CenterModule::queue_snapshot(const QImage& grab)
{
    if (!capture_.is_capture_pending()) {
        capture_.set_image(grab);
        capture_.set_capture(true);
        return;
    }
    if (queued_snapshots_.size() < kMaxQueuedSnapshots) {
        queued_snapshots_.push_back(grab);
        return;
    }
    TLOG(hub, warn, "UI_CAP_START %d snapshots wait for their frames, one more is refused",
        static_cast<int>(queued_snapshots_.size()) + 1);
    send_to_ui(UiInteration::UI_CAP_START, false);
    tell_outcome(tr("Snapshot not taken: %1 snapshots are still waiting to be saved")
                     .arg(static_cast<int>(queued_snapshots_.size()) + 1));
}

void CenterModule::packer_first_setup()
{
    TLOG(hub, debug, "first time to set dist table and nuc table");
    tjpeg_packer_.set_factory_temp_params(kFactoryEmissivity * 128, kFactoryTransmittance * 128,
        static_cast<int>(kFactoryAtmosTemp + 273.15), static_cast<int>(kFactoryReflectTemp + 273.15),
        kFactoryDistance * 128);
    tjpeg_packer_.set_factory_coefficients(790, -4444, 6, -2222);
    const std::vector<uint16_t> distance_table(3584, 0);
    const std::vector<uint16_t> nuc_table(32768, 0);
    tjpeg_packer_.set_factory_nuc_table(
        QStringLiteral("0.1.0.1"), distance_table.data(), nuc_table.data(), 19, 125, 114);
    // The gain whose table measured the values: an opened picture is
    // measured with it again.
    tjpeg_packer_.set_factory_status(temperature_.gain_mode(), 0, 1, 1);
    // Each shape with its own environment and its values over the frame the
    // snapshot is of.
    tjpeg_packer_.clear_temp_measure_shape_info();
    size_t plane_bytes = 0;
    const uint8_t* plane = current_temp_plane(&plane_bytes);
    for (const TempMeasureNode& node : measured_shapes(plane, plane_bytes)) {
        const QString label
            = QString::fromUtf8(node.label, static_cast<int>(qstrnlen(node.label, sizeof(node.label))));
        tjpeg_packer_.insert_temp_measure_shape_info(node.type, node.x1, node.y1, node.x2_or_r1,
            node.y2_or_r2, node.dist, node.ems, node.ref_temp, node.max_temp, node.min_temp, node.avg_temp,
            static_cast<uint32_t>(node.max_temp_x) | (static_cast<uint32_t>(node.max_temp_y) << 16),
            static_cast<uint32_t>(node.min_temp_x) | (static_cast<uint32_t>(node.min_temp_y) << 16), label);
    }
    // The environment and the unit in use; a value the record cannot hold
    // leaves the record's preset in its place.
    temperature_namespace::env_param_t env;
    temperature_.get_env_params(&env);
    const struct
    {
        const char* name;
        float value;
        int (TjpegPacker::*set)(float);
    } user_values[] = { { "atmospheric temperature", env.ta, &TjpegPacker::set_env_temp },
        { "distance", env.dist, &TjpegPacker::set_dist }, { "emissivity", env.ems, &TjpegPacker::set_ems },
        { "humidity", env.hum, &TjpegPacker::set_hum },
        { "reflected temperature", env.tu, &TjpegPacker::set_ref_temp } };
    for (const auto& user : user_values) {
        if ((tjpeg_packer_.*user.set)(user.value) != 0) {
            TLOG(hub, warn, "CenterModule::packer_first_setup %s %g is not stored", user.name,
                double(user.value));
        }
    }
    tjpeg_packer_.set_user_temp_flags(unit_code(temperature_.unit()), 1, 1, 0);
    const std::vector<uint8_t> correction(216, 0);
    tjpeg_packer_.set_mix_param(3, 1.0f, 1.0f, correction.data(), static_cast<int>(correction.size()));
    tjpeg_packer_.set_mix_product_type(1);
    tjpeg_packer_.set_fusion_width(256);
    tjpeg_packer_.set_fusion_height(192);
    tjpeg_packer_.set_isothermal_chroma_bar(80.0f, -10.0f, 80.1f, -10.2f);
    tjpeg_packer_.set_ir_camera_info(QByteArrayLiteral("halvorn"), QByteArrayLiteral("Vorn5"),
        device_pn_.toLatin1(), device_sn_.toLatin1(), device_fw_version_.toLatin1(), 1.1f, 3.2f);
}

QStringList CenterModule::unstored_environment() const
{
    temperature_namespace::env_param_t env;
    temperature_.get_env_params(&env);
    const QString unit = temperature_.unit();
    // The record's ranges, as the packer and pack_record_to_file keep them.
    QStringList values;
    if (!(env.ta >= -20.0f && env.ta <= 60.0f)) {
        values << tr("the air temperature %1").arg(shown_temperature(env.ta, unit));
    }
    if (!(env.dist >= 0.0f && env.dist <= 20.0f)) {
        values << tr("the distance %1 m").arg(QString::number(double(env.dist), 'f', 2));
    }
    if (!(env.ems >= 0.0f && env.ems <= 1.0f)) {
        values << tr("the emissivity %1").arg(QString::number(double(env.ems), 'f', 2));
    }
    if (!(env.hum >= 0.0f && env.hum <= 1.0f)) {
        values << tr("the humidity %1").arg(QString::number(double(env.hum), 'f', 2));
    }
    if (!(env.tu >= -20.0f && env.tu <= 60.0f)) {
        values << tr("the reflected temperature %1").arg(shown_temperature(env.tu, unit));
    }
    // A shape keeps its distance, emissivity and reflected temperature; its
    // humidity and air temperature are the picture's when it is opened again.
    const char letters[] = { 'P', 'L', 'R', 'C' };
    QStringList shapes;
    int seen[4] = { 0, 0, 0, 0 };
    int remaining = transfer_.record().temp_measure_num;
    for (const TempMeasureNode* node = transfer_.record().temp_measure_list; node && remaining > 0;
         node = node->next, --remaining) {
        const int kind = item_kind(node->type);
        if (kind < 0) {
            continue;
        }
        const int index = seen[kind]++;
        const temperature_namespace::env_param_t own = temperature_.item_env(kind, index);
        if (qAbs(own.hum - env.hum) > 1e-4f || qAbs(own.ta - env.ta) > 1e-3f) {
            shapes << QLatin1Char(letters[kind]) + QString::number(index);
        }
    }
    if (!shapes.isEmpty()) {
        values << tr("the humidity and air temperature set for %1").arg(shapes.join(QStringLiteral(", ")));
    }
    return values;
}

QString CenterModule::unstored_note(const QStringList& values) const
{
    if (values.isEmpty()) {
        return QString();
    }
    const QString text = values.join(QStringLiteral("; "));
    TLOG(hub, warn, "CenterModule saved the picture without %s", text.toUtf8().constData());
    return tr("Saved; the picture cannot keep %1").arg(text);
}

void CenterModule::tell_outcome(const QString& text)
{
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, QVariantMap { { QStringLiteral("outcome"), text } });
}

int CenterModule::pack_record_to_file(const QString& path)
{
    return pack_record_with(
        [this, &path](const Tjpeg_AllData_t* record) { return tjpeg_packer_.pack_record(path, record); });
}

int CenterModule::pack_record_into(const QByteArray& jpeg, QByteArray* out)
{
    return pack_record_with([this, &jpeg, out](const Tjpeg_AllData_t* record) {
        return tjpeg_packer_.pack_record_jpeg(jpeg, record, out);
    });
}

int CenterModule::pack_record_with(const std::function<int(const Tjpeg_AllData_t*)>& pack)
{
    // A copy of the whole record, pointers included: the packer only reads it.
    Tjpeg_AllData_t copy;
    std::memcpy(&copy, &transfer_.record(), sizeof(copy));

    // The shapes as measured now, each with its own environment, over the
    // plane the picture shows; they replace the list in the copy only.
    const QByteArray file_plane = transfer_.file_temp_plane();
    size_t plane_bytes = static_cast<size_t>(file_plane.size());
    const uint8_t* plane = reinterpret_cast<const uint8_t*>(file_plane.constData());
    if (file_plane.isEmpty()) {
        plane = current_temp_plane(&plane_bytes);
    }
    std::vector<TempMeasureNode> shapes = measured_shapes(plane, plane_bytes);
    for (size_t i = 0; i < shapes.size(); ++i) {
        shapes[i].next = i + 1 < shapes.size() ? &shapes[i + 1] : nullptr;
    }
    copy.temp_measure_list = shapes.empty() ? nullptr : shapes.data();
    copy.temp_measure_num = static_cast<uint16_t>(shapes.size());

    // The environment and the unit in use, where the record can hold them.
    temperature_namespace::env_param_t env;
    temperature_.get_env_params(&env);
    const auto store = [](float* field, float value, float low, float high) {
        if (value >= low && value <= high) {
            *field = value;
        }
    };
    store(&copy.env_temp, env.ta, -20.0f, 60.0f);
    store(&copy.dist, env.dist, 0.0f, 20.0f);
    store(&copy.ems, env.ems, 0.0f, 1.0f);
    store(&copy.hum, env.hum, 0.0f, 1.0f);
    store(&copy.ref_temp, env.tu, -20.0f, 60.0f);
    copy.temp_unit = unit_code(temperature_.unit());
    return pack(&copy);
}

std::vector<TempMeasureNode> CenterModule::measured_shapes(const uint8_t* plane, size_t plane_bytes)
{
    using temperature_namespace::temp_item_list_t;
    using temperature_namespace::Temperature;
    const temperature_namespace::temp_result_t& result = temperature_.update_temp_result(plane, plane_bytes);
    const auto kind_list = [&result](int kind) { return result.value(kind).value<temp_item_list_t>(); };
    const int kind_sizes[] = { temperature_.points().size(), temperature_.lines().size(),
        temperature_.rects().size(), temperature_.arcs().size() };

    std::vector<TempMeasureNode> shapes;
    int seen[4] = { 0, 0, 0, 0 };
    int remaining = transfer_.record().temp_measure_num;
    for (const TempMeasureNode* node = transfer_.record().temp_measure_list; node && remaining > 0;
         node = node->next, --remaining) {
        TempMeasureNode shape = *node;
        shape.next = nullptr;
        shape.dist = shape.ems = shape.ref_temp = 0.0f;
        shape.max_temp = shape.min_temp = shape.avg_temp = 0.0f;
        shape.max_temp_x = shape.max_temp_y = shape.min_temp_x = shape.min_temp_y = 0;
        const int kind = item_kind(node->type);
        if (kind >= 0) {
            const int index = seen[kind]++;
            const temperature_namespace::env_param_t env = temperature_.item_env(kind, index);
            shape.dist = env.dist;
            shape.ems = env.ems;
            shape.ref_temp = env.tu;
            // A list that misses a shape (one outside the frame) cannot be
            // matched to the shapes: their values stay 0.
            const temp_item_list_t values = kind_list(kind);
            if (values.size() == kind_sizes[kind] && index < values.size() && values.at(index).size() >= 7) {
                const QList<float>& v = values.at(index);
                // The record holds plain numbers: a value that could not be
                // corrected keeps its reading there.
                const auto stored = [&v](int at) {
                    const bool marked = !std::isfinite(v.at(at))
                        && v.size() >= temperature_namespace::result_marked_entries;
                    return marked ? v.at(temperature_namespace::result_plain + at) : v.at(at);
                };
                shape.avg_temp = stored(2);
                if (node->type != TM_SHAPE_POINT) {
                    shape.min_temp = stored(0);
                    shape.max_temp = stored(1);
                    shape.min_temp_x = position(v.at(3));
                    shape.min_temp_y = position(v.at(4));
                    shape.max_temp_x = position(v.at(5));
                    shape.max_temp_y = position(v.at(6));
                }
            }
        }
        shapes.push_back(shape);
    }
    return shapes;
}

int CenterModule::pack_api_data_to_tjpeg(const QString& path)
{
    tjpeg_packer_.set_mix_type(1);
    std::vector<uint8_t> ir(98304, 0);
    ImageProcessor::read_file(QStringLiteral("ir_frame_in.bin"), ir.data(), static_cast<qint64>(ir.size()));
    tjpeg_packer_.set_image_org_type(TjpegPacker::IR_AND_VL);
    tjpeg_packer_.set_data_info(BLOCK_INFRARED, ir.data(), 256, 192, ir.size(), DATA_FORMAT_Y8, 8);
    std::vector<uint8_t> vl(2764800, 0);
    ImageProcessor::read_file(QStringLiteral("vl_frame_in.bin"), vl.data(), static_cast<qint64>(vl.size()));
    tjpeg_packer_.set_data_info(BLOCK_VISIBLE, vl.data(), 1280, 720, vl.size(), DATA_FORMAT_RGB, 8);
    std::vector<uint8_t> calibration(192, 0);
    ImageProcessor::read_file(
        QStringLiteral("calib_result.bin"), calibration.data(), static_cast<qint64>(calibration.size()));
    tjpeg_packer_.set_correction_asix(calibration.data(), static_cast<int>(calibration.size()));
    const int result = tjpeg_packer_.pack(path);
    tjpeg_packer_.release_data();
    TLOG(hub, debug, "pack_api_data_to_tjpeg rst: %d", result);
    return result;
}
