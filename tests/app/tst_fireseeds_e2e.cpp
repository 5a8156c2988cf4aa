#include "ArtworkDir.h"
#include "ControllerCopies.h"
#include "EngineProcess.h"
#include "FireSeedPlan.h"
#include "FireSeedScreen.h"
#include "HostServicesProcess.h"
#include "LoggedEngine.h"
#include "PanelFront.h"
#include "PanelSimProcess.h"
#include "ReservedPort.h"
#include "WaitUntil.h"
#include "app/EngineDirectories.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/types.h>

namespace {

// Each seed plays until its steps have spent what a sanitized engine is
// reckoned to take, in a process of its own that runs its own engine, on a
// session bus of its own, four side by side (the run has the machine to
// itself), the next starting as one ends (the longest first). Between them
// their roads hold the engine and the controller emulator to what they got
// wrong before: an emulator that told the engine its outputs only within a
// synchronisation left a restarted engine's panel front dark while a fire
// stood (66) and, after a gap or a cut copy, the LEDs of fires a reset had
// ended lit, or those of a fire logged meanwhile dark (31, 713, 13, 1234567);
// an engine that took events sent again back past its newest, into events it
// had missed, for new ones let the reset among them end the fire it had live
// after it (777, 713). The earlier engines' faults these seeds found (copies
// never asked for, fires ended by another panel's reset) lie on the roads of
// tst_firetruth_e2e.
// Others play instead when TESK_FIRESEEDS names them ("5005 6006").
constexpr quint32 Seeds[] = {31, 713, 777, 66, 1234567, 13};
constexpr int SideBySide = 4;
constexpr int MostSteps = 400;
constexpr double SeedSeconds = 300;
// The sanitized engine's start-up, to where the controller is connected,
// on a busy machine.
constexpr int EngineStartMs = 120000;
// The screen shows a change at most 3000 ms after it (the fire screen's
// settle); the rest is for a sanitized engine that has just taken a long
// copy on a busy machine.
constexpr int ScreenMs = 10000;
// A wait for the controller's log to reach the engine lasts while the engine
// takes events; it gives up when nothing has moved for this long.
constexpr int StalledMs = 60000;
// Every connection asks for a copy as soon as the engine has taken its
// configuration, live event or not: within this, on a busy machine.
constexpr int ConnectionCopyMs = 5000;
// How long the screen is read before the controller's progress is asked
// again: its answers come over the pipe, and asking at every turn of the
// event loop would flood it.
constexpr int StatusPollMs = 100;
// What the seeds may take together, at most: the whole run is stopped
// before CTest stops it (TIMEOUT 480, three times that).
constexpr int RunMs = 1380000;
// The engine's lines on its event log, and the controller's, that a
// failure quotes.
constexpr int QuotedEngineLines = 16;
constexpr int QuotedControllerLines = 24;
const QString Prefix = QStringLiteral("fireseeds ");
const QString EngineListens = QStringLiteral("SC_Ethernet::start listening on port ");
constexpr int ThisPanel = 1;

quint32 s_seed = 0;

// Lines a seed's process prints for the one that started it.
void say(const QString &line)
{
    std::fputs(qPrintable(Prefix + line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString verbOf(const QString &command)
{
    return command.section(QLatin1Char(' '), 0, 0);
}

} // namespace

// One seed's run: the engine, the host-services stand-in and the controller
// emulator are children of this process, and the screen is what the
// engine's log says it shows. Every connection of the steps asks for a copy
// within 5 s of the engine taking its configuration, whether a live event
// comes or not. After every step and every complete copy the engine has
// taken everything the controller sent it, and the fire screen shows what
// the controller's log says, as far as the engine can know it: all of it
// once every event has reached it, live or in a complete copy, which every
// unheld copy of a connection brings; while a copy is held, a live fire
// that is the newest (but one with the number, point and time of a fire a
// lap back), the fire screen while the controller's fire status stands, no
// fewer fires after a clear of its log; and the home screen while the
// status of a connection after a gap that has brought neither a live fire
// nor a complete copy says no fire stands. Whatever it lacks of the log and
// whatever it is sent again, it names no fewer fires than it had live since
// this panel's last reset and that stand. While it hears the controller, the
// panel front (the general fire LED, the zone LEDs, the buzzer) shows the
// controller's outputs. A restarted engine runs on the same folder and
// port.
class tst_FireSeedRun final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepsOfTheSeed();

private:
    // Plays the step's command at 'at', and any that go with it; false,
    // saying why, when it did not end as it should.
    bool play(const QStringList &commands, int &at, QString *why);
    // The emulator's command, once it says a line that starts so.
    bool says(const QString &command, const QString &line, QString *why);
    // The synchronisation typed on line 'from' ends well, and so does the
    // copy that follows it, or reaches its hold, unless it came during a
    // held copy.
    bool synchronised(int from, bool duringAHeldCopy, QString *why);
    // The copy under way when the hold was typed, or the one that follows,
    // reaches the hold, or a copy registered after line 'from' ends first.
    bool reachesTheHold(int from, QString *why);
    // The controller's latest events sent again; when a hold waits for the
    // copy they ask for, until that copy reaches it.
    bool resent(const QString &command, QString *why);
    void noteResent(const QString &command);
    // The fires typed after line 'from' at a moment of a synchronisation,
    // noted with the numbers the controller logged them under.
    bool firesNumbered(const QStringList &fires, int from, QString *why);
    // A hold typed since the link came up, with no synchronisation after
    // it: the copy the live events typed after line 'from' ask for reaches
    // it.
    bool askedCopyHeld(int from, QString *why);
    bool noCopyUnderWay(QString *why);
    bool released(QString *why);
    // The copy the newest connection asked for has ended, nothing sent
    // meanwhile.
    bool calmUntilCopied(QString *why);
    // The newest connection of the steps has asked for a copy within
    // ConnectionCopyMs of its configuration, or has ended; the run's first
    // connection is synchronised at once, and its copy is the
    // synchronisation's.
    bool connectionCopyAsked(QString *why);
    // The screen and the controller's log, for a failure's reader.
    QString scene();
    // The link's change the engine logs after a command to the controller.
    bool linkChanges(const QString &command, const QString &controllerSays, bool up, QString *why);
    bool stopEngine(const QString &how, QString *why);
    bool startEngineAgain(QString *why);
    bool startEngine();
    // What the engine will know of what the command logs (a fire under the
    // number the emulator gave it, when known), or of the clear of its log.
    void noteLogged(const QString &command, int line, std::optional<quint16> fireNumber = std::nullopt);
    // Whether a fire of the point was logged before under the number while
    // the clock has stood still since: the same fire to an engine that had
    // it.
    bool loggedBefore(const SeedPoint &fire, quint16 number) const;
    void noteClear(int line);
    void noteLost(int line);
    // An engine started again, or whose log was cleared, holds none of the
    // fires it had live.
    void forgetLiveFires();
    SeedKnowledge knowledge() const;
    // Waits until the engine has taken whatever the controller sent it, and
    // the screen shows what it must; 'logged' is what the controller's log
    // must hold, when known.
    bool check(const QString &when, std::optional<qint64> logged, QString *why);
    bool settle(std::optional<qint64> logged, QString *why);
    // The emulator's answer to a query, asked for now; empty without one.
    QString ask(const QString &query, const QString &answer);
    int waitForExactLine(const QString &line, int from, int timeoutMs = 30000);
    // Waits for done() while the controller's count of acknowledgements
    // keeps changing; its status, asked for now and then, is at hand.
    bool waitWhileProgressing(const std::function<bool()> &done);
    // Waits while the copies move on until 'ended'; a copy that stalls is
    // named with the controller's own account of its log.
    bool copyEnds(const std::function<bool()> &ended, const char *copy, QString *why);
    QString report(int step, const QVector<SeedStep> &steps, const QString &why) const;
    // What the screen shows now, read from the engine's log; the first
    // broken rule of any screen logged on the way is kept.
    SeedScreen sample();
    void noteRules();
    QString namedBeforeTheFirstCopy(const SeedScreen &shown) const;
    // The end of the engine's log when it ended though it should run.
    QString engineEnded();
    // The engine's newest lines on its event log.
    QString engineLogLines();
    // Everything every run of the engine logged, kept beside the seed's
    // log for a failure's reader; where it went, or why it did not.
    QString keepEngineLog();
    // What the engine holds of fires as its link goes.
    SeedKnowledge::Held heldFires();

    ReservedPort m_port;
    // Declared in the order they start, so that they end the other way round.
    HostServicesProcess m_host;
    EngineProcess m_engine;
    LoggedEngine m_log{m_engine};
    PanelSimProcess m_controller;
    PanelFront m_front;
    ControllerCopies m_copies;
    bool m_engineRuns = false;
    bool m_linkUp = false;
    // The controller's line where the link last came up.
    int m_upAt = 0;
    // The controller's line from which on the engine lacks an event it
    // missed (or, started again or cleared, all of them).
    int m_lostAt = -1;
    bool m_statusKnown = false;
    // Whether this engine has been synchronised since it started, and
    // whether it has been sent the engine configuration (on every
    // connection).
    bool m_synchronised = false;
    bool m_configured = false;
    // A live fire has reached the engine on this connection; events it may
    // take for ones sent again have come on it (sent again, or a fire with
    // the number, point and time of one before), among them perhaps a fire
    // it missed.
    bool m_fireOnThisConnection = false;
    bool m_repeatsOnThisConnection = false;
    // Every fire logged with its number, and the stop of the clock it was
    // logged under (-1 while the clock ran).
    struct LoggedFire
    {
        SeedPoint point;
        quint16 number;
        int stoppedClock;
    };
    QVector<LoggedFire> m_loggedFires;
    int m_clockStops = 0;
    bool m_clockStopped = false;
    // The fire screen was on top when the engine last lost its link.
    bool m_fireScreenAtTheGap = false;
    SeedKnowledge::Held m_heldAtTheGap = SeedKnowledge::Held::NoFire;
    bool m_thisPanelsResetSinceTheGap = false;
    std::optional<SeedPoint> m_newestLiveFire;
    // A fire logged since this panel's last reset reached this engine live.
    bool m_liveFireSinceReset = false;
    std::optional<int> m_countAtClear;
    // The controller's line at the newest clear of the engine's log.
    int m_clearedAt = -1;
    // The fires the controller holds standing, in the order they came, and
    // whether each reached this engine live since this panel's last reset.
    struct StandingFire
    {
        SeedPoint point;
        bool live;
    };
    QVector<StandingFire> m_standingFires;
    // The live fires this engine has had: all a fresh engine may name
    // before its first complete copy, which comes once the controller's
    // complete copies pass this count.
    QVector<SeedPoint> m_liveFires;
    int m_completeAtStart = 0;
    // The line of the newest hold typed, while its copy has not reached it.
    std::optional<int> m_holdFrom;
    // Whether the fire screen's rules hold at every reading: since the last
    // check the engine held the whole log and the fire screen stood, and
    // nothing has been typed since that may end a fire or leave the engine
    // short of the log.
    bool m_rulesHold = false;
    QString m_brokenRule;
    QMap<QString, QString> m_status;
    QMap<SeedCheck, int> m_checks;
    // The panel front's moment when the step began: the buzzer read from
    // there on sounds, or has sounded, when the controller sounds it.
    int m_stepFrontMoment = 0;
    int m_frontChecks = 0;
};

QString tst_FireSeedRun::ask(const QString &query, const QString &answer)
{
    const int from = m_controller.lineCount();
    m_controller.command(query);
    const int line = m_controller.waitForLineWithEvents(answer, from);
    return line < 0 ? QString() : m_controller.lines().at(line);
}

int tst_FireSeedRun::waitForExactLine(const QString &line, int from, int timeoutMs)
{
    int found = -1;
    waitUntil(
        [&] {
            sample();
            const QStringList lines = m_controller.lines();
            for (int i = from; i < lines.size() && found < 0; ++i) {
                if (lines.at(i) == line)
                    found = i;
            }
            return found >= 0;
        },
        timeoutMs);
    return found;
}

bool tst_FireSeedRun::waitWhileProgressing(const std::function<bool()> &done)
{
    // The engine's log is read at every turn of the event loop, the
    // controller asked only now and then.
    QElapsedTimer asked;
    const auto progress = [this, &asked] {
        if (!asked.isValid() || asked.hasExpired(StatusPollMs)) {
            m_status = lineFields(ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")));
            asked.start();
        }
        return m_status.value(QStringLiteral("live-acked")) + QLatin1Char('/')
               + m_status.value(QStringLiteral("historic-acked"));
    };
    return waitWhileMoving(
        [this, &done] {
            sample();
            return done();
        },
        progress, StalledMs);
}

SeedScreen tst_FireSeedRun::sample()
{
    m_copies.read(m_controller.lines(), m_controller.arrivals());
    m_log.read([this] { noteRules(); });
    if (m_engineRuns && !m_engine.isRunning() && m_brokenRule.isEmpty())
        m_brokenRule = engineEnded();
    return SeedScreen::of(m_log);
}

void tst_FireSeedRun::noteRules()
{
    if (!m_brokenRule.isEmpty())
        return;
    const SeedScreen shown = SeedScreen::of(m_log);
    QString rule = m_rulesHold ? shown.brokenRule() : QString();
    // While its first copy is held the engine cannot have completed it.
    if (rule.isEmpty() && m_copies.held())
        rule = namedBeforeTheFirstCopy(shown);
    if (!rule.isEmpty())
        m_brokenRule = rule + QStringLiteral(" (screen: %1)").arg(shown.describe());
}

// A fresh engine's window of fires starts where its first complete copy
// says the last reset lies: until then it names only the fires it had live.
QString tst_FireSeedRun::namedBeforeTheFirstCopy(const SeedScreen &shown) const
{
    if (!m_engineRuns || m_copies.complete() > m_completeAtStart)
        return QString();
    for (const QString &box : {shown.first, shown.last}) {
        const bool live = std::any_of(m_liveFires.cbegin(), m_liveFires.cend(),
                                      [&box](const SeedPoint &fire) { return SeedScreen::addresses(box, fire); });
        if (!box.isEmpty() && !live)
            return QStringLiteral("the engine named a fire it did not have live before its first complete copy");
    }
    return QString();
}

QString tst_FireSeedRun::engineEnded()
{
    const QStringList lines = m_engine.standardError().split(QLatin1Char('\n'));
    return QStringLiteral("the engine ended (exit code %1); its last lines:\n    %2")
        .arg(m_engine.waitForExit(0))
        .arg(lines.mid(qMax(0, lines.size() - 30)).join(QLatin1String("\n    ")));
}

QString tst_FireSeedRun::engineLogLines()
{
    QStringList lines = m_engine.standardError().split(QLatin1Char('\n')).filter(QStringLiteral("EventLog"));
    lines = lines.mid(qMax(0, lines.size() - QuotedEngineLines));
    return lines.join(QLatin1String("\n    "));
}

QString tst_FireSeedRun::keepEngineLog()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("fireseeds-%1-engine.log").arg(s_seed));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_engine.standardError().toUtf8()) < 0 || !file.commit())
        return QStringLiteral("not kept (%1: %2)").arg(path, file.errorString());
    return path;
}

