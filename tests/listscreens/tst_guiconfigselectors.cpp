/*
 * Checks how the four GUI-configuration selectors turn stored settings into a selected row, a
 * button text and a value. A test first installs the settings with store(), then builds a
 * selector, asks it to show what is stored and reads its list, its button and its signals.
 * GuiModeSelecter shows its value through showStoredValue() and leaves a tapped row to its owner,
 * while the other three share restoreSelection() from StoredRowSelector. The order matters: a
 * selector's value() already reflects the settings right after construction, so store() has to run
 * before it. cleanup() removes the installed settings, so they don't reach the next test.
 */
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/GuiConfigSelectors.h"
#include "listscreens/StoredGuiConfiguration.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Installs a function that hands out these settings on request. The lambda copies them, because
// the local is gone by the time a selector asks.
void store(int guiMode, int rbusAddress, int rbusMode, int zonalLedMode, int brand)
{
    StoredGuiConfiguration::Values values;
    values.guiMode = guiMode;
    values.rbusAddress = rbusAddress;
    values.rbusMode = rbusMode;
    values.zonalLedMode = zonalLedMode;
    values.brand = brand;
    StoredGuiConfiguration::install([values] { return values; });
}

// Reads the texts from the model, so rows scrolled out of view are included.
QStringList rowTexts(FilterSelector *selector)
{
    QStringList texts;
    const QAbstractItemModel *model = listOf(selector)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

// The GUI-configuration selectors: their lists, the stored values they
// start from and show, and the value a choice keeps.
class tst_GuiConfigSelectors : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

    // Shared by the selectors and kept as a member, so it outlives the local selectors that are
    // built with it.
    QButtonGroup m_group;

private slots:
    void init()
    {
        // cleanup() leaves the clock alone, so the one from the previous test is dropped here
        // before the next is made; two never exist at once.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    // Without this, the settings of one test would still be in force for whichever runs next.
    void cleanup() { StoredGuiConfiguration::install({}); }

    void guiModeRowsByBrand_data()
    {
        QTest::addColumn<int>("brand");
        QTest::addColumn<int>("rows");
        // Brand 1 has one mode fewer. Stored mode 3 is the fourth row, so it can be shown for
        // brand 0 and has no row for brand 1.
        QTest::newRow("saltmarsh") << 1 << 3;
        QTest::newRow("other") << 0 << 4;
    }

    void guiModeRowsByBrand()
    {
        QFETCH(int, brand);
        QFETCH(int, rows);
        store(3, 1, 0, 0, brand);
        GuiModeSelecter selector(nullptr, &m_group, nullptr);
        // Checks the model's consistency as it is used and reports a breach as a failure of this
        // test.
        QAbstractItemModelTester tester(listOf(&selector)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(listOf(&selector)->model()->rowCount(), rows);
        // The shorter list loses its last row, not one in the middle: values 0, 1 and 2 lead the
        // list for both brands.
        QCOMPARE(rowValues(&selector, GuiConfigSelector::ValueRole).mid(0, 3), (QList<uint>{0, 1, 2}));
        QSignalSpy counts(&selector, &FilterSelector::valueChanged);
        selector.showStoredValue();
        // The signal carries the number of selected rows and is sent even when nothing matches: 1
        // for brand 0, 0 for brand 1. last() needs at least one emission.
        QCOMPARE(counts.last().at(0).toInt(), rows == 4 ? 1 : 0);
        QCOMPARE(selectedRows(&selector), rows == 4 ? QList<int>{3} : QList<int>());
        QCOMPARE(buttonOf(&selector)->buttonValue(),
                 rows == 4 ? QStringLiteral("_MODE_DIRU_REPEATER_LISTITEM") : QString());
        QCOMPARE(buttonOf(&selector)->buttonLabel(), QStringLiteral("_GUI_MODE_FILTERBTN"));
    }

    void guiModeAboveTheListShowsBackup()
    {
        store(7, 1, 0, 0, 0);
        GuiModeSelecter selector(nullptr, &m_group, nullptr);
        // Mode 7 has no row, and value() already falls back to 1 before anything is shown.
        QCOMPARE(selector.value(), 1);
        selector.filterEditor();
        QSignalSpy rows(&selector, &GuiConfigSelector::itemSelected);
        selector.showStoredValue();
        QCOMPARE(selectedRows(&selector), QList<int>{1});
        QCOMPARE(buttonOf(&selector)->buttonValue(), QStringLiteral("_MODE_ETHERNET_WITH_BACKUP_LISTITEM"));
        // Showing the stored value also reports the row, and does so exactly once.
        QCOMPARE(rows.size(), 1);
    }

    void guiModeClickLeavesTheValueToTheScreen()
    {
        store(0, 1, 0, 0, 0);
        GuiModeSelecter selector(nullptr, &m_group, nullptr);
        QSignalSpy rows(&selector, &GuiConfigSelector::itemSelected);
        tapRow(&selector, 2);
        QCOMPARE(rows.last().at(0).toInt(), 2);
        // The tap is announced through itemSelected with row 2, but value() keeps the stored 0;
        // applying the choice is up to the receiver.
        QCOMPARE(selector.value(), 0);
    }

    void addressRowsAndChoice()
    {
        store(2, 1, 0, 0, 0);
        RBusAddressSelector selector(nullptr, &m_group, nullptr);
        // The value is the row, counted from 0, while addresses count from 1: stored address 1 is
        // value 0, and the fifteenth row reads 15.
        QCOMPARE(selector.value(), 0);
        selector.restoreSelection();
        QCOMPARE(selectedRows(&selector), QList<int>{0});
        QCOMPARE(rowTexts(&selector).size(), 15);
        QCOMPARE(rowTexts(&selector).last(), QStringLiteral("_ADDRESS_LISTITEM 15"));
        QCOMPARE(buttonOf(&selector)->buttonValue(), QStringLiteral("_ADDRESS_LISTITEM 1"));
        QSignalSpy counts(&selector, &FilterSelector::valueChanged);
        tapRow(&selector, 4);
        // Row 4 becomes the value at once, unlike the GUI mode, and stands for address 5.
        QCOMPARE(selector.value() + 1, 5);
        QCOMPARE(counts.last().at(0).toInt(), 1);
    }

    void rbusModeStart_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("start");
        // GUI mode 0 overrides the stored bus mode: 0 is stored, yet the selector starts at 1.
        // Modes 2 and 3 take the stored value as it is.
        QTest::newRow("ethernet is monitored") << 0 << 0 << 1;
        QTest::newRow("repeater keeps unmonitored") << 2 << 0 << 0;
        QTest::newRow("repeater keeps monitored") << 3 << 1 << 1;
    }

    void rbusModeStart()
    {
        QFETCH(int, guiMode);
        QFETCH(int, stored);
        QFETCH(int, start);
        store(guiMode, 1, stored, 0, 0);
        RBusModeSelector selector(nullptr, &m_group, nullptr);
        QCOMPARE(selector.value(), start);
        selector.restoreSelection();
        QCOMPARE(selectedRows(&selector), QList<int>{start});
    }

    // A stored value no row holds selects nothing and reads no row.
    void storedValuesOutsideTheLists_data()
    {
        // Picks the selector and the setting that gets the odd value: 0 for the address, 1 for the
        // bus mode, 2 for the zonal LED.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stored");
        // With row = address - 1, address 0 would be row -1 and address 16 would be row 15, one
        // past the last of the 15 rows.
        QTest::newRow("address 0") << 0 << 0;
        QTest::newRow("address 16") << 0 << 16;
        QTest::newRow("bus mode 2") << 1 << 2;
        QTest::newRow("zonal LED -1") << 2 << -1;
        QTest::newRow("zonal LED 2") << 2 << 2;
    }

    void storedValuesOutsideTheLists()
    {
        QFETCH(int, kind);
        QFETCH(int, stored);
        // The other settings stay within their lists. GUI mode 2 matters for the bus mode, since
        // mode 0 would replace the stored value with 1 and hide the case.
        store(2, kind == 0 ? stored : 1, kind == 1 ? stored : 0, kind == 2 ? stored : 0, 0);
        std::unique_ptr<StoredRowSelector> selector;
        if (kind == 0)
            selector = std::make_unique<RBusAddressSelector>(nullptr, &m_group, nullptr);
        else if (kind == 1)
            selector = std::make_unique<RBusModeSelector>(nullptr, &m_group, nullptr);
        else
            selector = std::make_unique<ZonalLedSelector>(nullptr, &m_group, nullptr);
        QSignalSpy counts(selector.get(), &FilterSelector::valueChanged);
        selector->restoreSelection();
        QCOMPARE(selectedRows(selector.get()), QList<int>());
        QCOMPARE(buttonOf(selector.get())->buttonValue(), QString());
        // No signal at all is sent here, whereas showStoredValue() of the GUI mode reports a count
        // of 0 when no row matches.
        QCOMPARE(counts.size(), 0);
    }

    void resetKeepsTheChoice()
    {
        store(2, 3, 1, 1, 0);
        ZonalLedSelector selector(nullptr, &m_group, nullptr);
        selector.restoreSelection();
        QCOMPARE(selectedRows(&selector), QList<int>{1});
        // A reset leaves the stored row selected, its text on the button and the button enabled,
        // so the filter never ends up without a value.
        selector.reset(true);
        QCOMPARE(selectedRows(&selector), QList<int>{1});
        QCOMPARE(buttonOf(&selector)->buttonValue(), QStringLiteral("_LEGACY_LISTITEM"));
        QVERIFY(buttonOf(&selector)->isEnabled());
    }

    void screenshots_data()
    {
        // An index into the selectors list built in screenshots(), so the rows must keep the order
        // of that list. The tag also names the picture.
        QTest::addColumn<int>("shown");
        QTest::newRow("GuiModeSelecter") << 0;
        QTest::newRow("RBusAddressSelector") << 1;
        QTest::newRow("RBusModeSelector") << 2;
        QTest::newRow("ZonalLedSelector") << 3;
    }

    void screenshots()
    {
        QFETCH(int, shown);
        // Declared before the stack and the page, so the English texts are loaded when the
        // selectors are built and stay until the stack is gone.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        store(2, 4, 1, 0, 0);
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        // Doesn't own the page; it turns null if the page is deleted elsewhere.
        QPointer<SelectorScreen> page = new SelectorScreen;
        auto *mode = new GuiModeSelecter(&page->filters, page->buttonGroup(), page);
        auto *address = new RBusAddressSelector(&page->filters, page->buttonGroup(), page);
        auto *rbus = new RBusModeSelector(&page->filters, page->buttonGroup(), page);
        auto *leds = new ZonalLedSelector(&page->filters, page->buttonGroup(), page);
        const QList<GuiConfigSelector *> selectors{mode, address, rbus, leds};
        for (GuiConfigSelector *selector : selectors)
            page->addFilterSelector(selector);
        PageStack::instance()->push(page);
        clock.advance(1);
        // The GUI mode isn't a StoredRowSelector, so it is filled on its own here and left out of
        // the loop below.
        mode->filterEditor();
        mode->showStoredValue();
        for (StoredRowSelector *selector : QList<StoredRowSelector *>{address, rbus, leds})
            selector->restoreSelection();
        // All four hold their stored values by now, so the picture shows one list open beside the
        // button texts of the others.
        selectors.at(shown)->activate();
        clock.advance(1);
        page->dressForReview(QStringLiteral("GUI configuration"));
        // Checks the page itself before the picture is saved, and prints the problems found if
        // there are any.
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_GuiConfigSelectors)
#include "tst_guiconfigselectors.moc"
