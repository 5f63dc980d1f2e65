// The hub's file, picture, measurement and capture handlers, driven through
// the relay as the front end drives them.
#include "centermodule.h"
#include "hubmessages.h"
#include "logfile.h"
#include "radiometrichelpers.h"
#include "showimage.h"
#include "simcontrol.h"
#include "stagedfile.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <vector>

using thermiqa_test::first_value;
using thermiqa_test::types_of;
using thermiqa_test::values_of;

namespace {

const int kWidth = 64;
const int kHeight = 48;

// A radiometric file; `blocks` picks the infrared, temperature and visible blocks.
bool make_file(const QString& name, bool ir, bool temp, bool vl, float ratio = 128.0f)
{
    QImage jpeg(kWidth, kHeight, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return false;
    }
    std::vector<uint8_t> grey(size_t(kWidth) * kHeight * 2, 77);
    std::vector<uint16_t> plane(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < plane.size(); ++i) {
        plane[i] = uint16_t((20 + 273.15) * 16 + i % 160);
    }
    std::vector<uint8_t> rgba(32 * 24 * 4, 200);
    TjpegPacker packer;
    const int type = ir ? (vl ? (temp ? 7 : 5) : (temp ? 4 : 1)) : 6;
    packer.set_image_org_type(type);
    if (ir) {
        packer.set_data_info(0, grey.data(), kWidth, kHeight, grey.size(), 5, 8);
    }
    if (temp) {
        packer.set_data_info(
            1, reinterpret_cast<const uint8_t*>(plane.data()), kWidth, kHeight, plane.size() * 2, 8, 16);
    }
    if (vl) {
        packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
        packer.set_fusion_width(kWidth);
        packer.set_fusion_height(kHeight);
        packer.set_fusion_intensity_ratio(ratio);
        packer.set_offset_adjustment(1.5f);
    }
    return packer.pack(name) == 0;
}

QString url_of(const QString& name)
{
    return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()).toString();
}

QByteArray file_bytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void open_a_picture_without_visible_light();
    void open_a_picture_with_visible_light();
    void open_a_foreign_file();
    void opened_picture_is_measured_with_its_record();
    void refused_file_keeps_the_previous_source_data();
    void refused_file_keeps_the_previous_source();
    void save_a_copy_with_the_record();
    void refused_pack_keeps_the_file_there();
    void failed_save_tells_why();
    void capture_only_while_streaming();
    void quick_capture_requests_each_get_a_snapshot();
    void album_messages();
    void clean_up_leaves_links_alone();
    void album_on_a_missing_drive_uses_the_default();
    void recording_stubs_go_only_where_the_recorder_writes();
    void curve_folder_leftovers_go_at_start();
    void sharpness_and_contrast_data();
    void sharpness_and_contrast();
    void fusion_mode_mapping_data();
    void fusion_mode_mapping();
    void shape_messages_reach_the_file_list();
    void recording_through_the_relay_data();
    void recording_through_the_relay();

private:
    void send(UiInteration::UiSigType_e type, const QVariant& value) { fixture_.send(type, value); }
    CenterModule& hub() const { return fixture_.hub(); }
    std::unique_ptr<QTemporaryDir> workdir_;
    thermiqa_test::HubFixture fixture_;
};

void TestHandlers::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(make_file(QStringLiteral("plain.jpg"), true, true, false));
    QVERIFY(make_file(QStringLiteral("visible.jpg"), true, true, true, 128.0f));
    {
        // The coder itself takes a record without an infrared picture.
        radiometric_test::OwnedRecord owned;
        radiometric_test::fill_record(&owned.r, 0, size_t(kWidth) * kHeight * 2, 32 * 24 * 4, 0, 0, 0);
        owned.r.temp.width = kWidth;
        owned.r.temp.height = kHeight;
        owned.r.temp.data_format = 8; // Y14
        owned.r.vl.width = 32;
        owned.r.vl.height = 24;
        owned.r.vl.data_format = 10; // RGBA
        owned.r.fusion_width = kWidth;
        owned.r.fusion_height = kHeight;
        QVERIFY(radiometric_test::write_plain_jpeg(QStringLiteral("base.jpg"), kWidth, kHeight));
        const QByteArray packed
            = radiometric_test::pack_bytes(owned.r, radiometric_test::read_file("base.jpg"));
        QVERIFY(!packed.isEmpty());
        QVERIFY(radiometric_test::write_file(QStringLiteral("no_ir.jpg"), packed));
    }
    QImage(16, 16, QImage::Format_RGB888).save(QStringLiteral("foreign.jpg"), "JPG");
    QVERIFY(radiometric_test::write_file(QStringLiteral("empty.jpg"), QByteArray()));
    const QByteArray whole = file_bytes(QStringLiteral("plain.jpg"));
    QVERIFY(radiometric_test::write_file(QStringLiteral("damaged.jpg"), whole.left(whole.size() / 2)));
}

