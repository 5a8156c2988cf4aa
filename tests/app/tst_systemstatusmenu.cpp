/*
 * Checks the AUK_30015 menu by changing what it depends on and reading the result back from its
 * widgets. Values reach it from the scripted site, PanelCounters, WalkTestHandler and the fire
 * points map, mostly through the small helpers, while a fake link decides whether the panel counts
 * as connected. The link is brought up once for the run, and init() then puts counters, link
 * state, log-on and page stack into a known state for each test. Tests of layout and counts build
 * the menu as a local object; tests that click push it on the shared PageStack, which cleanup()
 * destroys.
 */
#include "../pointmodels/ScriptedSite.h"
#include "AccessLevelLogOn.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "IconGrid.h"
#include "LinkedScreens.h"
#include "NamedChild.h"
#include "WidgetShot.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30015.h"
#include "screens/status/AUK_30017.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30025.h"
#include "screens/status/AUK_30026.h"
#include "screens/status/AUK_30029.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90058.h"

#include <QTableWidget>
#include <QtTest>

namespace {

constexpr int StatusCountsBucket = 5;
constexpr int InformationTextsBucket = 18;
constexpr int GlobalBucket = 41;
constexpr int FirePointsMap = 32;
// Stands where a panel number would: the counts for the summary box and its information text are
// kept under 254 and not under a real panel.
constexpr quint8 SystemTotals = 254;
constexpr quint8 WalkTestActive = 1;

// The count is stored as text and announced, so a menu that is already open learns of the change
// too.
void setSystemCount(const char *key, int count)
{
    ScriptedSite::setValueAndNotify(StatusCountsBucket, BucketKeys::panelKey(SystemTotals, key),
                                    QString::number(count));
}

// The template decides what the fourth count shows: nodes in walk test with 0, points on test with
// 1.
void setTemplate(int templateId)
{
    ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("tmplateID"), QString::number(templateId));
}

// Points 1 to count of loop 1 of panel 1 in alarm, as the fire points map
// page leaves them.
void setFirePoints(int count)
{
    QList<int> points;
    for (int point = 1; point <= count; ++point)
        points << point;
    ScriptedSite::setLoopMap(FirePointsMap, 1, 1, points);
    // An open menu learns of the new map only through this call, so it has to come after the
    // points are stored.
    PointDataMapsConfiguration::instance()->notifyMapUpdated(FirePointsMap);
}

// Sends one summary for each node from 1 up, so the menu's count is of nodes: 2 gives 0002. nodes
// must stay below 255, as the quint8 counter would wrap to 0 and never pass it.
void startWalkTests(int nodes)
{
    for (quint8 node = 1; node <= nodes; ++node)
        WalkTestHandler::instance()->updateSummary(node, 255, WalkTestActive, 0, {}, QBitArray(), 0);
}

// The five counts of the summary box, top down, as the box prints them.
QString shownCounts(const AUK_30015 *menu)
{
    const auto *box = namedChild<AUK_90058>(menu, "summaryBox");
    const auto cell = [box](const char *table, int row) {
        const QTableWidgetItem *item = namedChild<QTableWidget>(box, table)->item(row, 1);
        // A cell without an item reads as "-", so a missing value shows as a difference in the
        // comparison and not as a crash.
        return item ? item->text() : QStringLiteral("-");
    };
    // The first count is in row 1 of the counters table, the other four in rows 0 to 3 of the
    // messages table. Joined, they read fire points, faults, isolations, walk test or points on
    // test, entered alarm.
    QStringList counts{cell("countersTableWidget", 1)};
    for (int row = 0; row < 4; ++row)
        counts << cell("messagesTableWidget", row);
    return counts.join(QLatin1Char(' '));
}

// Null when the menu has no child of that name, so a caller that clicks the result must ask for an
// entry the menu has at its levels.
AUK_90002 *buttonOf(const QWidget *menu, const QString &name)
{
    return menu->findChild<AUK_90002 *>(name);
}

