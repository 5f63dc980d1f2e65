/*
 * Drives one camera at a time through two drivers. qm310_uvc_trans_basic_ lists devices and their
 * stream tables, and qm310_uvc_trans_asic_384_640_ opens the camera, runs its stream and reads
 * frames. scan fills devices_, open builds streams_ from the product's filtered stream list,
 * stream_start allocates raw_buffer_ and starts the stream, and stream_get splits each raw frame
 * into a picture and a temperature plane. Stream stop and close go through release_now_or_later:
 * while a device command holds mutex_, they are queued for release_thread_, and
 * sig_device_released is emitted when they are done. While file_opened_ is set, the frame and size
 * getters answer from the opened file.
 */
#include "transfer.h"

#include "cameralist.h"
#include "crashdump.h"
#include "dataformat.h"
#include "logger.h"
#include "thermparse.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

namespace {

constexpr int kDriverKindAsic = 1;

// Sets every element to a value-initialised T, so nothing from an earlier scan or open survives in
// the fixed tables.
template <typename T, size_t N> void clear_table(T (&table)[N])
{
    std::fill(std::begin(table), std::end(table), T {});
}

// The USB ids of the module families this program serves.
bool accepted_ids(uint32_t vid, uint32_t pid)
{
    // Accepts vendor 0x0BDA with one of three product ids, or vendor 0x20B4 with product 0x10F9;
    // scan skips every other listed device.
    if (vid == 0x0BDA) {
        return pid == 0x5830 || pid == 0x5831 || pid == 0x5840;
    }
    return vid == 0x20B4 && pid == 0x10F9;
}

} // namespace

Transfer::Transfer()
{
    qm310_uvc_trans_asic_384_640_.log_level_set(0);
}

Transfer::~Transfer()
{
    // The release thread captures `this`, so a deferred stream stop or close must finish before
    // the members go away.
    if (release_thread_.joinable()) {
        release_thread_.join();
    }
    // The opened file's blocks, tables and shapes were taken by the unpacker.
    drop_prepared_file();
    release_record();
}

bool Transfer::stream_valid(int index) const
{
    return index >= 0 && index < kStreamListMax && streams_[index].valid != 0;
}

int Transfer::scan()
{
    TLOG(camera, debug, "Transfer::scan");
    // Both tables are emptied first, so a failed scan returns 0 and leaves no stale entries.
    clear_table(devices_);
    clear_table(basic_devices_);
    if (!qm310_uvc_trans_basic_.scan(basic_devices_)) {
        TLOG(camera, error, "Transfer::scan qm310_uvc_trans_basic scan failed");
        return 0;
    }
    int count = 0;
    for (int i = 0; i < kDeviceTableMax; ++i) {
        const basic_device_t& listed = basic_devices_[i];
        if (listed.valid == 0 || !accepted_ids(listed.vid, listed.pid)) {
            continue;
        }
        // devices_ is packed, and list_idx points back into basic_devices_. If listed entries 0
        // and 2 are accepted, devices_[0].list_idx is 0 and devices_[1].list_idx is 2.
        transfer_device_t& device = devices_[count++];
        device.list_idx = i;
        device.driver_kind = kDriverKindAsic;
        device.product_type = PRODUCT_UNKNOWN;
        camera_name_copy(device.name, listed.name);
        device.same_idx = listed.same_idx;
    }
    TLOG(camera, debug, "Transfer::scan,device num:%d", count);
    return count;
}

void Transfer::stream_buffers_free()
{
    raw_buffer_.reset();
}

bool Transfer::release_pending() const
{
    std::lock_guard<std::mutex> lock(release_mutex_);
    return release_running_;
}

bool Transfer::release_step(ReleaseStep step)
{
    return step == ReleaseStep::StreamStop ? qm310_uvc_trans_asic_384_640_.stream_stop(1)
                                           : qm310_uvc_trans_asic_384_640_.close();
}

