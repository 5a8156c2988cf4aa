#include "ArtworkDir.h"
#include "DemoSitePoint.h"
#include "EngineProcess.h"
#include "FireRoad.h"
#include "HostServicesProcess.h"
#include "LoggedEngine.h"
#include "PanelSimProcess.h"
#include "ReservedPort.h"
#include "Site.h"
#include "WaitUntil.h"
#include "app/EngineDirectories.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/types.h>

namespace {

// Each seed plays about 200 steps; its own process runs its own engine, so
// the three run side by side, each on a session bus of its own. Others play
// instead when TESK_FIRESEEDS names them ("4004 5005").
constexpr quint32 Seeds[] = {1001, 2002, 3003};
constexpr int Steps = 200;
constexpr quint8 ThisPanel = 1;
// The log's numbers run 1 to 65535, then 0 on.
constexpr int Numbers = 65536;
// The fire screen names the fires of the newest 10,000 sequence numbers. A
// fire further back than that from the newest event has left the screen,
// and a fire just at that edge may or may not be there: the screen is
// compared with the controller's log only while the first fire since the
// reset lies well inside the newest numbers, and otherwise checked for what
// always holds (fire screen up while a fire stands, no "0 fires", a first
// fire shown). Floods come before fires or are restored before the reset
// that follows them, so most steps compare.
constexpr int SurelyInWindow = 9990;
// A live flood and the restoral of it, more than the window: the reset of
// this panel after them finds its log incomplete and is refused.
constexpr int BigFlood = 10100;
// Live events typed between a reconnection and its synchronisation: the
// engine stores them before the fetch brings what it missed.
constexpr int MostLiveBeforeSync = 2000;
// A long gap: this many events, at least and at most, raised while the link
// is down.
constexpr int ShortestLongGap = 4000;
constexpr int LongestLongGap = 9000;
// The log passes its numbers once, near the end of a seed, with the
// window's reset and fire before and a reconnection after: until then it
// stays this far below them, and the events after the reset stay fewer than
// the fire screen's newest numbers.
constexpr int BelowTheNumbers = 12000;
// A fetch long enough that a synchronisation typed once it has begun comes
// before its end.
constexpr int LogForASyncDuringTheFetch = 3000;
// A synchronisation typed while the engine fetches the log of the one
// before: the emulator's "sync", said so in a seed's steps.
const QString SyncDuringFetch = QStringLiteral("sync (while the fetch runs)");
// The engine's own steps, said so in a seed's steps: stopped as a host stops
// it (SIGTERM, and it must end cleanly), killed (SIGKILL), and started again
// on its folder and port.
const QString EngineStop = QStringLiteral("engine stop (SIGTERM)");
const QString EngineKill = QStringLiteral("engine kill (SIGKILL)");
const QString EngineStart = QStringLiteral("engine start (same folder and port)");
// The sanitized engine's start-up, to where the controller is connected,
// on a busy machine.
constexpr int EngineStartMs = 120000;
// The screen shows a change at most 3000 ms after it; the rest is for a
// busy machine.
constexpr int ScreenMs = 6000;
// A wait for the controller's log to reach the engine lasts while the engine
// takes events; it gives up when nothing has moved for this long.
constexpr int StalledMs = 60000;
// How long the screen is read before the controller's progress is asked
// again: its answers come over the pipe, and asking at every turn of the
// event loop would flood it.
constexpr int StatusPollMs = 100;
// What a seed may take, at most: the whole run is stopped before CTest
// stops it (TIMEOUT 480, three times that).
constexpr int SeedMs = 1380000;
const QString Prefix = QStringLiteral("fireseeds ");

quint32 s_seed = 0;

// Lines a seed's process prints for the one that started it.
void say(const QString &line)
{
    std::fputs(qPrintable(Prefix + line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

struct LoopPoint
{
    quint8 panel;
    quint8 loop;
    quint8 point;
};

QVector<LoopPoint> demoPoints()
{
    QVector<LoopPoint> points;
    const Site site = Site::demo();
    for (const SitePanel &panel : site.configuration.panels) {
        for (const SiteChannel &channel : panel.channels) {
            if (channel.kind != DemoSitePoint::LoopKind)
                continue;
            for (const SitePoint &point : channel.points)
                points.append({panel.number, channel.address, point.point});
        }
    }
    return points;
}

// The fields of an emulator line ("eventlog-status log=12 live-pending=0").
QMap<QString, QString> fieldsOf(const QString &line)
{
    static const QRegularExpression field(QStringLiteral("(\\S+)=(\\S+)"));
    QMap<QString, QString> fields;
    for (auto it = field.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        fields.insert(match.captured(1), match.captured(2));
    }
    return fields;
}

// The steps of a seed, as the emulator's commands, each step a few. The
// picker keeps what the controller will hold - its standing events, in the
// order it reports them again, and the length of its log - so that a
// restoral restores only faults, a flood can be restored before a reset,
// and the log is made longer than its numbers once.
class StepPicker final
{
public:
    struct Step
    {
        QStringList commands;
        // The controller's log length once the step is done.
        qint64 logged;
    };

    explicit StepPicker(quint32 seed)
        : m_random(seed)
        , m_points(demoPoints())
    {
        // The controller's start logs each panel's counted faults, then its
        // disablements.
        const Site site = Site::demo();
        for (const SitePanelStatus &panel : site.status.panels) {
            if (panel.panel == SiteStatus::TotalsPanel)
                continue;
            standing(Kind::Fault, panel.panel, site.status.count(panel.panel, "faults"));
            standing(Kind::Disablement, panel.panel, site.status.count(panel.panel, "disablements"));
        }
        m_started = m_active.size();
        m_logged = m_active.size();
    }

    QVector<Step> plan(int steps)
    {
        QVector<Step> plan;
        const int flood = 90 + int(m_random.bounded(20));
        const int wrap = 160 + int(m_random.bounded(15));
        for (int i = 0; i < steps; ++i) {
            QStringList commands;
            if (i == flood)
                commands = faults(BigFlood, ThisPanel);
            else if (i == flood + 1)
                commands = restorals(trailingFaults());
            else if (i == flood + 2)
                commands = fires();
            else if (i == flood + 3)
                commands = resetOf(ThisPanel);
            else if (i == wrap)
                commands = towardsTheNumbers();
            else if (i == wrap + 1)
                commands = resetOfThisPanel() << fires();
            else if (i == wrap + 2)
                commands = pastTheNumbers();
            else if (i == wrap + 3 && m_reconnectionToCome)
                commands = reconnectionPastTheNumbers();
            else if (i == wrap + 4)
                commands = engineRestart();
            else
                commands = picked();
            m_floodToCome = m_floodToCome && i < flood;
            plan.append({commands, m_logged});
        }
        return plan;
    }

    // How often each road a link opens is played: "live-before-sync=4 ...".
    QString tally() const
    {
        QStringList counts;
        for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
            counts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        return counts.join(QLatin1Char(' '));
    }

private:
    enum class Kind { Fault, Fire, Disablement };
    struct Standing
    {
        Kind kind;
        quint8 panel;
    };
    using Make = QStringList (StepPicker::*)();
    struct Pick
    {
        int weight;
        Make make;
    };

    QStringList picked()
    {
        static const Pick picks[] = {
            {8, &StepPicker::fires},          {4, &StepPicker::resetOfThisPanel},
            {5, &StepPicker::resetOfAnother}, {22, &StepPicker::someFaults},
            {4, &StepPicker::manyFaults},     {12, &StepPicker::someRestorals},
            {4, &StepPicker::linkLoss},       {1, &StepPicker::reconnection},
            {2, &StepPicker::longGap},        {1, &StepPicker::reSynchronisation},
            {1, &StepPicker::engineRestart},
        };
        int total = 0;
        for (const Pick &pick : picks)
            total += pick.weight;
        for (;;) {
            int at = int(m_random.bounded(total));
            for (const Pick &pick : picks) {
                if (at < pick.weight) {
                    QStringList commands = (this->*pick.make)();
                    if (!commands.isEmpty())
                        return commands;
                    break;
                }
                at -= pick.weight;
            }
        }
    }

    LoopPoint anyPoint() { return m_points.at(int(m_random.bounded(m_points.size()))); }

    void standing(Kind kind, quint8 panel, int count)
    {
        for (int i = 0; i < count; ++i)
            m_active.append({kind, panel});
    }

    QString fire()
    {
        const LoopPoint point = anyPoint();
        standing(Kind::Fire, point.panel, 1);
        ++m_logged;
        return QStringLiteral("pointevent fire %1 %2 %3").arg(point.panel).arg(point.loop).arg(point.point);
    }

    QStringList fires()
    {
        QStringList commands;
        for (int n = 1 + int(m_random.bounded(3)); n > 0; --n)
            commands << fire();
        return commands;
    }

    QStringList faults(int count, quint8 panel)
    {
        standing(Kind::Fault, panel, count);
        m_logged += count;
        return {QStringLiteral("eventlog raise fault %1 %2").arg(count).arg(panel)};
    }

    quint8 anyPanel() { return quint8(1 + m_random.bounded(3)); }

    QStringList someFaults() { return faults(1 + int(m_random.bounded(40)), anyPanel()); }

    // About a thousand standing faults at most: each reset of this panel
    // reports them all again.
    QStringList manyFaults()
    {
        if (standingFaults() > 600)
            return {};
        return faults(200 + int(m_random.bounded(400)), anyPanel());
    }

    int standingFaults() const
    {
        return int(std::count_if(m_active.cbegin(), m_active.cend(),
                                 [](const Standing &event) { return event.kind == Kind::Fault; }));
    }

    // The faults raised since the start on top of the standing events: what
    // a restoral may restore without ending a fire's event.
    int trailingFaults() const
    {
        int count = 0;
        for (int i = m_active.size() - 1; i >= m_started && m_active.at(i).kind == Kind::Fault; --i)
            ++count;
        return count;
    }

    QStringList restorals(int count)
    {
        if (count <= 0)
            return {};
        m_active.resize(m_active.size() - count);
        m_logged += count;
        return {QStringLiteral("eventlog raise restoral %1").arg(count)};
    }

    QStringList someRestorals()
    {
        const int trailing = trailingFaults();
        return trailing == 0 ? QStringList() : restorals(1 + int(m_random.bounded(qMin(trailing, 200))));
    }

    // The panel's reset ends its fires; this panel's reports every standing
    // fire and fault again.
    QStringList resetOf(quint8 panel)
    {
        m_active.erase(
            std::remove_if(m_active.begin(), m_active.end(),
                           [panel](const Standing &event) { return event.kind == Kind::Fire && event.panel == panel; }),
            m_active.end());
        ++m_logged;
        if (panel == ThisPanel) {
            m_logged += std::count_if(m_active.cbegin(), m_active.cend(),
                                      [](const Standing &event) { return event.kind != Kind::Disablement; });
            return {QStringLiteral("reset")};
        }
        return {QStringLiteral("reset %1").arg(panel)};
    }

    QStringList resetOfThisPanel() { return resetOf(ThisPanel); }
    QStringList resetOfAnother() { return resetOf(quint8(2 + m_random.bounded(2))); }

    // Every fetch after the log has grown longer than its numbers brings all
    // of it: two more at most, the engine's restart on the long log and one
    // other.
    bool mayFetchAgain()
    {
        if (m_logged <= Numbers)
            return true;
        if (m_fetchesOfTheLongLog == 0)
            return false;
        --m_fetchesOfTheLongLog;
        return true;
    }

    // What the controller logs while the link is down reaches the engine in
    // the fetch that follows the next synchronisation.
    QStringList linkLoss()
    {
        if (!mayFetchAgain())
            return {};
        QStringList commands{QStringLiteral("disconnect")};
        commands << eventsWhileAway(1);
        return commands << QStringLiteral("connect") << liveBeforeSync() << syncs();
    }

    // A few events the controller logs while no engine hears it: fires,
    // faults, resets of this panel or another; at least 'fewest'.
    QStringList eventsWhileAway(int fewest)
    {
        QStringList commands;
        for (int n = fewest + int(m_random.bounded(4 - fewest)); n > 0; --n) {
            switch (m_random.bounded(4)) {
            case 0:
                commands << fire();
                break;
            case 1:
                commands << someFaults();
                break;
            case 2:
                commands << resetOfThisPanel();
                break;
            default:
                commands << resetOfAnother();
            }
        }
        return commands;
    }

    // The engine stopped as its host stops it, or killed, and a new one
    // started on its folder and port; the controller connects to it again,
    // synchronises it, and its first fetch brings what the controller logged
    // meanwhile.
    QStringList engineRestart()
    {
        if (!mayFetchAgain())
            return {};
        const bool killed = m_random.bounded(2) == 0;
        const bool longLog = m_logged > Numbers;
        count(longLog ? (killed ? "restart-long-kill" : "restart-long-term")
                      : (killed ? "restart-short-kill" : "restart-short-term"));
        QStringList commands{killed ? EngineKill : EngineStop};
        return commands << eventsWhileAway(0) << EngineStart;
    }

    QStringList reconnection()
    {
        if (!mayFetchAgain())
            return {};
        return QStringList{QStringLiteral("reconnect")} << liveBeforeSync() << syncs();
    }

    // The controller synchronised again with the link up: the fetch brings
    // nothing new.
    QStringList reSynchronisation()
    {
        if (!mayFetchAgain())
            return {};
        return syncs();
    }

    void count(const char *road) { ++m_tally[QLatin1String(road)]; }

    // Whether the log may take this many more events before it passes its
    // numbers where the seed means it to: the flood still to come counted.
    bool hasRoomFor(qint64 events) const
    {
        if (m_passedTheNumbers)
            return true;
        const qint64 flood = m_floodToCome ? 2 * BigFlood + 1000 : 0;
        return m_logged + flood + events <= Numbers - BelowTheNumbers;
    }

    // A fault on a panel and its restoral, as many of each: nothing is left
    // standing.
    QStringList pairs(int each)
    {
        if (each <= 0)
            return {};
        return faults(each, anyPanel()) << restorals(each);
    }

    // Now and then, after a reconnection, live events before the
    // synchronisation and its fetch.
    QStringList liveBeforeSync()
    {
        const int each = int(m_random.bounded(MostLiveBeforeSync / 2 + 1));
        if (m_random.bounded(2) == 0 || each == 0 || !hasRoomFor(2 * each))
            return {};
        count("live-before-sync");
        return pairs(each);
    }

    // The controller's synchronisation; now and then it is synchronised
    // again while the engine fetches the log, once the log is long enough
    // that the fetch is still under way.
    QStringList syncs()
    {
        if (m_logged < LogForASyncDuringTheFetch || m_random.bounded(3) != 0)
            return {QStringLiteral("sync")};
        count("sync-during-fetch");
        return {QStringLiteral("sync"), SyncDuringFetch};
    }

    // Thousands of events missed while the link is down, a fire of any
    // panel and this panel's reset now and then among them.
    QStringList longGap()
    {
        const int each = (ShortestLongGap + int(m_random.bounded(LongestLongGap - ShortestLongGap + 1))) / 2;
        if (!hasRoomFor(2 * each + MostLiveBeforeSync) || !mayFetchAgain())
            return {};
        count("long-gap");
        const int first = int(m_random.bounded(each + 1));
        const int second = int(m_random.bounded(each - first + 1));
        const std::array<Make, 2> among = m_random.bounded(2) == 0
                                              ? std::array<Make, 2>{&StepPicker::fireAmong, &StepPicker::resetAmong}
                                              : std::array<Make, 2>{&StepPicker::resetAmong, &StepPicker::fireAmong};
        QStringList commands{QStringLiteral("disconnect")};
        commands << pairs(first) << (this->*among[0])() << pairs(second) << (this->*among[1])()
                 << pairs(each - first - second);
        return commands << QStringLiteral("connect") << liveBeforeSync() << syncs();
    }

    QStringList fireAmong()
    {
        if (m_random.bounded(2) == 0)
            return {};
        count("long-gap-fire");
        return {fire()};
    }

    QStringList resetAmong()
    {
        if (m_random.bounded(2) == 0)
            return {};
        count("long-gap-reset");
        return resetOfThisPanel();
    }

    // Live, the log comes within a few thousand events of its numbers: the
    // window's reset and fire come there.
    QStringList towardsTheNumbers()
    {
        const int before = 2500 + int(m_random.bounded(2500));
        return pairs(int(qMax<qint64>(100, (Numbers - before - m_logged) / 2)));
    }

    // The log passes its numbers after the window's reset and fire, live
    // (the reconnection is the next step) or while the link is down: the
    // first live event after the reconnection cannot say where a log longer
    // than the numbers starts, and the fetch brings the events of both laps
    // under the same numbers. Now and then, with the link down, a reset and
    // a fire follow the pass: the window the fetch brings starts in the
    // second lap.
    QStringList pastTheNumbers()
    {
        const qint64 past = 100 + m_random.bounded(1500);
        const int each = int(qMax<qint64>(50, (Numbers + past - m_logged + 1) / 2));
        m_passedTheNumbers = true;
        m_reconnectionToCome = m_random.bounded(3) == 0;
        if (m_reconnectionToCome)
            return pairs(each);
        QStringList commands = QStringList{QStringLiteral("disconnect")} << pairs(each);
        if (m_random.bounded(2) == 0) {
            count("reset-past-the-numbers");
            commands << resetOfThisPanel() << fire();
        } else {
            count("reconnection-past-the-numbers");
        }
        return commands << QStringLiteral("connect") << liveBeforeSync() << syncs();
    }

    QStringList reconnectionPastTheNumbers()
    {
        count("reconnection-past-the-numbers");
        return QStringList{QStringLiteral("disconnect"), QStringLiteral("connect")} << liveBeforeSync() << syncs();
    }

    QRandomGenerator m_random;
    const QVector<LoopPoint> m_points;
    // The controller's standing events, in the order it reports them again.
    QVector<Standing> m_active;
    int m_started = 0;
    qint64 m_logged = 0;
    int m_fetchesOfTheLongLog = 2;
    bool m_floodToCome = true;
    bool m_passedTheNumbers = false;
    bool m_reconnectionToCome = false;
    QMap<QString, int> m_tally;
};

// What the controller's log says the fire screen names.
struct Oracle
{
    QString line;
    int count = 0;
    bool fireStands = false;
    bool comparable = false;
    LoopPoint first{};
    LoopPoint last{};

    static std::optional<Oracle> parse(const QString &line)
    {
        const QMap<QString, QString> fields = fieldsOf(line);
        Oracle oracle;
        oracle.line = line;
        bool ok = false;
        oracle.count = fields.value(QStringLiteral("count")).toInt(&ok);
        if (!ok)
            return std::nullopt;
        oracle.fireStands = fields.value(QStringLiteral("fire-state")) == QLatin1String("1");
        const int afterFirst = fields.value(QStringLiteral("after-first")).toInt();
        oracle.comparable = oracle.count == 0 || afterFirst < SurelyInWindow;
        const auto point = [&fields](const QString &name) {
            const QStringList parts = fields.value(name).split(QLatin1Char('/'));
            return parts.size() == 3 ? LoopPoint{quint8(parts.at(0).toUInt()), quint8(parts.at(1).toUInt()),
                                                 quint8(parts.at(2).toUInt())}
                                     : LoopPoint{};
        };
        oracle.first = point(QStringLiteral("first"));
        oracle.last = point(QStringLiteral("last"));
        return oracle;
    }
};

// What the user sees, as the engine logs it: the page on top and, with the
// fire screen there, its three boxes.
struct Screen
{
    QString top;
    int depth = 0;
    bool fireScreenOnTop = false;
    bool homeScreenOnTop = false;
    QString count;
    QString first;
    QString last;

    static Screen of(const LoggedEngine &log)
    {
        Screen screen;
        screen.top = log.topPage();
        screen.depth = log.depth();
        screen.fireScreenOnTop = screen.top == QLatin1String("AUK_30086");
        screen.homeScreenOnTop = screen.top == QLatin1String("AUK_30002");
        if (screen.fireScreenOnTop) {
            screen.first = log.boxes().first;
            screen.last = log.boxes().last;
            screen.count = log.boxes().count;
        }
        return screen;
    }

    QString describe() const
    {
        return QStringLiteral("on top %1 of %2, count %3, first %4, last %5")
            .arg(top.isEmpty() ? QStringLiteral("nothing yet") : top)
            .arg(depth)
            .arg(FireRoads::oneLine(count), FireRoads::oneLine(first), FireRoads::oneLine(last));
    }

    // What must hold whenever the fire screen is up.
    QString brokenRule() const
    {
        if (!fireScreenOnTop)
            return QString();
        if (count.startsWith(QLatin1String("0 ")))
            return QStringLiteral("\"0 fires\" while a fire stands");
        if (!count.isEmpty() && first.trimmed().isEmpty())
            return QStringLiteral("no first fire beside a count of fires");
        return QString();
    }
};

// The count as the screen words it, in English or, without the engine's
// translations, by the text's key.
bool countShows(const QString &shown, int count)
{
    const QString word = shown.section(QLatin1Char(' '), 1);
    return shown.section(QLatin1Char(' '), 0, 0) == QString::number(count)
           && (word == QLatin1String(count == 1 ? "fire" : "fires") || word == QLatin1String("_FIRES_FIREINFO"));
}

// Why a fire box does not show the point: empty when it does. The address
// ends with the loop's letter and the point's number ("A068": loop 1,
// point 68).
QString fireBoxMismatch(const char *box, const QString &shown, const LoopPoint &point)
{
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const QStringList names = DemoSitePoint::names(point.panel, point.loop, point.point);
    const QString address = QStringLiteral("%1%2")
                                .arg(QChar(QLatin1Char('A').unicode() + point.loop - 1))
                                .arg(point.point, 3, 10, QLatin1Char('0'));
    if (lines.size() == 3 && lines.first().section(QLatin1Char(' '), -1) == address && lines.mid(1) == names)
        return QString();
    return QStringLiteral("%1 fire is not %2/%3/%4 (%5, %6)")
        .arg(QLatin1String(box))
        .arg(point.panel)
        .arg(point.loop)
        .arg(point.point)
        .arg(address, names.join(QLatin1String(", ")));
}

// Why the screen does not show what the controller's log says: empty when
// it does.
QString mismatch(const Oracle &oracle, const Screen &screen)
{
    if (!oracle.fireStands) {
        if (!screen.homeScreenOnTop)
            return QStringLiteral("no fire stands, yet the home screen is not on top");
        return QString();
    }
    if (!screen.fireScreenOnTop)
        return QStringLiteral("a fire stands, yet the fire screen is not on top");
    const QString rule = screen.brokenRule();
    if (!rule.isEmpty())
        return rule;
    if (!oracle.comparable)
        return QString();
    if (oracle.count == 0)
        return QStringLiteral("a fire stands with none logged since the reset (the steps' fault)");
    if (!countShows(screen.count, oracle.count))
        return QStringLiteral("the count is not %1").arg(oracle.count);
    QString wrong = fireBoxMismatch("first", screen.first, oracle.first);
    if (wrong.isEmpty() && oracle.count > 1)
        wrong = fireBoxMismatch("last", screen.last, oracle.last);
    return wrong;
}

} // namespace

// One seed's run: the engine, the host-services stand-in and the controller
// emulator are children of this process, and the screen is what the
// engine's log says it shows. After each step the engine has taken
// everything the controller sent, and the fire screen shows the fires the
// controller's log holds since this panel's last reset. A restarted engine
// runs on the same folder and port.
class tst_FireSeedRun final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepsOfTheSeed();

private:
    // 'fetchOnly': the step's next command comes while the fetch runs, once
    // it has begun.
    bool runCommand(const QString &command, bool fetchOnly, QString *why);
    bool syncDuringTheFetch(QString *why);
    // The controller's synchronisation from its line 'from' on ends well, and
    // so, unless 'fetchOnly', does the fetch of the log that follows it.
    bool fetchAfterSync(int from, bool fetchOnly, QString *why);
    // The link's change the engine logs after a command to the controller.
    bool linkChanges(const QString &command, const QString &controllerSays, bool up, QString *why);
    bool stopEngine(const QString &how, QString *why);
    // A new engine on the folder and port: the controller connects to it
    // and synchronises it, and its first fetch ends.
    bool startEngineAgain(QString *why);
    bool startEngine();
    // The index of the newest line from 'from' on that starts so; -1 without.
    int newestLine(const QString &start, int from) const;
    // Whether the controller has a fetch of its log under way since the
    // step began: a registration not yet followed by the de-registration.
    bool fetchUnderWay() const;
    // Why a fetch stalled, as the controller saw it from line 'from' on.
    QString fetchStalled(int from) const;
    bool settle(qint64 logged, QString *why);
    // The emulator's answer to a query, asked for now; empty without one.
    QString ask(const QString &query, const QString &answer);
    int waitForExactLine(const QString &line, int from, int timeoutMs = 30000);
    // Waits for done() while progress() keeps changing.
    bool waitWhileProgressing(const std::function<bool()> &done, const std::function<QString()> &progress);
    QString report(int step, const QVector<StepPicker::Step> &steps, const QString &why) const;
    // What the screen shows now, read from the engine's log; the first
    // broken rule of any screen logged on the way is kept.
    Screen sample();
    // The end of the engine's log when it ended though it should run.
    QString engineEnded();

    ReservedPort m_port;
    // Declared in the order they start, so that they end the other way round.
    HostServicesProcess m_host;
    EngineProcess m_engine;
    LoggedEngine m_log{m_engine};
    PanelSimProcess m_controller;
    bool m_engineRuns = false;
    int m_stepFrom = 0;
    QString m_brokenRule;
    // Synchronisations typed during a fetch that had ended before them: the
    // fetch was quicker than the test.
    int m_syncsAfterTheFetch = 0;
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

bool tst_FireSeedRun::waitWhileProgressing(const std::function<bool()> &done, const std::function<QString()> &progress)
{
    QString last = progress();
    QElapsedTimer still;
    still.start();
    while (!done()) {
        if (still.hasExpired(StalledMs))
            return false;
        // The controller is asked again once the engine's log has been read
        // at every turn of the event loop for a while, or at once when done.
        waitUntil(
            [&] {
                sample();
                return done();
            },
            StatusPollMs);
        const QString now = progress();
        if (now != last) {
            last = now;
            still.restart();
        }
    }
    return true;
}

Screen tst_FireSeedRun::sample()
{
    const auto noteRule = [this] {
        const Screen shown = Screen::of(m_log);
        const QString rule = shown.brokenRule();
        if (!rule.isEmpty() && m_brokenRule.isEmpty())
            m_brokenRule = rule + QStringLiteral(" (screen: %1)").arg(shown.describe());
    };
    m_log.read(noteRule);
    if (m_engineRuns && !m_engine.isRunning() && m_brokenRule.isEmpty())
        m_brokenRule = engineEnded();
    return Screen::of(m_log);
}

QString tst_FireSeedRun::engineEnded()
{
    const QStringList lines = m_engine.standardError().split(QLatin1Char('\n'));
    return QStringLiteral("the engine ended (exit code %1); its last lines:\n    %2")
        .arg(m_engine.waitForExit(0))
        .arg(lines.mid(qMax(0, lines.size() - 30)).join(QLatin1String("\n    ")));
}

bool tst_FireSeedRun::startEngine()
{
    sample();
    m_log.engineStarting();
    m_engineRuns = m_engine.start({QStringLiteral("--port=%1").arg(m_port.port())});
    return m_engineRuns;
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
    QVERIFY2(startEngine(), "the engine did not start");
    QVERIFY2(m_controller.start(m_port.port()), "the controller emulator did not start");
    // A controller emulator that ends while the steps run leaves every later
    // step waiting in vain: the run ends here, saying why.
    connect(&m_controller.process(), &LineProcess::ended, this, [this](const QString &cause) {
        qFatal("The controller emulator ended during the steps (%s); its last lines:\n%s", qPrintable(cause),
               qPrintable(m_controller.lines().mid(m_controller.lineCount() - 20).join(QLatin1Char('\n'))));
    });
    QVERIFY2(waitForExactLine(QStringLiteral("connected"), 0, EngineStartMs) >= 0,
             qPrintable(m_controller.lines().join('\n')));
    m_controller.command(QStringLiteral("beat 2"));
    QVERIFY2(waitUntil(
                 [this] {
                     sample();
                     return m_log.linkUps() > 0;
                 },
                 EngineStartMs),
             qPrintable(m_engine.standardError()));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0 && m_controller.lines().at(done) == QLatin1String("sync done status=0"),
             qPrintable(m_controller.lines().join('\n')));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), done, 120000) >= 0);
    const int acks = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog acks"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog acks on"), acks) >= 0);
    QVERIFY2(waitUntil([this] { return sample().homeScreenOnTop; }), qPrintable(sample().describe()));
    QVERIFY2(m_brokenRule.isEmpty(), qPrintable(m_brokenRule));
}

