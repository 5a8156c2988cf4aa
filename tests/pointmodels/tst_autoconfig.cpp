/*
 * Tests the AutoConfig engine as a state machine: controller packets go in one at a time, and its
 * packets, state, signals and result lists are read back. A run goes from startScan() through the
 * acknowledgement and the end of the scan to the read-back, one record per request, and then to
 * commit and closing. Packets are handed straight to the engine's two process methods, one for
 * status replies and one for records, while its own are caught on SyncClient::SendPacket.
 * scanToReadBack() brings the engine to where the first record is due, and many tests start there.
 */
#include "AutoConfigPackets.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SentPackets.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/AutoConfigItem.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

// The auto-configuration exchange on a fake clock: the controller's packets
// are fixtures from node 7, and what the engine sends is read back as
// payloads ("07 02 00 23" a keep-alive with reference 0x23).

namespace {

using namespace AutoConfigPackets;
using Counts = QList<quint16>;

SyncPacket controller(const QByteArray &payload)
{
    return SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)};
}

// The three counts of the latest summary signal, in list order. Without a signal the result is
// empty, so a comparison fails instead of last() being called on an empty spy.
Counts countsOf(const QSignalSpy &summary)
{
    if (summary.isEmpty())
        return {};
    const QList<QVariant> &last = summary.last();
    return {last.at(0).value<quint16>(), last.at(1).value<quint16>(), last.at(2).value<quint16>()};
}

} // namespace

class tst_AutoConfig final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startRequest_data();
    void startRequest();
    void nothingFoundGivesEmptySummary();
    void readBackAsksRecordByRecord();
    void longListReadOnce();
    void eachListEmptyInTurn_data();
    void eachListEmptyInTurn();
    void badRecordsEndTheRun_data();
    void badRecordsEndTheRun();
    void lateRecordAfterReset_data();
    void lateRecordAfterReset();
    void unexpectedStatusRepliesFail_data();
    void unexpectedStatusRepliesFail();
    void statusReplyWhileIdleOnlyReported();
    void commandsCarryTheReferenceLowByte();
    void commitResults_data();
    void commitResults();
    void commitOnlyOnce();
    void closingReplyMakesIdle();
    void tickWhileRunning();
    void tickGivenUpWithoutAcknowledgement();
    void stopBeforeAnyPacketSendsNothing();
    void shortStatusReplyChangesNothing();
    void resultListsStayConsistent();
    void itemTexts_data();
    void itemTexts();

private:
    void receiveStatus(const QByteArray &payload);
    void receiveRecord(const QByteArray &payload);
    // Start, acknowledgement and a scan that found something.
    void scanToReadBack();
    // Gives every payload since m_sent was last cleared, so a test that compares exact lists first
    // clears away the packets of its preparation.
    QByteArrayList sent() const { return lkSpeakPayloadsHex(*m_sent); }

    // Held by pointer so that init() and cleanup() decide the order in which these are made and
    // destroyed, anew for each case.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<QSignalSpy> m_sent;
    std::unique_ptr<AutoConfig> m_engine;
    std::unique_ptr<QSignalSpy> m_errors;
    std::unique_ptr<QSignalSpy> m_summary;
    std::unique_ptr<MessageCapture> m_messages;
};

void tst_AutoConfig::init()
{
    // Made first and dropped last, so it also hears warnings that come while the rest is set up or
    // taken down.
    m_messages = std::make_unique<MessageCapture>();
    m_clock = std::make_unique<FakeClock>();
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    TeskGlobalConfig::instance()->setLogicalZones(false);
    // The spy has to be new for each case, as cleanup() destroys the SyncClient instance it is
    // attached to.
    m_sent = std::make_unique<QSignalSpy>(SyncClient::instance(), &SyncClient::SendPacket);
    // Comes after the clock, since the engine's ticks have to run on fake time.
    m_engine = std::make_unique<AutoConfig>();
    m_errors = std::make_unique<QSignalSpy>(m_engine.get(), &AutoConfig::error);
    m_summary = std::make_unique<QSignalSpy>(m_engine.get(), &AutoConfig::summary);
}

void tst_AutoConfig::cleanup()
{
    // Takes down what init() built in reverse: the spies before the object they watch, the engine
    // before the client, and the clock after both.
    m_summary.reset();
    m_errors.reset();
    m_engine.reset();
    m_sent.reset();
    SyncClient::destroyInstance();
    m_clock.reset();
    m_messages.reset();
}

