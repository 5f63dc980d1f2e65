// Building the record from the packer's members and writing the file.

#include "tjpegpacker.h"

#include "filewrite.h"
#include "logger.h"
#include "stagedfile.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <array>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>

namespace {

// Marks an integer member as unset, so the record field it feeds keeps its preset value; the
// members are compared with this value exactly.
constexpr int32_t kNotSet = -2000;
// This is the float counterpart of kNotSet. Float members are compared with it by exact equality,
// so only the exact value -2000.0f counts as unset.
constexpr float kNotSetF = -2000.0f;

// Frees a singly linked list of nodes made with calloc, following next until null; a null head
// does nothing. The next pointer is read before each free.
void free_list(TempMeasureNode* node)
{
    while (node != nullptr) {
        TempMeasureNode* next = node->next;
        std::free(node);
        node = next;
    }
}

// The record a pack builds: its nodes and the blocks it does not borrow
// from the packer are its own and go with it; the tables it points at are
// the packer's.
struct PackRecord
{
    // This is zeroed on construction, so every pointer is null and the destructor is harmless on
    // any early return.
    Tjpeg_AllData_t r;
    // Indexed like blocks_ (0 IR, 1 temp, 2 VL). A true entry means the record points into the
    // packer's block copy, so the destructor leaves that pointer alone.
    std::array<bool, 3> borrowed {};

    PackRecord() { std::memset(&r, 0, sizeof(r)); }
    ~PackRecord()
    {
        if (!borrowed[0]) {
            std::free(r.ir_data);
        }
        if (!borrowed[1]) {
            std::free(r.temp_data);
        }
        if (!borrowed[2]) {
            std::free(r.vl_data);
        }
        // The measure nodes are always the record's own, because build_record allocates them and
        // never takes them from the packer.
        free_list(r.temp_measure_list);
    }
    PackRecord(const PackRecord&) = delete;
    PackRecord& operator=(const PackRecord&) = delete;
};

// Lets a malloc'd buffer from get_file_bin_data be released with free when a unique_ptr goes out
// of scope.
struct FreeDeleter
{
    void operator()(uint8_t* p) const { std::free(p); }
};
using CBuffer = std::unique_ptr<uint8_t, FreeDeleter>;

// Labels go into the node as up to 16 four-byte slots, one a character,
// its UTF-8 form right-aligned in the slot.
void encode_label(const QString& label, char* out)
{
    // All 64 bytes are cleared first, so unused slots and the left padding of short characters
    // stay zero.
    std::memset(out, 0, 64);
    // Labels longer than 16 QChars are cut to their first 16.
    const int chars = std::min<int>(label.size(), 16);
    for (int i = 0; i < chars; ++i) {
        const QByteArray utf8 = QString(label.at(i)).toUtf8();
        const int n = std::min<int>(utf8.size(), 4);
        // Right-aligns each character in its 4-byte slot. For example, a 1-byte 'A' at index 0
        // lands in out[3], and a 2-byte character at index 1 fills out[6] and out[7].
        std::memcpy(out + i * 4 + (4 - n), utf8.constData(), static_cast<size_t>(n));
    }
}

} // namespace

// Derives the organisation type from which of the three data sizes are nonzero. For example, IR
// and VL nonzero with temp zero gives IR_AND_VL. It returns 0 for a null record.
int TjpegPacker::cal_image_org_type(const Tjpeg_AllData_t* record)
{
    if (record == nullptr) {
        TLOG(radiometric, error, "parameter is a null pointer (%s)", Q_FUNC_INFO);
        return 0;
    }
    const bool ir = record->ir.data_size != 0;
    const bool temp = record->temp.data_size != 0;
    const bool vl = record->vl.data_size != 0;
    int type = NONE_OF_ALL;
    if (ir && temp && vl) {
        type = IR_AND_TEMP_AND_VL;
    } else if (ir && temp) {
        type = IR_AND_TEMP;
    } else if (ir && vl) {
        type = IR_AND_VL;
    } else if (temp && vl) {
        type = TEMP_AND_VL;
    } else if (ir) {
        type = ONLY_IR;
    } else if (temp) {
        type = ONLY_TEMP;
    } else if (vl) {
        type = ONLY_VL;
    }
    TLOG(radiometric, debug, "TjpegPacker::cal_image_org_type: %d", type);
    // A mismatch is only logged here; the computed type is still returned, and build_record is the
    // caller that rejects it.
    if (type != record->image_org_type) {
        TLOG(radiometric, error, "image_org_type is unmatched with the actual original data! (%s)",
            Q_FUNC_INFO);
    }
    return type;
}

