#include "FireSeedPlan.h"

#include "DemoSitePoint.h"
#include "Site.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr quint8 ThisPanel = 1;
// A panel reports every standing fault again at its reset: a few hundred
// at most keep the resets quick.
constexpr int MostStandingFaults = 600;
// Missed while the link or the engine is down, at most: past the numbers'
// wrap, with room for a lap whose reset lies below an earlier one's.
constexpr int MostMissed = 70000;
// The log's numbers run 1 to 65535, then 0 on.
constexpr qint64 Numbers = 65536;
// What a sanitized engine on a busy machine takes: for a step's settling
// and reading of the screen and the panel front, for a start to where it
// listens, for each live event, and for a copy of the controller's log, per
// event and once.
constexpr double StepSeconds = 1.5;
constexpr double EngineStartSeconds = 8.0;
constexpr double LiveEventSeconds = 0.001;
constexpr double CopySeconds = 1.5;
constexpr double CopyEventsPerSecond = 1500.0;
// A patient controller is mostly quiet on a new connection until its
// copy has ended, a hasty one mostly sends a live event right behind it.
constexpr double Likelier = 5.0;
// Early holds come within the log's first thousand events, before the
// copy has brought what the engine missed of a long log.
constexpr int EarlyHoldEvents = 1000;
// After a flood past the numbers the engine mostly stays away a few steps
// more, so that a reset and fires of the next lap come before it hears
// again.
constexpr int AwayAfterABigFlood = 4;
constexpr double WhileAway = 0.2;
// The controller sends again at most this many of its latest events, back
// to this panel's last reset when it lies so near, or else a few.
constexpr int MostResent = 400;
constexpr int FewResent = 20;
// A fire followed by more events than the engine's table keeps, and a
// little more.
constexpr int TableRows = 10000;
constexpr int PastTheTable = 2000;
// What a busy controller sends while the engine asks for its copy.
constexpr int BusyEvents = 3000;
// The zone a fire's record names when it names none.
constexpr int NoZone = 254;
// Missed before a reconnection whose first events sent again are the
// latest two: the first of them does not follow what the engine had, so
// the engine asks for its copy at once; the latest two are restorals, no
// fire a fresh engine would name before its first copy.
constexpr int MissedBeforeTheLatestTwo = 4;
// A gap that lands a little behind this panel's last reset, a lap on.
constexpr int LeastBehind = 300;
constexpr int MostBehind = 3000;

} // namespace

FireSeedPlan::FireSeedPlan(quint32 seed)
    : m_random(seed)
    , m_character([this] {
        Character character;
        character.steadyEngine = m_random.bounded(2) == 0;
        character.earlyHolds = m_random.bounded(2) == 0;
        character.patient = m_random.bounded(2) == 0;
        return character;
    }())
    , m_points([] {
        QVector<LoopPoint> points;
        const Site site = Site::demo();
        for (const SitePanel &panel : site.configuration.panels) {
            for (const SiteChannel &channel : panel.channels) {
                if (channel.kind != DemoSitePoint::LoopKind)
                    continue;
                for (const SitePoint &point : channel.points)
                    points.append({panel.number, channel.address, point.point, point.zone});
            }
        }
        return points;
    }())
{
    // The controller's start logs each panel's counted faults, then its
    // disablements.
    const Site site = Site::demo();
    for (const SitePanelStatus &panel : site.status.panels) {
        if (panel.panel == SiteStatus::TotalsPanel)
            continue;
        for (int i = site.status.count(panel.panel, "faults"); i > 0; --i)
            m_active.append({Kind::Fault, panel.panel});
        for (int i = site.status.count(panel.panel, "disablements"); i > 0; --i)
            m_active.append({Kind::Disablement, panel.panel});
    }
    m_started = m_active.size();
    m_logged = m_active.size();
    // Big floods only now and then: every copy after one takes the whole
    // long log.
    m_mayFloodBig = m_random.bounded(3) != 0;
}

QVector<SeedStep> FireSeedPlan::plan(int mostSteps, double seconds)
{
    QVector<SeedStep> steps;
    while (steps.size() < mostSteps && m_seconds < seconds)
        steps.append(next());
    steps += closing();
    return steps;
}

