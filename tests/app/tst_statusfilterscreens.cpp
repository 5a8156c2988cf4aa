/*
 * Drives AUK_30017, AUK_30019 and AUK_30029 on the page stack through clicks on their filters,
 * buttons and keys, and reads back key texts, counters and model rows. init() rebuilds the
 * configuration, the points and the event log, which live in singletons, then the pages and the
 * stack; a test opens its screen on top of that. Delays pass when a test moves m_clock on, not in
 * real time. liveEvent() and nodeFault() also serve during a test, where each new event sets off
 * the updates that the burst and network tests count.
 */
#include "../eventlog/EventFixtures.h"
#include "../listscreens/ListScreenPagesInstaller.h"
#include "../listscreens/ListScreenSite.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/ChannelAddress.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "listscreens/FunctionsSelector.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointStatusSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/TaskMapPages.h"
#include "screens/status/AUK_30017.h"
#include "screens/status/AUK_30018.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30020.h"
#include "screens/status/AUK_30029.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QBitArray>
#include <QListView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// The system-status filter screens by function and by zone, and the network
// summary, on a small site: panels 1 and 2; panel 1's loop 1 has detectors
// 1 to 3 in zone 7 and a call point 4 in zone 3, panel 2 one detector in
// zone 7.

namespace {

using namespace StatusScreenRig;
using EventLog::EventData;

constexpr quint8 Panel = 1;
constexpr int CommunicationNodesBucket = 31;
const int PointMaps[] = {TaskMapPages::DisabledInputs, TaskMapPages::DisabledOutputs, TaskMapPages::InFault,
                         TaskMapPages::ActiveInputs, TaskMapPages::ActiveOutputs};

// A live event of loop 1; its point is its number.
void liveEvent(EventLog::SeqNum_t seqNo, quint8 category, quint8 zone, quint8 node = Panel)
{
    // The remainder keeps the point within quint8: event 101 becomes point 101, event 205 point 5.
    EventData event = EventFixtures::makeEvent(seqNo, category, node, zone, quint8(seqNo % 200));
    event.channel = 12;
    event.statusBits = 0x04;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, true));
}

// A live fault of a network node reported by panel 1: on the panel network
// (address 0) or Ethernet (address 5).
void nodeFault(EventLog::SeqNum_t seqNo, quint8 address, quint8 node)
{
    // Panel 1 is the reporter, so the node at fault travels in the argument that holds the point
    // in other events.
    EventData event = EventFixtures::makeEvent(seqNo, EventLog::CategoryFault, Panel, 1, node);
    event.channel = 15;
    event.pointCat = 1;
    // This address is what assigns the fault to one network: the summary for Ethernet leaves out a
    // fault with address 0.
    event.channelAddr = address;
    event.statusBits = 0x04;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, true));
}

// Fires in zones 7 (two) and 3 of panel 1, one in zone 7 of panel 2, a
// fault in zone 7 of panel 1, after a fire reset.
void writeLog()
{
    // The log is a singleton and would still hold the last test's events; the next instance()
    // starts a new one.
    EL_EventLogDBbase::destroyInstance();
    const EventData reset = EventFixtures::fireReset(100, Panel);
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&reset, true));
    // By zone this makes two fire rows (3 and 7) and one fault row (7) for panel 1, and one fire
    // row and no fault row for panel 2. The tests below compare against these counts, so a change
    // here changes them too.
    liveEvent(101, EventLog::CategoryFire, 7);
    liveEvent(102, EventLog::CategoryFire, 3);
    liveEvent(103, EventLog::CategoryFire, 7);
    liveEvent(104, EventLog::CategoryFault, 7);
    liveEvent(105, EventLog::CategoryFire, 7, 2);
}

QListView *listOf(FilterSelector *selector)
{
    // Holds for selectors whose editor is an AUK_90048; for another editor the cast gives null.
    return qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
}

