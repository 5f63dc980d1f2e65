#pragma once

#include "hubmessages.h"

#include <QDir>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>

// Small probes the end-to-end suites share (what the core told the window
// comes from hubmessages.h): the album's files, and where items stand and whether their texts are cut.
namespace thermiqa_test {

// The album's files that match `pattern`, newest first.
inline QStringList album_files(const QString& pattern)
{
    return QDir(QStringLiteral("album")).entryList({ pattern }, QDir::Files, QDir::Time);
}

inline QRectF scene_rect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every text under `root` (itself included) that elides and does; hidden
// items are not seen, so their texts do not count.
inline QStringList truncated_texts(QQuickItem* root)
{
    QStringList cut;
    if (!root || !root->isVisible()) {
        return cut;
    }
    const QVariant truncated = root->property("truncated");
    if (truncated.isValid() && truncated.toBool()) {
        cut << root->property("text").toString();
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        cut << truncated_texts(child);
    }
    return cut;
}

} // namespace thermiqa_test
