#pragma once

#include "widgets/AUK_90003.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>

// Where the ink of a radio button's caption and of its image lie, in the
// coordinates of the button's parent.
struct RadioInk
{
    int captionLeft = 0;
    int captionRight = 0;
    int imageLeft = 0;
    int imageRight = 0;
};

inline RadioInk radioInk(const AUK_90003 &radio)
{
    RadioInk ink;
    for (const QLabel *label : radio.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect box = label->geometry().translated(radio.pos());
        if (!label->pixmap(Qt::ReturnByValue).isNull()) {
            const int width = label->pixmap(Qt::ReturnByValue).width();
            // The image stands at its label's right edge.
            ink.imageRight = box.right();
            ink.imageLeft = box.right() - width + 1;
        } else {
            ink.captionLeft = box.left();
            ink.captionRight = box.left() + label->fontMetrics().horizontalAdvance(label->text()) - 1;
        }
    }
    return ink;
}

// The radios of a row, each of which lies nearer another radio's caption
// than its own, so that a reader pairs it with the wrong word; empty when
// every radio reads as its caption's.
inline QStringList radiosBesideOtherCaptions(const QWidget *row)
{
    QList<const AUK_90003 *> radios;
    for (const AUK_90003 *radio : row->findChildren<AUK_90003 *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (radio->isVisibleTo(row))
            radios << radio;
    }
    std::sort(radios.begin(), radios.end(), [](const AUK_90003 *a, const AUK_90003 *b) { return a->x() < b->x(); });
    QStringList wrong;
    for (int i = 0; i + 1 < radios.size(); ++i) {
        const RadioInk own = radioInk(*radios.at(i));
        const RadioInk next = radioInk(*radios.at(i + 1));
        if (next.captionLeft - own.imageRight <= own.imageLeft - own.captionRight)
            wrong << radios.at(i)->text();
    }
    return wrong;
}
