/*
 * Checks the selector that offers one panel out of a list and writes its number to selectedPanel
 * in the page's filters. The panels come from ListScreenSite: a test sets which ones are silent or
 * on the network, and the list follows when tellSilentChanged() is called. The rows may then be
 * rebuilt under a choice already made, so many checks are about keeping that choice, or giving it
 * up with the right signals. PanelScreen pushes its page on the stack, so m_clock and m_stack from
 * init() have to exist first.
 */
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/PanelCharCounterRole.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/ZoneSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/SelectorItemDelegate.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using FilteredRoles::PanelRole;

// A page holding a single panel selector. The page is declared first because the selector's
// constructor takes the filters, the button group and the parent from it, and members are
// initialised in the order of their declaration.
struct PanelScreen
{
    QPointer<SelectorScreen> page = new SelectorScreen;
    PanelSelector *selector;

    explicit PanelScreen(bool network = false, bool showAll = false)
        : selector(new PanelSelector(&page->filters, page->buttonGroup(), page))
    {
        // Both settings are made before the selector joins the page, so the list is right from the
        // start and the all row can be chosen at opening.
        selector->setUseNetworkPanelList(network);
        selector->setShowAllPanelsItem(showAll);
        page->addFilterSelector(selector);
        PageStack::instance()->push(page);
    }
    // Goes through the page, so it may only be called while the page is alive.
    FilterModel &filters() { return page->filters; }
};

} // namespace

