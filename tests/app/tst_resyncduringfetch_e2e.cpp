#include "FakeClock.h"
#include "FetchClockRig.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using EventLog::HistoricEventsSynchronizer;

constexpr int HeavyStepMs = FetchClockRig::HeavyStepMs;
// Enough events that the fetch is still under way when the second
// synchronisation reaches the engine.
constexpr int LoggedEvents = 6000;

} // namespace

// The controller is synchronised again while the engine fetches its log: the
// engine asks for its events again and acknowledges none until the
// controller says so, and the fetch still ends as soon as the controller has
// handed over its log, not when the engine's supervision of a silent fetch
// gives up a minute later. The engine runs in this process; the controller
// emulator drives it and checks every acknowledgement. The fetch's start
// delay and supervision run on a fake clock of the test's own, which moves
// only until the fetch begins. Nor does a fetch that falls due just after
// the link has gone hold up the one the reconnection asks for.
class tst_ReSyncDuringFetchEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondSyncDuringTheFetchCostsNoStall();
    void fetchDueWithTheLinkDownWaitsForTheReconnection();

private:
    FetchClockRig m_rig;
    PanelSimProcess &m_controller = m_rig.controller();
    FakeClock *const m_fetchClock = &m_rig.fetchClock();
};

void tst_ReSyncDuringFetchEndToEnd::initTestCase()
{
    QVERIFY(m_rig.install());
}

void tst_ReSyncDuringFetchEndToEnd::cleanupTestCase()
{
    m_rig.uninstall();
}

void tst_ReSyncDuringFetchEndToEnd::secondSyncDuringTheFetchCostsNoStall()
{
    const int start = m_controller.lineCount();
    const int synced = m_rig.commandSays(QStringLiteral("sync"), QStringLiteral("sync done"));
    QVERIFY2(synced >= 0 && m_controller.lines().at(synced) == QLatin1String("sync done status=0"),
             qPrintable(m_rig.linesFrom(start)));
    // Logged while connected: the engine stores them live, and the first
    // schedules the fetch.
    QVERIFY2(m_rig.commandSays(QStringLiteral("eventlog raise fault %1").arg(LoggedEvents),
                               QStringLiteral("eventlog raised %1").arg(LoggedEvents))
                 >= 0,
             qPrintable(m_rig.linesFrom(start)));

    // The fetch begins: the clock moves on only until the run has begun, as
    // its supervision runs on it too.
    QSignalSpy fetched(SyncClient::instance()->getEventLog(), &sc_LkEventLog::historicalDataReceived);
    const int fetchFrom = m_controller.lineCount();
    const bool registered = waitUntil(
        [this, fetchFrom] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!synchronizer || !synchronizer->isRunning())
                m_fetchClock->advance(HistoricEventsSynchronizer::StartDelayMs);
            return m_rig.lineFrom(QStringLiteral("eventlog registered"), fetchFrom) >= 0;
        },
        HeavyStepMs);
    QVERIFY2(registered, qPrintable(m_rig.linesFrom(fetchFrom)));
    const qint64 fetchClockAtStart = m_fetchClock->now();

    // The operator synchronises the controller again as soon as the fetched
    // events begin to come in.
    QVERIFY2(!fetched.isEmpty() || fetched.wait(HeavyStepMs), qPrintable(m_rig.linesFrom(fetchFrom)));
    const int resyncFrom = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));

    // The fetch ends with the controller's end of transfer, and no
    // acknowledgement it sees is out of order. A synchronisation completed
    // while the fetch still ran gives it up and starts the next at once:
    // that start is due now, not later, on the fetch's clock.
    QVERIFY(waitUntil(
        [this, fetchFrom] {
            m_fetchClock->advance(0);
            return m_rig.lineFrom(QStringLiteral("eventlog historic-done"), fetchFrom) >= 0
                   || m_rig.lineFrom(QStringLiteral("eventlog fault"), fetchFrom) >= 0;
        },
        HeavyStepMs));
    const QStringList faults = m_controller.lines().mid(start).filter(QStringLiteral("eventlog fault"));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 3).join(QLatin1String("; ")))));
    const int done = m_rig.lineFrom(QStringLiteral("eventlog historic-done"), fetchFrom);
    QVERIFY2(done >= 0, qPrintable(m_rig.linesFrom(fetchFrom)));
    // The request for the events again came while the controller was still
    // handing over its log.
    const int reSyncRequested = m_rig.lineFrom(QStringLiteral("eventlog resync-requested"), resyncFrom);
    QVERIFY2(reSyncRequested >= 0 && reSyncRequested < done, qPrintable(m_rig.linesFrom(resyncFrom)));

    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), done, HeavyStepMs) >= 0,
             qPrintable(m_rig.linesFrom(done)));
    QVERIFY(waitUntil(
        [] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            return synchronizer && !synchronizer->isRunning();
        },
        HeavyStepMs));
    const int resynced = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), resyncFrom, HeavyStepMs);
    QVERIFY2(resynced >= 0 && m_controller.lines().at(resynced) == QLatin1String("sync done status=0"),
             qPrintable(m_rig.linesFrom(resyncFrom)));
    // No time passed for the engine's supervision of the fetch: it ended
    // without it.
    QCOMPARE(m_fetchClock->now(), fetchClockAtStart);
    QCOMPARE(m_controller.lines().mid(start).filter(QStringLiteral("eventlog fault")), QStringList());
}

// The fetch a completed synchronisation asks for is due, on the fetch's
// clock, only once the link has gone: it cannot be heard, and must not wait
// a minute for an answer and 30 s more while the reconnection's first live
// event asks for the next fetch 45 s on.
void tst_ReSyncDuringFetchEndToEnd::fetchDueWithTheLinkDownWaitsForTheReconnection()
{
    const int start = m_controller.lineCount();
    QVERIFY2(m_rig.commandSays(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")) >= 0,
             qPrintable(m_rig.linesFrom(start)));
    QVERIFY2(m_rig.commandSays(QStringLiteral("sync"), QStringLiteral("sync done")) >= 0,
             qPrintable(m_rig.linesFrom(start)));
    QVERIFY2(m_rig.commandSays(QStringLiteral("disconnect"), QStringLiteral("disconnected")) >= 0,
             qPrintable(m_rig.linesFrom(start)));
    QVERIFY(waitUntil([] { return !SyncClient::instance()->isLinkUp(); }, HeavyStepMs));
    m_fetchClock->advance(0);

    QVERIFY2(m_rig.commandSays(QStringLiteral("connect"), QStringLiteral("connected")) >= 0,
             qPrintable(m_rig.linesFrom(start)));
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }, HeavyStepMs));
    const int liveFrom = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog raise fault 1"));
    // Acknowledged, the live event has been stored and has asked for the
    // fetch.
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog latency"), liveFrom, HeavyStepMs) >= 0,
             qPrintable(m_rig.linesFrom(liveFrom)));
    m_fetchClock->advance(HistoricEventsSynchronizer::StartDelayMs);

    const int registered =
        m_controller.waitForLineWithEvents(QStringLiteral("eventlog registered"), liveFrom, HeavyStepMs);
    QVERIFY2(registered >= 0, qPrintable(m_rig.linesFrom(liveFrom)));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), registered, HeavyStepMs) >= 0,
             qPrintable(m_rig.linesFrom(registered)));
    QCOMPARE(m_controller.lines().mid(start).filter(QStringLiteral("eventlog fault")), QStringList());
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_resyncduringfetch_e2e", argv[0], [] {
        tst_ReSyncDuringFetchEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_resyncduringfetch_e2e.moc"
