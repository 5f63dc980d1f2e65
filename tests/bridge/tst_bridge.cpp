// The bridge to the front end: the relay in both directions, the message
// enumeration as C++ and QML see it, and the picture objects.
#include "application.h"
#include "imageprovider.h"
#include "showimage.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One row of the expected protocol table: the enumerator's exact spelling and the number the front
// end and the centre must both agree on.
struct EnumEntry
{
    int value;
    const char* name;
};

// The protocol's numbers and names, as the front end writes them.
const EnumEntry kMessages[] = {
    { 0, "UI_SYS_SIG_CLOSE_ALL" },
    { 1, "UI_SYS_SIG_SWITCH_LANG" },
    { 2, "UI_SYS_SIG_UPGRADE" },
    { 3, "UI_SYS_SIG_USER_MANUAL" },
    { 4, "UI_SYS_SIG_INSTALL_CODEC" },
    { 5, "UI_DEV_SIG_SCAN" },
    { 6, "UI_DEV_SIG_SEL" },
    { 7, "UI_DEV_SIG_STREAM_INFO" },
    { 8, "UI_DEV_SIG_PRODUCT_TYPE" },
    { 9, "UI_DEV_SIG_START" },
    { 10, "UI_DEV_SIG_STOP" },
    { 11, "UI_DEV_SIG_RESTART" },
    { 12, "UI_SIG_OPEN_FILE" },
    { 13, "UI_SIG_SAVE_FILE" },
    { 14, "UI_SIG_SAVE_AS" },
    { 15, "UI_SIG_OPEN_VIDEO" },
    { 16, "UI_SIG_PACK_TJPEG_FILE" },
    { 17, "UI_SIG_IMAGE_FLIP_STATUS" },
    { 18, "UI_SIG_IMAGE_MIRROR_STATUS" },
    { 19, "UI_SIG_IMAGE_ROTATE_ANGLE" },
    { 20, "UI_SIG_IMAGE_STATUS_RESET" },
    { 21, "UI_SIG_RESET_IMAGE_STATUS" },
    { 22, "UI_SIG_SET_DUAL_STRENGTH" },
    { 23, "UI_SIG_SET_DUAL_DISP" },
    { 24, "UI_HOTMAP_SIG_START" },
    { 25, "UI_HOTMAP_SIG_STOP" },
    { 26, "UI_HOTMAP_SIG_DIRECTION" },
    { 27, "UI_HOTMAP_SIG_ROTATE" },
    { 28, "UI_HOTMAP_SIG_ZOOM" },
    { 29, "UI_IM_OLD_SIZE" },
    { 30, "UI_IM_NEW_SIZE" },
    { 31, "UI_IM_GRAPHICS_OPTIMIZED" },
    { 32, "UI_IM_WATERMARK_ADD" },
    { 33, "UI_IM_SHARPNESS_SET" },
    { 34, "UI_IM_SHARPNESS_GET" },
    { 35, "UI_IM_CONTRAST_SET" },
    { 36, "UI_IM_CONTRAST_GET" },
    { 37, "UI_TEMP_SIG_START_TEMP" },
    { 38, "UI_TEMP_SIG_SET_IMG_SIZE" },
    { 39, "UI_TEMP_SIG_POINT" },
    { 40, "UI_TEMP_SIG_LINE" },
    { 41, "UI_TEMP_SIG_RECT" },
    { 42, "UI_TEMP_SIG_CIRCLE" },
    { 43, "UI_TEMP_SIG_POLY" },
    { 44, "UI_TEMP_SIG_CURVE" },
    { 45, "UI_TEMP_SIG_SET_UNIT" },
    { 46, "UI_CAP_START" },
    { 47, "UI_CAP_REMOVE" },
    { 48, "UI_CAP_RENAME" },
    { 49, "UI_CAP_OPEN_FOLDER" },
    { 50, "UI_CAP_PATH" },
    { 51, "UI_REC_START" },
    { 52, "UI_REC_ONE_FRAME" },
    { 53, "UI_REC_STOP" },
    { 54, "UI_REC_TIME" },
    { 55, "UI_REC_PATH" },
    { 56, "UI_REC_TIMEOUT" },
    { 57, "UI_OFFLINE_GENERATE_REPORT" },
    { 58, "UI_OFFLINE_SET_IMAGE" },
    { 59, "UI_OFFLINE_PATH" },
    { 60, "UI_OFFLINE_VL_EN" },
    { 61, "UI_CMD_SIG_FW_UPGRADE" },
    { 62, "UI_CMD_SIG_FFC_MANUAL" },
    { 63, "UI_CMD_SIG_GET_FFC_AUTO_EN" },
    { 64, "UI_CMD_SIG_GET_FFC_AUTO_MIN_INTERVAL" },
    { 65, "UI_CMD_SIG_GET_FFC_AUTO_MAX_INTERVAL" },
    { 66, "UI_CMD_SIG_GET_FFC_AUTO_VTEMP_THD" },
    { 67, "UI_CMD_SIG_GET_FFC_AUTO_ANY_INTERVAL" },
    { 68, "UI_CMD_SIG_SET_FFC_AUTO_EN" },
    { 69, "UI_CMD_SIG_SET_FFC_AUTO_MIN_INTERVAL" },
    { 70, "UI_CMD_SIG_SET_FFC_AUTO_MAX_INTERVAL" },
    { 71, "UI_CMD_SIG_SET_FFC_AUTO_VTEMP_THD" },
    { 72, "UI_CMD_SIG_SET_FFC_AUTO_ANY_INTERVAL" },
    { 73, "UI_CMD_SIG_GET_PALETTE" },
    { 74, "UI_CMD_SIG_SET_PALETTE" },
    { 75, "UI_CMD_SIG_SWITCH_STREAM_SRC" },
    { 76, "UI_CMD_SIG_GET_GAIN" },
    { 77, "UI_CMD_SIG_SET_GAIN" },
    { 78, "UI_CMD_SIG_ENABLE_COLOR_BAR" },
    { 79, "UI_CMD_SIG_ENABLE_ISO_COLOR" },
    { 80, "UI_CMD_SIG_SET_COLOR_BAR_SPAN" },
    { 81, "UI_CMD_SIG_SET_ISO_COLOR_SPAN" },
    { 82, "UI_CMD_SIG_SET_TEMP_POS" },
    { 83, "UI_CMD_SIG_ADD_TEMP_SHAPE" },
    { 84, "UI_CMD_SIG_SET_TEMP_SHAPE" },
    { 85, "UI_CMD_SIG_AUTO_GAIN_SWTICH_OPEN" },
    { 86, "UI_CMD_SIG_AUTO_GAIN_SWTICH_CLOSE" },
    { 87, "UI_CMD_SIG_GET_GLOBAL_TEMP" },
    { 88, "UI_CMD_SIG_OVER_EXPOSURE_OPEN" },
    { 89, "UI_CMD_SIG_OVER_EXPOSURE_CLOSE" },
    { 90, "UI_CMD_SIG_SET_ALIGN_FUSION_MODE" },
    { 91, "UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY" },
    { 92, "UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH" },
    { 93, "UI_CMD_SIG_SET_PARAM_BRIGHTNESS_LEVEL" },
    { 94, "UI_CMD_SIG_SET_PARAM_CONTRAST_LEVEL" },
    { 95, "UI_CMD_SIG_SET_PARAM_SNR_LEVEL" },
    { 96, "UI_CMD_SIG_SET_PARAM_TNR_LEVEL" },
    { 97, "UI_CMD_SIG_SET_PARAM_DDE_LEVEL" },
    { 98, "UI_CMD_SIG_SET_PARAM_AGC_LEVEL" },
    { 99, "UI_CMD_SIG_SET_PARAM_ZOOM_LEVEL" },
    { 100, "UI_CMD_SIG_SET_PARAM_AGC_EN" },
    { 101, "UI_CMD_SIG_SET_PARAM_MIRROR_EN" },
    { 102, "UI_CMD_SIG_SET_PARAM_FLIP_EN" },
    { 103, "UI_CMD_SIG_SET_PARAM_ENV" },
    { 104, "UI_CMD_SIG_SET_CSV" },
    { 105, "UI_CMD_SIG_GET_PARAM_BRIGHTNESS_LEVEL" },
    { 106, "UI_CMD_SIG_GET_PARAM_CONTRAST_LEVEL" },
    { 107, "UI_CMD_SIG_GET_PARAM_SNR_LEVEL" },
    { 108, "UI_CMD_SIG_GET_PARAM_TNR_LEVEL" },
    { 109, "UI_CMD_SIG_GET_PARAM_DDE_LEVEL" },
    { 110, "UI_CMD_SIG_GET_PARAM_AGC_LEVEL" },
    { 111, "UI_CMD_SIG_GET_PARAM_ZOOM_LEVEL" },
    { 112, "UI_CMD_SIG_GET_PARAM_AGC_EN" },
    { 113, "UI_CMD_SIG_GET_PARAM_MIRROR_EN" },
    { 114, "UI_CMD_SIG_GET_PARAM_FLIP_EN" },
    { 115, "UI_CMD_SIG_SAVE_ALGORITHM_PARAMS" },
    { 116, "UI_CMD_SIG_RESTORE_ALGORITHM_PARAMS" },
    { 117, "UI_CMD_SIG_READ_SN" },
    { 118, "UI_CMD_SIG_READ_PN" },
    { 119, "UI_CMD_SIG_READ_FW_VER" },
    { 120, "UI_CMD_SIG_READ_SENSOR_ID" },
    { 121, "UI_CMD_SIG_GET_VTEMP" },
    { 122, "UI_CMD_SIG_TPD_PROP_SET" },
    { 123, "UI_CMD_SIG_TPD_PROP_GET" },
    { 124, "UI_SIG_COMMON_TOAST" },
};