QString FireSeedPlan::tally() const
{
    QStringList counts;
    for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
        counts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return counts.join(QLatin1Char(' '));
}

QString FireSeedPlan::character() const
{
    return QStringList{
        QLatin1String(m_character.steadyEngine ? "steady-engine" : "restarted-engine"),
        QLatin1String(m_character.earlyHolds ? "early-holds" : "holds-anywhere"),
        QLatin1String(m_character.patient ? "patient" : "hasty"),
    }
        .join(QLatin1Char(' '));
}

SeedStep FireSeedPlan::next()
{
    const QVector<Pick> picks = allowed();
    double total = 0;
    for (const Pick &pick : picks)
        total += pick.weight;
    for (;;) {
        double at = m_random.generateDouble() * total;
        for (const Pick &pick : picks) {
            if (at >= pick.weight) {
                at -= pick.weight;
                continue;
            }
            const QStringList commands = (this->*pick.make)();
            if (!commands.isEmpty())
                return step(pick.action, commands);
            break;
        }
    }
}

QVector<FireSeedPlan::Pick> FireSeedPlan::allowed() const
{
    QVector<Pick> picks{
        {m_clockStopped ? 0.25 : 0.6, m_clockStopped ? "clock-run" : "clock-stop", &FireSeedPlan::clock},
        {0.3, "fire-then-events", &FireSeedPlan::fireThenEvents},
        {4, "fire-here", &FireSeedPlan::fireHere},
        {2.5, "fire-elsewhere", &FireSeedPlan::fireElsewhere},
        {1, "fire-no-zone", &FireSeedPlan::fireWithoutAZone},
        {4, "faults", &FireSeedPlan::someFaults},
        {2, "restorals", &FireSeedPlan::someRestorals},
        {3, "reset-here", &FireSeedPlan::resetHere},
        {2, "reset-elsewhere", &FireSeedPlan::resetElsewhere},
    };
    const double back = m_awaySteps > 0 ? WhileAway : 1;
    const double quiet = m_character.patient ? Likelier : 1;
    const double live = m_character.patient ? 1 : Likelier;
    if (!m_engineRuns)
        return picks << Pick{2, "flood", &FireSeedPlan::flood}
                     << Pick{4 * back, "engine-start", &FireSeedPlan::engineStart}
                     << Pick{0.4 * live * back, "engine-start-connect", &FireSeedPlan::engineStartConnect}
                     << Pick{0.4 * quiet * back, "engine-start-connect-only", &FireSeedPlan::engineStartConnectOnly};
    const double stopping = m_character.steadyEngine ? 0 : 1;
    picks << Pick{0.3 * stopping, "engine-stop", &FireSeedPlan::engineStop}
          << Pick{0.4 * stopping, "engine-kill", &FireSeedPlan::engineKill};
    const double bigGap = m_mayFloodBig && !m_floodedBig ? 1.5 : 0;
    if (!m_linkUp)
        return picks << Pick{3, "flood", &FireSeedPlan::flood} << Pick{bigGap, "gap-a-lap-on", &FireSeedPlan::gapALapOn}
                     << Pick{quiet * back, "link-up-quiet", &FireSeedPlan::linkUpQuiet}
                     << Pick{live * back, "link-up-live", &FireSeedPlan::linkUpLive}
                     << Pick{1.5 * back, "link-up-held", &FireSeedPlan::linkUpHeld}
                     << Pick{1.2 * back, "resend-past-missed-reset", &FireSeedPlan::resendPastAMissedReset}
                     << Pick{1.2 * back, "resend-at-reconnection", &FireSeedPlan::resendAtReconnection}
                     << Pick{1 * back, "resend-missed-fire-and-reset", &FireSeedPlan::resendAMissedFireAndReset}
                     << Pick{(m_fireAtTheGap ? 3 : 0.5) * back, "missed-reset-then-another",
                             &FireSeedPlan::missedResetThenAnother};
    picks << Pick{1.5, "fire-status-again", &FireSeedPlan::fireStatusAgain}
          << Pick{1.5, "resend", &FireSeedPlan::resend};
    if (m_held) {
        return picks << Pick{1.5, "second-sync", &FireSeedPlan::secondSync}
                     << Pick{1, "copy-cut", &FireSeedPlan::linkDown}
                     << Pick{2, "copy-cut-quiet", &FireSeedPlan::copyCutQuiet}
                     << Pick{1 * stopping, "copy-cut-by-the-engine", &FireSeedPlan::copyCutByTheEngine}
                     << Pick{4, "release", &FireSeedPlan::release}
                     << Pick{3, "release-live", &FireSeedPlan::releaseWithLive};
    }
    return picks << Pick{4, "link-down", &FireSeedPlan::linkDown}
                 << Pick{1.5, "reset-elsewhere-after-reconnection", &FireSeedPlan::resetElsewhereAfterReconnection}
                 << Pick{3, "sync", &FireSeedPlan::syncAndCopy} << Pick{2.5, "sync-held", &FireSeedPlan::syncHeld}
                 << Pick{0.6 * stopping, "clear", &FireSeedPlan::clearLog}
                 << Pick{1.2, "busy-at-registration", &FireSeedPlan::busyAtRegistration}
                 << Pick{1.5, "resend-past-the-newest", &FireSeedPlan::resendPastTheNewest};
}

