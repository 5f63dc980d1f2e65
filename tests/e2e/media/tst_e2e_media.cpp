// Snapshots, recordings, the album, the offline analysis bar with its report
// and the video player, as a user reaches them with the mouse: the real main
// window over the hub and the simulated camera.
#include "centermodule.h"
#include "launcher.h"
#include "mediaprobe.h"
#include "programundertest.h"
#include "recordinglauncher.h"
#include "report.h"
#include "simcontrol.h"
#include "temperature.h"
#include "testworkdir.h"
#include "tjpegunpacker.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <atomic>
#include <cstring>

using thermiqa_test::album_files;
using thermiqa_test::first_value;
using thermiqa_test::has_type;

namespace {

// The camera streaming, its tools offered and the overlay at its size.
constexpr int kCameraReady = thermiqa_test::ProgramUnderTest::Streaming
    | thermiqa_test::ProgramUnderTest::ToolsOffered | thermiqa_test::ProgramUnderTest::OverlaySized;

} // namespace

class TestE2eMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void snapshot_to_report();
    void recording_to_player();
    void second_report_keeps_its_fields();
    void comments_stay_with_their_picture();
    void failures_on_a_full_album_disk();
    void saved_analysis_reads_as_saved();
    void reopened_snapshot_reports_its_conditions();
    void snapshot_names_what_it_cannot_keep_data();
    void snapshot_names_what_it_cannot_keep();
    void half_written_files_go_at_start();
    void album_folder_that_takes_no_file_is_replaced();

private:
    QQuickItem* inside(QObject* root, const QString& name) const;
    // A part of the album's tile of this file, once placed. Looked up afresh
    // at each look: the album makes its tiles again whenever it lists its
    // folder again.
    QQuickItem* tile_part(const QString& file, const QString& part) const;
    // The status of the tile's thumbnail picture; -1 while there is none.
    int thumbnail_status(const QString& file) const;
    // Moves the scrolling view `area` until `item` lies inside it.
    bool scroll_into_view(QQuickItem* area, QQuickItem* item);
    // Opens the album's tile of a snapshot and waits for the offline bar.
    void open_from_album(const QString& snapshot);
    // Opens the report popup of the offline bar.
    void open_report_popup();
    // Clicks an input of the report popup and types a text into it.
    void type_into(const QString& name, const QString& text);
    // Ticks R0 in the open report popup, generates the report and reads the
    // newest report's text.
    void report_with_r0(QString* text);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    thermiqa_test::RecordingLauncher launcher_;
};

void TestE2eMedia::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    platform::set_launcher(&launcher_);
}

void TestE2eMedia::cleanupTestCase()
{
    platform::set_launcher(nullptr);
}

void TestE2eMedia::init()
{
    launcher_.opened.clear();
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
}

void TestE2eMedia::cleanup()
{
    program_.reset();
}

QQuickItem* TestE2eMedia::inside(QObject* root, const QString& name) const
{
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
}

QQuickItem* TestE2eMedia::tile_part(const QString& file, const QString& part) const
{
    return program_->placed(
        [this, file, part] { return inside(program_->item(QStringLiteral("album_tile_") + file), part); },
        file + QLatin1Char('/') + part);
}

int TestE2eMedia::thumbnail_status(const QString& file) const
{
    QQuickItem* image
        = inside(program_->item(QStringLiteral("album_tile_") + file), QStringLiteral("tile_image"));
    return image ? image->property("status").toInt() : -1;
}

