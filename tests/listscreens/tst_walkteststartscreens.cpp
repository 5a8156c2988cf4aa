/*
 * Drives three walk-test start screens the way a finger would and checks what they show and what
 * they send. A test opens a screen on a scripted site, taps rows in the selectors' lists, reads
 * the count pane and the start key, then presses start and captures the packets. The expected
 * packets mostly come from sending the same scope straight through SyncClient; one test compares
 * against written bytes instead. Time comes from a fake clock, so a tap or a send takes effect
 * only once the helpers advance it. The site, the configuration and the walk-test handler are
 * shared singletons, which init and cleanup put back around each test.
 */
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsWildCard.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/WalkTestSelectors.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30062.h"
#include "screens/commissioning/AUK_30063.h"
#include "screens/commissioning/AUK_30095.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using ScreenTaps::openScreen;

constexpr quint8 Panel = 1;
constexpr quint8 RemotePanel = 2;
// The start goes out this long after the key is pressed, so start() must advance the fake clock by
// at least this much before reading the spy.
constexpr int SendDelayMs = 10;
constexpr int ClickDelayMs = 100;
constexpr int EverActiveMap = 131;
constexpr quint8 InputAttribute = 0x02;
constexpr quint8 OutputAttribute = 0x04;
constexpr quint32 Detector = 0x01;
constexpr quint32 CallPoint = 0x02;
constexpr quint32 Sounder = 0x08;

// Row numbers in the type list, used only for tapping. The value that goes into the start is read
// from the selector's selectedDirection() instead, so reordering the list means changing these
// numbers.
enum TypeRow { Inputs = 0, Detectors = 1, CallPoints = 2, AlarmInputs = 3, Sounders = 4 };
// These numbers serve twice: as the row to tap in the mode list and as the value selectedMode()
// returns, so row and mode value have to stay equal.
enum ModeRow { Part = 0, Full = 1 };
// The loop list: all loops, then loops 1 and 2.
enum LoopRow { AllLoops = 0, LoopOne = 1, LoopTwo = 2 };

// Loop 1: detectors in zones 1, 2 and 9, a call point in zone 9, a sounder
// in zone 1; loop 2: a detector in zone 2. Detector 1 has been active.
void buildSite(const QList<quint8> &panels)
{
    // The site is built first, then points, loops and maps are laid over it for each panel.
    // Calling this again with other panels replaces the one-panel site that init made.
    ListScreenSite::build(panels);
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    // Bits are indexed by loop number, so loops 1 and 2 set bits 1 and 2, and bit 0 stays clear.
    QBitArray loops(255);
    loops.setBit(1);
    loops.setBit(2);
    for (const quint8 panel : panels) {
        LoopDriverConfiguration::instance()->setPanelLoopBits(panel, loops);
        const ChannelAddress loop1 = ScriptedSite::loop(1);
        // The first two numbers are the point's address and its zone. Addresses restart on each
        // loop, so address 1 here and address 1 on loop 2 are different points.
        ScriptedSite::addPoint(panel, loop1, ScriptedSite::record(1, 1, 5, InputAttribute, Detector));
        ScriptedSite::addPoint(panel, loop1, ScriptedSite::record(2, 2, 5, InputAttribute, Detector));
        ScriptedSite::addPoint(panel, loop1, ScriptedSite::record(3, 9, 5, InputAttribute, Detector));
        ScriptedSite::addPoint(panel, loop1, ScriptedSite::record(4, 9, 5, InputAttribute, CallPoint));
        ScriptedSite::addPoint(panel, loop1, ScriptedSite::record(5, 1, 40, OutputAttribute, Sounder));
        ScriptedSite::addPoint(panel, ScriptedSite::loop(2), ScriptedSite::record(1, 2, 5, InputAttribute, Detector));
        // Only address 1 of loop 1 is marked, so the active count is 1 for a scope of loop 1's
        // detectors and 0 for its call points or for detector 3 alone.
        ScriptedSite::setLoopMap(EverActiveMap, panel, 1, {1});
    }
}