void tst_FireSeedRun::cleanupTestCase()
{
    m_controller.stop();
    if (m_engine.isRunning())
        QVERIFY2(m_engine.terminate(), "the engine did not end cleanly");
    m_host.stop();
}

int tst_FireSeedRun::newestLine(const QString &start, int from) const
{
    const QStringList lines = m_controller.lines();
    for (int i = lines.size() - 1; i >= from; --i) {
        if (lines.at(i).startsWith(start))
            return i;
    }
    return -1;
}

bool tst_FireSeedRun::fetchUnderWay() const
{
    return newestLine(QStringLiteral("eventlog registered"), m_stepFrom)
           > newestLine(QStringLiteral("eventlog deregistered"), m_stepFrom);
}

QString tst_FireSeedRun::fetchStalled(int from) const
{
    const QStringList lines = m_controller.lines();
    const int status = newestLine(QStringLiteral("eventlog-status"), from);
    const int fault = lines.indexOf(QRegularExpression(QStringLiteral("^eventlog fault .*")), from);
    return QStringLiteral("the fetch of the log stalled (%1; %2)")
        .arg(lines.value(status, QStringLiteral("no status")), lines.value(fault, QStringLiteral("no fault")));
}

// The engine goes on with the fetch it runs: it asks for the live events
// again, and once the fetch has ended, fetches the log again when the
// second synchronisation came after it. A fetch that registers only after
// the step has settled is waited for by the next step's settling.
bool tst_FireSeedRun::syncDuringTheFetch(QString *why)
{
    const int registered = newestLine(QStringLiteral("eventlog registered"), 0);
    if (newestLine(QStringLiteral("eventlog historic-done"), qMax(0, registered)) >= 0)
        ++m_syncsAfterTheFetch;
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    if (done < 0 || m_controller.lines().at(done) != QLatin1String("sync done status=0")) {
        *why = QStringLiteral("the synchronisation did not end well");
        return false;
    }
    const auto acked = [this] {
        return fieldsOf(ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")))
            .value(QStringLiteral("historic-acked"));
    };
    const bool ended = waitWhileProgressing(
        [this, registered] {
            return newestLine(QStringLiteral("eventlog deregistered"), registered)
                   > newestLine(QStringLiteral("eventlog registered"), registered);
        },
        acked);
    if (!ended)
        *why = fetchStalled(from);
    return ended;
}

bool tst_FireSeedRun::fetchAfterSync(int from, bool fetchOnly, QString *why)
{
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    if (done < 0 || m_controller.lines().at(done) != QLatin1String("sync done status=0")) {
        *why = QStringLiteral("the synchronisation did not end well");
        return false;
    }
    // The engine fetches the controller's log once synchronised.
    if (m_controller.waitForLineWithEvents(QStringLiteral("eventlog registered"), done) < 0) {
        *why = QStringLiteral("no fetch of the log after the synchronisation");
        return false;
    }
    if (fetchOnly)
        return true;
    const auto acked = [this] {
        return fieldsOf(ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status")))
            .value(QStringLiteral("historic-acked"));
    };
    if (!waitWhileProgressing(
            [this, done] {
                return m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), done, 0) >= 0;
            },
            acked)) {
        *why = fetchStalled(from);
        return false;
    }
    return true;
}

