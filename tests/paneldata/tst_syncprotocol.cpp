/*
 * Plays the controller's side of a synchronisation: support packets go in through the bench, and
 * the tests compare the exact bytes the engine sends back and the state left in its singletons.
 * Covered are the questions about signatures, the end of a synchronisation with its key and input
 * pulse, the packets that drop or clear panel data, and the reset by a new connection. Much of the
 * state is shared by the whole process, so init() and cleanup() reset what one test would
 * otherwise leave to the next.
 */
#include "EngineEffectsInstalled.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SyncPageBench.h"
#include "core/BucketMaster.h"
#include "core/PanelPointStringsFile.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointTextCache.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "link/sc_syncPages.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/model.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"

#include <QtTest>

#include <memory>

namespace {

sc_syncPages &signatures()
{
    return SyncClient::instance()->syncPages();
}

// The engine's virtual input for "sync complete": group 1, input 16 on the
// input-point channel 5 at bus address 15 of its own panel 0.
void configureSyncCompleteInput()
{
    // The channel is added first, then the point is placed on it under the same address.
    const ChannelAddress channel(5, 15, 1);
    PointCoreConfiguration::instance()->addChannel(0, channel, 1);
    PointCoreConfiguration::instance()->addPoint(0, channel, PointAddressKey(16, 254, 90, 0x08, 0, 251));
}

} // namespace

// The signature requests, the signature transfer and the end of a
// synchronisation, from the controller's packets to the engine's answers.
class tst_SyncProtocol final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signatureRequest();
    void signatureTransfer_data();
    void signatureTransfer();
    void signatureTransferCutsCountsAt255();
    void syncComplete_data();
    void syncComplete();
    void syncCompletePulse_data();
    void syncCompletePulse();
    void pointNamesAreWrittenOnceTheSyncIsQuiet();
    void statusUpdateDropsOnePagesKeys_data();
    void statusUpdateDropsOnePagesKeys();
    void statusUpdateDropsEveryPageOfAPanel();
    void clearPanelData_data();
    void clearPanelData();
    void connectionResetsTheSynchronisation_data();
    void connectionResetsTheSynchronisation();

private:
    // Lives as long as the test object, so it outlasts each bench that init() makes and cleanup()
    // removes.
    EngineEffectsInstalled m_engineEffects;
    std::unique_ptr<SyncPageBench> m_bench;
    std::unique_ptr<MessageCapture> m_messages;
    QTemporaryDir m_directory;
};

void tst_SyncProtocol::init()
{
    // Files with relative names, such as those of the point names, then end up in the temporary
    // directory.
    QVERIFY(QDir::setCurrent(m_directory.path()));
    m_messages = std::make_unique<MessageCapture>();
    m_bench = std::make_unique<SyncPageBench>();
    // Removes the configured points. The second row of syncCompletePulse expects no pulse at
    // first, so it must not find the input that the first row configured.
    PointCoreConfiguration::instance()->clearPanel(255);
}

void tst_SyncProtocol::cleanup()
{
    // The synchronizer and a running walk test belong to singletons; left alone, they would be
    // seen by the next test.
    EventLog::HistoricEventsSynchronizer::destroyInstance();
    WalkTestHandler::instance()->reset();
    m_bench.reset();
    m_messages.reset();
}

