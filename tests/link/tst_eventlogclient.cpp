#include "EventLogBytes.h"
#include "FakeClock.h"
#include "FakeTransport.h"
#include "MessageCapture.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/HistoricalDataReceivedEmitter.h"
#include "link/RegistrationAnswers.h"
#include "link/SC_LinkEffects.h"
#include "link/SC_LinkFramer.h"
#include "link/SC_LinkLayer.h"
#include "link/SC_ReceiveBacklog.h"
#include "link/SyncClient.h"
#include "link/packets/SC_EventLogAckPacket.h"
#include "link/packets/SC_EventLogDataPacket.h"
#include "link/sc_LkEventLog.h"
#include "link/sc_LkLogManagerServices.h"
#include "paneldata/sync/SC_SyncDispatchRows.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>
#include <sqlite3.h>

using EventLog::HistoricEventsSynchronizer;

namespace {

SyncClient *client()
{
    return SyncClient::instance();
}

sc_LkEventLog *eventLog()
{
    return SyncClient::instance()->getEventLog();
}

void receive(const QByteArray &body)
{
    client()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, body});
}

QByteArrayList sentBytes(const QSignalSpy &spy)
{
    QByteArrayList sent;
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.at(0).value<quint8>() == SyncClient::LkSpeakChannel)
            sent << arguments.at(1).toByteArray();
    }
    return sent;
}

// The LkSpeak packets as the link layer frames them, one after another.
QByteArray framed(const QByteArrayList &packets)
{
    QByteArray frames;
    for (const QByteArray &packet : packets)
        frames += SC_LinkFramer::frame(SyncClient::LkSpeakChannel, packet);
    return frames;
}

// A link layer over a transport played by hand, taking what the client
// sends.
struct HandPlayedLink
{
    HandPlayedLink()
    {
        link.Start();
        client()->connectLinkLayer(&link);
    }

    FakeTransport transport;
    SC_LinkLayer link{&transport};
};

QVector<qint64> storedSeqNos()
{
    QVector<qint64> values;
    QSqlQuery query(QStringLiteral("SELECT seqNo FROM EventLog ORDER BY seqNo"));
    while (query.next())
        values << query.value(0).toLongLong();
    return values;
}

qint64 storedValue(const char *column, int seqNo)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT %1 FROM EventLog WHERE seqNo = ?").arg(QLatin1String(column)));
    query.addBindValue(seqNo);
    return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
}

WireEvent liveEvent(quint16 seqNo)
{
    WireEvent event;
    event.seqNo = seqNo;
    return event;
}

// Reads written one letter a packet: 'f' a live fault, 'F' a live fire,
// 'R' a fire reset of this panel, 'a' a packet that is no event (an
// acknowledgement with nothing to do); '|' ends a read. The events are
// numbered from firstSeqNo on.
QVector<QVector<SyncPacket>> readsOf(const QString &letters, quint16 firstSeqNo)
{
    QVector<QVector<SyncPacket>> reads(1);
    quint16 seqNo = firstSeqNo;
    for (const QChar letter : letters) {
        if (letter == QLatin1Char('|')) {
            reads.append(QVector<SyncPacket>());
            continue;
        }
        QByteArray body = controllerAck(0, 13);
        if (letter != QLatin1Char('a')) {
            WireEvent event = liveEvent(seqNo++);
            event.eventCat = letter == QLatin1Char('F') ? EventLog::CategoryFire : EventLog::CategoryFault;
            if (letter == QLatin1Char('R')) {
                const TeskGlobalConfig *config = TeskGlobalConfig::instance();
                event.node = config->getPanelNumber();
                event.eventCode = config->getResetEventCode1();
            }
            body = event.packet();
        }
        reads.last().append(SyncPacket{SyncClient::LkSpeakChannel, body});
    }
    return reads;
}

// The event log's commits, each with the number of packets the client had
// sent when it came; SQLite calls the hook for every commit on the
// connection, a statement's own included.
class CommitLog final
{
public:
    explicit CommitLog(const QSignalSpy &sent)
        : m_sent(sent)
        , m_handle(*static_cast<sqlite3 *const *>(QSqlDatabase::database().driver()->handle().constData()))
    {
        sqlite3_commit_hook(m_handle, &CommitLog::committed, this);
    }
    ~CommitLog() { sqlite3_commit_hook(m_handle, nullptr, nullptr); }
    CommitLog(const CommitLog &) = delete;
    CommitLog &operator=(const CommitLog &) = delete;

    QList<int> sentAtEachCommit;

private:
    static int committed(void *self)
    {
        auto *log = static_cast<CommitLog *>(self);
        log->sentAtEachCommit << log->m_sent.count();
        return 0;
    }

    const QSignalSpy &m_sent;
    sqlite3 *m_handle;
};

// Historic data for the client, one packet each, numbered from 1 on.
QVector<SyncPacket> historicRead(quint16 clientId, int events)
{
    QVector<SyncPacket> read;
    for (int seqNo = 1; seqNo <= events; ++seqNo) {
        WireEvent event = liveEvent(quint16(seqNo));
        event.clientID = clientId;
        read << SyncPacket{SyncClient::LkSpeakChannel, event.packet()};
    }
    return read;
}

// Notes each fire the screens are told of while it is installed.
class FireShown final : public SC_LinkEffects
{
public:
    explicit FireShown(std::function<void()> shown)
        : m_shown(std::move(shown))
    {
        install(this);
    }
    ~FireShown() override { install(nullptr); }
    FireShown(const FireShown &) = delete;
    FireShown &operator=(const FireShown &) = delete;

    void showPanelStatus(const PanelStatus &status) override
    {
        if (status.fire)
            m_shown();
    }

private:
    std::function<void()> m_shown;
};

} // namespace

class tst_EventLogClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void requestAckAnswersOnServiceOne();
    void dataPacketFields_data();
    void dataPacketFields();
    void dataPacketTruncations();
    void ackPacket_data();
    void ackPacket();

    void liveEventStoredAndAcknowledged_data();
    void liveEventStoredAndAcknowledged();
    void restoralSettlesOnlyWhenAcknowledged_data();
    void restoralSettlesOnlyWhenAcknowledged();
    void truncatedEventIsNeitherStoredNorAcknowledged();
    void failedInsertIsNotAcknowledged();
    void readIsOneTransaction_data();
    void readIsOneTransaction();
    void acknowledgementsOfATransactionLeaveInOneWrite_data();
    void acknowledgementsOfATransactionLeaveInOneWrite();
    void fireIsAcknowledgedBeforeTheScreensAreTold_data();
    void fireIsAcknowledgedBeforeTheScreensAreTold();
    void refusedCommitAcknowledgesNone();
    void refusedEventOfAReadLeavesTheOthers();
    void firstLiveEventAsksForNoCopy();
    void historicClientDataGoesToTheSynchroniser();
    void reSyncRequestStopsAcknowledgements();
    void replacingTheHistoricClientWarns();
    void deRegistrationOnlyWhileRunning();
    void registrationSequence();
    void fireGoesAheadOfTheHistoricDataWaiting_data();
    void fireGoesAheadOfTheHistoricDataWaiting();
    void fireSentAgainLeavesItsHistoricTwinToTheCopy_data();
    void fireSentAgainLeavesItsHistoricTwinToTheCopy();
    void endOfTransferFollowsTheHistoricDataBeforeIt();
    void readGoesAheadOfTheHistoricDataWaiting_data();
    void readGoesAheadOfTheHistoricDataWaiting();
    void acknowledgementsOfASliceLeaveTogether();
    void replacedSynchronizerStarts_data();
    void replacedSynchronizerStarts();
    void answerToAGivenUpRegistrationIsDeRegistered_data();
    void answerToAGivenUpRegistrationIsDeRegistered();
    void answerToATimedOutRegistrationIsDeRegistered();
    void registrationAnswersInTheirOrder_data();
    void registrationAnswersInTheirOrder();

    void acceptedEvents_data();
    void acceptedEvents();
    void acceptedEventsWithNoEntries();