void TestHandlers::init()
{
    SimControl::reset_both();
    fixture_.make();
}

void TestHandlers::cleanup()
{
    fixture_.release();
}

void TestHandlers::open_a_picture_without_visible_light()
{
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
    // No stored shapes: 12 true, 38 from the preview start, 60 false, 83 the
    // environment the picture is measured with; nothing else yet.
    QCOMPARE(types_of(to_ui), (QList<int> { 12, 38, 60, 83 }));
    QCOMPARE(first_value(to_ui, UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE).toList().value(0).toString(),
        QStringLiteral("global"));
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_OPEN_FILE).toBool(), true);
    QCOMPARE(first_value(to_ui, UiInteration::UI_OFFLINE_VL_EN).toBool(), false);
    QVERIFY(hub().transfer().is_file_opened());
    // The first frame brings the file's orientation.
    QTRY_VERIFY_WITH_TIMEOUT(types_of(to_ui).contains(17), 10000);
    QVERIFY(types_of(to_ui).indexOf(19) < types_of(to_ui).indexOf(17));
}

void TestHandlers::open_a_picture_with_visible_light()
{
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("visible.jpg")));
    QCOMPARE(types_of(to_ui).mid(0, 5), (QList<int> { 12, 38, 60, 23, 22 }));
    QCOMPARE(first_value(to_ui, UiInteration::UI_OFFLINE_VL_EN).toBool(), true);
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_SET_DUAL_DISP).toFloat(), 1.5f);
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_SET_DUAL_STRENGTH).toInt(), 50);
}

// Live settings far from the picture's (and low gain) do not reach an opened
// picture: it is measured with its record's environment (here the packer's
// presets) and gain, and the window is told so; a setting changed while it
// is open applies to it, the others stay its own.
void TestHandlers::opened_picture_is_measured_with_its_record()
{
    send(UiInteration::UI_CMD_SIG_SET_PARAM_ENV, QVariantList { 1.0, 0.3, 0.8, 40.0, 300.0 });
    send(UiInteration::UI_CMD_SIG_SET_GAIN, 0);
    QCOMPARE(int(hub().temperature().gain_mode()), 0);
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
    QVERIFY(hub().transfer().is_file_opened());
    const auto env_now = [this] {
        temperature_namespace::env_param_t env;
        hub().temperature().get_env_params(&env);
        return QVariantList { double(env.dist), double(env.ems), double(env.hum), double(env.ta),
            double(env.tu) };
    };
    const QVariantList preset { 5.0, double(0.95f), 0.5, 25.0, 25.0 };
    QCOMPARE(env_now(), preset);
    QCOMPARE(int(hub().temperature().gain_mode()), 1);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE).toList(),
        QVariantList { QStringLiteral("global") } + preset);

    send(UiInteration::UI_CMD_SIG_SET_PARAM_ENV, QVariantList { 1.0, 0.5, 0.8, 40.0, 300.0 });
    QCOMPARE(env_now(), (QVariantList { 5.0, 0.5, 0.5, 25.0, 25.0 }));
    QCOMPARE(
        values_of(to_ui, UiInteration::UI_CMD_SIG_ADD_TEMP_SHAPE).last().toList().value(2).toDouble(), 0.5);
}

void TestHandlers::open_a_foreign_file()
{
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("foreign.jpg")));
    QCOMPARE(types_of(to_ui), (QList<int> { 12 }));
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_OPEN_FILE).toBool(), false);
    QVERIFY(!hub().transfer().is_file_opened());
}

void TestHandlers::refused_file_keeps_the_previous_source_data()
{
    QTest::addColumn<bool>("camera"); // the source before: the camera, or an opened picture
    QTest::addColumn<QString>("refused");
    for (const bool camera : { false, true }) {
        const char* source = camera ? "camera" : "picture";
        QTest::addRow("0-byte file over the %s", source) << camera << "empty.jpg";
        QTest::addRow("plain JPEG over the %s", source) << camera << "foreign.jpg";
        QTest::addRow("damaged file over the %s", source) << camera << "damaged.jpg";
    }
}

