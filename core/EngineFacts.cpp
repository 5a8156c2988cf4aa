/*
 * Serves engine facts through one replaceable object: installed() returns what install() put into
 * the shared slot, or else a default instance of the base class, whose virtual functions give the
 * fallback answers.
 */
#include "core/EngineFacts.h"

#include "core/InstalledHook.h"
#include "core/TeskGlobalConfig.h"

namespace {

const EngineFacts *defaults()
{
    // Built on first use, so it does not depend on the initialisation order of other files.
    static const EngineFacts facts;
    return &facts;
}

} // namespace

const EngineFacts *EngineFacts::installed()
{
    return InstalledHook<const EngineFacts>::installedOr(defaults());
}

void EngineFacts::install(const EngineFacts *facts)
{
    InstalledHook<const EngineFacts>::install(facts);
}

EngineFacts::~EngineFacts() = default;

int EngineFacts::guiMode() const
{
    return 0;
}

bool EngineFacts::isE30Connected() const
{
    return false;
}

bool EngineFacts::isFireActive() const
{
    return false;
}

TESKEnumHolder::AccessLevelTESK EngineFacts::accessLevel() const
{
    return TESKEnumHolder::EN54_NOT_LOGGED_IN;
}

bool EngineFacts::hasPermission(int) const
{
    return false;
}

bool EngineFacts::isBuzzerDisabled() const
{
    return false;
}

bool EngineFacts::isKeyswitchAccessEnabled() const
{
    // guiMode() is virtual, so an installed object's mode decides. Modes 2 and 3 answer false
    // without asking the configuration.
    return guiMode() <= 1 && TeskGlobalConfig::instance()->isKeyswitchEnabled();
}
