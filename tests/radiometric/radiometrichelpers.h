#pragma once

#include "tjpeg.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace radiometric_test {

// A record whose blocks, tables and nodes are its own malloc'ed buffers,
// released through the coder when it goes.
struct OwnedRecord
{
    Tjpeg_AllData_t r;
    OwnedRecord();
    ~OwnedRecord();
    OwnedRecord(const OwnedRecord&) = delete;
    OwnedRecord& operator=(const OwnedRecord&) = delete;
};

// Fills every scalar field with a recognisable pattern and attaches blocks
// of the given sizes, tables of the given entry counts and `nodes` shapes.
void fill_record(Tjpeg_AllData_t* r, size_t ir_bytes, size_t temp_bytes, size_t vl_bytes,
    uint32_t dist_entries, uint32_t nuc_entries, int nodes);

// Empty when equal; otherwise what differs. Compares every byte outside
// the pointer fields and every pointee.
QString record_difference(const Tjpeg_AllData_t& a, const Tjpeg_AllData_t& b);

// Writes a plain JPEG of a colourful test picture with Qt.
bool write_plain_jpeg(const QString& path, int width, int height);

QByteArray read_file(const QString& path);
bool write_file(const QString& path, const QByteArray& bytes);

// Runs a tool; returns its exit code (-1 when it did not run) with the
// standard output and error in `output`.
int run_tool(const QString& program, const QStringList& args, QByteArray* output);

// djpeg's decoding of a file as PPM/PGM, empty on failure.
QByteArray djpeg(const QString& path);

// Empty when exiftool -validate accepts the file with at most the minor
// warnings it gives for any private application segment of ours; else the
// report.
QString exiftool_validate_problems(const QString& path);

// Packs the record into the JPEG bytes through the coder; empty on failure.
QByteArray pack_bytes(const Tjpeg_AllData_t& r, const QByteArray& jpeg);

} // namespace radiometric_test
