#include "DemoSitePoint.h"
#include "FakeClock.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ScaledTimer.h"
#include "WaitUntil.h"
#include "WidgetShot.h"
#include "core/DelaySignal.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/InfoPaneButton.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

using EventLog::HistoricEventsSynchronizer;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
// A fire on a panel that has just taken in ten thousand events, or a fetch
// of the whole log, under the sanitizers of the test build on a busy machine.
constexpr int HeavyStepMs = 120000;
constexpr int StepMs = 30000;
// The events that stand through every reset of the long road: a reset is
// taken only when the log holds every event since the last one, and it
// holds this many at most.
constexpr int StandingFaults = 10000;
// The numbers of the controller's log run from 0 to 65535, then again.
constexpr int SeqNoCount = 65536;
// The fires of the long road before its fetch: each adds a fire, a reset
// and the standing faults logged again (10,002 events or so), so that the
// fetched log is longer than the numbers and the first fire's number has
// come round again among the numbers of the newest events.
constexpr int FiresBeforeTheFetch = 7;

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

QString oneLine(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1String(" | ")) + QLatin1Char('"');
}

QString describe(const FireBoxes &boxes)
{
    return QStringLiteral("first %1, last %2, count %3")
        .arg(oneLine(boxes.first), oneLine(boxes.last), oneLine(boxes.count));
}

QString fires(int count)
{
    return count == 1 ? QStringLiteral("1 fire") : QStringLiteral("%1 fires").arg(count);
}

// The fire screen the user sees: the one on top of the page stack.
AUK_30086 *topFireScreen()
{
    const PageStack *stack = PageStack::instance();
    for (AUK_30086 *screen : stack->findChildren<AUK_30086 *>()) {
        if (stack->isTop(screen))
            return screen;
    }
    return nullptr;
}

QString boxValue(const AUK_30086 *screen, const char *name)
{
    return namedChild<InfoPaneButton>(screen, name)->buttonValue();
}

std::optional<FireBoxes> shownBoxes()
{
    const AUK_30086 *screen = topFireScreen();
    if (!screen)
        return std::nullopt;
    return FireBoxes{boxValue(screen, "firstFireFilterButton"), boxValue(screen, "lastFireFilterButton"),
                     boxValue(screen, "zonesInFireFilterButton")};
}

// The address line of a point of panel 1's first loop (its letter A), as
// the screen prints it: the panel and zone, then the loop and point.
QString addressOf(quint8 zone, quint8 point)
{
    return QStringLiteral("Zone %1.%2 A%3")
        .arg(Panel, 2, 10, QLatin1Char('0'))
        .arg(zone, 3, 10, QLatin1Char('0'))
        .arg(point, 3, 10, QLatin1Char('0'));
}

// The three lines a fire on a point of panel 1's first loop is named by,
// from the demo site's texts.
QString fireAt(quint8 point)
{
    const std::optional<DemoSitePoint> found = DemoSitePoint::find(Panel, Loop, point);
    if (!found)
        return QStringLiteral("no point %1 on the demo site").arg(point);
    return QStringLiteral("%1\n%2\n%3").arg(addressOf(found->zone, point), found->zoneName, found->pointName);
}

// The successive texts of each box while a step waits for the screen, and
// those a box must never take: another fire than the step's, another count,
// "0 fires" while a fire stands.
class BoxWatch
{
public:
    BoxWatch(const FireBoxes &before, const FireBoxes &expected)
        : m_before(before)
        , m_expected(expected)
    {
    }

    void sample(const FireBoxes &shown)
    {
        note(m_first, shown.first, m_before.first, m_expected.first);
        note(m_last, shown.last, m_before.last, m_expected.last);
        note(m_count, shown.count, m_before.count, m_expected.count);
    }
    // Reads the fire screen on top while a fire stands: true once it shows
    // what it must, or something it never may.
    bool readScreen()
    {
        const std::optional<FireBoxes> shown = shownBoxes();
        if (!shown || !SystemState::instance()->isFireActive())
            return false;
        sample(*shown);
        m_reached = *shown == m_expected;
        return m_reached || strayed() || countRead(QStringLiteral("0 fires"));
    }
    bool reached() const { return m_reached; }
    bool strayed() const { return !m_strays.isEmpty(); }
    bool countRead(const QString &text) const { return m_count.contains(oneLine(text)); }
    QString report() const
    {
        return QStringLiteral("strays: [%1]; first took [%2]; last took [%3]; count took [%4]")
            .arg(m_strays.join(QLatin1String(", ")), m_first.join(QLatin1String(", ")),
                 m_last.join(QLatin1String(", ")), m_count.join(QLatin1String(", ")));
    }

private:
    // A box shows what it showed before the step until the screen is read
    // again, nothing on a screen just opened, and then what it must show.
    void note(QStringList &taken, const QString &text, const QString &before, const QString &expected)
    {
        if (!taken.isEmpty() && taken.constLast() == oneLine(text))
            return;
        taken << oneLine(text);
        if (!text.isEmpty() && text != before && text != expected)
            m_strays << oneLine(text);
    }

