// The staged writer against Qt's QSaveFile: the time of writing one
// snapshot-sized file, new under a free name or in place of one. Both sync
// the file before they name it, so the disk's flush dominates; run under
// `strace -f -c` to count the calls each makes. THERMIQA_BENCH_DIR names the
// folder (default: a fresh one in the working folder).
#include "stagedfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About a packed 256 × 192 snapshot.
constexpr int kFileBytes = 128 * 1024;

const QByteArray& payload()
{
    // One 128 KiB buffer of a single repeated byte, built on first use and shared by every write
    // and by the read-back checks.
    static const QByteArray bytes(kFileBytes, 'j');
    return bytes;
}

QString bench_folder()
{
    // A static folder is shared by all four benchmarks and their repetitions. QTemporaryDir
    // replaces XXXXXX with a unique suffix and removes the folder and its files when it is
    // destroyed at exit.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        const QByteArray named = qgetenv("THERMIQA_BENCH_DIR");
        folder = std::make_unique<QTemporaryDir>(
            (named.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(named)) + "/bench_files_XXXXXX");
    }
    return folder->path();
}

bool reads_back(const QString& path)
{
    QFile file(path);
    // True only when the file opens and its whole content equals the payload byte for byte.
    return file.open(QIODevice::ReadOnly) && file.readAll() == payload();
}

bool write_staged(const QString& path, thermiqa::StagedFile::Commit mode)
{
    thermiqa::StagedFile file(path);
    // The && chain stops at the first failure, so a failed open or a short write never reaches
    // commit. The header states that the StagedFile destructor then removes the staging file.
    return file.open() && file.device().write(payload()) == payload().size() && file.commit(mode);
}

bool write_qsavefile(const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(payload()) == payload().size() && file.commit();
}

void BM_NewFile_StagedFile(benchmark::State& state)
{
    const QString folder = bench_folder();
    // Across repetitions too: a taken name is refused.
    static int index = 0;
    for (auto _ : state) {
        // Each iteration uses a fresh index, because a NewOnly commit is refused when the name is
        // already taken.
        const QString path = QStringLiteral("%1/Cap_staged_%2.jpg").arg(folder).arg(index++);
        if (!write_staged(path, thermiqa::StagedFile::Commit::NewOnly)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    // Only the first file is read back, as a sample check that the staged writes produced the
    // payload.
    if (!reads_back(QStringLiteral("%1/Cap_staged_0.jpg").arg(folder))) {
        state.SkipWithError("the file reads back otherwise");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_NewFile_QSaveFile(benchmark::State& state)
{
    const QString folder = bench_folder();
    // This counter is kept separate from the staged benchmark's counter, so each writer numbers
    // its own files from 0.
    static int index = 0;
    for (auto _ : state) {
        const QString path = QStringLiteral("%1/Cap_qsave_%2.jpg").arg(folder).arg(index++);
        if (!write_qsavefile(path)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    if (!reads_back(QStringLiteral("%1/Cap_qsave_0.jpg").arg(folder))) {
        state.SkipWithError("the file reads back otherwise");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_Replace_StagedFile(benchmark::State& state)
{
    // Every iteration writes to the same path. The first write creates the file and each later one
    // replaces it, which is the replacing case being timed.
    const QString path = bench_folder() + QStringLiteral("/saved_staged.jpg");
    for (auto _ : state) {
        if (!write_staged(path, thermiqa::StagedFile::Commit::Replace)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    if (!reads_back(path)) {
        state.SkipWithError("the file reads back otherwise");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_Replace_QSaveFile(benchmark::State& state)
{
    const QString path = bench_folder() + QStringLiteral("/saved_qsave.jpg");
    for (auto _ : state) {
        if (!write_qsavefile(path)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    if (!reads_back(path)) {
        state.SkipWithError("the file reads back otherwise");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// The fixed count of 200 iterations makes the new-file benchmarks create a known number of files
// and lets the four timings compare equal amounts of work.
BENCHMARK(BM_NewFile_StagedFile)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewFile_QSaveFile)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replace_StagedFile)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replace_QSaveFile)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
