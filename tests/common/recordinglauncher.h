#pragma once

#include "launcher.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace thermiqa_test {

// Stands in for the desktop: records the programs the program starts and
// the files it asks to have opened, and answers as told.
class RecordingLauncher : public platform::Launcher
{
public:
    bool start_detached(const QString& program, const QStringList& arguments) override
    {
        started << program;
        started_arguments << arguments;
        return start_result;
    }
    bool open_url(const QUrl& url) override
    {
        opened << url;
        return open_result;
    }

    QStringList started;
    QList<QStringList> started_arguments;
    QList<QUrl> opened;
    bool start_result = true;
    bool open_result = true; // false: a desktop without a program for the file
};

} // namespace thermiqa_test
