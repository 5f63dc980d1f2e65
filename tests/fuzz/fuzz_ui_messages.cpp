// Feeds the hub's dispatcher with messages whose values are of any kind and
// content, as a faulty or hostile front end could send them, while the
// simulated camera is open and streams (the suite runs in a copy of the run
// directory, where the camera libraries load), so that the camera's handlers
// and commands take them. Types that start programs, quit, wait for a camera
// or touch files are left out; every other handler must take any value
// without crashing. The seeds (corpus_ui, made by make_ui_seeds.py) are the
// messages the window really sends.
//
// One hub and camera serve the whole run, and no input waits. The hub takes
// no frames: with a frame's plane at hand every message brings the
// statistics over the whole frame up to date, which leaves a few dozen
// inputs a second; without it thousands run.
#include "centermodule.h"
#include "launcher.h"
#include "testworkdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class NoLauncher : public platform::Launcher
{
public:
    bool start_detached(const QString&, const QStringList&) override { return false; }
    bool open_url(const QUrl&) override { return false; }
};

const int kTypes[] = { 5, 7, 8, 9, 17, 18, 19, 20, 21, 33, 34, 35, 36, 38, 45, 63, 74, 75, 78, 79, 80, 81, 82,
    90, 91, 92, 103, 121, 124 };

const char* const kKeys[] = { "point", "line", "rect", "arc", "poly", "env", "del_point", "del_line",
    "del_rect", "del_arc", "del_poly", "record", "", "x" };

struct Reader
{
    const uint8_t* data;
    size_t size;
    uint8_t byte() { return size ? (--size, *data++) : 0; }
    int32_t number()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | byte();
        }
        return static_cast<int32_t>(v);
    }
    double real()
    {
        double d = 0;
        uint8_t raw[8];
        for (uint8_t& b : raw) {
            b = byte();
        }
        std::memcpy(&d, raw, sizeof(d));
        return d;
    }
    QString text()
    {
        const int length = byte() % 24;
        QByteArray bytes;
        for (int i = 0; i < length; ++i) {
            bytes.append(static_cast<char>(byte()));
        }
        return QString::fromUtf8(bytes);
    }
};

QVariant make_value(Reader& in, int depth)
{
    switch (in.byte() % (depth > 1 ? 6 : 8)) {
    case 0:
        return QVariant(in.number());
    case 1:
        return QVariant(in.real());
    case 2:
        return QVariant(in.text());
    case 3:
        return QVariant(static_cast<bool>(in.byte() & 1));
    case 4:
        return QVariant();
    case 5:
        return QVariant(QString::number(in.number()));
    case 6: {
        QVariantList list;
        const int count = in.byte() % 12;
        for (int i = 0; i < count; ++i) {
            list << make_value(in, depth + 1);
        }
        return list;
    }
    default: {
        QVariantMap map;
        const int count = in.byte() % 3;
        for (int i = 0; i < count; ++i) {
            map.insert(QString::fromLatin1(kKeys[in.byte() % (sizeof(kKeys) / sizeof(kKeys[0]))]),
                make_value(in, depth + 1));
        }
        return map;
    }
    }
}

std::unique_ptr<QTemporaryDir> g_dir;
CenterModule* g_hub = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static NoLauncher launcher;
    platform::set_launcher(&launcher);
    static QCoreApplication app(*argc, *argv);
    g_dir = thermiqa_test::enter_temp_workdir();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_hub = new CenterModule; // lives for the whole run
    if (g_hub->transfer().scan() < 1 || !g_hub->transfer().open(0) || !g_hub->transfer().stream_start()) {
        std::fprintf(stderr, "fuzz_ui_messages: the simulated camera does not stream in %s\n",
            qPrintable(QDir::currentPath()));
        std::abort();
    }
    // The hub goes before the leak check at exit: the record's shape list
    // sits at an unaligned offset of a packed record, where the checker
    // does not look for pointers.
    std::atexit([] {
        g_hub->preview_stop();
        delete g_hub;
        g_hub = nullptr;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What the last messages left queued (command results, replies) is
    // served first.
    QCoreApplication::processEvents();
    Reader in { data, size };
    const int messages = 1 + in.byte() % 8;
    for (int i = 0; i < messages && in.size > 0; ++i) {
        const int type = kTypes[in.byte() % (sizeof(kTypes) / sizeof(kTypes[0]))];
        g_hub->get_ui_interation()->slot_from_ui(
            static_cast<UiInteration::UiSigType_e>(type), make_value(in, 0));
    }
    return 0;
}
