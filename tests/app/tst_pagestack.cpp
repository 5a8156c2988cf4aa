#include "FakeClock.h"
#include "MessageCapture.h"
#include "app/QVemoApplication.h"
#include "core/BucketMaster.h"
#include "core/SC_LogBudget.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/Flicker.h"
#include "widgets/Page.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Pages named as the screens the stack knows by name; the stack reads the
// class name.
class AUK_30001 final : public Page
{
    Q_OBJECT

public:
    AUK_30001() { setRequiredAccessLevel(TESKEnumHolder::EN54_NOT_LOGGED_IN); }
};

// With a list, as the home screen's, that stays under a fire screen.
class AUK_30002 final : public Page
{
    Q_OBJECT

public:
    explicit AUK_30002(int accessLevel)
        : rows(QStringList{QStringLiteral("one"), QStringLiteral("two")})
        , list(new QListView(this))
    {
        setRequiredAccessLevel(accessLevel);
        setGeometry(0, 0, 640, 480);
        list->setGeometry(100, 100, 300, 200);
        list->setModel(&rows);
    }

    QStringListModel rows;
    QListView *list;
};

class AUK_30086 final : public Page
{
    Q_OBJECT

public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class Screen final : public Page
{
    Q_OBJECT

public:
    explicit Screen(int level = TESKEnumHolder::EN54_LOGGED_IN) { setRequiredAccessLevel(level); }
};

class Popup final : public Page
{
    Q_OBJECT

public:
    explicit Popup(int level = TESKEnumHolder::EN54_LOGGED_IN) { setRequiredAccessLevel(level); }
    bool isPopup() const override { return true; }

    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A page that asks for something whose result comes later.
class Asker final : public Page
{
    Q_OBJECT
};

// A page holding one push button, the size of the screen's middle.
class Touched final : public Page
{
    Q_OBJECT

public:
    Touched()
        : button(new QPushButton(QStringLiteral("touch me"), this))
    {
        setGeometry(0, 0, 640, 480);
        button->setGeometry(100, 100, 200, 80);
    }

    QPushButton *button;
};

// A page holding a list of three rows.
class Listed final : public Page
{
    Q_OBJECT

public:
    Listed()
        : rows(QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")})
        , list(new QListView(this))
    {
        setGeometry(0, 0, 640, 480);
        list->setGeometry(100, 100, 300, 200);
        list->setModel(&rows);
    }

    QStringListModel rows;
    QListView *list;
};

// A screen or popup whose work for the controller is under way until the
// test says it is done.
class Busy final : public Page
{
    Q_OBJECT

public:
    explicit Busy(bool popup)
        : m_popup(popup)
    {
    }
    bool isPopup() const override { return m_popup; }
    bool hasWorkInHand() const override { return working; }

    bool working = true;

private:
    bool m_popup;
};

// What takes a page off the screen.
enum class Takeaway { Fire, HomeKey, PopupOver, SameKindOver };

class Summary final : public Page
{
    Q_OBJECT

public:
    bool isSummaryPage() const override { return true; }
};

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Takeaway)

// Push, pop and prune rules of the page stack.
class tst_PageStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void basePageIsNeverRemoved();
    void popByCount();
    void popupReplacesPopup();
    void summaryReplacesSummary();
    void removeAnywhereButTheBase();
    void poppedPagesAreDeletedLater();
    void popByObjectName_data();
    void popByObjectName();
    void popByAccessLevel_data();
    void popByAccessLevel();
    void permissionChangeRebuildsTheHomeScreen_data();
    void permissionChangeRebuildsTheHomeScreen();
    void permissionChangeDuringControllerStartUp();
    void showMainScreen();
    void showMainScreenSignals();
    void mainScreenOnTop();
    void noHomeScreenYet();
    void fireScreenIsPaintedAtOnce();
    void drawNowPaintsWithoutRunningPendingEvents();
    void fireScreenPreloadRunsOnceWhenIdle();
    void topChangesAreSummarised();
    void fireScreenStaysOnTopThroughARearrangement_data();
    void fireScreenStaysOnTopThroughARearrangement();
    void resultWaitsForItsOwner_data();
    void resultWaitsForItsOwner();
    void heldResultsComeOneAtATime();
    void aHeldResultCanBeRemoved();
    void aResultReplacesAPopupOverItsOwner();
    void theAskingPageIsTheOneAPopupStandsOn_data();
    void theAskingPageIsTheOneAPopupStandsOn();
    void theBasePageAsksForTheHomeScreen();
    void anUnaskedPageNeverComesInFrontOfTheFireScreen();
    void aBusyPageIsHeldForItsPlace_data();
    void aBusyPageIsHeldForItsPlace();
    void aBusyPageLeavesByItsOwnHandOnly_data();
    void aBusyPageLeavesByItsOwnHandOnly();
    void aHeldBusyPageKeepsWhatItAsksFor();
    void touchEndsWhenTheTopChanges_data();
    void touchEndsWhenTheTopChanges();
    void aListTapKeepsThePopupItsSelectionBrings();
    void aFlickedListClicksOnlyWhileItsPageStaysOnTop_data();
    void aFlickedListClicksOnlyWhileItsPageStaysOnTop();

private:
    PageStack *stack() const { return PageStack::instance(); }
    void setMasterPanel(bool master);
    void showStack();

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<int> m_homeLevels;
};

void tst_PageStack::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    SystemState::instance();
}

