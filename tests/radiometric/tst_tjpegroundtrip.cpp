// Records packed into JPEG files and read back, checked with djpeg and
// exiftool as independent readers.

#include "radiometrichelpers.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using namespace radiometric_test;

// Every test runs inside one temporary work directory, so all file names are relative to it.
// plain_ holds the bytes of a JPEG that has never been packed, and plain_pixels_ holds what djpeg
// decodes from it. Each packed result is compared against these two.
class TstTjpegRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // The work directory must be entered before anything is written. The 320x240 picture is kept
    // twice: as raw bytes, which are the input to packing, and as decoded pixels, so any pack that
    // alters the picture data shows up as a pixel mismatch.
    void initTestCase()
    {
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(write_plain_jpeg("plain.jpg", 320, 240));
        plain_ = read_file("plain.jpg");
        plain_pixels_ = djpeg("plain.jpg");
        QVERIFY(!plain_pixels_.isEmpty());
    }

    // Each row gives fill_record the sizes of the IR, temperature and visible blocks, the two
    // table lengths and the number of shape nodes. "empty" packs a record with no data at all. The
    // rows 65393 and 65394 lie one byte apart, so they pack the two sides of the size their row
    // names refer to.
    void round_trip_data()
    {
        QTest::addColumn<qulonglong>("ir");
        QTest::addColumn<qulonglong>("temp");
        QTest::addColumn<qulonglong>("vl");
        QTest::addColumn<uint>("dist_entries");
        QTest::addColumn<uint>("nuc_entries");
        QTest::addColumn<int>("nodes");
        QTest::newRow("empty") << 0ull << 0ull << 0ull << 0u << 0u << 0;
        QTest::newRow("small") << 1ull << 2ull << 3ull << 5u << 1u << 1;
        QTest::newRow("snapshot 256x192") << 98304ull << 98304ull << 0ull << 3584u << 32768u << 3;
        QTest::newRow("one full segment") << 65393ull << 0ull << 0ull << 0u << 0u << 0;
        QTest::newRow("one byte over a segment") << 65394ull << 0ull << 0ull << 0u << 0u << 0;
        QTest::newRow("large, 40 nodes") << 655360ull << 655360ull << 2764800ull << 3584u << 32768u << 40;
    }

    // The first checks pin the pack-size contract. tjpeg_coder_get_pack_size reports the exact
    // output length, a buffer one byte short gets TJPEG_ERR_BUFFER, and a buffer of the exact size
    // gets TJPEG_OK. The result is then judged by three readers: djpeg (pixels unchanged),
    // exiftool (no validation problems) and the unpacker (record equal field by field).
    void round_trip()
    {
        QFETCH(qulonglong, ir);
        QFETCH(qulonglong, temp);
        QFETCH(qulonglong, vl);
        QFETCH(uint, dist_entries);
        QFETCH(uint, nuc_entries);
        QFETCH(int, nodes);
        OwnedRecord in;
        fill_record(&in.r, ir, temp, vl, dist_entries, nuc_entries, nodes);

        File_Info_t file;
        // Zeroing File_Info_t leaves every field not set below at zero. data points straight into
        // plain_, so plain_ must stay alive across the coder calls.
        std::memset(&file, 0, sizeof(file));
        file.data = reinterpret_cast<uint8_t*>(plain_.data());
        file.length = static_cast<uint32_t>(plain_.size());
        uint32_t size = 0;
        QCOMPARE(int(tjpeg_coder_get_pack_size(&in.r, &file, &size)), int(TJPEG_OK));
        QByteArray out(int(size), '\0');
        // The pack size is exact: one byte less does not do.
        QCOMPARE(int(tjpeg_coder_pack(&in.r, &file, reinterpret_cast<uint8_t*>(out.data()), size - 1)),
            int(TJPEG_ERR_BUFFER));
        QCOMPARE(
            int(tjpeg_coder_pack(&in.r, &file, reinterpret_cast<uint8_t*>(out.data()), size)), int(TJPEG_OK));
        QVERIFY(write_file("packed.jpg", out));

        QCOMPARE(djpeg("packed.jpg"), plain_pixels_);
        const QString problems = exiftool_validate_problems("packed.jpg");
        QVERIFY2(problems.isEmpty(), qPrintable(problems));

        TjpegUnpacker unpacker;
        OwnedRecord back;
        QCOMPARE(unpacker.unpack_file("packed.jpg", &back.r), 0);
        const QString diff = record_difference(in.r, back.r);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Deep copies, not views into the file.
        if (ir > 0) {
            // The unpacked IR pointer must differ from the input's, which shows the record owns
            // its own buffers. The check is skipped when the IR block is empty, since there is
            // then no buffer to compare.
            QVERIFY(back.r.ir_data != in.r.ir_data);
        }
    }

    // Record a, which has a 70000-byte IR block and 2 nodes, is packed first, and record b is
    // packed into that result. The output must equal b packed into the plain file. That proves the
    // second pack removes every segment of a instead of adding to them.
    void repacking_replaces_our_segments()
    {
        OwnedRecord a;
        fill_record(&a.r, 70000, 10, 0, 3584, 0, 2);
        OwnedRecord b;
        fill_record(&b.r, 20, 30, 40, 0, 100, 5);
        const QByteArray once = pack_bytes(a.r, plain_);
        const QByteArray twice = pack_bytes(b.r, once);
        QCOMPARE(twice, pack_bytes(b.r, plain_));
        QVERIFY(write_file("twice.jpg", twice));
        TjpegUnpacker unpacker;
        OwnedRecord back;
        QCOMPARE(unpacker.unpack_file("twice.jpg", &back.r), 0);
        QVERIFY(record_difference(b.r, back.r).isEmpty());
    }

    // exiftool rewrites the whole file to add a Comment. The picture and the record must both
    // survive that rewrite. pack_record on the edited file must then keep the comment, so the
    // packer has to carry over segments it did not write itself.
    void survives_exiftool_comment_edit()
    {
        OwnedRecord in;
        fill_record(&in.r, 98304, 98304, 0, 3584, 32768, 4);
        QVERIFY(write_file("edited.jpg", pack_bytes(in.r, plain_)));
        QByteArray out;
        QCOMPARE(run_tool("exiftool",
                     { "-q", "-overwrite_original", "-Comment=inspected on site", "edited.jpg" }, &out),
            0);
        QCOMPARE(run_tool("exiftool", { "-s3", "-Comment", "edited.jpg" }, &out), 0);
        QCOMPARE(out.trimmed(), QByteArray("inspected on site"));
        QCOMPARE(djpeg("edited.jpg"), plain_pixels_);

        TjpegUnpacker unpacker;
        OwnedRecord back;
        QCOMPARE(unpacker.unpack_file("edited.jpg", &back.r), 0);
        QVERIFY(record_difference(in.r, back.r).isEmpty());
        // Packing the edited file again keeps the comment.
        TjpegPacker packer;
        QCOMPARE(packer.pack_record("edited.jpg", &back.r), 0);
        QCOMPARE(run_tool("exiftool", { "-s3", "-Comment", "edited.jpg" }, &out), 0);
        QCOMPARE(out.trimmed(), QByteArray("inspected on site"));
    }

    // This drives TjpegPacker through its setters rather than through a filled record, then checks
    // a selection of fields of the unpacked result. The temperature array is passed with selector
    // 1 and 16 bits, and the grey image with selector 0 and 8 bits. The later r.temp checks
    // confirm which block each selector fills.
    void snapshot_pack()
    {
        // What a snapshot stores, set as the hub sets it.
        const int w = 256;
        const int h = 192;
        std::vector<uint8_t> grey(size_t(w) * h * 2, 0);
        std::vector<uint16_t> temp(size_t(w) * h);
        for (size_t i = 0; i < temp.size(); ++i) {
            // Values run from 4370 to 5369 and repeat every 1000 entries. For example, i = 1234
            // gives 4370 + 234 = 4604.
            temp[i] = static_cast<uint16_t>(4370 + i % 1000);
            grey[i % (size_t(w) * h)] = static_cast<uint8_t>(i);
        }
        TjpegPacker p;
        QCOMPARE(p.set_image_org_type(TjpegPacker::IR_AND_TEMP), 0);
        QCOMPARE(
            p.set_data_info(1, reinterpret_cast<const uint8_t*>(temp.data()), w, h, temp.size() * 2, 8, 16),
            0);
        QCOMPARE(p.set_image_rotate(1), 0);
        QCOMPARE(p.set_image_mir_flip(3), 0);
        QCOMPARE(p.set_image_cur_color(300), 0);
        QCOMPARE(p.set_data_info(0, grey.data(), w, h, grey.size(), 5, 8), 0);
        QCOMPARE(p.set_factory_temp_params(0, 0, 273, 273, 0), 0);
        QCOMPARE(p.set_factory_coefficients(790, -4444, 6, -2222), 0);
        const std::vector<uint16_t> dist(3584, 0);
        std::vector<uint16_t> nuc(32768);
        for (size_t i = 0; i < nuc.size(); ++i) {
            nuc[i] = static_cast<uint16_t>(i);
        }
        QCOMPARE(p.set_factory_nuc_table("0.1.0.1", dist.data(), nuc.data(), 19, 125, 114), 0);
        QCOMPARE(p.set_factory_status(1, 0, 1, 1), 0);
        QCOMPARE(p.insert_temp_measure_shape_info(
                     1, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString::fromUtf8("点")),
            0);
        QCOMPARE(p.insert_temp_measure_shape_info(
                     4, 100, 80, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString::fromUtf8("圆")),
            0);
        QCOMPARE(p.set_user_param(26.0f, 6.0f, 0.95f, 0.5f, 25.0f), 0);
        QCOMPARE(p.set_user_temp_flags(0, 1, 1, 0), 0);
        const uint8_t correction[216] = { 0 };
        QCOMPARE(p.set_mix_param(3, 1.0f, 1.0f, correction, 216), 0);
        QCOMPARE(p.set_ir_camera_info("halvorn", "Vorn5", "PN", "SN", "FW", 1.1f, 3.2f), 0);

        QVERIFY(write_plain_jpeg("Cap_test.jpg", w, h));
        const QByteArray pixels = djpeg("Cap_test.jpg");
        QCOMPARE(p.pack("Cap_test.jpg"), 0);
        QCOMPARE(djpeg("Cap_test.jpg"), pixels);
        QVERIFY(exiftool_validate_problems("Cap_test.jpg").isEmpty());

        TjpegUnpacker u;
        OwnedRecord back;
        QCOMPARE(u.unpack_file("Cap_test.jpg", &back.r), 0);
        const Tjpeg_AllData_t& r = back.r;
        QCOMPARE(int(r.image_org_type), int(IR_AND_TEMP));
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(r.tjpeg_version), 4), QByteArray::fromHex("00020100"));
        // All 8 bytes are compared, so the three bytes after the text must be zero.
        QCOMPARE(QByteArray(r.tjpeg_sign, 8), QByteArray("TJPEG\0\0\0", 8));
        QCOMPARE(r.temp.data_size, uint64_t(temp.size() * 2));
        QVERIFY(std::memcmp(r.temp_data, temp.data(), temp.size() * 2) == 0);
        QCOMPARE(int(r.temp.width), w);
        QCOMPARE(int(r.image_cur_color), 300);
        QCOMPARE(int(r.image_rotate), 1);
        QCOMPARE(int(r.fact_temp_ta), 273);
        QCOMPARE(int(r.B0), -4444);
        QCOMPARE(uint(r.P_0), 19u);
        QCOMPARE(int(r.fact_status_env_correct), 0);
        QCOMPARE(r.nuc_t_table_length, 32768u);
        // The table was filled with nuc[i] = i. Entry 1234 reading back as 1234 therefore shows
        // that both the length and the order of the table survive.
        QCOMPARE(int(r.nuc_t_table[1234]), 1234);
        QCOMPARE(float(r.env_temp), 26.0f);
        QCOMPARE(float(r.dist), 6.0f);
        QCOMPARE(int(r.temp_measure_num), 2);
        // The list keeps insertion order. The second node is the shape inserted with type 4 and 20
        // as its fourth argument, so its x2_or_r1 must be 20.
        QCOMPARE(int(r.temp_measure_list->next->x2_or_r1), 20);
        // The label is compared as stored bytes, not as decoded text, which pins the stored
        // encoding exactly.
        QCOMPARE(QByteArray(r.temp_measure_list->label, 4), QByteArray::fromHex("00e782b9"));
        QCOMPARE(int(r.mix_type), 3);
        QCOMPARE(QByteArray(r.ir_camera.desc), QByteArray("Vorn5"));
    }

    // A packer on which no setter was called must still pack. The checks pin its defaults:
    // ONLY_IR, a 1-byte IR block, distance 5, emissivity 0.95, temperature map status 1 and a
    // 3584-entry distance table.
    void defaults_pack()
    {
        QVERIFY(write_plain_jpeg("defaults.jpg", 64, 48));
        TjpegPacker p;
        QCOMPARE(p.pack("defaults.jpg"), 0);
        TjpegUnpacker u;
        OwnedRecord back;
        QCOMPARE(u.unpack_file("defaults.jpg", &back.r), 0);
        QCOMPARE(int(back.r.image_org_type), int(ONLY_IR));
        QCOMPARE(back.r.ir.data_size, uint64_t(1));
        QCOMPARE(float(back.r.dist), 5.0f);
        QCOMPARE(float(back.r.ems), 0.95f);
        QCOMPARE(int(back.r.fact_status_temp_map), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(back.r.fact_temp_version), 4),
            QByteArray::fromHex("00010001"));
        QCOMPARE(back.r.dist_table_length, 3584u);
    }

    // Every refusal must return nonzero and leave the file byte for byte as it was. -1 comes for
    // IR_AND_TEMP without temperature data, for a default OwnedRecord and for a missing file. -2
    // comes for a shape count that disagrees with the list and for content that is not a JPEG.
    void refusals_leave_the_file()
    {
        QVERIFY(write_plain_jpeg("refused.jpg", 64, 48));
        const QByteArray before = read_file("refused.jpg");
        TjpegPacker p;
        const uint8_t ir[64 * 48] = { 0 };
        QCOMPARE(p.set_data_info(0, ir, 64, 48, sizeof(ir), 5, 8), 0);
        QCOMPARE(p.set_image_org_type(TjpegPacker::IR_AND_TEMP), 0);
        QCOMPARE(p.pack("refused.jpg"), -1);
        QCOMPARE(read_file("refused.jpg"), before);

        OwnedRecord no_ir;
        QCOMPARE(p.pack_record("refused.jpg", &no_ir.r), -1);
        // An inconsistent shape count is refused by the coder.
        OwnedRecord bad;
        fill_record(&bad.r, 10, 0, 0, 0, 0, 2);
        bad.r.temp_measure_num = 3;
        QCOMPARE(p.pack_record("refused.jpg", &bad.r), -2);
        // The count is put back so that the later calls fail only for the reason each one tests.
        bad.r.temp_measure_num = 2;
        QCOMPARE(read_file("refused.jpg"), before);

        // A file that cannot be read is a failure, and nothing is created.
        QCOMPARE(p.pack_record("missing.jpg", &bad.r), -1);
        QVERIFY(!QFile::exists("missing.jpg"));
        QVERIFY(write_file("text.jpg", "not a picture"));
        QCOMPARE(p.pack_record("text.jpg", &bad.r), -2);
        QCOMPARE(read_file("text.jpg"), QByteArray("not a picture"));
    }

    // The superuser would pass the permission check, so the refusal could not happen and the test
    // is skipped. ignoreMessage also requires the "open file failed" critical message to appear;
    // if the packer stops logging it, the test fails.
    void read_only_file_is_refused()
    {
        if (geteuid() == 0) {
            QSKIP("the superuser may write any file");
        }
        QVERIFY(write_plain_jpeg("locked.jpg", 64, 48));
        const QByteArray before = read_file("locked.jpg");
        QVERIFY(QFile::setPermissions("locked.jpg", QFileDevice::ReadOwner));
        TjpegPacker p;
        QTest::ignoreMessage(QtCriticalMsg, "open file failed");
        QCOMPARE(p.pack("locked.jpg"), -1);
        QCOMPARE(read_file("locked.jpg"), before);
    }

    // The 100000-byte soft limit is below the 200000-byte IR block, so the write stops part way.
    // SIGXFSZ is ignored first so the write returns an error instead of the process being killed.
    // Both settings are restored before any QCOMPARE, because a failing QCOMPARE returns at once
    // and would otherwise leave the limit in place. The final directory listing checks that no
    // other file whose name starts with full.jpg is left behind.
    void failed_write_keeps_old_file()
    {
        QVERIFY(write_plain_jpeg("full.jpg", 64, 48));
        const QByteArray before = read_file("full.jpg");
        OwnedRecord big;
        fill_record(&big.r, 200000, 0, 0, 0, 0, 0);
        // A file-size limit makes the write of the packed file fail part way.
        struct rlimit old_limit;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        struct rlimit limit = old_limit;
        limit.rlim_cur = 100000;
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        TjpegPacker p;
        const int rst = p.pack_record("full.jpg", &big.r);
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
        QCOMPARE(rst, -2);
        QCOMPARE(read_file("full.jpg"), before);
        const QStringList left = QDir().entryList({ "full.jpg*" }, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList { "full.jpg" });
    }

private:
    // Holding the QTemporaryDir keeps the work directory and its files alive until the test object
    // is destroyed.
    std::unique_ptr<QTemporaryDir> workdir_;
    QByteArray plain_;
    QByteArray plain_pixels_;
};

QTEST_GUILESS_MAIN(TstTjpegRoundTrip)
#include "tst_tjpegroundtrip.moc"