void tst_AutoConfig::receiveStatus(const QByteArray &payload)
{
    SyncPacket packet = controller(payload);
    m_engine->processAutoconfigurationPacket(packet);
}

void tst_AutoConfig::receiveRecord(const QByteArray &payload)
{
    SyncPacket packet = controller(payload);
    m_engine->processLoopInterrogationResultsRecord(packet);
}

void tst_AutoConfig::scanToReadBack()
{
    m_engine->startScan(3, 2, 12, true);
    receiveStatus(statusReply(0, 1, 1));
    // The end of the scan makes the engine ask for record 0 of list 0. That request is cleared
    // here, so the first one a test sees is the one that follows its own first record.
    receiveStatus(statusReply(1, 0, 1));
    m_sent->clear();
}

void tst_AutoConfig::startRequest_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QByteArray>("expected");
    // The last byte is the merge flag turned round: 01 overwrites, 00 merges. The 0c is the 12
    // passed to startScan().
    QTest::newRow("overwrite") << false << QByteArray("07 00 02 0c 01");
    QTest::newRow("merge") << true << QByteArray("07 00 02 0c 00");
}

void tst_AutoConfig::startRequest()
{
    QFETCH(bool, merge);
    QFETCH(QByteArray, expected);
    m_engine->startScan(3, 2, 12, merge);
    QCOMPARE(sent(), QByteArrayList{expected});
    // The panel is not part of the payload; it stands at byte 4 of the whole packet.
    QCOMPARE(quint8(lkSpeakSent(*m_sent).first().at(4)), quint8(3));
    QCOMPARE(m_engine->state(), int(AutoConfig::StartSent));
    QCOMPARE(m_engine->panel(), quint8(3));
}

void tst_AutoConfig::nothingFoundGivesEmptySummary()
{
    m_engine->startScan(3, 2, 12, false);
    receiveStatus(statusReply(0, 1, 1));
    QCOMPARE(m_engine->state(), int(AutoConfig::Scanning));
    // With the fourth argument set, unlike in scanToReadBack(), the scan has found nothing. The
    // engine skips the read-back: the summary comes at once, and the start request stays the only
    // packet.
    receiveStatus(statusReply(1, 0, 1, true));
    QCOMPARE(countsOf(*m_summary), (Counts{0, 0, 0}));
    QCOMPARE(sent().size(), 1);
    QVERIFY(!m_engine->hasResults());
    QVERIFY(m_errors->isEmpty());
}

void tst_AutoConfig::readBackAsksRecordByRecord()
{
    scanToReadBack();
    // The fourth argument is the number of the last record, so 0, 1 and 2 make up list 0. Records
    // 0 and 1 each bring a request for the next number, record 2 the request for list 1.
    for (int number = 0; number <= 2; ++number)
        receiveRecord(record(0, 0, quint16(number), 2, quint8(10 + number)));
    // Kind 3 ends a list that has no records: list 1 counts 0 and the engine asks for list 2. The
    // summary has to wait until that one is read too.
    receiveRecord(record(3, 1, 0, 0));
    QVERIFY(m_summary->isEmpty());
    receiveRecord(record(0, 2, 0, 0));
    QCOMPARE(sent(), (QByteArrayList{request(0, 1), request(0, 2), request(1, 0), request(2, 0)}));
    QCOMPARE(m_summary->size(), 1);
    QCOMPARE(countsOf(*m_summary), (Counts{3, 0, 1}));
    QVERIFY(m_engine->hasResults());
    QCOMPARE(m_engine->results(AutoConfig::KnownIssues)->item(2)->data(AutoConfigItem::IssueRole).toString(),
             QStringLiteral("_MULTIPLE_DEVICES_AT_ADDRESS_STATUSINFO"));
    // Rows keep the order of the records, so row 2 is record 2 with the address 10 + 2.
    QCOMPARE(static_cast<AutoConfigItem *>(m_engine->results(AutoConfig::KnownIssues)->item(2))->device().address,
             quint8(12));
    QVERIFY(m_errors->isEmpty());
}

