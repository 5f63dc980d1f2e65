#pragma once
// The test process's own memory, for suites that show that a long stream of
// outside data leaves it flat.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

namespace thermiqa_test {

// Resident memory in KiB, from the kernel's count (-1 when unreadable).
inline qint64 resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// What a growth bound must allow beside the program's own use: under
// AddressSanitizer freed blocks stay resident in its quarantine (256 MiB by
// default) and every block carries red zones.
inline qint64 sanitizer_slack_kib()
{
#if defined(__SANITIZE_ADDRESS__)
    return 320 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 320 * 1024;
#else
    return 0;
#endif
#else
    return 0;
#endif
}

} // namespace thermiqa_test
