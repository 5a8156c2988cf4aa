#pragma once

#include "core/EngineFacts.h"

class Security;
class SystemState;

// The engine state and the log-on as the floors below the session read
// them. The engine state and the security install it, and announce their
// changes through it, as they come into being, so a lower floor follows the
// live session whoever made it; while either is missing its facts read as
// the defaults.
class SessionFacts final : public EngineFacts
{
public:
    static void announce(SystemState *state);
    static void announce(Security *security);

    int guiMode() const override;
    bool isE30Connected() const override;
    bool isFireActive() const override;
    TESKEnumHolder::AccessLevelTESK accessLevel() const override;
    bool hasPermission(int level) const override;
    bool isBuzzerDisabled() const override;

private:
    static void install();
};
