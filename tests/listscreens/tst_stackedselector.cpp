/*
 * Checks that a stacked selector presents one sub-selector at a time while still speaking for
 * both. Each test builds a fresh Stack, drives it through setCurrentSelector, activate, reset or a
 * tap on a list row, and then reads the shown widgets, the button states, the filter masks or the
 * forwarded signals. The sub-selectors write into one shared filter model and share one button
 * group. Taps need the fake clock, which init replaces before each test.
 */
#include "FakeClock.h"
#include "SelectorScreen.h"
#include "WidgetTest.h"
#include "listscreens/FunctionsSelector.h"
#include "listscreens/PointStatusSelector.h"
#include "listscreens/StackedSelector.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// A stack of a function and a point-status selector, added in that order.
struct Stack
{
    // The model and the group come first because the selectors are given pointers to them. Members
    // are destroyed in reverse order, so both outlive the stacked selector.
    FilterModel filters{nullptr, false};
    QButtonGroup group;
    StackedSelector stacked{&group, nullptr};
    FunctionsSelector *functions = new FunctionsSelector(&filters, &group, &stacked);
    PointStatusSelector *states = new PointStatusSelector(&filters, &group, &stacked);

    Stack()
    {
        stacked.addSelector(functions);
        stacked.addSelector(states);
    }
    QStackedWidget *buttons() { return qobject_cast<QStackedWidget *>(stacked.button()); }
    QStackedWidget *editors() { return qobject_cast<QStackedWidget *>(stacked.filterEditor()); }
};

} // namespace

// The stacked selector: which sub-selector it shows, which one its
// activation reaches, and the reset of them all.
class tst_StackedSelector : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old clock is destroyed first; make_unique alone would construct the new one while
        // the old one still existed.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    void showsTheFirstAddedUntilAnotherIsChosen()
    {
        Stack stack;
        QCOMPARE(stack.buttons()->currentWidget(), stack.functions->button());
        QCOMPARE(stack.editors()->currentWidget(), stack.functions->filterEditor());
        QCOMPARE(stack.stacked.currentSelector(), stack.functions);
        stack.stacked.setCurrentSelector(stack.states);
        QCOMPARE(stack.buttons()->currentWidget(), stack.states->button());
        QCOMPARE(stack.editors()->currentWidget(), stack.states->filterEditor());
        QCOMPARE(stack.buttons()->maximumHeight(), 64);
        QCOMPARE(stack.stacked.currentSelector(), stack.states);
        QVERIFY(!stack.stacked.usesScrollButtons());
    }

    void activationReachesTheShownSelector()
    {
        Stack stack;
        QSignalSpy activated(&stack.stacked, &FilterSelector::activated);
        stack.stacked.activate();
        QVERIFY(buttonOf(stack.functions)->isChecked());
        QVERIFY(!buttonOf(stack.states)->isChecked());
        QCOMPARE(activated.count(), 1);
        stack.stacked.deactivate();
        QVERIFY(!buttonOf(stack.functions)->isChecked());
        stack.stacked.setCurrentSelector(stack.states);
        stack.stacked.activate();
        QVERIFY(buttonOf(stack.states)->isChecked());
        QVERIFY(!buttonOf(stack.functions)->isChecked());
    }

    void unknownSelectorIsIgnored()
    {
        Stack stack;
        FilterModel other(nullptr, false);
        FunctionsSelector stranger(&other, &stack.group, nullptr);
        stack.stacked.setCurrentSelector(&stranger);
        QCOMPARE(stack.stacked.currentSelector(), stack.functions);
        // Two selectors were added, yet each stack holds one page, that of the current selector. A
        // count of 2 would mean that the stranger's widgets had been taken in.
        QCOMPARE(stack.buttons()->count(), 1);
        QCOMPARE(stack.editors()->count(), 1);
        QCOMPARE(stack.buttons()->currentWidget(), stack.functions->button());
    }

    void resetReachesEverySubSelector()
    {
        Stack stack;
        stack.stacked.setCurrentSelector(stack.states);
        tapRow(stack.states, 1);
        stack.stacked.setCurrentSelector(stack.functions);
        tapRow(stack.functions, 1);
        // Row 1 of either list sets bit 0 of its own mask, so both masks read 1 before the reset.
        QCOMPARE(stack.filters.pointStatusMask, 1);
        QCOMPARE(stack.filters.functionMask, 1);
        stack.stacked.reset(true);
        QCOMPARE(stack.filters.pointStatusMask, 0);
        QCOMPARE(stack.filters.functionMask, 0);
        QVERIFY(!buttonOf(stack.states)->isEnabled());
        QVERIFY(!buttonOf(stack.functions)->isEnabled());
        QCOMPARE(buttonOf(stack.states)->buttonValue(), QString());
    }

    void choicesOfEverySubSelectorAreForwarded()
    {
        Stack stack;
        // The number sent is the count of chosen rows in the tapped list, not a total: one state
        // and then two functions end at 2, where a total would be 3. The function taps are
        // forwarded although the states are shown.
        stack.stacked.setCurrentSelector(stack.states);
        QSignalSpy values(&stack.stacked, &FilterSelector::valueChanged);
        tapRow(stack.states, 2);
        tapRow(stack.functions, 1);
        tapRow(stack.functions, 2);
        QCOMPARE(values.count(), 3);
        QCOMPARE(values.at(0).at(0).toInt(), 1);
        QCOMPARE(values.at(2).at(0).toInt(), 2);
    }
};

QTEST_MAIN(tst_StackedSelector)
#include "tst_stackedselector.moc"
