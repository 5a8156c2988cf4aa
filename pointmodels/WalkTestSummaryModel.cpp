/*
 * Builds the rows of a walk test summary for the panels of the network that are not marked as
 * excluded. fillPanels empties the model and calls addSummaryRow for the panel selected in
 * WalkTestHandler first, then for the others. addSummaryRow reads the node's summary, stores texts
 * and times under the item roles and leaves location and counts to setProgress. The texts come
 * from modeText and locationText, which turn status, zone selector and group mask into translated
 * strings. A dash stands in where a value is not known.
 */
#include "pointmodels/WalkTestSummaryModel.h"

#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/model.h"

#include <QCoreApplication>

namespace {

const QString Unknown = QStringLiteral("-");
constexpr int AllOutputsStatus = 1;
constexpr int DeviceModelStatus = 3;
// A status above this means there is no walk test to describe, so the texts and counts fall back
// to a dash.
constexpr int LastWalkTestStatus = 5;
// A walk test of all outputs names its location once the controller has
// got that far.
constexpr int LocationKnownExtraValue = 2;

// Index 1 (a test of one group bit that no list shows) is "-".
const char *const OneZoneModes[] = {
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_NO_ACTIVE_WALKTEST_INFOTEXT"),
    nullptr,
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_NON_ALARM_INPUT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_ALARM_CONTACT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_ALARM_CALLPOINT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_ALARM_DETECTOR_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_ALARM_INPUTS_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ZONE_INPUTS_INFOTEXT"),
};

// Laid out index for index like OneZoneModes, because modeIndex serves both tables; a row added to
// one needs its partner in the other.
const char *const ZoneListModes[] = {
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_NO_ACTIVE_WALKTEST_INFOTEXT"),
    nullptr,
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_NON_ALARM_INPUT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ALARM_CONTACT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ALARM_CALLPOINT_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ALARM_DETECTOR_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_ALARM_INPUTS_INFOTEXT"),
    QT_TRANSLATE_NOOP("WalkTestSummaryModel", "_INPUTS_INFOTEXT"),
};

// A group mask of one kind of input names that kind; a mix names all alarm
// inputs, or all inputs when non-alarm inputs are among them.
int modeIndex(quint8 groupMask)
{
    switch (groupMask) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 8:
        return 4;
    case 16:
        return 5;
    default:
        // Mask 12 (4 and 8) gives 6, mask 6 (2 and 4) gives 7. Mask 0 would land on 6 too, so
        // modeText deals with it before asking.
        return (groupMask & 2) ? 7 : 6;
    }
}

// The zone when the list holds just one, else -1.
int onlyListedZone(const QBitArray &zones)
{
    if (zones.count(true) != 1)
        return -1;
    for (int zone = 0; zone <= TC::cLastZone && zone < zones.size(); ++zone) {
        if (zones.testBit(zone))
            return zone;
    }
    // Reached when the single set bit lies beyond cLastZone: it counts as one zone but is not one
    // that can be named.
    return -1;
}

QString count(quint16 value)
{
    // Pads to five digits, enough for the largest quint16: 42 becomes 00042, and 65535 fits
    // exactly.
    return QStringLiteral("%1").arg(value, 5, 10, QLatin1Char('0'));
}

} // namespace

WalkTestSummaryModel::WalkTestSummaryModel(QObject *parent)
    : QStandardItemModel(parent)
{
    QHash<int, QByteArray> names;
    // Covers roles 122 to 131; the node, time, active and previous mode roles lie outside this
    // range and get no entry.
    for (int role = PanelRole; role <= CurrentlyActiveRole; ++role)
        names.insert(role, QByteArray());
    setItemRoleNames(names);
}

void WalkTestSummaryModel::fillPanels(bool showAll)
{
    clear();
    const QList<model::PanelEntry> panels = model::instance()->panelList();
    const quint8 selected = WalkTestHandler::instance()->getCurrentNode();
    // The second half of an entry is the flag model::panelList sets to 1 for a panel that does not
    // answer.
    const auto excluded = [](const model::PanelEntry &entry) { return entry.second != 0; };
    for (const model::PanelEntry &entry : panels) {
        // The selected panel gets a row here only if it is in the list and not excluded. The
        // second loop skips its number, so it cannot appear twice.
        if (entry.first == selected && !excluded(entry)) {
            addSummaryRow(selected, showAll);
            break;
        }
    }
    for (const model::PanelEntry &entry : panels) {
        if (entry.first != selected && !excluded(entry))
            addSummaryRow(entry.first, showAll);
    }
}

