#pragma once

#include <QString>

class AUK_10014;

// What the loop scan screens share: their header, their counter title and
// the captions of the four lists.
namespace LoopScanScreens {

enum List : int { All = 0, Responding = 1, NotResponding = 2, Isolators = 3 };
inline constexpr int ListCount = 4;
inline constexpr int ButtonSpacing = 64;
inline constexpr int DirectionBoth = 3;

void setHeader(AUK_10014 *screen);
QString counterTitle(quint8 panel, quint8 loop);
// The counter caption of a list; empty for another number.
QString listCaption(int list);

} // namespace LoopScanScreens
