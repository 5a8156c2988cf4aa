/*
 * Hands out the installed model, or a shared default object whose neutral answers spare callers a
 * null test.
 */
#include "paneldata/PrintableAddressModel.h"

#include "core/InstalledHook.h"

PrintableAddressModel *PrintableAddressModel::installed()
{
    // Built on the first call to installed(); the virtuals below supply its answers until a model
    // is installed or after null is.
    static PrintableAddressModel defaults;
    return InstalledHook<PrintableAddressModel>::installedOr(&defaults);
}

void PrintableAddressModel::install(PrintableAddressModel *panelModel)
{
    InstalledHook<PrintableAddressModel>::install(panelModel);
}

PrintableAddressModel::~PrintableAddressModel() = default;

bool PrintableAddressModel::isTemplate1() const
{
    return false;
}

int PrintableAddressModel::networkRoleOf(TC::panel_t) const
{
    return 0;
}

quint16 PrintableAddressModel::logicalZoneNumber(TC::panel_t, TC::zone_t) const
{
    return 0;
}

QString PrintableAddressModel::zoneName(TC::panel_t, TC::zone_t, int)
{
    return {};
}
