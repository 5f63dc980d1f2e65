// What a video's threads freed goes back to the system once the window's
// player lets the video go, for none or for the next video; the memory is
// measured, not the calls counted.
#include "heap.h"
#include "playermemory.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define THERMIQA_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define THERMIQA_OWN_ALLOCATOR 1
#endif
#endif

namespace {

constexpr int kThreads = 4;
constexpr size_t kBlock = 16 * 1024;
constexpr size_t kPerThread = 32 * 1024 * 1024;

// As a decoder's threads do: each fills its heap arena with small blocks
// and frees them when it ends, all but every eighth, so that the arena
// cannot shrink from its top and keeps the freed pages.
std::vector<void*> churn_threads()
{
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&kept, t] {
            std::vector<void*> blocks;
            for (size_t done = 0; done < kPerThread; done += kBlock) {
                auto* block = static_cast<char*>(std::malloc(kBlock));
                for (size_t i = 0; i < kBlock; i += 4096) {
                    block[i] = 1; // resident
                }
                blocks.push_back(block);
            }
            for (size_t i = 0; i < blocks.size(); ++i) {
                if (i % 8 == 0) {
                    kept[t].push_back(blocks[i]);
                } else {
                    std::free(blocks[i]);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<void*> all;
    for (const auto& some : kept) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

} // namespace

class TestPlayerMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void video_let_go_gives_its_memory_back_data();
    void video_let_go_gives_its_memory_back();
    void first_video_gives_nothing_back();
    void no_player_is_told();

private:
    std::unique_ptr<QObject> make_player();

    QTemporaryDir dir_;
    QQmlEngine engine_;
};

void TestPlayerMemory::initTestCase()
{
    QVERIFY(dir_.isValid());
}

std::unique_ptr<QObject> TestPlayerMemory::make_player()
{
    QQmlComponent component(&engine_);
    component.setData("import QtMultimedia 5.15\nMediaPlayer { autoPlay: false }", QUrl());
    std::unique_ptr<QObject> player(component.create());
    if (!player) {
        qWarning() << component.errors();
    }
    return player;
}

void TestPlayerMemory::video_let_go_gives_its_memory_back_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("for none") << QString();
    QTest::newRow("for the next video") << QStringLiteral("second.mp4");
}

void TestPlayerMemory::video_let_go_gives_its_memory_back()
{
#if defined(THERMIQA_OWN_ALLOCATOR)
    QSKIP("the sanitizer's allocator keeps what is freed in its own quarantine");
#endif
    QFETCH(QString, next);
    std::unique_ptr<QObject> player = make_player();
    QVERIFY(player);
    PlayerMemory memory;
    QVERIFY(memory.watch(player.get()));
    player->setProperty("source", QUrl::fromLocalFile(dir_.filePath(QStringLiteral("first.mp4"))));

    // What was kept free before is given back first, so that only the
    // video's threads' memory is measured.
    platform::release_free_heap();
    std::vector<void*> kept = churn_threads();
    const int64_t grown = platform::resident_bytes();
    const int64_t freed = int64_t(kThreads) * int64_t(kPerThread) * 7 / 8;

    player->setProperty("source", next.isEmpty() ? QUrl() : QUrl::fromLocalFile(dir_.filePath(next)));
    QCOMPARE(memory.releases(), 0); // not before the video's threads have ended
    QTRY_COMPARE_WITH_TIMEOUT(memory.releases(), 1, PlayerMemory::kSettleMs * 5);
    const int64_t after = platform::resident_bytes();
    for (void* block : kept) {
        std::free(block);
    }
    // Most of what the threads freed left the resident memory.
    QVERIFY2(memory.released_bytes() >= freed / 2,
        qPrintable(QStringLiteral("%1 of %2 bytes").arg(memory.released_bytes()).arg(freed)));
    QVERIFY2(grown - after >= freed / 2,
        qPrintable(QStringLiteral("resident %1 -> %2 bytes").arg(grown).arg(after)));
}

void TestPlayerMemory::first_video_gives_nothing_back()
{
    std::unique_ptr<QObject> player = make_player();
    QVERIFY(player);
    PlayerMemory memory;
    QVERIFY(memory.watch(player.get()));
    player->setProperty("source", QUrl::fromLocalFile(dir_.filePath(QStringLiteral("first.mp4"))));
    QTest::qWait(PlayerMemory::kSettleMs * 2);
    QCOMPARE(memory.releases(), 0);
}

void TestPlayerMemory::no_player_is_told()
{
    PlayerMemory memory;
    QObject other;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PlayerMemory .* is no video player to follow"));
    QVERIFY(!memory.watch(&other));
    QVERIFY(!memory.watch(nullptr));
}

QTEST_MAIN(TestPlayerMemory)
#include "tst_playermemory.moc"
