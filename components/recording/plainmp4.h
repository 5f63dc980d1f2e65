#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A recording is written as a fragmented MP4, each fragment with an index of
// its own, so that a recording cut short still plays up to its last second.
// Such a file's header names no length and no creation time, and many
// readers (file managers, photo tools, players before they seek) take the
// video for one of 0 s. Once the recording is whole, it is copied, packet for
// packet, into a plain MP4 whose header holds the whole index, its length and
// its creation time, which then replaces the fragmented file.
namespace plainmp4 {

// `created` as the MP4 muxer's "creation_time" (ISO 8601, UTC).
QByteArray creation_time_text(const QDateTime& created);

// Rewrites the fragmented MP4 at `path` as a plain one created at
// `created`. The copy is written beside the video under the staging prefix
// of thermiqa::StagedFile (then six random characters and ".mp4") and
// locked until it has replaced the video: one that a crash left behind is
// no file of the user's and the clean-up removes it, one being written is
// left alone by the clean-up of any running instance. When anything fails
// (a read, a write, a full disk, the file replaced or removed meanwhile),
// the copy is removed and the fragmented file stays as it was: false, with
// the reason in the log.
bool rewrite(const QString& path, const QDateTime& created);

} // namespace plainmp4
