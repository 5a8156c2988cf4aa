#pragma once

#include "pointmodels/LoopSnapshotFilter.h"

// Loop points that answered in any of the three scans (responding) or in
// none of them.
class LoopPointRespFilter final : public LoopSnapshotFilter
{
public:
    explicit LoopPointRespFilter(bool responding);

    bool accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const override;

private:
    const bool m_responding;
    mutable QString m_bothResponses;
    mutable QString m_leftResponses;
    mutable QString m_rightResponses;
};