void tst_SyncProtocol::signatureRequest()
{
    // Asks for page 42, panel 3, part 1. The reply names the part before the panel, then has one
    // byte for current and four for the signature.
    const QByteArray request = supportPacket(hex("07 2a 03 01 ffffffff"), false);
    m_bench->receive(request);
    // An unknown part is still answered, with zero for both the flag and the signature.
    QCOMPARE(m_bench->takeSent(), QByteArrayList{supportReply(hex("08 2a 01 03 00 00000000"))});

    // Loaded from the file: known but not from this run.
    signatures().storeSignature(42, 3, 1, {true, false, 0x01020304});
    m_bench->receive(request);
    QCOMPARE(m_bench->takeSent(), QByteArrayList{supportReply(hex("08 2a 01 03 00 01020304"))});

    // No acknowledgement is asked for this part, so the answer to the request is the one packet
    // sent.
    m_bench->receive(syncPagePart(42, 3, 1, 0x0a0b0c0d, hex("00 0001"), false));
    m_bench->receive(request);
    QCOMPARE(m_bench->takeSent(), QByteArrayList{supportReply(hex("08 2a 01 03 01 0a0b0c0d"))});

    // The enumerator is page 42: after the clear the reply is the same as for a part never seen.
    SyncClient::instance()->clearSyncPageSignature(SC_SyncPageIDS::eTemporaryPatchData);
    m_bench->receive(request);
    QCOMPARE(m_bench->takeSent(), QByteArrayList{supportReply(hex("08 2a 01 03 00 00000000"))});
}

void tst_SyncProtocol::signatureTransfer_data()
{
    QTest::addColumn<quint8>("filter");
    QTest::addColumn<QByteArray>("reply");
    // After the sub-code comes the number of panels. Each panel has its number and its number of
    // pages, and each page its number, its number of parts and four bytes a part. So "03 02" is
    // panel 3 with two pages, and "2a 02" page 42 with two signatures.
    QTest::newRow("every panel") << quint8(255)
                                 << hex("11 03  00 01  05 01 00000050  "
                                        "03 02  01 01 00000031  2a 02 00000300 00000302  "
                                        "fe 01  05 01 000000fe");
    QTest::newRow("one panel") << quint8(3) << hex("11 01  03 02  01 01 00000031  2a 02 00000300 00000302");
    // A panel without signatures gives a count of zero and no group, but the request is still
    // answered.
    QTest::newRow("a panel without signatures") << quint8(5) << hex("11 00");
}

void tst_SyncProtocol::signatureTransfer()
{
    QFETCH(quint8, filter);
    QFETCH(QByteArray, reply);
    // Parts 0 and 2 of page 42 on panel 3: two signatures, part numbers not sent.
    signatures().storeSignature(42, 3, 2, {true, true, 0x302});
    // Part 2 is stored before part 0 and panel 3 before panel 0, while the reply is sorted by
    // panel, page and part. The flags differ too, and none of these combinations keeps a signature
    // out of the reply.
    signatures().storeSignature(42, 3, 0, {true, false, 0x300});
    signatures().storeSignature(1, 3, 0, {false, true, 0x31});
    signatures().storeSignature(5, 0, 0, {true, true, 0x50});
    signatures().storeSignature(5, 254, 0, {true, true, 0xfe});
    m_bench->receive(supportPacket(QByteArray(1, char(16)) + char(filter), false));
    QCOMPARE(m_bench->takeSent(), QByteArrayList{supportReply(reply)});
}

void tst_SyncProtocol::signatureTransferCutsCountsAt255()
{
    // One part more than the count byte can hold: 256 would not fit, so ff is sent with parts 0 to
    // 254, and part 255 is left out with a warning.
    for (int part = 0; part < 256; ++part)
        signatures().storeSignature(42, 1, quint8(part), {true, true, quint32(part)});
    m_bench->receive(supportPacket(hex("10 01"), false));
    const QByteArrayList sent = m_bench->takeSent();
    QCOMPARE(sent.size(), 1);
    QByteArray expected = hex("11 01 01 01 2a ff");
    for (int part = 0; part < 255; ++part)
        expected += hex("000000") + char(part);
    QCOMPARE(sent.first(), supportReply(expected));
    QVERIFY(m_messages->contains(QStringLiteral("256 parts; the first 255 sent")));
}

void tst_SyncProtocol::syncComplete_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<QByteArray>("key");
    // The second byte is the key's length. A key of two bytes or more replaces the present one,
    // while a shorter or missing key leaves 0102 in place.
    QTest::newRow("new key") << hex("18 03 0a0b0c") << true << hex("0a0b0c");
    QTest::newRow("two bytes, unasked") << hex("18 02 0a0b") << false << hex("0a0b");
    QTest::newRow("one byte keeps the key") << hex("18 01 0a") << true << hex("0102");
    QTest::newRow("no key keeps the key") << hex("18 00") << true << hex("0102");
}

