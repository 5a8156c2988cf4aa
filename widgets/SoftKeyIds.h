#pragma once

// The text ids of the soft keys the screens put on their lozenge bars. One
// table for every screen, so a key reads the same wherever it appears.
inline constexpr int AcceptKey = 1;
inline constexpr int CloseKey = 4;
inline constexpr int DisableKey = 13;
inline constexpr int DisableOnKey = 15;
inline constexpr int EnableKey = 17;
inline constexpr int ListViewKey = 27;
inline constexpr int ModifyKey = 32;
inline constexpr int PrintKey = 37;
inline constexpr int SaveKey = 41;
inline constexpr int StartKey = 50;
inline constexpr int SummaryViewKey = 53;
inline constexpr int UnforceKey = 54;
inline constexpr int ViewKey = 58;
inline constexpr int ViewStatusKey = 59;
