#pragma once

#include "core/SimplePointFilter.h"

// Forced inputs (I/O kind 2: forced on or off), or forced outputs of one
// force kind: 1 forced on, 3 pulse 1 and 4 pulse 2 pick one map each, any
// other kind takes every forced-output map.
class PointIOForceStatusFilter final : public SimplePointFilter
{
public:
    static constexpr int Inputs = 2;

    PointIOForceStatusFilter(int ioKind, int outputForceKind);

    bool accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const override;

private:
    bool m_inputs = false;
    bool m_forcedOn = false;
    bool m_pulse1 = false;
    bool m_pulse2 = false;
};
