/*
 * Tests the system status summary screen on a scripted site, with a fake clock in place of real
 * time. Before each data row init() writes two faults, builds five points with their maps and puts
 * up a fresh page stack; cleanup() takes the stack down again. A test opens the screen through
 * openSummary(), clicks lists, filters or keys, and moves the clock with settle() or advance().
 * Controller answers are played in by emitting the signals of shared singletons, and results are
 * read from key texts, counter buttons, list models, popups, report files and captured packets.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "SummarySite.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/BucketMaster.h"
#include "core/DataMapPages.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "screens/popups/AUK_40008.h"
#include "screens/popups/AUK_40009.h"
#include "screens/status/AUK_30025.h"
#include "session/PageStack.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
// The map pages behind the two active lists: the counters of the fire and non-fire viewers follow
// the points set in them.
constexpr int ActiveFireMap = 32;
constexpr int ActiveNonFireMap = 131;
// The delay from the first fault change of a burst to the refill of the faults list.
constexpr int FaultsRefreshMs = 3000;
constexpr int SettleMs = 3000;
constexpr quint32 FireFunction = 0x04;
constexpr quint32 DetectorFunction = 0x01;
constexpr quint8 ConfiguredInput = 0x03;

// Loop 1 of panel 1: fire points 1 (active) and 2 (forced), non-fire
// points 3 (active), 4 (forced) and 5 (disabled).
enum Point : quint8 { ActiveFire = 1, ForcedFire = 2, ActiveNonFire = 3, ForcedNonFire = 4, DisabledNonFire = 5 };

// Numbered in the order in which counters() reads the buttons. The data tables store these as int,
// since an unregistered enum cannot be a QTest column.
enum List : int { FireList = 0, NonFireList = 1, DisablementsList = 2, FaultsList = 3 };

void setMap(int page, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, 1, points);
}

// Sets up the points so that each list has something to show. Active fire holds point 1, active
// non-fire point 3, forced points 2 and 4, disabled point 5, which gives the counters 1, 1 and 1
// that the tests start from.
void buildSite()
{
    ScriptedSite::reset();
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The pages are registered before setMap() fills those of them that the tests use.
    for (const int page : {14, 15, ActiveFireMap, ActiveNonFireMap, 140, 141, 144, 145})
        maps->addMapPage(page);
    using ScriptedSite::record;
    const ChannelAddress loop = ScriptedSite::loop(1);
    ScriptedSite::addPoint(Panel, loop, record(ActiveFire, 1, 5, ConfiguredInput, FireFunction));
    ScriptedSite::addPoint(Panel, loop, record(ForcedFire, 1, 5, ConfiguredInput, FireFunction));
    ScriptedSite::addPoint(Panel, loop, record(ActiveNonFire, 2, 5, ConfiguredInput, DetectorFunction));
    ScriptedSite::addPoint(Panel, loop, record(ForcedNonFire, 2, 5, ConfiguredInput, DetectorFunction));
    ScriptedSite::addPoint(Panel, loop, record(DisabledNonFire, 2, 5, ConfiguredInput, DetectorFunction));
    setMap(ActiveFireMap, {ActiveFire});
    setMap(ActiveNonFireMap, {ActiveNonFire});
    setMap(DataMapPages::InputsForcedOn, {ForcedFire, ForcedNonFire});
    setMap(DataMapPages::Disabled, {DisabledNonFire});
}

// Replaces the whole option set, so bits of an earlier call do not linger. Bits must lie in 0 to
// 15, the size of the array. An empty list also sets the printer selection to 0, which is how
// init() and cleanup() undo a test's choice.
void setOptions(const QList<int> &bits)
{
    QBitArray options(16);
    for (const int bit : bits)
        options.setBit(bit);
    PanelConfiguration::instance()->setPanelOptions(options);
    // Reports go to the panel's printer.
    PanelConfiguration::instance()->setPrinterSelection(1, bits.isEmpty() ? 0 : 1);
}

// The counter buttons top down.
QStringList counters(AUK_30025 *screen)
{
    return {screen->fireViewer()->button()->buttonValue(), screen->nonFireViewer()->button()->buttonValue(),
            screen->disabledViewer()->button()->buttonValue(), screen->faultViewer()->button()->buttonValue()};
}

// A list number without a case of its own, FireList included, gives the fire viewer.
StatusViewer *viewerOf(AUK_30025 *screen, int list)
{
    switch (list) {
    case NonFireList:
        return screen->nonFireViewer();
    case DisablementsList:
        return screen->disabledViewer();
    case FaultsList:
        return screen->faultViewer();
    default:
        return screen->fireViewer();
    }
}

// A point information reply for a loop-1 point of a panel.
void emitReply(quint8 panel, quint8 point, quint8 parts = 0x01, quint8 status = 0)
{
    PointValueDetails values;
    values.capabilityBits = parts;
    values.statusBits = status;
    const ChannelAddress loop = ScriptedSite::loop(1);
    emit SyncClient::instance()->PointInformationValues(
        SimplePointInfo{panel, loop.kind(), loop.number(), loop.address(), point}, values, 0);
}

void reply(quint8 point, quint8 parts, quint8 status)
{
    emitReply(Panel, point, parts, status);
}

// How many connections a signal of an object has.
struct ReceiverCount : QObject
{
    // QObject::receivers() is protected. Naming it through the derived class is allowed, and the
    // resulting pointer has the type of a QObject member, so it can be called on an object that is
    // not a ReceiverCount. The signal must be given in the SIGNAL() form.
    static int of(const QObject *object, const char *signal) { return (object->*(&ReceiverCount::receivers))(signal); }
};

} // namespace

// The system-status summary: its four lists and their filters, the keys
// by access and user level and by list, the actions on the point in the
// middle of the list and the print requests.
class tst_SystemStatusSummary : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // Created in initTestCase() and not here, so that an unusable directory is reported as a test
    // failure. It lives as long as the test object.
    std::unique_ptr<ArtworkDir> m_artwork;

    // The screen is built after the test has set its options, maps and header layout, so it starts
    // out with them. The tests hand it to the stack and do not delete it themselves.
    AUK_30025 *openSummary(int accessLevel, int userLevel)
    {
        auto *screen = new AUK_30025(accessLevel, userLevel, nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    void show(AUK_30025 *screen, int list)
    {
        QTest::mouseClick(viewerOf(screen, list)->button(), Qt::LeftButton);
        settle(m_clock);
    }

    // The click is aimed near the top left corner, as QTest would otherwise press the centre of
    // the widget.
    void chooseForced(SystemStatusViewerIsolatedForced *viewer)
    {
        QTest::mouseClick(&viewer->forced, Qt::LeftButton, {}, QPoint(5, 5));
        settle(m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        SummarySite::writeFaults({{Panel, 6}, {3, 2}});
        buildSite();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setCurrentLang(1);
        // Without this the fault and disablement counts set by an earlier test would still show on
        // the buttons.
        PanelCounters::instance()->clear();
        setOptions({});
        // Grants each action asked about, so that the keys depend on the levels and lists under
        // test. cleanup() takes the check out again.
        DisableActionRule::installPermissionCheck([](int) { return true; });
        showStack();
    }

    void cleanup()
    {
        DisableActionRule::installPermissionCheck(nullptr);
        setOptions({});
        dropStack();
    }

    void cleanupTestCase() { EL_EventLogDBbase::destroyInstance(); }

    void opensOnTheActiveFireList()
    {
        AUK_30025 *screen = openSummary(3, 11);
        QCOMPARE(screen->objectName(), QStringLiteral("AUK_30025"));
        QCOMPARE(screen->currentViewer(), screen->fireViewer());
        // One active fire point, one active non-fire point and one disabled point. The last is the
        // panel's fault count, just cleared, although two faults were written to the log.
        QCOMPARE(counters(screen), QStringList({"1", "1", "1", "0"}));
        QVERIFY(screen->fireViewer()->active.isChecked());
        QVERIFY(screen->faultViewer()->forced.isHidden());
        // The keys read left, middle and right, with "-" for a key that is not offered. There is
        // no unforce key here, even for user 11, because the active filter is on.
        QCOMPARE(keyTexts(screen), QStringLiteral("_DISABLE_SK|-|_SAVE_SK"));
    }

    void rightKey_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("user");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("key");
        // The print request's payload; empty when the key saves.
        QTest::addColumn<QByteArray>("printed");
        const QList<int> all{1, 7, 11};
        // Has the highest user level and all three print options, so the missing key can come from
        // the access level alone.
        QTest::newRow("access 2") << 2 << 11 << all << int(FireList) << false << 0 << "-" << QByteArray();
        QTest::newRow("fire, user 5, option 11, layout 0")
            << 3 << 5 << QList<int>{11} << int(FireList) << false << 0 << "_PRINT_SK"
            << QByteArray("0b 01 01 00 00 00 21 01 00 01 02 00");
        QTest::newRow("fire, user 5, option 11, layout 1")
            << 4 << 5 << QList<int>{11} << int(FireList) << false << 600 << "_PRINT_SK"
            << QByteArray("0b 01 01 00 00 00 21 01 00 01 02 00");
        QTest::newRow("fire, user 4, option 11")
            << 3 << 4 << QList<int>{11} << int(FireList) << false << 0 << "_SAVE_SK" << QByteArray();
        // Differs from the fire rows in the tenth byte, 02 in place of 01, and in the last, 01 in
        // place of 00.
        QTest::newRow("non-fire forced, user 11, option 11")
            << 3 << 11 << QList<int>{11} << int(NonFireList) << true << 0 << "_PRINT_SK"
            << QByteArray("0b 01 01 00 00 00 21 01 00 02 02 01");
        QTest::newRow("faults, user 4, option 7, layout 0") << 3 << 4 << QList<int>{7} << int(FaultsList) << false << 0
                                                            << "_PRINT_SK" << QByteArray("07 01 01 00 00 00 00");
        QTest::newRow("faults, user 4, option 7, layout 1") << 3 << 4 << QList<int>{7} << int(FaultsList) << false
                                                            << 600 << "_PRINT_SK" << QByteArray("07 01 01 00 00 00 00");
        // Option 11 lets the fire lists print but not the faults list, which needs option 7, so
        // even user 11 gets the save key.
        QTest::newRow("faults, user 11, option 11 only")
            << 4 << 11 << QList<int>{11} << int(FaultsList) << false << 0 << "_SAVE_SK" << QByteArray();
        // With the next row this brackets the user level: 5 prints, 4 saves. The fire rows do the
        // same for option 11, whereas the faults list prints for user 4 already.
        QTest::newRow("disablements, user 5, option 1") << 3 << 5 << QList<int>{1} << int(DisablementsList) << false
                                                        << 600 << "_PRINT_SK" << QByteArray("01 01 ff 00 00 00 03");
        QTest::newRow("disablements, user 4, option 1")
            << 3 << 4 << QList<int>{1} << int(DisablementsList) << false << 0 << "_SAVE_SK" << QByteArray();
    }

    // The right key prints on the panel's printer by list, option and user
    // level, else saves the list; at access level 2 there is none.
    void rightKey()
    {
        QFETCH(int, access);
        QFETCH(int, user);
        QFETCH(QList<int>, options);
        QFETCH(int, list);
        QFETCH(bool, forced);
        QFETCH(int, layout);
        QFETCH(QString, key);
        QFETCH(QByteArray, printed);
        ReportSetup reports(PanelConfiguration::Csv);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        setOptions(options);
        AUK_30025 *screen = openSummary(access, user);
        show(screen, list);
        // The cast is unchecked, so a row may ask for the forced filter only with a list whose
        // viewer has one. The one row that does uses the non-fire list.
        if (forced)
            chooseForced(static_cast<SystemStatusViewerIsolatedForced *>(viewerOf(screen, list)));
        QCOMPARE(keyTexts(screen).section(QLatin1Char('|'), 2), key);
        if (key == QLatin1String("-"))
            return;
        // Set up after the screen has opened and settled, so packets sent while it loaded are not
        // counted.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "rightButton");
        settle(m_clock);
        const QByteArrayList packets = lkSpeakSent(sent);
        // A save must send nothing and leave exactly one file, while a print must send exactly one
        // packet and leave no file.
        if (printed.isEmpty()) {
            QVERIFY(packets.isEmpty());
            const QStringList files = ReportSetup::files();
            QCOMPARE(files.size(), 1);
            QVERIFY2(files.first().startsWith(QLatin1String("SS")), qPrintable(files.first()));
            QVERIFY(ReportSetup::text(files.first()).contains(QStringLiteral("_SAVING_PANEL_25_CHAR 1")));
            return;
        }
        QCOMPARE(packets.size(), 1);
        QCOMPARE(lkSpeakPayload(packets.first()).toHex(' '), printed);
        // Compares two truth values, so it fails both when the marker byte is missing from the
        // second layout and when it turns up in the first. The cast is needed because a plain char
        // may be signed, and 0xe4 would then read as negative.
        QCOMPARE(quint8(packets.first().at(4)) == 0xe4, layout != 0);
        QVERIFY(ReportSetup::files().isEmpty());
    }

    void unforceKey_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("user");
        QTest::addColumn<QStringList>("middleKeys");
        // Forced filter chosen (a refresh), then the faults list, then the
        // fire list again (an activation), then a refresh of it.
        QTest::newRow("access 3, user 8") << 3 << 8 << QStringList{"-", "-", "_UNFORCE_SK", "-"};
        QTest::newRow("access 3, user 11") << 3 << 11 << QStringList{"_UNFORCE_SK", "-", "_UNFORCE_SK", "_UNFORCE_SK"};
        QTest::newRow("access 2, user 11") << 2 << 11 << QStringList{"-", "-", "-", "-"};
        QTest::newRow("access 3, user 6") << 3 << 6 << QStringList{"-", "-", "-", "-"};
    }

    // The unforce key needs user level 7 when a list is activated and 11
    // when a list is refilled; another list never shows it.
    void unforceKey()
    {
        QFETCH(int, access);
        QFETCH(int, user);
        QFETCH(QStringList, middleKeys);
        AUK_30025 *screen = openSummary(access, user);
        // The second of the three fields, which is the middle key.
        const auto middle = [screen] { return keyTexts(screen).section(QLatin1Char('|'), 1, 1); };
        QStringList seen;
        chooseForced(screen->fireViewer());
        seen << middle();
        show(screen, FaultsList);
        seen << middle();
        // A refill of the fire list behind the faults list leaves the
        // faults list's keys alone.
        screen->updateActiveFire();
        QCOMPARE(middle(), QStringLiteral("-"));
        show(screen, FireList);
        seen << middle();
        // Refills the visible fire list without changing the map, so a change of the key comes
        // from the refresh and not from other points.
        PointDataMapsConfiguration::instance()->notifyMapUpdated(DataMapPages::InputsForcedOn);
        settle(m_clock);
        seen << middle();
        QCOMPARE(seen, middleKeys);
    }

    void unforce_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("layout 0") << 0 << QByteArray("64 02 00 01 00 01 01 00 01 02");
        // The eighth byte is the one difference between the layouts. Its 0c is 12, the first
        // argument given to addPoint() in the test, where layout 0 carries 00.
        QTest::newRow("layout 1") << 600 << QByteArray("64 02 00 01 00 01 01 0c 01 02");
    }

    // The centred forced point's force removed (force type 0), reported
    // done at once.
    void unforce()
    {
        QFETCH(int, layout);
        QFETCH(QByteArray, payload);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30025 *screen = openSummary(3, 11);
        chooseForced(screen->fireViewer());
        // Points 2 and 4 are both forced, but 4 is a non-fire point, so the fire list keeps one
        // row and point 2 is the centred one.
        QCOMPARE(screen->fireModel()->rowCount(), 1);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "middleButton");
        settle(m_clock);
        // Has to be read before the comparison send further down, because this spy is still
        // listening then and would record that packet as well.
        const QByteArrayList packets = lkSpeakSent(sent);
        QCOMPARE(packets.size(), 1);
        QCOMPARE(lkSpeakPayload(packets.first()).toHex(' '), payload);
        SC_PointsIndividual points;
        points.setPanel(Panel);
        points.addPoint(12, 1, 0, ForcedFire);
        // Sends the same request through the client directly. The key must produce the identical
        // packet, header included, and not just the same payload.
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        SyncClient::instance()->sendForcePoints(0, points);
        QCOMPARE(packets, lkSpeakSent(expected));
        QVERIFY(qobject_cast<AUK_40008 *>(topPopup()));
    }

    // Values of the centred forced point: one already disabled offers the
    // enable, one that may be disabled the disable.
    void forcedPointByItsValues_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        // Bit 0x04 of the status marks the point as already disabled, so the left key turns to
        // enable and opens the selection popup with type 6. Without the bit it stays at disable,
        // with type 4.
        QTest::newRow("input disabled") << 0x04 << "_ENABLE_SK" << 6;
        QTest::newRow("input enabled") << 0x00 << "_DISABLE_SK" << 4;
    }

    void forcedPointByItsValues()
    {
        QFETCH(int, status);
        QFETCH(QString, key);
        QFETCH(int, kind);
        AUK_30025 *screen = openSummary(3, 11);
        chooseForced(screen->fireViewer());
        // Attached once the list is filled, to watch the model while the reply changes its row.
        // Violations are reported as test failures.
        QAbstractItemModelTester tester(screen->fireModel().data(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The card settles and its values are asked for, then come.
        m_clock.advance(SettleMs);
        settle(m_clock);
        reply(ForcedFire, 0x01, quint8(status));
        settle(m_clock);
        QCOMPARE(keyTexts(screen).section(QLatin1Char('|'), 0, 0), key);
        clickKey(screen, "leftButton");
        settle(m_clock);
        auto *selection = qobject_cast<AUK_40009 *>(topPopup());
        QVERIFY(selection);
        QCOMPARE(selection->type(), kind);
    }

    // A burst of fault changes refreshes the faults list once, 3000 ms on.
    void faultBurstRefreshesOnce()
    {
        AUK_30025 *screen = openSummary(3, 11);
        show(screen, FaultsList);
        QCOMPARE(screen->faultModel()->rowCount(), 2);
        QAbstractItemModelTester tester(screen->faultModel().data(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy refilled(screen->faultModel().data(), &QAbstractItemModel::modelReset);
        EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
        // The burst on the log the screen listens to.
        for (int i = 0; i < 3; ++i) {
            emit log->updatedFaults();
            m_clock.advance(500);
        }
        QCOMPARE(refilled.count(), 0);
        // Brings the clock to 3000 ms after the first change. A delay restarted by each change
        // would run until 4000 ms and fail here, so the wait counts from the first one.
        m_clock.advance(FaultsRefreshMs - 1500);
        QCOMPARE(refilled.count(), 1);
        // Two more periods pass without a refill, so the later changes of the burst have not
        // queued another one.
        m_clock.advance(FaultsRefreshMs * 2);
        QCOMPARE(refilled.count(), 1);
    }

    // The disablements counter: the list's rows after a refill, the panel's
    // count after the panel status counts.
    void disablementsCounter()
    {
        AUK_30025 *screen = openSummary(3, 11);
        QCOMPARE(screen->disabledViewer()->button()->buttonValue(), QStringLiteral("1"));
        // Two disabled points in place of one, so the refill takes the counter from 1 to 2.
        setMap(DataMapPages::Disabled, {ActiveFire, DisabledNonFire});
        PointDataMapsConfiguration::instance()->notifyMapUpdated(DataMapPages::Disabled);
        settle(m_clock);
        QCOMPARE(screen->disabledViewer()->button()->buttonValue(), QStringLiteral("2"));
        // 7 is chosen apart from the 2 rows in the list, so the button shows which source it used
        // last.
        PanelCounters::instance()->setDisablements(7, 254);
        ScriptedSite::notifyBucket(5);
        QCOMPARE(screen->disabledViewer()->button()->buttonValue(), QStringLiteral("7"));
    }

    // The active lists follow their own maps of active points.
    void activeListsFollowTheirMaps()
    {
        AUK_30025 *screen = openSummary(3, 11);
        // Point 4 is still in the forced map, yet being active is enough for it to count here:
        // points 3 and 4 make 2.
        setMap(ActiveNonFireMap, {ActiveNonFire, ForcedNonFire});
        PointDataMapsConfiguration::instance()->notifyMapUpdated(ActiveNonFireMap);
        // Checked without settling first, so the counter must have followed the map by the time
        // the notification returns.
        QCOMPARE(counters(screen), QStringList({"1", "2", "1", "0"}));
        setMap(ActiveFireMap, {});
        PointDataMapsConfiguration::instance()->notifyMapUpdated(ActiveFireMap);
        // An emptied map must bring the counter to 0 and leave the other lists as they were.
        QCOMPARE(counters(screen), QStringList({"0", "2", "1", "0"}));
    }

    // However often the faults list is refilled, its card view asks its
    // model once for a settled card's values.
    void oneSettleConnectionForTheFaults()
    {
        AUK_30025 *screen = openSummary(3, 11);
        show(screen, FaultsList);
        for (int i = 0; i < 3; ++i)
            screen->updateFaults();
        settle(m_clock);
        AUK_90022 *view = EventsSummaryCommon::cardViewOf(screen->faultViewer());
        // A connection made anew with each refill would raise this above 1, and a settled card
        // would then ask for its values several times.
        QCOMPARE(ReceiverCount::of(view, SIGNAL(itemChangedSettlePeriodExpired(QModelIndex))), 1);
        // That one asks for the settled card's values, once those asked for
        // when the cards were drawn have come.
        emitReply(Panel, 6);
        emitReply(3, 2);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        emit view->itemChangedSettlePeriodExpired(screen->faultModel()->index(0, 0));
        QCOMPARE(lkSpeakSent(sent).size(), 1);
    }

    // Keeps a tester on each of the four models while lists are switched, a filter is chosen, the
    // point data is reported as changed, the faults are refilled and replies come in. At the end
    // the counters must be back at their opening values.
    void modelsPassTheTester()
    {
        AUK_30025 *screen = openSummary(3, 11);
        // Held through pointers because a QObject can be neither copied nor moved into the vector.
        // They go out of scope before cleanup() drops the stack.
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (const auto &model :
             {screen->fireModel(), screen->nonFireModel(), screen->disabledModel(), screen->faultModel()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        for (const int list : {NonFireList, DisablementsList, FaultsList, FireList})
            show(screen, list);
        chooseForced(screen->nonFireViewer());
        emit PointCoreConfiguration::instance()->pointCoreUpdated(Panel);
        screen->updateFaults();
        m_clock.advance(SettleMs);
        reply(ActiveFire, 0x01, 0);
        reply(6, 0x01, 0);
        settle(m_clock);
        QCOMPARE(counters(screen), QStringList({"1", "1", "1", "0"}));
    }

    // The filter is 0 for the one a list opens with, 1 for disabled and 2 for forced. The row's
    // name is also the name the picture is saved under.
    void screenshots_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("filter");
        QTest::newRow("AUK_30025_fire_active") << int(FireList) << 0;
        QTest::newRow("AUK_30025_fire_disabled") << int(FireList) << 1;
        QTest::newRow("AUK_30025_fire_forced") << int(FireList) << 2;
        QTest::newRow("AUK_30025_nonfire_active") << int(NonFireList) << 0;
        QTest::newRow("AUK_30025_nonfire_disabled") << int(NonFireList) << 1;
        QTest::newRow("AUK_30025_nonfire_forced") << int(NonFireList) << 2;
        QTest::newRow("AUK_30025_disablements") << int(DisablementsList) << 0;
        QTest::newRow("AUK_30025_faults") << int(FaultsList) << 0;
    }

    void screenshots()
    {
        QFETCH(int, list);
        QFETCH(int, filter);
        // Kept in scope to the end, since the texts are needed until the picture has been taken.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        PrintableAddress::instance()->clearZoneTextCache();
        showFreshStack();
        // Each filter of each list with a point: the disabled lists hold
        // the disabled points that are forced; the panel's counts agree
        // with the lists.
        setMap(DataMapPages::InputsForcedOn, {ActiveFire, ForcedFire, ForcedNonFire, DisabledNonFire});
        setMap(DataMapPages::Disabled, {ForcedFire, DisabledNonFire, ActiveNonFire});
        // Three disabled points in the map above and two faults from init(), so the buttons match
        // the rows in the pictures.
        PanelCounters::instance()->setDisablements(3, 254);
        PanelCounters::instance()->setFaults(2, 254);
        AUK_30025 *screen = openSummary(3, 11);
        show(screen, list);
        if (filter > 0) {
            // Reached with a filter of 1 or 2, which the data rows give just to the fire and
            // non-fire lists, so the unchecked cast fits the viewer.
            auto *viewer = static_cast<SystemStatusViewerIsolatedForced *>(viewerOf(screen, list));
            QTest::mouseClick(filter == 1 ? &viewer->disabled : &viewer->forced, Qt::LeftButton, {}, QPoint(5, 5));
        }
        m_clock.advance(SettleMs);
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

// The test class is declared in a .cpp, so the moc output has to be included after it; without
// that its Q_OBJECT parts would be undefined at link time.
QTEST_MAIN(tst_SystemStatusSummary)
#include "tst_systemstatussummary.moc"