bool TestE2eMedia::scroll_into_view(QQuickItem* area, QQuickItem* item)
{
    // The view's own flickable moves as a scroll bar drag would move it.
    QObject* flickable = area ? area->property("contentItem").value<QObject*>() : nullptr;
    if (!flickable || !item) {
        return false;
    }
    const QPointF centre = item->mapToItem(flickable->property("contentItem").value<QQuickItem*>(),
        QPointF(item->width() / 2, item->height() / 2));
    const qreal limit = flickable->property("contentHeight").toReal() - area->height();
    flickable->setProperty(
        "contentY", qBound<qreal>(0, centre.y() - area->height() / 2, qMax<qreal>(0, limit)));
    if (!program_->wait_for_frames()) {
        return false;
    }
    const QRectF view = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    return view.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

// Path of a snapshot: capture with the camera bar, find it in the album with
// its thumbnail, open it there; the offline bar shows, the stored rectangle
// comes back, and the report written from the popup lists it.
void TestE2eMedia::snapshot_to_report()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));

    // A rectangle around the hot spot, drawn with the mouse on the overlay:
    // the overlay sends it and then its record.
    QSignalSpy from_ui(relay, &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->draw_rect(150, 20, 250, 100));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(from_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS), 15000);
    const QVariantList rect = first_value(from_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS)
                                  .toMap()
                                  .value(QStringLiteral("rect"))
                                  .toList();
    QCOMPARE(rect.size(), 4);
    const QList<double> expected { 150, 20, 250, 100 };
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(qAbs(rect.at(i).toDouble() - expected.at(i)) <= 1, qPrintable(rect.at(i).toString()));
    }
    QVERIFY(program_->object(QStringLiteral("painter"))
                ->property("items_env_params")
                .toMap()
                .contains(QStringLiteral("rect0")));

    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    const QString snapshot = album_files(QStringLiteral("Cap_*.jpg")).first();

    // The album lists it with its picture.
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("photo_album"))->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(thumbnail_status(snapshot), 1, 10000);
    QQuickItem* thumbnail = tile_part(snapshot, QStringLiteral("tile_image"));
    QVERIFY(thumbnail);
    QVERIFY(thumbnail->property("sourceSize").toSize().width() > 0);

    // Opening it: the offline bar, and the rectangle stored in the file.
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + snapshot));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_OPEN_FILE), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_OPEN_FILE).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 15000);
    const QVariantList stored = first_value(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_SHAPE).toList();
    QCOMPARE(stored.value(stored.size() - 1).toString(), QStringLiteral("rect"));
    // The file keeps whole picture pixels of the shape as drawn.
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(
            qAbs(stored.at(i).toDouble() - rect.at(i).toDouble()) < 1, qPrintable(stored.at(i).toString()));
    }

    // The report: results of the opened picture reach the bar, the popup
    // ticks the rectangle, and the PDF holds its row.
    QObject* offline = program_->object(QStringLiteral("offline_menu"));
    QTRY_VERIFY_WITH_TIMEOUT(offline->property("tempResult").toList().value(2).toList().size() == 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_report"))->isEnabled(), 15000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_report")));
    QObject* popup = program_->object(QStringLiteral("report_popup"));
    QVERIFY(popup);
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QQuickItem* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = program_->item(QStringLiteral("check_report_R0"))) != nullptr, 15000);
    QVERIFY(program_->wait_for_frames()); // the popup is laid out when first drawn
    QVERIFY(scroll_into_view(program_->item(QStringLiteral("report_scroll")), box));
    QVERIFY(program_->click(box));
    QTRY_VERIFY_WITH_TIMEOUT(box->property("checked").toBool(), 15000);
    to_ui.clear();
    QVERIFY(program_->click(QStringLiteral("report_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST), 20000);

    const QString folder = offline->property("reportPath").toString();
    QVERIFY(!folder.isEmpty());
    const QStringList reports = QDir(folder).entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files);
    QCOMPARE(reports.size(), 1);
    // The window's toast says where the report went.
    const QString said = QStringLiteral("Report saved to ")
        + QDir::toNativeSeparators(QDir(folder).absoluteFilePath(reports.first()));
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString(), said);
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->item(QStringLiteral("toast_text"))->property("text").toString(), said, 15000);
    QCOMPARE(launcher_.opened.size(), 1); // the desktop's viewer shows it
    QCOMPARE(launcher_.opened.first().toLocalFile(), QDir(folder).absoluteFilePath(reports.first()));
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"), { QDir(folder).absoluteFilePath(reports.first()), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("R0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Lowest")), qPrintable(text)); // the table header
    // The shapes' temperatures are headed by the unit the window shows them in.
    QVERIFY2(text.simplified().contains(QString::fromUtf8("Lowest Temp (℃)")), qPrintable(text));
}

// Path of a recording: record for three seconds, stop with the indicator,
// find the video in the album with its thumbnail, and play it.
void TestE2eMedia::recording_to_player()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    const QDateTime started = QDateTime::currentDateTimeUtc();
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_START), 15000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    QQuickItem* indicator = program_->item(QStringLiteral("recording_indicator"));
    QVERIFY(indicator->isVisible());
    // The stream keeps its rotation while it is recorded.
    QObject* rotate_entry = program_->object(QStringLiteral("menu_rotate"));
    QVERIFY(!rotate_entry->property("enabled").toBool());
    // Three seconds by the indicator's own count (0:00:00 shows at once).
    QQuickItem* time_text = program_->item(QStringLiteral("record_time_text"));
    QCOMPARE(time_text->property("text").toString().left(6), QStringLiteral("0:00:0"));
    // H:MM:SS sorts as the time does; a late look may miss the very second.
    QTRY_VERIFY_WITH_TIMEOUT(time_text->property("text").toString() >= QLatin1String("0:00:03"), 10000);
    QVERIFY(program_->click(QStringLiteral("item_record_btn")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_STOP), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!indicator->isVisible(), 15000);
    QVERIFY(rotate_entry->property("enabled").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Rec_*.mp4")).size(), 1, 10000);
    const QString video = album_files(QStringLiteral("Rec_*.mp4")).first();
    // Once the stop is told, the header states the video's length and its
    // creation time, as file managers, photo tools and the player read them.
    const recording_test::HeaderProbe header
        = recording_test::probe_header(QDir(QStringLiteral("album")).filePath(video));
    const double frame_s = 1.0 / program_->hub().transfer().fps();
    const QString faults = recording_test::header_faults(header, frame_s, started);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_COMPARE_WITH_TIMEOUT(thumbnail_status(video), 1, 10000);
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + video));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("video_player"))->isVisible(), 15000);
    QObject* player = program_->object(QStringLiteral("video_mPlayer"));
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("duration").toLongLong() > 0, 10000);
    // The video lasts about as long as the recording, however few grabs a
    // slow machine managed (less the wait for the first one).
    QVERIFY2(player->property("duration").toLongLong() >= 2000,
        qPrintable(player->property("duration").toString()));
    // The player reads the length from the header, before any seek.
    QVERIFY2(qAbs(player->property("duration").toLongLong() - header.packets_end_s * 1000) <= frame_s * 1000,
        qPrintable(QStringLiteral("%1 ms, packets end at %2 s")
                       .arg(player->property("duration").toLongLong())
                       .arg(header.packets_end_s)));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 0, 10000);

    // Pause holds the video; the same button plays it on from there.
    enum { PlayingState = 1, PausedState = 2 }; // the player's playbackState
    QQuickItem* play = program_->item(QStringLiteral("btn_play"));
    QVERIFY(program_->click(play));
    QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), int(PausedState), 10000);
    QCOMPARE(play->property("img_source").toString(), QStringLiteral("qrc:/image/video_play_btn.png"));
    QCOMPARE(play->property("tip_text").toString(), QStringLiteral("Play")); // what a click does
    const qint64 paused_at = player->property("position").toLongLong();
    QTest::qWait(500);
    QCOMPARE(player->property("position").toLongLong(), paused_at);
    QVERIFY(program_->click(play));
    QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), int(PlayingState), 10000);
    QCOMPARE(play->property("img_source").toString(), QStringLiteral("qrc:/image/video_pause_btn.png"));
    QCOMPARE(play->property("tip_text").toString(), QStringLiteral("Pause"));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > paused_at, 10000);
    QVERIFY(!program_->object(QStringLiteral("popup_codec"))->property("visible").toBool());

    // Left for the album, the video stops; opened again, it plays.
    const int releases = program_->hub().player_memory()->releases();
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), 0, 10000);
    // What the video's decoder freed goes back to the system once the player
    // let the video go.
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().player_memory()->releases() > releases, 10000);
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + video));
    QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), int(PlayingState), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 0, 10000);

    // Renamed in the album, the video keeps its thumbnail; deleted, it
    // leaves none behind.
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QVERIFY(program_->click(tile_part(video, QStringLiteral("tile_check")))); // the tile's selection box
    QTRY_VERIFY(program_->item(QStringLiteral("btn_edit"))->property("enabled").toBool());
    QVERIFY(program_->click(QStringLiteral("btn_edit")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("popup_rename"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QQuickItem* input = program_->item(QStringLiteral("rename_input"));
    QVERIFY(program_->click(input));
    QTRY_VERIFY(input->hasActiveFocus());
    for (const Qt::Key key : { Qt::Key_P, Qt::Key_U, Qt::Key_M, Qt::Key_P }) {
        program_->key(key);
    }
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("pump"));
    QVERIFY(program_->click(QStringLiteral("popup_rename_confirm")));
    QTRY_COMPARE_WITH_TIMEOUT(
        album_files(QStringLiteral("*.mp4")), QStringList { QStringLiteral("pump.mp4") }, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(thumbnail_status(QStringLiteral("pump.mp4")), 1, 10000);
    QVERIFY(program_->click(tile_part(QStringLiteral("pump.mp4"), QStringLiteral("tile_check"))));
    QTRY_VERIFY(program_->item(QStringLiteral("btn_delete"))->property("enabled").toBool());
    QVERIFY(program_->click(QStringLiteral("btn_delete")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("popup_delete"))->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("popup_delete_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(album_files(QStringLiteral("*.mp4")).isEmpty(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(
        QDir(QStringLiteral("album/thumbnail")).entryList(QDir::Files), QStringList(), 15000);
}

void TestE2eMedia::open_from_album(const QString& snapshot)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY(program_->item(QStringLiteral("photo_album"))->isVisible());
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + snapshot));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 10000);
}

