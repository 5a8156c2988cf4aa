/*
 * Runs point-manager requests through the SyncClient singleton and checks both the signals that
 * come back and the lines the controller emulator prints. One link serves the whole run, so the
 * emulator's site and the connection carry over from test to test. For that reason cleanup empties
 * the modification cache and sets the emulator answering again, and a test whose upload is
 * committed waits for the controller's restart before it ends. Line checks search from a count
 * taken before the action, so output of an earlier step cannot satisfy them.
 */
#include "InProcessLink.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/CachedModifiedPoints.h"

#include <QtTest>

#include <memory>

using namespace LkSpeak::PointManagerServices;

namespace {

// The 30 s an upload waits for an answer take 3 s.
constexpr int TimeScale = 10;
// The expected emulator lines spell these numbers out as panel=1 and loop=1, so a change here has
// to be made in those strings too.
constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;

// Looked up on each call, so no pointer is kept past the SyncClient that cleanupTestCase destroys.
sc_LkPointManagerServices *services()
{
    return SyncClient::instance()->getPointManagerServices();
}

// Point and zone are both quint8, so swapped arguments still compile: settings(220, 4, 2, ...) is
// point 220 in zone 4 with device use 2.
PointSettingsRecord settings(quint8 point, quint8 zone, quint16 use, const QString &text, int addresses = 1)
{
    PointSettingsRecord record;
    record.panel = Panel;
    record.loop = Loop;
    record.point = point;
    record.zone = zone;
    record.deviceUse = use;
    record.numberOfAddresses = addresses;
    record.text = text;
    return record;
}

// Only puts the edit in the cache; nothing goes out before startSendingModifiedPoints. Zone, use
// and text are fixed because the tests using it look at the record count and the outcome, not at
// the values.
void change(quint8 point, int addresses)
{
    CachedModifiedPoints::cacheModification(CachedModifiedPoints::MultiAddressChange,
                                            settings(point, 3, 500, QStringLiteral("Plant room"), addresses));
}

// The result holds bit numbers counted from 0, not loop numbers: bits 1 and 3 give {1, 3}.
QList<int> setBits(const QBitArray &bits)
{
    QList<int> set;
    for (int i = 0; i < bits.size(); ++i) {
        if (bits.testBit(i))
            set << i;
    }
    return set;
}

} // namespace

// The point-manager client against the controller emulator's point-manager
// service, over the link in this process.
class tst_PointManagerEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Qt Test runs the slots in the order declared, and what a committed upload or an address
    // change did to the site is still there for the tests after it.
    void uploadCommittedAndPanelRestarted();
    void committedUpdateChangesTheSite();
    void refusedUploadKeepsTheChanges();
    void silentControllerEndsTheUpload();
    void deviceRequestsAnswered();
    void serialisationAnswered();

private:
    bool uploadEnds(bool expected);
    // The restarted controller (from its line 'from' on) is back and the
    // engine has taken its new connection: a request sent before would go
    // to the connection it replaces.
    bool comesBackAfterTheRestart(int from, QSignalSpy &linkUp);
    void answer(const QString &how);

    std::unique_ptr<InProcessLink> m_link;
};

void tst_PointManagerEndToEnd::initTestCase()
{
    m_link = std::make_unique<InProcessLink>(TimeScale);
    // These settings are process-wide and go in before the link starts, so the first packets
    // already use them.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    TeskGlobalConfig::instance()->setNetworkNodeNumber(1);
    TeskGlobalConfig::instance()->setConnectionNodeNumber(4);
    // A failure in initTestCase makes Qt Test skip the tests, so none of them runs without a link.
    QVERIFY(m_link->start());
    // A restarted controller connects and synchronises again: its connection
    // request then names the feature level the point log needs.
    const int from = m_link->lineCount();
    m_link->command(QStringLiteral("feature 4"));
    QVERIFY(m_link->said(QStringLiteral("feature level=4"), from));
}