private:
    void enableAcks();
    // Acknowledgements on, and live event 1 stored and acknowledged: what is
    // sent from here on answers what follows.
    void acknowledgeFromNowOn();
    void startFetch();
    void registerHistoricClient(quint16 clientId);

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<QSignalSpy> m_sent;
    std::unique_ptr<MessageCapture> m_messages;
};

void tst_EventLogClient::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_messages = std::make_unique<MessageCapture>();
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    // The engine configuration has told this panel's reset codes: the
    // synchroniser takes no copy before.
    TeskGlobalConfig::instance()->setResetEventCode1(0x0301);
    HistoricEventsSynchronizer::setLinkClient(eventLog());
    // The controller is there to hear the synchroniser's requests.
    client()->LinkStatus(true, 2);
    m_sent = std::make_unique<QSignalSpy>(client(), &SyncClient::SendPacket);
}

void tst_EventLogClient::cleanup()
{
    m_sent.reset();
    SyncClient::destroyInstance();
    EL_EventLogDBbase::destroyInstance();
    m_messages.reset();
    m_clock.reset();
}

void tst_EventLogClient::enableAcks()
{
    receive(controllerAck(0, SC_EventLogAckPacket::AcknowledgeEvents));
    QVERIFY(client()->isEventAckEnabled());
}

void tst_EventLogClient::acknowledgeFromNowOn()
{
    enableAcks();
    receive(liveEvent(1).packet());
    m_sent->clear();
}

// The copy a connection asks for, live event or not.
void tst_EventLogClient::startFetch()
{
    HistoricEventsSynchronizer::instance()->launchNow();
    QCoreApplication::processEvents();
    m_clock->advance(0);
}

// A live event, then the synchroniser, which the controller registers.
void tst_EventLogClient::registerHistoricClient(quint16 clientId)
{
    receive(liveEvent(5000).packet());
    startFetch();
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteringState"));
    receive(controllerAck(clientId, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteredState"));
}

void tst_EventLogClient::requests_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray registration = hex("01 02 0000 00 03  010100000000 ffff 0000 0000 03 ff ffff 0000 0000");
    QTest::newRow("registration") << 0 << 0 << hex("00000028 00 00 8e 0000 01 0000 b2 00") + registration;
    QTest::newRow("registration layout 1")
        << 1 << 0 << hex("0000002a e4 00 00 8e 0000 01 0000 b2 00 00") + registration;
    QTest::newRow("de-registration") << 0 << 1 << hex("00000010 00 00 8f 0000 01 0000 01 00 0055");
    QTest::newRow("accept, numerical channel")
        << 0 << 2 << hex("00000018 00 00 8d 0000 01 0000 32 00 02 00 03 1234 0064 0007 fe");
    QTest::newRow("accept layout 1") << 1 << 2
                                     << hex("0000001a e4 00 00 8d 0000 01 0000 32 00 00 02 0c 03 1234 0064 0007 fe");
    QTest::newRow("re-synchronisation") << 0 << 3 << hex("00000014 00 00 92 0000 01 0000 94 00 ffff 0000 02 0e");
}

void tst_EventLogClient::requests()
{
    QFETCH(int, layout);
    QFETCH(int, request);
    QFETCH(QByteArray, expected);
    TeskGlobalConfig::instance()->setPacketHeaderLayout(layout == 1 ? 600 : 0);
    const std::function<void()> send[] = {
        [] { eventLog()->sendRegistrationRequest(2, 0, 0, 3, EventLog::RegistrationFilter::defaults()); },
        [] { eventLog()->sendDeRegistrationRequest(0x55); },
        [] { eventLog()->sendAcceptLogEvent(2, 12, 3, 0x1234, 100, 7); },
        [] { eventLog()->requestReSync(); },
    };
    send[request]();
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{expected});
}

