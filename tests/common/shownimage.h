#pragma once

#include "imageprovider.h"
#include "showimage.h"

#include <QImage>

namespace thermiqa_test {

// The picture a display shows now, as the window asks its provider for it.
inline QImage shown(ShowImage* show)
{
    return show->provider()->requestImage(QString(), nullptr, QSize());
}

} // namespace thermiqa_test
