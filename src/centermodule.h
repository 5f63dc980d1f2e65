#pragma once

#include "inisettings.h"
#include "pollingframethread.h"
#include "resources.h"
#include "transfer.h"
#include "uiinteration.h"

#include <QObject>
#include <QVariant>

class QApplication;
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

    void set_app(QApplication* app);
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

signals:
    void sig_to_ui_interation(UiInteration::UiSigType_e type, QVariant value);

private slots:
    void slot_recieve_from_ui_interation(UiInteration::UiSigType_e type, QVariant value);

private:
    void dev_interation(UiInteration::UiSigType_e type, QVariant value);

    ShowImage* display_image_ = nullptr;
    ShowImage* thumbnail_image_ = nullptr;
    ShowImage* thumbnail_video_image_ = nullptr;
    ShowImage* pip_image_ = nullptr;
    QApplication* app_ = nullptr;
    QQmlApplicationEngine* engine_ = nullptr;
    UiInteration ui_interation_;
    Transfer transfer_;
    PollingFrameThread polling_frame_thread_ {this};
    Resources resources_;
    IniSettings ini_settings_;
};
