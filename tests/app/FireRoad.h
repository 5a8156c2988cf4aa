#pragma once

#include "FakeClock.h"
#include "WidgetShot.h"

#include <QString>
#include <QStringList>

#include <optional>

class PanelSimProcess;

// What the end-to-end fire roads share: the fire screen's three boxes as the
// user reads them, a watch of what they show while a step waits, the steps
// that drive the controller emulator and read its own log, and those that
// drive an engine running in the test's own process, whose fire screen's
// settle and fetch's start delay run on fake clocks of the test's own;
// every other timer runs as it does on a panel.
namespace FireRoads {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
// A fire on a panel that has just taken in ten thousand events, or a fetch
// of the whole log, under the sanitizers of the test build on a busy machine.
constexpr int HeavyStepMs = 120000;
constexpr int StepMs = 30000;

// What the three boxes of the fire screen read: the first fire, the last
// fire (address, zone name and point name, one a line) and the count.
struct FireBoxes
{
    QString first;
    QString last;
    QString count;

    bool operator==(const FireBoxes &other) const
    {
        return first == other.first && last == other.last && count == other.count;
    }
};

QString oneLine(const QString &text);
QString describe(const FireBoxes &boxes);
QString fires(int count);
// The three lines a fire on a point of a panel's loop (the first unless
// given) is named by, from the demo site's texts.
QString fireAt(quint8 point, quint8 panel = Panel, quint8 loop = Loop);
// The boxes of the fire screen on top of the page stack; none while no fire
// screen is on top.
std::optional<FireBoxes> shownBoxes();

// The successive texts of each box while a step waits for the screen, and
// those a box must never take: another fire than the step's, another count,
// "0 fires" while a fire stands.
class BoxWatch
{
public:
    BoxWatch(const FireBoxes &before, const FireBoxes &expected);

    void sample(const FireBoxes &shown);
    // Reads the fire screen on top while a fire stands: true once it shows
    // what it must, or something it never may.
    bool readScreen();
    bool reached() const { return m_reached; }
    bool strayed() const { return !m_strays.isEmpty(); }
    bool countRead(const QString &text) const { return m_count.contains(oneLine(text)); }
    QString report() const;

private:
    // A box shows what it showed before the step until the screen is read
    // again, nothing on a screen just opened, and then what it must show.
    void note(QStringList &taken, const QString &text, const QString &before, const QString &expected);

    const FireBoxes m_before;
    const FireBoxes m_expected;
    QStringList m_first;
    QStringList m_last;
    QStringList m_count;
    QStringList m_strays;
    bool m_reached = false;
};

// The controller's own account of this panel's fires since its last reset
// (its "eventlog fires" line): what the fire screen must show, and whether
// the controller's statuses say fire.
struct ControllersFires
{
    QString line;
    bool fireStands = false;
    // The number of this panel's last reset; -1 without one.
    int reset = -1;
    FireBoxes boxes;
};

// The steps of a road the controller emulator takes and tells of, whether
// the engine runs in the test's process or as a process of its own. Each
// says why it failed in failure().
class ControllerSteps
{
public:
    explicit ControllerSteps(PanelSimProcess &controller);
    ControllerSteps(const ControllerSteps &) = delete;
    ControllerSteps &operator=(const ControllerSteps &) = delete;

    QString failure() const { return m_failure; }
    // Notes why a step of the road's own failed; false.
    bool fail(const QString &why);

    bool sync();
    // Whether the controller has said a line that starts so, from line
    // 'from' on; it is not waited for.
    bool said(const QString &start, int from) const;
    // Waits until it does.
    bool says(const QString &start, int from, int timeoutMs = StepMs);
    // The controller's command, and its report line from there on.
    bool commandSays(const QString &command, const QString &report, int timeoutMs = StepMs);
    // Faults and as many restorals of them, logged (and sent live while
    // the link is up): nothing is left standing.
    bool raisePairs(int pairs);
    // The number of the newest event the controller logged; -1 before any.
    int newestLogged() const;
    // Waits until the engine has acknowledged, as stored, the newest event
    // the controller logged from line 'from' on.
    bool storedUpTo(int from);
    // Waits until the controller's clock has moved past the second it reads
    // now: what it logs from then on is later in panel time than anything
    // logged so far.
    bool clockMovesOn();
    // The controller's side of a fetch's end, from its line 'from' on: it
    // has sent its log and the engine has de-registered; the length of the
    // log it sent, -1 when the fetch did not end.
    int copyEnds(int from);
    // The length of the controller's log; -1 when it does not say.
    int logLength();
    // What the controller's log says of this panel's fires; none, saying
    // why, when its line cannot be read.
    std::optional<ControllersFires> controllersAccount();
    // What that says the fire screen must show.
    std::optional<FireBoxes> controllersFires();

protected:
    PanelSimProcess &m_controller;
    QString m_failure;
};

// The steps of a road whose engine runs in the test's own process.
class FireRoad : public ControllerSteps
{
public:
    // Puts the fire screens' settle and the historic fetch on clocks of
    // the road's own, for its life; every other timer runs as it does. The
    // screens show the English texts.
    explicit FireRoad(PanelSimProcess &controller);
    ~FireRoad();

    bool hasEnglishTexts() const { return m_english.isLoaded(); }
    FakeClock &screenClock() { return m_screenClock; }
    FakeClock &fetchClock() { return m_fetchClock; }
    // What the screen showed at the end of the last step.
    const FireBoxes &shown() const { return m_shown; }
    void setShown(const FireBoxes &shown) { m_shown = shown; }

    // This panel's fire reset: the fires end and the home screen is back.
    bool reset();
    // The controller drops the link, and the engine sees it go.
    bool linkDown();
    // The controller connects again, the engine's link is up and the engine
    // has asked for the connection's copy.
    bool reconnects();
    // Starts the fetch the engine has scheduled, by moving the fetch clock
    // on until the engine's historic client registers (from the
    // controller's line 'from' on, or from now).
    bool fetchStarts(int from);
    bool fetchStarts();
    // Waits for a fetch the engine asked for at once, not moving the fetch
    // clock on: one scheduled for later does not begin.
    bool fetchStartsAtOnce(int from);
    // The fetch ends: every event fetched is stored; the length of the log
    // the controller sent, -1 when it did not end.
    int fetchEnds(int from);
    // The fetch starts and ends, from the controller's line 'from' on.
    bool fetches(int from) { return fetchStarts(from) && fetchEnds(from) >= 0; }
    // Waits until the fire screen on top shows 'expected', sampling its
    // boxes all the while; the screen's settle passes at once when
    // 'settles', else never. False, saying why, when the screen does not get
    // there or a box strays.
    bool shows(const FireBoxes &expected, const QString &step, int timeoutMs = StepMs, bool settles = true);

private:
    EnglishTexts m_english;
    FakeClock m_screenClock;
    FakeClock m_fetchClock;
    FireBoxes m_shown;
};

} // namespace FireRoads
