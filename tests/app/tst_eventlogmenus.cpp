/*
 * Drives the log menus, the home screen's logs button and the two filter screens by mouse clicks
 * and soft keys, then checks which page ends up on top of the PageStack and with which filter. The
 * session, the GUI mode, the panel configuration, the clock and the page stack are process-wide
 * singletons or statics, so init() sets them before a test or data row and cleanup() drops the
 * stack, the clock and the log-on. Screens are pushed over a base page, settled on the fake clocks
 * and then tapped. Menu entries are compared as a comma-separated list of button names.
 */
#include "../eventlog/EventFixtures.h"
#include "../listscreens/ListScreenSite.h"
#include "../listscreens/SelectorScreen.h"
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "HostZone.h"
#include "FakeEthernetLink.h"
#include "IconGrid.h"
#include "LinkedScreens.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "app/AUK_30001.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "listscreens/DateTimeSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/StatusSelector.h"
#include "screens/control/AUK_30067.h"
#include "screens/control/AUK_30117.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30069.h"
#include "screens/status/AUK_30072.h"
#include "screens/status/AUK_30073.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90054.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QtTest>

#include <cstdlib>
#include <ctime>

using EventLog::EventData;

namespace {

// Long enough for settle() to carry the page animations to their end in one step.
constexpr int AnimationMs = 1000;
constexpr quint8 SomeUser = 5;
constexpr quint8 NoUser = 255;

// Levels 0 and 1 count as nobody logged on and go out with user 255; from level 2 up the user is
// 5. So logOn(1) in cleanup() is also the log-off.
void logOn(int userLevel)
{
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

// Writes a whole default configuration with just the mode changed, so other fields set earlier go
// back to their defaults. Screens built afterwards see the new mode, so call it before creating
// them.
void setGuiMode(int mode)
{
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

// A missing button fails the test, but QVERIFY2 returns from this helper alone: the caller runs on
// to its next check.
void click(const QWidget *page, const char *name)
{
    auto *button = page->findChild<AUK_90002 *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Looks the top page up by its object name and type. The last match is taken because pages of one
// name can be on the stack together, as the three AUK_30069 and AUK_30073 style pushes allow. Null
// when the stack is empty or the top page is not a T, so check the result before using it.
template <typename T> T *top()
{
    PageStack *stack = PageStack::instance();
    const QStringList names = stack->pageNames();
    if (names.isEmpty())
        return nullptr;
    const QList<T *> pages = stack->findChildren<T *>(names.last());
    return pages.isEmpty() ? nullptr : pages.last();
}

// Fixture event with its own sequence number and a time converted to panel seconds, the form the
// log stores and filters by.
EventData faultAt(int seqNo, const QDateTime &when)
{
    EventData event = EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo));
    event.timeAndDate = DateTime::toPanelSeconds(when);
    return event;
}

// All times of these tests fall on one fixed day, 15 June 2024, and are stated in UTC whatever
// zone the host is in.
QDateTime utc(int hour, int minute, int second)
{
    return QDateTime(QDate(2024, 6, 15), QTime(hour, minute, second), Qt::UTC);
}

// Stands in for the system time through DateTime::setClock(), so "today" is the day utc() uses.
qint64 panelClock()
{
    return utc(12, 30, 0).toSecsSinceEpoch();
}

QString counterOf(const QWidget *screen)
{
    return screen->findChild<QLabel *>(QStringLiteral("counter"))->text();
}

} // namespace

// The event-log and logs menus, the roads to them, and the two filter
// screens that open the event-log list.
class tst_EventLogMenus : public QObject
{
    Q_OBJECT

private:
    // Needed after a push or a change of selector, before the page is tapped or photographed: with
    // both clocks faked, time moves only when it is advanced here.
    void settle()
    {
        m_animations.advance(AnimationMs);
        m_clock.advance(1);
    }

    FakeClock m_clock;
    FakeEthernetLink m_link;
    AnimationClock m_animations;
    // Held by pointer so that it is made inside initTestCase(), where QVERIFY can check it, and
    // released in cleanupTestCase().
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eventLogMenuEntries_data();
    void eventLogMenuEntries();
    void eventLogMenuOpensTheFilterScreens();
    void logsMenuEntries_data();
    void logsMenuEntries();
    void eventLogEntry_data();
    void eventLogEntry();
    void homeScreenLogsEntries_data();
    void homeScreenLogsEntries();

