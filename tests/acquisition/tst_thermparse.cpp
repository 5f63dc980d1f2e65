// The frame library: split of a raw frame (picture first) and Y16 to Y14.

#include "thermparse.h"

#include <QtTest>

#include <vector>

// The tests call raw_data_cut and y16_to_y14 directly; each returns 0 on success and -1 when a
// buffer it needs is null.
class TestThermparse : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void y16_to_y14_in_place();
    void y16_to_y14_lengths_data();
    void y16_to_y14_lengths();
    void null_buffers_refused();
};

void TestThermparse::split_data()
{
    QTest::addColumn<int>("image_size");
    QTest::addColumn<int>("temp_size");
    QTest::newRow("both halves") << 98304 << 98304;
    QTest::newRow("picture only") << 98304 << 0;
    // The "odd sizes" row uses lengths of 6 and 10 bytes, so neither half is a round block.
    QTest::newRow("odd sizes") << 6 << 10;
}

void TestThermparse::split()
{
    QFETCH(int, image_size);
    QFETCH(int, temp_size);
    std::vector<uint8_t> raw(image_size + temp_size);
    for (size_t i = 0; i < raw.size(); ++i) {
        // Multiplying by the odd 7 makes every 256 consecutive bytes differ, so a copy taken from
        // the wrong offset cannot match by chance.
        raw[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    std::vector<uint8_t> image(image_size, 0);
    // One extra byte set to 0xEE sits behind the temperature half and must survive the split.
    std::vector<uint8_t> temp(temp_size + 1, 0xEE);
    QCOMPARE(
        raw_data_cut(raw.data(), image_size, temp_size, image.data(), temp_size ? temp.data() : nullptr), 0);
    QVERIFY(std::equal(image.begin(), image.end(), raw.begin()));
    QVERIFY(std::equal(temp.begin(), temp.begin() + temp_size, raw.begin() + image_size));
    QCOMPARE(temp[temp_size], uint8_t(0xEE));
}

void TestThermparse::y16_to_y14_in_place()
{
    std::vector<uint16_t> plane = { 0, 1, 3, 4, 7, 19080, 65535, 22600 };
    // Each output is the input shifted right by two, for example 19080 >> 2 = 4770, 65535 >> 2 =
    // 16383 and 3 >> 2 = 0.
    const std::vector<uint16_t> expected = { 0, 0, 0, 1, 1, 4770, 16383, 5650 };
    QCOMPARE(y16_to_y14(plane.data(), static_cast<uint32_t>(plane.size()), plane.data()), 0);
    QCOMPARE(plane, expected);
}

void TestThermparse::y16_to_y14_lengths_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("in_place");
    // The lengths sit one below, at and one above 16, 32 and 64, and 49152 is 256 × 192.
    for (int n : { 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 130, 49152 }) {
        QTest::addRow("%d apart", n) << n << false;
        QTest::addRow("%d in place", n) << n << true;
    }
}

// Every length, whatever share of it the wide steps take, gives a quarter
// of each value and leaves the rest of the output alone.
void TestThermparse::y16_to_y14_lengths()
{
    QFETCH(int, pixels);
    QFETCH(bool, in_place);
    std::vector<uint16_t> in(size_t(pixels) + 1);
    for (size_t i = 0; i < in.size(); ++i) {
        in[i] = static_cast<uint16_t>(i * 40503u + 17u);
    }
    std::vector<uint16_t> expected = in;
    for (int i = 0; i < pixels; ++i) {
        expected[size_t(i)] = static_cast<uint16_t>(in[size_t(i)] >> 2);
    }
    std::vector<uint16_t> out = in_place ? in : std::vector<uint16_t>(in.size(), 0xBEEF);
    if (!in_place) {
        // When the output is a separate buffer, its trailing element must keep its 0xBEEF fill.
        expected.back() = 0xBEEF;
    }
    QCOMPARE(y16_to_y14(in_place ? out.data() : in.data(), uint32_t(pixels), out.data()), 0);
    QCOMPARE(out, expected);
}

void TestThermparse::null_buffers_refused()
{
    uint8_t raw[4] = {};
    uint8_t out[4] = {};
    QCOMPARE(raw_data_cut(nullptr, 2, 2, out, out + 2), -1);
    // A null temperature output is refused here because temp_size is 2, while split passes null
    // only when temp_size is 0.
    QCOMPARE(raw_data_cut(raw, 2, 2, out, nullptr), -1);
    QCOMPARE(y16_to_y14(nullptr, 4, nullptr), -1);
    // Zero pixels with null buffers returns 0, whereas four pixels with the same nulls return -1.
    QCOMPARE(y16_to_y14(nullptr, 0, nullptr), 0);
}

QTEST_GUILESS_MAIN(TestThermparse)
#include "tst_thermparse.moc"
