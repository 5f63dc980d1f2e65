// The palette library and selector: the entries each palette is known by,
// the grey ramps, the variants' derivations, refusals that write nothing,
// and the front end's palette pictures against the tables.
#include "builtin_palette.h"
#include "paletteselector.h"
#include "testworkdir.h"

#include <QImage>
#include <QtTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

using rgb_t = std::array<int, 3>;

// Returns entry i of the palette named by code as three ints, read from bytes 3i, 3i + 1 and 3i +
// 2 of its table. For example, i = 64 reads bytes 192 to 194. The tests pass i only in 0..255.
rgb_t entry(const char* code, int i)
{
    const uint8_t* table = builtin_palette_table.at(code);
    return { table[3 * i], table[3 * i + 1], table[3 * i + 2] };
}

} // namespace

// Registers rgb_t with Qt's meta-type system so it can sit inside the QVector column of the
// data-driven entry test.
Q_DECLARE_METATYPE(rgb_t)

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    // Every test runs inside a temporary working directory, which workdir_ keeps alive until the
    // test object is destroyed.
    void initTestCase()
    {
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(workdir_);
        PaletteSelector selector; // fills the library
    }

    void library_holds_all_codes()
    {
        // Filling the library a second time must leave the size at 33.
        builtin_palettes_init(); // a repeated fill changes nothing
        // 33 matches the list below one for one, so the library holds these codes and no others.
        QCOMPARE(builtin_palette_table.size(), size_t(33));
        for (const char* code : { "YP0100", "YP0103", "YP0200", "YP0203", "YP0204", "YP0300", "YP0301",
                 "YP0303", "YP0304", "YP0400", "YP0401", "YP0402", "YP0500", "YP0501", "YP0502", "YP0503",
                 "YP0506", "YP0600", "YP0601", "YP0700", "YP0800", "YP0900", "YP0901", "YP1000", "YP1100",
                 "YP1200", "YP1201", "YP1204", "YP1205", "YP1300", "YP1303", "YP1304", "YP1400" }) {
            // A count of 1 means the code is present. The code itself is the failure message.
            QVERIFY2(builtin_palette_table.count(code) == 1, code);
        }
    }

    void telling_entries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVector<rgb_t>>("entries"); // at 0, 64, 128, 192, 255
        QTest::newRow("Ironbow") << "YP0300"
                                 << QVector<rgb_t> { { 0, 0, 39 }, { 88, 11, 165 }, { 225, 66, 37 },
                                        { 249, 187, 0 }, { 254, 255, 195 } };
        QTest::newRow("RedHot") << "YP0400"
                                << QVector<rgb_t> { { 0, 0, 0 }, { 72, 72, 72 }, { 145, 145, 145 },
                                       { 217, 217, 217 }, { 254, 0, 0 } };
        QTest::newRow("Rainbow") << "YP0500"
                                 << QVector<rgb_t> { { 60, 0, 60 }, { 15, 103, 153 }, { 178, 237, 59 },
                                        { 227, 157, 1 }, { 254, 0, 0 } };
        QTest::newRow("Jungle") << "YP0600"
                                << QVector<rgb_t> { { 0, 10, 0 }, { 0, 84, 105 }, { 84, 240, 105 },
                                       { 251, 197, 10 }, { 255, 3, 0 } };
        QTest::newRow("Aurora") << "YP0700"
                                << QVector<rgb_t> { { 0, 0, 0 }, { 64, 39, 205 }, { 29, 194, 152 },
                                       { 236, 38, 1 }, { 255, 255, 255 } };
        QTest::newRow("City") << "YP0800"
                              << QVector<rgb_t> { { 0, 0, 254 }, { 31, 148, 243 }, { 109, 177, 138 },
                                     { 250, 120, 44 }, { 255, 255, 255 } };
        QTest::newRow("Night") << "YP0900"
                               << QVector<rgb_t> { { 0, 0, 0 }, { 7, 30, 0 }, { 25, 78, 0 }, { 65, 156, 1 },
                                      { 180, 255, 220 } };
        QTest::newRow("Sepia") << "YP1000"
                               << QVector<rgb_t> { { 0, 0, 0 }, { 86, 9, 1 }, { 143, 59, 0 }, { 196, 144, 0 },
                                      { 255, 230, 60 } };
        QTest::newRow("Lava") << "YP1100"
                              << QVector<rgb_t> { { 0, 0, 0 }, { 174, 0, 0 }, { 249, 96, 0 },
                                     { 252, 207, 40 }, { 254, 255, 249 } };
    }

    void telling_entries()
    {
        QFETCH(QString, code);
        QFETCH(QVector<rgb_t>, entries);
        // The samples are both ends and the quarter marks of the 256-entry table.
        const int at[] = { 0, 64, 128, 192, 255 };
        for (int k = 0; k < 5; ++k) {
            // The code goes back to Latin-1 on each pass because entry() takes a C string.
            QCOMPARE(entry(code.toLatin1().constData(), at[k]), entries[k]);
        }
    }

    void grey_ramps()
    {
        // YP0100 is the identity ramp and YP0200 is its mirror, so index 64 gives 64 in each
        // channel for the first and 191 for the second.
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(entry("YP0100", i), (rgb_t { i, i, i }));
            QCOMPARE(entry("YP0200", i), (rgb_t { 255 - i, 255 - i, 255 - i }));
        }
    }

    void red_hot_is_grey_up_to_199()
    {
        // Starting at -1 lets the first entry, even 0, pass the non-decreasing check.
        int last = -1;
        for (int i = 0; i < 200; ++i) {
            const rgb_t e = entry("YP0400", i);
            QCOMPARE(e[1], e[0]);
            QCOMPARE(e[2], e[0]);
            QVERIFY(e[0] >= last);
            last = e[0];
        }
        // After the loop, last holds entry 199, which must be exactly 224.
        QCOMPARE(last, 224);
        // Then through pink (red ahead of green and blue) to pure red.
        const rgb_t pink = entry("YP0400", 228);
        // At 228 red leads, but green is still above zero, so the climb to pure red does not drop
        // green at once.
        QVERIFY(pink[0] > pink[1] && pink[0] > pink[2] && pink[1] > 0);
    }

    // Each variant follows its documented derivation from the base.
    void variants_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : { "YP0103", "YP0203", "YP0204", "YP0301", "YP0303", "YP0304", "YP0401",
                 "YP0402", "YP0501", "YP0502", "YP0503", "YP0506", "YP0601", "YP0901", "YP1201", "YP1204",
                 "YP1205", "YP1303", "YP1304" }) {
            QTest::newRow(code) << QString(code);
        }
    }

    void variants()
    {
        QFETCH(QString, code);
        const QByteArray c = code.toLatin1();
        // The base is the code with its last two digits replaced by 00, and kind is those two
        // digits. For example, "YP0503" gives base "YP0500" and kind 3.
        const QByteArray base = c.left(4) + "00";
        const int kind = c.mid(4).toInt();
        for (int i = 0; i < 256; ++i) {
            rgb_t expected {};
            switch (kind) {
            case 1:
                // Kind 1 reverses the base, so entry i is base entry 255 - i.
                expected = entry(base, 255 - i);
                break;
            case 2: {
                const double x = i / 255.0;
                // Kind 2 reads the base through the curve 3x² - 2x³. For example, i = 64 gives x ≈
                // 0.251, the curve gives ≈ 0.1574, and 255 × 0.1574 ≈ 40.1 rounds to base entry
                // 40.
                expected = entry(base, int(std::lround(255.0 * (3 * x * x - 2 * x * x * x))));
                break;
            }
            case 6:
                // Kind 6 cuts the ramp into 16 bands of 16, each taking its band's middle base
                // entry. For example, i = 37 gives 2 × 16 + 8 = 40.
                expected = entry(base, (i / 16) * 16 + 8);
                break;
            // Kinds 3, 4 and 5 copy the base and then mark the ends. Entries from 240 up become
            // pure red except for kind 4, and entries below 16 become pure blue except for kind 3,
            // so kind 5 gets both.
            default:
                expected = entry(base, i);
                if (kind != 4 && i >= 240) {
                    expected = { 255, 0, 0 };
                }
                if (kind != 3 && i < 16) {
                    expected = { 0, 0, 255 };
                }
            }
            QCOMPARE(entry(c, i), expected);
        }
    }

    void apply_refusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown") << "YP9999" << -2;
        QTest::newRow("five characters") << "YP010" << -1;
        QTest::newRow("seven characters") << "YP01000" << -1;
        QTest::newRow("other prefix") << "XP0100" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void apply_refusals()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        // The output is prefilled with 0xA5, so any byte a refused call writes shows up as a
        // difference.
        const uint8_t grey[2] = { 0, 255 };
        std::vector<uint8_t> out(6, 0xA5);
        // A well-formed but unknown code gives -2. A malformed code (wrong length, wrong prefix or
        // empty) gives -1.
        QCOMPARE(builtin_palette_apply(code.toStdString(), 2, grey, out.data()), result);
        QCOMPARE(out, std::vector<uint8_t>(6, 0xA5));
    }

    void apply_colours_each_pixel()
    {
        // Each grey byte becomes three output bytes. YP0200 inverts, so 0, 255 and 64 become 255,
        // 0 and 191.
        const uint8_t grey[3] = { 0, 255, 64 };
        std::vector<uint8_t> out(9, 0);
        QCOMPARE(builtin_palette_apply("YP0200", 3, grey, out.data()), 0);
        QCOMPARE(out, (std::vector<uint8_t> { 255, 255, 255, 0, 0, 0, 191, 191, 191 }));
        // grey + 2 passes the single value 64, whose colour must be Ironbow's sample at 64 (88,
        // 11, 165).
        QCOMPARE(builtin_palette_apply("YP0300", 1, grey + 2, out.data()), 0);
        QCOMPARE(out[0], uint8_t(88));
        QCOMPARE(out[2], uint8_t(165));
        // A negative pixel count is refused with -1.
        QCOMPARE(builtin_palette_apply("YP0300", -1, grey, out.data()), -1);
    }

    void selector()
    {
        PaletteSelector selector;
        // A fresh selector starts on white hot, code YP0100.
        QCOMPARE(selector.get(), PALETTE_WHITE_HOT);
        QCOMPARE(selector.code(), QStringLiteral("YP0100"));
        QVERIFY(selector.set(1100));
        // The code is YP followed by the mode number padded to four digits.
        QCOMPARE(selector.code(), QStringLiteral("YP1100"));
        // None of these numbers is a mode. Each one logs exactly one critical message and is
        // refused.
        for (int wrong : { 150, 0, 1200, -100 }) {
            QTest::ignoreMessage(QtCriticalMsg, "color mode unsupported!");
            QVERIFY(!selector.set(wrong));
        }
        // The refusals leave the last accepted mode, Lava, in place.
        QCOMPARE(selector.get(), PALETTE_LAVA);
        QVERIFY(selector.set(300));
        const uint8_t grey[1] = { 128 };
        uint8_t out[3] = { 0, 0, 0 };
        // With Ironbow set, grey 128 must give Ironbow's table entry at 128.
        QVERIFY(selector.apply(grey, 1, out));
        QCOMPARE((rgb_t { out[0], out[1], out[2] }), (rgb_t { 225, 66, 37 }));
        // A null input is refused with false.
        QVERIFY(!selector.apply(nullptr, 1, out));
        // The mode enum can travel in a QVariant and come back unchanged.
        QVariant carried = QVariant::fromValue(PALETTE_RAINBOW);
        QCOMPARE(carried.value<palette_mode_e>(), PALETTE_RAINBOW);
    }

    // The menu pictures are made from the same tables: entry i is column i.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        const char* names[] = { "WhiteHot", "BlackHot", "Ironbow", "RedHot", "Rainbow", "Jungle", "Aurora",
            "City", "Night", "Sepia", "Lava" };
        for (int k = 0; k < 11; ++k) {
            // Row k asks for mode (k + 1) × 100, so WhiteHot is 100 (YP0100) and Lava is 1100
            // (YP1100). The names must stay in mode order.
            QTest::newRow(names[k]) << QString(names[k]) << PaletteSelector::code_of((k + 1) * 100);
        }
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QImage picture(":/image/palette/" + name + ".png");
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // A width of 256 gives one column per table entry.
        QCOMPARE(picture.width(), 256);
        for (int i = 0; i < 256; ++i) {
            // Only the middle row is compared, column i against entry i.
            const QRgb px = picture.pixel(i, picture.height() / 2);
            QCOMPARE((rgb_t { qRed(px), qGreen(px), qBlue(px) }), entry(code.toLatin1().constData(), i));
        }
    }

private:
    // Owns the temporary working directory entered in initTestCase.
    std::unique_ptr<QTemporaryDir> workdir_;
};

QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