void TestHandlers::refused_file_keeps_the_previous_source()
{
    QFETCH(bool, camera);
    QFETCH(QString, refused);
    if (camera) {
        QVERIFY(hub().transfer().scan() >= 1);
        send(UiInteration::UI_DEV_SIG_SEL, 0);
        QVERIFY(hub().transfer().is_streaming());
    } else {
        send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
        QVERIFY(hub().transfer().is_file_opened());
    }
    const uint8_t* const ir_before = hub().transfer().record().ir_data;
    const uint16_t shapes_before = hub().transfer().record().temp_measure_num;
    QSignalSpy refresh(hub().display_image(), &ShowImage::callQmlRefreshImg);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);

    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(refused));
    QCOMPARE(types_of(to_ui), (QList<int> { 12 }));
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_OPEN_FILE).toBool(), false);
    // The source is the one before, whole, and its frames go on.
    QCOMPARE(hub().transfer().is_file_opened(), !camera);
    QCOMPARE(hub().transfer().is_streaming(), camera);
    QVERIFY(hub().transfer().record().ir_data == ir_before);
    QCOMPARE(hub().transfer().record().temp_measure_num, shapes_before);
    QCOMPARE(int(hub().transfer().width()), camera ? 256 : kWidth);
    QVERIFY(hub().frame_thread().isRunning());
    refresh.clear();
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);
    QVERIFY(
        thermiqa_test::log_content().contains(QFileInfo(refused).absoluteFilePath().toUtf8() + " refused"));
    if (camera) {
        send(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
    }
}

void TestHandlers::save_a_copy_with_the_record()
{
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
    send(UiInteration::UI_CMD_SIG_SET_PALETTE, 1100);
    // A reflected temperature the record cannot hold: the answer to the
    // save names it.
    send(UiInteration::UI_CMD_SIG_SET_PARAM_ENV, QVariantList { 0.25, 0.95, 0.45, 25.0, 150.0 });
    QImage grab(kWidth, kHeight, QImage::Format_RGB888);
    grab.fill(qRgb(10, 200, 10));
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_SAVE_FILE,
        QVariantMap { { "image_path", url_of(QStringLiteral("saved.jpg")) }, { "image_data", grab } });
    QTRY_VERIFY(!hub().disk_work_pending()); // written by the disk worker
    QCOMPARE(values_of(to_ui, UiInteration::UI_SIG_COMMON_TOAST),
        QVariantList { QStringLiteral("Picture saved to %1\nSaved; the picture cannot keep the reflected "
                                      "temperature 150.0")
                           .arg(QFileInfo(QStringLiteral("saved.jpg")).absoluteFilePath())
            + QString::fromUtf8("°C") });
    send(UiInteration::UI_CMD_SIG_SET_PARAM_ENV, QVariantList { 0.25, 0.95, 0.45, 25.0, 25.0 });
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(QStringLiteral("saved.jpg"), &record), 0);
    QCOMPARE(int(record.image_cur_color), 1100);
    QCOMPARE(quint64(record.temp.data_size), quint64(kWidth * kHeight * 2));
    unpacker.unpack_release(&record);
    const QImage back(QStringLiteral("saved.jpg"));
    QVERIFY(qGreen(back.pixel(5, 5)) > 180);
    QVERIFY(QDir().entryList({ ".thermiqa_save_*" }, QDir::Files | QDir::Hidden).isEmpty());

    // Saving over the opened file itself keeps it radiometric.
    QVERIFY(QFile::copy(QStringLiteral("plain.jpg"), QStringLiteral("self.jpg")));
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("self.jpg")));
    send(UiInteration::UI_SIG_SAVE_FILE,
        QVariantMap { { "image_path", url_of("self.jpg") }, { "image_data", grab } });
    QTRY_VERIFY(!hub().disk_work_pending()); // written by the disk worker
    std::memset(&record, 0, sizeof(record));
    QCOMPARE(unpacker.unpack_file(QStringLiteral("self.jpg"), &record), 0);
    unpacker.unpack_release(&record);
}