void tst_PointManagerEndToEnd::cleanupTestCase()
{
    // The link goes while both singletons still exist, so nothing it does on its way out can meet
    // a destroyed one.
    m_link.reset();
    CachedModifiedPoints::destroyInstance();
    SyncClient::destroyInstance();
}

void tst_PointManagerEndToEnd::cleanup()
{
    // Refused and unanswered uploads leave their changes cached; the next upload would send them
    // along and upset its record count.
    CachedModifiedPoints::instance()->clearCachedList();
    answer(QStringLiteral("answer on"));
}

// The emulator takes its commands and the engine's packets on different
// channels: a test goes on once it has taken the command.
void tst_PointManagerEndToEnd::answer(const QString &how)
{
    // Taken before the command: cleanup sends the same "answer on" after each test, and an older
    // identical line would otherwise match at once.
    const int from = m_link->lineCount();
    m_link->command(QStringLiteral("pointmanager ") + how);
    // A failing QVERIFY returns from this function only. The test is marked as failed, but its
    // caller carries on.
    QVERIFY(m_link->said(QStringLiteral("pointmanager answering ") + how, from));
}

// True only if the upload starts, completes within WaitMs, and has reported once with the expected
// outcome. False does not tell which of these went wrong.
bool tst_PointManagerEndToEnd::uploadEnds(bool expected)
{
    // The spy has to exist before the start to catch the signal. Its wait() needs a new emission,
    // so a completion sent from inside the start call would run into the time-out.
    QSignalSpy complete(services(), &sc_LkPointManagerServices::pointsSettingComplete);
    if (!services()->startSendingModifiedPoints() || !complete.wait(InProcessLink::WaitMs))
        return false;
    return complete.count() == 1 && complete.first().at(0).toBool() == expected;
}

bool tst_PointManagerEndToEnd::comesBackAfterTheRestart(int from, QSignalSpy &linkUp)
{
    // The search for "connected" begins at the restart line, so the connection made before the
    // restart does not count. The caller creates linkUp before the upload, and an emission it has
    // already recorded is accepted without waiting.
    const int restarting = m_link->waitForLine(QStringLiteral("restarting in"), from);
    return restarting >= 0 && m_link->said(QStringLiteral("connected"), restarting)
           && (!linkUp.isEmpty() || linkUp.wait(InProcessLink::WaitMs));
}

void tst_PointManagerEndToEnd::uploadCommittedAndPanelRestarted()
{
    // Two cached changes covering three addresses: the emulator must count records=2, so a change
    // over two addresses is still one record.
    change(5, 2);
    change(9, 1);
    const int from = m_link->lineCount();
    QSignalSpy linkUp(SyncClient::instance(), &SyncClient::reconnected);

    QVERIFY(uploadEnds(true));

    QVERIFY(m_link->said(QStringLiteral("pointmanager committed panel=1 records=2 sent=2"), from));
    QVERIFY(m_link->said(QStringLiteral("rx restart-panel"), from));
    // A committed upload empties the cache; the refused and the unanswered one below must leave it
    // filled.
    QVERIFY(!CachedModifiedPoints::hasPoints());
    // The restarted controller comes back before the next test asks it.
    QVERIFY(comesBackAfterTheRestart(from, linkUp));
}