QVector<SeedStep> FireSeedPlan::closing()
{
    QVector<SeedStep> steps;
    if (m_held)
        steps << step("release", release());
    if (!m_engineRuns) {
        steps << step("engine-start", engineStart());
        if (m_held)
            steps << step("release", release());
    }
    if (!m_linkUp)
        steps << step("link-up-quiet", linkUpQuiet());
    return steps << step("sync", syncAndCopy());
}

SeedStep FireSeedPlan::step(const char *action, const QStringList &commands)
{
    m_awaySteps = qMax(0, m_awaySteps - 1);
    count(QLatin1String(action));
    m_seconds += StepSeconds;
    return {QLatin1String(action), commands, m_logged};
}

QString FireSeedPlan::liveMoment() const
{
    return m_held ? QStringLiteral("live-during-copy") : QStringLiteral("live-after-copy");
}

bool FireSeedPlan::fireStands() const
{
    return std::any_of(m_fireCounts.cbegin(), m_fireCounts.cend(), [](int fires) { return fires > 0; });
}

int FireSeedPlan::standingFaults() const
{
    return int(std::count_if(m_active.cbegin(), m_active.cend(),
                             [](const Standing &event) { return event.kind == Kind::Fault; }));
}

// The faults raised since the start on top of the standing events: what a
// restoral may restore without ending a fire's event.
int FireSeedPlan::trailingFaults() const
{
    int count = 0;
    for (int i = m_active.size() - 1; i >= m_started && m_active.at(i).kind == Kind::Fault; --i)
        ++count;
    return count;
}

FireSeedPlan::LoopPoint FireSeedPlan::anyPoint()
{
    return m_points.at(int(m_random.bounded(m_points.size())));
}

FireSeedPlan::LoopPoint FireSeedPlan::anyPoint(bool here)
{
    LoopPoint point = anyPoint();
    while ((point.panel == ThisPanel) != here)
        point = anyPoint();
    return point;
}

QString FireSeedPlan::fire(const LoopPoint &point, bool noZone)
{
    if (point.panel == ThisPanel)
        m_lastFireHere = LoggedFire{m_logged, point};
    m_active.append({Kind::Fire, point.panel});
    ++m_fireCounts[point.panel];
    ++m_logged;
    const QString command =
        QStringLiteral("pointevent fire %1 %2 %3").arg(point.panel).arg(point.loop).arg(point.point);
    return noZone ? command + QStringLiteral(" zone %1").arg(NoZone) : command;
}

QStringList FireSeedPlan::faults(int count, quint8 panel)
{
    for (int i = 0; i < count; ++i)
        m_active.append({Kind::Fault, panel});
    m_logged += count;
    return {QStringLiteral("eventlog raise fault %1 %2").arg(count).arg(panel)};
}

QStringList FireSeedPlan::restorals(int count)
{
    m_active.resize(m_active.size() - count);
    m_logged += count;
    return {QStringLiteral("eventlog raise restoral %1").arg(count)};
}

