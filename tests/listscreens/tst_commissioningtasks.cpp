/*
 * Taps rows of the commissioning tasks screen and checks what follows: a command, a progress
 * popup, a further screen, a flipped setting of the front end, or nothing at all. init() renews
 * the pages, the site, the header layout and the log-on before each test, and cleanup() ends the
 * pages before it logs off. The tests play the panel's part by writing a flag or the timer through
 * CommissioningPage and then calling updated(), after which the screen must have reacted. The
 * outcome is read from the captured commands and from the name of the page on top.
 */
#include "../pointmodels/CommissioningPage.h"
#include "CommissioningTaskRows.h"
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/PanelConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/status/CustomLinks.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/Page.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Tasks = CommissioningTasksModel;

// Serves both as the panel under test and as the front end's own panel number.
constexpr quint8 Host = 2;
constexpr quint8 Engineer = 7;
// Together with level 0 this is the logged-off state that cleanup() returns to.
constexpr quint8 NoUser = 255;
// Milliseconds of fake time. tapTask() moves the clock on by this much to get the held tap
// through, and then demands exactly one click.
constexpr int ScrollerTapDelayMs = 100;

// A tap on the task's row, on its right half where a row takes taps; the
// list's scroller passes it on a moment later.
void tapTask(FakeClock &clock, const AUK_30031 *screen, int task)
{
    QListView *list = taskList(screen);
    const QModelIndex index = rowOfTask(screen, task);
    // A failed check in here returns from tapTask() alone: the calling test is marked as failed
    // but runs on.
    QVERIFY2(index.isValid(), "task not listed");
    // visualRect() is in viewport coordinates, so a row scrolled out of sight would give a point
    // that no click can reach.
    list->scrollTo(index);
    // Lays the rows out now instead of at a later event, so that the rectangle read next is
    // current.
    list->doItemsLayout();
    const QRect row = list->visualRect(index);
    QVERIFY(!row.isEmpty());
    QSignalSpy clicked(list, &QAbstractItemView::clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 20, row.center().y()));
    clock.advance(ScrollerTapDelayMs);
    QCOMPARE(clicked.count(), 1);
    // One click is not enough: it has to be on the row asked for, or the test would go on with
    // another task's effects.
    QCOMPARE(clicked.first().first().toModelIndex(), index);
}

// The last name is the page on top. last() needs a stack that is not empty; PageUnderPopups sees
// to that with a page of its own, which is why the count is 2 once the task screen is open.
QString topPage()
{
    return PageStack::instance()->pageNames().last();
}

// Sets user and level directly, with no log-on dialog. User 7 at level 11 gets reactions from the
// tasks, the same user at level 10 does not.
void logOn(quint8 user, quint8 level)
{
    Security::instance()->permissionsUpdate(user, level);
}

} // namespace

// The commissioning tasks of panel 2, this front end's own, as an engineer
// sees and taps them.
class tst_CommissioningTasks : public WidgetTest
{
    Q_OBJECT

private:
    // One clock for the whole run: the log-on's timers outlive a test.
    FakeClock m_clock;
    // Held by pointer so that cleanup() can end it before logging off, and screenshots() can
    // replace it in mid-test.
    std::unique_ptr<PageUnderPopups> m_stack;

