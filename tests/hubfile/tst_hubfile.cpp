// The hub with an opened radiometric file as the frame source: the first
// frame's orientation, picture in picture, the fused-picture path, the
// stored shapes, the mirror and rotation of a grab, and saving a copy.
#include "centermodule.h"
#include "hubmessages.h"
#include "imageprovider.h"
#include "showimage.h"
#include "shownimage.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

using thermiqa_test::shown;

namespace {

// Width of the grey and temperature planes of both made files; the fusion width is set to it too,
// so the infrared sizes expected by every test follow from it.
const int kWidth = 64;
const int kHeight = 48;

// Writes a radiometric file: a grey Y8 picture, a Y14 temperature plane and,
// when `visible` is set, an RGBA visible-light picture of 32 x 24.
QString make_file(const QString& name, bool visible)
{
    QImage jpeg(kWidth, kHeight, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return QString();
    }
    // The grey buffer is twice the pixel count, but only the first 64 x 48 bytes are filled, with
    // the index cut to 8 bits so the values repeat every 256 pixels; the rest stays 0 and is
    // packed with it.
    std::vector<uint8_t> grey(size_t(kWidth) * kHeight * 2, 0);
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i) {
        grey[i] = uint8_t(i);
    }
    // Every pixel holds 25 °C in sixteenths of a kelvin: (25 + 273.15) * 16 = 4770.4, truncated to
    // 4770 by the conversion.
    std::vector<uint16_t> temp(size_t(kWidth) * kHeight, uint16_t((25 + 273.15) * 16));
    // Only red (250) and alpha (255) are set in each RGBA pixel, so the picture-in-picture test
    // can tell the visible picture by a red of 250.
    std::vector<uint8_t> rgba(32 * 24 * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 250;
        rgba[i + 3] = 255;
    }
    TjpegPacker packer;
    // The visible plane and the fusion size are packed only when asked, so plain.jpg serves the
    // infrared-only paths and visible.jpg the fused and picture-in-picture ones.
    packer.set_image_org_type(visible ? TjpegPacker::IR_AND_TEMP_AND_VL : TjpegPacker::IR_AND_TEMP);
    packer.set_data_info(0, grey.data(), kWidth, kHeight, grey.size(), 5, 8);
    packer.set_data_info(
        1, reinterpret_cast<const uint8_t*>(temp.data()), kWidth, kHeight, temp.size() * 2, 8, 16);
    if (visible) {
        packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
        packer.set_fusion_width(kWidth);
        packer.set_fusion_height(kHeight);
    }
    // The palette stored in the file; a freshly opened visible.jpg must report exactly this value.
    packer.set_image_cur_color(500);
    // A failed pack gives an empty name, which makes the QVERIFY in initTestCase fail.
    return packer.pack(name) == 0 ? name : QString();
}

// Keeps, in arrival order, the recorded argument lists whose first argument equals the message
// type. The kept lists compare equal to the originals, so indexOf on the spy can find their
// position.
QList<QList<QVariant>> of_type(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QList<QList<QVariant>> found;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            found << args;
        }
    }
    return found;
}

} // namespace

class TestHubFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void first_frame_sends_the_orientation();
    void picture_in_picture_modes_data();
    void picture_in_picture_modes();
    void fused_picture_is_shown_as_it_comes();
    void stored_shapes_are_sent();
    void mirror_and_rotation_of_a_grab_data();
    void mirror_and_rotation_of_a_grab();
    void saved_copy_keeps_the_record();
    void saved_copy_keeps_each_shape_s_environment();
    void saved_copy_keeps_the_reading_of_a_value_out_of_range();
    void opened_picture_starts_afresh();

private:
    // Held for the whole run, so the files made in initTestCase stay for every test, which opens
    // and writes them by relative name.
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestHubFile::initTestCase()
{
    // Both files are made once and shared by every test; the tests then write their own copies
    // beside them.
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(!make_file(QStringLiteral("plain.jpg"), false).isEmpty());
    QVERIFY(!make_file(QStringLiteral("visible.jpg"), true).isEmpty());
}

