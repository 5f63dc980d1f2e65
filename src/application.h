#pragma once

#include <QUrl>

class QObject;

namespace thermiqa {

// The program's start-up, event loop and teardown with `main_url` as the main
// QML file; returns the event loop's exit code (-1 when the main file gave no
// root object).
int run_application(int argc, char** argv, const QUrl& main_url);

// Ends the event loop with -1 when the main QML file produced no root object.
void main_object_created(QObject* object, const QUrl& url);

// Writes the screen sizes to the debug output and returns physical desktop
// width over logical width (1.0 where unknown).
double screen_scale_ratio();

} // namespace thermiqa
