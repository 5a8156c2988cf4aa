/*
 * Paints a status row of two texts, from roles 99 and 100, and a check icon, between the base
 * class's beginRow() and endRow().
 */
#include "widgets/LoopStatusDelegate.h"

#include <QPainter>

LoopStatusDelegate::LoopStatusDelegate(int rowWidth, int rowHeight, const QPixmap &checkedIcon,
                                       const QPixmap &uncheckedIcon, QObject *parent)
    : StatusRowDelegate(rowWidth, rowHeight, checkedIcon, uncheckedIcon, parent)
{
}

void LoopStatusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int h = option.rect.height();
    beginRow(painter, option.rect, index);
    painter->drawText(QRect(QPoint(5, 0), QPoint(242, h - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(99).toString());
    // The texts keep 5 pixels clear of the column edges: the first ends at 242 and this one starts
    // at 252 around the edge 247, and it ends at 370 before the edge 375.
    painter->drawText(QRect(QPoint(252, 0), QPoint(370, h - 1)), Qt::AlignCenter, index.data(100).toString());
    // The last column shows which scan is chosen.
    painter->drawPixmap(385, (h - m_iconHeight) / 2, checkIcon(option, index));
    endRow(painter, option.rect, {247, 375});
}