// Writes four bytes from a dotted version string. Each part is read as hex and only its low byte
// is kept. For example, "1.2.A" gives 1, 2, 0x0A, 0, and "1FF" gives 0xFF.
void TjpegPacker::write_version(const QString& text, uint8_t* out)
{
    // An empty string leaves the record's four bytes untouched instead of zeroing them.
    if (text.isEmpty()) {
        return;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = i < parts.size() ? parts.at(i).toUInt(&ok, 16) : 0;
        // A part that is missing or not valid hex writes 0.
        out[i] = ok ? static_cast<uint8_t>(value & 0xFFu) : 0;
    }
}

// Stores at most 8 UTF-8 bytes, zero-padded. A value of exactly 8 bytes has no terminator, and a
// longer one is logged and truncated.
void TjpegPacker::write_data(const QString& sign, char* out)
{
    QByteArray bytes = sign.toUtf8();
    if (bytes.size() > 8) {
        TLOG(radiometric, error, "QString length is out of range. real_len:%d (%s)", bytes.size(),
            Q_FUNC_INFO);
        bytes.truncate(8);
    }
    std::memset(out, 0, 8);
    std::memcpy(out, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TjpegPacker::write_camera_info(const TjpegCameraInfo& info, Tjpeg_CameraInfo_t* out)
{
    const auto put = [](const QByteArray& text, char* field) {
        if (!text.isEmpty()) {
            // A non-empty field is zeroed and then filled with up to 64 bytes, so a 64-byte value
            // has no terminator. An empty field keeps the record's existing text.
            std::memset(field, 0, 64);
            std::memcpy(field, text.constData(), static_cast<size_t>(std::min<int>(text.size(), 64)));
        }
    };
    put(info.manufacturer, out->manufacturer);
    put(info.desc, out->desc);
    put(info.pn, out->pn);
    put(info.sn, out->sn);
    put(info.fw_version, out->fw_version);
    if (info.aperture_value != kNotSetF) {
        out->aperture_value = info.aperture_value;
    }
    if (info.focal_len != kNotSetF) {
        out->focal_len = info.focal_len;
    }
}

// Builds a calloc'd node list from the shapes in shapes_ order, outer list by inner list, stopping
// after count nodes. For example, count 5 with only 3 shapes makes 3 nodes.
bool TjpegPacker::write_temp_measure_list(TempMeasureNode** head, int count)
{
    *head = nullptr;
    TempMeasureNode* tail = nullptr;
    int made = 0;
    for (const std::vector<TjpegShape>& list : shapes_) {
        for (const TjpegShape& s : list) {
            // The limit is checked before each allocation, so exactly min(count, shapes) nodes are
            // made.
            if (made >= count) {
                return true;
            }
            // calloc zeroes the node, so a shape field left at the unset marker is written as
            // zero, and next starts out null.
            auto* node = static_cast<TempMeasureNode*>(std::calloc(1, sizeof(TempMeasureNode)));
            if (node == nullptr) {
                TLOG(radiometric, error, "there is no more space!\n");
                return false;
            }
            if (s.type != kNotSet) {
                node->type = static_cast<uint8_t>(s.type);
            }
            encode_label(s.label, node->label);
            if (s.x1 != kNotSet) {
                node->x1 = static_cast<uint16_t>(s.x1);
            }
            if (s.y1 != kNotSet) {
                node->y1 = static_cast<uint16_t>(s.y1);
            }
            if (s.x2_or_r1 != kNotSet) {
                node->x2_or_r1 = static_cast<uint16_t>(s.x2_or_r1);
            }
            if (s.y2_or_r2 != kNotSet) {
                node->y2_or_r2 = static_cast<uint16_t>(s.y2_or_r2);
            }
            if (s.dist != kNotSetF) {
                node->dist = s.dist;
            }
            if (s.ems != kNotSetF) {
                node->ems = s.ems;
            }
            if (s.ref_temp != kNotSetF) {
                node->ref_temp = s.ref_temp;
            }
            if (s.max_temp != kNotSetF) {
                node->max_temp = s.max_temp;
            }
            if (s.min_temp != kNotSetF) {
                node->min_temp = s.min_temp;
            }
            if (s.avg_temp != kNotSetF) {
                node->avg_temp = s.avg_temp;
            }
            // The position packs x in its low 16 bits and y in its high 16 bits. For example,
            // 0x00320064 gives x=100 and y=50.
            node->max_temp_x = static_cast<uint16_t>(s.max_pos & 0xFFFFu);
            node->max_temp_y = static_cast<uint16_t>(s.max_pos >> 16);
            node->min_temp_x = static_cast<uint16_t>(s.min_pos & 0xFFFFu);
            node->min_temp_y = static_cast<uint16_t>(s.min_pos >> 16);
            // *head is set as soon as the first node exists. If a later allocation fails, the
            // partial list still reaches the caller, which must free it.
            if (tail == nullptr) {
                *head = node;
            } else {
                tail->next = node;
            }
            tail = node;
            ++made;
        }
    }
    return true;
}

bool TjpegPacker::write_tjpeg_data_for_pack(Tjpeg_AllData_t* record)
{
    // The record gets its own malloc'd copies of the blocks, so the caller owns and frees them.
    return build_record(record, false);
}

// Fills r from the packer's members section by section. A member still at its unset marker
// (kNotSet, kNotSetF, or 255 for byte members) leaves the preset in r. With borrow_blocks, r
// points straight into the block copies instead of duplicating them.
bool TjpegPacker::build_record(Tjpeg_AllData_t* r, bool borrow_blocks)
{
    if (r == nullptr) {
        return false;
    }
    // APP2
    write_version(version_, r->tjpeg_version);
    if (!sign_.isEmpty()) {
        write_data(sign_, r->tjpeg_sign);
    }
    // This is applied before the block loop, so the consistency check below compares the declared
    // type with the blocks actually attached.
    if (image_org_type_ != kNotSet) {
        r->image_org_type = static_cast<uint8_t>(image_org_type_);
    }
    if (image_disp_type_ != kNotSet) {
        r->image_disp_type = static_cast<uint8_t>(image_disp_type_);
    }
    if (image_rotate_ != kNotSet) {
        r->image_rotate = static_cast<uint8_t>(image_rotate_);
    }
    if (image_mir_flip_ != kNotSet) {
        r->image_mir_flip = static_cast<uint8_t>(image_mir_flip_);
    }
    if (image_color_switchable_ != kNotSet) {
        r->image_color_switchable = static_cast<uint8_t>(image_color_switchable_);
    }
    if (image_cur_color_ != kNotSet) {
        r->image_cur_color = static_cast<uint16_t>(image_cur_color_);
    }
    if (image_org_color_ != kNotSet) {
        r->image_org_color = static_cast<uint16_t>(image_org_color_);
    }
    // A block is described only together with its data: a block whose copy
    // was released keeps the record's preset rather than claiming a size
    // that its buffer does not hold.
    Tjpeg_DataInfo_t* infos[3] = { &r->ir, &r->temp, &r->vl };
    // The record's pointer fields are unaligned: read and written by value.
    const auto data_of = [r](size_t i) { return i == 0 ? r->ir_data : i == 1 ? r->temp_data : r->vl_data; };
    const auto set_data = [r](size_t i, uint8_t* p) {
        if (i == 0) {
            r->ir_data = p;
        } else if (i == 1) {
            r->temp_data = p;
        } else {
            r->vl_data = p;
        }
    };
    // Only blocks that still hold a copy are attached; a released block leaves the preset data,
    // size and format in place.
    for (size_t i = 0; i < 3; ++i) {
        const Block& b = blocks_[i];
        if (!b.has_copy) {
            continue;
        }
        // When borrowing, this pointer stays valid only while blocks_[i].copy is neither changed
        // nor released.
        uint8_t* data = blocks_[i].copy.data();
        if (!borrow_blocks) {
            data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(b.size)));
            if (data == nullptr) {
                TLOG(radiometric, error, "there is no more space!\n");
                return false;
            }
            std::memcpy(data, b.copy.data(), static_cast<size_t>(b.size));
        }
        // The record's previous buffer for this block is freed before it is replaced. In
        // pack_collected this frees the one-byte IR placeholder.
        std::free(data_of(i));
        set_data(i, data);
        // The size comes from the block itself, so a preset size never outlives its data.
        infos[i]->data_size = b.size;
        if (b.format != kNotSet) {
            infos[i]->data_format = static_cast<uint16_t>(b.format);
        }
        if (b.width != kNotSet) {
            infos[i]->width = static_cast<uint16_t>(b.width);
        }
        if (b.height != kNotSet) {
            infos[i]->height = static_cast<uint16_t>(b.height);
        }
        if (b.bits != kNotSet) {
            infos[i]->bit_num = static_cast<uint8_t>(b.bits);
        }
    }
    // Fails the whole build if the attached sizes disagree with image_org_type. For example, a
    // declared ONLY_IR with a temp block attached returns false here.
    const int computed = cal_image_org_type(r);
    if (computed != r->image_org_type) {
        TLOG(radiometric, error, "TjpegPacker::write_tjpeg_data_for_pack image_org_type error:%d", computed);
        return false;
    }

    // APP4
    if (fact_temp_ems_ != kNotSet) {
        r->fact_temp_ems = static_cast<uint8_t>(fact_temp_ems_);
    }
    if (fact_temp_tau_ != kNotSet) {
        r->fact_temp_tau = static_cast<uint8_t>(fact_temp_tau_);
    }
    if (fact_temp_ta_ != kNotSet) {
        r->fact_temp_ta = static_cast<uint16_t>(fact_temp_ta_);
    }
    if (fact_temp_tu_ != kNotSet) {
        r->fact_temp_tu = static_cast<uint16_t>(fact_temp_tu_);
    }
    if (fact_temp_dist_ != kNotSet) {
        r->fact_temp_dist = static_cast<uint16_t>(fact_temp_dist_);
    }
    if (A0_ != kNotSet) {
        r->A0 = static_cast<int32_t>(A0_);
    }
    if (B0_ != kNotSet) {
        r->B0 = static_cast<int32_t>(B0_);
    }
    if (A1_ != kNotSet) {
        r->A1 = static_cast<int32_t>(A1_);
    }
    if (B1_ != kNotSet) {
        r->B1 = static_cast<int32_t>(B1_);
    }
    // For these byte members, 255 is the unset marker.
    if (fact_rel_sensor_temp_ != 255) {
        r->fact_rel_sensor_temp = fact_rel_sensor_temp_;
    }
    if (fact_rel_shutter_temp_ != 255) {
        r->fact_rel_shutter_temp = fact_rel_shutter_temp_;
    }
    if (fact_rel_lens_temp_ != 255) {
        r->fact_rel_lens_temp = fact_rel_lens_temp_;
    }
    if (fact_status_gain_ != 255) {
        r->fact_status_gain = fact_status_gain_;
    }
    if (fact_status_env_correct_ != 255) {
        r->fact_status_env_correct = fact_status_env_correct_;
    }
    if (fact_status_dist_correct_ != 255) {
        r->fact_status_dist_correct = fact_status_dist_correct_;
    }
    if (fact_status_temp_map_ != 255) {
        r->fact_status_temp_map = fact_status_temp_map_;
    }
    write_version(fact_version_, r->fact_temp_version);
    // The tables are not copied: the record points into the packer's vectors, which must stay
    // unchanged until the record has been packed.
    r->dist_table = dist_table_.data();
    r->nuc_t_table = nuc_table_.data();
    r->dist_table_length = static_cast<uint32_t>(dist_table_.size());
    r->nuc_t_table_length = static_cast<uint32_t>(nuc_table_.size());
    if (P_0_ != kNotSet) {
        r->P_0 = static_cast<uint32_t>(P_0_);
    }
    if (P_1_ != kNotSet) {
        r->P_1 = P_1_;
    }
    if (P_2_ != kNotSet) {
        r->P_2 = P_2_;
    }

    // APP5
    if (env_temp_ != kNotSetF) {
        r->env_temp = env_temp_;
    }
    if (dist_ != kNotSetF) {
        r->dist = dist_;
    }
    if (ems_ != kNotSetF) {
        r->ems = ems_;
    }
    if (hum_ != kNotSetF) {
        r->hum = hum_;
    }
    if (ref_temp_ != kNotSetF) {
        r->ref_temp = ref_temp_;
    }
    if (temp_unit_ != kNotSet) {
        r->temp_unit = static_cast<uint8_t>(temp_unit_);
    }
    if (center_temp_ != kNotSet) {
        r->center_temp = static_cast<uint8_t>(center_temp_);
    }
    if (max_temp_ != kNotSet) {
        r->max_temp = static_cast<uint8_t>(max_temp_);
    }
    if (min_temp_ != kNotSet) {
        r->min_temp = static_cast<uint8_t>(min_temp_);
    }
    // Any list from an earlier build is freed first, so building the same record twice does not
    // keep stale nodes.
    free_list(r->temp_measure_list);
    r->temp_measure_list = nullptr;
    r->temp_measure_num = 0;
    if (temp_measure_num_ != kNotSet) {
        TempMeasureNode* head = nullptr;
        // The node count is taken from the list actually made rather than from temp_measure_num_.
        // Any partial list is attached before the failure return, so the record's owner frees it.
        const bool made = write_temp_measure_list(&head, temp_measure_num_);
        r->temp_measure_list = head;
        uint16_t n = 0;
        for (const TempMeasureNode* node = head; node != nullptr; node = node->next) {
            ++n;
        }
        r->temp_measure_num = n;
        if (!made) {
            return false;
        }
    }

    // APP6
    if (mix_type_ != kNotSet) {
        r->mix_type = static_cast<uint8_t>(mix_type_);
    }
    if (fusion_intensity_ratio_ != kNotSetF) {
        r->fusion_intensity_ratio = fusion_intensity_ratio_;
    }
    if (offset_adjustment_ != kNotSetF) {
        r->offset_adjustment = offset_adjustment_;
    }
    if (fusion_width_ != 255) {
        r->fusion_width = fusion_width_;
    }
    if (fusion_height_ != 255) {
        r->fusion_height = fusion_height_;
    }
    if (mix_product_type_ != 255) {
        r->mix_product_type = mix_product_type_;
    }
    // Copies the whole member array into the record; the destination field must be at least this
    // large.
    std::memcpy(r->correction_asix, correction_asix_.data(), correction_asix_.size());

    // APP8
    if (isothermal_max_ != kNotSetF) {
        r->isothermal_max = isothermal_max_;
    }
    if (isothermal_min_ != kNotSetF) {
        r->isothermal_min = isothermal_min_;
    }
    if (chroma_bar_max_ != kNotSetF) {
        r->chroma_bar_max = chroma_bar_max_;
    }
    if (chroma_bar_min_ != kNotSetF) {
        r->chroma_bar_min = chroma_bar_min_;
    }

    // APP7
    if (work_mode_ != 255) {
        r->work_mode = work_mode_;
    }
    if (gain_state_ != 255) {
        r->gain_state = gain_state_;
    }
    if (temp_control_enable_ != 255) {
        r->temp_control_enable = temp_control_enable_;
    }
    if (integral_time_ != 255) {
        r->integral_time = integral_time_;
    }
    if (integral_time_hdr_ != 255) {
        r->integral_time_hdr = integral_time_hdr_;
    }
    if (current_device_temp_ != kNotSetF) {
        r->current_device_temp = current_device_temp_;
    }
    std::memcpy(r->reserved_app7, ins_reserved_.data(), ins_reserved_.size());

    // APP9
    write_camera_info(cameras_[0], &r->ir_camera);
    // Camera entry 0 feeds the IR camera info and entry 1 the VL camera info.
    write_camera_info(cameras_[1], &r->vl_camera);
    return true;
}