    const FireBoxes m_before;
    const FireBoxes m_expected;
    QStringList m_first;
    QStringList m_last;
    QStringList m_count;
    QStringList m_strays;
    bool m_reached = false;
};

} // namespace

// The fire screen names the fires of the window that runs from the last
// fire reset of this panel to the newest event: after a reset the
// controller refused to take for a gap in the engine's log, through a
// fetch of a log longer than the sequence numbers, and for a fire that
// reaches the log only through the fetch after a reconnection. The engine
// runs in this process; the controller emulator drives it. The fire
// screen's settle and the fetch's start delay run on fake clocks of the
// test's own; every other timer runs as it does on a panel.
class tst_FireWindowEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedResetNamesTheFiresAfterIt();
    void fireFetchedAfterAReconnectionIsNeverNoFire();
    void eachFireNamedThroughALogLongerThanItsNumbers();

private:
    bool sync();
    // Whether the controller has said a line that starts so, from line
    // 'from' on; it is not waited for.
    bool said(const QString &start, int from) const;
    // This panel's fire reset: the fires end and the home screen is back.
    bool reset();
    // The controller's command, and its report line from there on.
    bool commandSays(const QString &command, const QString &report, int timeoutMs = StepMs);
    // Waits until the engine has acknowledged, as stored, the newest event
    // the controller logged from line 'from' on.
    bool storedUpTo(int from);
    // Waits until the controller's clock has moved past the second it reads
    // now: what it logs from then on is later in panel time than anything
    // logged so far.
    bool clockMovesOn();
    // Starts the fetch the engine has scheduled, by moving the fetch clock
    // on until the engine's historic client registers.
    bool fetchStarts();
    // The fetch ends: every event fetched is stored; the length of the log
    // the controller sent, -1 when it did not end.
    int fetchEnds(int from);
    // Waits until the fire screen on top shows 'expected', sampling its
    // boxes all the while; the screen's settle passes at once when
    // 'settles', else never. False, saying why, when the screen does not get
    // there or a box strays.
    bool shows(const FireBoxes &expected, const QString &step, int timeoutMs = StepMs, bool settles = true);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<EnglishTexts> m_english;
    std::unique_ptr<FakeClock> m_screenClock;
    std::unique_ptr<FakeClock> m_fetchClock;
    // What the screen showed at the end of the last step.
    FireBoxes m_shown;
    QString m_failure;
};

void tst_FireWindowEndToEnd::initTestCase()
{
    m_english = std::make_unique<EnglishTexts>();
    QVERIFY(m_english->isLoaded());
    m_screenClock = std::make_unique<FakeClock>();
    m_fetchClock = std::make_unique<FakeClock>();
    FakeClock *screenClock = m_screenClock.get();
    FakeClock *fetchClock = m_fetchClock.get();
    SC_Timer::setFactory([screenClock, fetchClock](QObject *parent) -> SC_Timer * {
        const auto isFireScreen = [](const QObject *object) { return qobject_cast<const AUK_30086 *>(object); };
        if (isFireScreen(parent) || (qobject_cast<DelaySignal *>(parent) && isFireScreen(parent->parent())))
            return screenClock->create(parent);
        if (qobject_cast<EventLog::HistoricEventsSynchronizerFSM::StateMachine *>(parent))
            return fetchClock->create(parent);
        return new ScaledTimer(parent, 1);
    });
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
}

void tst_FireWindowEndToEnd::cleanupTestCase()
{
    SC_Timer::setFactory({});
}

bool tst_FireWindowEndToEnd::sync()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, HeavyStepMs);
    if (done >= 0 && m_controller.lines().at(done) == QLatin1String("sync done status=0"))
        return true;
    m_failure = QStringLiteral("sync: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return false;
}

bool tst_FireWindowEndToEnd::said(const QString &start, int from) const
{
    const QStringList lines = m_controller.lines();
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(start))
            return true;
    }
    return false;
}