// Returns the selector's list, opened and laid out. The helpers that read or tap rows go through
// here, so even reading a list's rows opens it on the screen as a side effect.
QListView *shownList(FilterSelector *selector)
{
    // The button is pressed only while the list is hidden, so a list that is already open stays as
    // it is between successive taps.
    if (!listOf(selector)->isVisible())
        QTest::mouseClick(selector->button(), Qt::LeftButton);
    // Laid out as a drawn screen has it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QListView *list = listOf(selector);
    // Row rectangles come from the layout. Without a finished layout, visualRect() could give an
    // empty or outdated rectangle and the click would miss its row.
    list->doItemsLayout();
    return list;
}

// A finger on the row of the selector's list, opening the list first; the
// list's scroller passes the tap on as a click a moment later.
void tap(FakeClock &clock, FilterSelector *selector, int row)
{
    QListView *list = shownList(selector);
    const QModelIndex index = list->model()->index(row, 0);
    // A row of -1, as rowOfZone gives for a zone that isn't listed, ends up here as an invalid
    // index. The check returns from this helper only; the calling test is marked failed but runs
    // on.
    QVERIFY2(index.isValid(), qPrintable(QStringLiteral("no row %1").arg(row)));
    // Scrolling comes before visualRect() is read, because the rectangle is in viewport
    // coordinates and a row out of view would put the click outside the viewport.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    clock.advance(ClickDelayMs);
}

// Finds the row by the zone number stored in the model, so tests needn't know how the list is
// ordered or whether an all row stands at its head.
int rowOfZone(FilterSelector *selector, quint8 zone)
{
    const QAbstractItemModel *rows = shownList(selector)->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        // The all row carries a zone value of its own and is passed over, so it can't be taken for
        // a real zone.
        if (!ZoneSelector::isAllRow(index) && index.data(FilteredRoles::ZoneRole).toUInt() == zone)
            return row;
    }
    return -1;
}

QStringList rowTexts(FilterSelector *selector)
{
    QStringList texts;
    const QAbstractItemModel *rows = shownList(selector)->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << rows->index(row, 0).data().toString();
    return texts;
}

AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

bool startKeyShown(const QWidget *screen)
{
    return barOf(screen)->leftButtonVisible();
}

// Reads the number beside a line of the count pane: row 0 is the points that have been active, row
// 1 the points in test. A missing cell gives an empty string, which then fails the comparison with
// a four-digit count.
QString paneCount(const WalkTestStartScreen *screen, int row)
{
    const QTableWidgetItem *item =
        namedChild<QTableWidget>(screen->summaryStatus(), "countersTableWidget")->item(row, 1);
    return item ? item->text() : QString();
}

// The start the controller must receive for a scope.
QByteArrayList startOf(int kind, int mode, const SC_PointsWildCard &scope)
{
    // The spy lives only inside this function, so the packets made here as a yardstick don't mix
    // with those that start() collects from the same signal.
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->sendStartWalktest(WalkTestHandler::commandCode(kind, mode), scope);
    return lkSpeakSent(expected);
}

// Finds a selector by its type alone, at whatever depth it sits in the screen. With two of one
// type the first one found would be returned, and with none the result is null.
template <typename T> T *selectorOf(const QWidget *screen)
{
    return screen->findChild<T *>();
}

} // namespace

// The three walk-test start screens: their chains, the count pane, the
// start key and the start they send.
class tst_WalkTestStartScreens : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    template <typename Screen, typename... Args> Screen *opened(Args... args)
    {
        return openScreen<Screen>(*m_clock, args...);
    }

    // Presses start and lets the 10 ms pass: what went out.
    QByteArrayList start(QWidget *screen)
    {
        // The spy is created before the click, so it sees nothing sent earlier and misses nothing
        // the click sets off.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(barOf(screen), "leftButton"), Qt::LeftButton);
        m_clock->advance(SendDelayMs);
        return lkSpeakSent(sent);
    }