void TestE2eMedia::open_report_popup()
{
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_offline_report"))->isEnabled(), 10000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_report")));
    QTRY_VERIFY(program_->object(QStringLiteral("report_popup"))->property("opened").toBool());
    QVERIFY(program_->wait_for_frames()); // the popup is laid out when first drawn
}

void TestE2eMedia::type_into(const QString& name, const QString& text)
{
    QQuickItem* input = nullptr;
    QTRY_VERIFY((input = program_->item(name)) != nullptr);
    QVERIFY(scroll_into_view(program_->item(QStringLiteral("report_scroll")), input));
    QVERIFY(program_->click(input));
    QTRY_VERIFY(input->hasActiveFocus());
    // One key at a time, each seen in the input before the next.
    for (int i = 0; i < text.size(); ++i) {
        QVERIFY2(input->hasActiveFocus(),
            qPrintable(QStringLiteral("focus moved to %1 after \"%2\"")
                           .arg(program_->window()->activeFocusItem()
                                   ? program_->window()->activeFocusItem()->objectName()
                                   : QStringLiteral("nothing"),
                               text.left(i))));
        QTest::keyClick(program_->window(), text.at(i).toLatin1());
        QTRY_COMPARE(input->property("text").toString(), text.left(i + 1));
    }
}

// Two reports of one picture: the details and the comment typed for the
// first, still shown in the popup, go into the second request and PDF too.
void TestE2eMedia::second_report_keeps_its_fields()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(program_->draw_rect(150, 20, 250, 100));
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    open_from_album(album_files(QStringLiteral("Cap_*.jpg")).first());
    QObject* offline = program_->object(QStringLiteral("offline_menu"));
    QTRY_VERIFY_WITH_TIMEOUT(offline->property("tempResult").toList().value(2).toList().size() == 1, 10000);

    const QMap<QString, QString> typed { { QStringLiteral("name"), QStringLiteral("Kiln four") },
        { QStringLiteral("author"), QStringLiteral("M Weber") },
        { QStringLiteral("addr"), QStringLiteral("Hall B") },
        { QStringLiteral("R0comments"), QStringLiteral("door seal") } };
    QSignalSpy from_ui(relay, &UiInteration::sig_from_ui_to_center);
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    const QString folder = offline->property("reportPath").toString();
    for (int report = 0; report < 2; ++report) {
        open_report_popup();
        if (report == 0) {
            type_into(QStringLiteral("report_name_input"), typed.value(QStringLiteral("name")));
            type_into(QStringLiteral("report_author_input"), typed.value(QStringLiteral("author")));
            type_into(QStringLiteral("report_addr_input"), typed.value(QStringLiteral("addr")));
            type_into(QStringLiteral("report_comment_R0"), typed.value(QStringLiteral("R0comments")));
        }
        // What the popup shows.
        for (const QString& field :
            { QStringLiteral("name"), QStringLiteral("author"), QStringLiteral("addr") }) {
            QCOMPARE(program_->item(QStringLiteral("report_") + field + QStringLiteral("_input"))
                         ->property("text")
                         .toString(),
                typed.value(field));
        }
        QCOMPARE(program_->item(QStringLiteral("report_comment_R0"))->property("text").toString(),
            typed.value(QStringLiteral("R0comments")));
        QQuickItem* box = program_->item(QStringLiteral("check_report_R0"));
        QVERIFY(scroll_into_view(program_->item(QStringLiteral("report_scroll")), box));
        QVERIFY(program_->click(box));
        QTRY_VERIFY(box->property("checked").toBool());
        from_ui.clear();
        to_ui.clear();
        QVERIFY(program_->click(QStringLiteral("report_popup_confirm")));
        QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST), 20000);

        // What is sent.
        const QVariantMap request = first_value(from_ui, UiInteration::UI_OFFLINE_GENERATE_REPORT).toMap();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            QVERIFY2(request.value(it.key()).toString() == it.value(),
                qPrintable(QStringLiteral("report %1: %2 = \"%3\"")
                               .arg(report + 1)
                               .arg(it.key(), request.value(it.key()).toString())));
        }
        // The conditions carry the picture's humidity, the one the settings
        // dialog showed when it was taken (kept as a float in the record).
        const double humidity = request.value(QStringLiteral("global0")).toList().value(2).toDouble();
        const double shown
            = program_->object(QStringLiteral("env_settings_popup"))->property("hum").toDouble() / 100;
        QVERIFY2(qAbs(humidity - shown) < 1e-6,
            qPrintable(QStringLiteral("%1 against %2").arg(humidity).arg(shown)));
        const QStringList reports
            = QDir(folder).entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files, QDir::Time);
        QVERIFY(!reports.isEmpty());
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
            { QDir(folder).absoluteFilePath(reports.first()), QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& field : typed) {
            QVERIFY2(text.contains(field), qPrintable(text));
        }
        QTRY_VERIFY(!program_->object(QStringLiteral("report_popup"))->property("visible").toBool());
    }
}

