// Setters and record building of the packer, checked on the record it builds.

#include "testworkdir.h"
#include "tjpegpacker.h"

#include <QtTest>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// A record built by write_tjpeg_data_for_pack from a zeroed start; the data
// copies and nodes are the record's, the tables the packer's.
struct Built
{
    Tjpeg_AllData_t r;
    // Holds the result of write_tjpeg_data_for_pack. Checks on r still mean something when it is
    // false, since a refused build may already have stored fields.
    bool ok = false;
    explicit Built(TjpegPacker& p)
    {
        // Zeroing first means any field the packer does not set reads as 0, which several checks
        // depend on.
        std::memset(&r, 0, sizeof(r));
        ok = p.write_tjpeg_data_for_pack(&r);
    }
    ~Built()
    {
        // free(nullptr) does nothing, so a build that attached no block can still be destroyed.
        std::free(r.ir_data);
        std::free(r.temp_data);
        std::free(r.vl_data);
        for (TempMeasureNode* n = r.temp_measure_list; n != nullptr;) {
            // The successor is read before the node is freed.
            TempMeasureNode* next = n->next;
            std::free(n);
            n = next;
        }
    }
    // Lists the nodes in link order so that tests can index them.
    std::vector<const TempMeasureNode*> nodes() const
    {
        std::vector<const TempMeasureNode*> v;
        for (const TempMeasureNode* n = r.temp_measure_list; n != nullptr; n = n->next) {
            v.push_back(n);
        }
        return v;
    }
};

// Copies n raw bytes so that QCOMPARE can compare and print fixed-size char fields that are not
// zero-terminated.
QByteArray bytes_of(const void* p, int n)
{
    return QByteArray(static_cast<const char*>(p), n);
}

using Setter = std::function<int(TjpegPacker&)>;

} // namespace

// Lets QTest data columns and QFETCH carry a std::function.
Q_DECLARE_METATYPE(Setter)

class TstTjpegPacker : public QObject
{
    Q_OBJECT

private slots:
    // The directory object is kept for the whole run, so the temporary working directory outlives
    // every test.
    void initTestCase() { workdir_ = thermiqa_test::enter_temp_workdir(); }

    void defaults()
    {
        TjpegPacker p;
        Built b(p);
        QVERIFY(b.ok);
        QCOMPARE(bytes_of(b.r.tjpeg_version, 4), QByteArray::fromHex("00020100"));
        QCOMPARE(bytes_of(b.r.fact_temp_version, 4), QByteArray::fromHex("00010001"));
        QCOMPARE(b.r.dist_table_length, TJPEG_DIST_TABLE_ENTRIES);
        QCOMPARE(b.r.nuc_t_table_length, TJPEG_NUC_TABLE_ENTRIES);
        // The distance table is attached with its full entry count, but every entry is zero.
        QVERIFY(std::all_of(
            b.r.dist_table, b.r.dist_table + TJPEG_DIST_TABLE_ENTRIES, [](uint16_t v) { return v == 0; }));
        QCOMPARE(b.r.temp_measure_num, uint16_t(0));
        QVERIFY(b.r.temp_measure_list == nullptr);
        // A fresh packer reports -2000 shapes, while the built record says 0 and has no list.
        QCOMPARE(p.temp_measure_num(), -2000);
    }

