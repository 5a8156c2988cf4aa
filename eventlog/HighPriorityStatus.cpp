/*
 * Passes the registering and the lookup of the status object on to InstalledHook, instantiated for
 * this class.
 */
#include "eventlog/HighPriorityStatus.h"

#include "core/InstalledHook.h"

namespace EventLog {

void HighPriorityStatus::install(HighPriorityStatus *status)
{
    InstalledHook<HighPriorityStatus>::install(status);
}

HighPriorityStatus *HighPriorityStatus::installed()
{
    return InstalledHook<HighPriorityStatus>::installed();
}

} // namespace EventLog
