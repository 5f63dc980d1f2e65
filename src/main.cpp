#include "application.h"

#include <QUrl>

int main(int argc, char** argv)
{
    return thermiqa::run_application(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
