#pragma once

// The text ids of the keys the popups offer, shared by every popup.
inline constexpr int CancelPopupKeyId = 3;
inline constexpr int ClosePopupKeyId = 4;
inline constexpr int ConfirmPopupKeyId = 5;
inline constexpr int OkPopupKeyId = 10;
