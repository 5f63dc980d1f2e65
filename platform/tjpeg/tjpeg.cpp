/*
 * Packs a radiometric record into a JPEG as application segments and unpacks it again. Packing
 * walks the picture's marker segments up to the first scan, turns each of the seven groups of the
 * record into a stream of its fixed bytes, with pointer fields zeroed, followed by length-prefixed
 * blocks, and splits each stream into numbered chunks, one APPn segment each with a header and a
 * CRC-32C. Pack size and pack run the same plan, so their sizes agree. Unpacking verifies those
 * segments, sorts them by group and index, reads each group back through ChunkReader and allocates
 * every block and shape node, which tjpeg_coder_unpack_release frees.
 */
#include "tjpeg.h"
#include "tjpeg_format.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace tjpeg_format;

namespace {

// refuse logs at level 0, so refusals print at any non-negative setting.
int g_log_level = 0;

void coder_log(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void coder_log(int level, const char* format, ...)
{
    if (g_log_level < level) {
        return;
    }
    char text[512] = { 0 };
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    std::fprintf(stderr, "tjpeg: %s\n", text);
}

Coder_Status_t refuse(Coder_Status_t status, const char* why)
{
    coder_log(0, "%s (status %d)", why, static_cast<int>(status));
    return status;
}

// JPEG segment lengths are big-endian; the fields of our own segment header are little-endian.
uint16_t get_be16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint16_t get_le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t get_le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8)
        | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void put_le16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put_le32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

bool is_our_marker(uint8_t marker)
{
    // These are 0xE0 plus a group number from kLayout (2 and 4 to 9); scan_header also requires
    // kIdent at the payload start before calling a segment ours.
    return marker == 0xE2 || (marker >= 0xE4 && marker <= 0xE9);
}

// One marker segment of the JPEG header, from its first 0xFF to its end.
struct Segment
{
    // start covers any fill bytes before the marker; end is one past the segment's last byte.
    size_t start = 0;
    size_t end = 0;
    size_t payload = 0; // first byte after the length field
    uint8_t marker = 0;
    bool ours = false;
};

struct Header
{
    std::vector<Segment> segments;
    size_t sos = 0; // start of the first scan: copied verbatim from here on
};

// Walks the markers from SOI to the first SOS.
Coder_Status_t scan_header(const uint8_t* d, size_t n, Header& h)
{
    // A JPEG must open with SOI (FF D8); fewer than 4 bytes cannot hold SOI and one marker.
    if (d == nullptr || n < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        return TJPEG_ERR_NOT_JPEG;
    }
    size_t p = 2;
    while (true) {
        if (p >= n || d[p] != 0xFF) {
            return TJPEG_ERR_NOT_JPEG;
        }
        const size_t start = p;
        // Fill bytes 0xFF are skipped; start still points at the first of them, so copying
        // start..end keeps them.
        while (p < n && d[p] == 0xFF) {
            ++p;
        }
        if (p >= n) {
            return TJPEG_ERR_NOT_JPEG;
        }
        const uint8_t m = d[p++];
        // The walk stops at SOS; its entropy-coded data is never parsed, and everything from h.sos
        // on is copied as is.
        if (m == 0xDA) {
            h.sos = start;
            return TJPEG_OK;
        }
        // Stuffing, a second SOI or an EOI before any scan make the header unreadable.
        if (m == 0x00 || m == 0xD8 || m == 0xD9) {
            return TJPEG_ERR_NOT_JPEG;
        }
        Segment s;
        s.start = start;
        s.marker = m;
        // TEM and RST markers carry no length field.
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            s.end = s.payload = p;
        } else {
            if (n - p < 2) {
                return TJPEG_ERR_NOT_JPEG;
            }
            // The length counts its own two bytes but not the marker: len 16 read at p gives
            // payload p + 2 and end p + 16. Checking len against n - p keeps end inside the file.
            const size_t len = get_be16(d + p);
            if (len < 2 || len > n - p) {
                return TJPEG_ERR_NOT_JPEG;
            }
            s.payload = p + 2;
            s.end = p + len;
            s.ours = is_our_marker(m) && len - 2 >= sizeof(kIdent)
                && std::memcmp(d + s.payload, kIdent, sizeof(kIdent)) == 0;
        }
        p = s.end;
        h.segments.push_back(s);
    }
}

