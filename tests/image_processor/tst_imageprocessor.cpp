// Grey conversion, contrast, sharpness and brightness at their edge values,
// the setters' ranges, the kept conversions and the coordinate mapper.
#include "image_processor.h"
#include "testworkdir.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using bytes_t = std::vector<uint8_t>;

class TestImageProcessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Relative paths such as "block.bin" in files_round_trip resolve inside this directory.
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(workdir_);
    }

    void conversions()
    {
        // YUYV packs two pixels in four bytes as Y U Y V; the grey plane keeps every even byte,
        // here 10, 20, 30, 40.
        const bytes_t yuyv = { 10, 128, 20, 129, 30, 130, 40, 131 };
        bytes_t grey(4, 0);
        QVERIFY(ImageProcessor::yuyv2y8(yuyv.data(), 4, grey.data()));
        QCOMPARE(grey, (bytes_t { 10, 20, 30, 40 }));
        const bytes_t y16 = { 0x34, 0x12, 0xFF, 0x00, 0x01, 0xFF };
        // Each 16-bit pixel is little-endian and only its low byte survives: 0x1234 gives 0x34 and
        // 0x00FF gives 0xFF. The fourth grey byte stays 40 because only three pixels are
        // converted.
        QVERIFY(ImageProcessor::y16_to_y8(y16.data(), 3, grey.data()));
        QCOMPARE(grey, (bytes_t { 0x34, 0xFF, 0x01, 40 }));

        std::vector<uint16_t> plane = { 0xFFFF, 0x0003, 0x1234 };
        // The conversion shifts right by two: 0xFFFF becomes 0x3FFF, 3 becomes 0, and 0x1234
        // becomes 0x048D. Input and output may be the same buffer.
        QVERIFY(ImageProcessor::y16_to_y14(plane.data(), 3, plane.data())); // in place
        QCOMPARE(plane, (std::vector<uint16_t> { 0x3FFF, 0x0000, 0x048D }));
    }

    void conversion_refusals()
    {
        bytes_t out(2, 0xA5);
        const bytes_t in(4, 1);
        // Each conversion refuses a null input or output and a pixel count of zero or below,
        // logging its own name; -1 is reported with the "is 0" message.
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::yuyv2y8 data is NULL");
        QVERIFY(!ImageProcessor::yuyv2y8(nullptr, 2, out.data()));
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::yuyv2y8 pixel number is 0");
        QVERIFY(!ImageProcessor::yuyv2y8(in.data(), 0, out.data()));
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::y16_to_y8 data is NULL");
        QVERIFY(!ImageProcessor::y16_to_y8(in.data(), 2, nullptr));
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::y16_to_y8 pixel number is 0");
        QVERIFY(!ImageProcessor::y16_to_y8(in.data(), -1, out.data()));
        uint16_t v = 7;
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::y16_to_y14 data is NULL");
        QVERIFY(!ImageProcessor::y16_to_y14(&v, 1, nullptr));
        QTest::ignoreMessage(QtCriticalMsg, "ImageProcessor::y16_to_y14 pixel number is 0");
        QVERIFY(!ImageProcessor::y16_to_y14(&v, 0, &v));
        // No refused call wrote to the output.
        QCOMPARE(out, bytes_t(2, 0xA5));
    }

    void contrast_data()
    {
        QTest::addColumn<unsigned>("value");
        QTest::addColumn<bytes_t>("expected"); // for grey 0, 64, 128, 200, 255
        // Contrast maps g to (g − 128) × k + 128, truncated and clamped, with k = value / 128 and
        // value 0 taken as k = 0.1. For value 0, grey 255 gives 12.7 + 128 = 140.7, so 140.
        QTest::newRow("0") << 0u << bytes_t { 115, 121, 128, 135, 140 };
        QTest::newRow("64") << 64u << bytes_t { 64, 96, 128, 164, 191 };
        QTest::newRow("128") << 128u << bytes_t { 0, 64, 128, 200, 255 };
        // At 255, k = 1.9921875: grey 64 gives −127.5 + 128 = 0.5, truncated to 0, and grey 200
        // overflows to 255.
        QTest::newRow("255") << 255u << bytes_t { 0, 0, 128, 255, 255 };
    }

    void contrast()
    {
        QFETCH(unsigned, value);
        QFETCH(bytes_t, expected);
        ImageProcessor processor;
        QVERIFY(processor.set_contrast(value));
        const bytes_t grey = { 0, 64, 128, 200, 255 };
        bytes_t out(5, 0xA5);
        QVERIFY(processor.contrast(grey.data(), out.data(), 5, 1));
        QCOMPARE(out, expected);
    }

    void contrast_1_and_128_over_every_grey()
    {
        ImageProcessor processor;
        bytes_t grey(256);
        for (int i = 0; i < 256; ++i) {
            grey[i] = uint8_t(i);
        }
        bytes_t out(256, 0);
        // The default contrast is 128, so k = 1 and every grey maps to itself.
        QVERIFY(processor.contrast(grey.data(), out.data(), 16, 16));
        QCOMPARE(out, grey);
        // At contrast 1, k = 1/128: grey 0 gives 127 and grey 255 gives 128.99, truncated to 128,
        // so the whole range collapses onto 127 and 128.
        QVERIFY(processor.set_contrast(1));
        QVERIFY(processor.contrast(grey.data(), out.data(), 16, 16));
        for (uint8_t v : out) {
            QVERIFY(v == 127 || v == 128);
        }
    }

    void contrast_matches_the_formula()
    {
        // Every grey, at every place of a 16-pixel step and in the tail.
        const int width = 37, height = 19;
        // 37 × 19 = 703 pixels is not a multiple of 16, so the last pixels fall outside a whole
        // 16-pixel step. Stepping the grey by 7, an odd number, visits all 256 greys modulo 256.
        bytes_t grey(width * height);
        for (size_t i = 0; i < grey.size(); ++i) {
            grey[i] = uint8_t(i * 7);
        }
        for (unsigned c = 0; c < 256; ++c) {
            ImageProcessor processor;
            QVERIFY(processor.set_contrast(c));
            const double k = c == 0 ? 0.1 : c / 128.0;
            bytes_t out(grey.size(), 0xA5);
            QVERIFY(processor.contrast(grey.data(), out.data(), width, height));
            for (size_t i = 0; i < grey.size(); ++i) {
                // static_cast truncates toward zero, so −0.5 becomes 0 before clamping, as the
                // expected tables in contrast_data assume.
                const int v = static_cast<int>((grey[i] - 128) * k + 128);
                const uint8_t want = uint8_t(std::clamp(v, 0, 255));
                if (out[i] != want) {
                    QFAIL(qPrintable(QStringLiteral("contrast %1 grey %2: %3, want %4")
                                         .arg(c)
                                         .arg(grey[i])
                                         .arg(out[i])
                                         .arg(want)));
                }
            }
        }
    }

    void sharpness_data()
    {
        QTest::addColumn<unsigned>("value");
        QTest::addColumn<int>("centre");
        // A centre of 100 with neighbours of 80 gives a Laplacian of 4 × 100 − 320 = 80. At 255, k
        // = 127/128, and 80 × 0.9921875 + 100 = 179.375, so 179.
        QTest::newRow("255 sharpens") << 255u << 179;
        // Below 128 the factor is scaled by 0.3: at 0, k = −0.3, and −24 + 100 = 76.
        QTest::newRow("0 smooths") << 0u << 76;
        // At 128, k is 0 and the pixel is unchanged.
        QTest::newRow("128 leaves") << 128u << 100;
    }

    void sharpness()
    {
        // A pixel of 100 whose four neighbours are 80, in a 5 x 5 plane: the
        // first and last rows and columns keep the source.
        QFETCH(unsigned, value);
        QFETCH(int, centre);
        bytes_t plane(25, 80);
        // The corners get distinct values so the border check below would notice any change to
        // them.
        plane[0] = 3;
        plane[4] = 250;
        plane[20] = 0;
        plane[24] = 255;
        plane[12] = 100;
        ImageProcessor processor;
        QVERIFY(processor.set_sharpness(value));
        bytes_t out(25, 0xA5);
        QVERIFY(processor.sharpness(plane.data(), out.data(), 5, 5));
        QCOMPARE(int(out[12]), centre);
        for (int i = 0; i < 25; ++i) {
            const int x = i % 5;
            const int y = i / 5;
            if (x == 0 || y == 0 || x == 4 || y == 4) {
                QCOMPARE(out[i], plane[i]);
            }
        }
        if (value == 255) {
            QCOMPARE(int(out[7]), 60); // 80 + (320 - 340) * 0.9921875, truncated
        }
    }

    void sharpness_clamps()
    {
        // Strong edges drive v below 0 and above 255.
        const bytes_t plane = { 0, 255, 0, 255, 0, 255, 0, 255, 0 };
        // A centre of 0 with four neighbours of 255 gives a Laplacian of −1020, which clamps to 0;
        // the inverted plane gives +1020 and clamps to 255.
        ImageProcessor processor;
        QVERIFY(processor.set_sharpness(255));
        bytes_t out(9, 0);
        QVERIFY(processor.sharpness(plane.data(), out.data(), 3, 3));
        QCOMPARE(int(out[4]), 0);
        const bytes_t bright = { 255, 0, 255, 0, 255, 0, 255, 0, 255 };
        QVERIFY(processor.sharpness(bright.data(), out.data(), 3, 3));
        QCOMPARE(int(out[4]), 255);
    }

    // The wide steps against the formula worked pixel by pixel in double,
    // on noise with hard edges, at widths around the sixteen-pixel step.
    void sharpness_matches_the_formula_data()
    {
        QTest::addColumn<unsigned>("value");
        QTest::addColumn<int>("width");
        // 129 gives the smallest positive k, 1/128, and 100 a negative one. Widths 17, 18, 33 and
        // 257 leave tails after whole 16-pixel steps, and width 3 has a single interior column.
        for (unsigned value : { 0u, 100u, 128u, 129u, 200u, 255u }) {
            for (int width : { 3, 17, 18, 33, 257 }) {
                QTest::addRow("%u, %d wide", value, width) << value << width;
            }
        }
    }

    void sharpness_matches_the_formula()
    {
        QFETCH(unsigned, value);
        QFETCH(int, width);
        const int height = 7;
        bytes_t plane(size_t(width) * height);
        // The generator is seeded per value so each row repeats from run to run; uint32_t
        // arithmetic wraps modulo 2^32.
        uint32_t seed = 99u + value;
        for (uint8_t& p : plane) {
            seed = seed * 1664525u + 1013904223u;
            const uint8_t noise = uint8_t(seed >> 24);
            // Bit 20 chooses between the noise byte and a hard 0 or 255 edge picked by the noise's
            // top bit.
            p = (seed >> 20) & 1 ? noise : (noise & 0x80 ? 255 : 0);
        }
        ImageProcessor processor;
        QVERIFY(processor.set_sharpness(value));
        bytes_t out(plane.size(), 0xA5);
        QVERIFY(processor.sharpness(plane.data(), out.data(), width, height));
        const int s = int(value);
        // Example: at 100, k = −28/128 × 0.3 = −0.065625; at 200, k = 72/128 = 0.5625.
        const double k = s >= 128 ? (s - 128) / 128.0 : (s - 128) / 128.0 * 0.3;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = size_t(y) * width + x;
                int expected = plane[i];
                // Only interior pixels are filtered, and their neighbours come from the source
                // plane, so no output feeds a later pixel; border pixels, and every pixel when k =
                // 0, keep the source.
                if (k != 0.0 && y > 0 && y + 1 < height && x > 0 && x + 1 < width) {
                    const int c = plane[i];
                    const int laplace
                        = 4 * c - (plane[i - 1] + plane[i + 1] + plane[i - width] + plane[i + width]);
                    // int() truncates toward zero before qBound clamps to 0..255.
                    expected = qBound(0, int(laplace * k + c), 255);
                }
                QVERIFY2(out[i] == expected,
                    qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(out[i])
                                   .arg(expected)));
            }
        }
    }

    void sharpness_thin_planes_are_copied_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("2 wide") << 2 << 6;
        QTest::newRow("2 high") << 6 << 2;
        QTest::newRow("1 x 1") << 1 << 1;
    }

    void sharpness_thin_planes_are_copied()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // With a side under 3 there is no interior pixel, so even at 255 the output must equal the
        // input; the i × 37 pattern makes every byte differ from its neighbours.
        bytes_t plane(size_t(width * height));
        for (size_t i = 0; i < plane.size(); ++i) {
            plane[i] = uint8_t(i * 37);
        }
        ImageProcessor processor;
        QVERIFY(processor.set_sharpness(255));
        bytes_t out(plane.size(), 0xA5);
        QVERIFY(processor.sharpness(plane.data(), out.data(), width, height));
        QCOMPARE(out, plane);
    }

    void plane_refusals()
    {
        ImageProcessor processor;
        bytes_t in(4, 9);
        bytes_t out(4, 0xA5);
        // Each refusal is for a zero size or a null plane, and out must keep its 0xA5 fill
        // afterwards.
        QTest::ignoreMessage(QtCriticalMsg, "contrast paramter error");
        QVERIFY(!processor.contrast(in.data(), out.data(), 0, 4));
        QTest::ignoreMessage(QtCriticalMsg, "sharpness paramter error");
        QVERIFY(!processor.sharpness(nullptr, out.data(), 2, 2));
        QTest::ignoreMessage(QtCriticalMsg, "brightness paramter error");
        QVERIFY(!processor.brightness(in.data(), out.data(), 2, 0));
        QCOMPARE(out, bytes_t(4, 0xA5));
    }

    void setters_keep_value_out_of_range()
    {
        ImageProcessor processor;
        QVERIFY(processor.set_sharpness(200));
        QTest::ignoreMessage(QtCriticalMsg, "sharpness value out of range");
        // Sharpness accepts 0 to 255; the refused 256 leaves 200 in place.
        QVERIFY(!processor.set_sharpness(256));
        QCOMPARE(processor.get_sharpness(), 200);
        QTest::ignoreMessage(QtCriticalMsg, "contrast value out of range");
        QVERIFY(!processor.set_contrast(1000));
        // The refused contrast leaves the default 128, and the refused brightness likewise keeps
        // 128.
        QCOMPARE(processor.get_contrast(), 128);
        QTest::ignoreMessage(QtCriticalMsg, "brightness value out of range");
        QVERIFY(!processor.set_brightness(256));
        QCOMPARE(processor.get_brightness(), 128);
    }

    void brightness()
    {
        ImageProcessor processor;
        const bytes_t grey = { 0, 100, 200, 255 };
        bytes_t out(4, 0);
        // Brightness adds value − 128 and clamps: 200 − 127 = 73, 255 − 127 = 128, and 100 − 127
        // clamps to 0.
        QVERIFY(processor.set_brightness(0)); // counted as 1: offset -127
        QVERIFY(processor.brightness(grey.data(), out.data(), 4, 1));
        QCOMPARE(out, (bytes_t { 0, 0, 73, 128 }));
        // At 255 the offset is +127: 100 becomes 227, while 200 and 255 clamp at 255; the 2 × 2
        // call covers the same four pixels.
        QVERIFY(processor.set_brightness(255));
        QVERIFY(processor.brightness(grey.data(), out.data(), 2, 2));
        QCOMPARE(out, (bytes_t { 127, 227, 255, 255 }));
    }

    void size_fps_and_reset()
    {
        ImageProcessor processor;
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        // A zero width and a zero fps are refused with the same message.
        QVERIFY(!processor.set_size(0, 192));
        QTest::ignoreMessage(QtCriticalMsg, "invalid parameter value!");
        QVERIFY(!processor.set_fps(0));
        QVERIFY(processor.set_size(256, 192));
        QVERIFY(processor.set_fps(25));
        // set_size also sizes the isotherm, to 256 × 192 = 49152 pixels.
        QCOMPARE(processor.isotherm().pixel_count(), 256 * 192);
        processor.reset();
        QCOMPARE(processor.width(), 0);
        QCOMPARE(processor.height(), 0);
        QCOMPARE(processor.fps(), 0);
    }

    void version_string()
    {
        // The four record bytes are printed as decimals joined by dots.
        const uint8_t record[4] = { 0, 2, 0, 1 };
        QString text;
        QVERIFY(ImageProcessor::version_string(record, text));
        QCOMPARE(text, QStringLiteral("0.2.0.1"));
    }

    void nearest_index_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("index");
        // The table is descending, from 4 down to 1; 3.0 matches index 1 exactly.
        QTest::newRow("equal") << 3.0f << 1;
        // 2.5 is 0.5 from both 3 and 2, and the tie goes to index 2.
        QTest::newRow("midway takes the higher index") << 2.5f << 2;
        QTest::newRow("nearer") << 2.9f << 1;
        // Values beyond either end take the nearest end: 9 gives 0 and 0.5 gives 3.
        QTest::newRow("above entry 0") << 9.0f << 0;
        QTest::newRow("below the last") << 0.5f << 3;
    }

    void nearest_index()
    {
        QFETCH(float, value);
        QFETCH(int, index);
        const float table[4] = { 4.0f, 3.0f, 2.0f, 1.0f };
        QCOMPARE(ImageProcessor::nearest_index(table, 4, value), index);
        // An empty table gives −1.
        QCOMPARE(ImageProcessor::nearest_index(table, 0, value), -1);
    }

    void kept_conversions()
    {
        // Each four-byte group Y0 U Y1 V gives two RGB pixels sharing U and V. Chroma of 128 and
        // 128 yields grey, so 100 and 50 become grey triples, while the extreme chroma of the
        // second group drives channels to 0 and 255.
        const bytes_t yuyv = { 100, 128, 50, 128, 200, 255, 10, 0 };
        bytes_t rgb(12, 0);
        QVERIFY(ImageProcessor::yuyv_to_rgb(yuyv.data(), 4, rgb.data()));
        QCOMPARE(rgb, (bytes_t { 100, 100, 100, 50, 50, 50, 54, 224, 255, 0, 34, 255 }));
        // A flat plane has no range: black, and no division by zero.
        const std::vector<uint16_t> flat(3, 500);
        QVERIFY(ImageProcessor::y16_to_grey_rgb(flat.data(), 3, rgb.data()));
        QCOMPARE(bytes_t(rgb.begin(), rgb.begin() + 9), bytes_t(9, 0));
        const std::vector<uint16_t> ramp = { 10, 20, 30 };
        // The plane is stretched from its minimum to its maximum: (20 − 10) × 255 / 20 = 127.5
        // gives 127.
        QVERIFY(ImageProcessor::y16_to_grey_rgb(ramp.data(), 3, rgb.data()));
        QCOMPARE(bytes_t(rgb.begin(), rgb.begin() + 9), (bytes_t { 0, 0, 0, 127, 127, 127, 255, 255, 255 }));
        const bytes_t bgra = { 1, 2, 3, 4, 5, 6, 7, 8 };
        // bgra_to_rgb reverses the first three bytes of each pixel and drops the fourth;
        // rgba_to_rgb keeps their order and drops the fourth.
        QVERIFY(ImageProcessor::bgra_to_rgb(bgra.data(), 2, rgb.data()));
        QCOMPARE(bytes_t(rgb.begin(), rgb.begin() + 6), (bytes_t { 3, 2, 1, 7, 6, 5 }));
        QVERIFY(ImageProcessor::rgba_to_rgb(bgra.data(), 2, rgb.data()));
        QCOMPARE(bytes_t(rgb.begin(), rgb.begin() + 6), (bytes_t { 1, 2, 3, 5, 6, 7 }));
    }

    void files_round_trip()
    {
        const QByteArray data("0123456789");
        QVERIFY(ImageProcessor::write_file("block.bin", data.constData(), data.size()));
        QByteArray back(10, '\0');
        // A read of the written size succeeds; asking for 11 bytes from a 10-byte file fails, as
        // does reading a missing file.
        QVERIFY(ImageProcessor::read_file("block.bin", back.data(), 10));
        QCOMPARE(back, data);
        QByteArray longer(11, '\0');
        QVERIFY(!ImageProcessor::read_file("block.bin", longer.data(), 11));
        QVERIFY(!ImageProcessor::read_file("missing.bin", back.data(), 1));
    }

    void dual_palette()
    {
        ImageProcessor processor;
        QVERIFY(processor.dual_palette_code().isEmpty());
        // The code is "YP" followed by the value in four digits; 750 is refused and the earlier
        // code stays.
        QVERIFY(processor.set_dual_palette(700));
        QCOMPARE(processor.dual_palette_code(), QStringLiteral("YP0700"));
        QVERIFY(!processor.set_dual_palette(750));
        QCOMPARE(processor.dual_palette_code(), QStringLiteral("YP0700"));
    }

    void mapper()
    {
        CoordinateMapper mapper;
        // Before any size is set, the scale is 1.0.
        QCOMPARE(mapper.scale_x(), 1.0);
        mapper.set_source_size(256, 192);
        mapper.set_target_size(640, 480);
        // 640 / 256 = 2.5, and 480 / 192 = 2.5 as well.
        QCOMPARE(mapper.scale_x(), 2.5);
        int x = 0;
        int y = 0;
        QVERIFY(mapper.to_target(255, 191, x, y));
        QCOMPARE(x, 638); // round(637.5)
        // 191 × 2.5 = 477.5, which rounds up to 478.
        QCOMPARE(y, 478);
        // Source coordinates must lie below the source size.
        QVERIFY(!mapper.to_target(256, 0, x, y));
        QVERIFY(!mapper.to_source(639, 100, x, y)); // round(255.6) lies beyond the source
        // 637 / 2.5 = 254.8 and 477 / 2.5 = 190.8, which round to 255 and 191.
        QVERIFY(mapper.to_source(637, 477, x, y));
        QCOMPARE(x, 255);
        QCOMPARE(y, 191);
        QVERIFY(!mapper.to_source(640, 0, x, y));
        mapper.set_source_size(0, 192);
        // With a zero source width, scale_y reads 1.0 even though the height of 192 is unchanged.
        QCOMPARE(mapper.scale_y(), 1.0);
    }

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

QTEST_GUILESS_MAIN(TestImageProcessor)
#include "tst_imageprocessor.moc"
