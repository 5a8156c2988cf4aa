/*
 * Drives the commissioning screens by simulated taps and key presses and checks what follows on
 * two sides: the line the emulated controller logs, and the page, popup or list status the
 * application then shows. The tests share one running engine and emulator; init brings the
 * application back to the task list before a test, while settings made on the emulator carry over
 * to the next. Positions in the emulator's log are taken before the action they belong to, so that
 * an older equal line cannot satisfy a wait.
 */
#include "../listscreens/SelectorScreen.h"
#include "CommissioningTaskRows.h"
#include "EngineerLogOn.h"
#include "FakeClock.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/AUK_30033.h"
#include "screens/commissioning/AUK_30034.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// The commissioning tasks of the emulator's panel 1 (loops 1 to 4) as an
// engineer uses them from the home screen's commissioning link, the
// emulator playing the controller's commissioning side.

namespace {

using Tasks = CommissioningTasksModel;

// Waits for the page instead of asking once, since page changes follow from the engine's answers
// and need not be done when a tap or command returns.
bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

// The stack's page names in one line, used as the failure message where a page did not come to the
// top.
QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

// Finds pages by type but returns only the one on top, so a page of the same type further down the
// stack is not taken for it. Null if the top page is of another type; call it after topIs has
// confirmed the page.
template <typename T> T *topScreen()
{
    for (T *page : PageStack::instance()->findChildren<T *>()) {
        if (PageStack::instance()->isTop(page))
            return page;
    }
    return nullptr;
}

// Reads the status from the list's own row, which is what the application believes, not what the
// emulator has stored. The two differ while an answer is still under way.
QVariant statusOf(const AUK_30031 *screen, int task)
{
    return rowOfTask(screen, task).data(Tasks::StatusRole);
}

// A finger on the task's row; the list's scroller passes the tap on a
// moment later, on the fake clock.
void tapTask(const AUK_30031 *screen, int task)
{
    FakeClock *clock = FakeClock::active();
    QVERIFY2(clock, "a tap needs the fake clock that drives the list's scroller");
    QListView *list = taskList(screen);
    const QModelIndex index = rowOfTask(screen, task);
    QVERIFY2(index.isValid(), "task not listed");
    // The row has to be scrolled into view and laid out before its rectangle is read, or the click
    // could go to an outdated place or outside the viewport.
    list->scrollTo(index);
    list->doItemsLayout();
    const QRect row = list->visualRect(index);
    // The spy is set up before the click because the signal comes later, when the clock is
    // advanced. Checking it here shows a tap that never reached the row at once, not as a missing
    // log line afterwards.
    QSignalSpy clicked(list, &QAbstractItemView::clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 20, row.center().y()));
    clock->advance(ListTap::ClickDelayMs);
    QVERIFY(!clicked.isEmpty());
}

// Finds the key by object name inside the bar of this screen. A hidden key fails the check with
// its name as the message. Unlike tapTask, the press needs no advance of the clock.
void pressKey(const QWidget *screen, const char *key)
{
    QWidget *button = namedChild(namedChild(screen, "lozengeBar"), key);
    QVERIFY2(button && button->isVisible(), key);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
}

// The selector's button, then its row holding the value.
void choose(FilterSelector *selector, int role, uint value)
{
    QTest::mouseClick(selector->button(), Qt::LeftButton, {}, QPoint(20, 20));
    // Rows are matched by the number stored under the role, not by text or position, so the choice
    // does not depend on language or order. A row without that data reads as 0, so 0 cannot be
    // used to look for a value.
    const QAbstractItemModel *rows = listOf(selector)->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toUInt() == value) {
            tapRow(selector, row);
            return;
        }
    }
    QFAIL("no such row");
}

// The value column holds either a table item or a label set as cell widget, so both are tried.
// With neither the result is an empty string, which lets a surrounding waitUntil go on until the
// pane is filled.
QString paneCounter(const AUK_30034 *screen, int row)
{
    const auto *table = namedChild<QTableWidget>(screen->summaryPane(), "countersTableWidget");
    if (const QTableWidgetItem *item = table->item(row, 1))
        return item->text();
    const auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 1));
    return label ? label->text() : QString();
}

} // namespace

