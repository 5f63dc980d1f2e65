#pragma once

#include "hubmessages.h"

#include <QDebug>
#include <QDir>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTest>

// Small probes the end-to-end suites share (what the core told the window
// comes from hubmessages.h): the album's files, and where items stand, whether their texts are cut
// and what texts lie under an item.
namespace thermiqa_test {

// The album's files that match `pattern`, newest first.
inline QStringList album_files(const QString& pattern)
{
    return QDir(QStringLiteral("album")).entryList({ pattern }, QDir::Files, QDir::Time);
}

// Two rectangles for a failure's message.
inline QString why(const QRectF& inner, const QRectF& outer)
{
    QString text;
    QDebug(&text) << inner << "outside" << outer;
    return text;
}

// Rows "language" and "size" of English, German, Russian and Japanese, each
// at 640 x 596 and at the window's own size (an invalid size).
inline void add_language_and_size_rows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char* language : { "English", "Deutsch", "Русский", "日本語" }) {
        QTest::addRow("%s, 640 x 596", language) << QString::fromUtf8(language) << QSize(640, 596);
        QTest::addRow("%s", language) << QString::fromUtf8(language) << QSize();
    }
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

// The box, in the scene, that a text item paints its glyphs in: its
// content's size placed by its alignment within its padding.
inline QRectF painted_rect(QQuickItem* text)
{
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double inner_w = text->width() - left - text->property("rightPadding").toDouble();
    const double inner_h = text->height() - top - text->property("bottomPadding").toDouble();
    const int halign = text->property("effectiveHorizontalAlignment").toInt();
    const int valign = text->property("verticalAlignment").toInt();
    const double x = left
        + (halign == Qt::AlignRight ? inner_w - w : (halign == Qt::AlignHCenter ? (inner_w - w) / 2 : 0));
    const double y = top
        + (valign == Qt::AlignBottom ? inner_h - h : (valign == Qt::AlignVCenter ? (inner_h - h) / 2 : 0));
    return text->mapRectToScene(QRectF(x, y, w, h));
}

// Every shown text under `root`, `skip` and what it holds left out, whose
// glyphs reach into `area` (scene).
inline QStringList texts_in(QQuickItem* root, const QRectF& area, QQuickItem* skip)
{
    QStringList found;
    if (!root || root == skip || !root->isVisible() || root->opacity() <= 0) {
        return found;
    }
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty()
        && painted_rect(root).intersects(area)) {
        found << root->property("text").toString();
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        found << texts_in(child, area, skip);
    }
    return found;
}

} // namespace thermiqa_test
