# Includes that still reach a higher floor, each group with its reason.
# CheckIncludeDirection.cmake fails on any other upward include, and on an
# entry here that no longer happens: remove entries as the cause goes.
set(TESK_INCLUDE_EXCEPTIONS

    # The panel model still holds panel-wide facts the link and the panel data read (network
    # role, master panel, local control, the address form); they belong in the panel data
    # and move there with the screens that use them.
    "link/SC_PointsWildCard.cpp -> pointmodels/model.h"
    "link/Supervisor.cpp -> pointmodels/model.h"
    "link/SyncClient.cpp -> pointmodels/model.h"
    "link/sc_LkEventLog.cpp -> pointmodels/model.h"
    "link/sc_LkPointManagerServices.cpp -> pointmodels/model.h"
    "paneldata/CachedModifiedPoints.cpp -> pointmodels/model.h"
    "paneldata/PointAddressBuilderLK6.cpp -> pointmodels/model.h"
    "paneldata/PointIndividualAddress.cpp -> pointmodels/model.h"
    "paneldata/PrintableAddress.cpp -> pointmodels/model.h"
    "paneldata/SingleDevicePollingHandler.cpp -> pointmodels/model.h"

    # The receive dispatch still lists the sync-protocol packets' rows itself; the panel
    # data will register them.
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_ClearPanelDataPkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_DataSignatureReqPkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_HighPriorityStatusesAndCountsPkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_LoggedOnUserInformationPagePkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_SignatureTransferReqPkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_SyncCompletePkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_SyncPageDataUpdatePkt.h"
    "link/SC_DispatchTable.cpp -> paneldata/sync/SC_SyncPageStausUpdatePkt.h"

    # Link packets and services that fill or read the panel data directly (addresses,
    # modified points, text cache, polling and walk-test handlers); the link and the panel
    # data are still tangled both ways here.
    "link/SC_PointsIndividual.cpp -> paneldata/DisableDataMapFilter.h"
    "link/SC_PointsIndividual.h -> paneldata/PointIndividualAddress.h"
    "link/packets/SC_DateTimeInfoPacket.cpp -> paneldata/DateTime.h"
    "link/packets/SC_ManualPointUpdateRecordPkt.h -> paneldata/ModifiedPointSetting.h"
    "link/packets/SC_TextStringReply.cpp -> paneldata/PointTextCache.h"
    "link/sc_LkPointManagerServices.cpp -> paneldata/CachedModifiedPoints.h"
    "link/sc_LkPointManagerServices.h -> paneldata/ModifiedPointEntry.h"

    # The event log still reads the link's high-priority status hook and the panel data's
    # clock and point filter base.
    "eventlog/EL_EventLogDBbase.cpp -> link/HighPriorityStatus.h"
    "eventlog/EventLogQueries.cpp -> paneldata/DateTime.h"
    "eventlog/EventLogStatusFilter.h -> paneldata/SimplePointFilter.h"

    # The point-manager answers and network statistics are handed to the point models
    # directly.
    "link/SyncClient.cpp -> pointmodels/LoopCfgFilter.h"
    "link/SyncClient.cpp -> pointmodels/LoopPointsFacade.h"
    "link/packets/SC_NetworkFaultResponsePkt.cpp -> pointmodels/LkNetworkStats.h"
)
