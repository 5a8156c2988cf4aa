/*
 * Paints a point's row: its address, two tick-or-cross cells and a check icon. pointAddress()
 * builds the address from the model's roles alone and is static, so other code can get the same
 * text without a delegate. paint() places that text and the icons between the base class's
 * beginRow() and endRow().
 */
#include "widgets/LoopStatusPointsDelegate.h"

#include <QPainter>

LoopStatusPointsDelegate::LoopStatusPointsDelegate(int rowWidth, int rowHeight, const QPixmap &checkedIcon,
                                                   const QPixmap &uncheckedIcon, QObject *parent)
    : StatusRowDelegate(rowWidth, rowHeight, checkedIcon, uncheckedIcon, parent)
    , m_tickIcon(QStringLiteral("../resources/icons/AUK_80236_tick.png"))
    , m_crossIcon(QStringLiteral("../resources/icons/AUK_80237_cross.png"))
{
}

QString LoopStatusPointsDelegate::pointAddress(const QModelIndex &index)
{
    QString address = index.data(39).toString();
    // The last character of the address gives way to a comma and the second text. With roles 33 =
    // 1, 39 = "A ", 41 = "B" and 35 = 7 the result is "01 A,B 007".
    if (index.data(40).toUInt() != 0 && !index.data(36).toBool()) {
        address.chop(1);
        // A trailing null character would otherwise end up inside the row's text, before the
        // device number.
        address += QLatin1Char(',') + index.data(41).toString() + QLatin1Char(' ');
    } else if (address.endsWith(QChar(0))) {
        address.chop(1);
    }
    // One substitution for all three: a "%" in the controller's text stays
    // as it is.
    return QStringLiteral("%1 %2%3").arg(QStringLiteral("%1").arg(index.data(33).toUInt(), 2, 10, QLatin1Char('0')),
                                         address,
                                         QStringLiteral("%1").arg(index.data(35).toUInt(), 3, 10, QLatin1Char('0')));
}

void LoopStatusPointsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const int h = option.rect.height();
    beginRow(painter, option.rect, index);
    painter->drawText(QRect(QPoint(5, 0), QPoint(115, h - 1)), Qt::AlignLeft | Qt::AlignVCenter, pointAddress(index));
    const int cells[] = {120, 200};
    const int roles[] = {103, 104};
    for (int i = 0; i < 2; ++i) {
        const QPixmap &icon = index.data(roles[i]).toBool() ? m_tickIcon : m_crossIcon;
        // Centres the icon in its 80-pixel cell: one 30 wide starts at 145 in the cell at 120.
        painter->drawPixmap(cells[i] + (80 - icon.width()) / 2, (h - m_iconHeight) / 2, icon);
    }
    // The last column shows whether the row is checked for the left key.
    painter->drawPixmap(290, (h - m_iconHeight) / 2, checkIcon(option, index));
    endRow(painter, option.rect, {120, 200, 280});
}