void TestE2eMedia::report_with_r0(QString* text)
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QQuickItem* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = program_->item(QStringLiteral("check_report_R0"))) != nullptr, 15000);
    QVERIFY(scroll_into_view(program_->item(QStringLiteral("report_scroll")), box));
    QVERIFY(program_->click(box));
    QTRY_VERIFY(box->property("checked").toBool());
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("report_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST), 20000);
    QTRY_VERIFY(!program_->object(QStringLiteral("report_popup"))->property("visible").toBool());
    const QString folder
        = program_->object(QStringLiteral("offline_menu"))->property("reportPath").toString();
    const QStringList reports
        = QDir(folder).entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files, QDir::Time);
    QVERIFY(!reports.isEmpty());
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"), { QDir(folder).absoluteFilePath(reports.first()), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    *text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// Two snapshots reported one after the other: the comment typed for R0 of
// the first is neither shown nor printed for R0 of the second, and comes
// back with the first picture.
void TestE2eMedia::comments_stay_with_their_picture()
{
    const auto remove_snapshots = [] {
        for (const QString& old : album_files(QStringLiteral("Cap_*.jpg"))) {
            QFile::remove(QStringLiteral("album/") + old);
        }
    };
    remove_snapshots();
    const auto leave_none = qScopeGuard(remove_snapshots); // the next test counts its own
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(program_->draw_rect(150, 20, 250, 100));
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 2, 10000);
    const QStringList pictures = album_files(QStringLiteral("Cap_*.jpg"));
    QObject* offline = program_->object(QStringLiteral("offline_menu"));
    const QString typed = QStringLiteral("door seal");

    // Picture A, typed for; picture B; picture A again.
    const QList<QPair<int, QString>> visits = { { 0, QString() }, { 1, QString() }, { 0, typed } };
    for (int i = 0; i < visits.size(); ++i) {
        const int picture = visits.at(i).first;
        open_from_album(pictures.at(picture));
        // The bar reports on the picture once the core has opened it.
        QTRY_VERIFY_WITH_TIMEOUT(
            offline->property("file_name").toString().endsWith(pictures.at(picture)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            offline->property("tempResult").toList().value(2).toList().size() == 1, 10000);
        open_report_popup();
        // The entries of the last opening go once the new ones stand.
        const auto shown = [this] {
            QQuickItem* comment = program_->item(QStringLiteral("report_comment_R0"));
            return comment ? comment->property("text").toString() : QStringLiteral("(none)");
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), visits.at(i).second, 5000);
        if (i == 0) {
            type_into(QStringLiteral("report_comment_R0"), typed);
        }
        QString text;
        report_with_r0(&text);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(text.contains(QStringLiteral("R0 ")), qPrintable(text));
        QVERIFY2(text.contains(typed) == (picture == 0), qPrintable(text));
    }
}