bool tst_FireWindowEndToEnd::reset()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    const auto home = [] {
        return !SystemState::instance()->isFireActive()
               && PageStack::instance()->isTopPage(QStringLiteral("AUK_30002"));
    };
    const bool done =
        m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0 && waitUntil(home, HeavyStepMs);
    m_shown = {};
    if (!done)
        m_failure = QStringLiteral("reset: pages %1").arg(PageStack::instance()->pageNames().join(QLatin1Char(' ')));
    return done;
}

bool tst_FireWindowEndToEnd::commandSays(const QString &command, const QString &report, int timeoutMs)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    if (m_controller.waitForLineWithEvents(report, from, timeoutMs) >= 0)
        return true;
    m_failure = QStringLiteral("%1: no \"%2\" in %3")
                    .arg(command, report, m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return false;
}

bool tst_FireWindowEndToEnd::storedUpTo(int from)
{
    static const QRegularExpression logged(QStringLiteral("^eventlog (raised|reset|standing) .*last=(\\d+)$"));
    static const QRegularExpression acknowledged(QStringLiteral("^eventlog live-acked \\d+ last=(\\d+)$"));
    QString newest;
    const bool stored = waitUntil(
        [this, from, &newest] {
            const QStringList lines = m_controller.lines();
            QString acknowledgedLast;
            for (int i = from; i < lines.size(); ++i) {
                const QRegularExpressionMatch match = logged.match(lines.at(i));
                if (match.hasMatch())
                    newest = match.captured(2);
                const QRegularExpressionMatch ack = acknowledged.match(lines.at(i));
                if (ack.hasMatch())
                    acknowledgedLast = ack.captured(1);
            }
            return !newest.isEmpty() && acknowledgedLast == newest;
        },
        HeavyStepMs);
    if (!stored)
        m_failure = QStringLiteral("the engine did not acknowledge event %1").arg(newest);
    return stored;
}

bool tst_FireWindowEndToEnd::clockMovesOn()
{
    static const QRegularExpression sent(QStringLiteral("^clock-sent (\\d+)$"));
    const int from = m_controller.lineCount();
    const auto newest = [this, from] {
        qint64 seconds = -1;
        const QStringList lines = m_controller.lines();
        for (int i = from; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = sent.match(lines.at(i));
            if (match.hasMatch())
                seconds = match.captured(1).toLongLong();
        }
        return seconds;
    };
    m_controller.command(QStringLiteral("clock"));
    if (!waitUntil([&newest] { return newest() >= 0; })) {
        m_failure = QStringLiteral("the controller did not send its clock");
        return false;
    }
    const qint64 start = newest();
    // Asked again now and then, not at every look.
    constexpr int AskEveryMs = 100;
    QElapsedTimer asked;
    asked.start();
    const bool movedOn = waitUntil([&] {
        if (newest() > start)
            return true;
        if (asked.hasExpired(AskEveryMs)) {
            m_controller.command(QStringLiteral("clock"));
            asked.restart();
        }
        return false;
    });
    if (!movedOn)
        m_failure = QStringLiteral("the controller's clock stays at %1").arg(start);
    return movedOn;
}

bool tst_FireWindowEndToEnd::fetchStarts()
{
    const int from = m_controller.lineCount();
    // Moved on only until the run begins: its supervision runs on this
    // clock too.
    const bool registered = waitUntil(
        [this, from] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!synchronizer || !synchronizer->isRunning())
                m_fetchClock->advance(HistoricEventsSynchronizer::StartDelayMs);
            return said(QStringLiteral("eventlog registered"), from);
        },
        HeavyStepMs);
    if (!registered)
        m_failure = QStringLiteral("no fetch began: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return registered;
}

int tst_FireWindowEndToEnd::fetchEnds(int from)
{
    const int sent = m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-sent"), from, HeavyStepMs);
    if (sent < 0
        || m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), from, HeavyStepMs) < 0) {
        m_failure =
            QStringLiteral("the fetch did not end: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
        return -1;
    }
    // The run ends after the controller's confirmation; what the screen
    // shows is read from then on.
    if (!waitUntil(
            [] {
                const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
                return synchronizer && !synchronizer->isRunning();
            },
            HeavyStepMs)) {
        m_failure = QStringLiteral("the engine's fetch did not end");
        return -1;
    }
    static const QRegularExpression length(QStringLiteral("^eventlog historic-sent (\\d+) "));
    return length.match(m_controller.lines().at(sent)).captured(1).toInt();
}