void TestHandlers::refused_pack_keeps_the_file_there()
{
    // A record without an infrared picture cannot be packed: the file that
    // is there stays byte for byte.
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("no_ir.jpg")));
    QVERIFY(hub().transfer().is_file_opened());
    const QByteArray before = file_bytes(QStringLiteral("no_ir.jpg"));
    QImage grab(kWidth, kHeight, QImage::Format_RGB888);
    grab.fill(Qt::white);
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_SAVE_FILE,
        QVariantMap { { "image_path", url_of("no_ir.jpg") }, { "image_data", grab } });
    QTRY_VERIFY(!hub().disk_work_pending()); // written by the disk worker
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString(),
        QStringLiteral("Picture save failed: the temperature data cannot be stored in the picture"));
    QCOMPARE(file_bytes(QStringLiteral("no_ir.jpg")), before);
    QVERIFY(thermiqa_test::log_content().contains("CenterModule::save_picture pack failed"));
    QVERIFY(QDir().entryList({ ".thermiqa_save_*" }, QDir::Files | QDir::Hidden).isEmpty());
}

// Save and Save as tell the system's reason for a failure.
void TestHandlers::failed_save_tells_why()
{
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
    QVERIFY(hub().transfer().is_file_opened());
    QImage grab(kWidth, kHeight, QImage::Format_RGB888);
    grab.fill(Qt::white);
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_SIG_SAVE_FILE,
        QVariantMap { { "image_path", url_of("no_such_folder/saved.jpg") }, { "image_data", grab } });
    QTRY_VERIFY(!hub().disk_work_pending()); // written by the disk worker
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString(),
        QStringLiteral("Picture save failed: ") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    QVERIFY(!QFileInfo::exists(QStringLiteral("no_such_folder")));
}

void TestHandlers::capture_only_while_streaming()
{
    thermiqa_test::MessageLog to_ui(hub());
    QImage grab(256, 192, QImage::Format_RGB888);
    grab.fill(qRgb(1, 2, 3));
    // Without a stream no frame would take it: refused at once, nothing written.
    send(UiInteration::UI_CAP_START, grab);
    QCOMPARE(types_of(to_ui), QList<int> { 46 });
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), false);
    QVERIFY(!hub().capture().is_capture_pending());
    QVERIFY(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).isEmpty());

    QDir(QStringLiteral("album")).removeRecursively();
    QVERIFY(hub().transfer().scan() >= 1);
    QVERIFY(hub().transfer().open(0));
    QVERIFY(hub().transfer().stream_start());
    hub().preview_start();
    to_ui.clear();
    send(UiInteration::UI_CAP_START, grab);
    // Answered by the next frame, once the snapshot is written.
    QTRY_VERIFY_WITH_TIMEOUT(first_value(to_ui, UiInteration::UI_CAP_START).isValid(), 10000);
    QCOMPARE(types_of(to_ui).count(46), 1);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), true);
    QCOMPARE(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).size(), 1);

    // A request the stream stops before: answered as not taken. Frames come
    // queued, so none can be taken between the two calls.
    to_ui.clear();
    send(UiInteration::UI_CAP_START, grab);
    hub().preview_stop();
    QCOMPARE(types_of(to_ui).count(46), 1);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), false);
    QVERIFY(!hub().capture().is_capture_pending());
    QTest::qWait(200);
    QCOMPARE(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).size(), 1);
    hub().transfer().stream_stop();
    hub().transfer().close();
}

// Requests that come faster than frames are each taken by a frame of their
// own and answered; beyond what may wait, one is refused at once and told,
// and what waits when the stream stops is answered as not taken.
void TestHandlers::quick_capture_requests_each_get_a_snapshot()
{
    QDir(QStringLiteral("album")).removeRecursively();
    QVERIFY(hub().transfer().scan() >= 1);
    QVERIFY(hub().transfer().open(0));
    QVERIFY(hub().transfer().stream_start());
    hub().preview_start();
    thermiqa_test::MessageLog to_ui(hub());
    QImage grab(256, 192, QImage::Format_RGB888);
    grab.fill(qRgb(1, 2, 3));
    // Frames come queued: all of these arrive before the next one.
    for (int i = 0; i < 12; ++i) {
        send(UiInteration::UI_CAP_START, grab);
    }
    QCOMPARE(thermiqa_test::values_of(to_ui, UiInteration::UI_CAP_START), QList<QVariant> { false });
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toMap().value("outcome").toString(),
        QStringLiteral("Snapshot not taken: 11 snapshots are still waiting to be saved"));
    QTRY_COMPARE_WITH_TIMEOUT(thermiqa_test::count_type(to_ui, UiInteration::UI_CAP_START), 12, 20000);
    QCOMPARE(thermiqa_test::values_of(to_ui, UiInteration::UI_CAP_START).count(true), 11);
    QCOMPARE(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).size(), 11);

    to_ui.clear();
    for (int i = 0; i < 3; ++i) {
        send(UiInteration::UI_CAP_START, grab);
    }
    hub().preview_stop();
    QCOMPARE(thermiqa_test::values_of(to_ui, UiInteration::UI_CAP_START),
        (QList<QVariant> { false, false, false }));
    QCOMPARE(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).size(), 11);
    hub().transfer().stream_stop();
    hub().transfer().close();
}