// Record numbers past 255 go on counting, and the list ends at its end
// value, not at a low byte that happens to match.
void tst_AutoConfig::longListReadOnce()
{
    // 300 records need more than a byte: the last number, 299, has the low byte 43, so a list
    // compared by low bytes alone would end at record 43.
    constexpr int Records = 300;
    scanToReadBack();
    for (int number = 0; number < Records; ++number)
        receiveRecord(record(0, 0, quint16(number), Records - 1));
    receiveRecord(record(3, 1, 0, 0));
    receiveRecord(record(3, 2, 0, 0));
    QCOMPARE(m_engine->results(AutoConfig::KnownIssues)->rowCount(), Records);
    QCOMPARE(countsOf(*m_summary), (Counts{Records, 0, 0}));
    const QByteArrayList requests = sent();
    // Records 1 to 299 take 299 requests, and lists 1 and 2 one each, which makes 301. The request
    // at index i asks for record i + 1, hence 256 at index 255.
    QCOMPARE(requests.size(), Records + 1);
    QCOMPARE(requests.at(255), request(0, 256));
    QCOMPARE(requests.at(Records - 2), request(0, Records - 1));
    QCOMPARE(requests.last(), request(2, 0));
    QVERIFY(m_errors->isEmpty());
}

void tst_AutoConfig::eachListEmptyInTurn_data()
{
    QTest::addColumn<int>("emptied");
    QTest::addColumn<bool>("withDeviceBytes");
    for (int list = 0; list < AutoConfig::ListCount; ++list) {
        for (bool withDeviceBytes : {false, true}) {
            const QByteArray name = "list " + QByteArray::number(list)
                                    + (withDeviceBytes ? " ended with device bytes" : " ended without device bytes");
            QTest::newRow(name.constData()) << list << withDeviceBytes;
        }
    }
}

// The end-of-list record moves on to the next list whether or not the
// controller fills the device bytes it does not need.
void tst_AutoConfig::eachListEmptyInTurn()
{
    QFETCH(int, emptied);
    QFETCH(bool, withDeviceBytes);
    scanToReadBack();
    Counts expected;
    QByteArrayList requests;
    for (int list = 0; list < AutoConfig::ListCount; ++list) {
        // With list 1 emptied, the requests are (0, 1), (1, 0), (2, 0), (2, 1) and the counts 2,
        // 0, 2: an empty list takes no request beyond the one for its record 0.
        if (list == emptied) {
            receiveRecord(withDeviceBytes ? record(3, quint8(list), 0, 0) : emptyList(quint8(list)));
            expected << 0;
        } else {
            receiveRecord(record(0, quint8(list), 0, 1));
            receiveRecord(record(0, quint8(list), 1, 1));
            requests << request(list, 1);
            expected << 2;
        }
        // Nothing is asked after the last list; the engine sends the summary and goes to Results
        // instead.
        if (list + 1 < AutoConfig::ListCount)
            requests << request(list + 1, 0);
    }
    QCOMPARE(sent(), requests);
    QCOMPARE(m_summary->size(), 1);
    QCOMPARE(countsOf(*m_summary), expected);
    QVERIFY(m_errors->isEmpty());
    QCOMPARE(m_engine->state(), int(AutoConfig::Results));
}

void tst_AutoConfig::badRecordsEndTheRun_data()
{
    QTest::addColumn<bool>("firstRecord");
    QTest::addColumn<QByteArray>("bad");
    // In the first three cases record 0 has been taken, so number 1 of list 0 is due. Two of them
    // have the right list but number 0 or 2, the third has number 1 but the wrong list.
    QTest::newRow("the same record again") << true << record(0, 0, 0, 5);
    QTest::newRow("a record skipped") << true << record(0, 0, 2, 5);
    QTest::newRow("another list's record") << true << record(0, 1, 1, 5);
    // From here on the bad record is the first of the read-back, when number 0 of list 0 is due.
    QTest::newRow("a list that does not exist") << false << record(0, 3, 0, 0);
    QTest::newRow("an empty list that does not exist") << false << record(3, 3, 0, 0);
    QTest::newRow("a record of an unknown kind") << false << record(1, 0, 0, 0);
    QTest::newRow("a failure record without device bytes") << false << recordHead(1, 0);
    QTest::newRow("a device record without its device") << false << recordHead(0, 0);
    QTest::newRow("a record cut inside its list's end") << false << emptyList(0).left(6);
}