void tst_PageStack::init()
{
    m_homeLevels.clear();
    stack()->setHomeScreenFactory([this](int accessLevel, int) {
        m_homeLevels << accessLevel;
        return new AUK_30002(accessLevel);
    });
    stack()->setFireScreenFactory([](int, bool) { return new AUK_30086; });
    setMasterPanel(false);
    QVERIFY(stack()->push(new AUK_30001));
}

void tst_PageStack::cleanup()
{
    SystemState::instance()->setFireActive(false);
    Security::instance()->permissionsUpdate(255, 0);
    // The base page too: each test starts from an empty stack.
    PageStack::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_PageStack::setMasterPanel(bool master)
{
    BucketMaster::instance()->setValue(0, QStringLiteral("mstrstat"), master ? "1" : "0");
}

void tst_PageStack::basePageIsNeverRemoved()
{
    QVERIFY(!stack()->pop());
    QVERIFY(!stack()->pop(0));
    QVERIFY(!stack()->pop(5));
    stack()->clear();
    stack()->popNonMatching(QStringLiteral("nothing"));
    stack()->popNonMatching(TESKEnumHolder::EN54_NOT_LOGGED_IN);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001"}));
}

void tst_PageStack::popByCount()
{
    stack()->push(new Screen);
    QVERIFY(!stack()->pop(2));
    QCOMPARE(stack()->count(), 2);
    QVERIFY(stack()->pop());
    QCOMPARE(stack()->pageNames(), names({"AUK_30001"}));

    stack()->push(new Screen);
    stack()->push(new Screen);
    QVERIFY(stack()->pop(2));
    QCOMPARE(stack()->count(), 2);
}

void tst_PageStack::popupReplacesPopup()
{
    stack()->push(new Screen);
    auto *first = new Popup;
    stack()->push(first);
    QCOMPARE(first->pos(), QPoint(0, 36));
    QCOMPARE(stack()->count(), 3);

    auto *second = new Popup;
    stack()->push(second);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Screen", "Popup"}));
    QVERIFY(stack()->isTop(second));
    QVERIFY(!first->isVisible());

    // A screen over a popup keeps the popup.
    stack()->push(new Screen);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Screen", "Popup", "Screen"}));
    QCOMPARE(stack()->parentWidget(), nullptr);
    QCOMPARE(second->parentWidget(), stack());
}

void tst_PageStack::summaryReplacesSummary()
{
    stack()->push(new Summary);
    stack()->push(new Summary);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Summary"}));
    stack()->push(new Screen);
    stack()->push(new Summary);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Summary", "Screen", "Summary"}));
}

void tst_PageStack::removeAnywhereButTheBase()
{
    auto *middle = new Screen;
    auto *top = new Popup;
    stack()->push(middle);
    stack()->push(top);
    Screen stranger;
    QVERIFY(stack()->holds(middle));
    QVERIFY(stack()->keeps(middle));
    QVERIFY(!stack()->holds(&stranger));
    QVERIFY(!stack()->keeps(&stranger));
    QVERIFY(!stack()->holds(nullptr));
    QVERIFY(!stack()->keeps(nullptr));

    QVERIFY(!stack()->remove(&stranger));
    QVERIFY(stack()->remove(middle));
    QVERIFY(!stack()->holds(middle));
    QVERIFY(!stack()->keeps(middle));
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Popup"}));
    QVERIFY(stack()->isTop(top));

    Page *base = nullptr;
    for (QObject *child : stack()->children()) {
        if (PageStack::pageName(qobject_cast<QWidget *>(child)) == QLatin1String("AUK_30001"))
            base = static_cast<Page *>(child);
    }
    QVERIFY(base);
    QVERIFY(!stack()->remove(base));
    QCOMPARE(stack()->count(), 2);
}

// A page that leaves the stack is hidden and cut off at once, and deleted
// by the event loop afterwards, so it may remove itself from its own slot.
void tst_PageStack::poppedPagesAreDeletedLater()
{
    auto *page = new Screen;
    QPointer<Screen> watch(page);
    QObject receiver;
    int calls = 0;
    connect(page, &QObject::objectNameChanged, &receiver, [&calls] { ++calls; });
    stack()->push(page);

    QVERIFY(stack()->pop());
    QVERIFY(watch);
    QVERIFY(!page->isVisible());
    page->setObjectName(QStringLiteral("renamed"));
    QCOMPARE(calls, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void tst_PageStack::popByObjectName_data()
{
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("the pages over it go") << names({"AUK_30002", "Screen", "Popup"}) << "AUK_30002"
                                          << names({"AUK_30001", "AUK_30002"});
    QTest::newRow("the highest of the name stays") << names({"AUK_30002", "Asker", "Screen", "Asker", "Popup"})
                                                   << "Asker"
                                                   << names({"AUK_30001", "AUK_30002", "Asker", "Screen", "Asker"});
    // A page gone already stands for the home screen, never for the base.
    QTest::newRow("a name not stacked") << names({"AUK_30002", "Screen", "Popup"}) << "AUK_30999"
                                        << names({"AUK_30001", "AUK_30002"});
    QTest::newRow("a name not stacked, no home screen")
        << names({"Screen", "Popup"}) << "AUK_30999" << names({"AUK_30001"});
    // A reply for a page the fire took away leaves the fire screen and the
    // popup the operator opened on it.
    QTest::newRow("its page gone under a fire")
        << names({"AUK_30002", "AUK_30086", "Popup"}) << "Asker"
        << names({"AUK_30001", "AUK_30002", "AUK_30086", "Popup"});
    QTest::newRow("a fire screen over it stays") << names({"AUK_30002", "AUK_30086", "Popup"}) << "AUK_30002"
                                                 << names({"AUK_30001", "AUK_30002", "AUK_30086", "Popup"});
    QTest::newRow("over a fire screen under it")
        << names({"AUK_30002", "AUK_30086", "Asker", "Screen", "Popup"}) << "Asker"
        << names({"AUK_30001", "AUK_30002", "AUK_30086", "Asker"});
}

// What a page that finishes its work leaves on the stack when it asks to be
// on top again: never less than the fire screen and what stands on it.
void tst_PageStack::popByObjectName()
{
    QFETCH(QStringList, pushed);
    QFETCH(QString, name);
    QFETCH(QStringList, remaining);
    for (const QString &page : pushed) {
        if (page == QLatin1String("AUK_30086")) {
            SystemState::instance()->setFireActive(true);
            stack()->showMainScreen();
        } else if (page == QLatin1String("AUK_30002")) {
            stack()->push(new AUK_30002(1));
        } else if (page == QLatin1String("Asker")) {
            stack()->push(new Asker);
        } else if (page == QLatin1String("Screen")) {
            stack()->push(new Screen);
        } else {
            stack()->push(new Popup);
        }
    }

    stack()->popNonMatching(name);

    QCOMPARE(stack()->pageNames(), remaining);
}

void tst_PageStack::popByAccessLevel_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("remaining");

    QTest::newRow("engineer screens go at 3") << QList<int>{3, 4, 4} << 3 << 2;
    QTest::newRow("stops at the first that may stay") << QList<int>{4, 1, 4} << 2 << 3;
    QTest::newRow("all go at 1") << QList<int>{2, 3, 4} << 1 << 1;
    QTest::newRow("all stay at 4") << QList<int>{2, 3, 4} << 4 << 4;
}

void tst_PageStack::popByAccessLevel()
{
    QFETCH(QList<int>, levels);
    QFETCH(int, level);
    QFETCH(int, remaining);

    for (int required : levels)
        stack()->push(new Screen(required));
    stack()->popNonMatching(static_cast<TESKEnumHolder::AccessLevelTESK>(level));
    QCOMPARE(stack()->count(), remaining);
}

void tst_PageStack::permissionChangeRebuildsTheHomeScreen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("homeLevel");

    QTest::newRow("log-on") << 3 << false << names({"AUK_30001", "AUK_30002"}) << 3;
    QTest::newRow("log-on during a fire") << 3 << true << names({"AUK_30001", "AUK_30002", "AUK_30086"}) << 3;
    QTest::newRow("log-off") << 1 << false << names({"AUK_30001", "AUK_30002"}) << 1;
    QTest::newRow("the count of levels is no level") << 5 << false << names({"AUK_30001", "AUK_30002"}) << 1;
    QTest::newRow("no level at all") << 0 << false << names({"AUK_30001"}) << -1;
}

void tst_PageStack::permissionChangeRebuildsTheHomeScreen()
{
    QFETCH(int, level);
    QFETCH(bool, fire);
    QFETCH(QStringList, expected);
    QFETCH(int, homeLevel);

    stack()->push(new AUK_30002(4));
    stack()->push(new Screen(TESKEnumHolder::EN54_ENGINEER));
    stack()->push(new Popup(TESKEnumHolder::EN54_NOT_LOGGED_IN));
    m_homeLevels.clear();
    SystemState::instance()->setFireActive(fire);

    stack()->permissionChanged(static_cast<TESKEnumHolder::AccessLevelTESK>(level));
    QCOMPARE(stack()->pageNames(), expected);
    QCOMPARE(m_homeLevels, homeLevel < 0 ? QList<int>() : QList<int>{homeLevel});
}

// While the controller starts up the stack keeps its log-on popups, but a
// drop of the level still takes away what the user who left may not see.
void tst_PageStack::permissionChangeDuringControllerStartUp()
{
    setMasterPanel(true);
    stack()->permissionChanged(TESKEnumHolder::EN54_LOGGED_IN);
    stack()->push(new AUK_30002(1));
    stack()->push(new Screen(TESKEnumHolder::EN54_LOGGED_IN));
    stack()->push(new Popup(TESKEnumHolder::EN54_NOT_LOGGED_IN));
    stack()->push(new Screen(TESKEnumHolder::EN54_NOT_LOGGED_IN));

    stack()->permissionChanged(TESKEnumHolder::EN54_ENGINEER);
    QCOMPARE(stack()->count(), 5);

    stack()->permissionChanged(TESKEnumHolder::EN54_NOT_LOGGED_IN);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "Popup", "Screen"}));
    QVERIFY(m_homeLevels.isEmpty());

    // A key-in raises the level: the log-on popup that needs more stays.
    stack()->push(new Popup(TESKEnumHolder::EN54_LOGGED_IN));
    stack()->permissionChanged(TESKEnumHolder::EN54_KEY_IN);
    QCOMPARE(stack()->count(), 5);
    QVERIFY(stack()->isTopPage(QStringLiteral("Popup")));
}

