#pragma once

// The ids by which pages and popups pick a text from their frames' tables,
// named here where more than one screen picks the same text.
namespace TextIds {

// The page header's titles (AUK_90001::setTitleById).
namespace HeaderTitle {
inline constexpr int EventLog = 8;
inline constexpr int Serialisation = 27;
inline constexpr int WalkTest = 45;
inline constexpr int SaltmarshNetwork = 50;
inline constexpr int PanelNetwork = 56;
inline constexpr int Disablements = 61;
inline constexpr int Force = 62;
} // namespace HeaderTitle

// The wide popup titles (AUK_20001, and the number keypad's).
namespace PopupTitle {
inline constexpr int Login = 1;
inline constexpr int MoveToZone = 4;
} // namespace PopupTitle

// The soft keys of the lozenge bars.
namespace SoftKey {
inline constexpr int Calibrate = 7;
inline constexpr int Clear = 9;
inline constexpr int Refresh = 38;
inline constexpr int Scan = 42;
inline constexpr int UntestedFailed = 55;
} // namespace SoftKey

// The menu pages' icon buttons.
namespace IconButton {
inline constexpr int Status = 63;
} // namespace IconButton

// The popups' buttons.
namespace PopupKey {
inline constexpr int Cancel = 3;
inline constexpr int Enable = 8;
} // namespace PopupKey

} // namespace TextIds
