/*
 * Answers a view's roles for one point, looking nearly everything up at the moment of asking.
 * data() is the entry: it handles the fixed roles in a switch, then works out analogue channels
 * and node columns from role arithmetic. The methods that show live values call takeHeldValues()
 * before they read values(), and have a dash or blank text ready for when nothing is held. Within
 * data(), only FetchValuesRole calls fetchValues(); the other live-value roles work from the reply
 * already held.
 */
#include "pointmodels/SystemStatusPointsModelItem.h"

#include "core/ChannelKind.h"
#include "core/DateTime.h"
#include "core/PanelConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/PointValueTexts.h"
#include "pointmodels/model.h"

#include <QCoreApplication>

namespace {

const QString Unknown = QStringLiteral("-");

constexpr quint8 PanelNetworkAddress = 0;
constexpr quint8 AnyZone = 255;
// The device that shows its analogue channels as a loop current.
constexpr quint32 CurrentLoopDevice = 46;
// Bytes of the reply: analogue types, one-byte readings, loop currents in
// tenths of mA, and the sounder test result.
constexpr int FirstTypeByte = 8;
// Types, readings and currents each take three consecutive bytes, one per analogue channel.
// Channel 2, the last, reads its type from byte 10, its reading from byte 13 and its current from
// byte 4.
constexpr int FirstReadingByte = 11;
constexpr int FirstCurrentByte = 2;
constexpr int SounderResultByte = 27;
constexpr quint8 TestPassed = 2;
constexpr quint8 TestFailed = 3;

int language()
{
    return TeskGlobalConfig::instance()->getCurrentLang();
}

// Looks the key up at run time. The callers wrap their literals in QT_TRANSLATE_NOOP with the same
// "QObject" context, so the translation tools can find them; the two contexts have to stay equal.
QString objectText(const char *key)
{
    return QCoreApplication::translate("QObject", key);
}

} // namespace

// The base takes the address parts in a different order from SimplePointInfo: address and point
// come before channel number and kind.
SystemStatusPointsModelItem::SystemStatusPointsModelItem(PointValueFetcher *fetcher, const SimplePointInfo &point)
    : ExtPointInfoModelItem(fetcher, point.panel, point.channelAddress, point.point, point.channelNumber,
                            point.channelKind)
{
}

bool SystemStatusPointsModelItem::isPanelNetworkNode() const
{
    return point().channelKind == TC::eNetworkChannel && point().channelAddress == PanelNetworkAddress;
}

QString SystemStatusPointsModelItem::nodeStatusText(int mask) const
{
    if (!isPanelNetworkNode())
        return Unknown;
    // For a network node the point number serves as the node number. A flag that is neither 0 nor
    // 1 shows as a dash.
    switch (LkNetworkStats::instance()->nodeFlag(point().point, mask)) {
    case 0:
        return objectText(QT_TRANSLATE_NOOP("QObject", "_GOOD_STATUSINFO"));
    case 1:
        return objectText(QT_TRANSLATE_NOOP("QObject", "_FAULT_STATUSINFO"));
    default:
        return Unknown;
    }
}

QVariant SystemStatusPointsModelItem::nodeStatistic(int column) const
{
    if (!isPanelNetworkNode())
        return Unknown;
    return LkNetworkStats::instance()->statValue(point().point, column);
}

QVariant SystemStatusPointsModelItem::valueText(int role) const
{
    // Without values the dirtiness and percent columns stay blank, while the other columns show a
    // dash.
    if (!takeHeldValues())
        return role == DirtinessRole || role == PercentRole ? QString() : Unknown;
    if (role == DirtinessRole)
        return dirtinessText(values());
    if (role == PercentRole)
        return QString();
    // The text counts only when valueColumnText() returns true; otherwise the role has nothing to
    // show for these values and gets the dash.
    QString text;
    return valueColumnText(role, values(), &text) ? text : Unknown;
}

QString SystemStatusPointsModelItem::analogueTitle(int channel) const
{
    const SimplePointInfo &p = point();
    // The latest answer, if any; the title asks the panel for nothing.
    takeHeldValues();
    const int type = values().byte(FirstTypeByte + channel);
    // The title is blank when the type has no value, the device is in fault or the point's bit in
    // map 134 is set. Channel 1, for example, is judged by the type in byte 9.
    if (!unitHasValue(type) || values().detectedDeviceType == PointValueDetails::DeviceFault
        || model::instance()->testPointMap134(p.panel, p.channelKind, p.channelAddress, p.channelNumber, p.point))
        return QString();
    return sensorTitle(type);
}

QString SystemStatusPointsModelItem::analogueValue(int channel) const
{
    const SimplePointInfo &p = point();
    // takeHeldValues() has to run first, since the later tests read values(). The conditions on
    // fault and map 134 match those of analogueTitle(), but the value becomes a dash where the
    // title becomes blank.
    if (!takeHeldValues() || values().detectedDeviceType == PointValueDetails::DeviceFault
        || model::instance()->testPointMap134(p.panel, p.channelKind, p.channelAddress, p.channelNumber, p.point))
        return Unknown;
    const PointValueDetails &held = values();
    const int type = held.byte(FirstTypeByte + channel);
    // With an extension present the text comes from analogueValueText(), and the raw reading and
    // current bytes are not scaled here.
    const bool preformatted = held.extensionPresent != 0;
    if (unitHasValue(type)) {
        if (preformatted)
            return analogueValueText(channel, unitText(type));
        return QStringLiteral("%1 %2").arg(
            QString::number(scalePointValue(type, held.byte(FirstReadingByte + channel))), unitText(type));
    }
    // A type without a value of its own can still be shown as a loop current, but only for the one
    // configured device type; any other device gives a blank.
    if (held.configuredDeviceType != CurrentLoopDevice)
        return QString();
    const QString unit = model::instance()->measureUnitType(type);
    if (unit.isEmpty())
        return QString();
    if (preformatted)
        return analogueValueText(channel, unit);
    // The byte counts tenths of a milliampere: 125 with the unit "ppm" gives "12.5 mA (ppm)", and
    // the largest byte, 255, gives 25.5.
    return QStringLiteral("%1 ").arg(QString::number(held.byte(FirstCurrentByte + channel) / 10.0))
           + QStringLiteral("mA (") + unit + QLatin1Char(')');
}

