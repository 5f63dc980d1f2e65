// Fuzzes the radiometric file reader. The first input byte chooses whether
// our segments' checksums are sealed anew, so that mutations reach the
// checks behind the checksum; a file that reads back is packed again and
// must read back to the same record.

#include "logger.h"
#include "tjpeg.h"
#include "tjpeg_format.h"
#include "tjpegunpacker.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

bool same_record(const Tjpeg_AllData_t& a, const Tjpeg_AllData_t& b)
{
    const size_t pointers[] = { 80, 88, 96, 336, 348, 398 };
    const auto* pa = reinterpret_cast<const uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const uint8_t*>(&b);
    for (size_t i = 0; i < sizeof(a); ++i) {
        bool in_pointer = false;
        for (size_t p : pointers) {
            in_pointer = in_pointer || (i >= p && i < p + 8);
        }
        if (!in_pointer && pa[i] != pb[i]) {
            return false;
        }
    }
    return (a.ir.data_size == 0 || std::memcmp(a.ir_data, b.ir_data, a.ir.data_size) == 0)
        && (a.temp.data_size == 0 || std::memcmp(a.temp_data, b.temp_data, a.temp.data_size) == 0)
        && (a.vl.data_size == 0 || std::memcmp(a.vl_data, b.vl_data, a.vl.data_size) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TjpegUnpacker* unpacker = [] {
        qInstallMessageHandler(quiet);
        Logger::instance().set_level(6); // off: refusals are the normal case here
        auto* u = new TjpegUnpacker(); // lives for the whole run
        tjpeg_log_register(-1);
        return u;
    }();
    if (size < 1) {
        return 0;
    }
    std::vector<uint8_t> file(data + 1, data + size);
    if ((data[0] & 1u) != 0) {
        tjpeg_format::reseal_segments(file.data(), file.size());
    }
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    if (file.empty() || unpacker->unpack_data(file.data(), file.size(), &record) != 0) {
        return 0;
    }
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    in.data = file.data();
    in.length = static_cast<uint32_t>(file.size());
    uint32_t packed_size = 0;
    if (tjpeg_coder_get_pack_size(&record, &in, &packed_size) == TJPEG_OK) {
        std::vector<uint8_t> packed(packed_size);
        if (tjpeg_coder_pack(&record, &in, packed.data(), packed_size) != TJPEG_OK) {
            std::abort();
        }
        Tjpeg_AllData_t again;
        std::memset(&again, 0, sizeof(again));
        if (unpacker->unpack_data(packed.data(), packed.size(), &again) != 0 || !same_record(record, again)) {
            std::abort();
        }
        unpacker->unpack_release(&again);
    }
    unpacker->unpack_release(&record);
    return 0;
}
