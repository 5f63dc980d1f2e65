// The hub's frame path: preview start and stop, the per-frame picture chain
// and the operations around the source's radiometric record.
#include "centermodule.h"

#include "dataformat.h"
#include "logger.h"
#include "showimage.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace {

uint32_t g_frame_count = 0; // process-wide, never reset
// The statistics are sent with every this many frames.
constexpr uint32_t kStatisticsEveryFrames = 20;

// The picture-in-picture mix modes: the visible picture large, or the
// infrared one.
enum pip_mode_e : int {
    PIP_VISIBLE_LARGE = 4,
    PIP_INFRARED_LARGE = 5,
};

bool is_pip_mode(int mode)
{
    return mode == PIP_VISIBLE_LARGE || mode == PIP_INFRARED_LARGE;
}

// A node that stores an environment of its own; the nodes of older files
// hold zeros there.
bool has_stored_environment(const TempMeasureNode& node)
{
    return std::isfinite(node.dist) && std::isfinite(node.ref_temp) && std::isfinite(node.ems)
        && node.ems > 0.0f && node.ems <= 1.0f && node.dist >= 0.0f;
}

// The environment a picture's record holds, each value within the record's
// range; the record's preset (5 m, emissivity 0.95, humidity 0.5, 25 ℃ air
// and reflected temperature) stands for one it does not hold.
temperature_namespace::env_param_t picture_environment(const Tjpeg_AllData_t& record)
{
    const auto held = [](float value, float low, float high, float preset) {
        return value >= low && value <= high ? value : preset;
    };
    temperature_namespace::env_param_t env;
    env.dist = held(record.dist, 0.0f, 20.0f, 5.0f);
    env.ems = record.ems > 0.0f && record.ems <= 1.0f ? record.ems : 0.95f;
    env.hum = held(record.hum, 0.0f, 1.0f, 0.5f);
    env.ta = held(record.env_temp, -20.0f, 60.0f, 25.0f);
    env.tu = held(record.ref_temp, -20.0f, 60.0f, 25.0f);
    return env;
}

} // namespace

uint32_t CenterModule::frame_count()
{
    return g_frame_count;
}

