/*
 * Paints a log card from the role columns that the constructor sets once. Painting goes over those
 * columns twice, first for the titles and then for the values read from the index, and ends with
 * the lines between the rows. A column's number decides the height at which its title and value
 * stand, so the two passes stay level.
 */
#include "widgets/TitledRowCardDelegate.h"

#include "pointmodels/EventLogQueryModel.h"
#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextLines.h"

#include <QPainter>

namespace {

constexpr int TitledRowStep = 26;

QVector<int> shownRoles(QVector<int> roles, bool hideInformation)
{
    // The role is dropped before the columns are built, so neither its title nor its value is
    // drawn.
    if (hideInformation)
        roles.removeAll(EventLogQueryModel::InformationRole);
    return roles;
}

} // namespace

TitledRowCardDelegate::TitledRowCardDelegate(const QVector<int> &roles, bool hideInformation, QObject *parent)
    : RolesCardDelegate(QStringLiteral("AUK_80153_eventlog_info_card.png"), parent)
{
    setRoleColumns(titledColumns(shownRoles(roles, hideInformation)));
}

void TitledRowCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int w = frame().width();
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->drawPixmap(0, 0, frame());
    painter->setPen(PaletteRepository::darkGrey());
    painter->setFont(FontRepository::instance()->normal15());
    for (const RoleColumn &column : roleColumns())
        painter->drawText(cornerRect(12, 12 + TitledRowStep * column.column, 156, 37 + TitledRowStep * column.column),
                          column.title, QTextOption());
    int drawn = 0;
    for (const RoleColumn &column : roleColumns()) {
        const int c = column.column;
        // This box runs from 7 to 91 below the row's start, over three steps of 26, so a row
        // placed under it would be overprinted. The text is cut every 20 characters, even within a
        // word.
        if (column.role == EventLogQueryModel::InformationRole) {
            painter->setFont(FontRepository::instance()->bold12());
            painter->drawText(cornerRect(157, 7 + TitledRowStep * c, w - 6, 91 + TitledRowStep * c),
                              cutIntoLines(index.data(column.role).toString(), 20), QTextOption());
        } else {
            painter->setFont(FontRepository::instance()->bold15());
            painter->drawText(cornerRect(157, 12 + TitledRowStep * c, w - 6, 36 + TitledRowStep * c),
                              index.data(column.role).toString(), QTextOption());
        }
        ++drawn;
    }
    // Rows are parted only from one another: four rows get three lines. The first lies at 32, just
    // above the second row's title, which starts at 38.
    painter->setPen(PaletteRepository::lightGrey());
    for (int k = 1; k < drawn; ++k)
        painter->drawLine(12, 6 + TitledRowStep * k, w - 12, 6 + TitledRowStep * k);
    painter->restore();
}