void tst_PageStack::showMainScreen()
{
    QSignalSpy restarted(stack(), &PageStack::panelRestarted);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002"}));

    stack()->push(new Screen);
    stack()->push(new Screen);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002"}));
    QCOMPARE(m_homeLevels.size(), 1);

    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen(true);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "AUK_30086"}));
    // Each re-show replaces the fire screen, never stacks a second one.
    stack()->showMainScreen(false);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "AUK_30086"}));
    QCOMPARE(restarted.count(), 1);
}

void tst_PageStack::showMainScreenSignals()
{
    QSignalSpy logOn(stack(), &PageStack::loginAtStartupMode);
    QSignalSpy loggedOn(stack(), &PageStack::alreadyLoggedInAtStartupMode);
    stack()->showMainScreen(false);
    QCOMPARE(logOn.count() + loggedOn.count(), 0);

    setMasterPanel(true);
    stack()->showMainScreen(false);
    QCOMPARE(logOn.count(), 1);
    Security::instance()->permissionsUpdate(3, 11);
    stack()->showMainScreen(false);
    QCOMPARE(loggedOn.count(), 1);
}

void tst_PageStack::mainScreenOnTop()
{
    QVERIFY(!stack()->isMainScreenOnTop(true));
    stack()->push(new AUK_30002(1));
    stack()->push(new Popup);
    QVERIFY(stack()->isMainScreenOnTop(true));
    QVERIFY(!stack()->isMainScreenOnTop(false));
    stack()->pop();
    QVERIFY(stack()->isMainScreenOnTop(false));
    QCOMPARE(PageStack::mainScreenName(), QStringLiteral("AUK_30002"));

    setMasterPanel(true);
    stack()->push(new Screen);
    QVERIFY(stack()->isMainScreenOnTop(false));
}