// Qt Test runs the slots in the order declared here, with init before each test. The emulator is
// not reset in between: after the first test, rate of rise stays on and fast logic off. The poll
// status and the service access are put back by the tests that change them.
class tst_CommissioningEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void modesSwitchAsThePanelShowsThem();
    void loopShutdownAndRestart();
    void singleDevicePoll();
    void irServiceMode();
    void connectedServiceAccess();

private:
    void run(const QString &command, const QString &line);

    // Not owned: the emulator belongs to InProcessEngine and outlives the single tests.
    PanelSimProcess &m_controller = InProcessEngine::controller();
    // Set by init for each test, since going back to the main screen and pressing the link again
    // may leave an earlier pointer without its page.
    AUK_30031 *m_tasks = nullptr;
    // The screens opened by a test take their taps on this clock; the
    // engine started before it runs on real time.
    std::unique_ptr<FakeClock> m_clock;
};

// Sends a command to the emulator and waits until it has logged the expected line, so the next tap
// meets the new setting. The function returns nothing because QVERIFY2 leaves it with a plain
// return on failure; the calling test then goes on to its next statement.
void tst_CommissioningEndToEnd::run(const QString &command, const QString &line)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    QVERIFY2(m_controller.waitForLineWithEvents(line, from) >= 0, qPrintable(line));
}

void tst_CommissioningEndToEnd::initTestCase()
{
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // Link 26 is the one init waits for and presses, so without this command no test would reach
    // the task list.
    m_controller.command(QStringLiteral("links 26 0"));
    // Counted before the reconnect, so that only the synchronisation of the new connection, which
    // carries the links, ends the wait.
    const int synced = m_controller.lineCount();
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0);
    // The emulator's line tells only its own side; the application may note the connection a
    // little later, and the log-on comes after that.
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
}

// Every test starts from the commissioning link of the home screen.
void tst_CommissioningEndToEnd::init()
{
    // The old clock is destroyed first. The assignment alone would build the new clock while the
    // old one still existed.
    m_clock.reset();
    m_clock = std::make_unique<FakeClock>();
    PageStack::instance()->showMainScreen(false);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    // The link button is not necessarily there as soon as the main screen is, so it is waited for
    // before the press.
    QVERIFY(waitUntil([] { return shownLinkButton(26) != nullptr; }));
    pressLink(26);
    QVERIFY2(topIs(QStringLiteral("AUK_30031")), qPrintable(pages()));
    m_tasks = topScreen<AUK_30031>();
    QVERIFY(m_tasks);
}

// Rate of rise is off on the emulator's panel; fast logic, stored the
// other way round, is on.
void tst_CommissioningEndToEnd::modesSwitchAsThePanelShowsThem()
{
    QCOMPARE(statusOf(m_tasks, Tasks::RateOfRise), QVariant(false));
    QCOMPARE(statusOf(m_tasks, Tasks::FastLogic), QVariant(true));

    // The panel's page held back: the progress popup stays until it comes.
    run(QStringLiteral("modehold on"), QStringLiteral("commissioning modehold on"));
    // Taken before the tap: the request may be logged while tapTask is still running.
    int from = m_controller.lineCount();
    tapTask(m_tasks, Tasks::RateOfRise);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning mode pm-rate-of-rise panel=1 on"), from)
            >= 0);
    // The request has reached the emulator, but its page is held back. The popup is therefore
    // still up and the status still off, which shows that the list follows the panel's page and
    // not the tap.
    QVERIFY2(topIs(QStringLiteral("AUK_40029")), qPrintable(pages()));
    QCOMPARE(statusOf(m_tasks, Tasks::RateOfRise), QVariant(false));
    // Releases what was held; held=1 confirms that exactly one page had been waiting, the one for
    // this tap.
    run(QStringLiteral("modehold off"), QStringLiteral("commissioning modehold off held=1"));
    QVERIFY2(topIs(QStringLiteral("AUK_30031")), qPrintable(pages()));
    QVERIFY(waitUntil([this] { return statusOf(m_tasks, Tasks::RateOfRise) == QVariant(true); }));

    // This time nothing is held back. The task is on, so the same kind of tap asks for off.
    from = m_controller.lineCount();
    tapTask(m_tasks, Tasks::FastLogic);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning mode pm-fast-logic panel=1 off"), from)
            >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30031")), qPrintable(pages()));
    QVERIFY(waitUntil([this] { return statusOf(m_tasks, Tasks::FastLogic) == QVariant(false); }));
}