// Where each group lies in the record and which of its fields are pointers.
struct GroupLayout
{
    uint8_t group;
    // begin and end are byte offsets into Tjpeg_AllData_t; pointers holds absolute offsets of
    // pointer fields, of which the first pointer_count are used.
    size_t begin;
    size_t end;
    std::array<size_t, 3> pointers;
    size_t pointer_count;
};

// The ranges follow one another from 0 to 1494 with no gaps; group 9 spans 726..1494, 768 bytes,
// exactly kMaxGroupFixed.
constexpr std::array<GroupLayout, 7> kLayout = { {
    { 2, 0, 104, { 80, 88, 96 }, 3 },
    { 4, 104, 356, { 336, 348, 0 }, 2 },
    { 5, 356, 406, { 398, 0, 0 }, 1 },
    { 6, 406, 662, { 0, 0, 0 }, 0 },
    { 7, 662, 694, { 0, 0, 0 }, 0 },
    { 8, 694, 726, { 0, 0, 0 }, 0 },
    { 9, 726, 1494, { 0, 0, 0 }, 0 },
} };
// Ties the pointer offsets above to the struct, so a layout change fails to compile instead of
// packing a live address.
static_assert(offsetof(Tjpeg_AllData_t, ir_data) == 80 && offsetof(Tjpeg_AllData_t, temp_data) == 88
        && offsetof(Tjpeg_AllData_t, vl_data) == 96 && offsetof(Tjpeg_AllData_t, dist_table) == 336
        && offsetof(Tjpeg_AllData_t, nuc_t_table) == 348
        && offsetof(Tjpeg_AllData_t, temp_measure_list) == 398,
    "pointer fields of the group layout");

// Only the bytes of a node before its next pointer are stored; the links are rebuilt when
// unpacking.
constexpr size_t kNodeStoredSize = offsetof(TempMeasureNode, next);
constexpr size_t kMaxGroupFixed = 768;
// The most blocks any group has: group 2 carries three.
constexpr size_t kMaxBlobs = 3;

struct Span
{
    const uint8_t* p;
    size_t n;
};

// A group's stream as a list of spans over the record and its pointees,
// so that packing copies every byte once, straight into the output.
struct GroupStream
{
    // Spans point into this object's own fixed and prefixes arrays, so a filled GroupStream must
    // stay where it is until write_group has run.
    uint8_t group = 0;
    // The group's record bytes with pointers zeroed, so the stream never carries an address.
    std::array<uint8_t, kMaxGroupFixed> fixed {};
    // Little-endian four-byte lengths, one per block slot, kept here because a span only points at
    // them.
    std::array<std::array<uint8_t, 4>, kMaxBlobs> prefixes {};
    std::vector<Span> spans;
    uint64_t length = 0;
    uint32_t chunks = 0;

    void add(const uint8_t* p, size_t n)
    {
        if (n > 0) {
            spans.push_back({ p, n });
            length += n;
        }
    }
};

struct Blob
{
    const uint8_t* p;
    uint64_t n;
};

// Every block gets a four-byte length prefix, even an empty one, because read_blob always reads
// that prefix.
Coder_Status_t add_blob(GroupStream& gs, size_t slot, const Blob& b)
{
    if (b.n > 0 && b.p == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "a block has a size but no data");
    }
    if (b.n > UINT32_MAX) {
        return refuse(TJPEG_ERR_TOO_LARGE, "a block is larger than 4 GiB");
    }
    put_le32(gs.prefixes[slot].data(), static_cast<uint32_t>(b.n));
    gs.add(gs.prefixes[slot].data(), 4);
    gs.add(b.p, static_cast<size_t>(b.n));
    return TJPEG_OK;
}