// Searches everything below the stack by type and takes the last match as the uppermost. It gives
// null when there is none, so call it after the page has opened.
template <typename T> T *topOf()
{
    QList<T *> pages = PageStack::instance()->findChildren<T *>();
    return pages.isEmpty() ? nullptr : pages.last();
}

// The names run from the lowest page to the uppermost. The stack must not be empty, which the page
// pushed by init() sees to.
QString topPage()
{
    return PageStack::instance()->pageNames().last();
}

} // namespace

// The system status menu: its entries by access and user level, the
// counters of its summary box and what refreshes them, the screens its
// entries open, and the road to it from the home screen.
class tst_SystemStatusMenu : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // One link serves the whole run. Tests emit its signal themselves to report the connection as
    // up or down.
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entriesByLevels_data();
    void entriesByLevels();
    void summaryCounts_data();
    void summaryCounts();
    void countsFollowThePanel_data();
    void countsFollowThePanel();
    void informationTextFollowsBucket18();
    void entriesOpenTheirScreens_data();
    void entriesOpenTheirScreens();
    void summaryBoxOpensWithTheLevelsOfTheClick();
    void commissioningSetsUpItsScrollKeys();
    void homeScreenOpensTheMenu_data();
    void homeScreenOpensTheMenu();
    void englishTextsAndScreenshots();
};

void tst_SystemStatusMenu::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_SystemStatusMenu::init()
{
    ScriptedSite::reset();
    // The handler and the counters are singletons that outlive a test, so they are cleared by
    // hand; countsFollowThePanel relies on all five counts starting at 0000.
    WalkTestHandler::instance()->reset();
    PanelCounters *counters = PanelCounters::instance();
    counters->setFaults(0, SystemTotals);
    counters->setDisablements(0, SystemTotals);
    PointDataMapsConfiguration::instance()->addMapPage(FirePointsMap);
    // A row of summaryCounts may have left the link down. The queued events are handled before the
    // test goes on, so that it starts with the new state.
    emit m_link.updateEnetConnectedToPanel(true);
    settleQueuedEvents();
    logOnAtLevels(4, 11);
    PageStack *stack = PageStack::instance();
    // The menu measures 640 by 480, and the simulated clicks need a stack that is shown.
    stack->resize(640, 480);
    stack->show();
    // A plain page at the bottom, so that the menu is not the lowest one. entriesOpenTheirScreens
    // leaves it out of its comparison with mid(1).
    QVERIFY(stack->push(new AUK_90001A));
}

void tst_SystemStatusMenu::cleanup()
{
    // Falling to access level 1 takes away the pages that need a log-on while the stack still
    // exists; only then is the stack destroyed.
    logOnAtLevels(1, 1);
    PageStack::destroyInstance();
    // Carries out deletions put off with deleteLater, so that no page of this test still reacts to
    // signals of the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_SystemStatusMenu::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    m_artwork.reset();
}

// Access 1 gives the function entry alone and access 2 gives four entries; point and loop come
// only with access 3 and user level 11 together. Neither is enough by itself: access 2 with level
// 11 and access 3 with level 10 both stay at four, and access 1 with level 14 stays at one.
void tst_SystemStatusMenu::entriesByLevels_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("places");
    // Each place is name@x,y. Entries close up when others are missing: zone stands at 298,84
    // among six and at 160,84 among four. Columns are 138 apart and rows 140, and a single entry
    // sits at 154, halfway between the rows at 84 and 224.
    const QString four = QStringLiteral("functionButton@22,84 zoneButton@160,84 networkButton@22,224 "
                                        "commissionButton@160,224");
    const QString six = QStringLiteral("pointButton@22,84 functionButton@160,84 zoneButton@298,84 "
                                       "loopButton@22,224 networkButton@160,224 commissionButton@298,224");
    QTest::newRow("nobody") << 1 << 0 << "functionButton@22,154";
    QTest::newRow("nobody, engineer level") << 1 << 14 << "functionButton@22,154";
    QTest::newRow("key switch") << 2 << 1 << four;
    QTest::newRow("key switch, engineer level") << 2 << 11 << four;
    QTest::newRow("operator 10") << 3 << 10 << four;
    QTest::newRow("operator level 11 at access 3") << 3 << 11 << six;
    QTest::newRow("engineer 11") << 4 << 11 << six;
    QTest::newRow("engineer 14") << 4 << 14 << six;
}