void TestHandlers::album_messages()
{
    thermiqa_test::MessageLog to_ui(hub());
    QDir().mkpath(QStringLiteral("elsewhere"));
    send(UiInteration::UI_CAP_PATH, url_of(QStringLiteral("elsewhere")));
    // Answered by the disk worker.
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(to_ui.count(), 0);
    send(UiInteration::UI_CAP_PATH, QString());
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_PATH).toString(),
        QDir(QStringLiteral("elsewhere")).absolutePath());

    QFile a(QStringLiteral("elsewhere/a.jpg"));
    QVERIFY(a.open(QIODevice::WriteOnly));
    a.close();
    to_ui.clear();
    send(UiInteration::UI_CAP_RENAME, QVariantList { "a.jpg", "b.jpg" });
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_RENAME).toBool(), true);
    send(UiInteration::UI_CAP_REMOVE, QStringList { "b.jpg", "missing.jpg" });
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_REMOVE).toBool(), false);
    QVERIFY(!QFile::exists(QStringLiteral("elsewhere/b.jpg")));
}

// The clean-up of a folder the user picks never follows a link out of it:
// a link that bears a leftover's or a recording's name stays, and so does
// what it points to.
void TestHandlers::clean_up_leaves_links_alone()
{
    QVERIFY(QDir().mkpath(QStringLiteral("linked_album")) && QDir().mkpath(QStringLiteral("outside")));
    // Bytes that are no video, as a recording killed before its first
    // picture is; a stub of that name in the album itself would go.
    const QStringList names { QStringLiteral("Rec_20261217_101500_123.mp4"),
        thermiqa::StagedFile::kStagingPrefix + QStringLiteral("Ab12Cd") };
    for (const QString& name : names) {
        QVERIFY(radiometric_test::write_file("outside/" + name, QByteArray(200, 'x')));
        QVERIFY(QFile::link("../outside/" + name, "linked_album/" + name));
    }
    send(UiInteration::UI_CAP_PATH, url_of(QStringLiteral("linked_album")));
    QTRY_VERIFY(!hub().disk_work_pending());
    for (const QString& name : names) {
        QVERIFY2(QFileInfo("linked_album/" + name).isSymLink(), qPrintable(name));
        QVERIFY2(QFileInfo::exists("outside/" + name), qPrintable(name));
    }
}

// An album folder on a drive that is not there is not made on the system
// disk: the default album is used, and the user is told.
void TestHandlers::album_on_a_missing_drive_uses_the_default()
{
    const QString album = QDir(QStringLiteral("album")).absolutePath();
    send(UiInteration::UI_CAP_PATH, url_of(QStringLiteral("elsewhere_too")));
    // Answered by the disk worker.
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(hub().capture().album_path(), QDir(QStringLiteral("elsewhere_too")).absolutePath());
    thermiqa_test::MessageLog to_ui(hub());
    const QString card = QDir().absoluteFilePath(QStringLiteral("media/card/DCIM"));
    send(UiInteration::UI_CAP_PATH, url_of(card));
    QTRY_VERIFY(!hub().disk_work_pending());
    QVERIFY(!QFileInfo::exists(QStringLiteral("media")));
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_PATH).toString(), album);
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString(),
        QStringLiteral("The album folder %1 is not there (is its drive connected?); %2 is used")
            .arg(card, album));
    QCOMPARE(hub().capture().album_path(), album);
    QCOMPARE(QDir(hub().recording().path()).absolutePath(), album);
}