// The set of shut-down loops goes from none to 2, then to 2 and 4, stays so when the panel answers
// busy, and is empty after the restart of all. The left key shuts down or restarts depending on
// which of the two lists the screen shows, so the checks of isShowingShutDownLoops also tell what
// the next press will do.
void tst_CommissioningEndToEnd::loopShutdownAndRestart()
{
    tapTask(m_tasks, Tasks::LoopShutdownRestart);
    QVERIFY2(topIs(QStringLiteral("AUK_30032")), qPrintable(pages()));
    auto *screen = topScreen<AUK_30032>();
    auto *loops = screen->findChild<LoopFilterSelector *>();

    choose(loops, FilteredRoles::LoopRole, 2);
    int from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loop-shutdown panel=1 loop=2 status=0"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40059")), qPrintable(pages()));
    QCOMPARE(topPopup()->title(), QStringLiteral("_OPERTATION_COMPLETE_POPUPTITLE"));
    QVERIFY(screen->isShowingShutDownLoops());
    // The popup has to go before the next key press, which is meant for the screen beneath it.
    pressRightKey(topPopup());

    // Loop 4 too, from the loops in service.
    pressKey(screen, "middleButton");
    QVERIFY(!screen->isShowingShutDownLoops());
    choose(loops, FilteredRoles::LoopRole, 4);
    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loop-shutdown panel=1 loop=4 status=0"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40059")), qPrintable(pages()));
    pressRightKey(topPopup());
    // A successful shutdown leads back to the shut-down loops, so the next choice is made among
    // loops 2 and 4 and the left key restarts.
    QVERIFY(screen->isShowingShutDownLoops());

    // The panel busy: the result shows at once, and the loop stays.
    choose(loops, FilteredRoles::LoopRole, 2);
    // Makes the emulator answer the next request with status 5. It holds for one request only: the
    // restart of all loops below expects status 0 with no command in between.
    run(QStringLiteral("loopreply 5"), QStringLiteral("commissioning loopreply status=5"));
    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loop-restart panel=1 loop=2 status=5"), from) >= 0);
    QVERIFY(waitUntil([] {
        return topPopup() && shownTexts(topPopup()).contains(QStringLiteral("_OP_FAILED_BUSY_POPUPTEXT1BODY"));
    }));
    pressRightKey(topPopup());

    // Every shut-down loop restarted, counted on the progress popup.
    choose(loops, FilteredRoles::LoopRole, 255);
    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    // One loop at a time, in order.
    const int first = m_controller.waitForLineWithEvents(QStringLiteral("loop-restart panel=1 loop=2 status=0"), from);
    QVERIFY(first >= 0);
    // The search starts at the line of loop 2 and the result must lie after it, which proves the
    // order and not just that both lines came.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loop-restart panel=1 loop=4 status=0"), first) > first);
    QVERIFY(waitUntil([] {
        return topPopup() && shownTexts(topPopup()).contains(QStringLiteral("_RESTARTING_ALL_LOOPS_POPUPTEXT1BODY"));
    }));
    // With no loop left shut down, the screen has gone back to the loops in service.
    QVERIFY(!screen->isShowingShutDownLoops());
    pressRightKey(topPopup());
}