Coder_Status_t build_streams(const Tjpeg_AllData_t* r, std::array<GroupStream, 7>& streams)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(r);
    for (size_t g = 0; g < kLayout.size(); ++g) {
        const GroupLayout& L = kLayout[g];
        GroupStream& gs = streams[g];
        gs.group = L.group;
        std::memcpy(gs.fixed.data(), bytes + L.begin, L.end - L.begin);
        for (size_t i = 0; i < L.pointer_count; ++i) {
            // Pointer offsets are absolute, so they are rebased: dist_table at 336 in group 4
            // (begin 104) is zeroed at 232 in fixed.
            std::memset(gs.fixed.data() + (L.pointers[i] - L.begin), 0, sizeof(void*));
        }
        gs.add(gs.fixed.data(), L.end - L.begin);
    }
    Coder_Status_t st = TJPEG_OK;
    const Blob app2[3] = { { r->ir_data, r->ir.data_size }, { r->temp_data, r->temp.data_size },
        { r->vl_data, r->vl.data_size } };
    for (size_t i = 0; i < 3 && st == TJPEG_OK; ++i) {
        st = add_blob(streams[0], i, app2[i]);
    }
    const Blob app4[2]
        = { { reinterpret_cast<const uint8_t*>(r->dist_table), uint64_t(r->dist_table_length) * 2 },
              { reinterpret_cast<const uint8_t*>(r->nuc_t_table), uint64_t(r->nuc_t_table_length) * 2 } };
    for (size_t i = 0; i < 2 && st == TJPEG_OK; ++i) {
        st = add_blob(streams[1], i, app4[i]);
    }
    if (st != TJPEG_OK) {
        return st;
    }
    // The shape list: exactly temp_measure_num nodes, each stored without
    // its next pointer.
    GroupStream& app5 = streams[2];
    // The list's byte length is written before the list is walked; a count that disagrees with the
    // list returns below before any output exists.
    put_le32(app5.prefixes[0].data(), uint32_t(r->temp_measure_num) * kNodeStoredSize);
    app5.add(app5.prefixes[0].data(), 4);
    const TempMeasureNode* node = r->temp_measure_list;
    for (uint32_t i = 0; i < r->temp_measure_num; ++i) {
        if (node == nullptr) {
            return refuse(TJPEG_ERR_PARAM, "the shape list is shorter than temp_measure_num");
        }
        app5.add(reinterpret_cast<const uint8_t*>(node), kNodeStoredSize);
        node = node->next;
    }
    if (node != nullptr) {
        return refuse(TJPEG_ERR_PARAM, "the shape list is longer than temp_measure_num");
    }
    for (GroupStream& gs : streams) {
        // Rounds up: kMaxChunkData + 1 bytes need 2 chunks. Chunk numbers are stored in 16 bits,
        // hence the 65,535 limit.
        const uint64_t chunks = (gs.length + kMaxChunkData - 1) / kMaxChunkData;
        if (gs.length > UINT32_MAX || chunks > 0xFFFF) {
            return refuse(TJPEG_ERR_TOO_LARGE, "a group does not fit 65,535 segments");
        }
        gs.chunks = static_cast<uint32_t>(chunks);
    }
    return TJPEG_OK;
}

struct PackPlan
{
    Header header;
    std::array<GroupStream, 7> streams;
    uint64_t size = 0;
};

Coder_Status_t plan_pack(const Tjpeg_AllData_t* r, const File_Info_t* jpeg, PackPlan& plan)
{
    if (r == nullptr || jpeg == nullptr || jpeg->data == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null record or picture");
    }
    if (scan_header(jpeg->data, jpeg->length, plan.header) != TJPEG_OK) {
        return refuse(TJPEG_ERR_NOT_JPEG, "the picture is not a JPEG");
    }
    const Coder_Status_t st = build_streams(r, plan.streams);
    if (st != TJPEG_OK) {
        return st;
    }
    // Old segments of ours are dropped and every chunk adds 4 bytes of marker and length plus
    // kHeaderSize of header, so size is exactly what tjpeg_coder_pack writes.
    uint64_t size = jpeg->length;
    for (const Segment& s : plan.header.segments) {
        if (s.ours) {
            size -= s.end - s.start;
        }
    }
    for (const GroupStream& gs : plan.streams) {
        size += uint64_t(gs.chunks) * (4 + kHeaderSize) + gs.length;
    }
    if (size > UINT32_MAX) {
        return refuse(TJPEG_ERR_TOO_LARGE, "the packed file would exceed 4 GiB");
    }
    plan.size = size;
    return TJPEG_OK;
}

