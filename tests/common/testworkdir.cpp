#include "testworkdir.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace thermiqa_test {

QString staged_run_dir()
{
    return QStringLiteral(THERMIQA_RUN_DIR);
}

bool copy_tree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    bool ok = true;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir()) {
            ok = copy_tree(path, target) && ok;
        } else {
            QFile::remove(target);
            ok = QFile::copy(path, target) && ok;
        }
    }
    return ok;
}

namespace {

// Mesa's software driver is unloaded when the test's display connection
// closes, with allocations of its own still live. LeakSanitizer then reports
// them from an "unknown module", which no library suppression can name.
// Kept loaded, the driver's memory stays reachable and nothing is reported.
void keep_gl_driver_loaded()
{
    static const bool done = [] {
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

std::unique_ptr<QTemporaryDir> enter_temp_workdir()
{
    keep_gl_driver_loaded();
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) {
        qFatal("cannot create a temporary working directory");
    }
    const QDir run(staged_run_dir());
    const QStringList skip = { QStringLiteral("thermiqa"), QStringLiteral("logs") };
    for (const QFileInfo& entry : run.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (skip.contains(entry.fileName()) || entry.suffix() == QLatin1String("dmp")
            || entry.suffix() == QLatin1String("ini")) {
            continue;
        }
        const QString target = dir->path() + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            copy_tree(entry.filePath(), target);
        } else {
            QFile::copy(entry.filePath(), target);
        }
    }
    QDir::setCurrent(dir->path());
    return dir;
}

} // namespace thermiqa_test
