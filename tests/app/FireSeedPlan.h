#pragma once

#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

// The test's own commands in a seed's steps, beside the emulator's: the
// engine stopped as a host stops it (SIGTERM), killed (SIGKILL), or started
// again on its folder and port (and, as a real controller finds it again,
// connected to, asked to acknowledge events and synchronised).
namespace SeedCommands {
inline const QString EngineStop = QStringLiteral("engine stop (SIGTERM)");
inline const QString EngineKill = QStringLiteral("engine kill (SIGKILL)");
inline const QString EngineStart = QStringLiteral("engine start (same folder and port)");
// The engine's log cleared by the controller: clear panel data of kind 1.
inline const QString ClearLog = QStringLiteral("lk 245 0f01");
// Holds the emulator's next commands until the synchronisation has reached
// the engine's request for its log: what follows comes before the copy.
inline const QString AtTheLogRequest = QStringLiteral("expect sync eventlog-resync requested 120000");
// Holds the emulator's next commands until the synchronisation has ended
// and the engine asks for its copy: what follows comes at the copy's
// registration.
inline const QString AtTheCopysRegistration = QStringLiteral("expect input sync-complete active 60000");
// The controller sends nothing until the copy the newest connection asked
// for, at once, has ended.
inline const QString CalmUntilCopied = QStringLiteral("calm until the connection's copy has ended");
} // namespace SeedCommands

// One step of a seeded fire run: the primitive action drawn, and the
// commands that play it, each waited for as its kind says.
struct SeedStep
{
    QString action;
    QStringList commands;
    // The controller's log length once the step is done.
    qint64 logged = 0;
};

// The steps of a seed, drawn one primitive action at a time from those the
// world allows at that moment: the link down or up (every connection asks
// for a copy at once: the controller sends nothing until it has ended, or
// a live event right behind the connection, or the copy is held), a
// synchronisation and its copy (waited for, or held after some of its
// events and let go on, alone or with a live event right behind), live
// events during or after a copy, events the engine misses while the link
// or the engine is down (floods among them, some past the numbers' wrap),
// resets of this panel and others, the engine stopped, killed and started
// again, a copy cut by the link's loss or the engine's and followed by a
// connection that nothing live follows until its copy has ended, a clear
// of the engine's log, a second synchronisation during a copy, the
// controller's fire status sent again, another panel's reset right after a
// reconnection that missed nothing, its fire standing, the controller's
// latest events sent again (this panel's last reset among
// them), a fire followed by more events than the engine's table keeps, a
// clear or a second synchronisation at the copy's registration with a busy
// controller, a gap that lands the next live event a lap on from this
// panel's last reset or fire, an engine started again and connected to
// without a synchronisation (its first live event right behind, or none),
// the controller's clock stopped, so that panel times repeat, fires whose
// record names no zone, and events sent again across a reconnection: back
// past this panel's reset and fire the link's gap hid, during a held copy
// (now and then right behind its held events), then a live fire; right after
// the reconnection, the copy they ask for held, or, with nothing missed,
// back to this panel's latest fire during a held copy; a missed fire and
// the reset that ended it; these two then live fires of other zones and
// one of the resent fire's zone; this panel's reset missed, then
// another panel's reset live on the new connection, its copy held; and,
// after a gap whose copy is held and a live fire during it, a second gap
// whose copy is held too, in which the controller sends again its latest
// events back past the engine's newest into those of the first gap. Each
// seed has a character of its own, drawn from it, that weighs the draws:
// an engine that runs throughout or one that is stopped, killed and
// cleared; copies held early or anywhere; a patient controller, quiet on a
// new connection until its copy has ended, or a hasty one. The plan keeps what the controller holds (its standing
// events in the order it reports them again, each panel's fire count, the
// length of its log) so that a restoral restores only faults and the fire
// status is sent again only while a fire stands; and it reckons what each
// step costs a sanitized engine, so that a seed fits its time.
class FireSeedPlan final
{
public:
    explicit FireSeedPlan(quint32 seed);

    // Steps until the reckoned seconds are spent (or 'mostSteps'), then
    // those that bring the link up and synchronise it, so that a seed ends
    // on a complete copy.
    QVector<SeedStep> plan(int mostSteps, double seconds);
    // How often each primitive action was drawn: "link-down=4 sync=6 ...".
    QString tally() const;
    // The seed's character: "steady-engine early-holds hasty".
    QString character() const;

private:
    enum class Kind { Fault, Fire, Disablement };
    struct Standing
    {
        Kind kind;
        quint8 panel;
    };
    struct LoopPoint
    {
        quint8 panel;
        quint8 loop;
        quint8 point;
        quint8 zone;
    };
    using Make = QStringList (FireSeedPlan::*)();
    struct Pick
    {
        double weight;
        const char *action;
        Make make;
    };