// The panel selector: the answering panels or the network's, the all-panels
// row, the counters, and the list following the panels that stop and start
// answering.
class tst_PanelSelector : public WidgetTest
{
    Q_OBJECT

private:
    // The clock is made first and dropped last, so the pages on the stack do not outlive it.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // The site is shared by all tests. These four panels fix the row numbers used below: rows
        // 0 to 3 are panels 1, 3, 5 and 8.
        ListScreenSite::build({1, 3, 5, 8});
        ListScreenSite::setNetworkPanels({1, 3, 5, 8});
    }

    void cleanup()
    {
        m_stack.reset();
        m_clock.reset();
        // Leaves no panels behind in the shared site once the pages that read them are gone.
        ListScreenSite::build({});
    }

    // Row 2 is panel 5. The value reported is the number of panels chosen, 1, and not the panel
    // number, which is read from the filters or from selectedPanel(). The counter is "05" on the
    // button and "(05)" in the list, where the delegate adds the brackets.
    void panelFiveShowsItsNumber()
    {
        PanelScreen screen;
        QCOMPARE(screen.selector->filterEditor()->objectName(), QStringLiteral("PanelSelector::m_filterEditor"));
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{1, 3, 5, 8}));
        QSignalSpy values(screen.selector, &FilterSelector::valueChanged);
        tapRow(screen.selector, 2);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first().first().toInt(), 1);
        QCOMPARE(buttonOf(screen.selector)->buttonValue(), QStringLiteral("Panel 5 East wing"));
        QCOMPARE(buttonOf(screen.selector)->buttonCounter(), QStringLiteral("05"));
        QCOMPARE(int(screen.filters().selectedPanel), 5);
        quint8 chosen = 0;
        QVERIFY(screen.selector->selectedPanel(&chosen));
        QCOMPARE(int(chosen), 5);
        auto *delegate = qobject_cast<SelectorItemDelegate *>(listOf(screen.selector)->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->counterText(listOf(screen.selector)->model()->index(2, 0)), QStringLiteral("(05)"));
    }

    void counterText_data()
    {
        QTest::addColumn<QVariant>("panel");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // The counter has at least two digits, so 7 becomes "07". The all row, 255, gets an empty
        // counter because it is a valid row without a panel number, while a value that is no
        // number or a missing row gives "!".
        QTest::newRow("panel 7") << QVariant(7u) << true << "07";
        QTest::newRow("panel 42") << QVariant(42) << true << "42";
        QTest::newRow("all panels") << QVariant(255) << true << "";
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << true << "!";
        QTest::newRow("invalid index") << QVariant(1) << false << "!";
    }

    void counterText()
    {
        QFETCH(QVariant, panel);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Row"));
        item->setData(panel, PanelRole);
        model.appendRow(item);
        const PanelCharCounterRole counter;
        QCOMPARE(counter.text(valid ? model.index(0, 0) : QModelIndex()), text);
    }

    void silentPanelLeavesTheList_data()
    {
        QTest::addColumn<int>("chosenRow");
        QTest::addColumn<quint8>("silent");
        QTest::addColumn<bool>("choiceLost");
        // Chosen is a row and silent is a panel number: row 1 is panel 3 itself, row 2 is panel 5,
        // and -1 means that no row is tapped.
        QTest::newRow("the chosen panel") << 1 << quint8(3) << true;
        QTest::newRow("another panel") << 2 << quint8(3) << false;
        QTest::newRow("nothing chosen") << -1 << quint8(8) << false;
    }

    void silentPanelLeavesTheList()
    {
        QFETCH(int, chosenRow);
        QFETCH(quint8, silent);
        QFETCH(bool, choiceLost);
        PanelScreen screen;
        m_clock->advance(1);
        QAbstractItemModelTester tester(&screen.filters().panelsModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (chosenRow >= 0)
            tapRow(screen.selector, chosenRow);
        // The state is noted and the spies are connected after the tap, so that they count only
        // what the silence causes.
        const quint8 chosenPanel = screen.filters().selectedPanel;
        const QString chosenText = buttonOf(screen.selector)->buttonValue();
        QSignalSpy values(screen.selector, &FilterSelector::valueChanged);
        QSignalSpy activated(screen.selector, &FilterSelector::activated);

        // Setting the silent panels and telling of it are two steps; the list is expected to
        // follow after the second.
        ListScreenSite::setSilent({silent});
        ListScreenSite::tellSilentChanged();

        QVERIFY(!rowValues(screen.selector, PanelRole).contains(silent));
        QCOMPARE(rowValues(screen.selector, PanelRole).size(), 3);
        // Losing the chosen panel makes the selector active again, so that the user can choose
        // another one. If the choice still stands, the user must not be pulled back to this list.
        QCOMPARE(activated.count(), choiceLost ? 1 : 0);
        quint8 now = 0;
        if (choiceLost) {
            QVERIFY(!screen.selector->selectedPanel(&now));
            QCOMPARE(buttonOf(screen.selector)->buttonValue(), QString());
            QCOMPARE(values.count(), 1);
            QCOMPARE(values.first().first().toInt(), 0);
            return;
        }
        // Panel 5 moves from row 2 to row 1 when panel 3 leaves, yet nothing has changed for the
        // user: no value is reported and the button keeps its text. A selector that kept the row
        // number would now be on panel 8.
        QCOMPARE(values.count(), 0);
        QCOMPARE(buttonOf(screen.selector)->buttonValue(), chosenText);
        if (chosenRow < 0) {
            QVERIFY(!screen.selector->selectedPanel(&now));
            return;
        }
        QVERIFY(screen.selector->selectedPanel(&now));
        QCOMPARE(now, chosenPanel);
        QCOMPARE(screen.filters().selectedPanel, chosenPanel);
        // The next click is the user's and is taken.
        tapRow(screen.selector, 0);
        QCOMPARE(values.count(), 1);
        QCOMPARE(int(screen.filters().selectedPanel), 1);
        QCOMPARE(buttonOf(screen.selector)->buttonCounter(), QStringLiteral("01"));
    }

    // A panel that answers again goes back to its place by number, not to the end. Panel 8 is
    // chosen at row 1, panel 5 comes in before it, and the selection has to move to row 2 with its
    // panel.
    void answeringPanelReturnsInPlace()
    {
        ListScreenSite::setSilent({3, 5});
        PanelScreen screen;
        QAbstractItemModelTester tester(&screen.filters().panelsModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{1, 8}));
        tapRow(screen.selector, 1);
        ListScreenSite::setSilent({3});
        ListScreenSite::tellSilentChanged();
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{1, 5, 8}));
        QCOMPARE(selectedRows(screen.selector), QList<int>{2});
        // The counters stay on the rebuilt rows.
        auto *delegate = qobject_cast<SelectorItemDelegate *>(listOf(screen.selector)->itemDelegate());
        QCOMPARE(delegate->counterText(listOf(screen.selector)->model()->index(1, 0)), QStringLiteral("(05)"));
        // An update that changes nothing leaves the list alone.
        QSignalSpy reset(&screen.filters().panelsModel, &QAbstractItemModel::modelReset);
        ListScreenSite::tellSilentChanged();
        QCOMPARE(reset.count(), 0);
    }

    // With both settings on, the all row comes first and is chosen from the start, so the filters
    // hold 255 without a tap. Its counter is empty on the button and in the list.
    void networkListStartsOnTheAllRow()
    {
        PanelScreen screen(true, true);
        QAbstractItemModelTester tester(&screen.filters().networkPanelsModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(screen.selector->hasAllPanelsItem());
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{255, 1, 3, 5, 8}));
        QCOMPARE(selectedRows(screen.selector), QList<int>{0});
        QCOMPARE(buttonOf(screen.selector)->buttonValue(), QStringLiteral("_ALL_LISTITEM"));
        QCOMPARE(buttonOf(screen.selector)->buttonCounter(), QString());
        QCOMPARE(int(screen.filters().selectedPanel), 255);
        quint8 chosen = 0;
        QVERIFY(screen.selector->selectedPanel(&chosen));
        QCOMPARE(int(chosen), 255);
        auto *delegate = qobject_cast<SelectorItemDelegate *>(listOf(screen.selector)->itemDelegate());
        QCOMPARE(delegate->counterText(listOf(screen.selector)->model()->index(0, 0)), QString());

        // A change of the panels keeps the network list and its all row.
        ListScreenSite::setNetworkPanels({1, 3, 5, 8, 9});
        QSignalSpy values(screen.selector, &FilterSelector::valueChanged);
        ListScreenSite::setSilent({3});
        ListScreenSite::tellSilentChanged();
        QCOMPARE(listOf(screen.selector)->model(), &screen.filters().networkPanelsModel);
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{255, 1, 3, 5, 8, 9}));
        QVERIFY(screen.selector->hasAllPanelsItem());
        QCOMPARE(selectedRows(screen.selector), QList<int>{0});
        QCOMPARE(values.count(), 0);
        // The all row shifts the panels by one, so row 3 is panel 5 here, where it would be panel
        // 8 without it.
        tapRow(screen.selector, 3);
        QCOMPARE(int(screen.filters().selectedPanel), 5);
        QCOMPARE(values.count(), 1);
    }

    // In the network list it is leaving the network that costs a panel its place. Panel 3 is at
    // row 1 because this list has no all row; once it is gone the selection is empty and the
    // selector becomes active once.
    void networkPanelGoneLosesTheChoice()
    {
        PanelScreen screen(true, false);
        tapRow(screen.selector, 1);
        QCOMPARE(int(screen.filters().selectedPanel), 3);
        QSignalSpy activated(screen.selector, &FilterSelector::activated);
        ListScreenSite::setNetworkPanels({1, 5, 8});
        ListScreenSite::tellSilentChanged();
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{1, 5, 8}));
        QVERIFY(selectedRows(screen.selector).isEmpty());
        QCOMPARE(activated.count(), 1);
    }

    // The all row needs both settings. Asking for it with the list of answering panels changes
    // nothing, and no row is chosen at opening.
    void showAllWithoutTheNetworkListAddsNoRow()
    {
        PanelScreen screen(false, true);
        QVERIFY(!screen.selector->hasAllPanelsItem());
        QCOMPARE(rowValues(screen.selector, PanelRole), (QList<uint>{1, 3, 5, 8}));
        QVERIFY(selectedRows(screen.selector).isEmpty());
    }

    void selectPanel_data()
    {
        QTest::addColumn<quint8>("panel");
        QTest::addColumn<bool>("found");
        QTest::newRow("listed") << quint8(8) << true;
        QTest::newRow("not listed") << quint8(4) << false;
        // 255 is looked up like a panel number, so it can only be found where the all row exists.
        QTest::newRow("all panels without the row") << quint8(255) << false;
    }

    void selectPanel()
    {
        QFETCH(quint8, panel);
        QFETCH(bool, found);
        PanelScreen screen;
        QSignalSpy values(screen.selector, &FilterSelector::valueChanged);
        // A panel that is not listed leaves everything as it was: no report, and selectedPanel
        // stays at 0.
        QCOMPARE(screen.selector->selectPanel(panel), found);
        QCOMPARE(values.count(), found ? 1 : 0);
        QCOMPARE(int(screen.filters().selectedPanel), found ? int(panel) : 0);
    }

    void preselectPanel_data()
    {
        QTest::addColumn<QList<quint8>>("panels");
        QTest::addColumn<quint8>("local");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("chosen");
        // With host true the panel's own number is looked for and nothing else is tried when it is
        // missing: 4 is not in {1, 3, 5}, so no panel is chosen. With host false the first row is
        // taken, so panel 1 is chosen although the own panel 3 is listed.
        QTest::newRow("own panel") << QList<quint8>{1, 3, 5} << quint8(3) << true << 3;
        QTest::newRow("own panel not listed") << QList<quint8>{1, 3, 5} << quint8(4) << true << -1;
        QTest::newRow("first row") << QList<quint8>{1, 3, 5} << quint8(3) << false << 1;
        QTest::newRow("first row of an empty list") << QList<quint8>{} << quint8(3) << false << -1;
    }

    void preselectPanel()
    {
        QFETCH(QList<quint8>, panels);
        QFETCH(quint8, local);
        QFETCH(bool, host);
        QFETCH(int, chosen);
        // The panels and the own number are set before the screen is made, because the list is
        // filled from them. The second selector is there to show what the choice does to the
        // selector after it.
        ListScreenSite::build(panels);
        TeskGlobalConfig::instance()->setPanelNumber(local);
        PanelScreen screen;
        auto *next = new PanelSelector(&screen.filters(), screen.page->buttonGroup(), screen.page);
        screen.page->addFilterSelector(next);
        QSignalSpy values(screen.selector, &FilterSelector::valueChanged);
        screen.selector->preselectPanel(host);
        quint8 now = 0;
        QCOMPARE(screen.selector->selectedPanel(&now), chosen >= 0);
        QCOMPARE(values.count(), chosen >= 0 ? 1 : 0);
        if (chosen < 0)
            return;
        QCOMPARE(int(now), chosen);
        // Chosen by the program: the screen does not move on, the next
        // selector is only enabled.
        QVERIFY(buttonOf(next)->isEnabled());
        QVERIFY(!next->isCurrent());
        // Moving on is still switched on afterwards, so a later choice by the user does advance
        // the screen.
        QVERIFY(screen.selector->autoAdvance());
    }

    void unusableRowNumberIsReported()
    {
        PanelScreen screen;
        // The row is put straight into the model, since the site deals only in numbers. The model
        // takes ownership of the item.
        auto *bad = new QStandardItem(QStringLiteral("Broken"));
        bad->setData(QStringLiteral("x"), PanelRole);
        screen.filters().panelsModel.appendRow(bad);
        listOf(screen.selector)->setCurrentIndex(bad->index());
        // The expected message has to be announced before the call that writes it. The test also
        // fails if it never comes, so this text must match the selector's wording exactly.
        QTest::ignoreMessage(
            QtWarningMsg,
            "[PanelSelector::selectedPanel] Internal data error. Unable to convert PANEL_NUMBER role to int");
        quint8 panel = 0;
        QVERIFY(!screen.selector->selectedPanel(&panel));
    }

    void screenshotWithTheNetworkList()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack is built again once the texts are loaded. The old one is reset first, as
        // assigning alone would have both alive for a moment.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        PanelScreen screen(true, true);
        m_clock->advance(1);
        screen.page->dressForReview(QStringLiteral("Panels"));
        QVERIFY2(WidgetShot::textProblems(screen.page).isEmpty(), qPrintable(WidgetShot::textProblems(screen.page)));
        const QImage image = WidgetShot::grab(screen.page);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen.page, QStringLiteral("AUK_10017_panels")));
        QCOMPARE(buttonOf(screen.selector)->buttonLabel(), QStringLiteral("Panel"));
        // The same row reads "_ALL_LISTITEM" in the tests that load no texts, so this proves that
        // the English ones are in use.
        QCOMPARE(buttonOf(screen.selector)->buttonValue(), QStringLiteral("All"));
    }

    // The form without a summary pane: the editors use the page's width.
    void screenshotOnTheFormWithoutSummary()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // Zones are given to panel 3 before the page is made. Their numbers leave a gap, so the
        // row of zone 4 differs from its number.
        ListScreenSite::addZonePoints(3, {1, 2, 4});
        for (quint8 zone : {1, 2, 4})
            ListScreenSite::nameZone(3, zone, QStringLiteral("Boiler house %1").arg(zone));
        QPointer<FormScreen<AUK_10010>> page = new FormScreen<AUK_10010>;
        auto *panels = new PanelSelector(&page->filters, page->buttonGroup(), page);
        auto *zones = new ZoneSelector(&page->filters, page->buttonGroup(), page);
        page->addFilterSelector(panels);
        page->addFilterSelector(zones);
        PageStack::instance()->push(page);
        m_clock->advance(1);
        // Unlike preselectPanel(), selectPanel() moves the page on: the zone selector becomes the
        // current one, and the stacked widget shows its editor.
        QVERIFY(panels->selectPanel(3));
        QVERIFY(zones->isCurrent());
        QCOMPARE(page->stackedWidget()->objectName(), QStringLiteral("lists"));
        QCOMPARE(page->stackedWidget()->currentWidget(), zones->filterEditor());
        // Row 2 is zone 4, the third of 1, 2 and 4. The zone counter has three digits, "004",
        // where that of a panel has two.
        tapRow(zones, 2);
        page->dressForReview(QStringLiteral("Zones"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QStringLiteral("AUK_10010")));
        QCOMPARE(buttonOf(zones)->buttonCounter(), QStringLiteral("004"));
    }
};

QTEST_MAIN(tst_PanelSelector)
#include "tst_panelselector.moc"