// A video that holds no picture goes at a clean-up only in the folder the
// recorder writes to, and only where the recorder's own marker names it: a
// user's partly copied recording stays, in the album as in the report
// folder.
void TestHandlers::recording_stubs_go_only_where_the_recorder_writes()
{
    const QString stub = QStringLiteral("Rec_20240101_120002_000.mp4");
    const QString copied = QStringLiteral("Rec_20240101_120003_000.mp4");
    for (const QString& folder : { QStringLiteral("stub_album"), QStringLiteral("stub_reports") }) {
        QVERIFY(QDir().mkpath(folder));
        for (const QString& name : { stub, copied }) {
            QVERIFY(radiometric_test::write_file(folder + '/' + name, QByteArray(200, 'x')));
        }
        QVERIFY(radiometric_test::write_file(folder + '/' + Recording::marker_name(stub), QByteArray()));
        // A thumbnail a killed run left staged.
        QVERIFY(QDir(folder).mkpath(QStringLiteral("thumbnail")));
        QVERIFY(radiometric_test::write_file(
            folder + "/thumbnail/" + thermiqa::StagedFile::kStagingPrefix + "Ab12Cd", "cut off"));
    }
    send(UiInteration::UI_OFFLINE_PATH, QDir(QStringLiteral("stub_reports")).absolutePath());
    send(UiInteration::UI_CAP_PATH, url_of(QStringLiteral("stub_album")));
    // Answered by the disk worker.
    QTRY_VERIFY(!hub().disk_work_pending());
    QCOMPARE(hub().capture().album_path(), QDir(QStringLiteral("stub_album")).absolutePath());
    QVERIFY(!QFileInfo::exists("stub_album/" + stub));
    QVERIFY(!QFileInfo::exists("stub_album/" + Recording::marker_name(stub)));
    QVERIFY(QFileInfo::exists("stub_album/" + copied));
    QVERIFY(!QFileInfo::exists("stub_album/thumbnail/" + thermiqa::StagedFile::kStagingPrefix + "Ab12Cd"));
    QVERIFY(QFileInfo::exists("stub_reports/" + stub));
    QVERIFY(QFileInfo::exists("stub_reports/" + copied));
}

// What a killed run left staged in the curve folder goes at start, as in the
// album and the report folder; the workbooks stay.
void TestHandlers::curve_folder_leftovers_go_at_start()
{
    fixture_.release();
    QVERIFY(QDir().mkpath(QStringLiteral("record")));
    const QString leftover = "record/" + thermiqa::StagedFile::kStagingPrefix + "Ab12Cd";
    const QString workbook = QStringLiteral("record/Point1_20261217_101500.xlsx");
    QVERIFY(radiometric_test::write_file(leftover, "cut off"));
    QVERIFY(radiometric_test::write_file(workbook, "whole"));
    fixture_.make();
    // Cleaned by the disk worker.
    QTRY_VERIFY(!hub().disk_work_pending());
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo::exists(workbook));
}

void TestHandlers::sharpness_and_contrast_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("text 128") << QVariant(QStringLiteral("128")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << true;
    QTest::newRow("text 255") << QVariant(QStringLiteral("255")) << true;
    QTest::newRow("text 300") << QVariant(QStringLiteral("300")) << false;
    QTest::newRow("text -1") << QVariant(QStringLiteral("-1")) << false;
}

void TestHandlers::sharpness_and_contrast()
{
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_IM_SHARPNESS_SET, value);
    send(UiInteration::UI_IM_CONTRAST_SET, value);
    send(UiInteration::UI_IM_SHARPNESS_GET, 0);
    send(UiInteration::UI_IM_CONTRAST_GET, 0);
    QCOMPARE(types_of(to_ui), (QList<int> { 33, 35, 34, 36 }));
    QCOMPARE(to_ui.at(0).at(1).toBool(), accepted);
    QCOMPARE(to_ui.at(1).at(1).toBool(), accepted);
    const int expected = accepted ? value.toInt() : 128;
    QCOMPARE(to_ui.at(2).at(1).toInt(), expected);
    QCOMPARE(to_ui.at(3).at(1).toInt(), expected);
}

void TestHandlers::fusion_mode_mapping_data()
{
    QTest::addColumn<int>("front_end");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2 is the library's 3") << 2 << 3;
    QTest::newRow("3 is the library's 2") << 3 << 2;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6 refused") << 6 << 1;
    QTest::newRow("-1 refused") << -1 << 1;
}

