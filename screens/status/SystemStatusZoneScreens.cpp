#include "screens/status/SystemStatusZoneScreens.h"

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

} // namespace SystemStatusZoneScreens
