#pragma once

#include "SerialNumberScript.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <array>

// The slowly changing state the controller keeps per panel (its status
// counts, page 5) and the network's high-priority statuses.
struct SitePanelStatus
{
    static constexpr int Counts = 18;
    // The counts in the order of the page.
    static const std::array<const char *, Counts> &countNames();
    // -1 for a name that is not a count.
    static int countIndex(const QString &name);
    // A count as the page's 16 bits carry it: more than they hold is held at
    // their largest, never wrapped to a small number that would tell the
    // engine that next to nothing stands; less than none is none.
    static quint16 saturated(qint64 count);

    quint8 panel = 0;
    std::array<quint16, Counts> counts{};
    // Bit 0 test equipment, bit 1 down inhibit.
    quint8 statusBits = 0;
    // 0 low, 1 OK, 2 not present; another value: not known.
    static constexpr quint8 BatteryLow = 0;
    static constexpr quint8 BatteryOk = 1;
    static constexpr quint8 BatteryNotPresent = 2;
    static constexpr quint8 BatteryUnknown = 255;
    quint8 batteryStatus = BatteryUnknown;
    // Bit 1 day disablement.
    quint16 dayFlags = 0;
    // 253: no walk-test node selected.
    quint8 walkTestNode = 253;
};

struct SiteStatus
{
    static constexpr quint8 TotalsPanel = 254;
    static constexpr quint16 FireBit = 0x0001;
    static constexpr quint16 SoundersSilencedBit = 1u << 6;
    static constexpr quint16 SoundersOffBit = 1u << 7;
    // Of the status flags: sounders sound.
    static constexpr quint8 SoundersActiveFlag = 1u << 3;

    QVector<SitePanelStatus> panels;
    quint16 statusWord = 0;
    quint8 statusFlags = 0;
    // Panels of the network that do not answer this panel.
    QSet<quint8> silentPanels;
    SerialNumberScript serialNumbers;
    // Configured loop devices that do not answer, by deviceKey().
    QSet<quint32> silentDevices;

    static quint32 deviceKey(quint8 panel, quint8 loop, quint8 address)
    {
        return quint32(panel) << 16 | quint32(loop) << 8 | address;
    }

    SitePanelStatus *panel(quint8 number);
    const SitePanelStatus *panel(quint8 number) const;
    quint16 count(quint8 panel, const char *name) const;
    // Panel 254 carries the sum of the others' counts, saturated, and the
    // worst of their batteries: low before not present before OK.
    void updateTotals();

    // A panel status per configured panel, with a few faults and
    // disablements, and the totals.
    static SiteStatus demo(const QVector<quint8> &panels);
};
