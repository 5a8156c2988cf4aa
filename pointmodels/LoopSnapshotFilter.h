#pragma once

#include "core/SimplePointFilter.h"

#include <QString>

// The base of the filters that judge a loop point by the loop's last scan.
// It holds the scan texts of one panel and loop, so a walk over a panel's
// points reads the state store once per loop, not once per point.
class LoopSnapshotFilter : public SimplePointFilter
{
protected:
    // The scan's text for the cached panel and loop; empty when absent.
    QString responses(int scan) const;
    // Whether the point's loop is not the cached one; it becomes it.
    bool switchTo(TC::panel_t panel, const ChannelAddress &channel) const;

    mutable quint8 m_cachedPanel = 255;
    mutable quint8 m_cachedLoop = 255;
};
