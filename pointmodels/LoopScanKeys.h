#pragma once

#include <QString>

// Where the loop scan snapshot page leaves each loop's last scan in the
// state store: per scan (both ends, left end, right end) a text with one
// character per device address, not '0' where the device answered, and
// the count of answers; and the loop's record of "kind|scan time|state".
namespace LoopScanKeys {

inline constexpr int Bucket = 29;
inline constexpr int ScanCount = 3;
enum Scan : int { Both = 0, Left = 1, Right = 2 };

inline QLatin1String scanName(int scan)
{
    switch (scan) {
    case Left:
        return QLatin1String("left");
    case Right:
        return QLatin1String("right");
    default:
        return QLatin1String("both");
    }
}

inline QString responsesKey(int scan, quint8 panel, quint8 loop)
{
    return QStringLiteral("%3|%1|%2").arg(panel).arg(loop).arg(scanName(scan));
}

inline QString countKey(int scan, quint8 panel, quint8 loop)
{
    return QStringLiteral("%3responses|%1|%2").arg(panel).arg(loop).arg(scanName(scan));
}

inline QString loopRecordKey(quint8 panel, quint8 loop)
{
    return QStringLiteral("pld|%1|%2").arg(panel).arg(loop);
}

} // namespace LoopScanKeys
