/*
 * Composes the printable address of a point from a role marker, a zone part and a point part.
 * addressText() first lets addressParts() choose the parts as bits, then tries the cache, then
 * builds the zone part, which may take bits away again, and last has m_builder write the point
 * part and m_cache give the final text. Display settings are passed on to both m_builder and
 * m_cache, and a change of engine state empties the cache.
 */
#include "paneldata/PrintableAddress.h"

#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/EngineFacts.h"
#include "core/EngineFactsChanges.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/SC_LogBudget.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "core/ZeroPadded.h"
#include "paneldata/PrintableAddressModel.h"

#include <cstdio>

namespace {

constexpr int ShortFormsMode = 1;
constexpr int GlobalConfigurationBucket = 2;
constexpr quint8 PanelChannelNumber = 255;
constexpr quint8 WholeChannelPoint = 255;
constexpr quint8 LastLoopPoint = 240;

// These points keep the zone label even in the short forms, where others show the bare number.
bool isLoopPoint(const SimplePointInfo &point)
{
    return point.channelKind == TC::eLoopChannel && point.channelNumber == 0 && point.point >= 1
           && point.point <= LastLoopPoint;
}

bool has(int parts, int bits)
{
    // True when all the given bits are set, not just one of them.
    return (parts & bits) == bits;
}

// Without a zone the point part goes too, unless the point is to show its
// loop or is to keep its zone part.
void dropPointPartWithoutZone(int &parts)
{
    using P = PrintableAddress;
    // A plain point and zone combination loses its point part here; with LoopOnly or KeepZonePart
    // added it stays.
    if (!has(parts, P::PointPart | P::LoopOnly) && !has(parts, P::PointPart | P::ZonePart | P::KeepZonePart))
        parts &= ~P::PointPart;
}

} // namespace

PrintableAddress::PrintableAddress()
{
    BucketMaster::instance()->connectBucketUpdated(GlobalConfigurationBucket, this, [this] { updateConfigSettings(); });
    connect(EngineFactsChanges::instance(), &EngineFactsChanges::stateChanged, this, &PrintableAddress::updateStatuses);
    TeskGlobalConfig::setZoneTextCacheClearer([this] { clearZoneTextCache(); });
}

PrintableAddress::~PrintableAddress()
{
    // The registered function captures this object, so it has to be withdrawn before the object is
    // gone.
    TeskGlobalConfig::setZoneTextCacheClearer(nullptr);
}

void PrintableAddress::setAddressFormat(int mode)
{
    m_displayMode = mode;
    m_builder.setDisplayMode(mode);
    m_cache.setDisplayMode(mode);
}

void PrintableAddress::setLoopFormat(int loopDisplayFormat)
{
    // A null character stands for no separator; the builder's loop form tests for it.
    m_builder.setSeparatorLetter(loopDisplayFormat != 0 ? QChar(QLatin1Char('-')) : QChar());
}

void PrintableAddress::setLogicalModes(bool logicalAddressing, bool logicalZones)
{
    m_cache.setModes(logicalAddressing, logicalZones);
    m_logicalAddressing = logicalAddressing;
    m_logicalZones = logicalZones;
}

void PrintableAddress::clearZoneTextCache()
{
    m_cache.clear();
}

void PrintableAddress::updateConfigSettings()
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    m_logicalZones = config->getLogicalZones();
    m_logicalAddressing = config->getLogicalAddr();
}

void PrintableAddress::updateStatuses()
{
    m_numericLoopMode = EngineFacts::installed()->isE30Connected();
    m_builder.setNumericLoopMode(m_numericLoopMode);
    if (m_numericLoopMode) {
        SC_LogBudget::print("PrintableAddress: Force the Numeric Loop in E30 mode");
        std::fflush(stdout);
        // Overrides the letter chosen by setLoopFormat().
        m_builder.setSeparatorLetter(QLatin1Char('-'));
    }
    // Loop labels and role markers depend on the numeric mode, so texts cached before the change
    // no longer fit.
    m_cache.clear();
}

QString PrintableAddress::noZoneMark() const
{
    return tr("_NO_ZONE_1_CHAR");
}

QString PrintableAddress::roleMarker(quint8 panel) const
{
    // Numeric mode has one marker for all panels and does not ask for a role; otherwise any role
    // but 0 counts as master.
    if (m_numericLoopMode)
        return tr("_UNKNOWN_PANEL_1_CHAR");
    return PrintableAddressModel::installed()->networkRoleOf(panel) != 0 ? tr("_MASTER_PANEL_2_CHAR")
                                                                         : tr("_SLAVE_PANEL_2_CHAR");
}

