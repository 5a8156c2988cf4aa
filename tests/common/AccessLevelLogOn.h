#pragma once

#include "core/TeskGlobalConfig.h"
#include "session/Security.h"

// Puts Security at an access level and user level as the panel would:
// access level 1 nobody, 2 the key switch turned, 3 and above a user of the
// level logged on (levels 11 and above log on at 4).
inline void logOnAtLevels(int accessLevel, int userLevel)
{
    constexpr quint8 NoUser = 255;
    constexpr quint8 SomeUser = 5;
    const bool keyIn = accessLevel == 2;
    TeskGlobalConfig::instance()->setKeyswitchEnabled(keyIn);
    Security::instance()->keyswitchUpdateSlot(keyIn);
    Security::instance()->permissionsUpdate(accessLevel <= 2 ? NoUser : SomeUser, quint8(userLevel));
}
