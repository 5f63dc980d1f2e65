#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class CenterModule;
class QObject;
class QQmlApplicationEngine;

namespace thermiqa {

// The program's start-up, event loop and teardown with `main_url` as the main
// QML file; returns the event loop's exit code (-1 when the main file gave no
// root object).
int run_application(int argc, char** argv, const QUrl& main_url);

// What follows the event loop: returns `exit_code` for the normal teardown,
// or, while a camera command still runs, ends the process at once with it.
// The camera libraries cannot abandon a call, and releasing the camera under
// a running command is what must not happen; the system frees the device.
// A pending restart still starts the new copy first.
int end_application(CenterModule& hub, int exit_code);

// Registers the QML types and enumerations the front end imports, and sets
// the program version it shows (Qt.application.version).
void register_qml_types();

// Publishes the hub's picture objects, their image providers (the engine
// owns those from here on) and the relay to the engine's root context.
// It also warns when the window's settings file cannot be used.
void publish_to_qml(QQmlApplicationEngine& engine, CenterModule& hub);

// Warns when the window's settings file is there but no file (a folder of
// that name): the window then keeps nothing from one run to the next.
void warn_unusable_window_settings();

// A window's settings file that cannot be read (refused, malformed, or no
// text) is renamed beside itself ("ui_settings.ini.unreadable", numbered
// where that is taken), so that the window starts with its defaults and
// nothing of the old file is lost. Returns the name it was kept under, or
// empty when the file was readable or absent.
QString set_aside_unreadable_window_settings();

// Ends the event loop with -1 when the main QML file produced no root object.
void main_object_created(QObject* object, const QUrl& url);

// A restart of the program (after a language switch) with these arguments,
// started only once this copy has torn down: its window settings written and
// the camera released, so the new copy reads and owns them alone.
void request_restart(const QStringList& arguments);
bool restart_pending();
// Starts the requested restart, if any, and forgets it; true when one was
// started.
bool start_pending_restart();

// Writes the screen sizes to the debug output and returns physical desktop
// width over logical width (1.0 where unknown).
double screen_scale_ratio();

} // namespace thermiqa
