/*
 * Stateless helpers that dress a status screen's header, build its panel caption, turn a model row
 * back into a point and save rows as a report. A screen can call them in any order.
 */
#include "screens/status/SystemStatusZoneScreens.h"

#include "pointmodels/SystemStatusPointsModelItem.h"
#include "reports/ListReport.h"
#include "widgets/AUK_90001.h"

#include <QCoreApplication>
#include <QPixmap>

namespace SystemStatusZoneScreens {

void setHeader(AUK_90001 *screen, int titleId)
{
    screen->setTitleById(titleId);
    screen->setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80216_sysStatus_smll_blue.png")));
    screen->setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80218_sysStatus_smll_yellow.png")));
    screen->setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80217_sysStatus_smll_red.png")));
}

QString panelText(quint8 panel)
{
    // The number is padded with zeros: panel 7 ends in "07", while panel 123 keeps its three
    // digits.
    return QStringLiteral("%1 %2")
        .arg(QCoreApplication::translate("AUK_10014", "_PANEL_INFO"))
        .arg(panel, 2, 10, QLatin1Char('0'));
}

SimplePointInfo pointOfRow(const QModelIndex &row)
{
    using R = SystemStatusPointsModelItem;
    // Keeps the low eight bits of a role's value; a role without data gives 0.
    const auto byte = [&row](int role) { return quint8(row.data(role).toUInt()); };
    return {byte(R::PanelRole), byte(R::ChannelKindRole), byte(R::ChannelNumberAgainRole), byte(R::ChannelAddressRole),
            byte(R::PointRole)};
}

void saveSystemStatusReport(const QSharedPointer<QAbstractItemModel> &rows)
{
    ListReport::save(QStringLiteral("SS"), QCoreApplication::translate("AUK_90001", "_SYSTEM_STATUS_HDR"), rows);
}

} // namespace SystemStatusZoneScreens
