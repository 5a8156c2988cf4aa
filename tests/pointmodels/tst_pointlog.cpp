/*
 * Follows the point log from the request for a record to the texts on its card. In the fetch tests
 * restart asks for record 0, reply hands an answer to SyncClient as if it had been received, and
 * the log then asks for the next record, starts over or stops; m_sent keeps the packets that went
 * out. The card tests skip the fetch and build a PointLogModelItem from a record made by details.
 * The objects behind this are singletons, so init prepares them before each row and cleanup
 * destroys them.
 */
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "ScriptedSite.h"
#include "SentPackets.h"
#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/LkPointLogRecords.h"
#include "pointmodels/PointLogModelItem.h"
#include "pointmodels/model.h"

#include <QtTest>

#include <memory>

// The local panel's point log, fetched record by record, and one record's
// card texts. This engine stands on panel 3; replies come from node 7.

namespace {

constexpr quint8 Local = 3;
constexpr quint8 Loop = 2;
constexpr quint8 Device = 17;

// Looked up at each call, because cleanup destroys SyncClient and a kept pointer would not outlive
// the test.
sc_LkPointManagerServices *services()
{
    return SyncClient::instance()->getPointManagerServices();
}

// A reply: the record asked for, the records available, the flag, then
// with bit 0 of the flag panel time 100, loop 2, device 17, zone 5 and the
// twelve record bytes.
void reply(quint8 record, quint8 available, quint8 flag = 1)
{
    QByteArray payload = hex("1c");
    payload.append(char(record)).append(char(available)).append(char(flag));
    // With bit 0 clear the payload ends after the flag. Otherwise 0x64 is time 100 and 0x11 is
    // device 17, so these bytes must agree with Loop and Device, which threeRecordsFetchedInTurn
    // compares.
    if (flag & 1)
        payload += hex("00000064 02 11 05 000003 150001 000000 07000a");
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)});
}

TC::sPointLogRecordDetails_t details(quint8 zone, std::initializer_list<quint8> recordBytes)
{
    TC::sPointLogRecordDetails_t record;
    record.panel = Local;
    // 90061 seconds: one day, one hour, one minute and one second.
    record.time = 86400 + 3600 + 61;
    record.loop = Loop;
    record.point = Device;
    record.details[0] = zone;
    // Index 0 holds the zone, so the record bytes start at 1.
    int byte = 1;
    for (quint8 value : recordBytes)
        record.details[byte++] = value;
    return record;
}

} // namespace

class tst_PointLog final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threeRecordsFetchedInTurn();
    void anotherPanelsReplyIgnored();
    void noRecordsAvailableChangesNothing();
    void changedTotalRestartsFromTheFirst();
    void replyWithoutRecordEndsTheFetch();
    void restartForgetsTheEarlierFetch();

    void values_data();
    void values();
    void stateTexts_data();
    void stateTexts();
    void entryTime();
    void unconfiguredZoneShownAsDash();
    void logicalZoneNumber();

private:
    // The payloads sent so far, oldest first. Clearing m_sent starts the list afresh.
    QByteArrayList requests() const { return lkSpeakPayloadsHex(*m_sent); }

    std::unique_ptr<QSignalSpy> m_sent;
    std::unique_ptr<MessageCapture> m_messages;
};

void tst_PointLog::init()
{
    m_messages = std::make_unique<MessageCapture>();
    ScriptedSite::reset();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPacketHeaderLayout(0);
    config->setNetworkNodeNumber(1);
    config->setConnectionNodeNumber(4);
    config->setPanelNumber(Local);
    config->setLogicalZones(false);
    // The spy is bound to the services of the present SyncClient, so it has to be made anew for
    // each test. Made last, it leaves out whatever the set-up sends.
    m_sent = std::make_unique<QSignalSpy>(services(), &sc_LkPointManagerServices::SendPacket);
}

void tst_PointLog::cleanup()
{
    // The settings file lies in the working folder the other tests of this
    // folder share: none of them may start with this test's logical zones.
    TeskGlobalConfig::instance()->setLogicalZones(false);
    TeskGlobalConfig::instance()->removeConfigFile();
    // Users go before what they use: first the spy on the services, then the log, then the client.
    // The message capture goes last and so still covers the teardown.
    m_sent.reset();
    LkPointLogRecords::destroyInstance();
    SyncClient::destroyInstance();
    m_messages.reset();
}

