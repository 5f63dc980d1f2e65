/*
 * Configures the heap first, then runs the application on main.qml.
 */
#include "application.h"
#include "heap.h"

#include <QUrl>

int main(int argc, char** argv)
{
    platform::configure_heap();
    return thermiqa::run_application(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