void TestHubFile::first_frame_sends_the_orientation()
{
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    // Orientation is set on the opened file's record, then carried into turned.jpg by packing.
    hub.transfer().rotate_angle_set(90);
    hub.transfer().mirror_status_set(-1);
    hub.transfer().flip_status_set(-1);
    QCOMPARE(hub.pack_record_to_file(QStringLiteral("turned.jpg")), -1); // no such file yet: refused
    // Packing writes into an existing JPEG, so a plain picture of the same size is saved first and
    // the second attempt succeeds.
    QImage(kWidth, kHeight, QImage::Format_RGB888).save(QStringLiteral("turned.jpg"), "JPG");
    QCOMPARE(hub.pack_record_to_file(QStringLiteral("turned.jpg")), 0);

    QVERIFY(hub.transfer().openfile(QStringLiteral("turned.jpg")));
    // The log is created only after this request, so it holds just what preview sends from its
    // first frame on.
    hub.request_image_state();
    thermiqa_test::MessageLog to_ui(hub);
    hub.preview_start();
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    // Three refreshes but, as checked below, one rotation and one flip message: they come once,
    // not with every frame.
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);
    hub.preview_stop();

    const auto rotate = of_type(to_ui, UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE);
    const auto flip = of_type(to_ui, UiInteration::UI_SIG_IMAGE_FLIP_STATUS);
    QCOMPARE(rotate.size(), 1);
    QCOMPARE(flip.size(), 1);
    QCOMPARE(rotate.at(0).at(1).toInt(), 90);
    // Mirror and flip both at -1 are sent as the single value 3.
    QCOMPARE(flip.at(0).at(1).toInt(), 3);
    QVERIFY(to_ui.indexOf(rotate.at(0)) < to_ui.indexOf(flip.at(0)));
    // The displayed picture keeps the file's 64 x 48 although the rotation is 90.
    QCOMPARE(shown(hub.display_image()).size(), QSize(kWidth, kHeight));
}

void TestHubFile::picture_in_picture_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("main_size");
    QTest::addColumn<QSize>("small_size");
    // Mode 4 shows the 32 x 24 visible picture large and the infrared picture small; mode 5 swaps
    // them.
    QTest::newRow("4: visible large") << 4 << QSize(32, 24) << QSize(kWidth, kHeight);
    QTest::newRow("5: infrared large") << 5 << QSize(kWidth, kHeight) << QSize(32, 24);
}

void TestHubFile::picture_in_picture_modes()
{
    QFETCH(int, mode);
    QFETCH(QSize, main_size);
    QFETCH(QSize, small_size);
    CenterModule hub;
    // The mode is set on the hub before the file is opened and then again on the opened transfer.
    hub.set_fusion_mode(mode);
    QVERIFY(hub.transfer().openfile(QStringLiteral("visible.jpg")));
    // The picture-in-picture modes render nothing to fuse: reported as rendered.
    QVERIFY(!hub.transfer().fusion_mode_set(mode));
    QSignalSpy pip(hub.pip_image(), &ShowImage::callQmlRefreshImg);
    hub.preview_start();
    // Waiting on the small picture's refreshes ensures both pictures have been drawn before their
    // sizes are read.
    QTRY_VERIFY_WITH_TIMEOUT(pip.count() >= 2, 10000);
    hub.preview_stop();
    QCOMPARE(shown(hub.display_image()).size(), main_size);
    QCOMPARE(shown(hub.pip_image()).size(), small_size);
    // The visible picture is the main one in mode 4 and the small one in mode 5; pixel (3, 3) lies
    // inside both sizes, and its red of 250 comes from make_file.
    const QImage visible = mode == 4 ? shown(hub.display_image()) : shown(hub.pip_image());
    QCOMPARE(qRed(visible.pixel(3, 3)), 250);
}

void TestHubFile::fused_picture_is_shown_as_it_comes()
{
    CenterModule hub;
    // Mode 2 is the fused path: one RGB888 picture at the infrared size, and the small picture
    // never refreshes.
    hub.set_fusion_mode(2);
    QVERIFY(hub.transfer().openfile(QStringLiteral("visible.jpg")));
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    QSignalSpy pip(hub.pip_image(), &ShowImage::callQmlRefreshImg);
    // frame_count is read statically, so the check below only needs the counter to rise by at
    // least the three frames shown.
    const uint32_t before = CenterModule::frame_count();
    hub.preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);
    hub.preview_stop();
    QVERIFY(CenterModule::frame_count() >= before + 3); // still counted
    const QImage picture = shown(hub.display_image());
    QCOMPARE(picture.size(), QSize(kWidth, kHeight));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    QCOMPARE(pip.count(), 0);
}