void tst_EventLogClient::requestAckAnswersOnServiceOne()
{
    QSignalSpy acks(eventLog(), &EventLog::HistoricLogClient::ackReceived);
    receive(controllerAck(0x55, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(acks.count(), 1);
    QCOMPARE(acks.at(0).at(0).value<quint16>(), quint16(0x55));
    QCOMPARE(acks.at(0).at(1).value<quint8>(), quint8(0));

    eventLog()->sendRequestAck(1, 0, acks.at(0).at(2).value<QVariant>());

    QCOMPARE(sentBytes(*m_sent), QByteArrayList{withLength(replyHeader(0x01) + hex("0055 0000 00 01"))});
    // Not a packet: nothing to answer.
    eventLog()->sendRequestAck(1, 0, QVariant(42));
    QCOMPARE(m_sent->count(), 1);
}

void tst_EventLogClient::dataPacketFields_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("channelAddr");
    QTest::addColumn<int>("infoTextID");

    const QByteArray fields = hex("05 0c 03 02 07 08 09 0a 1234 0102 0b 0c 01020304 0d 0e 48 05 03 8d 0f10 1112 1314");
    QTest::newRow("layout 1 with information text") << lkPacket(139, fields + hex("04 15"), 1) << 12 << 3 << 0x15;
    QTest::newRow("layout 1, no information text") << lkPacket(139, fields + hex("00"), 1) << 12 << 3 << 255;
    QByteArray numerical = fields + hex("04 15");
    numerical[1] = 0x00;
    QTest::newRow("layout 0, numerical loop 3") << lkPacket(139, numerical, 0) << 12 << 3 << 0x15;
    numerical[1] = 0x00;
    numerical[2] = 0x0b;
    QTest::newRow("layout 0, numerical channel 11") << lkPacket(139, numerical, 0) << 14 << 2 << 0x15;
}

void tst_EventLogClient::dataPacketFields()
{
    QFETCH(QByteArray, packet);
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(packet);
    const SC_EventLogDataPacket data(buffer);
    QVERIFY(!buffer->isBad());
    const EventLog::EventData &r = data.record();
    QCOMPARE(int(r.node), 5);
    QTEST(int(r.channel), "channel");
    QTEST(int(r.channelAddr), "channelAddr");
    QCOMPARE(int(r.pointCat), 2);
    QCOMPARE(int(r.pointNum), 7);
    QCOMPARE(int(r.logicalPointNum), 8);
    QCOMPARE(int(r.logicalPointZone), 9);
    QCOMPARE(int(r.deviceType), 10);
    QCOMPARE(int(r.eventCode), 0x1234);
    QCOMPARE(int(r.seqNo), 0x0102);
    QCOMPARE(int(r.zone), 11);
    QCOMPARE(int(r.sector), 12);
    QCOMPARE(r.timeAndDate, 0x01020304u);
    QCOMPARE(int(r.priority), 13);
    QCOMPARE(int(r.stdPriority), 14);
    QCOMPARE(int(r.eventCat), 0x48);
    QCOMPARE(int(r.statusBits), 5);
    QCOMPARE(int(r.acceptStatus), 3);
    QCOMPARE(int(r.pointBits), 0x8d);
    QCOMPARE(int(r.clientID), 0x0f10);
    QCOMPARE(int(r.totalNoEvents), 0x1112);
    QCOMPARE(int(r.eventPosTotal), 0x1314);
    QTEST(int(r.infoTextID), "infoTextID");
}

// Every cut of a packet, in its bytes or in its length field, is noticed.
void tst_EventLogClient::dataPacketTruncations()
{
    WireEvent event;
    event.extDataProvided = 4;
    const QByteArray whole = event.packet();
    for (int size = 0; size < whole.size(); ++size) {
        const auto cut = QSharedPointer<SC_PacketBuffer>::create(whole.left(size));
        SC_EventLogDataPacket fromCut(cut);
        QVERIFY2(cut->isBad(), qPrintable(QString::number(size)));
        const auto shortLength = QSharedPointer<SC_PacketBuffer>::create(withLength(whole, size));
        SC_EventLogDataPacket fromLength(shortLength);
        QVERIFY2(shortLength->isBad(), qPrintable(QString::number(size)));
    }
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(whole);
    SC_EventLogDataPacket data(buffer);
    QVERIFY(!buffer->isBad());
}

void tst_EventLogClient::ackPacket_data()
{
    QTest::addColumn<int>("ackType");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<bool>("enablesAcks");
    QTest::newRow("13: nothing to do") << 13 << false << false;
    QTest::newRow("15: acknowledge events") << 15 << false << true;
    for (int type : {0, 2, 4, 12})
        QTest::addRow("%d: for the synchroniser", type) << type << false << false;
    for (int type : {1, 3, 14, 16})
        QTest::addRow("%d: only the engine sends it", type) << type << true << false;
    QTest::newRow("99: no such type") << 99 << true << false;
}

void tst_EventLogClient::ackPacket()
{
    QFETCH(int, ackType);
    QFETCH(bool, warns);
    QSignalSpy acks(eventLog(), &EventLog::HistoricLogClient::ackReceived);

    receive(lkPacket(146, hex("1234 5678 09") + QByteArray(1, char(ackType)), 1));

    QCOMPARE(acks.count(), 1);
    QCOMPARE(acks.at(0).at(0).value<quint16>(), quint16(0x1234));
    QCOMPARE(int(acks.at(0).at(1).value<quint8>()), ackType);
    const auto packet = acks.at(0).at(2).value<QVariant>().value<SC_ELConstAckPacketPtr>();
    QVERIFY(packet);
    QCOMPARE(packet->sequenceNumber(), quint16(0x5678));
    QCOMPARE(packet->status(), quint8(9));
    QCOMPARE(m_messages->contains(QStringLiteral("Bad EventLog Ack received ( %1 )").arg(ackType)), warns);
    QTEST(client()->isEventAckEnabled(), "enablesAcks");

    // Five bytes are not an acknowledgement.
    receive(lkPacket(146, hex("1234 5678 09"), 1));
    QCOMPARE(acks.count(), 1);
}

void tst_EventLogClient::liveEventStoredAndAcknowledged_data()
{
    QTest::addColumn<bool>("acksOn");
    QTest::addColumn<bool>("toEveryNode");
    QTest::addColumn<bool>("acknowledged");
    QTest::newRow("acknowledgements on") << true << false << true;
    QTest::newRow("acknowledgements off") << false << false << false;
    QTest::newRow("sent to every node") << true << true << false;
}

void tst_EventLogClient::liveEventStoredAndAcknowledged()
{
    QFETCH(bool, acksOn);
    QFETCH(bool, toEveryNode);
    QFETCH(bool, acknowledged);
    if (acksOn)
        enableAcks();
    for (quint16 seqNo : {3, 4, 5}) {
        const QByteArray packet = liveEvent(seqNo).packet();
        receive(toEveryNode ? ::toEveryNode(packet) : packet);
    }

    QCOMPARE(storedSeqNos(), (QVector<qint64>{3, 4, 5}));
    QCOMPARE(storedValue("channel", 4), 12);
    QCOMPARE(storedValue("channelAddr", 4), 1);
    const QByteArrayList expected = {dataAck(1, 3, 1), dataAck(1, 4, 1), dataAck(1, 5, 1)};
    QCOMPARE(sentBytes(*m_sent), acknowledged ? expected : QByteArrayList{});
}

void tst_EventLogClient::restoralSettlesOnlyWhenAcknowledged_data()
{
    QTest::addColumn<bool>("toEveryNode");
    QTest::newRow("acknowledged") << false;
    QTest::newRow("to every node") << true;
}

void tst_EventLogClient::restoralSettlesOnlyWhenAcknowledged()
{
    QFETCH(bool, toEveryNode);
    enableAcks();
    QStringList order;
    connect(client(), &SyncClient::SendPacket, this, [&order] { order << QStringLiteral("ack"); });
    connect(EL_EventLogDBbase::instance(),
            qOverload<const EventLog::EventData *>(&EL_EventLogDBbase::outstandingEventSettled), this,
            [&order](const EventLog::EventData *event) { order << QStringLiteral("settled %1").arg(event->seqNo); });
    WireEvent restoral = liveEvent(8);
    restoral.statusBits = 0x01;
    restoral.eventCat = 0x44;
    const QByteArray packet = restoral.packet();

    receive(toEveryNode ? ::toEveryNode(packet) : packet);

    QCOMPARE(storedValue("restoredEventStatus", 8), 1);
    QCOMPARE(order, toEveryNode ? QStringList{} : (QStringList{"ack", "settled 8"}));
}

void tst_EventLogClient::truncatedEventIsNeitherStoredNorAcknowledged()
{
    enableAcks();
    WireEvent event = liveEvent(6);
    event.extDataProvided = 4;
    receive(event.packet().chopped(1));

    QVERIFY(storedSeqNos().isEmpty());
    QCOMPARE(m_sent->count(), 0);
    QVERIFY(m_messages->contains(QStringLiteral("Failed processing eventlog data packet")));
}

// An event the log could not take stays unacknowledged, so the controller
// sends it again; the second time it is stored and acknowledged once.
void tst_EventLogClient::failedInsertIsNotAcknowledged()
{
    enableAcks();
    QSignalSpy settled(EL_EventLogDBbase::instance(),
                       qOverload<const EventLog::EventData *>(&EL_EventLogDBbase::outstandingEventSettled));
    EL_EventLogDBbase::instance()->close();
    WireEvent restoral = liveEvent(6);
    restoral.statusBits = 0x01;

    receive(restoral.packet());

    QCOMPARE(m_sent->count(), 0);
    QCOMPARE(settled.count(), 0);
    QVERIFY(m_messages->contains(QStringLiteral("!!! Insertion of event log data failed !!!")));
    m_clock->advance(HistoricEventsSynchronizer::StartDelayMs * 2);
    QCOMPARE(m_sent->count(), 0);

    EL_EventLogDBbase::destroyInstance();
    receive(restoral.packet());

    QCOMPARE(storedSeqNos(), QVector<qint64>{6});
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{dataAck(1, 6, 1)});
}