// Writes every chunk of one stream starting at out and returns the position after the last one;
// out must have room for all of them.
uint8_t* write_group(const GroupStream& gs, uint8_t* out)
{
    size_t span = 0;
    size_t span_pos = 0;
    // span and span_pos carry across chunks, so a block can be split at any byte between two
    // segments.
    uint64_t left = gs.length;
    for (uint32_t chunk = 0; chunk < gs.chunks; ++chunk) {
        const size_t data = static_cast<size_t>(std::min<uint64_t>(left, kMaxChunkData));
        // The JPEG length counts its own two bytes, our header and the data.
        const size_t seg_len = 2 + kHeaderSize + data;
        out[0] = 0xFF;
        out[1] = static_cast<uint8_t>(0xE0 + gs.group);
        out[2] = static_cast<uint8_t>(seg_len >> 8);
        out[3] = static_cast<uint8_t>(seg_len);
        uint8_t* h = out + 4;
        std::memcpy(h, kIdent, sizeof(kIdent));
        h[9] = kImageVersion;
        h[10] = gs.group;
        h[11] = 0;
        put_le16(h + 12, static_cast<uint16_t>(chunk));
        put_le16(h + 14, static_cast<uint16_t>(gs.chunks));
        put_le32(h + 16, static_cast<uint32_t>(gs.length));
        uint8_t* dst = h + kHeaderSize;
        size_t need = data;
        while (need > 0) {
            const Span& s = gs.spans[span];
            const size_t take = std::min(need, s.n - span_pos);
            std::memcpy(dst, s.p + span_pos, take);
            dst += take;
            need -= take;
            span_pos += take;
            if (span_pos == s.n) {
                ++span;
                span_pos = 0;
            }
        }
        // The CRC covers the header bytes before kCrcOffset and then the data, chained through
        // crc32c's continuation argument.
        uint32_t crc = crc32c(h, kCrcOffset);
        crc = crc32c(h + kHeaderSize, data, crc);
        put_le32(h + kCrcOffset, crc);
        left -= data;
        // Advances past the two marker bytes and the seg_len bytes they introduce.
        out += 2 + seg_len;
    }
    return out;
}

// One verified segment of ours.
struct Chunk
{
    uint8_t group;
    uint16_t index;
    uint16_t count;
    uint32_t stream_length;
    const uint8_t* data;
    size_t size;
};

// Reads a group's stream across its chunks.
class ChunkReader
{
public:
    // The chunks must be consecutive, in index order, and hold exactly `bytes` bytes between them.
    ChunkReader(const Chunk* first, size_t count, uint64_t bytes)
        : chunk_(first)
        , left_(count)
        , bytes_left_(bytes)
    {
    }

    // Bytes not yet read: a stored length is checked against it before
    // anything is allocated for it.
    uint64_t bytes_left() const { return bytes_left_; }

    bool read(void* dst, size_t n)
    {
        // The budget is checked and reduced before copying, so a request beyond the group's stored
        // length fails without reading.
        if (n > bytes_left_) {
            return false;
        }
        bytes_left_ -= n;
        auto* out = static_cast<uint8_t*>(dst);
        while (n > 0) {
            if (left_ == 0) {
                return false;
            }
            const size_t take = std::min(n, chunk_->size - pos_);
            std::memcpy(out, chunk_->data + pos_, take);
            out += take;
            n -= take;
            pos_ += take;
            if (pos_ == chunk_->size) {
                ++chunk_;
                --left_;
                pos_ = 0;
            }
        }
        return true;
    }

    bool at_end()
    {
        // Skips chunks that are used up, including empty ones, so it is true only when no chunk
        // has a byte left.
        while (left_ > 0 && pos_ == chunk_->size) {
            ++chunk_;
            --left_;
            pos_ = 0;
        }
        return left_ == 0;
    }

private:
    const Chunk* chunk_;
    size_t left_;
    uint64_t bytes_left_;
    size_t pos_ = 0;
};