    void viewKeyFollowsTheStatusChoice();
    void panelStaysThroughANewStatusChoice();
    void allPanelsRowGives255();
    void unrestoredBoxIsReadAtViewTime();
    void selectorModelsPassTheTester();
    void dateScreenStartsTodayAndIncludesTheEndMinute_data();
    void dateScreenStartsTodayAndIncludesTheEndMinute();

    void screenshots();
};

// Runs once. The link stays up and the page wiring stays installed for all the tests; what a test
// may change is set in init() instead.
void tst_EventLogMenus::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
    installListScreenPages();
}

// Qt Test calls this before each test function and again before each data row, so a row may change
// the mode, the node number or the user without affecting the next one.
void tst_EventLogMenus::init()
{
    setGuiMode(0);
    DateTime::resetOffset();
    DateTime::setClock(panelClock);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setConnectionNodeNumber(6);
    // A network of panels 1, 2 and 5.
    ListScreenSite::build({1, 2, 5});
    ListScreenSite::setNetworkPanels({1, 2, 5});
    logOn(5);
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    // The base page: the expected stacks below therefore begin with AUK_30001.
    stack->push(new AUK_30001);
}

// Runs after failed tests too. The next PageStack::instance() in init() makes a new stack, so no
// page survives into the following row.
void tst_EventLogMenus::cleanup()
{
    logOn(1);
    DateTime::setClock(nullptr);
    PageStack::destroyInstance();
    // No event loop runs between tests, so objects waiting in deleteLater() are deleted by hand
    // here, before the next init() sets up the site again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EventLogMenus::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_artwork.reset();
}

// The rows for levels 1 and 2 sit on either side of the step at which the date entry appears.
void tst_EventLogMenus::eventLogMenuEntries_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("grid");
    QTest::newRow("level 0") << 0 << "statusButton";
    QTest::newRow("level 1") << 1 << "statusButton";
    QTest::newRow("level 2") << 2 << "statusButton,dateTimeButton";
    QTest::newRow("engineer") << 11 << "statusButton,dateTimeButton";
}

void tst_EventLogMenus::eventLogMenuEntries()
{
    QFETCH(int, userLevel);
    QFETCH(QString, grid);
    // The level comes from the constructor argument, not from the session: init() has logged on at
    // level 5, yet the rows for levels 0 and 1 expect one entry.
    AUK_30067 menu(userLevel);
    QCOMPARE(iconGrid(&menu), grid);
    QCOMPARE(menu.title(), QStringLiteral("_EVENT_LOG_HDR"));
    QCOMPARE(menu.objectName(), QStringLiteral("AUK_30067"));
    QVERIFY(!menu.iconBlueFlavour().isNull());
}

void tst_EventLogMenus::eventLogMenuOpensTheFilterScreens()
{
    auto *menu = new AUK_30067(5);
    PageStack::instance()->push(menu);
    click(menu, "statusButton");
    QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30069"));
    // The menu must be on top again before its second entry is tried; the full stack compared
    // below also proves that the status screen has gone.
    PageStack::instance()->pop(1);
    click(menu, "dateTimeButton");
    QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_30001", "AUK_30067", "AUK_30072"}));
}

// The number goes to setConnectionNodeNumber(); the third entry appears from 7 up, and init()
// starts at 6.
void tst_EventLogMenus::logsMenuEntries_data()
{
    QTest::addColumn<int>("connectionLevel");
    QTest::addColumn<QString>("grid");
    QTest::newRow("level 6") << 6 << "eventsLogButton,pointsLogButton";
    QTest::newRow("level 7") << 7 << "eventsLogButton,pointsLogButton,advancedStatsButton";
    QTest::newRow("level 9") << 9 << "eventsLogButton,pointsLogButton,advancedStatsButton";
}

