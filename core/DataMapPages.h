#pragma once

// The point map pages the data-map filters read: disabled points, and the
// force maps by direction and force type.
namespace DataMapPages {

inline constexpr int Disabled = 14;
inline constexpr int OutputsForcedOn = 137;
inline constexpr int OutputsForcedOff = 138;
inline constexpr int InputsForcedOn = 140;
inline constexpr int InputsForcedOff = 141;
inline constexpr int OutputsPulse1 = 142;
inline constexpr int OutputsPulse2 = 143;
inline constexpr int DisabledForced = 145;
// The points in fire, and the loops' hardware isolators.
inline constexpr int FirePoints = 32;
inline constexpr int Isolators = 33;

} // namespace DataMapPages