// The album on a small disk: a snapshot with about 60 KB free, then a
// recording the disk fills under. Each ends as failed in the window, with a
// toast that says so (the snapshot's with its cause), and leaves nothing
// that looks saved.
void TestE2eMedia::failures_on_a_full_album_disk()
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("small_album"));
    const recording_test::SmallDisk disk(folder, 6 * 1024 * 1024);
    if (!disk.mounted()) {
        QSKIP("no permission to mount a small tmpfs");
    }
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));
    // What the album page sends for a chosen folder.
    relay->slot_from_ui(UiInteration::UI_CAP_PATH, QUrl::fromLocalFile(folder).toString());
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));
    QVERIFY(toast);

    disk.fill(60 * 1024);
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_CAP_START), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), false);
    // With the cause the system gave.
    QTRY_COMPARE(
        toast->property("text").toString(), QStringLiteral("Screenshot failed: No space left on device"));
    QCOMPARE(QDir(folder).entryList({ QStringLiteral("Cap_*") }, QDir::Files | QDir::Hidden), QStringList());

    // Room to start a recording, then a disk that fills a moment later.
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
    disk.fill(3 * 1024 * 1024);
    to_ui.clear();
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_START), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    QQuickItem* indicator = program_->item(QStringLiteral("recording_indicator"));
    QTRY_VERIFY(indicator->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_ONE_FRAME), 10000);
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
    disk.fill(16 * 1024);
    // The core tells the failure and ends the recording as not saved; the
    // indicator stops without waiting for the user.
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_STOP), 60000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), false);
    // The toast names the cause and how much of the video was kept.
    const QString told = first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString();
    QTRY_VERIFY(!indicator->isVisible());
    QVERIFY(!program_->object(QStringLiteral("item_record_timer"))->property("running").toBool());
    QCOMPARE(toast->property("text").toString(), told);
    // A stop pressed now saves nothing either.
    to_ui.clear();
    relay->slot_from_ui(UiInteration::UI_REC_STOP, 0);
    QTRY_VERIFY(has_type(to_ui, UiInteration::UI_REC_STOP));
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), false);
    QTest::qWait(200);
    QCOMPARE(toast->property("text").toString(), told);
    // Whatever stayed of the video plays, and lasts as long as told.
    const QStringList videos = QDir(folder).entryList({ QStringLiteral("Rec_*.mp4") }, QDir::Files);
    QVERIFY(videos.size() <= 1);
    if (videos.isEmpty()) {
        QCOMPARE(told, QStringLiteral("Recording failed: no space left on the album's disk"));
    } else {
        const recording_test::VideoProbe probe
            = recording_test::probe_video(QDir(folder).filePath(videos.first()));
        QVERIFY2(probe.ok && probe.frames > 0, qPrintable(videos.first()));
        const QRegularExpression kept(
            QStringLiteral("^Recording stopped: no space left on the album's disk; (\\d+) s were saved$"));
        const QRegularExpressionMatch match = kept.match(told);
        QVERIFY2(match.hasMatch(), qPrintable(told));
        QVERIFY2(qAbs(match.captured(1).toInt() - qMax(1.0, probe.duration_s)) <= 1.0,
            qPrintable(QStringLiteral("%1 against %2 s").arg(told).arg(probe.duration_s)));
    }
    program_.reset(); // the program lets go of the disk before it goes
}

// A rectangle drawn at emissivity 50 % reads the same when its picture is
// opened again at 95 %: a snapshot and a save keep the rectangle's own
// environment and its values, and the environment and unit in use.
void TestE2eMedia::saved_analysis_reads_as_saved()
{
    for (const QString& old : album_files(QStringLiteral("Cap_*.jpg"))) {
        QFile::remove(QStringLiteral("album/") + old);
    }
    UiInteration* relay = program_->hub().get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    // The highest value of the rectangle in the core's results (℃) from the
    // `from`-th message on.
    const auto rect_highest = [&to_ui](int from) {
        double highest = qQNaN();
        for (int i = from; i < to_ui.size(); ++i) {
            if (to_ui.at(i).at(0).value<UiInteration::UiSigType_e>()
                == UiInteration::UI_CMD_SIG_SET_TEMP_POS) {
                const auto rects
                    = to_ui.at(i).at(1).toList().value(2).value<temperature_namespace::temp_item_list_t>();
                if (!rects.isEmpty() && rects.first().size() > 1) {
                    highest = rects.first().at(1);
                }
            }
        }
        return highest;
    };
    // The first message of `type` since the spy was cleared.
    const auto index_of = [&to_ui](UiInteration::UiSigType_e type) {
        for (int i = 0; i < to_ui.size(); ++i) {
            if (to_ui.at(i).at(0).value<UiInteration::UiSigType_e>() == type) {
                return i;
            }
        }
        return -1;
    };
    // The stored rectangle and user parameters of a file.
    // The node's fields, copied out of the packed record so that they can be
    // compared by reference.
    struct Stored
    {
        float node_ems;
        float node_max_temp;
        float ems;
        int unit;
    };
    const auto read_file = [](const QString& path, Stored* stored) {
        TjpegUnpacker unpacker;
        Tjpeg_AllData_t record;
        std::memset(&record, 0, sizeof(record));
        QCOMPARE(unpacker.unpack_file(path, &record), 0);
        QCOMPARE(int(record.temp_measure_num), 1);
        QVERIFY(record.temp_measure_list);
        stored->node_ems = record.temp_measure_list->ems;
        stored->node_max_temp = record.temp_measure_list->max_temp;
        stored->ems = record.ems;
        stored->unit = record.temp_unit;
        unpacker.unpack_release(&record);
    };
    QObject* settings = program_->object(QStringLiteral("env_settings_popup"));
    const auto set_emissivity = [settings](int percent) {
        return QMetaObject::invokeMethod(
            settings, "change", Q_ARG(QVariant, QStringLiteral("ems")), Q_ARG(QVariant, percent));
    };

    // The snapshot of the live picture.
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(set_emissivity(50));
    QVERIFY(program_->draw_rect(150, 20, 250, 100));
    QTRY_VERIFY_WITH_TIMEOUT(!qIsNaN(rect_highest(0)), 20000);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    const QString snapshot = album_files(QStringLiteral("Cap_*.jpg")).first();
    const QString path = QStringLiteral("album/") + snapshot;
    Stored stored {};
    read_file(path, &stored);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(stored.node_ems, 0.5f);
    QCOMPARE(stored.ems, 0.5f);
    QCOMPARE(stored.unit, 0);
    QVERIFY2(stored.node_max_temp > 100, qPrintable(QString::number(stored.node_max_temp)));

    // Opened, saved, the emissivity back at 95 %, opened again.
    open_from_album(snapshot);
    QTRY_VERIFY_WITH_TIMEOUT(index_of(UiInteration::UI_SIG_OPEN_FILE) >= 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!qIsNaN(rect_highest(index_of(UiInteration::UI_SIG_OPEN_FILE))), 20000);
    const double saved = rect_highest(index_of(UiInteration::UI_SIG_OPEN_FILE));
    to_ui.clear();
    QVERIFY(program_->click(QStringLiteral("btn_offline_save")));
    QTRY_VERIFY_WITH_TIMEOUT(index_of(UiInteration::UI_SIG_COMMON_TOAST) >= 0, 15000);
    read_file(path, &stored);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(stored.node_ems, 0.5f);
    QVERIFY2(qAbs(stored.node_max_temp - saved) < 0.5, qPrintable(QString::number(stored.node_max_temp)));

    QVERIFY(set_emissivity(95));
    to_ui.clear();
    open_from_album(snapshot);
    QTRY_VERIFY_WITH_TIMEOUT(index_of(UiInteration::UI_CMD_SIG_SET_TEMP_SHAPE) >= 0, 15000);
    const int opened_at = index_of(UiInteration::UI_CMD_SIG_SET_TEMP_SHAPE);
    QTRY_VERIFY_WITH_TIMEOUT(!qIsNaN(rect_highest(opened_at)), 20000);
    const double reopened = rect_highest(opened_at);
    QVERIFY2(qAbs(reopened - saved) < 0.2,
        qPrintable(QStringLiteral("saved %1, reopened %2").arg(saved).arg(reopened)));
    const QVariantList record = program_->object(QStringLiteral("painter"))
                                    ->property("items_env_params")
                                    .toMap()
                                    .value(QStringLiteral("rect0"))
                                    .toList();
    QCOMPARE(record.value(1).toDouble(), 0.5);

    for (const QString& old : album_files(QStringLiteral("Cap_*.jpg"))) {
        QFile::remove(QStringLiteral("album/") + old);
    }
}

