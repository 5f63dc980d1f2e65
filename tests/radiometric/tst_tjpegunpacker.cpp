// The unpacker's refusals, and the coder's release.

#include "radiometrichelpers.h"
#include "testworkdir.h"
#include "tjpeg_format.h"
#include "tjpegunpacker.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstdlib>
#include <cstring>

using namespace radiometric_test;

namespace {

// Describes one marker segment by its offsets in the file. start is the 0xFF byte, end is just
// past the segment (start + 2 + length field), payload is the first byte after the length field,
// and marker is the byte that follows 0xFF.
struct SegmentRef
{
    int start;
    int end;
    int payload;
    uint8_t marker;
};

// Our segments of a packed file, by an independent walk of its markers.
QVector<SegmentRef> our_segments(const QByteArray& f)
{
    QVector<SegmentRef> v;
    // Starts at 2 to skip the start-of-image marker, which has no length field.
    int p = 2;
    // The walk stops at start of scan (0xDA), at a byte that is not 0xFF, or when fewer than 4
    // bytes remain, so only the header segments are visited.
    while (p + 4 <= f.size() && uint8_t(f[p]) == 0xFF && uint8_t(f[p + 1]) != 0xDA) {
        // The big-endian length counts its own two bytes but not the marker. For example, length
        // 0x0010 found at p = 2 moves p to 2 + 2 + 16 = 20.
        const int len = (uint8_t(f[p + 2]) << 8) | uint8_t(f[p + 3]);
        // A segment counts as ours only when its payload begins with the 9-byte tag "THERMIQA\0".
        if (f.mid(p + 4, 9) == QByteArray("THERMIQA\0", 9)) {
            v.push_back({ p, p + 2 + len, p + 4, uint8_t(f[p + 1]) });
        }
        p += 2 + len;
    }
    return v;
}

// f is taken by value, so the caller's array is untouched. Resealing lets an edited payload get
// past the seal check; the unresealed "corrupt checksum" row shows that check refusing on its own.
// Only the check under test is then left to reject the file.
QByteArray resealed(QByteArray f)
{
    tjpeg_format::reseal_segments(reinterpret_cast<uint8_t*>(f.data()), size_t(f.size()));
    return f;
}

// Bytes this process has read through read calls so far (Linux).
qint64 bytes_read()
{
    // Returns -1 when /proc/self/io cannot be opened or has no rchar line.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

} // namespace

// packed_ is good_ packed into plain_ and is also written to disk as good.jpg. It is the base from
// which every damaged variant below is cut or edited.
class TstTjpegUnpacker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        workdir_ = thermiqa_test::enter_temp_workdir();
        QVERIFY(write_plain_jpeg("plain.jpg", 160, 120));
        plain_ = read_file("plain.jpg");
        fill_record(&good_.r, 150000, 2000, 0, 3584, 0, 3);
        packed_ = pack_bytes(good_.r, plain_);
        QVERIFY(!packed_.isEmpty());
        QVERIFY(write_file("good.jpg", packed_));
    }

    // Each row is a foreign or damaged file together with the exact code unpack_file must return.
    // -1 means no record of ours or a version that is not accepted. -2 means a damaged record or a
    // file that is not a JPEG. 0 is expected only when just the picture data after our segments is
    // cut short.
    void refused_files_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        const QVector<SegmentRef> segs = our_segments(packed_);
        QVERIFY(segs.size() == 9); // APP2 in three chunks, one each for APP4 to APP9

        QTest::newRow("plain JPEG") << plain_ << -1;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a....") << -2;
        QTest::newRow("truncated in our segments") << packed_.left(segs[1].start + 100) << -2;
        QTest::newRow("truncated after our segments") << packed_.left(segs.last().end + 10) << -2;
        QTest::newRow("truncated picture data") << packed_.left(packed_.size() - 100) << 0;

        QByteArray version = packed_;
        for (const SegmentRef& s : segs) {
            // Byte 9 follows the 9-byte tag. It is changed in every segment so that no chunk still
            // carries an accepted version.
            version[s.payload + 9] = 3;
        }
        QTest::newRow("wrong version") << resealed(version) << -1;

        QByteArray checksum = packed_;
        // One bit is flipped 3000 bytes into the second segment's payload, and the file is not
        // resealed.
        checksum[segs[1].payload + 3000] = char(checksum[segs[1].payload + 3000] ^ 0x01);
        QTest::newRow("corrupt checksum") << checksum << -2;

        QByteArray missing = packed_;
        missing.remove(segs[1].start, segs[1].end - segs[1].start);
        QTest::newRow("missing chunk") << missing << -2;

        QByteArray duplicated = packed_;
        // A second copy of the second segment is inserted directly in front of it, so the same
        // chunk appears twice in a row.
        duplicated.insert(segs[1].start, packed_.mid(segs[1].start, segs[1].end - segs[1].start));
        QTest::newRow("duplicated chunk") << duplicated << -2;

        QByteArray group = packed_;
        // Removes the seventh segment, which by the count checked above is one of the
        // single-segment groups.
        group.remove(segs[6].start, segs[6].end - segs[6].start);
        QTest::newRow("missing group") << group << -2;

        // A data size that disagrees with the stored block, sealed anew so
        // that only the length check can tell.
        QByteArray length = packed_;
        length[segs[0].payload + 24 + 32] = char(length[segs[0].payload + 24 + 32] + 1);
        QTest::newRow("length mismatch") << resealed(length) << -2;

        QByteArray count = packed_;
        const int app5 = segs[4].payload + 24;
        count[app5 + (392 - 356)] = char(count[app5 + (392 - 356)] + 1);
        QTest::newRow("shape count mismatch") << resealed(count) << -2;

        QByteArray stream = packed_;
        stream[segs[7].payload + 16] = char(stream[segs[7].payload + 16] + 1);
        QTest::newRow("group length mismatch") << resealed(stream) << -2;
    }

    // The record first holds good.jpg. The whole-struct memcmp then shows that a refused unpack
    // changes no field, pointers included, so the earlier buffers stay with the record. The final
    // record_difference covers the accepted rows too, since every accepted file carries good_'s
    // record.
    void refused_files()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        QVERIFY(write_file("candidate.jpg", file));
        TjpegUnpacker u;
        // The record holds an earlier file; a refused file leaves it as it was.
        OwnedRecord current;
        QCOMPARE(u.unpack_file("good.jpg", &current.r), 0);
        Tjpeg_AllData_t before;
        std::memcpy(&before, &current.r, sizeof(before));
        const int rst = u.unpack_file("candidate.jpg", &current.r);
        QCOMPARE(rst, expected);
        if (rst != 0) {
            QVERIFY(std::memcmp(&before, &current.r, sizeof(before)) == 0);
        }
        QVERIFY(record_difference(good_.r, current.r).isEmpty());
    }

    // A large file that is no picture, or too large for one, is refused
    // from its first bytes: the window's thread never reads it whole.
    void large_files_are_refused_unread_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QByteArray random(4096, 0);
        for (char& c : random) {
            c = char(QRandomGenerator::global()->bounded(256));
        }
        random[0] = 0x17; // never the start of a JPEG
        QTest::newRow("random bytes") << random << qint64(300) * 1024 * 1024;
        QTest::newRow("a JPEG's start, then random")
            << QByteArray("\xFF\xD8", 2) + random << qint64(300) * 1024 * 1024;
        QTest::newRow("a picture of ours, far too long") << packed_ << qint64(300) * 1024 * 1024;
    }

    // resize stretches the file to 300 MiB. The QFile is closed by the inner block before
    // unpacking. Comparing rchar before and after requires the unpacker to reach its -2 verdict
    // after reading less than 1 MiB.
    void large_files_are_refused_unread()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        {
            QFile file(QStringLiteral("large.jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(head) == head.size());
            QVERIFY(file.resize(size)); // sparse: no room taken on the disk
        }
        TjpegUnpacker u;
        OwnedRecord record;
        const qint64 read_before = bytes_read();
        QCOMPARE(u.unpack_file(QStringLiteral("large.jpg"), &record.r), -2);
        const qint64 read = bytes_read() - read_before;
        QVERIFY2(read >= 0 && read < 1024 * 1024, qPrintable(QString::number(read)));
        QFile::remove(QStringLiteral("large.jpg"));
    }

    // Unpacking into a record that already holds data must replace it. Reading the same file
    // twice, and then a different file, must each match the record that was packed.
    void opening_twice_into_one_record()
    {
        OwnedRecord other_in;
        fill_record(&other_in.r, 10, 20, 30, 4, 5, 1);
        QVERIFY(write_file("other.jpg", pack_bytes(other_in.r, plain_)));
        TjpegUnpacker u;
        OwnedRecord r;
        QCOMPARE(u.unpack_file("good.jpg", &r.r), 0);
        QCOMPARE(u.unpack_file("good.jpg", &r.r), 0);
        QVERIFY(record_difference(good_.r, r.r).isEmpty());
        QCOMPARE(u.unpack_file("other.jpg", &r.r), 0);
        QVERIFY(record_difference(other_in.r, r.r).isEmpty());
        // The earlier reads' buffers were released: the leak checker of the
        // sanitizer build would report them at exit.
    }

    // Read-only permissions still allow unpacking. A missing file, an empty name and a zero-length
    // file each give -1. Because r still matches good_ at the end, those failures left the record
    // unchanged.
    void read_only_and_missing_files()
    {
        QVERIFY(write_file("locked.jpg", packed_));
        QVERIFY(QFile::setPermissions("locked.jpg", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        TjpegUnpacker u;
        OwnedRecord r;
        QCOMPARE(u.unpack_file("locked.jpg", &r.r), 0);
        QCOMPARE(u.unpack_file("no such file.jpg", &r.r), -1);
        QCOMPARE(u.unpack_file(QString(), &r.r), -1);
        QVERIFY(write_file("empty.jpg", QByteArray()));
        QCOMPARE(u.unpack_file("empty.jpg", &r.r), -1);
        QVERIFY(record_difference(good_.r, r.r).isEmpty());
    }

    // Release must accept an all-zero record and must refuse null with TJPEG_ERR_PARAM. After the
    // calloc'd nodes and malloc'd buffer are released, the list and vl pointers, the vl size and
    // the shape count all read zero. That is why a second release on the same record still returns
    // TJPEG_OK.
    void release_accepts_any_record()
    {
        Tjpeg_AllData_t zero;
        std::memset(&zero, 0, sizeof(zero));
        QCOMPARE(int(tjpeg_coder_unpack_release(&zero)), int(TJPEG_OK));
        QCOMPARE(int(tjpeg_coder_unpack_release(nullptr)), int(TJPEG_ERR_PARAM));

        // Nodes made elsewhere, as the live shape list makes them.
        Tjpeg_AllData_t r;
        std::memset(&r, 0, sizeof(r));
        TempMeasureNode* tail = nullptr;
        for (int i = 0; i < 3; ++i) {
            auto* node = static_cast<TempMeasureNode*>(std::calloc(1, sizeof(TempMeasureNode)));
            if (tail == nullptr) {
                r.temp_measure_list = node;
            } else {
                tail->next = node;
            }
            tail = node;
        }
        r.temp_measure_num = 3;
        r.vl_data = static_cast<uint8_t*>(std::malloc(16));
        r.vl.data_size = 16;
        QCOMPARE(int(tjpeg_coder_unpack_release(&r)), int(TJPEG_OK));
        QVERIFY(r.temp_measure_list == nullptr);
        QVERIFY(r.vl_data == nullptr);
        QCOMPARE(r.vl.data_size, uint64_t(0));
        QCOMPARE(int(r.temp_measure_num), 0);
        QCOMPARE(int(tjpeg_coder_unpack_release(&r)), int(TJPEG_OK));

        TjpegUnpacker u;
        QCOMPARE(u.unpack_release(&zero), 0);
    }

    // packed_ must report version 2. For a plain JPEG the call returns TJPEG_ERR_NO_DATA and also
    // writes 0 to version, replacing the 2 left there by the first call.
    void version_query()
    {
        File_Info_t f;
        std::memset(&f, 0, sizeof(f));
        f.data = reinterpret_cast<uint8_t*>(packed_.data());
        f.length = uint32_t(packed_.size());
        int version = -1;
        QCOMPARE(int(tjpeg_coder_get_image_version(&f, &version)), int(TJPEG_OK));
        QCOMPARE(version, 2);
        f.data = reinterpret_cast<uint8_t*>(plain_.data());
        f.length = uint32_t(plain_.size());
        QCOMPARE(int(tjpeg_coder_get_image_version(&f, &version)), int(TJPEG_ERR_NO_DATA));
        QCOMPARE(version, 0);
    }

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    QByteArray plain_;
    QByteArray packed_;
    OwnedRecord good_;
};

QTEST_GUILESS_MAIN(TstTjpegUnpacker)
#include "tst_tjpegunpacker.moc"