// The panel's reset ends its fires; this panel's reports every standing
// fire and fault again.
QStringList FireSeedPlan::resetOf(quint8 panel)
{
    m_active.erase(
        std::remove_if(m_active.begin(), m_active.end(),
                       [panel](const Standing &event) { return event.kind == Kind::Fire && event.panel == panel; }),
        m_active.end());
    m_fireCounts[panel] = 0;
    if (panel == ThisPanel)
        m_lastResetHere = m_logged;
    ++m_logged;
    if (panel != ThisPanel)
        return {QStringLiteral("reset %1").arg(panel)};
    m_logged += std::count_if(m_active.cbegin(), m_active.cend(),
                              [](const Standing &event) { return event.kind != Kind::Disablement; });
    return {QStringLiteral("reset")};
}

QStringList FireSeedPlan::events(const QStringList &commands, qint64 logged)
{
    if (!hears()) {
        count(m_engineRuns ? QStringLiteral("missed-link-down") : QStringLiteral("missed-engine-down"));
        return commands;
    }
    count(liveMoment());
    m_seconds += double(logged) * LiveEventSeconds;
    return commands;
}

QStringList FireSeedPlan::fireHere()
{
    return events({fire(anyPoint(true))}, 1);
}

QStringList FireSeedPlan::fireElsewhere()
{
    return events({fire(anyPoint(false))}, 1);
}

// A fire of a point whose zone was taken away: its record names none.
QStringList FireSeedPlan::fireWithoutAZone()
{
    return events({fire(anyPoint(), true)}, 1);
}

QStringList FireSeedPlan::someFaults()
{
    if (standingFaults() > MostStandingFaults)
        return {};
    const qint64 before = m_logged;
    const int raised = 1 + int(m_random.bounded(40));
    const QStringList commands = faults(raised, anyPanel());
    return events(commands, m_logged - before);
}

QStringList FireSeedPlan::someRestorals()
{
    const int trailing = trailingFaults();
    if (trailing == 0)
        return {};
    const qint64 before = m_logged;
    const QStringList commands = restorals(1 + int(m_random.bounded(qMin(trailing, 200))));
    return events(commands, m_logged - before);
}

QStringList FireSeedPlan::resetHere()
{
    const qint64 before = m_logged;
    const QStringList commands = resetOf(ThisPanel);
    return events(commands, m_logged - before);
}

QStringList FireSeedPlan::resetElsewhere()
{
    const qint64 before = m_logged;
    const QStringList commands = resetOf(quint8(2 + m_random.bounded(2)));
    return events(commands, m_logged - before);
}

// Faults and their restorals while the engine hears nothing: mostly a few
// hundred or thousand, now and then enough to pass the numbers' wrap.
QStringList FireSeedPlan::flood()
{
    const int room = (MostMissed - int(m_missedInOutage)) / 2;
    if (room <= 0)
        return {};
    const int roll = int(m_random.bounded(100));
    int each = 0;
    if (roll < 15 && m_mayFloodBig && !m_floodedBig) {
        m_floodedBig = true;
        m_awaySteps = AwayAfterABigFlood + 1;
        // Half of them end a little short of a whole lap from this panel's
        // last reset: the next lap's reset lies below that one's number,
        // and the events after it pass it.
        const qint64 lapShort =
            (Numbers - (m_logged - m_lastResetHere) - LeastBehind - m_random.bounded(MostBehind - LeastBehind)) / 2;
        const bool shortOfALap = m_random.bounded(2) == 0 && lapShort > 0 && lapShort <= MostMissed / 2;
        count(shortOfALap ? QStringLiteral("flood-big-lap-short") : QStringLiteral("flood-big"));
        each = shortOfALap ? int(lapShort) : 17000 + int(m_random.bounded(18001));
    } else if (roll < 45) {
        each = 1500 + int(m_random.bounded(4501));
    } else {
        each = int(m_random.bounded(1501));
    }
    each = qMin(each, room);
    m_missedInOutage += 2 * each;
    if (each == 0)
        return {QStringLiteral("eventlog status")};
    return events(faultsAndRestorals(2 * each), 2 * each);
}

QStringList FireSeedPlan::fireStatusAgain()
{
    if (!fireStands())
        return {};
    ++m_fireCounts[ThisPanel];
    return {QStringLiteral("fire %1").arg(ThisPanel)};
}

QStringList FireSeedPlan::linkDown()
{
    m_fireAtTheGap = fireStands();
    m_loggedAtTheGap = m_logged;
    m_linkUp = false;
    m_held = false;
    m_missedInOutage = 0;
    return {QStringLiteral("disconnect")};
}