// A snapshot whose rectangle has an environment of its own, taken with a
// reflected temperature the record cannot hold, saved and opened again in
// ℉: saving tells what the picture cannot keep, and the popup and
// the report state the conditions the values were measured with, the
// reflected temperature among them, every temperature in ℉ with its unit.
// The report is written while the window keeps answering.
void TestE2eMedia::reopened_snapshot_reports_its_conditions()
{
    for (const QString& old : album_files(QStringLiteral("Cap_*.jpg"))) {
        QFile::remove(QStringLiteral("album/") + old);
    }
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QObject* settings = program_->object(QStringLiteral("env_settings_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("unit_1")));
    QObject* painter = program_->object(QStringLiteral("painter"));
    QTRY_COMPARE_WITH_TIMEOUT(painter->property("temp_unit").toString(), QString::fromUtf8("℉"), 15000);
    // A reflected temperature above what the picture's record keeps.
    QQuickItem* slider = program_->item(QStringLiteral("ref_slider"));
    QVERIFY(program_->wait_until_placed(slider));
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier,
        slider->mapToScene(QPointF(slider->width() * 0.3, slider->height() / 2)).toPoint());
    temperature_namespace::env_param_t env {};
    QTRY_VERIFY_WITH_TIMEOUT((program_->hub().temperature().get_env_params(&env), env.tu > 100), 15000);
    const double reflected_f = env.tu * 1.8 + 32;
    QVERIFY(QMetaObject::invokeMethod(settings, "close"));
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 15000);

    // The rectangle's own humidity (in percent), air and reflected
    // temperatures (30 and 50 ℃, typed in the unit shown).
    QVERIFY(program_->draw_rect(150, 20, 250, 100));
    QTest::mouseClick(program_->window(), Qt::RightButton, Qt::NoModifier, program_->at_pixel(200, 60));
    QObject* shape = program_->object(QStringLiteral("painter_settings_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(shape->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    const QMap<QString, QString> own { { "shape_hum_input", "30" }, { "shape_ta_input", "86.0" },
        { "shape_tu_input", "122.0" } };
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        QVERIFY(program_->click(it.key()));
        program_->key(Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : it.value()) {
            QTest::keyClick(program_->window(), c.toLatin1());
        }
        QTRY_COMPARE_WITH_TIMEOUT(program_->item(it.key())->property("text").toString(), it.value(), 15000);
    }
    QVERIFY(program_->click(QStringLiteral("painter_settings_popup_confirm")));
    QTRY_COMPARE_WITH_TIMEOUT(painter->property("items_env_params")
                                  .toMap()
                                  .value(QStringLiteral("rect0"))
                                  .toList()
                                  .value(4)
                                  .toDouble(),
        50.0, 15000);

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    const QString told = QStringLiteral("Saved; the picture cannot keep the reflected temperature %1°F; the "
                                        "humidity and air temperature set for R0")
                             .arg(reflected_f, 0, 'f', 1);
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->item(QStringLiteral("toast_text"))->property("text").toString(), told, 15000);

    open_from_album(album_files(QStringLiteral("Cap_*.jpg")).first());
    QObject* offline = program_->object(QStringLiteral("offline_menu"));
    QTRY_VERIFY_WITH_TIMEOUT(offline->property("tempResult").toList().value(2).toList().size() == 1, 10000);
    const QString folder = offline->property("reportPath").toString();
    for (const QString& old : QDir(folder).entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files)) {
        QFile::remove(QDir(folder).filePath(old));
    }
    open_report_popup();
    // The popup: the picture's conditions in ℉. The reflected temperature
    // it could not keep is the record's preset, 25 ℃, not the live one.
    const QStringList conditions
        = { "0.25m", "0.95", "45%", QString::fromUtf8("77.00°F"), QString::fromUtf8("77.00°F") };
    for (int i = 0; i < conditions.size(); ++i) {
        QQuickItem* condition = program_->item(QStringLiteral("report_condition_%1").arg(i));
        QVERIFY(condition);
        QCOMPARE(condition->property("text").toString(), conditions.at(i));
    }
    QQuickItem* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = program_->item(QStringLiteral("check_report_R0"))) != nullptr, 15000);
    QQuickItem* highest = program_->item(QStringLiteral("report_highest_R0"));
    QVERIFY(highest);
    QVERIFY(highest->property("text").toString().endsWith(QString::fromUtf8("°F")));
    QVERIFY(scroll_into_view(program_->item(QStringLiteral("report_scroll")), box));
    QVERIFY(program_->click(box));
    QTRY_VERIFY_WITH_TIMEOUT(box->property("checked").toBool(), 15000);

    // The report is held while it is written: the window still draws and
    // answers a click meanwhile.
    // Atomics, which the thread sanitizer sees, rather than Qt 5's locks.
    std::atomic<bool> entered { false };
    std::atomic<bool> release { false };
    std::atomic<bool> left { false };
    std::atomic<bool> on_gui_thread { false };
    const auto wait_for = [](const std::atomic<bool>& flag) {
        // At most a minute: a failed test lets the report go then.
        for (int i = 0; i < 12000 && !flag; ++i) {
            QThread::msleep(5);
        }
    };
    Report::set_before_writing([&] {
        on_gui_thread = QThread::currentThread() == qApp->thread();
        entered = true;
        if (!on_gui_thread) {
            wait_for(release);
        }
        left = true;
    });
    // Whatever happens below, the writing goes on and the hook goes with
    // this test.
    const auto unhook = qScopeGuard([&] {
        release = true;
        if (entered) {
            wait_for(left);
        }
        Report::set_before_writing(nullptr);
    });
    to_ui.clear();
    QVERIFY(program_->click(QStringLiteral("report_popup_confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 15000);
    QVERIFY(!on_gui_thread);
    QVERIFY(program_->wait_for_frames());
    QTRY_VERIFY_WITH_TIMEOUT(
        !program_->object(QStringLiteral("report_popup"))->property("visible").toBool(), 15000);
    QVERIFY(program_->click(QStringLiteral("btn_offline_report")));
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->object(QStringLiteral("report_popup"))->property("opened").toBool(), 15000);
    QVERIFY(!has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST));
    release = true;
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST), 20000);

    const QStringList reports = QDir(folder).entryList({ QStringLiteral("Report_*.pdf") }, QDir::Files);
    QCOMPARE(reports.size(), 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QDir(folder).absoluteFilePath(reports.first()), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(QString::fromUtf8("Environment temperature:77.00℉")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("Reflected temperature:77.00℉")), qPrintable(text));
    // The reopened rectangle: its own distance, emissivity and reflected
    // temperature, the picture's humidity and air temperature.
    QString row;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.simplified().startsWith(QLatin1String("R0 "))) {
            row = line.simplified();
        }
    }
    QVERIFY2(row.endsWith(QStringLiteral(" 0.25 0.95 45 77.00 122.00")), qPrintable(row));
}

