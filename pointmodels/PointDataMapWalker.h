#pragma once

#include "core/TCTypes.h"

class CountModel;

// Hands a model every point set in one point-data map page, panel by panel
// over the range a facade would walk for the panel asked for, channel by
// channel and point by point in ascending order.
struct PointDataMapWalker
{
    PointDataMapWalker(CountModel *model, int mapPage, quint8 panelArgument);

    void run() const;

    CountModel *targetModel;
    qint32 mapPage;
    quint8 panelArgument;
    quint8 firstPanel = 0;
    quint8 lastPanel = 0;
};