bool tst_FireSeedRun::startEngine()
{
    sample();
    m_log.engineStarting();
    const int logged = m_engine.standardErrorFrom(0).size();
    m_engineRuns = m_engine.start({QStringLiteral("--port=%1").arg(m_port.port())});
    // The controller connects once the engine listens.
    return m_engineRuns
           && waitUntil(
               [&] {
                   sample();
                   return m_engine.standardErrorFrom(logged).contains(EngineListens.toUtf8())
                          || !m_brokenRule.isEmpty();
               },
               EngineStartMs)
           && m_brokenRule.isEmpty();
}

void tst_FireSeedRun::initTestCase()
{
    QVERIFY2(m_port.port() != 0, "no free port for the engine");
    // The engine finds the built artwork where an installation has it, so
    // its screens and boxes have their real sizes.
    const QDir base(QDir(m_engine.directory()).filePath(EngineDirectories::baseDirectory()));
    QVERIFY(base.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::link(ArtworkDir::buildResources(), base.filePath(QStringLiteral("resources"))));
    QVERIFY2(m_host.start(m_port.port()), "the host services did not start");
    QVERIFY2(startEngine(), qPrintable(QStringLiteral("the engine did not start: ") + m_brokenRule));
    // The controller connects when told to, as after its own disconnection.
    QVERIFY2(m_controller.start(m_port.port(), {QStringLiteral("--reconnect=0")}),
             "the controller emulator did not start");
    // A controller emulator that ends while the steps run leaves every later
    // step waiting in vain: the run ends here, saying why.
    connect(&m_controller.process(), &LineProcess::ended, this, [this](const QString &cause) {
        qFatal("The controller emulator ended during the steps (%s); its last lines:\n%s", qPrintable(cause),
               qPrintable(m_controller.lines().mid(m_controller.lineCount() - 20).join(QLatin1Char('\n'))));
    });
    QVERIFY2(waitForExactLine(QStringLiteral("connected"), 0, EngineStartMs) >= 0,
             qPrintable(m_controller.lines().join('\n')));
    m_linkUp = true;
    m_controller.command(QStringLiteral("beat 2"));
    QVERIFY2(waitUntil(
                 [this] {
                     sample();
                     return m_log.linkUps() > 0;
                 },
                 EngineStartMs),
             qPrintable(m_engine.standardError()));
    QString why;
    QVERIFY2(says(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on"), &why), qPrintable(why));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY2(synchronised(from, false, &why), qPrintable(why));
    QVERIFY2(check(QStringLiteral("the first copy"), std::nullopt, &why), qPrintable(why));
}

void tst_FireSeedRun::cleanupTestCase()
{
    m_controller.stop();
    if (m_engine.isRunning())
        QVERIFY2(m_engine.terminate(), "the engine did not end cleanly");
    m_host.stop();
}

bool tst_FireSeedRun::says(const QString &command, const QString &line, QString *why)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    if (m_controller.waitForLineWithEvents(line, from) >= 0)
        return true;
    *why = QStringLiteral("the emulator did not say \"%1\"").arg(line);
    return false;
}

void tst_FireSeedRun::noteLost(int line)
{
    m_lostAt = line;
    m_rulesHold = false;
}

bool tst_FireSeedRun::loggedBefore(const SeedPoint &fire, quint16 number) const
{
    return m_clockStopped && std::any_of(m_loggedFires.cbegin(), m_loggedFires.cend(), [&](const LoggedFire &before) {
               return before.number == number && before.stoppedClock == m_clockStops && before.point.panel == fire.panel
                      && before.point.loop == fire.loop && before.point.point == fire.point;
           });
}

void tst_FireSeedRun::noteLogged(const QString &command, int line, std::optional<quint16> fireNumber)
{
    const QString verb = verbOf(command);
    const bool live = m_engineRuns && m_linkUp;
    const bool status = verb == QLatin1String("reset") || verb == QLatin1String("fire")
                        || command.startsWith(QLatin1String("pointevent fire "));
    if (!live)
        noteLost(line);
    if (status)
        m_statusKnown = live;
    if (const std::optional<SeedPoint> fire = SeedPoint::ofFireCommand(command)) {
        // A fire a lap on under a stopped clock is, to the engine, the fire
        // it had a lap back sent again, until a copy says otherwise.
        const bool again = fireNumber && loggedBefore(*fire, *fireNumber);
        const bool news = live && !again;
        m_standingFires << StandingFire{*fire, news};
        m_newestLiveFire = news ? fire : std::nullopt;
        m_liveFireSinceReset = m_liveFireSinceReset || news;
        m_fireOnThisConnection = m_fireOnThisConnection || news;
        m_repeatsOnThisConnection = m_repeatsOnThisConnection || (live && again);
        if (live)
            m_liveFires << *fire;
        if (fireNumber)
            m_loggedFires.append({*fire, *fireNumber, m_clockStopped ? m_clockStops : -1});
    }
    if (verb != QLatin1String("reset"))
        return;
    // Another panel's reset may end the fire status.
    m_rulesHold = false;
    const int panel = command == QLatin1String("reset") ? ThisPanel : command.section(QLatin1Char(' '), 1).toInt();
    m_standingFires.erase(std::remove_if(m_standingFires.begin(), m_standingFires.end(),
                                         [panel](const StandingFire &fire) { return fire.point.panel == panel; }),
                          m_standingFires.end());
    if (panel != ThisPanel)
        return;
    m_thisPanelsResetSinceTheGap = true;
    // This panel's reset reports the fires still standing again, in the
    // order they came: the newest of them is the newest fire.
    m_countAtClear.reset();
    m_newestLiveFire.reset();
    m_liveFireSinceReset = live && !m_standingFires.isEmpty();
    for (StandingFire &fire : m_standingFires) {
        fire.live = live;
        if (live)
            m_liveFires << fire.point;
    }
    if (live && !m_standingFires.isEmpty()) {
        m_newestLiveFire = m_standingFires.last().point;
        m_fireOnThisConnection = true;
    }
}

void tst_FireSeedRun::forgetLiveFires()
{
    for (StandingFire &fire : m_standingFires)
        fire.live = false;
}

void tst_FireSeedRun::noteClear(int line)
{
    const SeedScreen shown = sample();
    m_countAtClear = shown.fireScreenOnTop ? shown.shownCount() : std::nullopt;
    m_clearedAt = line;
    m_newestLiveFire.reset();
    forgetLiveFires();
    noteLost(line);
}

// A fire of this panel that reached the engine live since this panel's
// reset is in its window; an engine that holds the whole log holds the
// window's fires, its own panel's those standing at the controller.
SeedKnowledge::Held tst_FireSeedRun::heldFires()
{
    using Held = SeedKnowledge::Held;
    const auto thisPanels = [](const StandingFire &fire) { return fire.point.panel == ThisPanel; };
    if (std::any_of(m_standingFires.cbegin(), m_standingFires.cend(),
                    [&](const StandingFire &fire) { return fire.live && thisPanels(fire); }))
        return Held::ThisPanelsFire;
    if (!m_engineRuns || !m_configured || m_copies.newestCompleteFrom() <= m_lostAt)
        return Held::Unknown;
    if (std::any_of(m_standingFires.cbegin(), m_standingFires.cend(), thisPanels))
        return Held::ThisPanelsFire;
    const std::optional<SeedOracle> window =
        SeedOracle::parse(ask(QStringLiteral("eventlog fires"), QStringLiteral("eventlog-fires")));
    if (!window)
        return Held::Unknown;
    return window->count == 0 ? Held::NoFire : Held::OtherPanelsFires;
}

SeedKnowledge tst_FireSeedRun::knowledge() const
{
    SeedKnowledge known;
    known.hears = m_engineRuns && m_linkUp;
    known.configured = m_configured;
    known.current = m_engineRuns && known.configured && m_copies.newestCompleteFrom() > m_lostAt;
    known.firesUnconfirmed =
        !m_fireOnThisConnection && !m_repeatsOnThisConnection && m_copies.newestCompleteFrom() <= m_upAt;
    known.fireScreenAtTheGap = m_fireScreenAtTheGap;
    known.heldAtTheGap = m_heldAtTheGap;
    known.thisPanelsResetSinceTheGap = m_thisPanelsResetSinceTheGap;
    known.statusKnown = m_engineRuns && m_statusKnown;
    known.texts = m_synchronised;
    known.newestLiveFire = m_newestLiveFire;
    known.liveFireSinceReset = m_liveFireSinceReset;
    known.liveFiresStanding = int(std::count_if(m_standingFires.cbegin(), m_standingFires.cend(),
                                                [](const StandingFire &fire) { return fire.live; }));
    // A complete copy since the clear has brought the log again.
    known.countAtClear = m_copies.newestCompleteFrom() > m_clearedAt ? std::nullopt : m_countAtClear;
    return known;
}

bool tst_FireSeedRun::play(const QStringList &commands, int &at, QString *why)
{
    const QString command = commands.at(at++);
    if (command == SeedCommands::EngineStop || command == SeedCommands::EngineKill)
        return stopEngine(command, why);
    if (command == SeedCommands::EngineStart)
        return startEngineAgain(why);
    const QString verb = verbOf(command);
    if (verb == QLatin1String("disconnect"))
        return linkChanges(command, QStringLiteral("disconnected"), false, why);
    if (verb == QLatin1String("connect"))
        return linkChanges(command, QStringLiteral("connected"), true, why);
    // What follows a release in its step comes while the copy goes on.
    if (command == QLatin1String("eventlog release"))
        return at < commands.size() ? says(command, QStringLiteral("eventlog released"), why) : released(why);
    if (command == SeedCommands::CalmUntilCopied)
        return calmUntilCopied(why);
    if (command == QLatin1String("eventlog acks"))
        return says(command, QStringLiteral("eventlog acks on"), why);
    if (command == QLatin1String("eventlog status"))
        return says(command, QStringLiteral("eventlog-status"), why);
    if (command.startsWith(QLatin1String("eventlog hold "))) {
        if (!noCopyUnderWay(why))
            return false;
        m_holdFrom = m_controller.lineCount();
        return says(command, QStringLiteral("eventlog hold after="), why);
    }
    const int from = m_controller.lineCount();
    if (verb == QLatin1String("sync")) {
        if (!noCopyUnderWay(why))
            return false;
        const bool duringAHeldCopy = m_copies.held();
        // What follows an "expect" in the step waits in the emulator for a
        // moment of the synchronisation (its request of the log, or of the
        // copy, or the copy's hold) and goes with it. What the controller
        // sends again then is what its log holds now; a fire is noted once
        // the controller has numbered it.
        const QStringList atAMoment = at < commands.size() && verbOf(commands.at(at)) == QLatin1String("expect")
                                          ? commands.mid(at)
                                          : QStringList();
        at += atAMoment.size();
        for (const QString &next : atAMoment) {
            if (next.startsWith(QLatin1String("eventlog resend ")))
                noteResent(next);
        }
        const int typed = m_controller.lineCount();
        m_controller.command(command);
        QStringList fires;
        for (const QString &next : atAMoment) {
            m_controller.command(next);
            if (next == SeedCommands::ClearLog)
                noteClear(typed);
            else if (SeedPoint::ofFireCommand(next))
                fires << next;
            else if (!next.startsWith(QLatin1String("eventlog resend ")))
                noteLogged(next, typed);
        }
        return synchronised(typed, duringAHeldCopy, why) && firesNumbered(fires, typed, why);
    }
    if (command == SeedCommands::ClearLog) {
        noteClear(from);
        return says(command, QStringLiteral("eventlog resync-requested"), why);
    }
    if (command.startsWith(QLatin1String("eventlog resend ")))
        return resent(command, why);
    // The controller's clock changes nothing the engine can know, but a
    // stopped one gives what is logged meanwhile the time it stopped at.
    if (verb == QLatin1String("clock")) {
        m_clockStopped = command == QLatin1String("clock stop");
        m_clockStops += m_clockStopped ? 1 : 0;
        return says(command, QStringLiteral("clock-"), why);
    }
    if (SeedPoint::ofFireCommand(command)) {
        if (!says(command, QStringLiteral("eventlog raised "), why))
            return false;
        const QStringList said = m_controller.lines().mid(from).filter(QStringLiteral("eventlog raised "));
        noteLogged(command, from, quint16(lineFields(said.first()).value(QStringLiteral("last")).toUInt()));
        return askedCopyHeld(from, why);
    }
    noteLogged(command, from);
    if (verb == QLatin1String("fire"))
        return says(command, QStringLiteral("high-priority sent fire=1 "), why);
    return says(command,
                verb == QLatin1String("reset") ? QStringLiteral("eventlog reset") : QStringLiteral("eventlog raised"),
                why)
           && askedCopyHeld(from, why);
}

bool tst_FireSeedRun::askedCopyHeld(int from, QString *why)
{
    return !m_holdFrom || !m_engineRuns || !m_linkUp || reachesTheHold(from, why);
}

// A copy the engine launched itself ends first, unless it is held: the
// synchronisation's own copy, or its hold, follows.
bool tst_FireSeedRun::copyEnds(const std::function<bool()> &ended, const char *copy, QString *why)
{
    if (waitWhileProgressing(ended))
        return true;
    *why = QStringLiteral("%1 did not end (%2)")
               .arg(QLatin1String(copy), ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")));
    return false;
}

bool tst_FireSeedRun::noCopyUnderWay(QString *why)
{
    return copyEnds([this] { return !m_copies.underWay() || m_copies.held(); }, "the copy under way", why);
}

bool tst_FireSeedRun::synchronised(int from, bool duringAHeldCopy, QString *why)
{
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, EngineStartMs);
    if (done < 0 || m_controller.lines().at(done) != QLatin1String("sync done status=0")) {
        *why = QStringLiteral("the synchronisation did not end well");
        return false;
    }
    // The synchronisation sent the controller's standing fire status, and
    // the site's texts.
    m_statusKnown = true;
    m_synchronised = true;
    m_configured = true;
    if (duringAHeldCopy)
        return true;
    if (m_holdFrom)
        return reachesTheHold(from, why);
    // The engine copies the controller's log once synchronised, or goes on
    // with the copy it began during the synchronisation.
    return copyEnds([this, from] { return m_copies.newestCompleteFrom() > from; }, "the copy after the synchronisation",
                    why);
}

bool tst_FireSeedRun::reachesTheHold(int from, QString *why)
{
    const int holdFrom = *m_holdFrom;
    m_holdFrom.reset();
    // A copy under way when the hold came, and shorter than it, ends
    // unheld: the copy that follows it is unheld too.
    const bool held = waitWhileProgressing([this, holdFrom, from] {
        return m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-held "), holdFrom, 0) >= 0
               || m_copies.newestCompleteFrom() > from;
    });
    if (!held)
        *why = QStringLiteral("the copy did not reach its hold");
    return held;
}

// Events sent again change nothing the engine can know of the log, but
// those it missed reach it live: the fires since this panel's last reset
// among them, which a fresh engine may name before its first copy, and
// perhaps a fire that confirms those it held from before the link's gap.
void tst_FireSeedRun::noteResent(const QString &command)
{
    const std::optional<SeedOracle> fires =
        SeedOracle::parse(ask(QStringLiteral("eventlog fires"), QStringLiteral("eventlog-fires")));
    const qint64 latest = command.section(QLatin1Char(' '), 2).toLongLong();
    if (m_linkUp && fires && fires->count > 0 && fires->afterFirst < latest)
        m_liveFires << fires->first << fires->last;
    m_repeatsOnThisConnection = m_repeatsOnThisConnection || m_linkUp;
}

bool tst_FireSeedRun::firesNumbered(const QStringList &fires, int from, QString *why)
{
    int said = from;
    for (const QString &fire : fires) {
        said = m_controller.waitForLineWithEvents(QStringLiteral("eventlog raised "), said, ScreenMs);
        if (said < 0) {
            *why = QStringLiteral("the controller did not log \"%1\"").arg(fire);
            return false;
        }
        noteLogged(fire, from,
                   quint16(lineFields(m_controller.lines().at(said++)).value(QStringLiteral("last")).toUInt()));
    }
    return true;
}

bool tst_FireSeedRun::resent(const QString &command, QString *why)
{
    noteResent(command);
    const int from = m_controller.lineCount();
    // The engine asks for the copy itself, at once when the events sent
    // again follow a gap.
    return says(command, QStringLiteral("eventlog resent "), why) && askedCopyHeld(from, why);
}

bool tst_FireSeedRun::released(QString *why)
{
    if (!says(QStringLiteral("eventlog release"), QStringLiteral("eventlog released"), why))
        return false;
    return copyEnds([this] { return !m_copies.underWay(); }, "the released copy", why);
}

bool tst_FireSeedRun::calmUntilCopied(QString *why)
{
    const int since = m_upAt;
    return connectionCopyAsked(why)
           && copyEnds([this, since] { return m_copies.newestCompleteFrom() > since; }, "the connection's copy", why);
}

bool tst_FireSeedRun::connectionCopyAsked(QString *why)
{
    if (m_upAt == 0)
        return true;
    const auto askedInTime = [this] {
        return m_copies.connectionAsked() && m_copies.connectionAskedAfterMs() <= ConnectionCopyMs;
    };
    waitUntil(
        [&] {
            sample();
            return !m_linkUp || m_copies.connectionAsked() || m_copies.connectionAskedAfterMs() > ConnectionCopyMs
                   || !m_brokenRule.isEmpty();
        },
        EngineStartMs);
    if (!m_linkUp || askedInTime())
        return true;
    if (!m_copies.connectionConfigured())
        *why = QStringLiteral("the engine did not take the connection's configuration");
    else if (m_copies.connectionAsked())
        *why = QStringLiteral("the connection's copy was asked for %1 ms after its configuration, not within %2 ms")
                   .arg(m_copies.connectionAskedAfterMs())
                   .arg(ConnectionCopyMs);
    else
        *why = QStringLiteral("no copy was asked for within %1 ms of the connection's configuration")
                   .arg(ConnectionCopyMs);
    *why += QStringLiteral("\n  ") + scene();
    return false;
}

QString tst_FireSeedRun::scene()
{
    return QStringLiteral("screen: %1\n  truth: %2")
        .arg(sample().describe(), ask(QStringLiteral("eventlog fires"), QStringLiteral("eventlog-fires")));
}

bool tst_FireSeedRun::linkChanges(const QString &command, const QString &controllerSays, bool up, QString *why)
{
    const SeedScreen shown = sample();
    m_fireScreenAtTheGap = up ? m_fireScreenAtTheGap : shown.fireScreenOnTop;
    if (!up) {
        m_heldAtTheGap = heldFires();
        m_thisPanelsResetSinceTheGap = false;
    }
    const auto changes = [this, up] { return up ? m_log.linkUps() : m_log.linkDowns(); };
    const int before = changes();
    const int from = m_controller.lineCount();
    m_controller.command(command);
    m_linkUp = up;
    m_upAt = up ? from : m_upAt;
    m_rulesHold = false;
    // Every connection brings the engine configuration first, and nothing
    // yet that confirms the fires the engine holds.
    m_configured = m_configured || up;
    m_fireOnThisConnection = false;
    m_repeatsOnThisConnection = false;
    // An engine that loses its controller forgets the controller's status,
    // and learns it again only as the controller sends it.
    m_statusKnown = m_statusKnown && up;
    const bool changed = waitForExactLine(controllerSays, from) >= 0 && waitUntil([&] {
                             sample();
                             return changes() > before;
                         });
    if (!changed) {
        *why = up ? QStringLiteral("the link did not come up") : QStringLiteral("the link stayed up");
        return false;
    }
    // A hold typed while the link was down holds the copy the connection
    // asks for.
    return !up || !m_holdFrom || (connectionCopyAsked(why) && reachesTheHold(from, why));
}

bool tst_FireSeedRun::stopEngine(const QString &how, QString *why)
{
    const int from = m_controller.lineCount();
    sample();
    m_engineRuns = false;
    m_rulesHold = false;
    m_statusKnown = false;
    if (how == SeedCommands::EngineStop ? !m_engine.terminate() : !m_engine.kill()) {
        *why = how == SeedCommands::EngineStop ? QStringLiteral("the engine did not end cleanly")
                                               : QStringLiteral("it ran on");
        return false;
    }
    if (m_linkUp && waitForExactLine(QStringLiteral("disconnected"), from) < 0) {
        *why = QStringLiteral("the controller did not see the engine go");
        return false;
    }
    m_linkUp = false;
    return true;
}

// A new engine knows nothing of the controller's log nor of its fire
// status, and has had no fire live.
bool tst_FireSeedRun::startEngineAgain(QString *why)
{
    noteLost(m_controller.lineCount());
    m_statusKnown = false;
    m_synchronised = false;
    m_configured = false;
    m_fireScreenAtTheGap = false;
    m_heldAtTheGap = SeedKnowledge::Held::NoFire;
    m_newestLiveFire.reset();
    m_liveFireSinceReset = false;
    m_countAtClear.reset();
    m_liveFires.clear();
    forgetLiveFires();
    m_completeAtStart = m_copies.complete();
    if (!startEngine()) {
        *why = QStringLiteral("it did not start: ") + m_brokenRule;
        return false;
    }
    return true;
}

// The engine has taken whatever the controller sent it: every live event is
// acknowledged, and no copy of the log is under way but a held one.
bool tst_FireSeedRun::settle(std::optional<qint64> logged, QString *why)
{
    const bool settled = waitWhileProgressing([this] {
        return m_status.value(QStringLiteral("live-pending")) == QLatin1String("0")
               && (!m_copies.underWay() || m_copies.held());
    });
    const QMap<QString, QString> status = m_status;
    if (!settled) {
        *why = QStringLiteral("the engine stopped taking the controller's events: %1")
                   .arg(ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")));
        return false;
    }
    if (logged && status.value(QStringLiteral("log")).toLongLong() != *logged) {
        *why = QStringLiteral("the controller's log holds %1 events, the steps expected %2 (the steps' fault)")
                   .arg(status.value(QStringLiteral("log")))
                   .arg(*logged);
        return false;
    }
    if (status.value(QStringLiteral("faults")) != QLatin1String("0")) {
        *why = QStringLiteral("the controller saw the engine get the event log wrong: %1")
                   .arg(m_controller.lines().filter(QStringLiteral("eventlog fault")).join(QLatin1String("; ")));
        return false;
    }
    return true;
}

bool tst_FireSeedRun::check(const QString &when, std::optional<qint64> logged, QString *why)
{
    // Once the connection's copy has been asked for, the engine settles
    // with it; without it, the screen is still held to what the engine can
    // know, and a wrong screen told first.
    QString unasked;
    const bool asked = connectionCopyAsked(&unasked);
    if (!settle(logged, why))
        return false;
    // Both asked at once: the controller answers them in turn.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog fires"));
    m_controller.command(QStringLiteral("outputs"));
    const int firesSaid = m_controller.waitForLineWithEvents(QStringLiteral("eventlog-fires"), from);
    const int outputsSaid = m_controller.waitForLineWithEvents(QStringLiteral("outputs-held "), from);
    const std::optional<SeedOracle> oracle = SeedOracle::parse(m_controller.lines().value(firesSaid));
    const QString outputs = m_controller.lines().value(outputsSaid);
    const std::optional<ControllerFront> front = ControllerFront::parse(outputs);
    if (!oracle || !front) {
        *why = oracle ? QStringLiteral("no answer to \"outputs\": \"%1\"").arg(outputs)
                      : QStringLiteral("no answer to \"eventlog fires\"");
        return false;
    }
    // The panel front is held to the controller's outputs while the engine
    // hears it, the screen and the front waited for together.
    const bool frontHeld = knowledge().hears;
    SeedScreen shown;
    QString wrong;
    QString frontWrong;
    SeedCheck level = SeedCheck::Away;
    waitUntil(
        [&] {
            shown = sample();
            wrong = seedMismatch(*oracle, shown, knowledge(), &level);
            if (wrong.isEmpty())
                wrong = namedBeforeTheFirstCopy(shown);
            m_front.read(m_host.lines());
            frontWrong = frontHeld ? frontMismatch(*front, m_front, m_stepFrontMoment) : QString();
            return (wrong.isEmpty() && frontWrong.isEmpty()) || !m_brokenRule.isEmpty();
        },
        ScreenMs);
    const QString what =
        QStringLiteral("%1, the engine %2, its fire status %3")
            .arg(when)
            .arg(knowledge().current ? QStringLiteral("holding the whole log") : QStringLiteral("short of the log"))
            .arg(m_statusKnown ? QStringLiteral("told") : QStringLiteral("not told"));
    const QString andUnasked = asked ? QString() : QStringLiteral("\n  and ") + unasked;
    if (!m_brokenRule.isEmpty()) {
        *why = QStringLiteral("%1: %2\n  oracle: %3%4").arg(what, m_brokenRule, oracle->line, andUnasked);
        return false;
    }
    if (!wrong.isEmpty()) {
        *why = QStringLiteral("%1: %2\n  screen: %3\n  oracle: %4%5")
                   .arg(what, wrong, shown.describe(), oracle->line, andUnasked);
        return false;
    }
    if (!asked) {
        *why = QStringLiteral("%1: %2").arg(what, unasked);
        return false;
    }
    if (!frontWrong.isEmpty()) {
        *why = QStringLiteral("%1: the panel front: %2").arg(what, frontWrong);
        return false;
    }
    m_frontChecks += frontHeld ? 1 : 0;
    ++m_checks[level];
    say(QStringLiteral("seed=%1 checked=%2 %3").arg(s_seed).arg(seedCheckName(level), when));
    m_rulesHold = level == SeedCheck::Compared;
    return true;
}

QString tst_FireSeedRun::report(int step, const QVector<SeedStep> &steps, const QString &why) const
{
    QStringList lines{
        QStringLiteral("FAIL seed=%1 step=%2/%3: %4").arg(s_seed).arg(step + 1).arg(steps.size()).arg(why),
        QStringLiteral("  replay: TESK_FIRESEEDS=%1 scripts/test -R tst_fireseeds_e2e").arg(s_seed),
        QStringLiteral("  or by hand: the engine (--port=%1 in a fresh folder) and panelsim --reconnect=0 started, "
                       "\"beat 2\", \"eventlog acks\", \"sync\" and its copy, then each step's commands, waiting "
                       "after each for the engine (a \"connect\" or a \"sync\" for its copy, or for the copy's "
                       "hold); an \"engine\" command stops, kills or starts it again on its folder and port:")
            .arg(m_port.port())};
    for (int i = 0; i <= step && i < steps.size(); ++i)
        lines << QStringLiteral("  %1 %2: %3")
                     .arg(i + 1)
                     .arg(steps.at(i).action, steps.at(i).commands.join(QLatin1String("; ")));
    return lines.join(QLatin1Char('\n'));
}

void tst_FireSeedRun::stepsOfTheSeed()
{
    QElapsedTimer running;
    running.start();
    FireSeedPlan plan(s_seed);
    const QVector<SeedStep> steps = plan.plan(MostSteps, SeedSeconds);
    say(QStringLiteral("plan seed=%1 (%2) steps=%3 %4")
            .arg(s_seed)
            .arg(plan.character())
            .arg(steps.size())
            .arg(plan.tally()));
    const auto fail = [&](int step, const QString &why) {
        QStringList said = m_controller.lines().filter(QRegularExpression(QStringLiteral("^(?!eventlog latency)")));
        said = said.mid(qMax(0, said.size() - QuotedControllerLines));
        const QString text = report(step, steps, why) + QStringLiteral("\n  the engine's newest event-log lines:\n    ")
                             + engineLogLines() + QStringLiteral("\n  the controller's newest lines:\n    ")
                             + said.join(QLatin1String("\n    "));
        for (const QString &line : text.split(QLatin1Char('\n')))
            say(line);
        say(QStringLiteral("the engine's whole log: ") + keepEngineLog());
        QFAIL(qPrintable(text));
    };
    for (int i = 0; i < steps.size(); ++i) {
        const SeedStep &step = steps.at(i);
        say(QStringLiteral("seed=%1 step=%2 at=%3 %4: %5")
                .arg(s_seed)
                .arg(i + 1)
                .arg(double(running.elapsed()) / 1000, 0, 'f', 1)
                .arg(step.action, step.commands.join(QLatin1String("; "))));
        const int from = m_controller.lineCount();
        m_front.read(m_host.lines());
        m_stepFrontMoment = m_front.moment();
        QString why;
        for (int at = 0; at < step.commands.size();) {
            const QString command = step.commands.at(at);
            const int complete = m_copies.complete();
            if (!play(step.commands, at, &why))
                return fail(i, QStringLiteral("%1: %2").arg(command, why));
            // Every complete copy is checked, in the middle of a step too.
            if (at < step.commands.size() && m_copies.complete() > complete
                && !check(QStringLiteral("after the copy"), std::nullopt, &why))
                return fail(i, why);
        }
        if (!check(QStringLiteral("after the step"), step.logged, &why))
            return fail(i, why);
        for (const QString &line : m_controller.lines().mid(from)) {
            const bool linkDown = line.startsWith(QLatin1String("error not connected"));
            if (line.startsWith(QLatin1String("error")) && !linkDown)
                return fail(i, QStringLiteral("the emulator said: ") + line);
        }
    }
    QStringList checks;
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        checks << QStringLiteral("%1=%2").arg(seedCheckName(it.key())).arg(it.value());
    checks << QStringLiteral("front=%1").arg(m_frontChecks);
    say(QStringLiteral("PASS seed=%1 steps=%2 seconds=%3 log=%4 checks: %5; copies: complete=%6 cut=%7 "
                       "abandoned=%8; drawn: %9")
            .arg(s_seed)
            .arg(steps.size())
            .arg(double(running.elapsed()) / 1000, 0, 'f', 1)
            .arg(steps.last().logged)
            .arg(checks.join(QLatin1Char(' ')))
            .arg(m_copies.complete())
            .arg(m_copies.cut())
            .arg(m_copies.abandoned())
            .arg(plan.tally()));
}

// The seeds, each a process of its own (tst_fireseeds_e2e --seed=<seed>
// runs one here): it runs its own engine, host services and controller, on
// a session bus of its own, in a process group of its own that ends with it.
class tst_FireSeedsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seedPlaysThrough_data();
    void seedPlaysThrough();

private:
    struct Run
    {
        std::unique_ptr<QProcess> process;
        QString log;
        QElapsedTimer time;
        qint64 tookMs = -1;
        QString notStarted;
    };
    // Starts the seeds that wait, as long as fewer than SideBySide run.
    void startWaiting();
    void start(quint32 seed);
    int running() const;

    std::map<quint32, Run> m_runs;
    QVector<quint32> m_waiting;
    QElapsedTimer m_time;
};

namespace {

QVector<quint32> seedsToPlay()
{
    const QStringList named =
        qEnvironmentVariable("TESK_FIRESEEDS").split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    QVector<quint32> seeds;
    for (const QString &seed : named) {
        bool ok = false;
        seeds << seed.toUInt(&ok);
        if (!ok)
            qFatal("TESK_FIRESEEDS names \"%s\", which is no seed", qPrintable(seed));
    }
    return seeds.isEmpty() ? QVector<quint32>(std::cbegin(Seeds), std::cend(Seeds)) : seeds;
}

} // namespace

void tst_FireSeedsEndToEnd::initTestCase()
{
    m_time.start();
    m_waiting = seedsToPlay();
    startWaiting();
}

void tst_FireSeedsEndToEnd::startWaiting()
{
    while (!m_waiting.isEmpty() && running() < SideBySide)
        start(m_waiting.takeFirst());
}

void tst_FireSeedsEndToEnd::start(quint32 seed)
{
    Run &run = m_runs[seed];
    run.process = std::make_unique<QProcess>();
    run.log = QDir::current().absoluteFilePath(QStringLiteral("fireseeds-%1.log").arg(seed));
    run.process->setStandardOutputFile(run.log);
    run.process->setProcessChannelMode(QProcess::MergedChannels);
    connect(run.process.get(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this, seed] {
        Run &ended = m_runs[seed];
        ended.tookMs = ended.time.elapsed();
        startWaiting();
    });
    run.process->start(QStringLiteral("setsid"),
                       {QStringLiteral("dbus-run-session"), QStringLiteral("--"),
                        QCoreApplication::applicationFilePath(), QStringLiteral("--seed=%1").arg(seed)});
    if (!run.process->waitForStarted())
        run.notStarted = run.process->errorString();
    run.time.start();
}

int tst_FireSeedsEndToEnd::running() const
{
    return int(std::count_if(m_runs.cbegin(), m_runs.cend(), [](const auto &seedAndRun) {
        return seedAndRun.second.process->state() != QProcess::NotRunning;
    }));
}

void tst_FireSeedsEndToEnd::cleanupTestCase()
{
    m_waiting.clear();
    for (auto &[seed, run] : m_runs) {
        Q_UNUSED(seed)
        if (run.process->state() == QProcess::NotRunning)
            continue;
        ::kill(-pid_t(run.process->processId()), SIGKILL);
        run.process->waitForFinished(10000);
    }
}

void tst_FireSeedsEndToEnd::seedPlaysThrough_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : seedsToPlay())
        QTest::addRow("seed %u", seed) << seed;
}