// Verifies each of our segments in file order: length, image version, group matching the marker,
// index below count, and CRC, then sorts them for unpack_into.
Coder_Status_t collect_chunks(const uint8_t* d, const Header& h, std::vector<Chunk>& chunks)
{
    for (const Segment& s : h.segments) {
        if (!s.ours) {
            continue;
        }
        const uint8_t* p = d + s.payload;
        const size_t len = s.end - s.payload;
        if (len < kHeaderSize) {
            return refuse(TJPEG_ERR_CORRUPT, "a segment is shorter than its header");
        }
        if (p[9] != kImageVersion) {
            return refuse(TJPEG_ERR_VERSION, "a segment of another image version");
        }
        Chunk c { p[10], get_le16(p + 12), get_le16(p + 14), get_le32(p + 16), p + kHeaderSize,
            len - kHeaderSize };
        if (c.group != s.marker - 0xE0 || c.count == 0 || c.index >= c.count) {
            return refuse(TJPEG_ERR_CORRUPT, "a segment's group or chunk number is wrong");
        }
        uint32_t crc = crc32c(p, kCrcOffset);
        crc = crc32c(c.data, c.size, crc);
        if (crc != get_le32(p + kCrcOffset)) {
            return refuse(TJPEG_ERR_CHECKSUM, "a segment's checksum does not match");
        }
        chunks.push_back(c);
    }
    if (chunks.empty()) {
        return TJPEG_ERR_NO_DATA;
    }
    // Sorted by group, then index; stable so that duplicates stay adjacent, where unpack_into
    // rejects them.
    std::stable_sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) {
        return a.group != b.group ? a.group < b.group : a.index < b.index;
    });
    return TJPEG_OK;
}

// Reads one blob of `expected` bytes into a new buffer.
Coder_Status_t read_blob(ChunkReader& rd, uint64_t expected, void** out)
{
    *out = nullptr;
    uint8_t prefix[4] = { 0 };
    if (!rd.read(prefix, 4)) {
        return refuse(TJPEG_ERR_LENGTH, "a group ends before a block's length");
    }
    // The record's size field has already been read from the group's fixed bytes, so a stored
    // length must agree with it.
    if (get_le32(prefix) != expected) {
        return refuse(TJPEG_ERR_LENGTH, "a block's stored length disagrees with the record");
    }
    if (expected == 0) {
        return TJPEG_OK;
    }
    // Checked before malloc, so a length taken from the file cannot force an allocation larger
    // than the group holds.
    if (expected > rd.bytes_left()) {
        return refuse(TJPEG_ERR_LENGTH, "a block is longer than what its group holds");
    }
    void* buf = std::malloc(static_cast<size_t>(expected));
    if (buf == nullptr) {
        return refuse(TJPEG_ERR_MEMORY, "no memory for a block");
    }
    *out = buf;
    // The buffer is already in *out, so the caller stores it in the record and release frees it
    // even when this read fails.
    if (!rd.read(buf, static_cast<size_t>(expected))) {
        return refuse(TJPEG_ERR_LENGTH, "a group ends inside a block");
    }
    return TJPEG_OK;
}