void TestHandlers::fusion_mode_mapping()
{
    QFETCH(int, front_end);
    QFETCH(int, stored);
    send(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE, front_end);
    QCOMPARE(hub().fusion_mode(), stored);
    QCOMPARE(hub().transfer().mix_mode(), stored);
    QCOMPARE(thermiqa_test::log_content().endsWith("[error] SET UNEXPECTED FUSION MODE\r\n"),
        stored == 1 && front_end != 1);
}

void TestHandlers::shape_messages_reach_the_file_list()
{
    send(UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("plain.jpg")));
    send(UiInteration::UI_CMD_SIG_SET_TEMP_POS, QVariantMap { { "arc", QVariantList { 20, 20, 5 } } });
    send(UiInteration::UI_CMD_SIG_SET_TEMP_POS, QVariantMap { { "point", QVariantList { 3, 4 } } });
    QCOMPARE(int(hub().transfer().record().temp_measure_num), 2);
    QCOMPARE(hub().temperature().arcs().size(), 1);
    send(UiInteration::UI_CMD_SIG_SET_TEMP_POS,
        QVariantMap { { "env", QVariantList { 3, 0, 1.0, 0.9, 0.5, 20.0, 20.0, false, 100.0, 0.0 } } });
    QCOMPARE(int(hub().transfer().record().temp_measure_num), 2);
    send(UiInteration::UI_CMD_SIG_SET_TEMP_POS, QVariantMap { { "del_arc", QVariantList {} } });
    QCOMPARE(int(hub().transfer().record().temp_measure_num), 1);
    QCOMPARE(hub().temperature().arcs().size(), 0);
}

void TestHandlers::recording_through_the_relay_data()
{
    QTest::addColumn<int>("rotation_before"); // degrees, sent with 19 before 51
    QTest::addColumn<int>("rotation_during"); // degrees, then 51 again while recording; -1: none
    QTest::addColumn<bool>("null_grabs"); // the front end's grabs are no pictures
    QTest::addColumn<int>("grabs"); // pictures sent for each grab request
    QTest::addColumn<QByteArray>("video"); // what ffprobe reads
    QTest::newRow("upright") << 0 << -1 << false << 1 << QByteArray("h264,768,576");
    QTest::newRow("turned by 90") << 90 << -1 << false << 1 << QByteArray("h264,576,768");
    QTest::newRow("turned by 270") << 270 << -1 << false << 1 << QByteArray("h264,576,768");
    // A second 51 brings another size; the running video keeps its own.
    QTest::newRow("51 again after turning") << 0 << 90 << false << 1 << QByteArray("h264,768,576");
    QTest::newRow("grabs that are no pictures") << 0 << -1 << true << 1 << QByteArray();
    // Pictures at four times the frame rate: the video still lasts as long
    // as the recording did.
    QTest::newRow("four pictures a frame") << 0 << -1 << false << 4 << QByteArray("h264,768,576");
}

