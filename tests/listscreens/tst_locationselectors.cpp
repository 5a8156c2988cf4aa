/*
 * Checks two choosers of a filter chain, location and point type, by filling their lists, tapping
 * rows and reading back the shared FilterModel, the chooser's button and its signals. The rows on
 * offer depend on process-wide settings: the permission check, the header layout number and the
 * restriction mask. Tests set these before they build a selector, and cleanup returns them to
 * fixed values so that one case cannot steer the next. Texts are compared as message keys, except
 * in the screenshot test, which loads English texts and puts a whole chain on a page.
 */
#include "AddressKeypadTyping.h"
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/LocationSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointAddressSelector.h"
#include "listscreens/PointTypeSelector.h"
#include "listscreens/RegionSelector.h"
#include "listscreens/StackedSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "widgets/AUK_90015.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Roles that rowValues reads from each row. The numbers must match those under which the
// selectors' models answer, as nothing ties the two together at compile time.
constexpr int LocationRole = 52;
constexpr int PointTypeRole = 43;
// Goes into the loop bits, the name keys and the page's selectedPanel alike; the three must agree
// for the loops and their names to turn up in the picture.
constexpr quint8 Panel = 2;

} // namespace

// The location and point-type selectors: which rows they offer, and what
// the chosen row writes to the filter model.
class tst_LocationSelectors : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

    // QtTest runs every function and data row on one test object, so what a tap writes here would
    // last into the next case if cleanup did not put it back. The selectors are locals that hold
    // its address, so it outlives them.
    FilterModel m_filters{nullptr, false};
    QButtonGroup m_group;

