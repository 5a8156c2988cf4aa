/*
 * Points the shared middle key at the jump popup of whichever zone filter the screen has, or hides
 * the key.
 */
#include "screens/control/ZoneJumpKey.h"

#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/ZoneSelector.h"
#include "widgets/AUK_90006.h"

namespace {

constexpr int MoveToZoneKey = 33;

} // namespace

void updateZoneJumpKey(AUK_90006 *bar, QMetaObject::Connection &jump, ZoneSelector *zones,
                       LogicalZoneSelector *logicalZones)
{
    // The old connection goes first, or repeated calls would pile up and one press would open the
    // popup several times. On the first call there is none, and disconnecting does nothing.
    QObject::disconnect(jump);
    const bool current = logicalZones ? logicalZones->isCurrent() : zones && zones->isCurrent();
    if (!current) {
        bar->setMiddleButtonVisible(false);
        return;
    }
    bar->setMiddleButtonTextById(MoveToZoneKey);
    bar->setMiddleButtonVisible(true);
    if (logicalZones)
        jump = QObject::connect(bar, &AUK_90006::middleButtonClicked, logicalZones,
                                &LogicalZoneSelector::showMoveToCardPopup);
    else
        jump = QObject::connect(bar, &AUK_90006::middleButtonClicked, zones, &ZoneSelector::showMoveToCardPopup);
}
