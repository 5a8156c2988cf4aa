/*
 * Sends support packets to the sync client and follows their effects: the logged-on user of
 * packets starting with 04, and the high-priority statuses of those starting with 05. A status
 * packet writes keys to bucket 0, starts or stops the two countdowns and sets the banner, the
 * status icons and the walk test. The tests build the bytes by hand, pass them to SyncPageBench
 * and read the results from the singletons concerned. Since these outlive a test, cleanup() stops
 * the countdowns, and tests that need a known starting value set it first.
 */
#include "EngineEffectsInstalled.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SyncPageBench.h"
#include "core/BucketMaster.h"
#include "link/InvestigateDelayTimer.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/status/SystemStandbyTimer.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"

#include <QtTest>

#include <memory>

namespace {

// The ten keys a status packet writes to bucket 0 as 1 or 0. statusKeys() checks all of them for
// each row, so a key set by the wrong bit is found too.
const QStringList StatusKeys{"daymode",    "pwrsav",       "protnoff",   "sgnlngoff",   "sndrsoff",
                             "sndrsslncd", "extngshractv", "keySfDrOpn", "keySfDrAlrm", "sndrsact"};

} // namespace

// The logged-on user and the high-priority statuses with their countdowns.
class tst_SupportStatuses final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loggedOnUser_data();
    void loggedOnUser();
    void statusKeys_data();
    void statusKeys();
    void countdowns_data();
    void countdowns();
    void refusedPackets_data();
    void refusedPackets();
    void bucketZeroAnnouncedOnceAfterItsKeys();
    void statusFlagsDriveFireFaultAndWalkTest();
    void statusIconTwoFollowsNetworkRefresh();
    void walkTestBannerFollowsTheStatus_data();
    void walkTestBannerFollowsTheStatus();

private:
    EngineEffectsInstalled m_engineEffects;
    std::unique_ptr<SyncPageBench> m_bench;
    std::unique_ptr<MessageCapture> m_messages;
};

void tst_SupportStatuses::init()
{
    m_messages = std::make_unique<MessageCapture>();
    m_bench = std::make_unique<SyncPageBench>();
}

// The countdowns belong to singletons and would otherwise run on into the next test. They are
// stopped while the bench still exists.
void tst_SupportStatuses::cleanup()
{
    SystemStandbyTimer::instance()->StopStandbyCountDown();
    InvestigateDelayTimer::instance()->stopCountdown();
    m_bench.reset();
    m_messages.reset();
}

// After the 04 come the user, the access level, the length of the name and the name itself. Users
// 1 to 99 are the valid range at its edges here, and 255 stands for nobody; 0, 100 and 254 are
// refused. Level 14 is still accepted, 15 is not.
void tst_SupportStatuses::loggedOnUser_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<QString>("warning");
    QTest::newRow("nobody, level 3") << hex("04 ff 03 00") << QList<int>{255, 3} << QString();
    QTest::newRow("user 7 with a name") << hex("04 07 0e 03 414243") << QList<int>{7, 14} << QString();
    QTest::newRow("user 99") << hex("04 63 02 00") << QList<int>{99, 2} << QString();
    QTest::newRow("user 0") << hex("04 00 03 00") << QList<int>() << "invalid user ID: 0";
    QTest::newRow("user 100") << hex("04 64 03 00") << QList<int>() << "invalid user ID: 100";
    QTest::newRow("user 254") << hex("04 fe 03 00") << QList<int>() << "invalid user ID: 254";
    QTest::newRow("level 15") << hex("04 07 0f 00") << QList<int>() << "invalid user access level: 15";
    // The length promises 5 characters and 2 follow, so the whole packet is dropped, although user
    // and level could be read.
    QTest::newRow("name cut short") << hex("04 07 03 05 4142") << QList<int>() << "Truncated logged-on user";
}

void tst_SupportStatuses::loggedOnUser()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, permissions);
    QFETCH(QString, warning);
    QSignalSpy updates(SyncClient::instance(), &SyncClient::permissionsUpdate);
    m_bench->receive(supportPacket(payload));
    // Nothing is acknowledged, asked or not.
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
    // An empty permission list marks a row whose packet must be refused: no signal, but a warning
    // that contains the given text.
    if (permissions.isEmpty()) {
        QCOMPARE(updates.count(), 0);
        QVERIFY2(m_messages->contains(warning), qPrintable(m_messages->warnings().join('\n')));
    } else {
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.first().at(0).value<quint8>(), quint8(permissions.at(0)));
        QCOMPARE(updates.first().at(1).value<quint8>(), quint8(permissions.at(1)));
    }
}

