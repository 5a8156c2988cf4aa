/*
 * Draws a status card on a 25 pixel grid: frame, ruled lines and titles first, then the values
 * through the base class's paintRows. paintValue and paintIoState each fill one grid row, chosen
 * by column.column, to the right of the titles. Which roles appear is settled at construction by
 * the long or short table.
 */
#include "widgets/SystemStatusListDelegate.h"

#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"

#include <QPainter>

namespace {

constexpr int RowStep = 25;
constexpr int OneCardShift = 27;
// The card view's next-card arrow lies over the card's right edge, this far
// into it.
constexpr int NextArrowRoom = 40;

const QVector<int> kLongRoles = {58, 62, 59, 60, 61, 80, 76, 84, 90, 87, 93, 145};
// The same as the long list without its last role, 145; a change to the shared part belongs in
// both.
const QVector<int> kShortRoles = {58, 62, 59, 60, 61, 80, 76, 84, 90, 87, 93};

} // namespace

SystemStatusListDelegate::SystemStatusListDelegate(bool longList, bool eventLogFrame, QObject *parent)
    : EventListDelegate(longList ? &kLongRoles : &kShortRoles, parent, false, false, eventLogFrame)
{
    // Titles and values share this option. A wrapped second line would not fit in a 25 pixel row.
    m_titleOption.setWrapMode(QTextOption::NoWrap);
}

void SystemStatusListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const int w = frame().width();
    painter->save();
    painter->translate(cardOrigin(option, index, OneCardShift));
    painter->drawPixmap(0, 0, frame());
    painter->setPen(m_linePen);
    // Ten lines, from y 28 to 253. Grid row 0 has its text from 4 to 28 and row 1 from 29 to 53,
    // so each text stands on its line.
    for (int k = 0; k < 10; ++k)
        painter->drawLine(22, 28 + RowStep * k, w - 22, 28 + RowStep * k);
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->normal15());
    for (const RoleColumn &column : roleColumns())
        painter->drawText(cornerRect(22, 4 + RowStep * column.column, 101, 28 + RowStep * column.column), column.title,
                          m_titleOption);
    paintRows(painter, index, true);
    painter->restore();
}

void SystemStatusListDelegate::paintValue(QPainter *painter, const QModelIndex &index, const RoleColumn &column) const
{
    // Saved and restored here so that the bold font and pen do not reach whatever is drawn next.
    painter->save();
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->bold15());
    painter->drawText(QRect(102, 4 + RowStep * column.column, frame().width() - 80, RowStep),
                      index.data(column.role).toString(), m_titleOption);
    painter->restore();
}

void SystemStatusListDelegate::paintIoState(QPainter *painter, const QModelIndex &index, const RoleColumn &column) const
{
    // The three states keep clear of the next-card arrow.
    const int d = (frame().width() - 102 - NextArrowRoom) / 3;
    const int top = 4 + RowStep * column.column;
    painter->save();
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->bold15());
    // The states come from the three roles after column.role; the column's own role is not read
    // here.
    for (int part = 0; part < 3; ++part)
        painter->drawText(cornerRect(102 + d * part, top, 101 + d * (part + 1), top + 24),
                          index.data(column.role + 1 + part).toString(), m_centredOption);
    painter->setPen(m_linePen);
    // Two dividers, at the starts of the second and third states.
    for (int part = 1; part < 3; ++part)
        painter->drawLine(102 + d * part, top, 102 + d * part, top + 25);
    painter->restore();
}