// The live events of a read are stored in one transaction and acknowledged
// after its commit, never before; a fire is not held (it is committed with
// the events before it and acknowledged at once, after them), and a packet
// that is no event commits the events before it.
void tst_EventLogClient::readIsOneTransaction_data()
{
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QList<int>>("sentAtEachCommit");
    QTest::newRow("one event") << "f" << QList<int>{0};
    QTest::newRow("five events") << "fffff" << QList<int>{0};
    QTest::newRow("split over two reads") << "fff|ff" << QList<int>{0, 3};
    QTest::newRow("a fire alone") << "F" << QList<int>{0};
    QTest::newRow("a fire first") << "Fff" << QList<int>{0, 1};
    QTest::newRow("a fire between") << "ffFff" << QList<int>{0, 3};
    QTest::newRow("a fire last") << "ffF" << QList<int>{0};
    // The screens draw the second once the read is over: it waits for the
    // read's commit. The next read's first fire goes at once again.
    QTest::newRow("two fires") << "fFFf" << QList<int>{0, 2};
    QTest::newRow("two fires in two reads") << "fF|Ff" << QList<int>{0, 2, 3};
    QTest::newRow("another packet between") << "ffaff" << QList<int>{0, 2};
    QTest::newRow("another packet first") << "afff" << QList<int>{0};
}

void tst_EventLogClient::readIsOneTransaction()
{
    QFETCH(QString, reads);
    QFETCH(QList<int>, sentAtEachCommit);
    enableAcks();
    // Open, so that its commits can be watched.
    EL_EventLogDBbase::instance();
    CommitLog commits(*m_sent);

    for (const QVector<SyncPacket> &read : readsOf(reads, 10))
        client()->ReceivedPackets(read);

    QCOMPARE(commits.sentAtEachCommit, sentAtEachCommit);
    const int events = reads.count(QLatin1Char('f')) + reads.count(QLatin1Char('F'));
    QByteArrayList acks;
    QVector<qint64> stored;
    for (int i = 0; i < events; ++i) {
        acks << dataAck(1, quint16(10 + i), 1);
        stored << 10 + i;
    }
    QCOMPARE(sentBytes(*m_sent), acks);
    QCOMPARE(storedSeqNos(), stored);
}

// The acknowledgements of the events committed together reach the
// transport together, in one write; the read's first fire's, committed at
// once, does not wait for the rest of its read.
void tst_EventLogClient::acknowledgementsOfATransactionLeaveInOneWrite_data()
{
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QList<int>>("acknowledgementsPerWrite");
    QTest::newRow("ten events") << "ffffffffff" << QList<int>{10};
    QTest::newRow("split over two reads") << "fff|ff" << QList<int>{3, 2};
    QTest::newRow("a fire between") << "ffFff" << QList<int>{3, 2};
    QTest::newRow("a fire alone") << "F" << QList<int>{1};
    QTest::newRow("two fires") << "fFfFf" << QList<int>{2, 3};
    QTest::newRow("another packet between") << "ffaff" << QList<int>{2, 2};
}

void tst_EventLogClient::acknowledgementsOfATransactionLeaveInOneWrite()
{
    QFETCH(QString, reads);
    QFETCH(QList<int>, acknowledgementsPerWrite);
    acknowledgeFromNowOn();
    HandPlayedLink wire;

    for (const QVector<SyncPacket> &read : readsOf(reads, 10))
        client()->ReceivedPackets(read);

    const QByteArrayList acks = sentBytes(*m_sent);
    QByteArrayList expected;
    int next = 0;
    for (int count : acknowledgementsPerWrite) {
        expected << framed(acks.mid(next, count));
        next += count;
    }
    QCOMPARE(next, acks.size());
    QCOMPARE(wire.transport.takeSent(), expected);
}

void tst_EventLogClient::fireIsAcknowledgedBeforeTheScreensAreTold_data()
{
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QList<int>>("acknowledgedAtEachTelling");
    QTest::newRow("a fire alone") << "F" << QList<int>{1};
    QTest::newRow("a fire behind faults") << "ffF" << QList<int>{3};
    QTest::newRow("the read's later fire") << "fFfF" << QList<int>{2, 4};
    QTest::newRow("a fire in the next read") << "ff|fF" << QList<int>{4};
    QTest::newRow("a reset") << "fR" << QList<int>{2};
}

// The controller hears that a fire is stored as soon as it is, not after
// the redraw it causes: each time the screens are told of the fires, every
// acknowledgement given so far has left on the link, the fire's own among
// them.
void tst_EventLogClient::fireIsAcknowledgedBeforeTheScreensAreTold()
{
    QFETCH(QString, reads);
    QFETCH(QList<int>, acknowledgedAtEachTelling);
    acknowledgeFromNowOn();
    HandPlayedLink wire;
    QList<int> acknowledged;
    QVector<bool> allLeft;
    QByteArray written;
    connect(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::updatedFires, this, [&] {
        const QByteArrayList acks = sentBytes(*m_sent);
        acknowledged << acks.size();
        written += wire.transport.takeSent().join();
        allLeft << (written == framed(acks));
    });

    for (const QVector<SyncPacket> &read : readsOf(reads, 10))
        client()->ReceivedPackets(read);

    QCOMPARE(acknowledged, acknowledgedAtEachTelling);
    QCOMPARE(allLeft, QVector<bool>(acknowledgedAtEachTelling.size(), true));
}

// A commit the database refuses stores none of the read's events, and none
// is acknowledged: the controller sends them all again.
void tst_EventLogClient::refusedCommitAcknowledgesNone()
{
    acknowledgeFromNowOn();
    // A deferred foreign key is checked only at the commit.
    QSqlQuery query;
    for (const char *statement : {"PRAGMA foreign_keys = ON", "CREATE TABLE Parent (id INTEGER PRIMARY KEY)",
                                  "CREATE TABLE Child (parent INTEGER REFERENCES Parent (id) DEFERRABLE INITIALLY "
                                  "DEFERRED)",
                                  "CREATE TRIGGER orphan AFTER INSERT ON EventLog WHEN NEW.seqNo = 12 "
                                  "BEGIN INSERT INTO Child VALUES (42); END"})
        QVERIFY2(query.exec(QLatin1String(statement)), qPrintable(query.lastError().text()));
    QSignalSpy latest(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::updatedlatestCurrSeqNo);
    const QVector<SyncPacket> read = readsOf(QStringLiteral("ffff"), 10).first();

    client()->ReceivedPackets(read);

    QCOMPARE(m_sent->count(), 0);
    QCOMPARE(storedSeqNos(), QVector<qint64>{1});
    QCOMPARE(latest.count(), 0);
    QCOMPARE(EL_EventLogDBbase::instance()->latestCurrSeqNo(), EventLog::SeqNum_t(1));
    QVERIFY(m_messages->contains(QStringLiteral("commit failed")));
    QVERIFY(m_messages->contains(QStringLiteral("4 live events not stored")));

    QVERIFY2(query.exec(QStringLiteral("DROP TRIGGER orphan")), qPrintable(query.lastError().text()));
    client()->ReceivedPackets(read);

    QCOMPARE(storedSeqNos(), (QVector<qint64>{1, 10, 11, 12, 13}));
    QCOMPARE(sentBytes(*m_sent),
             (QByteArrayList{dataAck(1, 10, 1), dataAck(1, 11, 1), dataAck(1, 12, 1), dataAck(1, 13, 1)}));
    QCOMPARE(EL_EventLogDBbase::instance()->latestCurrSeqNo(), EventLog::SeqNum_t(13));
}