QStringList FireSeedPlan::linkUp()
{
    m_linkUp = true;
    reckonCopy();
    return {QStringLiteral("connect")};
}

QStringList FireSeedPlan::linkUpQuiet()
{
    return linkUp() << SeedCommands::CalmUntilCopied;
}

// A live event right behind the connection, during the copy it asks for.
QStringList FireSeedPlan::linkUpLive()
{
    static constexpr Make Live[] = {&FireSeedPlan::fireHere, &FireSeedPlan::fireElsewhere, &FireSeedPlan::someFaults,
                                    &FireSeedPlan::resetElsewhere};
    const QStringList commands = linkUp();
    count(QStringLiteral("live-during-connection-copy"));
    QStringList live = (this->*Live[m_random.bounded(int(std::size(Live)))])();
    return commands + (live.isEmpty() ? fireHere() : live);
}

// The copy the connection asks for, held after some of its events.
QStringList FireSeedPlan::linkUpHeld()
{
    const QString held = hold();
    m_held = true;
    return QStringList{held} + linkUp();
}

// The held copy cut by the link's loss; the link comes up again, having
// missed nothing, and the controller sends nothing until the copy the
// connection asks for has ended.
QStringList FireSeedPlan::copyCutQuiet()
{
    const QStringList commands = linkDown();
    return commands + linkUpQuiet();
}

// The held copy cut by the engine's end; the engine starts again and is
// connected to, and nothing is sent until its copy has ended.
QStringList FireSeedPlan::copyCutByTheEngine()
{
    const QStringList commands = engineKill();
    return commands + engineStartConnectOnly();
}

// Another panel's reset right after a reconnection that missed nothing,
// with a fire of that panel standing: the fire it ends stands among this
// panel's fires all the same. Now and then the connection's copy ends
// first.
QStringList FireSeedPlan::resetElsewhereAfterReconnection()
{
    QStringList commands;
    const auto burning =
        std::find_if(m_fireCounts.cbegin() + ThisPanel + 1, m_fireCounts.cend(), [](int fires) { return fires > 0; });
    quint8 other = quint8(burning - m_fireCounts.cbegin());
    if (burning == m_fireCounts.cend()) {
        const LoopPoint point = anyPoint(false);
        other = point.panel;
        count(QStringLiteral("fire-before-the-reconnection"));
        commands += events({fire(point)}, 1);
    }
    commands += linkDown();
    commands += m_random.bounded(2) == 0 ? linkUpQuiet() : linkUp();
    const qint64 before = m_logged;
    const QStringList reset = resetOf(other);
    return commands + events(reset, m_logged - before);
}

void FireSeedPlan::reckonCopy()
{
    m_seconds += CopySeconds + double(m_logged) / CopyEventsPerSecond;
}

QStringList FireSeedPlan::maybeHold(const char *held)
{
    if (m_random.bounded(2) != 0)
        return {};
    count(QLatin1String(held));
    m_held = true;
    return {hold()};
}

QString FireSeedPlan::hold()
{
    return holdWithin(m_character.earlyHolds ? qMin<qint64>(m_logged, EarlyHoldEvents) : m_logged);
}

QString FireSeedPlan::holdWithin(qint64 events)
{
    return QStringLiteral("eventlog hold %1").arg(m_random.bounded(int(events)));
}

QStringList FireSeedPlan::syncAndCopy()
{
    reckonCopy();
    return {QStringLiteral("sync")};
}

QStringList FireSeedPlan::syncHeld()
{
    return syncHeldAfter(hold());
}

QStringList FireSeedPlan::syncHeldAfter(const QString &hold)
{
    m_held = true;
    reckonCopy();
    return {hold, QStringLiteral("sync")};
}

// The engine goes on with its copy, and copies again once it has ended.
QStringList FireSeedPlan::secondSync()
{
    reckonCopy();
    return {QStringLiteral("sync")};
}

QStringList FireSeedPlan::release()
{
    m_held = false;
    return {QStringLiteral("eventlog release")};
}

