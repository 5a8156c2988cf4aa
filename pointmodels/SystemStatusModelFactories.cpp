/*
 * Fills the system status lists and works out the loop counters. The four map lists pass through
 * fillMapModel(), which pairs a map filter with a function filter, and on to fillThroughChain(),
 * which lets a ModelFacade run the joined filters over all panels. The loop counters build no
 * list: one runs a counting facade, the others read the isolator map and the stored scan counts.
 */
#include "pointmodels/SystemStatusModelFactories.h"

#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/DataMapPages.h"
#include "core/DisableDataMapFilter.h"
#include "core/LoopCfgFilter.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TCTypes.h"
#include "paneldata/ForceDataMapFilter.h"
#include "pointmodels/CountFacade.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PointDataMapWalker.h"
#include "pointmodels/PointFunctionCfgFilter.h"
#include "pointmodels/RealPhysicalPointFilter.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"

namespace {

using Filter = QSharedPointer<SimplePointFilter>;

constexpr int FireFunction = 0x4;
// Bits 0 to 16 without the fire bit: 0x1FFFF less 0x4 is 0x1FFFB.
constexpr int NonFireFunctions = 0x1FFFB;
// Bits 0 to 15 without the fire bit: 0xFFFF less 0x4 is 0xFFFB.
constexpr int NonFireForceFunctions = 0xFFFB;
// The function filter's mode that leaves every fire point out.
constexpr quint8 WithoutFirePoints = 1;

void fillThroughChain(CountModel *model, const QVector<Filter> &filters)
{
    if (!model)
        return;
    ModelFacade facade(model, SimplePointFilter::chainOf(filters), TC::cAllPanels);
    facade.run();
}

void fillMapModel(CountModel *model, Filter map, int mask, quint8 mode)
{
    fillThroughChain(model, {map, Filter(new PointFunctionCfgFilter(mask, false, mode, false))});
}

SystemStatusFireFaultZonesModel *makeZonesModel(int kind, quint8 panel, QObject *parent)
{
    auto *zones = new SystemStatusFireFaultZonesModel(kind, parent);
    // The node goes in before the update because the statement contains it; the other way round,
    // panel 0 would be counted.
    zones->node = panel;
    zones->updateModel();
    return zones;
}

} // namespace

void fillFireDisableMapModel(CountModel *model)
{
    fillMapModel(model, Filter(new DisableDataMapFilter), FireFunction, 0);
}

void fillFireForceMapModel(CountModel *model)
{
    fillMapModel(model, Filter(new ForceDataMapFilter), FireFunction, 0);
}

void fillNonFireDisableMapModel(CountModel *model)
{
    // Fire is left out twice here, by the mask and by the filter's mode; the forced list below
    // relies on its mask alone.
    fillMapModel(model, Filter(new DisableDataMapFilter), NonFireFunctions, WithoutFirePoints);
}

void fillNonFireForceMapModel(CountModel *model)
{
    fillMapModel(model, Filter(new ForceDataMapFilter), NonFireForceFunctions, 0);
}

void fillDisablementsModel(CountModel *model)
{
    if (!model)
        return;
    model->clearModel();
    // Disabled is what an enable task may act on.
    fillThroughChain(model,
                     {Filter(new DisablePointFilter(TaskPointFilter::InputsAndOutputs, DisablePointFilter::Enable))});
    // Sent after the run, so listeners get the final number, including 0 for an empty list.
    model->emitCount(model->rowCount());
}

void fillPointDataMapModel(CountModel *model, int mapPage)
{
    if (!model)
        return;
    model->clearModel();
    PointDataMapWalker(model, mapPage, TC::cAllPanels).run();
    model->emitCount(model->rowCount());
}

int countLoopPoints(quint8 panel, quint8 loop)
{
    int counter = 0;
    CountFacade facade(panel, &counter);
    // The filter must be in place before run(), and the counter is read only after it, since the
    // facade writes through the pointer.
    facade.setFilter(
        SimplePointFilter::chainOf({Filter(new LoopCfgFilter(loop, false)), Filter(new RealPhysicalPointFilter)}));
    facade.run();
    return counter;
}

quint8 countLoopIsolators(quint8 panel, quint8 loop)
{
    // The cast keeps the low byte: 200 isolators give 200, while 256 would give 0.
    return quint8(PointDataMapsConfiguration::instance()
                      ->channelPoints(DataMapPages::Isolators, panel, TC::eLoopChannel, 0, loop)
                      .count(true));
}

void loopResponseCounts(quint8 panel, quint8 loop, QVector<quint8> *out)
{
    if (!out)
        return;
    // Resizes to one entry per scan and zeroes them, so old contents vanish and a scan without a
    // stored count stays 0.
    out->fill(0, LoopScanKeys::ScanCount);
    const BucketMaster *store = BucketMaster::instance();
    for (int scan = 0; scan < LoopScanKeys::ScanCount; ++scan) {
        const QString value = store->getValue(LoopScanKeys::Bucket, LoopScanKeys::countKey(scan, panel, loop));
        // A text that is no number converts to 0 and leaves the entry unchanged.
        if (!value.isEmpty())
            (*out)[scan] = quint8((*out)[scan] + value.toUInt());
    }
}

SystemStatusFireFaultZonesModel *makeFireZonesModel(quint8 panel, QObject *parent)
{
    return makeZonesModel(SystemStatusFireFaultZonesModel::Fires, panel, parent);
}

SystemStatusFireFaultZonesModel *makeFaultZonesModel(quint8 panel, QObject *parent)
{
    return makeZonesModel(SystemStatusFireFaultZonesModel::Faults, panel, parent);
}