// An event the log refuses in the middle of a read costs the others
// nothing: they are stored and acknowledged, it is not.
void tst_EventLogClient::refusedEventOfAReadLeavesTheOthers()
{
    acknowledgeFromNowOn();
    QSqlQuery trigger;
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EventLog WHEN NEW.seqNo = 11 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    client()->ReceivedPackets(readsOf(QStringLiteral("fff"), 10).first());

    QCOMPARE(storedSeqNos(), (QVector<qint64>{1, 10, 12}));
    QCOMPARE(sentBytes(*m_sent), (QByteArrayList{dataAck(1, 10, 1), dataAck(1, 12, 1)}));
    QVERIFY(m_messages->contains(QStringLiteral("!!! Insertion of event log data failed !!!")));
}

// The copy is the connection's, asked for by its configuration: a live
// event launches none.
void tst_EventLogClient::firstLiveEventAsksForNoCopy()
{
    receive(liveEvent(150).packet());

    QCOMPARE(storedSeqNos(), QVector<qint64>{150});
    m_clock->advance(HistoricEventsSynchronizer::StartDelayMs);
    QCoreApplication::processEvents();
    QVERIFY(!HistoricEventsSynchronizer::instance()->isRunning());
    QCOMPARE(sentBytes(*m_sent), QByteArrayList());
}

void tst_EventLogClient::historicClientDataGoesToTheSynchroniser()
{
    enableAcks();
    QSignalSpy historic(eventLog(), &EventLog::HistoricLogClient::historicalDataReceived);
    eventLog()->setClientId(0x22);
    WireEvent event = liveEvent(40);
    event.clientID = 0x22;

    receive(event.packet());

    // Delivered from the event loop, after the packet's handling.
    QCOMPARE(historic.count(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(historic.count(), 1);
    QCOMPARE(historic.at(0).at(0).value<EventLog::EventData>().seqNo, EventLog::SeqNum_t(40));
    const auto data = historic.at(0).at(1).value<QVariant>().value<LkSpeak::SC_ELConstDataPacketPtr>();
    QVERIFY(data);
    QVERIFY(storedSeqNos().isEmpty());
    QCOMPARE(m_sent->count(), 0);

    eventLog()->sendDataAck(QVariant::fromValue(data), sc_LkEventLog::HistoricDataStatus);
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{dataAck(0x22, 40, 0)});

    // Once the client is gone, the same data is a live event.
    eventLog()->clearHistoricClient();
    receive(event.packet());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(historic.count(), 1);
    QCOMPARE(storedSeqNos(), QVector<qint64>{40});
    QCOMPARE(sentBytes(*m_sent).last(), dataAck(0x22, 40, 1));
}

void tst_EventLogClient::reSyncRequestStopsAcknowledgements()
{
    enableAcks();
    receive(liveEvent(1).packet());
    QCOMPARE(m_sent->count(), 1);

    eventLog()->requestReSync();
    QVERIFY(!client()->isEventAckEnabled());
    receive(liveEvent(2).packet());
    QCOMPARE(m_sent->count(), 2);

    enableAcks();
    receive(liveEvent(3).packet());
    QCOMPARE(sentBytes(*m_sent).last(), dataAck(1, 3, 1));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{1, 2, 3}));
}

void tst_EventLogClient::replacingTheHistoricClientWarns()
{
    eventLog()->setClientId(4);
    QVERIFY(!m_messages->contains(QStringLiteral("Replacing")));
    eventLog()->setClientId(5);
    QVERIFY(m_messages->contains(QStringLiteral("! Replacing 'historic event log' client ID with a new one")));
    QCOMPARE(eventLog()->historicClientId(), quint16(5));
    eventLog()->clearHistoricClient();
    QVERIFY(!eventLog()->isHistoricClientRegistered());
    QCOMPARE(eventLog()->historicClientId(), quint16(5));
}

void tst_EventLogClient::deRegistrationOnlyWhileRunning()
{
    eventLog()->setClientId(0x55);
    eventLog()->deRegisterHistoricClient();
    QCOMPARE(m_sent->count(), 0);
    QVERIFY(eventLog()->isHistoricClientRegistered());

    HistoricEventsSynchronizer::instance()->launch();
    m_clock->advance(HistoricEventsSynchronizer::StartDelayMs);
    QTRY_VERIFY(HistoricEventsSynchronizer::instance()->isRunning());
    m_sent->clear();

    eventLog()->deRegisterHistoricClient();
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{hex("00000010 00 00 8f 0000 01 0000 01 00 0055")});
    QVERIFY(!eventLog()->isHistoricClientRegistered());
}