    void setter_ranges_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::addColumn<int>("expected");
        // Each row pairs one setter call with the return it must give: 0 for accepted, -1 for
        // refused.
        const auto row
            = [](const char* name, Setter s, int expected) { QTest::newRow(name) << s << expected; };
        // A version needs four dot-separated parts. Three parts, or none, are refused, while
        // letters around the numbers are tolerated.
        row(
            "version three parts", [](TjpegPacker& p) { return p.set_image_info("1.2.3"); }, -1);
        row(
            "version empty", [](TjpegPacker& p) { return p.set_image_info(""); }, -1);
        row(
            "version with letters", [](TjpegPacker& p) { return p.set_image_info("v0.2.1.0-beta"); }, 0);
        // The sign takes 1 to 8 characters: 8 passes, while 9 and 0 fail.
        row(
            "sign 8", [](TjpegPacker& p) { return p.set_image_sign("ABCDEFGH"); }, 0);
        row(
            "sign 9", [](TjpegPacker& p) { return p.set_image_sign("ABCDEFGHI"); }, -1);
        row(
            "sign empty", [](TjpegPacker& p) { return p.set_image_sign(""); }, -1);
        // Where possible, rows sit on both sides of a limit: org type 7 is accepted and 8 refused,
        // rotate 3 is accepted and -1 refused.
        row(
            "org type 7", [](TjpegPacker& p) { return p.set_image_org_type(7); }, 0);
        row(
            "org type 8", [](TjpegPacker& p) { return p.set_image_org_type(8); }, -1);
        row(
            "disp type 3", [](TjpegPacker& p) { return p.set_image_disp_type(3); }, -1);
        row(
            "rotate 3", [](TjpegPacker& p) { return p.set_image_rotate(3); }, 0);
        row(
            "rotate -1", [](TjpegPacker& p) { return p.set_image_rotate(-1); }, -1);
        row(
            "mir flip 4", [](TjpegPacker& p) { return p.set_image_mir_flip(4); }, -1);
        row(
            "switchable 2", [](TjpegPacker& p) { return p.set_image_color_switchable(2); }, -1);
        // ems 128 and ta 330 pass, while tau 129 and ta 249 fail.
        row(
            "ems 128 ta 330", [](TjpegPacker& p) { return p.set_factory_temp_params(128, 0, 330, 250, 640); },
            0);
        row(
            "tau 129", [](TjpegPacker& p) { return p.set_factory_temp_params(0, 129, 300, 300, 0); }, -1);
        row(
            "ta 249", [](TjpegPacker& p) { return p.set_factory_temp_params(0, 0, 249, 300, 0); }, -1);
        // P_0 65535 passes and 65536 fails. INT_MIN is refused for P_1, while INT_MAX is accepted
        // for P_2.
        row(
            "P_0 65536", [](TjpegPacker& p) { return p.set_factory_p_coefficients(65536, 0, 0); }, -1);
        row(
            "P_1 minimum", [](TjpegPacker& p) { return p.set_factory_p_coefficients(0, INT_MIN, 0); }, -1);
        row(
            "P_2 maximum", [](TjpegPacker& p) { return p.set_factory_p_coefficients(65535, 0, INT_MAX); }, 0);
        // 16383 is accepted for the sensor and 16384 refused for the lens.
        row(
            "sensor 16383", [](TjpegPacker& p) { return p.set_fact_rel_sensor_temp(16383); }, 0);
        row(
            "lens 16384", [](TjpegPacker& p) { return p.set_fact_rel_lens_temp(16384); }, -1);
        row(
            "status 2", [](TjpegPacker& p) { return p.set_fact_status_temp_map(2); }, -1);
        row(
            "env -20", [](TjpegPacker& p) { return p.set_env_temp(-20.0f); }, 0);
        row(
            "env 60.5", [](TjpegPacker& p) { return p.set_env_temp(60.5f); }, -1);
        row(
            "dist 20.1", [](TjpegPacker& p) { return p.set_dist(20.1f); }, -1);
        row(
            "ems 1.01", [](TjpegPacker& p) { return p.set_ems(1.01f); }, -1);
        row(
            "hum 0", [](TjpegPacker& p) { return p.set_hum(0.0f); }, 0);
        // -2000 reads as not set, and passing it as a value is refused, here and for the
        // visible-light focal length.
        row(
            "ref not set", [](TjpegPacker& p) { return p.set_ref_temp(-2000.0f); }, -1);
        row(
            "unit 2", [](TjpegPacker& p) { return p.set_user_temp_unit(2); }, 0);
        row(
            "unit 3", [](TjpegPacker& p) { return p.set_user_temp_unit(3); }, -1);
        row(
            "centre 2", [](TjpegPacker& p) { return p.set_center_temp(2); }, -1);
        // The correction table takes at most 216 bytes.
        row(
            "correction 216",
            [](TjpegPacker& p) {
                const uint8_t c[216] = { 0 };
                return p.set_correction_asix(c, 216);
            },
            0);
        row(
            "correction 217",
            [](TjpegPacker& p) {
                const uint8_t c[217] = { 0 };
                return p.set_correction_asix(c, 217);
            },
            -1);
        row(
            "ir pn empty", [](TjpegPacker& p) { return p.set_ir_pn(""); }, -1);
        row(
            "vl focal not set", [](TjpegPacker& p) { return p.set_vl_focal_len(-2000.0f); }, -1);
        // Empty camera strings with -2000 numbers are accepted, unlike an empty IR part number
        // given on its own.
        row(
            "camera info empty",
            [](TjpegPacker& p) { return p.set_ir_camera_info("", "", "", "", "", -2000, -2000); }, 0);
        row(
            "camera index 2", [](TjpegPacker& p) { return p.set_camera_info(2, TjpegCameraInfo()); }, -1);
        // set_data_info refuses a width of 0 or 65536, and refuses null data even when a size is
        // given.
        row(
            "block width 0",
            [](TjpegPacker& p) {
                const uint8_t d[4] = { 0 };
                return p.set_data_info(0, d, 0, 2, 4, 5, 8);
            },
            -1);
        row(
            "block no data", [](TjpegPacker& p) { return p.set_data_info(1, nullptr, 2, 2, 4, 5, 8); }, -1);
        row(
            "block width 65536",
            [](TjpegPacker& p) {
                const uint8_t d[4] = { 0 };
                return p.set_data_info(0, d, 65536, 1, 4, 5, 8);
            },
            -1);
        // Types 1 to 4 are used in later tests; 5 is refused.
        row(
            "shape type 5",
            [](TjpegPacker& p) {
                return p.insert_temp_measure_shape_info(5, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, "x");
            },
            -1);
        // Removing from an empty list is refused, and so is passing no shapes with a count of 3.
        row(
            "remove from empty", [](TjpegPacker& p) { return p.remove_temp_measure_shape_info(1, 0); }, -1);
        row(
            "no shapes given", [](TjpegPacker& p) { return p.set_temp_measure_shapes(nullptr, 3); }, -1);
    }

    void setter_ranges()
    {
        QFETCH(Setter, setter);
        QFETCH(int, expected);
        TjpegPacker p;
        // A new packer per row, so one row's stored state never affects another.
        QCOMPARE(setter(p), expected);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("record version") << "0.2.1.0" << QByteArray::fromHex("00020100");
        QTest::newRow("parts read as hexadecimal") << "10.1.20.3" << QByteArray::fromHex("10012003");
        QTest::newRow("letters around") << "v0.2.1.0-beta" << QByteArray::fromHex("00020100");
        // 1ff keeps only its low eight bits, 0xff, and the fifth part is dropped.
        QTest::newRow("low eight bits") << "1ff.2.3.4.5" << QByteArray::fromHex("ff020304");
    }

    void versions()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        TjpegPacker p;
        QCOMPARE(p.set_image_info(text), 0);
        Built b(p);
        QCOMPARE(bytes_of(b.r.tjpeg_version, 4), bytes);
    }

    void partial_stores()
    {
        TjpegPacker p;
        // Each call below mixes valid and invalid arguments. The record built afterwards shows
        // which values were kept anyway.
        QCOMPARE(p.set_factory_temp_params(10, 10, 300, 300, 700), -1);
        QCOMPARE(p.set_factory_status(1, 0, 2, 1), -1);
        QCOMPARE(p.set_user_param(-2000.0f, 3.0f, 0.9f, -2000.0f, 25.0f), 0);
        QCOMPARE(p.set_factory_rel_temps(100, -2000, 20000), -1);
        QCOMPARE(p.set_image_info_fields("", "", 4, -2000, 9, 1, -2000, -2000, -2000), -1);
        QCOMPARE(p.set_fusion_width(255), 0);
        QCOMPARE(p.set_integral_time(255), 0);
        QCOMPARE(p.set_fusion_height(300), 0);
        Built b(p);
        QVERIFY(!b.ok); // org type 4 stored, but no blocks: refused after APP2
        QCOMPARE(int(b.r.image_org_type), 4);
        QCOMPARE(int(b.r.image_rotate), 0);

        // With org type 0 the same packer builds, although no blocks were ever given.
        QCOMPARE(p.set_image_org_type(0), 0);
        Built c(p);
        QVERIFY(c.ok);
        // ta 300 from the refused factory call was not kept. gain 1 from the refused status call
        // and sensor 100 from the refused relative-temperature call were.
        QCOMPARE(int(c.r.fact_temp_dist), 0);
        QCOMPARE(int(c.r.fact_temp_ta), 0);
        QCOMPARE(int(c.r.fact_status_gain), 1);
        QCOMPARE(int(c.r.fact_status_env_correct), 0);
        QCOMPARE(int(c.r.fact_status_dist_correct), 0);
        QCOMPARE(int(c.r.fact_status_temp_map), 0);
        QCOMPARE(int(c.r.fact_rel_sensor_temp), 100);
        QCOMPARE(int(c.r.fact_rel_lens_temp), 0);
        // The -2000 arguments of set_user_param left env temp and humidity at 0, while dist, ems
        // and ref were stored.
        QCOMPARE(float(c.r.env_temp), 0.0f);
        QCOMPARE(float(c.r.dist), 3.0f);
        QCOMPARE(float(c.r.ems), 0.9f);
        QCOMPARE(float(c.r.hum), 0.0f);
        QCOMPARE(float(c.r.ref_temp), 25.0f);
        QCOMPARE(int(c.r.fusion_width), 0);
        QCOMPARE(int(c.r.fusion_height), 300);
        QCOMPARE(uint(c.r.integral_time), 0u);
    }

    void blocks_and_types()
    {
        TjpegPacker p;
        std::vector<uint8_t> ir(64 * 48 * 2, 7);
        QCOMPARE(p.set_data_info(3, ir.data(), 64, 48, ir.size(), 5, 8), 0); // no such block: nothing
        QCOMPARE(p.set_data_info(0, ir.data(), 64, 48, ir.size(), 5, 8), 0);
        // Asks for IR and temperature while only the IR block exists.
        QCOMPARE(p.set_image_org_type(IR_AND_TEMP), 0);
        {
            Built b(p);
            QVERIFY(!b.ok);
            // The type the attached blocks actually support is IR only, which is why the build is
            // refused.
            QCOMPARE(TjpegPacker::cal_image_org_type(&b.r), int(ONLY_IR));
        }
        std::vector<uint8_t> temp(64 * 48 * 2, 9);
        QCOMPARE(p.set_data_info(1, temp.data(), 64, 48, temp.size(), 8, 16), 0);
        {
            Built b(p);
            QVERIFY(b.ok);
            // Size, width, format and bit depth come straight from the set_data_info arguments,
            // and the temperature bytes are an equal copy of the source.
            QCOMPARE(b.r.ir.data_size, uint64_t(ir.size()));
            QCOMPARE(int(b.r.ir.width), 64);
            QCOMPARE(int(b.r.temp.data_format), 8);
            QCOMPARE(int(b.r.temp.bit_num), 16);
            QVERIFY(std::memcmp(b.r.temp_data, temp.data(), temp.size()) == 0);
        }
        // After a snapshot the copies go; a record built then claims no
        // block it cannot back with data.
        p.release_data();
        Built after(p);
        QVERIFY(!after.ok);
        QCOMPARE(after.r.ir.data_size, uint64_t(0));
        QVERIFY(after.r.ir_data == nullptr);
    }

    void shapes_order_and_duplicates()
    {
        TjpegPacker p;
        // Shapes are inserted in the order circle, point, circle, line. The last two numbers pack
        // a position as y << 16 | x, so 0x00030002 means x 2, y 3.
        QCOMPARE(p.insert_temp_measure_shape_info(
                     4, 50, 60, 10, 0, 1, 1, 1, 40, 20, 30, 0x00030002u, 0x00050004u, "c1"),
            0);
        QCOMPARE(
            p.insert_temp_measure_shape_info(1, 5, 6, 7, 8, 1, 1, 1, 40, 20, 30, 0x00030002u, 0, "p"), 0);
        QCOMPARE(p.insert_temp_measure_shape_info(4, 70, 80, 15, 0, 1, 1, 1, 40, 20, 30, 0, 0, "c2"), 0);
        QCOMPARE(p.insert_temp_measure_shape_info(2, 1, 2, 3, 4, 1, 1, 1, 0, 0, 0, 0, 0, "l"), 0);
        // A second line with the same type and coordinates but different temperatures counts as a
        // duplicate: it logs a warning and is refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the same data exists"));
        QCOMPARE(p.insert_temp_measure_shape_info(2, 1, 2, 3, 4, 1, 1, 1, 9, 9, 9, 0, 0, "l"), -1);
        // The same coordinates with type 3 are accepted, so the type is part of the duplicate
        // match.
        QCOMPARE(p.insert_temp_measure_shape_info(3, 1, 2, 3, 4, 1, 1, 1, 0, 0, 0, 0, 0, "l"), 0);
        QCOMPARE(p.temp_measure_num(), 5);
        QCOMPARE(p.remove_temp_measure_line(0), 0);
        // The removal index counts within one kind of shape. Only one rectangle exists, so index 1
        // is refused and index 0 removes it, taking the count from 5 to 3.
        QCOMPARE(p.remove_temp_measure_rectangle(1), -1);
        QCOMPARE(p.remove_temp_measure_rectangle(0), 0);
        QCOMPARE(p.temp_measure_num(), 3);

        Built b(p);
        QVERIFY(b.ok);
        const auto nodes = b.nodes();
        QCOMPARE(int(b.r.temp_measure_num), 3);
        QCOMPARE(int(nodes.size()), 3);
        // The point comes first although it was inserted between the circles. The circles keep
        // their insertion order, x1 50 and then 70.
        QCOMPARE(int(nodes[0]->type), 1);
        QCOMPARE(int(nodes[1]->type), 4);
        QCOMPARE(int(nodes[2]->type), 4);
        QCOMPARE(int(nodes[1]->x1), 50);
        QCOMPARE(int(nodes[2]->x1), 70);
        // A point keeps its second position and extremes at zero.
        QCOMPARE(int(nodes[0]->x2_or_r1), 0);
        // The point's max of 40 was dropped, while its avg of 30 was kept.
        QCOMPARE(float(nodes[0]->max_temp), 0.0f);
        QCOMPARE(int(nodes[0]->max_temp_x), 0);
        QCOMPARE(float(nodes[0]->avg_temp), 30.0f);
        // c1's packed positions unpack to a max at (2, 3) and a min at (4, 5).
        QCOMPARE(int(nodes[1]->max_temp_x), 2);
        QCOMPARE(int(nodes[1]->max_temp_y), 3);
        QCOMPARE(int(nodes[1]->min_temp_x), 4);
        QCOMPARE(int(nodes[1]->min_temp_y), 5);
        QCOMPARE(float(nodes[1]->min_temp), 20.0f);

        // Clearing leaves 0, not the -2000 of a fresh packer.
        p.clear_temp_measure_shape_info();
        QCOMPARE(p.temp_measure_num(), 0);
    }

    void set_shapes_stops_at_refusal()
    {
        TjpegPacker p;
        TjpegShape shapes[3];
        shapes[0].type = 1;
        shapes[0].x1 = 1;
        shapes[1].type = 2;
        shapes[2].type = 9;
        // The count bounds what is read, so with 2 the shape of type 9 is never seen.
        QCOMPARE(p.set_temp_measure_shapes(shapes, 2), 0);
        QCOMPARE(p.temp_measure_num(), 2);
        // Once the third shape is refused, none stay, not even the two valid ones before it.
        QCOMPARE(p.set_temp_measure_shapes(shapes, 3), -1);
        QCOMPARE(p.temp_measure_num(), 0);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("field");
        // Each character fills a 4-byte slot of the 64-byte field, with its UTF-8 bytes
        // right-aligned. A gives 00 00 00 41, U+00E9 gives 00 00 c3 a9 and U+70B9 gives 00 e7 82
        // b9.
        QTest::newRow("letter") << "A" << QByteArray::fromHex("00000041").leftJustified(64, '\0');
        QTest::newRow("three-byte character")
            << QString(QChar(0x70B9)) << QByteArray::fromHex("00e782b9").leftJustified(64, '\0');
        QTest::newRow("two-byte character")
            << QString(QChar(0xE9)) << QByteArray::fromHex("0000c3a9").leftJustified(64, '\0');
        QByteArray sixteen;
        for (char c = 'a'; c < 'a' + 16; ++c) {
            sixteen += QByteArray(3, '\0') + c;
        }
        // The 64 bytes hold 16 slots, so the characters after the sixteenth, q to t, are dropped.
        QTest::newRow("twenty characters keep sixteen") << "abcdefghijklmnopqrst" << sixteen;
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, field);
        TjpegPacker p;
        QCOMPARE(p.insert_temp_measure_shape_info(1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, label), 0);
        Built b(p);
        // The single inserted shape is the first node, so its label is the one checked.
        QCOMPARE(bytes_of(b.r.temp_measure_list->label, 64), field);
    }

    void camera_and_state()
    {
        TjpegPacker p;
        const QByteArray pn70(70, 'P');
        // A 70-byte part number is cut to the 64 bytes of its field.
        QCOMPARE(p.set_ir_camera_info("halvorn", "Vorn5", pn70, "SN1", "FW2", 1.1f, 3.2f), 0);
        QCOMPARE(p.set_vl_sn("VL-SN"), 0);
        QCOMPARE(p.set_ins_info(2, 1000, 2000, 1, 1, 36.5f), 0);
        QCOMPARE(p.set_isothermal_chroma_bar(80.0f, -10.0f, 80.1f, -10.2f), 0);
        QCOMPARE(p.set_image_sign("ABC"), 0);
        Built b(p);
        QCOMPARE(QByteArray(b.r.ir_camera.manufacturer), QByteArray("halvorn"));
        QCOMPARE(bytes_of(b.r.ir_camera.pn, 64), pn70.left(64));
        QCOMPARE(float(b.r.ir_camera.focal_len), 3.2f);
        QCOMPARE(QByteArray(b.r.vl_camera.sn), QByteArray("VL-SN"));
        // The visible-light aperture was never set and stays 0.
        QCOMPARE(float(b.r.vl_camera.aperture_value), 0.0f);
        QCOMPARE(int(b.r.work_mode), 2);
        // The third set_ins_info argument lands in integral_time_hdr.
        QCOMPARE(uint(b.r.integral_time_hdr), 2000u);
        QCOMPARE(float(b.r.current_device_temp), 36.5f);
        // The fourth chroma bar argument becomes chroma_bar_min.
        QCOMPARE(float(b.r.chroma_bar_min), -10.2f);
        // A 3-character sign is zero-padded to 8 bytes.
        QCOMPARE(bytes_of(b.r.tjpeg_sign, 8), QByteArray("ABC\0\0\0\0\0", 8));
    }

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

// Runs without a GUI application, since no test here opens a window.
QTEST_GUILESS_MAIN(TstTjpegPacker)
#include "tst_tjpegpacker.moc"