void tst_EventLogMenus::logsMenuEntries()
{
    QFETCH(int, connectionLevel);
    QFETCH(QString, grid);
    // Set before the menu is built, which then shows its entries for that number. The next init()
    // puts 6 back.
    TeskGlobalConfig::instance()->setConnectionNodeNumber(connectionLevel);
    AUK_30117 menu(11);
    QCOMPARE(iconGrid(&menu), grid);
    QCOMPARE(menu.title(), QStringLiteral("_LOGS_MENU_HDR"));
}

void tst_EventLogMenus::eventLogEntry_data()
{
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<QString>("opened");
    QTest::newRow("panel link") << 0 << "AUK_30067";
    QTest::newRow("panel link with backup") << 1 << "AUK_30067";
    QTest::newRow("reduced start, mode 2") << 2 << "AUK_30073";
    QTest::newRow("reduced start, mode 3") << 3 << "AUK_30073";
}

// The logs menu's event-log entry: the menu with the panel link, the list
// itself (every category, every panel) in the reduced start.
void tst_EventLogMenus::eventLogEntry()
{
    QFETCH(int, guiMode);
    QFETCH(QString, opened);
    setGuiMode(guiMode);
    auto *menu = new AUK_30117(11);
    PageStack::instance()->push(menu);
    click(menu, "eventsLogButton");
    QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_30001", "AUK_30117", opened}));
    // Only the reduced start reaches the list without a filter screen, so the filter it opens with
    // is checked here.
    if (guiMode > 1) {
        auto *list = top<AUK_30073>();
        QVERIFY(list);
        QCOMPARE(list->mode(), AUK_30073::ByCategory);
        QCOMPARE(list->panel(), AUK_30073::AllPanels);
        QVERIFY(!list->unrestoredOnly());
    }
    setGuiMode(0);
}

// With the panel link the user level decides between the event-log menu and the logs menu; in mode
// 2 the list opens even for level 11.
void tst_EventLogMenus::homeScreenLogsEntries_data()
{
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("opened");
    QTest::newRow("operator") << 0 << 5 << "AUK_30067";
    QTest::newRow("engineer") << 0 << 11 << "AUK_30117";
    QTest::newRow("reduced start") << 2 << 11 << "AUK_30073";
}

void tst_EventLogMenus::homeScreenLogsEntries()
{
    QFETCH(int, guiMode);
    QFETCH(int, userLevel);
    QFETCH(QString, opened);
    setGuiMode(guiMode);
    logOn(userLevel);
    // The access level is read from the session here, so logOn() has to come first. The reduced
    // start uses the constructor without levels.
    auto *home = guiMode > 1 ? new AUK_30002 : new AUK_30002(int(Security::instance()->accessLevel()), userLevel);
    PageStack::instance()->push(home);
    auto *logs = home->findChild<AUK_90002 *>(QStringLiteral("logsMenuButton"));
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // window itself is on the screen.
    QVERIFY(logs && logs->isVisibleTo(home));
    QTest::mouseClick(logs, Qt::LeftButton);
    QCOMPARE(PageStack::instance()->pageNames().last(), opened);
    // The reduced start never offers the menus, whatever the button says.
    home->showLogsMenu();
    // In mode 0 the direct call opens AUK_30117 for the operator as well, though the button led
    // that user to AUK_30067. In mode 2 the list is still on top.
    QCOMPARE(PageStack::instance()->pageNames().last(), guiMode > 1 ? opened : QStringLiteral("AUK_30117"));
    setGuiMode(0);
}

void tst_EventLogMenus::viewKeyFollowsTheStatusChoice()
{
    auto *screen = new AUK_30069;
    PageStack::instance()->push(screen);
    settle();
    AUK_90006 *bar = screen->lozengeBar();
    QVERIFY(bar->isVisibleTo(screen));
    QVERIFY(!bar->leftButtonVisible());
    QCOMPARE(bar->leftButtonText(), QStringLiteral("_VIEW_SK"));
    QVERIFY(!bar->middleButtonVisible());
    QVERIFY(!bar->rightButtonVisible());
    QVERIFY(bar->scrollButtonsVisible());
    // A tap toggles its row and several rows can be chosen. The key appears with row 1, stays with
    // rows 0 and 1, and goes once both are tapped off again.
    tapRow(screen->statusSelector(), 1);
    QVERIFY(bar->leftButtonVisible());
    tapRow(screen->statusSelector(), 0);
    QVERIFY(bar->leftButtonVisible());
    tapRow(screen->statusSelector(), 0);
    tapRow(screen->statusSelector(), 1);
    QVERIFY(!bar->leftButtonVisible());
}