void tst_CommissioningEndToEnd::singleDevicePoll()
{
    tapTask(m_tasks, Tasks::SingleDevicePolling);
    QVERIFY2(topIs(QStringLiteral("AUK_30033")), qPrintable(pages()));
    auto *screen = topScreen<AUK_30033>();
    choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, 1);
    // Point 5 is picked after its loop; the poll is for one device, so both choices are needed.
    choose(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole, 5);
    int from = m_controller.lineCount();
    pressKey(screen, "middleButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning polls panel=1 count=1"), from) >= 0);
    QVERIFY(waitUntil([screen] { return screen->replyText() == QLatin1String("_SINGLE_POINT_REPLY_SUCCESS_INFOMSG"); },
                      10000));
    // Changed while the poll is running: the reply text must follow from success to busy without
    // another key press.
    run(QStringLiteral("pollstatus 2"), QStringLiteral("commissioning pollstatus status=2"));
    QVERIFY(waitUntil([screen] { return screen->replyText() == QLatin1String("_SINGLE_POINT_REPLY_BUSY_INFOMSG"); },
                      10000));
    run(QStringLiteral("pollstatus 0"), QStringLiteral("commissioning pollstatus status=0"));

    // The left key ends a poll only while one is shown, so this is waited for before the press.
    // Afterwards count=0 says the emulator has no poll left.
    QVERIFY(waitUntil([screen] { return screen->isShowingPoll(); }));
    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning polls panel=1 count=0"), from) >= 0);
    QVERIFY(waitUntil([screen] { return !screen->isShowingPoll(); }));
}

void tst_CommissioningEndToEnd::irServiceMode()
{
    tapTask(m_tasks, Tasks::IrServiceMode);
    QVERIFY2(topIs(QStringLiteral("AUK_30034")), qPrintable(pages()));
    auto *screen = topScreen<AUK_30034>();
    choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, 255);
    int from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    // The numbers run against intuition: mode=0 is shown as enabled and mode=1 as disabled. The
    // same key switches both ways, so the pane must show the first result before the second press.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning ir panel=1 mode=0"), from) >= 0);
    QVERIFY(waitUntil([screen] { return paneCounter(screen, 0) == QLatin1String("_ENABLED_INFOTEXT"); }));
    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("commissioning ir panel=1 mode=1"), from) >= 0);
    QVERIFY(waitUntil([screen] { return paneCounter(screen, 0) == QLatin1String("_DISABLED_INFOTEXT"); }));
}

// The emulator's panel 1 offers connected services: access granted for
// good shows on, ended shows off.
void tst_CommissioningEndToEnd::connectedServiceAccess()
{
    QVERIFY(rowOfTask(m_tasks, Tasks::ConnectedServiceAccess).isValid());
    // The tap asks for the opposite of the present status, so off must be known before the first
    // tap and on before the second. Request 2 grants access and request 4 ends it.
    QVERIFY(waitUntil([this] { return statusOf(m_tasks, Tasks::ConnectedServiceAccess) == QVariant(false); }));
    int from = m_controller.lineCount();
    tapTask(m_tasks, Tasks::ConnectedServiceAccess);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("connected-services panel=1 request=2 access=1"), from)
            >= 0);
    QVERIFY(waitUntil([this] { return statusOf(m_tasks, Tasks::ConnectedServiceAccess) == QVariant(true); }));
    from = m_controller.lineCount();
    tapTask(m_tasks, Tasks::ConnectedServiceAccess);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("connected-services panel=1 request=4 access=0"), from)
            >= 0);
    QVERIFY(waitUntil([this] { return statusOf(m_tasks, Tasks::ConnectedServiceAccess) == QVariant(false); }));
}

int main(int argc, char *argv[])
{
    (void)argc;
    // The test object is made inside the callback because its construction already asks for
    // InProcessEngine::controller(). Only the program name is handed to qExec, so options from the
    // command line do not reach Qt Test.
    return InProcessEngine::run("tst_commissioning_e2e", argv[0], [] {
        tst_CommissioningEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_commissioning_e2e.moc"
