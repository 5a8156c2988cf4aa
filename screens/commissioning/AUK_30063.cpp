/*
 * Lets the user pick zones, a device kind and a sensor mode, and sends them as one scope that
 * carries the zones as a bitmap. The chosen zones also drive the two device counts, so the counts
 * and the command rest on the same choice. Changes in the device-kind selector refresh the soft
 * keys and the sensor type through slots connected in the constructor.
 */
#include "screens/commissioning/AUK_30063.h"

#include "core/TCTypes.h"
#include "link/SC_PointsWildCard.h"
#include "listscreens/WalkTestSelectors.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/WalktestPointFilter.h"
#include "pointmodels/ZoneCfgFilter.h"
#include "screens/commissioning/WalkTestScope.h"

AUK_30063::AUK_30063(bool multiZone, QWidget *parent)
    : WalkTestStartScreen("AUK_30063", parent)
{
    addZoneSelectors(multiZone);
    addTypeSelector();
    addSensorSelector();
    connect(m_typeSelector, &FilterSelector::valueChanged, this, &AUK_10017::setLeftButtonInvisible);
    connect(m_typeSelector, &FilterSelector::valueChanged, this, &WalkTestStartScreen::autoSelectSensorType);
    connect(m_typeSelector, &TypeSelector::itemSelected, this, &AUK_30063::updateFilterSelection);
    connect(this, &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive, this,
            &WalkTestStartScreen::enableDisableJumpButton);
    finishChain();
    // Sets the jump button for the opening state; later changes arrive through
    // filterCurrentlyActive.
    enableDisableJumpButton();
}

void AUK_30063::updateFilterSelection(int)
{
    followDeviceKind(m_typeSelector);
    const int kind = m_typeSelector->selectedDirection();
    if (kind == WalktestPointFilter::CallPointsTest || kind == WalktestPointFilter::SoundersTest)
        updateLozengeBar(1);
}

bool AUK_30063::scopeChosen()
{
    return !chosenZones().isEmpty();
}

QByteArray AUK_30063::selectedZoneBitmap() const
{
    QByteArray bitmap(ZoneBitmapBytes, '\0');
    // Zone 10 falls in byte 1 (10 / 8) at bit 2 (10 % 8) and adds the value 4. A zone listed twice
    // sets the same bit again. The 31 bytes hold 248 bits, enough for zones 0 to 240.
    for (const quint8 zone : chosenZones()) {
        // The all value names no zone of its own; zones past the list's
        // end cannot be named.
        if (zone <= TC::cLastZone)
            bitmap[zone / 8] = char(quint8(bitmap.at(zone / 8)) | (1u << (zone % 8)));
    }
    return bitmap;
}

QVector<WalkTestStartScreen::Filter> AUK_30063::zoneFilters(bool activeOnly) const
{
    QVector<Filter> filters = deviceKindFilters(activeOnly);
    // The zone filter is the same for both counts; activeOnly changes only the device-kind
    // filters.
    filters.prepend(Filter(new ZoneCfgFilter(chosenZones())));
    return filters;
}

int AUK_30063::countDevicesInTest()
{
    return countOnPanel(zoneFilters(false));
}

int AUK_30063::countActiveDevices()
{
    return countOnPanel(zoneFilters(true));
}

void AUK_30063::sendWalkTestCommand()
{
    // Never a start over an empty zone list: it would name no zone at all.
    if (!scopeChosen())
        return;
    const int kind = m_typeSelector->selectedDirection();
    const int typeBit = m_typeSelector->selectedTypeBit();
    SC_PointsWildCard scope(m_filterModel.selectedPanel, WalkTestScope::channelKind(typeBit),
                            WalkTestScope::AnyChannelAddress, WalkTestScope::AnyChannelNumber, WalkTestScope::AnyDevice,
                            WalkTestScope::Pattern, quint32(kind), quint32(typeBit), WalkTestScope::ListedZones, 0, 0);
    // The bytes go in order, lowest zones first, and all 31 are sent even when zero, because a
    // byte's position tells which eight zones it covers. The cast keeps a byte with its top bit
    // set at 128 or more where char is signed.
    for (const char byte : selectedZoneBitmap())
        scope.addMappingOffset(quint8(byte));
    WalkTestHandler::instance()->requestStopWalkTest(kind, sensorMode(), scope);
}
