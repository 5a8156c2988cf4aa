/*
 * Drives the upload of staged point changes through SyncClient and its point manager services,
 * with the test playing the controller. Changes are staged in CachedModifiedPoints,
 * startSendingModifiedPoints() sends the first record, and each reply() moves the upload one step
 * on: to the next record, the commit, the next panel or the end. What is sent is turned into words
 * in one list, so the comparisons check order as well as content. Client and cache are singletons
 * shared by the tests, so init() and cleanup() must run as a pair around each one, and the tests
 * move time with a FakeClock.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "StagedChange.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/CachedModifiedPoints.h"
#include "pointmodels/FilterModel.h"

#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Loop = 2;
// Taken from the services class, so the time-out tests follow a change of the value.
constexpr int Timeout = sc_LkPointManagerServices::UploadReplyTimeoutMs;

// Asked for afresh on each use, because cleanup() destroys the client it comes from; a pointer
// kept from one test must not be used in the next.
sc_LkPointManagerServices *services()
{
    return SyncClient::instance()->getPointManagerServices();
}

void change(quint8 panel, quint8 point)
{
    stageZoneChange(panel, Loop, point);
}

// A device whose type says nothing of its addresses: deleting it leaves an
// entry without settings.
void emptyDeletion(quint8 panel, quint8 point)
{
    ScriptedSite::addPoint(panel, ScriptedSite::loop(Loop), ScriptedSite::record(point, 6, 78, 0x12));
    CachedModifiedPoints::cacheDeletion(panel, Loop, point);
}

// The controller's status reply: status s, result r, id.
void reply(quint8 status, quint8 result, quint16 id = 0)
{
    // Status, result and id overwrite the zeros, the id high byte first: reply(129, 0, 7) makes
    // the payload 15 00 81 00 00 07.
    QByteArray payload = hex("15 00 00 00 0000");
    payload[2] = char(status);
    payload[3] = char(result);
    payload[4] = char(id >> 8);
    payload[5] = char(id);
    // Handed to the client by a direct call, so the tests can compare sent() as soon as reply()
    // returns, without running an event loop.
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)});
}

// Reads a big-endian number. The casts to quint8 matter where char is signed: without them a byte
// such as 0xff would be sign-extended and spoil the high half.
quint16 u16(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1)));
}

// What a sent packet is, in words: "record <panel> #<number> p<point>",
// "commit <panel> n<records> id<id>", "abort <panel> id<id>",
// "restart <panel>".
QString describe(const QByteArray &bytes)
{
    // These offsets hold for header layout 0 alone, which init() selects: panel at 4, function
    // code at 6, payload from 14. In layout 1 the marker shifts them.
    const int panel = quint8(bytes.at(4));
    const QByteArray payload = bytes.mid(14);
    if (quint8(bytes.at(6)) == 182)
        return QStringLiteral("restart %1").arg(panel);
    // An unexpected packet is given as hex instead of being dropped, so it turns up in the failing
    // comparison.
    if (quint8(bytes.at(6)) != 183 || payload.size() < 4 || payload.at(0) != 21)
        return QStringLiteral("other %1").arg(QString::fromLatin1(bytes.toHex()));
    switch (payload.at(1)) {
    case 0:
        // Bytes 2 and 3 are the record number and byte 6 is the point: for panel 1, payload 15 00
        // 00 00 00 02 28 gives "record 1 #0 p40".
        return QStringLiteral("record %1 #%2 p%3").arg(panel).arg(u16(payload, 2)).arg(quint8(payload.at(6)));
    case 2:
        return QStringLiteral("abort %1 id%2").arg(panel).arg(u16(payload, 2));
    case 3:
        return QStringLiteral("commit %1 n%2 id%3").arg(panel).arg(u16(payload, 2)).arg(u16(payload, 4));
    default:
        return QStringLiteral("other %1").arg(QString::fromLatin1(bytes.toHex()));
    }
}

} // namespace

// QtTest runs the private slots in order and feeds each test the rows of the slot of the same name
// ending in _data. init() and cleanup() run around each row too, so no row sees what another has
// staged.
class tst_ManualPointUpdate final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyCacheSendsNothing();
    void threeRecordsCommitAndRestart();
    void panelsOneAfterAnother();
    void updateIdFromTheController();
    void commitWaitsForItsResult();
    void rejected_data();
    void rejected();
    void noReplyEndsTheUpload_data();
    void noReplyEndsTheUpload();
    void everyReplyRestartsTheWait();
    void recordsWithoutSettingsAreSkipped();
    void deletionOfNoAddressesIsNothingToUpload();
    void pendingPanelOutsideTheNetworkIsSkipped();
    void firstPanelGoesWhateverItsNumber();
    void strayReplyIgnored();
    void changesDuringTheUploadAreNotSent();
    void stagedChangeGoldenBytes_data();
    void stagedChangeGoldenBytes();

private:
    // Returns a copy, so a list taken in the middle of a test stays as it was while more packets
    // are recorded.
    QStringList sent() const { return m_sent; }

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<MessageCapture> m_messages;
    // Held by pointer because it has to be attached anew to the services of each test's client.
    std::unique_ptr<QSignalSpy> m_complete;
    QStringList m_sent;
};

void tst_ManualPointUpdate::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_messages = std::make_unique<MessageCapture>();
    ScriptedSite::reset();
    // describe() reads layout 0, and stagedChangeGoldenBytes may have left another layout in the
    // shared configuration.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    m_sent.clear();
    const auto record = [this](quint8, const QByteArray &bytes) { m_sent << describe(bytes); };
    // Both objects have a SendPacket signal; recording the two in one list keeps the order between
    // them. The test object outlives each client, so it is the end of the client that ends these
    // connections; were it kept, the next test would record packets twice.
    connect(SyncClient::instance(), &SyncClient::SendPacket, this, record);
    connect(services(), &sc_LkPointManagerServices::SendPacket, this, record);
    m_complete = std::make_unique<QSignalSpy>(services(), &sc_LkPointManagerServices::pointsSettingComplete);
}

void tst_ManualPointUpdate::cleanup()
{
    // The reverse of init(): the spy goes while the services it watches still exist, and the
    // message capture and the clock stay until the client is gone.
    m_complete.reset();
    CachedModifiedPoints::destroyInstance();
    SyncClient::destroyInstance();
    m_messages.reset();
    m_clock.reset();
}

void tst_ManualPointUpdate::emptyCacheSendsNothing()
{
    // With nothing to send the caller learns it from the return value alone; the completion signal
    // does not come.
    QVERIFY(!services()->startSendingModifiedPoints());
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_complete->count(), 0);
}

void tst_ManualPointUpdate::threeRecordsCommitAndRestart()
{
    for (quint8 point : {10, 11, 12})
        change(3, point);

    QVERIFY(services()->startSendingModifiedPoints());
    // One record is out at a time: the second is not sent before the first has been answered.
    QCOMPARE(sent(), QStringList{"record 3 #0 p10"});
    reply(0, 0);
    reply(0, 0);
    // Two replies have released records 1 and 2. Record 2 is the last, and its own reply, the
    // third, brings the commit.
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::LastRecordSent));
    reply(0, 0);
    QCOMPARE(sent(), (QStringList{"record 3 #0 p10", "record 3 #1 p11", "record 3 #2 p12", "commit 3 n3 id0"}));
    reply(0, 3);
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::CommitAccepted));
    QCOMPARE(m_complete->count(), 0);
    // Once the commit is accepted, result 4 ends the panel with a restart; results 0 and 5 end it
    // without one, as the next test shows.
    reply(0, 4);

    QCOMPARE(sent().last(), QStringLiteral("restart 3"));
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), true);
    // Success empties the cache, while a failed upload leaves it filled, as rejected() checks.
    QVERIFY(!CachedModifiedPoints::hasPoints());
    QVERIFY(!services()->isUploading());
}

void tst_ManualPointUpdate::panelsOneAfterAnother()
{
    change(3, 10);
    change(5, 20);
    change(5, 21);

    QVERIFY(services()->startSendingModifiedPoints());
    // Three replies serve panel 3: record accepted, commit accepted, finished. The third at once
    // sends the first record of panel 5, whose two records need four replies.
    reply(0, 0);
    reply(0, 3);
    reply(0, 5);
    reply(0, 0);
    reply(0, 0);
    reply(0, 3);
    // Panel 3 is done by now, but completion is reported once for the whole upload, after the last
    // panel.
    QCOMPARE(m_complete->count(), 0);
    reply(0, 0);

    // Record numbers start again at 0 for each panel, and each commit counts the records of its
    // own panel.
    QCOMPARE(sent(), (QStringList{"record 3 #0 p10", "commit 3 n1 id0", "record 5 #0 p20", "record 5 #1 p21",
                                  "commit 5 n2 id0"}));
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), true);
}

void tst_ManualPointUpdate::updateIdFromTheController()
{
    change(3, 10);
    services()->startSendingModifiedPoints();
    // Status 1 with bit 7: accepted, and the id is the update's.
    reply(129, 0, 7);
    QCOMPARE(services()->updateId(), quint16(7));
    // The id is kept for the rest of the panel's upload: the commit carries 7, where it would
    // carry 0 had the controller given none.
    QCOMPARE(sent().last(), QStringLiteral("commit 3 n1 id7"));
    // Without bit 7 the id is not taken.
    reply(1, 3, 9);
    QCOMPARE(services()->updateId(), quint16(7));
}

void tst_ManualPointUpdate::commitWaitsForItsResult()
{
    change(3, 10);
    services()->startSendingModifiedPoints();
    reply(0, 0);
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::CommitSent));
    // Results 0 and 5 end a panel only after result 3 has accepted the commit. Before that they
    // neither advance the state nor make the commit go out again.
    reply(0, 0);
    reply(0, 5);
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::CommitSent));
    QCOMPARE(sent().size(), 2);
    reply(0, 3);
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::CommitAccepted));
    // The same result 0 that was passed over above now finishes the upload.
    reply(0, 0);
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(sent().size(), 2);
}

void tst_ManualPointUpdate::rejected_data()
{
    // The number of accepting replies picks the state in which the refusal arrives: 0 first record
    // sent, 1 last record sent, 2 commit sent, 3 commit accepted.
    QTest::addColumn<int>("acceptedBefore");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("sentAfter");
    // Two records: the first reply (with update id 7) sends the second,
    // the next the commit.
    QTest::newRow("sending records, result 2") << 0 << 0 << 2 << QStringList{};
    // Of the states tried here, only the one with the last record sent answers a refusal with an
    // abort, which names the id from the first reply.
    QTest::newRow("last record sent: aborted") << 1 << 0 << 2 << QStringList{"abort 3 id7"};
    QTest::newRow("last record sent, status 2: aborted") << 1 << 2 << 0 << QStringList{"abort 3 id7"};
    QTest::newRow("commit sent") << 2 << 0 << 1 << QStringList{};
    // With status 0, result 4 would restart the panel; status 3 makes the same result a failure.
    QTest::newRow("commit taken") << 3 << 3 << 4 << QStringList{};
}

void tst_ManualPointUpdate::rejected()
{
    QFETCH(int, acceptedBefore);
    QFETCH(int, status);
    QFETCH(int, result);
    change(3, 10);
    change(3, 11);
    services()->startSendingModifiedPoints();
    // The accepting result for each step: two records, then the commit. acceptedBefore indexes it
    // and so must not exceed 3. The first reply has status 129 so that id 7 is taken over.
    const quint8 results[] = {0, 0, 3};
    for (int i = 0; i < acceptedBefore; ++i)
        reply(i == 0 ? 129 : 0, results[i], 7);
    const int before = sent().size();

    reply(quint8(status), quint8(result));

    // QTEST reads the column as the type of its first argument, so the slice is made a
    // QStringList, the type the column was declared with.
    QTEST(QStringList(sent().mid(before)), "sentAfter");
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), false);
    // The staged changes survive a failure, so they are still there for another upload.
    QVERIFY(CachedModifiedPoints::hasPoints());
    // Once failed, the controller's replies change nothing.
    const QStringList afterFailure = sent();
    reply(0, 0);
    reply(0, 4);
    QCOMPARE(sent(), afterFailure);
    QCOMPARE(m_complete->count(), 1);
}

// The same four states as in rejected_data(), now met with silence; again the abort goes out only
// after the last record.
void tst_ManualPointUpdate::noReplyEndsTheUpload_data()
{
    QTest::addColumn<int>("acceptedBefore");
    QTest::addColumn<QStringList>("sentAfter");
    QTest::newRow("after a record") << 0 << QStringList{};
    QTest::newRow("after the last record: aborted") << 1 << QStringList{"abort 3 id7"};
    QTest::newRow("after the commit") << 2 << QStringList{};
    QTest::newRow("after the commit was taken") << 3 << QStringList{};
}

// A controller that stops answering cannot hold the upload: the time-out
// ends it as failed, to the millisecond.
void tst_ManualPointUpdate::noReplyEndsTheUpload()
{
    QFETCH(int, acceptedBefore);
    change(3, 10);
    change(3, 11);
    services()->startSendingModifiedPoints();
    const quint8 results[] = {0, 0, 3};
    for (int i = 0; i < acceptedBefore; ++i)
        reply(i == 0 ? 129 : 0, results[i], 7);
    const int before = sent().size();

    // Stopping one millisecond short and then adding it catches a time-out that comes too early as
    // well as one that comes too late.
    m_clock->advance(Timeout - 1);
    QCOMPARE(m_complete->count(), 0);
    QVERIFY(services()->isUploading());
    m_clock->advance(1);

    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), false);
    QTEST(QStringList(sent().mid(before)), "sentAfter");
    QVERIFY(!services()->isUploading());
    QVERIFY(CachedModifiedPoints::hasPoints());
    QVERIFY(m_messages->contains(QStringLiteral("did not answer")));
    // Neither a late reply nor ten more time-outs may report the end a second time.
    reply(0, 0);
    m_clock->advance(10 * Timeout);
    QCOMPARE(m_complete->count(), 1);
}

void tst_ManualPointUpdate::everyReplyRestartsTheWait()
{
    for (quint8 point : {10, 11, 12})
        change(3, point);
    services()->startSendingModifiedPoints();
    // Five waits of Timeout - 1 are made in all, three of them here. Together they far exceed one
    // time-out, so the upload lives on only if each reply starts the count again.
    for (int i = 0; i < 3; ++i) {
        m_clock->advance(Timeout - 1);
        reply(0, 0);
    }
    m_clock->advance(Timeout - 1);
    reply(0, 3);
    m_clock->advance(Timeout - 1);
    QCOMPARE(m_complete->count(), 0);
    reply(0, 0);
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), true);
    // The finished upload must leave no wait running that would later report a failure.
    m_clock->advance(10 * Timeout);
    QCOMPARE(m_complete->count(), 1);
}

// Nothing would answer a record that is not sent: it is passed over at
// once, its number used up; with nothing after it the commit follows.
void tst_ManualPointUpdate::recordsWithoutSettingsAreSkipped()
{
    emptyDeletion(3, 40);
    change(3, 10);
    emptyDeletion(3, 50);
    // Makes sure the case is the intended one: the entry is in the upload list but has no
    // settings. The three entries take numbers 0, 1 and 2, and only number 1 can be sent.
    QCOMPARE(CachedModifiedPoints::uploadListSnapshot().first().settings.size(), 0);

    services()->startSendingModifiedPoints();
    QCOMPARE(sent(), QStringList{"record 3 #1 p10"});
    reply(0, 0);

    // Number 2 is passed over as well, and the commit counts all three entries although one record
    // went out.
    QCOMPARE(sent(), (QStringList{"record 3 #1 p10", "commit 3 n3 id0"}));
    QCOMPARE(services()->uploadState(), int(sc_LkPointManagerServices::CommitSent));
}

// A deletion that covers no address changes no point: nothing to upload.
void tst_ManualPointUpdate::deletionOfNoAddressesIsNothingToUpload()
{
    emptyDeletion(3, 40);
    QVERIFY(!services()->startSendingModifiedPoints());

    // The refused start must not block later ones: the next change is uploaded, and panel 3 adds
    // no packet ahead of it.
    change(5, 10);
    QVERIFY(services()->startSendingModifiedPoints());
    QCOMPARE(sent(), QStringList{"record 5 #0 p10"});
}

void tst_ManualPointUpdate::pendingPanelOutsideTheNetworkIsSkipped()
{
    change(3, 10);
    change(120, 10);
    services()->startSendingModifiedPoints();
    reply(0, 0);
    reply(0, 3);
    reply(0, 0);

    QCOMPARE(sent(), (QStringList{"record 3 #0 p10", "commit 3 n1 id0"}));
    QCOMPARE(m_complete->count(), 1);
    QCOMPARE(m_complete->first().at(0).toBool(), true);
    // The skipped panel leaves a message but does not turn the result into a failure.
    QVERIFY(m_messages->contains(QStringLiteral("panel 120 skipped")));
}

// The skip of the previous test concerns panels that wait behind another one. The same number 120
// is sent when its panel is the first.
void tst_ManualPointUpdate::firstPanelGoesWhateverItsNumber()
{
    change(120, 10);
    services()->startSendingModifiedPoints();
    QCOMPARE(sent(), QStringList{"record 120 #0 p10"});
}

void tst_ManualPointUpdate::strayReplyIgnored()
{
    change(3, 10);
    // Without a running upload even result 4, which restarts a panel after an accepted commit,
    // sends nothing.
    reply(0, 0);
    reply(0, 4);
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_complete->count(), 0);
}

void tst_ManualPointUpdate::changesDuringTheUploadAreNotSent()
{
    change(3, 10);
    services()->startSendingModifiedPoints();
    // Staged after the start, so it is not in the running upload: the commit below still counts
    // one record.
    change(3, 11);
    reply(0, 0);
    reply(0, 3);
    reply(0, 0);
    QCOMPARE(sent(), (QStringList{"record 3 #0 p10", "commit 3 n1 id0"}));
    // Success clears the whole cache, point 11 included, which is why the next upload holds point
    // 12 alone.
    QVERIFY(!CachedModifiedPoints::hasPoints());

    // The next upload takes what the cache holds then.
    change(3, 12);
    m_sent.clear();
    services()->startSendingModifiedPoints();
    QCOMPARE(sent(), QStringList{"record 3 #0 p12"});
}

// Provides a QCoreApplication without a GUI. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ManualPointUpdate)
#include "tst_manualpointupdate.moc"

// The first record of an insert, a modify and a delete as the point
// settings screens stage them, in both header layouts: sub-code 21, record
// kind 0, record 0, the loop channel (numerical in layout 0), loop 2, the
// point, one setting: flags (0x80 use, 0x40 zone, 0x10 text), the use, the
// zone and the counted text; a deletion carries use 0xFFFE alone.
void tst_ManualPointUpdate::stagedChangeGoldenBytes_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // Length 0x22 is 34: 14 header bytes, 7 up to the point, the settings count and 12 bytes of
    // setting. Flags d0 are 0x80, 0x40 and 0x10, followed by use 01 2c (300), zone 4 and 7
    // letters.
    QTest::newRow("insert, layout 0")
        << 0 << int(CachedModifiedPoints::MultiAddressChange)
        << QByteArray(
               "00 00 00 22 01 00 b7 00 00 01 00 00 b2 00 15 00 00 00 00 02 28 01 d0 01 2c 04 07 53 74 61 69 72 20 32");
    // The configured value 600 gives layout 1: two bytes longer, with e4 after the length and a
    // zero closing the header, and loop channel 0c in place of 00.
    QTest::newRow("insert, layout 1") << 600 << int(CachedModifiedPoints::MultiAddressChange)
                                      << QByteArray("00 00 00 24 e4 01 00 b7 00 00 01 00 00 b2 00 00 15 00 00 00 0c 02 "
                                                    "28 01 d0 01 2c 04 07 53 74 61 69 72 20 32");
    // Flags 50 are zone and text only. ConfiguredDeviceUse leaves out the use, both its flag and
    // its two bytes.
    QTest::newRow("modify, layout 0") << 0 << int(CachedModifiedPoints::SingleChange)
                                      << QByteArray("00 00 00 23 01 00 b7 00 00 01 00 00 b2 00 15 00 00 00 00 02 1e 01 "
                                                    "50 07 0a 50 6c 61 6e 74 20 72 6f 6f 6d");
    QTest::newRow("modify, layout 1") << 600 << int(CachedModifiedPoints::SingleChange)
                                      << QByteArray("00 00 00 25 e4 01 00 b7 00 00 01 00 00 b2 00 00 15 00 00 00 0c 02 "
                                                    "1e 01 50 07 0a 50 6c 61 6e 74 20 72 6f 6f 6d");
    QTest::newRow("delete, layout 0")
        << 0 << int(CachedModifiedPoints::Deletion)
        << QByteArray("00 00 00 19 01 00 b7 00 00 01 00 00 b2 00 15 00 00 00 00 02 1e 01 80 ff fe");
    QTest::newRow("delete, layout 1")
        << 600 << int(CachedModifiedPoints::Deletion)
        << QByteArray("00 00 00 1b e4 01 00 b7 00 00 01 00 00 b2 00 00 15 00 00 00 0c 02 1e 01 80 ff fe");
}

void tst_ManualPointUpdate::stagedChangeGoldenBytes()
{
    QFETCH(int, layout);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    constexpr quint8 Panel = 1;
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPacketHeaderLayout(layout);
    config->setCurrentLang(1);
    // Point 30 must be on the site for the modify and the delete; the insert names point 40, which
    // is not.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(30, 6, 5, 0x02));
    PointSettingsRecord record;
    record.panel = Panel;
    record.loop = Loop;
    record.point = kind == CachedModifiedPoints::MultiAddressChange ? 40 : 30;
    // A deletion is given zone and text too, yet its golden bytes hold neither.
    record.zone = kind == CachedModifiedPoints::MultiAddressChange ? 4 : 7;
    record.deviceUse = kind == CachedModifiedPoints::MultiAddressChange ? 300 : FilterModel::ConfiguredDeviceUse;
    record.text =
        kind == CachedModifiedPoints::MultiAddressChange ? QStringLiteral("Stair 2") : QStringLiteral("Plant room");
    CachedModifiedPoints::cacheModification(kind, record);
    QByteArrayList packets;
    // Keeps the whole packet as spaced hex, the form of the golden rows, because describe() cannot
    // read layout 1 and leaves out most bytes.
    const auto keep = [&packets](quint8, const QByteArray &packet) { packets << packet.toHex(' '); };
    connect(SyncClient::instance(), &SyncClient::SendPacket, this, keep);
    connect(services(), &sc_LkPointManagerServices::SendPacket, this, keep);

    QVERIFY(services()->startSendingModifiedPoints());
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets.first(), bytes);
}
