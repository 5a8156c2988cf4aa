/*
 * Keeps the status counts of the panels and derives the totals entry from them. Counts are
 * addressed by name through countIndex(), whose result is the position in both countNames() and
 * the counts array. The totals are an ordinary entry of the same list under the number
 * TotalsPanel, and they follow a changed count only when updateTotals() is called.
 */
#include "SiteStatus.h"

#include <algorithm>
#include <iterator>
#include <limits>

const std::array<const char *, SitePanelStatus::Counts> &SitePanelStatus::countNames()
{
    // The position of a name is the position of its count on the page, so reordering the names
    // moves the values. The odd spellings are the keys countIndex() compares exactly, case
    // included.
    static const std::array<const char *, Counts> names{
        "disablements",      "fireAlrms",  "faults",    "dsbldSndrO/Ps", "dsbldNonSndrsO/P", "fullyDsbldFireZns",
        "prtlyDsbldFireZns", "alarmWrngs", "actvCtrls", "thirdCounter",  "loopDrMntrs",      "devsNrlyDrty",
        "devsDrty",          "unrdyDevs",  "pntsOnTst", "coDevsNrlyOld", "coDevsOld",        "pnlEntrdAlrm"};
    return names;
}

int SitePanelStatus::countIndex(const QString &name)
{
    const auto &names = countNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return int(i);
    }
    return -1;
}

quint16 SitePanelStatus::saturated(qint64 count)
{
    // 70000 becomes 65535 and -3 becomes 0.
    return quint16(qBound<qint64>(0, count, std::numeric_limits<quint16>::max()));
}

SitePanelStatus *SiteStatus::panel(quint8 number)
{
    return const_cast<SitePanelStatus *>(qAsConst(*this).panel(number));
}

const SitePanelStatus *SiteStatus::panel(quint8 number) const
{
    for (const SitePanelStatus &status : panels) {
        if (status.panel == number)
            return &status;
    }
    return nullptr;
}

// 0 for a panel or count the site does not have.
quint16 SiteStatus::count(quint8 number, const char *name) const
{
    const SitePanelStatus *status = panel(number);
    const int index = SitePanelStatus::countIndex(QLatin1String(name));
    return status && index >= 0 ? status->counts[size_t(index)] : 0;
}

void SiteStatus::updateTotals()
{
    // Without a totals entry there is nothing to fill, and none is added here.
    SitePanelStatus *totals = panel(TotalsPanel);
    if (!totals)
        return;
    // The batteries by how much they need an engineer, the worst first.
    static constexpr quint8 batteryOrder[] = {SitePanelStatus::BatteryLow, SitePanelStatus::BatteryNotPresent,
                                              SitePanelStatus::BatteryOk};
    // Points at the worst state found so far; the end of the table means that no panel gave a
    // known one.
    const quint8 *worstBattery = std::end(batteryOrder);
    // Up to 99 panels of 16-bit counts: wide enough for any of their sums.
    std::array<qint64, SitePanelStatus::Counts> sums{};
    for (const SitePanelStatus &status : qAsConst(panels)) {
        // The old totals are left out, or each call would add them to the new sums.
        if (status.panel == TotalsPanel)
            continue;
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += status.counts[i];
        // Searches only the states worse than the present one; when none matches, find returns
        // worstBattery itself and nothing changes. After OK (position 2), a low battery moves it
        // to position 0, and later panels can no longer change it. An unknown battery never
        // counts.
        worstBattery = std::min(worstBattery, std::find(std::begin(batteryOrder), worstBattery, status.batteryStatus));
    }
    std::transform(sums.cbegin(), sums.cend(), totals->counts.begin(), &SitePanelStatus::saturated);
    totals->batteryStatus = worstBattery == std::end(batteryOrder) ? SitePanelStatus::BatteryUnknown : *worstBattery;
}

SiteStatus SiteStatus::demo(const QVector<quint8> &panels)
{
    SiteStatus site;
    for (quint8 number : panels) {
        SitePanelStatus status;
        status.panel = number;
        // The index is used unchecked, so the name must be one of countNames().
        status.counts[size_t(SitePanelStatus::countIndex(QStringLiteral("faults")))] = number;
        status.counts[size_t(SitePanelStatus::countIndex(QStringLiteral("disablements")))] = 1;
        status.batteryStatus = SitePanelStatus::BatteryOk;
        site.panels.append(status);
    }
    SitePanelStatus totals;
    totals.panel = TotalsPanel;
    // The entry must be in the list before updateTotals() looks for it. Panels 1, 2 and 3 give
    // totals of 6 faults, 3 disablements and battery OK.
    site.panels.append(totals);
    site.updateTotals();
    return site;
}
