/*
 * Paints an engineering tool's card in the order frame, ruled lines, titles, values, so that the
 * text lies over the lines. The constructor turns the roles into titled columns, and their order
 * matters: the last one gets a larger, wrapping value box.
 */
#include "widgets/ToolCardDelegate.h"

#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QPainter>

namespace {

constexpr int RowStep = 25;

} // namespace

ToolCardDelegate::ToolCardDelegate(const QVector<int> &roles, QObject *parent)
    : RolesCardDelegate(QStringLiteral("AUK_80156_Event_info_card.png"), parent)
{
    setRoleColumns(titledColumns(roles));
}

void ToolCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int w = frame().width();
    painter->save();
    painter->translate(cardOrigin(option, index, 23));
    painter->drawPixmap(0, 0, frame());
    painter->setPen(PaletteRepository::lightGrey());
    // The eight lines are fixed, at 22 to 197, however many roles the card has. Row 2, for
    // example, has its title box from 74 to 98, by the lines at 72 and 97.
    for (int k = 0; k < 8; ++k)
        painter->drawLine(22, 22 + RowStep * k, w - 22, 22 + RowStep * k);
    painter->setPen(PaletteRepository::darkGrey());
    painter->setFont(FontRepository::instance()->normal15());
    for (const RoleColumn &column : roleColumns())
        painter->drawText(cornerRect(22, 24 + RowStep * column.column, w + 21, 48 + RowStep * column.column),
                          Qt::AlignLeft | Qt::AlignVCenter, column.title);
    painter->setFont(FontRepository::instance()->bold15());
    const QList<RoleColumn> &columns = roleColumns();
    for (int i = 0; i < columns.size(); ++i) {
        const RoleColumn &column = columns.at(i);
        const QString value = index.data(column.role).toString();
        const int c = column.column;
        // Last means last in the list, not a certain role. Its box is 74 pixels high, about three
        // rows, and is filled from the top, so a role added after it would take over the wrapping
        // and leave this one a single line.
        if (i == columns.size() - 1)
            painter->drawText(cornerRect(162, 27 + RowStep * c, w - 26, 101 + RowStep * c),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value);
        else
            painter->drawText(cornerRect(162, 24 + RowStep * c, w + 161, 48 + RowStep * c),
                              Qt::AlignLeft | Qt::AlignVCenter, value);
    }
    painter->restore();
}
