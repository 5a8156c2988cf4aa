/*
 * Opens the custom tasks screen on a page stack, taps its rows and keys, and checks the rows
 * listed, the packet a tap sends and the page left on top. Two map pages feed the task list: bits
 * on TasksPage give the tasks of a panel, and bits on TaskOnPage tell which of them are active.
 * Configuration, maps, client and page stack are shared singletons, so init sets them up anew
 * before each test, ahead of any screen being opened. The helpers find widgets by object name, so
 * renaming one in the screen breaks them.
 */
#include "FakeClock.h"
#include "ListTap.h"
#include "ListScreenSite.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30008.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/BasePopup.h"

#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

constexpr int TasksPage = 13;
constexpr int TaskOnPage = 140;
const ChannelAddress TaskChannel(0, 0, 4);

// The bit index is the task number, so {1, 2, 5, 11} sets bits 1, 2, 5 and 11, and a number must
// stay below 256. An empty list still writes a map, one with no bit set.
void setTasks(int page, quint8 panel, const QList<int> &tasks)
{
    QBitArray bits(256);
    for (int task : tasks)
        bits.setBit(task);
    PointDataMapsConfiguration::instance()->setChannelPoints(page, panel, TaskChannel, bits);
}

AUK_90048 *taskList(const AUK_30008 *screen)
{
    return namedChild<AUK_90048>(screen, "taskSelector");
}

QString shownPage(const AUK_30008 *screen)
{
    return namedChild<QStackedWidget>(screen, "stackedWidget")->currentWidget()->objectName();
}

QListView *panelList(const AUK_30008 *screen)
{
    return namedChild<AUK_90048>(screen, "PanelSelector::m_filterEditor")->listView();
}

// The panel key of the screen, as a finger presses it; a hidden or
// disabled key takes no press.
void pressPanelKey(const AUK_30008 *screen)
{
    QWidget *key = screen->findChild<PanelSelector *>()->button();
    // A failed check returns from this helper only: the failure is recorded, the click is skipped
    // and the calling test runs on.
    QVERIFY2(key->isVisible(), "panel key hidden");
    QTest::mouseClick(key, Qt::LeftButton);
}

// The last name belongs to the page on top. With an empty stack the index is -1, for which value()
// gives an empty string instead of failing.
QString topPage()
{
    return PageStack::instance()->pageNames().value(PageStack::instance()->count() - 1);
}

} // namespace

// The custom tasks screen on panels 1 and 3, this panel being 3: the task
// list of the chosen panel, and a tap that forces a task's point.
class tst_CustomTasks : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that init can build a fresh clock and stack for each test and cleanup can
    // choose the order in which they go.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    static AUK_30008 *opened()
    {
        auto *screen = new AUK_30008;
        PageStack::instance()->push(screen);
        return screen;
    }