// Records what reaches a receiver and whether the sender had returned yet.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Each delivery in arrival order, with the type stored as a plain int so the checks can
    // compare it with the numbers in kMessages.
    QList<QPair<int, QVariant>> got;
public slots:
    // With sender and receiver on one thread, Qt's default connection calls this directly inside
    // the emit, so `got` is already filled when the emitting call returns.
    void take(UiInteration::UiSigType_e type, QVariant value)
    {
        got.append({ static_cast<int>(type), value });
    }
};

} // namespace

// Checks the relay object, its enumeration as C++ and QML resolve it, and the image holder with
// its provider, each test building its own objects apart from the shared working folder.
class TestBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enumeration_names_and_numbers();
    void enumeration_as_qml_sees_it();
    void from_ui_reaches_the_receiver_before_returning();
    void to_ui_emits_the_value();
    void qml_calls_and_receives();
    void show_image_keeps_a_deep_copy();
    // QtTest pairs this with provider_sizes by name and runs that test once for each row added
    // here.
    void provider_sizes_data();
    void provider_sizes();
    void provider_before_any_picture();

private:
    // Held for the whole run so the folder from initTestCase stays in place until the test object
    // is destroyed.
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestBridge::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    // Runs before any test, so the `import ui_interation_type 1.0` lines in the QML sources below
    // can resolve when their components are created.
    thermiqa::register_qml_types();
}

