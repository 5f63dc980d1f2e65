#pragma once

#include "capture.h"
#include "cmdthread.h"
#include "color_bar.h"
#include "devicecmdhandle.h"
#include "diskworker.h"
#include "framebuffers.h"
#include "httpmanager.h"
#include "image_processor.h"
#include "inisettings.h"
#include "isothermcolor.h"
#include "openglrender.h"
#include "paletteselector.h"
#include "playermemory.h"
#include "pollingframethread.h"
#include "recording.h"
#include "report.h"
#include "resources.h"
#include "temperature.h"
#include "tjpeg_alldata.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"
#include "transfer.h"
#include "uiinteration.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QQmlApplicationEngine;
class ShowImage;

// The hub: owns every component for the whole run, processes every frame and
// serves every message of the front end.
class CenterModule : public QObject
{
    Q_OBJECT

public:
    CenterModule();
    ~CenterModule() override;

    UiInteration* get_ui_interation();
    // Hands the QML engine to the hub, which sends the current language.
    void qml_init(QQmlApplicationEngine* engine);

    // Waits at least `milliseconds` on a monotonic clock while the GUI thread
    // keeps serving events.
    static void delay_ms(int milliseconds);

    ShowImage* display_image() const { return display_image_; }
    ShowImage* thumbnail_image() const { return thumbnail_image_; }
    ShowImage* thumbnail_video_image() const { return thumbnail_video_image_; }
    ShowImage* pip_image() const { return pip_image_; }

    // The live frame path.
    void preview_start();
    void preview_stop();
    void frame_to_media(const QImage& image, const QByteArray& grey, const QByteArray& temperature);
    // A snapshot request with its grab: armed at once, or queued behind the
    // one that waits for its frame.
    void queue_snapshot(const QImage& grab);
    // Hands a snapshot taken from `image` to the disk worker; answered once
    // it is written.
    void write_snapshot(const Capture::Shot& shot, const QImage& image);
    void packer_first_setup();
    QImage apply_mirror_rotate(const QImage& image) const;
    int pack_record_to_file(const QString& path);
    // The source's record as pack_record_to_file packs it, into `jpeg` held
    // in memory; `out` gets the radiometric file's bytes.
    int pack_record_into(const QByteArray& jpeg, QByteArray* out);
    int pack_record_with(const std::function<int(const Tjpeg_AllData_t*)>& pack);
    int pack_api_data_to_tjpeg(const QString& path);
    void send_file_shapes();

    int fusion_mode() const { return fusion_mode_; }
    void set_fusion_mode(int mode) { fusion_mode_ = mode; }
    // The flag that makes the next frame send the source's orientation.
    void request_image_state() { send_image_state_ = true; }

    // Frames processed since program start; never reset.
    static uint32_t frame_count();

    // Whether no file write runs any more, waited for up to `timeout_ms`;
    // false when one still waits for a disk that does not answer.
    bool disk_writes_ended(int timeout_ms);
    // File work posted whose answer has not been given yet.
    bool disk_work_pending() const { return disk_worker_.pending() > 0; }

    // Access for tests and diagnostics; read-only where the tests only read.
    Transfer& transfer() { return transfer_; }
    // The window's video player hands itself to it where it is made.
    PlayerMemory* player_memory() { return &player_memory_; }
    const ColorBar& color_bar() const { return color_bar_; }
    const IsothermColor& isotherm_color() const { return isotherm_color_; }
    HttpManager& http_manager() { return http_manager_; }
    // A camera command runs on the command thread (also one whose wait has ended).
    bool command_in_flight() const { return cmd_thread_.is_busy(); }
    Capture& capture() { return capture_; }
    const DeviceCmdHandle* cmd_handle() const { return cmd_handle_.get(); }
    const Recording& recording() const { return recording_; }
    const PollingFrameThread& frame_thread() const { return polling_frame_thread_; }
    // The frame path benchmark stops the thread and hands it frames itself.
    PollingFrameThread& frame_thread() { return polling_frame_thread_; }
    temperature_namespace::Temperature& temperature() { return temperature_; }
    // The heat-map page's item while the page is open, else null.
    OpenGlRender* hotmap_item() const { return hotmap_item_.data(); }

signals:
    void sig_to_ui_interation(UiInteration::UiSigType_e type, QVariant value);

public slots:
    void get_frame(uint8_t* image_frame, uint8_t* temp_frame);