private slots:
    // The panel number is set to 3 before any screen exists, because the screen opens on the tasks
    // of this panel. Panel 1 gets a single task, so the two panels' lists can be told apart by
    // their row count alone.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({1, 3});
        TeskGlobalConfig::instance()->setPanelNumber(3);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
        maps->addMapPage(TasksPage);
        maps->addMapPage(TaskOnPage);
        setTasks(TasksPage, 3, {1, 2, 5, 11});
        setTasks(TasksPage, 1, {7});
        setTasks(TaskOnPage, 3, {2});
        setTasks(TaskOnPage, 1, {});
    }

    void cleanup()
    {
        // Released in the reverse order of creation, so the pages go while the clock still exists.
        m_stack.reset();
        m_clock.reset();
        ListScreenSite::build({});
    }

    void opensOnThisPanelsTasks()
    {
        AUK_30008 *screen = opened();
        QCOMPARE(shownPage(screen), QStringLiteral("taskListPage"));
        const QAbstractItemModel *tasks = taskList(screen)->listView()->model();
        // Panel 3 has tasks 1, 2, 5 and 11 in its map, yet three rows are expected: 11 must not be
        // listed.
        QCOMPARE(tasks->rowCount(), 3);
        QStringList shown;
        // Each row becomes its task number, with a plus sign if it is checked. Task 2 is the one
        // set on TaskOnPage for panel 3, so the result is 1, 2+, 5, which tests order, content and
        // state in one comparison.
        for (int row = 0; row < tasks->rowCount(); ++row) {
            const QModelIndex index = tasks->index(row, 0);
            shown << QStringLiteral("%1%2")
                         .arg(index.data(FilteredRoles::PointRole).toInt())
                         .arg(index.data(FilteredRoles::CheckRole).toInt() == Qt::Checked ? "+" : "");
        }
        QCOMPARE(shown, (QStringList{"1", "2+", "5"}));
        QCOMPARE(screen->title(), QStringLiteral("_TASKS_CUSTOM_TASKS_HDR"));
        AUK_90006 *bar = namedChild<AUK_90006>(screen, "lozengeBar");
        QVERIFY(!bar->leftButtonVisible());
        QVERIFY(bar->scrollButtonsVisible());
    }

    // Rows 0, 1 and 2 hold tasks 1, 2 and 5, and the last payload byte is that task number. The
    // third byte follows the state of the row: 01 for the unchecked tasks 1 and 5, 02 for the
    // checked task 2.
    void tapForcesByTheRowsState_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("payload");
        // Force on (1) a task not active, force off (2) an active one: the
        // task point of channel number 4, kind 0, address 0.
        QTest::newRow("not active, on") << 0 << 0 << QByteArray("64 02 01 01 00 03 01 40 00 01");
        QTest::newRow("active, off") << 1 << 0 << QByteArray("64 02 02 01 00 03 01 40 00 02");
        QTest::newRow("not active, on, layout 1") << 2 << 600 << QByteArray("64 02 01 01 00 03 01 40 00 05");
    }

    void tapForcesByTheRowsState()
    {
        QFETCH(int, row);
        QFETCH(int, layout);
        QFETCH(QByteArray, payload);
        // Replaces the layout 0 that init set, before the screen is opened. The expected payload
        // keeps its form under 600; only the task byte differs.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30008 *screen = opened();
        // The spy starts after the screen is open, so anything sent while opening stays out of the
        // count of one.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        ListTap::tapRow(*m_clock, taskList(screen)->listView(), row);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(lkSpeakPayload(sent.first()).toHex(' '), payload);

        QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
        QCOMPARE(labelText(PageStack::instance(), "pendingCount"), QStringLiteral("0000"));
        QCOMPARE(labelText(PageStack::instance(), "taskCount"), QStringLiteral("0001"));
        auto *progress = PageStack::instance()->findChild<BasePopup *>(QStringLiteral("AUK_40008"));
        QCOMPARE(progress->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        // Closing leaves the screen too.
        pressRightKey(progress);
        // Before the key press the popup and the screen lay above one base page, so a count of 1
        // proves that both have gone.
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void taskWithoutNumberOnlyWarns()
    {
        AUK_30008 *screen = opened();
        QStandardItemModel bad;
        auto *item = new QStandardItem(QStringLiteral("task"));
        // The role holds a value, but one that does not convert to a number; this is the case
        // tested, not a missing role.
        item->setData(QStringLiteral("x"), FilteredRoles::PointRole);
        bad.appendRow(item);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // The capture has to be in place before the slot is called, or the warning would be
        // missed.
        MessageCapture messages;
        // Called directly with an index from a model of its own, since the rows of the real list
        // carry proper numbers.
        screen->taskSelectorItemClicked(bad.index(0, 0));
        QVERIFY(messages.contains(QStringLiteral("Bad point in task model")));
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_30008"));
    }

    // The panel key brings back the panels; a panel chosen shows its tasks;
    // without a chosen panel nothing changes.
    void panelAndTaskListsSwitch()
    {
        AUK_30008 *screen = opened();
        pressPanelKey(screen);
        QCOMPARE(shownPage(screen), QStringLiteral("panelListPage"));
        QListView *panels = panelList(screen);
        QCOMPARE(panels->model()->rowCount(), 2);
        const QModelIndex first = panels->model()->index(0, 0);
        // The panels are listed in ascending order, so row 0 is panel 1, not this panel 3.
        QCOMPARE(first.data(FilteredRoles::PanelRole).toInt(), 1);
        ListTap::tapRow(*m_clock, panels, 0);
        QCOMPARE(shownPage(screen), QStringLiteral("taskListPage"));
        // Panel 1 has only task 7. A drop from three rows to one shows that the list was filled
        // again for the chosen panel.
        QCOMPARE(taskList(screen)->listView()->model()->rowCount(), 1);

        pressPanelKey(screen);
        // The earlier tap chose panel 1. With that selection cleared, panelChanged(1) finds no
        // chosen panel, and its argument alone must not switch to the task list.
        panels->selectionModel()->clearSelection();
        screen->panelChanged(1);
        QCOMPARE(shownPage(screen), QStringLiteral("panelListPage"));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("panels");
        QTest::newRow("tasks") << false;
        QTest::newRow("panels") << true;
    }

    void screenshots()
    {
        QFETCH(bool, panels);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The old stack is let go first, because a plain assignment would build the new one while
        // the old still lives. Building it after the English texts are loaded means the pictured
        // pages are created with those texts in place.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        AUK_30008 *screen = opened();
        if (panels)
            pressPanelKey(screen);
        // The frame puts up its header icon once the event loop has run, as
        // it has on a panel long before anyone looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), panels ? QStringLiteral("AUK_30008_panels")
                                                                                 : QStringLiteral("AUK_30008_tasks")));
    }
};

QTEST_MAIN(tst_CustomTasks)
#include "tst_customtasks.moc"