int PrintableAddress::addressParts(const SimplePointInfo &point, quint8 zone, bool pointOnly) const
{
    const quint8 kind = point.channelKind;
    if (pointOnly)
        return PointPart;
    // Zone 0 is treated here as no zone is below: the text shows the loop without a point.
    if (PrintableAddressModel::installed()->isTemplate1() && kind == TC::eLoopChannel && point.channelNumber == 1
        && zone == 0)
        return PointPart | ZonePart | KeepZonePart | LoopOnly;
    switch (point.channelNumber) {
    case 1:
        // With a zone, channel number 1 leaves the switch and is judged by the tests at the end,
        // like an ordinary point.
        if (zone != TC::cNoZone)
            break;
        if (kind == TC::eLoopChannel)
            return PointPart | ZonePart | KeepZonePart | LoopOnly;
        return kind == TC::eNetworkChannel ? PointPart | ZonePart | KeepZonePart : PointPart | ZonePart;
    case TC::cNoChannelNumber:
        return zone == LookUpZone || point.point == 0 ? ZonePart | KeepZonePart : NotPrintable;
    case TC::cOutputsChannelNumber:
        // A zone given by the caller is shown alone, or refused when it is past the last zone.
        // Without one, points 242 and 243 are the two that can be printed.
        if (zone != TC::cNoZone && zone != LookUpZone)
            return zone > TC::cLastZone ? NotPrintable : ZonePart | HighZoneNumbers;
        return point.point == 242 || point.point == 243 ? ZonePart | KeepZonePart : NotPrintable;
    case PanelChannelNumber:
        // This channel number addresses a channel as a whole, so any point but 255 has no text.
        if (point.point != WholeChannelPoint)
            return NotPrintable;
        if (kind == 2 || kind == 3 || kind == 4)
            return PointPart | ZonePart | KeepZonePart;
        if (kind == 7 && point.channelAddress == 255)
            return ZonePart | KeepZonePart;
        return PointPart | ZonePart;
    default:
        break;
    }
    // Point 255 on a loop names no single point, so with a valid zone the zone is the whole text.
    if (point.point == WholeChannelPoint && kind == TC::eLoopChannel && zone <= TC::cLastZone)
        return ZonePart | HighZoneNumbers;
    return PointPart | ZonePart;
}

int PrintableAddress::logicalZoneOf(const SimplePointInfo &point, quint8 zone, int logicalZoneNumber) const
{
    // A negative number means the caller gave none, and the model is asked.
    return logicalZoneNumber >= 0 ? logicalZoneNumber
                                  : PrintableAddressModel::installed()->logicalZoneNumber(point.panel, zone);
}

QString PrintableAddress::panelZonePart(const SimplePointInfo &point, quint8 zone, int &parts, int logicalZone,
                                        bool logicalZones) const
{
    // The parts are changed in place: the cleared bits tell addressText() and the cache what is
    // left to show. HighZoneNumbers lets a number past the last zone through to be printed.
    if (zone > TC::cLastZone && !has(parts, ZonePart | HighZoneNumbers)) {
        dropPointPartWithoutZone(parts);
        if (!has(parts, ZonePart | KeepZonePart))
            parts &= ~ZonePart;
        return noZoneMark();
    }
    const QString label = tr("_ZONE_4_CHAR") + QLatin1Char(' ');
    if (logicalZones) {
        const QString number = zeroPadded(logicalZoneOf(point, zone, logicalZone), 5);
        return m_displayMode == ShortFormsMode && !isLoopPoint(point) ? number : label + number;
    }
    const QString number = zeroPadded(zone, 3);
    if (m_displayMode == ShortFormsMode)
        return isLoopPoint(point) ? label + number : number;
    // The three blanks make the number as wide as the "03.007" form used for another panel.
    return label + number + QStringLiteral("   ");
}

QString PrintableAddress::otherPanelZonePart(const SimplePointInfo &point, quint8 zone, int &parts, int logicalZone,
                                             bool logicalZones, QString &role) const
{
    const QString panelText = tr("_PANEL_8_CHAR") + QLatin1Char(' ') + zeroPadded(point.panel, 2);
    if (zone > TC::cLastZone && !has(parts, ZonePart | HighZoneNumbers)) {
        // Has to come before the bits are cleared: an address that keeps its zone part shows the
        // panel in its place and loses nothing.
        if (has(parts, ZonePart | KeepZonePart))
            return panelText;
        dropPointPartWithoutZone(parts);
        // Channel number 0 keeps its zone bit, so the panel text stays, and addressText() adds the
        // physical point after it.
        if (point.channelNumber == 0)
            return panelText;
        parts &= ~ZonePart;
        return noZoneMark();
    }
    const QString label = tr("_ZONE_4_CHAR") + QLatin1Char(' ');
    if (m_displayMode != ShortFormsMode) {
        // The long form has no role marker, so the caller's copy is emptied before it reaches the
        // cache.
        role.clear();
        if (logicalZones)
            return label + zeroPadded(logicalZoneOf(point, zone, logicalZone), 5);
        return label
               + QStringLiteral("%1%2%3").arg(zeroPadded(point.panel, 2), QStringLiteral("."), zeroPadded(zone, 3));
    }
    const QString number = logicalZones ? zeroPadded(logicalZoneOf(point, zone, logicalZone), 5) : zeroPadded(zone, 3);
    // Panel 3 and zone 12 give the role marker and "03/012", or five digits after the slash for a
    // logical zone.
    const QString text = role + QStringLiteral("%1%2%3").arg(zeroPadded(point.panel, 2), QStringLiteral("/"), number);
    return isLoopPoint(point) ? label + text : text;
}

