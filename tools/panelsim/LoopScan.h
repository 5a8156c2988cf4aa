#pragma once

#include "SiteConfiguration.h"

#include <QBitArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A loop scan as the controller reports it (page 29): which device
// addresses answered when the loop was driven from both ends, from its left
// end and from its right end, the count each scan reports, the loop's state
// and the time of the scan in panel seconds.
struct LoopScan
{
    enum Scan : int { Both = 0, Left = 1, Right = 2 };
    static constexpr int Scans = 3;
    // The page carries one flag per address for addresses 0 to 253.
    static constexpr int Addresses = 254;
    enum State : quint8 { Ok = 1, OpenCircuit, ShortCircuit, Shutdown, NoResponse, FirmwareIncompatible };

    struct Side
    {
        // A scan not reported leaves what the engine holds of it.
        bool reported = false;
        QBitArray responders = QBitArray(Addresses);
        // Sent as one byte; 0 sends nothing of the scan.
        quint8 count = 0;
    };

    std::array<Side, Scans> sides;
    quint8 state = Ok;
    quint32 time = 0;

    // Every configured point of the loop answered from both ends.
    static LoopScan allConfigured(const SitePanel &panel, quint8 loop, quint32 time);
    // The scan of "both=", "left=" and "right=" arguments, each a list of
    // addresses ("1-5,9" or "none") with an optional ":<count>" (the number
    // of addresses when left out), "state=<1-6>" and "time=<panel seconds>";
    // without a scan argument every configured point answered from both
    // ends. Empty, with the fault in error, for anything else.
    static std::optional<LoopScan> parse(const QStringList &arguments, const SitePanel &panel, quint8 loop, quint32 now,
                                         QString *error);
    // "both=<count> left=- right=<count> state=<s> time=<t>".
    QString describe() const;
};
