/*
 * Drives filter screens with steps that report selection counts in place of real list taps, then
 * checks which step becomes current, how the later steps were reset and which list the scroll keys
 * reach. A ChainScreen adds its selectors to a page and pushes that page on the shared PageStack,
 * next to the clock and PageUnderPopups that init() sets up. The first step becomes current only
 * once the fake clock has moved on, so tests that depend on activation advance it before they
 * look. The other tests read geometry, the summary pane, the link's colour and the popping slots
 * from the two forms.
 */
#include "FakeClock.h"
#include "ListScreenPagesInstaller.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/AUK_10010.h"
#include "listscreens/AUK_10017.h"
#include "listscreens/FilterSelector.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A list step of the chain whose choices the test makes by emitting counts.
class ChainSelector final : public FilterSelector
{
    Q_OBJECT

public:
    ChainSelector(QButtonGroup *group, QObject *parent, bool multiSelection, const QString &name)
        : FilterSelector(group, parent, multiSelection)
    {
        // Thirty rows overflow the list's view. The scroll key test relies on this to find the
        // down key enabled while the list is at its top.
        for (int row = 0; row < 30; ++row)
            m_rows.appendRow(new QStandardItem(QStringLiteral("%1 %2").arg(name).arg(row)));
        m_button = makeFilterButton(name);
        // The click is passed on as activated, which is how a tap on an earlier step's button
        // reaches the screen.
        connect(m_button.data(), &QAbstractButton::clicked, this, &FilterSelector::activated);
        // Marks the step as one that takes the screen's scroll keys; the scroll tests expect
        // scrollTarget() to return it.
        m_usesScrollButtons = true;
    }
    // The button is placed in the page's button column and may be destroyed with it before this
    // selector. The QPointer is null in that case, and deleting null does nothing.
    ~ChainSelector() override { delete m_button.data(); }

    QWidget *button() override { return m_button.data(); }
    // The list is built on first use and then reused, so tests can compare this pointer with the
    // current widget of the page's stack.
    QWidget *filterEditor() override
    {
        if (m_filterEditor)
            return m_filterEditor.data();
        AUK_90048 *list = ensureFilterEditor().data();
        styleList(list, m_multiSelection);
        // Only the address of m_rows is passed on. The selector keeps the model, which has to live
        // as long as the list reads from it.
        list->installSelectorDelegate(&m_rows);
        return list;
    }
    AUK_90048 *list() { return qobject_cast<AUK_90048 *>(filterEditor()); }
    AUK_90008 *filterButton() const { return m_button.data(); }

    // Reports a selection count without touching the list: 1 is a single choice, 0 a cleared one
    // and 2 a choice of two rows.
    void choose(int count) { emit valueChanged(count); }
    // A choice the program makes: it must not move the screen on.
    void chooseByProgram()
    {
        // The flag has to be cleared before the emit, since the screen reacts during it. It is
        // meant to hold for this one report: the chain test expects the next choose(1) to move on
        // again.
        m_autoAdvance = false;
        emit valueChanged(1);
    }

    // -1 never reset, 0 reset and enabled, 1 reset and disabled.
    int lastReset = -1;

public slots:
    // Records the argument before acting on it, so a test can tell a step that was reset from one
    // that was never touched. Only the latest reset is kept.
    void reset(bool disableFilterButton) override
    {
        lastReset = disableFilterButton ? 1 : 0;
        clearButton(m_button.data(), disableFilterButton);
        clearEditorSelection();
    }
    void activate() override { activateButton(m_button.data()); }
    void deactivate() override { deactivateButton(m_button.data()); }

private:
    QPointer<AUK_90008> m_button;
    QStandardItemModel m_rows;
};

// A test screen on the form with a summary pane: three list steps.
struct ChainScreen
{
    // Guarded and not owned: the constructor hands the page to the PageStack, and nothing here
    // deletes it.
    QPointer<AUK_10017> page;
    // The selectors are created with the page as their parent, so these raw pointers hold only
    // while the page lives.
    QList<ChainSelector *> selectors;