// An insert at a free address, a modify and a delete, committed: the
// emulator's site changes as a controller's would and the point pages go
// to the engine again.
void tst_PointManagerEndToEnd::committedUpdateChangesTheSite()
{
    // The kind of change comes back as the type in the emulator's line: MultiAddressChange is
    // expected as type=2, SingleChange as type=1.
    CachedModifiedPoints::cacheModification(CachedModifiedPoints::MultiAddressChange,
                                            settings(220, 4, 2, QStringLiteral("Stair 2")));
    CachedModifiedPoints::cacheModification(CachedModifiedPoints::SingleChange,
                                            settings(12, 6, 1, QStringLiteral("Plant room")));
    CachedModifiedPoints::cacheDeletion(Panel, Loop, 14);
    const int from = m_link->lineCount();
    QSignalSpy linkUp(SyncClient::instance(), &SyncClient::reconnected);

    QVERIFY(uploadEnds(true));

    const int committed = m_link->waitForLine(QStringLiteral("pointmanager committed panel=1 records=3"), from);
    QVERIFY(committed >= 0);
    // A single copy of the lines from the commit on. The contains() checks compare whole lines and
    // do not wait, so the three changes must already be printed by now; pages-sent is looked for
    // in the live output instead.
    const QStringList lines = m_link->lines().mid(committed);
    QVERIFY(lines.contains(QStringLiteral("pointmanager inserted loop=1 point=220 type=2 use=2 zone=4 text=Stair 2")));
    QVERIFY(
        lines.contains(QStringLiteral("pointmanager modified loop=1 point=12 type=1 use=1 zone=6 text=Plant room")));
    QVERIFY(lines.contains(QStringLiteral("pointmanager deleted loop=1 point=14")));
    QVERIFY(m_link->said(QStringLiteral("pointmanager pages-sent panel=1"), committed));
    QVERIFY(comesBackAfterTheRestart(from, linkUp));
}

void tst_PointManagerEndToEnd::refusedUploadKeepsTheChanges()
{
    change(5, 1);
    change(9, 1);
    answer(QStringLiteral("refuse"));

    // A refusal still ends in one completion signal, carrying false.
    QVERIFY(uploadEnds(false));
    QVERIFY(CachedModifiedPoints::hasPoints());
}

void tst_PointManagerEndToEnd::silentControllerEndsTheUpload()
{
    change(5, 1);
    answer(QStringLiteral("answer off"));
    const int from = m_link->lineCount();

    // Here the completion comes from the client giving up after its scaled 3 s, so WaitMs has to
    // be longer than that.
    QVERIFY(uploadEnds(false));
    // Shows that the request did reach the emulator, so the upload failed for want of an answer
    // and not because nothing was sent.
    QVERIFY(m_link->said(QStringLiteral("pointmanager manual-update panel=1 0000"), from));
    QVERIFY(CachedModifiedPoints::hasPoints());
}

