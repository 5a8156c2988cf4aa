/*
 * Accepts a loop point by its flag in the text of one chosen scan, fetched again only when the
 * loop changes.
 */
#include "pointmodels/LoopSingleSnapshotFilter.h"

#include "core/BucketKeys.h"

// A number other than Left or Right reads the both-ends text, because scanName falls back to it.
LoopSingleSnapshotFilter::LoopSingleSnapshotFilter(int scan)
    : m_scan(scan)
{
}

bool LoopSingleSnapshotFilter::accept(TC::panel_t panel, const ChannelAddress *channel,
                                      const PointAddressKey *record) const
{
    if (switchTo(panel, *channel))
        m_scanResponses = responses(m_scan);
    return BucketValues::isFlagCharSet(m_scanResponses, record->pointNumber);
}