void tst_PointLog::threeRecordsFetchedInTurn()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    QCOMPARE(log->panel(), Local);
    QSignalSpy complete(log, &LkPointLogRecords::allPointLogRecordsReceived);
    // Each stored record leads to the request for the next one until the total is reached. With 3
    // available, record 2 is the last: the signal comes once and no "1b 03" is sent.
    log->restart();
    QCOMPARE(requests(), QByteArrayList{"1b 00"});
    QCOMPARE(quint8(lkSpeakSent(*m_sent).first().at(4)), Local);
    reply(0, 3);
    reply(1, 3);
    QVERIFY(complete.isEmpty());
    reply(2, 3);
    QCOMPARE(complete.size(), 1);
    QCOMPARE(requests(), (QByteArrayList{"1b 00", "1b 01", "1b 02"}));
    const QVector<TC::sPointLogRecordDetails_t> records = log->records();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(2).loop, int(Loop));
    QCOMPARE(records.at(2).point, int(Device));
    QCOMPARE(records.at(2).details[0], quint8(5));
}

// Another screen asked panel 6; its answer is not this log's.
void tst_PointLog::anotherPanelsReplyIgnored()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    QSignalSpy complete(log, &LkPointLogRecords::allPointLogRecordsReceived);
    log->restart();
    // The payload made by reply names no panel. This later request is what makes the answer count
    // as panel 6's, although the log is waiting for record 0 too.
    services()->sendPointLogRecordRequest(6, 0);
    // Drops the two requests made so far, so that the check below sees just what the reply causes.
    m_sent->clear();
    reply(0, 1);
    QVERIFY(log->records().isEmpty());
    QVERIFY(complete.isEmpty());
    QVERIFY(requests().isEmpty());
}

void tst_PointLog::noRecordsAvailableChangesNothing()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    log->restart();
    reply(0, 2);
    m_sent->clear();
    // A total of 0 is not taken as a changed total: record 0 is kept, nothing is requested, and
    // the fetch stays open, so the next proper reply is still stored.
    reply(1, 0);
    QCOMPARE(log->records().size(), 1);
    QVERIFY(requests().isEmpty());
    reply(1, 2);
    QCOMPARE(log->records().size(), 2);
}

void tst_PointLog::changedTotalRestartsFromTheFirst()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    QSignalSpy complete(log, &LkPointLogRecords::allPointLogRecordsReceived);
    log->restart();
    reply(0, 3);
    // The total goes from 3 to 4 in mid-fetch, so the records held may no longer fit together.
    // They are dropped and record 0 is requested again.
    reply(1, 4);
    QVERIFY(log->records().isEmpty());
    QCOMPARE(requests(), (QByteArrayList{"1b 00", "1b 01", "1b 00"}));
    for (quint8 record = 0; record < 4; ++record)
        reply(record, 4);
    QCOMPARE(log->records().size(), 4);
    // The abandoned first run gave no signal, so the one counted here comes from the second.
    QCOMPARE(complete.size(), 1);
}

void tst_PointLog::replyWithoutRecordEndsTheFetch()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    QSignalSpy complete(log, &LkPointLogRecords::allPointLogRecordsReceived);
    log->restart();
    reply(0, 3);
    // Flag 0 means that no record follows. The log drops record 0, which it already had, asks for
    // nothing more and does not report completion.
    reply(1, 3, 0);
    QVERIFY(log->records().isEmpty());
    QVERIFY(complete.isEmpty());
    QCOMPARE(requests(), (QByteArrayList{"1b 00", "1b 01"}));
}

void tst_PointLog::restartForgetsTheEarlierFetch()
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    log->restart();
    reply(0, 2);
    reply(1, 2);
    log->restart();
    QVERIFY(log->records().isEmpty());
    // The earlier total of 2 must be forgotten as well. Compared with it, the 5 would look like a
    // changed total and cause another restart instead of the request for record 1.
    reply(0, 5);
    QCOMPARE(log->records().size(), 1);
    QCOMPARE(requests().last(), QByteArray("1b 01"));
}

// After two bytes and the state come three groups of three: the value, a byte that is 0 in these
// rows, and the unit. So 7, 0, 10 reads "7 mA". Unit 0 gives a dash whatever the value; a unit
// without a text leaves the number and the blank after it.
void tst_PointLog::values_data()
{
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no units") << QList<int>{0, 0, 5, 21, 0, 0, 22, 0, 0, 23, 0, 0} << QStringList{"-", "-", "-"};
    QTest::newRow("milliamperes") << QList<int>{0, 0, 5, 7, 0, 10, 0, 0, 0, 255, 0, 10}
                                  << QStringList{"7 mA", "-", "255 mA"};
    QTest::newRow("translated units") << QList<int>{0, 0, 5, 21, 0, 1, 40, 0, 8, 3, 0, 5}
                                      << QStringList{"21 _DegC_POINTVALUE", "40 _VOLTS_POINTVALUE",
                                                     "3 _PERCENT_METRE_OBSCURATION_POINTVALUE"};
    QTest::newRow("unit 9 and unknown units: no unit text") << QList<int>{0, 0, 5, 1, 0, 9, 2, 0, 11, 3, 0, 200}
                                                            << QStringList{"1 ", "2 ", "3 "};
}