private slots:
    void init()
    {
        // The clock is in place before the page stack and the screens, so timers they start run on
        // fake time.
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        buildSite({Panel});
        // Put back before each test because zoneListGoldenBytes switches the layout to 600, and
        // that setting lives in a singleton that outlasts the test.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        TeskGlobalConfig::instance()->setLogicalZones(false);
        // The handler remembers the last reported summary. Dropping it here and in cleanup keeps a
        // panel reported as active in one test from having its start refused in the next.
        WalkTestHandler::destroyInstance();
    }

    void cleanup()
    {
        // The screens go first, while the handler, the clock and the site they were built on still
        // exist.
        m_stack.reset();
        WalkTestHandler::destroyInstance();
        m_clock.reset();
        ListScreenSite::build({});
    }

    // Sounders are tested together: the loop list offers all sounders, and
    // the start names channel kind 7 and every address.
    void allSoundersOfThePanel()
    {
        auto *screen = opened<AUK_30062>();
        tap(*m_clock, selectorOf<TypeSelector>(screen), Sounders);
        auto *loops = selectorOf<LoopFilterSelector>(screen);
        QCOMPARE(rowTexts(loops).value(0), QStringLiteral("_ALL_FIM_LISTITEM"));
        // Sounders need no sensor mode, so the mode selector stays hidden. The key stays hidden
        // too until a loop choice completes the scope.
        QVERIFY(!selectorOf<MultiSensorSelector>(screen)->button()->isVisible());
        QVERIFY(!startKeyShown(screen));
        tap(*m_clock, loops, 0);
        QVERIFY(startKeyShown(screen));
        // The scripted site has one sounder, address 5 on loop 1, so all sounders of the panel
        // count as 1.
        QCOMPARE(paneCount(screen, 1), QStringLiteral("0001"));
        const QByteArrayList expected =
            startOf(2, MultiSensorSelector::NoMode, SC_PointsWildCard(Panel, 7, 255, 15, 255, 127, 2, 8, 255));
        const QByteArrayList sent = start(screen);
        // Built by the same encoder, the two lists differ only if the screen chose another command
        // or scope. Whether the encoding itself is right is checked separately in
        // zoneListGoldenBytes.
        QCOMPARE(sent, expected);
        QVERIFY(PageStack::instance()->containsPage(QStringLiteral("AUK_30065")));
    }

    void deviceKindsOnAUK_30062_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("modeShown");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("inTest");
        QTest::addColumn<QString>("active");
        // Loop 1 has detectors at addresses 1, 2 and 3, and only address 1 has been active: 0003
        // in test, 0001 active. The sensor mode changes the command sent, not these counts.
        QTest::newRow("detectors, full") << int(Detectors) << true << int(Full) << "0003"
                                         << "0001";
        QTest::newRow("detectors, part") << int(Detectors) << true << int(Part) << "0003"
                                         << "0001";
        QTest::newRow("call points") << int(CallPoints) << false << int(MultiSensorSelector::NoMode) << "0001"
                                     << "0000";
    }

    // Detectors need a sensor mode, chosen for the user as part and open to
    // change; call points need none and start on the loop's choice.
    void deviceKindsOnAUK_30062()
    {
        QFETCH(int, type);
        QFETCH(bool, modeShown);
        QFETCH(int, mode);
        QFETCH(QString, inTest);
        QFETCH(QString, active);
        auto *screen = opened<AUK_30062>();
        auto *kinds = selectorOf<TypeSelector>(screen);
        tap(*m_clock, kinds, type);
        auto *modes = selectorOf<MultiSensorSelector>(screen);
        QCOMPARE(modes->button()->isVisible(), modeShown);
        QVERIFY(!startKeyShown(screen));
        tap(*m_clock, selectorOf<LoopFilterSelector>(screen), LoopOne);
        QVERIFY(startKeyShown(screen));
        if (modeShown) {
            // Part is already chosen before the mode list is touched, which is why the key could
            // show straight after the loop was tapped.
            QCOMPARE(modes->selectedMode(), int(Part));
            // In the part row this taps the mode that is already chosen, which must leave it
            // chosen rather than release it.
            tap(*m_clock, modes, mode);
            QCOMPARE(modes->selectedMode(), mode);
            QVERIFY(startKeyShown(screen));
        }
        QCOMPARE(paneCount(screen, 1), inTest);
        QCOMPARE(paneCount(screen, 0), active);
        const int kind = kinds->selectedDirection();
        // The kind is passed twice: to startOf, where it picks the command together with the mode,
        // and inside the scope, where it limits which points are meant.
        const QByteArrayList expected =
            startOf(kind, mode, SC_PointsWildCard(Panel, 12, 1, 15, 255, 127, kind, 0, 255));
        QCOMPARE(start(screen), expected);
    }

    void zoneListGoldenBytes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("channel");
        // Layout 0 carries every loop as the numerical channel 30.
        QTest::newRow("layout 0") << 0 << QByteArray("f01e");
        QTest::newRow("layout 1") << 600 << QByteArray("fcff");
    }

    // Zones 1, 2 and 9, detectors, full mode.
    void zoneListGoldenBytes()
    {
        QFETCH(int, layout);
        QFETCH(QByteArray, channel);
        // Set before the screen is opened, so the screen and the packet it sends work under the
        // same layout.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        auto *screen = opened<AUK_30063>(true);
        auto *zones = selectorOf<ZoneSelector>(screen);
        // The zone list takes several choices, so each tap adds a zone to those already chosen.
        for (const quint8 zone : {1, 2, 9})
            tap(*m_clock, zones, rowOfZone(zones, zone));
        QCOMPARE(zones->selectedZones().size(), 3);
        tap(*m_clock, selectorOf<TypeSelector>(screen), Detectors);
        tap(*m_clock, selectorOf<MultiSensorSelector>(screen), Full);
        QVERIFY(startKeyShown(screen));
        // Three detectors on loop 1 and one on loop 2 lie in these zones. A zone scope therefore
        // counts across loops, giving 4, where loop 1 alone would give 3.
        QCOMPARE(paneCount(screen, 1), QStringLiteral("0004"));
        // One bit per zone, lowest bit first: zones 1 and 2 set bits 1 and 2 of byte 0 (0x06), and
        // zone 9 sets bit 1 of byte 1 (0x02). With the 29 zero bytes the map is 31 bytes long.
        QCOMPARE(screen->selectedZoneBitmap(), QByteArray::fromHex("0602") + QByteArray(29, '\0'));
        const QByteArrayList sent = start(screen);
        QCOMPARE(sent.size(), 1);
        // The hex texts are joined before they are decoded, so the channel column falls in the
        // middle of the payload. The payload ends with the same 31-byte zone map checked above and
        // comes to 47 bytes in all. Written out by hand, it catches an encoding change that
        // startOf would share and so miss.
        QCOMPARE(lkSpeakPayload(sent.first()),
                 QByteArray::fromHex("64050400010301" + channel + "ff7f0400fc00f10602") + QByteArray(29, '\0'));
    }

    // "All zones" covers every zone the pane counted; call points need no
    // mode and show the key at once.
    void allZonesGiveEveryListedZone()
    {
        auto *screen = opened<AUK_30063>(true);
        auto *zones = selectorOf<ZoneSelector>(screen);
        tap(*m_clock, zones, 0);
        // The choice is held as the separate zones, not as a single all value, so the bitmap below
        // is the same as when 1, 2 and 9 are tapped one by one.
        QCOMPARE(zones->selectedZones(), (QList<quint8>{1, 2, 9}));
        tap(*m_clock, selectorOf<TypeSelector>(screen), CallPoints);
        QVERIFY(startKeyShown(screen));
        QCOMPARE(screen->selectedZoneBitmap(), QByteArray::fromHex("0602") + QByteArray(29, '\0'));
    }

    void noScopeNoKey_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("AUK_30062 without a loop") << 0;
        QTest::newRow("AUK_30063 without a zone") << 1;
    }

    // A start that names no loop or no zone would test nothing.
    void noScopeNoKey()
    {
        QFETCH(int, screen);
        // The two screens have different types, so one branch is cast to the shared base to give
        // the conditional a common type.
        WalkTestStartScreen *shown =
            screen == 0 ? static_cast<WalkTestStartScreen *>(opened<AUK_30062>()) : opened<AUK_30063>(true);
        tap(*m_clock, selectorOf<TypeSelector>(shown), CallPoints);
        // Asks for the bar to be updated with a count of one, so it is the missing loop or zone
        // that keeps the key hidden and not a count of zero.
        shown->updateLozengeBar(1);
        QVERIFY(!startKeyShown(shown));
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Called directly, past the hidden key: the command has to check for an empty scope
        // itself.
        shown->sendWalkTestCommand();
        QVERIFY(lkSpeakSent(sent).isEmpty());
    }

    // No device of the kind in the loop: nothing to start.
    void noDevicesHidesTheKey()
    {
        auto *screen = opened<AUK_30062>();
        tap(*m_clock, selectorOf<TypeSelector>(screen), CallPoints);
        // Loop 2 holds a single detector and no call point, so the scope is complete but its count
        // is 0, and that alone hides the key.
        tap(*m_clock, selectorOf<LoopFilterSelector>(screen), LoopTwo);
        QCOMPARE(paneCount(screen, 1), QStringLiteral("0000"));
        QVERIFY(!startKeyShown(screen));
    }

    void singlePointOnAUK_30095()
    {
        auto *screen = opened<AUK_30095>();
        auto *zones = selectorOf<ZoneSelector>(screen);
        tap(*m_clock, zones, rowOfZone(zones, 9));
        tap(*m_clock, selectorOf<TypeSelector>(screen), Detectors);
        auto *points = selectorOf<PointsSelector>(screen);
        // Zone 9 holds detector 3 and call point 4. The type chosen before leaves only the
        // detector in the point list.
        QCOMPARE(shownList(points)->model()->rowCount(), 1);
        tap(*m_clock, points, 0);
        QCOMPARE(selectorOf<MultiSensorSelector>(screen)->selectedMode(), int(Part));
        QVERIFY(startKeyShown(screen));
        QCOMPARE(paneCount(screen, 1), QStringLiteral("0001"));
        // The point chosen is address 3, and the ever-active map marks only address 1.
        QCOMPARE(paneCount(screen, 0), QStringLiteral("0000"));
        // Here the scope names one point: loop 1, address 3. The zone is read back from the
        // screen's own filter model, so the value compared is the one the selector stored there.
        const QByteArrayList expected =
            startOf(4, Part, SC_PointsWildCard(Panel, 12, 1, 0, 3, 127, 0, 0, screen->filterModel().selectedZone));
        QCOMPARE(start(screen), expected);
    }

    // A panel already in walk test is refused: nothing is sent, the screen
    // stays.
    void activePanelIsRefused()
    {
        auto *screen = opened<AUK_30062>();
        tap(*m_clock, selectorOf<TypeSelector>(screen), Detectors);
        tap(*m_clock, selectorOf<LoopFilterSelector>(screen), 0);
        // Reported after the scope is chosen, so the key is already showing when the panel turns
        // active and the refusal has to come from pressing start.
        WalkTestHandler::instance()->updateSummary(Panel, 255, 2, 16, {}, QBitArray(), 0);
        const QByteArrayList sent = start(screen);
        QVERIFY(sent.isEmpty());
        BasePopup *popup = topPopup();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40027"));
        QCOMPARE(popup->title(), QStringLiteral("_WALKTEST_ALREADY_IN_PROGRESS_POPUPTITLE"));
        // The accepted start in allSoundersOfThePanel opens this page, so its absence shows that
        // the refusal stopped the screen change as well as the packet.
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30065")));
    }

    void soundersOfferedWhereThePanelCan_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("extraValue");
        QTest::addColumn<bool>("sounders");
        // The panel the screen runs on offers sounders even with an extra value of 0; a remote
        // panel does so only when its summary reports 1.
        QTest::newRow("this panel") << int(Panel) << 0 << true;
        QTest::newRow("remote panel that can") << int(RemotePanel) << 1 << true;
        QTest::newRow("remote panel that cannot") << int(RemotePanel) << 0 << false;
    }

    void soundersOfferedWhereThePanelCan()
    {
        QFETCH(int, panel);
        QFETCH(int, extraValue);
        QFETCH(bool, sounders);
        // Replaces the one-panel site from init, because the panel selector needs a second panel
        // to choose.
        buildSite({Panel, RemotePanel});
        ListScreenSite::setNetworkPanels({Panel, RemotePanel});
        // A stopped walk test still reports what the panel can do.
        WalkTestHandler::instance()->updateSummary(quint8(panel), 255, 0, 0, {}, QBitArray(), extraValue);
        auto *screen = opened<AUK_30063>(true);
        auto *panels = selectorOf<PanelSelector>(screen);
        QVERIFY(panels->selectPanel(quint8(panel)));
        QCOMPARE(rowTexts(selectorOf<TypeSelector>(screen)).contains(QStringLiteral("_TYPE_SOUNDERS_LISTITEM")),
                 sounders);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("chosen");
        // The tags double as the names the pictures are saved under, so renaming a row renames its
        // picture.
        QTest::newRow("AUK_30062_types") << 0 << false;
        QTest::newRow("AUK_30062_start") << 0 << true;
        QTest::newRow("AUK_30063_zones") << 1 << false;
        QTest::newRow("AUK_30063_start") << 1 << true;
        QTest::newRow("AUK_30095_points") << 2 << false;
        QTest::newRow("AUK_30095_start") << 2 << true;
        QTest::newRow("AUK_40027") << 3 << true;
    }

    void screenshots()
    {
        QFETCH(int, screen);
        QFETCH(bool, chosen);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init was made before the English texts were loaded, so it is replaced by
        // one made with them in place.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // Case 3 starts out as AUK_30062 with a scope chosen, because the popup it pictures
        // appears only when start is pressed on an active panel.
        if (screen == 0 || screen == 3) {
            auto *shown = opened<AUK_30062>();
            tap(*m_clock, selectorOf<TypeSelector>(shown), Detectors);
            if (chosen)
                tap(*m_clock, selectorOf<LoopFilterSelector>(shown), 0);
            else
                QTest::mouseClick(selectorOf<TypeSelector>(shown)->button(), Qt::LeftButton);
            if (screen == 3) {
                WalkTestHandler::instance()->updateSummary(Panel, 255, 2, 16, {}, QBitArray(), 0);
                start(shown);
            }
        } else if (screen == 1) {
            auto *shown = opened<AUK_30063>(true);
            auto *zones = selectorOf<ZoneSelector>(shown);
            for (const quint8 zone : {1, 2})
                tap(*m_clock, zones, rowOfZone(zones, zone));
            if (chosen)
                tap(*m_clock, selectorOf<TypeSelector>(shown), CallPoints);
        } else {
            auto *shown = opened<AUK_30095>();
            auto *zones = selectorOf<ZoneSelector>(shown);
            tap(*m_clock, zones, rowOfZone(zones, 9));
            tap(*m_clock, selectorOf<TypeSelector>(shown), Detectors);
            shownList(selectorOf<PointsSelector>(shown));
            if (chosen)
                tap(*m_clock, selectorOf<PointsSelector>(shown), 0);
        }
        // Delivers queued calls waiting for any object, so changes a tap has only queued are in
        // the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_WalkTestStartScreens)
#include "tst_walkteststartscreens.moc"
