// The screenshot tour: starts the program on the simulated camera in the
// current directory (a staged run directory), steps through the window and
// writes PNG files into the folder given.
//
//   thermiqa_screenshots <output dir>     (under xvfb-run; see take.sh)
#include "application.h"
#include "centermodule.h"
#include "uiinteration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStyleHints>
#include <QtTest/QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

class Tour
{
public:
    explicit Tour(const QString& out)
        : out_(out)
    {
    }

    // One run of the program in a language; `steps` takes its pictures.
    bool run(const QString& language, const std::function<bool()>& steps)
    {
        QFile::remove(QStringLiteral("ui_settings.ini"));
        {
            QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
            module.setValue(QStringLiteral("Lang/CurLanguage"), language);
        }
        hub_ = std::make_unique<CenterModule>();
        hub_->set_app(qobject_cast<QApplication*>(QCoreApplication::instance()));
        engine_ = std::make_unique<QQmlApplicationEngine>();
        thermiqa::publish_to_qml(*engine_, *hub_);
        engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
        bool ok = !engine_->rootObjects().isEmpty();
        if (ok) {
            hub_->qml_init(engine_.get());
            window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
            ok = window_ && QTest::qWaitForWindowExposed(window_, 10000) && steps();
        }
        // The camera is stopped before the next run opens it again.
        hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
        window_ = nullptr;
        engine_.reset();
        hub_.reset();
        return ok;
    }

    QQuickItem* item(const QString& name) const
    {
        return find(window_->contentItem(), name);
    }

    bool click(const QString& name)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible()) {
            std::fprintf(stderr, "screenshots: no visible item %s\n", qPrintable(name));
            return false;
        }
        // Apart from the last click, so that no two make a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    bool wait_for(const std::function<bool()>& condition, int timeout_ms = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeout_ms) {
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }

    // Scan, pick the first camera and wait for its live picture.
    bool camera_view()
    {
        if (!click(QStringLiteral("btn_connect_device"))) {
            return false;
        }
        if (!wait_for([this] { return item(QStringLiteral("device_item_0")) != nullptr; })
            || !click(QStringLiteral("device_item_0"))) {
            return false;
        }
        QQuickItem* picture = item(QStringLiteral("display_img"));
        if (!picture || !wait_for([picture] { return picture->property("status").toInt() == 1; })) {
            return false;
        }
        QTest::qWait(2500); // the toasts fade and the scene moves on
        return true;
    }

    bool shoot(const QString& name)
    {
        const QImage picture = window_->grabWindow();
        const QString path = QDir(out_).filePath(name);
        const bool ok = !picture.isNull() && picture.save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        return ok;
    }

    QQuickWindow* window() const { return window_; }

private:
    static QQuickItem* find(QQuickItem* root, const QString& name)
    {
        if (!root) {
            return nullptr;
        }
        if (root->objectName() == name) {
            return root;
        }
        const QList<QQuickItem*> children = root->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* hit = find(child, name)) {
                return hit;
            }
        }
        return nullptr;
    }

    QString out_;
    std::unique_ptr<CenterModule> hub_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    thermiqa::register_qml_types();

    Tour tour(out);
    bool ok = tour.run(QStringLiteral("English"), [&tour] {
        return tour.shoot(QStringLiteral("start.png")) && tour.camera_view() && tour.shoot(QStringLiteral("camera_view.png"))
            && (tour.window()->close(), tour.wait_for([&tour] {
                   QQuickItem* confirm = tour.item(QStringLiteral("close_popup_confirm"));
                   return confirm && confirm->isVisible();
               }))
            && (QTest::qWait(300), tour.shoot(QStringLiteral("close_confirmation.png")));
    });
    const struct
    {
        const char* language;
        const char* file;
    } languages[] = {
        {"日本語", "camera_view_ja.png"},
        {"简体中文", "camera_view_zh_CN.png"},
        {"Русский", "camera_view_ru.png"},
        {"Deutsch", "camera_view_de.png"},
    };
    for (const auto& language : languages) {
        ok = tour.run(QString::fromUtf8(language.language), [&tour, &language] {
                 return tour.camera_view() && tour.shoot(QString::fromLatin1(language.file));
             })
            && ok;
    }
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    return ok ? 0 : 1;
}