QString PrintableAddress::addressText(quint8 &panel, quint8 &channelKind, quint8 &channelNumber, quint8 &channelAddress,
                                      quint8 &point, quint8 zone, bool pointOnly, int logicalAddressing,
                                      int logicalZones, bool suppressLogicalAddressing, quint8 logicalPointNumber,
                                      bool zoneOnly, bool noCache, int logicalZoneNumber, bool suppressLogicalZones)
{
    const SimplePointInfo info{panel, channelKind, channelNumber, channelAddress, point};
    int parts = addressParts(info, zone, pointOnly);
    if (parts == NotPrintable)
        return QStringLiteral("-");

    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Suppression wins over the caller's choice, and the setting counts just when the caller chose
    // to follow it. The zones below work the same way.
    const bool logicalAddressingOn =
        !suppressLogicalAddressing
        && (logicalAddressing == On || (logicalAddressing == FollowSetting && config->getLogicalAddr()));
    const bool logicalZonesOn =
        !suppressLogicalZones && (logicalZones == On || (logicalZones == FollowSetting && config->getLogicalZones()));
    // Must come before the lookup: the same address reads differently under other modes.
    m_cache.setModes(logicalAddressingOn, logicalZonesOn);
    QString role = roleMarker(panel);
    const QString noZone = noZoneMark();

    // The cache holds whole addresses, so a request for the zone part alone cannot be answered
    // from it.
    if (!zoneOnly && !noCache) {
        const QString cached = panel != 0 && PrintableAddressModel::installed()->isTemplate1()
                                   ? m_cache.roleCheckedLookup(info, parts, role, noZone)
                                   : m_cache.lookup(info, parts, noZone);
        if (!cached.isEmpty())
            return cached;
    }

    QString zoneText;
    if (parts & ZonePart) {
        // The zone is looked up after the cache had its chance, which spares the configuration on
        // a hit. An address that keeps its zone part goes on with the value as passed. The zone
        // found also decides the physical fallback below.
        if (zone == LookUpZone && !has(parts, ZonePart | KeepZonePart))
            zone =
                PointCoreConfiguration::instance()->pointZone(panel, channelKind, channelNumber, channelAddress, point);
        zoneText = panel == 0 ? panelZonePart(info, zone, parts, logicalZoneNumber, logicalZonesOn)
                              : otherPanelZonePart(info, zone, parts, logicalZoneNumber, logicalZonesOn, role);
    }
    if (zoneOnly)
        return zoneText;

    bool physicalForced = false;
    // A point without a zone has lost its point part by now and could not be told from its
    // neighbours. It gets the part back, with the physical number forced even under logical
    // addressing.
    if (!(parts & PointPart) && channelNumber == 0 && zone > TC::cLastZone) {
        parts |= PointPart;
        physicalForced = true;
    }
    QString result;
    // Address 1 of the network channel gets its point text even when the point part is not set.
    if ((parts & PointPart) || (channelKind == TC::eNetworkChannel && channelAddress == 1)) {
        const QString pointText = m_builder.build(info, logicalPointNumber, has(parts, PointPart | LoopOnly),
                                                  logicalAddressingOn, physicalForced);
        result = m_cache.store(info, {pointText, role, zoneText}, parts, !noCache, noZone);
    } else if (parts & ZonePart) {
        result = m_cache.store(info, {QString(), role, zoneText}, parts, !noCache, noZone);
    }
    // Also covers the case where the zone part was dropped and no point part remained, so that the
    // caller does not get an empty text.
    return result.isEmpty() ? noZone : result;
}

QString PrintableAddress::panelNumberAndName(quint8 panel) const
{
    return QStringLiteral("%1 %2").arg(
        zeroPadded(panel, 2),
        PanelConfiguration::instance()->panelName(panel, TeskGlobalConfig::instance()->getCurrentLang()));
}

QString PrintableAddress::zoneNumberAndName(quint8 panel, quint8 zone) const
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    PrintableAddressModel *panelModel = PrintableAddressModel::installed();
    // A logical zone takes five digits and a panel's own zone three: zone 7 reads "007" without
    // logical zones.
    const QString number =
        config->getLogicalZones() ? zeroPadded(panelModel->logicalZoneNumber(panel, zone), 5) : zeroPadded(zone, 3);
    return QStringLiteral("%1 %2").arg(number, panelModel->zoneName(panel, zone, config->getCurrentLang()));
}