void TestBridge::enumeration_names_and_numbers()
{
    const QMetaEnum meta = QMetaEnum::fromType<UiInteration::UiSigType_e>();
    // 125 keys means entries 0 to 124 and nothing more, so an enumerator added without a table row
    // fails here.
    QCOMPARE(meta.keyCount(), 125);
    // The enumeration's storage is pinned at four bytes.
    QCOMPARE(int(sizeof(UiInteration::UiSigType_e)), 4);
    for (const EnumEntry& entry : kMessages) {
        // Both directions are checked, so a renamed enumerator fails the name lookup and a
        // renumbered one fails the number lookup.
        QCOMPARE(meta.keyToValue(entry.name), entry.value);
        QCOMPARE(QByteArray(meta.valueToKey(entry.value)), QByteArray(entry.name));
    }
    QCOMPARE(QMetaType::type("UiInteration:UiSigType_e"), qMetaTypeId<UiInteration::UiSigType_e>());
}

void TestBridge::enumeration_as_qml_sees_it()
{
    QByteArray list;
    for (const EnumEntry& entry : kMessages) {
        // Each name becomes `UiInteration.NAME,` and the trailing comma after the last one is
        // accepted by JavaScript array literals.
        list += QByteArray("UiInteration.") + entry.name + ',';
    }
    const QByteArray source = "import QtQml 2.15\nimport ui_interation_type 1.0\n"
                              "QtObject { property var values: ["
        + list + "] }\n";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The URL only names the in-memory source for error messages; nothing is read from it.
    component.setData(source, QUrl(QStringLiteral("qrc:/enum_check.qml")));
    std::unique_ptr<QObject> object(component.create());
    // A null object means the source did not compile or create, for example an enumerator QML
    // cannot see, and the component's error text explains why.
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariantList values = object->property("values").toList();
    QCOMPARE(values.size(), 125);
    for (int i = 0; i < values.size(); ++i) {
        // Position i in the QML list must carry kMessages[i].value, so a name resolving to the
        // wrong number fails at its own index.
        QCOMPARE(values.at(i).toInt(), kMessages[i].value);
    }
}