Coder_Status_t read_group(ChunkReader& rd, const GroupLayout& L, Tjpeg_AllData_t* r)
{
    auto* bytes = reinterpret_cast<uint8_t*>(r);
    // The fixed bytes land straight in the record, including the size fields that the block reads
    // below depend on.
    if (!rd.read(bytes + L.begin, L.end - L.begin)) {
        return refuse(TJPEG_ERR_LENGTH, "a group is shorter than its fields");
    }
    for (size_t i = 0; i < L.pointer_count; ++i) {
        // The file's bytes at pointer offsets are overwritten with zeros, so release never frees a
        // value taken from the file.
        std::memset(bytes + L.pointers[i], 0, sizeof(void*));
    }
    Coder_Status_t st = TJPEG_OK;
    void* p = nullptr;
    switch (L.group) {
    case 2:
        st = read_blob(rd, r->ir.data_size, &p);
        // Each pointer is stored right after its read, even on failure, so release can free
        // whatever was allocated.
        r->ir_data = static_cast<uint8_t*>(p);
        if (st == TJPEG_OK) {
            st = read_blob(rd, r->temp.data_size, &p);
            r->temp_data = static_cast<uint8_t*>(p);
        }
        if (st == TJPEG_OK) {
            st = read_blob(rd, r->vl.data_size, &p);
            r->vl_data = static_cast<uint8_t*>(p);
        }
        break;
    case 4:
        st = read_blob(rd, uint64_t(r->dist_table_length) * 2, &p);
        r->dist_table = static_cast<uint16_t*>(p);
        if (st == TJPEG_OK) {
            st = read_blob(rd, uint64_t(r->nuc_t_table_length) * 2, &p);
            r->nuc_t_table = static_cast<uint16_t*>(p);
        }
        break;
    case 5: {
        const uint16_t count = r->temp_measure_num;
        r->temp_measure_num = 0; // counts the nodes actually linked, for release
        uint8_t prefix[4] = { 0 };
        if (!rd.read(prefix, 4)) {
            return refuse(TJPEG_ERR_LENGTH, "a group ends before the shape list's length");
        }
        if (get_le32(prefix) != uint32_t(count) * kNodeStoredSize) {
            return refuse(TJPEG_ERR_LENGTH, "the shape list's length disagrees with temp_measure_num");
        }
        // Checked before the first calloc, so a large count cannot allocate more nodes than the
        // group's bytes could fill.
        if (uint64_t(count) * kNodeStoredSize > rd.bytes_left()) {
            return refuse(TJPEG_ERR_LENGTH, "the shape list is longer than what its group holds");
        }
        TempMeasureNode* tail = nullptr;
        for (uint16_t i = 0; i < count; ++i) {
            auto* node = static_cast<TempMeasureNode*>(std::calloc(1, sizeof(TempMeasureNode)));
            if (node == nullptr) {
                return refuse(TJPEG_ERR_MEMORY, "no memory for a shape node");
            }
            // Linked through the tail: the record's fields are unaligned.
            if (tail == nullptr) {
                r->temp_measure_list = node;
            } else {
                tail->next = node;
            }
            tail = node;
            // Updated only after the node is linked, so the count always matches the list that
            // release walks.
            r->temp_measure_num = static_cast<uint16_t>(i + 1);
            if (!rd.read(node, kNodeStoredSize)) {
                return refuse(TJPEG_ERR_LENGTH, "a group ends inside a shape node");
            }
            // The stored bytes end before next, so only the zeroed field from calloc is reset
            // here.
            node->next = nullptr;
        }
        break;
    }
    default:
        break;
    }
    if (st != TJPEG_OK) {
        return st;
    }
    // Any bytes left over after the fields and blocks make the group invalid.
    if (!rd.at_end()) {
        return refuse(TJPEG_ERR_LENGTH, "a group holds more than its fields and blocks");
    }
    return TJPEG_OK;
}

Coder_Status_t unpack_into(const File_Info_t* file, Tjpeg_AllData_t* r)
{
    Header h;
    if (scan_header(file->data, file->length, h) != TJPEG_OK) {
        return refuse(TJPEG_ERR_NOT_JPEG, "the file is not a JPEG");
    }
    std::vector<Chunk> chunks;
    Coder_Status_t st = collect_chunks(file->data, h, chunks);
    if (st == TJPEG_ERR_NO_DATA) {
        return refuse(st, "the file carries no radiometric segments");
    }
    if (st != TJPEG_OK) {
        return st;
    }
    size_t at = 0;
    for (const GroupLayout& L : kLayout) {
        // Groups must appear in kLayout order, each with at least one chunk.
        if (at >= chunks.size() || chunks[at].group != L.group) {
            return refuse(TJPEG_ERR_CORRUPT, "a group is missing");
        }
        const size_t first = at;
        uint64_t total = 0;
        for (; at < chunks.size() && chunks[at].group == L.group; ++at) {
            const Chunk& c = chunks[at];
            // Indices must run 0, 1, 2 from the group's first chunk, so a duplicate index 1 shows
            // up as 0, 1, 1 and fails at the third chunk; all chunks must repeat the first one's
            // count and stream length.
            if (c.index != at - first || c.count != chunks[first].count
                || c.stream_length != chunks[first].stream_length) {
                return refuse(TJPEG_ERR_CORRUPT, "a group's chunks are missing, duplicated or inconsistent");
            }
            total += c.size;
        }
        if (at - first != chunks[first].count) {
            return refuse(TJPEG_ERR_CORRUPT, "a group's last chunks are missing");
        }
        if (total != chunks[first].stream_length) {
            return refuse(TJPEG_ERR_LENGTH, "a group's chunks disagree with its stored length");
        }
        // The bytes counted above bound every read in read_group.
        ChunkReader rd(&chunks[first], at - first, total);
        st = read_group(rd, L, r);
        if (st != TJPEG_OK) {
            return st;
        }
    }
    if (at != chunks.size()) {
        return refuse(TJPEG_ERR_CORRUPT, "segments of an unknown group");
    }
    return TJPEG_OK;
}

} // namespace