// Until the status screens install the home screen, going home unwinds to
// what is stacked and pushes nothing.
void tst_PageStack::noHomeScreenYet()
{
    stack()->setHomeScreenFactory({});
    stack()->setFireScreenFactory({});
    SystemState::instance()->setFireActive(true);
    stack()->push(new Screen);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001"}));
    stack()->permissionChanged(TESKEnumHolder::EN54_LOGGED_IN);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001"}));
    QCOMPARE(stack()->createMainScreen(3, 3), nullptr);
}

// The fire screen is drawn as it goes on top, not once the event loop comes
// round to its paint behind what it holds already, such as a
// synchronisation's pages.
void tst_PageStack::fireScreenIsPaintedAtOnce()
{
    AUK_30086 *fire = nullptr;
    stack()->setFireScreenFactory([&fire](int, bool) { return fire = new AUK_30086; });
    stack()->resize(640, 480);
    stack()->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack()));
    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen(false);
    QVERIFY(fire);
    QCOMPARE(fire->paints, 1);
}

// A popup drawn before the work that follows it is seen at once, and what
// waits in the event loop (a key, a touch, a packet) is taken after that
// work rather than in its middle.
void tst_PageStack::drawNowPaintsWithoutRunningPendingEvents()
{
    stack()->resize(640, 480);
    stack()->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack()));
    bool pendingRan = false;
    QMetaObject::invokeMethod(
        stack(), [&pendingRan] { pendingRan = true; }, Qt::QueuedConnection);
    auto *popup = new Popup;
    QVERIFY(stack()->push(popup));

    stack()->drawNow();

    QCOMPARE(popup->paints, 1);
    QVERIFY(!pendingRan);
    QTRY_VERIFY(pendingRan);
}

// The preload waits for the event loop to be idle, runs once and never
// again.
void tst_PageStack::fireScreenPreloadRunsOnceWhenIdle()
{
    FakeClock clock;
    int preloads = 0;
    stack()->preloadFireScreenWhenIdle([&preloads] { ++preloads; });
    QCOMPARE(preloads, 0);
    clock.advance(0);
    QCOMPARE(preloads, 1);
    clock.advance(60000);
    QCOMPARE(preloads, 1);
}

// Fire and home screens swapping at a controller's whim: within the log's
// budget a few lines and a count a second, and the log still ends on the
// page the user sees.
void tst_PageStack::topChangesAreSummarised()
{
    PageStack::destroyInstance();
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    // The count names the kind of line it counts: it is no page on top.
    const auto topLines = [&log] {
        return log.messages().filter(QRegularExpression(QStringLiteral("^PageStack: on top ")));
    };
    stack()->push(new AUK_30001);
    stack()->push(new AUK_30002(TESKEnumHolder::EN54_NOT_LOGGED_IN));
    for (int i = 0; i < 40; ++i) {
        stack()->push(new AUK_30086);
        QVERIFY(stack()->pop());
    }
    // The first page on top, then the repeats.
    constexpr int Written = 1 + SC_LogBudget::RepeatsPerSecond;
    QCOMPARE(topLines().size(), Written);
    QCOMPARE(topLines().first(), QStringLiteral("PageStack: on top AUK_30001 of 1"));

    clock.advance(SC_LogBudget::PeriodMs);
    const int changes = 2 + 2 * 40;
    QCOMPARE(log.messages().mid(log.messages().size() - 2),
             (QStringList{QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: %1 \"PageStack: "
                                         "on top AUK_# of #\"")
                              .arg(changes - Written),
                          QStringLiteral("PageStack: on top AUK_30002 of 2")}));
    QVERIFY(log.warnings().isEmpty());

    // A quiet second on, a change is logged as it comes.
    clock.advance(SC_LogBudget::PeriodMs);
    stack()->push(new Screen);
    QCOMPARE(log.messages().last(), QStringLiteral("PageStack: on top Screen of 3"));
    QCOMPARE(topLines().size(), Written + 2);
}