    // Adds count steps, named from "Step 1" on; firstMultiple applies to the first of them alone.
    // The page is pushed after its steps are added, so it comes up with the chain in place.
    ChainScreen(int count, bool firstMultiple)
        : page(new AUK_10017)
    {
        for (int i = 0; i < count; ++i) {
            auto *selector = new ChainSelector(page->buttonGroup(), page, i == 0 && firstMultiple,
                                               QStringLiteral("Step %1").arg(i + 1));
            selectors.append(selector);
            page->addFilterSelector(selector);
        }
        PageStack::instance()->push(page);
    }
    ChainSelector *at(int i) const { return selectors.at(i); }
};

// How far the link sits from where it is centred on the button, in page
// terms.
int linkOffsetFromButtonCentre(AUK_10017 *page, QWidget *button)
{
    const QWidget *link = page->filterLink();
    // The button sits inside a container, so its top is mapped to the page before it is compared
    // with the link, which is a direct child of the page. Half the difference in height, in
    // integer division, is the centring term.
    const int centred = button->mapTo(page, QPoint(0, 0)).y() + (button->height() - link->height()) / 2;
    return link->y() - centred;
}

using Steps = std::function<void(ChainScreen &)>;

} // namespace

// Makes the function type known to the meta-type system, so a test table can hold it in a column
// and QFETCH can read it back.
Q_DECLARE_METATYPE(Steps)

// The filter screen template and its two forms: the chain rules, the scroll
// key routing and the forms' layout.
class tst_FilterScreens : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

