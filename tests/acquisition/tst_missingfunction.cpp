// A camera library that lacks one function: the call that needs it reports
// "function is null: " with its name and fails; everything before it works.
// Each library variant runs in a process and working directory of its own
// (THERMIQA_TEST_VARIANT: the variant's folder, THERMIQA_TEST_MISSING: the
// missing function, THERMIQA_TEST_FAILS: the step that fails, or "none").
// Without a variant the whole life cycle runs on the complete libraries.

#include "testworkdir.h"
#include "transfer.h"

#include <QtTest>

#include <memory>
#include <vector>

class TestMissingFunction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void life_cycle();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestMissingFunction::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    const QString variant = qEnvironmentVariable("THERMIQA_TEST_VARIANT");
    if (!variant.isEmpty()) {
        QVERIFY(thermiqa_test::copy_tree(variant, QDir::currentPath()));
    }
}

void TestMissingFunction::life_cycle()
{
    const QByteArray missing = qgetenv("THERMIQA_TEST_MISSING");
    const QString fails = qEnvironmentVariable("THERMIQA_TEST_FAILS", QStringLiteral("none"));
    if (!missing.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, QByteArray("function is null: " + missing).constData());
    }
    Transfer transfer;
    std::vector<uint8_t> image;
    std::vector<uint16_t> temp;
    const QStringList steps = { "log", "scan", "open", "start", "get", "stop", "close" };
    for (const QString& step : steps) {
        bool ok = false;
        if (step == QLatin1String("log")) {
            ok = transfer.log_level_set(1);
        } else if (step == QLatin1String("scan")) {
            ok = transfer.scan() == 1;
        } else if (step == QLatin1String("open")) {
            ok = transfer.open(0);
        } else if (step == QLatin1String("start")) {
            ok = transfer.stream_start();
            if (ok) {
                image.resize(transfer.image_frame_size());
                temp.resize(transfer.temp_plane_size() / 2);
            }
        } else if (step == QLatin1String("get")) {
            ok = transfer.stream_get(image.data(), temp.data());
        } else if (step == QLatin1String("stop")) {
            ok = transfer.stream_stop();
        } else {
            ok = transfer.close();
        }
        QVERIFY2(ok == (step != fails), qPrintable(step));
        if (step == fails) {
            break;
        }
    }
}

QTEST_GUILESS_MAIN(TestMissingFunction)
#include "tst_missingfunction.moc"