// Returns true when the step is queued, so the caller cannot tell a deferred step from one that
// has run.
bool Transfer::release_now_or_later(ReleaseStep step)
{
    {
        // No other thread starts a release: once none is pending, none can
        // begin before this step has run.
        std::unique_lock<std::mutex> device(mutex_, std::defer_lock);
        // try_lock does not block the caller behind a running command. The pending test comes
        // first so that a new step never runs ahead of steps still queued.
        if (!release_pending() && device.try_lock()) {
            return release_step(step);
        }
    }
    TLOG(camera, warn, "Transfer: a device command runs; the camera's %s follows once it has returned",
        step == ReleaseStep::StreamStop ? "stream stop" : "close");
    std::lock_guard<std::mutex> lock(release_mutex_);
    release_steps_.push_back(step);
    // Only one release thread exists at a time. A finished but joinable thread must be joined
    // first, because assigning to a joinable std::thread calls std::terminate.
    if (!release_running_) {
        // A thread that ended its release may still be on its way out.
        if (release_thread_.joinable()) {
            release_thread_.join();
        }
        release_running_ = true;
        release_thread_ = std::thread([this] { release_run(); });
    }
    return true;
}

// Each pass takes mutex_ and then swaps out the queue, so the queued steps run after the command
// that held the device. Steps added meanwhile are run by the next pass. release_running_ is
// cleared under release_mutex_ only when the queue is empty, so a concurrent caller either sees
// the thread running and appends, or starts a new thread.
void Transfer::release_run()
{
    // A stack overflow here still leaves a crash dump.
    const platform::ThreadCrashStack crash_stack;
    for (;;) {
        // Waits for the command that holds the device.
        std::lock_guard<std::mutex> device(mutex_);
        std::vector<ReleaseStep> steps;
        {
            std::lock_guard<std::mutex> lock(release_mutex_);
            steps.swap(release_steps_);
            if (steps.empty()) {
                release_running_ = false;
                break;
            }
        }
        for (const ReleaseStep step : steps) {
            if (!release_step(step)) {
                TLOG(camera, error, "Transfer: the camera's deferred %s failed",
                    step == ReleaseStep::StreamStop ? "stream stop" : "close");
            }
        }
    }
    // By name, as the command wait is ended: a functor made here and run on
    // the other thread passes through Qt's queue, a hand-over that
    // ThreadSanitizer cannot see.
    QMetaObject::invokeMethod(this, "release_finished", Qt::QueuedConnection);
}

// Runs on the object's thread through the queued call made at the end of release_run.
void Transfer::release_finished()
{
    if (release_pending()) {
        return; // a later release runs and tells its own end
    }
    // Each release thread queues one of these; the one that joins it tells
    // the end, a late one finds nothing to join and says nothing.
    if (!release_thread_.joinable()) {
        return;
    }
    release_thread_.join();
    TLOG(camera, debug, "Transfer: the camera's deferred release is done");
    emit sig_device_released();
}

// streaming_ is cleared before the buffer is freed, so stream_get returns false rather than
// reading freed memory while the stop itself is still deferred.
bool Transfer::stop_locked_stream()
{
    streaming_ = false;
    const bool stopped = release_now_or_later(ReleaseStep::StreamStop);
    stream_buffers_free();
    // Forget the stream: a second stop, or an open after this one, finds
    // nothing to stop or free.
    stream_idx_ = -1;
    return stopped;
}