// A finger on a row of a selector's list; the list's flicker hands the
// click on once it is sure no drag began.
void tapRow(FilterSelector *selector, int row, FakeClock &clock)
{
    constexpr int ClickDelayMs = 100;
    QListView *list = listOf(selector);
    settle(clock);
    // List views lay out their items lazily, so without this visualRect() could return an empty or
    // outdated rectangle.
    list->doItemsLayout();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    // The click goes to a position, not to a row, so a row outside the viewport would be missed.
    // The sizes in the message tell whether the list was hidden, too small or needed scrolling.
    QVERIFY2(list->viewport()->rect().contains(cell.center()),
             qPrintable(QStringLiteral("row %1 at %2,%3 not in a view of %4x%5, visible %6")
                            .arg(row)
                            .arg(cell.center().x())
                            .arg(cell.center().y())
                            .arg(list->viewport()->width())
                            .arg(list->viewport()->height())
                            .arg(QStringLiteral("%1 list %2x%3 editor %4x%5 hidden %6")
                                     .arg(list->isVisible())
                                     .arg(list->width())
                                     .arg(list->height())
                                     .arg(selector->filterEditor()->width())
                                     .arg(selector->filterEditor()->height())
                                     .arg(selector->filterEditor()->isHidden()))));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The clock stands still by itself, so the delayed click is let through by moving it on;
    // processEvents() then delivers what was queued.
    clock.advance(ClickDelayMs);
    QCoreApplication::processEvents();
}