// No event loop is run, so the single check after slot_from_ui passes only if delivery happens
// before that call returns.
void TestBridge::from_ui_reaches_the_receiver_before_returning()
{
    UiInteration relay;
    Receiver receiver;
    connect(&relay, &UiInteration::sig_from_ui_to_center, &receiver, &Receiver::take);
    QVariantMap map { { "image_path", "file:///tmp/a.jpg" } };
    relay.slot_from_ui(UiInteration::UI_SIG_SAVE_FILE, map);
    QCOMPARE(receiver.got.size(), 1);
    // 13 is UI_SIG_SAVE_FILE's number in kMessages.
    QCOMPARE(receiver.got.at(0).first, 13);
    QCOMPARE(receiver.got.at(0).second.toMap(), map);
}

void TestBridge::to_ui_emits_the_value()
{
    UiInteration relay;
    QSignalSpy spy(&relay, &UiInteration::sig_to_ui);
    // A second spy proves the outgoing path does not echo into the incoming signal.
    QSignalSpy back(&relay, &UiInteration::sig_from_ui_to_center);
    relay.slot_to_ui_interation(UiInteration::UI_TEMP_SIG_SET_IMG_SIZE, QVariantList { 256, 192 });
    QCOMPARE(spy.count(), 1);
    // value<>() recovers the enumerator because the spy stored the argument as its registered
    // metatype.
    QCOMPARE(spy.at(0).at(0).value<UiInteration::UiSigType_e>(), UiInteration::UI_TEMP_SIG_SET_IMG_SIZE);
    // The list reaches the signal unchanged: 256 then 192, in order.
    QCOMPARE(spy.at(0).at(1).toList(), (QVariantList { 256, 192 }));
    QCOMPARE(back.count(), 0);
}

