/*
 * Erases panel data, the event log or both, as the kind byte says, and then acknowledges if the
 * controller asked for it. The clearing calls come first, so the acknowledgement follows them.
 */
#include "paneldata/sync/SC_ClearPanelDataPkt.h"

#include "core/BucketMaster.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointTextCache.h"
#include "link/SyncClient.h"
#include "link/packets/SC_AcknowledgementPkt.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/SWVersions.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "paneldata/WalkTestHandler.h"

SC_ClearPanelDataPkt::SC_ClearPanelDataPkt(const QSharedPointer<SC_PacketBuffer> &received, SyncClient *client)
    : SC_TESKSupportPacket(received)
    , m_kind(buffer()->readUInt8())
    , m_client(client)
{
}

void SC_ClearPanelDataPkt::handlePacketData()
{
    // Everything passes both tests, while a kind outside the enum, such as 3, passes neither:
    // nothing is cleared, but a requested acknowledgement is still sent.
    if (m_kind == PanelData || m_kind == PanelDataToo || m_kind == Everything)
        clearAllPanelData();
    if (m_kind == EventLog || m_kind == Everything)
        m_client->clearEventLogAndRequestReSync();
    if (acknowledgeRequest())
        m_client->sendAcknowledgement(*this, SC_AcknowledgementPkt::Accepted);
}

void SC_ClearPanelDataPkt::serialise()
{
    buffer()->writeLength();
}

// Uses no packet state, so it can be called without a packet. Each store is cleared by its own
// call; a new store of panel data needs one here or its contents outlive the clear.
void SC_ClearPanelDataPkt::clearAllPanelData()
{
    BucketMaster::instance()->clearAll();
    PointCoreConfiguration::instance()->clearPanel(TC::cAllPanels);
    PointDataMapsConfiguration::instance()->clearPanel(0, TC::cAllPanels);
    PointTextCache::instance()->clearPanel(TC::cAllPanels);
    WalkTestHandler::instance()->reset();
    SingleDevicePollingHandler::instance()->clear();
    IRserviceHandler::instance()->clear();
    LoopDriverConfiguration::instance()->clearAll();
    LoopDriverConfiguration::instance()->clearAllLoopBits();
    PanelCounters::instance()->clear();
    PanelConfiguration::instance()->clearAll();
    SWVersions::instance()->clearAll();
}