void tst_SystemStatusMenu::entriesByLevels()
{
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(QString, places);
    // init() logged on at 4 and 11 for every row, so differing entries show that the menu goes by
    // its arguments and not by the log-on.
    AUK_30015 menu(accessLevel, userLevel);
    QCOMPARE(iconPlaces(&menu), places);
    const auto *box = namedChild<AUK_90058>(&menu, "summaryBox");
    // The menu is never shown here, so isVisible() would be false; isVisibleTo() asks whether the
    // box would appear along with it.
    QVERIFY(box->isVisibleTo(&menu));
    QCOMPARE(box->pos(), QPoint(429, 43));
    QCOMPARE(menu.objectName(), QStringLiteral("AUK_30015"));
    QCOMPARE(menu.size(), QSize(640, 480));
    QCOMPARE(menu.title(), QStringLiteral("_SYSTEM_STATUS_HDR"));
    QCOMPARE(box->title(), QStringLiteral("_SYSTEM_SUMMARY_INFOTITLE"));
    QVERIFY(!menu.iconBlueFlavour().isNull());
    QVERIFY(!menu.iconYellowFlavour().isNull());
    QVERIFY(!menu.iconRedFlavour().isNull());
    // Menus keep the page's default: a log-off below 3 takes them away.
    QCOMPARE(menu.requiredAccessLevel(), int(TESKEnumHolder::EN54_LOGGED_IN));
}

// The link affects only the first count and the template only the fourth. Walk test nodes (2) and
// points on test (5) are set in every row, so 0002 or 0005 tells which of them was picked.
void tst_SystemStatusMenu::summaryCounts_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("counts");
    // Fire points 3, faults 12, isolations 7, points on test 5, two nodes
    // in walk test, entered alarm 9.
    QTest::newRow("linked") << true << 0 << "0003 0012 0007 0002 0009";
    QTest::newRow("linked, template 1: points on test") << true << 1 << "0003 0012 0007 0005 0009";
    QTest::newRow("link down: no fire points") << false << 0 << "0000 0012 0007 0002 0009";
    QTest::newRow("link down, template 1") << false << 1 << "0000 0012 0007 0005 0009";
}

void tst_SystemStatusMenu::summaryCounts()
{
    QFETCH(bool, linked);
    QFETCH(int, templateId);
    QFETCH(QString, counts);
    setTemplate(templateId);
    setFirePoints(3);
    PanelCounters::instance()->setFaults(12, SystemTotals);
    PanelCounters::instance()->setDisablements(7, SystemTotals);
    setSystemCount(BucketKeys::pntsOnTst, 5);
    setSystemCount(BucketKeys::pnlEntrdAlrm, 9);
    startWalkTests(2);
    // The three fire points are stored before the link goes down, so the rows expecting 0000 do
    // not simply meet a map that was never filled.
    emit m_link.updateEnetConnectedToPanel(linked);
    settleQueuedEvents();
    // Built after all the sources are set, so this checks what the menu reads when it is made;
    // countsFollowThePanel covers later changes.
    AUK_30015 menu(4, 11);
    QCOMPARE(shownCounts(&menu), counts);
}