void tjpeg_log_register(tjpeg_log_level_t level)
{
    g_log_level = level;
}

const char* tjpeg_coder_version()
{
    return "Thermiqa tjpeg coder 1.0 (image version 2)";
}

// Builds the whole plan, including the streams, so the length reported is exactly what
// tjpeg_coder_pack will check against and write.
Coder_Status_t tjpeg_coder_get_pack_size(
    const Tjpeg_AllData_t* record, const File_Info_t* jpeg, uint32_t* out_length)
{
    if (out_length == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null length");
    }
    *out_length = 0;
    PackPlan plan;
    const Coder_Status_t st = plan_pack(record, jpeg, plan);
    if (st == TJPEG_OK) {
        *out_length = static_cast<uint32_t>(plan.size);
    }
    return st;
}

Coder_Status_t tjpeg_coder_pack(
    const Tjpeg_AllData_t* record, const File_Info_t* jpeg, uint8_t* out, uint32_t out_capacity)
{
    if (out == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null output");
    }
    PackPlan plan;
    const Coder_Status_t st = plan_pack(record, jpeg, plan);
    if (st != TJPEG_OK) {
        return st;
    }
    if (out_capacity < plan.size) {
        return refuse(TJPEG_ERR_BUFFER, "the output buffer is smaller than the pack size");
    }
    // Output order: SOI, the leading APPn segments that are not ours, our groups, the remaining
    // segments that are not ours, then the scan verbatim.
    const uint8_t* in = jpeg->data;
    const std::vector<Segment>& segs = plan.header.segments;
    uint8_t* o = out;
    *o++ = 0xFF;
    *o++ = 0xD8;
    // Our segments go after the leading application segments (JFIF, Exif
    // and the like), which readers expect first; old ones of ours are dropped.
    size_t i = 0;
    // Stops at the first segment that is not APPn; i keeps its place for the second loop.
    for (; i < segs.size() && segs[i].marker >= 0xE0 && segs[i].marker <= 0xEF; ++i) {
        if (!segs[i].ours) {
            std::memcpy(o, in + segs[i].start, segs[i].end - segs[i].start);
            o += segs[i].end - segs[i].start;
        }
    }
    for (const GroupStream& gs : plan.streams) {
        o = write_group(gs, o);
    }
    for (; i < segs.size(); ++i) {
        if (!segs[i].ours) {
            std::memcpy(o, in + segs[i].start, segs[i].end - segs[i].start);
            o += segs[i].end - segs[i].start;
        }
    }
    // Copies from the first SOS to the end of the input, EOI included.
    std::memcpy(o, in + plan.header.sos, jpeg->length - plan.header.sos);
    o += jpeg->length - plan.header.sos;
    coder_log(1, "packed %u bytes", static_cast<unsigned>(o - out));
    // A mismatch would mean the plan and the writer disagree on the layout.
    return static_cast<uint64_t>(o - out) == plan.size ? TJPEG_OK
                                                       : refuse(TJPEG_ERR_CORRUPT, "pack size mismatch");
}

