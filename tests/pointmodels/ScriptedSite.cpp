/*
 * Lets tests write panel state directly into the singletons that the point models read. A test
 * usually calls reset() first, then adds points and values; setValue() only stores, and watchers
 * hear of it through notifyBucket(). Everything lives in process-wide instances, so whatever is
 * not reset carries over into the next test.
 */
#include "ScriptedSite.h"

#include "core/BucketCmd.h"
#include "core/BucketMaster.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/SWVersions.h"

#include <QBitArray>

namespace ScriptedSite {

void reset()
{
    BucketMaster::instance()->clearAll();
    PointCoreConfiguration::instance()->clearPanel(255);
    PanelConfiguration *panels = PanelConfiguration::instance();
    panels->clearAll();
    panels->setPanelOptions({});
    panels->setReportFormat(PanelConfiguration::Pdf);
    LoopDriverConfiguration::instance()->clearAll();
    LoopDriverConfiguration::instance()->clearAllLoopBits();
    PointDataMapsConfiguration::instance()->clearPanel(0, 255);
    PanelsFromLkNetConfiguration::instance()->setNodeStates({});
    SWVersions::instance()->clearAll();
    TeskGlobalConfig::instance()->setPanelNumber(0);
}

void setValue(int bucketId, const QString &key, const QString &value)
{
    BucketMaster::instance()->setValue(bucketId, key, value);
}

void notifyBucket(int bucketId)
{
    // Sends the same page-updated command through the store's sync entry point, with no key or
    // value, so several setValue() calls can share one notification.
    BucketMaster::instance()->receiveSyncCommand({BucketCmd::PageUpdated, bucketId, {}, {}});
}

void setValueAndNotify(int bucketId, const QString &key, const QString &value)
{
    setValue(bucketId, key, value);
    notifyBucket(bucketId);
}

PointAddressKey record(quint8 point, quint8 zone, quint8 deviceType, quint8 attributes, quint32 functions,
                       quint8 logical)
{
    return PointAddressKey(point, zone, deviceType, attributes, functions, logical);
}

void addPoint(quint8 panel, const ChannelAddress &channel, const PointAddressKey &record)
{
    PointCoreConfiguration *configuration = PointCoreConfiguration::instance();
    // The channel is registered first so that the point has one to go into.
    configuration->addChannel(panel, channel, 1);
    configuration->addPoint(panel, channel, record);
}

ChannelAddress loop(quint8 loop)
{
    return ChannelAddress(12, loop, 0);
}

void setLoopMap(int page, quint8 panel, quint8 loopAddress, const QList<int> &points)
{
    // Starts with all 256 bits clear, so points not listed are written as clear; point numbers
    // must be 0 to 255.
    QBitArray bits(256);
    for (const int point : points)
        bits.setBit(point);
    // The parameter is called loopAddress because one named loop would hide the loop() function
    // used here.
    PointDataMapsConfiguration::instance()->setChannelPoints(page, panel, loop(loopAddress), bits);
}

} // namespace ScriptedSite