// The synchroniser and the client together: a live event starts it, the
// controller accepts the registration, its historic data is stored and
// acknowledged, and the transfer ends with the de-registration.
void tst_EventLogClient::registrationSequence()
{
    enableAcks();
    QSignalSpy finished(HistoricEventsSynchronizer::instance(), &HistoricEventsSynchronizer::finished);
    receive(liveEvent(30).packet());
    startFetch();
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteringState"));
    m_sent->clear();

    receive(controllerAck(0x55, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteredState"));
    QCOMPARE(eventLog()->historicClientId(), quint16(0x55));
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{withLength(replyHeader(0x01) + hex("0055 0000 00 01"))});

    // The controller's log: 28 and 29, then the live event 30.
    for (quint16 seqNo : {28, 29, 30}) {
        WireEvent historic = liveEvent(seqNo);
        historic.clientID = 0x55;
        receive(historic.packet());
    }
    QTRY_COMPARE(sentBytes(*m_sent).mid(1),
                 (QByteArrayList{dataAck(0x55, 28, 0), dataAck(0x55, 29, 0), dataAck(0x55, 30, 0)}));
    // The copy is stored once it is complete.
    QCOMPARE(storedSeqNos(), QVector<qint64>{30});

    receive(controllerAck(0x55, 12));
    QCOMPARE(sentBytes(*m_sent).last(), hex("00000010 00 00 8f 0000 01 0000 01 00 0055"));
    QVERIFY(!eventLog()->isHistoricClientRegistered());
    receive(controllerAck(0x55, SC_EventLogAckPacket::DeRegistrationConfirmed));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(storedSeqNos(), (QVector<qint64>{28, 29, 30}));
    // Each answer was one the run waited for.
    QVERIFY(!m_messages->contains(QStringLiteral("Bad EventLog Ack")));
}

// A re-fetch of the controller's log is taken a slice at a time: a fire
// that the link hands over while its data waits is stored and shown before
// the next historic event, every event acknowledged once, each kind in the
// order it came. The copy's events wait for its end, every one handed on in
// its place; once it is complete, its event numbered as the fire (from
// before the controller's numbers wrapped) never takes the live fire's
// place in the log. An older fire of the copy under the fire's number
// stands beside it.
void tst_EventLogClient::fireGoesAheadOfTheHistoricDataWaiting_data()
{
    QTest::addColumn<int>("fireSeqNo");
    QTest::addColumn<bool>("olderFire");
    QTest::newRow("a new number") << 5001 << false;
    QTest::newRow("the number of an older event waiting") << 250 << false;
    QTest::newRow("the number of an older fire waiting") << 250 << true;
}

void tst_EventLogClient::fireGoesAheadOfTheHistoricDataWaiting()
{
    QFETCH(int, fireSeqNo);
    QFETCH(bool, olderFire);
    constexpr int Historic = 300;
    constexpr int FireAfter = 10;
    enableAcks();
    registerHistoricClient(0x55);
    FakeTransport transport;
    SC_LinkLayer link(&transport);
    client()->connectLinkLayer(&link);
    SC_SyncDispatchRows::addToDispatchTable();
    QStringList order;
    const FireShown shown([&order] { order << QStringLiteral("fire shown"); });
    connect(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::updatedFires, this,
            [&order] { order << QStringLiteral("fire stored"); });
    WireEvent fire = liveEvent(quint16(fireSeqNo));
    fire.eventCat = EventLog::CategoryFire;
    ++fire.timeAndDate;
    // The controller's newest: the copy, taken before it, has no twin of it.
    fire.totalNoEvents = quint16(fire.eventPosTotal + 1);
    const QVector<SyncPacket> fireRead{{SyncClient::LkSpeakChannel, fire.packet()},
                                       {SyncClient::LkSpeakChannel, supportPacket(hex("05 0001 00 00"), false)}};
    connect(eventLog(), &EventLog::HistoricLogClient::historicalDataReceived, this,
            [&](const EventLog::EventData &record) {
                order << QStringLiteral("historic %1").arg(record.seqNo);
                if (record.seqNo != FireAfter)
                    return;
                // What the link thread does as it hands the fire's read over.
                link.receiveBacklog()->highPriorityHandedOver(SC_ReceiveQueue::highPriorityStatusesIn(fireRead));
                QMetaObject::invokeMethod(
                    client(), [fireRead] { client()->ReceivedPackets(fireRead); }, Qt::QueuedConnection);
            });
    m_sent->clear();

    QVector<SyncPacket> copied = historicRead(0x55, Historic);
    if (olderFire) {
        WireEvent older = liveEvent(quint16(fireSeqNo));
        older.clientID = 0x55;
        older.eventCat = EventLog::CategoryFire;
        older.pointNum = 2;
        older.timeAndDate -= 100000;
        copied[fireSeqNo - 1] = SyncPacket{SyncClient::LkSpeakChannel, older.packet()};
    }
    client()->ReceivedPackets(copied);
    QStringList expected;
    QByteArrayList acks;
    for (int seqNo = 1; seqNo <= Historic; ++seqNo) {
        expected << QStringLiteral("historic %1").arg(seqNo);
        acks << dataAck(0x55, quint16(seqNo), sc_LkEventLog::HistoricDataStatus);
        if (seqNo == FireAfter) {
            expected << QStringLiteral("fire stored") << QStringLiteral("fire shown");
            acks << dataAck(1, quint16(fireSeqNo), sc_LkEventLog::LiveDataStatus);
        }
    }
    QTRY_COMPARE(m_sent->count(), acks.size());

    QCOMPARE(order, expected);
    QCOMPARE(sentBytes(*m_sent), acks);
    QCOMPARE(storedSeqNos(), (QVector<qint64>{qMin(fireSeqNo, 5000), qMax(fireSeqNo, 5000)}));
    QCOMPARE(storedValue("eventCat", fireSeqNo), qint64(EventLog::CategoryFire));
    QCOMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteredState"));

    receive(controllerAck(0x55, SC_EventLogAckPacket::TransferComplete));
    receive(controllerAck(0x55, SC_EventLogAckPacket::DeRegistrationConfirmed));
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("FinishedState"));
    QVERIFY(storedSeqNos().contains(fireSeqNo));
    QCOMPARE(storedValue("eventCat", fireSeqNo), qint64(EventLog::CategoryFire));
    QCOMPARE(EL_EventLogDBbase::instance()->windowFires().size(), olderFire ? 2 : 1);
}

// The controller sends fire 290 again while the copy's own 290 waits to be
// handed on: sent again, or from behind its newest event, or with events
// after it to an engine that had none of them, the live fire is no newer
// than its historic twin, which the copy keeps in its place. The complete
// copy names the fire once, or not at all when a reset of the copy ended it.
void tst_EventLogClient::fireSentAgainLeavesItsHistoricTwinToTheCopy_data()
{
    QTest::addColumn<QVector<int>>("liveBefore");
    QTest::addColumn<int>("resetAt");
    QTest::addColumn<QVector<int>>("fires");
    QTest::newRow("from behind the newest") << QVector<int>{300} << 0 << QVector<int>{290};
    QTest::newRow("sent again") << QVector<int>{290, 300} << 0 << QVector<int>{290};
    QTest::newRow("sent again, a reset after it") << QVector<int>{290, 300} << 295 << QVector<int>{};
    QTest::newRow("with events after it, a reset after it") << QVector<int>{5} << 295 << QVector<int>{};
}

void tst_EventLogClient::fireSentAgainLeavesItsHistoricTwinToTheCopy()
{
    QFETCH(QVector<int>, liveBefore);
    QFETCH(int, resetAt);
    QFETCH(QVector<int>, fires);
    constexpr int Logged = 300;
    constexpr int Fire = 290;
    // As the controller's log of 300 events numbers them.
    const auto logged = [resetAt](int seqNo, quint16 clientId) {
        WireEvent event = liveEvent(quint16(seqNo));
        event.clientID = clientId;
        event.totalNoEvents = Logged;
        event.eventPosTotal = quint16(seqNo - 1);
        event.eventCat = seqNo == Fire ? EventLog::CategoryFire : EventLog::CategoryFault;
        if (seqNo == resetAt) {
            const TeskGlobalConfig *config = TeskGlobalConfig::instance();
            event.node = config->getPanelNumber();
            event.eventCode = config->getResetEventCode1();
        }
        return SyncPacket{SyncClient::LkSpeakChannel, event.packet()};
    };
    enableAcks();
    for (const int seqNo : liveBefore)
        client()->ReceivedPacket(logged(seqNo, 1));
    startFetch();
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteringState"));
    receive(controllerAck(0x55, SC_EventLogAckPacket::RegistrationAccepted));
    const QVector<SyncPacket> resent{logged(Fire, 1)};
    connect(eventLog(), &EventLog::HistoricLogClient::historicalDataReceived, this,
            [&](const EventLog::EventData &record) {
                if (record.seqNo == 10)
                    QMetaObject::invokeMethod(
                        client(), [resent] { client()->ReceivedPackets(resent); }, Qt::QueuedConnection);
            });
    QVector<SyncPacket> copy;
    for (int seqNo = 1; seqNo <= Logged; ++seqNo)
        copy << logged(seqNo, 0x55);
    client()->ReceivedPackets(copy);
    receive(controllerAck(0x55, SC_EventLogAckPacket::TransferComplete));
    receive(controllerAck(0x55, SC_EventLogAckPacket::DeRegistrationConfirmed));
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("FinishedState"));

    QVector<int> named;
    for (const EventLog::WindowEvent &fire : EL_EventLogDBbase::instance()->windowFires())
        named << fire.seqNo;
    QCOMPARE(named, fires);
    QCOMPARE(storedValue("eventCat", Fire), qint64(EventLog::CategoryFire));
}

// A controller that wants no acknowledgements ends the transfer right after
// its last data: the end reaches the synchroniser after the data before it,
// so the whole transfer is stored before the synchroniser de-registers.
void tst_EventLogClient::endOfTransferFollowsTheHistoricDataBeforeIt()
{
    constexpr int Historic = 200;
    registerHistoricClient(0x55);
    QVector<SyncPacket> read = historicRead(0x55, Historic);
    read << SyncPacket{SyncClient::LkSpeakChannel, controllerAck(0x55, SC_EventLogAckPacket::TransferComplete)};
    m_sent->clear();

    client()->ReceivedPackets(read);
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("DeRegisteringState"));
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{hex("00000010 00 00 8f 0000 01 0000 01 00 0055")});

    // Complete, the copy is the controller's log: these 200 events.
    receive(controllerAck(0x55, SC_EventLogAckPacket::DeRegistrationConfirmed));
    QCOMPARE(storedSeqNos().size(), Historic);
}