// A snapshot at a reflected temperature of about 150 ℃, which the
// picture's record cannot hold: the answer to the click names the value, in
// the unit shown, in place of a plain "Screenshot saved".
void TestE2eMedia::snapshot_names_what_it_cannot_keep_data()
{
    QTest::addColumn<int>("unit_index");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sign"); // as the window writes it
    QTest::newRow("celsius") << 0 << QString::fromUtf8("℃") << QString::fromUtf8("°C");
    QTest::newRow("kelvin") << 2 << QStringLiteral("K") << QStringLiteral("K");
}

void TestE2eMedia::snapshot_names_what_it_cannot_keep()
{
    QFETCH(int, unit_index);
    QFETCH(QString, unit);
    QFETCH(QString, sign);
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(program_->click(QStringLiteral("tool_settings")));
    QObject* settings = program_->object(QStringLiteral("env_settings_popup"));
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames());
    QVERIFY(program_->click(QStringLiteral("unit_%1").arg(unit_index)));
    QTRY_COMPARE_WITH_TIMEOUT(settings->property("temp_unit").toString(), unit, 15000);
    QVERIFY(program_->wait_for_frames());
    // The slider's place for 150 ℃ in the unit shown.
    QQuickItem* slider = program_->item(QStringLiteral("ref_slider"));
    QVERIFY(program_->wait_until_placed(slider));
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    const double target = unit_index == 2 ? 150.0 + 273.15 : 150.0;
    QQuickItem* handle = slider->property("handle").value<QQuickItem*>();
    QVERIFY(handle);
    const double track = slider->property("availableWidth").toDouble() - handle->width();
    const double x = slider->property("leftPadding").toDouble() + handle->width() / 2
        + track * (target - from) / (to - from);
    QTest::mouseClick(program_->window(), Qt::LeftButton, Qt::NoModifier,
        slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint());
    temperature_namespace::env_param_t env {};
    QTRY_VERIFY2_WITH_TIMEOUT(
        (program_->hub().temperature().get_env_params(&env), env.tu > 140 && env.tu < 160),
        qPrintable(QString::number(env.tu)), 15000);
    const double shown = unit_index == 2 ? env.tu + 273.15 : env.tu;
    QVERIFY(QMetaObject::invokeMethod(settings, "close"));
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 15000);

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_CAP_START), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), true);
    // Read as the answer comes, not after a plain answer has gone.
    QCOMPARE(program_->item(QStringLiteral("toast_text"))->property("text").toString(),
        QStringLiteral("Saved; the picture cannot keep the reflected temperature %1%2")
            .arg(shown, 0, 'f', 1)
            .arg(sign));
}

