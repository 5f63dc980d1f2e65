#pragma once

// Constants of the segment layout (FORMAT.md) and its checksum, shared by
// the coder and by the tools that build damaged files on purpose.

#include <cstddef>
#include <cstdint>

namespace tjpeg_format {

constexpr uint8_t kIdent[9] = { 'T', 'H', 'E', 'R', 'M', 'I', 'Q', 'A', 0 };
constexpr uint8_t kImageVersion = 2;

// Segment payload after the two length bytes:
//   0  9  identifier "THERMIQA\0"
//   9  1  image version
//  10  1  group (the APPn number: 2, 4 .. 9)
//  11  1  flags, 0
//  12  2  chunk index (little-endian)
//  14  2  chunk count
//  16  4  length of the group's whole stream
//  20  4  CRC-32C over bytes 0..19 and the chunk's data
//  24  .. chunk data
constexpr size_t kHeaderSize = 24;
constexpr size_t kCrcOffset = 20;
constexpr size_t kMaxSegmentLength = 65535; // the length field, itself included
constexpr size_t kMaxChunkData = kMaxSegmentLength - 2 - kHeaderSize;

constexpr uint8_t kGroups[7] = { 2, 4, 5, 6, 7, 8, 9 };

uint32_t crc32c(const uint8_t* data, size_t size, uint32_t crc = 0);

// Recomputes the checksum of every segment of ours in a JPEG's header, in
// place; used to build test files with edited contents. Returns how many
// segments it sealed.
int reseal_segments(uint8_t* file, size_t size);

} // namespace tjpeg_format