void tst_SyncProtocol::syncComplete()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, acknowledge);
    QFETCH(QByteArray, key);
    // Gives the engine a key beforehand, so that the rows which keep the key have something to
    // keep.
    SyncClient::instance()->setConnectionKey(2, hex("0102"));
    m_bench->receive(supportPacket(payload, acknowledge));
    QCOMPARE(m_bench->takeSent(), acknowledge ? QByteArrayList{acknowledgement(0)} : QByteArrayList());
    QCOMPARE(SyncClient::instance()->connectionKey(), key);

    // The next connection carries it back.
    m_bench->receive(supportPacket(hex("12 00 06 00 01 00 02"), false));
    const QByteArrayList sent = m_bench->takeSent();
    QCOMPARE(sent.size(), 1);
    // The reply ends with the key's length in one byte and the key itself, such as 03 0a0b0c.
    QVERIFY(sent.first().endsWith(char(key.size()) + key));

    // A key longer than the packet is dropped, unanswered.
    m_bench->receive(supportPacket(hex("18 05 0a0b"), true));
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
    QCOMPARE(SyncClient::instance()->connectionKey(), key);
}

// The point names are written once every page has come and the quiet
// time has passed, not with each part nor at sync complete, which the
// controller waits for.
void tst_SyncProtocol::pointNamesAreWrittenOnceTheSyncIsQuiet()
{
    FakeClock clock;
    // Removes any cache made earlier, so that the one in use here is made while the fake clock is
    // in place.
    PointTextCache::destroyInstance();
    // Each part brings one name for panel 4: a length of 4, then its letters, "Kept" here and
    // "More" in the next.
    m_bench->receive(syncPagePart(7, 4, 0, 0x11, hex("01 0001 c0 01 01 01 04 4b657074")));
    m_bench->receive(syncPagePart(7, 4, 1, 0x12, hex("01 0001 c0 02 01 01 04 4d6f7265")));
    // Takes the two acknowledgements out of the way; this test is about the file.
    m_bench->takeSent();
    QFile file(PanelPointStringsFile(4).fileName());
    QVERIFY(!file.exists());
    m_bench->receive(supportPacket(hex("18 00"), false));
    QVERIFY(!file.exists());
    clock.advance(PointTextCache::QuietTimeMs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two names and the empty piece behind the last line break make three.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(";1;Kept;;"));
    QVERIFY(lines.at(1).endsWith(";1;More;;"));
    // The fake clock ends with this function, so the cache that runs on it must go first.
    PointTextCache::destroyInstance();
}

void tst_SyncProtocol::syncCompletePulse_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("pulse");
    // To node 0 (the engine's own panel), acknowledgement asked: group 1,
    // input 16 active then inactive.
    QTest::newRow("layout 0") << 0 << hex("00000012 00 00 25 0000 01 0000 b2 00 01 90 01 10");
    QTest::newRow("layout 1") << 1 << hex("00000014 e4 00 00 25 0000 01 0000 b2 00 00 01 90 01 10");
}

void tst_SyncProtocol::syncCompletePulse()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, pulse);
    // The setter takes a number other than the layout itself: 600 selects layout 1 and 500 layout
    // 0.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(layout == 1 ? 600 : 500);
    // Without a configured input the sync complete is accepted in silence, as no acknowledgement
    // is asked either.
    m_bench->receive(supportPacket(hex("18 00"), false));
    QCOMPARE(m_bench->takeSent(), QByteArrayList());

    configureSyncCompleteInput();
    m_bench->receive(supportPacket(hex("18 00"), true));
    // The acknowledgement goes out before the pulse, and the order of the list checks this.
    QCOMPARE(m_bench->takeSent(), (QByteArrayList{acknowledgement(0), pulse}));
    // The configuration outlives the test, and the later ones compare packets built with layout 0.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(500);
}

