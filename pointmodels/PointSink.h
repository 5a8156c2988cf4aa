#pragma once

#include "core/ChannelAddress.h"
#include "core/PointAddressKey.h"
#include "core/TCTypes.h"

// What a facade fills with the points it accepts: emptied first, then
// handed each point between the start and the end of the walk.
class PointSink
{
public:
    virtual ~PointSink() = default;

    virtual void clearModel() = 0;
    virtual void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) = 0;
    // Around a walk that hands in many points: the rows added meanwhile
    // reach views as one insertion when the walk ends, so a list of 100,000
    // points is one change for views, not 100,000.
    virtual void beginPointWalk() = 0;
    virtual void endPointWalk() = 0;
};