void WalkTestSummaryModel::addSummaryRow(quint8 node, bool showAll)
{
    const WalkTestHandler *handler = WalkTestHandler::instance();
    const WalkTestSummary &summary = handler->summary(node);
    if (!showAll && !summary.isActive())
        return;
    auto *row = new QStandardItem;
    row->setData(modeText(node, false), ModeRole);
    // A previous status of 6 or more is caught here, since modeText itself does not check the
    // upper limit.
    row->setData(summary.previousStatus() > LastWalkTestStatus ? Unknown : modeText(node, true), PreviousModeRole);
    row->setData(node, NodeRole);
    row->setData(summary.isActive(), ActiveRole);
    row->setData(handler->startTime(node), StartTimeRole);
    row->setData(handler->lastChangeTime(node), LastUpdatedRole);
    // Node 0 has no number to show and gets a dash; node 7 gets the translated title followed by a
    // space and 7.
    row->setData(node == 0 ? Unknown
                           : QCoreApplication::translate("TESKDelegateRoles", "_PANEL_SYSSTATUSTITLE")
                                 + QLatin1Char(' ') + QString::number(node),
                 PanelRole);
    setProgress(row, node, summary);
    appendRow(row);
}

void WalkTestSummaryModel::setProgress(QStandardItem *row, quint8 node, const WalkTestSummary &summary) const
{
    QString location = Unknown;
    // Seven dashes, from 131 - 125 + 1, one for each role from DevicesInTestRole to
    // CurrentlyActiveRole.
    QVector<QString> counts(CurrentlyActiveRole - DevicesInTestRole + 1, Unknown);
    // A running test is judged by its own status, a stopped one by the status it had before.
    // Either status above the limit still blanks the row's location and counts.
    const int relevantStatus = summary.isActive() ? summary.getStatus() : summary.previousStatus();
    const bool none = relevantStatus > LastWalkTestStatus || summary.getStatus() > LastWalkTestStatus;
    // A test of all outputs shows no counts, so the dashes stay; its location stays a dash as well
    // until the extra value reaches 2.
    if (!none && relevantStatus == AllOutputsStatus) {
        if (summary.extraValue() >= LocationKnownExtraValue)
            location = locationText(node, summary.zoneSelector());
    } else if (!none) {
        location = locationText(node, summary.zoneSelector());
        // The order must follow the roles, because position i is stored under DevicesInTestRole +
        // i: zoneCount at position 1 lands in role 126, counter4 at position 4 in role 129.
        counts = {count(summary.counter1()), count(summary.zoneCount()), count(summary.counter2()),
                  count(summary.counter3()), count(summary.counter4()),  count(summary.counter5()),
                  count(summary.counter6())};
    }
    row->setData(location, LocationRole);
    for (int i = 0; i < counts.size(); ++i)
        row->setData(counts.at(i), DevicesInTestRole + i);
}

QString WalkTestSummaryModel::modeText(quint8 node, bool previous) const
{
    const WalkTestSummary &summary = WalkTestHandler::instance()->summary(node);
    const int status = previous ? summary.previousStatus() : summary.getStatus();
    const quint8 zoneSelector = previous ? summary.previousZoneSelector() : summary.zoneSelector();
    const quint8 groupMask = previous ? summary.previousGroupMask() : summary.groupMask();
    // An empty mask means no test whatever the status says, so it is checked first. The next two
    // statuses name the test by themselves and must come before the zone selector is looked at.
    if (groupMask == 0)
        return tr("_NO_ACTIVE_WALKTEST_INFOTEXT");
    if (status == AllOutputsStatus)
        return tr("_ALL_OUTPUTS_INFOTEXT");
    if (status == DeviceModelStatus)
        return tr("_DEVICE_MODEL_WALKTEST_INFOTEXT");
    if (zoneSelector == WalkTestSummary::NoZones)
        return Unknown;
    // A single zone and a list of zones word the same kinds differently. A selector that fits
    // neither gives an empty text, not a dash.
    const char *const *table = nullptr;
    if (zoneSelector <= TC::cLastZone)
        table = OneZoneModes;
    else if (zoneSelector == WalkTestSummary::ListedZones || zoneSelector == WalkTestSummary::AllZones)
        table = ZoneListModes;
    else
        return QString();
    const char *key = table[modeIndex(groupMask)];
    return key ? QCoreApplication::translate("WalkTestSummaryModel", key) : Unknown;
}

QString WalkTestSummaryModel::locationText(quint8 node, quint8 zoneSelector) const
{
    if (zoneSelector == WalkTestSummary::AllZones)
        return tr("_ALL_ZONES_INFOTEXT");
    if (zoneSelector == WalkTestSummary::ListedZones) {
        // A list of one zone is a walk test of that zone, and is named so
        // beside its count of one zone in test.
        const int onlyZone = onlyListedZone(WalkTestHandler::instance()->summary(node).zones());
        if (onlyZone < 0)
            return tr("_MULTI_ZONE_INFOTEXT");
        // From here on the one listed zone is treated as if it had been selected directly.
        zoneSelector = quint8(onlyZone);
    }
    if (zoneSelector > TC::cLastZone)
        return Unknown;
    // Logical zone 12 is written as 012, while physical zone 12 is written as 12.
    const QString zone =
        TeskGlobalConfig::instance()->getLogicalZones()
            ? QLatin1Char('0') + QString::number(model::instance()->logicalZoneNumber(node, zoneSelector))
            : QString::number(zoneSelector);
    return tr("_ZONE_SUMMARYINFO") + QLatin1Char(' ') + zone;
}
