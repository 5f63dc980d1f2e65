#pragma once

#include <QString>

// What the program can tell of a video file before the player is given it.
// The player (GStreamer) opens its file on the GUI thread and cannot tell a
// damaged file from one whose codec is missing; FFmpeg can read the same
// containers and codecs, so a file that FFmpeg reads is whole, and a player
// that still fails on it lacks a codec.
namespace videocheck {

enum class Verdict {
    Playable, // whole as far as FFmpeg reads it; the player is given it
    NotAFile, // no regular file (a FIFO, a device, a folder) or unreadable
    Damaged, // no container, no video stream, or no picture decodes
};

// Reads the container and decodes the first picture of the best video
// stream. A stream whose codec FFmpeg does not know counts as playable: the
// player may know it, and else asks for the codec.
Verdict check(const QString& path);

} // namespace videocheck
