#include "FakeClock.h"
#include "FetchClockRig.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "eventlog/HistoricEventsSynchronizer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

using EventLog::HistoricEventsSynchronizer;

constexpr int HeavyStepMs = FetchClockRig::HeavyStepMs;

} // namespace

// The controller clears the engine's copy of its log (clear panel data of
// kind 1) while a fire stands: the engine fetches the whole log again at
// once, not after the delay that a fetch after a reconnection waits, and
// the fetch runs to its end with every acknowledgement as the controller
// expects it. The engine runs in this process; the controller emulator
// drives it. The fetch's start delay and supervision run on a fake clock of
// the test's own, which stands still from the clear on.
class tst_ClearedLogEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clearedLogIsFetchedAtOnce();

private:
    // The engine registers its historic client and the controller hands
    // over its log; the clock moves on by the steps given until the run
    // has begun. The line where the controller says it registered, -1 when
    // the run did not begin.
    int fetchRegisters(qint64 stepMs, int timeoutMs);
    bool fetchEnds(int from);

    FetchClockRig m_rig;
    PanelSimProcess &m_controller = m_rig.controller();
    FakeClock *const m_fetchClock = &m_rig.fetchClock();
};

void tst_ClearedLogEndToEnd::initTestCase()
{
    QVERIFY(m_rig.install());
}

void tst_ClearedLogEndToEnd::cleanupTestCase()
{
    m_rig.uninstall();
}

int tst_ClearedLogEndToEnd::fetchRegisters(qint64 stepMs, int timeoutMs)
{
    const int from = m_controller.lineCount();
    // Moved on only until the run begins: its supervision runs on this
    // clock too.
    waitUntil(
        [this, from, stepMs] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!synchronizer || !synchronizer->isRunning())
                m_fetchClock->advance(stepMs);
            return m_rig.lineFrom(QStringLiteral("eventlog registered"), from) >= 0;
        },
        timeoutMs);
    return m_rig.lineFrom(QStringLiteral("eventlog registered"), from);
}

bool tst_ClearedLogEndToEnd::fetchEnds(int from)
{
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-done"), from, HeavyStepMs);
    return done >= 0
           && m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), done, HeavyStepMs) >= 0
           && waitUntil(
               [] {
                   const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
                   return synchronizer && !synchronizer->isRunning();
               },
               HeavyStepMs);
}

void tst_ClearedLogEndToEnd::clearedLogIsFetchedAtOnce()
{
    const int start = m_controller.lineCount();
    const int synced = m_rig.commandSays(QStringLiteral("sync"), QStringLiteral("sync done"));
    QVERIFY2(synced >= 0 && m_controller.lines().at(synced) == QLatin1String("sync done status=0"),
             qPrintable(m_rig.linesFrom(start)));
    int from = m_controller.lineCount();
    QVERIFY2(fetchRegisters(HistoricEventsSynchronizer::StartDelayMs, HeavyStepMs) >= 0, qPrintable(m_rig.linesFrom(from)));
    QVERIFY2(fetchEnds(from), qPrintable(m_rig.linesFrom(from)));
    QVERIFY2(m_rig.commandSays(QStringLiteral("pointevent fire 1 1 1"), QStringLiteral("eventlog raised 1")) >= 0,
             qPrintable(m_rig.linesFrom(from)));

    from = m_controller.lineCount();
    const qint64 clearedAt = m_fetchClock->now();
    QElapsedTimer sinceTheClear;
    sinceTheClear.start();
    QVERIFY2(m_rig.commandSays(QStringLiteral("lk 245 0f01"), QStringLiteral("eventlog resync-requested")) >= 0,
             qPrintable(m_rig.linesFrom(from)));
    // Timers due now fire; the clock does not move on.
    const int registered = fetchRegisters(0, HeavyStepMs);
    QVERIFY2(registered >= 0, qPrintable(QStringLiteral("no fetch began after the clear: ") + m_rig.linesFrom(from)));
    QCOMPARE(m_fetchClock->now(), clearedAt);
    qInfo("the fetch registered %lld ms after the clear was sent", sinceTheClear.elapsed());

    QVERIFY2(fetchEnds(registered), qPrintable(m_rig.linesFrom(registered)));
    QCOMPARE(m_fetchClock->now(), clearedAt);
    QCOMPARE(m_controller.lines().mid(start).filter(QStringLiteral("eventlog fault")), QStringList());
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_clearedlog_e2e", argv[0], [] {
        tst_ClearedLogEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_clearedlog_e2e.moc"
