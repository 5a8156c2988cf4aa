/*
 * Lists the points of a panel's walk test that have the result kind chosen at construction.
 * updateForWalkTest() reads the panel's summary, turns its zones and status into filters, adds one
 * for the result kind and runs the walk, which hands points to addPoint(). The list is rebuilt
 * from nothing each time.
 */
#include "pointmodels/WalkTestPointsModel.h"

#include "core/TCTypes.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/WalkTestPointModelItem.h"
#include "pointmodels/WalktestModelFilter.h"
#include "pointmodels/ZoneCfgFilter.h"

namespace {

// The attribute bits of the points a walk test of the status covers: all
// outputs (1), inputs (2 and 4); a walk test of one device model (3) and
// status 5 list no points.
quint8 attributeMaskOf(int status)
{
    switch (status) {
    case 1:
        return SimplePointFilter::OutputPoint;
    case 2:
    case 4:
        return SimplePointFilter::InputPoint;
    default:
        return 0;
    }
}

// One zone, the zones of the summary's list, or none named (every zone).
QList<quint8> zonesOf(const WalkTestSummary &summary)
{
    const quint8 selector = summary.zoneSelector();
    // A selector within the zone range is itself the zone number, so selector 5 gives the list
    // {5}.
    if (selector <= TC::cLastZone)
        return {selector};
    QList<quint8> zones;
    if (selector != WalkTestSummary::ListedZones)
        return zones;
    // The bit array may be shorter than the zone range, and testBit() needs a valid index. With 10
    // bits the loop stops at zone 9; bits 3 and 7 set give {3, 7}.
    const int last = qMin(int(TC::cLastZone), summary.zones().size() - 1);
    for (int zone = 0; zone <= last; ++zone) {
        if (summary.zones().testBit(zone))
            zones << quint8(zone);
    }
    return zones;
}

} // namespace

WalkTestPointsModel::WalkTestPointsModel(int resultKind, QObject *parent)
    : CountModel(parent)
    , m_resultKind(resultKind)
{
    setItemRoleNames({{58, QByteArray()}, {59, QByteArray()}, {60, QByteArray()}, {62, QByteArray()}});
}

QString WalkTestPointsModel::resultTitle() const
{
    switch (m_resultKind) {
    case SuccessfulPoints:
        return tr("_WALKTEST_SUCCESSFUL_POINTS_80_CHAR");
    case UnfinishedOrFailedPoints:
        return tr("_WALKTEST_UNFINISHED_FAILED_POINTS_80_CHAR");
    default:
        // Any other result kind has no title.
        return QString();
    }
}

void WalkTestPointsModel::updateForWalkTest(quint8 node)
{
    // Clearing comes before the activity check, so a panel without an active walk test ends with
    // an empty list and not with the previous points.
    clearModel();
    const WalkTestSummary &summary = WalkTestHandler::instance()->summary(node);
    if (!summary.isActive())
        return;
    using Filter = QSharedPointer<SimplePointFilter>;
    // The filters narrow the walk by zone, then by input or output, then by walk-test result.
    ModelFacade facade(this,
                       SimplePointFilter::chainOf({Filter(new ZoneCfgFilter(zonesOf(summary))),
                                                   Filter(new DevAttrCfgFilter(attributeMaskOf(summary.getStatus()))),
                                                   Filter(new WalktestModelFilter(m_resultKind))}),
                       node);
    facade.run();
}

void WalkTestPointsModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    // The item takes the channel address and point before the channel number and kind, unlike
    // SimplePointInfo, so keep the arguments in this order.
    appendRow(new WalkTestPointModelItem(panel, record->zone, channel->address(), record->pointNumber,
                                         channel->number(), channel->kind()));
}