// Reads the whole file into a malloc'd buffer that the caller frees with free. It returns false on
// a null info, an unopenable file, a size beyond 32 bits or a short read.
bool TjpegPacker::get_file_bin_data(const QString& path, File_Info_t* info)
{
    TLOG(radiometric, debug, "get_file_bin_data = %s", path.toUtf8().constData());
    if (info == nullptr) {
        return false;
    }
    // The packer replaces this file next, so a file it may not write is
    // refused here already.
    QFile file(path);
    // ReadWrite with ExistingOnly refuses missing files and files without write permission before
    // any work is done.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        TLOG(radiometric, error, "open file failed");
        return false;
    }
    const qint64 size = file.size();
    if (size < 0 || size > static_cast<qint64>(UINT32_MAX)) {
        TLOG(radiometric, error, "open file failed");
        return false;
    }
    // At least one byte is allocated, so an empty file still yields a non-null buffer of length 0.
    auto* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size > 0 ? size : 1)));
    if (data == nullptr) {
        TLOG(radiometric, error, "there is no more space!\n");
        return false;
    }
    // A short read frees the buffer and leaves info untouched.
    if (file.read(reinterpret_cast<char*>(data), size) != size) {
        std::free(data);
        TLOG(radiometric, error, "open file failed");
        return false;
    }
    info->data = data;
    info->length = static_cast<uint32_t>(size);
    return true;
}