// Nothing of the bad record is stored; the controller hears the abort.
void tst_AutoConfig::badRecordsEndTheRun()
{
    QFETCH(bool, firstRecord);
    QFETCH(QByteArray, bad);
    scanToReadBack();
    if (firstRecord)
        receiveRecord(record(0, 0, 0, 5));
    // Drops the request for record 1 that the good record brought, which leaves the abort as the
    // only packet to compare.
    m_sent->clear();
    receiveRecord(bad);
    QCOMPARE(sent(), QByteArrayList{command(3)});
    QCOMPARE(m_errors->size(), 1);
    QVERIFY(m_engine->isIdle());
    QVERIFY(m_summary->isEmpty());
    // A row stored before the failure stays in its list; the abort does not clear it.
    QCOMPARE(m_engine->results(AutoConfig::KnownIssues)->rowCount(), firstRecord ? 1 : 0);
    QCOMPARE(m_engine->results(AutoConfig::Unconfigured)->rowCount(), 0);
    QCOMPARE(m_engine->results(AutoConfig::Configured)->rowCount(), 0);
    // The lists are numbered 0 to 2, and the index after them gives a null pointer.
    QVERIFY(!m_engine->results(3));
}

void tst_AutoConfig::lateRecordAfterReset_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("errors");
    QTest::newRow("100 ms after") << 100 << 0;
    // These two rows pin the edge: up to 249 ms after reset() a late record is dropped silently,
    // and from exactly 250 ms on it raises an error.
    QTest::newRow("249 ms after") << 249 << 0;
    QTest::newRow("250 ms after") << 250 << 1;
    QTest::newRow("1 s after") << 1000 << 1;
}

void tst_AutoConfig::lateRecordAfterReset()
{
    QFETCH(int, delay);
    QFETCH(int, errors);
    scanToReadBack();
    m_engine->reset();
    m_sent->clear();
    m_clock->advance(delay);
    // Whatever the delay, the record is neither stored nor answered with a second abort; the one
    // from reset() was cleared above.
    receiveRecord(record(0, 0, 0, 3));
    QCOMPARE(m_errors->size(), errors);
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_engine->results(AutoConfig::KnownIssues)->rowCount(), 0);
}

void tst_AutoConfig::unexpectedStatusRepliesFail_data()
{
    QTest::addColumn<QByteArray>("reply");
    // While the start waits, statusReply(0, 1, 1) is the reply that moves the engine on. The first
    // case differs from it by its result 0, the last by its operation 5, and the middle one is a
    // valid scan end that comes too early.
    QTest::newRow("start refused") << statusReply(0, 1, 0);
    QTest::newRow("scan end before the acknowledgement") << statusReply(1, 0, 1);
    QTest::newRow("unknown operation") << statusReply(5, 1, 1);
}

void tst_AutoConfig::unexpectedStatusRepliesFail()
{
    QFETCH(QByteArray, reply);
    m_engine->startScan(3, 2, 12, false);
    m_sent->clear();
    receiveStatus(reply);
    QCOMPARE(sent(), QByteArrayList{command(3)});
    QCOMPARE(m_errors->size(), 1);
    QVERIFY(m_engine->isIdle());
}

void tst_AutoConfig::statusReplyWhileIdleOnlyReported()
{
    // The reply that acknowledges a start is an error without one. No abort goes out, as there is
    // no run to end.
    receiveStatus(statusReply(0, 1, 1));
    QCOMPARE(m_errors->size(), 1);
    QVERIFY(sent().isEmpty());
    QVERIFY(m_engine->isIdle());
}

void tst_AutoConfig::commandsCarryTheReferenceLowByte()
{
    m_engine->startScan(3, 2, 12, false);
    // The reference arrives with the acknowledgement, and later commands repeat only its low byte:
    // 0x0123 becomes 23.
    receiveStatus(statusReply(0, 1, 1, false, 0x0123));
    m_engine->reset();
    QCOMPARE(sent().last(), QByteArray("07 03 00 23"));
    // The second run has to take the reference of its own acknowledgement, ending in 34, and not
    // keep the 23 of the first.
    m_engine->startScan(3, 2, 12, false);
    receiveStatus(statusReply(0, 1, 1, false, 0x1234));
    m_clock->advance(AutoConfig::TickIntervalMs);
    QCOMPARE(sent().last(), QByteArray("07 02 00 34"));
}

void tst_AutoConfig::commitResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("restart");
    // The restart column is the argument expected in commitResult, or -1 when no signal may come.
    // Only result 2 asks for a restart; 0 and 1 count as applied without one.
    QTest::newRow("applied, restart") << 2 << 1;
    QTest::newRow("applied") << 0 << 0;
    QTest::newRow("applied, result 1") << 1 << 0;
    QTest::newRow("result 3") << 3 << -1;
}