// change picks the branch in countsFollowThePanel, where a name that matches nothing falls through
// to entered alarm. Each row uses a different number, so a value that lands in the wrong place is
// easy to recognise.
void tst_SystemStatusMenu::countsFollowThePanel_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("counts");
    QTest::newRow("fire points map") << 0 << "map"
                                     << "0004 0000 0000 0000 0000";
    QTest::newRow("faults") << 0 << "faults"
                            << "0000 0006 0000 0000 0000";
    QTest::newRow("isolations") << 0 << "isolations"
                                << "0000 0000 0008 0000 0000";
    QTest::newRow("walk test") << 0 << "walk test"
                               << "0000 0000 0000 0003 0000";
    QTest::newRow("points on test, template 1") << 1 << "on test"
                                                << "0000 0000 0000 0011 0000";
    QTest::newRow("entered alarm") << 0 << "entered alarm"
                                   << "0000 0000 0000 0000 0021";
}

// Each source, changed while the menu is open, shows at once.
void tst_SystemStatusMenu::countsFollowThePanel()
{
    QFETCH(int, templateId);
    QFETCH(QString, change);
    QFETCH(QString, counts);
    setTemplate(templateId);
    AUK_30015 menu(4, 11);
    // The zeros are compared first, so that the one count changed below is known to come from the
    // change.
    QCOMPARE(shownCounts(&menu), QStringLiteral("0000 0000 0000 0000 0000"));
    if (change == QLatin1String("map"))
        setFirePoints(4);
    else if (change == QLatin1String("faults"))
        PanelCounters::instance()->setFaults(6, SystemTotals);
    else if (change == QLatin1String("isolations"))
        PanelCounters::instance()->setDisablements(8, SystemTotals);
    else if (change == QLatin1String("walk test"))
        startWalkTests(3);
    else if (change == QLatin1String("on test"))
        setSystemCount(BucketKeys::pntsOnTst, 11);
    else
        setSystemCount(BucketKeys::pnlEntrdAlrm, 21);
    // No events are handled between the change and this comparison, so the menu must have updated
    // itself within the call that changed the source.
    QCOMPARE(shownCounts(&menu), counts);
}

// The system's information text 0 in the language shown.
void tst_SystemStatusMenu::informationTextFollowsBucket18()
{
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    // The key is 254|message|language, for example 254|0|1 for text 0 in language 1.
    const auto key = [](int message, int lang) { return QStringLiteral("254|%1|%2").arg(message).arg(lang); };
    ScriptedSite::setValueAndNotify(InformationTextsBucket, key(0, language), QStringLiteral("Call the caretaker"));
    AUK_30015 menu(4, 11);
    const auto *box = namedChild<AUK_90058>(&menu, "summaryBox");
    QCOMPARE(box->text(), QStringLiteral("Call the caretaker"));
    // Each of these two keys differs from the shown one in a single part, the message or the
    // language. Both are announced, and the box must still keep its text.
    ScriptedSite::setValueAndNotify(InformationTextsBucket, key(1, language), QStringLiteral("Other message"));
    ScriptedSite::setValueAndNotify(InformationTextsBucket, key(0, language + 1), QStringLiteral("Other language"));
    QCOMPARE(box->text(), QStringLiteral("Call the caretaker"));
    ScriptedSite::setValueAndNotify(InformationTextsBucket, key(0, language), QStringLiteral("Site closed"));
    QCOMPARE(box->text(), QStringLiteral("Site closed"));
}

void tst_SystemStatusMenu::entriesOpenTheirScreens_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    QTest::newRow("point") << "pointButton"
                           << "AUK_30016";
    QTest::newRow("function") << "functionButton"
                              << "AUK_30017";
    QTest::newRow("zone") << "zoneButton"
                          << "AUK_30019";
    QTest::newRow("loop") << "loopButton"
                          << "AUK_30026";
    QTest::newRow("network") << "networkButton"
                             << "AUK_30029";
    QTest::newRow("commissioning") << "commissionButton"
                                   << "AUK_30031";
    QTest::newRow("summary box") << "summaryBox"
                                 << "AUK_30025";
}