bool tst_FireWindowEndToEnd::shows(const FireBoxes &expected, const QString &step, int timeoutMs, bool settles)
{
    BoxWatch watch(m_shown, expected);
    waitUntil(
        [&] {
            if (settles)
                m_screenClock->advance(AUK_30086::RefreshSettleMs);
            return watch.readScreen();
        },
        timeoutMs);
    const std::optional<FireBoxes> last = shownBoxes();
    m_shown = last ? *last : FireBoxes{};
    if (watch.reached() && !watch.strayed() && !watch.countRead(QStringLiteral("0 fires")))
        return true;
    m_failure =
        QStringLiteral("%1: expected %2; shows %3; %4")
            .arg(step, describe(expected), last ? describe(*last) : QStringLiteral("no fire screen"), watch.report());
    return false;
}

// A reset the engine refuses (the log lacks events since the last one)
// still ends the fires before it on the screen: the fires after it are
// named in their order, before and after the fetch it asks for.
void tst_FireWindowEndToEnd::refusedResetNamesTheFiresAfterIt()
{
    QVERIFY2(sync(), qPrintable(m_failure));
    int from = m_controller.lineCount();
    QVERIFY2(fetchStarts(), qPrintable(m_failure));
    QVERIFY2(fetchEnds(from) >= 0, qPrintable(m_failure));

    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    QVERIFY2(shows({fireAt(1), QString(), fires(1)}, QStringLiteral("fire 1.1.1")), qPrintable(m_failure));
    QVERIFY2(reset(), qPrintable(m_failure));

    QVERIFY2(commandSays(QStringLiteral("eventlog raise fault 6000 2"), QStringLiteral("eventlog raised 6000")),
             qPrintable(m_failure));
    QVERIFY2(commandSays(QStringLiteral("eventlog raise restoral 6000"), QStringLiteral("eventlog raised 6000")),
             qPrintable(m_failure));
    m_controller.command(QStringLiteral("pointevent fire 1 1 11"));
    QVERIFY2(shows({fireAt(11), QString(), fires(1)}, QStringLiteral("fire 1.1.11 after 12000 events")),
             qPrintable(m_failure));
    QVERIFY2(reset(), qPrintable(m_failure));

    m_controller.command(QStringLiteral("pointevent fire 1 1 21"));
    QVERIFY2(shows({fireAt(21), QString(), fires(1)}, QStringLiteral("fire 1.1.21 after the refused reset")),
             qPrintable(m_failure));
    m_controller.command(QStringLiteral("pointevent fire 1 1 12"));
    const FireBoxes both{fireAt(21), fireAt(12), fires(2)};
    QVERIFY2(shows(both, QStringLiteral("fire 1.1.12 after 1.1.21")), qPrintable(m_failure));

    from = m_controller.lineCount();
    QVERIFY2(fetchStarts(), qPrintable(m_failure));
    QVERIFY2(fetchEnds(from) >= 0, qPrintable(m_failure));
    QVERIFY2(shows(both, QStringLiteral("the fetch after the refused reset"), HeavyStepMs), qPrintable(m_failure));
}

// The controller tells of the fire on reconnecting, before the engine has
// fetched its event: the screen opens on the fire and names it as soon as
// the event is stored, without waiting for its settle, and never reads
// "0 fires" meanwhile.
void tst_FireWindowEndToEnd::fireFetchedAfterAReconnectionIsNeverNoFire()
{
    QVERIFY2(reset(), qPrintable(m_failure));
    QVERIFY2(sync(), qPrintable(m_failure));
    int from = m_controller.lineCount();
    QVERIFY2(fetchStarts(), qPrintable(m_failure));
    QVERIFY2(fetchEnds(from) >= 0, qPrintable(m_failure));

    m_controller.command(QStringLiteral("disconnect"));
    QVERIFY(waitUntil([] { return !SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(commandSays(QStringLiteral("pointevent fire 1 1 6"), QStringLiteral("eventlog raised 1")),
             qPrintable(m_failure));
    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("connect"));
    m_controller.command(QStringLiteral("sync"));
    // The fetch begins once the sync asks for it; the screen's settle never
    // passes.
    bool fetching = false;
    const FireBoxes expected{fireAt(6), QString(), fires(1)};
    BoxWatch watch(m_shown, expected);
    waitUntil(
        [&] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!fetching && said(QStringLiteral("sync done"), from)) {
                if (synchronizer && synchronizer->isRunning())
                    fetching = true;
                else
                    m_fetchClock->advance(HistoricEventsSynchronizer::StartDelayMs);
            }
            return watch.readScreen();
        },
        HeavyStepMs);
    QVERIFY2(!watch.countRead(QStringLiteral("0 fires")), qPrintable(watch.report()));
    QVERIFY2(!watch.strayed(), qPrintable(watch.report()));
    QVERIFY2(watch.reached(), qPrintable(watch.report()));
    QVERIFY2(said(QStringLiteral("sync done status=0"), from),
             qPrintable(m_controller.lines().mid(from).join(QLatin1Char('\n'))));
    m_shown = expected;
    QVERIFY2(fetchEnds(from) >= 0, qPrintable(m_failure));
    QVERIFY2(shows(expected, QStringLiteral("the fetch's end"), HeavyStepMs, false), qPrintable(m_failure));
}