void tst_FireSeedsEndToEnd::seedPlaysThrough()
{
    QFETCH(quint32, seed);
    // A seed starts once one before it has ended.
    const auto ended = [this, seed] {
        const auto run = m_runs.find(seed);
        return run != m_runs.end() && run->second.process->state() == QProcess::NotRunning;
    };
    if (!waitUntil(ended, int(qMax<qint64>(0, RunMs - m_time.elapsed())))) {
        m_waiting.removeAll(seed);
        if (m_runs.count(seed) == 0)
            QFAIL(qPrintable(QStringLiteral("seed %1 did not start within the run's time").arg(seed)));
    }
    Run &run = m_runs[seed];
    QVERIFY2(run.notStarted.isEmpty(), qPrintable(run.notStarted));
    const bool finished = run.process->state() == QProcess::NotRunning;
    if (!finished)
        ::kill(-pid_t(run.process->processId()), SIGKILL);
    QFile log(run.log);
    QStringList said;
    if (log.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
            // Not the steps as they run: the result, and a failure's steps.
            if (line.startsWith(Prefix) && !line.startsWith(Prefix + QLatin1String("seed=")))
                said << line.mid(Prefix.size());
        }
    }
    const qint64 tookMs = run.tookMs < 0 ? run.time.elapsed() : run.tookMs;
    const QString seconds = QString::number(double(tookMs) / 1000, 'f', 1);
    QVERIFY2(
        finished,
        qPrintable(QStringLiteral("seed %1 still ran after %2 s; its output: %3").arg(seed).arg(seconds, run.log)));
    // A line at a time: a failure's steps are longer than a test message.
    for (const QString &line : qAsConst(said))
        qInfo("%s", qPrintable(line));
    QVERIFY2(run.process->exitStatus() == QProcess::NormalExit && run.process->exitCode() == 0,
             qPrintable(QStringLiteral("seed %1 failed after %2 s, as the lines above say (its output: %3)")
                            .arg(seed)
                            .arg(seconds, run.log)));
}

namespace {

std::optional<quint32> seedArgument(int argc, char *argv[])
{
    const QLatin1String option("--seed=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        const quint32 seed = argument.mid(option.size()).toUInt(&ok);
        if (argument.startsWith(option) && ok)
            return seed;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // A seed runs for minutes, as one test function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RunMs + 60000));
    const std::optional<quint32> seed = seedArgument(argc, argv);
    if (!seed) {
        QCoreApplication application(argc, argv);
        tst_FireSeedsEndToEnd test;
        return QTest::qExec(&test, argc, argv);
    }
    s_seed = *seed;
    QCoreApplication application(argc, argv);
    tst_FireSeedRun test;
    return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
}

#include "tst_fireseeds_e2e.moc"
