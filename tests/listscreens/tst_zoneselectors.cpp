/*
 * Checks the zone and logical-zone selectors on a small page where a panel selector comes first,
 * as the real chain has it. Choosing a panel fills the next list; tapping rows then writes to the
 * filter model, updates the selector's button and emits valueChanged, and the tests compare all
 * three. Logical zones differ in that they are listed across panels, and a choice narrows the list
 * to the panel it belongs to. The site is rebuilt for every test, and timers and list animations
 * run on fake clocks where a test needs to control them.
 */
#include "AnimationClock.h"
#include "FakeClock.h"
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/ZoneSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/popups/AUK_40032.h"
#include "widgets/SelectorItemDelegate.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using FilteredRoles::LogicalZoneRole;
using FilteredRoles::PanelRole;
using FilteredRoles::ZoneRole;

// The panel with most of the test zones. It isn't the first panel, so a selector that ignored the
// panel chosen would show other rows.
constexpr quint8 Panel = 2;

// A panel selector followed by a zone or logical-zone selector.
template <typename Selector> struct ZoneScreen
{
    // Members are initialised in the order they are declared, and both selectors are built from
    // page, so page has to stay first. QPointer doesn't own the page: it was pushed on the page
    // stack and lives on after this struct goes out of scope, which screenshots() relies on.
    QPointer<SelectorScreen> page = new SelectorScreen;
    PanelSelector *panels;
    Selector *zones;

    template <typename... Args>
    explicit ZoneScreen(Args... args)
        : panels(new PanelSelector(&page->filters, page->buttonGroup(), page))
        , zones(make(args...))
    {
        // Panels are added before zones, which makes the zone selector the step that becomes
        // current once a panel is chosen.
        page->addFilterSelector(panels);
        page->addFilterSelector(zones);
        PageStack::instance()->push(page);
    }
    // Specialised below for each selector because their constructors take the page in different
    // places: ZoneSelector after the options, LogicalZoneSelector before them.
    template <typename... Args> Selector *make(Args... args);
    FilterModel &filters() { return page->filters; }
};

template <> template <typename... Args> ZoneSelector *ZoneScreen<ZoneSelector>::make(Args... args)
{
    return new ZoneSelector(&page->filters, page->buttonGroup(), args..., page);
}

template <> template <typename... Args> LogicalZoneSelector *ZoneScreen<LogicalZoneSelector>::make(Args... args)
{
    return new LogicalZoneSelector(&page->filters, page->buttonGroup(), page, args...);
}

// Builds the list type the selectors return from plain numbers, so QCOMPARE sees the same type on
// both sides. Numbers above 255 would wrap round in the cast.
QList<quint8> zones(std::initializer_list<int> values)
{
    QList<quint8> list;
    for (int value : values)
        list << quint8(value);
    return list;
}

// The digit boxes the keypad on top shows.
int shownDigitBoxes()
{
    int shown = 0;
    // The keypad has to be open before this is called, because top is used without a check. The
    // tests confirm the top page first.
    const QWidget *top = PageStack::instance()->findChild<AUK_40032 *>();
    for (int place = 1; place <= 5; ++place) {
        const auto *label = top->findChild<QLabel *>(QStringLiteral("index_value_%1").arg(place));
        // Visibility is asked relative to the keypad, so a box counts when it isn't hidden inside
        // the keypad, whether or not the keypad itself is on screen. A label that doesn't exist
        // counts as 0.
        shown += label && label->isVisibleTo(top) ? 1 : 0;
    }
    return shown;
}

} // namespace