    // Forwards the application download's progress to its window.
    void upgrade_progress(QVariant progress);
    // The end of an application download: starts the verified installer.
    void upgrage(QString file_name);
    // The end of a firmware download: flashes the verified firmware.
    void upgrage_firmware(QString file_name);

private slots:
    void slot_recieve_from_ui_interation(UiInteration::UiSigType_e type, QVariant value);

private:
    bool shows_fused_picture() const;
    bool shows_picture_in_picture() const;
    QImage visible_picture() const;
    void count_and_report(const uint8_t* temp_frame, size_t temp_count);
    // Tells the user once that the values are shown uncorrected: the
    // correction table is missing or cannot be used.
    void tell_table_problem();
    void send_image_state_once();
    void dev_interation(UiInteration::UiSigType_e type, QVariant value);
    void file_cmd_interation(UiInteration::UiSigType_e type, QVariant value);
    void media_interation(UiInteration::UiSigType_e type, QVariant value);
    void image_param_interation(UiInteration::UiSigType_e type, QVariant value);
    // Connects the downloader and gives it the key downloads are checked with.
    void init_upgrades();
    void start_app_upgrade(const QVariant& value);
    void start_firmware_upgrade(const QVariant& value);
    // The end of a firmware upgrade for the camera whose stream it stopped:
    // a failed or cancelled one leaves the module as it was, so its stream
    // runs again; a flashed module restarts on its new firmware and is
    // chosen anew. Where the stream does not start, the camera is told as
    // stopped.
    void end_firmware_pause(bool flashed);
    void hotmap_interation(UiInteration::UiSigType_e type, QVariant value);
    OpenGlRender* find_hotmap_item() const;
    // Hands a frame's grey plane and its colours (3 bytes a pixel) to the
    // heat map while its page is open.
    void feed_hotmap(const uint8_t* grey, const uint8_t* colour, int width, int height);
    // A fused picture has no grey plane of its own: while the heat map is
    // open, the opened file's stored infrared picture goes through the
    // infrared chain for it, so that the relief is the temperature plane's
    // as in the picture-in-picture modes.
    void feed_hotmap_stored_infrared(const uint16_t* temp, size_t temp_count);
    // The opened file's stored infrared picture in the frame's size and
    // format; null when there is none.
    const uint8_t* stored_infrared();
    // One frame's infrared chain on the frame planes: grey plane, contrast,
    // sharpness, colour-bar stretch, palette, and the isotherm colours into
    // `colour` (3 bytes a pixel). The grey plane holds the processed
    // picture afterwards.
    void infrared_chain(const uint8_t* image_frame, const uint16_t* temp, size_t temp_count, int width,
        int height, uint8_t* colour);
    // The curve workbook of messages 44 (not reported) and 104 (toast).
    void save_curve(const QVariant& value);
    void save_curve_with_toast(const QVariant& value);
    void open_picture(const QString& path);
    void select_camera(int index);
    void stop_camera(const QString& page);
    // Stops the preview and closes the camera (a selection still waiting
    // for it included), as every stop of the camera does.
    void release_camera();
    // The frame thread gave up after reads failed for more than 2,000 ms:
    // the camera is stopped as a stop stops it, and the user is told.
    void frames_stopped();
    // Runs a module command that reads a text; "Read Error" when it fails.
    QString read_text(int command);
    // Saves the grab at `path` with a copy of the opened file's record packed
    // into it, written by the disk worker; the user is told once it is, or
    // why not.
    void save_picture(const QImage& image, const QString& path);
    // The file save_picture writes, made in memory; false with `error` in
    // the user's words.
    bool pack_picture(const QImage& image, const QString& path, QByteArray* packed, QString* error);
    // What a picture file saved now cannot keep of the environment in use
    // (a value outside the record's range, a shape's own humidity and air
    // temperature), as the user reads it; empty when it keeps everything.
    QStringList unstored_environment() const;
    // What the user is told of a picture just saved that could not keep
    // `values` (logged); empty when it kept everything.
    QString unstored_note(const QStringList& values) const;
    // A toast that is the answer to what the user did, replacing the
    // window's own word for it ("Screenshot saved").
    void tell_outcome(const QString& text);
    // The report of message 57, written on the report thread; the answer
    // comes once it is written.
    void write_report(const QVariantMap& fields);
    void report_finished(const QString& path);
    // Removes what an earlier run left half written in a folder of the
    // program's files, once a run for each folder, before anything is
    // written there.
    void remove_stale_files(const QString& folder);
    void send_to_ui(UiInteration::UiSigType_e type, const QVariant& value);
    // Quits once the file writes asked for are done, and tells the user
    // when that takes a while; asked again meanwhile, quits without the
    // writes still waiting.
    void quit_once_written(const std::function<void()>& quit);
    // Message 50: an empty text asks for the album folder, another names the
    // one to take; the folder is asked on the disk worker.
    void choose_album(const QString& folder);
    // What the user is told of an album job that waits for its disk.
    QString album_waiting_notice() const;
    // The source's shapes in list order, each with its own environment and
    // its values over `plane` (no plane: the values stay 0); `next` unlinked.
    std::vector<TempMeasureNode> measured_shapes(const uint8_t* plane, size_t plane_bytes);
    // The temperature plane of the last streamed frame, or null before the
    // first frame and after preview stop.
    const uint8_t* current_temp_plane(size_t* bytes) const;
    // The colour bar and the isotherm compare readings, while their spans
    // are chosen in corrected values: each span is mapped with the whole
    // picture's environment when it, the environment or the table changes.
    void set_color_bar_span(double low_c, double high_c);
    void set_isotherm_span(double low_c, double high_c);
    void apply_spans();
    // The live camera is measured with the window's environment and the gain
    // the user chose; an opened picture with what its record holds (the
    // record's preset where it holds no usable value), whatever the live
    // settings are, so that it measures the same at every opening.
    void use_live_measurement();
    void use_picture_measurement();
    // Sets the environment, loads the table of `gain` where it is not the
    // one in use, and maps the spans again.
    void measure_with(const temperature_namespace::env_param_t& env, uint8_t gain);
    // Tells the window the environment the opened picture is measured with.
    void tell_picture_env();