// A live event right behind the copy's next events, while they are still
// on their way.
QStringList FireSeedPlan::releaseWithLive()
{
    static constexpr Make Live[] = {&FireSeedPlan::fireHere, &FireSeedPlan::fireElsewhere, &FireSeedPlan::someFaults};
    QStringList live = (this->*Live[m_random.bounded(int(std::size(Live)))])();
    if (live.isEmpty())
        live = fireHere();
    return release() + live;
}

QStringList FireSeedPlan::clearLog()
{
    reckonCopy();
    return {SeedCommands::ClearLog};
}

QStringList FireSeedPlan::engineStop()
{
    m_engineRuns = false;
    m_linkUp = false;
    m_held = false;
    m_missedInOutage = 0;
    return {SeedCommands::EngineStop};
}

QStringList FireSeedPlan::engineKill()
{
    engineStop();
    return {SeedCommands::EngineKill};
}

// A new engine knows nothing of the controller's log: it is synchronised,
// and its first copy brings it, now and then with a live fire between the
// synchronisation's request for the log and the copy, or held after some
// of its events.
QStringList FireSeedPlan::engineStart()
{
    m_engineRuns = true;
    m_seconds += EngineStartSeconds;
    reckonCopy();
    QStringList commands = QStringList{SeedCommands::EngineStart} + linkUp() << QStringLiteral("eventlog acks");
    commands << maybeHold("first-copy-held") << QStringLiteral("sync");
    if (m_random.bounded(2) == 0) {
        count(QStringLiteral("live-before-first-copy"));
        commands << SeedCommands::AtTheLogRequest << fire(anyPoint());
    }
    return commands;
}

// A new engine connected to as a controller finds it again, neither
// synchronised nor told anew to acknowledge events: a live fire comes
// right behind the connection, during the copy it asks for.
QStringList FireSeedPlan::engineStartConnect()
{
    m_engineRuns = true;
    m_seconds += EngineStartSeconds;
    const QStringList commands = QStringList{SeedCommands::EngineStart} + linkUp();
    return commands + events({fire(anyPoint())}, 1);
}

// Connected to, a new engine is sent the engine configuration alone: it
// knows which resets are its own before any event or copy reaches it, and
// the controller sends nothing until the copy it asks for has ended.
QStringList FireSeedPlan::engineStartConnectOnly()
{
    m_engineRuns = true;
    m_seconds += EngineStartSeconds;
    return QStringList{SeedCommands::EngineStart} + linkUpQuiet();
}

// The controller sends its latest events again, as when their
// acknowledgements went missing: back to this panel's last reset, or a
// few. Its log does not grow.
QStringList FireSeedPlan::resend()
{
    const qint64 sinceReset = m_logged - m_lastResetHere;
    const qint64 latest = sinceReset <= MostResent ? sinceReset : 1 + m_random.bounded(FewResent);
    count(sinceReset <= MostResent ? QStringLiteral("resend-with-reset") : QStringLiteral("resend-few"));
    m_seconds += double(latest) * LiveEventSeconds;
    return {QStringLiteral("eventlog resend %1").arg(latest)};
}

// This panel's reset and a fire of it, missed; the link comes up, and the
// copy it asks for is held after some of its events; the controller sends
// again its latest events back past that reset, a live fire follows, and
// the copy goes on: its end must drop neither fire. Now and then the copy
// is held past the missed reset but short of the missed fire, so that the
// engine takes the events sent again right behind the copy's held ones,
// before it has placed what the copy brought.
QStringList FireSeedPlan::resendPastAMissedReset()
{
    QStringList commands = resetHere();
    commands += events({fire(anyPoint(true))}, 1);
    if (m_random.bounded(2) == 0) {
        count(QStringLiteral("resent-behind-the-hold"));
        const qint64 pastTheReset = m_lastResetHere + 1 + m_random.bounded(int(m_logged - 1 - m_lastResetHere));
        commands << QStringLiteral("eventlog hold %1").arg(pastTheReset);
        m_held = true;
        commands += linkUp();
    } else {
        commands += linkUpHeld();
    }
    const qint64 latest = qMin(m_logged, m_logged - m_lastResetHere + 1 + m_random.bounded(FewResent));
    m_seconds += double(latest) * LiveEventSeconds;
    commands << QStringLiteral("eventlog resend %1").arg(latest);
    commands += events({fire(anyPoint())}, 1);
    return commands + release();
}