namespace {

// The request for events that clearPanelData expects, in header layout 0. Its length, 0x14, counts
// all twenty bytes, the length field included.
const QByteArray EventLogReSync = hex("00000014 00 00 92 0000 01 0000 94 00 ffff 0000 02 0e");

void setKeys(int bucket, const QStringList &keys)
{
    for (const QString &key : keys)
        BucketMaster::instance()->setValue(bucket, key, QStringLiteral("1"));
}

// The bench lists entries as key=value; the part before the first equals sign is the key.
QStringList keysOf(const SyncPageBench &bench, int bucket)
{
    QStringList keys;
    for (const QString &entry : bench.bucket(bucket))
        keys << entry.section('=', 0, 0);
    return keys;
}

// A walk test running on the node: status 2 with its zone selector.
void startWalkTest(quint8 node)
{
    WalkTestHandler::instance()->updateSummary(node, 255, 2, 1, {}, QBitArray(), 0);
}

} // namespace

void tst_SyncProtocol::statusUpdateDropsOnePagesKeys_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("warning");
    const QStringList all{"0|x", "1|x", "10|x", "2|x", "95|x", "99|x", "lsr|0|2"};
    // Byte by byte: page 6, fd for a panel bitmap, part 0, status 3, first panel 0, 0a for ten
    // bits, then the bits. The lowest bit comes first, so 05 means panels 0 and 2. "10|x" stays,
    // which shows that the whole number is matched, and so does "lsr|0|2", which does not begin
    // with a panel.
    QTest::newRow("panels 0 and 2") << hex("09 06 fd 00 03 00 0a 0500")
                                    << QStringList{"1|x", "10|x", "95|x", "99|x", "lsr|0|2"} << QString();
    // Sixteen bits from 95 would run to panel 110. The bits past 99 are ignored, and 95 and 99 are
    // dropped.
    QTest::newRow("bitmap from panel 95")
        << hex("09 06 fd 00 03 5f 10 ffff") << QStringList{"0|x", "1|x", "10|x", "2|x", "lsr|0|2"} << QString();
    // A status other than 3 drops nothing and is no reason to warn.
    QTest::newRow("status 2") << hex("09 06 fd 00 02 00 0a 0500") << all << QString();
    QTest::newRow("no panel bitmap") << hex("09 06 03 00 03 00 0a 0500") << all << "nothing dropped";
    QTest::newRow("first bit 100") << hex("09 06 fd 00 03 64 08 ff") << all << "nothing dropped";
    // Starts at 250 and would run to 265, more than a byte can hold, so the range must not wrap
    // round to the low panels.
    QTest::newRow("bitmap past the table") << hex("09 06 fd 00 03 fa 10 ffff") << all << "nothing dropped";
    QTest::newRow("no bits") << hex("09 06 fd 00 03 00 00") << all << "nothing dropped";
    // 0x65 is 101, one bit more than there are panels from 0 to 99. The thirteen bytes are all
    // there, so the count alone decides.
    QTest::newRow("101 bits") << hex("09 06 fd 00 03 00 65 ffffffffffffffffffffffffff") << all << "nothing dropped";
}

void tst_SyncProtocol::statusUpdateDropsOnePagesKeys()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, left);
    QFETCH(QString, warning);
    QStringList all{"0|x", "1|x", "10|x", "2|x", "95|x", "99|x", "lsr|0|2"};
    // The bucket's keys come back in sorted order, so both expected lists are sorted in the same
    // way.
    all.sort();
    left.sort();
    setKeys(6, all);
    // Bucket 5 gets the same keys as a control: the packet names page 6, so these must all
    // survive.
    setKeys(5, all);
    m_bench->receive(supportPacket(payload));
    // The packet is acknowledged with 0 even when its bitmap is unusable and nothing is dropped.
    QCOMPARE(m_bench->takeSent(), QByteArrayList{acknowledgement(0)});
    QCOMPARE(keysOf(*m_bench, 6), left);
    QCOMPARE(keysOf(*m_bench, 5), all);
    if (!warning.isEmpty())
        QVERIFY(m_messages->contains(warning));

    // The bitmap promises more than the packet brings: dropped unanswered.
    m_bench->receive(supportPacket(hex("09 06 fd 00 03 00 10 01")));
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
    QCOMPARE(keysOf(*m_bench, 6), left);
}