    static AUK_30031 *opened()
    {
        auto *screen = new AUK_30031;
        PageStack::instance()->push(screen);
        // Lets the events posted by the push run, so that a test reads rows and geometry only
        // after them.
        QCoreApplication::processEvents();
        return screen;
    }

private slots:
    void init()
    {
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Host});
        TeskGlobalConfig::instance()->setPanelNumber(Host);
        // The configuration is a singleton and outlives a test. Without this, the layout 600 set
        // by one data row would still stand in the next test.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        TeskGlobalConfig::instance()->setRestrictionMask(0);
        logOn(Engineer, 11);
    }

    void cleanup()
    {
        m_stack.reset();
        // Objects given to deleteLater() wait for the event loop to come round. Sending their
        // events here destroys them before the next init() builds new pages.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the pages are gone, so that the loss of rights is not played out on a screen
        // of the finished test.
        logOn(NoUser, 0);
    }

    void opensOnThePanelsTasks()
    {
        AUK_30031 *screen = opened();
        QCOMPARE(taskList(screen)->model()->rowCount(), 18);
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_COMMISSION_HDR"));
        QVERIFY(!namedChild<QLabel>(screen, "infoBox")->isVisible());
        QCOMPARE(taskList(screen)->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // Opened by a home-screen link, as from the menu, the list longer than
    // its place offers the down key at once.
    void scrollKeysFollowTheList()
    {
        CustomLinks links(nullptr);
        Page *screen = links.createLinkScreen(26);
        QVERIFY(screen);
        PageStack::instance()->push(screen);
        QCoreApplication::processEvents();
        // The cast gives null for any other kind of page, so link 26 has to lead to the task
        // screen.
        QListView *list = taskList(qobject_cast<AUK_30031 *>(screen));
        // The condition for the rest: with a list that fits its place, the state of the down key
        // would prove nothing.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        const AUK_90006 *bar = namedChild<AUK_90006>(screen, "lozengeBar");
        QVERIFY(!bar->upScrollButtonEnabled());
        QVERIFY(bar->downScrollButtonEnabled());
    }

    // Each mode task: the request it sends in either header layout, the
    // progress popup, and the popup gone once the page shows the switch.
    void modeTaskSendsAndWaits_data()
    {
        // stored is the flag's value before the tap, and switched the opposite value, by which the
        // panel shows that it obeyed. The last byte sent cannot be worked out from stored by one
        // rule: rate of rise stored as 1 sends 01, noisy device stored as 1 sends 00. Each row
        // therefore spells out its command.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("switched");
        struct Row
        {
            const char *name;
            int task;
            const char *flag;
            const char *stored;
            const char *sent;
            const char *message;
            const char *switched;
        };
        const char *waiting = "_WAITING_FOR_PANEL_RESPONSE_PROGRESS_POPUPTEXT5INFO";
        const Row rows[] = {
            {"rate of rise", Tasks::RateOfRise, BucketKeys::rateOfRiseProc, "1", "183: 01 01", waiting, "0"},
            {"fast logic stored 0", Tasks::FastLogic, BucketKeys::fastLgc, "0", "183: 02 01", waiting, "1"},
            {"fast fault", Tasks::FastFault, BucketKeys::fastFlt, "0", "191: 00", waiting, "1"},
            {"power-up warning", Tasks::DetectorPowerUp, BucketKeys::detPwrUp, "1", "183: 0e 00", waiting, "0"},
            {"noisy device", Tasks::NoisyDevice, BucketKeys::noisyDev, "1", "183: 0f 00", waiting, "0"},
            {"sounder RSM", Tasks::RsmTestMode, BucketKeys::rsmforced, "0", "183: 12 00", waiting, "1"},
            {"no-response inhibit", Tasks::InhibitNoResponse, BucketKeys::noRespReprtngInhibitd, "1", "183: 13 01",
             waiting, "0"},
            {"poll 255", Tasks::PollAddress255, BucketKeys::pollAddr255, "0", "183: 14 00",
             "_POLL_255_PROGRESS_POPUPTEXT5INFO", "1"},
        };
        // Eight tasks in two layouts make 16 data rows. The expected command is the same in both
        // layouts, and the layout number in the name keeps the rows apart.
        for (const int layout : {0, 600}) {
            for (const Row &row : rows) {
                QTest::addRow("%s, layout %d", row.name, layout ? 1 : 0)
                    << layout << row.task << row.flag << row.stored << row.sent << row.message << row.switched;
            }
        }
    }

    void modeTaskSendsAndWaits()
    {
        QFETCH(int, layout);
        QFETCH(int, task);
        QFETCH(QString, flag);
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        QFETCH(QString, switched);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        // Stored before the screen opens, so that the screen starts from this value and the later
        // switch is a real change.
        CommissioningPage::setFlag(Host, flag, stored);
        AUK_30031 *screen = opened();
        // Captures from here on, so the exact comparison below covers the tap alone.
        SentCommands engine;
        tapTask(m_clock, screen, task);
        QCOMPARE(engine.commands(), QStringList{sent});
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        QVERIFY(shownTexts(topPopup()).contains(message));

        // An update that does not touch the awaited flag. The popup has to outlast it and close
        // only when the flag itself switches.
        CommissioningPage::setTimer(Host, QStringLiteral("30"));
        CommissioningPage::updated();
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        CommissioningPage::setFlag(Host, flag, switched);
        CommissioningPage::updated();
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
    }

    // The state picks the request: access sends 02 to grant and 04 to end, control sends 03 and
    // 05. State 0 leads to the grant, state 1 to the end.
    void connectedServicesRequests_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("sent");
        for (const int layout : {0, 600}) {
            const char *name = layout ? "layout 1" : "layout 0";
            QTest::addRow("grant access, %s", name)
                << layout << int(Tasks::ConnectedServiceAccess) << 0 << "233: 1c 02";
            QTest::addRow("end access, %s", name) << layout << int(Tasks::ConnectedServiceAccess) << 1 << "233: 1c 04";
            QTest::addRow("grant control, %s", name)
                << layout << int(Tasks::ConnectedServiceControl) << 0 << "233: 1c 03";
            QTest::addRow("end control, %s", name)
                << layout << int(Tasks::ConnectedServiceControl) << 1 << "233: 1c 05";
        }
    }

    void connectedServicesRequests()
    {
        QFETCH(int, layout);
        QFETCH(int, task);
        QFETCH(int, state);
        QFETCH(QString, sent);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        PanelRecord record;
        record.connectedServices = 1;
        // The record is stored before the screen is built, so the screen finds it when it opens.
        PanelConfiguration::instance()->setPanelRecord(Host, record);
        AUK_30031 *screen = opened();
        // A signal reaches only those connected when it is emitted, so the screen has to be open
        // by now. The same state goes in twice, because either task may be the one tapped.
        emit SyncClient::instance()->ConnectedServicesReply(Host, 1, TC::cs_state(state), 90, 0, TC::cs_state(state),
                                                            90, 0);
        SentCommands engine;
        tapTask(m_clock, screen, task);
        QCOMPARE(engine.commands(), QStringList{sent});
        // Unlike the mode tasks, these requests put no progress popup over the screen.
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
    }

    void onlyAnEngineerGetsAReaction_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("level");
        QTest::newRow("operator of level 10") << int(Engineer) << 10;
        QTest::newRow("nobody") << int(NoUser) << 0;
    }

    void onlyAnEngineerGetsAReaction()
    {
        QFETCH(int, user);
        QFETCH(int, level);
        // Replaces the engineer whom init() logged on, before the screen is opened.
        logOn(quint8(user), quint8(level));
        AUK_30031 *screen = opened();
        SentCommands engine;
        // One task that would send a command, one that would open a screen and one that would flip
        // a setting. tapTask() checks that each click arrives, so the silence is not due to a
        // missed tap.
        for (const int task : {int(Tasks::RateOfRise), int(Tasks::LoopShutdownRestart), int(Tasks::DisableBuzzer)})
            tapTask(m_clock, screen, task);
        QVERIFY(engine.commands().isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
    }

    void statusRowsDoNothing()
    {
        AUK_30031 *screen = opened();
        SentCommands engine;
        MessageCapture log;
        for (const int task : {11, 12, 13, 14})
            tapTask(m_clock, screen, task);
        QVERIFY(engine.commands().isEmpty());
        // The page underneath and the task screen: no tap has opened anything.
        QCOMPARE(PageStack::instance()->count(), 2);
        QVERIFY(log.warnings().isEmpty());
    }

    void taskScreensOpen_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("screen");
        QTest::newRow("loop shutdown") << int(Tasks::LoopShutdownRestart) << "AUK_30032";
        QTest::newRow("single device poll") << int(Tasks::SingleDevicePolling) << "AUK_30033";
        QTest::newRow("IR service mode") << int(Tasks::IrServiceMode) << "AUK_30034";
    }

    void taskScreensOpen()
    {
        QFETCH(int, task);
        QFETCH(QString, screen);
        tapTask(m_clock, opened(), task);
        // Checked before the lookup below, which finds the page by its object name and uses the
        // pointer at once.
        QCOMPARE(topPage(), screen);
        const auto *page = PageStack::instance()->findChild<Page *>(screen);
        QCOMPARE(page->requiredAccessLevel(), 3);
    }

    // The box has to follow the flag both ways while the screen stays open, not just at opening.
    void infoBoxFollowsSounderRsmTest()
    {
        AUK_30031 *screen = opened();
        auto *info = namedChild<QLabel>(screen, "infoBox");
        CommissioningPage::setFlag(Host, BucketKeys::rsmforced, QStringLiteral("1"));
        CommissioningPage::updated();
        QVERIFY(info->isVisible());
        CommissioningPage::setFlag(Host, BucketKeys::rsmforced, QStringLiteral("0"));
        CommissioningPage::updated();
        QVERIFY(!info->isVisible());
    }

    void nonLedOutputsThroughTheirOptions()
    {
        // Starts from 0 so that the 7200 reported later is a change, the one that ends the wait.
        CommissioningPage::setTimer(Host, QStringLiteral("0"));
        AUK_30031 *screen = opened();
        tapTask(m_clock, screen, Tasks::DisableNonLedOutputs);
        QCOMPARE(topPage(), QStringLiteral("AUK_40053"));
        // The tap alone only opens the options. The command goes out with the popup's left key, so
        // capturing from here misses nothing that is expected.
        SentCommands engine;
        pressLeftKey(topPopup());
        QCOMPARE(engine.commands(), QStringList{"183: 16 00"});
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        CommissioningPage::setTimer(Host, QStringLiteral("7200"));
        CommissioningPage::updated();
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
        // The row's status carries the timer's own number, 7200, not merely on or off.
        QCOMPARE(rowOfTask(screen, Tasks::DisableNonLedOutputs).data(Tasks::StatusRole).toInt(), 7200);
    }

    void frontEndSettingsFlip()
    {
        AUK_30031 *screen = opened();
        SystemState *state = SystemState::instance();
        // The starting value is read rather than assumed. Two taps lead back to it, so this state,
        // which outlives the test, is left as it was found.
        const bool buzzerOff = state->isBuzzerDisabled();
        tapTask(m_clock, screen, Tasks::DisableBuzzer);
        QCOMPARE(state->isBuzzerDisabled(), !buzzerOff);
        QCOMPARE(rowOfTask(screen, Tasks::DisableBuzzer).data(Tasks::StatusRole).toBool(), !buzzerOff);
        tapTask(m_clock, screen, Tasks::DisableBuzzer);
        QCOMPARE(state->isBuzzerDisabled(), buzzerOff);

        const bool gathering = LkNetworkStats::instance()->isRefreshEnabled();
        tapTask(m_clock, screen, Tasks::NetworkStatsGathering);
        QCOMPARE(rowOfTask(screen, Tasks::NetworkStatsGathering).data(Tasks::StatusRole).toBool(), !gathering);
        tapTask(m_clock, screen, Tasks::NetworkStatsGathering);
        QCOMPARE(LkNetworkStats::instance()->isRefreshEnabled(), gathering);
    }

    // The first request stands after its popup was closed; a second task
    // replaces it, and the first never finishes.
    void secondTaskReplacesTheFirst()
    {
        CommissioningPage::setFlag(Host, BucketKeys::rateOfRiseProc, QStringLiteral("1"));
        CommissioningPage::setFlag(Host, BucketKeys::fastFlt, QStringLiteral("0"));
        AUK_30031 *screen = opened();
        tapTask(m_clock, screen, Tasks::RateOfRise);
        // Closes the popup by hand before the panel has answered. The flag is still 1 at this
        // point.
        pressRightKey(topPopup());
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
        tapTask(m_clock, screen, Tasks::FastFault);
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        // The answer to the first task arrives late. It must not close the popup, which now waits
        // for the second task's flag.
        CommissioningPage::setFlag(Host, BucketKeys::rateOfRiseProc, QStringLiteral("0"));
        CommissioningPage::updated();
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        CommissioningPage::setFlag(Host, BucketKeys::fastFlt, QStringLiteral("1"));
        CommissioningPage::updated();
        QCOMPARE(topPage(), QStringLiteral("AUK_30031"));
        // No popup of the first task is left beneath: just the page underneath and the task
        // screen.
        QCOMPARE(PageStack::instance()->count(), 2);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("statuses") << "AUK_30031";
        QTest::newRow("sounder RSM info") << "AUK_30031_rsm";
        QTest::newRow("on, time and error") << "AUK_30031_statuses";
        QTest::newRow("progress popup") << "AUK_40029_over_AUK_30031";
        QTest::newRow("non-LED options") << "AUK_40053_over_AUK_30031";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init() was made before the English texts were loaded, so it is replaced.
        // The old one is ended first, since an assignment alone would build the second while the
        // first still exists.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        CommissioningPage::setFlag(Host, BucketKeys::rateOfRiseProc, QStringLiteral("1"));
        CommissioningPage::setFlag(Host, BucketKeys::fastLgc, QStringLiteral("1"));
        CommissioningPage::setFlag(Host, BucketKeys::fastFlt, QStringLiteral("0"));
        CommissioningPage::setTimer(Host, QStringLiteral("5400"));
        // Stored the other way round: the warning is on.
        CommissioningPage::setFlag(Host, BucketKeys::detPwrUp, QStringLiteral("0"));
        if (name == QLatin1String("AUK_30031_rsm"))
            CommissioningPage::setFlag(Host, BucketKeys::rsmforced, QStringLiteral("1"));
        AUK_30031 *screen = opened();
        // Brings fast fault to the top, so that the picture shows rows further down the list than
        // the plain one does.
        if (name == QLatin1String("AUK_30031_statuses"))
            taskList(screen)->scrollTo(rowOfTask(screen, Tasks::FastFault), QAbstractItemView::PositionAtTop);
        if (name == QLatin1String("AUK_40029_over_AUK_30031"))
            tapTask(m_clock, screen, Tasks::RateOfRise);
        else if (name == QLatin1String("AUK_40053_over_AUK_30031"))
            tapTask(m_clock, screen, Tasks::DisableNonLedOutputs);
        // Delivers the queued slot calls now, so that their effects are in the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

QTEST_MAIN(tst_CommissioningTasks)
#include "tst_commissioningtasks.moc"
