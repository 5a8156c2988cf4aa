/*
 * Builds a loop's four status lists, and separately collects the points that answered one scan, by
 * walking the panel's points through chains of filters. The order of steps matters: the walks come
 * first, then the responders without a configured point are added, then the counts are sent and
 * the lists sorted.
 */
#include "pointmodels/LoopStatusModels.h"

#include "core/DataMapPages.h"
#include "core/LoopCfgFilter.h"
#include "link/LoopPointsFacade.h"
#include "pointmodels/LoopPointRespFilter.h"
#include "pointmodels/LoopSingleSnapshotFilter.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PointDataMapFilter.h"
#include "pointmodels/RealPhysicalPointFilter.h"
#include "pointmodels/RealPointFilter.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"

namespace {

using Filter = QSharedPointer<SimplePointFilter>;

// Building the facade clears the model, so rows put in before this call are lost.
void fill(SystemStatusLoopSnapshotModel *model, quint8 panel, const QVector<Filter> &chain)
{
    ModelFacade facade(model, SimplePointFilter::chainOf(chain), panel);
    facade.run();
}

Filter onLoop(quint8 loop)
{
    return Filter(new LoopCfgFilter(loop, false));
}

} // namespace

void buildLoopStatusModels(quint8 panel, quint8 loop, SystemStatusLoopSnapshotModel *all,
                           SystemStatusLoopSnapshotModel *responding, SystemStatusLoopSnapshotModel *notResponding,
                           SystemStatusLoopSnapshotModel *isolators)
{
    const QList<SystemStatusLoopSnapshotModel *> models{all, responding, notResponding, isolators};
    // One missing list stops the whole build, and the lists that were given keep their old rows.
    if (models.contains(nullptr))
        return;
    for (SystemStatusLoopSnapshotModel *model : models) {
        model->clearModel();
        model->setPanelLoop(panel, loop);
    }
    // Each chain gets newly made filters. A response filter reused for the same loop would go on
    // judging by the scan texts it had cached, even after a newer scan.
    fill(all, panel, {Filter(new RealPointFilter), onLoop(loop), Filter(new RealPhysicalPointFilter)});
    fill(notResponding, panel,
         {Filter(new RealPhysicalPointFilter), onLoop(loop), Filter(new LoopPointRespFilter(false))});
    fill(responding, panel,
         {Filter(new RealPointFilter), onLoop(loop), Filter(new RealPhysicalPointFilter),
          Filter(new LoopPointRespFilter(true))});
    // These addresses have no configured point, so a walk cannot bring them in; they are added
    // after the walks, which clear the lists they fill.
    const QBitArray unconfigured = all->unconfiguredResponders(panel, loop);
    for (int address = 0; address < unconfigured.size(); ++address) {
        if (!unconfigured.testBit(address))
            continue;
        // An address set here goes into both lists: with bits 17 and 90 set, each gains two rows.
        responding->addUnconfiguredResponder(panel, loop, quint8(address));
        all->addUnconfiguredResponder(panel, loop, quint8(address));
    }
    fill(isolators, panel,
         {onLoop(loop), Filter(new RealPhysicalPointFilter), Filter(new PointDataMapFilter(DataMapPages::Isolators, false))});
    // Sent only now, so that the counts include the rows added after the walks.
    for (SystemStatusLoopSnapshotModel *model : models)
        model->emitCount(model->rowCount());
    // Sorting last puts the added responders in address order among the configured points.
    for (SystemStatusLoopSnapshotModel *model : models) {
        model->setSortRole(SystemStatusLoopSnapshotModelItem::AddressRole);
        model->sort(0, Qt::AscendingOrder);
    }
}

void collectScanResponders(quint8 panel, quint8 loop, int scan, SC_PointsIndividual *out)
{
    if (!out)
        return;
    // The result goes straight into the caller's container, which is not emptied here.
    LoopPointsFacade facade(panel, out);
    facade.setFilter(SimplePointFilter::chainOf(
        {onLoop(loop), Filter(new RealPhysicalPointFilter), Filter(new LoopSingleSnapshotFilter(scan))}));
    facade.run();
}
