#include "ArtworkDir.h"
#include "EngineProcess.h"
#include "FireRoad.h"
#include "HostServicesProcess.h"
#include "InProcessEngine.h"
#include "LoggedEngine.h"
#include "PanelSimProcess.h"
#include "ReservedPort.h"
#include "WaitUntil.h"
#include "app/EngineDirectories.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/SystemState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/types.h>
#include <vector>

namespace {

using namespace FireRoads;

// The pages on top as the page stack names them.
const QString FireScreen = QString::fromLatin1(AUK_30086::staticMetaObject.className());
const QString HomeScreen = PageStack::mainScreenName();
// The numbers of the controller's log run from 0 to 65535, then again.
constexpr int Numbers = 65536;
// A live fire is drawn within 60 ms of its event, and the screens follow a
// complete copy within 60 ms of its end; an engine of its own process
// still lets the fire screen's settle pass (3 s) on a live change. The rest
// is for a sanitized engine on a busy machine.
constexpr int ScreenMs = 10000;
// The copy a connection asks for comes at once: well before the
// synchroniser would start by itself, counted from the link's coming up.
constexpr int AtOnceMs = EventLog::HistoricEventsSynchronizer::StartDelayMs / 3;
// Readings in a row that must agree with the controller's log, the event
// loop run between them: what the engine does in answer to what it has
// just handled (a reset it takes once a copy has ended) comes before the
// last of them.
constexpr int AgreeingReadings = 2;
// The sanitized engine's start-up, to where the controller is connected,
// on a busy machine.
constexpr int EngineStartMs = 120000;
// What a road may take, at most, and how many run at once.
constexpr int RoadMs = 600000;
constexpr int RoadsAtOnce = 3;
const QString Prefix = QStringLiteral("firetruth ");

// Lines a road's process prints for the one that started it.
void say(const QString &line)
{
    std::fputs(qPrintable(Prefix + line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// What the user sees after a step: the page on top, the fire screen's boxes
// while it is on top, and the engine's own fire state where the test can
// read it (an engine in the test's process).
struct Screen
{
    QString top;
    FireBoxes boxes;
    std::optional<bool> fireActive;

    QString describe() const
    {
        QString text = top.isEmpty() ? QStringLiteral("no page on top yet") : QStringLiteral("on top ") + top;
        if (fireActive)
            text += *fireActive ? QStringLiteral(", fire state on") : QStringLiteral(", fire state off");
        if (top == FireScreen)
            text += QStringLiteral(", ") + FireRoads::describe(boxes);
        return text;
    }
};

// A fire stands while the controller's fire status says so, or while a fire
// is logged since this panel's last reset: only that reset ends the fires of
// this panel's window; another panel's reset ends its own fires at the
// controller alone.
bool fireStands(const ControllersFires &account)
{
    return account.fireStands || !account.boxes.count.isEmpty();
}

QString expectedScreen(const ControllersFires &account)
{
    return fireStands(account) ? QStringLiteral("the fire screen, %1").arg(describe(account.boxes))
                               : QStringLiteral("the home screen");
}

// The first line of a fire box: the fire's address.
QString address(const QString &box)
{
    return box.section(QLatin1Char('\n'), 0, 0);
}

QStringList oneLines(const QStringList &boxes)
{
    QStringList lines;
    for (const QString &box : boxes)
        lines << oneLine(box);
    return lines;
}

// Whether a box names the fire: by its address alone while the engine
// knows no names of its panel's zones and points.
bool namesFire(const QString &box, const QString &fire, bool namesKnown)
{
    return namesKnown ? box == fire : address(box) == address(fire);
}

// Why the screen is not what the controller's log says: empty when it is.
QString mismatch(const ControllersFires &account, const Screen &shown, bool namesKnown)
{
    const bool stands = fireStands(account);
    if (shown.fireActive && *shown.fireActive != stands)
        return stands ? QStringLiteral("the engine's fire state is off while a fire stands")
                      : QStringLiteral("the engine's fire state is on while no fire stands");
    if (!stands)
        return shown.top == HomeScreen ? QString()
                                       : QStringLiteral("no fire stands, yet the home screen is not on top");
    if (shown.top != FireScreen)
        return QStringLiteral("a fire stands, yet the fire screen is not on top");
    const FireBoxes &fires = account.boxes;
    const bool same = shown.boxes.count == fires.count && namesFire(shown.boxes.first, fires.first, namesKnown)
                      && namesFire(shown.boxes.last, fires.last, namesKnown);
    return same ? QString() : QStringLiteral("the boxes are not the controller's fires");
}

// Holds the screen against the controller's log after each step of a
// road, and keeps what each step showed. A road plays on whatever the
// screen showed, so that it tells every step that went wrong, and fails at
// its end when one did.
class ScreenChecks final
{
public:
    // 'read' reads the screen now; the checks run the event loop between
    // readings.
    ScreenChecks(ControllerSteps &controller, std::function<Screen()> read)
        : m_controller(controller)
        , m_read(std::move(read))
    {
    }

    // An engine started again knows no names of its panel's zones and
    // points until a sync brings them: until then its boxes are held
    // against the controller's fires by their addresses and the count.
    void setNamesKnown(bool known) { m_namesKnown = known; }

    // The screen shows what the controller's log says: while a fire stands
    // the fire screen on top with the fires logged since this panel's last
    // reset, else the home screen; and it goes on doing so. A sanitized
    // engine on a busy machine settles the copy of a lap of events within
    // the heavy step's time.
    void truth(const QString &step) { truth(step, ScreenMs); }
    void truth(const QString &step, int timeoutMs)
    {
        const std::optional<ControllersFires> account = m_controller.controllersAccount();
        if (!account) {
            note(step, m_controller.failure(), m_read(), QString(), 0);
            return;
        }
        QElapsedTimer clock;
        clock.start();
        Screen shown;
        QString wrong;
        int agreeing = 0;
        waitUntil(
            [&] {
                shown = m_read();
                wrong = mismatch(*account, shown, m_namesKnown);
                agreeing = wrong.isEmpty() ? agreeing + 1 : 0;
                return agreeing == AgreeingReadings;
            },
            timeoutMs);
        note(step, wrong, shown, QStringLiteral("%1 (%2)").arg(expectedScreen(*account), account->line),
             clock.elapsed());
    }

    // A fire stands, whatever fires the engine can name yet: the fire
    // screen on top, and the engine's fire state on.
    void fireStands(const QString &step)
    {
        waited(step, QStringLiteral("the fire screen"), [](const Screen &shown) {
            if (shown.fireActive && !*shown.fireActive)
                return QStringLiteral("the engine's fire state is off while a fire stands");
            return shown.top == FireScreen ? QString() : QStringLiteral("the fire screen is not on top");
        });
    }

    // The fire just sent live, the newest the controller's log holds, is
    // drawn whatever the engine has yet to fetch: the fire screen on top
    // names it in its first or its last box.
    void liveFire(const QString &step)
    {
        const std::optional<ControllersFires> account = m_controller.controllersAccount();
        if (!account || account->boxes.first.isEmpty()) {
            note(step, account ? QStringLiteral("the controller's log holds no fire") : m_controller.failure(),
                 m_read(), QString(), 0);
            return;
        }
        const QString fire = account->boxes.last.isEmpty() ? account->boxes.first : account->boxes.last;
        const bool namesKnown = m_namesKnown;
        waited(step, QStringLiteral("the fire screen naming %1").arg(oneLine(fire)),
               [&fire, namesKnown](const Screen &shown) {
                   if (shown.top != FireScreen)
                       return QStringLiteral("the fire screen is not on top");
                   return namesFire(shown.boxes.first, fire, namesKnown)
                                  || namesFire(shown.boxes.last, fire, namesKnown)
                              ? QString()
                              : QStringLiteral("no box names the fire");
               });
    }

    // The engine has yet to fetch what it missed: the fire screen on top
    // shows the fires it can know, those of the controller's log at its last
    // copy and the live fires since.
    void known(const QString &step, const FireBoxes &expected)
    {
        waited(step, QStringLiteral("the fire screen, %1 (the fires the engine can know)").arg(describe(expected)),
               [&expected](const Screen &shown) {
                   if (shown.fireActive && !*shown.fireActive)
                       return QStringLiteral("the engine's fire state is off while a fire stands");
                   if (shown.top != FireScreen)
                       return QStringLiteral("a fire stands, yet the fire screen is not on top");
                   return shown.boxes == expected ? QString()
                                                  : QStringLiteral("the boxes are not the fires the engine can know");
               });
    }

    // What the step must bring about at once, the engine's timers on fake
    // clocks standing still.
    void happens(const QString &step, const QString &expected, const std::function<bool()> &done)
    {
        waited(step, expected,
               [&done](const Screen &) { return done() ? QString() : QStringLiteral("it has not happened"); });
    }

    // Until 'done', every reading at each turn of the event loop shows no
    // more fires than 'most' and, while the fire screen is on top, names one
    // of 'lastFires' in its last box: not even for a turn a fire the
    // controller's log no longer holds as its last, nor a count it never had.
    void throughout(const QString &step, const QStringList &lastFires, int most, const std::function<bool()> &done,
                    int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        Screen wrongShown;
        QString wrong;
        int readings = 0;
        const bool ended = waitUntil(
            [&] {
                const Screen shown = m_read();
                ++readings;
                if (wrong.isEmpty() && shown.top == FireScreen) {
                    const int count = shown.boxes.count.section(QLatin1Char(' '), 0, 0).toInt();
                    const bool named = std::any_of(lastFires.cbegin(), lastFires.cend(), [&](const QString &fire) {
                        return namesFire(shown.boxes.last, fire, m_namesKnown);
                    });
                    if (count > most)
                        wrong = QStringLiteral("%1 fires, more than the controller's log ever held").arg(count);
                    else if (!named)
                        wrong = QStringLiteral("its last box names a fire the controller's log does not hold last");
                    wrongShown = shown;
                }
                return done();
            },
            timeoutMs);
        if (!ended && wrong.isEmpty())
            wrong = QStringLiteral("the step did not end");
        note(step, wrong, wrong.isEmpty() ? m_read() : wrongShown,
             QStringLiteral("at most %1 fires, the last %2 (%3 readings)")
                 .arg(most)
                 .arg(oneLines(lastFires).join(QStringLiteral(" or ")))
                 .arg(readings),
             clock.elapsed());
    }

    // The engine cannot know yet what the step did (the link down, events
    // it has still to fetch): the screen is read for the record alone.
    void unseen(const QString &step) { note(step, QString(), m_read(), QString(), -1); }

    int wrong() const { return m_wrong; }
    const QStringList &record() const { return m_record; }

private:
    void waited(const QString &step, const QString &expected, const std::function<QString(const Screen &)> &why)
    {
        QElapsedTimer clock;
        clock.start();
        Screen shown;
        QString wrong;
        waitUntil(
            [&] {
                shown = m_read();
                wrong = why(shown);
                return wrong.isEmpty();
            },
            ScreenMs);
        note(step, wrong, shown, expected, clock.elapsed());
    }

    // 'ms' < 0: not compared.
    void note(const QString &step, const QString &wrong, const Screen &shown, const QString &expected, qint64 ms)
    {
        ++m_steps;
        QString verdict = QStringLiteral("held after %1 s").arg(double(ms) / 1000, 0, 'f', 2);
        if (ms < 0)
            verdict = QStringLiteral("not compared");
        else if (!wrong.isEmpty())
            verdict = QStringLiteral("WRONG after %1 s: %2").arg(double(ms) / 1000, 0, 'f', 2).arg(wrong);
        m_wrong += wrong.isEmpty() ? 0 : 1;
        m_record << QStringLiteral("step %1, %2: %3").arg(m_steps).arg(step, verdict)
                 << QStringLiteral("    screen: ") + shown.describe();
        if (!expected.isEmpty())
            m_record << QStringLiteral("    truth:  ") + expected;
    }

    ControllerSteps &m_controller;
    const std::function<Screen()> m_read;
    QStringList m_record;
    int m_steps = 0;
    int m_wrong = 0;
    bool m_namesKnown = true;
};

// What a road says when it ends, passed or failed: every step's reading.
void sayRecord(const char *road, const ScreenChecks &checks, const QElapsedTimer &time)
{
    say(QStringLiteral("road %1: %2 wrong after %3 s")
            .arg(QLatin1String(road))
            .arg(checks.wrong())
            .arg(double(time.elapsed()) / 1000, 0, 'f', 1));
    for (const QString &line : checks.record())
        say(QStringLiteral("  ") + line);
}

const char *const WrongSteps = "the screen was not what the controller's log says, as its record above shows";

} // namespace

// The fire screen's truth on roads the engine takes in the test's own
// process, so that the test reads the page on top, the fire screen's boxes
// and the engine's fire state as they are. The fire screen's settle passes
// at each reading; the fetch's timers stand still unless a step starts the
// fetch, so a fetch the engine puts off never comes by itself: what the
// screen shows meanwhile is what a user would see for as long as the engine
// waits. Each road with the road beside it that holds.
class tst_FireTruthInEngine final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void liveFireDuringTheCopyOfAGap();
    void liveFireAfterTheCopyOfAGap();
    void fireStandsThroughTheResetACopyBrings();
    void fireStandsThroughTheResetASyncBrings();
    void resetOfAnEarlierLapInALogLongerThanTheNumbers();
    void resetsOfOneLap();
    void liveFireAcrossTheWrapIsDrawnAtOnce();
    void liveFireWithoutTheWrapIsDrawnAtOnce();
    void clearedLogKeepsTheFiresShown();
    void clearDuringACopyKeepsTheLiveFireShown();
    void clearWhileACopyStreamsEndsNoFire();
    void fireAfterTheCopyOfAClearedLog();
    void resentResetKeepsTheFireAfterIt();
    void fireAfterAResetWithoutAResend();
    void liveFireUnderTheResetsNumberALapOn();
    void liveFireTwoPastTheResetsNumberALapOn();
    void oldLapFiresAreNotCountedAfterAGap();
    void fireAnOldResetEndedIsNotNamedAfterAGap();
    void oldLapFaultAfterAGap();
    void firstFireOutlivesTheTrim();
    void firstFireUnderTheTrim();
    void liveFireWithTheIdentityOfAFireALapBackStands();
    void liveFireOneSecondLaterThanAFireALapBackStands();
    void clearAtTheCopysRegistrationWithABusyController();
    void clearAfterTheCopyWithABusyController();
    void newConnectionNeverToldToAcknowledgeCompletesItsCopy();
    void newConnectionToldToAcknowledgeCompletesItsCopy();
    void resetDuringACopyStandsThroughMoreLiveEventsThanTheSpan();
    void resetDuringACopyStandsThroughFewerLiveEventsThanTheSpan();
    void fireALapOnWithTheClockStoppedIsAnotherFire();
    void fireALapOnWithTheClockRunningIsAnotherFire();
    void resetALapOnAfterTheCopyOfTheGapEndsTheFire();
    void fireALapOnAfterTheCopyOfTheGapIsAnotherFire();
    void fireALapOnUnderTheNumberOfAFireALiveResetEndedIsNamed();
    void fireALapOnUnderTheNumberOfAFireTheStatusEndedIsNamed();
    void fireACopyBroughtSentAgainIsCountedOnce();
    void faultAfterTheCopyOfAMissedFire();
    void firesSentAgainOnANewConnectionAreCountedOnce();
    void resendPastAMissedResetAfterTheCopysFirstEvents();
    void resendPastAMissedResetBeforeTheCopysFirstEvents();
    void resendPastAMissedResetWhileTheCopysEventsWait();
    void fireSentFromBehindWhileTheCopysEventsWait();
    void fireAndItsResetSentAgainAfterAGapMarkNoZone();
    void gapsMissedResetEndsTheFiresAtOnce();
    void gapsMissedResetOfAnotherPanelKeepsItsFiresHere();
    void gapsMissedResetsOfBothPanelsEndThisPanelsFiresAlone();
    void gapsMissedFireIsNamedAtOnce();
    void liveFireAfterTheStatusDeniedTheGapsFiresStandsAlone();
    void copyCutByALostLinkIsAskedForAtTheNextConnection();
    void liveFiresOfMoreThanALapDuringTheCopyAreCountedOnce();
    void resendOfMoreThanALapSettlesAsTheControllersLog();
    void resendOfMoreThanALapNeverShowsAFireALapBack();

private:
    Screen read();
    bool says(const QString &command, const QString &report = QStringLiteral("eventlog raised 1 "));
    // This panel's reset, logged: its number, or -1.
    int resetNumber();
    // This panel's reset; with the link down, 9,000 events and fire A001,
    // missed; with the link up again, 1,500 live faults: the first asks at
    // once for the copy (from the controller's line 'from' on), which the
    // controller holds after 300 of its events.
    bool gapWithAMissedFire(int *from);
    // Fire A002, live, while the copy is held.
    bool liveFireDuringAHeldCopy();
    // This panel's reset and fire A001; with the link down, this panel's
    // reset and fire A002, missed; the link up again.
    bool resetAndFireMissed();
    // With the link down, this panel's reset (R0) and fire A001, which a
    // sync's fetch brings; with the link down again, 2,000 events and this
    // panel's reset X, whose number it gives.
    bool firstLapUpToTheReset(int *resetX);
    // After this panel's reset R1: fire A003, then events up to a number
    // 'pastX' above X's; the link up, fire A002 live; two syncs and their
    // fetches.
    void laterLapAfterTheReset(int resetX, int resetR1, int pastX);
    // With the link down, 3,000 events, this panel's reset and fire A001;
    // a sync's fetch brings them.
    bool firstLapWithAFire();
    // With the link down, pairs of events, then this panel's reset, fire
    // A003 and 100 events; the link up, fire A002 live, and the fetch it
    // launched.
    void liveFireAfterAGap(int pairs, const QString &gap);
    // This panel's reset and fire A001, then the controller clears the
    // engine's log (clear panel data, kind 1).
    bool clearAfterAFire(int *from);
    // The controller clears the engine's log while a copy runs, the screen
    // checked as 'check' does; then the copy the clear asks for.
    bool clearDuringTheCopy(const QString &step, void (ScreenChecks::*check)(const QString &));
    // This panel's reset and fire A001; with the link down, fire A002,
    // missed; the link up again.
    bool fireMissedAfterAFire();
    // The controller clears the engine's log, then raises 3,000 faults
    // before it reads anything more from the engine; 'atRegistration': as
    // soon as the engine, synchronised, asks for its copy.
    void clearWithABusyController(bool atRegistration);
    // The controller clears the engine's log and drops the link before the
    // engine's request for its events again can reach it, so that the
    // engine of the next connection has not been asked to acknowledge
    // events; fire A003 logged meanwhile; the link up again, told so or
    // not; fire A002, live, and the copy it launched.
    void newConnectionWithAcksOff(bool told);
    // Events logged up to the number 'newest' (a lap on when it is the
    // newest already), faults and their restorals; false when it does not
    // get there.
    bool raiseUpTo(int newest);
    // The controller awaits the acknowledgement of no live event it sent.
    bool everyLiveEventTaken();
    // This panel's reset and a fire of the point (A003), live, each held
    // against the controller's log; the reset's number, or -1.
    int fireAfterAReset(int point = 3);
    // Fire A001 after this panel's reset; with the link down, 30,000 fires,
    // this panel's reset R1, 40,000 fires and fire A003 (B), a log longer
    // than the numbers; the link up and its copy, held against the
    // controller's log. The log's length, or -1.
    int lappedLogCopied();
    // This panel's reset (number r) and fire A001, live; with the link
    // down, events up to r + 'past' - 1, a lap on; the link up, fire A002,
    // live, under number r + 'past', drawn before any copy (launched from
    // the controller's line 'from' on).
    bool liveFireALapAfterTheReset(int past, int *from);
    // With the link down: 'first' on point 5 (G), 3,000 events, this
    // panel's reset R0 and, 'withF0', fire A001 (F0); a sync's copy; with the
    // link down again, events through 65535 to number 1200, this panel's
    // reset, fire A003 and 300 events; the link up, fire A002, live: the
    // fires the engine can know, then the copy it launched.
    void liveFireAfterAGapOfALap(const QString &first, bool withF0);
    // This panel's reset and fire A001; 'pairs' pairs of events, live, no
    // reset; fire A002, live; a sync's complete copy.
    void fireThenEvents(int pairs);
    // The clock stopped at T: this panel's reset and fire A001 (F), live;
    // with the link down, 65,535 events; the link up, the sync's copy held
    // after 10 events; the clock stopped at T + 'later', fire A001 (F'),
    // live, under F's number; the copy released. The fire stands named, and
    // 'wholeTruth', the screen is the controller's log.
    void liveFireALapAfterAFire(int later, bool wholeTruth);
    // The controller's clock stopped at the second (now, unless given):
    // that second, or -1.
    qint64 clockStops(const QString &seconds = QString());
    // This panel's reset and fire A005, live; the sync's copy held after 5
    // events; this panel's reset, fire A002 and 'faults' faults, live; the
    // copy released; fire A001, live.
    void resetDuringACopy(int faults);
    // 'clockStopped', the controller's clock stopped: fire A003 (F, number
    // s), live; this panel's reset; events, live, up to number s - 1 a lap
    // on; fire A003 again, live, under number s.
    void fireALapOn(bool clockStopped);
    // The clock stopped: this panel's reset R and fire A003 (F), live; with
    // the link down, events up to the number before R's, or 'toTheFire'
    // F's, a lap on; the link up and the connection's complete copy. The
    // number of R or F, or -1.
    int lapInAGap(bool toTheFire);
    // The clock stopped: this panel's reset and fire A005 (F), live; F
    // ended by this panel's reset, live or, 'resetMissed', with the link
    // down; with the link down, events up to a lap on; the link up with the
    // copy held and the controller's status told (no fire); fire A005 again,
    // live, under F's number, the controller's newest (after a live fault
    // that shows the gap, 'resetMissed'); the copy let go.
    void fireALapOnUnderTheNumberOfAnEndedFire(bool resetMissed);
    // This panel's reset; with the link down, fire A003, missed; the link
    // up, the sync's complete copy; then 'after', live, and the report it
    // brings.
    void missedFireThenACopy(const QString &after, const QString &report, const QString &step);
    // This panel's reset and fires on the points of the panel's loop 1,
    // live, each held against the controller's log; with the link down,
    // that panel's reset, missed.
    bool firesThenAResetMissed(std::initializer_list<int> points, int panel = 1);
    // The link up again with the copy it asks for held after its first
    // event, and the controller's status told.
    bool reconnectsWithTheCopyHeldAndTheStatusTold();
    // A live event that asks for the held copy at once, and the controller
    // holding it.
    bool liveEventAsksForTheHeldCopy(const QString &command, int from);
    // The held copy let go, to its end.
    bool heldCopyEnds(int from);
    // A live fault shows the gap and asks for the copy, held and then let
    // go: the screen held against the controller's log at each.
    bool liveFaultShowsTheGapUntilTheHeldCopyEnds(int from);
    // When the controller sends its newest events again during the copy.
    enum class ResendAt { BeforeTheCopysFirstEvents, AfterThem, WhileTheCopysEventsWait };
    // This panel's reset (R0) and fire A001; with the link down, this
    // panel's reset (R) and fire A002, missed; the link up, the sync's copy
    // held after 20 events; the controller's newest 16 events sent again
    // and fire A004, live, before the copy's first 20 events come or after
    // them; the copy let go on. Or the copy is held before its first event
    // and let go, and the resend follows it at once, the engine's events
    // not handled meanwhile: the whole copy waits to be handed on in slices
    // when the resend overtakes it.
    void resendPastAMissedReset(ResendAt at);
    // Sent and said by the controller while the engine handles nothing.
    bool saysWithTheEngineStill(const QString &command, const QString &report, int from);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
    std::unique_ptr<ScreenChecks> m_checks;
    QElapsedTimer m_time;
};

Screen tst_FireTruthInEngine::read()
{
    m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
    // What is due now runs, a fetch launched at once among it.
    m_road->fetchClock().advance(0);
    const QStringList pages = PageStack::instance()->pageNames();
    return Screen{pages.isEmpty() ? QString() : pages.constLast(), shownBoxes().value_or(FireBoxes{}),
                  SystemState::instance()->isFireActive()};
}

bool tst_FireTruthInEngine::says(const QString &command, const QString &report)
{
    return m_road->commandSays(command, report, HeavyStepMs);
}

void tst_FireTruthInEngine::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    m_checks = std::make_unique<ScreenChecks>(*m_road, [this] { return read(); });
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the first sync and its fetch"));
}

void tst_FireTruthInEngine::init()
{
    m_time.start();
}

void tst_FireTruthInEngine::cleanup()
{
    sayRecord(QTest::currentTestFunction(), *m_checks, m_time);
}

void tst_FireTruthInEngine::cleanupTestCase()
{
    m_checks.reset();
    m_road.reset();
}

bool tst_FireTruthInEngine::gapWithAMissedFire(int *from)
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    m_checks->truth(QStringLiteral("this panel's reset"));
    if (!m_road->linkDown() || !m_road->raisePairs(4500) || !says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->unseen(QStringLiteral("link down: 9,000 events and fire A001, missed"));
    *from = m_controller.lineCount();
    if (!says(QStringLiteral("eventlog hold 300"), QStringLiteral("eventlog hold after=300")) || !m_road->reconnects()
        || !says(QStringLiteral("eventlog raise fault 1500"), QStringLiteral("eventlog raised 1500 "))
        || !m_road->storedUpTo(*from) || !m_road->fetchStartsAtOnce(*from)
        || !m_road->says(QStringLiteral("eventlog historic-held 300 "), *from, HeavyStepMs))
        return false;
    m_checks->unseen(QStringLiteral("link up: 1,500 faults, live; the copy they asked for at once held"));
    return true;
}

bool tst_FireTruthInEngine::liveFireDuringAHeldCopy()
{
    if (!says(QStringLiteral("pointevent fire 1 1 2")))
        return false;
    m_checks->liveFire(QStringLiteral("fire A002, live, after 300 events of the copy"));
    return true;
}

// A live fire that comes while a copy runs (after 300 of its events) is the
// controller's newest: the fire the copy brings stays the first.
void tst_FireTruthInEngine::liveFireDuringTheCopyOfAGap()
{
    int from = 0;
    QVERIFY2(gapWithAMissedFire(&from) && liveFireDuringAHeldCopy(), qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client=")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::liveFireAfterTheCopyOfAGap()
{
    int from = 0;
    QVERIFY2(gapWithAMissedFire(&from)
                 && says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                 && m_road->fetchEnds(from) >= 0,
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy the gap asked for"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A002, live, after the copy"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::resetAndFireMissed()
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    m_checks->truth(QStringLiteral("this panel's reset"));
    if (!says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->truth(QStringLiteral("fire A001"));
    if (!m_road->linkDown() || !says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
        || !says(QStringLiteral("pointevent fire 1 1 2")))
        return false;
    m_checks->unseen(QStringLiteral("link down: this panel's reset and fire A002, missed"));
    return m_road->reconnects();
}

// The copy that the first live event after a reconnection launches brings a
// reset the engine missed, and the fire after it: the reset ends the fire
// before it, while the fire state stays on and the fire screen stays up.
void tst_FireTruthInEngine::fireStandsThroughTheResetACopyBrings()
{
    QVERIFY2(resetAndFireMissed(), qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("fire 1"), QStringLiteral("high-priority sent fire=1")),
             qPrintable(m_road->failure()));
    m_checks->fireStands(QStringLiteral("link up: the controller's fire status again, no event"));
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("pointevent fault 1 1 5")), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("fault A005, live: the engine has yet to fetch what it missed"));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the live fault launched"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireStandsThroughTheResetASyncBrings()
{
    QVERIFY2(resetAndFireMissed(), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the sync's copy"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

int tst_FireTruthInEngine::resetNumber()
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return -1;
    const std::optional<ControllersFires> account = m_road->controllersAccount();
    return account ? account->reset : -1;
}

bool tst_FireTruthInEngine::firstLapUpToTheReset(int *resetX)
{
    if (!m_road->linkDown() || !says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
        || !says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->unseen(QStringLiteral("link down: this panel's reset R0 and fire A001"));
    const int from = m_controller.lineCount();
    if (!m_road->reconnects() || !m_road->sync() || !m_road->fetches(from))
        return false;
    m_checks->truth(QStringLiteral("link up, the sync's copy"));
    if (!m_road->linkDown() || !m_road->raisePairs(1000))
        return false;
    *resetX = resetNumber();
    m_checks->unseen(QStringLiteral("link down: 2,000 events and this panel's reset X (number %1)").arg(*resetX));
    return *resetX >= 0;
}

void tst_FireTruthInEngine::laterLapAfterTheReset(int resetX, int resetR1, int pastX)
{
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    const int pairs = (resetX + pastX - m_road->newestLogged() + Numbers) % Numbers / 2;
    QVERIFY2(m_road->raisePairs(pairs), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("this panel's reset R1 (number %1), fire A003, events up to number %2")
                         .arg(resetR1)
                         .arg(m_road->newestLogged()));
    QVERIFY2(m_road->reconnects() && says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->liveFire(QStringLiteral("link up: fire A002, live"));
    for (const QString &step : {QStringLiteral("the sync's copy"), QStringLiteral("a second sync and its copy")}) {
        const int from = m_controller.lineCount();
        QVERIFY2(m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
        m_checks->truth(step);
    }
}

// With the link down the numbers pass 65535 between this panel's reset X
// and its reset R1, a number 1,000 below X's, and the fire after R1; the
// events before the reconnection go on to a number past X's. The copy's
// reset that counts is R1, the last in the controller's order.
void tst_FireTruthInEngine::resetOfAnEarlierLapInALogLongerThanTheNumbers()
{
    int resetX = -1;
    QVERIFY2(firstLapUpToTheReset(&resetX), qPrintable(m_road->failure()));
    constexpr int Below = 1000;
    const int events = (resetX - Below - m_road->newestLogged() - 1 + 2 * Numbers) % Numbers;
    QVERIFY2(m_road->raisePairs(events / 2), qPrintable(m_road->failure()));
    const int resetR1 = resetNumber();
    QVERIFY2(resetR1 >= 0, qPrintable(m_road->failure()));
    const int below = (resetX - resetR1 + Numbers) % Numbers;
    QVERIFY2(below >= Below && below <= Below + 1,
             qPrintable(QStringLiteral("R1 (%1) is not %2 below X (%3)").arg(resetR1).arg(Below).arg(resetX)));
    QVERIFY2(m_road->logLength() > Numbers, "the log has not passed the numbers");
    laterLapAfterTheReset(resetX, resetR1, 300);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::resetsOfOneLap()
{
    int resetX = -1;
    QVERIFY2(firstLapUpToTheReset(&resetX), qPrintable(m_road->failure()));
    const int resetR1 = resetNumber();
    QVERIFY2(resetR1 >= 0, qPrintable(m_road->failure()));
    laterLapAfterTheReset(resetX, resetR1, 400);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::firstLapWithAFire()
{
    if (!m_road->linkDown() || !m_road->raisePairs(1500)
        || !says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
        || !says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->unseen(QStringLiteral("link down: 3,000 events, this panel's reset and fire A001"));
    const int from = m_controller.lineCount();
    if (!m_road->reconnects() || !m_road->sync() || !m_road->fetches(from))
        return false;
    m_checks->truth(QStringLiteral("link up, the sync's copy"));
    return true;
}

void tst_FireTruthInEngine::liveFireAfterAGap(int pairs, const QString &gap)
{
    QVERIFY2(m_road->linkDown() && m_road->raisePairs(pairs)
                 && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 3")) && m_road->raisePairs(50),
             qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: %1, this panel's reset, fire A003 and 100 events (to number %2)")
                         .arg(gap)
                         .arg(m_road->newestLogged()));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->liveFire(QStringLiteral("link up: fire A002, live (number %1), no sync").arg(m_road->newestLogged()));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the live fire launched"));
}

// The numbers pass 65535 while the link is down, up to about 600, and the
// live fire after the reconnection comes under a number far behind the
// newest the engine holds: it is the controller's newest all the same.
void tst_FireTruthInEngine::liveFireAcrossTheWrapIsDrawnAtOnce()
{
    QVERIFY2(firstLapWithAFire(), qPrintable(m_road->failure()));
    constexpr int ResetNumber = 600;
    const int events = (ResetNumber - m_road->newestLogged() - 1 + Numbers) % Numbers;
    liveFireAfterAGap(events / 2, QStringLiteral("%1 events, past 65535").arg(events / 2 * 2));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::liveFireWithoutTheWrapIsDrawnAtOnce()
{
    QVERIFY2(firstLapWithAFire(), qPrintable(m_road->failure()));
    liveFireAfterAGap(0, QStringLiteral("no events"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::clearAfterAFire(int *from)
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    m_checks->truth(QStringLiteral("this panel's reset"));
    if (!says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->truth(QStringLiteral("fire A001"));
    *from = m_controller.lineCount();
    return says(QStringLiteral("lk 245 0f01"), QStringLiteral("eventlog resync-requested"));
}

bool tst_FireTruthInEngine::clearDuringTheCopy(const QString &step, void (ScreenChecks::*check)(const QString &))
{
    const int cleared = m_controller.lineCount();
    if (!says(QStringLiteral("lk 245 0f01"), QStringLiteral("eventlog resync-requested")))
        return false;
    (m_checks.get()->*check)(step);
    if (m_road->fetchEnds(cleared) < 0)
        return false;
    m_checks->truth(QStringLiteral("the end of the copy the clear asked for"));
    return true;
}

// The controller clears the engine's log: the copy that fills it again
// begins at once, and until it is complete the screen names no fewer of
// the fires that stand than before, and a live fire beside them. The copy
// is held before its first event until the live fire has come.
void tst_FireTruthInEngine::clearedLogKeepsTheFiresShown()
{
    int from = 0;
    QVERIFY2(says(QStringLiteral("eventlog hold 0"), QStringLiteral("eventlog hold after=0")) && clearAfterAFire(&from),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the controller clears the engine's log"));
    m_checks->happens(QStringLiteral("the copy the clear asks for begins, the fetch's timers standing still"),
                      QStringLiteral("the engine registers for the copy"),
                      [&] { return m_road->said(QStringLiteral("eventlog registered"), from); });
    QVERIFY2(m_road->fetchStarts(from) && m_road->says(QStringLiteral("eventlog historic-held 0 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A003, live, before the copy has brought an event"));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the clear asked for"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller clears the engine's log while a copy runs (after 300 of
// its events) and after a live fire: the copy is given up for the one the
// clear asks for, and the live fire stays drawn until that copy settles
// the screen.
void tst_FireTruthInEngine::clearDuringACopyKeepsTheLiveFireShown()
{
    int from = 0;
    QVERIFY2(gapWithAMissedFire(&from) && liveFireDuringAHeldCopy(), qPrintable(m_road->failure()));
    QVERIFY2(clearDuringTheCopy(QStringLiteral("the controller clears the engine's log during the copy"),
                                &ScreenChecks::liveFire),
             qPrintable(m_road->failure()));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller clears the engine's log while it still streams a copy of
// a log of this panel's resets: what it sends the given-up copy's client
// until it has read the de-registration is no live event, and ends none of
// the fires that stand.
void tst_FireTruthInEngine::clearWhileACopyStreamsEndsNoFire()
{
    constexpr int Resets = 3000;
    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    for (int reset = 0; reset < Resets; ++reset)
        m_controller.command(QStringLiteral("reset"));
    QVERIFY2(says(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: 3,000 resets of this panel, missed"));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the sync's copy"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 1")) && says(QStringLiteral("pointevent fire 1 1 2")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fires A001 and A002, live"));
    from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetchStarts(from), qPrintable(m_road->failure()));
    QVERIFY2(clearDuringTheCopy(QStringLiteral("the controller clears the engine's log while the copy streams"),
                                &ScreenChecks::truth),
             qPrintable(m_road->failure()));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireAfterTheCopyOfAClearedLog()
{
    int from = 0;
    QVERIFY2(clearAfterAFire(&from), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("the controller clears the engine's log"));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the clear asked for"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A003, live, after the copy"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::raiseUpTo(int newest)
{
    const int events = (newest - m_road->newestLogged() + Numbers) % Numbers;
    if (!m_road->raisePairs(events / 2) || (events % 2 == 1 && !says(QStringLiteral("eventlog raise fault 1"))))
        return false;
    return m_road->newestLogged() == newest
           || m_road->fail(QStringLiteral("the newest event is %1, not %2").arg(m_road->newestLogged()).arg(newest));
}

bool tst_FireTruthInEngine::everyLiveEventTaken()
{
    const int asked = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog status"));
    return m_road->says(QStringLiteral("eventlog-status "), asked)
           && m_controller.lines()
                  .mid(asked)
                  .filter(QStringLiteral("eventlog-status "))
                  .constFirst()
                  .contains(QLatin1String(" live-pending=0 "));
}

int tst_FireTruthInEngine::fireAfterAReset(int point)
{
    const int reset = resetNumber();
    if (reset < 0)
        return -1;
    m_checks->truth(QStringLiteral("this panel's reset (number %1)").arg(reset));
    if (!says(QStringLiteral("pointevent fire 1 1 %1").arg(point)))
        return -1;
    m_checks->truth(
        QStringLiteral("fire A%1 (number %2)").arg(point, 3, 10, QLatin1Char('0')).arg(m_road->newestLogged()));
    return reset;
}

// The controller sends its latest events again, its reset among them, as it
// does when their acknowledgements went missing: the repeated reset is the
// one the engine already holds, and ends no fire that came after it.
void tst_FireTruthInEngine::resentResetKeepsTheFireAfterIt()
{
    const int reset = fireAfterAReset();
    QVERIFY2(reset >= 0, qPrintable(m_road->failure()));
    const int events = (m_road->newestLogged() - reset + Numbers) % Numbers + 1;
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog resend %1").arg(events), QStringLiteral("eventlog resent %1").arg(events))
                 && m_road->says(QStringLiteral("eventlog live-acked"), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the controller sends its latest %1 events again, from the reset on").arg(events));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireAfterAResetWithoutAResend()
{
    QVERIFY2(fireAfterAReset() >= 0, qPrintable(m_road->failure()));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::liveFireALapAfterTheReset(int past, int *from)
{
    const int reset = resetNumber();
    if (reset < 0)
        return false;
    m_checks->truth(QStringLiteral("this panel's reset (number %1)").arg(reset));
    if (!says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->truth(QStringLiteral("fire A001 (number %1)").arg(m_road->newestLogged()));
    const int before = m_road->newestLogged();
    if (!m_road->linkDown() || !raiseUpTo((reset + past - 1) % Numbers))
        return false;
    m_checks->unseen(QStringLiteral("link down: %1 events, up to number %2")
                         .arg((m_road->newestLogged() - before + Numbers) % Numbers)
                         .arg(m_road->newestLogged()));
    *from = m_controller.lineCount();
    if (!m_road->reconnects() || !says(QStringLiteral("pointevent fire 1 1 2")))
        return false;
    m_checks->liveFire(QStringLiteral("link up: fire A002, live, under number %1 (the reset's %2), before any copy")
                           .arg(m_road->newestLogged())
                           .arg(reset));
    return true;
}

// After a link gap of a lap, less two numbers, the live fire comes under
// the number of the reset that began the engine's window: the fire before
// the gap and the live fire both stand, before the copy the live fire
// launches and after it.
void tst_FireTruthInEngine::liveFireUnderTheResetsNumberALapOn()
{
    int from = 0;
    QVERIFY2(liveFireALapAfterTheReset(0, &from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("still before any copy: both fires"));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the live fire launched"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The live fire two numbers past the reset's is drawn at once. Which fires
// the screen names before the copy and after it is the road beside this
// one's, and the first fire's through the log's trim
// (firstFireOutlivesTheTrim): here the screen is held to naming the live
// fire alone.
void tst_FireTruthInEngine::liveFireTwoPastTheResetsNumberALapOn()
{
    int from = 0;
    QVERIFY2(liveFireALapAfterTheReset(2, &from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->liveFire(QStringLiteral("the end of the copy the live fire launched"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::liveFireAfterAGapOfALap(const QString &first, bool withF0)
{
    QVERIFY2(m_road->linkDown() && says(QStringLiteral("pointevent %1 1 1 5").arg(first)) && m_road->raisePairs(1500)
                 && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && (!withF0 || says(QStringLiteral("pointevent fire 1 1 1"))),
             qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: %1 A005, 3,000 events, this panel's reset R0%2")
                         .arg(first, withF0 ? QStringLiteral(" and fire A001") : QString()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up, the sync's copy"));
    constexpr int PastTheWrap = 1200;
    QVERIFY2(m_road->linkDown() && raiseUpTo(PastTheWrap), qPrintable(m_road->failure()));
    const int reset = resetNumber();
    QVERIFY2(reset >= 0 && says(QStringLiteral("pointevent fire 1 1 3")) && m_road->raisePairs(150),
             qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: events through 65535 to number %1, this panel's reset (number %2), "
                                    "fire A003, 300 events (to number %3)")
                         .arg(PastTheWrap)
                         .arg(reset)
                         .arg(m_road->newestLogged()));
    from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    const FireBoxes known =
        withF0 ? FireBoxes{fireAt(1), fireAt(2), fires(2)} : FireBoxes{fireAt(2), QString(), fires(1)};
    m_checks->known(QStringLiteral("link up: fire A002, live (number %1), before any copy: the fires since R0 that "
                                   "the sync's copy brought, and A002")
                        .arg(m_road->newestLogged()),
                    known);
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the live fire launched"));
}

// Rows of an older lap whose numbers lie between the reset the engine
// holds and the live fire are no fires of its window: before the copy the
// live fire launched the screen counts the fires since R0 and the live one.
void tst_FireTruthInEngine::oldLapFiresAreNotCountedAfterAGap()
{
    liveFireAfterAGapOfALap(QStringLiteral("fire"), true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The same without F0: the fire R0 ended is named nowhere.
void tst_FireTruthInEngine::fireAnOldResetEndedIsNotNamedAfterAGap()
{
    liveFireAfterAGapOfALap(QStringLiteral("fire"), false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::oldLapFaultAfterAGap()
{
    liveFireAfterAGapOfALap(QStringLiteral("fault"), false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireThenEvents(int pairs)
{
    QVERIFY2(fireAfterAReset(1) >= 0, qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->raisePairs(pairs) && m_road->storedUpTo(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("%1 events, live, no reset").arg(2 * pairs));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A002, live"));
    from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the sync's complete copy (%1 events)").arg(m_road->logLength()));
}

// A fire followed by more events than the log's table keeps, without a
// reset, as a fire that destroys wiring brings: the fire stands first, live
// and after a complete copy.
void tst_FireTruthInEngine::firstFireOutlivesTheTrim()
{
    fireThenEvents(5250);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::firstFireUnderTheTrim()
{
    fireThenEvents(4500);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

qint64 tst_FireTruthInEngine::clockStops(const QString &seconds)
{
    const int from = m_controller.lineCount();
    const QString command = QStringLiteral("clock stop %1").arg(seconds).trimmed();
    if (!says(command, QStringLiteral("clock-stopped ")))
        return -1;
    const QStringList lines = m_controller.lines();
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("clock-stopped ")))
            return lines.at(i).mid(int(qstrlen("clock-stopped "))).toLongLong();
    }
    return -1;
}

void tst_FireTruthInEngine::liveFireALapAfterAFire(int later, bool wholeTruth)
{
    const qint64 time = clockStops();
    QVERIFY2(time >= 0, qPrintable(m_road->failure()));
    const int reset = resetNumber();
    QVERIFY2(reset >= 0, qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset (number %1), the clock stopped at %2").arg(reset).arg(time));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 1")), qPrintable(m_road->failure()));
    const int fire = m_road->newestLogged();
    m_checks->truth(QStringLiteral("fire A001 (F, number %1, time %2)").arg(fire).arg(time));
    QVERIFY2(says(QStringLiteral("clock run"), QStringLiteral("clock-runs ")) && m_road->linkDown()
                 && raiseUpTo((fire - 1 + Numbers) % Numbers),
             qPrintable(m_road->failure()));
    m_checks->unseen(
        QStringLiteral("the clock runs; link down: 65,535 events, up to number %1").arg(m_road->newestLogged()));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && says(QStringLiteral("eventlog hold 10"), QStringLiteral("eventlog hold after=10"))
                 && m_road->sync() && m_road->fetchStarts(from)
                 && m_road->says(QStringLiteral("eventlog historic-held 10 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(clockStops(QString::number(time + later)) == time + later && says(QStringLiteral("pointevent fire 1 1 1"))
                 && says(QStringLiteral("clock run"), QStringLiteral("clock-runs ")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->newestLogged() == fire,
             qPrintable(QStringLiteral("F' has number %1, not F's %2").arg(m_road->newestLogged()).arg(fire)));
    m_checks->liveFire(QStringLiteral("link up, the sync's copy held after 10 events: fire A001 (F'), live, "
                                      "number %1, time %2")
                           .arg(fire)
                           .arg(time + later));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->liveFire(QStringLiteral("the copy's end: F' still named"));
    if (wholeTruth)
        m_checks->truth(QStringLiteral("the copy's end"));
}

// A live fire with the number, point, code and panel time of a fire a lap
// back (the controller's clock set back) comes while a copy runs that does
// not bring it: it is the controller's newest, not the fire the copy
// brings a lap back, and stands after the copy.
void tst_FireTruthInEngine::liveFireWithTheIdentityOfAFireALapBackStands()
{
    liveFireALapAfterAFire(0, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The same a second later. What the copy brings of the fire a lap back is
// the first fire's road through the log's trim (firstFireOutlivesTheTrim):
// here the copy's end is held only to the live fire being named.
void tst_FireTruthInEngine::liveFireOneSecondLaterThanAFireALapBackStands()
{
    liveFireALapAfterAFire(1, false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::fireMissedAfterAFire()
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    m_checks->truth(QStringLiteral("this panel's reset"));
    if (!says(QStringLiteral("pointevent fire 1 1 1")))
        return false;
    m_checks->truth(QStringLiteral("fire A001"));
    if (!m_road->linkDown() || !says(QStringLiteral("pointevent fire 1 1 2")))
        return false;
    m_checks->unseen(QStringLiteral("link down: fire A002, missed"));
    return m_road->reconnects();
}

void tst_FireTruthInEngine::clearWithABusyController(bool atRegistration)
{
    QVERIFY2(fireMissedAfterAFire(), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    if (!atRegistration) {
        QVERIFY2(m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("the sync's copy"));
        from = m_controller.lineCount();
    }
    // What the engine asks for at once goes as soon as it has sent what it
    // had to send: the copy's registration follows the sync's end before
    // the controller can answer it. Hooked until the copy has ended: a
    // loaded engine may read the clear only after the controller's busy
    // lines have reached the test, and its copy would then never start.
    const QMetaObject::Connection dueNow = connect(SyncClient::instance(), &SyncClient::SendPackets, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_road->fetchClock().advance(0); }, Qt::QueuedConnection);
    });
    const auto unhook = qScopeGuard([dueNow] { disconnect(dueNow); });
    if (atRegistration) {
        m_controller.command(QStringLiteral("sync"));
        m_controller.command(QStringLiteral("expect input sync-complete active 60000"));
    }
    m_controller.command(QStringLiteral("lk 245 0f01"));
    QVERIFY2(says(QStringLiteral("eventlog raise fault 3000"), QStringLiteral("eventlog raised 3000 ")),
             qPrintable(m_road->failure()));
    m_checks->unseen(atRegistration ? QStringLiteral("sync; the controller clears the engine's log as the engine "
                                                     "asks for its copy; 3,000 faults")
                                    : QStringLiteral("the controller clears the engine's log; 3,000 faults"));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the clear asked for"));
    const QStringList faults = m_controller.lines().mid(from).filter(QStringLiteral("eventlog fault"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller clears the engine's log just as the engine, synchronised,
// has asked for its copy, and is busy before it answers: its answer to the
// given-up copy's registration reaches the engine after the clear's copy
// has registered. The copy the clear asked for comes at once, the engine's
// timers standing still, and names the fire missed while the link was
// down.
void tst_FireTruthInEngine::clearAtTheCopysRegistrationWithABusyController()
{
    clearWithABusyController(true);
}

void tst_FireTruthInEngine::clearAfterTheCopyWithABusyController()
{
    clearWithABusyController(false);
}

void tst_FireTruthInEngine::newConnectionWithAcksOff(bool told)
{
    QVERIFY2(fireAfterAReset(1) >= 0, qPrintable(m_road->failure()));
    // One write, read at once: the controller drops the link before it can
    // read the engine's answer to the clear.
    QSignalSpy down(SyncClient::instance(), &SyncClient::disconnected);
    const int cleared = m_controller.lineCount();
    m_controller.command(QStringLiteral("lk 245 0f01\ndisconnect"));
    QVERIFY2(waitUntil([&down] { return !down.isEmpty(); }), "the link stays up");
    QVERIFY2(!m_road->said(QStringLiteral("eventlog resync-requested"), cleared),
             "the engine's request for its events reached the controller before the link went");
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("the controller clears the engine's log and drops the link; fire A003, missed"));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects(), qPrintable(m_road->failure()));
    if (told)
        QVERIFY2(says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")),
                 qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->liveFire(QStringLiteral("link up: fire A002, live, no sync"));
    QVERIFY2(m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the end of the copy the live fire launched"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The engine of a new connection has not been asked to acknowledge events
// (as a restarted engine has not): the controller, which awaits them, asks
// again before it sends anything on the new connection, and the first copy
// the engine launches without a sync completes and names the fires that
// stand.
void tst_FireTruthInEngine::newConnectionNeverToldToAcknowledgeCompletesItsCopy()
{
    newConnectionWithAcksOff(false);
}

void tst_FireTruthInEngine::newConnectionToldToAcknowledgeCompletesItsCopy()
{
    newConnectionWithAcksOff(true);
}

void tst_FireTruthInEngine::resetDuringACopy(int faults)
{
    QVERIFY2(fireAfterAReset(5) >= 0, qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog hold 5"), QStringLiteral("eventlog hold after=5")) && m_road->sync()
                 && m_road->fetchStarts(from)
                 && m_road->says(QStringLiteral("eventlog historic-held 5 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the sync's copy held after 5 events"));
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset, live, during the copy"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 2")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A002, live, during the copy"));
    const int raised = m_controller.lineCount();
    QVERIFY2(
        says(QStringLiteral("eventlog raise fault %1").arg(faults), QStringLiteral("eventlog raised %1 ").arg(faults))
            && m_road->storedUpTo(raised),
        qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("%1 faults, live, during the copy").arg(faults));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 1")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A001, live, after the copy"));
}

// A reset comes live while a copy runs, and more live events after it than
// the window's span before the copy ends: the reset still ends the fire
// before it, and the fire after it stands first.
void tst_FireTruthInEngine::resetDuringACopyStandsThroughMoreLiveEventsThanTheSpan()
{
    resetDuringACopy(10500);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::resetDuringACopyStandsThroughFewerLiveEventsThanTheSpan()
{
    resetDuringACopy(9000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireALapOn(bool clockStopped)
{
    if (clockStopped)
        QVERIFY2(clockStops() >= 0, qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    const int fire = m_road->newestLogged();
    m_checks->truth(QStringLiteral("fire A003 (F, number %1)").arg(fire));
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset"));
    const int from = m_controller.lineCount();
    QVERIFY2(raiseUpTo((fire - 1 + Numbers) % Numbers) && m_road->storedUpTo(from)
                 && (clockStopped || m_road->clockMovesOn()),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("events, live, up to number %1").arg(m_road->newestLogged()));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    QVERIFY2(m_road->newestLogged() == fire,
             qPrintable(QStringLiteral("the fire has number %1, not F's %2").arg(m_road->newestLogged()).arg(fire)));
    m_checks->truth(QStringLiteral("fire A003, live, a lap on under F's number%1")
                        .arg(clockStopped ? QStringLiteral(" and panel time") : QString()));
}

// With the controller's clock stopped, a fire a lap on has the number,
// point, code and panel time of a fire before the last reset: it is no
// repeat, but a new fire, named at once.
void tst_FireTruthInEngine::fireALapOnWithTheClockStoppedIsAnotherFire()
{
    fireALapOn(true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireALapOnWithTheClockRunningIsAnotherFire()
{
    fireALapOn(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

int tst_FireTruthInEngine::lapInAGap(bool toTheFire)
{
    if (clockStops() < 0)
        return -1;
    const int reset = fireAfterAReset();
    const int fire = m_road->newestLogged();
    const int until = toTheFire ? fire : reset;
    if (reset < 0 || !m_road->linkDown() || !raiseUpTo((until - 1 + Numbers) % Numbers))
        return -1;
    m_checks->unseen(QStringLiteral("link down: events up to number %1, a lap on").arg(m_road->newestLogged()));
    const int from = m_controller.lineCount();
    if (!m_road->reconnects() || !m_road->fetches(from))
        return -1;
    // Stored a slice a turn, the copy settles the window at its end: the
    // live event after it must find it settled.
    if (!waitUntil([] { return !EL_EventLogDBbase::instance()->isStoringCopy(); }, HeavyStepMs)) {
        m_road->fail(QStringLiteral("the copy was not stored"));
        return -1;
    }
    m_checks->truth(QStringLiteral("link up, the connection's complete copy, stored"));
    return until;
}

// With the controller's clock stopped, a lap of events passes while the
// link is down: this panel's next reset, live once the connection's copy
// has ended, has the number, code and panel time of the reset before the
// gap. It is no repeat: it ends the fire after that reset.
void tst_FireTruthInEngine::resetALapOnAfterTheCopyOfTheGapEndsTheFire()
{
    const int reset = lapInAGap(false);
    QVERIFY2(reset >= 0, qPrintable(m_road->failure()));
    const int resetALapOn = resetNumber();
    QVERIFY2(
        resetALapOn == reset,
        qPrintable(
            QStringLiteral("the reset has number %1, not %2: %3").arg(resetALapOn).arg(reset).arg(m_road->failure())));
    m_checks->truth(QStringLiteral("this panel's reset, live, under the number and panel time of the one a lap back"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The same with a fire: a new fire, beside the one a lap back.
void tst_FireTruthInEngine::fireALapOnAfterTheCopyOfTheGapIsAnotherFire()
{
    const int fire = lapInAGap(true);
    QVERIFY2(fire >= 0 && says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    QVERIFY2(m_road->newestLogged() == fire,
             qPrintable(QStringLiteral("the fire has number %1, not %2").arg(m_road->newestLogged()).arg(fire)));
    m_checks->truth(QStringLiteral("fire A003, live, under the number and panel time of the one a lap back"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::fireALapOnUnderTheNumberOfAnEndedFire(bool resetMissed)
{
    QVERIFY2(clockStops() >= 0 && fireAfterAReset(5) >= 0, qPrintable(m_road->failure()));
    const int fire = m_road->newestLogged();
    if (!resetMissed) {
        QVERIFY2(resetNumber() >= 0, qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("this panel's reset, live, ends F (number %1)").arg(fire));
    }
    // The live fault takes the number before F's.
    const int before = resetMissed ? 2 : 1;
    // The reset's number is read once the events it logs again are in.
    QVERIFY2(m_road->linkDown() && (!resetMissed || resetNumber() >= 0)
                 && raiseUpTo((fire - before + Numbers) % Numbers),
             qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: %1events up to number %2, a lap on")
                         .arg(resetMissed ? QStringLiteral("this panel's reset, then ") : QString())
                         .arg(m_road->newestLogged()));
    const int from = m_controller.lineCount();
    QVERIFY2(reconnectsWithTheCopyHeldAndTheStatusTold(), qPrintable(m_road->failure()));
    const QString fireAgain = QStringLiteral("pointevent fire 1 1 5");
    if (resetMissed) {
        QVERIFY2(liveEventAsksForTheHeldCopy(QStringLiteral("pointevent fault 1 1 7"), from),
                 qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("fault A007, live, shows the gap: the status has ended F"));
        QVERIFY2(says(fireAgain), qPrintable(m_road->failure()));
    } else {
        QVERIFY2(liveEventAsksForTheHeldCopy(fireAgain, from), qPrintable(m_road->failure()));
    }
    QVERIFY2(m_road->newestLogged() == fire,
             qPrintable(QStringLiteral("the fire has number %1, not F's %2").arg(m_road->newestLogged()).arg(fire)));
    m_checks->liveFire(QStringLiteral("fire A005, live, under F's number and panel time; the copy held"));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller's newest event is a new event, whatever the engine held
// under its number a lap before: it is named at once, the copy held.
void tst_FireTruthInEngine::fireALapOnUnderTheNumberOfAFireALiveResetEndedIsNamed()
{
    fireALapOnUnderTheNumberOfAnEndedFire(false);
}

void tst_FireTruthInEngine::fireALapOnUnderTheNumberOfAFireTheStatusEndedIsNamed()
{
    fireALapOnUnderTheNumberOfAnEndedFire(true);
}

void tst_FireTruthInEngine::missedFireThenACopy(const QString &after, const QString &report, const QString &step)
{
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset"));
    QVERIFY2(m_road->linkDown() && says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: fire A003, missed"));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && m_road->sync() && m_road->fetches(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up, the sync's complete copy"));
    from = m_controller.lineCount();
    QVERIFY2(says(after, report) && m_road->says(QStringLiteral("eventlog live-acked"), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    m_checks->truth(step);
}

// The controller sends again its newest event, a fire the engine missed
// while the link was down and that a complete copy has since brought: it
// is the fire the engine holds, counted once.
void tst_FireTruthInEngine::fireACopyBroughtSentAgainIsCountedOnce()
{
    missedFireThenACopy(QStringLiteral("eventlog resend 1"), QStringLiteral("eventlog resent 1"),
                        QStringLiteral("the controller sends fire A003 again"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller sends again, as the first events of a new connection, the
// fires the lost link left unacknowledged: they are the fires the engine
// holds, counted once from the first: no copy, held or not, is needed.
void tst_FireTruthInEngine::firesSentAgainOnANewConnectionAreCountedOnce()
{
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 1")) && says(QStringLiteral("pointevent fire 1 1 2")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset, fires A001 and A002"));
    QVERIFY2(m_road->linkDown() && m_road->reconnects()
                 && says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1"))
                 && says(QStringLiteral("eventlog resend 2"), QStringLiteral("eventlog resent 2")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the controller sends both fires again on the new connection, a copy held"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released")),
             qPrintable(m_road->failure()));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A003, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::saysWithTheEngineStill(const QString &command, const QString &report, int from)
{
    m_controller.command(command);
    return m_controller.waitForLine(report, from, HeavyStepMs) >= 0
           || m_road->fail(QStringLiteral("the controller did not say \"%1\"").arg(report));
}

void tst_FireTruthInEngine::resendPastAMissedReset(ResendAt at)
{
    QVERIFY2(resetAndFireMissed(), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    const auto resend = [this] {
        return says(QStringLiteral("eventlog resend 16"), QStringLiteral("eventlog resent 16"))
               && says(QStringLiteral("pointevent fire 1 1 4"));
    };
    if (at == ResendAt::WhileTheCopysEventsWait) {
        QVERIFY2(says(QStringLiteral("eventlog hold 0"), QStringLiteral("eventlog hold after=0")) && m_road->sync()
                     && m_road->fetchStarts(from)
                     && m_road->says(QStringLiteral("eventlog historic-held 0 "), from, HeavyStepMs)
                     && saysWithTheEngineStill(QStringLiteral("eventlog release"),
                                               QStringLiteral("eventlog historic-sent "), from)
                     && saysWithTheEngineStill(QStringLiteral("eventlog resend 16"),
                                               QStringLiteral("eventlog resent 16"), from)
                     && says(QStringLiteral("pointevent fire 1 1 4")),
                 qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("the copy let go and the newest 16 events sent again behind it, "
                                       "then fire A004, live"));
    } else {
        QVERIFY2(says(QStringLiteral("eventlog hold 20"), QStringLiteral("eventlog hold after=20")) && m_road->sync()
                     && (at == ResendAt::AfterThem || resend()) && m_road->fetchStarts(from)
                     && m_road->says(QStringLiteral("eventlog historic-held 20 "), from, HeavyStepMs)
                     && (at != ResendAt::AfterThem || resend()),
                 qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("the newest 16 events sent again and fire A004, live, the copy held"));
        QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client=")),
                 qPrintable(m_road->failure()));
    }
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 5")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A005, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The controller sends again, after a link gap and while the copy of its
// log runs, its newest events back past the reset the gap hid: the fires
// the resend brings stand through the copy's end, each counted once.
void tst_FireTruthInEngine::resendPastAMissedResetAfterTheCopysFirstEvents()
{
    resendPastAMissedReset(ResendAt::AfterThem);
}

void tst_FireTruthInEngine::resendPastAMissedResetBeforeTheCopysFirstEvents()
{
    resendPastAMissedReset(ResendAt::BeforeTheCopysFirstEvents);
}

void tst_FireTruthInEngine::resendPastAMissedResetWhileTheCopysEventsWait()
{
    resendPastAMissedReset(ResendAt::WhileTheCopysEventsWait);
}

// After a link gap that hid this panel's reset and fire A002, a live fault
// asks for the copy at once; the controller sends A002 and the fault again
// right behind the whole copy, which waits to be handed on: A002, from
// behind the fault, is no newer than the copy's own, which settles it.
void tst_FireTruthInEngine::fireSentFromBehindWhileTheCopysEventsWait()
{
    QVERIFY2(resetAndFireMissed(), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(
        says(QStringLiteral("eventlog hold 0"), QStringLiteral("eventlog hold after=0"))
            && says(QStringLiteral("pointevent fault 1 1 9")) && m_road->fetchStartsAtOnce(from)
            && m_road->says(QStringLiteral("eventlog historic-held 0 "), from, HeavyStepMs)
            && saysWithTheEngineStill(QStringLiteral("eventlog release"), QStringLiteral("eventlog historic-sent "),
                                      from)
            && saysWithTheEngineStill(QStringLiteral("eventlog resend 2"), QStringLiteral("eventlog resent 2"), from)
            && m_road->fetchEnds(from) >= 0,
        qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fault A009, live, asks for the copy; A002 and the fault sent again behind it"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 5")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A005, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// A fire (zone 13) and the reset that ended it, sent again after a link
// gap, are the events the engine holds: the first fire after them, of
// another zone, is the first fire named.
void tst_FireTruthInEngine::fireAndItsResetSentAgainAfterAGapMarkNoZone()
{
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 2")),
             qPrintable(m_road->failure()));
    const int reset = resetNumber();
    QVERIFY2(reset >= 0, qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A002 (zone 13) and this panel's reset"));
    // Back to the fire, which the reset's number follows.
    const QString resend = QStringLiteral("eventlog resend %1").arg(m_road->newestLogged() - reset + 2);
    QVERIFY2(m_road->linkDown() && m_road->reconnects()
                 && says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1"))
                 && says(resend, QStringLiteral("eventlog resent ")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the link up, fire A002 and the reset sent again, a copy held"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 15")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A015 (zone 14), live"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A003 (zone 13), live"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("any copy let go on"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::firesThenAResetMissed(std::initializer_list<int> points, int panel)
{
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    for (const int point : points) {
        if (!says(QStringLiteral("pointevent fire %1 1 %2").arg(panel).arg(point)))
            return false;
        m_checks->truth(QStringLiteral("fire %1/1/%2, live").arg(panel).arg(point));
    }
    if (!m_road->linkDown() || !says(QStringLiteral("reset %1").arg(panel), QStringLiteral("eventlog reset")))
        return false;
    m_checks->unseen(QStringLiteral("link down: panel %1's reset, missed").arg(panel));
    return true;
}

// With the link down, this panel's reset ends the fire that stood; the link
// up, another panel's reset, live: the engine learns at once that it missed
// events, and the fire it held is no longer shown, the controller's fire
// status saying none, even with the copy held.
void tst_FireTruthInEngine::gapsMissedResetEndsTheFiresAtOnce()
{
    QVERIFY2(firesThenAResetMissed({1}), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1")) && m_road->reconnects()
                 && says(QStringLiteral("reset 3"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up: panel 3's reset, live, the copy held"));
    // Released before the controller holds it, a copy goes on unheld.
    QVERIFY2(m_road->fetchStartsAtOnce(from)
                 && m_road->says(QStringLiteral("eventlog historic-held 1 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

bool tst_FireTruthInEngine::reconnectsWithTheCopyHeldAndTheStatusTold()
{
    // The status word goes whole with any of its bits.
    return says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1")) && m_road->reconnects()
           && says(QStringLiteral("indication day-mode off"), QStringLiteral("indication"));
}

bool tst_FireTruthInEngine::liveEventAsksForTheHeldCopy(const QString &command, int from)
{
    return says(command) && m_road->fetchStartsAtOnce(from)
           && m_road->says(QStringLiteral("eventlog historic-held 1 "), from, HeavyStepMs);
}

bool tst_FireTruthInEngine::heldCopyEnds(int from)
{
    return says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
           && m_road->fetchEnds(from) >= 0;
}

bool tst_FireTruthInEngine::liveFaultShowsTheGapUntilTheHeldCopyEnds(int from)
{
    if (!liveEventAsksForTheHeldCopy(QStringLiteral("pointevent fault 1 1 5"), from))
        return false;
    m_checks->truth(QStringLiteral("fault A005, live, shows the gap; the copy it asked for held"));
    if (!heldCopyEnds(from))
        return false;
    m_checks->truth(QStringLiteral("the copy's end"));
    return true;
}

// With the link down, panel 2's reset ends its fires at the controller but
// not in this panel's list; the link up, the controller's status says no
// fire and a live fault shows the gap: that status cannot tell this
// panel's reset from theirs, so the fires stand while the copy is held, as
// the controller's list says.
void tst_FireTruthInEngine::gapsMissedResetOfAnotherPanelKeepsItsFiresHere()
{
    QVERIFY2(firesThenAResetMissed({5, 6}, 2), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(reconnectsWithTheCopyHeldAndTheStatusTold(), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up: the controller's status says no fire"));
    QVERIFY2(liveFaultShowsTheGapUntilTheHeldCopyEnds(from), qPrintable(m_road->failure()));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// With the link down, this panel's reset ends its fire A001, the controller
// reporting panel 2's fires again, and then panel 2's reset ends those at
// the controller but not in this panel's list; the link up, the status says
// no fire and a live fault shows the gap: the status ends this panel's fire
// alone, and panel 2's stand while the copy is held.
void tst_FireTruthInEngine::gapsMissedResetsOfBothPanelsEndThisPanelsFiresAlone()
{
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")), qPrintable(m_road->failure()));
    for (const QString &fire : {QStringLiteral("1 1 1"), QStringLiteral("2 1 5"), QStringLiteral("2 1 6")}) {
        QVERIFY2(says(QStringLiteral("pointevent fire ") + fire), qPrintable(m_road->failure()));
        m_checks->truth(QStringLiteral("fire %1, live").arg(fire));
    }
    QVERIFY2(m_road->linkDown() && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("reset 2"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: this panel's reset, then panel 2's, missed"));
    const int from = m_controller.lineCount();
    QVERIFY2(reconnectsWithTheCopyHeldAndTheStatusTold(), qPrintable(m_road->failure()));
    m_checks->fireStands(QStringLiteral("link up: the controller's status says no fire"));
    QVERIFY2(liveFaultShowsTheGapUntilTheHeldCopyEnds(from), qPrintable(m_road->failure()));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// A fire missed while the link was down is fetched as soon as the first
// live event shows the gap, not a start delay later.
void tst_FireTruthInEngine::gapsMissedFireIsNamedAtOnce()
{
    QVERIFY2(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("this panel's reset"));
    QVERIFY2(m_road->linkDown() && says(QStringLiteral("pointevent fire 1 1 1")), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down: fire A001, missed"));
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->reconnects() && says(QStringLiteral("pointevent fire 1 1 2")) && m_road->fetchStartsAtOnce(from)
                 && m_road->fetchEnds(from) >= 0,
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up: fire A002, live, and the copy it asked for at once"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// With the link down, this panel's reset ends fires A001 and A002; the link
// up, the controller's status says no fire, then fire A003 comes live and
// shows the gap: it stands alone while the copy is held, the ended fires not
// brought back by it.
void tst_FireTruthInEngine::liveFireAfterTheStatusDeniedTheGapsFiresStandsAlone()
{
    QVERIFY2(firesThenAResetMissed({1, 2}), qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(reconnectsWithTheCopyHeldAndTheStatusTold(), qPrintable(m_road->failure()));
    // Nothing yet shows the engine that the connection missed events: a
    // status of no fire ends no fire it holds, as on a connection that
    // missed nothing (another panel's reset), until the live fire shows it.
    m_checks->known(QStringLiteral("link up: the controller's status says no fire, nothing yet shows a gap"),
                    FireBoxes{fireAt(1), fireAt(2), fires(2)});
    QVERIFY2(liveEventAsksForTheHeldCopy(QStringLiteral("pointevent fire 1 1 3"), from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A003, live, the copy it asked for held"));
    QVERIFY2(heldCopyEnds(from), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy's end"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The copy a gap asked for is cut by the link's loss: the next connection's
// first live event asks for it again at once, so the reset the gap hid ends
// the fire before it within the copy, not a start delay later.
void tst_FireTruthInEngine::copyCutByALostLinkIsAskedForAtTheNextConnection()
{
    QVERIFY2(firesThenAResetMissed({1}), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1")) && m_road->reconnects()
                 && says(QStringLiteral("eventlog raise fault 1"), QStringLiteral("eventlog raised 1 "))
                 && m_road->fetchStartsAtOnce(from)
                 && m_road->says(QStringLiteral("eventlog historic-held 1 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("a fault, live, the copy it asked for held, then cut by the link's loss"));
    from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog release")) && m_road->reconnects()
                 && says(QStringLiteral("pointevent fire 1 1 3")) && m_road->fetchStartsAtOnce(from)
                 && m_road->fetchEnds(from) >= 0,
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("link up: fire A003, live, and the copy it asked for at once"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// Fire A003 after this panel's reset; the link lost and up again; as soon as
// the controller takes the engine's registration for its copy, 65,535 fires,
// live, then two more: the numbers wrap, and the last two take those of A003
// and of the first live fire. The copy, its length read once the engine has
// acknowledged the registration, brings them all, the first lap's events
// each before another under its number: every fire is counted once, the
// newest last.
void tst_FireTruthInEngine::liveFiresOfMoreThanALapDuringTheCopyAreCountedOnce()
{
    QVERIFY2(fireAfterAReset() >= 0 && m_road->linkDown(), qPrintable(m_road->failure()));
    m_checks->unseen(QStringLiteral("link down, nothing logged"));
    const int from = m_controller.lineCount();
    // Queued in the controller behind the connection, the fires go out as it
    // answers the registration, before it can read the engine's next packet;
    // queued once the link was up, they could come after it.
    m_controller.command(QStringLiteral("connect"));
    m_controller.command(QStringLiteral("expect eventlog registered %1").arg(HeavyStepMs));
    m_controller.command(QStringLiteral("eventlog raise fire 65535"));
    m_controller.command(QStringLiteral("eventlog raise fire 2"));
    QVERIFY2(m_road->fetchStarts(from) && m_road->says(QStringLiteral("eventlog raised 2 "), from, HeavyStepMs)
                 && m_road->storedUpTo(from),
             qPrintable(m_road->failure()));
    const int copied = m_road->fetchEnds(from);
    QVERIFY2(copied >= 0
                 && (waitUntil([] { return !EL_EventLogDBbase::instance()->isStoringCopy(); }, HeavyStepMs)
                     || m_road->fail(QStringLiteral("the copy was not stored"))),
             qPrintable(m_road->failure()));
    const int logged = m_road->logLength();
    QVERIFY2(copied == logged,
             qPrintable(QStringLiteral("the copy brought %1 events, the log holds %2").arg(copied).arg(logged)));
    m_checks->truth(QStringLiteral("65,537 fires, live, the last two a lap on, and the copy that brought them"),
                    HeavyStepMs);
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 4")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A004, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

int tst_FireTruthInEngine::lappedLogCopied()
{
    if (fireAfterAReset(1) < 0 || !m_road->linkDown()
        || !says(QStringLiteral("eventlog raise fire 30000"), QStringLiteral("eventlog raised 30000 "))
        || !says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
        || !says(QStringLiteral("eventlog raise fire 40000"), QStringLiteral("eventlog raised 40000 "))
        || !says(QStringLiteral("pointevent fire 1 1 3")))
        return -1;
    const int logged = m_road->logLength();
    if (logged <= Numbers) {
        m_road->fail(QStringLiteral("the log holds %1 events, no lap").arg(logged));
        return -1;
    }
    m_checks->unseen(QStringLiteral("link down: 30,000 fires, this panel's reset R1, 40,000 fires and fire A003 (B)"));
    const int from = m_controller.lineCount();
    if (!m_road->reconnects() || !m_road->fetches(from))
        return -1;
    m_checks->truth(QStringLiteral("the link up, and the copy of %1 events").arg(logged), HeavyStepMs);
    return logged;
}

// Fire A001 (A) after this panel's reset; with the link down, 30,000
// fires, this panel's reset R1, 40,000 fires and fire A003 (B), a log
// longer than the numbers; the link up and its copy. The controller then
// sends its whole log again, the positions it sends wrapping with the
// numbers: the fires a lap back come as if right behind its newest, one of
// them under B's number with nothing after it. Fire A005 (C) follows at
// once, and the copy the resend asks for is held. The screen names the
// fires since R1, B's copy's and C, however the resend's events lie, before
// the copy's end and after it.
void tst_FireTruthInEngine::resendOfMoreThanALapSettlesAsTheControllersLog()
{
    const int logged = lappedLogCopied();
    QVERIFY2(logged >= 0, qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog hold 300"), QStringLiteral("eventlog hold after=300"))
                 && says(QStringLiteral("eventlog resend %1").arg(logged + 75),
                         QStringLiteral("eventlog resent %1").arg(logged))
                 && says(QStringLiteral("pointevent fire 1 1 5")) && m_road->fetchStartsAtOnce(from)
                 && m_road->says(QStringLiteral("eventlog historic-held 300 "), from, HeavyStepMs),
             qPrintable(m_road->failure()));
    // C's number is that of an event the resend sent again: the engine has
    // taken it all once the controller awaits no acknowledgement.
    QVERIFY2(waitUntil([this] { return everyLiveEventTaken(); }, HeavyStepMs),
             "the engine did not take every event sent live");
    m_checks->truth(QStringLiteral("the whole log sent again and fire A005 (C), live; the copy they asked for held"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                 && m_road->fetchEnds(from) >= 0,
             qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("the copy let go on, to its end"), HeavyStepMs);
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 7")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A007, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The same log, copied; then sent again whole and fire A005 (C) live at
// once, the copy the resend asks for let run to its end. From the resend
// to the copy's end no screen names more fires than the controller's log
// holds or, as its last, a fire other than B or C (the engine before the
// mend: 8,679 fires with a fire a lap back last, then 40,003, until a
// sync). The resend and the copy each may take a heavy step.
void tst_FireTruthInEngine::resendOfMoreThanALapNeverShowsAFireALapBack()
{
    const int logged = lappedLogCopied();
    QVERIFY2(logged >= 0, qPrintable(m_road->failure()));
    const std::optional<FireBoxes> copied = m_road->controllersFires();
    QVERIFY2(copied, qPrintable(m_road->failure()));
    const int from = m_controller.lineCount();
    QVERIFY2(
        says(QStringLiteral("eventlog resend %1").arg(logged + 75), QStringLiteral("eventlog resent %1").arg(logged))
            && says(QStringLiteral("pointevent fire 1 1 5")),
        qPrintable(m_road->failure()));
    const std::optional<FireBoxes> sent = m_road->controllersFires();
    QVERIFY2(sent, qPrintable(m_road->failure()));
    const int most = sent->count.section(QLatin1Char(' '), 0, 0).toInt();
    m_checks->throughout(
        QStringLiteral("the whole log sent again and fire A005 (C), live, to the end of the copy "
                       "they asked for"),
        {copied->last, sent->last}, most,
        [this, from] {
            // The copy the resend asks for starts at once.
            m_road->fetchClock().advance(0);
            const EventLog::HistoricEventsSynchronizer *synchronizer =
                EventLog::HistoricEventsSynchronizer::existingInstance();
            return !m_controller.lines().mid(from).filter(QStringLiteral("eventlog deregistered")).isEmpty()
                   && synchronizer && !synchronizer->isRunning();
        },
        2 * HeavyStepMs);
    m_checks->truth(QStringLiteral("the copy's end"), HeavyStepMs);
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 7")), qPrintable(m_road->failure()));
    m_checks->truth(QStringLiteral("fire A007, live"));
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

void tst_FireTruthInEngine::faultAfterTheCopyOfAMissedFire()
{
    missedFireThenACopy(QStringLiteral("eventlog raise fault 1"), QStringLiteral("eventlog raised 1 "),
                        QStringLiteral("a fault, live"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks->wrong() == 0, WrongSteps);
}

// The fire screen's truth on roads on which the engine is killed (SIGKILL)
// and started again on its folder and port: the engine runs as a process of
// its own, and its screen is read from its log (the page on top, the fire
// screen's boxes). The controller connects only when told to. Each road
// with the road beside it that holds.
class tst_FireTruthRestarts final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void restartedEngineNamesTheFireThatStandsBesideALiveFire();
    void restartedEngineNamesTheFireThatStandsBesideALiveFault();
    void restartedEngineNamesTheFiresLoggedWhileItWasDown();
    void restartedEngineNamesTheFireThatStandsInALogLongerThanTheNumbers();
    void restartedEngineNamesTheFireThatStandsAfterACutCopy();
    void restartedEngineNamesALiveFireAfterItsCopy();
    void restartedEngineOnlyConnectedToNamesTheFireAfterTheReset();
    void linkLostAndOnlyConnectedToNamesTheFireAfterTheReset();
    void restartedEngineAsksForItsCopyWithoutALiveEvent();
    void restartedEngineAsksForItsCopyAtALiveFault();
    void reconnectedEngineAsksForTheCopyWithoutALiveEvent();
    void copyCutBySecondLinkLossIsAskedForAgainWithoutALiveEvent();
    void copyAskedForAfterAGapNamesTheFiresThatStand();
    void restartedEnginesCutCopyIsAskedForAgainWithoutALiveEvent();
    void restartedEnginesCopyNamesTheFiresThatStand();
    void otherPanelsResetAfterAReconnectionEndsNothing();
    void otherPanelsResetOnAnUnbrokenLinkEndsNothing();
    void reconnectedEngineDrawsNoFireTheTailSentAgainEnds();
    void reconnectedEngineDrawsTheFireOfTheTailSentAgainThatStands();
    void restartedEngineDrawsNoFireTheTailSentAgainEnds();
    void restartedEngineDrawsTheFireOfTheTailSentAgainThatStands();
    void reconnectedEngineDrawsAMissedFireSentAgainBehindALiveFault();
    void restartedEngineDrawsAMissedFireSentAgainBehindALiveFault();
    void reconnectedEngineDrawsAMissedFireSentAgainInTheReadOfALiveFault();
    void reconnectedEngineEndsTheFireAMissedResetSentAgainBehindALiveFaultEnds();
    void restartedEngineEndsTheFireAMissedResetSentAgainBehindALiveFaultEnds();
    void reconnectedEngineEndsTheFireAMissedResetSentAgainWithAFaultEnds();
    void reconnectedEngineKeepsTheFireItHoldsThroughEventsSentAgainPastItsNewest();
    void reconnectedEngineKeepsTheFiresItHoldsThroughEventsSentAgainPastItsNewest();
    void restartedEngineKeepsTheFiresItHoldsThroughEventsSentAgainPastItsNewest();
    void reconnectedEngineKeepsTheFireItHoldsThroughEventsSentAgainToItsNewest();
    void restartedEnginesCopyNamesTheFireWhoseNumberALiveFireTakesALapOn();

private:
    // What becomes of the engine while the link is down: it runs on, or it
    // is stopped as a host stops it (SIGTERM) or killed, and started again
    // on its folder and port.
    enum class EngineGap { RunsOn, Stopped, Killed };

    // Fire A001 after this panel's reset; then, while the engine cannot
    // hear ('restart': killed, else its link lost), this panel's reset and
    // fire A007, logged; the engine (started again) only connected to, no
    // sync; fault A009, live, which shows the engine lacks the log: it asks
    // for its copy at once; A007 and the fault sent again, A007 from behind
    // the fault, while the copy runs; the copy ('restart': then a sync, for
    // the texts); fire A003, live.
    void onlyConnectedToAfterAResetAndAFire(bool restart);
    // Fire A001 after this panel's reset; with the link down, this panel's
    // reset, fire A007, ten faults and their restorals, logged; the engine
    // across the gap; the controller connects, and 'liveFault', fault A009
    // comes live: the copy the engine asks for at once names A007 alone.
    void connectionAfterAResetAndAFire(EngineGap gap, bool liveFault);
    // Fire A001 (A) after this panel's reset and 4,000 events, live; with
    // the link down, this panel's reset and fire A002 (B), logged; the
    // engine across the gap; the controller connects, holding its copy
    // after 2,000 events; fire A005 (C), live. The copy is then 'cut' by a
    // link loss, the link up again and nothing sent, or let go on: either
    // way the copy names B first and C last.
    void liveFireWhileTheCopyIsHeld(EngineGap gap, bool cut);
    // Fire 1.1 of panel 2 (P) after this panel's reset; 'reconnect', the
    // link lost and up again, nothing logged meanwhile; panel 2's reset and
    // fault A005, live; fire A003, live: P stands named throughout.
    void otherPanelsReset(bool reconnect);
    // What the controller logs while the engine cannot hear, and sends again.
    enum class Tail {
        EndedByItsReset,
        Standing,
        BehindALiveFault,
        BehindALiveFaultInItsRead,
        ResetBehindALiveFault,
        ResetAndAFaultBehindALiveFault
    };
    // After this panel's reset, with the link down: fire A005, then this
    // panel's reset and five faults (EndedByItsReset), five faults (Standing)
    // or nothing (BehindALiveFault...); or fire A001, live, and with the link
    // down this panel's reset and fire A005 (ResetBehindALiveFault), and a
    // fault (ResetAndAFault...); logged. The engine across the gap, the connection's copy held after one
    // event; a live fault (A003, or one of panel 2 written with what follows).
    // The controller sends its latest events again (thirty; two behind the
    // fault for a missed fire alone): a fire a reset sent with it ended is
    // never drawn, not for a moment; one that stands is drawn before the
    // copy, and one a reset sent again ended is no longer named.
    void tailSentAgain(EngineGap gap, Tail tail);
    // Fire A001 after 150 faults, their restorals and this panel's reset;
    // while the engine cannot hear, this panel's reset (R1) and fault 2.12,
    // or fire A012 ('fireB'), logged; the connection's copy held, fire 1 of
    // panel 2 (P), live; with the link down again, fault 2.11 logged when
    // 'pastTheNewest'; the connection's copy held, the controller sends its
    // latest events again back to R1. Those the engine lacks go before P,
    // which stands: R1 ends A001 alone, and the fire screen stays.
    void sentAgainPastTheNewest(EngineGap gap, bool fireB, bool pastTheNewest);
    // Waits for the copy that the connection (from the controller's line
    // 'from' on) asks for at once, and for its end, sending nothing: the
    // screen is then the controller's log.
    void connectionsCopy(int from, const QString &step);
    // The engine's end while the link is down: stopped as a host stops it,
    // or killed.
    bool engineEnds(EngineGap gap);
    // The engine ended and started again, unless it runs on.
    bool engineAcrossTheGap(EngineGap gap);
    static QString across(EngineGap gap);
    Screen read();
    bool startEngine();
    bool says(const QString &command, const QString &report = QStringLiteral("eventlog raised 1 "));
    // Waits until the engine's log tells of more link-ups than 'ups'.
    bool linkComesUp(int ups);
    // The controller drops the link, or connects again (and asks for
    // acknowledgements), and the engine's log says so.
    bool linkDown();
    bool reconnects();
    // The controller's sync, and the copy that follows it to its end: the
    // engine de-registers once it holds the whole copy (its own line of the
    // run's end may be counted rather than written, one a second).
    bool syncAndCopy();
    // Pairs of events logged while the link is down ahead of the road,
    // which the first sync's copy brings; the sync; this panel's reset;
    // fire 1.1 of the panel (A001 of this panel).
    bool fireBeforeTheRestart(int pairsBefore, quint8 panel = Panel);
    bool killEngine();
    // The engine started again; the controller connects to it.
    bool engineRestarts();
    // The new engine's connection asks for its own copy of the log: a copy
    // the road holds is the next one, the sync's.
    bool engineRestartsWithItsCopy();
    // The controller synchronises the new engine, its copy held after
    // 'heldAt' events; the live event comes as soon as the engine has
    // asked for the controller's log again, before the copy.
    bool syncWithALiveEvent(const QString &event, int heldAt, int *from);
    bool copyReleased(int from);
    // A road of a fire before the restart and a live fire before the new
    // engine's copy.
    void liveFireBeforeTheCopy(int pairsBefore);

    ReservedPort m_port;
    // Declared in the order they start, so that they end the other way round.
    HostServicesProcess m_host;
    EngineProcess m_engine;
    LoggedEngine m_log{m_engine};
    PanelSimProcess m_controller;
    ControllerSteps m_steps{m_controller};
    ScreenChecks m_checks{m_steps, [this] { return read(); }};
    bool m_engineRuns = false;
    // The first box of each fire screen the engine's log told of.
    QStringList m_fireScreensDrawn;
    QElapsedTimer m_time;
};

Screen tst_FireTruthRestarts::read()
{
    m_log.read([this] {
        if (m_log.topPage() == FireScreen)
            m_fireScreensDrawn << m_log.boxes().first;
    });
    if (m_engineRuns && !m_engine.isRunning())
        return Screen{QStringLiteral("nothing: the engine has ended"), {}, std::nullopt};
    const LoggedEngine::Boxes &boxes = m_log.boxes();
    const bool fireScreen = m_log.topPage() == FireScreen;
    return Screen{m_log.topPage(), fireScreen ? FireBoxes{boxes.first, boxes.last, boxes.count} : FireBoxes{},
                  std::nullopt};
}

bool tst_FireTruthRestarts::startEngine()
{
    m_log.engineStarting();
    m_checks.setNamesKnown(false);
    m_engineRuns = m_engine.start({QStringLiteral("--port=%1").arg(m_port.port())});
    return m_engineRuns || m_steps.fail(QStringLiteral("the engine did not start"));
}

bool tst_FireTruthRestarts::says(const QString &command, const QString &report)
{
    return m_steps.commandSays(command, report, HeavyStepMs);
}

bool tst_FireTruthRestarts::linkComesUp(int ups)
{
    return waitUntil(
               [&] {
                   read();
                   return m_log.linkUps() > ups || !m_engine.isRunning();
               },
               EngineStartMs)
           && m_engine.isRunning();
}

bool tst_FireTruthRestarts::linkDown()
{
    read();
    const int downs = m_log.linkDowns();
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("disconnect"));
    return (m_steps.says(QStringLiteral("disconnected"), from) && waitUntil([&] {
                read();
                return m_log.linkDowns() > downs;
            }))
           || m_steps.fail(QStringLiteral("the link stays up"));
}

bool tst_FireTruthRestarts::reconnects()
{
    const int from = m_controller.lineCount();
    read();
    const int ups = m_log.linkUps();
    m_controller.command(QStringLiteral("connect"));
    if (!m_steps.says(QStringLiteral("connected"), from, EngineStartMs))
        return false;
    return linkComesUp(ups) || m_steps.fail(QStringLiteral("the engine did not report the link up"));
}

bool tst_FireTruthRestarts::syncAndCopy()
{
    const int from = m_controller.lineCount();
    if (!m_steps.sync() || m_steps.copyEnds(from) < 0)
        return false;
    m_checks.setNamesKnown(true);
    return true;
}

void tst_FireTruthRestarts::initTestCase()
{
    QVERIFY2(m_port.port() != 0, "no free port for the engine");
    // The engine finds the built artwork and translations where an
    // installation has them, so that its boxes read as the user reads them.
    const QDir base(QDir(m_engine.directory()).filePath(EngineDirectories::baseDirectory()));
    QVERIFY(base.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::link(ArtworkDir::buildResources(), base.filePath(QStringLiteral("resources"))));
    QVERIFY(m_engine.installTranslations());
    QVERIFY2(m_host.start(m_port.port()), "the host services did not start");
    QVERIFY2(startEngine(), "the engine did not start");
    QVERIFY2(m_controller.start(m_port.port(), {QStringLiteral("--reconnect=0")}),
             "the controller emulator did not start");
    // A controller emulator that ends while the road runs leaves every
    // later step waiting in vain: the road ends here, saying why.
    connect(&m_controller.process(), &LineProcess::ended, this, [this](const QString &cause) {
        qFatal("The controller emulator ended during the road (%s); its last lines:\n%s", qPrintable(cause),
               qPrintable(m_controller.lines().mid(m_controller.lineCount() - 20).join(QLatin1Char('\n'))));
    });
    QVERIFY2(m_steps.says(QStringLiteral("connected"), 0, EngineStartMs), qPrintable(m_steps.failure()));
    m_controller.command(QStringLiteral("beat 2"));
    QVERIFY2(linkComesUp(0), qPrintable(m_engine.standardError()));
}

void tst_FireTruthRestarts::init()
{
    m_time.start();
}

void tst_FireTruthRestarts::cleanup()
{
    sayRecord(QTest::currentTestFunction(), m_checks, m_time);
    if (!QTest::currentTestFailed())
        return;
    // A road that failed in a loaded run is hard to replay: what both ends
    // last said is the only witness.
    const auto sayTail = [](const QString &whose, const QStringList &lines, int count) {
        say(QStringLiteral("%1's last %2 lines:").arg(whose).arg(qMin(count, int(lines.size()))));
        for (const QString &line : lines.mid(qMax(0, int(lines.size()) - count)))
            say(QStringLiteral("  ") + line);
    };
    sayTail(QStringLiteral("the controller"), m_controller.lines(), 60);
    sayTail(QStringLiteral("the engine"), m_engine.standardError().split(QLatin1Char('\n')), 300);
}

void tst_FireTruthRestarts::cleanupTestCase()
{
    m_controller.stop();
    if (m_engine.isRunning())
        QVERIFY2(m_engine.terminate(), "the engine did not end cleanly");
    m_host.stop();
}

bool tst_FireTruthRestarts::fireBeforeTheRestart(int pairsBefore, quint8 panel)
{
    if (pairsBefore > 0 && (!linkDown() || !m_steps.raisePairs(pairsBefore) || !reconnects()))
        return false;
    if (!says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")) || !syncAndCopy())
        return false;
    m_checks.truth(QStringLiteral("the first sync and its copy (%1 events)").arg(m_steps.logLength()));
    if (!says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return false;
    m_checks.truth(QStringLiteral("this panel's reset"));
    if (!says(QStringLiteral("pointevent fire %1 1 1").arg(panel)))
        return false;
    m_checks.truth(panel == Panel ? QStringLiteral("fire A001") : QStringLiteral("fire A001 of panel %1").arg(panel));
    return true;
}

bool tst_FireTruthRestarts::engineEnds(EngineGap gap)
{
    read();
    m_engineRuns = false;
    const bool ended = gap == EngineGap::Stopped ? m_engine.terminate() : m_engine.kill();
    return ended || m_steps.fail(QStringLiteral("the engine did not end as it should"));
}

bool tst_FireTruthRestarts::engineAcrossTheGap(EngineGap gap)
{
    return gap == EngineGap::RunsOn || (engineEnds(gap) && startEngine());
}

QString tst_FireTruthRestarts::across(EngineGap gap)
{
    switch (gap) {
    case EngineGap::RunsOn:
        break;
    case EngineGap::Stopped:
        return QStringLiteral("engine stopped (SIGTERM) and started again");
    case EngineGap::Killed:
        return QStringLiteral("engine killed and started again");
    }
    return QStringLiteral("link up again");
}

bool tst_FireTruthRestarts::killEngine()
{
    const int from = m_controller.lineCount();
    return engineEnds(EngineGap::Killed) && m_steps.says(QStringLiteral("disconnected"), from);
}

bool tst_FireTruthRestarts::engineRestarts()
{
    return startEngine() && reconnects() && says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on"));
}

bool tst_FireTruthRestarts::engineRestartsWithItsCopy()
{
    const int from = m_controller.lineCount();
    return engineRestarts() && m_steps.copyEnds(from) >= 0;
}

bool tst_FireTruthRestarts::syncWithALiveEvent(const QString &event, int heldAt, int *from)
{
    if (!says(QStringLiteral("eventlog hold %1").arg(heldAt), QStringLiteral("eventlog hold after=%1").arg(heldAt)))
        return false;
    *from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    if (!m_steps.says(QStringLiteral("sync eventlog-resync requested"), *from, HeavyStepMs) || !says(event)
        || !m_steps.says(QStringLiteral("sync done status=0"), *from, HeavyStepMs))
        return false;
    // The sync's pages have come.
    m_checks.setNamesKnown(true);
    return m_steps.says(QStringLiteral("eventlog historic-held %1 ").arg(heldAt), *from, HeavyStepMs);
}

bool tst_FireTruthRestarts::copyReleased(int from)
{
    return says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
           && m_steps.copyEnds(from) >= 0;
}

void tst_FireTruthRestarts::liveFireBeforeTheCopy(int pairsBefore)
{
    QVERIFY2(fireBeforeTheRestart(pairsBefore), qPrintable(m_steps.failure()));
    QVERIFY2(killEngine() && engineRestartsWithItsCopy(), qPrintable(m_steps.failure()));
    int from = 0;
    QVERIFY2(syncWithALiveEvent(QStringLiteral("pointevent fire 1 1 3"), 0, &from), qPrintable(m_steps.failure()));
    m_checks.liveFire(QStringLiteral("engine killed and started again: fire A003, live, before its first copy"));
    QVERIFY2(copyReleased(from), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the new engine's first copy"));
}

// The engine is killed with fire A001 standing and started again on its
// folder and port; a live fire comes once it has asked for the controller's
// log again, before the copy: its first copy names the fire that stands
// first, and so does the copy of a second sync.
void tst_FireTruthRestarts::restartedEngineNamesTheFireThatStandsBesideALiveFire()
{
    liveFireBeforeTheCopy(0);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(syncAndCopy(), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("a second sync and its copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

void tst_FireTruthRestarts::restartedEngineNamesTheFireThatStandsBesideALiveFault()
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    QVERIFY2(killEngine() && engineRestartsWithItsCopy(), qPrintable(m_steps.failure()));
    int from = 0;
    QVERIFY2(syncWithALiveEvent(QStringLiteral("pointevent fault 1 1 5"), 0, &from), qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("engine killed and started again: fault A005, live, before its first copy"));
    QVERIFY2(copyReleased(from), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the new engine's first copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// While no engine runs, the controller logs this panel's reset and fire
// A002: the new engine's first copy names A002 first, the live fire last.
void tst_FireTruthRestarts::restartedEngineNamesTheFiresLoggedWhileItWasDown()
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    QVERIFY2(killEngine() && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 2")) && engineRestartsWithItsCopy(),
             qPrintable(m_steps.failure()));
    int from = 0;
    QVERIFY2(syncWithALiveEvent(QStringLiteral("pointevent fire 1 1 3"), 0, &from), qPrintable(m_steps.failure()));
    m_checks.liveFire(QStringLiteral("engine killed, reset and fire A002 logged, started again: fire A003, live, "
                                     "before its first copy"));
    QVERIFY2(copyReleased(from), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the new engine's first copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// 66,000 events ahead of the road: every copy brings a log longer than the
// numbers.
void tst_FireTruthRestarts::restartedEngineNamesTheFireThatStandsInALogLongerThanTheNumbers()
{
    liveFireBeforeTheCopy(33000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// The new engine's first copy is cut by a link loss after 2,000 of its
// 5,000 events; the next sync's copy is complete.
void tst_FireTruthRestarts::restartedEngineNamesTheFireThatStandsAfterACutCopy()
{
    constexpr int CutAfter = 2000;
    QVERIFY2(fireBeforeTheRestart(2500), qPrintable(m_steps.failure()));
    QVERIFY2(killEngine() && engineRestarts(), qPrintable(m_steps.failure()));
    int from = 0;
    QVERIFY2(syncWithALiveEvent(QStringLiteral("pointevent fire 1 1 3"), CutAfter, &from),
             qPrintable(m_steps.failure()));
    m_checks.liveFire(QStringLiteral("engine killed and started again: fire A003, live, before its first copy"));
    QVERIFY2(linkDown(), qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("the link lost after %1 events of the copy").arg(CutAfter));
    QVERIFY2(reconnects() && syncAndCopy(), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("link up: the sync's complete copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

void tst_FireTruthRestarts::restartedEngineNamesALiveFireAfterItsCopy()
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    QVERIFY2(killEngine() && engineRestarts() && syncAndCopy(), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("engine killed and started again: its first copy"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire A003, live, after the copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// The controller tells every connection the engine configuration, a
// restarted engine's too: the engine knows this panel's reset codes before
// its first copy, which names A007 alone, never A001 that the reset ended.
void tst_FireTruthRestarts::restartedEngineOnlyConnectedToNamesTheFireAfterTheReset()
{
    onlyConnectedToAfterAResetAndAFire(true);
}

// The road beside it: the engine kept what the configuration told it
// through the link's loss.
void tst_FireTruthRestarts::linkLostAndOnlyConnectedToNamesTheFireAfterTheReset()
{
    onlyConnectedToAfterAResetAndAFire(false);
}

void tst_FireTruthRestarts::onlyConnectedToAfterAResetAndAFire(bool restart)
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    QVERIFY2((restart ? killEngine() : linkDown()) && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 7")),
             qPrintable(m_steps.failure()));
    // The copy may be asked for as soon as the connection's configuration
    // has come.
    const int from = m_controller.lineCount();
    QVERIFY2(restart ? engineRestarts()
                     : reconnects() && says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")),
             qPrintable(m_steps.failure()));
    const QString gap = restart ? QStringLiteral("engine killed, reset and fire A007 logged, started again and only "
                                                 "connected to")
                                : QStringLiteral("link lost, reset and fire A007 logged, link up again, no sync");
    QVERIFY2(says(QStringLiteral("pointevent fault 1 1 9"))
                 && m_steps.says(QStringLiteral("eventlog registered"), from, AtOnceMs),
             qPrintable(m_steps.failure()));
    m_checks.unseen(gap + QStringLiteral(": fault A009, live; the copy asked for at once"));
    QVERIFY2(says(QStringLiteral("eventlog resend 2"), QStringLiteral("eventlog resent 2"))
                 && m_steps.copyEnds(from) >= 0,
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire A007 and fault A009 sent again: the copy the engine asked for"));
    if (restart) {
        QVERIFY2(syncAndCopy(), qPrintable(m_steps.failure()));
        m_checks.truth(QStringLiteral("a sync, its pages and its copy"));
    }
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire A003, live, after the copy"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

void tst_FireTruthRestarts::connectionsCopy(int from, const QString &step)
{
    const bool asked = m_steps.says(QStringLiteral("eventlog registered"), from, AtOnceMs);
    const bool whole = asked && m_steps.copyEnds(from) >= 0;
    m_checks.happens(step, QStringLiteral("the copy asked for within %1 s, and its end").arg(AtOnceMs / 1000),
                     [whole] { return whole; });
    m_checks.truth(step + QStringLiteral(": its end, nothing sent since the connection"));
}

void tst_FireTruthRestarts::connectionAfterAResetAndAFire(EngineGap gap, bool liveFault)
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    QVERIFY2(linkDown() && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 7"))
                 && says(QStringLiteral("eventlog raise fault 10"), QStringLiteral("eventlog raised 10 "))
                 && says(QStringLiteral("eventlog raise restoral 10"), QStringLiteral("eventlog raised 10 ")),
             qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("link down: this panel's reset, fire A007, ten faults and their restorals"));
    const int from = m_controller.lineCount();
    QVERIFY2(engineAcrossTheGap(gap) && reconnects(), qPrintable(m_steps.failure()));
    if (liveFault) {
        QVERIFY2(says(QStringLiteral("pointevent fault 1 1 9")), qPrintable(m_steps.failure()));
        m_checks.unseen(across(gap) + QStringLiteral(", connected to: fault A009, live"));
    } else {
        m_checks.unseen(across(gap) + QStringLiteral(", only connected to"));
    }
    connectionsCopy(from, QStringLiteral("the copy the connection asks for"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

void tst_FireTruthRestarts::liveFireWhileTheCopyIsHeld(EngineGap gap, bool cut)
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_steps.raisePairs(2000) && m_steps.storedUpTo(from), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("4,000 events, live"));
    QVERIFY2(linkDown() && says(QStringLiteral("reset"), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fire 1 1 2")),
             qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("link down: this panel's reset and fire A002 (B)"));
    // Held before the connection, whose configuration may ask for the copy.
    QVERIFY2(engineAcrossTheGap(gap)
                 && says(QStringLiteral("eventlog hold 2000"), QStringLiteral("eventlog hold after=2000")),
             qPrintable(m_steps.failure()));
    from = m_controller.lineCount();
    QVERIFY2(reconnects() && says(QStringLiteral("pointevent fire 1 1 5"))
                 && m_steps.says(QStringLiteral("eventlog historic-held 2000 "), from, HeavyStepMs),
             qPrintable(m_steps.failure()));
    m_checks.liveFire(across(gap) + QStringLiteral(": fire A005 (C), live; the copy held after 2,000 events"));
    if (cut) {
        QVERIFY2(linkDown(), qPrintable(m_steps.failure()));
        m_checks.unseen(QStringLiteral("link lost: the copy cut"));
        from = m_controller.lineCount();
        QVERIFY2(reconnects(), qPrintable(m_steps.failure()));
        m_checks.unseen(QStringLiteral("link up again, nothing sent"));
        connectionsCopy(from, QStringLiteral("the copy asked for again"));
    } else {
        QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                     && m_steps.copyEnds(from) >= 0,
                 qPrintable(m_steps.failure()));
        m_checks.truth(QStringLiteral("the copy let go on, to its end"));
    }
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

void tst_FireTruthRestarts::otherPanelsReset(bool reconnect)
{
    constexpr quint8 OtherPanel = 2;
    QVERIFY2(fireBeforeTheRestart(0, OtherPanel), qPrintable(m_steps.failure()));
    if (reconnect) {
        QVERIFY2(linkDown() && reconnects(), qPrintable(m_steps.failure()));
        m_checks.truth(QStringLiteral("link lost and up again, nothing logged meanwhile"));
    }
    // The fault follows the controller's fire status on the link: once the
    // engine has acknowledged it, it has taken the status too.
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("reset %1").arg(OtherPanel), QStringLiteral("eventlog reset"))
                 && says(QStringLiteral("pointevent fault 1 1 5")) && m_steps.storedUpTo(from),
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("panel %1's reset and fault A005, live").arg(OtherPanel));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 3")), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire A003, live"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// A host stops the engine while the link is down, after this panel's reset
// and fire A007 are logged; started again and only connected to, it is
// sent nothing more: the copy it asks for at once names A007 alone.
void tst_FireTruthRestarts::restartedEngineAsksForItsCopyWithoutALiveEvent()
{
    connectionAfterAResetAndAFire(EngineGap::Stopped, false);
}

// The road beside it: a live fault after the connection.
void tst_FireTruthRestarts::restartedEngineAsksForItsCopyAtALiveFault()
{
    connectionAfterAResetAndAFire(EngineGap::Stopped, true);
}

// The engine runs on through the gap: the reset it hid ends A001 within
// the copy, asked for with nothing live.
void tst_FireTruthRestarts::reconnectedEngineAsksForTheCopyWithoutALiveEvent()
{
    connectionAfterAResetAndAFire(EngineGap::RunsOn, false);
}

// The copy that the connection after the gap asks for is cut by a second
// link loss; the link up again, nothing is sent: the copy asked for again
// names B first, never A, which the gap's reset ended.
void tst_FireTruthRestarts::copyCutBySecondLinkLossIsAskedForAgainWithoutALiveEvent()
{
    liveFireWhileTheCopyIsHeld(EngineGap::RunsOn, true);
}

// The road beside it: the copy let go on.
void tst_FireTruthRestarts::copyAskedForAfterAGapNamesTheFiresThatStand()
{
    liveFireWhileTheCopyIsHeld(EngineGap::RunsOn, false);
}

// The engine killed with B logged and started again: its first copy, cut,
// is asked for again with nothing live, and names B beside C.
void tst_FireTruthRestarts::restartedEnginesCutCopyIsAskedForAgainWithoutALiveEvent()
{
    liveFireWhileTheCopyIsHeld(EngineGap::Killed, true);
}

void tst_FireTruthRestarts::restartedEnginesCopyNamesTheFiresThatStand()
{
    liveFireWhileTheCopyIsHeld(EngineGap::Killed, false);
}

// Another panel's reset right after a reconnection that missed nothing ends
// none of this panel's window: its fire stays named, and the next fire is
// named beside it.
void tst_FireTruthRestarts::otherPanelsResetAfterAReconnectionEndsNothing()
{
    otherPanelsReset(true);
}

// The road beside it, on a link never lost.
void tst_FireTruthRestarts::otherPanelsResetOnAnUnbrokenLinkEndsNothing()
{
    otherPanelsReset(false);
}

void tst_FireTruthRestarts::tailSentAgain(EngineGap gap, Tail tail)
{
    QVERIFY2(says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")) && syncAndCopy()
                 && says(QStringLiteral("reset"), QStringLiteral("eventlog reset")),
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the sync's copy, this panel's reset"));
    const bool ended = tail == Tail::EndedByItsReset;
    const bool inItsRead = tail == Tail::BehindALiveFaultInItsRead;
    const bool faultMissed = tail == Tail::ResetAndAFaultBehindALiveFault;
    const bool resetBehind = tail == Tail::ResetBehindALiveFault || faultMissed;
    const bool behind = tail == Tail::BehindALiveFault || inItsRead || resetBehind;
    if (resetBehind) {
        QVERIFY2(says(QStringLiteral("pointevent fire 1 1 1")), qPrintable(m_steps.failure()));
        m_checks.liveFire(QStringLiteral("fire A001, live"));
    }
    QVERIFY2(
        linkDown() && (!resetBehind || says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
            && says(QStringLiteral("pointevent fire 1 1 5"))
            && (!ended || says(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
            && (behind || says(QStringLiteral("eventlog raise fault 5"), QStringLiteral("eventlog raised 5 ")))
            && (!faultMissed || says(QStringLiteral("eventlog raise fault 1"), QStringLiteral("eventlog raised 1 "))),
        qPrintable(m_steps.failure()));
    m_checks.unseen(ended         ? QStringLiteral("link down: fire A005, this panel's reset, five faults")
                    : resetBehind ? QStringLiteral("link down: this panel's reset, fire A005 (and a fault)")
                    : behind      ? QStringLiteral("link down: fire A005")
                                  : QStringLiteral("link down: fire A005, five faults"));
    int from = m_controller.lineCount();
    QVERIFY2(engineAcrossTheGap(gap) && says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1"))
                 && reconnects() && says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on"))
                 && m_steps.says(QStringLiteral("eventlog historic-held 1 "), from, HeavyStepMs),
             qPrintable(m_steps.failure()));
    m_checks.unseen(across(gap) + QStringLiteral(": the connection's copy held"));
    if (tail == Tail::BehindALiveFault || resetBehind) {
        const int fault = m_controller.lineCount();
        QVERIFY2(says(QStringLiteral("pointevent fault 1 1 3")) && m_steps.storedUpTo(fault),
                 qPrintable(m_steps.failure()));
        m_checks.unseen(QStringLiteral("fault A003, live, the copy held"));
    }
    read();
    m_fireScreensDrawn.clear();

    if (inItsRead) {
        // Written back to back, the fault and the events sent again behind
        // it reach the engine in one read.
        const int sent = m_controller.lineCount();
        m_controller.command(QStringLiteral("eventlog raise fault 1 2"));
        m_controller.command(QStringLiteral("eventlog resend 2"));
        QVERIFY2(m_steps.says(QStringLiteral("eventlog raised 1 "), sent, HeavyStepMs)
                     && m_steps.says(QStringLiteral("eventlog resent "), sent, HeavyStepMs),
                 qPrintable(m_steps.failure()));
    } else {
        const bool twoBehind = behind && !resetBehind;
        const int sent = m_controller.lineCount();
        // The engine has read them all once it has acknowledged them.
        QVERIFY2(says(twoBehind ? QStringLiteral("eventlog resend 2") : QStringLiteral("eventlog resend 30"),
                      QStringLiteral("eventlog resent "))
                     && m_steps.says(QStringLiteral("eventlog live-acked "), sent, HeavyStepMs),
                 qPrintable(m_steps.failure()));
    }
    if (ended)
        m_checks.unseen(QStringLiteral("the thirty latest events sent again, the copy held"));
    else if (resetBehind)
        m_checks.truth(QStringLiteral("the latest events sent again: A001 ended, A005 drawn, the copy held"));
    else
        m_checks.liveFire(QStringLiteral("the latest events sent again: A005 drawn, the copy held"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                 && m_steps.copyEnds(from) >= 0,
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the copy, after the events sent again"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
    if (ended)
        QVERIFY2(m_fireScreensDrawn.isEmpty(),
                 qPrintable(QStringLiteral("fire screens drawn: ") + m_fireScreensDrawn.join(QStringLiteral(" | "))));
}

// A fire and the reset that ended it, sent again together on a connection
// that followed a gap: the fire is never drawn, not for a moment.
void tst_FireTruthRestarts::reconnectedEngineDrawsNoFireTheTailSentAgainEnds()
{
    tailSentAgain(EngineGap::RunsOn, Tail::EndedByItsReset);
}

// The road beside it: the fire stands, and is drawn as it comes again.
void tst_FireTruthRestarts::reconnectedEngineDrawsTheFireOfTheTailSentAgainThatStands()
{
    tailSentAgain(EngineGap::RunsOn, Tail::Standing);
}

void tst_FireTruthRestarts::restartedEngineDrawsNoFireTheTailSentAgainEnds()
{
    tailSentAgain(EngineGap::Killed, Tail::EndedByItsReset);
}

void tst_FireTruthRestarts::restartedEngineDrawsTheFireOfTheTailSentAgainThatStands()
{
    tailSentAgain(EngineGap::Killed, Tail::Standing);
}

// A fire the gap hid, sent again from behind a live fault the engine holds:
// nothing after it can end it, and it is drawn while the copy is held.
void tst_FireTruthRestarts::reconnectedEngineDrawsAMissedFireSentAgainBehindALiveFault()
{
    tailSentAgain(EngineGap::RunsOn, Tail::BehindALiveFault);
}

void tst_FireTruthRestarts::restartedEngineDrawsAMissedFireSentAgainBehindALiveFault()
{
    tailSentAgain(EngineGap::Killed, Tail::BehindALiveFault);
}

// The same, the fault and the events sent again reaching the engine in one
// read: the fire is placed behind the read's fault.
void tst_FireTruthRestarts::reconnectedEngineDrawsAMissedFireSentAgainInTheReadOfALiveFault()
{
    tailSentAgain(EngineGap::RunsOn, Tail::BehindALiveFaultInItsRead);
}

// A fire standing before a gap that hid this panel's reset and fire A005,
// both sent again from behind a live fault: once the engine has read every
// event after the reset, the reset ends A001 and A005 is named alone, while
// the copy is held.
void tst_FireTruthRestarts::reconnectedEngineEndsTheFireAMissedResetSentAgainBehindALiveFaultEnds()
{
    tailSentAgain(EngineGap::RunsOn, Tail::ResetBehindALiveFault);
}

// The road beside it: a restarted engine holds no fire until its copy.
void tst_FireTruthRestarts::restartedEngineEndsTheFireAMissedResetSentAgainBehindALiveFaultEnds()
{
    tailSentAgain(EngineGap::Killed, Tail::ResetBehindALiveFault);
}

// The same with a fault after A005 that the engine missed too: the reset and
// A005 wait for it, and take their place with it.
void tst_FireTruthRestarts::reconnectedEngineEndsTheFireAMissedResetSentAgainWithAFaultEnds()
{
    tailSentAgain(EngineGap::RunsOn, Tail::ResetAndAFaultBehindALiveFault);
}

void tst_FireTruthRestarts::sentAgainPastTheNewest(EngineGap gap, bool fireB, bool pastTheNewest)
{
    QVERIFY2(says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")) && syncAndCopy(),
             qPrintable(m_steps.failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_steps.raisePairs(150) && m_steps.storedUpTo(from)
                 && says(QStringLiteral("reset"), QStringLiteral("eventlog reset")),
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the sync's copy, 150 faults and their restorals, this panel's reset"));
    QVERIFY2(says(QStringLiteral("pointevent fire 1 1 1")), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire A001, live"));
    const QString missed = fireB ? QStringLiteral("pointevent fire 1 1 12") : QStringLiteral("pointevent fault 1 2 12");
    QVERIFY2((gap == EngineGap::RunsOn ? linkDown() : killEngine())
                 && says(QStringLiteral("reset"), QStringLiteral("eventlog reset")) && says(missed),
             qPrintable(m_steps.failure()));
    const std::optional<ControllersFires> account = m_steps.controllersAccount();
    QVERIFY2(account && account->reset >= 0, qPrintable(m_steps.failure()));
    const int reset = account->reset;
    m_checks.unseen(QStringLiteral("%1: this panel's reset R1 (%2) and %3")
                        .arg(gap == EngineGap::RunsOn ? QStringLiteral("link down") : QStringLiteral("engine killed"))
                        .arg(reset)
                        .arg(fireB ? QStringLiteral("fire A012") : QStringLiteral("fault 2.12")));
    const auto heldConnection = [this](bool restart) {
        const int connection = m_controller.lineCount();
        return says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1"))
               && (!restart || startEngine()) && reconnects()
               && says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on"))
               && m_steps.says(QStringLiteral("eventlog historic-held 1 "), connection, HeavyStepMs);
    };
    QVERIFY2(heldConnection(gap != EngineGap::RunsOn) && says(QStringLiteral("pointevent fire 2 1 5")),
             qPrintable(m_steps.failure()));
    m_checks.liveFire(across(gap) + QStringLiteral(", the copy held: fire 1 of panel 2 (P), live"));
    QVERIFY2(linkDown() && (!pastTheNewest || says(QStringLiteral("pointevent fault 1 2 11"))),
             qPrintable(m_steps.failure()));
    m_checks.unseen(pastTheNewest ? QStringLiteral("link down: fault 2.11 logged") : QStringLiteral("link down"));
    from = m_controller.lineCount();
    QVERIFY2(heldConnection(false), qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("link up again, the copy held"));
    const int events = quint16(m_steps.newestLogged() - reset) + 1;
    const int sent = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog resend %1").arg(events), QStringLiteral("eventlog resent "))
                 && m_steps.says(QStringLiteral("eventlog live-acked "), sent, HeavyStepMs),
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the latest %1 events sent again, back to R1, %2; the copy held")
                       .arg(events)
                       .arg(pastTheNewest ? QStringLiteral("fault 2.11 the engine never had their newest")
                                          : QStringLiteral("P their newest")));
    QVERIFY2(says(QStringLiteral("pointevent fire 2 1 6")), qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("fire 6 of panel 2, live, the copy held"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                 && m_steps.copyEnds(from) >= 0,
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the copy let go on, to its end"));
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

// The events sent again reach past the engine's newest, P, into fault 2.11
// it never had: R1 goes before P, not after it.
void tst_FireTruthRestarts::reconnectedEngineKeepsTheFireItHoldsThroughEventsSentAgainPastItsNewest()
{
    sentAgainPastTheNewest(EngineGap::RunsOn, false, true);
}

// The same with fire A012 after R1: it goes before P, and both stand.
void tst_FireTruthRestarts::reconnectedEngineKeepsTheFiresItHoldsThroughEventsSentAgainPastItsNewest()
{
    sentAgainPastTheNewest(EngineGap::RunsOn, true, true);
}

// The same, the first gap an engine killed and started again.
void tst_FireTruthRestarts::restartedEngineKeepsTheFiresItHoldsThroughEventsSentAgainPastItsNewest()
{
    sentAgainPastTheNewest(EngineGap::Killed, true, true);
}

// The road beside them: nothing missed in the second gap, the newest event
// sent again is P.
void tst_FireTruthRestarts::reconnectedEngineKeepsTheFireItHoldsThroughEventsSentAgainToItsNewest()
{
    sentAgainPastTheNewest(EngineGap::RunsOn, false, false);
}

// Fire A001 after this panel's reset; the engine killed, the controller
// logs a lap of numbers less one of faults and restorals: its next event
// takes A001's number. The engine started again, its copy held, fire A003
// comes live under that number; the copy let go on names A001 first, by
// its own row, and A003 last.
void tst_FireTruthRestarts::restartedEnginesCopyNamesTheFireWhoseNumberALiveFireTakesALapOn()
{
    QVERIFY2(fireBeforeTheRestart(0), qPrintable(m_steps.failure()));
    static const QRegularExpression firstSeq(QStringLiteral(" first-seq=(\\d+) "));
    const std::optional<ControllersFires> account = m_steps.controllersAccount();
    QVERIFY2(account, qPrintable(m_steps.failure()));
    const int fire = firstSeq.match(account->line).captured(1).toInt();
    QVERIFY2(killEngine() && m_steps.raisePairs(Numbers / 2 - 1), qPrintable(m_steps.failure()));
    const int more = quint16(fire - 1 - m_steps.newestLogged());
    QVERIFY2(more == 0
                 || says(QStringLiteral("eventlog raise fault %1").arg(more),
                         QStringLiteral("eventlog raised %1 ").arg(more)),
             qPrintable(m_steps.failure()));
    m_checks.unseen(QStringLiteral("engine killed: a lap of numbers less one logged after A001 (%1)").arg(fire));
    const int from = m_controller.lineCount();
    QVERIFY2(says(QStringLiteral("eventlog hold 1000"), QStringLiteral("eventlog hold after=1000")) && startEngine()
                 && reconnects() && says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on"))
                 && m_steps.says(QStringLiteral("eventlog historic-held 1000 "), from, HeavyStepMs)
                 && says(QStringLiteral("pointevent fire 1 1 3")),
             qPrintable(m_steps.failure()));
    QVERIFY2(m_steps.newestLogged() == fire,
             qPrintable(QStringLiteral("fire A003 is %1, not under A001's number").arg(m_steps.newestLogged())));
    m_checks.liveFire(QStringLiteral("started again, its copy held: fire A003, live, under A001's number"));
    QVERIFY2(says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released client="))
                 && m_steps.copyEnds(from) >= 0,
             qPrintable(m_steps.failure()));
    m_checks.truth(QStringLiteral("the copy let go on, to its end"), HeavyStepMs);
    QVERIFY2(m_checks.wrong() == 0, WrongSteps);
}

namespace {

// The roads of a test class: its private slots, save QtTest's own.
QStringList roadsOf(const QMetaObject &test)
{
    static const QStringList notRoads{QStringLiteral("initTestCase"), QStringLiteral("cleanupTestCase"),
                                      QStringLiteral("init"), QStringLiteral("cleanup")};
    QStringList roads;
    for (int i = test.methodOffset(); i < test.methodCount(); ++i) {
        const QMetaMethod method = test.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
            && !notRoads.contains(name))
            roads << name;
    }
    return roads;
}

QStringList allRoads()
{
    return roadsOf(tst_FireTruthInEngine::staticMetaObject) + roadsOf(tst_FireTruthRestarts::staticMetaObject);
}

} // namespace

// The roads, each a process of its own (tst_firetruth_e2e --road=<road>
// plays one), with an engine that has never run before, a few at once, each
// on a session bus of its own, in a process group of its own that ends with
// it. Each road prints its record of the screen after every step.
class tst_FireTruthEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roadHolds_data();
    void roadHolds();

private:
    struct Run
    {
        QString road;
        std::unique_ptr<QProcess> process;
        QString log;
        QElapsedTimer time;
        qint64 tookMs = -1;
    };

    // Starts the next roads while fewer than RoadsAtOnce run.
    void startRoads();
    bool runs(const Run &run) const { return run.time.isValid() && run.process->state() != QProcess::NotRunning; }

    std::vector<Run> m_runs;
};

void tst_FireTruthEndToEnd::initTestCase()
{
    for (const QString &road : allRoads())
        m_runs.push_back({road,
                          std::make_unique<QProcess>(),
                          QDir::current().absoluteFilePath(QStringLiteral("firetruth-%1.log").arg(road)),
                          {}});
    startRoads();
}

void tst_FireTruthEndToEnd::startRoads()
{
    int running = int(std::count_if(m_runs.cbegin(), m_runs.cend(), [this](const Run &run) { return runs(run); }));
    for (Run &run : m_runs) {
        if (running >= RoadsAtOnce)
            return;
        if (run.time.isValid())
            continue;
        run.process->setStandardOutputFile(run.log);
        run.process->setProcessChannelMode(QProcess::MergedChannels);
        QProcess *process = run.process.get();
        QElapsedTimer *time = &run.time;
        qint64 *took = &run.tookMs;
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [time, took] { *took = time->elapsed(); });
        run.process->start(QStringLiteral("setsid"),
                           {QStringLiteral("dbus-run-session"), QStringLiteral("--"),
                            QCoreApplication::applicationFilePath(), QStringLiteral("--road=%1").arg(run.road)});
        run.time.start();
        ++running;
    }
}

void tst_FireTruthEndToEnd::cleanupTestCase()
{
    for (Run &run : m_runs) {
        if (!runs(run))
            continue;
        ::kill(-pid_t(run.process->processId()), SIGKILL);
        run.process->waitForFinished(10000);
    }
}

void tst_FireTruthEndToEnd::roadHolds_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(m_runs.size()); ++i)
        QTest::newRow(qPrintable(m_runs.at(size_t(i)).road)) << i;
}

void tst_FireTruthEndToEnd::roadHolds()
{
    QFETCH(int, index);
    Run &run = m_runs.at(size_t(index));
    const auto ended = [&] {
        startRoads();
        return run.time.isValid() && !runs(run);
    };
    const bool inTime =
        waitUntil([&] { return ended() || (run.time.isValid() && run.time.hasExpired(RoadMs)); }, RoadsAtOnce * RoadMs);
    if (!ended() && run.time.isValid())
        ::kill(-pid_t(run.process->processId()), SIGKILL);
    QFile log(run.log);
    QStringList said;
    if (log.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(Prefix))
                said << line.mid(Prefix.size());
            else if (line.startsWith(QLatin1String("FAIL!")) || line.startsWith(QLatin1String("   Loc:")))
                said << line;
        }
    }
    // A line at a time: a road's record is longer than a test message.
    for (const QString &line : qAsConst(said))
        qInfo("%s", qPrintable(line));
    const QString seconds = QString::number(double(run.tookMs < 0 ? run.time.elapsed() : run.tookMs) / 1000, 'f', 1);
    qInfo("%s took %s s", qPrintable(run.road), qPrintable(seconds));
    QVERIFY2(inTime && ended(),
             qPrintable(QStringLiteral("%1 still ran after %2 s; its output: %3").arg(run.road, seconds, run.log)));
    QVERIFY2(run.process->exitStatus() == QProcess::NormalExit && run.process->exitCode() == 0,
             qPrintable(QStringLiteral("%1 failed after %2 s, as the lines above say (its output: %3)")
                            .arg(run.road, seconds, run.log)));
}

namespace {

std::optional<QString> roadArgument(int argc, char *argv[])
{
    const QLatin1String option("--road=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(option))
            return argument.mid(option.size());
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // A road runs for a minute or more, as one test function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RoadsAtOnce * RoadMs + 60000));
    const std::optional<QString> road = roadArgument(argc, argv);
    if (!road) {
        QCoreApplication application(argc, argv);
        tst_FireTruthEndToEnd test;
        return QTest::qExec(&test, argc, argv);
    }
    if (!allRoads().contains(*road)) {
        std::fprintf(stderr, "no road \"%s\"; the roads: %s\n", qPrintable(*road),
                     qPrintable(allRoads().join(QLatin1Char(' '))));
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[0]);
    if (roadsOf(tst_FireTruthRestarts::staticMetaObject).contains(*road)) {
        QCoreApplication application(argc, argv);
        tst_FireTruthRestarts test;
        return QTest::qExec(&test, {program, *road});
    }
    return InProcessEngine::run("tst_firetruth_e2e", argv[0], [&program, &road] {
        tst_FireTruthInEngine test;
        return QTest::qExec(&test, {program, *road});
    });
}

#include "tst_firetruth_e2e.moc"
