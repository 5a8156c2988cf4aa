/*
 * Tests how the loop chooser builds its rows from a panel's loop bits and shutdown string, and how
 * a chosen loop reaches channelAddress, the button and valueChanged. Row tests work on a LoopPick,
 * which bundles a filter model, a button group, the selector and a signal spy, and call
 * updateModel to rebuild the rows as a change of site data would. The value 255 marks the row for
 * all loops unless a test replaces it, and NoLoop means nothing is chosen.
 */
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/LoopCharCounterRole.h"
#include "listscreens/LoopFilterSelector.h"
#include "paneldata/BasicPointAddress.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/FilteredRoles.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using FilteredRoles::LoopRole;

// Both panels get the same loops, so after a change of panel a lost choice cannot be blamed on a
// missing loop.
constexpr quint8 Panel = 3;
constexpr quint8 OtherPanel = 5;
// The bucket of the panel's display settings, among them the loop naming.
constexpr int DisplaySettingsBucket = 41;

// Loops 1, 2 and 3 on both panels; 1 and 2 shut down on the first.
void buildLoops()
{
    // Bits are set out of order, yet the rows are expected in ascending order.
    QBitArray configured(255);
    for (int loop : {3, 1, 2})
        configured.setBit(loop);
    for (quint8 panel : {Panel, OtherPanel})
        LoopDriverConfiguration::instance()->setPanelLoopBits(panel, configured);
    // Read by loop number from position 0: "0110" has a 1 at positions 1 and 2 and a 0 at position
    // 3, so loop 3 stays in service.
    ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning, BucketKeys::panelKey(Panel, BucketKeys::loopShtDwn),
                           QStringLiteral("0110"));
}

// Member order matters: the selector takes the addresses of filters and group, and the spy needs
// the finished selector. Destruction runs the other way, so the selector goes before the model it
// points to.
struct LoopPick
{
    FilterModel filters{nullptr, false};
    QButtonGroup group;
    LoopFilterSelector selector;
    // Connected before the constructor's body runs, so signals caused by setting the panel or the
    // mode would be counted too.
    QSignalSpy values{&selector, &FilterSelector::valueChanged};

    explicit LoopPick(bool storeClickedLoop = false, int mode = 0)
        : selector(&filters, &group, storeClickedLoop, nullptr)
    {
        filters.selectedPanel = Panel;
        filters.setLoopListMode(mode);
    }
};

} // namespace

