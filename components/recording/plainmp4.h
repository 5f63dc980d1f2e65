#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A recording is written as a fragmented MP4, each fragment with an index of
// its own, so that a recording cut short still plays up to its last second.
// Such a file's header (its creation time aside) names no length and no
// frames, and many readers (file managers, photo tools, players before they
// seek) take the video for one of 0 s. Once the recording is whole, it is
// copied, packet for packet, into a plain MP4 with one index of every frame,
// its length and its creation time; that index stands at the end of the
// file, after the frames (the copy is not rearranged for a fast start). The
// copy then replaces the fragmented file.
namespace plainmp4 {

// `created` as the MP4 muxer's "creation_time" (ISO 8601, UTC).
QByteArray creation_time_text(const QDateTime& created);

// Rewrites the fragmented MP4 at `path` as a plain one created at
// `created`. The copy is written through thermiqa::StagedFile beside the
// video and synced before it takes the video's place, only while the video
// is still the file it was (StagedFile::commit_over). When anything fails
// (a read, a write, a full disk, the file replaced or removed meanwhile),
// the copy is removed and the fragmented file stays as it was: false, with
// the reason in the log.
bool rewrite(const QString& path, const QDateTime& created);

} // namespace plainmp4