void CenterModule::preview_start()
{
    TLOG(hub, debug, "preview_start");
    const int width = static_cast<int>(transfer_.width());
    const int height = static_cast<int>(transfer_.height());
    // The previous handle is bound to the previous stream: it goes whether
    // or not this start makes a new one. The command thread keeps its own
    // copy of the binding, so releasing it here is safe.
    cmd_handle_.reset();
    // The source's frame format is fixed until the next start: named once
    // here, not for every frame.
    const QString format = transfer_.image_frame_format();
    if (format == QLatin1String("YUYV")) {
        frame_format_ = FrameFormat::Yuyv;
    } else if (format == QLatin1String("Y16")) {
        frame_format_ = FrameFormat::Y16;
    } else if (format == QLatin1String("Y8")) {
        frame_format_ = FrameFormat::Y8;
    } else {
        frame_format_ = FrameFormat::Other;
    }
    if (width < 1 || height < 1) {
        TLOG_SHOWN(hub, error, thermiqa::debug_text("width or height is 0", width, height),
            "width or height is 0(%d,%d)", width, height);
        return;
    }
    send_to_ui(UiInteration::UI_TEMP_SIG_SET_IMG_SIZE, QVariantList { width, height });

    temp_copy_.fill('\0', transfer_.temp_frame_size());
    temp_copy_filled_ = false;
    temperature_.set_image_size(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    image_processor_.set_mapper_source_size(width, height);

    connect(&polling_frame_thread_, &PollingFrameThread::sig_one_frame_got, this, &CenterModule::get_frame,
        Qt::UniqueConnection);
    polling_frame_thread_.set_transfer(&transfer_);
    polling_frame_thread_.frame_buffer_alloc();
    polling_frame_thread_.set_running(true);
    polling_frame_thread_.start(QThread::InheritPriority);

    // A fresh command handle for this stream.
    DeviceCmdHandle* handle = nullptr;
    if (transfer_.cmd_handle_create(&handle)) {
        cmd_handle_.reset(handle);
        transfer_.cmd_handle_init(cmd_handle_.get());
    }

    image_processor_.set_size(width, height);
    // Only a stream has a frame rate (its guards count by it); an opened
    // file has none.
    if (transfer_.is_streaming()) {
        image_processor_.set_fps(transfer_.fps());
    }

    color_bar_.init(width, height);
    isotherm_color_.init(width, height);
    palette_selector_.set(PALETTE_IRONBOW);
    if (!transfer_.is_file_opened()) {
        use_live_measurement();
    }
}

void CenterModule::preview_stop()
{
    TLOG(hub, debug, "preview_stop");
    if (transfer_.is_streaming() || transfer_.is_file_opened() || polling_frame_thread_.isRunning()) {
        disconnect(
            &polling_frame_thread_, &PollingFrameThread::sig_one_frame_got, this, &CenterModule::get_frame);
        polling_frame_thread_.set_running(false);
        polling_frame_thread_.quit();
        polling_frame_thread_.wait();
        // A notification still queued finds no frame to take and is dropped.
        polling_frame_thread_.frame_buffer_free();
    }
    // A recording holds the pictures of this source: it ends with them, as
    // the user's stop ends it, and its end is answered as that stop is.
    if (recording_.is_recording()) {
        TLOG(hub, info, "preview_stop ends the running recording");
        recording_.set_record(false);
        // No frame of this source follows to make the video's thumbnail; the
        // next source's first frame must not become it. Its last frame does,
        // so that the picture flying to the album is this video's.
        recording_.take_user_stop();
        if (!recording_last_frame_.isNull()) {
            thumbnail_video_image_->send_image(recording_last_frame_);
        }
    }
    recording_last_frame_ = QImage();
    temp_copy_filled_ = false;
    frame_planes_.clear();
    picture_pool_.clear();
    image_processor_.reset();
    // Every snapshot asked for is answered: no frame will come to take it.
    if (capture_.is_capture_pending()) {
        capture_.cancel();
        send_to_ui(UiInteration::UI_CAP_START, false);
    }
    for (; !queued_snapshots_.empty(); queued_snapshots_.pop_front()) {
        send_to_ui(UiInteration::UI_CAP_START, false);
    }
}

const uint8_t* CenterModule::current_temp_plane(size_t* bytes) const
{
    if (!temp_copy_filled_ || temp_copy_.isEmpty()) {
        *bytes = 0;
        return nullptr;
    }
    *bytes = static_cast<size_t>(temp_copy_.size());
    return reinterpret_cast<const uint8_t*>(temp_copy_.constData());
}

void CenterModule::get_frame(uint8_t* image_frame, uint8_t* temp_frame)
{
    // The pair stays ours until the next take; a superseded or late frame is
    // dropped untouched.
    if (!polling_frame_thread_.take_frame(image_frame)) {
        return;
    }
    const Tjpeg_AllData_t& record = transfer_.record();
    const uint16_t* temp = reinterpret_cast<const uint16_t*>(temp_frame);
    // Values of the plane the source really delivered (0 for a stream
    // without a temperature half): no step reads further.
    const size_t temp_count = static_cast<size_t>(transfer_.temp_frame_size()) / 2;

    if (shows_fused_picture()) {
        // The source delivers the fused RGB888 picture: shown as it comes.
        // Sized by the rule the renderer draws by.
        int fused_height = 0;
        int fused_width = 0;
        ImageProcessor::fused_size(record, fused_height, fused_width);
        const size_t fused_bytes = static_cast<size_t>(fused_width) * static_cast<size_t>(fused_height) * 3;
        QImage fused = picture_pool_.take(fused_width, fused_height, QImage::Format_RGB888);
        if (!fused.isNull()) {
            if (fused_bytes <= static_cast<size_t>(transfer_.image_buffer_size())) {
                for (int y = 0; y < fused_height; ++y) {
                    std::memcpy(fused.scanLine(y), image_frame + static_cast<size_t>(y) * fused_width * 3,
                        static_cast<size_t>(fused_width) * 3);
                }
            } else {
                fused.fill(0); // a kept picture holds an earlier frame
            }
            picture_pool_.keep(fused);
        }
        if (hotmap_item_) {
            feed_hotmap_stored_infrared(temp, temp_count);
        }
        count_and_report(temp_frame, temp_count);
        display_image_->send_owned_image(fused);
        send_image_state_once();
        return;
    }

    const int width = static_cast<int>(transfer_.width());
    const int height = static_cast<int>(transfer_.height());
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (n == 0) {
        TLOG(hub, error, "CenterModule::get_frame pix_num is 0");
        return;
    }
    // The working planes are kept between frames; a stage that refuses its
    // input leaves its plane zeroed, as a fresh plane would be.
    frame_planes_.resize(n);
    uint8_t* const grey = frame_planes_.grey.data();

    // The isotherm step writes straight into the picture handed on, unless
    // its rows are padded.
    QImage main_picture = picture_pool_.take(width, height, QImage::Format_RGB888);
    if (main_picture.isNull()) {
        TLOG(hub, error, "CenterModule::get_frame no memory for the picture");
        return;
    }
    const size_t row_bytes = static_cast<size_t>(width) * 3;
    const bool packed_rows = static_cast<size_t>(main_picture.bytesPerLine()) == row_bytes;
    if (!packed_rows) {
        frame_planes_.isotherm.resize(3 * n);
    }
    uint8_t* const isotherm = packed_rows ? main_picture.bits() : frame_planes_.isotherm.data();
    infrared_chain(image_frame, temp, temp_count, width, height, isotherm);
    if (!packed_rows) {
        for (int y = 0; y < height; ++y) {
            std::memcpy(main_picture.scanLine(y), isotherm + static_cast<size_t>(y) * row_bytes, row_bytes);
        }
    }
    picture_pool_.keep(main_picture);

    // Picture in picture: the visible picture of the opened file beside the
    // infrared one.
    QImage second_picture;
    // A file without a visible picture it can show stays infrared.
    const QImage visible = shows_picture_in_picture() ? visible_picture() : QImage();
    const bool pip = !visible.isNull();
    if (pip) {
        if (fusion_mode_ == PIP_VISIBLE_LARGE) {
            second_picture = main_picture;
            main_picture = visible;
        } else {
            second_picture = visible;
        }
    }

    // The heat map takes the infrared colours, which match the grey plane in
    // every mode (the displayed picture is the visible one in mode 4).
    feed_hotmap(grey, isotherm, width, height);

    count_and_report(temp_frame, temp_count);

    if (transfer_.is_streaming()) {
        // The grey plane goes only into a snapshot: copied when one is due.
        if (capture_.is_capture_pending()) {
            grey_copy_.fill('\0', transfer_.image_frame_size());
            std::memcpy(grey_copy_.data(), grey, std::min(n, static_cast<size_t>(grey_copy_.size())));
        }
        const int temp_bytes = std::min(temp_copy_.size(), static_cast<int>(temp_count * 2));
        std::memcpy(temp_copy_.data(), temp_frame, static_cast<size_t>(temp_bytes));
        temp_copy_filled_ = true;
        frame_to_media(main_picture, grey_copy_, temp_copy_);
    }

    display_image_->send_owned_image(main_picture);
    if (pip) {
        pip_image_->send_owned_image(second_picture);
    }
    send_image_state_once();
}

void CenterModule::infrared_chain(const uint8_t* image_frame, const uint16_t* temp, size_t temp_count,
    int width, int height, uint8_t* colour)
{
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint8_t* const grey = frame_planes_.grey.data();
    uint8_t* const contrast = frame_planes_.contrast.data();
    uint8_t* const stretched = frame_planes_.stretched.data();
    uint8_t* const palette = frame_planes_.palette.data();

    switch (frame_format_) {
    case FrameFormat::Yuyv:
        ImageProcessor::yuyv2y8(image_frame, static_cast<int>(n), grey);
        break;
    case FrameFormat::Y16:
        ImageProcessor::y16_to_y8(image_frame, static_cast<int>(n), grey);
        break;
    case FrameFormat::Y8:
        std::memcpy(grey, image_frame, n);
        break;
    case FrameFormat::Other:
        std::memset(grey, 0, n);
        break;
    }
    // An opened picture holds its grey picture as it was shown: the live
    // contrast and sharpness are not applied to it again.
    if (!transfer_.is_file_opened()) {
        image_processor_.contrast(grey, contrast, width, height);
        image_processor_.sharpness(contrast, grey, width, height);
    }
    color_bar_.image_colorbar(temp, temp_count, grey, stretched);
    if (!palette_selector_.apply(stretched, static_cast<int>(n), palette)) {
        std::memset(palette, 0, 3 * n);
    }
    isotherm_color_.isotherm_color(temp, temp_count, stretched, palette, colour);
}

const uint8_t* CenterModule::stored_infrared()
{
    if (!transfer_.is_file_opened()) {
        return nullptr;
    }
    const Tjpeg_AllData_t& record = transfer_.record();
    const size_t n = static_cast<size_t>(record.ir.width) * static_cast<size_t>(record.ir.height);
    size_t bytes_per_pixel = 0;
    switch (frame_format_) {
    case FrameFormat::Yuyv:
    case FrameFormat::Y16:
        bytes_per_pixel = 2;
        break;
    case FrameFormat::Y8:
        bytes_per_pixel = 1;
        break;
    case FrameFormat::Other:
        return nullptr;
    }
    const bool frame_sized = record.ir.width == transfer_.width() && record.ir.height == transfer_.height();
    if (record.ir_data == nullptr || n == 0 || !frame_sized || record.ir.data_size < n * bytes_per_pixel) {
        return nullptr;
    }
    return record.ir_data;
}

void CenterModule::feed_hotmap_stored_infrared(const uint16_t* temp, size_t temp_count)
{
    const uint8_t* infrared = stored_infrared();
    if (infrared == nullptr) {
        return;
    }
    const int width = static_cast<int>(transfer_.width());
    const int height = static_cast<int>(transfer_.height());
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    frame_planes_.resize(n);
    frame_planes_.isotherm.resize(3 * n);
    infrared_chain(infrared, temp, temp_count, width, height, frame_planes_.isotherm.data());
    feed_hotmap(frame_planes_.grey.data(), frame_planes_.isotherm.data(), width, height);
}

bool CenterModule::shows_fused_picture() const
{
    return transfer_.is_file_opened() && transfer_.file_shows_fused() && !is_pip_mode(fusion_mode_);
}

bool CenterModule::shows_picture_in_picture() const
{
    // The visible picture is the opened file's: with a camera as the source
    // the mode kept for files plays no part.
    return transfer_.is_file_opened() && is_pip_mode(fusion_mode_);
}

QImage CenterModule::visible_picture() const
{
    const Tjpeg_AllData_t& record = transfer_.record();
    const int width = record.vl.width;
    const int height = record.vl.height;
    // The opened file's check has matched the block's size to its format.
    const bool rgba = record.vl.data_format == DATA_FORMAT_RGBA;
    const bool rgb = record.vl.data_format == DATA_FORMAT_RGB;
    const int bytes_per_pixel = rgba ? 4 : 3;
    const uint64_t needed = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * bytes_per_pixel;
    if (!record.vl_data || (!rgba && !rgb) || width == 0 || height == 0 || record.vl.data_size < needed) {
        return QImage();
    }
    return QImage(record.vl_data, width, height, width * bytes_per_pixel,
        rgba ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
        .copy();
}

void CenterModule::count_and_report(const uint8_t* temp_frame, size_t temp_count)
{
    ++g_frame_count;
    if (g_frame_count % kStatisticsEveryFrames == 0) {
        const temperature_namespace::temp_result_t& result
            = temperature_.update_temp_result(temp_frame, temp_count * 2);
        if (!result.isEmpty()) {
            send_to_ui(UiInteration::UI_CMD_SIG_SET_TEMP_POS, result);
        }
        // A shape whose value the correction could not take shows it as out
        // of range; the user is told once for each shape and record.
        QStringList names;
        for (const temperature_namespace::Temperature::shape_ref_t& shape :
            temperature_.take_untold_uncorrected()) {
            static const char* const labels[] = { "P", "L", "R", "C", "Poly" };
            names << (shape.kind < temperature_namespace::Temperature::kind_global
                    ? QLatin1String(labels[shape.kind]) + QString::number(shape.index)
                    : tr("whole picture"));
        }
        if (!names.isEmpty()) {
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                tr("Correction failed, shown as out of range: %1").arg(names.join(QStringLiteral(", "))));
        }
        tell_table_problem();
    }
}

void CenterModule::tell_table_problem()
{
    if (!temperature_.take_untold_table_problem()) {
        return;
    }
    const QFileInfo table(temperature_.table_path());
    QString text;
    if (temperature_.table_state() == temperature_namespace::Temperature::table_state_e::missing) {
        const QString folder = QDir::toNativeSeparators(table.absolutePath());
        TLOG(hub, warn, "CenterModule no correction table in %s, the values are uncorrected",
            folder.toUtf8().constData());
        text = tr("No correction table was found in %1: the values shown are uncorrected").arg(folder);
    } else {
        const QString file = QDir::toNativeSeparators(table.absoluteFilePath());
        TLOG(hub, warn, "CenterModule the correction table %s is unusable, the values are uncorrected",
            file.toUtf8().constData());
        text = tr("The correction table %1 cannot be used: the values shown are uncorrected").arg(file);
    }
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, text);
}