// Asks the coder for the packed size, gets a buffer of that size from reserve, then packs into it.
// Any failure, including a null buffer from reserve, returns -2, and success returns 0.
int TjpegPacker::coder_pack(
    const Tjpeg_AllData_t* record, const File_Info_t& in, const std::function<uint8_t*(uint32_t)>& reserve)
{
    uint32_t out_len = 0;
    const Coder_Status_t size_status = tjpeg_coder_get_pack_size(record, &in, &out_len);
    if (size_status != TJPEG_OK) {
        TLOG(radiometric, error, "tjpeg_coder_get_pack_size() fail:%d", static_cast<int>(size_status));
        return -2;
    }
    TLOG(radiometric, debug, "cur_file_len = %d", static_cast<int>(out_len));
    // The buffer returned by reserve must hold out_len bytes and stay valid until tjpeg_coder_pack
    // returns.
    uint8_t* out = reserve(out_len);
    if (out == nullptr) {
        TLOG(radiometric, error, "there is no more space!\n");
        return -2;
    }
    const Coder_Status_t status = tjpeg_coder_pack(record, &in, out, out_len);
    if (status != TJPEG_OK) {
        TLOG(radiometric, error, "tjpeg_coder_pack() fail:%d", static_cast<int>(status));
        return -2;
    }
    return 0;
}

