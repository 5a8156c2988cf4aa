/*
 * Checks two selectors that turn a choice of several rows into one bit mask. A tap on a row
 * changes the list's selection; the selector then writes the mask into the FilterModel, sets the
 * text on its button and reports the number of chosen items through valueChanged. MaskPick sets up
 * either kind without a page, so most tests need only the fake clock from init(), which must be
 * there before the first tap. The screenshots put both selectors on a real page.
 */
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/FunctionsSelector.h"
#include "listscreens/PointStatusSelector.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The item roles under which the two lists keep the bit of a row. They are written out as numbers,
// so they have to agree with the roles the selectors' models use.
constexpr int FunctionBitRole = 47;
constexpr int PointStatusBitRole = 181;

// A selector of either kind over its own filter model.
struct MaskPick
{
    // The selector is given pointers to the filters and the group, so it is declared last: members
    // are destroyed in reverse order, and it goes while both still exist.
    FilterModel filters{nullptr, false};
    QButtonGroup group;
    std::unique_ptr<MaskSelector> selector;

    // With states true, showAll is ignored. For the functions the all row is settled before the
    // editor is asked for, and the selector is held by its own type until then because it is about
    // to pass into the unique_ptr. With no parent given, that pointer is the owner.
    MaskPick(bool states, bool showAll = true)
    {
        if (states) {
            selector = std::make_unique<PointStatusSelector>(&filters, &group, nullptr);
        } else {
            auto *functions = new FunctionsSelector(&filters, &group, nullptr);
            functions->setShowAllItem(showAll);
            selector.reset(functions);
        }
        selector->filterEditor();
    }
    int mask(bool states) const { return states ? filters.pointStatusMask : filters.functionMask; }
};

} // namespace

