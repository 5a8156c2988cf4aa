/*
 * Filters page changes down to three point pages and, if changes are staged, pushes a notice and
 * clears the staged list.
 */
#include "screens/commissioning/PointConfigurationChange.h"

#include "paneldata/CachedModifiedPoints.h"
#include "screens/popups/AUK_40031.h"
#include "session/PageStack.h"

namespace {

constexpr int ConfigurationChangedKind = 11;

// A change to a page not named here leaves the staged changes alone.
bool isPointConfigurationPage(SC_SyncPageIDS::eSyncPageInformationIDs pageId)
{
    return pageId == SC_SyncPageIDS::ePointCoreConfiguration || pageId == SC_SyncPageIDS::ePointDeviceTags
           || pageId == SC_SyncPageIDS::ePointDeviceDescriptions;
}

} // namespace

bool dropStagedPointChanges(SC_SyncPageIDS::eSyncPageInformationIDs pageId, QWidget *noticeParent)
{
    // Without staged changes there is no notice. So when several point pages change in a row, the
    // first clears the list and the later ones pass silently.
    if (CachedModifiedPoints::stagedCount() == 0 || !isPointConfigurationPage(pageId))
        return false;
    PageStack::instance()->push(new AUK_40031(ConfigurationChangedKind, false, noticeParent));
    CachedModifiedPoints::instance()->clearCachedList();
    return true;
}