// Packs the record into the picture at path and replaces that file. It returns -1 if the file
// cannot be read and -2 if packing or writing fails.
int TjpegPacker::pack_and_write(const QString& path, const Tjpeg_AllData_t* record)
{
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    if (!get_file_bin_data(path, &in)) {
        return -1;
    }
    // The input buffer is freed on every return path from here on.
    const CBuffer in_guard(in.data);

    std::unique_ptr<uint8_t[]> out;
    uint32_t out_len = 0;
    const int packed = coder_pack(record, in, [&out, &out_len](uint32_t size) {
        // The nothrow allocation yields null on failure, which coder_pack reports as -2.
        out.reset(new (std::nothrow) uint8_t[size]);
        out_len = size;
        return out.get();
    });
    if (packed != 0) {
        return packed;
    }
    // Written beside the file and renamed over it, so that a failed write
    // leaves the old file whole.
    thermiqa::StagedFile file(path);
    // Nothing has touched the file at path until commit succeeds.
    if (!file.open()) {
        TLOG(radiometric, error, "open file failed");
        return -2;
    }
    if (!write_whole(file.device(), reinterpret_cast<const char*>(out.get()), static_cast<qint64>(out_len))) {
        TLOG(radiometric, error, "write file failed: %s", file.device().errorString().toUtf8().constData());
        return -2;
    }
    if (!file.commit()) {
        TLOG(radiometric, error, "write file failed: %s", file.errorString().toUtf8().constData());
        return -2;
    }
    return 0;
}

