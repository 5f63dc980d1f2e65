#pragma once

// Reads a workbook back with the independent reader (read_xlsx.py: Python's
// zipfile and XML parser) and returns what it found; empty on failure. The
// suite defines PYTHON3 and READ_XLSX_PY.
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace thermiqa_test {

inline QJsonObject read_xlsx(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(PYTHON3), { QStringLiteral(READ_XLSX_PY), path });
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

} // namespace thermiqa_test
