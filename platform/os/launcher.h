#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// Everything the program starts outside itself goes through here: other
// programs (installers, a restart) and files or folders opened with the
// desktop's default program. Tests put a recorder in its place.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool start_detached(const QString& program, const QStringList& arguments) = 0;
    virtual bool open_url(const QUrl& url) = 0;
};

// The launcher in use: the desktop's own unless a test set another.
Launcher& launcher();
// Replaces the launcher in use (not owned); null restores the desktop's.
void set_launcher(Launcher* replacement);

} // namespace platform
