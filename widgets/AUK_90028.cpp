/*
 * Paints a model row as a card on the frame pixmap. paint asks shownRows which roles the card has
 * and places separator, title and value by each role's position in that list, so leaving a role
 * out moves the ones below it up. The constructor's flags stay fixed for the delegate's life.
 * zoneView is public and read afresh at each paint, where it switches the role set, the titles and
 * the source of the top value together; setting it does not repaint by itself.
 */
#include "widgets/AUK_90028.h"

#include "pointmodels/EventLogQueryModel.h"
#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"
#include "widgets/TextLines.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPainter>

namespace {

using FireRoles = EventLogQueryModel;

constexpr int RbusRole = 42;
// Row k has its separator at 32 + 26k and its title from 33 + 26k to 58 + 26k, so row 2 has its
// line at 84 and its text from 85.
constexpr int RowStep = 26;

// The order here is the order down the card. InformationRole has to stay last, because its value
// box is taller than a row and would cover the rows after it.
const QVector<int> kFireRows = {FireRoles::PanelTextRole,  FireRoles::ZoneTextRole, FireRoles::AddressRole,
                                FireRoles::LocationRole,   FireRoles::DeviceRole,   FireRoles::EventTextRole,
                                FireRoles::InformationRole};
const QVector<int> kZoneRows = {FireRoles::PanelTextRole, FireRoles::ZoneTextRole, FireRoles::LocationRole,
                                FireRoles::InformationRole};

// A value on one line of its box: a long time or name takes a smaller font
// step rather than wrapping out of sight.
void drawFitted(QPainter *painter, const QRect &room, const QString &text, const QFont &font)
{
    const QFont fitted = TextFit::font(font, text, room.size());
    painter->setFont(fitted);
    // Eliding measures with the fitted font, the one the text is drawn in, and handles what still
    // does not fit after the font was chosen.
    painter->drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      TextFit::elided(text, fitted, room.width()));
}

} // namespace

AUK_90028::AUK_90028(QObject *parent, bool hideInformation, bool rbusMode, bool logicalZones, bool locationTitles)
    : RolesCardDelegate(QStringLiteral("AUK_80036_EN54_eventlog_info_card.png"), parent)
    , m_hideInformation(hideInformation)
    , m_rbusMode(rbusMode)
    , m_logicalZones(logicalZones)
    , m_locationTitles(locationTitles)
{
}

QString AUK_90028::rowTitle(int role) const
{
    switch (role) {
    case FireRoles::PanelTextRole:
        return QCoreApplication::translate("AUK_90028", "_PANEL_FIRETITLE");
    case FireRoles::ZoneTextRole:
        return QCoreApplication::translate("AUK_90028", "_ZONE_FIRETITLE");
    case FireRoles::AddressRole:
        return QCoreApplication::translate("AUK_90028", "_ADDRESS_FIRETITLE");
    case FireRoles::LocationRole:
        // The zone view keeps the same role for this row but titles it differently, whatever
        // m_locationTitles says.
        if (zoneView)
            return QCoreApplication::translate("AUK_90028", "_FIRES_IN_ZONE_FIRETITLE");
        return m_locationTitles ? QCoreApplication::translate("AUK_90028", "_LOCATION_FIRETITLE")
                                : QCoreApplication::translate("AUK_90028", "_NAME_FIRETITLE");
    case FireRoles::DeviceRole:
        return QCoreApplication::translate("AUK_90028", "_DEVICE_FIRETITLE");
    case FireRoles::EventTextRole:
        return QCoreApplication::translate("AUK_90028", "_EVENT_FIRETITLE");
    case FireRoles::InformationRole:
        return QCoreApplication::translate("AUK_90028", "_INFORMATION_FIRETITLE");
    default:
        return QStringLiteral("-");
    }
}

QVector<int> AUK_90028::shownRows(const QModelIndex &index) const
{
    const bool hideInformation = m_hideInformation || m_rbusMode;
    const bool rbusNegative = m_rbusMode && index.data(RbusRole).toLongLong() < 0;
    // Panel number 0, also the result when the model gives no number, hides the row. Logical zones
    // hide it too, except in Rbus mode with a negative value: panel 3 with value -1 is shown, with
    // value 5 it is hidden.
    const bool hidePanel = index.data(FireRoles::PanelNumberRole).toUInt() == 0 || (m_logicalZones && !rbusNegative);
    QVector<int> rows;
    for (int role : zoneView ? kZoneRows : kFireRows) {
        if ((role == FireRoles::InformationRole && hideInformation) || (role == FireRoles::PanelTextRole && hidePanel))
            continue;
        rows.append(role);
    }
    return rows;
}

QString AUK_90028::cardTitle(const QModelIndex &index) const
{
    if (!zoneView)
        return QCoreApplication::translate("AUK_90028", "_FIRE_FIRECARD");
    // Row 0 is tested first, so a lone card gets the last-fire title. Of five cards, row 4 gets
    // the first-fire title and rows 1 to 3 the plain one.
    if (index.row() == 0)
        return QCoreApplication::translate("AUK_90028", "_LAST_FIRE_FIRECARD");
    const QAbstractItemModel *model = index.model();
    if (model && index.row() == model->rowCount(index.parent()) - 1)
        return QCoreApplication::translate("AUK_90028", "_FIRST_FIRE_FIRECARD");
    return QCoreApplication::translate("AUK_90028", "_FIRE_FIRECARD");
}

void AUK_90028::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVector<int> rows = shownRows(index);
    const int w = frame().width();
    // The translation makes all coordinates below relative to the card. Saving and restoring keeps
    // it, and the fonts and pens, from leaking into whatever is painted next.
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->drawPixmap(0, 0, frame());

    const QFont titleFont = FontRepository::instance()->normal22b();
    painter->setFont(titleFont);
    painter->setPen(PaletteRepository::white());
    painter->drawText(cornerRect(5, 100, 84, 189), Qt::AlignCenter | Qt::TextWordWrap, cardTitle(index));

    painter->setPen(PaletteRepository::lightGrey());
    for (int i = 0; i < rows.size(); ++i)
        painter->drawLine(95, 32 + RowStep * i, w - 7, 32 + RowStep * i);

    painter->setPen(PaletteRepository::darkGrey());
    // The titles come before the values: they still use the font set for the card title, which
    // drawFitted replaces.
    painter->drawText(cornerRect(95, 7, 240, 32), QCoreApplication::translate("AUK_90028", "_DATE_TIME_FIRETITLE"),
                      QTextOption());
    for (int k = 0; k < rows.size(); ++k)
        painter->drawText(cornerRect(95, 33 + RowStep * k, 240, 58 + RowStep * k), rowTitle(rows.at(k)), QTextOption());

    const QFont valueFont = FontRepository::instance()->boldItalic20();
    drawFitted(painter, cornerRect(246, 7, w - 6, 31), index.data(zoneView ? 57 : FireRoles::DateTimeRole).toString(),
               valueFont);
    for (int k = 0; k < rows.size(); ++k) {
        const int role = rows.at(k);
        // This value gets several lines instead of a fitted font. As the seventh row, k = 6, its
        // box runs from 189 to 273.
        if (role == FireRoles::InformationRole) {
            painter->setFont(FontRepository::instance()->bold15());
            painter->drawText(cornerRect(246, 33 + RowStep * k, w - 6, 117 + RowStep * k),
                              cutIntoLines(index.data(role).toString(), 20), QTextOption());
        } else {
            drawFitted(painter, cornerRect(246, 33 + RowStep * k, w - 6, 58 + RowStep * k), index.data(role).toString(),
                       valueFont);
        }
    }
    painter->restore();
}
