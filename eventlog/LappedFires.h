#pragma once

#include <QtGlobal>

// The window's fires whose row of the log another event under their number
// took since: the log keeps one lap of numbers, the window every fire that
// stands. Of two alike a lap apart, the later is the log's and the earlier
// lapped. The event lists read them from a temporary table of their own
// beside the log's rows; finding them passes over every fire, so the table
// is made again only once the log has changed since it was made.
namespace EventLog::LappedFires {

// Its columns: the fire's time, its key in the lists' order and its place
// among the window's fires. Named plainly, it is found as well where a copy
// of the log (LogSnapshot) keeps it in a database of its own.
inline constexpr char table[] = "LappedFires";
// A lapped fire's key is its place less this: below the key of every row of
// the log (its number, shifted by a lap at most), falling with the place.
inline constexpr qint64 KeyBase = qint64(1) << 62;

// False, with a warning, when the table could not be made.
bool refresh();

} // namespace EventLog::LappedFires