// Ten thousand faults stand through every reset, so that each reset comes
// more events after the one before than the log holds, and is refused; the
// fetch that follows brings a log longer than the numbers, whose oldest
// fires carry numbers of the newest events. Each fire after a reset is
// named alone, at its own point, before the fetch, during it and after it;
// a second fire after the fetch makes the screen read the window again.
void tst_FireWindowEndToEnd::eachFireNamedThroughALogLongerThanItsNumbers()
{
    QElapsedTimer road;
    road.start();
    QVERIFY2(commandSays(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")), qPrintable(m_failure));
    QVERIFY2(reset(), qPrintable(m_failure));
    int from = m_controller.lineCount();
    QVERIFY2(commandSays(QStringLiteral("eventlog raise fault %1").arg(StandingFaults),
                         QStringLiteral("eventlog raised %1").arg(StandingFaults), HeavyStepMs),
             qPrintable(m_failure));
    // The fires come later than the faults, as on a site: a standing fault
    // logged again after a reset keeps the time it began, so it reads older
    // than the fires of the log's earlier laps.
    QVERIFY2(storedUpTo(from), qPrintable(m_failure));
    QVERIFY2(clockMovesOn(), qPrintable(m_failure));
    quint8 point = 1;
    for (; point <= FiresBeforeTheFetch; ++point) {
        m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
        QVERIFY2(shows({fireAt(point), QString(), fires(1)}, QStringLiteral("fire 1.1.%1").arg(point), HeavyStepMs),
                 qPrintable(m_failure));
        from = m_controller.lineCount();
        QVERIFY2(reset(), qPrintable(m_failure));
    }

    // The fetch begins once the engine has stored every event of the
    // window: a fetched event under the number of one stored since the
    // fetch began gives way to it anyway. The next fire comes while the
    // fetch runs.
    QVERIFY2(storedUpTo(from), qPrintable(m_failure));
    from = m_controller.lineCount();
    QVERIFY2(fetchStarts(), qPrintable(m_failure));
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    const FireBoxes duringTheFetch{fireAt(point), QString(), fires(1)};
    QVERIFY2(shows(duringTheFetch, QStringLiteral("fire 1.1.%1 during the fetch").arg(point), HeavyStepMs),
             qPrintable(m_failure));
    const int fetched = fetchEnds(from);
    QVERIFY2(fetched > SeqNoCount, qPrintable(QStringLiteral("fetched %1 events; %2").arg(fetched).arg(m_failure)));
    QVERIFY2(shows(duringTheFetch, QStringLiteral("fire 1.1.%1 after the fetch").arg(point), HeavyStepMs),
             qPrintable(m_failure));

    // A second fire reads the window again: the fetched fires of the log's
    // first lap, under the numbers of this window, are none of its fires.
    const quint8 first = point++;
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    QVERIFY2(shows({fireAt(first), fireAt(point), fires(2)},
                   QStringLiteral("fire 1.1.%1 after 1.1.%2").arg(point).arg(first), HeavyStepMs),
             qPrintable(m_failure));
    QVERIFY2(reset(), qPrintable(m_failure));

    ++point;
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    QVERIFY2(shows({fireAt(point), QString(), fires(1)},
                   QStringLiteral("fire 1.1.%1 after the reset that followed the fetch").arg(point), HeavyStepMs),
             qPrintable(m_failure));
    qInfo("the long road took %.1f s, its fetch %d events", road.elapsed() / 1000.0, fetched);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_firewindow_e2e", argv[0], [] {
        tst_FireWindowEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_firewindow_e2e.moc"