void tst_PageStack::fireScreenStaysOnTopThroughARearrangement_data()
{
    QTest::addColumn<bool>("goHome");
    QTest::addColumn<QStringList>("pages");
    // The link lost: home, with the fire screen built again over it.
    QTest::newRow("going home") << true << names({"AUK_30001", "AUK_30002", "AUK_30086"});
    // The user logged off with the link: the start screen, the home screen
    // for the new level and the fire screen over them.
    QTest::newRow("the level dropping") << false << names({"AUK_30001", "AUK_30002", "AUK_30086"});
}

// During a fire, going home or the user's level dropping builds the fire
// screen again over the home screen in one go: the home screen between
// them is never drawn, and never told as the page on top.
void tst_PageStack::fireScreenStaysOnTopThroughARearrangement()
{
    QFETCH(bool, goHome);
    QFETCH(QStringList, pages);
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    Security::instance()->permissionsUpdate(3, 11);
    stack()->permissionChanged(TESKEnumHolder::EN54_LOGGED_IN);
    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen();
    stack()->push(new Screen);
    // A second of its own, within the log's budget.
    clock.advance(SC_LogBudget::PeriodMs);
    const int told = log.messages().size();

    if (goHome) {
        stack()->showMainScreen();
    } else {
        Security::instance()->permissionsUpdate(255, 0);
        stack()->permissionChanged(TESKEnumHolder::EN54_NOT_LOGGED_IN);
    }

    QCOMPARE(stack()->pageNames(), pages);
    QVERIFY(stack()->isFireScreenOnTop());
    QCOMPARE(log.messages().mid(told).filter(QRegularExpression(QStringLiteral("^PageStack: on top "))),
             QStringList{QStringLiteral("PageStack: on top AUK_30086 of 3")});
}

void tst_PageStack::showStack()
{
    stack()->resize(640, 480);
    stack()->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack()));
}

// What stands over the page that asked when its result comes, and how the
// operator gets back to it.
enum class Cover { Nothing, Screen, FireScreen, ScreenAndOwnerGone };
Q_DECLARE_METATYPE(Cover)

void tst_PageStack::resultWaitsForItsOwner_data()
{
    QTest::addColumn<Cover>("cover");
    QTest::addColumn<QStringList>("whenItComes");
    QTest::addColumn<QStringList>("onReturn");

    QTest::newRow("owner on top: at once")
        << Cover::Nothing << names({"AUK_30001", "AUK_30002", "Summary", "Asker", "Popup"})
        << names({"AUK_30001", "AUK_30002", "Summary", "Asker", "Popup"});
    // Back from the screen opened since, the result is over the owner.
    QTest::newRow("a screen over the owner")
        << Cover::Screen << names({"AUK_30001", "AUK_30002", "Summary", "Asker", "Screen"})
        << names({"AUK_30001", "AUK_30002", "Summary", "Asker", "Popup"});
    // The fire took the owner away before its result came: the result
    // waits under the fire screen and comes over the home screen once the
    // fire is reset.
    QTest::newRow("the fire screen") << Cover::FireScreen << names({"AUK_30001", "AUK_30002", "AUK_30086"})
                                     << names({"AUK_30001", "AUK_30002", "Popup"});
    // The owner went while its result waited: the page under it takes it.
    QTest::newRow("the owner gone meanwhile")
        << Cover::ScreenAndOwnerGone << names({"AUK_30001", "AUK_30002", "Summary", "Screen"})
        << names({"AUK_30001", "AUK_30002", "Summary", "Popup"});
}

// A result comes over the page that asked for it, never over a page put on
// top since: it waits, unseen, until the owner (or, once the owner has gone,
// the page the operator comes back to) is on top again.
void tst_PageStack::resultWaitsForItsOwner()
{
    QFETCH(Cover, cover);
    QFETCH(QStringList, whenItComes);
    QFETCH(QStringList, onReturn);
    stack()->showMainScreen();
    stack()->push(new Summary);
    auto *owner = new Asker;
    stack()->push(owner);
    Page *coverPage = nullptr;
    if (cover == Cover::Screen || cover == Cover::ScreenAndOwnerGone)
        stack()->push(coverPage = new Screen);
    if (cover == Cover::FireScreen) {
        SystemState::instance()->setFireActive(true);
        stack()->showMainScreen();
    }

    auto *result = new Popup;
    QVERIFY(stack()->pushFor(owner, result));
    if (cover == Cover::ScreenAndOwnerGone)
        QVERIFY(stack()->remove(owner));
    QCOMPARE(stack()->pageNames(), whenItComes);
    QCOMPARE(result->isVisibleTo(stack()), cover == Cover::Nothing);
    QCOMPARE(stack()->heldCount(), cover == Cover::Nothing ? 0 : 1);

    if (cover == Cover::FireScreen) {
        SystemState::instance()->setFireActive(false);
        stack()->showMainScreen();
    } else if (coverPage) {
        QVERIFY(stack()->pop());
    }
    QCOMPARE(stack()->pageNames(), onReturn);
    QVERIFY(stack()->isTop(result));
    QCOMPARE(result->pos(), QPoint(0, 36));
    QCOMPARE(stack()->heldCount(), 0);
}