void TestHandlers::recording_through_the_relay()
{
    QFETCH(int, rotation_before);
    QFETCH(int, rotation_during);
    QFETCH(bool, null_grabs);
    QFETCH(int, grabs);
    QFETCH(QByteArray, video);
    QDir(QStringLiteral("videos")).removeRecursively();
    send(UiInteration::UI_CAP_PATH, url_of(QStringLiteral("videos")));
    // Answered by the disk worker.
    QTRY_VERIFY(!hub().disk_work_pending());
    thermiqa_test::MessageLog to_ui(hub());
    send(UiInteration::UI_REC_START, true);
    // No camera streams: refused at once, and told why.
    QCOMPARE(to_ui.first(UiInteration::UI_REC_START), QVariant(false));
    QCOMPARE(to_ui.first(UiInteration::UI_SIG_COMMON_TOAST).toString(),
        QStringLiteral("Recording not started: no camera streams"));
    to_ui.clear();

    QVERIFY(hub().transfer().scan() >= 1);
    QVERIFY(hub().transfer().open(0));
    QVERIFY(hub().transfer().stream_start());
    hub().preview_start();
    send(UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE, rotation_before);
    // The front end answers every grab request with a picture of the display.
    int answered = 0;
    QElapsedTimer since_first_grab;
    connect(hub().get_ui_interation(), &UiInteration::sig_to_ui, this,
        [this, &answered, &since_first_grab, null_grabs, grabs](UiInteration::UiSigType_e type, QVariant) {
            if (type == UiInteration::UI_REC_ONE_FRAME) {
                if (!since_first_grab.isValid()) {
                    since_first_grab.start();
                }
                for (int i = 0; i < grabs; ++i) {
                    QImage grab;
                    if (!null_grabs) {
                        grab = QImage(512, 384, QImage::Format_RGB32);
                        grab.fill(QColor::fromHsv((answered * 7 + i) % 360, 200, 200));
                    }
                    send(UiInteration::UI_REC_ONE_FRAME, grab);
                }
                ++answered;
            }
        });
    QSignalSpy thumbnail(hub().thumbnail_video_image(), &ShowImage::callQmlRefreshImg);
    send(UiInteration::UI_REC_START, true);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    const auto toasts = [&to_ui] {
        QStringList texts;
        for (const QList<QVariant>& args : to_ui) {
            if (args.at(0).toInt() == int(UiInteration::UI_SIG_COMMON_TOAST)) {
                texts << args.at(1).toString();
            }
        }
        return texts;
    };
    if (null_grabs) {
        // Every grab is a failed write: the recorder gives up and says why.
        QTRY_VERIFY_WITH_TIMEOUT(!hub().recording().is_recording(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(toasts(),
            QStringList { QStringLiteral("Recording failed: the window gave no picture to record") }, 15000);
        QVERIFY(answered >= 11);
        // The recording ends as not saved, without waiting for a stop, and
        // leaves no video that cannot play.
        QTRY_VERIFY_WITH_TIMEOUT(first_value(to_ui, UiInteration::UI_REC_STOP).isValid(), 15000);
        QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), false);
        QCOMPARE(QDir(QStringLiteral("videos")).entryList({ "Rec_*.mp4" }, QDir::Files), QStringList());
        QCOMPARE(QDir(QStringLiteral("videos/thumbnail")).entryList(QDir::Files), QStringList());
        // A stop after the end saves nothing either.
        to_ui.clear();
        send(UiInteration::UI_REC_STOP, 0);
        QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), false);
        QVERIFY(first_value(to_ui, UiInteration::UI_REC_STOP).isValid());
        hub().preview_stop();
        hub().transfer().stream_stop();
        hub().transfer().close();
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(answered >= 10, 15000);
    if (rotation_during >= 0) {
        send(UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE, rotation_during);
        send(UiInteration::UI_REC_START, true);
        QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    }
    // Past 25 grabs with room for a stream's jitter: the video's frames
    // follow time, one an interval.
    QTRY_VERIFY_WITH_TIMEOUT(answered >= 30, 15000);
    const qint64 recorded_ms = since_first_grab.elapsed();
    send(UiInteration::UI_REC_STOP, 0);
    // Answered once the video is closed.
    QTRY_VERIFY_WITH_TIMEOUT(first_value(to_ui, UiInteration::UI_REC_STOP).isValid(), 15000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(thumbnail.count() >= 1, 15000); // the first frame after the stop
    hub().preview_stop();
    QTRY_VERIFY_WITH_TIMEOUT(!hub().recording().isRunning(), 15000);
    QTest::qWait(200); // the file is closed by a queued clean-up on this thread
    QCOMPARE(toasts(), QStringList());

    const QStringList videos = QDir(QStringLiteral("videos")).entryList({ "Rec_*.mp4" }, QDir::Files);
    QCOMPARE(videos.size(), 1);
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
            "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0",
            QDir(QStringLiteral("videos")).filePath(videos.at(0)) });
    QVERIFY(ffprobe.waitForFinished(30000));
    const QList<QByteArray> fields = ffprobe.readAllStandardOutput().trimmed().split(',');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.mid(0, 3).join(','), video);
    // Every grab answered while recording is in the video, none failed.
    QVERIFY2(fields.at(3).toInt() >= 25, fields.at(3).constData());
    // No more frames than the recording's time holds at 25 a second (the
    // stream's rate), however many pictures came.
    QVERIFY2(fields.at(3).toInt() <= recorded_ms * 25 / 1000 + 2,
        qPrintable(QStringLiteral("%1 frames in %2 ms").arg(fields.at(3).constData()).arg(recorded_ms)));
    QVERIFY(
        QFile::exists(QStringLiteral("videos/thumbnail/thumbnail_") + videos.at(0) + QStringLiteral(".jpg")));
    hub().transfer().stream_stop();
    hub().transfer().close();
}

QTEST_MAIN(TestHandlers)
#include "tst_handlers.moc"
