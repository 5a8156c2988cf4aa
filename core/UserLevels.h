#pragma once

// The logged-on user's permission level as the controller reports it (0 when
// nobody is logged on); screens compare it with the level a feature needs.
namespace UserLevels {

// Lower levels in a permissions update are a log-off.
inline constexpr int FirstLogonLevel = 2;
// Levels 2 to 10 are operators, 11 and above engineers.
inline constexpr int LastOperatorLevel = 10;
inline constexpr int FirstEngineerLevel = 11;
// The one engineer level whose inactivity log-out time is configured.
inline constexpr int ConfiguredLogoutLevel = 14;

} // namespace UserLevels