// Two results for one owner come one after the other: the second waits
// until the first is closed, so a popup never replaces one unread.
void tst_PageStack::heldResultsComeOneAtATime()
{
    auto *owner = new Asker;
    stack()->push(owner);
    stack()->push(new Screen);
    auto *first = new Popup;
    auto *second = new Popup;
    stack()->pushFor(owner, first);
    stack()->pushFor(owner, second);
    QCOMPARE(stack()->heldCount(), 2);

    QVERIFY(stack()->pop());
    QVERIFY(stack()->isTop(first));
    QCOMPARE(stack()->heldCount(), 1);
    QVERIFY(stack()->remove(first));
    QVERIFY(stack()->isTop(second));
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Asker", "Popup"}));
    QCOMPARE(stack()->heldCount(), 0);
}

// A held result removed (its screen no longer wants it shown) never comes.
void tst_PageStack::aHeldResultCanBeRemoved()
{
    auto *owner = new Asker;
    stack()->push(owner);
    stack()->push(new Screen);
    QPointer<Popup> result = new Popup;
    stack()->pushFor(owner, result);
    QVERIFY(stack()->remove(result));
    QVERIFY(!stack()->remove(result));
    QCOMPARE(stack()->heldCount(), 0);
    QVERIFY(stack()->pop());
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Asker"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(result.isNull());
}

// The owner's own wait popup, or one the operator opened over the owner,
// is replaced by a popup that answers, as any popup pushed over a popup;
// a screen over the owner still holds it back.
void tst_PageStack::aResultReplacesAPopupOverItsOwner()
{
    auto *owner = new Asker;
    stack()->push(owner);
    stack()->push(new Popup);
    auto *result = new Popup;
    stack()->pushFor(owner, result);
    QVERIFY(stack()->isTop(result));
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "Asker", "Popup"}));

    stack()->push(new Screen);
    stack()->push(new Popup);
    auto *later = new Popup;
    stack()->pushFor(owner, later);
    QVERIFY(!stack()->holds(later));
    QCOMPARE(stack()->heldCount(), 1);
}

void tst_PageStack::aBusyPageIsHeldForItsPlace_data()
{
    QTest::addColumn<Takeaway>("takeaway");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("working");
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QStringList>("onReturn");

    // Back with the home screen the fire's reset brings.
    QTest::newRow("fire, a screen") << Takeaway::Fire << false << true << names({"AUK_30001", "AUK_30002", "AUK_30086"})
                                    << names({"AUK_30001", "AUK_30002", "Busy"});
    QTest::newRow("fire, a popup") << Takeaway::Fire << true << true << names({"AUK_30001", "AUK_30002", "AUK_30086"})
                                   << names({"AUK_30001", "AUK_30002", "Busy"});
    // The operator leaves it: it goes, as every page does.
    QTest::newRow("home key") << Takeaway::HomeKey << true << true << names({"AUK_30001", "AUK_30002"})
                              << names({"AUK_30001", "AUK_30002"});
    // Back over its screen once the popup that replaced it is closed.
    QTest::newRow("a popup over it") << Takeaway::PopupOver << true << true
                                     << names({"AUK_30001", "AUK_30002", "Screen", "Popup"})
                                     << names({"AUK_30001", "AUK_30002", "Screen", "Busy"});
    // A popup of its own kind carries its work on in its place.
    QTest::newRow("its own kind over it") << Takeaway::SameKindOver << true << true
                                          << names({"AUK_30001", "AUK_30002", "Screen", "Busy"})
                                          << names({"AUK_30001", "AUK_30002", "Screen"});
    // A page with nothing in hand goes for good, as every page did.
    QTest::newRow("fire, done") << Takeaway::Fire << true << false << names({"AUK_30001", "AUK_30002", "AUK_30086"})
                                << names({"AUK_30001", "AUK_30002"});
    QTest::newRow("a popup over it, done") << Takeaway::PopupOver << true << false
                                           << names({"AUK_30001", "AUK_30002", "Screen", "Popup"})
                                           << names({"AUK_30001", "AUK_30002", "Screen"});
}

