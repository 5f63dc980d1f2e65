// The hub's side of the 3-D heat map: finding the page's item, forwarding
// the page's view requests and feeding it every frame.
#include "centermodule.h"

#include "logger.h"
#include "openglrender.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const char* const hotmap_item_name = "obj_opengl_render";

} // namespace

namespace {

// A page closed a moment ago may still exist, out of its window, until its
// deletion comes round; the item of the page on show is the one in a window.
OpenGlRender* shown_item(const QList<OpenGlRender*>& items)
{
    for (OpenGlRender* item : items) {
        if (item->window()) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

OpenGlRender* CenterModule::find_hotmap_item() const
{
    const QString name = QString::fromLatin1(hotmap_item_name);
    if (engine_ && !engine_->rootObjects().isEmpty()) {
        if (OpenGlRender* item
            = shown_item(engine_->rootObjects().first()->findChildren<OpenGlRender*>(name))) {
            return item;
        }
    }
    // A page shown in a window of its own may hang only in that window's
    // item tree.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            if (OpenGlRender* item = shown_item(quick->contentItem()->findChildren<OpenGlRender*>(name))) {
                return item;
            }
        }
    }
    return nullptr;
}

void CenterModule::hotmap_interation(UiInteration::UiSigType_e type, QVariant value)
{
    switch (type) {
    case UiInteration::UI_HOTMAP_SIG_START:
        hotmap_item_ = find_hotmap_item();
        if (hotmap_item_) {
            // A camera's stream and an opened picture feed the relief, a
            // fused dual-light picture from its stored infrared picture; a
            // video or no source leave it empty.
            const bool plane = transfer_.is_streaming()
                || (transfer_.is_file_opened() && (!shows_fused_picture() || stored_infrared() != nullptr));
            hotmap_item_->set_temperature_plane(plane);
            if (!plane) {
                TLOG(hotmap, info, "hotmap: the centre shows no temperature plane");
            }
        }
        break;
    case UiInteration::UI_HOTMAP_SIG_STOP:
        // The item is its page's: the page deletes it, the hub only lets go.
        hotmap_item_.clear();
        break;
    case UiInteration::UI_HOTMAP_SIG_DIRECTION:
        if (hotmap_item_) {
            hotmap_item_->set_direction(value.toInt());
        }
        break;
    case UiInteration::UI_HOTMAP_SIG_ROTATE: {
        const QVariantList delta = value.toList();
        if (hotmap_item_ && !delta.isEmpty()) {
            hotmap_item_->rotate(delta.value(0).toFloat(), delta.value(1).toFloat());
        }
        break;
    }
    case UiInteration::UI_HOTMAP_SIG_ZOOM:
        if (hotmap_item_) {
            hotmap_item_->zoom(value.toFloat());
        }
        break;
    default:
        break;
    }
}

void CenterModule::feed_hotmap(const uint8_t* grey, const uint8_t* colour, int width, int height)
{
    if (!hotmap_item_) {
        return;
    }
    hotmap_item_->set_temperature_plane(true);
    const int n = width * height;
    hotmap_item_->set_data(QByteArray(reinterpret_cast<const char*>(grey), n),
        QByteArray(reinterpret_cast<const char*>(colour), n * 3), width, height);
}
