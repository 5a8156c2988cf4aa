#include "FakeClock.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "ScaledTimer.h"
#include "WaitUntil.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using EventLog::HistoricEventsSynchronizer;

// A synchronisation, or a fetch of a few thousand events, under the
// sanitizers of the test build on a busy machine.
constexpr int HeavyStepMs = 120000;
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
// only until the fetch begins.
class tst_ReSyncDuringFetchEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondSyncDuringTheFetchCostsNoStall();

private:
    // The controller's command, and the line from then on that starts so;
    // -1 when it did not come.
    int commandSays(const QString &command, const QString &report);
    QString linesFrom(int from) const { return m_controller.lines().mid(from).join(QLatin1Char('\n')); }
    int lineFrom(const QString &start, int from) const;

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FakeClock> m_fetchClock;
};

void tst_ReSyncDuringFetchEndToEnd::initTestCase()
{
    m_fetchClock = std::make_unique<FakeClock>();
    FakeClock *fetchClock = m_fetchClock.get();
    SC_Timer::setFactory([fetchClock](QObject *parent) -> SC_Timer * {
        if (qobject_cast<EventLog::HistoricEventsSynchronizerFSM::StateMachine *>(parent))
            return fetchClock->create(parent);
        return new ScaledTimer(parent, 1);
    });
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
}

void tst_ReSyncDuringFetchEndToEnd::cleanupTestCase()
{
    SC_Timer::setFactory({});
}

int tst_ReSyncDuringFetchEndToEnd::commandSays(const QString &command, const QString &report)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    return m_controller.waitForLineWithEvents(report, from, HeavyStepMs);
}

int tst_ReSyncDuringFetchEndToEnd::lineFrom(const QString &start, int from) const
{
    const QStringList lines = m_controller.lines();
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(start))
            return i;
    }
    return -1;
}

void tst_ReSyncDuringFetchEndToEnd::secondSyncDuringTheFetchCostsNoStall()
{
    const int start = m_controller.lineCount();
    const int synced = commandSays(QStringLiteral("sync"), QStringLiteral("sync done"));
    QVERIFY2(synced >= 0 && m_controller.lines().at(synced) == QLatin1String("sync done status=0"),
             qPrintable(linesFrom(start)));
    // Logged while connected: the engine stores them live, and the first
    // schedules the fetch.
    QVERIFY2(commandSays(QStringLiteral("eventlog raise fault %1").arg(LoggedEvents),
                         QStringLiteral("eventlog raised %1").arg(LoggedEvents))
                 >= 0,
             qPrintable(linesFrom(start)));

    // The fetch begins: the clock moves on only until the run has begun, as
    // its supervision runs on it too.
    QSignalSpy fetched(SyncClient::instance()->getEventLog(), &sc_LkEventLog::historicalDataReceived);
    const int fetchFrom = m_controller.lineCount();
    const bool registered = waitUntil(
        [this, fetchFrom] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!synchronizer || !synchronizer->isRunning())
                m_fetchClock->advance(HistoricEventsSynchronizer::StartDelayMs);
            return lineFrom(QStringLiteral("eventlog registered"), fetchFrom) >= 0;
        },
        HeavyStepMs);
    QVERIFY2(registered, qPrintable(linesFrom(fetchFrom)));
    const qint64 fetchClockAtStart = m_fetchClock->now();

    // The operator synchronises the controller again as soon as the fetched
    // events begin to come in.
    QVERIFY2(!fetched.isEmpty() || fetched.wait(HeavyStepMs), qPrintable(linesFrom(fetchFrom)));
    const int resyncFrom = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));

    // The fetch ends with the controller's end of transfer, and no
    // acknowledgement it sees is out of order.
    QVERIFY(waitUntil(
        [this, fetchFrom] {
            return lineFrom(QStringLiteral("eventlog historic-done"), fetchFrom) >= 0
                   || lineFrom(QStringLiteral("eventlog fault"), fetchFrom) >= 0;
        },
        HeavyStepMs));
    const QStringList faults = m_controller.lines().mid(start).filter(QStringLiteral("eventlog fault"));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 3).join(QLatin1String("; ")))));
    const int done = lineFrom(QStringLiteral("eventlog historic-done"), fetchFrom);
    QVERIFY2(done >= 0, qPrintable(linesFrom(fetchFrom)));
    // The request for the events again came while the controller was still
    // handing over its log.
    const int reSyncRequested = lineFrom(QStringLiteral("eventlog resync-requested"), resyncFrom);
    QVERIFY2(reSyncRequested >= 0 && reSyncRequested < done, qPrintable(linesFrom(resyncFrom)));

    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), done, HeavyStepMs) >= 0,
             qPrintable(linesFrom(done)));
    QVERIFY(waitUntil(
        [] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            return synchronizer && !synchronizer->isRunning();
        },
        HeavyStepMs));
    const int resynced = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), resyncFrom, HeavyStepMs);
    QVERIFY2(resynced >= 0 && m_controller.lines().at(resynced) == QLatin1String("sync done status=0"),
             qPrintable(linesFrom(resyncFrom)));
    // No time passed for the engine's supervision of the fetch: it ended
    // without it.
    QCOMPARE(m_fetchClock->now(), fetchClockAtStart);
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