bool tst_FireSeedRun::linkChanges(const QString &command, const QString &controllerSays, bool up, QString *why)
{
    sample();
    const auto changes = [this, up] { return up ? m_log.linkUps() : m_log.linkDowns(); };
    const int before = changes();
    const int from = m_controller.lineCount();
    m_controller.command(command);
    const bool changed = waitForExactLine(controllerSays, from) >= 0 && waitUntil([&] {
                             sample();
                             return changes() > before;
                         });
    if (!changed)
        *why = up ? QStringLiteral("the link did not come up") : QStringLiteral("the link stayed up");
    return changed;
}

bool tst_FireSeedRun::stopEngine(const QString &how, QString *why)
{
    const int from = m_controller.lineCount();
    sample();
    m_engineRuns = false;
    if (how == EngineStop ? !m_engine.terminate() : !m_engine.kill()) {
        *why = how == EngineStop ? QStringLiteral("the engine did not end cleanly") : QStringLiteral("it ran on");
        return false;
    }
    if (waitForExactLine(QStringLiteral("disconnected"), from) < 0) {
        *why = QStringLiteral("the controller did not see the engine go");
        return false;
    }
    return true;
}

// The new engine has not been asked to acknowledge events, while the
// controller awaits acknowledgements of all it sends: it asks once
// connected, ahead of the synchronisation's fetch on the wire.
bool tst_FireSeedRun::startEngineAgain(QString *why)
{
    const int from = m_controller.lineCount();
    if (!startEngine()) {
        *why = QStringLiteral("it did not start");
        return false;
    }
    if (waitForExactLine(QStringLiteral("connected"), from, EngineStartMs) < 0) {
        *why = QStringLiteral("the controller did not connect to it");
        return false;
    }
    m_controller.command(QStringLiteral("eventlog acks"));
    return fetchAfterSync(from, false, why);
}

