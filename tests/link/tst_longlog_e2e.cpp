#include "../eventlog/EventFixtures.h"
#include "FakeClock.h"
#include "InProcessLink.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

namespace {

// The controller numbers its events from 1 and on through 65535 to 0.
constexpr int Numbers = 65536;

// The number a line of the controller emulator gives the field, as in
// "last=4466".
int field(const InProcessLink &link, int line, const QString &name)
{
    const QRegularExpression value(QStringLiteral("\\b%1=(\\d+)").arg(name));
    return value.match(link.lines().at(line)).captured(1).toInt();
}

// A field of the controller emulator's event-log status, asked for now; -1
// without an answer.
int statusField(InProcessLink &link, const QString &name)
{
    const int from = link.lineCount();
    link.command(QStringLiteral("eventlog status"));
    const int status = link.waitForLine(QStringLiteral("eventlog-status"), from);
    return status < 0 ? -1 : field(link, status, name);
}

// The newest 'count' numbers up to 'newest', through the wrap, in the order
// the table sorts them.
QVector<qint64> newestNumbers(int newest, int count)
{
    QVector<qint64> numbers;
    for (int back = 0; back < count; ++back)
        numbers << (newest - back + Numbers) % Numbers;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// The engine's event-log client, log and historic synchroniser in this
// process, the controller emulator at the other end with a log much longer
// than the engine's, numbered on through the wrap.
class tst_LongLogEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void refetchKeepsTheNewest();
};

// While the link is down the controller logs 70,000 events, two fires among
// the last; after it, the engine fetches the whole log again, and a fire
// comes live while the fetched events are still being stored. The log keeps
// the newest events by the controller's order: every number ends holding
// its latest event, the live fire is neither displaced nor evicted by the
// older events of the same numbers, and the fire screens list all three.
void tst_LongLogEndToEnd::refetchKeepsTheNewest()
{
    FakeClock engineClock;
    InProcessLink link(1);
    link.setEngineClock(&engineClock);
    SyncClient *client = SyncClient::instance();
    // Every connection asks for its copy: the synchroniser must know the
    // link's client before the first.
    EventLog::HistoricEventsSynchronizer::setLinkClient(client->getEventLog());
    QVERIFY(link.start());
    link.command(QStringLiteral("eventlog acks"));
    QTRY_VERIFY_WITH_TIMEOUT(client->isEventAckEnabled(), InProcessLink::WaitMs);
    link.command(QStringLiteral("eventlog raise fault 10"));
    QVERIFY(link.said(QStringLiteral("eventlog live-acked 10 last=10")));

    link.command(QStringLiteral("disconnect"));
    QTRY_VERIFY_WITH_TIMEOUT(!client->isLinkUp(), InProcessLink::WaitMs);
    int from = link.lineCount();
    link.command(QStringLiteral("eventlog raise fault 65535"));
    link.command(QStringLiteral("eventlog raise fire 2"));
    link.command(QStringLiteral("eventlog raise fault 4453"));
    const int raised = link.waitForLine(QStringLiteral("eventlog raised 4453"), from);
    QVERIFY(raised >= 0);
    QCOMPARE(field(link, raised, QStringLiteral("last")), 70000 % Numbers);
    QVERIFY(link.reconnect());
    QTRY_VERIFY_WITH_TIMEOUT(client->isLinkUp(), InProcessLink::WaitMs);
    from = link.lineCount();
    link.command(QStringLiteral("eventlog raise fault 1"));
    QVERIFY(link.said(QStringLiteral("eventlog live-acked 11 last=4465"), from));

    // The fetch's events are stored behind the live ones that come with
    // them: the fire comes while the engine is busy with the fetch, and is
    // stored before the fetched events still to come.
    const int sentBefore = statusField(link, QStringLiteral("historic-sent"));
    QVERIFY(sentBefore >= 0);
    engineClock.advance(EventLog::HistoricEventsSynchronizer::StartDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(EventLog::HistoricEventsSynchronizer::instance()->stateName(),
                              QStringLiteral("RegisteredState"), InProcessLink::WaitMs);
    // The controller takes its log as it stands once the engine has
    // answered its registration: the fire comes after that.
    QTRY_VERIFY_WITH_TIMEOUT(statusField(link, QStringLiteral("historic-sent")) > sentBefore, InProcessLink::WaitMs);
    link.command(QStringLiteral("eventlog raise fire 1"));
    QVERIFY(link.waitForLineStalled(QStringLiteral("eventlog raised 1 last=4466"), from, InProcessLink::WaitMs) >= 0);
    QVERIFY(link.said(QStringLiteral("eventlog live-acked 12 last=4466"), from));
    // ... and goes out ahead of the history not handed over yet.
    const int acked = statusField(link, QStringLiteral("historic-acked"));
    QVERIFY2(acked >= 0 && acked < 70001, qPrintable(QString::number(acked)));
    // The controller hands the log over as fast as the engine takes it,
    // which a busy machine makes slow: the wait lasts while the engine keeps
    // acknowledging.
    QVERIFY(link.waitForLineWhileProgressing(QStringLiteral("eventlog historic-done"), from, [&link] {
        return statusField(link, QStringLiteral("historic-acked"));
    }) >= 0);
    QVERIFY(link.said(QStringLiteral("eventlog historic-sent 70001"), from));
    QVERIFY(link.said(QStringLiteral("eventlog deregistered"), from));
    QTRY_VERIFY_WITH_TIMEOUT(!EventLog::HistoricEventsSynchronizer::instance()->isRunning(), InProcessLink::WaitMs);
    // The copy is stored a slice at a time once its run has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!EL_EventLogDBbase::instance()->isStoringCopy(), InProcessLink::WaitMs);
    QCOMPARE(link.count(QStringLiteral("eventlog fault")), 0);

    // The three fires stand: the log keeps its full number of others beside them.
    QCOMPARE(EventFixtures::storedSeqNos(), newestNumbers(4466, EL_EventLogDBbase::MaxEvents + 3));
    // The controller's log: events 1 to 10 were numbered 1 to 10 before the
    // wrap, 65535 faults follow, then fires 65546 and 65547 (numbered 10 and
    // 11 after the wrap). Each number holds its latest event.
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT seqNo FROM EventLog WHERE (eventCat & 15) = %1 ORDER BY "
                                                  "seqNo")
                                       .arg(EventLog::CategoryFire)),
             (QVector<qint64>{10, 11, 4466}));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT seqNo FROM %1 WHERE (eventCat & 15) = %2 ORDER BY position")
                                       .arg(QLatin1String(EventLogTable::windowFiresName))
                                       .arg(EventLog::CategoryFire)),
             (QVector<qint64>{10, 11, 4466}));
    QCOMPARE(EL_EventLogDBbase::instance()->latestCurrSeqNo(), EventLog::SeqNum_t(4466));

    EventLog::HistoricEventsSynchronizer::destroyInstance();
    SyncClient::destroyInstance();
    EL_EventLogDBbase::destroyInstance();
}

QTEST_GUILESS_MAIN(tst_LongLogEndToEnd)
#include "tst_longlog_e2e.moc"
