/*
 * Registers the packet classes for the synchronisation sub-codes under the Support function code.
 * Each row pairs a sub-code with the function that builds and handles its packet, so a new packet
 * class needs a row as well.
 */
#include "paneldata/sync/SC_SyncDispatchRows.h"

#include "link/LkFunctionCode.h"
#include "link/SC_DispatchTable.h"
#include "link/SC_PacketBuffer.h"
#include "paneldata/sync/SC_ClearPanelDataPkt.h"
#include "paneldata/sync/SC_DataSignatureReqPkt.h"
#include "paneldata/sync/SC_HighPriorityStatusesAndCountsPkt.h"
#include "paneldata/sync/SC_LoggedOnUserInformationPagePkt.h"
#include "paneldata/sync/SC_SignatureTransferReqPkt.h"
#include "paneldata/sync/SC_SyncCompletePkt.h"
#include "paneldata/sync/SC_SyncPageDataUpdatePkt.h"
#include "paneldata/sync/SC_SyncPageStausUpdatePkt.h"

void SC_SyncDispatchRows::addToDispatchTable()
{
    using Table = SC_DispatchTable;
    using Code = LkFunctionCode::Code;
    // The number after the name matches the fixed payload bytes, sub-code included, in layouts
    // such as the logged-on user: sub-code, user id, access level and name length make 4. The name
    // itself is not counted. Sync complete goes through withSynchronisingIcon instead of
    // buildAndHandle.
    SC_DispatchTable::addEntries({
        {Code::Support, 4, "logged-on user", 4, &Table::buildAndHandle<SC_LoggedOnUserInformationPagePkt>},
        {Code::Support, LkFunctionCode::HighPriorityStatuses, "high-priority statuses", 5,
         &Table::buildAndHandle<SC_HighPriorityStatusesAndCountsPkt>},
        {Code::Support, 7, "data signature request", 8, &Table::buildAndHandle<SC_DataSignatureReqPkt>},
        {Code::Support, 9, "sync page status update", 7, &Table::buildAndHandle<SC_SyncPageStausUpdatePkt>},
        {Code::Support, LkFunctionCode::SyncPageDataUpdate, "sync page data update", 8,
         &Table::buildAndHandle<SC_SyncPageDataUpdatePkt>},
        {Code::Support, 15, "clear panel data", 2, &Table::buildAndHandle<SC_ClearPanelDataPkt>},
        {Code::Support, 16, "signature transfer request", 2, &Table::buildAndHandle<SC_SignatureTransferReqPkt>},
        {Code::Support, 24, "sync complete", 2, &Table::withSynchronisingIcon<SC_SyncCompletePkt, false>},
    });
}
