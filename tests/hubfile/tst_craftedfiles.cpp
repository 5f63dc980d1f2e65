// Damaged and foreign radiometric files opened through the hub: each record
// is refused with one log line, or opens with only the blocks whose sizes
// agree with their dimensions (a stored temperature plane that does not
// refuses the file); frames then run over it without reading outside any
// buffer (the suite runs under AddressSanitizer).
#include "centermodule.h"
#include "hubmessages.h"
#include "logfile.h"
#include "radiometrichelpers.h"
#include "showimage.h"
#include "testworkdir.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A 64 x 48 frame. kPixels is 3072 and is computed in size_t, so the byte counts built from it
// stay unsigned.
const int kW = 64;
const int kH = 48;
const size_t kPixels = size_t(kW) * kH;

// The header fields of one block as written into the record: the byte count, the width and height,
// and the format code. The rows set these to agree or disagree on purpose.
struct Block
{
    size_t bytes = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t format = 0;
};

struct Crafted
{
    Block ir;
    Block temp;
    Block vl;
    uint16_t fusion_w = 0;
    uint16_t fusion_h = 0;
    // The stored fusion intensity ratio. stored_strength_out_of_range replaces it and reads back
    // the strength the hub reports.
    float ratio = 128.0f;
};

// Copies every field, zeros included, so a default Block writes an empty block with zero
// dimensions.
void set_block(Tjpeg_DataInfo_t* info, const Block& b)
{
    info->data_size = b.bytes;
    info->width = b.width;
    info->height = b.height;
    info->data_format = b.format;
}

// fill_record receives only the three byte counts. set_block then overwrites each header, so a
// record can claim dimensions or a format that its bytes do not fit. The record is packed behind a
// plain 64 x 48 JPEG written as base.jpg. The result is false when the JPEG, the packing (an empty
// result) or the write fails.
bool write_crafted(const QString& name, const Crafted& c)
{
    radiometric_test::OwnedRecord owned;
    radiometric_test::fill_record(&owned.r, c.ir.bytes, c.temp.bytes, c.vl.bytes, 0, 0, 0);
    set_block(&owned.r.ir, c.ir);
    set_block(&owned.r.temp, c.temp);
    set_block(&owned.r.vl, c.vl);
    owned.r.fusion_width = c.fusion_w;
    owned.r.fusion_height = c.fusion_h;
    owned.r.fusion_intensity_ratio = c.ratio;
    owned.r.image_cur_color = 300;
    owned.r.image_rotate = 0;
    owned.r.image_mir_flip = 0;
    if (!radiometric_test::write_plain_jpeg(QStringLiteral("base.jpg"), kW, kH)) {
        return false;
    }
    const QByteArray packed = radiometric_test::pack_bytes(owned.r, radiometric_test::read_file("base.jpg"));
    return !packed.isEmpty() && radiometric_test::write_file(name, packed);
}

// The open-file message takes a URL string, as the UI sends it, so the name is first made absolute
// against the working directory.
QString url_of(const QString& name)
{
    return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()).toString();
}

// Returns the argument of the last message of that type. When no such message was sent it returns
// an invalid QVariant, which reads as false or 0.
QVariant reply(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QVariant last;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            last = args.at(1);
        }
    }
    return last;
}

// Y8 uses one byte a pixel: 3072 bytes.
const Block kIr { kPixels, kW, kH, 5 }; // Y8
// Y14 is stored in two bytes a pixel: 6144 bytes.
const Block kTemp { kPixels * 2, kW, kH, 8 }; // Y14
// A smaller visible frame at four bytes a pixel: 32 x 24 x 4 = 3072 bytes.
const Block kVl { 32 * 24 * 4, 32, 24, 10 }; // RGBA

} // namespace

// Lets Crafted be passed through a QTest data column.
Q_DECLARE_METATYPE(Crafted)

class TestCraftedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crafted_records_data();
    void crafted_records();
    void stored_strength_out_of_range_data();
    void stored_strength_out_of_range();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestCraftedFiles::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    // good.jpg holds infrared and temperature without visible light. Each crafted row opens its
    // own file over it.
    QVERIFY(write_crafted(QStringLiteral("good.jpg"), Crafted { kIr, kTemp, {}, 0, 0 }));
}