// Files a killed run left half written in the album and the report folder
// are gone once the program starts again, and from a folder the user picks;
// finished files stay, whatever they are named.
void TestE2eMedia::half_written_files_go_at_start()
{
    const QString album = program_->hub().capture().album_path();
    const QString reports
        = program_->object(QStringLiteral("offline_menu"))->property("reportPath").toString();
    QVERIFY(!album.isEmpty() && !reports.isEmpty());
    program_.reset();
    const QString other_album = QDir::current().absoluteFilePath(QStringLiteral("picked_album"));
    const QString other_reports = QDir::current().absoluteFilePath(QStringLiteral("picked_reports"));
    QVERIFY(QDir().mkpath(other_album) && QDir().mkpath(other_reports));
    QStringList stale;
    QStringList kept;
    for (const QString& folder : { album, reports, other_album, other_reports }) {
        stale << folder + "/.thermiqa_save_Ab12Cd.jpg" << folder + "/.thermiqa_save_Ab12Cd.jpg.Xy34Zw"
              << folder + "/.thermiqa_save_Cap_20261217_101500_123.jpg.part";
        kept << folder + "/Cap_site_visit.jpg.backup" << folder + "/Cap_1.jpg.orig01"
             << folder + "/Cap_20261217_101500_123.jpg.Qw12Er" << folder + "/Report_Q3.pdf.signed"
             << folder + "/Report_20261217_101500_123.pdf.Ty56Ui" << folder + "/Cap_20261217_101500_000.jpg"
             << folder + "/Report_20261217_101500_000.pdf";
    }
    for (const QString& path : stale + kept) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write("whole or cut off");
    }
    // A fragmented video as the recorder writes one, whole, and cut before
    // its first fragment as a recording killed in its first second is.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=10", "-c:v", "mpeg4",
            "-movflags", "frag_keyframe+empty_moov", "-f", "mp4", "whole.mp4" });
    QVERIFY(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
    QFile whole(QStringLiteral("whole.mp4"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray video = whole.readAll();
    QVERIFY(video.indexOf("moof") > 8);
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Each with the marker the recorder leaves beside a video it did not
    // finish.
    QVERIFY(QDir().mkpath(album + "/thumbnail"));
    for (const QString name : { "Rec_20261217_101500_123.mp4", "Rec_20261217_101501_000.mp4" }) {
        QVERIFY(put(album + "/" + name, video.left(video.indexOf("moof") - 4)));
        QVERIFY(put(album + "/thumbnail/thumbnail_" + name + ".jpg", "picture"));
        QVERIFY(put(album + "/" + Recording::marker_name(name), QByteArray()));
        stale << album + "/" + name << album + "/thumbnail/thumbnail_" + name + ".jpg"
              << album + "/" + Recording::marker_name(name);
    }
    QVERIFY(put(album + "/Rec_20261217_101502_000.mp4", video));
    QVERIFY(put(album + "/Rec_site_visit.mp4", video.left(video.indexOf("moof") - 4)));
    kept << album + "/Rec_20261217_101502_000.mp4" << album + "/Rec_site_visit.mp4";
    // A user's partly copied recording bears no marker; and the recorder
    // writes into no report folder.
    const QString copied = QStringLiteral("Rec_20240101_120002_000.mp4");
    for (const QString& folder : { album, reports }) {
        QVERIFY(put(folder + "/" + copied, video.left(video.indexOf("moof") - 4)));
        kept << folder + "/" + copied;
    }
    QVERIFY(put(reports + "/" + Recording::marker_name(copied), QByteArray()));
    kept << reports + "/" + Recording::marker_name(copied);
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    UiInteration* relay = program_->hub().get_ui_interation();
    // What the album page and the offline bar send for a chosen folder.
    relay->slot_from_ui(UiInteration::UI_CAP_PATH, QUrl::fromLocalFile(other_album).toString());
    relay->slot_from_ui(UiInteration::UI_OFFLINE_PATH, other_reports);
    for (const QString& path : stale) {
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(path), qPrintable(path), 15000);
    }
    for (const QString& path : kept) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QFile::remove(path);
    }
}

// An album folder kept from an earlier run that takes no file is replaced at
// start by the album the program can write, as a report folder is: the page
// shows the folder in use and a snapshot goes there.
void TestE2eMedia::album_folder_that_takes_no_file_is_replaced()
{
    const QString album = program_->hub().capture().album_path();
    program_.reset();
    {
        QFile settings(QStringLiteral("ui_settings.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nalbum_path=file:///proc/self\n");
    }
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QObject* page = program_->object(QStringLiteral("photo_album"));
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(QUrl(page->property("albumPath").toString()).toLocalFile(), album, 15000);
    QCOMPARE(program_->hub().capture().album_path(), album);

    const int before = album_files(QStringLiteral("Cap_*.jpg")).size();
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QVERIFY(program_->select_camera(kCameraReady));
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_CAP_START), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), true);
    QCOMPARE(album_files(QStringLiteral("Cap_*.jpg")).size(), before + 1);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_media.moc"
