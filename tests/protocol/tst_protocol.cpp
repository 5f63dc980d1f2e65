// The protocol table (docs/ui_protocol.md) and the sources agree: every
// message has its row under its number, every message the hub serves or
// sends and every message the window sends or serves is written with that
// direction, and a message written as reserved is used nowhere.
#include "uiinteration.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Root of the program's sources. Every path is built from it, and a path made relative drops its
// first kRoot.size() + 1 characters, the root and its slash.
const QString kRoot = QStringLiteral(THERMIQA_SOURCE_DIR);

QString read_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file reads as empty text. initTestCase fails on an empty table; elsewhere
        // such a file simply matches nothing.
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// The program's own sources below the given folders, tests left out.
QStringList sources(const QStringList& folders, const QStringList& patterns)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(
            kRoot + QLatin1Char('/') + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
    }
    return files;
}

// Every name the pattern's first group catches, with the file it stands in.
QMap<QString, QString> names_matching(const QStringList& files, const QRegularExpression& pattern)
{
    QMap<QString, QString> found;
    for (const QString& path : files) {
        QRegularExpressionMatchIterator it = pattern.globalMatch(read_file(path));
        while (it.hasNext()) {
            // A name found in several files keeps only the last file's path. For a root of "/a/b",
            // "/a/b/src/x.cpp" is kept as "src/x.cpp".
            found.insert(it.next().captured(1), path.mid(kRoot.size() + 1));
        }
    }
    return found;
}

} // namespace

class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString table = read_file(kRoot + QStringLiteral("/docs/ui_protocol.md"));
        QVERIFY2(!table.isEmpty(), "docs/ui_protocol.md cannot be read");
        // A row such as "| 7 | `UI_X` | U |" gives number 7, name UI_X and direction U.
        // MultilineOption lets ^ match at each line's start, so rows are found all through the
        // table.
        const QRegularExpression row(QStringLiteral("^\\| (\\d+) \\| `(\\w+)` \\| (U|C|B|reserved) \\|"),
            QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator it = row.globalMatch(table);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(2);
            // A name under two rows fails here rather than letting the later row overwrite the
            // first.
            QVERIFY2(!direction_.contains(name), qPrintable(name + QStringLiteral(" has two rows")));
            direction_.insert(name, m.captured(3));
            number_.insert(name, m.captured(1).toInt());
        }
        cpp_ = sources({ QStringLiteral("src"), QStringLiteral("components") }, { QStringLiteral("*.cpp") });
        qml_ = sources({ QStringLiteral("ui") }, { QStringLiteral("*.qml"), QStringLiteral("*.js") });
        // main.qml lies at the root, outside ui, so it is added by hand.
        qml_ << kRoot + QStringLiteral("/main.qml");
        QVERIFY(cpp_.size() > 10);
        QVERIFY(qml_.size() > 10);
    }

    // One row for each value, under the value's own number.
    void every_message_has_its_row()
    {
        const QMetaEnum types = QMetaEnum::fromType<UiInteration::UiSigType_e>();
        // The key count is fixed, so adding or removing a value fails until this count is changed
        // with it.
        QCOMPARE(types.keyCount(), 125);
        for (int i = 0; i < types.keyCount(); ++i) {
            const QString name = QString::fromLatin1(types.key(i));
            QVERIFY2(direction_.contains(name), qPrintable(name + QStringLiteral(" is not written down")));
            QCOMPARE(number_.value(name), types.value(i));
        }
        // Each value has a row and names are unique, so equal sizes leave the table no rows beyond
        // the enumeration.
        QCOMPARE(direction_.size(), types.keyCount());
    }

    void directions_match_the_sources_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("directions");
        QTest::addColumn<bool>("core");
        // U marks a message the hub serves and the window sends, C one the hub sends and the
        // window serves, and B both. The C++ patterns use "::" and the QML ones ".", and core
        // picks the C++ or QML file list.
        QTest::newRow("served by the hub")
            << QStringLiteral("case\\s+UiInteration::(UI_\\w+)\\s*:") << "UB" << true;
        QTest::newRow("sent by the hub")
            << QStringLiteral("send_to_ui\\(\\s*UiInteration::(UI_\\w+)") << "CB" << true;
        QTest::newRow("sent by the window")
            << QStringLiteral("slot_from_ui\\(\\s*UiInteration\\.(UI_\\w+)") << "UB" << false;
        QTest::newRow("served by the window")
            << QStringLiteral("case\\s+UiInteration\\.(UI_\\w+)\\s*:") << "CB" << false;
    }

    void directions_match_the_sources()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, directions);
        QFETCH(bool, core);
        const QMap<QString, QString> found = names_matching(core ? cpp_ : qml_, QRegularExpression(pattern));
        // Each pattern must catch something, so one that stops matching the sources cannot pass
        // unnoticed.
        QVERIFY(!found.isEmpty());
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const QString written = direction_.value(it.key());
            // A name with no row gives an empty string and "reserved" has seven letters, so both
            // fail. Only a single letter listed in directions passes.
            QVERIFY2(written.size() == 1 && directions.contains(written),
                qPrintable(
                    QStringLiteral("%1 (%2) is written as \"%3\"").arg(it.key(), it.value(), written)));
        }
    }

    // A reserved number is named by no source but the enumeration itself.
    void reserved_messages_are_used_nowhere()
    {
        QStringList reserved;
        for (auto it = direction_.cbegin(); it != direction_.cend(); ++it) {
            if (it.value() == QLatin1String("reserved")) {
                reserved << it.key();
            }
        }
        // The table must keep more than 40 reserved rows.
        QVERIFY(reserved.size() > 40);
        const QStringList files = cpp_ + qml_
            + sources({ QStringLiteral("src") }, { QStringLiteral("*.h") }).filter(QStringLiteral(".h"));
        for (const QString& path : files) {
            // The enumeration's own header names every value, reserved ones too, so it is skipped.
            if (path.endsWith(QLatin1String("/uiinteration.h"))) {
                continue;
            }
            const QString text = read_file(path);
            for (const QString& name : reserved) {
                // The word boundaries keep UI_X from matching inside a longer name such as UI_X2.
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))),
                    qPrintable(QStringLiteral("%1 is reserved but %2 names it")
                                   .arg(name, path.mid(kRoot.size() + 1))));
            }
        }
    }

private:
    QMap<QString, QString> direction_;
    QMap<QString, int> number_;
    QStringList cpp_;
    QStringList qml_;
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