// The loop selector: its rows by the loop list mode, the all row, the
// choice written to the filter model and kept over a rebuild for the same
// panel.
class tst_LoopFilterSelector : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
        // Must come before buildLoops, which writes the shutdown string into the site.
        ScriptedSite::reset();
        buildLoops();
    }

    // Empty bit arrays remove the loops of both panels from the shared configuration.
    void cleanup()
    {
        for (quint8 panel : {Panel, OtherPanel})
            LoopDriverConfiguration::instance()->setPanelLoopBits(panel, QBitArray());
    }

    // The all row leads in every mode. Modes 1 and 2 split the loops of mode 0 between them: 1 and
    // 2 against 3.
    void rowsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<uint>>("loops");
        QTest::newRow("all loops") << 0 << QList<uint>{255, 1, 2, 3};
        QTest::newRow("shut-down loops") << 1 << QList<uint>{255, 1, 2};
        QTest::newRow("loops in service") << 2 << QList<uint>{255, 3};
    }

    void rowsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<uint>, loops);
        LoopPick pick(false, mode);
        pick.selector.activate();
        pick.selector.updateModel();
        QCOMPARE(rowValues(&pick.selector, LoopRole), loops);
        QCOMPARE(listOf(&pick.selector)->model()->index(0, 0).data().toString(), QStringLiteral("_ALL_LISTITEM"));
        // A lookup by name succeeds only once the type has been registered under exactly this
        // name.
        QVERIFY(QMetaType::type("TC::peripheralAddress_t") != QMetaType::UnknownType);
    }

    // The list is created and rebuilt without a tap; the first rows must not be taken for a choice
    // or announced as one.
    void firstRebuildChoosesNothing()
    {
        LoopPick pick;
        pick.selector.filterEditor();
        pick.selector.updateModel();
        QCOMPARE(pick.selector.selectedLoop(), LoopFilterSelector::NoLoop);
        QCOMPARE(pick.values.count(), 0);
    }

    void sameLoopChosenAgainForTheSamePanel()
    {
        LoopPick pick;
        pick.selector.activate();
        pick.selector.updateModel();
        QAbstractItemModelTester tester(pick.filters.loopsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The all row takes row 0, so here row number and loop number agree.
        tapRow(&pick.selector, 3);
        QCOMPARE(pick.selector.selectedLoop(), 3);
        QCOMPARE(pick.filters.channelAddress, quint8(3));
        QCOMPARE(pick.values.count(), 1);
        const QString shown = buttonOf(&pick.selector)->buttonValue();
        // A rebuild for the same panel restores the choice silently: the signal count stays at 1.
        pick.selector.updateModel();
        QCOMPARE(pick.selector.selectedLoop(), 3);
        QCOMPARE(pick.values.count(), 1);
        QCOMPARE(buttonOf(&pick.selector)->buttonValue(), shown);
        // Loop 3 exists on this panel as well, so it is the change of panel that drops the choice.
        pick.filters.selectedPanel = OtherPanel;
        pick.selector.updateModel();
        QCOMPARE(pick.selector.selectedLoop(), LoopFilterSelector::NoLoop);
    }

    // The all row is a real choice: 255 is written to the model and survives a rebuild, but the
    // button shows no counter for it.
    void allRowChosen()
    {
        LoopPick pick;
        pick.selector.activate();
        pick.selector.updateModel();
        tapRow(&pick.selector, 0);
        QCOMPARE(buttonOf(&pick.selector)->buttonValue(), QStringLiteral("_ALL_LISTITEM"));
        QCOMPARE(buttonOf(&pick.selector)->buttonCounter(), QString());
        QCOMPARE(pick.filters.channelAddress, quint8(255));
        pick.selector.updateModel();
        QCOMPARE(pick.selector.selectedLoop(), 255);
    }

    // An empty text removes the all row, a text brings it back with the given value, here 0 and
    // not 255, and clearAllEntry returns to the default. Once the list exists, a change shows
    // after updateModel.
    void customAllRow()
    {
        LoopPick pick;
        pick.selector.setAllEntry(QString(), 0);
        pick.selector.activate();
        QCOMPARE(rowValues(&pick.selector, LoopRole), (QList<uint>{1, 2, 3}));
        pick.selector.setAllEntry(QStringLiteral("Every loop"), 0);
        pick.selector.updateModel();
        QCOMPARE(rowValues(&pick.selector, LoopRole), (QList<uint>{0, 1, 2, 3}));
        pick.selector.clearAllEntry();
        pick.selector.updateModel();
        QCOMPARE(rowValues(&pick.selector, LoopRole), (QList<uint>{255, 1, 2, 3}));
    }

    void resetKeepsTheChannelAddress()
    {
        LoopPick pick;
        pick.selector.activate();
        tapRow(&pick.selector, 2);
        QCOMPARE(pick.filters.channelAddress, quint8(2));
        // With false the button stays enabled. The reset is announced by valueChanged with 0, but
        // the model keeps address 2, so listeners must go by the signal and not by channelAddress.
        pick.selector.reset(false);
        QCOMPARE(pick.values.last().at(0).toInt(), 0);
        QVERIFY(buttonOf(&pick.selector)->isEnabled());
        QCOMPARE(buttonOf(&pick.selector)->buttonValue(), QString());
        QCOMPARE(pick.selector.selectedLoop(), LoopFilterSelector::NoLoop);
        QCOMPARE(pick.filters.channelAddress, quint8(2));
    }

    void selectLoopByProgram()
    {
        LoopPick pick;
        pick.selector.activate();
        // Panel 3 has no loop 7, so the call changes nothing and sends no signal.
        pick.selector.selectLoop(7);
        QCOMPARE(pick.values.count(), 0);
        pick.selector.selectLoop(2);
        QCOMPARE(pick.selector.selectedLoop(), 2);
        QCOMPARE(pick.filters.channelAddress, quint8(2));
        QCOMPARE(pick.values.count(), 1);
        // A choice made by program must not move the chain on to the next selector.
        QVERIFY(!pick.selector.autoAdvance());
    }

    // 259 is 256 + 3, so cutting it to eight bits would show loop 3 by mistake; it must give "!"
    // like a value that is no number.
    void counterTexts_data()
    {
        QTest::addColumn<QVariant>("loop");
        QTest::addColumn<bool>("none");
        QTest::addColumn<QString>("text");
        QTest::newRow("all loops") << QVariant(255u) << true << QString();
        QTest::newRow("no number") << QVariant(QStringLiteral("x")) << false << QStringLiteral("!");
        QTest::newRow("too big, not wrapped to loop 3") << QVariant(259u) << false << QStringLiteral("!");
        QTest::newRow("loop 3") << QVariant(3u) << false << BasicPointAddress::loopLabel(3, 255);
    }

    void counterTexts()
    {
        QFETCH(QVariant, loop);
        QFETCH(bool, none);
        QFETCH(QString, text);
        QStandardItemModel rows;
        auto *item = new QStandardItem;
        item->setData(loop, LoopRole);
        rows.appendRow(item);
        const QString shown = LoopCharCounterRole().text(rows.index(0, 0));
        // Checked separately because comparing strings treats a null QString and an empty one as
        // equal.
        QCOMPARE(shown.isNull(), none);
        QCOMPARE(shown, text);
        // Guards the table itself: an expected text may be empty only in the row for all loops.
        QVERIFY(!text.isEmpty() || none);
    }

    // The loops of a panel with their letters, loop 2 chosen.
    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // With this loop naming the counter shows letters, so loop 2 reads "B" below.
        BucketMaster::instance()->setValue(DisplaySettingsBucket, QLatin1String(BucketKeys::loopDspFmt),
                                           QStringLiteral("0"));
        const char *names[] = {"North wing", "South wing", "Plant room"};
        // Loops count from 1 and the array from 0. Loop 2 is stored under "3|12|2|" plus the
        // language, with the name "South wing".
        for (int loop = 1; loop <= 3; ++loop)
            ScriptedSite::setValue(
                SC_SyncPageIDS::ePointRegionNames,
                QStringLiteral("%1|12|%2|%3").arg(Panel).arg(loop).arg(TeskGlobalConfig::instance()->getCurrentLang()),
                QString::fromLatin1(names[loop - 1]));
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        QPointer<SelectorScreen> page = new SelectorScreen;
        page->filters.selectedPanel = Panel;
        auto *loops = new LoopFilterSelector(&page->filters, page->buttonGroup(), false, page);
        page->addFilterSelector(loops);
        PageStack::instance()->push(page);
        clock.advance(1);
        loops->activate();
        // Row 2 is loop 2, as the all row comes first.
        tapRow(loops, 2);
        clock.advance(1);
        page->dressForReview(QStringLiteral("Loops"));
        QCOMPARE(buttonOf(loops)->buttonCounter(), QStringLiteral("B"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QStringLiteral("AUK_10017_loops")));
    }
};

// Needs the moc include after it, since the test class is declared in this source file.
QTEST_MAIN(tst_LoopFilterSelector)
#include "tst_loopfilterselector.moc"
