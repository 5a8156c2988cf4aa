/*
 * Puts the force and disable action selectors through mouse clicks and row taps, and checks their
 * rows, the chosen action, what lands in the filter model and the number that valueChanged
 * carries. Each test builds its own rig, so no filter state passes from one test to the next. The
 * direction works as a pair of bits: 1 checks the first header button alone, 2 the second alone, 3
 * both and 0 neither. The force selector holds one direction at a time, while the disable selector
 * takes every combination.
 */
#include "FakeClock.h"
#include "SelectorScreen.h"
#include "WidgetTest.h"
#include "listscreens/DisableSelector.h"
#include "listscreens/ForceSelector.h"
#include "widgets/AUK_90003.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Travels through the data tables as a plain int, a type QTest already knows, and is cast back to
// Kind in the test.
enum Kind { Force, Disable };

// An action selector on its own filter model, its editor shown in the
// test's window so that its header buttons take clicks.
struct ActionRig
{
    // Members are destroyed from the last to the first, so the selector goes while the group and
    // the model, whose addresses it was given, still exist. Keep this order.
    QButtonGroup group;
    FilterModel filters{nullptr, false};
    std::unique_ptr<ActionFilterSelector> selector;

    ActionRig(Kind kind, int direction, QWidget *window)
    {
        // Set before the selector is built, so that the selector meets the direction as a setting
        // already made. The startDirection column of editorOpens rests on this.
        filters.direction = direction;
        if (kind == Force)
            selector = std::make_unique<ForceSelector>(&filters, &group, nullptr);
        else
            selector = std::make_unique<DisableSelector>(&filters, &group, nullptr);
        QWidget *editor = selector->filterEditor();
        // setParent() moves a widget to (0, 0) of its new parent and hides it, so show() has to
        // follow.
        editor->setParent(window);
        editor->show();
        QWidget *button = selector->button();
        button->setParent(window);
        // Both widgets start at the window's corner after setParent(). Moving the button down
        // keeps it from lying over the editor's header there.
        button->move(0, 420);
        button->show();
    }
    // Index 0 is the inputs button and 1 the outputs button. at() demands that the index exists.
    AUK_90003 *headerButton(int index) const { return selector->filterEditor()->findChildren<AUK_90003 *>().at(index); }
    void click(int index) const { QTest::mouseClick(headerButton(index), Qt::LeftButton); }
    // The cast is unchecked: call it only on a rig built with Force, and disable() only on one
    // built with Disable.
    ForceSelector *force() const { return static_cast<ForceSelector *>(selector.get()); }
    DisableSelector *disable() const { return static_cast<DisableSelector *>(selector.get()); }
};

} // namespace

