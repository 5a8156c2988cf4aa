/*
 * Passes a read on to the function handed in at install, or answers with default values while
 * there is none.
 */
#include "listscreens/StoredGuiConfiguration.h"

#include "core/InstalledHook.h"

#include <utility>

void StoredGuiConfiguration::install(Read read)
{
    InstalledHook<StoredGuiConfiguration, Read>::install(std::move(read));
}

StoredGuiConfiguration::Values StoredGuiConfiguration::read()
{
    const Read &installed = InstalledHook<StoredGuiConfiguration, Read>::installed();
    return installed ? installed() : Values();
}
