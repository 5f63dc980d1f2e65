/*
 * Loads a streaming library at run time and resolves its simulator entry points into function
 * pointers once, in the constructor; one shared instance is reached through instance(). The other
 * methods pass keys, module numbers and buffers straight to those pointers and call them without
 * checking ok_, so callers must first confirm that every symbol resolved.
 */
#include "cmdsim.h"

#include <QPair>

#include <vector>

CmdSim& CmdSim::instance()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // construction thread-safe.
    static CmdSim sim;
    return sim;
}

CmdSim::CmdSim()
    : library_(QStringLiteral("qm310_asic_384_640/libthermstream"))
{
    // On a failed load the constructor returns before resolving anything, so ok_ is not set here.
    if (!library_.load()) {
        qWarning("cannot load the streaming library: %s", qPrintable(library_.errorString()));
        return;
    }
    value_ = reinterpret_cast<thermsim_cmd_value_fn>(library_.resolve("thermsim_cmd_value"));
    value_set_ = reinterpret_cast<thermsim_cmd_value_set_fn>(library_.resolve("thermsim_cmd_value_set"));
    bytes_ = reinterpret_cast<thermsim_cmd_bytes_fn>(library_.resolve("thermsim_cmd_bytes"));
    bytes_set_ = reinterpret_cast<thermsim_cmd_bytes_set_fn>(library_.resolve("thermsim_cmd_bytes_set"));
    write_log_ = reinterpret_cast<thermsim_cmd_write_log_fn>(library_.resolve("thermsim_cmd_write_log"));
    register_set_ = reinterpret_cast<thermsim_register_set_fn>(library_.resolve("thermsim_register_set"));
    last_read_
        = reinterpret_cast<thermsim_register_last_read_fn>(library_.resolve("thermsim_register_last_read"));
    ok_ = value_ && value_set_ && bytes_ && bytes_set_ && write_log_ && register_set_ && last_read_;
}

uint32_t CmdSim::value(const char* key, int module) const
{
    // The marker comes back unchanged if the library writes nothing to it.
    uint32_t value = 0xDEADBEEFu;
    value_(module, key, &value);
    return value;
}

void CmdSim::set_value(const char* key, uint32_t value, int module)
{
    value_set_(module, key, value);
}

QByteArray CmdSim::bytes(const char* key, int module) const
{
    // The first call, with no buffer and zero length, only asks for the size; a size of zero or
    // less gives an empty array.
    const int length = bytes_(module, key, nullptr, 0);
    if (length <= 0) {
        return QByteArray();
    }
    QByteArray data(length, '\0');
    bytes_(module, key, reinterpret_cast<uint8_t*>(data.data()), length);
    return data;
}

void CmdSim::set_bytes(const char* key, const QByteArray& data, int module)
{
    bytes_set_(module, key, reinterpret_cast<const uint8_t*>(data.constData()), data.size());
}

QList<thermsim_cmd_write_t> CmdSim::writes() const
{
    // The same two passes as bytes(): count first, then fill a vector of exactly that many
    // entries.
    const int count = write_log_(nullptr, 0);
    std::vector<thermsim_cmd_write_t> writes(static_cast<size_t>(count));
    write_log_(writes.data(), count);
    return QList<thermsim_cmd_write_t>(writes.begin(), writes.end());
}

void CmdSim::set_register(uint16_t reg_addr, const QByteArray& data)
{
    register_set_(reg_addr, reinterpret_cast<const uint8_t*>(data.constData()), data.size());
}

QPair<int, int> CmdSim::last_read() const
{
    uint16_t reg = 0;
    uint16_t length = 0;
    // A nonzero result from the library is reported as the pair (-1, -1).
    if (last_read_(&reg, &length) != 0) {
        return { -1, -1 };
    }
    return { reg, length };
}