void tst_EventLogMenus::panelStaysThroughANewStatusChoice()
{
    auto *screen = new AUK_30069;
    PageStack::instance()->push(screen);
    settle();
    tapRow(screen->statusSelector(), 1);
    PanelSelector *panels = screen->panelSelector();
    QVERIFY(panels->hasAllPanelsItem());
    QVERIFY(panels->selectPanel(5));
    // Adds a second status after the panel was chosen; the choice of panel 5 must outlast it.
    tapRow(screen->statusSelector(), 0);
    quint8 panel = 0;
    QVERIFY(panels->selectedPanel(&panel));
    QCOMPARE(int(panel), 5);
    pressLeftKey(screen->lozengeBar());
    auto *list = top<AUK_30073>();
    QVERIFY(list);
    QCOMPARE(int(list->panel()), 5);
    // One bit for each chosen category: the two tapped rows give 16 + 256 = 272.
    QCOMPARE(int(list->categoryMask()), (1 << 4) | (1 << 8));
    QCOMPARE(list->mode(), AUK_30073::ByStatus);
    QCOMPARE(list->findChild<AUK_90011 *>()->title(), QStringLiteral("_STATUS_LOGTITLE"));
}

void tst_EventLogMenus::allPanelsRowGives255()
{
    auto *screen = new AUK_30069;
    PageStack::instance()->push(screen);
    settle();
    tapRow(screen->statusSelector(), 1);
    // A single panel is chosen first, so that the 255 below comes from picking the all-panels row
    // and not from a selector left untouched.
    QVERIFY(screen->panelSelector()->selectPanel(2));
    QVERIFY(screen->panelSelector()->selectPanel(PanelSelector::AllPanels));
    pressLeftKey(screen->lozengeBar());
    QCOMPARE(int(top<AUK_30073>()->panel()), 255);
}

void tst_EventLogMenus::unrestoredBoxIsReadAtViewTime()
{
    auto *screen = new AUK_30069;
    PageStack::instance()->push(screen);
    settle();
    tapRow(screen->statusSelector(), 1);
    auto *box = screen->statusSelector()->filterEditor()->findChild<AUK_90003 *>();
    QVERIFY(box);
    // Two clicks leave the box as it began, unticked, so the first list shows restored events too.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    pressLeftKey(screen->lozengeBar());
    QVERIFY(!top<AUK_30073>()->unrestoredOnly());
    PageStack::instance()->pop(1);
    // The same screen is back on top with its status choice intact. One more click ticks the box,
    // and the second list must carry the new value, not the one read at the first view.
    QTest::mouseClick(box, Qt::LeftButton);
    pressLeftKey(screen->lozengeBar());
    QVERIFY(top<AUK_30073>()->unrestoredOnly());
}