// Each entry, pressed as a user does, puts its screen over the menu, with
// the levels the menu was built with; the menu shows again when it goes.
void tst_SystemStatusMenu::entriesOpenTheirScreens()
{
    QFETCH(QString, button);
    QFETCH(QString, opened);
    // Access 3 with level 12 is enough for all six entries, so every row finds its button.
    logOnAtLevels(3, 12);
    auto *menu = new AUK_30015(3, 12);
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(menu));
    // Looked up as BaseButton, because the summary box is among the rows and is not an AUK_90002
    // like the entries.
    auto *pressed = menu->findChild<BaseButton *>(button);
    // A click on a hidden or disabled button does nothing, so this points to the real cause before
    // the page names are compared.
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(stack->pageNames().mid(1), (QStringList{QStringLiteral("AUK_30015"), opened}));
    const QPair<int, int> menuLevels(3, 12);
    const Security *security = Security::instance();
    const QPair<int, int> levelsOfTheClick(int(security->accessLevel()), security->userLevel());
    // The menu was built with the levels that are logged on, so both pairs are 3 and 12 here; the
    // next test pulls them apart. AUK_30016 and AUK_30031 are checked by name only.
    if (opened == QLatin1String("AUK_30017"))
        QCOMPARE(qMakePair(topOf<AUK_30017>()->accessLevel(), topOf<AUK_30017>()->userLevel()), menuLevels);
    else if (opened == QLatin1String("AUK_30019"))
        QCOMPARE(qMakePair(topOf<AUK_30019>()->accessLevel(), topOf<AUK_30019>()->userLevel()), menuLevels);
    else if (opened == QLatin1String("AUK_30026"))
        QCOMPARE(qMakePair(topOf<AUK_30026>()->accessLevel(), topOf<AUK_30026>()->userLevel()), menuLevels);
    else if (opened == QLatin1String("AUK_30029"))
        QCOMPARE(qMakePair(topOf<AUK_30029>()->accessLevel(), topOf<AUK_30029>()->userLevel()), menuLevels);
    else if (opened == QLatin1String("AUK_30025"))
        QCOMPARE(qMakePair(topOf<AUK_30025>()->accessLevel(), topOf<AUK_30025>()->userLevel()), levelsOfTheClick);
    stack->pop(1);
    QCOMPARE(topPage(), QStringLiteral("AUK_30015"));
    // This is the very menu that was pushed, so opening an entry must cover it and not replace it.
    QVERIFY(menu->isVisible());
}

// Function and network keep the menu's levels; the summary takes those of
// the moment of the touch.
void tst_SystemStatusMenu::summaryBoxOpensWithTheLevelsOfTheClick()
{
    logOnAtLevels(3, 6);
    auto *menu = new AUK_30015(3, 6);
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(menu));
    // Changing the log-on while the menu is open makes the two sources differ: the summary must
    // open with 4 and 13, the network screen still with 3 and 6.
    logOnAtLevels(4, 13);
    QTest::mouseClick(namedChild<AUK_90058>(menu, "summaryBox"), Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30025"));
    QCOMPARE(qMakePair(topOf<AUK_30025>()->accessLevel(), topOf<AUK_30025>()->userLevel()), qMakePair(4, 13));
    // The summary has to go first, so that the menu is uppermost again for the second click.
    stack->pop(1);
    QTest::mouseClick(buttonOf(menu, QStringLiteral("networkButton")), Qt::LeftButton);
    QCOMPARE(qMakePair(topOf<AUK_30029>()->accessLevel(), topOf<AUK_30029>()->userLevel()), qMakePair(3, 6));
}