// The zone and logical-zone selectors: their lists, the choice written to
// the filter model, the counters, the narrowing to one panel and the
// move-to-zone keypads.
class tst_ZoneSelectors : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({1, Panel, 4});
        // Zone 7 appears twice and the numbers are out of order on purpose of the list test: 12
        // points must give 11 rows, sorted and without repeats.
        ListScreenSite::addZonePoints(Panel, {7, 3, 12, 7, 25, 40, 41, 42, 43, 44, 45, 46});
        ListScreenSite::addZonePoints(4, {1, 2});
        const char *names[] = {"Entrance hall", "Stair core", "Offices north", "Server room"};
        int name = 0;
        for (quint8 zone : {3, 7, 12, 25})
            ListScreenSite::nameZone(Panel, zone, QString::fromLatin1(names[name++]));
        // Zones 40 to 46 are named Floor 1 to Floor 7.
        for (quint8 zone : {40, 41, 42, 43, 44, 45, 46})
            ListScreenSite::nameZone(Panel, zone, QStringLiteral("Floor %1").arg(zone - 39));
        for (quint8 zone : {1, 2})
            ListScreenSite::nameZone(4, zone, QStringLiteral("Car park level %1").arg(zone));
        ListScreenSite::nameZone(1, 1, QStringLiteral("Gatehouse"));
        // The arguments are panel, zone and logical zone number. Sorted by number, the panels
        // interleave: 13 and 15 belong to panel 4, with panel 2's 14 between them, so narrowing to
        // one panel has to pick out rows and can't just cut a range.
        ListScreenSite::addLogicalZone(1, 1, 11);
        ListScreenSite::addLogicalZone(Panel, 3, 12);
        ListScreenSite::addLogicalZone(Panel, 7, 14);
        ListScreenSite::addLogicalZone(4, 1, 13);
        ListScreenSite::addLogicalZone(4, 2, 15);
    }

    void cleanup()
    {
        // The pages go before the clock and the site they were built on.
        m_stack.reset();
        m_clock.reset();
        ListScreenSite::build({});
    }

    void zoneListOfTheChosenPanel()
    {
        ZoneScreen<ZoneSelector> screen;
        m_clock->advance(1);
        // Attached before the panel is chosen, so it watches the model being filled and reports
        // inconsistent row signals as test failures.
        QAbstractItemModelTester tester(&screen.filters().zonesModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(screen.panels->selectPanel(Panel));
        // Choosing the panel moves the page on to the zone step by itself, without a call to
        // activate().
        QVERIFY(screen.zones->isCurrent());
        QCOMPARE(rowValues(screen.zones, ZoneRole), (QList<uint>{3, 7, 12, 25, 40, 41, 42, 43, 44, 45, 46}));
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // No all row heads the list here, so row 1 is the second zone, 7, named Stair core.
        tapRow(screen.zones, 1);
        QCOMPARE(values.count(), 1);
        QCOMPARE(screen.filters().selectedZone, quint8(7));
        QCOMPARE(screen.zones->selectedZones(), zones({7}));
        QCOMPARE(buttonOf(screen.zones)->buttonValue(), QStringLiteral("Stair core"));
        // The button pads a zone number to three digits, and the list shows the same number in
        // brackets.
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QStringLiteral("007"));
        auto *delegate = qobject_cast<SelectorItemDelegate *>(listOf(screen.zones)->itemDelegate());
        QCOMPARE(delegate->counterText(listOf(screen.zones)->model()->index(1, 0)), QStringLiteral("(007)"));
        // The same zone again changes nothing.
        tapRow(screen.zones, 1);
        QCOMPARE(values.count(), 1);
        tapRow(screen.zones, 2);
        QCOMPARE(values.count(), 2);
        QCOMPARE(screen.zones->selectedZones(), zones({12}));
    }

    void allZonesRowInSingleChoice()
    {
        ZoneScreen<ZoneSelector> screen(false, true);
        QVERIFY(screen.panels->selectPanel(4));
        // In the model the all row carries 255 in place of a zone number.
        QCOMPARE(rowValues(screen.zones, ZoneRole), (QList<uint>{255, 1, 2}));
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        tapRow(screen.zones, 0);
        QCOMPARE(values.count(), 1);
        // The signal reports 1 for the one row tapped, although that row puts two zones, 1 and 2,
        // in the zone list.
        QCOMPARE(values.first().first().toInt(), 1);
        QCOMPARE(screen.filters().selectedZone, quint8(255));
        QCOMPARE(screen.filters().zoneList, zones({1, 2}));
        QCOMPARE(buttonOf(screen.zones)->buttonValue(), QStringLiteral("_ALL_LISTITEM"));
        // With all zones chosen there is no single number to show, so the counter is empty.
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QString());
    }

    void threeZonesShowTheirCount()
    {
        ZoneScreen<ZoneSelector> screen(true, false);
        QVERIFY(screen.panels->selectPanel(Panel));
        screen.zones->activate();
        QCOMPARE(listOf(screen.zones)->selectionMode(), QAbstractItemView::MultiSelection);
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // Row 0 is the all row in a multiple choice, so rows 1, 3 and 2 are zones 3, 12 and 7.
        // They are tapped out of order, and the check below asks only that each zone is present.
        for (int row : {1, 3, 2})
            tapRow(screen.zones, row);
        QCOMPARE(values.last().first().toInt(), 3);
        QCOMPARE(buttonOf(screen.zones)->buttonValue(), QStringLiteral("3 _ZONES_SELECTED_SELTEXT"));
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QString());
        QCOMPARE(screen.zones->selectedZones().size(), 3);
        for (quint8 zone : {3, 7, 12})
            QVERIFY(screen.zones->selectedZones().contains(zone));
        // A multiple choice never moves the screen on.
        QVERIFY(screen.zones->isCurrent());
    }

    void multipleChoiceReopensWithEveryRow()
    {
        ZoneScreen<ZoneSelector> screen(true, false);
        QVERIFY(screen.panels->selectPanel(Panel));
        screen.zones->activate();
        tapRow(screen.zones, 0);
        // Eleven zones and the all row make 12 rows. Tapping the all row selects all 12, but only
        // 11 zones may reach the filter model.
        const int rows = listOf(screen.zones)->model()->rowCount();
        QCOMPARE(selectedRows(screen.zones).size(), rows);
        // A copy, taken before the selection is cleared below, since clearing it may change the
        // model's own list.
        const QList<quint8> chosen = screen.filters().zoneList;
        QCOMPARE(chosen.size(), rows - 1);
        QVERIFY(!chosen.contains(ZoneSelector::AllZones));
        // The list is built again, as after leaving the screen's zone step.
        listOf(screen.zones)->selectionModel()->clearSelection();
        // Put back after the selection is cleared, so that the rebuild starts from the full choice
        // and not from what clearing left behind.
        screen.filters().zoneList = chosen;
        screen.filters().zonesModel.clear();
        // Fills the emptied model again and restores the selection from zoneList. With every zone
        // in it, the all row must come back selected too, which the check for row 0 confirms.
        screen.zones->updateModel();
        QCOMPARE(selectedRows(screen.zones).size(), rows);
        QCOMPARE(selectedRows(screen.zones).first(), 0);
    }

    // The all row chooses every listed zone and nothing else, however few
    // zones the panel's points lie in.
    void allRowChoosesTheListedZones_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("points in one zone") << 1 << zones({5});
        QTest::newRow("points in two zones") << 4 << zones({1, 2});
    }

    void allRowChoosesTheListedZones()
    {
        QFETCH(int, panel);
        QFETCH(QList<quint8>, expected);
        // Three points in one zone: the zone must be listed and chosen once, not three times.
        ListScreenSite::addZonePoints(1, {5, 5, 5});
        ZoneScreen<ZoneSelector> screen(true, false);
        QVERIFY(screen.panels->selectPanel(quint8(panel)));
        screen.zones->activate();
        tapRow(screen.zones, 0);
        QCOMPARE(selectedRows(screen.zones).size(), listOf(screen.zones)->model()->rowCount());
        // The expected lists hold only real zones, so the all row's own value must not slip in.
        // That is easiest to miss when just one zone is listed.
        QCOMPARE(screen.filters().zoneList, expected);
        QCOMPARE(screen.zones->selectedZones(), expected);
    }

    // The logical zones' all row holds no zone: choosing it adds none.
    void logicalAllRowAddsNoZone()
    {
        ZoneScreen<LogicalZoneSelector> screen(true, true);
        QVERIFY(screen.panels->selectPanel(1));
        screen.zones->activate();
        // Row 2 is logical zone 13 of panel 4. Choosing it narrows the list to that panel and puts
        // the all row, numbered 0, at the head, where the next tap finds it.
        tapRow(screen.zones, 2);
        QCOMPARE(rowValues(screen.zones, LogicalZoneRole), (QList<uint>{0, 13, 15}));
        tapRow(screen.zones, 0);
        QCOMPARE(selectedRows(screen.zones).size(), 3);
        QList<quint8> chosen = screen.filters().zoneList;
        // The zone list follows the order of selection, in which zone 1 came first through 13, so
        // it is sorted to compare the content only.
        std::sort(chosen.begin(), chosen.end());
        // The list holds zones within panel 4, not logical numbers: 13 and 15 stand for zones 1
        // and 2. The all row's 0 must not appear.
        QCOMPARE(chosen, zones({1, 2}));
        QCOMPARE(screen.zones->selectedZones(), zones({1, 2}));
    }

    void selectZoneByProgram()
    {
        ZoneScreen<ZoneSelector> screen;
        QVERIFY(screen.panels->selectPanel(Panel));
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // Zone 99 isn't in the list, so the call is ignored and nothing is signalled.
        screen.zones->selectZone(99);
        QCOMPARE(values.count(), 0);
        screen.zones->selectZone(25);
        QCOMPARE(values.count(), 1);
        // Without an all row, zone 25 is the fourth row after 3, 7 and 12, hence row 3.
        QCOMPARE(selectedRows(screen.zones), QList<int>{3});
        QCOMPARE(screen.filters().selectedZone, quint8(25));
    }

    void resetClearsTheList()
    {
        ZoneScreen<ZoneSelector> screen;
        QVERIFY(screen.panels->selectPanel(Panel));
        tapRow(screen.zones, 1);
        // Created after the tap, so it would count only signals caused by the change of panel.
        // Clearing the choice that way must stay silent.
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // Another panel: the zone step starts again from that panel's zones.
        QVERIFY(screen.panels->selectPanel(4));
        QCOMPARE(values.count(), 0);
        QCOMPARE(buttonOf(screen.zones)->buttonValue(), QString());
        QVERIFY(screen.filters().zoneList.isEmpty());
        QCOMPARE(rowValues(screen.zones, ZoneRole), (QList<uint>{1, 2}));
    }

    void logicalZoneNarrowsToItsPanel()
    {
        ZoneScreen<LogicalZoneSelector> screen(true, true);
        QVERIFY(screen.panels->selectPanel(1));
        screen.zones->activate();
        QAbstractItemModelTester tester(&screen.filters().zonesModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Panel 1 is chosen, yet the logical zones of all three panels are listed: for logical
        // zones the panel doesn't limit the list until a row is chosen.
        QCOMPARE(rowValues(screen.zones, LogicalZoneRole), (QList<uint>{11, 12, 13, 14, 15}));
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // Row 2 is logical zone 13, which is zone 1 of panel 4.
        tapRow(screen.zones, 2);
        QCOMPARE(values.last().first().toInt(), 1);
        // Narrowed to panel 4, headed by the all row.
        QCOMPARE(rowValues(screen.zones, LogicalZoneRole), (QList<uint>{0, 13, 15}));
        QCOMPARE(rowValues(screen.zones, PanelRole).mid(1), (QList<uint>{4, 4}));
        QVERIFY(qobject_cast<AUK_90048 *>(screen.zones->filterEditor())->firstItemSelectAll());
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QStringLiteral("00013"));
        // The choice moves the filter's panel from 1 to 4, because a zone number means something
        // only together with its panel.
        QCOMPARE(int(screen.filters().selectedPanel), 4);
        QCOMPARE(screen.zones->selectedZones(), zones({1}));
        // Releasing the last choice shows every panel's again, without the
        // all row.
        tapRow(screen.zones, 1);
        QCOMPARE(values.last().first().toInt(), 0);
        QCOMPARE(rowValues(screen.zones, LogicalZoneRole), (QList<uint>{11, 12, 13, 14, 15}));
        QVERIFY(!qobject_cast<AUK_90048 *>(screen.zones->filterEditor())->firstItemSelectAll());
    }

    void logicalZoneListScrollsBackToTheRowClicked()
    {
        // Thirty more logical zones, numbered 101 to 130, make the list longer than its view, so a
        // row can lie out of sight.
        for (quint8 zone = 1; zone <= 30; ++zone)
            ListScreenSite::addLogicalZone(1, zone, quint16(100 + zone));
        AnimationClock animations;
        ZoneScreen<LogicalZoneSelector> screen(true, true);
        QVERIFY(screen.panels->selectPanel(1));
        screen.zones->activate();
        QListView *list = listOf(screen.zones);
        const int clicked = rowValues(screen.zones, LogicalZoneRole).indexOf(120);
        // Far enough down that the row can't be in view when the list is shown from its top.
        QVERIFY(clicked > 20);
        tapRow(screen.zones, clicked);
        // The narrowed list shown from its top, the row clicked out of view.
        list->verticalScrollBar()->setValue(0);
        // The row has a new place after narrowing: the four rows of panels 2 and 4 are gone and
        // the all row is added, which puts it three rows higher than where it was tapped.
        const int narrowed = rowValues(screen.zones, LogicalZoneRole).indexOf(120);
        QVERIFY(narrowed > 0);
        const QModelIndex row = list->model()->index(narrowed, 0);
        QVERIFY(!list->viewport()->rect().intersects(list->visualRect(row)));
        animations.advance(2000);
        // Animation time alone moves nothing, since the scroll hasn't started: it waits for a
        // timer on the other clock.
        QVERIFY(!list->viewport()->rect().intersects(list->visualRect(row)));
        // Lets that timer fire and start the scroll; the animation clock then carries it to its
        // end. Advancing them the other way round would leave the row out of view.
        m_clock->advance(1);
        animations.advance(2000);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(row).center()));
    }

    void logicalZoneTwelveShowsFiveDigits()
    {
        ZoneScreen<LogicalZoneSelector> screen(false, false);
        QVERIFY(screen.panels->selectPanel(1));
        screen.zones->activate();
        QSignalSpy values(screen.zones, &FilterSelector::valueChanged);
        // Given as panel and zone within the panel, not as the logical number: panel 2, zone 3 is
        // logical zone 12. The filter's panel changes from 1 to 2 with it.
        screen.zones->selectLogicalZone(Panel, 3);
        QCOMPARE(values.count(), 1);
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QStringLiteral("00012"));
        QCOMPARE(buttonOf(screen.zones)->buttonValue(), QStringLiteral("Entrance hall"));
        QCOMPARE(int(screen.filters().selectedPanel), int(Panel));
        QCOMPARE(screen.filters().selectedZone, quint8(3));
        auto *delegate = qobject_cast<SelectorItemDelegate *>(listOf(screen.zones)->itemDelegate());
        QCOMPARE(delegate->counterText(listOf(screen.zones)->model()->index(1, 0)), QStringLiteral("(00012)"));
        // Zone 255 takes the panel's first row.
        screen.zones->selectLogicalZone(4, 255);
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QStringLiteral("00013"));
        // Panel 9 has no logical zones, so there is no first row to take and the earlier choice
        // stays.
        screen.zones->selectLogicalZone(9, 255);
        QCOMPARE(buttonOf(screen.zones)->buttonCounter(), QStringLiteral("00013"));
    }

    void moveToZoneKeypads_data()
    {
        QTest::addColumn<bool>("logical");
        QTest::addColumn<int>("boxes");
        // The box counts match the widths the buttons use: three digits for a zone, as in 007, and
        // five for a logical zone, as in 00012.
        QTest::newRow("zone") << false << 3;
        QTest::newRow("logical zone") << true << 5;
    }

    void moveToZoneKeypads()
    {
        QFETCH(bool, logical);
        QFETCH(int, boxes);
        ListScreenPagesInstaller installed;
        ZoneScreen<ZoneSelector> zoneScreen;
        FilterSelector *selector = zoneScreen.zones;
        if (logical) {
            // Joins the same page as a third step, so both cases share one page and one panel
            // choice.
            auto *other = new LogicalZoneSelector(&zoneScreen.filters(), zoneScreen.page->buttonGroup(),
                                                  zoneScreen.page, false, false);
            zoneScreen.page->addFilterSelector(other);
            selector = other;
        }
        QVERIFY(zoneScreen.panels->selectPanel(Panel));
        selector->activate();
        // Invoked by name because selector is held as the base type here, and the call has to
        // reach whichever selector it points to.
        QVERIFY(QMetaObject::invokeMethod(selector, "showMoveToCardPopup"));
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40032")));
        QCOMPARE(shownDigitBoxes(), boxes);
        auto *keypad = PageStack::instance()->findChild<AUK_40032 *>();
        // The right key must close the keypad, so it may no longer be the top page afterwards.
        pressRightKey(keypad);
        QVERIFY(!PageStack::instance()->isTopPage(QStringLiteral("AUK_40032")));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("logical");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("zones") << "AUK_10017_zones" << false << false;
        QTest::newRow("logical zones") << "AUK_10017_logicalzones" << true << false;
        QTest::newRow("move to zone") << "AUK_10017_movetozone" << false << true;
    }

    void screenshots()
    {
        QFETCH(QString, name);
        QFETCH(bool, logical);
        QFETCH(bool, keypad);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        m_stack.reset();
        // Built again now that the English texts are loaded, since init made the first stack
        // without them.
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenPagesInstaller installed;
        QWidget *shown = nullptr;
        if (logical) {
            ZoneScreen<LogicalZoneSelector> screen(true, true);
            m_clock->advance(1);
            QVERIFY(screen.panels->selectPanel(1));
            screen.zones->activate();
            // Row 1 is logical zone 12 of panel 2, so the picture shows the list narrowed to 12
            // and 14 under the all row.
            tapRow(screen.zones, 1);
            // Narrowing leaves a scroll waiting on this clock, as the scrolling test shows, so its
            // timer is let through before the picture is taken.
            m_clock->advance(1);
            screen.page->dressForReview(QStringLiteral("Logical zones"));
            shown = screen.page;
        } else {
            ZoneScreen<ZoneSelector> screen(true, false);
            m_clock->advance(1);
            QVERIFY(screen.panels->selectPanel(Panel));
            screen.zones->activate();
            // Rows 1 and 2 are zones 3 and 7, below the all row.
            for (int row : {1, 2})
                tapRow(screen.zones, row);
            screen.page->dressForReview(QStringLiteral("Zones"));
            shown = screen.page;
            if (keypad) {
                screen.zones->showMoveToCardPopup();
                // The keypad lies on the page stack above the page, so the whole stack is
                // pictured; the page alone would leave the keypad out.
                shown = PageStack::instance();
            }
        }
        QVERIFY2(WidgetShot::textProblems(shown).isEmpty(), qPrintable(WidgetShot::textProblems(shown)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(shown, name));
    }
};

QTEST_MAIN(tst_ZoneSelectors)
#include "tst_zoneselectors.moc"