// Reports the version byte of the first segment of ours, without checking its CRC or its group.
Coder_Status_t tjpeg_coder_get_image_version(const File_Info_t* file, int* version)
{
    if (file == nullptr || version == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null file or version");
    }
    *version = 0;
    Header h;
    if (scan_header(file->data, file->length, h) != TJPEG_OK) {
        return TJPEG_ERR_NOT_JPEG;
    }
    for (const Segment& s : h.segments) {
        if (s.ours) {
            if (s.end - s.payload < kHeaderSize) {
                return TJPEG_ERR_CORRUPT;
            }
            *version = file->data[s.payload + 9];
            return TJPEG_OK;
        }
    }
    return TJPEG_ERR_NO_DATA;
}

// Only zeroes the record and checks that the file is a JPEG; nothing is read into the record.
Coder_Status_t tjpeg_coder_unpack_init(const File_Info_t* file, Tjpeg_AllData_t* record)
{
    if (file == nullptr || record == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null file or record");
    }
    std::memset(record, 0, sizeof(*record));
    Header h;
    if (scan_header(file->data, file->length, h) != TJPEG_OK) {
        return refuse(TJPEG_ERR_NOT_JPEG, "the file is not a JPEG");
    }
    return TJPEG_OK;
}

Coder_Status_t tjpeg_coder_unpack(const File_Info_t* file, Tjpeg_AllData_t* record)
{
    if (file == nullptr || record == nullptr) {
        return refuse(TJPEG_ERR_PARAM, "null file or record");
    }
    // Unpacks into a local copy, so *record is only written once everything succeeded, or zeroed
    // after a failure.
    Tjpeg_AllData_t r;
    std::memset(&r, 0, sizeof(r));
    const Coder_Status_t st = unpack_into(file, &r);
    if (st != TJPEG_OK) {
        // Frees whatever the failed unpack allocated before the record is cleared.
        tjpeg_coder_unpack_release(&r);
        std::memset(record, 0, sizeof(*record));
        return st;
    }
    std::memcpy(record, &r, sizeof(r));
    coder_log(1, "unpacked %u bytes", static_cast<unsigned>(file->length));
    return TJPEG_OK;
}

Coder_Status_t tjpeg_coder_unpack_release(Tjpeg_AllData_t* record)
{
    if (record == nullptr) {
        return TJPEG_ERR_PARAM;
    }
    // free ignores null pointers, so a partly filled record releases cleanly.
    std::free(record->ir_data);
    std::free(record->temp_data);
    std::free(record->vl_data);
    std::free(record->dist_table);
    std::free(record->nuc_t_table);
    TempMeasureNode* node = record->temp_measure_list;
    while (node != nullptr) {
        TempMeasureNode* next = node->next;
        std::free(node);
        node = next;
    }
    // Pointers and sizes are reset, so a second release frees nothing.
    record->ir_data = nullptr;
    record->temp_data = nullptr;
    record->vl_data = nullptr;
    record->dist_table = nullptr;
    record->nuc_t_table = nullptr;
    record->temp_measure_list = nullptr;
    record->ir.data_size = 0;
    record->temp.data_size = 0;
    record->vl.data_size = 0;
    record->dist_table_length = 0;
    record->nuc_t_table_length = 0;
    record->temp_measure_num = 0;
    return TJPEG_OK;
}

namespace tjpeg_format {

// Recomputes and stores the CRC of every segment of ours that is long enough to hold a header, and
// returns how many; a buffer that is not a JPEG gives 0.
int reseal_segments(uint8_t* file, size_t size)
{
    Header h;
    if (scan_header(file, size, h) != TJPEG_OK) {
        return 0;
    }
    int sealed = 0;
    for (const Segment& s : h.segments) {
        if (s.ours && s.end - s.payload >= kHeaderSize) {
            uint8_t* p = file + s.payload;
            uint32_t crc = crc32c(p, kCrcOffset);
            crc = crc32c(p + kHeaderSize, s.end - s.payload - kHeaderSize, crc);
            put_le32(p + kCrcOffset, crc);
            ++sealed;
        }
    }
    return sealed;
}

} // namespace tjpeg_format