void tst_PointManagerEndToEnd::deviceRequestsAnswered()
{
    QSignalSpy present(services(), &sc_LkPointManagerServices::realDevicePresentProcessDeviceId);
    QSignalSpy moved(services(), &sc_LkPointManagerServices::changeAddressRequestComplete);
    QSignalSpy polled(services(), &sc_LkPointManagerServices::singlePollReplyReceived);
    int logs = 0;
    connect(services(), &sc_LkPointManagerServices::pointLogReplyReceived, this,
            [&logs](TC::panel_t node, quint8 record, quint8, quint8 flag, TC::sPointLogRecordDetails_t &details) {
                if (node == Panel && record == 4 && flag == 1 && details.panel == Panel)
                    ++logs;
            });

    // Point 7 is asked about before its move to 200, and 250 stands for an address without a
    // device. The replies are told apart by position: present.at(0) is true for 7, present.at(1)
    // false for 250.
    services()->sendRealDevicePresentRequest(Panel, Loop, 7);
    services()->sendRealDevicePresentRequest(Panel, Loop, 250);
    services()->sendChangeAddress(Panel, Loop, 7, 200);
    services()->sendSinglePollCommand(0, Panel, 2, 3, true);
    services()->sendPointLogRecordRequest(Panel, 4);

    QTRY_COMPARE_WITH_TIMEOUT(present.count(), 2, InProcessLink::WaitMs);
    QCOMPARE(present.at(0).at(0).toBool(), true);
    QCOMPARE(present.at(0).at(2).value<TC::point_t>(), TC::point_t(7));
    QCOMPARE(present.at(1).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(moved.count(), 1, InProcessLink::WaitMs);
    QCOMPARE(moved.first().at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(polled.count(), 1, InProcessLink::WaitMs);
    QCOMPARE(polled.first().at(1).value<SinglePollReplyCommandStatus>(), eSinglePollSuccess);
    // The 2 is the third argument of the poll request, come back in the reply.
    QCOMPARE(polled.first().at(3).value<TC::channelAddress_t>(), TC::channelAddress_t(2));
    QTRY_COMPARE_WITH_TIMEOUT(logs, 1, InProcessLink::WaitMs);

    // The device moved: nothing answers at its old address any more.
    services()->sendRealDevicePresentRequest(Panel, Loop, 7);
    // The spy goes on counting from the two earlier replies, so the new one is the third, at index
    // 2.
    QTRY_COMPARE_WITH_TIMEOUT(present.count(), 3, InProcessLink::WaitMs);
    QCOMPARE(present.at(2).at(0).toBool(), false);
}

void tst_PointManagerEndToEnd::serialisationAnswered()
{
    QSignalSpy status(services(), &sc_LkPointManagerServices::SerialisationStatusResponse);
    QSignalSpy summary(services(), &sc_LkPointManagerServices::SerialisationSummaryResponse);
    QSignalSpy loopSet(services(), &sc_LkPointManagerServices::digitalEnrolmentLoopSetReply);
    QSignalSpy initiate(services(), &sc_LkPointManagerServices::SerialisationInitiateResponse);
    // Bit i stands for loop i + 1: loops 2 and 4; loop 4 alone is started.
    QBitArray loops(5);
    loops.setBit(1);
    loops.setBit(3);
    QBitArray started(5);
    started.setBit(3);

    // Initiate is sent ahead of the status request because the status reply is expected to show
    // loop 4 already running.
    services()->sendSerialisationInitiate(0, QString(), Panel, started);
    services()->sendSerialisationStatusRequest(0, Panel, loops);
    services()->sendSerialisationSummaryRequest(0, Panel, 2);
    services()->sendSerialisationLoopSet(1, Panel, QStringLiteral("/usb/enrolment.xml"));

    QTRY_COMPARE_WITH_TIMEOUT(initiate.count(), 1, InProcessLink::WaitMs);
    // "All loops" means those asked for: only bit 3, loop 4, was set.
    QCOMPARE(initiate.first().at(1).value<eSerialisationInitiateStatus>(), eInitiatedAllLoops);
    QCOMPARE(setBits(initiate.first().at(4).toBitArray()), (QList<int>{3}));
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, InProcessLink::WaitMs);
    const auto statuses = status.first().at(1).value<QVector<SerialisationServiceStatus>>();
    // One entry for each loop asked about, in ascending order, not one for each of the five bits:
    // loop 2 was never started, loop 4 runs at progress 0.
    QCOMPARE(statuses.size(), 2);
    QCOMPARE(int(statuses.at(0).loop), 2);
    QCOMPARE(statuses.at(0).status, eNeverRequested);
    QCOMPARE(int(statuses.at(1).loop), 4);
    QCOMPARE(statuses.at(1).status, eRunning);
    QCOMPARE(int(statuses.at(1).progress), 0);
    QTRY_COMPARE_WITH_TIMEOUT(summary.count(), 1, InProcessLink::WaitMs);
    QCOMPARE(summary.first().at(0).value<TC::panel_t>(), Panel);
    QCOMPARE(summary.first().at(5).value<quint8>(), quint8(96));
    QTRY_COMPARE_WITH_TIMEOUT(loopSet.count(), 1, InProcessLink::WaitMs);
    // Raw bit numbers again: bits 1 to 4 are set and bit 0 is clear.
    QCOMPARE(setBits(loopSet.first().at(1).toBitArray()), (QList<int>{1, 2, 3, 4}));
}

QTEST_GUILESS_MAIN(tst_PointManagerEndToEnd)
#include "tst_pointmanager_e2e.moc"
