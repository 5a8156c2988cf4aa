#include "FireRoad.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace FireRoads;
using EventLog::HistoricEventsSynchronizer;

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
    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
};

void tst_FireWindowEndToEnd::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
}

void tst_FireWindowEndToEnd::cleanupTestCase()
{
    m_road.reset();
}

// A reset the engine refuses (the log lacks events since the last one)
// still ends the fires before it on the screen: the fires after it are
// named in their order, before and after the fetch it asks for.
void tst_FireWindowEndToEnd::refusedResetNamesTheFiresAfterIt()
{
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->fetchStarts(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));

    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    QVERIFY2(m_road->shows({fireAt(1), QString(), fires(1)}, QStringLiteral("fire 1.1.1")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));

    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 6000 2"), QStringLiteral("eventlog raised 6000")),
             qPrintable(m_road->failure()));
    QVERIFY2(
        m_road->commandSays(QStringLiteral("eventlog raise restoral 6000"), QStringLiteral("eventlog raised 6000")),
        qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 11"));
    QVERIFY2(m_road->shows({fireAt(11), QString(), fires(1)}, QStringLiteral("fire 1.1.11 after 12000 events")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));

    m_controller.command(QStringLiteral("pointevent fire 1 1 21"));
    QVERIFY2(m_road->shows({fireAt(21), QString(), fires(1)}, QStringLiteral("fire 1.1.21 after the refused reset")),
             qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 12"));
    const FireBoxes both{fireAt(21), fireAt(12), fires(2)};
    QVERIFY2(m_road->shows(both, QStringLiteral("fire 1.1.12 after 1.1.21")), qPrintable(m_road->failure()));

    // The connection's copy came long before: a synchronisation asks for
    // the next.
    from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetchStarts(from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    QVERIFY2(m_road->shows(both, QStringLiteral("the fetch after the refused reset"), HeavyStepMs),
             qPrintable(m_road->failure()));
}

// The controller tells of the fire on reconnecting, before the engine has
// fetched its event: the screen opens on the fire and names it as soon as
// the event is stored, without waiting for its settle, and never reads
// "0 fires" meanwhile.
void tst_FireWindowEndToEnd::fireFetchedAfterAReconnectionIsNeverNoFire()
{
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->fetchStarts(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));

    m_controller.command(QStringLiteral("disconnect"));
    QVERIFY(waitUntil([] { return !SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(m_road->commandSays(QStringLiteral("pointevent fire 1 1 6"), QStringLiteral("eventlog raised 1")),
             qPrintable(m_road->failure()));
    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("connect"));
    m_controller.command(QStringLiteral("sync"));
    // The fetch begins once the sync asks for it; the screen's settle never
    // passes.
    bool fetching = false;
    const FireBoxes expected{fireAt(6), QString(), fires(1)};
    BoxWatch watch(m_road->shown(), expected);
    waitUntil(
        [&] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            if (!fetching && m_road->said(QStringLiteral("sync done"), from)) {
                if (synchronizer && synchronizer->isRunning())
                    fetching = true;
                else
                    m_road->fetchClock().advance(HistoricEventsSynchronizer::StartDelayMs);
            }
            return watch.readScreen();
        },
        HeavyStepMs);
    QVERIFY2(!watch.countRead(QStringLiteral("0 fires")), qPrintable(watch.report()));
    QVERIFY2(!watch.strayed(), qPrintable(watch.report()));
    QVERIFY2(watch.reached(), qPrintable(watch.report()));
    QVERIFY2(m_road->said(QStringLiteral("sync done status=0"), from),
             qPrintable(m_controller.lines().mid(from).join(QLatin1Char('\n'))));
    m_road->setShown(expected);
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    QVERIFY2(m_road->shows(expected, QStringLiteral("the fetch's end"), HeavyStepMs, false),
             qPrintable(m_road->failure()));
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
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault %1").arg(StandingFaults),
                                 QStringLiteral("eventlog raised %1").arg(StandingFaults), HeavyStepMs),
             qPrintable(m_road->failure()));
    // The fires come later than the faults, as on a site: a standing fault
    // logged again after a reset keeps the time it began, so it reads older
    // than the fires of the log's earlier laps.
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->clockMovesOn(), qPrintable(m_road->failure()));
    quint8 point = 1;
    for (; point <= FiresBeforeTheFetch; ++point) {
        m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
        QVERIFY2(
            m_road->shows({fireAt(point), QString(), fires(1)}, QStringLiteral("fire 1.1.%1").arg(point), HeavyStepMs),
            qPrintable(m_road->failure()));
        from = m_controller.lineCount();
        QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    }

    // The fetch begins once the engine has stored every event of the
    // window: a fetched event under the number of one stored since the
    // fetch began gives way to it anyway. The next fire comes while the
    // fetch runs.
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    from = m_controller.lineCount();
    QVERIFY2(m_road->sync() && m_road->fetchStarts(from), qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    const FireBoxes duringTheFetch{fireAt(point), QString(), fires(1)};
    QVERIFY2(m_road->shows(duringTheFetch, QStringLiteral("fire 1.1.%1 during the fetch").arg(point), HeavyStepMs),
             qPrintable(m_road->failure()));
    const int fetched = m_road->fetchEnds(from);
    QVERIFY2(fetched > SeqNoCount,
             qPrintable(QStringLiteral("fetched %1 events; %2").arg(fetched).arg(m_road->failure())));
    QVERIFY2(m_road->shows(duringTheFetch, QStringLiteral("fire 1.1.%1 after the fetch").arg(point), HeavyStepMs),
             qPrintable(m_road->failure()));

    // A second fire reads the window again: the fetched fires of the log's
    // first lap, under the numbers of this window, are none of its fires.
    const quint8 first = point++;
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    QVERIFY2(m_road->shows({fireAt(first), fireAt(point), fires(2)},
                           QStringLiteral("fire 1.1.%1 after 1.1.%2").arg(point).arg(first), HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));

    ++point;
    m_controller.command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    QVERIFY2(m_road->shows({fireAt(point), QString(), fires(1)},
                           QStringLiteral("fire 1.1.%1 after the reset that followed the fetch").arg(point),
                           HeavyStepMs),
             qPrintable(m_road->failure()));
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