// A read the link hands over while a re-fetch's data waits goes ahead of
// the rest of the slice once the slice has handed on its least: what the
// controller sent since, a fire behind a flood of live events among it,
// does not wait one slice a read. Every event is acknowledged once, each
// kind in the order it came.
void tst_EventLogClient::readGoesAheadOfTheHistoricDataWaiting_data()
{
    using LkSpeak::EventLog::HistoricalDataReceivedEmitter;
    QTest::addColumn<int>("handedOverAfter");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("past the least of a slice") << 20 << 20;
    QTest::newRow("within the least of a slice") << 3 << HistoricalDataReceivedEmitter::LeastSlice;
    QTest::newRow("in a later slice") << HistoricalDataReceivedEmitter::SliceSize + 1
                                      << HistoricalDataReceivedEmitter::SliceSize
                                             + HistoricalDataReceivedEmitter::LeastSlice;
}

void tst_EventLogClient::readGoesAheadOfTheHistoricDataWaiting()
{
    QFETCH(int, handedOverAfter);
    QFETCH(int, storedAfter);
    constexpr int Historic = 300;
    constexpr quint16 LiveSeqNo = 5001;
    enableAcks();
    registerHistoricClient(0x55);
    FakeTransport transport;
    SC_LinkLayer link(&transport);
    client()->connectLinkLayer(&link);
    // What the link thread counts as it hands a read over.
    const std::shared_ptr<SC_ReceiveBacklog> backlog = link.receiveBacklog();
    const auto handOver = [&backlog](const QVector<SyncPacket> &read) {
        for (int i = 0; i < read.size(); ++i)
            backlog->added();
        QMetaObject::invokeMethod(
            client(), [read] { client()->ReceivedPackets(read); }, Qt::QueuedConnection);
    };
    QStringList order;
    connect(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::eventLogUpdated, this,
            [&order] { order << QStringLiteral("live stored"); });
    connect(eventLog(), &EventLog::HistoricLogClient::historicalDataReceived, this,
            [&](const EventLog::EventData &record) {
                order << QStringLiteral("historic %1").arg(record.seqNo);
                if (record.seqNo == handedOverAfter)
                    handOver({{SyncClient::LkSpeakChannel, liveEvent(LiveSeqNo).packet()}});
            });
    m_sent->clear();

    handOver(historicRead(0x55, Historic));
    QStringList expected;
    QByteArrayList acks;
    for (int seqNo = 1; seqNo <= Historic; ++seqNo) {
        expected << QStringLiteral("historic %1").arg(seqNo);
        acks << dataAck(0x55, quint16(seqNo), sc_LkEventLog::HistoricDataStatus);
        if (seqNo == storedAfter) {
            expected << QStringLiteral("live stored");
            acks << dataAck(1, LiveSeqNo, sc_LkEventLog::LiveDataStatus);
        }
    }
    QTRY_COMPARE(m_sent->count(), acks.size());

    QCOMPARE(order, expected);
    QCOMPARE(sentBytes(*m_sent), acks);
    QVERIFY(!backlog->isReadWaiting());
    QCOMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteredState"));
}

// The acknowledgements of a slice of historic data reach the link layer in
// one hand-over, not one each.
void tst_EventLogClient::acknowledgementsOfASliceLeaveTogether()
{
    using LkSpeak::EventLog::HistoricalDataReceivedEmitter;
    constexpr int Historic = 200;
    enableAcks();
    registerHistoricClient(0x55);
    FakeTransport transport;
    SC_LinkLayer link(&transport);
    client()->connectLinkLayer(&link);
    QSignalSpy handedOver(client(), &SyncClient::SendPackets);
    m_sent->clear();

    client()->ReceivedPackets(historicRead(0x55, Historic));
    QTRY_COMPARE(m_sent->count(), Historic);

    const int slices =
        (Historic + HistoricalDataReceivedEmitter::SliceSize - 1) / HistoricalDataReceivedEmitter::SliceSize;
    QCOMPARE(handedOver.count(), slices);
    int acknowledged = 0;
    for (const QList<QVariant> &handOver : qAsConst(handedOver))
        acknowledged += handOver.at(0).value<QVector<SyncPacket>>().size();
    QCOMPARE(acknowledged, Historic);
}

void tst_EventLogClient::replacedSynchronizerStarts_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("the controller's clear of the log") << true;
    QTest::newRow("a synchronisation completed during the fetch") << false;
}

// A running fetch is de-registered and a new one registers at once: a clear
// of the log asks the controller for its events again first; a
// synchronisation has asked already. Either way the log keeps its events
// until a complete copy replaces them: the screens keep naming the fires
// that stand. What the controller still had on its way for the given-up
// client is no live event (a reset among it would end the fires that
// stand), until a new connection numbers its clients anew.
void tst_EventLogClient::replacedSynchronizerStarts()
{
    QFETCH(bool, clear);
    enableAcks();
    receive(liveEvent(1).packet());
    HistoricEventsSynchronizer *first = HistoricEventsSynchronizer::instance();
    startFetch();
    QTRY_VERIFY(first->isRunning());
    receive(controllerAck(0x55, SC_EventLogAckPacket::RegistrationAccepted));
    m_sent->clear();

    if (clear)
        client()->clearEventLogAndRequestReSync();
    else
        client()->fetchHistoricEvents();

    const QByteArray deRegistration = hex("00000010 00 00 8f 0000 01 0000 01 00 0055");
    const QByteArray reSyncRequest = hex("00000014 00 00 92 0000 01 0000 94 00 ffff 0000 02 0e");
    QByteArrayList sent{deRegistration};
    if (clear)
        sent << reSyncRequest;
    QCOMPARE(sentBytes(*m_sent), sent);
    WireEvent onItsWay = liveEvent(40);
    onItsWay.clientID = 0x55;
    receive(onItsWay.packet());
    QCOMPARE(sentBytes(*m_sent), sent);
    QCOMPARE(storedSeqNos(), QVector<qint64>{1});
    QCOMPARE(client()->isEventAckEnabled(), !clear);
    HistoricEventsSynchronizer *second = HistoricEventsSynchronizer::instance();
    QCoreApplication::sendPostedEvents();
    // A run that starts at once waits for no time at all.
    m_clock->advance(0);

    QTRY_COMPARE(second->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(sentBytes(*m_sent).size(), sent.size() + 1);
    QCOMPARE(quint8(sentBytes(*m_sent).constLast().at(6)), quint8(142));
    receive(liveEvent(2).packet());
    QCOMPARE(storedSeqNos(), (QVector<qint64>{1, 2}));

    client()->LinkStatus(false, 2);
    client()->LinkStatus(true, 2);
    receive(onItsWay.packet());
    QVERIFY(storedSeqNos().contains(40));
}

void tst_EventLogClient::answerToAGivenUpRegistrationIsDeRegistered_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("the controller's clear of the log") << true;
    QTest::newRow("a synchronisation completed during the fetch") << false;
}