// A page with work in hand taken off the screen by no doing of its own
// stays alive and connected, held for the page it stood on, and comes back
// when that page (or the one the leaving pages hand it to) is on top again.
void tst_PageStack::aBusyPageIsHeldForItsPlace()
{
    QFETCH(Takeaway, takeaway);
    QFETCH(bool, popup);
    QFETCH(bool, working);
    QFETCH(QStringList, meanwhile);
    QFETCH(QStringList, onReturn);
    stack()->showMainScreen();
    stack()->push(new Screen);
    QPointer<Busy> busy = new Busy(popup);
    busy->working = working;
    stack()->push(busy);
    QObject receiver;
    int calls = 0;
    connect(busy, &QObject::objectNameChanged, &receiver, [&calls] { ++calls; });

    if (takeaway == Takeaway::Fire) {
        SystemState::instance()->setFireActive(true);
        stack()->showMainScreen();
    } else if (takeaway == Takeaway::HomeKey) {
        stack()->showMainScreen();
    } else if (takeaway == Takeaway::SameKindOver) {
        stack()->push(new Busy(true));
    } else {
        stack()->push(new Popup);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(stack()->pageNames(), meanwhile);
    const bool kept = working && takeaway != Takeaway::HomeKey && takeaway != Takeaway::SameKindOver;
    QCOMPARE(busy.isNull(), !kept);
    if (busy) {
        busy->setObjectName(QStringLiteral("still connected"));
        QCOMPARE(calls, 1);
    }

    if (takeaway == Takeaway::Fire) {
        SystemState::instance()->setFireActive(false);
        stack()->showMainScreen();
    } else if (takeaway == Takeaway::PopupOver || takeaway == Takeaway::SameKindOver) {
        QVERIFY(stack()->pop());
    }
    QCOMPARE(stack()->pageNames(), onReturn);
    QCOMPARE(stack()->heldCount(), 0);
    if (busy) {
        QVERIFY(stack()->isTop(busy));
        QVERIFY(busy->isVisibleTo(stack()));
    }
}

void tst_PageStack::aBusyPageLeavesByItsOwnHandOnly_data()
{
    QTest::addColumn<bool>("underFire");
    QTest::addColumn<bool>("byClear");

    QTest::newRow("removes itself") << false << false;
    QTest::newRow("removes itself while held") << true << false;
    QTest::newRow("shutdown") << false << true;
    QTest::newRow("shutdown while held") << true << true;
}

// Its own removal, or the stack's clearing at shutdown, deletes a busy
// page, held or not, and it never comes back.
void tst_PageStack::aBusyPageLeavesByItsOwnHandOnly()
{
    QFETCH(bool, underFire);
    QFETCH(bool, byClear);
    stack()->showMainScreen();
    QPointer<Busy> busy = new Busy(true);
    stack()->push(busy);
    if (underFire) {
        SystemState::instance()->setFireActive(true);
        stack()->showMainScreen();
        QVERIFY(stack()->isHeld(busy));
    }
    if (byClear)
        stack()->clear();
    else
        QVERIFY(stack()->remove(busy));
    QCOMPARE(stack()->heldCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(busy.isNull());
    SystemState::instance()->setFireActive(false);
    stack()->showMainScreen();
    QVERIFY(!stack()->containsPage(QStringLiteral("Busy")));
}

// What a held busy page asks for (a wait popup, a result) waits for it and
// comes over it once it is back; it never comes over the fire screen.
void tst_PageStack::aHeldBusyPageKeepsWhatItAsksFor()
{
    stack()->showMainScreen();
    auto *screen = new Screen;
    stack()->push(screen);
    auto *busy = new Busy(false);
    stack()->push(busy);
    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageUnder(busy), stack()->findChild<AUK_30002 *>());

    auto *result = new Popup;
    stack()->pushFor(busy, result);
    QVERIFY(stack()->isFireScreenOnTop());
    QCOMPARE(stack()->heldCount(), 2);
    QCOMPARE(stack()->pageUnder(result), busy);

    SystemState::instance()->setFireActive(false);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "Busy", "Popup"}));
    QVERIFY(stack()->isTop(result));
    QCOMPARE(stack()->heldCount(), 0);
}

void tst_PageStack::theAskingPageIsTheOneAPopupStandsOn_data()
{
    QTest::addColumn<bool>("overHome");
    QTest::addColumn<bool>("popupOnTop");
    QTest::addColumn<QString>("asking");

    QTest::newRow("a screen") << false << false << QStringLiteral("Asker");
    QTest::newRow("a popup over a screen") << false << true << QStringLiteral("Asker");
    QTest::newRow("the home screen") << true << false << QStringLiteral("AUK_30002");
    QTest::newRow("a popup over the home screen") << true << true << QStringLiteral("AUK_30002");
}

// The page named as the owner of an answer asked for now: the screen the
// operator works on, never a popup, which goes once it has asked.
void tst_PageStack::theAskingPageIsTheOneAPopupStandsOn()
{
    QFETCH(bool, overHome);
    QFETCH(bool, popupOnTop);
    QFETCH(QString, asking);
    stack()->showMainScreen();
    if (!overHome)
        stack()->push(new Asker);
    if (popupOnTop)
        stack()->push(new Popup);
    QCOMPARE(PageStack::pageName(stack()->askingPage()), asking);
}

// Over the base page alone nobody asks: the answer is for the home screen.
void tst_PageStack::theBasePageAsksForTheHomeScreen()
{
    QCOMPARE(stack()->askingPage(), nullptr);
    stack()->push(new Popup);
    QCOMPARE(stack()->askingPage(), nullptr);
}

// A page that comes of itself goes over whatever is on top, but waits
// under the fire screen, and under a popup standing on it, for the home
// screen the fire's end brings.
void tst_PageStack::anUnaskedPageNeverComesInFrontOfTheFireScreen()
{
    stack()->showMainScreen();
    stack()->push(new Screen);
    auto *first = new Popup;
    QVERIFY(stack()->pushBehindFire(first));
    QVERIFY(stack()->isTop(first));

    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen();
    stack()->push(new Popup);
    auto *second = new Popup;
    QVERIFY(stack()->pushBehindFire(second));
    QVERIFY(!stack()->holds(second));
    QVERIFY(stack()->isHeld(second));
    QVERIFY(stack()->keeps(second));

    SystemState::instance()->setFireActive(false);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "Popup"}));
    QVERIFY(stack()->isTop(second));
}

