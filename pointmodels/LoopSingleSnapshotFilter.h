/*
 * Declares the loop filter that is bound to a single scan at construction and keeps that scan's
 * text between calls.
 */
#pragma once

#include "pointmodels/LoopSnapshotFilter.h"

// Loop points that answered in one scan.
class LoopSingleSnapshotFilter final : public LoopSnapshotFilter
{
public:
    explicit LoopSingleSnapshotFilter(int scan);

    bool accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const override;

private:
    const int m_scan;
    mutable QString m_scanResponses;
};