void tst_PointLog::values()
{
    QFETCH(QList<int>, bytes);
    QFETCH(QStringList, texts);
    // The bytes are written from index 1 on, behind the zone that details puts at index 0.
    TC::sPointLogRecordDetails_t record = details(5, {});
    for (int i = 0; i < bytes.size(); ++i)
        record.details[i + 1] = quint8(bytes.at(i));
    const PointLogModelItem item(record);
    QCOMPARE(item.data(PointLogModelItem::FirstValueRole).toString(), texts.at(0));
    QCOMPARE(item.data(PointLogModelItem::SecondValueRole).toString(), texts.at(1));
    QCOMPARE(item.data(PointLogModelItem::ThirdValueRole).toString(), texts.at(2));
}

// The state texts are the point lists' own; the card shows them.
void tst_PointLog::stateTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("active") << 3 << "_ACTIVE_POINTVALUE";
    QTest::newRow("warning") << 6 << "_ACTIVATE_WARN_POINTVALUE";
    QTest::newRow("unknown") << 7 << "";
}

void tst_PointLog::stateTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The state is the third record byte, the same place as the 5 in the rows of values_data.
    const PointLogModelItem item(details(5, {0, 0, quint8(code)}));
    QCOMPARE(item.data(PointLogModelItem::StateRole).toString(), text);
    QVERIFY(!(item.flags() & Qt::ItemIsSelectable));
}

void tst_PointLog::entryTime()
{
    // The time counts from the start of 1 January 1992, so 90061 seconds end on the second day at
    // 01:01:01.
    const PointLogModelItem item(details(5, {}));
    QCOMPARE(item.data(PointLogModelItem::DateTimeRole).toString(), QStringLiteral("Thu 02-Jan-92 01:01:01"));
}

// The card's zone is the one configured now; the address keeps the zone
// the entry recorded.
void tst_PointLog::unconfiguredZoneShownAsDash()
{
    // Zone 9 is in the record, but the point is not configured yet, so there is no present zone to
    // show.
    const PointLogModelItem item(details(9, {}));
    QCOMPARE(item.data(PointLogModelItem::ZoneTextRole).toString(), QStringLiteral("-"));
    quint8 panel = Local, kind = 12, number = 0, loop = Loop, point = Device;
    const QString withRecordZone = PrintableAddress::instance()->addressText(panel, kind, number, loop, point, 9, false,
                                                                             0, 0, false, 251, false, true, -1, false);
    const QString withoutZone = PrintableAddress::instance()->addressText(panel, kind, number, loop, point, 254, false,
                                                                          0, 0, false, 251, false, true, -1, false);
    // Makes sure that the zone affects the address text at all; otherwise the comparison after it
    // would prove nothing.
    QVERIFY(withRecordZone != withoutZone);
    QCOMPARE(item.data(PointLogModelItem::PrintableAddressRole).toString(), withRecordZone);

    // The item is not built again. Its zone text changes because the role looks up the
    // configuration at each call.
    ScriptedSite::addPoint(Local, ScriptedSite::loop(Loop), ScriptedSite::record(Device, 12));
    QVERIFY(item.data(PointLogModelItem::ZoneTextRole).toString().startsWith(QStringLiteral("012 ")));
}

void tst_PointLog::logicalZoneNumber()
{
    ScriptedSite::addPoint(Local, ScriptedSite::loop(Loop), ScriptedSite::record(Device, 12));
    TeskGlobalConfig::instance()->setLogicalZones(true);
    const PointLogModelItem item(details(9, {}));
    // Five digits with leading zeros, worked out from the configured zone 12 and not from the
    // recorded 9.
    const QString expected =
        QStringLiteral("%1").arg(model::instance()->logicalZoneNumber(Local, 12), 5, 10, QLatin1Char('0'));
    QCOMPARE(item.data(PointLogModelItem::ZoneTextRole).toString(), expected);
}

QTEST_MAIN(tst_PointLog)
#include "tst_pointlog.moc"