// Right after a reconnection the controller sends its latest events again.
// After missed events, the latest two, while the copy the connection asks
// for is held after its first event. After none, those back to this
// panel's latest fire, which the lost link left unacknowledged, during the
// copy the synchronisation asks for, held: live fires follow.
QStringList FireSeedPlan::resendAtReconnection()
{
    if (m_logged == m_loggedAtTheGap && m_lastFireHere && m_logged - m_lastFireHere->at <= MostResent)
        return resendUnacknowledgedFire();
    m_missedInOutage += MissedBeforeTheLatestTwo;
    QStringList commands = events(faultsAndRestorals(MissedBeforeTheLatestTwo), MissedBeforeTheLatestTwo);
    m_held = true;
    count(QStringLiteral("copy-held-at-reconnection"));
    commands << QStringLiteral("eventlog hold 1");
    return commands + linkUp() << QStringLiteral("eventlog resend 2");
}

QStringList FireSeedPlan::resendUnacknowledgedFire()
{
    count(m_lastFireHere->at < m_lastResetHere ? QStringLiteral("ended-fire-resent-at-reconnection")
                                               : QStringLiteral("fire-resent-at-reconnection"));
    const LoopPoint resentFire = m_lastFireHere->point;
    const qint64 latest = m_logged - m_lastFireHere->at;
    QStringList commands = linkUp();
    commands += syncHeld();
    m_seconds += double(latest) * LiveEventSeconds;
    commands << QStringLiteral("eventlog resend %1").arg(latest);
    return commands + firesBeside(resentFire);
}

// A fire of this panel and the reset that ended it, both missed; once the
// link is up the controller sends them again, and live fires follow.
QStringList FireSeedPlan::resendAMissedFireAndReset()
{
    const LoopPoint missed = anyPoint(true);
    const qint64 firedAt = m_logged;
    QStringList commands = events({fire(missed)}, 1);
    commands += resetHere();
    commands += linkUp();
    const qint64 latest = m_logged - firedAt;
    m_seconds += double(latest) * LiveEventSeconds;
    commands << QStringLiteral("eventlog resend %1").arg(latest);
    return commands + firesBeside(missed);
}

// Live fires of this panel after a fire sent again: of other zones first,
// then one of its zone, which must not be named before them.
QStringList FireSeedPlan::firesBeside(const LoopPoint &resent)
{
    QStringList commands;
    for (int fires = 1 + int(m_random.bounded(2)); fires > 0; --fires) {
        LoopPoint other = anyPoint(true);
        while (other.zone == resent.zone)
            other = anyPoint(true);
        commands += events({fire(other)}, 1);
    }
    LoopPoint sameZone = anyPoint(true);
    while (sameZone.zone != resent.zone)
        sameZone = anyPoint(true);
    return commands + events({fire(sameZone)}, 1);
}

// This panel's reset, missed, ends the fires the engine shows; on the new
// connection another panel's reset comes live, the one in fire when one is,
// and with it the controller's fire status, while the copy the connection
// asks for is held after some of its events.
QStringList FireSeedPlan::missedResetThenAnother()
{
    QStringList commands = resetHere();
    commands += linkUpHeld();
    const auto burning =
        std::find_if(m_fireCounts.cbegin() + ThisPanel + 1, m_fireCounts.cend(), [](int fires) { return fires > 0; });
    const quint8 other = burning != m_fireCounts.cend() ? quint8(burning - m_fireCounts.cbegin())
                                                        : quint8(ThisPanel + 1 + m_random.bounded(2));
    const qint64 before = m_logged;
    const QStringList reset = resetOf(other);
    return commands + events(reset, m_logged - before);
}