void tst_AutoConfig::commitResults()
{
    QFETCH(int, result);
    QFETCH(int, restart);
    QSignalSpy committed(m_engine.get(), &AutoConfig::commitResult);
    scanToReadBack();
    // One record and two empty lists complete the read-back, which brings the engine to Results,
    // ready for commit().
    receiveRecord(record(0, 0, 0, 0));
    receiveRecord(record(3, 1, 0, 0));
    receiveRecord(record(3, 2, 0, 0));
    m_sent->clear();
    m_engine->commit();
    QCOMPARE(m_engine->state(), int(AutoConfig::CommitSent));
    receiveStatus(statusReply(0, 0, quint8(result)));
    // An unknown result ends like other failures: the abort, command 3, follows the commit,
    // command 4. After an applied result the closing command 5 follows instead, and the engine
    // waits in Closing.
    if (restart < 0) {
        QVERIFY(committed.isEmpty());
        QCOMPARE(m_errors->size(), 1);
        QCOMPARE(sent(), (QByteArrayList{command(4), command(3)}));
        QVERIFY(m_engine->isIdle());
        return;
    }
    QCOMPARE(committed.size(), 1);
    QCOMPARE(committed.first().first().toBool(), restart == 1);
    QCOMPARE(sent(), (QByteArrayList{command(4), command(5)}));
    QCOMPARE(m_engine->state(), int(AutoConfig::Closing));
    QVERIFY(m_errors->isEmpty());
}

void tst_AutoConfig::commitOnlyOnce()
{
    scanToReadBack();
    receiveRecord(record(0, 0, 0, 0));
    receiveRecord(record(3, 1, 0, 0));
    receiveRecord(record(3, 2, 0, 0));
    m_sent->clear();
    m_engine->commit();
    // The first call has moved the engine to CommitSent, where another commit is ignored, so the
    // controller is told to apply the results once.
    m_engine->commit();
    QCOMPARE(sent(), QByteArrayList{command(4)});
    receiveStatus(statusReply(0, 0, 0));
    m_sent->clear();
    // Closing refuses a commit as well, even though the result lists still hold their rows.
    m_engine->commit();
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_engine->state(), int(AutoConfig::Closing));
}

void tst_AutoConfig::closingReplyMakesIdle()
{
    scanToReadBack();
    receiveRecord(record(3, 0, 0, 0));
    receiveRecord(record(3, 1, 0, 0));
    receiveRecord(record(3, 2, 0, 0));
    m_engine->commit();
    receiveStatus(statusReply(0, 0, 1));
    m_sent->clear();
    // The same bytes mean something else by now: the first reply answered the commit and led to
    // Closing, this one answers the closing command and ends the run.
    receiveStatus(statusReply(0, 0, 1));
    QVERIFY(m_engine->isIdle());
    QVERIFY(m_errors->isEmpty());
    QVERIFY(sent().isEmpty());
    // The results survive for the screens until the next start.
    m_engine->reset();
    // The engine is idle, yet reset() still sends command 3 here; in
    // stopBeforeAnyPacketSendsNothing(), where no controller packet has come in, it sends nothing.
    QCOMPARE(sent(), QByteArrayList{command(3)});
}

void tst_AutoConfig::tickWhileRunning()
{
    m_engine->startScan(3, 2, 12, false);
    receiveStatus(statusReply(0, 1, 1));
    m_sent->clear();
    // One millisecond short and then the last one, which pins the first keep-alive to exactly
    // TickIntervalMs.
    m_clock->advance(AutoConfig::TickIntervalMs - 1);
    QVERIFY(sent().isEmpty());
    m_clock->advance(1);
    QCOMPARE(sent(), QByteArrayList{command(2)});
    receiveStatus(statusReply(1, 0, 1));
    m_clock->advance(AutoConfig::TickIntervalMs);
    // The request in the middle comes from the end of the scan, not from the clock. The second
    // keep-alive shows that the ticking goes on into the read-back.
    QCOMPARE(sent(), (QByteArrayList{command(2), request(0, 0), command(2)}));
    QCOMPARE(lkSpeakSent(*m_sent).first().at(12), char(0x32));
}

void tst_AutoConfig::tickGivenUpWithoutAcknowledgement()
{
    m_engine->startScan(3, 2, 12, false);
    m_sent->clear();
    // This tick falls due while the start is unanswered. It sends nothing and ends the ticking:
    // the acknowledgement still leads to Scanning, but three more intervals bring no keep-alive.
    m_clock->advance(AutoConfig::TickIntervalMs);
    receiveStatus(statusReply(0, 1, 1));
    m_clock->advance(3 * AutoConfig::TickIntervalMs);
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_engine->state(), int(AutoConfig::Scanning));
}

