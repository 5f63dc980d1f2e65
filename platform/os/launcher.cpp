/*
 * Every launch goes through a replaceable Launcher: a file-static desktop implementation forwards
 * to QProcess and QDesktopServices, and one global pointer selects either it or a test's
 * replacement.
 */
#include "launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace platform {
namespace {

class DesktopLauncher : public Launcher
{
public:
    bool start_detached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }

    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopLauncher g_desktop;
Launcher* g_current = &g_desktop;

} // namespace

Launcher& launcher()
{
    return *g_current;
}

void set_launcher(Launcher* replacement)
{
    // Null restores the static desktop object, so launcher() never dereferences null.
    g_current = replacement ? replacement : &g_desktop;
}

} // namespace platform