bool Transfer::open(int dev_idx)
{
    TLOG(camera, debug, "Transfer::open dev_idx:%d", dev_idx);
    if (dev_idx < 0) {
        TLOG(camera, error, "Transfer::open failed because dev_idx<0");
        return false;
    }
    if (dev_idx >= kDeviceTableMax) {
        TLOG(camera, error, "Transfer::open failed because dev_idx:%d is out of range", dev_idx);
        return false;
    }

    // An open camera is stopped and closed first. If either step was deferred, the release_pending
    // check below makes this open fail rather than open over the old camera.
    if (connected_) {
        TLOG(
            camera, debug, "Transfer::open stop stream and close device first(%d,%d)", dev_idx, cur_dev_idx_);
        if (stream_valid(stream_idx_)) {
            stop_locked_stream();
        }
        close();
    }
    if (release_pending()) {
        TLOG(camera, error,
            "Transfer::open failed because the previous camera waits for its command to return");
        return false;
    }

    transfer_device_t& device = devices_[dev_idx];
    // Refuses entries that scan did not fill with the ASIC driver, and list indexes outside the
    // tables.
    if (device.driver_kind != kDriverKindAsic || device.list_idx < 0 || device.list_idx >= kDeviceTableMax) {
        return false;
    }
    const int list_idx = device.list_idx;

    clear_table(stream_list_);
    basic_device_t& listed = basic_devices_[list_idx];
    // If the query fails, product_type keeps the PRODUCT_UNKNOWN that scan set.
    if (qm310_uvc_trans_basic_.product_type_and_stream_info_get(listed, stream_list_)) {
        device.product_type = product_type_map(device.driver_kind, listed.product_code);
    }

    // asic_devices_ is rescanned and then indexed with the same list_idx as basic_devices_.
    if (!qm310_uvc_trans_asic_384_640_.scan(asic_devices_)) {
        TLOG(camera, error, "Transfer::open qm310_uvc_trans_asic_384_640 scan failed");
        return false;
    }
    if (!qm310_uvc_trans_asic_384_640_.open(asic_devices_[list_idx])) {
        TLOG(camera, error, "Transfer::open qm310_uvc_trans_asic_384_640 open failed");
        return false;
    }

    connected_ = true;
    cur_dev_idx_ = dev_idx;
    stream_idx_ = -1;
    clear_table(streams_);

    // Filtering works on a copy, so stream_list_ keeps the full table. streams_ is packed, and
    // list_pos points back: valid entries 1 and 3 give streams_[0].list_pos 1 and
    // streams_[1].list_pos 3.
    std::copy(std::begin(stream_list_), std::end(stream_list_), std::begin(filtered_stream_list_));
    qm310_uvc_trans_basic_.stream_info_filter(
        static_cast<product_type_e>(listed.product_code), filtered_stream_list_);
    int kept = 0;
    for (int i = 0; i < kStreamListMax; ++i) {
        const stream_info_t& info = filtered_stream_list_[i];
        if (info.valid == 0) {
            continue;
        }
        transfer_stream_t& stream = streams_[kept++];
        stream.list_pos = i;
        stream.valid = 1;
        stream.device = &device;
        text_copy(stream.format, sizeof(stream.format), info.format);
        stream.width = info.width;
        stream.height = info.height;
        stream.image_size = info.image_size;
        stream.temp_size = info.temp_size;
        stream.fps = info.fps;
    }
    // The product's default index goes onto the ASIC device entry, where stream_start reads it as
    // an index into the packed streams_.
    asic_devices_[list_idx].stream_idx = listed.default_stream_idx;
    return true;
}

bool Transfer::close()
{
    if (!connected_) {
        TLOG(camera, debug, "Transfer::close:no device connected");
        return true;
    }
    if (cur_dev_idx_ < 0 || cur_dev_idx_ >= kDeviceTableMax
        || devices_[cur_dev_idx_].driver_kind != kDriverKindAsic) {
        return false;
    }
    // connected_ and streaming_ are cleared even when the close is deferred. A later open then
    // relies on release_pending to wait.
    const bool closed = release_now_or_later(ReleaseStep::Close);
    streaming_ = false;
    connected_ = false;
    return closed;
}