void CenterModule::send_image_state_once()
{
    if (!send_image_state_) {
        return;
    }
    send_image_state_ = false;
    const Tjpeg_AllData_t& record = transfer_.record();
    send_to_ui(UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE, static_cast<int>(record.image_rotate) * 90);
    send_to_ui(UiInteration::UI_SIG_IMAGE_FLIP_STATUS, static_cast<int>(record.image_mir_flip));
    // The colour bar page shows the palette an opened picture is drawn with.
    if (transfer_.is_file_opened()) {
        send_to_ui(UiInteration::UI_CMD_SIG_SET_PALETTE, static_cast<int>(palette_selector_.get()));
    }
}

QImage CenterModule::apply_mirror_rotate(const QImage& image) const
{
    const Tjpeg_AllData_t& record = transfer_.record();
    QImage result;
    switch (record.image_mir_flip) {
    case MIRFLP_X:
        result = image.mirrored(true, false);
        break;
    case MIRFLP_Y:
        result = image.mirrored(false, true);
        break;
    case MIRFLP_XY:
        result = image.mirrored(true, true);
        break;
    default:
        result = image;
        break;
    }
    switch (record.image_rotate) {
    case ROTATE_90:
    case ROTATE_180:
    case ROTATE_270:
        return result.transformed(QTransform().rotate(90.0 * record.image_rotate), Qt::FastTransformation);
    default:
        return result.copy();
    }
}