// After the 05 come a word of status bits, a byte of further bits, the number of countdown
// entries, the entries of three bytes each, and the network master if bit 80 of the second field
// is set.
void tst_SupportStatuses::statusKeys_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("master");
    QTest::newRow("day mode, power save, extinguisher")
        << hex("05 2020 01 00") << QStringList{"daymode", "pwrsav", "extngshractv"} << "old";
    // The word f8e0 has eight bits set, one for each of the eight keys listed. The two remaining
    // keys come from the byte after it.
    QTest::newRow("every word bit") << hex("05 f8e0 00 00")
                                    << QStringList{"daymode",  "pwrsav",     "protnoff",   "sgnlngoff",
                                                   "sndrsoff", "sndrsslncd", "keySfDrOpn", "keySfDrAlrm"}
                                    << "old";
    QTest::newRow("sounders active") << hex("05 0000 08 00") << QStringList{"sndrsact"} << "old";
    QTest::newRow("network master") << hex("05 0000 80 00 03") << QStringList() << "3";
    // The master stands behind the entries, so its place depends on their number: two entries of
    // three bytes are passed over before 07 is read. The entry with index 9 is of no use itself
    // but still takes up its three bytes.
    QTest::newRow("network master after the counts") << hex("05 0000 80 02 01 003c 09 ffff 07") << QStringList() << "7";
}

void tst_SupportStatuses::statusKeys()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, set);
    QFETCH(QString, master);
    // Without bit 80 the packet names no master, and this value must survive. That is why most
    // rows expect "old".
    BucketMaster::instance()->setValue(0, QStringLiteral("currNetMstr"), QStringLiteral("old"));
    m_bench->receive(supportPacket(payload));
    QCOMPARE(m_bench->takeSent(), QByteArrayList{acknowledgement(0)});
    // Keys not in the row's set must read 0 and not be missing: a packet writes the cleared
    // statuses as well.
    for (const QString &key : StatusKeys)
        QCOMPARE(m_bench->value(0, key), set.contains(key) ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(m_bench->value(0, QStringLiteral("currNetMstr")), master);
}

// An entry is an index and a time in seconds. Index 1 and 5 start the standby countdown as kind 0
// and 1, index 3 and 2 the delay with context 1 and 2.
void tst_SupportStatuses::countdowns_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("standbySeconds");
    QTest::addColumn<int>("standbyKind");
    QTest::addColumn<int>("delaySeconds");
    QTest::addColumn<int>("delayContext");
    // Index 5 brings 30 seconds and index 1 brings 60. Index 5 wins although it comes first, so
    // the order in the packet does not decide between the two kinds.
    QTest::newRow("second kind of standby wins") << hex("02 05 001e 01 003c") << 30 << 1 << 0 << 0;
    // A time of 0 for index 5 counts as not running, which lets the 60 seconds of index 1 through.
    QTest::newRow("first kind of standby") << hex("02 05 0000 01 003c") << 60 << 0 << 0 << 0;
    QTest::newRow("delay of context 2") << hex("02 02 000a 03 0014") << 0 << 0 << 10 << 2;
    QTest::newRow("delay of context 1") << hex("01 03 0014") << 0 << 0 << 20 << 1;
    // Both entries have index 2, so the second one replaces the first: 20 seconds and not 10.
    QTest::newRow("the later entry wins") << hex("02 02 000a 02 0014") << 0 << 0 << 20 << 2;
    QTest::newRow("indexes above 5 are dropped") << hex("02 06 0063 ff 0063") << 0 << 0 << 0 << 0;
}