private slots:
    // Runs before each test function and each data row, so every case starts with a new clock and
    // a new PageUnderPopups.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_stack->isPushed());
    }

    void cleanup()
    {
        // The reverse of the order in init(): the pages are torn down while the clock is still
        // there.
        m_stack.reset();
        m_clock.reset();
    }

    void firstSelectorStartsCheckedWithItsEditor()
    {
        ChainScreen screen(3, false);
        // The first step looks active before it is current: its button is checked and its editor
        // is on show, while the later steps stay disabled until a choice reaches them.
        QVERIFY(screen.at(0)->filterButton()->isChecked());
        QVERIFY(screen.at(0)->filterButton()->isEnabled());
        QVERIFY(!screen.at(1)->filterButton()->isEnabled());
        QVERIFY(!screen.at(2)->filterButton()->isEnabled());
        QCOMPARE(screen.page->stackedWidget()->currentWidget(), screen.at(0)->filterEditor());
        // No selector is marked current before the first activation.
        QVERIFY(!screen.at(0)->isCurrent());
        QVERIFY(screen.page->lozengeBar()->isHidden());
    }

    // secondReset and thirdReset use the codes of lastReset, so 0 and 1 together mean that the
    // next step was opened and the one after it was shut.
    void chainRules_data()
    {
        QTest::addColumn<bool>("firstMultiple");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("secondCurrent");
        QTest::addColumn<int>("secondReset");
        QTest::addColumn<int>("thirdReset");

        QTest::newRow("a single choice moves on")
            << false << Steps([](ChainScreen &s) { s.at(0)->choose(1); }) << true << 0 << 1;
        // Hiding the next button leaves the resets as they are, 0 and 1, but the first step stays
        // current.
        QTest::newRow("a hidden next button stops the advance") << false << Steps([](ChainScreen &s) {
            s.page->setFilterButtonVisible(s.at(1), false);
            s.at(0)->choose(1);
        }) << false << 0 << 1;
        // The count of 1 that moves a single-selection step on leaves a multiple-selection step
        // current.
        QTest::newRow("a multiple choice of one only resets")
            << true << Steps([](ChainScreen &s) { s.at(0)->choose(1); }) << false << 0 << 1;
        QTest::newRow("a count of two only resets")
            << false << Steps([](ChainScreen &s) { s.at(0)->choose(2); }) << false << 0 << 1;
        // A count of 0 takes the choice away, so the second step gets 1 instead of 0 and neither
        // later step can be used.
        QTest::newRow("a cleared choice disables every later step")
            << false << Steps([](ChainScreen &s) { s.at(0)->choose(0); }) << false << 1 << 1;
        QTest::newRow("a choice by the program does not move on")
            << false << Steps([](ChainScreen &s) { s.at(0)->chooseByProgram(); }) << false << 0 << 1;
        // Two reports in a row: the first has to leave the step current and the second has to move
        // on. The resets compared are those of the second report.
        QTest::newRow("the next genuine choice after it moves on") << false << Steps([](ChainScreen &s) {
            s.at(0)->chooseByProgram();
            s.at(0)->choose(1);
        }) << true << 0 << 1;
    }

    void chainRules()
    {
        QFETCH(bool, firstMultiple);
        QFETCH(Steps, steps);
        QFETCH(bool, secondCurrent);
        QFETCH(int, secondReset);
        QFETCH(int, thirdReset);
        ChainScreen screen(3, firstMultiple);
        // Lets the first step become current. The spy is created after this, so that activation is
        // not among the signals it counts.
        m_clock->advance(1);
        // Building the chain and activating its first step may already have reset these, so both
        // records go back to -1. The values compared below then come from steps() alone.
        screen.at(2)->lastReset = -1;
        screen.at(1)->lastReset = -1;
        QSignalSpy active(screen.page.data(), &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive);
        steps(screen);
        QCOMPARE(screen.at(1)->lastReset, secondReset);
        QCOMPARE(screen.at(2)->lastReset, thirdReset);
        // A step reset with 0 is enabled even when the chain did not move on to it, so the user
        // can still tap it.
        QCOMPARE(screen.at(1)->filterButton()->isEnabled(), secondReset == 0);
        QVERIFY(!screen.at(2)->filterButton()->isEnabled());
        QCOMPARE(screen.at(1)->isCurrent(), secondCurrent);
        QCOMPARE(screen.at(1)->filterButton()->isChecked(), secondCurrent);
        QCOMPARE(active.count(), secondCurrent ? 1 : 0);
        if (secondCurrent) {
            QVERIFY(!screen.at(0)->isCurrent());
            QCOMPARE(screen.page->stackedWidget()->currentWidget(), screen.at(1)->filterEditor());
            QVERIFY(screen.page->filterLink()->isVisible());
            QCOMPARE(linkOffsetFromButtonCentre(screen.page, screen.at(1)->button()), 0);
            // The scroll keys follow the new step.
            QCOMPARE(screen.page->scrollTarget(), screen.at(1));
        } else {
            QCOMPARE(screen.page->stackedWidget()->currentWidget(), screen.at(0)->filterEditor());
        }
    }

    // With one step, the first is also the last. A choice of 1 completes the chain, so no further
    // step is activated and the bar stays visible; a count of 0 makes the chain incomplete again
    // and hides it.
    void chainOfOne()
    {
        ChainScreen screen(1, false);
        screen.page->lozengeBar()->show();
        QSignalSpy active(screen.page.data(), &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive);
        screen.at(0)->choose(1);
        QCOMPARE(active.count(), 0);
        QVERIFY(screen.page->lozengeBar()->isVisible());
        screen.at(0)->choose(0);
        QVERIFY(screen.page->lozengeBar()->isHidden());
    }

    void lozengeBarHiddenOnAnIncompleteChain_data()
    {
        QTest::addColumn<bool>("hideUntilComplete");
        QTest::newRow("hidden until complete") << true;
        QTest::newRow("the screen keeps it") << false;
    }

    void lozengeBarHiddenOnAnIncompleteChain()
    {
        QFETCH(bool, hideUntilComplete);
        ChainScreen screen(3, false);
        screen.page->setHideLozengeBarUntilComplete(hideUntilComplete);
        screen.page->lozengeBar()->show();
        screen.at(0)->choose(1);
        QCOMPARE(screen.page->lozengeBar()->isHidden(), hideUntilComplete);
        screen.page->lozengeBar()->show();
        screen.at(1)->choose(1);
        // The second choice may have hidden the bar again. It is shown once more, as the final
        // check could not otherwise tell whether the last choice left it alone.
        screen.page->lozengeBar()->show();
        // The last step completes the chain: the screen decides on the bar.
        screen.at(2)->choose(1);
        QVERIFY(screen.page->lozengeBar()->isVisible());
    }

    void addBeforeAnotherSelector()
    {
        ChainScreen screen(2, false);
        auto *inserted = new ChainSelector(screen.page->buttonGroup(), screen.page, false, QStringLiteral("Inserted"));
        // The second argument is the selector to go in front of, so the order becomes first,
        // inserted, second, both in selectors() and in the button column.
        screen.page->addFilterSelector(inserted, screen.at(1));
        // A button joining a shown column shows once the event loop runs.
        QCoreApplication::processEvents();
        QCOMPARE(screen.page->selectors(), (QList<FilterSelector *>{screen.at(0), inserted, screen.at(1)}));
        auto *column = screen.page->filterButtonsContainer()->layout();
        QCOMPARE(column->indexOf(inserted->button()), 1);
        QCOMPARE(column->indexOf(screen.at(1)->button()), 2);
        QVERIFY(!inserted->filterButton()->isEnabled());
        // A choice in the first step now moves on to the inserted one.
        screen.at(0)->choose(1);
        QVERIFY(inserted->isCurrent());
        // The former second step is now third in line, so it gets the disabling reset that the
        // last step of a chain of three gets.
        QCOMPARE(screen.at(1)->lastReset, 1);
    }

    void tappingAButtonShowsItsEditor()
    {
        ChainScreen screen(3, false);
        m_clock->advance(1);
        screen.at(0)->choose(1);
        QVERIFY(screen.at(1)->isCurrent());
        // Tapping an earlier button goes back without a new choice: the current step, the editor
        // and the link all return to it.
        QTest::mouseClick(screen.at(0)->filterButton(), Qt::LeftButton);
        QVERIFY(screen.at(0)->isCurrent());
        QVERIFY(!screen.at(1)->isCurrent());
        QCOMPARE(screen.page->stackedWidget()->currentWidget(), screen.at(0)->filterEditor());
        QCOMPARE(linkOffsetFromButtonCentre(screen.page, screen.at(0)->button()), 0);
    }

    // Follows the scroll keys from no target to the first list and then to the second. Both
    // directions are checked: a key press has to reach the current list alone, and only that
    // list's position reports may enable or disable the keys.
    void scrollKeysFollowTheCurrentSelector()
    {
        ChainScreen screen(2, false);
        AUK_90006 *bar = screen.page->lozengeBar();
        bar->show();
        QCOMPARE(screen.page->scrollTarget(), nullptr);
        QSignalSpy lozengeKeys(screen.page.data(), &AUK_90001B::updateLozengeBarButtons);
        m_clock->advance(1);
        QCOMPARE(screen.page->scrollTarget(), screen.at(0));
        QCOMPARE(lozengeKeys.count(), 1);
        QVERIFY(bar->scrollButtonsVisible());
        AUK_90048 *first = screen.at(0)->list();
        AUK_90048 *second = screen.at(1)->list();
        QSignalSpy firstDown(first, &AUK_90048::scrollDownButtonClicked);
        QSignalSpy firstUp(first, &AUK_90048::scrollUpButtonHeld);
        QSignalSpy secondDown(second, &AUK_90048::scrollDownButtonClicked);

        // The list reported its position: at the top of thirty rows.
        QVERIFY(!bar->upScrollButtonEnabled());
        QVERIFY(bar->downScrollButtonEnabled());
        // Repeats what the list has already reported, at the start and not at the end, which has
        // to leave the keys unchanged.
        emit first->scrollBarAtStart(true);
        emit first->scrollBarAtEnd(false);
        QVERIFY(!bar->upScrollButtonEnabled());
        QVERIFY(bar->downScrollButtonEnabled());
        pressPopupKey(bar, "scrollDownButton");
        QCOMPARE(firstDown.count(), 1);
        QCOMPARE(secondDown.count(), 0);
        // The press moved the list off its top, so the up key opens without the test emitting a
        // report.
        QVERIFY(bar->upScrollButtonEnabled());
        // Holding needs the fake clock, because only time tells a hold from a click.
        holdPopupKey(*m_clock, bar, "scrollUpButton");
        QCOMPARE(firstUp.count(), 1);
        emit first->scrollBarAtEnd(true);
        QVERIFY(!bar->downScrollButtonEnabled());
        // The down key is disabled now, so this press adds nothing and the count stays at 1.
        pressPopupKey(bar, "scrollDownButton");
        QCOMPARE(firstDown.count(), 1);
        // The other list's reports do not reach the keys.
        emit second->scrollBarAtEnd(false);
        QVERIFY(!bar->downScrollButtonEnabled());

        // Switching selectors re-targets the keys.
        screen.at(0)->choose(1);
        QCOMPARE(screen.page->scrollTarget(), screen.at(1));
        // The signal comes once for each new target: first on activation, now on the switch.
        QCOMPARE(lozengeKeys.count(), 2);
        emit second->scrollBarAtEnd(true);
        QVERIFY(!bar->downScrollButtonEnabled());
        emit second->scrollBarAtEnd(false);
        QVERIFY(bar->downScrollButtonEnabled());
        pressPopupKey(bar, "scrollDownButton");
        QCOMPARE(secondDown.count(), 1);
        QCOMPARE(firstDown.count(), 1);
        // The first list has lost the keys, so its report of being at the end must not shut the
        // key that the second list has just opened.
        emit first->scrollBarAtEnd(true);
        QVERIFY(bar->downScrollButtonEnabled());
    }

    // The number is cast to eScrollButton in the test: 0 is up, 1 is down, and 2 is neither. The
    // last row names no signal, so the four counts have to stay at 0.
    void scrollButtonPushed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("up") << 0 << false << QByteArray(SIGNAL(scrollUpButtonClicked()));
        QTest::newRow("up held") << 0 << true << QByteArray(SIGNAL(scrollUpButtonHeld()));
        QTest::newRow("down") << 1 << false << QByteArray(SIGNAL(scrollDownButtonClicked()));
        QTest::newRow("down held") << 1 << true << QByteArray(SIGNAL(scrollDownButtonHeld()));
        QTest::newRow("no such key") << 2 << false << QByteArray();
    }

    void scrollButtonPushed()
    {
        QFETCH(int, button);
        QFETCH(bool, held);
        QFETCH(QByteArray, signal);
        ChainScreen screen(1, false);
        // Neither end is reported as reached, so a missing signal cannot be put down to a key at
        // its limit.
        screen.page->scrollBarAtStart(false);
        screen.page->scrollBarAtEnd(false);
        const QList<QByteArray> all{SIGNAL(scrollUpButtonClicked()), SIGNAL(scrollUpButtonHeld()),
                                    SIGNAL(scrollDownButtonClicked()), SIGNAL(scrollDownButtonHeld())};
        // A QSignalSpy cannot be copied, so the vector holds the spies by pointer.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray &each : all)
            spies.push_back(std::make_unique<QSignalSpy>(screen.page.data(), each.constData()));
        screen.page->scrollButtonPushed(AUK_90001B::eScrollButton(button), held);
        // All four counts are checked in each row, so a push that raises a second signal besides
        // the right one fails too.
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(spies.at(size_t(i))->count(), all.at(i) == signal ? 1 : 0);
    }

    // Rectangles are x, y, width and height in page pixels. The parts overlap on purpose: the link
    // covers x 300 to 343 and bridges the gap between the buttons, which end at 325, and the
    // editors, which start at 328. The summary pane lies over the right part of the editors.
    void formGeometry_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("10017 buttons") << true << "filterButtonsContainer" << QRect(0, 38, 326, 342);
        QTest::newRow("10017 editors") << true << "stackedWidget" << QRect(328, 38, 314, 346);
        QTest::newRow("10017 lozenge bar") << true << "lozengeBar" << QRect(0, 379, 640, 71);
        QTest::newRow("10017 link") << true << "filterLink" << QRect(300, 50, 44, 41);
        QTest::newRow("10017 summary") << true << "SummaryStatus" << QRect(429, 43, 210, 338);
        QTest::newRow("10010 buttons") << false << "filterButtonsContainer" << QRect(0, 38, 326, 342);
        // The editor area has the same rectangle in both forms but another object name here, and
        // findChild() goes by that name.
        QTest::newRow("10010 editors") << false << "lists" << QRect(328, 38, 314, 346);
        QTest::newRow("10010 lozenge bar") << false << "lozengeBar" << QRect(0, 379, 640, 71);
        QTest::newRow("10010 link") << false << "filterLink" << QRect(300, 50, 44, 41);
    }

    void formGeometry()
    {
        QFETCH(bool, summary);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        std::unique_ptr<gui::FilterSelectorsScreenTemplate> page;
        if (summary)
            page = std::make_unique<AUK_10017>();
        else
            page = std::make_unique<AUK_10010>();
        QCOMPARE(page->objectName(), QString::fromLatin1(summary ? "AUK_10017" : "AUK_10010"));
        QCOMPARE(page->size(), QSize(640, 480));
        auto *child = page->findChild<QWidget *>(name);
        QVERIFY(child);
        // geometry() is relative to the parent, so the rectangle is in page coordinates only if
        // the page is the direct parent.
        QCOMPARE(child->parentWidget(), page.get());
        QCOMPARE(child->geometry(), rect);
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("SummaryStatus")) != nullptr, summary);
    }

    void summaryPaneStartsHiddenAndDisabled()
    {
        AUK_10017 page;
        AUK_90004 *pane = page.summaryStatus();
        QVERIFY(pane->isHidden());
        QVERIFY(!pane->messagesVisible());
        QVERIFY(pane->property("light").toBool());
        QVERIFY(pane->property("disabled").toBool());
        // No selector has been added to this bare form, so its stack is empty and has no current
        // index.
        QVERIFY(page.stackedWidget()->currentIndex() == -1);
    }

    void filterLinkIsDarkGreyAndCentredOnItsButton()
    {
        ChainScreen screen(2, false);
        m_clock->advance(1);
        screen.at(0)->choose(1);
        QWidget *button = screen.at(1)->button();
        QCOMPARE(button->height(), 64);
        QWidget *link = screen.page->filterLink();
        // 11 is (64 - 41) / 2 rounded down: a link 41 pixels high centred on a button of 64.
        QCOMPARE(link->y(), button->mapTo(screen.page.data(), QPoint(0, 0)).y() + 11);
        QCOMPARE(link->palette().color(QPalette::Active, QPalette::Window), QColor(38, 38, 38));
        QCOMPARE(link->palette().color(QPalette::Disabled, QPalette::Window), QColor(38, 38, 38));
        const QImage image = WidgetShot::grab(screen.page);
        // The link shows between the button column and the editors.
        const QRect gap(326, link->y() + 2, 2, link->height() - 4);
        // The strip is the two pixel columns at x 326 and 327, less two rows at the top and bottom
        // of the link, which leaves 41 - 4 = 37 rows. More than 95 % of it has to be close to the
        // grey.
        QVERIFY(WidgetShot::fractionNear(image, gap, QColor(38, 38, 38), 4) > 0.95);
    }

    // popped counts the pages taken off the stack: 2 is the popup and the filter screen below it,
    // 1 is the popup alone.
    void popsThroughThePageStack_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("popped");
        QTest::newRow("cancelled") << QByteArray("onCancelled") << 2;
        QTest::newRow("finished, screen") << QByteArray("finishedDlgPopScreen") << 2;
        QTest::newRow("finished, popup") << QByteArray("finishedDlgPopPopup") << 1;
    }

    void popsThroughThePageStack()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, popped);
        ListScreenPagesInstaller installed;
        ChainScreen screen(1, false);
        // This page takes the popup's place on top of the filter screen. The count is read after
        // the push, so it includes both.
        PageStack::instance()->push(new AUK_90001A);
        const int before = PageStack::instance()->count();
        // The slot is called by name, and invokeMethod() returns false if the page has none of
        // that name, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(screen.page.data(), slot.constData()));
        QCOMPARE(PageStack::instance()->count(), before - popped);
    }

    void setLeftButtonInvisible()
    {
        ChainScreen screen(1, false);
        screen.page->lozengeBar()->show();
        // Shown first, so that the check at the end proves the call hid it.
        screen.page->lozengeBar()->setLeftButtonVisible(true);
        screen.page->setLeftButtonInvisible();
        QVERIFY(!screen.page->lozengeBar()->leftButtonVisible());
    }
};

// The .moc include that follows is needed because classes with Q_OBJECT are defined in this source
// itself.
QTEST_MAIN(tst_FilterScreens)
#include "tst_filterscreens.moc"
