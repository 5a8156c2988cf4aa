#pragma once

#include <QString>

// The loop's state after its last scan, and the time of that scan; both
// empty while the loop has no scan record.
QString loopStateText(quint8 panel, quint8 loop);
QString loopScanTimeText(quint8 panel, quint8 loop);
