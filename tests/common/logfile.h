#pragma once

#include <QByteArray>
#include <QString>

namespace thermiqa_test {

// The program's log file, relative to its working directory.
constexpr char kLogFile[] = "logs/rotating-log.txt";

// All of the log file in the working directory (or in `dir`); empty when
// there is none.
QByteArray log_content();
QByteArray log_content(const QString& dir);
// Its size now, to read later what was written after it (log_since).
qint64 log_size();
QByteArray log_since(qint64 offset);

} // namespace thermiqa_test
