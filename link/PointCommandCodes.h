#pragma once

// The codes that the force and disable commands carry to the controller, and
// the point directions they are chosen by.
namespace PointCommandCodes {

// The action of a force command.
inline constexpr int Unforce = 0;
inline constexpr int ForceOn = 1;
inline constexpr int ForceOff = 2;

// The action of a disable command.
inline constexpr int Enable = 0;
inline constexpr int Disable = 1;

// The points a force or disable selection acts on.
inline constexpr int Inputs = 1;
inline constexpr int Outputs = 2;

} // namespace PointCommandCodes