void tapButton(FilterSelector *selector)
{
    QTest::mouseClick(selector->button(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

QStringList classesOf(const QList<FilterSelector *> &selectors)
{
    QStringList names;
    for (const FilterSelector *selector : selectors)
        names << QString::fromLatin1(selector->metaObject()->className());
    return names;
}

// Gives the first current selector, or an empty string when none is current, which is how the zone
// chain starts.
QString currentOf(const QList<FilterSelector *> &selectors)
{
    for (const FilterSelector *selector : selectors) {
        if (selector->isCurrent())
            return QString::fromLatin1(selector->metaObject()->className());
    }
    return QString();
}

// A row of the summary pane: its label and its count.
QString paneRow(const QWidget *screen, int row)
{
    const auto *table = namedChild<QTableWidget>(namedChild(screen, "eventsSummary"), "countersTableWidget");
    const QTableWidgetItem *label = table->item(row, 0);
    const QTableWidgetItem *count = table->item(row, 1);
    // A missing cell reads as empty text, so a heading row without a count comes out as
    // "_ETHERNET_INFOTEXT=".
    return (label ? label->text() : QString()) + QLatin1Char('=') + (count ? count->text() : QString());
}

// Pushes the screen and hands it back in its own type, so a test can create, show and keep it in
// one line.
template <typename Screen> Screen *opened(Screen *screen)
{
    PageStack::instance()->push(screen);
    return screen;
}

} // namespace

class tst_StatusFilterScreens final : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last. It is not set back between tests, so times are counted
    // as steps from wherever it stands.
    FakeClock m_clock;
    // Made once for the whole run, unlike the pages below, which init() and cleanup() renew for
    // each test.
    std::unique_ptr<ArtworkDir> m_artwork;
    std::unique_ptr<ListScreenPagesInstaller> m_pages;

    // Zone 7 of panel 1 (after the all row and zone 3), every function and
    // status, then the points.
    void chooseDown(AUK_30017 *screen, int toSelector)
    {
        // For toSelector 4 the chain is panel, zone, function, status, points: row 2 of the zone
        // list is tapped, then the all row of function and of status, then the button of points.
        // The panel filter at index 0 keeps the choice it has.
        const QList<FilterSelector *> &chain = screen->selectors();
        if (toSelector > 1)
            tapRow(chain.at(1), 2, m_clock);
        // Stops short of toSelector itself: that filter is opened by the last step but nothing is
        // chosen in it.
        for (int step = 2; step < toSelector && step < chain.size(); ++step) {
            tapButton(chain.at(step));
            tapRow(chain.at(step), 0, m_clock);
        }
        if (toSelector < chain.size())
            tapButton(chain.at(toSelector));
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        ListScreenSite::build({1, 2});
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setResetEventCode1(0x0301);
        // Put back here because one test turns logical zones on, and the singleton keeps the
        // value.
        config->setLogicalZones(false);
        config->setLogicalAddr(false);
        config->setCurrentLang(1);
        SystemState::instance()->setBrand(0);
        for (const int page : PointMaps)
            PointDataMapsConfiguration::instance()->addMapPage(page);
        for (const quint8 point : {1, 2, 3})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(point, 7, 5, 0x03, 0x01));
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(4, 3, 5, 0x03, 0x02));
        ScriptedSite::addPoint(2, ScriptedSite::loop(1), ScriptedSite::record(1, 7, 5, 0x03, 0x01));
        ListScreenSite::nameZone(Panel, 7, QStringLiteral("Kitchen"));
        ListScreenSite::nameZone(Panel, 3, QStringLiteral("Stairs"));
        ListScreenSite::addLogicalZone(Panel, 7, 12);
        ListScreenSite::addLogicalZone(Panel, 3, 13);
        // Panels 1, 2 and 3 on the panel network; panel 1 reaches Ethernet
        // nodes 1 and 2.
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 2, 6});
        // One digit per node, starting at node 0: "0110" sets nodes 1 and 2, which the summary
        // counts as 0002.
        ScriptedSite::setValue(CommunicationNodesBucket, "1|5", "0110");
        writeLog();
        m_pages = std::make_unique<ListScreenPagesInstaller>();
        showStack();
    }

    void cleanup()
    {
        m_pages.reset();
        dropStack();
    }

    // With logical zones the logical-zone filter stands first, current from
    // the start, with the jump to a zone; else the zone filter offers the
    // jump once it is current.
    void byFunction_firstFilters_data()
    {
        QTest::addColumn<bool>("logical");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("keysAtStart");
        QTest::addColumn<QString>("current");
        // Position of the zone filter in the chain: 1 behind the panel filter, 0 when the logical
        // one stands first.
        QTest::addColumn<int>("zoneFilter");
        QTest::newRow("zones") << false
                               << QStringList{"PanelSelector", "ZoneSelector", "FunctionsSelector",
                                              "PointStatusSelector", "PointsSelector"}
                               << "-|-|-" << QString() << 1;
        QTest::newRow("logical zones") << true
                                       << QStringList{"LogicalZoneSelector", "FunctionsSelector", "PointStatusSelector",
                                                      "PointsSelector"}
                                       << "-|_MOVE_TO_ZONE_SK|-"
                                       << "LogicalZoneSelector" << 0;
    }

    void byFunction_firstFilters()
    {
        QFETCH(bool, logical);
        QFETCH(QStringList, chain);
        QFETCH(QString, keysAtStart);
        QFETCH(QString, current);
        QFETCH(int, zoneFilter);
        // Set before the screen is made, since the chain of filters is built with it.
        TeskGlobalConfig::instance()->setLogicalZones(logical);
        auto *screen = opened(new AUK_30017(4, 11));
        QCOMPARE(screen->objectName(), QStringLiteral("AUK_30017"));
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_BY_FUNCTION_HDR"));
        QCOMPARE(screen->filterModel().pointsKind, int(FilterModel::FunctionStatusDisable));
        QVERIFY(screen->filterModel().zonesWithPointsOnly);
        QCOMPARE(classesOf(screen->selectors()), chain);
        QCOMPARE(currentOf(screen->selectors()), current);
        QCOMPARE(keyTexts(screen), keysAtStart);
        QVERIFY(barOf(screen)->scrollButtonsVisible());
        FilterSelector *zones = screen->selectors().at(zoneFilter);
        QVERIFY(zones->isMultiSelection() == logical);
        // For logical zones this filter is current already; the tap must leave the key as it is.
        tapButton(zones);
        QCOMPARE(keyTexts(screen), QStringLiteral("-|_MOVE_TO_ZONE_SK|-"));
        clickKey(screen, "middleButton");
        QCOMPARE(PageStack::pageName(topPopup()), QStringLiteral("AUK_40032"));
        PageStack::instance()->pop(1);
        // A zone chosen and the function filter current: no jump.
        tapRow(zones, 1, m_clock);
        tapButton(screen->selectors().at(zoneFilter + 1));
        QCOMPARE(currentOf(screen->selectors()), QStringLiteral("FunctionsSelector"));
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
    }

    // The left key stands while points are chosen; it opens their cards.
    void byFunction_leftKeyFollowsThePoints()
    {
        auto *screen = opened(new AUK_30017(4, 11));
        chooseDown(screen, 4);
        PointsSelector *points = screen->pointsSelector();
        QCOMPARE(currentOf(screen->selectors()), QStringLiteral("PointsSelector"));
        // The all row, then points 1 to 3.
        QCOMPARE(listOf(points)->model()->rowCount(), 4);
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        tapRow(points, 1, m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("_VIEW_STATUS_SK|-|-"));
        // A second tap on the same row takes the choice back, and the key goes with it.
        tapRow(points, 1, m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        tapRow(points, 2, m_clock);
        tapRow(points, 3, m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("_VIEW_STATUS_SK|-|-"));
        clickKey(screen, "leftButton");
        // value(0) gives null for an empty list, so a card page that did not open fails the check
        // below instead of crashing.
        auto *cards = qobject_cast<AUK_30018 *>(PageStack::instance()->findChildren<AUK_30018 *>().value(0));
        QVERIFY(cards);
        QVERIFY(PageStack::instance()->isTop(cards));
        QCOMPARE(cards->cardView()->title(), QStringLiteral("_SYSTEM_STATUS_FUNCTIONS_LOGTITLE"));
        QList<int> shown;
        for (int row = 0; row < cards->pointsModel()->rowCount(); ++row)
            shown << cards->pointsModel()->index(row, 0).data(35).toInt();
        // The order of the cards is not under test, so the numbers are sorted before the
        // comparison.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QList<int>{2, 3}));
    }

    // Chosen after the preselection; a tap on the panel button goes back to
    // choosing with the choice cleared; the next choice recounts the same
    // models for the new panel.
    void byZone_choosingAndChosen()
    {
        auto *screen = opened(new AUK_30019(3, 11));
        settle(m_clock);
        PanelSelector *panels = screen->panelSelector();
        QWidget *editor = panels->filterEditor();
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_BY_ZONE_HDR"));
        QCOMPARE(screen->selectors().size(), 1);
        QVERIFY(!screen->summaryStatus()->isVisible());
        QVERIFY(editor->isHidden());
        QVERIFY(!screen->filterLink()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_VIEW_SK|-|-"));
        QVERIFY(!barOf(screen)->scrollButtonsVisible());
        const auto fires = screen->fireZonesModel();
        const auto faults = screen->faultZonesModel();
        QVERIFY(fires && faults);
        QCOMPARE(int(fires->node), 1);
        // Zones are counted, not events: the two fires in zone 7 make one row, the fire in zone 3
        // the other.
        QCOMPARE(fires->rowCount(), 2);
        QCOMPARE(faults->rowCount(), 1);

        tapButton(panels);
        settle(m_clock);
        QVERIFY(!editor->isHidden());
        QVERIFY(screen->filterLink()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        QVERIFY(barOf(screen)->scrollButtonsVisible());
        QVERIFY(panels->button()->isEnabled());
        QCOMPARE(qobject_cast<AUK_90008 *>(panels->button())->buttonValue(), QString());
        quint8 chosen = 0;
        QVERIFY(!panels->selectedPanel(&chosen));

        // Row 1 is panel 2, as this list has no all row in front of the panels.
        tapRow(panels, 1, m_clock);
        QVERIFY(editor->isHidden());
        QCOMPARE(keyTexts(screen), QStringLiteral("_VIEW_SK|-|-"));
        // Anyone who holds these models must see the new panel's zones, so they are recounted in
        // place and not replaced.
        QCOMPARE(screen->fireZonesModel(), fires);
        QCOMPARE(screen->faultZonesModel(), faults);
        QCOMPARE(int(fires->node), 2);
        QCOMPARE(fires->rowCount(), 1);
        QCOMPARE(faults->rowCount(), 0);
    }

    // Each list is recounted once, 3000 ms after the first update of its
    // own burst; the other list's updates neither delay nor repeat it.
    void byZone_burstRecountsOnce_data()
    {
        QTest::addColumn<QList<int>>("fireTimes");
        QTest::addColumn<int>("faultTime");
        // A timer restarted by each update would run out at 5999; started by the first alone it
        // does so at 3000.
        QTest::newRow("a burst of fires") << QList<int>{0, 1000, 2999} << -1;
        // The fault starts a wait of its own, which ends at 1500 + 3000 = 4500.
        QTest::newRow("a fault meanwhile") << QList<int>{0, 2000} << 1500;
    }

    void byZone_burstRecountsOnce()
    {
        QFETCH(QList<int>, fireTimes);
        QFETCH(int, faultTime);
        auto *screen = opened(new AUK_30019(3, 11));
        const auto fires = screen->fireZonesModel();
        const auto faults = screen->faultZonesModel();
        // The resets that one recount makes.
        QSignalSpy one(fires.data(), &QAbstractItemModel::modelReset);
        // One recount may reset the model more than once. Its number is measured here and later
        // counts are compared with it, not with 1.
        fires->updateModel();
        const int recount = one.count();
        QVERIFY(recount > 0);
        QSignalSpy fireRecounts(fires.data(), &QAbstractItemModel::modelReset);
        QSignalSpy faultRecounts(faults.data(), &QAbstractItemModel::modelReset);
        int now = 0;
        EventLog::SeqNum_t seqNo = 110;
        // Turns times since the start of the test into steps of the clock. Times must not fall, as
        // a step back would be negative, hence the sorting below.
        const auto until = [&](int time) {
            m_clock.advance(time - now);
            now = time;
        };
        QList<int> times = fireTimes;
        if (faultTime >= 0)
            times << faultTime;
        std::sort(times.begin(), times.end());
        for (const int time : qAsConst(times)) {
            until(time);
            // Tells the events apart by time, so a row must not give a fault the same time as a
            // fire; -1 matches none.
            const bool fault = time == faultTime;
            // Zone 9 has no fire yet, so the fires together add one row, from 2 to 3; zone 3 has
            // no fault yet, so the fault adds one, from 1 to 2.
            liveEvent(seqNo, fault ? EventLog::CategoryFault : EventLog::CategoryFire, fault ? 3 : 9);
            ++seqNo;
        }
        // One millisecond before the recount is due nothing may have changed, although the events
        // are already in the log.
        until(2999);
        QCOMPARE(fireRecounts.count(), 0);
        QCOMPARE(fires->rowCount(), 2);
        until(3000);
        QCOMPARE(fireRecounts.count(), recount);
        QCOMPARE(fires->rowCount(), 3);
        QCOMPARE(faultRecounts.count(), 0);
        // Late enough for the fault's recount at 4500, and for a wrongly repeated one to show.
        until(10000);
        QCOMPARE(fireRecounts.count(), recount);
        QCOMPARE(faultRecounts.count(), faultTime >= 0 ? recount : 0);
        QCOMPARE(faults->rowCount(), faultTime >= 0 ? 2 : 1);
    }

    // The chosen panel stops answering: its choice goes, and with it the
    // View key, until another panel is chosen.
    void byZone_lostPanelLeavesNothingToView()
    {
        auto *screen = opened(new AUK_30019(3, 11));
        settle(m_clock);
        tapButton(screen->panelSelector());
        tapRow(screen->panelSelector(), 1, m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("_VIEW_SK|-|-"));
        // Panel 1's map of the panels that do not answer it.
        constexpr int NotRespondingPage = 134;
        QBitArray silent(256);
        // One bit per panel number: bit 2 is the panel just chosen.
        silent.setBit(2);
        PointDataMapsConfiguration::instance()->setChannelPoints(NotRespondingPage, Panel, ChannelAddress(15, 0, 1),
                                                                 silent);
        ListScreenSite::tellSilentChanged();
        settle(m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        QVERIFY(!screen->panelSelector()->filterEditor()->isHidden());
        QVERIFY(screen->filterLink()->isVisible());
        // Calls the slot directly, as no key is left to press: without a chosen panel it must open
        // nothing.
        screen->sendSlot();
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    // The zone screens hold the lists too: they outlive the screen that
    // made them.
    void byZone_listsOutliveTheScreen()
    {
        auto *screen = opened(new AUK_30019(3, 11));
        // These copies keep the models alive after the screen that made them is deleted.
        const auto fires = screen->fireZonesModel();
        const auto faults = screen->faultZonesModel();
        PageStack::instance()->pop(1);
        // pop() leaves the screen to be deleted later; sending the pending deletions ends its life
        // now, without which the rest would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PageStack::instance()->findChild<AUK_30019 *>());
        fires->updateModel();
        faults->updateModel();
        QCOMPARE(fires->rowCount(), 2);
        QCOMPARE(faults->rowCount(), 1);
    }

    void byZone_viewOpensThePanelsZones()
    {
        auto *screen = opened(new AUK_30019(3, 11));
        settle(m_clock);
        tapButton(screen->panelSelector());
        tapRow(screen->panelSelector(), 1, m_clock);
        clickKey(screen, "leftButton");
        auto *zones = PageStack::instance()->findChildren<AUK_30020 *>().value(0);
        QVERIFY(zones);
        QVERIFY(PageStack::instance()->isTop(zones));
        QCOMPARE(zones->counterTitleBox()->text(), QStringLiteral("_PANEL_INFO 02"));
        // Panel 2 has one zone on fire and no fault, so numbers of panel 1 (2 and 1) would show up
        // here.
        QCOMPARE(zones->firesViewer()->button()->buttonValue(), QStringLiteral("1"));
        QCOMPARE(zones->faultsViewer()->button()->buttonValue(), QStringLiteral("0"));
        // The keys of the zone screen follow the levels the screen was given.
        QCOMPARE(keyTexts(zones), QStringLiteral("-|_VIEW_SK|_SAVE_SK"));
    }

    // Ethernet first; the panel network by its brand's words; the third bus
    // never offered, though its slot still works; the network status screen
    // is not built, so its key is shown disabled and opens nothing.
    void network_choices_data()
    {
        QTest::addColumn<int>("brand");
        // The brand picks two texts: the name on the button and the heading in the summary pane.
        QTest::addColumn<QString>("panelNetwork");
        QTest::addColumn<QString>("panelNetworkInfo");
        QTest::newRow("brand 0") << 0 << "_LKNET_SELECTITEM"
                                 << "_LKBUS_INFOTEXT";
        QTest::newRow("brand 1") << 1 << "_JRNET_SELECTITEM"
                                 << "_JRBUS_INFOTEXT";
    }

    void network_choices()
    {
        QFETCH(int, brand);
        QFETCH(QString, panelNetwork);
        QFETCH(QString, panelNetworkInfo);
        SystemState::instance()->setBrand(brand);
        // One fault for each network, on different nodes, so both lists show 1 and a list that
        // mixed them would show 2.
        nodeFault(110, 5, 2);
        nodeFault(111, 0, 3);
        auto *screen = opened(new AUK_30029(3, 11));
        settle(m_clock);
        QCOMPARE(screen->title(), QStringLiteral("_NETWORK_STATUS_HDR"));
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|_VIEW_SK"));
        QVERIFY(barOf(screen)->rightButtonEnabled());
        auto *ethernet = namedChild<AUK_90003>(screen, "ethernetBtn");
        auto *lkNet = namedChild<AUK_90003>(screen, "LKNetBtn");
        auto *nBus = namedChild<AUK_90003>(screen, "NBusBtn");
        QVERIFY(ethernet->isChecked());
        QVERIFY(nBus->isHidden());
        QVERIFY(namedChild(screen, "line_2")->isHidden());
        QCOMPARE(lkNet->text(), panelNetwork);
        QCOMPARE(screen->networkType(), int(AUK_30029::Ethernet));
        QCOMPARE(namedChild<AUK_90004>(screen, "eventsSummary")->title(), QStringLiteral("_NETWORK_SUMMARY_INFOTITLE"));
        QCOMPARE(paneRow(screen, 0), QStringLiteral("_ETHERNET_INFOTEXT="));
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0002"));
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0001"));

        QTest::mouseClick(lkNet, Qt::LeftButton);
        QVERIFY(lkNet->isChecked());
        QVERIFY(!ethernet->isChecked());
        QCOMPARE(screen->networkType(), int(AUK_30029::PanelNetwork));
        QCOMPARE(paneRow(screen, 0), panelNetworkInfo + QLatin1Char('='));
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0003"));
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0001"));

        // The button is hidden, so its slot is called directly; no node of this bus is configured
        // in init(), hence 0000.
        screen->selectedNBus();
        QCOMPARE(screen->networkType(), int(AUK_30029::NBus));
        QCOMPARE(paneRow(screen, 0), QStringLiteral("_NBUS_INFOTEXT="));
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0000"));
        QVERIFY(nBus->isHidden());
    }

    // An event-log update refreshes the chosen network's list only; a
    // change of the Ethernet nodes recounts the configured ones too.
    void network_updatesOfTheChosenNetwork()
    {
        auto *screen = opened(new AUK_30029(3, 11));
        // The fault from writeLog() lies in a zone, not on a network node, so it does not count
        // here.
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0000"));
        // countResult is emitted with each refill, even when the number stays the same, so it
        // shows refills that the pane cannot.
        QSignalSpy refills(screen->notRespondingModel(), &CountModel::countResult);
        // A panel of the panel network: not an Ethernet node.
        nodeFault(110, 0, 3);
        QCOMPARE(refills.count(), 1);
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0000"));
        nodeFault(111, 5, 1);
        QCOMPARE(refills.count(), 2);
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0001"));
        // "0111" adds node 3 to nodes 1 and 2, so the count rises from 2 to 3.
        ScriptedSite::setValueAndNotify(CommunicationNodesBucket, "1|5", "0111");
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0003"));
        // The panel network's list follows its configuration while chosen only.
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 2, 6, 1});
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0003"));
        QTest::mouseClick(namedChild(screen, "LKNetBtn"), Qt::LeftButton);
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0004"));
        QCOMPARE(paneRow(screen, 2), QStringLiteral("_NOT_RESPONDING_SUMM_ROW_INFOITEM=0001"));
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 2, 6});
        QCOMPARE(paneRow(screen, 1), QStringLiteral("_CONFIGURED_SUMM_ROW_INFOITEM=0003"));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("screen");
        // For AUK_30017 the index of the filter to go down to; for the other two, 1 means one more
        // tap.
        QTest::addColumn<int>("step");
        QTest::newRow("AUK_30017_panel") << "AUK_30017" << 0;
        QTest::newRow("AUK_30017_zone") << "AUK_30017" << 1;
        QTest::newRow("AUK_30017_function") << "AUK_30017" << 2;
        QTest::newRow("AUK_30017_status") << "AUK_30017" << 3;
        QTest::newRow("AUK_30017_points") << "AUK_30017" << 4;
        QTest::newRow("AUK_30019_chosen") << "AUK_30019" << 0;
        QTest::newRow("AUK_30019_choosing") << "AUK_30019" << 1;
        QTest::newRow("AUK_30029_ethernet") << "AUK_30029" << 0;
        QTest::newRow("AUK_30029_panel_network") << "AUK_30029" << 1;
    }

    void screenshots()
    {
        QFETCH(QString, screen);
        QFETCH(int, step);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Zone texts cached before English was loaded would otherwise turn up in the pictures.
        PrintableAddress::instance()->clearZoneTextCache();
        showFreshStack();
        // Gives the Ethernet summary a node that does not answer, so its picture shows more than a
        // zero.
        nodeFault(110, 5, 2);
        if (screen == QLatin1String("AUK_30017")) {
            auto *byFunction = opened(new AUK_30017(4, 11));
            settle(m_clock);
            // Step 0 shows the screen as it opens; chooseDown() with 0 would tap the panel button.
            if (step > 0)
                chooseDown(byFunction, step);
            if (step == 4)
                tapRow(byFunction->pointsSelector(), 1, m_clock);
        } else if (screen == QLatin1String("AUK_30019")) {
            auto *byZone = opened(new AUK_30019(3, 11));
            settle(m_clock);
            if (step == 1)
                tapButton(byZone->panelSelector());
        } else {
            auto *network = opened(new AUK_30029(3, 11));
            if (step == 1)
                QTest::mouseClick(namedChild(network, "LKNetBtn"), Qt::LeftButton);
        }
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_StatusFilterScreens)
#include "tst_statusfilterscreens.moc"
