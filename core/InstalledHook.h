#pragma once

#include <utility>

// The one slot through which app/ hands a lower floor what lives above it: an
// implementation of an interface the lower floor declares (Hook is a pointer,
// not owned) or a function (Hook is a std::function). Owner names the slot,
// so two hooks of one type never share it. An empty slot is the lower floor's
// own business: each owner says what its callers get until app/ installs.
template <typename Owner, typename Hook = Owner *> class InstalledHook final
{
public:
    // An empty hook (null, or an empty function) empties the slot.
    static void install(Hook hook) { slot() = std::move(hook); }

    // Empty until installed.
    static const Hook &installed() { return slot(); }

    // The installed hook, else the fallback.
    static Hook installedOr(Hook fallback) { return slot() ? slot() : std::move(fallback); }

private:
    static Hook &slot()
    {
        static Hook hook{};
        return hook;
    }
};
