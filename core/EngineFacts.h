#pragma once

#include "core/TESKEnumHolder.h"

// The few facts of the engine state and of the log-on that the floors below
// the screens' services read: how the front end is configured and
// connected, whether a fire is active, and who is logged on. The session
// installs its own as soon as its state exists; until then (and in a test of
// a lower floor alone) these defaults answer: an Ethernet front end that is
// not on the front-panel bus, no fire, nobody logged on.
class EngineFacts
{
public:
    // Never null.
    static const EngineFacts *installed();
    // Not owned; null restores the defaults.
    static void install(const EngineFacts *facts);

    virtual ~EngineFacts();

    // 0 and 1 Ethernet, 2 and 3 a repeater on the front-panel bus.
    virtual int guiMode() const;
    virtual bool isE30Connected() const;
    virtual bool isFireActive() const;
    virtual TESKEnumHolder::AccessLevelTESK accessLevel() const;
    // A logged-on user at the given permission level or above.
    virtual bool hasPermission(int level) const;
    // The engineer switched this front end's buzzer off.
    virtual bool isBuzzerDisabled() const;

    // The panel's key switch reaches the controller: as configured, and
    // never on a bus repeater.
    bool isKeyswitchAccessEnabled() const;
};
