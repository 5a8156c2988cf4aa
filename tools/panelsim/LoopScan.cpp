/*
 * Builds the result of a loop scan from console arguments or from the configured points, and
 * prints it on one line. Parsing handles each argument as a name and a value, and whatever fits no
 * known form ends at a single error exit. State and time may stand alone; the sides are then
 * filled from the configuration.
 */
#include "LoopScan.h"

#include "AddressList.h"

namespace {

constexpr quint8 LoopKind = 12;
constexpr const char *ScanNames[LoopScan::Scans] = {"both", "left", "right"};

bool parseNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && value >= low && value <= high;
}

quint8 countOf(const QBitArray &addresses)
{
    return quint8(qMin(addresses.count(true), 255));
}

} // namespace

LoopScan LoopScan::allConfigured(const SitePanel &panel, quint8 loop, quint32 time)
{
    LoopScan scan;
    scan.time = time;
    Side &both = scan.sides[Both];
    both.reported = true;
    for (const SiteChannel &channel : panel.channels) {
        if (channel.kind != LoopKind || channel.number != 0 || channel.address != loop)
            continue;
        for (const SitePoint &point : channel.points) {
            // Points from 254 up have no bit in the array and are left out of the count too.
            if (point.point < Addresses)
                both.responders.setBit(point.point);
        }
    }
    both.count = countOf(both.responders);
    return scan;
}

std::optional<LoopScan> LoopScan::parse(const QStringList &arguments, const SitePanel &panel, quint8 loop, quint32 now,
                                        QString *error)
{
    LoopScan scan;
    scan.time = now;
    bool anyScan = false;
    for (const QString &argument : arguments) {
        // Without an equals sign this is -1, and at 0 the name is empty; the "equals > 0" tests
        // turn both away.
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString name = argument.left(equals);
        const QString value = argument.mid(equals + 1);
        int number = 0;
        if (equals > 0 && name == QLatin1String("state") && parseNumber(value, Ok, FirmwareIncompatible, number)) {
            scan.state = quint8(number);
            continue;
        }
        if (equals > 0 && name == QLatin1String("time")) {
            bool ok = false;
            scan.time = value.toUInt(&ok, 10);
            // A bad time, like a state outside 1 to 6, falls through to the scan names, matches
            // none of them and is reported as a bad argument.
            if (ok)
                continue;
        }
        int side = 0;
        while (side < Scans && name != QLatin1String(ScanNames[side]))
            ++side;
        const QStringList parts = value.split(QLatin1Char(':'));
        const std::optional<QBitArray> responders =
            equals > 0 && side < Scans && parts.size() <= 2 ? parseAddressList(parts.first(), Addresses) : std::nullopt;
        if (!responders || (parts.size() == 2 && !parseNumber(parts.last(), 0, 255, number))) {
            *error = QStringLiteral("bad loop scan argument: %1").arg(argument);
            return std::nullopt;
        }
        // A given count overrides the list: "left=1-5,9:4" marks six responders but reports 4, and
        // without ":4" it reports 6. Naming a side twice keeps the later one.
        Side &scanned = scan.sides[size_t(side)];
        scanned.reported = true;
        scanned.responders = *responders;
        scanned.count = parts.size() == 2 ? quint8(number) : countOf(*responders);
        anyScan = true;
    }
    // Just the sides are taken over, so a state given alone survives.
    if (!anyScan)
        scan.sides = allConfigured(panel, loop, scan.time).sides;
    return scan;
}

QString LoopScan::describe() const
{
    QStringList parts;
    // A dash marks a side that was not reported, as distinct from one reported with a count of 0.
    for (int side = 0; side < Scans; ++side)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(ScanNames[side]),
                                             sides[size_t(side)].reported ? QString::number(sides[size_t(side)].count)
                                                                          : QStringLiteral("-"));
    parts << QStringLiteral("state=%1").arg(state) << QStringLiteral("time=%1").arg(time);
    return parts.join(QLatin1Char(' '));
}