bool Transfer::stream_start()
{
    TLOG(camera, debug, "Transfer::stream_start cur_dev_idx:%d", cur_dev_idx_);
    if (cur_dev_idx_ < 0) {
        TLOG(camera, error, "Transfer::stream_start failed because cur_dev_idx<0");
        return false;
    }
    if (!connected_ || cur_dev_idx_ >= kDeviceTableMax) {
        TLOG(camera, error, "Transfer::stream_start failed because no camera is open");
        return false;
    }
    if (streaming_) {
        TLOG(camera, debug, "Transfer::stream_start already streamed");
        return true;
    }
    if (release_pending()) {
        TLOG(camera, error,
            "Transfer::stream_start failed because the stream stop waits for a command to return");
        return false;
    }
    const transfer_device_t& device = devices_[cur_dev_idx_];
    const asic_device_t& asic_device = asic_devices_[device.list_idx];
    const int s = asic_device.stream_idx;
    TLOG(camera, debug, "Transfer::stream_start stream_idx:%d", s);
    if (s < 0) {
        TLOG(camera, error, "Transfer::stream_start failed because stream_idx<0");
        return false;
    }
    // No stream the product allows at that index (an unknown or unidentified
    // module keeps none): nothing to start.
    if (!stream_valid(s)) {
        TLOG(camera, error, "Transfer::stream_start failed because no valid stream at stream_idx:%d", s);
        return false;
    }
    const transfer_stream_t& stream = streams_[s];
    // The driver parameters come from the filtered list entry that this stream was built from.
    const stream_info_t& info = filtered_stream_list_[stream.list_pos];

    asic_stream_param_t param;
    param.device = asic_device;
    text_copy(param.format, sizeof(param.format), info.format);
    param.width = info.width;
    param.height = info.height;
    param.temp = info.temp;
    param.image_size = info.image_size;
    param.temp_size = info.temp_size;
    param.fps = info.fps;
    param.param = info.param;

    // One raw frame holds the picture bytes followed by the temperature bytes. The sum is taken in
    // size_t, so two large 32-bit sizes cannot wrap.
    raw_buffer_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(stream.image_size) + stream.temp_size]);
    if (!raw_buffer_) {
        TLOG(camera, error, "Transfer::stream_start no memory for the frame buffer");
        return false;
    }
    TLOG(camera, debug, "Transfer::stream_start stream_start parameter:%s,%d,%d,%d,%d,%d,%d,%d", param.format,
        param.width, param.height, param.fps, param.temp, param.image_size, param.temp_size, param.param);
    // On failure the buffer is freed, and streaming_ and stream_idx_ keep their earlier values.
    if (!qm310_uvc_trans_asic_384_640_.stream_start(param)) {
        TLOG(camera, error, "Transfer::stream_start qm310_uvc_trans_asic_384_640.stream_start failed");
        stream_buffers_free();
        return false;
    }
    streaming_ = true;
    stream_idx_ = s;
    TLOG(camera, debug, "Transfer::stream_start success:%d", stream_idx_);
    return true;
}

bool Transfer::stream_stop()
{
    if (!connected_) {
        TLOG(camera, debug, "device is disconnect");
        return true;
    }
    if (!stream_valid(stream_idx_)) {
        return false;
    }
    return stop_locked_stream();
}

// Example: a 640 x 512 stream has 327680 pixels. With image_size 655360 and temp_size 655360
// (pixels times 2), the fast path runs: raw_data_cut copies the picture, then y16_to_y14 reads the
// temperatures from the raw buffer into temp.
void Transfer::frame_split(const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint32_t pixels,
    uint8_t* image, uint16_t* temp)
{
    // A temperature half of exactly one plane is shifted straight from the
    // raw frame into the plane: one pass over it instead of a copy and a
    // shift in place (the half starts on a 2-byte boundary: raw comes from
    // operator new and the picture is YUYV). Any other size keeps the
    // copy-then-shift order.
    if (raw != nullptr && temp != nullptr && temp_size != 0 && temp_size == pixels * uint64_t(2)
        && image_size % 2 == 0 && (image != nullptr || image_size == 0)) {
        raw_data_cut(raw, image_size, 0, image, nullptr);
        y16_to_y14(reinterpret_cast<const uint16_t*>(raw + image_size), pixels, temp);
        return;
    }
    raw_data_cut(raw, image_size, temp_size, image, reinterpret_cast<uint8_t*>(temp));
    if (temp == nullptr) {
        return;
    }
    // With no temperature half, the plane of width x height values is zeroed, so the caller still
    // receives a whole plane.
    if (temp_size != 0) {
        y16_to_y14(temp, pixels, temp);
    } else {
        std::memset(temp, 0, static_cast<size_t>(pixels) * sizeof(uint16_t));
    }
}

bool Transfer::stream_get(uint8_t* image, uint16_t* temp)
{
    if (file_opened_) {
        return file_stream_get(image, temp);
    }
    // A picture buffer is required; temp may be null, and then only the picture is written.
    if (!streaming_ || !stream_valid(stream_idx_) || !raw_buffer_ || image == nullptr) {
        return false;
    }
    if (!qm310_uvc_trans_asic_384_640_.frame_get(raw_buffer_.get())) {
        return false;
    }
    const transfer_stream_t& stream = streams_[stream_idx_];
    frame_split(
        raw_buffer_.get(), stream.image_size, stream.temp_size, stream.width * stream.height, image, temp);
    return true;
}

// `what` names the calling getter in the error log.
const transfer_stream_t* Transfer::current_stream(const char* what)
{
    if (!connected_ || !stream_valid(stream_idx_)) {
        TLOG(camera, error, "Transfer::%s not connected or no stream index(%d,%d)", what, connected_ ? 1 : 0,
            stream_idx_);
        return nullptr;
    }
    return &streams_[stream_idx_];
}