// The force and disable action selectors: their rows, the direction
// buttons in the list's header, and what they write to the filter model.
class tst_ActionSelectors : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old clock has to go first. Assigning over it would construct the new one while the
        // old is still alive.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    // startDirection is what the model holds before the selector exists, direction what it must
    // hold once the rig stands. Force turns 3 into 1, whereas disable leaves 3, 2 and 1 as they
    // were.
    void editorOpens_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("startDirection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<uint>>("values");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("inputsChecked");
        QTest::addColumn<bool>("outputsChecked");
        QTest::newRow("force starts on inputs")
            << int(Force) << 3 << "ForceSelector::m_filterEditor" << QList<uint>{1, 5, 6} << 1 << true << false;
        QTest::newRow("disable keeps both")
            << int(Disable) << 3 << "DisableSelector::m_filterEditor" << QList<uint>{1, 2, 3} << 3 << true << true;
        QTest::newRow("disable keeps outputs")
            << int(Disable) << 2 << "DisableSelector::m_filterEditor" << QList<uint>{1, 2, 3} << 2 << false << true;
        QTest::newRow("disable keeps inputs")
            << int(Disable) << 1 << "DisableSelector::m_filterEditor" << QList<uint>{1, 2, 3} << 1 << true << false;
    }

    void editorOpens()
    {
        QFETCH(int, kind);
        QFETCH(int, startDirection);
        QFETCH(QString, name);
        QFETCH(QList<uint>, values);
        QFETCH(int, direction);
        QFETCH(bool, inputsChecked);
        QFETCH(bool, outputsChecked);
        ActionRig rig(Kind(kind), startDirection, window());
        const int role = kind == Force ? ForceSelector::ForceActionRole : DisableSelector::DisableActionRole;
        QCOMPARE(rig.selector->filterEditor()->objectName(), name);
        QCOMPARE(rowValues(rig.selector.get(), role), values);
        QCOMPARE(listOf(rig.selector.get())->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(rig.filters.direction, direction);
        QCOMPARE(rig.headerButton(0)->text(), QStringLiteral("_INPUTS_DOUBLEFILTER"));
        QCOMPARE(rig.headerButton(0)->isChecked(), inputsChecked);
        QCOMPARE(rig.headerButton(1)->isChecked(), outputsChecked);
        QCOMPARE(buttonOf(rig.selector.get())->buttonLabel(), QStringLiteral("_ACTION_FILTERBTN"));
        // The tester runs its checks as soon as it is built and reports a broken model rule as a
        // failure of this test.
        QAbstractItemModelTester tester(listOf(rig.selector.get())->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void forceActionAndItsText()
    {
        ActionRig rig(Force, 3, window());
        // Made after the rig, so it records nothing from the building of the selector.
        QSignalSpy counts(rig.selector.get(), &FilterSelector::valueChanged);
        // Row 2 of the inputs list {1, 5, 6} is action 6. The start direction 3 has already become
        // 1.
        tapRow(rig.selector.get(), 2);
        QCOMPARE(rig.force()->selectedAction(), 6);
        QCOMPARE(rig.filters.forceAction, 6);
        QCOMPARE(rig.filters.direction, 1);
        QCOMPARE(rig.selector->selectedActionText(), QStringLiteral("_FORCE_TOGGLE_LISTITEM"));
        QCOMPARE(counts.last().at(0).toInt(), 1);
    }

    // Outputs offer five rows, none chosen; the stored action is forgotten
    // and the later filters reset, so that input points chosen before
    // never leave as an outputs command.
    void outputsForgetTheInputsAction()
    {
        ActionRig rig(Force, 3, window());
        tapRow(rig.selector.get(), 0);
        QCOMPARE(rig.filters.forceAction, 1);
        // Both spies start after the first tap, so the sizes of 1 checked below belong to the
        // header click alone.
        QSignalSpy counts(rig.selector.get(), &FilterSelector::valueChanged);
        QSignalSpy directions(rig.force(), &ForceSelector::directionChanged);
        rig.click(1);
        QCOMPARE(rowValues(rig.selector.get(), ForceSelector::ForceActionRole), (QList<uint>{1, 5, 3, 4, 6}));
        QVERIFY(selectedRows(rig.selector.get()).isEmpty());
        QCOMPARE(rig.force()->direction(), 2);
        QCOMPARE(rig.filters.direction, 2);
        QCOMPARE(rig.filters.forceAction, 0);
        QCOMPARE(rig.selector->selectedActionText(), QString());
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        QCOMPARE(directions.size(), 1);
        // directionChanged carries true for inputs and false for outputs.
        QCOMPARE(directions.last().at(0).toBool(), false);
        QAbstractItemModelTester tester(listOf(rig.selector.get())->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Row 3 exists only in the outputs list {1, 5, 3, 4, 6}, where it is action 4, so this tap
        // also shows that the list follows the new direction.
        tapRow(rig.selector.get(), 3);
        QCOMPARE(rig.filters.forceAction, 4);
        QCOMPARE(rig.filters.direction, 2);
    }

    // Only the text is emptied: row 1 stays selected, the model keeps action 5 and no valueChanged
    // goes out. directionChanged is still sent, with true for inputs.
    void reclickingTheCheckedDirectionEmptiesTheValue()
    {
        ActionRig rig(Force, 3, window());
        tapRow(rig.selector.get(), 1);
        QCOMPARE(rig.selector->selectedActionText(), QStringLiteral("_UNFORCE_LISTITEM"));
        QSignalSpy counts(rig.selector.get(), &FilterSelector::valueChanged);
        QSignalSpy directions(rig.force(), &ForceSelector::directionChanged);
        rig.click(0);
        QCOMPARE(rig.selector->selectedActionText(), QString());
        QCOMPARE(rowValues(rig.selector.get(), ForceSelector::ForceActionRole), (QList<uint>{1, 5, 6}));
        QCOMPARE(selectedRows(rig.selector.get()), QList<int>{1});
        QCOMPARE(rig.filters.forceAction, 5);
        QCOMPARE(counts.size(), 0);
        QCOMPARE(directions.last().at(0).toBool(), true);
    }

    // The number in valueChanged starts at 1 with the first tap. Unchecking inputs takes the
    // direction from 3 to 2 and keeps 1; unchecking outputs takes it to 0 and the number to 0. A
    // tap then still stores action 3 and its text, but the number stays 0 until a direction is
    // checked again.
    void disableWithoutADirectionCountsNothing()
    {
        ActionRig rig(Disable, 3, window());
        QSignalSpy counts(rig.selector.get(), &FilterSelector::valueChanged);
        tapRow(rig.selector.get(), 0);
        QCOMPARE(counts.last().at(0).toInt(), 1);
        QCOMPARE(rig.filters.disableAction, 1);
        rig.click(0);
        QCOMPARE(rig.filters.direction, 2);
        QCOMPARE(counts.last().at(0).toInt(), 1);
        rig.click(1);
        QCOMPARE(rig.filters.direction, 0);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        tapRow(rig.selector.get(), 2);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        QCOMPARE(rig.filters.disableAction, 3);
        QCOMPARE(rig.selector->selectedActionText(), QStringLiteral("_DISABLE_OFF_IF_CLEAR_LISTITEM"));
        // Both again: the next filter is enabled, not moved to.
        rig.click(0);
        rig.click(1);
        QCOMPARE(rig.filters.direction, 3);
        QCOMPARE(counts.last().at(0).toInt(), 2);
    }

    void disableBoxesFollowTheModelOnEveryClick()
    {
        ActionRig rig(Disable, 3, window());
        // Written straight to the model, past the header buttons. The boxes have to catch up at
        // the next click on the selector's own button.
        rig.filters.direction = 1;
        QTest::mouseClick(buttonOf(rig.selector.get()), Qt::LeftButton);
        QVERIFY(rig.headerButton(0)->isChecked());
        QVERIFY(!rig.headerButton(1)->isChecked());
    }

    void noSelectionIsActionZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("force") << int(Force);
        QTest::newRow("disable") << int(Disable);
    }

    void noSelectionIsActionZero()
    {
        QFETCH(int, kind);
        ActionRig rig(Kind(kind), 3, window());
        // Asks through the accessor that fits the kind, since the rig's casts are valid for that
        // kind alone.
        const auto selected = [&] {
            return kind == Force ? rig.force()->selectedAction() : rig.disable()->selectedAction();
        };
        QCOMPARE(selected(), 0);
        tapRow(rig.selector.get(), 1);
        QVERIFY(selected() != 0);
        // Clears the list's selection without going through the selector. selectedAction() then
        // gives 0, while the text of the earlier choice stays until reset().
        listOf(rig.selector.get())->selectionModel()->clearSelection();
        QVERIFY(!rig.selector->selectedActionText().isEmpty());
        QCOMPARE(selected(), 0);
        rig.selector->reset(true);
        QCOMPARE(rig.selector->selectedActionText(), QString());
        QVERIFY(!buttonOf(rig.selector.get())->isEnabled());
    }

    // Types 0 to 4 have texts. The values just outside, -1 and 5, must give empty strings from
    // both functions.
    void forceTexts_data()
    {
        QTest::addColumn<int>("forceType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("completion");
        QTest::newRow("unforce") << 0 << "_UNFORCE_PROGRESS_POPUPTITLE"
                                 << "_UNFORCE_COMPLT_214_18_INFOTEXTSTYLE";
        QTest::newRow("on") << 1 << "_FORCEON_PROGRESS_POPUPTITLE"
                            << "_FORCEON_COMPLT_214_18_INFOTEXTSTYLE";
        QTest::newRow("off") << 2 << "_FORCEOFF_PROGRESS_POPUPTITLE"
                             << "_FORCEOFF_COMPLT_214_18_INFOTEXTSTYLE";
        QTest::newRow("pulse 1") << 3 << "_FORCEP1_PROGRESS_POPUPTITLE"
                                 << "_FORCEP1_COMPLT_214_18_INFOTEXTSTYLE";
        QTest::newRow("pulse 2") << 4 << "_FORCEP2_PROGRESS_POPUPTITLE"
                                 << "_FORCEP2_COMPLT_214_18_INFOTEXTSTYLE";
        QTest::newRow("unresolved toggle") << 5 << QString() << QString();
        QTest::newRow("negative") << -1 << QString() << QString();
    }

    void forceTexts()
    {
        QFETCH(int, forceType);
        QFETCH(QString, title);
        QFETCH(QString, completion);
        QCOMPARE(forceProgressTitle(forceType), title);
        QCOMPARE(forceCompletionText(forceType), completion);
    }

    // activate() checks the button and emits activated once; deactivate() unchecks it again.
    void activateAndDeactivate()
    {
        ActionRig rig(Force, 3, window());
        QSignalSpy activated(rig.selector.get(), &FilterSelector::activated);
        rig.selector->activate();
        QVERIFY(buttonOf(rig.selector.get())->isChecked());
        QCOMPARE(activated.size(), 1);
        rig.selector->deactivate();
        QVERIFY(!buttonOf(rig.selector.get())->isChecked());
        QVERIFY(rig.selector->usesScrollButtons());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below, after
// the class. Without it the program does not link.
QTEST_MAIN(tst_ActionSelectors)
#include "tst_actionselectors.moc"