bool tst_FireSeedRun::runCommand(const QString &command, bool fetchOnly, QString *why)
{
    if (command == SyncDuringFetch)
        return syncDuringTheFetch(why);
    if (command == EngineStop || command == EngineKill)
        return stopEngine(command, why);
    if (command == EngineStart)
        return startEngineAgain(why);
    const QString verb = command.section(QLatin1Char(' '), 0, 0);
    if (verb == QLatin1String("disconnect"))
        return linkChanges(command, QStringLiteral("disconnected"), false, why);
    if (verb == QLatin1String("connect") || verb == QLatin1String("reconnect"))
        return linkChanges(command, QStringLiteral("connected"), true, why);
    const int from = m_controller.lineCount();
    m_controller.command(command);
    if (verb == QLatin1String("sync"))
        return fetchAfterSync(from, fetchOnly, why);
    const QString expected =
        verb == QLatin1String("reset") ? QStringLiteral("eventlog reset") : QStringLiteral("eventlog raised");
    if (m_controller.waitForLineWithEvents(expected, from) < 0) {
        *why = QStringLiteral("the emulator did not say \"%1\"").arg(expected);
        return false;
    }
    return true;
}

// The engine has taken whatever the controller sent it: every live event is
// acknowledged, and no fetch of the log is under way.
bool tst_FireSeedRun::settle(qint64 logged, QString *why)
{
    QString line;
    QMap<QString, QString> status;
    const auto progress = [this, &line, &status] {
        line = ask(QStringLiteral("eventlog status"), QStringLiteral("eventlog-status"));
        status = fieldsOf(line);
        return status.value(QStringLiteral("live-acked")) + QLatin1Char('/')
               + status.value(QStringLiteral("historic-acked"));
    };
    const bool settled = waitWhileProgressing(
        [this, &status] {
            return status.value(QStringLiteral("live-pending")) == QLatin1String("0") && !fetchUnderWay();
        },
        progress);
    if (!settled) {
        *why = QStringLiteral("the engine stopped taking the controller's events: %1").arg(line);
        return false;
    }
    if (status.value(QStringLiteral("log")).toLongLong() != logged) {
        *why = QStringLiteral("the controller's log holds %1 events, the steps expected %2 (the steps' fault)")
                   .arg(status.value(QStringLiteral("log")))
                   .arg(logged);
        return false;
    }
    if (status.value(QStringLiteral("faults")) != QLatin1String("0")) {
        *why = QStringLiteral("the controller saw the engine get the event log wrong: %1")
                   .arg(m_controller.lines().filter(QStringLiteral("eventlog fault")).join(QLatin1String("; ")));
        return false;
    }
    return true;
}