void CenterModule::send_file_shapes()
{
    const Tjpeg_AllData_t& record = transfer_.record();
    if (record.temp_measure_num == 0) {
        // Most files keep no shapes: nothing to send, and nothing wrong.
        TLOG(hub, debug, "temp measure number is 0");
        return;
    }
    const temperature_namespace::env_param_t picture_env = picture_environment(record);
    int remaining = record.temp_measure_num;
    for (const TempMeasureNode* node = record.temp_measure_list; node && remaining > 0;
         node = node->next, --remaining) {
        QVariantList value;
        switch (node->type) {
        case TM_SHAPE_POINT:
            value = { int(node->x1), int(node->y1), QStringLiteral("point") };
            break;
        case TM_SHAPE_LINE:
            value = { int(node->x1), int(node->y1), int(node->x2_or_r1), int(node->y2_or_r2),
                QStringLiteral("line") };
            break;
        case TM_SHAPE_RECTANGLE:
            value = { int(node->x1), int(node->y1), int(node->x2_or_r1), int(node->y2_or_r2),
                QStringLiteral("rect") };
            break;
        case TM_SHAPE_CIRCLE:
            value = { int(node->x1), int(node->y1), int(node->x2_or_r1), QStringLiteral("arc") };
            break;
        default:
            TLOG(hub, error, "TYPE ERROR");
            continue;
        }
        send_to_ui(UiInteration::UI_CMD_SIG_SET_TEMP_SHAPE, value);
        // The environment the shape was saved with, for the shape just sent;
        // humidity and atmospheric temperature are the picture's, and so is
        // all of it for a shape that keeps none of its own.
        temperature_namespace::env_param_t env = picture_env;
        if (has_stored_environment(*node)) {
            env.dist = node->dist;
            env.ems = node->ems;
            env.tu = node->ref_temp;
        }
        send_to_ui(UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE,
            QVariantList { value.last(), double(env.dist), double(env.ems), double(env.hum), double(env.ta),
                double(env.tu) });
    }
}