// The tasks screen is asked once to set up its scroll keys, and the menu
// goes on relaying the request while the screen lives.
void tst_SystemStatusMenu::commissioningSetsUpItsScrollKeys()
{
    auto *menu = new AUK_30015(4, 11);
    QVERIFY(PageStack::instance()->push(menu));
    // The menu raises this signal during the click, so the spy has to be in place before it.
    QSignalSpy asked(menu, &AUK_30015::updateScrollBarButtons);
    QTest::mouseClick(buttonOf(menu, QStringLiteral("commissionButton")), Qt::LeftButton);
    auto *tasks = topOf<AUK_30031>();
    QVERIFY(tasks);
    QCOMPARE(asked.count(), 1);
    // The tasks screen exists only after the click, so this spy misses the first request and
    // counts just the one emitted below.
    QSignalSpy relayed(tasks, &AUK_90001B::updateScrollBarButtons);
    emit menu->updateScrollBarButtons();
    QCOMPARE(relayed.count(), 1);
}

// The places match those in entriesByLevels_data. The operator's level 6 is below 11, so access 3
// gives four entries here.
void tst_SystemStatusMenu::homeScreenOpensTheMenu_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("places");
    QTest::newRow("nobody") << 1 << 0 << "functionButton@22,154";
    QTest::newRow("operator") << 3 << 6
                              << "functionButton@22,84 zoneButton@160,84 networkButton@22,224 "
                                 "commissionButton@160,224";
    QTest::newRow("engineer") << 4 << 11
                              << "pointButton@22,84 functionButton@160,84 zoneButton@298,84 "
                                 "loopButton@22,224 networkButton@160,224 commissionButton@298,224";
}

// The home screen's button opens the menu for the levels of the home
// screen, whoever is logged on.
void tst_SystemStatusMenu::homeScreenOpensTheMenu()
{
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(QString, places);
    logOnAtLevels(accessLevel, userLevel);
    auto *home = new AUK_30002(accessLevel, userLevel);
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(home));
    AUK_90002 *status = buttonOf(home, QStringLiteral("systemStatusButton"));
    QVERIFY(status && status->isVisible() && status->isEnabled());
    QTest::mouseClick(status, Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30015"));
    const auto *menu = topOf<AUK_30015>();
    QCOMPARE(iconPlaces(menu), places);
}

void tst_SystemStatusMenu::englishTextsAndScreenshots()
{
    // Stays alive to the end of the test, and both menus are built after it so that they get the
    // English texts.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    setFirePoints(2);
    PanelCounters::instance()->setFaults(3, SystemTotals);
    PanelCounters::instance()->setDisablements(1, SystemTotals);
    setSystemCount(BucketKeys::pnlEntrdAlrm, 14);
    // A failed QCOMPARE returns from this lambda only: the failure is recorded, but the test goes
    // on to the next menu.
    const auto shoot = [this](QWidget *page, const QString &name) {
        m_clock.advance(1);
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
    };
    logOnAtLevels(1, 0);
    auto *nobody = new AUK_30015(1, 0);
    QVERIFY(PageStack::instance()->push(nobody));
    QCOMPARE(nobody->title(), QStringLiteral("System status"));
    QCOMPARE(buttonOf(nobody, QStringLiteral("functionButton"))->text(), QStringLiteral("By function"));
    shoot(nobody, QStringLiteral("AUK_30015_access1"));

    logOnAtLevels(4, 14);
    auto *engineer = new AUK_30015(4, 14);
    QVERIFY(PageStack::instance()->push(engineer));
    QStringList texts;
    for (const AUK_90002 *button : visibleIconButtons(engineer))
        texts << button->text();
    QCOMPARE(texts, (QStringList{"By point", "By function", "By zone", "By loop", "By network", QString::fromUtf8("Commis\u00adsion")}));
    QCOMPARE(namedChild<AUK_90058>(engineer, "summaryBox")->title(), QStringLiteral("System summary"));
    shoot(engineer, QStringLiteral("AUK_30015_access4"));
}

QTEST_MAIN(tst_SystemStatusMenu)
#include "tst_systemstatusmenu.moc"
