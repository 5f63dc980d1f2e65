// The window's questions answered by keys, and failures told with their
// reason: a camera whose stream does not start, a recording too short to
// keep, a window settings file that cannot be read.
#include "centermodule.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

namespace {

QList<QVariant> values_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QList<QVariant> values;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            values << args.at(1);
        }
    }
    return values;
}

} // namespace

class TestE2eDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void close_question_takes_escape_not_enter();
    void language_question_takes_escape();
    void save_key_waits_behind_the_report_popup();
    void failed_stream_start_is_told();
    void too_short_recording_is_told();
    void unreadable_window_settings_are_kept();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eDialogs::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eDialogs::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eDialogs::cleanup()
{
    program_.reset();
}

// Enter does not close the window behind the user's back; Escape answers
// the question as Cancel does.
void TestE2eDialogs::close_question_takes_escape_not_enter()
{
    QVERIFY(program_->start());
    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QObject* popup = program_->object(QStringLiteral("close_popup"));
    QVERIFY(popup);
    program_->window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    program_->key(Qt::Key_Return);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(popup->property("opened").toBool());
    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
    QVERIFY(program_->window()->isVisible());
    for (const QList<QVariant>& args : from_ui) {
        QVERIFY(args.at(0).toInt() != int(UiInteration::UI_SYS_SIG_CLOSE_ALL));
    }
}

// Picked from the File menu's Language entries, the question takes the
// keyboard from the closing menu: Escape cancels it and unchecks the entry.
void TestE2eDialogs::language_question_takes_escape()
{
    QVERIFY(program_->start());
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(QStringLiteral("lang_1"))->property("checked").toBool(), 15000);
    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->open_file_submenu(QStringLiteral("language_menu")));
    QVERIFY(program_->click(QStringLiteral("lang_5")));
    QObject* popup = program_->object(QStringLiteral("lang_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
    QVERIFY(!program_->object(QStringLiteral("lang_5"))->property("checked").toBool());
    QVERIFY(program_->object(QStringLiteral("lang_1"))->property("checked").toBool());
    QVERIFY(values_of(from_ui, UiInteration::UI_SYS_SIG_SWITCH_LANG).isEmpty());
}

// A snapshot opened for analysis with its report popup open: Ctrl+S is the
// page's key and does not save over the snapshot; with the popup closed it
// does.
void TestE2eDialogs::save_key_waits_behind_the_report_popup()
{
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QStringList shots;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(shots = QDir(QStringLiteral("album")).entryList({ QStringLiteral("Cap_*.jpg") }, QDir::Files))
             .isEmpty(),
        10000);
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + shots.first()));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_report"))->isEnabled(), 10000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_report")));
    QObject* popup = program_->object(QStringLiteral("report_popup"));
    QTRY_VERIFY(popup->property("opened").toBool());
    QVERIFY(program_->wait_for_frames());

    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    program_->key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(program_->wait_for_frames());
    QTest::qWait(300); // a grab for the save would have been sent by now
    QVERIFY(values_of(from_ui, UiInteration::UI_SIG_SAVE_FILE).isEmpty());
    QVERIFY(popup->property("opened").toBool());

    program_->key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
    program_->key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(from_ui, UiInteration::UI_SIG_SAVE_FILE).isEmpty(), 15000);
}

// The camera opens but its stream does not start: the window says so, not
// "Start success".
void TestE2eDialogs::failed_stream_start_is_told()
{
    for (SimControl* sim : { &SimControl::handles(), &SimControl::basic() }) {
        sim->force_status("thermstream_camera_stream_start", -1);
    }
    QVERIFY(program_->start());
    program_->hold_toasts();
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QVERIFY(program_->click(QStringLiteral("device_item_0")));
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_DEV_SIG_START).isEmpty(), 15000);
    QCOMPARE(values_of(to_ui, UiInteration::UI_DEV_SIG_START), QList<QVariant> { false });
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));
    QTRY_COMPARE(
        toast->property("text").toString(), QStringLiteral("The camera's stream could not be started"));
    QVERIFY(!program_->object(QStringLiteral("main_window"))->property("camera_running").toBool());
}

// Record clicked twice at once: started and stopped before a frame was
// written, which is told as too short to keep, and leaves no file.
void TestE2eDialogs::too_short_recording_is_told()
{
    QDir(QStringLiteral("album")).removeRecursively();
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera(thermiqa_test::ProgramUnderTest::ToolsOffered));
    program_->hold_toasts();
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    // Both clicks before the window draws again: no frame between them.
    QVERIFY(program_->quick_clicks(program_->item(QStringLiteral("btn_rec")), 2, 100, false));
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_REC_STOP).isEmpty(), 15000);
    QCOMPARE(values_of(to_ui, UiInteration::UI_REC_START), QList<QVariant> { true });
    QCOMPARE(values_of(to_ui, UiInteration::UI_REC_STOP), QList<QVariant> { false });
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));
    QTRY_COMPARE(toast->property("text").toString(), QStringLiteral("The recording was too short to keep"));
    QCOMPARE(
        QDir(QStringLiteral("album")).entryList({ QStringLiteral("Rec_*") }, QDir::Files), QStringList());
}

// A window settings file that cannot be read is told once and kept beside
// the new one, byte for byte; the next start says nothing.
void TestE2eDialogs::unreadable_window_settings_are_kept()
{
    const QByteArray unreadable("[LeftMenu\ntemp_unit=K\n\x01\x02", 22);
    QFile::remove(QStringLiteral("ui_settings.ini.unreadable"));
    {
        QFile file(QStringLiteral("ui_settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(unreadable), qint64(unreadable.size()));
    }
    QVERIFY(program_->start());
    program_->hold_toasts();
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(),
        QStringLiteral("The window's settings could not be read and start anew; the old file is kept as "
                       "ui_settings.ini.unreadable"),
        15000);
    QFile kept(QStringLiteral("ui_settings.ini.unreadable"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), unreadable);
    kept.close();
    program_.reset();
    QVERIFY(QFile::exists(QStringLiteral("ui_settings.ini")));

    // The window's own file now: read without a word.
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QTest::qWait(500);
    QVERIFY(!program_->item(QStringLiteral("toast_text"))
                 ->property("text")
                 .toString()
                 .contains(QStringLiteral("could not be read")));
    QCOMPARE(QDir().entryList({ QStringLiteral("ui_settings.ini.unreadable*") }, QDir::Files),
        QStringList { QStringLiteral("ui_settings.ini.unreadable") });
}

QTEST_MAIN(TestE2eDialogs)
#include "tst_e2e_dialogs.moc"