void TestCraftedFiles::crafted_records_data()
{
    QTest::addColumn<Crafted>("record");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("temp_bytes"); // what the source serves of the temperature block
    QTest::addColumn<bool>("visible"); // reply 60

    // A block with no bytes and filler dimensions. A record carrying it opens only when its
    // temperature block is whole.
    const Block filler_ir { 0, 12329, 15927, 5 };
    QTest::newRow("whole, with visible light")
        << Crafted { kIr, kTemp, kVl, kW, kH } << true << int(kPixels * 2) << true;
    QTest::newRow("grey in a block of two bytes a pixel")
        << Crafted { { kPixels * 2, kW, kH, 5 }, kTemp, {}, 0, 0 } << true << int(kPixels * 2) << false;
    QTest::newRow("short infrared block")
        << Crafted { { kPixels / 2, kW, kH, 5 }, kTemp, {}, 0, 0 } << true << int(kPixels * 2) << false;
    QTest::newRow("short infrared block, no temperature")
        << Crafted { { kPixels / 2, kW, kH, 5 }, {}, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("Y16 infrared with the size of Y8")
        << Crafted { { kPixels, kW, kH, 9 }, {}, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("odd temperature size")
        << Crafted { kIr, { kPixels * 2 - 1, kW, kH, 8 }, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("temperature of other dimensions")
        << Crafted { kIr, { kPixels * 2, kW / 2, kH * 2, 8 }, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("temperature in an 8-bit format")
        << Crafted { kIr, { kPixels * 2, kW, kH, 5 }, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("temperature plane of 65535 x 65535")
        << Crafted { kIr, { kPixels * 2, 65535, 65535, 8 }, {}, 0, 0 } << false << 0 << false;
    QTest::newRow("temperature plane of 0 x 0")
        << Crafted { kIr, { kPixels * 2, 0, 0, 8 }, {}, 0, 0 } << false << 0 << false;
    // 1 x 65535 at two bytes a pixel needs 131070 bytes, but the block holds 6144. A mismatched
    // temperature plane refuses the whole file.
    QTest::newRow("temperature plane of 1 x 65535")
        << Crafted { kIr, { kPixels * 2, 1, 65535, 8 }, {}, 0, 0 } << false << 0 << false;
    // The file still opens, but reply 60 is false because the oversized visible block is left out.
    QTest::newRow("visible block larger than its dimensions")
        << Crafted { kIr, kTemp, { 32 * 24 * 4 + 8, 32, 24, 10 }, kW, kH } << true << int(kPixels * 2)
        << false;
    QTest::newRow("absent infrared with filler dimensions")
        << Crafted { filler_ir, kTemp, kVl, kW, kH } << true << int(kPixels * 2) << false;
    QTest::newRow("absent infrared and temperature with filler dimensions")
        << Crafted { filler_ir, { 0, 9000, 9000, 8 }, kVl, kW, kH } << false << 0 << false;
    // The file is refused even though every block's size agrees with its dimensions.
    QTest::newRow("fusion size above the cap")
        << Crafted { kIr, kTemp, kVl, 65535, 10922 } << false << 0 << false;
    // A fusion width of 0 on its own does not drop visible light.
    QTest::newRow("visible light with fusion width 0")
        << Crafted { kIr, kTemp, kVl, 0, kH } << true << int(kPixels * 2) << true;
    QTest::newRow("zero dimensions") << Crafted { { kPixels, 0, kH, 5 }, { kPixels * 2, kW, 0, 8 }, {}, 0, 0 }
                                     << false << 0 << false;
    // 5000 x 2 in Y8 agrees with its 10000 bytes and is still refused.
    QTest::newRow("infrared above the cap")
        << Crafted { { 5000 * 2, 5000, 2, 5 }, {}, {}, 0, 0 } << false << 0 << false;
}

void TestCraftedFiles::crafted_records()
{
    QFETCH(Crafted, record);
    QFETCH(bool, opens);
    QFETCH(int, temp_bytes);
    QFETCH(bool, visible);
    QVERIFY(write_crafted(QStringLiteral("crafted.jpg"), record));

    // Opens good.jpg directly through the transfer and keeps its infrared pointer, so a refusal
    // can be shown to leave that record in place.
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("good.jpg")));
    const uint8_t* const good_ir = hub.transfer().record().ir_data;
    thermiqa_test::MessageLog to_ui(hub);
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    // log_start is taken after good.jpg has opened, so only the crafted file's log lines are
    // counted.
    const qint64 log_start = thermiqa_test::log_size();
    hub.get_ui_interation()->slot_from_ui(
        UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("crafted.jpg")));

    QCOMPARE(reply(to_ui, UiInteration::UI_SIG_OPEN_FILE).toBool(), opens);
    // The crafted file, or the earlier one still.
    QVERIFY(hub.transfer().is_file_opened());
    if (!opens) {
        // One line says why.
        const QByteArray added = thermiqa_test::log_since(log_start);
        QCOMPARE(added.count("crafted.jpg refused"), 1);
        // No other error or warning may accompany the refusal line.
        QCOMPARE(added.count("[error]") + added.count("[warning]"), 1);
        // The earlier file is the source still, its record whole.
        QCOMPARE(hub.transfer().record().ir_data, good_ir);
        QCOMPARE(int(hub.transfer().record().ir.width), kW);
        return;
    }
    QCOMPARE(int(hub.transfer().width()), kW);
    QCOMPARE(int(hub.transfer().height()), kH);
    // For every row that opens, the expected value is 6144: the whole temperature block.
    QCOMPARE(hub.transfer().temp_frame_size(), temp_bytes);
    QCOMPARE(reply(to_ui, UiInteration::UI_OFFLINE_VL_EN).toBool(), visible);
    // Frames run through the whole picture chain, the measurement included.
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 21, 10000);
    // Stops the preview before the hub goes out of scope.
    hub.preview_stop();
}

void TestCraftedFiles::stored_strength_out_of_range_data()
{
    // Each row gives the ratio stored in the file and the strength the hub reports for it. NaN and
    // huge negative ratios report 0, and infinite or huge ratios are held at 100.
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("strength");
    QTest::newRow("256") << 256.0f << 100;
    QTest::newRow("1.28 rounds up") << 1.28f << 1;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 100;
    QTest::newRow("huge") << 3.0e38f << 100;
    QTest::newRow("huge negative") << -3.0e38f << 0;
}

void TestCraftedFiles::stored_strength_out_of_range()
{
    QFETCH(float, ratio);
    QFETCH(int, strength);
    // A whole record with visible light, so only the stored ratio varies between rows.
    Crafted c { kIr, kTemp, kVl, kW, kH };
    c.ratio = ratio;
    QVERIFY(write_crafted(QStringLiteral("strength.jpg"), c));
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    hub.get_ui_interation()->slot_from_ui(
        UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("strength.jpg")));
    QCOMPARE(reply(to_ui, UiInteration::UI_SIG_SET_DUAL_STRENGTH).toInt(), strength);
    hub.preview_stop();
}

// Creates the application and runs both slots with their data rows.
QTEST_MAIN(TestCraftedFiles)
#include "tst_craftedfiles.moc"
