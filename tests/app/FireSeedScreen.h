#pragma once

#include <QMap>
#include <QString>

#include <optional>

class LoggedEngine;

// A loop point of the demo site.
struct SeedPoint
{
    quint8 panel = 0;
    quint8 loop = 0;
    quint8 point = 0;
    // The fire's record names no zone (zone 254), whatever the site says.
    bool noZone = false;

    // From "pointevent fire <panel> <loop> <point> [zone <zone>]"; none
    // from another command.
    static std::optional<SeedPoint> ofFireCommand(const QString &command);
};

// The fields of an emulator line ("eventlog-status log=12 live-pending=0").
QMap<QString, QString> lineFields(const QString &line);

// What the controller's log says the fire screen names: its answer to
// "eventlog fires".
struct SeedOracle
{
    QString line;
    // The fires logged since this panel's last reset.
    int count = 0;
    // The controller's fire status: a reset of another panel ends that
    // panel's fires here, though they stay among this panel's count.
    bool statusSaysFire = false;
    SeedPoint first;
    SeedPoint last;
    // How many events the log holds after the first fire.
    qint64 afterFirst = 0;

    static std::optional<SeedOracle> parse(const QString &line);
};

// What the user sees, as the engine logs it: the page on top and, with the
// fire screen there, its three boxes.
struct SeedScreen
{
    QString top;
    int depth = 0;
    bool fireScreenOnTop = false;
    bool homeScreenOnTop = false;
    QString count;
    QString first;
    QString last;

    static SeedScreen of(const LoggedEngine &log);
    QString describe() const;
    // The number of fires the count box names; none while it names none.
    std::optional<int> shownCount() const;
    // What must hold whenever the fire screen is up while the engine holds
    // the whole log and a fire stands.
    QString brokenRule() const;
    // Whether a box names the point, by its address, and with its names (the
    // point's alone for a fire whose record names no zone).
    static bool addresses(const QString &box, const SeedPoint &point);
    static bool names(const QString &box, const SeedPoint &point);
};

// What the engine can know of the controller's log at a check, as the run
// reckons it from what it typed and what the emulator said.
struct SeedKnowledge
{
    // The engine runs and its link is up.
    bool hears = false;
    // Every event the controller logged has reached this engine, live or in
    // a complete copy since.
    bool current = false;
    // The controller's fire status has reached the engine since it last
    // changed.
    bool statusKnown = false;
    // The engine has been synchronised since it started: it knows the
    // site's texts, and names a fire's zone and point besides its address.
    bool texts = false;
    // The controller's engine configuration has reached the engine since it
    // started (the emulator sends it on every connection and within a
    // synchronisation): the engine knows its panel, and which resets are its
    // own.
    bool configured = false;
    // Neither a live fire nor a complete copy has reached the engine on this
    // connection, nor anything sent again that may hold a fire: short of the
    // log, the fires it holds from before are the controller's fire
    // status's to deny.
    bool firesUnconfirmed = false;
    // The fire screen was on top when the engine last lost its link: it
    // held fires from before this connection.
    bool fireScreenAtTheGap = false;
    // What the engine held when it last lost its link: a status of no fire
    // on a connection short of the log ends this panel's fires held from
    // before it (only this panel's reset ends them at the controller, and it
    // ends the window too); fires of other panels stand until a copy says,
    // as they do in the window while this panel's reset has not come since.
    enum class Held { Unknown, NoFire, ThisPanelsFire, OtherPanelsFires };
    Held heldAtTheGap = Held::Unknown;
    bool thisPanelsResetSinceTheGap = false;
    // The newest fire of the controller's log, sent live to this engine.
    std::optional<SeedPoint> newestLiveFire;
    // A fire logged since this panel's last reset has reached this engine
    // live: its window holds a fire, whatever else it lacks.
    bool liveFireSinceReset = false;
    // The fires that reached this engine live since this panel's last reset
    // and still stand: only a reset logged after them ends them, so the
    // engine names no fewer, whatever it lacks of the log and whatever it
    // is sent again.
    int liveFiresStanding = 0;
    // The count the fire screen showed when the engine's log was cleared,
    // while no complete copy has brought the log again: until then it
    // names no fewer.
    std::optional<int> countAtClear;
};

// How far a check could hold the screen against the controller's log: not
// at all while the engine hears no controller (Away) or has not been told
// whether a fire stands (StatusUnknown); the home screen while none
// stands (NoFire), or while the controller's fire status on a connection
// that has confirmed none denies the fires an engine short of the log
// showed before it (Denied); the whole screen (Compared), or what the
// engine can know (Partly).
enum class SeedCheck { Away, StatusUnknown, NoFire, Compared, Partly, Denied };
QString seedCheckName(SeedCheck level);

// Why the screen does not show what the controller's log says, as far as
// the engine can know it: empty when it does. 'level' tells how far the
// screen was held against the log.
QString seedMismatch(const SeedOracle &oracle, const SeedScreen &screen, const SeedKnowledge &knowledge,
                     SeedCheck *level);