// Builds a record from the collected members on top of defaults and hands it to pack_with. It
// returns -1 if the build fails, otherwise pack_with's result.
int TjpegPacker::pack_collected(const std::function<int(const Tjpeg_AllData_t*)>& pack_with)
{
    PackRecord rec;
    Tjpeg_AllData_t* r = &rec.r;
    // The one-byte IR placeholder together with ONLY_IR keeps the consistency check passing when
    // no block was collected. A real IR block replaces the placeholder in build_record.
    r->image_org_type = ONLY_IR;
    r->ir.data_size = 1;
    r->ir_data = static_cast<uint8_t*>(std::calloc(1, 1));
    if (r->ir_data == nullptr) {
        TLOG(radiometric, error, "there is no more space!\n");
        return -1;
    }
    // These defaults hold wherever the matching member is unset: gain and correction flags on, 25
    // °C environment and reflected temperature, 5 distance, 0.95 emissivity and 0.5 humidity.
    r->fact_status_gain = 1;
    r->fact_status_env_correct = 1;
    r->fact_status_dist_correct = 1;
    r->fact_status_temp_map = 1;
    r->env_temp = 25.0f;
    r->dist = 5.0f;
    r->ems = 0.95f;
    r->hum = 0.5f;
    r->ref_temp = 25.0f;
    std::memcpy(r->tjpeg_sign, "TJPEG\0\0\0", 8);

    const bool built = build_record(r, true);
    // This is set even on failure, so the destructor frees only the placeholder or its own copies
    // and never the packer's block buffers.
    for (size_t i = 0; i < 3; ++i) {
        rec.borrowed[i] = blocks_[i].has_copy;
    }
    if (!built) {
        TLOG(radiometric, error, "write_tjpeg_data_for_pack fail");
        return -1;
    }
    // Blocks are borrowed here, so release_data must not run while pack_with is working.
    return pack_with(r);
}

