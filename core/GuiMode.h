#pragma once

// How the front end reaches the controller, as the stored GUI configuration
// and the engine state number it.
namespace GuiMode {
inline constexpr int Ethernet = 0;
inline constexpr int EthernetWithBackup = 1;
// A repeater on the front-panel bus.
inline constexpr int RbusRepeater = 2;
} // namespace GuiMode
