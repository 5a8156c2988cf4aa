/*
 * Feeds a model with the points set in one map page, panel by panel, between beginPointWalk and
 * endPointWalk.
 */
#include "pointmodels/PointDataMapWalker.h"

#include "core/ChannelAddress.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SimpleFacade.h"
#include "pointmodels/CountModel.h"

#include <algorithm>

PointDataMapWalker::PointDataMapWalker(CountModel *model, int mapPage, quint8 panelArgument)
    : targetModel(model)
    , mapPage(mapPage)
    , panelArgument(panelArgument)
{
    // Turns the one panel argument into the first and last panel that run loops over, both
    // included.
    SimpleFacade::panelRange(panelArgument, firstPanel, lastPanel);
}

void PointDataMapWalker::run() const
{
    if (!targetModel)
        return;
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    targetModel->beginPointWalk();
    // With a last panel of 255 a quint8 counter would wrap and never end the loop; an int passes
    // it.
    for (int panel = firstPanel; panel <= lastPanel; ++panel) {
        // The maps file channels by hash; a fixed order keeps lists stable.
        QList<quint16> keys = maps->channelKeys(mapPage, quint8(panel));
        std::sort(keys.begin(), keys.end());
        for (const quint16 key : qAsConst(keys)) {
            const ChannelAddress channel = ChannelAddress::fromKey(key);
            const QBitArray points = maps->channelPointsByKey(mapPage, quint8(panel), key);
            // The bit's position in the array is the point number.
            for (int point = 0; point < points.size(); ++point) {
                if (points.testBit(point))
                    targetModel->addPointDetails(panel, channel.kind(), channel.number(), channel.address(), point);
            }
        }
    }
    // Reached even when no point was set, so a begun walk is also ended.
    targetModel->endPointWalk();
}