enum class TopChange { None, ScreenPushed, PopupPushed, PagePopped, FireScreen, OwnPopup };
Q_DECLARE_METATYPE(TopChange)

void tst_PageStack::touchEndsWhenTheTopChanges_data()
{
    QTest::addColumn<TopChange>("change");
    QTest::addColumn<int>("clicks");
    QTest::newRow("the page stays on top") << TopChange::None << 1;
    QTest::newRow("a screen pushed over it") << TopChange::ScreenPushed << 0;
    QTest::newRow("a popup pushed over it") << TopChange::PopupPushed << 0;
    QTest::newRow("the page popped") << TopChange::PagePopped << 0;
    QTest::newRow("a fire screen over it") << TopChange::FireScreen << 0;
    // What the press itself brings on top is its own doing.
    QTest::newRow("its own press brings a popup") << TopChange::OwnPopup << 1;
}

// A touch belongs to the page on top when it began: pressed there and let
// go once another page is on top, its button comes up at once and clicks
// nothing; the next touch acts as ever. The changes come from outside the
// touch's events, as a fire or a controller's answer comes in an event of
// its own, except the popup its own press asks for.
void tst_PageStack::touchEndsWhenTheTopChanges()
{
    QFETCH(TopChange, change);
    QFETCH(int, clicks);
    stack()->showMainScreen();
    auto *page = new Touched;
    stack()->push(page);
    showStack();
    QPushButton *button = page->button;
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint centre = button->rect().center();
    QMetaObject::Connection ownPopup;
    if (change == TopChange::OwnPopup)
        ownPopup = connect(button, &QPushButton::pressed, this, [this] { stack()->push(new Popup); });

    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    disconnect(ownPopup);
    QVERIFY(button->isDown());
    switch (change) {
    case TopChange::None:
        break;
    case TopChange::OwnPopup:
        QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "Touched", "Popup"}));
        break;
    case TopChange::ScreenPushed:
        stack()->push(new Screen);
        break;
    case TopChange::PopupPushed:
        stack()->push(new Popup);
        break;
    case TopChange::PagePopped:
        QVERIFY(stack()->pop());
        break;
    case TopChange::FireScreen:
        SystemState::instance()->setFireActive(true);
        stack()->showMainScreen();
        break;
    }
    QCOMPARE(button->isDown(), clicks == 1);
    QTest::mouseMove(button, centre + QPoint(5, 0));
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    QCOMPARE(clicked.count(), clicks);

    if (change == TopChange::PagePopped || change == TopChange::FireScreen)
        return;
    if (change != TopChange::None)
        QVERIFY(stack()->pop());
    QVERIFY(stack()->isTop(page));
    QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    QCOMPARE(clicked.count(), clicks + 1);
}

// A tap on a list row whose selection, made as the finger goes down, brings
// a popup (as a device check puts up its wait popup): the popup is the tap's
// own doing, and the release still tells the list's click.
void tst_PageStack::aListTapKeepsThePopupItsSelectionBrings()
{
    stack()->showMainScreen();
    auto *page = new Listed;
    stack()->push(page);
    showStack();
    QListView *list = page->list;
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, page, [this] { stack()->push(new Popup); });
    QSignalSpy clicked(list, &QListView::clicked);
    const QModelIndex second = page->rows.index(1, 0);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "Listed", "Popup"}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.constFirst().constFirst().toModelIndex(), second);
}

void tst_PageStack::aFlickedListClicksOnlyWhileItsPageStaysOnTop_data()
{
    QTest::addColumn<TopChange>("change");
    QTest::addColumn<int>("clicks");
    QTest::newRow("the page stays on top") << TopChange::None << 1;
    QTest::newRow("a fire screen over it") << TopChange::FireScreen << 0;
    QTest::newRow("a popup pushed over it") << TopChange::PopupPushed << 0;
}

// A finger-scrolled list clicks a tapped row a moment after the finger
// lifts: a page that comes on top in that moment (a fire screen) takes the
// tap, and no row under it is clicked; the next tap on the list acts as ever.
void tst_PageStack::aFlickedListClicksOnlyWhileItsPageStaysOnTop()
{
    QFETCH(TopChange, change);
    QFETCH(int, clicks);
    FakeClock clock;
    stack()->showMainScreen();
    auto *home = stack()->findChild<AUK_30002 *>();
    QVERIFY(home);
    QListView *list = home->list;
    Flicker flicker;
    flicker.attachTo(list);
    showStack();
    QSignalSpy clicked(list, &QListView::clicked);
    const QPoint second = list->visualRect(home->rows.index(1, 0)).center();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    if (change == TopChange::FireScreen) {
        SystemState::instance()->setFireActive(true);
        stack()->showMainScreen();
        QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "AUK_30086"}));
    } else if (change == TopChange::PopupPushed) {
        stack()->push(new Popup);
    }
    clock.advance(100);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicked.count(), clicks);

    // A tap begun on the page on top is clicked as ever.
    if (change != TopChange::None)
        QVERIFY(stack()->pop());
    QVERIFY(stack()->isTop(home));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    clock.advance(100);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicked.count(), clicks + 1);
}

// The engine's own application: every touch passes its touch guard.
int main(int argc, char *argv[])
{
    QVemoApplication application(argc, argv);
    tst_PageStack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagestack.moc"