void tst_EventLogMenus::selectorModelsPassTheTester()
{
    auto *screen = new AUK_30069;
    PageStack::instance()->push(screen);
    settle();
    // The tester stays attached to the model and checks it again whenever it signals a change, so
    // the taps below are the real test; a broken rule is reported as a test failure.
    QAbstractItemModelTester statuses(listOf(screen->statusSelector())->model(),
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
    tapRow(screen->statusSelector(), 1);
    QAbstractItemModelTester panels(listOf(screen->panelSelector())->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    tapRow(screen->panelSelector(), 1);
    tapRow(screen->statusSelector(), 2);
    tapRow(screen->panelSelector(), 0);
    // Panels 1, 2 and 5 plus the all-panels row.
    QCOMPARE(listOf(screen->panelSelector())->model()->rowCount(), 4);
}

// POSIX zone strings count westwards, so JST-9 is nine hours ahead of UTC.
void tst_EventLogMenus::dateScreenStartsTodayAndIncludesTheEndMinute_data()
{
    QTest::addColumn<QByteArray>("hostZone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("east of UTC") << QByteArray("JST-9");
}

void tst_EventLogMenus::dateScreenStartsTodayAndIncludesTheEndMinute()
{
    QFETCH(QByteArray, hostZone);
    const HostZone zone(hostZone.constData());
    // Both rows insert sequence numbers 1 to 4, so each starts from a new log instance.
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // One event a second before the day begins, one inside the range, one in the last second of
    // the end minute and one a second after that minute has ended.
    for (const EventData &event : {faultAt(1, utc(0, 0, 0).addSecs(-1)), faultAt(2, utc(10, 14, 59)),
                                   faultAt(3, utc(10, 15, 59)), faultAt(4, utc(10, 16, 1))})
        QVERIFY(log->insertData(&event, false));
    auto *screen = new AUK_30072;
    PageStack::instance()->push(screen);
    settle();
    // Midnight must be that of the panel's UTC day. Midnight in the JST row's host zone would be
    // 15:00 UTC on 14 June, which would let event 1 into the list.
    QCOMPARE(screen->startSelector()->selectedDateTime(), utc(0, 0, 0));
    screen->endSelector()->setDateTime(utc(10, 15, 0));
    pressLeftKey(screen->lozengeBar());
    auto *list = top<AUK_30073>();
    QVERIFY(list);
    QCOMPARE(list->mode(), AUK_30073::ByDate);
    // The chosen end 10:15 becomes the bound 10:16:00, so event 3 at 10:15:59 is listed and event
    // 4 at 10:16:01 is not. With event 2 that makes two, newest first.
    QCOMPARE(list->to(), utc(10, 16, 0));
    QCOMPARE(counterOf(list), QStringLiteral("001/002"));
    QCOMPARE(list->findChild<AUK_90011 *>()->listView()->model()->index(0, 0).data(EventLogQueryModel::SeqNoRole),
             QVariant(3));
}

void tst_EventLogMenus::screenshots()
{
    QVERIFY(LinkedScreens::loadEnglish());
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // Settles first so that no picture catches a page in mid-animation, then checks the texts
    // before saving. A failed check leaves only the lambda, and the remaining pictures are still
    // taken.
    const auto shoot = [this](QWidget *page, const QString &name) {
        settle();
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
    };
    auto *eventLogMenu = new AUK_30067(5);
    PageStack::instance()->push(eventLogMenu);
    shoot(eventLogMenu, QStringLiteral("AUK_30067"));
    auto *twoLogs = new AUK_30117(11);
    PageStack::instance()->push(twoLogs);
    shoot(twoLogs, QStringLiteral("AUK_30117_two"));
    // Moves from 6 to 7, which gives the next menu its third entry; the menu already on the stack
    // was photographed with two.
    TeskGlobalConfig::instance()->setConnectionNodeNumber(7);
    auto *threeLogs = new AUK_30117(11);
    PageStack::instance()->push(threeLogs);
    shoot(threeLogs, QStringLiteral("AUK_30117_three"));

    auto *byStatus = new AUK_30069;
    PageStack::instance()->push(byStatus);
    settle();
    tapRow(byStatus->statusSelector(), 0);
    tapRow(byStatus->statusSelector(), 1);
    shoot(byStatus, QStringLiteral("AUK_30069_status"));
    byStatus->panelSelector()->activate();
    QVERIFY(byStatus->panelSelector()->selectPanel(2));
    settle();
    shoot(byStatus, QStringLiteral("AUK_30069_panels"));

    auto *byDate = new AUK_30072;
    PageStack::instance()->push(byDate);
    settle();
    shoot(byDate, QStringLiteral("AUK_30072_start"));
    byDate->endSelector()->activate();
    QTest::mouseClick(byDate->endSelector()->button()->findChildren<AUK_90054 *>().at(2), Qt::LeftButton);
    settle();
    shoot(byDate, QStringLiteral("AUK_30072_end_days"));
}

// Supplies main() with the application object the widgets need. The class is defined in a source
// file, so its moc output is included below.
QTEST_MAIN(tst_EventLogMenus)
#include "tst_eventlogmenus.moc"