void tst_SupportStatuses::countdowns()
{
    QFETCH(QByteArray, entries);
    QFETCH(int, standbySeconds);
    QFETCH(int, standbyKind);
    QFETCH(int, delaySeconds);
    QFETCH(int, delayContext);
    // Both countdowns run beforehand with values no row expects. A row with 0 seconds thus proves
    // that the packet stops a running countdown, and the others that it replaces the old time and
    // kind.
    SystemStandbyTimer::instance()->startCountdown(99, 3);
    InvestigateDelayTimer::instance()->startDelay(99, 1);
    m_bench->receive(supportPacket(hex("05 0000 00") + entries));

    const SystemStandbyTimer *standby = SystemStandbyTimer::instance();
    QCOMPARE(standby->isRunning(), standbySeconds != 0);
    if (standbySeconds != 0) {
        QCOMPARE(int(standby->remainingSeconds()), standbySeconds);
        QCOMPARE(standby->kind(), standbyKind);
    }
    const InvestigateDelayTimer *delay = InvestigateDelayTimer::instance();
    QCOMPARE(delay->isCounting(), delaySeconds != 0);
    // The delay keeps its time as minutes and seconds; 20 seconds read as 0 minutes and 20.
    QCOMPARE(delay->remainingMinutes() * 60 + delay->remainingSeconds(), delaySeconds);
    QCOMPARE(delay->currentContext(), delayContext);
}

void tst_SupportStatuses::refusedPackets_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Two entries are announced, but the second ends after its index.
    QTest::newRow("entries cut short") << hex("05 ffff 00 02 01 003c 05");
    // Bit 80 promises a master, and the packet ends before it.
    QTest::newRow("network master missing") << hex("05 ffff 80 00");
}

void tst_SupportStatuses::refusedPackets()
{
    QFETCH(QByteArray, payload);
    // Both packets have every status bit set and would turn this key to 1. If it still reads
    // "old", the packet was checked in full before anything was written.
    BucketMaster::instance()->setValue(0, QStringLiteral("daymode"), QStringLiteral("old"));
    m_bench->receive(supportPacket(payload));
    // A refused status packet gets no answer at all, unlike a page cut short, which is answered
    // with an error.
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
    QCOMPARE(m_bench->value(0, QStringLiteral("daymode")), QStringLiteral("old"));
    QVERIFY(m_messages->contains(QStringLiteral("Truncated high-priority statuses packet dropped")));
}

// The two keys come from different fields of the packet: 0020 sets the day mode, 08 the active
// sounders. A single "11" means that the bucket was announced once and that both keys were already
// stored by then.
void tst_SupportStatuses::bucketZeroAnnouncedOnceAfterItsKeys()
{
    QStringList seen;
    BucketMaster::instance()->connectBucketUpdated(0, this, [&] {
        seen << m_bench->value(0, QStringLiteral("daymode")) + m_bench->value(0, QStringLiteral("sndrsact"));
    });
    // The false sends the packet without asking for an acknowledgement, so nothing may be sent
    // back; statusKeys() covers the other case.
    m_bench->receive(supportPacket(hex("05 0020 08 00"), false));
    QCOMPARE(seen, QStringList{"11"});
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
}

void tst_SupportStatuses::statusFlagsDriveFireFaultAndWalkTest()
{
    SystemState *state = SystemState::instance();
    QSignalSpy walkTest(SyncClient::instance(), &SyncClient::walkTestUpdatedReceived);
    m_bench->receive(supportPacket(hex("05 0010 00 00")));
    // The walk-test bit 0010 is unchanged in the second packet, so the signal must come just once.
    // The banner shows a fault for the walk test alone.
    m_bench->receive(supportPacket(hex("05 0010 00 00")));
    QCOMPARE(walkTest.count(), 1);
    QCOMPARE(state->bannerStatus(), TC::BANNER_FAULT);

    // Fire and fault are reported together and the fire takes the banner. The walk-test bit is now
    // clear, which is the second change the signal reports.
    m_bench->receive(supportPacket(hex("05 0305 02 00")));
    QVERIFY(state->isFireActive());
    QVERIFY(state->isFaultActive());
    QCOMPARE(state->bannerStatus(), TC::BANNER_FIRE);
    QCOMPARE(walkTest.count(), 2);
    statusIconsController *icons = statusIconsController::instance();
    QVERIFY(icons->isOn(statusIconsController::CommissioningIcon));
    QVERIFY(icons->isOn(statusIconsController::ServiceIcon));
    QVERIFY(!icons->isFooterOn(statusIconsController::ExtinguishReleaseIcon));

    // With all bits clear, everything set by the packet before has to go back, banner and service
    // icon included.
    m_bench->receive(supportPacket(hex("05 0000 00 00")));
    QVERIFY(!state->isFireActive());
    QVERIFY(!state->isFaultActive());
    QCOMPARE(state->bannerStatus(), TC::BANNER_NORMAL);
    QVERIFY(!icons->isOn(statusIconsController::ServiceIcon));
}

