#include "FakeClock.h"
#include "InProcessLink.h"
#include "LoggedSeqNos.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SC_LinkLayer.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"

#include <QtTest>

namespace {

constexpr int Events = 3000;
// The paused link's reads a heartbeat may take to be answered: the events
// sent before it are read first, a socket buffer a read. After each read
// the controller has this long to report the answer: a loaded machine is
// slow to pass on the heartbeat and its answer.
constexpr int ReadsPerBeat = 200;
constexpr int AnswerWaitMs = 50;

} // namespace

// The engine's link, protocol client and event log in this process, whose
// main thread is the screen thread; the controller emulator raises live
// events and checks every acknowledgement. The link's own timers run on a
// fake clock, advanced while the screen thread is stalled.
class tst_StalledScreenEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void stalledScreenThreadLosesNothing();
};

void tst_StalledScreenEndToEnd::cleanupTestCase()
{
    SyncClient::destroyInstance();
    EL_EventLogDBbase::destroyInstance();
}

// The screen thread stalls for three supervision periods of the link with
// a burst of live events waiting, far more than it may have waiting: the
// controller's heartbeats are answered all the while, the link stays up,
// and once the screen thread goes on every event is stored and
// acknowledged once, in order.
void tst_StalledScreenEndToEnd::stalledScreenThreadLosesNothing()
{
    FakeClock linkClock;
    InProcessLink link(1);
    link.setLinkClock(&linkClock);
    SyncClient *client = SyncClient::instance();
    EventLog::HistoricEventsSynchronizer::setLinkClient(client->getEventLog());
    QVector<int> liveOrder;
    connect(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::newEventLogRegistered, this,
            [&liveOrder](const EventLog::EventData *event) { liveOrder << event->seqNo; });
    QVERIFY(link.start());
    QSignalSpy down(client, &SyncClient::disconnected);
    link.command(QStringLiteral("eventlog acks"));
    QTRY_VERIFY_WITH_TIMEOUT(client->isEventAckEnabled(), InProcessLink::WaitMs);
    // Each heartbeat from here on is one the test sends.
    link.command(QStringLiteral("heartbeat off"));

    link.command(QStringLiteral("eventlog raise fault %1").arg(Events));
    QVERIFY(link.waitForLineStalled(QStringLiteral("eventlog raised %1").arg(Events), 0, InProcessLink::WaitMs) >= 0);
    qint64 stalledMs = 0;
    int beats = 0;
    while (stalledMs <= 3 * SC_LinkLayer::HeartbeatTimeoutMs) {
        const int from = link.lineCount();
        link.command(QStringLiteral("beat"));
        bool answered = false;
        for (int read = 0; read < ReadsPerBeat && !answered; ++read) {
            link.advanceLinkClock(SC_LinkLayer::PausedReadIntervalMs);
            stalledMs += SC_LinkLayer::PausedReadIntervalMs;
            answered = link.waitForLineStalled(QStringLiteral("heartbeat-answer"), from, AnswerWaitMs) >= 0;
        }
        QVERIFY2(answered, qPrintable(QStringLiteral("heartbeat %1 after %2 ms").arg(beats).arg(stalledMs)));
        ++beats;
    }
    QVERIFY(liveOrder.isEmpty());

    QVERIFY(link.said(QStringLiteral("eventlog live-acked %1 last=%1").arg(Events)));
    QCOMPARE(liveOrder, LoggedSeqNos::range(1, Events));
    QCOMPARE(LoggedSeqNos::stored(), LoggedSeqNos::range(1, Events));
    QVERIFY(down.isEmpty());
    QVERIFY(client->isLinkUp());
    const int from = link.lineCount();
    link.command(QStringLiteral("eventlog status"));
    const int status = link.waitForLine(QStringLiteral("eventlog-status"), from);
    QVERIFY(status >= 0);
    QVERIFY2(link.lines().at(status).contains(
                 QStringLiteral("live-sent=%1 live-acked=%1 live-pending=0 ").arg(Events)),
             qPrintable(link.lines().at(status)));
    QVERIFY2(link.lines().at(status).endsWith(QStringLiteral(" faults=0")), qPrintable(link.lines().at(status)));
}

QTEST_GUILESS_MAIN(tst_StalledScreenEndToEnd)
#include "tst_stalledscreen_e2e.moc"