QString SystemStatusPointsModelItem::testTimeText() const
{
    if (!takeHeldValues())
        return Unknown;
    const PointValueDetails &held = values();
    quint32 time = 0;
    // A flagged, non-zero test date wins. Otherwise value14 serves as the time, but only if the
    // sounder result says passed or failed; with result 0 the time stays 0 and a dash is shown.
    if ((held.testDateFlags & 0x01) && held.testDate != 0) {
        time = held.testDate;
    } else {
        const quint8 result = held.byte(SounderResultByte);
        if (held.value14 != 0 && (result == TestPassed || result == TestFailed))
            time = held.value14;
    }
    if (time == 0)
        return Unknown;
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(time), QStringLiteral("ddd dd-MMM-yy hh:mm:ss"));
}

QString SystemStatusPointsModelItem::testStateText() const
{
    if (!takeHeldValues())
        return Unknown;
    const PointValueDetails &held = values();
    // When the flag is set, the date alone decides between tested and untested, and the sounder
    // result is not looked at.
    if (held.testDateFlags & 0x01)
        return objectText(held.testDate != 0 ? QT_TRANSLATE_NOOP("QObject", "_TESTED_EVENTINFO")
                                             : QT_TRANSLATE_NOOP("QObject", "_UNTESTED_EVENTINFO"));
    if (held.value14 == 0)
        return Unknown;
    // Reached only without the date flag and with a non-zero value14; a result other than passed
    // or failed is a dash.
    switch (held.byte(SounderResultByte)) {
    case TestPassed:
        return objectText(QT_TRANSLATE_NOOP("QObject", "_PASSED_EVENTINFO"));
    case TestFailed:
        return objectText(QT_TRANSLATE_NOOP("QObject", "_FAILED_EVENTINFO"));
    default:
        return Unknown;
    }
}

QVariant SystemStatusPointsModelItem::data(int role) const
{
    // Roles below 32 stay with the standard item. From 32 up this method answers for itself, so an
    // unhandled role ends as a dash and not as an invalid variant.
    if (role < 32)
        return QStandardItem::data(role);
    const SimplePointInfo &p = point();
    switch (role) {
    case PanelRole:
        return int(p.panel);
    case PointRole:
        return int(p.point);
    case ChannelAddressRole:
        return int(p.channelAddress);
    case ChannelNumberRole:
    case ChannelNumberAgainRole:
        return int(p.channelNumber);
    case ChannelKindRole:
        return int(p.channelKind);
    case ZoneTextRole:
        return PointRowTexts::zoneLabel(
            p.panel, model::instance()->pointZone(p.panel, p.channelKind, p.channelNumber, p.channelAddress, p.point));
    case NameRole:
        return PointRowTexts::pointName(p);
    case DeviceRole:
        return PointRowTexts::deviceText(p);
    case DetectedDeviceRole:
        // The held values must be taken before the detected type is read; no answer and no device
        // both show a dash.
        if (!takeHeldValues() || values().detectedDeviceType == PointValueDetails::NoDevice)
            return Unknown;
        return model::instance()->deviceDescription(quint8(values().detectedDeviceType), language());
    case AddressRole:
        return PointRowTexts::addressText(p, AnyZone);
    case IndividualAddressRole:
        return QVariant::fromValue(PointIndividualAddress(p.channelKind, p.channelAddress, p.channelNumber, p.point));
    case OutputStateRole:
    case OutputForcedRole:
    case OutputDisabledRole:
    case InputStateRole:
    case InputForcedRole:
    case InputDisabledRole:
    case DirtinessRole:
    case PercentRole:
        return valueText(role);
    case FetchValuesRole:
        // Only asks: the row is redrawn when the answer comes.
        fetchValues();
        return QVariant();
    case TestTimeRole:
        return testTimeText();
    case TestStateRole:
        return testStateText();
    case PanelTypeRole:
        // The panel type is looked up by the point number, the same field the node status and
        // statistics use as the node number.
        return PanelConfiguration::instance()->panelTypeName(p.point, language());
    default:
        break;
    }
    // With a step of 3 the titles are roles 85, 88 and 91 and the values 86, 89 and 92, so role 89
    // asks for the value of channel 1.
    for (int channel = 0; channel < 3; ++channel) {
        if (role == FirstAnalogueTitleRole + channel * AnalogueRoleStep)
            return analogueTitle(channel);
        if (role == FirstAnalogueValueRole + channel * AnalogueRoleStep)
            return analogueValue(channel);
    }
    // Each status role stands for one bit: role 148 gives mask 1, role 150 gives mask 4 and role
    // 154 gives mask 64.
    if (role >= FirstNodeStatusRole && role <= LastNodeStatusRole)
        return nodeStatusText(1 << (role - FirstNodeStatusRole));
    // The offset is the statistics column, so roles 155 to 173 ask for columns 0 to 18.
    if (role >= FirstNodeStatisticRole && role <= LastNodeStatisticRole)
        return nodeStatistic(role - FirstNodeStatisticRole);
    return Unknown;
}