void TestBridge::qml_calls_and_receives()
{
    // A page sends with the enumerator's name and receives in Connections.
    UiInteration relay;
    Receiver receiver;
    connect(&relay, &UiInteration::sig_from_ui_to_center, &receiver, &Receiver::take);
    QQmlEngine engine;
    // The source below refers to the relay by this context name; renaming either side breaks the
    // component.
    engine.rootContext()->setContextProperty(QStringLiteral("ui_interation"), &relay);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\nimport ui_interation_type 1.0\n"
        "QtObject {\n"
        "  property int got_type: -1\n"
        "  property var got_value\n"
        "  property var c: Connections { target: ui_interation\n"
        "    function onSig_to_ui(type, value) { got_type = type; got_value = value } }\n"
        "  function send() { ui_interation.slot_from_ui(UiInteration.UI_SIG_OPEN_FILE, \"file:///x.jpg\") }\n"
        "}\n",
        QUrl(QStringLiteral("qrc:/relay_check.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Calls the QML function `send` by name on the same thread, so the relay's signal and the
    // receiver's slot both run before this call returns.
    QMetaObject::invokeMethod(object.get(), "send");
    QCOMPARE(receiver.got.size(), 1);
    // 12 is UI_SIG_OPEN_FILE, the enumerator the QML page passed by name.
    QCOMPARE(receiver.got.at(0).first, 12);
    QCOMPARE(receiver.got.at(0).second.toString(), QStringLiteral("file:///x.jpg"));

    // The Connections handler onSig_to_ui runs during this emit, setting got_type and got_value
    // without any event loop.
    relay.slot_to_ui_interation(UiInteration::UI_SIG_COMMON_TOAST, QStringLiteral("hello"));
    // 124 is UI_SIG_COMMON_TOAST; the handler received it as a plain int.
    QCOMPARE(object->property("got_type").toInt(), 124);
    QCOMPARE(object->property("got_value").toString(), QStringLiteral("hello"));
}

void TestBridge::show_image_keeps_a_deep_copy()
{
    ShowImage show;
    QSignalSpy refresh(&show, &ShowImage::callQmlRefreshImg);
    {
        std::vector<uchar> pixels(16 * 8 * 4, 0x7f);
        // A QImage built over caller memory uses that buffer without copying, so the picture's
        // pixels live only in `pixels`.
        QImage over_buffer(pixels.data(), 16, 8, 16 * 4, QImage::Format_RGB32);
        show.send_image(over_buffer);
        std::fill(pixels.begin(), pixels.end(), 0x00); // the caller reuses its buffer
    }
    QCOMPARE(refresh.count(), 1);
    QSize size;
    // An empty id and an invalid requested size ask for the stored picture at its own size.
    const QImage got = show.provider()->requestImage(QString(), &size, QSize());
    QCOMPARE(size, QSize(16, 8));
    // A shallow copy would show 0x00 after the fill, or freed memory; 0x7f proves the copy was
    // deep.
    QCOMPARE(got.pixel(3, 3), qRgb(0x7f, 0x7f, 0x7f));
}

void TestBridge::provider_sizes_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("returned");
    // After a scaled request, the provider keeps serving that scaled picture until send_image
    // replaces it.
    QTest::addColumn<QSize>("after"); // what a later unsized request returns

    QTest::newRow("unsized") << QSize() << QSize(256, 192) << QSize(256, 192);
    // 256 x 192 is 4:3; a width of 240 would need a height of 180, which is over 160, so the
    // height bounds the fit: 160 × 4 / 3 = 213.3, giving 213 x 160.
    QTest::newRow("240x160 keeps aspect") << QSize(240, 160) << QSize(213, 160) << QSize(213, 160);
    // A zero height makes the request unsized, so the full 256 x 192 comes back.
    QTest::newRow("width only") << QSize(128, 0) << QSize(256, 192) << QSize(256, 192);
    // Scaling also enlarges: 512 wide keeps 4:3 at 512 × 3 / 4 = 384.
    QTest::newRow("larger") << QSize(512, 512) << QSize(512, 384) << QSize(512, 384);
}

void TestBridge::provider_sizes()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, returned);
    QFETCH(QSize, after);
    ShowImage show;
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::red);
    show.send_image(picture);

    QSize size;
    QCOMPARE(show.provider()->requestImage(QStringLiteral("any id"), &size, requested).size(), returned);
    QCOMPARE(size, QSize(256, 192)); // the size before scaling
    // A later unsized request with a null size pointer gets the `after` size.
    QCOMPARE(show.provider()->requestImage(QString(), nullptr, QSize()).size(), after);

    // Sending again drops the scaled picture; the next unsized request is back at 256 x 192.
    show.send_image(picture); // a new picture ends the scaled one
    QCOMPARE(show.provider()->requestImage(QString(), nullptr, QSize()).size(), QSize(256, 192));
}

void TestBridge::provider_before_any_picture()
{
    ShowImage show;
    // The size starts at 1 x 1 so the check below proves the provider writes 0 x 0 rather than
    // leaving it untouched.
    QSize size(1, 1);
    QVERIFY(show.provider()->requestImage(QString(), &size, QSize(10, 10)).isNull());
    QCOMPARE(size, QSize(0, 0));
}

// QTEST_MAIN creates the application object and runs each private slot in declaration order; the
// moc include is needed because Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestBridge)
#include "tst_bridge.moc"