QString tst_FireSeedRun::report(int step, const QVector<StepPicker::Step> &steps, const QString &why) const
{
    QStringList lines{
        QStringLiteral("FAIL seed=%1 step=%2/%3: %4").arg(s_seed).arg(step + 1).arg(steps.size()).arg(why),
        QStringLiteral("  reproduce: the engine (--port=%1 in a fresh folder) and panelsim started and "
                       "synchronised, \"eventlog acks\", then each step's commands, waiting after each for the "
                       "engine; an \"engine\" command stops, kills or starts it again on its folder and port, "
                       "and after a start \"eventlog acks\" follows the controller's connection:")
            .arg(m_port.port())};
    for (int i = 0; i <= step && i < steps.size(); ++i)
        lines << QStringLiteral("  %1: %2").arg(i + 1).arg(steps.at(i).commands.join(QLatin1String("; ")));
    return lines.join(QLatin1Char('\n'));
}

void tst_FireSeedRun::stepsOfTheSeed()
{
    QElapsedTimer running;
    running.start();
    StepPicker picker(s_seed);
    const QVector<StepPicker::Step> steps = picker.plan(Steps);
    say(QStringLiteral("seed=%1 plays %2").arg(s_seed).arg(picker.tally()));
    // Steps whose screen was compared with the log, checked only for what
    // always holds while a fire stands, or showed no fire.
    int compared = 0;
    int ruled = 0;
    int home = 0;
    // Restarts after which a fire stood: the new engine's fire screen was up
    // while its first fetch ran.
    int restartsInFire = 0;
    const auto fail = [&](int step, const QString &why) {
        const QString text = report(step, steps, why);
        for (const QString &line : text.split(QLatin1Char('\n')))
            say(line);
        QFAIL(qPrintable(text));
    };
    for (int i = 0; i < steps.size(); ++i) {
        const StepPicker::Step &step = steps.at(i);
        say(QStringLiteral("seed=%1 step=%2 at=%3 %4")
                .arg(s_seed)
                .arg(i + 1)
                .arg(double(running.elapsed()) / 1000, 0, 'f', 1)
                .arg(step.commands.join(QLatin1String("; "))));
        const int from = m_controller.lineCount();
        m_stepFrom = from;
        QString why;
        for (int c = 0; c < step.commands.size(); ++c) {
            const QString &command = step.commands.at(c);
            if (!runCommand(command, step.commands.value(c + 1) == SyncDuringFetch, &why))
                return fail(i, QStringLiteral("%1: %2").arg(command, why));
        }
        if (!settle(step.logged, &why))
            return fail(i, why);
        for (const QString &line : m_controller.lines().mid(from)) {
            const bool linkDown = line.startsWith(QLatin1String("error not connected"));
            if (line.startsWith(QLatin1String("error")) && !linkDown)
                return fail(i, QStringLiteral("the emulator said: ") + line);
        }
        const std::optional<Oracle> oracle =
            Oracle::parse(ask(QStringLiteral("eventlog fires"), QStringLiteral("eventlog-fires")));
        if (!oracle)
            return fail(i, QStringLiteral("no answer to \"eventlog fires\""));
        Screen shown;
        QString wrong;
        const bool matches = waitUntil(
            [&] {
                shown = sample();
                wrong = mismatch(*oracle, shown);
                return wrong.isEmpty();
            },
            ScreenMs);
        if (!m_brokenRule.isEmpty())
            return fail(i, QStringLiteral("while the screen settled: ") + m_brokenRule + QStringLiteral("\n  oracle: ")
                               + oracle->line);
        if (!matches)
            return fail(i, QStringLiteral("%1\n  screen: %2\n  oracle: %3").arg(wrong, shown.describe(), oracle->line));
        restartsInFire += oracle->fireStands && step.commands.contains(EngineStart) ? 1 : 0;
        if (!oracle->fireStands)
            ++home;
        else
            ++(oracle->comparable ? compared : ruled);
    }
    say(QStringLiteral("PASS seed=%1 steps=%2 seconds=%3 log=%4 compared=%5 rules-only=%6 no-fire=%7 "
                       "syncs-after-the-fetch=%8 restarts-in-fire=%9 %10")
            .arg(s_seed)
            .arg(steps.size())
            .arg(double(running.elapsed()) / 1000, 0, 'f', 1)
            .arg(steps.last().logged)
            .arg(compared)
            .arg(ruled)
            .arg(home)
            .arg(m_syncsAfterTheFetch)
            .arg(restartsInFire)
            .arg(picker.tally()));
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
    };
    std::map<quint32, Run> m_runs;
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
    for (const quint32 seed : seedsToPlay()) {
        Run &run = m_runs[seed];
        run.process = std::make_unique<QProcess>();
        run.log = QDir::current().absoluteFilePath(QStringLiteral("fireseeds-%1.log").arg(seed));
        run.process->setStandardOutputFile(run.log);
        run.process->setProcessChannelMode(QProcess::MergedChannels);
        run.process->start(QStringLiteral("setsid"),
                           {QStringLiteral("dbus-run-session"), QStringLiteral("--"),
                            QCoreApplication::applicationFilePath(), QStringLiteral("--seed=%1").arg(seed)});
        QVERIFY2(run.process->waitForStarted(), qPrintable(run.process->errorString()));
        run.time.start();
    }
}

void tst_FireSeedsEndToEnd::cleanupTestCase()
{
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
    Run &run = m_runs[seed];
    const bool ended = waitUntil([&run] { return run.process->state() == QProcess::NotRunning; },
                                 int(qMax<qint64>(0, SeedMs - run.time.elapsed())));
    if (!ended)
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
    const QString seconds = QString::number(double(run.time.elapsed()) / 1000, 'f', 1);
    QVERIFY2(
        ended,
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
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(SeedMs + 60000));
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
