#pragma once

#include <QString>

// A number written with leading zeros to a fixed width, the way the panel
// shows addresses and counters ("007").
inline QString zeroPadded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