// The fetch is replaced while its registration is still unanswered; the
// controller, busy, answers it after the new run has registered. Its
// answer is the old registration's: the new run does not take it for its
// own (it would acknowledge a client the controller does not stream to),
// the client is de-registered and what comes for it is no live event. The
// next answer is the new run's.
void tst_EventLogClient::answerToAGivenUpRegistrationIsDeRegistered()
{
    QFETCH(bool, clear);
    enableAcks();
    receive(liveEvent(1).packet());
    startFetch();
    QTRY_COMPARE(HistoricEventsSynchronizer::instance()->stateName(), QStringLiteral("RegisteringState"));

    if (clear)
        client()->clearEventLogAndRequestReSync();
    else
        client()->fetchHistoricEvents();
    HistoricEventsSynchronizer *second = HistoricEventsSynchronizer::instance();
    QCoreApplication::sendPostedEvents();
    m_clock->advance(0);
    QTRY_COMPARE(second->stateName(), QStringLiteral("RegisteringState"));
    if (clear)
        enableAcks();
    m_sent->clear();

    receive(controllerAck(0x101, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(second->stateName(), QStringLiteral("RegisteringState"));
    QVERIFY(!eventLog()->isHistoricClientRegistered());
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{hex("00000010 00 00 8f 0000 01 0000 01 00 0101")});
    WireEvent onItsWay = liveEvent(40);
    onItsWay.clientID = 0x101;
    receive(onItsWay.packet());
    QCoreApplication::sendPostedEvents();
    QVERIFY(!storedSeqNos().contains(40));
    QCOMPARE(m_sent->count(), 1);

    receive(controllerAck(0x102, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(second->stateName(), QStringLiteral("RegisteredState"));
    QCOMPARE(eventLog()->historicClientId(), quint16(0x102));
    QCOMPARE(sentBytes(*m_sent).constLast(), withLength(replyHeader(0x01) + hex("0102 0000 00 01")));
    // Its confirmation is nothing the run waits for.
    receive(controllerAck(0x101, SC_EventLogAckPacket::DeRegistrationConfirmed));
    QCOMPARE(second->stateName(), QStringLiteral("RegisteredState"));
}

// A run that waited a minute for its registration's answer registers
// again 30 s later; the late answer to the first is de-registered, and the
// run takes the answer to the second.
void tst_EventLogClient::answerToATimedOutRegistrationIsDeRegistered()
{
    receive(liveEvent(1).packet());
    HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::instance();
    startFetch();
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("RegisteringState"));
    m_clock->advance(HistoricEventsSynchronizer::SupervisionMs);
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("TimeoutErrorState"));
    m_sent->clear();

    receive(controllerAck(0x101, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{hex("00000010 00 00 8f 0000 01 0000 01 00 0101")});
    QCOMPARE(synchronizer->stateName(), QStringLiteral("TimeoutErrorState"));

    m_clock->advance(HistoricEventsSynchronizer::RestartDelayMs);
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("RegisteringState"));
    receive(controllerAck(0x102, SC_EventLogAckPacket::RegistrationAccepted));
    QCOMPARE(synchronizer->stateName(), QStringLiteral("RegisteredState"));
    QCOMPARE(eventLog()->historicClientId(), quint16(0x102));
}

// The answers in the order the registrations went, each decided as it is
// handed on: letters 's' a registration sent, 'g' the run gives it up, 'l'
// the connection lost, 'a' an answer arrives, a digit the answer of that
// place among those arrived handed on, its fate noted as 'T' taken, 'D'
// de-registered or 'X' dropped.
void tst_EventLogClient::registrationAnswersInTheirOrder_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("fates");
    QTest::newRow("answered as awaited") << "sa0"
                                         << "T";
    QTest::newRow("an answer awaited by none") << "a0"
                                               << "T";
    QTest::newRow("more answers than registrations") << "saa01"
                                                     << "TT";
    QTest::newRow("replaced before its answer") << "ssaa01"
                                                << "DT";
    QTest::newRow("answer handed on after the replacement") << "sasa01"
                                                            << "DT";
    QTest::newRow("given up") << "sga0"
                              << "D";
    QTest::newRow("given up after it arrived") << "sag0"
                                               << "D";
    QTest::newRow("of a lost connection") << "sal0"
                                          << "X";
    QTest::newRow("a new connection's own") << "salsa01"
                                            << "XT";
}

void tst_EventLogClient::registrationAnswersInTheirOrder()
{
    QFETCH(QString, script);
    RegistrationAnswers answers;
    QVector<std::optional<RegistrationAnswers::Registration>> arrived;
    QString fates;
    for (const QChar step : script) {
        if (step == QLatin1Char('s'))
            answers.sent();
        else if (step == QLatin1Char('g'))
            answers.giveUp();
        else if (step == QLatin1Char('l'))
            answers.connectionLost();
        else if (step == QLatin1Char('a'))
            arrived << answers.arrived();
        else
            fates += QLatin1Char("TDX"[int(answers.fateOf(arrived.at(step.digitValue())))]);
    }
    QTEST(fates, "fates");
}

void tst_EventLogClient::acceptedEvents_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("layout 1") << 1 << hex("01 0c 01 0005 0064");
    QTest::newRow("layout 0, numerical loop 1") << 0 << hex("01 00 01 0005 0064");
}

void tst_EventLogClient::acceptedEvents()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, entry);
    for (quint16 seqNo : {5, 6})
        receive(liveEvent(seqNo).packet());
    m_sent->clear();
    // The accepted event's key, read while the signal runs: it points into
    // the handler's stack.
    QVector<QVector<int>> settled;
    const QObject listening;
    connect(
        EL_EventLogDBbase::instance(), &EL_EventLogDBbase::outstandingEventAccepted, &listening,
        [&settled](const EventLog::EventData *event) {
            settled << QVector<int>{event->node, event->channel, event->channelAddr, event->seqNo, event->eventCode};
        });
    QSignalSpy updated(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::outstandingEventsUpdated);
    QSignalSpy accepted(client()->getLogManagerServices(), &sc_LkLogManagerServices::logEventAccepted);

    // Reference 300; one entry for event 5 and one for a point it does
    // not hold.
    receive(lkPacket(246, hex("01 012c 02") + entry + hex("02 0c 01 0006 0064"), layout));

    QCOMPARE(storedValue("acceptStatus", 5), 1);
    QCOMPARE(storedValue("acceptStatus", 6), 3);
    QCOMPARE(settled.count(), 2);
    QCOMPARE(settled.at(0), (QVector<int>{1, 12, 1, 5, 100}));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(accepted.count(), 1);
    const QByteArray header = layout == 1 ? hex("00000000 e4 07 03 92 0304 32 0102 32 09 00") : replyHeader();
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{withLength(header + hex("012c 0009 03 10"))});
}

void tst_EventLogClient::acceptedEventsWithNoEntries()
{
    QSignalSpy accepted(client()->getLogManagerServices(), &sc_LkLogManagerServices::logEventAccepted);
    receive(lkPacket(246, hex("01 012c 00")));
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(sentBytes(*m_sent), QByteArrayList{withLength(replyHeader() + hex("012c 0009 03 10"))});

    // An entry cut short: nothing is updated, nothing answered.
    receive(lkPacket(246, hex("01 012c 01 01 00 01 0005")));
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_sent->count(), 1);
    QVERIFY(m_messages->contains(QStringLiteral("Truncated events accepted packet dropped")));
}

QTEST_GUILESS_MAIN(tst_EventLogClient)
#include "tst_eventlogclient.moc"