// This panel's reset and a fault, missed; the copy the connection asks for
// held after its first event, and a live fire during it, the engine's
// newest event; a second gap with faults missed, its copy held too. The
// controller sends again its latest events, back past that fire into the
// first gap's (its reset among them now and then), and a live fire follows
// while the copy is still held: the reset sent again ends no fire the engine
// had live after it.
QStringList FireSeedPlan::resendPastTheNewest()
{
    QStringList commands = linkDown();
    const qint64 firstGap = m_logged;
    commands += resetHere();
    const int missedFirst = 1 + int(m_random.bounded(3));
    commands += events(faults(missedFirst, ThisPanel), missedFirst);
    m_held = true;
    commands << QStringLiteral("eventlog hold 1");
    commands += linkUp();
    const qint64 newest = m_logged;
    commands += events({fire(anyPoint())}, 1);
    commands += linkDown();
    const int missedSecond = 1 + int(m_random.bounded(3));
    commands += events(faults(missedSecond, anyPanel()), missedSecond);
    m_held = true;
    commands << QStringLiteral("eventlog hold 1");
    commands += linkUp();
    const qint64 from =
        m_random.bounded(2) == 0 ? firstGap : firstGap + 1 + m_random.bounded(int(newest - firstGap - 1));
    const qint64 latest = m_logged - from;
    m_seconds += double(latest) * LiveEventSeconds;
    commands << QStringLiteral("eventlog resend %1").arg(latest);
    return commands + events({fire(anyPoint())}, 1);
}

// A fire that destroys wiring brings many device events, and no reset
// comes: the fire still stands first.
QStringList FireSeedPlan::fireThenEvents()
{
    const int following = TableRows + 1 + int(m_random.bounded(PastTheTable));
    if (!hears() && following + 1 > MostMissed - m_missedInOutage)
        return {};
    const qint64 before = m_logged;
    QStringList commands{fire(anyPoint(true))};
    commands += faultsAndRestorals(following);
    if (!hears())
        m_missedInOutage += m_logged - before;
    return events(commands, m_logged - before);
}

// The engine asks for its copy as the synchronisation ends; the controller
// clears the engine's log, or synchronises again, and is busy before it
// answers the registration.
QStringList FireSeedPlan::busyAtRegistration()
{
    const bool clear = !m_character.steadyEngine && m_random.bounded(2) == 0;
    count(clear ? QStringLiteral("clear-at-registration") : QStringLiteral("sync-at-registration"));
    QStringList commands = syncAndCopy();
    commands << SeedCommands::AtTheCopysRegistration << (clear ? SeedCommands::ClearLog : QStringLiteral("sync"));
    reckonCopy();
    const qint64 before = m_logged;
    const QStringList busy = faultsAndRestorals(BusyEvents);
    return commands + events(busy, m_logged - before);
}

// Missed events that land the link's next live event a lap on from what
// the engine holds: on this panel's last reset's number, a little behind
// it, or on this panel's latest fire's number, where a fire of the same
// point comes live during a copy held before it reaches that fire (with
// the clock stopped, the identity of the fire a lap back).
QStringList FireSeedPlan::gapALapOn()
{
    enum Landing { OnTheReset, BehindTheReset, OnTheFire };
    static const char *const Names[] = {"gap-on-the-reset", "gap-behind-the-reset", "gap-on-the-fire"};
    const auto landing = Landing(m_random.bounded(m_lastFireHere ? 3 : 2));
    const qint64 from = landing == OnTheFire ? m_lastFireHere->at : m_lastResetHere;
    const qint64 behind = landing == BehindTheReset ? LeastBehind + m_random.bounded(MostBehind - LeastBehind) : 0;
    const qint64 missed = from + Numbers - behind - m_logged;
    if (missed <= 0 || missed > MostMissed - m_missedInOutage)
        return {};
    m_floodedBig = true;
    count(QLatin1String(Names[landing]));
    const LoopPoint point = landing == OnTheFire ? m_lastFireHere->point : anyPoint();
    QStringList commands = events(faultsAndRestorals(missed), missed);
    m_missedInOutage += missed;
    if (landing == OnTheFire) {
        m_held = true;
        commands << holdWithin(qMin<qint64>(from, EarlyHoldEvents) + 1);
    }
    commands += linkUp();
    return commands + events({fire(point)}, 1);
}

// The clock stops at the second it shows, or runs on from there.
QStringList FireSeedPlan::clock()
{
    m_clockStopped = !m_clockStopped;
    return {m_clockStopped ? QStringLiteral("clock stop") : QStringLiteral("clock run")};
}

QStringList FireSeedPlan::faultsAndRestorals(qint64 events)
{
    const int each = int(events / 2);
    QStringList commands;
    if (each > 0) {
        commands = faults(each, anyPanel());
        commands += restorals(each);
    }
    if (events % 2 != 0)
        commands += faults(1, anyPanel());
    return commands;
}
