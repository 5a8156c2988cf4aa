#pragma once

// The item-data roles of the zone count rows (zones in fire, in fault, with
// disabled points); the zone delegate and the zone report read them.
namespace ZoneCountRoles {

enum Role : int {
    MarkedRole = 32,
    ZoneLabelRole = 34,
    TotalPointsRole = 97,
    CountRole = 98,
    // The count again, under the role the zone report asks for per list.
    FireCountRole = 119,
    FaultCountRole = 120,
    DisablementCountRole = 121,
    ZoneRole = 147,
};

inline bool isCountRole(int role)
{
    return role == FireCountRole || role == FaultCountRole || role == DisablementCountRole;
}

} // namespace ZoneCountRoles