private slots:
    // Runs before each data row too, not just once for each test function.
    void init()
    {
        // Destroys the old clock first. Assignment alone would build the new clock while the old
        // one is still alive.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    // Writes fixed values instead of restoring saved ones: 12 is the kind the loop row writes, 0
    // the type of the first point-type row. QtTest also calls it after a failed case.
    void cleanup()
    {
        // Otherwise the last lambda would stay installed, and one that refuses would cut the
        // location list of a later test down to the loop row.
        DisableActionRule::installPermissionCheck({});
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        TeskGlobalConfig::instance()->setRestrictionMask(0);
        m_filters.channelKind = 12;
        m_filters.pointType = 0;
    }

    // The lists give the order on screen, which is not numeric: location 2 stands before 1. A
    // refused check leaves just location 0, even with layout 600 and the non-loop row asked for.
    // Otherwise layout 500 drops location 4, and showNonLoop decides about location 5
    // independently of that.
    void locationRows_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("showNonLoop");
        QTest::addColumn<QList<uint>>("locations");
        QTest::newRow("access refused") << false << 600 << true << QList<uint>{0};
        QTest::newRow("every location") << true << 600 << true << QList<uint>{0, 2, 1, 3, 4, 5};
        QTest::newRow("old header layout, no SBUS") << true << 500 << true << QList<uint>{0, 2, 1, 3, 5};
        QTest::newRow("no non-loop row") << true << 600 << false << QList<uint>{0, 2, 1, 3, 4};
        QTest::newRow("neither") << true << 0 << false << QList<uint>{0, 2, 1, 3};
    }

    // The rows are compared straight after construction with no refill in between, so the check
    // and the layout must be set before the selector is built.
    void locationRows()
    {
        QFETCH(bool, allowed);
        QFETCH(int, version);
        QFETCH(bool, showNonLoop);
        QFETCH(QList<uint>, locations);
        DisableActionRule::installPermissionCheck([allowed](int) { return allowed; });
        TeskGlobalConfig::instance()->setPacketHeaderLayout(version);
        LocationSelector selector(&m_filters, &m_group, showNonLoop, nullptr);
        // Looks for breaches of the item model rules and reports them as test failures instead of
        // stopping the program.
        QAbstractItemModelTester tester(listOf(&selector)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowValues(&selector, LocationRole), locations);
        QCOMPARE(listOf(&selector)->selectionMode(), QAbstractItemView::SingleSelection);
        // Location 0 leads the list in every case, the refused one included, so this holds for all
        // data rows.
        QCOMPARE(listOf(&selector)->model()->index(0, 0).data().toString(), QStringLiteral("_LOCATION_LOOP_LISTITEM"));
        // Nothing has been tapped yet. The value is the same as for a chosen loop row, so
        // selectedLocation alone cannot tell "none" from "loop".
        QCOMPARE(selector.selectedLocation(), quint8(0));
    }

    // Row, location and channel kind are three separate numberings. Row 1, for example, holds
    // location 2 and writes kind 1, while row 2 holds location 1 and writes kind 0.
    void locationWritesChannelKind_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("channelKind");
        QTest::addColumn<QString>("text");
        QTest::newRow("loop") << 0 << 0 << 12 << "_LOCATION_LOOP_LISTITEM";
        QTest::newRow("front-panel bus") << 1 << 2 << 1 << "_LOCATION_RBUS_LISTITEM";
        QTest::newRow("local input/output") << 2 << 1 << 0 << "_LOCATION_LOCAL_IO_LISTITEM";
        QTest::newRow("network") << 3 << 3 << 5 << "_LOCATION_LNET_LISTITEM";
        QTest::newRow("SBUS") << 4 << 4 << 6 << "_LOCATION_SBUS_LISTITEM";
        QTest::newRow("not a loop") << 5 << 5 << 13 << "_LOCATION_NON_LOOP_LISTITEM";
    }

    void locationWritesChannelKind()
    {
        QFETCH(int, row);
        QFETCH(int, location);
        QFETCH(int, channelKind);
        QFETCH(QString, text);
        DisableActionRule::installPermissionCheck([](int) { return true; });
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        // Full permission, layout 600 and the non-loop flag together give six rows, so that row 5
        // exists to be tapped.
        LocationSelector selector(&m_filters, &m_group, true, nullptr);
        // A kind left from before, so that the loop's 12 is seen written.
        m_filters.channelKind = 99;
        QSignalSpy values(&selector, &FilterSelector::valueChanged);
        tapRow(&selector, row);
        QCOMPARE(m_filters.channelKind, channelKind);
        QCOMPARE(int(selector.selectedLocation()), location);
        QCOMPARE(buttonOf(&selector)->buttonValue(), text);
        QCOMPARE(values.count(), 1);
        // The signal's argument is 1 for a choice.
        QCOMPARE(values.first().at(0).toInt(), 1);
    }

    // After reset(true) the selector and the model differ on purpose: selectedLocation is back at
    // 0 and the button is empty and disabled, while channelKind keeps the 1 written by the tap on
    // row 1. Code that needs the kind cleared cannot rely on reset for it.
    void resetLeavesTheFilterModel()
    {
        DisableActionRule::installPermissionCheck([](int) { return true; });
        LocationSelector selector(&m_filters, &m_group, true, nullptr);
        tapRow(&selector, 1);
        // Made after the tap, so a count of 0 speaks for the reset alone.
        QSignalSpy values(&selector, &FilterSelector::valueChanged);
        selector.reset(true);
        QCOMPARE(values.count(), 0);
        QCOMPARE(m_filters.channelKind, 1);
        QCOMPARE(selector.selectedLocation(), quint8(0));
        QCOMPARE(buttonOf(&selector)->buttonValue(), QString());
        QVERIFY(!buttonOf(&selector)->isEnabled());
    }

    // The mask works by bits: 16 takes out type 1 and 32 takes out type 4. Local input/output adds
    // types 2, 3 and 4 whether or not xbus is set; xbus alone adds just type 2. So localIo with
    // mask 32 gives 0, 1, 2, 3.
    void pointTypes_data()
    {
        QTest::addColumn<bool>("localIo");
        QTest::addColumn<bool>("xbus");
        QTest::addColumn<int>("restricted");
        QTest::addColumn<QList<uint>>("types");
        QTest::newRow("front-panel bus") << false << true << 0 << QList<uint>{0, 1, 2};
        QTest::newRow("local input/output") << true << true << 0 << QList<uint>{0, 1, 2, 3, 4};
        QTest::newRow("neither") << false << false << 0 << QList<uint>{0, 1};
        QTest::newRow("no pseudo, front-panel bus") << false << true << 16 << QList<uint>{0, 2};
        QTest::newRow("no pseudo, local input/output") << true << true << 16 << QList<uint>{0, 2, 3, 4};
        QTest::newRow("no pseudo, neither") << false << false << 16 << QList<uint>{0};
        QTest::newRow("no menu") << true << false << 32 << QList<uint>{0, 1, 2, 3};
    }

    void pointTypes()
    {
        QFETCH(bool, localIo);
        QFETCH(bool, xbus);
        QFETCH(int, restricted);
        QFETCH(QList<uint>, types);
        TeskGlobalConfig::instance()->setRestrictionMask(quint16(restricted));
        PointTypeSelector selector(&m_filters, &m_group, nullptr);
        // Attached before the fills, so it also follows the signals sent while rows are removed
        // and inserted, not just the finished list.
        QAbstractItemModelTester tester(listOf(&selector)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A second fill replaces the first one's rows.
        selector.fillTypes(true, true);
        selector.fillTypes(localIo, xbus);
        QCOMPARE(rowValues(&selector, PointTypeRole), types);
    }

    void pointTypeWritesTheType()
    {
        PointTypeSelector selector(&m_filters, &m_group, nullptr);
        // With both flags set and the mask at 0, row numbers and type numbers coincide, so row 3
        // is type 3.
        selector.fillTypes(true, true);
        QSignalSpy values(&selector, &FilterSelector::valueChanged);
        QSignalSpy activated(&selector, &FilterSelector::activated);
        tapRow(&selector, 3);
        QCOMPARE(m_filters.pointType, 3);
        QCOMPARE(buttonOf(&selector)->buttonValue(), QStringLiteral("_TIMER_LISTITEM"));
        QCOMPARE(values.count(), 1);
        QTest::mouseClick(buttonOf(&selector), Qt::LeftButton);
        // The spy has listened since before the tap, so this one signal is the total for the tap
        // and the click together.
        QCOMPARE(activated.count(), 1);
        QVERIFY(buttonOf(&selector)->isChecked());
    }

    // A chain as an address screen builds it: location, a stack with the
    // loop and the point type, a stack with the point and region
    // addresses; the location answered as the screen answers it.
    void screenshotOfAChain_data()
    {
        // Decides which location row is tapped and which selector each of the two stacks shows.
        QTest::addColumn<bool>("onALoop");
        QTest::addColumn<QString>("name");
        QTest::newRow("loop") << true << "AUK_10017_loopchain";
        QTest::newRow("front-panel bus") << false << "AUK_10017_regionchain";
    }

    void screenshotOfAChain()
    {
        QFETCH(bool, onALoop);
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        DisableActionRule::installPermissionCheck([](int) { return true; });
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        ScriptedSite::reset();
        // A loop's number is its bit index, so loops 1 and 2 set bits 1 and 2 and bit 0 stays
        // clear.
        QBitArray configured(255);
        for (int loop : {1, 2})
            configured.setBit(loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, configured);
        // The name keys read panel, 12, loop, language: loop 1 is stored under "2|12|1|" followed
        // by the current language.
        for (int loop : {1, 2})
            ScriptedSite::setValue(
                SC_SyncPageIDS::ePointRegionNames,
                QStringLiteral("%1|12|%2|%3").arg(Panel).arg(loop).arg(TeskGlobalConfig::instance()->getCurrentLang()),
                QStringLiteral("Block %1").arg(loop));
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        QPointer<SelectorScreen> page = new SelectorScreen;
        page->filters.selectedPanel = Panel;
        // All selectors of the chain get the page's filter model and button group, so a choice in
        // one is visible to the ones after it.
        auto *location = new LocationSelector(&page->filters, page->buttonGroup(), true, page);
        auto *types = new StackedSelector(page->buttonGroup(), page);
        auto *loops = new LoopFilterSelector(&page->filters, page->buttonGroup(), false, page);
        auto *pointType = new PointTypeSelector(&page->filters, page->buttonGroup(), page);
        types->addSelector(loops);
        types->addSelector(pointType);
        auto *addresses = new StackedSelector(page->buttonGroup(), page);
        auto *point = new PointAddressSelector(&page->filters, page->buttonGroup(), page);
        auto *region = new RegionSelector(&page->filters, page->buttonGroup(), page);
        addresses->addSelector(point);
        addresses->addSelector(region);
        page->addFilterSelector(location);
        page->addFilterSelector(types);
        page->addFilterSelector(addresses);
        PageStack::instance()->push(page);
        clock.advance(1);
        location->activate();
        // Row 0 is the loop location, row 1 the front-panel bus.
        tapRow(location, onALoop ? 0 : 1);
        FilterSelector *address = point;
        if (onALoop) {
            // The test plays the screen's part here: both stacks are switched to the selectors
            // that fit the location before the first of them is activated.
            types->setCurrentSelector(loops);
            addresses->setCurrentSelector(point);
            types->activate();
            // The row for all loops comes first, so row 2 is loop 2.
            tapRow(loops, 2);
        } else {
            // Offers types 0, 1 and 2; the tap below takes type 0.
            pointType->fillTypes(false, true);
            region->setAddressType(RegionSelector::FrontPanelBus);
            types->setCurrentSelector(pointType);
            addresses->setCurrentSelector(region);
            types->activate();
            tapRow(pointType, 0);
            address = region;
        }
        // The operator's next touch comes after the screen has laid out the
        // swapped selectors.
        QCoreApplication::processEvents();
        addresses->reset(false);
        addresses->activate();
        // Both address selectors use the same keypad class, but each has its own editor, so it is
        // fetched from the one now shown.
        auto *keypad = qobject_cast<AUK_90015 *>(address->filterEditor());
        tapAddressDigits(keypad, QStringLiteral("07"));
        clock.advance(1);
        page->dressForReview(QStringLiteral("Point address"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
        // The configuration is a shared instance that outlives this test, so the two loops are
        // taken out again.
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, QBitArray());
    }
};

// Supplies main(), which runs the private slots. The moc output is included below because the
// Q_OBJECT class lives in a source file, not a header.
QTEST_MAIN(tst_LocationSelectors)
#include "tst_locationselectors.moc"
