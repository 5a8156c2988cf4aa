/*
 * Passes the one installed environment to and from InstalledHook, which holds it for all callers.
 */
#include "reports/ReportEnvironment.h"

#include "core/InstalledHook.h"

ReportEnvironment *ReportEnvironment::installed()
{
    return InstalledHook<ReportEnvironment>::installed();
}

void ReportEnvironment::install(ReportEnvironment *environment)
{
    InstalledHook<ReportEnvironment>::install(environment);
}