    ShowImage* display_image_ = nullptr;
    ShowImage* thumbnail_image_ = nullptr;
    ShowImage* thumbnail_video_image_ = nullptr;
    // The running recording's latest frame (shared, the frame path never
    // writes a picture it handed on): the video's thumbnail when the
    // recording ends with its source and no later frame comes.
    QImage recording_last_frame_;
    ShowImage* pip_image_ = nullptr;
    PaletteSelector palette_selector_;
    ColorBar color_bar_;
    IsothermColor isotherm_color_;
    // The spans as chosen (corrected degrees Celsius), once one was chosen.
    bool color_bar_span_set_ = false;
    double color_bar_span_c_[2] = { 0.0, 0.0 };
    bool isotherm_span_set_ = false;
    double isotherm_span_c_[2] = { 0.0, 0.0 };
    temperature_namespace::Temperature temperature_;
    Report report_;
    // Writes one report at a time off the GUI thread: fonts, the PDF and the
    // pictures take their time (the first report loads the CJK faces).
    QThreadPool report_writer_;
    QSet<QString> cleaned_folders_;
    QQmlApplicationEngine* engine_ = nullptr;
    // Gives back what a video's decoder freed once the player let it go.
    PlayerMemory player_memory_;
    UiInteration ui_interation_;
    Transfer transfer_;
    std::unique_ptr<DeviceCmdHandle> cmd_handle_;
    PollingFrameThread polling_frame_thread_;
    CmdThread cmd_thread_;
    QByteArray temp_copy_;
    bool temp_copy_filled_ = false;
    QByteArray grey_copy_; // the grey plane of a frame that makes a snapshot
    FramePlanes frame_planes_;
    PicturePool picture_pool_;
    Capture capture_;
    // Snapshots asked for while another waits for its frame: each is taken
    // by a frame of its own, in the order asked, so that quick clicks lose
    // none; beyond the bound a request is refused and the user told.
    std::deque<QImage> queued_snapshots_;
    static constexpr size_t kMaxQueuedSnapshots = 10;
    // Snapshots taken and not yet written; beyond the bound the requests
    // wait for the disk.
    int snapshot_writes_ = 0;
    static constexpr int kMaxSnapshotWrites = 10;
    // The quit that waits for the last file writes; empty when none waits.
    std::function<void()> quit_waiting_;
    static constexpr int kQuitNoticeMs = 1000;
    HttpManager http_manager_;
    // Whose download the downloader runs: its progress and its Cancel belong
    // to that upgrade window only.
    enum class Download { None, Application, Firmware };
    Download download_ = Download::None;
    // The camera streamed when a firmware upgrade stopped it.
    bool paused_for_firmware_ = false;
    TjpegPacker tjpeg_packer_;
    TjpegUnpacker tjpeg_unpacker_;
    Recording recording_;
    float fusion_distance_ = 0.0f;
    int fusion_strength_ = 0;
    int fusion_mode_ = 1;
    QString device_sn_;
    QString device_pn_;
    QString device_fw_version_;
    uint8_t gain_state_ = 0;
    // The window's environment and the gain chosen for the live camera.
    temperature_namespace::env_param_t live_env_;
    uint8_t live_gain_mode_ = 1;
    bool send_image_state_ = true;
    // Counts camera selections and stops: a selection that finds it changed
    // after its wait knows another one took over.
    uint64_t selection_serial_ = 0;
    // A camera chosen while the previous one waits for its running command
    // to return; opened once its release is done. -1 for none.
    int pending_selection_ = -1;
    // The frame format of the source, named when its preview starts.
    enum class FrameFormat { Yuyv, Y16, Y8, Other };
    FrameFormat frame_format_ = FrameFormat::Other;
    ImageProcessor image_processor_;
    // Belongs to its QML page; guarded, since the page may go at any time.
    QPointer<OpenGlRender> hotmap_item_;
    Resources resources_;
    IniSettings ini_settings_;
    // The file work that may wait on a disk, in order, off the window's
    // thread. Last, so that it ends first: its answers use the rest.
    DiskWorker disk_worker_;
};