// The function and point-status selectors: their rows, the mask each writes
// from the chosen rows, the button text and the count they report.
class tst_MaskSelectors : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old clock is dropped first, since assigning alone would build the new one while the
        // old is still alive.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    void rowsOfEachList_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<uint>>("bits");
        QTest::addColumn<QString>("editorName");
        // The order counts as well as the values, because the other tests tap by row number. The
        // all row has bit 0 and comes first, so row 4 is bit 8 and row 8 is bit 0x10000. Without
        // the all row everything moves up by one.
        QTest::newRow("functions") << false << true << FunctionBitRole
                                   << QList<uint>{0, 1, 2, 4, 8, 16, 32, 64, 0x10000, 0x20000}
                                   << "FunctionsSelector::m_FilterEditor";
        QTest::newRow("functions without all row")
            << false << false << FunctionBitRole << QList<uint>{1, 2, 4, 8, 16, 32, 64, 0x10000, 0x20000}
            << "FunctionsSelector::m_FilterEditor";
        QTest::newRow("states") << true << true << PointStatusBitRole << QList<uint>{0, 1, 2, 4, 8}
                                << "PointStatusSelector::m_filterEditor";
    }

    void rowsOfEachList()
    {
        QFETCH(bool, states);
        QFETCH(bool, showAll);
        QFETCH(int, role);
        QFETCH(QList<uint>, bits);
        QFETCH(QString, editorName);
        MaskPick pick(states, showAll);
        // Runs Qt's own consistency checks on the model and reports a breach as a failure of this
        // test.
        QAbstractItemModelTester tester(listOf(pick.selector.get())->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowValues(pick.selector.get(), role), bits);
        auto *editor = qobject_cast<AUK_90048 *>(pick.selector->filterEditor());
        QCOMPARE(editor->objectName(), editorName);
        QCOMPARE(editor->firstItemSelectAll(), showAll);
        QCOMPARE(listOf(pick.selector.get())->selectionMode(), QAbstractItemView::MultiSelection);
        // Without the all row the list begins with the detectors, whose bit is 1.
        QCOMPARE(listOf(pick.selector.get())->model()->index(0, 0).data().toString(),
                 showAll ? QStringLiteral("_ALL_LISTITEM") : QStringLiteral("_FUNCTION_DETECTORS_LISTITEM"));
        QVERIFY(pick.selector->usesScrollButtons());
    }

    void masks_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The mask is the sum of the bits of the chosen rows: rows 1 and 4 give 1 + 8 = 9. A
        // single choice puts the name of the row on the button, several put their number, and none
        // leaves it empty.
        QTest::newRow("detectors and sounders")
            << false << QList<int>{1, 4} << 9 << 2 << "2 _FUNCTIONS_SELECTED_SELTEXT";
        QTest::newRow("point inputs alone")
            << false << QList<int>{8} << 0x10000 << 1 << "_FUNCTION_POINT_INPUT_LISTITEM";
        // The all row stands for the nine functions below it and is not counted itself. Their bits
        // add up to 0x7F + 0x30000 = 0x3007F.
        QTest::newRow("all functions") << false << QList<int>{0} << 0x3007F << 9 << "9 _FUNCTIONS_SELECTED_SELTEXT";
        QTest::newRow("all states") << true << QList<int>{0} << 15 << 4 << "4 _POINT_STATUS_SELECTED_SELTEXT";
        QTest::newRow("fault and normal") << true << QList<int>{2, 4} << 10 << 2 << "2 _POINT_STATUS_SELECTED_SELTEXT";
        QTest::newRow("every state one by one")
            << true << QList<int>{1, 2, 3, 4} << 15 << 4 << "4 _POINT_STATUS_SELECTED_SELTEXT";
        // A second tap on a chosen row releases it, so tapping the same rows twice must end at
        // mask 0 with an empty button.
        QTest::newRow("functions released") << false << QList<int>{1, 4, 1, 4} << 0 << 0 << "";
        QTest::newRow("all row released") << true << QList<int>{0, 0} << 0 << 0 << "";
    }

    void masks()
    {
        QFETCH(bool, states);
        QFETCH(QList<int>, taps);
        QFETCH(int, mask);
        QFETCH(int, count);
        QFETCH(QString, text);
        MaskPick pick(states);
        // A mask left from before is replaced by the choice.
        pick.filters.functionMask = pick.filters.pointStatusMask = 0x4000;
        QSignalSpy values(pick.selector.get(), &FilterSelector::valueChanged);
        for (int row : taps)
            tapRow(pick.selector.get(), row);
        QCOMPARE(pick.mask(states), mask);
        QCOMPARE(buttonOf(pick.selector.get())->buttonValue(), text);
        QVERIFY(!values.isEmpty());
        // Only the last report is compared, as several taps may bring several reports and the one
        // that counts is the state at the end.
        QCOMPARE(values.last().at(0).toInt(), count);
    }

    // Rows 1 and 2 give 1 + 2 = 3 first, so that there is something to clear. A reset has to undo
    // all that a choice leaves behind: the mask, the selection, the text and the reported count.
    // It also disables the button.
    void resetClearsChoiceAndMask()
    {
        MaskPick pick(false);
        tapRow(pick.selector.get(), 1);
        tapRow(pick.selector.get(), 2);
        QCOMPARE(pick.filters.functionMask, 3);
        QSignalSpy values(pick.selector.get(), &FilterSelector::valueChanged);
        pick.selector->reset(true);
        QCOMPARE(pick.filters.functionMask, 0);
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().at(0).toInt(), 0);
        QVERIFY(listOf(pick.selector.get())->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(buttonOf(pick.selector.get())->buttonValue(), QString());
        QVERIFY(!buttonOf(pick.selector.get())->isEnabled());
    }

    // A click and a call to activate() must have the same effect, hence the count of 2 at the end.
    // The check after deactivate() matters because a QButtonGroup is exclusive by default and then
    // ignores a plain attempt to uncheck its checked button.
    void buttonActivatesAndDeactivates()
    {
        MaskPick pick(true);
        QCOMPARE(buttonOf(pick.selector.get())->group(), &pick.group);
        QSignalSpy activated(pick.selector.get(), &FilterSelector::activated);
        QTest::mouseClick(buttonOf(pick.selector.get()), Qt::LeftButton);
        QCOMPARE(activated.count(), 1);
        QVERIFY(buttonOf(pick.selector.get())->isChecked());
        pick.selector->deactivate();
        QVERIFY(!buttonOf(pick.selector.get())->isChecked());
        pick.selector->activate();
        QCOMPARE(activated.count(), 2);
        QVERIFY(buttonOf(pick.selector.get())->isChecked());
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<QString>("name");
        QTest::newRow("functions") << false << "AUK_10017_functions";
        QTest::newRow("states") << true << "AUK_10017_pointstatus";
    }

    void screenshots()
    {
        QFETCH(bool, states);
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        FakeClock &clock = *m_clock;
        // Made after the texts are loaded and destroyed before them, because locals go in reverse
        // order.
        PageUnderPopups stack(window());
        // The QPointer does not own the page. It turns null should the page be deleted, while a
        // plain pointer would be left dangling.
        QPointer<SelectorScreen> page = new SelectorScreen;
        auto *functions = new FunctionsSelector(&page->filters, page->buttonGroup(), page);
        auto *pointStates = new PointStatusSelector(&page->filters, page->buttonGroup(), page);
        page->addFilterSelector(functions);
        page->addFilterSelector(pointStates);
        PageStack::instance()->push(page);
        clock.advance(1);
        MaskSelector *shown = functions;
        if (states) {
            // The screen offers the states once a function is chosen.
            functions->activate();
            tapRow(functions, 4);
            shown = pointStates;
        }
        shown->activate();
        tapRow(shown, 0);
        tapRow(shown, 2);
        // Lets what the taps started on the clock take its course before the picture is taken.
        clock.advance(1);
        page->dressForReview(states ? QStringLiteral("Point status") : QStringLiteral("Functions"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
    }
};

QTEST_MAIN(tst_MaskSelectors)
#include "tst_maskselectors.moc"