void TestHubFile::stored_shapes_are_sent()
{
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    thermiqa_test::MessageLog to_ui(hub);
    // QtTest fails the test if this debug line is not printed, so an empty shape list must both
    // log it and send nothing.
    QTest::ignoreMessage(QtDebugMsg, "temp measure number is 0");
    hub.send_file_shapes();
    QCOMPARE(to_ui.count(), 0);

    hub.transfer().add_temp_measure_shape_info({ { "point", QVariantList { 5, 6 } } });
    hub.transfer().add_temp_measure_shape_info({ { "line", QVariantList { 1, 2, 30, 40 } } });
    hub.transfer().add_temp_measure_shape_info({ { "rect", QVariantList { 3, 4, 20, 25 } } });
    hub.transfer().add_temp_measure_shape_info({ { "arc", QVariantList { 100, 80, 20 } } });
    hub.send_file_shapes();
    const auto shapes = of_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_SHAPE);
    QCOMPARE(shapes.size(), 4);
    // Each shape is sent as its coordinates followed by its kind, in the order the shapes were
    // added.
    QCOMPARE(shapes.at(0).at(1).toList(), (QVariantList { 5, 6, "point" }));
    QCOMPARE(shapes.at(1).at(1).toList(), (QVariantList { 1, 2, 30, 40, "line" }));
    QCOMPARE(shapes.at(2).at(1).toList(), (QVariantList { 3, 4, 20, 25, "rect" }));
    QCOMPARE(shapes.at(3).at(1).toList(), (QVariantList { 100, 80, 20, "arc" }));
    // Nodes without an environment of their own get the picture's, never
    // the window's.
    const auto envs = of_type(to_ui, UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE);
    QCOMPARE(envs.size(), 4);
    const Tjpeg_AllData_t& record = hub.transfer().record();
    // The picture's environment in the order it is sent: distance, emissivity, humidity, ambient
    // and reflected temperature, each widened to double.
    const QVariantList picture { double(record.dist), double(record.ems), double(record.hum),
        double(record.env_temp), double(record.ref_temp) };
    const QStringList kinds { "point", "line", "rect", "arc" };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(envs.at(i).at(1).toList(), QVariantList { kinds.at(i) } + picture);
    }
}

void TestHubFile::mirror_and_rotation_of_a_grab_data()
{
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("flip");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("size");
    // Rows are traced from (0, 0) of a 4 x 2 grab: mirror gives (3, 0); rotating that by 90 moves
    // (x, y) to (1 - y, x), giving (1, 3). So mirroring comes before rotation, and 90 turns
    // clockwise.
    QTest::addColumn<QPoint>("marked"); // where the marked top-left pixel ends up
    QTest::newRow("unchanged") << 1 << 1 << 0 << QSize(4, 2) << QPoint(0, 0);
    QTest::newRow("mirror") << -1 << 1 << 0 << QSize(4, 2) << QPoint(3, 0);
    QTest::newRow("flip") << 1 << -1 << 0 << QSize(4, 2) << QPoint(0, 1);
    QTest::newRow("both") << -1 << -1 << 0 << QSize(4, 2) << QPoint(3, 1);
    QTest::newRow("90") << 1 << 1 << 90 << QSize(2, 4) << QPoint(1, 0);
    QTest::newRow("180") << 1 << 1 << 180 << QSize(4, 2) << QPoint(3, 1);
    QTest::newRow("270") << 1 << 1 << 270 << QSize(2, 4) << QPoint(0, 3);
    QTest::newRow("mirror then 90") << -1 << 1 << 90 << QSize(2, 4) << QPoint(1, 3);
}

void TestHubFile::mirror_and_rotation_of_a_grab()
{
    QFETCH(int, mirror);
    QFETCH(int, flip);
    QFETCH(int, angle);
    QFETCH(QSize, size);
    QFETCH(QPoint, marked);
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    hub.transfer().mirror_status_set(mirror);
    hub.transfer().flip_status_set(flip);
    hub.transfer().rotate_angle_set(angle);
    // Only the top-left pixel is red, so its place after the transform fixes where the grab ended
    // up.
    QImage grab(4, 2, QImage::Format_RGB32);
    grab.fill(Qt::black);
    grab.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage result = hub.apply_mirror_rotate(grab);
    QCOMPARE(result.size(), size);
    QCOMPARE(result.pixel(marked), qRgb(255, 0, 0));
}

