#pragma once

#include "uiinteration.h"

#include <QDir>
#include <QQuickItem>
#include <QRectF>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

// Small probes the end-to-end suites share: what the core told the window,
// the album's files, and where items stand and whether their texts are cut.
namespace thermiqa_test {

// The first reply or notice of a type since the spy on the relay's
// sig_to_ui started; invalid when there was none.
inline QVariant first_value(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).value<UiInteration::UiSigType_e>() == type) {
            return args.at(1);
        }
    }
    return QVariant();
}

inline bool has_type(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    return first_value(spy, type).isValid();
}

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