uint32_t Transfer::width()
{
    if (file_opened_) {
        return file_width_;
    }
    const transfer_stream_t* stream = current_stream("width");
    return stream != nullptr ? stream->width : 0;
}

uint32_t Transfer::height()
{
    if (file_opened_) {
        return file_height_;
    }
    const transfer_stream_t* stream = current_stream("height");
    return stream != nullptr ? stream->height : 0;
}

int Transfer::fps()
{
    if (file_opened_) {
        return 0;
    }
    const transfer_stream_t* stream = current_stream("fps");
    return stream != nullptr ? static_cast<int>(stream->fps) : 0;
}

int Transfer::image_frame_size()
{
    if (file_opened_) {
        return file_image_frame_size();
    }
    const transfer_stream_t* stream = current_stream("image_frame_size");
    return stream != nullptr ? static_cast<int>(stream->image_size) : 0;
}

int Transfer::temp_frame_size()
{
    if (file_opened_) {
        // For a file, reports the stored temperature block's size as it was read.
        return static_cast<int>(record_.temp.data_size);
    }
    const transfer_stream_t* stream = current_stream("temp_frame_size");
    return stream != nullptr ? static_cast<int>(stream->temp_size) : 0;
}

int Transfer::temp_plane_size()
{
    if (file_opened_) {
        return file_temp_plane_size();
    }
    const transfer_stream_t* stream = current_stream("temp_plane_size");
    // The plane holds one 16-bit value a pixel, for example 256 x 192 gives 98304 bytes,
    // independent of the stream's temp_size.
    return stream != nullptr ? static_cast<int>(stream->width * stream->height * sizeof(uint16_t)) : 0;
}

QString Transfer::image_frame_format() const
{
    if (file_opened_) {
        return data_format_name(record_.ir.data_format);
    }
    // A live stream reports YUYV here and Y16 in temp_frame_format.
    return QStringLiteral("YUYV");
}

QString Transfer::temp_frame_format() const
{
    if (file_opened_) {
        return data_format_name(record_.temp.data_format);
    }
    return QStringLiteral("Y16");
}

QString Transfer::product_type()
{
    if (!connected_ || cur_dev_idx_ < 0 || cur_dev_idx_ >= kDeviceTableMax) {
        TLOG(camera, error, "Transfer::product_type not connected");
        return QStringLiteral("No connected");
    }
    return product_type_name(devices_[cur_dev_idx_].product_type);
}

product_type_e Transfer::product_type_map(int driver_kind, int product_code)
{
    // Only ASIC codes from 1 to kProductTypeMax map to a product; every other code gives
    // PRODUCT_UNKNOWN.
    if (driver_kind == kDriverKindAsic && product_code >= 1 && product_code <= kProductTypeMax) {
        return static_cast<product_type_e>(product_code);
    }
    return PRODUCT_UNKNOWN;
}

bool Transfer::stream_index_set(int index)
{
    // Any index: every reader of the stream table checks the entry first.
    if (!connected_ || streaming_) {
        // The index can change only while connected and not streaming.
        return false;
    }
    stream_idx_ = index;
    return true;
}

bool Transfer::log_level_set(int level)
{
    // A level outside 0 to 2 is refused without calling the driver.
    if (level < 0 || level > 2) {
        TLOG(camera, warn, "error level input");
        return false;
    }
    return qm310_uvc_trans_asic_384_640_.log_level_set(level);
}

QStringList Transfer::palette_names()
{
    // The device lock makes this query wait for a running device command or a deferred release to
    // finish.
    std::lock_guard<std::mutex> lock(mutex_);
    const uint32_t sub_id = qm310_uvc_trans_basic_.sub_id_get();
    // For sub ids 0x20 and 0x2A a fixed list of ten names replaces the driver's list.
    if (sub_id == 0x20 || sub_id == 0x2A) {
        return { tr("白热"), tr("色板3"), tr("色板4"), tr("色板5"), tr("色板6"), tr("色板7"), tr("色板8"),
            tr("色板9"), tr("色板10"), tr("黑热") };
    }
    return qm310_uvc_trans_asic_384_640_.palette_names();
}