void TestHubFile::saved_copy_keeps_the_record()
{
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    hub.transfer().palette_set(700);
    QImage(kWidth, kHeight, QImage::Format_RGB888).save(QStringLiteral("copy.jpg"), "JPG");
    QCOMPARE(hub.pack_record_to_file(QStringLiteral("copy.jpg")), 0);
    Tjpeg_AllData_t record;
    // The record is zeroed before unpacking, and unpack_release comes only after the last read of
    // its temperature data.
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(QStringLiteral("copy.jpg"), &record), 0);
    QCOMPARE(int(record.image_cur_color), 700);
    // The temperature plane is 64 * 48 pixels of 2 bytes, 6144 bytes, and must match the opened
    // record byte for byte.
    QCOMPARE(quint64(record.temp.data_size), quint64(kWidth * kHeight * 2));
    QVERIFY(std::memcmp(record.temp_data, hub.transfer().record().temp_data, record.temp.data_size) == 0);
    unpacker.unpack_release(&record);
}

// A saved copy keeps each shape's own environment and its values, and the
// environment and unit in use; opened again, the shape is sent with it.
void TestHubFile::saved_copy_keeps_each_shape_s_environment()
{
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    hub.temperature().set_image_size(kWidth, kHeight);
    // The user environment goes in as distance, emissivity, humidity, ambient and reflected
    // temperature; the unpacked record below is read back as ambient, distance, emissivity,
    // humidity, reflected.
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_PARAM_ENV, QVariantList { 1.0, 0.9, 0.4, 22.0, 24.0 });
    relay->slot_from_ui(UiInteration::UI_TEMP_SIG_SET_UNIT, QStringLiteral("K"));
    relay->slot_from_ui(
        UiInteration::UI_CMD_SIG_SET_TEMP_POS, QVariantMap { { "rect", QVariantList { 3, 4, 20, 25 } } });
    // The shape's own distance 2.0, emissivity 0.5 and reflection 30.0 are the values checked on
    // the saved node below.
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_TEMP_POS,
        QVariantMap { { "env", QVariantList { 2, 0, 2.0, 0.5, 0.6, 20.0, 30.0, false, 30, 20 } } });
    QImage(kWidth, kHeight, QImage::Format_RGB888).save(QStringLiteral("measured.jpg"), "JPG");
    QCOMPARE(hub.pack_record_to_file(QStringLiteral("measured.jpg")), 0);

    // The result is recomputed from the same temperature plane after saving; the first item of the
    // list at index 2 gives the shape's values, whose first three are the minimum, maximum and
    // average the node must hold.
    const QList<float> expected
        = hub.temperature()
              .update_temp_result(hub.transfer().record().temp_data, kWidth * kHeight * 2)
              .value(2)
              .value<temperature_namespace::temp_item_list_t>()
              .value(0);
    QCOMPARE(expected.size(), 8);
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(QStringLiteral("measured.jpg"), &record), 0);
    QCOMPARE(int(record.temp_measure_num), 1);
    const TempMeasureNode node = *record.temp_measure_list;
    const QList<float> user { record.env_temp, record.dist, record.ems, record.hum, record.ref_temp };
    const int unit = record.temp_unit;
    unpacker.unpack_release(&record);
    QCOMPARE(QList<float>({ node.dist, node.ems, node.ref_temp }), QList<float>({ 2.0f, 0.5f, 30.0f }));
    QCOMPARE(QList<float>({ node.min_temp, node.max_temp, node.avg_temp }), expected.mid(0, 3));
    QCOMPARE(user, QList<float>({ 22.0f, 1.0f, 0.9f, 0.4f, 24.0f }));
    QCOMPARE(unit, int(TEMP_UNIT_K));

    QVERIFY(hub.transfer().openfile(QStringLiteral("measured.jpg")));
    // The spy is made after reopening, so only what send_file_shapes emits is counted.
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    hub.send_file_shapes();
    const auto stored = of_type(to_ui, UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().at(1).toList(),
        (QVariantList { "rect", double(2.0f), double(0.5f), double(0.4f), double(22.0f), double(30.0f) }));
}

