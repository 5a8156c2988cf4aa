/*
 * Turns a constant table of page handlers into registrations with a SyncClient. Each row holds a
 * function that yields the handler, so the table is built at compile time and registerWith fetches
 * the handler objects as it walks the rows. A row without a page list goes in under the handler's
 * own id; a row with one registers the same handler once per listed id.
 */
#include "paneldata/SC_PageHandlerTable.h"

#include "core/PointDataMapsConfiguration.h"
#include "link/SyncClient.h"
#include "paneldata/SC_PageHandlers.h"
#include "paneldata/sync/SC_SyncDispatchRows.h"

#include <array>
#include <cstddef>

namespace {

struct Row
{
    SC_PacketHandler *(*handler)();
    // Null for a handler registered under its own page id.
    const int *pages;
    // Length of the pages list; the 1 in an ownPage row is not read, because registerWith tests
    // pages first.
    std::size_t pageCount;
    // The point maps learn these pages too, in the order the rows give them.
    bool pointMapPages;
};

template <typename Handler> constexpr Row ownPage()
{
    return {&Handler::handler, nullptr, 1, false};
}

// Keeps a pointer into the array and copies nothing, so the array must have static storage for the
// row to be a constant.
template <typename Handler, std::size_t Count> constexpr Row sharedPages(const std::array<int, Count> &pages)
{
    return {&Handler::handler, pages.data(), Count, false};
}

template <typename Handler, std::size_t Count> constexpr Row pointMapPages(const std::array<int, Count> &pages)
{
    return {&Handler::handler, pages.data(), Count, true};
}

// Row order matters for the point maps: the ids of NPPointMapPages reach them before those of
// PPointDataMapPages.
constexpr Row Rows[] = {
    ownPage<sc_SiteConfigurationFingerprint_Page>(),
    ownPage<sc_PanelStatusCounts_Page>(),
    ownPage<sc_WalkTestSummary_Page>(),
    ownPage<sc_GlobalConfigDetails>(),
    ownPage<sc_TemporaryPatchData_Page>(),
    ownPage<sc_PanelConfigurationDetails_Page>(),
    ownPage<sc_PointCoreConfiguration_Page>(),
    ownPage<sc_NPForcedPointsCountPage>(),
    ownPage<sc_LoopDriverConfiguration_Page>(),
    ownPage<sc_PanelZoneNames_Page>(),
    ownPage<sc_PanelPointNames_Page>(),
    ownPage<sc_PointDeviceTags_Page>(),
    ownPage<sc_PointDeviceDescriptions_Page>(),
    ownPage<sc_InformationTextMessages_Page>(),
    ownPage<sc_EventNames_Page>(),
    ownPage<sc_PanelPointRegionNames_PacketHandler>(),
    ownPage<sc_logicalzoneconfiguration_Page>(),
    ownPage<sc_LKNetworkConfiguration_Page>(),
    ownPage<sc_CommsNodeConfig_page>(),
    ownPage<sc_LKNetNode_Page>(),
    ownPage<sc_DeviceTypeAttributes_Page>(),
    ownPage<sc_DeviceUsesTable_page>(),
    ownPage<sc_IRModeSummarySyncPage_PacketHandler>(),
    ownPage<sc_CommissioningPage_PacketHandler>(),
    ownPage<sc_ServiceToolStatus_Page>(),
    ownPage<sc_PanelValues_Page>(),
    ownPage<sc_LoopStatusValues_Page>(),
    ownPage<sc_LoopPointCountersSnapshot_Page>(),
    ownPage<sc_EquipmentSoftwareVersions_Page>(),
    pointMapPages<sc_NPPointMaps>(SC_SyncPageIDS::NPPointMapPages),
    pointMapPages<sc_PPointDataMaps_Page>(SC_SyncPageIDS::PPointDataMapPages),
    sharedPages<sc_PPanelZoneMaps_Page>(SC_SyncPageIDS::PanelZoneMapPages),
};

} // namespace

void SC_PageHandlerTable::registerWith(SyncClient *client)
{
    SC_SyncDispatchRows::addToDispatchTable();
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    for (const Row &row : Rows) {
        SC_PacketHandler *const handler = row.handler();
        if (!row.pages) {
            client->registerPacketHandler(handler);
            continue;
        }
        for (std::size_t i = 0; i < row.pageCount; ++i) {
            // The id is passed explicitly because the handler itself carries just one, its PageId
            // template argument.
            client->registerPacketHandlerAs(row.pages[i], handler);
            if (row.pointMapPages)
                maps->addMapPage(row.pages[i]);
        }
    }
}
