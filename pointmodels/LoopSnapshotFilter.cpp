/*
 * Keeps track of the panel and loop a filter is working on and reads their scan texts from the
 * state store.
 */
#include "pointmodels/LoopSnapshotFilter.h"

#include "core/BucketMaster.h"
#include "pointmodels/LoopScanKeys.h"

QString LoopSnapshotFilter::responses(int scan) const
{
    // The key uses the cached panel and loop, so switchTo must run first for the point at hand.
    return BucketMaster::instance()->getValue(LoopScanKeys::Bucket,
                                              LoopScanKeys::responsesKey(scan, m_cachedPanel, m_cachedLoop));
}

bool LoopSnapshotFilter::switchTo(TC::panel_t panel, const ChannelAddress &channel) const
{
    if (panel == m_cachedPanel && channel.address() == m_cachedLoop)
        return false;
    m_cachedPanel = panel;
    m_cachedLoop = channel.address();
    return true;
}