int TjpegPacker::pack(const QString& path)
{
    // Packs the collected members into the picture at path; the return codes are those of
    // pack_collected and pack_and_write.
    return pack_collected([this, &path](const Tjpeg_AllData_t* r) { return pack_and_write(path, r); });
}

// Same as pack, but the picture comes from memory and the result goes to out, which is resized to
// exactly the packed size. An empty picture or null out returns -1.
int TjpegPacker::pack_jpeg(const QByteArray& jpeg, QByteArray* out)
{
    if (out == nullptr || jpeg.isEmpty()) {
        TLOG(radiometric, error, "TjpegPacker::pack_jpeg no picture");
        return -1;
    }
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    // The coder only reads the picture.
    in.data = reinterpret_cast<uint8_t*>(const_cast<char*>(jpeg.constData()));
    // Pictures of 4 GiB or more do not fit this 32-bit length.
    in.length = static_cast<uint32_t>(jpeg.size());
    return pack_collected([&in, out](const Tjpeg_AllData_t* r) {
        return coder_pack(r, in, [out](uint32_t size) -> uint8_t* {
            // A QByteArray holds at most 2 GiB less its header.
            if (size > uint32_t(std::numeric_limits<int>::max() - 64)) {
                // A size QByteArray cannot hold makes coder_pack return -2.
                return nullptr;
            }
            out->resize(static_cast<int>(size));
            return reinterpret_cast<uint8_t*>(out->data());
        });
    });
}

// Packs a caller-built record as is: none of the packer's members are applied. A record without IR
// data is refused with -1.
int TjpegPacker::pack_record(const QString& path, const Tjpeg_AllData_t* record)
{
    if (record == nullptr || record->ir_data == nullptr) {
        TLOG(radiometric, error, "TjpegPacker::pack_record the record has no IR data");
        return -1;
    }
    return pack_and_write(path, record);
}

int TjpegPacker::pack_record_jpeg(const QByteArray& jpeg, const Tjpeg_AllData_t* record, QByteArray* out)
{
    if (record == nullptr || record->ir_data == nullptr || out == nullptr || jpeg.isEmpty()) {
        TLOG(radiometric, error, "TjpegPacker::pack_record_jpeg no picture or no IR data");
        return -1;
    }
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    // The coder only reads the picture.
    in.data = reinterpret_cast<uint8_t*>(const_cast<char*>(jpeg.constData()));
    in.length = static_cast<uint32_t>(jpeg.size());
    // Packs the given record into the in-memory picture, with the same size limit on out as
    // pack_jpeg.
    return coder_pack(record, in, [out](uint32_t size) -> uint8_t* {
        if (size > uint32_t(std::numeric_limits<int>::max() - 64)) {
            return nullptr;
        }
        out->resize(static_cast<int>(size));
        return reinterpret_cast<uint8_t*>(out->data());
    });
}

// Drops every block copy and its memory. Later packs keep the record presets for these blocks, and
// any record still borrowing them is left pointing at freed memory.
void TjpegPacker::release_data()
{
    for (Block& b : blocks_) {
        b.copy.clear();
        b.copy.shrink_to_fit();
        b.has_copy = false;
    }
}