// Word bit 0004 reports a fault and 0001 a fire. With neither, the banner shows a fault only while
// the walk test runs and then returns to normal; a reported fire stays on top throughout.
void tst_SupportStatuses::walkTestBannerFollowsTheStatus_data()
{
    QTest::addColumn<QByteArray>("standing");
    QTest::addColumn<int>("whileRunning");
    QTest::addColumn<int>("afterwards");
    QTest::newRow("nothing else to show") << hex("05 0000 00 00") << int(TC::BANNER_FAULT) << int(TC::BANNER_NORMAL);
    QTest::newRow("a fault reported") << hex("05 0004 00 00") << int(TC::BANNER_FAULT) << int(TC::BANNER_FAULT);
    QTest::newRow("a fire reported") << hex("05 0001 00 00") << int(TC::BANNER_FIRE) << int(TC::BANNER_FIRE);
}

// The walk test's own pages start and end it between two high-priority
// statuses: the banner follows them at once, by the status the controller
// last reported.
void tst_SupportStatuses::walkTestBannerFollowsTheStatus()
{
    QFETCH(QByteArray, standing);
    QFETCH(int, whileRunning);
    QFETCH(int, afterwards);
    // An earlier test may have left a walk test behind, and its end would then be taken for a
    // change of this one.
    WalkTestHandler::instance()->reset();
    SystemState *state = SystemState::instance();
    m_bench->receive(supportPacket(standing));
    // Status, group mask, six counters, then one zone.
    const QByteArray counters = hex("01 0001 0002 0003 0004 0005 0000 07");
    // Status 02 in front of the counters starts the walk test and 00 below ends it. No status
    // packet comes between the page and the check, so the banner has to change with the page
    // itself.
    m_bench->receive(syncPagePart(22, 4, 0, 1, hex("02") + counters));
    QVERIFY(WalkTestHandler::instance()->isWalkTestActive());
    QCOMPARE(int(state->bannerStatus()), whileRunning);

    m_bench->receive(syncPagePart(22, 4, 0, 2, hex("00") + counters));
    QVERIFY(!WalkTestHandler::instance()->isWalkTestActive());
    QCOMPARE(int(state->bannerStatus()), afterwards);
    // Clears the reported fire or fault, which would otherwise stay in SystemState for later
    // tests.
    m_bench->receive(supportPacket(hex("05 0000 00 00")));
    QCOMPARE(state->bannerStatus(), TC::BANNER_NORMAL);
}

// While the hourly network statistics run, status icon 2 says so.
void tst_SupportStatuses::statusIconTwoFollowsNetworkRefresh()
{
    statusIconsController *icons = statusIconsController::instance();
    LkNetworkStats *stats = LkNetworkStats::instance();
    m_bench->receive(supportPacket(hex("05 0000 00 00")));
    QVERIFY(!icons->isOn(statusIconsController::CommissioningIcon));

    // The icon is checked after another status packet, as it is the packet that brings the icons
    // up to date. Its bits are all 0, so only the running statistics can turn the icon on.
    stats->toggleRefresh();
    m_bench->receive(supportPacket(hex("05 0000 00 00")));
    QVERIFY(icons->isOn(statusIconsController::CommissioningIcon));

    stats->toggleRefresh();
    m_bench->receive(supportPacket(hex("05 0000 00 00")));
    QVERIFY(!icons->isOn(statusIconsController::CommissioningIcon));
    // Removes the singleton, so that a later user starts with a new one and not with the state
    // toggled here.
    LkNetworkStats::destroyInstance();
}

// The standby countdown a status packet starts shows its popup: widgets need
// the application object.
QTEST_MAIN(tst_SupportStatuses)
#include "tst_supportstatuses.moc"
