/*
 * Fills the list with disabled zones or disabled points. Zones are read straight from a panel's
 * synced string and appended here. Points come through a filter chain: a facade walks the
 * configuration and calls addPoint() for those that pass, so that method is a step of the fill.
 * Either way the old rows go first, and the row count is announced at the end.
 */
#include "pointmodels/DisablementsModel.h"

#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/DisablementsModelItem.h"
#include "pointmodels/DisablementsRow.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PointFunctionCfgFilter.h"
#include "pointmodels/ZoneCfgFilter.h"
#include "pointmodels/model.h"

namespace {

// The sync page that holds each panel's disabled-zone string.
constexpr int MaximumZones = 255;

} // namespace

DisablementsModel::DisablementsModel(QObject *parent)
    : CountModel(parent)
{
    // The function filter starts on, so point fills are narrowed to functionMask() until it is
    // switched off.
    setFunctionFilterOn(true);
    setItemRoleNames(DisablementsRow::columnRoleNames());
}

PointValueFetcher *DisablementsModel::rowFetcher()
{
    return nullptr;
}

void DisablementsModel::appendDisabledZones(TC::panel_t panel)
{
    // A character's position is its zone number: "0100" lists zone 1 alone.
    const QString zones = model::instance()->bucketValueForPanel(SC_SyncPageIDS::ePanelZoneMapFirst, panel);
    // The limit keeps the index at 254 or below, so the cast to quint8 cannot wrap; a shorter
    // string simply ends the loop sooner.
    const int length = qMin(zones.size(), MaximumZones);
    for (int zone = 0; zone < length; ++zone) {
        if (zones.at(zone) != QLatin1Char('0'))
            appendRow(new DisablementsModelItem(panel, quint8(zone)));
    }
    // The count covers all rows so far, not just this panel's: with three zones on the first panel
    // and two on the next, 3 is announced and then 5.
    emitCount(rowCount());
}

void DisablementsModel::fillDisabledZones(TC::panel_t panel)
{
    // Cleared once here, because appendDisabledZones() only adds and would otherwise stack new
    // rows on old ones.
    clearModel();
    if (panel != AllPanels) {
        appendDisabledZones(panel);
        return;
    }
    for (TC::panel_t each = 0; each < TC::cPanelCount; ++each)
        appendDisabledZones(each);
}

void DisablementsModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    const SimplePointInfo point{panel, channel->kind(), channel->number(), channel->address(), record->pointNumber};
    // rowFetcher() is virtual, so the same step builds plain rows here and live rows in a subclass
    // that supplies a fetcher.
    placeRow(new DisablementsModelItem(rowFetcher(), point, record->zone));
}

// A zone above TC::cLastZone turns into an empty zone list, which lets every zone through: 12
// gives a list holding 12, while 255 gives an empty one.
void DisablementsModel::fillDisabledPoints(TC::panel_t panel, quint8 zone)
{
    using Filter = QSharedPointer<SimplePointFilter>;
    // Disabled is what an enable task may act on.
    QVector<Filter> chain{
        Filter(new ZoneCfgFilter(zone > TC::cLastZone ? QList<quint8>() : QList<quint8>{zone})),
        Filter(new DisablePointFilter(TaskPointFilter::InputsAndOutputs, DisablePointFilter::Enable))};
    // Added only when wanted, so with the filter off the function mask has no effect on the fill.
    if (isFunctionFilterOn())
        chain << Filter(new PointFunctionCfgFilter(functionMask(), false, 0, false));
    fillPoints(panel, SimplePointFilter::chainOf(chain));
}

void DisablementsModel::fillPoints(TC::panel_t panel, const QSharedPointer<SimplePointFilter> &chain)
{
    // The facade empties the list before it walks, and its rows go in as
    // one insertion.
    ModelFacade facade(this, chain, panel);
    facade.run();
    // Read after run() has returned, when the rows are in the list.
    emitCount(rowCount());
}
