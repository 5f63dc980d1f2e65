// The hub moving from an opened file to a camera and starting a camera's
// preview: the picture-in-picture modes end with the file, a refused preview
// start drops the command handle and the selection still answers its reads.
#include "centermodule.h"
#include "hubmessages.h"
#include "imageprovider.h"
#include "logfile.h"
#include "showimage.h"
#include "shownimage.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QtTest>

#include <cstring>
#include <vector>

using thermiqa_test::send;
using thermiqa_test::shown;
using thermiqa_test::types_of;

namespace {

const int kCameraWidth = 256;
const int kCameraHeight = 192;

// A file of 64 x 48 with a visible picture of 32 x 24: neither is a camera size.
bool make_visible_file(const QString& name)
{
    const int w = 64;
    const int h = 48;
    QImage jpeg(w, h, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return false;
    }
    std::vector<uint8_t> grey(size_t(w) * h, 80);
    std::vector<uint16_t> temp(size_t(w) * h, uint16_t((25 + 273.15) * 16));
    std::vector<uint8_t> rgba(32 * 24 * 4, 200);
    TjpegPacker packer;
    packer.set_image_org_type(TjpegPacker::IR_AND_TEMP_AND_VL);
    packer.set_data_info(0, grey.data(), w, h, grey.size(), 5, 8);
    packer.set_data_info(1, reinterpret_cast<const uint8_t*>(temp.data()), w, h, temp.size() * 2, 8, 16);
    packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
    packer.set_fusion_width(w);
    packer.set_fusion_height(h);
    return packer.pack(name) == 0;
}

QString url_of(const QString& name)
{
    return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()).toString();
}

} // namespace

class TestSourceSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void picture_in_picture_ends_with_the_file_data();
    void picture_in_picture_ends_with_the_file();
    void refused_preview_start_still_answers_the_reads();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestSourceSwitch::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(make_visible_file(QStringLiteral("visible.jpg")));
}

void TestSourceSwitch::init()
{
    SimControl::reset_both();
}

void TestSourceSwitch::picture_in_picture_ends_with_the_file_data()
{
    QTest::addColumn<int>("mode"); // the front end's mode number
    QTest::newRow("4: visible large") << 4;
    QTest::newRow("5: infrared large") << 5;
}

void TestSourceSwitch::picture_in_picture_ends_with_the_file()
{
    QFETCH(int, mode);
    QDir(QStringLiteral("album")).removeRecursively();
    CenterModule hub;
    send(hub, UiInteration::UI_SIG_OPEN_FILE, url_of(QStringLiteral("visible.jpg")));
    QVERIFY(hub.transfer().is_file_opened());
    send(hub, UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE, mode);
    QSignalSpy pip(hub.pip_image(), &ShowImage::callQmlRefreshImg);
    QTRY_VERIFY_WITH_TIMEOUT(pip.count() >= 1, 10000);

    QVERIFY(hub.transfer().scan() >= 1);
    send(hub, UiInteration::UI_DEV_SIG_SEL, 0);
    QVERIFY(hub.transfer().is_streaming());
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    pip.clear();
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 3, 10000);
    QCOMPARE(shown(hub.display_image()).size(), QSize(kCameraWidth, kCameraHeight));
    QCOMPARE(pip.count(), 0);

    // A snapshot declares the camera's blocks at the camera's size.
    QImage grab(kCameraWidth, kCameraHeight, QImage::Format_RGB888);
    grab.fill(qRgb(10, 20, 30));
    send(hub, UiInteration::UI_CAP_START, grab);
    QTRY_COMPARE_WITH_TIMEOUT(
        QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files).size(), 1, 10000);
    const QString snapshot
        = QDir(QStringLiteral("album"))
              .absoluteFilePath(QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }).at(0));
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(snapshot, &record), 0);
    QCOMPARE(int(record.ir.width), kCameraWidth);
    QCOMPARE(int(record.ir.height), kCameraHeight);
    QCOMPARE(int(record.temp.width), kCameraWidth);
    QCOMPARE(int(record.temp.height), kCameraHeight);
    QCOMPARE(qulonglong(record.temp.data_size), qulonglong(kCameraWidth) * kCameraHeight * 2);
    QCOMPARE(qulonglong(record.vl.data_size), 0ull);
    unpacker.unpack_release(&record);

    send(hub, UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
}

void TestSourceSwitch::refused_preview_start_still_answers_the_reads()
{
    // A stream that has no size when the preview starts (here: gone between
    // its start and the preview's) leaves the preview stopped. The selection
    // still binds, waits and answers 118 and 76 from reads that fail, and
    // the handle of the earlier stream is gone.
    CenterModule hub;
    QVERIFY(hub.transfer().scan() >= 1);
    send(hub, UiInteration::UI_DEV_SIG_SEL, 0);
    QVERIFY(hub.cmd_handle() != nullptr);

    thermiqa_test::MessageLog to_ui(hub);
    const QMetaObject::Connection cut = connect(hub.get_ui_interation(), &UiInteration::sig_to_ui, this,
        [&hub](UiInteration::UiSigType_e type, const QVariant& value) {
            if (type == UiInteration::UI_DEV_SIG_START && value.toBool()) {
                hub.transfer().stream_stop();
            }
        });
    send(hub, UiInteration::UI_DEV_SIG_SEL, 0);
    disconnect(cut);

    QCOMPARE(types_of(to_ui), (QList<int> { 6, 9, 118, 76 }));
    QCOMPARE(to_ui.at(2).at(1).toString(), QString());
    QVERIFY(hub.cmd_handle() == nullptr);
    QVERIFY(thermiqa_test::log_content().contains("width or height is 0(0,0)"));
    QVERIFY(!thermiqa_test::log_content().contains("camera selection superseded"));
    send(hub, UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
}

QTEST_MAIN(TestSourceSwitch)
#include "tst_sourceswitch.moc"
