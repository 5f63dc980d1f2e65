#pragma once
// Test access to the command state of the simulated module inside the loaded
// streaming library (values, byte strings, the write recorder, registers).

#include "thermsim.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>

class CmdSim
{
public:
    static CmdSim& instance();

    bool ok() const { return ok_; }
    uint32_t value(const char* key, int module = 0) const;
    void set_value(const char* key, uint32_t value, int module = 0);
    QByteArray bytes(const char* key, int module = 0) const;
    void set_bytes(const char* key, const QByteArray& data, int module = 0);
    QList<thermsim_cmd_write_t> writes() const;
    void set_register(uint16_t reg_addr, const QByteArray& data);
    // The last I2C read as (register, length); (-1, -1) before any.
    QPair<int, int> last_read() const;

private:
    CmdSim();

    QLibrary library_;
    bool ok_ = false;
    thermsim_cmd_value_fn value_ = nullptr;
    thermsim_cmd_value_set_fn value_set_ = nullptr;
    thermsim_cmd_bytes_fn bytes_ = nullptr;
    thermsim_cmd_bytes_set_fn bytes_set_ = nullptr;
    thermsim_cmd_write_log_fn write_log_ = nullptr;
    thermsim_register_set_fn register_set_ = nullptr;
    thermsim_register_last_read_fn last_read_ = nullptr;
};