void tst_SyncProtocol::statusUpdateDropsEveryPageOfAPanel()
{
    const QList<int> buckets{5,  6,  9,  13, 14, 15, 16,  17,  18,  20,  21,  23,  24,  25,  26,  27,  28,  30,
                             31, 32, 33, 34, 35, 41, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 148};
    QCOMPARE(buckets.size(), 36);
    for (int bucket : buckets)
        setKeys(bucket, {"0|x", "1|x", "2|x"});
    setKeys(148, {"lsr|0|1"});
    // Buckets 140 and 42 are not in the list above: their keys for panel 0 must stay though panel
    // 0 is dropped.
    setKeys(140, {"0|x"});
    setKeys(42, {"0|x"});
    PanelCounters::instance()->setFaults(4, 0);
    for (quint8 node : {0, 1, 2})
        startWalkTest(node);
    signatures().storeSignature(5, 0, 0, {true, true, 0x55});

    // Page ff stands for the whole list of pages; the bitmap again names panels 0 and 2.
    m_bench->receive(supportPacket(hex("09 ff fd 00 03 00 0a 0500")));
    QCOMPARE(m_bench->takeSent(), QByteArrayList{acknowledgement(0)});
    // The filter looks at keys that begin with a panel number, so the extra "lsr" key of bucket
    // 148 does not disturb the common expectation.
    for (int bucket : buckets)
        QCOMPARE(keysOf(*m_bench, bucket).filter(QRegularExpression("^\\d+\\|")), QStringList{"1|x"});
    QCOMPARE(keysOf(*m_bench, 148), (QStringList{"1|x", "lsr|0|1"}));
    QCOMPARE(keysOf(*m_bench, 140), QStringList{"0|x"});
    QCOMPARE(keysOf(*m_bench, 42), QStringList{"0|x"});
    // Dropping the keys touches neither the fault counter of panel 0 nor, below, its signature.
    QCOMPARE(PanelCounters::instance()->faults(0), 4);
    sc_syncPages::SignatureEntry entry;
    QVERIFY(signatures().signature(5, 0, 0, entry));
    QCOMPARE(entry.signature, 0x55u);
    // Only the dropped panels' walk tests are forgotten.
    WalkTestHandler *walkTest = WalkTestHandler::instance();
    QCOMPARE(walkTest->getNodesInWalkTest(), quint8(1));
    QCOMPARE(walkTest->summary(1).getStatus(), 2);
    QCOMPARE(walkTest->summary(0).getStatus(), int(WalkTestSummary::NoWalkTest));
    QCOMPARE(walkTest->summary(2).getStatus(), int(WalkTestSummary::NoWalkTest));
}

void tst_SyncProtocol::clearPanelData_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<bool>("panelData");
    QTest::addColumn<bool>("eventLog");
    QTest::newRow("event log") << quint8(1) << false << true;
    QTest::newRow("panel data") << quint8(2) << true << false;
    QTest::newRow("panel data, kind 4") << quint8(4) << true << false;
    QTest::newRow("everything") << quint8(255) << true << true;
    // The kind is a plain value and not a set of bits: 3 would otherwise mean both 1 and 2, yet it
    // does nothing.
    QTest::newRow("kind 3 does nothing") << quint8(3) << false << false;
    QTest::newRow("kind 0 does nothing") << quint8(0) << false << false;
}