void CenterModule::set_color_bar_span(double low_c, double high_c)
{
    color_bar_span_set_ = true;
    color_bar_span_c_[0] = low_c;
    color_bar_span_c_[1] = high_c;
    apply_spans();
}

void CenterModule::set_isotherm_span(double low_c, double high_c)
{
    isotherm_span_set_ = true;
    isotherm_span_c_[0] = low_c;
    isotherm_span_c_[1] = high_c;
    apply_spans();
}

void CenterModule::measure_with(const temperature_namespace::env_param_t& env, uint8_t gain)
{
    temperature_.set_env_params(env.dist, env.ems, env.hum, env.ta, env.tu);
    if (temperature_.gain_mode() != gain) {
        temperature_.set_gain_mode(gain);
        temperature_.get_correct_table();
    }
    apply_spans();
}

void CenterModule::use_live_measurement()
{
    measure_with(live_env_, live_gain_mode_);
}

void CenterModule::tell_picture_env()
{
    temperature_namespace::env_param_t env;
    temperature_.get_env_params(&env);
    // The window's record of the whole picture (its report's conditions)
    // follows what the opened picture is measured with; the live camera's
    // is the settings' own.
    send_to_ui(UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE,
        QVariantList { QStringLiteral("global"), double(env.dist), double(env.ems), double(env.hum),
            double(env.ta), double(env.tu) });
}

void CenterModule::use_picture_measurement()
{
    const Tjpeg_AllData_t& record = transfer_.record();
    // The table of the gain the picture was taken with; high gain, the
    // record's preset, where it names none.
    measure_with(picture_environment(record), record.fact_status_gain == 0 ? 0 : 1);
}

void CenterModule::apply_spans()
{
    temperature_namespace::env_param_t env;
    temperature_.get_env_params(&env);
    const auto reading = [this, &env](double object_c) {
        return static_cast<double>(temperature_.reading_for(env, static_cast<float>(object_c)));
    };
    if (color_bar_span_set_) {
        color_bar_.set_span(reading(color_bar_span_c_[0]), reading(color_bar_span_c_[1]));
    }
    if (isotherm_span_set_) {
        isotherm_color_.set_span(reading(isotherm_span_c_[0]), reading(isotherm_span_c_[1]));
    }
}
