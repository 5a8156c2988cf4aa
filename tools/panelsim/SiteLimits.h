#pragma once

#include <QString>

// What the link carries of a site. The engine drops what lies beyond
// without a word: every point name of a panel once one of its loops runs
// past point 250, a configured point whose zone passes 240, a loop that
// header layout 0 cannot name. So the emulator builds and grows no site
// beyond these, and says which limit a refused one breaks.
namespace SiteLimits {

// Panel numbers run 0 to 99.
constexpr int Panels = 100;
// Header layout 0, the one the emulator starts in, names loops 1 to 10 only.
constexpr int Loops = 10;
// A point's number on its channel runs 0 to 250.
constexpr int HighestPoint = 250;
// A configured point's zone runs 0 to 240.
constexpr int HighestZone = 240;

// Empty when a generated site of these dimensions is carried whole, its
// panels numbered from 0 and its points from 1; otherwise the sentence
// that names the dimension and its limit.
QString sizeBeyond(int panels, int loops, int points);
// The same for the run of count points from first on.
QString pointRunBeyond(int first, int count);
// The same for a configured point's zone.
QString zoneBeyond(int zone);

} // namespace SiteLimits
