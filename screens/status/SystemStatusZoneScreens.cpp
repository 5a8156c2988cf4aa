#include "screens/status/SystemStatusZoneScreens.h"

#include "core/TeskGlobalConfig.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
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
    return QStringLiteral("%1 %2")
        .arg(QCoreApplication::translate("AUK_10014", "_PANEL_INFO"))
        .arg(panel, 2, 10, QLatin1Char('0'));
}

SimplePointInfo pointOfRow(const QModelIndex &row)
{
    using R = SystemStatusPointsModelItem;
    const auto byte = [&row](int role) { return quint8(row.data(role).toUInt()); };
    return {byte(R::PanelRole), byte(R::ChannelKindRole), byte(R::ChannelNumberAgainRole), byte(R::ChannelAddressRole),
            byte(R::PointRole)};
}

void saveSystemStatusReport(const QSharedPointer<QAbstractItemModel> &rows)
{
    auto printable = QSharedPointer<PrintableModel>::create(rows, true);
    const QString header = QStringLiteral("%1\r\n%2 %3")
                               .arg(QCoreApplication::translate("AUK_90001", "_SYSTEM_STATUS_HDR"),
                                    QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"))
                               .arg(TeskGlobalConfig::instance()->getPanelNumber());
    auto *report = new SaveReport(QStringLiteral("SS"), header, printable, {}, nullptr, false);
    report->start();
}

} // namespace SystemStatusZoneScreens
