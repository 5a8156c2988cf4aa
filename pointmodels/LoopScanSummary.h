#pragma once

#include <QVector>

// What the loop status screen counts of a loop and hands to the loop scan
// detail: its configured real physical points, the devices each scan (both
// ends, left, right) found, and its isolators.
struct LoopScanSummary
{
    quint8 configuredPoints = 0;
    QVector<quint8> responseCounts;
    quint8 isolators = 0;
};