void tst_SyncProtocol::clearPanelData()
{
    QFETCH(quint8, kind);
    QFETCH(bool, panelData);
    QFETCH(bool, eventLog);
    // One item in each place that panel data lives: a panel's bucket, the general bucket 0, the
    // counters and the walk tests. The signature stored with them is expected to stay for each
    // kind.
    setKeys(5, {"3|fireAlrms"});
    setKeys(0, {"daymode"});
    PanelCounters::instance()->setFaults(4, 3);
    startWalkTest(3);
    signatures().storeSignature(5, 3, 0, {true, true, 0x55});

    m_bench->receive(supportPacket(QByteArray(1, char(15)) + char(kind)));
    QByteArrayList expected;
    // The request for events is sent before the acknowledgement. A kind that does nothing is still
    // acknowledged.
    if (eventLog)
        expected << EventLogReSync;
    expected << acknowledgement(0);
    QCOMPARE(m_bench->takeSent(), expected);
    QCOMPARE(m_bench->bucket(5).isEmpty(), panelData);
    QCOMPARE(m_bench->bucket(0).isEmpty(), panelData);
    QCOMPARE(PanelCounters::instance()->faults(3), panelData ? 0 : 4);
    QCOMPARE(WalkTestHandler::instance()->isWalkTestActive(), !panelData);
    QCOMPARE(signatures().entries().size(), 1);
    if (eventLog)
        QVERIFY(EventLog::HistoricEventsSynchronizer::instance());
}

void tst_SyncProtocol::connectionResetsTheSynchronisation_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("debugFlag");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("busy");
    // In the payload 06 is the controller type, 01 the network node and 02 the connection node; an
    // option byte may follow. Without it the debug flag keeps its earlier "x" and no compatibility
    // is announced.
    QTest::newRow("no option byte") << hex("12 00 06 00 01 00 02") << "x" << false << true;
    QTest::newRow("option 0x05") << hex("12 00 06 00 01 00 02 05") << "1" << false << true;
    QTest::newRow("compatible") << hex("12 00 06 00 01 00 02 02") << "0" << true << false;
}

void tst_SyncProtocol::connectionResetsTheSynchronisation()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, debugFlag);
    QFETCH(bool, compatible);
    QFETCH(bool, busy);
    BucketMaster::instance()->setValue(0, QStringLiteral("debugPanelFwFlag"), QStringLiteral("x"));
    // A walk test and a lit output are left over from before, to show that a new connection ends
    // both.
    startWalkTest(4);
    flasher &leds = SystemState::instance()->ledFlasher();
    leds.setOutputPointState(flasher::BusOutput, 250, 3);
    // The spy is set up before the packet arrives, so a signal sent while it is handled is
    // counted.
    QSignalSpy compatibility(SyncClient::instance(), &SyncClient::compatibilityUpdated);

    m_bench->receive(supportPacket(payload, false));
    QCOMPARE(m_bench->takeSent().size(), 1);
    QCOMPARE(m_bench->value(0, QStringLiteral("debugPanelFwFlag")), debugFlag);
    QCOMPARE(model::instance()->controllerType(), quint8(6));
    QCOMPARE(TeskGlobalConfig::instance()->getNetworkNodeNumber(), 1);
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 2);
    QVERIFY(!WalkTestHandler::instance()->isWalkTestActive());
    QCOMPARE(leds.outputPointState(flasher::BusOutput, 250), 0);
    QCOMPARE(compatibility.count(), debugFlag == "x" ? 0 : 1);
    statusIconsController *icons = statusIconsController::instance();
    QCOMPARE(icons->isOn(statusIconsController::BusyIcon), busy);
    QCOMPARE(icons->isOn(statusIconsController::IncompatibleIcon), compatible);

    // The sync complete ends the busy state that a connection without option 0x02 began.
    m_bench->receive(supportPacket(hex("18 00"), false));
    QVERIFY(!icons->isOn(statusIconsController::BusyIcon));
}

QTEST_GUILESS_MAIN(tst_SyncProtocol)
#include "tst_syncprotocol.moc"