void tst_AutoConfig::stopBeforeAnyPacketSendsNothing()
{
    m_engine->startScan(3, 2, 12, false);
    m_sent->clear();
    // The controller has not answered yet, so no reference has arrived for an abort to carry; the
    // engine just goes idle.
    m_engine->reset();
    QVERIFY(sent().isEmpty());
    QVERIFY(m_engine->isIdle());
}

// The start's answer may still come whole: no time-out runs while the
// start waits (the popup's Cancel ends that wait).
void tst_AutoConfig::shortStatusReplyChangesNothing()
{
    m_engine->startScan(3, 2, 12, false);
    m_sent->clear();
    // Cut to fifteen bytes, the reply is dropped with one logged warning. Unlike a wrong but
    // complete reply, it causes neither an error signal nor an abort.
    receiveStatus(statusReply(0, 1, 1).left(15));
    QCOMPARE(m_engine->state(), int(AutoConfig::StartSent));
    QVERIFY(sent().isEmpty());
    QVERIFY(m_errors->isEmpty());
    QCOMPARE(m_messages->warnings().size(), 1);
    receiveStatus(statusReply(0, 1, 1));
    QCOMPARE(m_engine->state(), int(AutoConfig::Scanning));
}

void tst_AutoConfig::resultListsStayConsistent()
{
    // The testers are attached once, before the first run, and check every later change. The
    // engine must therefore keep the same model objects across runs and announce its row changes
    // correctly.
    QAbstractItemModelTester known(m_engine->results(0), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester unconfigured(m_engine->results(1),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester configured(m_engine->results(2), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The second run starts with four rows left in each list. Counts of 4 and not 8 show that a
    // new start clears them.
    for (int run = 0; run < 2; ++run) {
        scanToReadBack();
        for (int list = 0; list < AutoConfig::ListCount; ++list) {
            for (int number = 0; number < 4; ++number)
                receiveRecord(record(0, quint8(list), quint16(number), 3));
        }
        QCOMPARE(countsOf(*m_summary), (Counts{4, 4, 4}));
    }
}

void tst_AutoConfig::itemTexts_data()
{
    QTest::addColumn<int>("issue");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("issueText");
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<QString>("zoneStart");
    // Device type 0x80 and zone 254 are the values shown as a dash, and issue 0 has no text.
    QTest::newRow("no issue, no device, no zone") << 0 << 0x80 << 254 << "" << true << "-";
    // Zone 4 is padded to three digits, and a space follows it.
    QTest::newRow("first issue") << 1 << 5 << 4 << "_UNKNOWN_ERROR_STATUSINFO" << false << "004 ";
    QTest::newRow("last issue") << 11 << 5 << 4 << "_DEVICE_ON_WRONG_LOOP_STATUSINFO" << false << "004 ";
    // Issues 1 and 11 are the ends of the range that has texts; 12, one past it, gives an empty
    // text.
    QTest::newRow("unknown issue") << 12 << 0x80 << 4 << "" << true << "004 ";
}

// The row a device record makes: its zone and device type as the scan
// found them, and the text of its issue.
void tst_AutoConfig::itemTexts()
{
    QFETCH(int, issue);
    QFETCH(int, deviceType);
    QFETCH(int, zone);
    QFETCH(QString, issueText);
    QFETCH(bool, noDevice);
    QFETCH(QString, zoneStart);
    scanToReadBack();
    // Number 0 with last number 0 makes this the only record of list 0, so its item is row 0. The
    // 7 is the address.
    receiveRecord(record(0, 0, 0, 0, 7, quint8(issue), quint8(deviceType), quint8(zone)));
    const QStandardItem *item = m_engine->results(AutoConfig::KnownIssues)->item(0);
    QVERIFY(item);
    QCOMPARE(item->data(AutoConfigItem::IssueRole).toString(), issueText);
    // Compared as a yes or no, since only the dash is expected exactly; the text shown for device
    // type 5 is left open.
    QCOMPARE(item->data(AutoConfigItem::DeviceRole).toString() == QLatin1String("-"), noDevice);
    // Only the start of the zone text is checked, and a failure prints the whole text.
    QVERIFY2(item->data(AutoConfigItem::ZoneTextRole).toString().startsWith(zoneStart),
             qPrintable(item->data(AutoConfigItem::ZoneTextRole).toString()));
    QVERIFY(!item->data(AutoConfigItem::PrintableAddressRole).toString().isEmpty());
    QVERIFY(!item->isEditable());
}

QTEST_MAIN(tst_AutoConfig)
#include "tst_autoconfig.moc"