// A shape whose values the correction cannot take (emissivity 0.5 with a
// reflection of 150 °C) shows them as out of range; the record holds numbers
// only and keeps the readings.
void TestHubFile::saved_copy_keeps_the_reading_of_a_value_out_of_range()
{
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QVERIFY(hub.transfer().openfile(QStringLiteral("plain.jpg")));
    hub.temperature().set_image_size(kWidth, kHeight);
    relay->slot_from_ui(
        UiInteration::UI_CMD_SIG_SET_TEMP_POS, QVariantMap { { "rect", QVariantList { 3, 4, 20, 25 } } });
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_TEMP_POS,
        QVariantMap { { "env", QVariantList { 2, 0, 0.25, 0.5, 0.5, 25.0, 150.0, false, 30, 20 } } });
    QImage(kWidth, kHeight, QImage::Format_RGB888).save(QStringLiteral("beyond.jpg"), "JPG");
    QCOMPARE(hub.pack_record_to_file(QStringLiteral("beyond.jpg")), 0);

    // This local name hides thermiqa_test::shown within the test.
    const QList<float> shown
        = hub.temperature()
              .update_temp_result(hub.transfer().record().temp_data, kWidth * kHeight * 2)
              .value(2)
              .value<temperature_namespace::temp_item_list_t>()
              .value(0);
    // The marked list is longer than the plain readings: its first three entries are not finite,
    // while the plain values kept in the record start at result_plain.
    QCOMPARE(shown.size(), temperature_namespace::result_marked_entries);
    QVERIFY(!std::isfinite(shown.at(0)) && !std::isfinite(shown.at(1)) && !std::isfinite(shown.at(2)));
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(QStringLiteral("beyond.jpg"), &record), 0);
    QCOMPARE(int(record.temp_measure_num), 1);
    const TempMeasureNode node = *record.temp_measure_list;
    unpacker.unpack_release(&record);
    QCOMPARE(QList<float>({ node.min_temp, node.max_temp, node.avg_temp }),
        shown.mid(temperature_namespace::result_plain, 3));
}

// The fused renderer's temperature window and the palette told to the
// window are those of a fresh program, whatever the picture before set.
void TestHubFile::opened_picture_starts_afresh()
{
    // Opens visible.jpg as the window would, waits for the first palette message and returns the
    // renderer's temperature window with the last palette sent. If none arrives within 15 s, the
    // palette slot is an empty QVariant, and the comparisons fail.
    const auto open = [](CenterModule& hub, QSignalSpy& to_ui) {
        to_ui.clear();
        hub.get_ui_interation()->slot_from_ui(UiInteration::UI_SIG_OPEN_FILE, QStringLiteral("visible.jpg"));
        const ImageProcessor& renderer = hub.transfer().image_processor();
        // The palette comes with the first frame.
        (void)QTest::qWaitFor(
            [&to_ui] { return !of_type(to_ui, UiInteration::UI_CMD_SIG_SET_PALETTE).isEmpty(); }, 15000);
        const auto palette = of_type(to_ui, UiInteration::UI_CMD_SIG_SET_PALETTE);
        const QVariantList state { int(renderer.temperature_window_enabled()),
            int(renderer.temperature_window_low()), int(renderer.temperature_window_high()),
            palette.isEmpty() ? QVariant() : palette.last().at(1) };
        // Opening through the window starts the preview, so it is stopped before the state is
        // returned.
        hub.preview_stop();
        return state;
    };
    QVariantList fresh;
    {
        CenterModule hub;
        thermiqa_test::MessageLog to_ui(hub);
        fresh = open(hub, to_ui);
    }
    CenterModule hub;
    UiInteration* relay = hub.get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    relay->slot_from_ui(UiInteration::UI_SIG_OPEN_FILE, QStringLiteral("plain.jpg"));
    // Palette 700 and an isotherm span of 30 to 40 are what the next opening must discard.
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_PALETTE, 700);
    relay->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ISO_COLOR_SPAN, QVariantList { 30.0, 40.0 });
    QCOMPARE(open(hub, to_ui), fresh);
    // 500 is the palette make_file wrote, so a fresh opening reports the file's palette rather
    // than the 700 set earlier.
    QCOMPARE(fresh.value(3).toInt(), 500); // the file's own palette
}

// Creates the application object and runs the private slots in their declared order, initTestCase
// first.
QTEST_MAIN(TestHubFile)
#include "tst_hubfile.moc"
