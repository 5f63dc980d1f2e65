/*
 * Reads the program's log file by its relative path, from the start or from a byte offset:
 * log_size takes a mark, and log_since later returns only what was appended after it. A file that
 * cannot be opened or seeked reads as empty.
 */
#include "logfile.h"

#include <QDir>
#include <QFile>

namespace thermiqa_test {

namespace {

QByteArray read_from(const QString& path, qint64 offset)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset)) {
        return QByteArray();
    }
    return log.readAll();
}

} // namespace

QByteArray log_content()
{
    return read_from(QString::fromLatin1(kLogFile), 0);
}

QByteArray log_content(const QString& dir)
{
    return read_from(QDir(dir).filePath(QString::fromLatin1(kLogFile)), 0);
}

qint64 log_size()
{
    const QFile log(QString::fromLatin1(kLogFile));
    return log.exists() ? log.size() : 0;
}

QByteArray log_since(qint64 offset)
{
    return read_from(QString::fromLatin1(kLogFile), offset);
}

} // namespace thermiqa_test
