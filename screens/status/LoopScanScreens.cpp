/*
 * Supplies the header, the counter title and the list captions that loop scan screens have in
 * common. The functions keep no state; texts are translated at each call, so they follow the
 * translator installed at that moment.
 */
#include "screens/status/LoopScanScreens.h"

#include "paneldata/BasicPointAddress.h"
#include "screens/status/AUK_10014.h"

#include <QCoreApplication>
#include <QPixmap>

namespace LoopScanScreens {

namespace {

constexpr int HeaderTitleId = 55;

// Indexed by the List values, so the order must match that enum and the length ListCount. The
// macro only marks the texts for extraction; listCaption translates them.
const char *const ListCaptions[] = {
    QT_TRANSLATE_NOOP("LoopScanScreens", "_ALL_COUNTBTN"),
    QT_TRANSLATE_NOOP("LoopScanScreens", "_RESPONDING_COUNTBTN"),
    QT_TRANSLATE_NOOP("LoopScanScreens", "_NO_RESPONSE_COUNTBTN"),
    QT_TRANSLATE_NOOP("LoopScanScreens", "_HW_ISOLATORS_COUNTBTN"),
};

} // namespace

void setHeader(AUK_10014 *screen)
{
    screen->setTitleById(HeaderTitleId);
    // The icon paths are relative, so they resolve against the working directory of the process.
    screen->setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80216_sysStatus_smll_blue.png")));
    screen->setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80218_sysStatus_smll_yellow.png")));
    screen->setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80217_sysStatus_smll_red.png")));
}

// Panel 3 is padded to "03" on the first line; the loop's label stands on the second.
QString counterTitle(quint8 panel, quint8 loop)
{
    return QStringLiteral("%1 %2\n%3 %4")
        .arg(QCoreApplication::translate("AUK_10014", "_PANEL_INFO"))
        .arg(panel, 2, 10, QLatin1Char('0'))
        .arg(QCoreApplication::translate("LoopScanScreens", "_LOOP_INFO"),
             BasicPointAddress::loopLabel(loop, BasicPointAddress::ConfiguredLoopFormat));
}

QString listCaption(int list)
{
    // Guards the array access below against a number outside 0 to 3.
    if (list < 0 || list >= ListCount)
        return QString();
    return QCoreApplication::translate("LoopScanScreens", ListCaptions[list]);
}

} // namespace LoopScanScreens