    // What a seed is like, for all its steps.
    struct Character
    {
        // Never stopped, killed, started again or cleared.
        bool steadyEngine = false;
        // Copies held within the log's first thousand events rather than
        // anywhere.
        bool earlyHolds = false;
        // Mostly quiet on a new connection until its copy has ended; a
        // hasty controller sends a live event right behind the connection.
        bool patient = false;
    };

    SeedStep next();
    // The actions the world allows now, with their weights.
    QVector<Pick> allowed() const;
    QVector<SeedStep> closing();
    SeedStep step(const char *action, const QStringList &commands);
    void count(const QString &action) { ++m_tally[action]; }
    // Where a live event falls: during a held copy, or after a complete one.
    QString liveMoment() const;

    bool hears() const { return m_engineRuns && m_linkUp; }
    bool fireStands() const;
    int standingFaults() const;
    int trailingFaults() const;
    LoopPoint anyPoint();
    // A point of this panel, or of another.
    LoopPoint anyPoint(bool here);
    quint8 anyPanel() { return quint8(1 + m_random.bounded(3)); }

    // What the controller logs, and the commands that log it: a fire whose
    // record names the point's zone, or none.
    QString fire(const LoopPoint &point, bool noZone = false);
    QStringList faults(int count, quint8 panel);
    QStringList restorals(int count);
    QStringList resetOf(quint8 panel);
    // Live now, or missed by the engine: the commands that log so many
    // events.
    QStringList events(const QStringList &commands, qint64 logged);

    QStringList fireHere();
    QStringList fireElsewhere();
    QStringList fireWithoutAZone();
    QStringList someFaults();
    QStringList someRestorals();
    QStringList resetHere();
    QStringList resetElsewhere();
    QStringList flood();
    QStringList fireStatusAgain();
    QStringList linkDown();
    // The connection, which asks for a copy at once.
    QStringList linkUp();
    QStringList linkUpQuiet();
    QStringList linkUpLive();
    QStringList linkUpHeld();
    QStringList copyCutQuiet();
    QStringList copyCutByTheEngine();
    QStringList resetElsewhereAfterReconnection();
    QStringList syncAndCopy();
    QStringList syncHeld();
    QStringList syncHeldAfter(const QString &hold);
    QStringList secondSync();
    QStringList release();
    QStringList releaseWithLive();
    QStringList clearLog();
    QStringList engineStop();
    QStringList engineKill();
    QStringList engineStart();
    QStringList engineStartConnect();
    QStringList engineStartConnectOnly();
    QStringList resend();
    QStringList resendPastAMissedReset();
    QStringList resendAtReconnection();
    QStringList resendUnacknowledgedFire();
    QStringList resendAMissedFireAndReset();
    QStringList missedResetThenAnother();
    QStringList resendPastTheNewest();
    QStringList firesBeside(const LoopPoint &resent);
    QStringList fireThenEvents();
    QStringList busyAtRegistration();
    QStringList gapALapOn();
    QStringList clock();
    // Faults and their restorals, and a fault more for an odd count.
    QStringList faultsAndRestorals(qint64 events);
    // The hold of the next copy after so many of its events, now and then.
    QStringList maybeHold(const char *held);
    // Within the log's first thousand events, or anywhere, as the seed's
    // character says; or within its first so many.
    QString hold();
    QString holdWithin(qint64 events);
    // A copy of the whole log, as the engine's time goes.
    void reckonCopy();

    QRandomGenerator m_random;
    const Character m_character;
    const QVector<LoopPoint> m_points;
    // The controller's standing events, in the order it reports them again.
    QVector<Standing> m_active;
    int m_started = 0;
    std::array<int, 4> m_fireCounts{};
    qint64 m_logged = 0;
    bool m_engineRuns = true;
    bool m_linkUp = true;
    bool m_held = false;
    // Missed since the link or the engine went down.
    qint64 m_missedInOutage = 0;
    // The log's length when the link last went down: while it stays so, the
    // engine has missed nothing since.
    qint64 m_loggedAtTheGap = 0;
    // A fire stood when the link last went down: the engine showed it, as a
    // rule.
    bool m_fireAtTheGap = false;
    // Where this panel's last reset lies in the log, and its latest fire.
    qint64 m_lastResetHere = 0;
    struct LoggedFire
    {
        qint64 at;
        LoopPoint point;
    };
    std::optional<LoggedFire> m_lastFireHere;
    // Whatever is logged meanwhile carries the second it stopped at.
    bool m_clockStopped = false;
    // Whether this seed may flood the log past its numbers, and has.
    bool m_mayFloodBig = false;
    bool m_floodedBig = false;
    // Steps for which the engine mostly stays away after such a flood.
    int m_awaySteps = 0;
    double m_seconds = 0;
    QMap<QString, int> m_tally;
};
