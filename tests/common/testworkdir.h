#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace thermiqa_test {

// Makes a fresh temporary folder the working directory for the rest of the
// suite, with a copy of the staged run directory's data (camera module
// folders, tables) so the program finds what it looks for by relative path.
// The folder is removed when the returned object goes.
std::unique_ptr<QTemporaryDir> enter_temp_workdir();

// The staged run directory of this build.
QString staged_run_dir();

// Copies a folder tree; returns false when anything failed.
bool copy_tree(const QString& from, const QString& to);

} // namespace thermiqa_test
