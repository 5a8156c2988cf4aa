/*
 * Checks AUK_30003 in one process, over a fake link and clock: which buttons it shows for a user
 * level and site, where they sit, which screen a press opens and what the day/night button sends.
 * The inputs come from bucket values set through ScriptedSite and from the TeskGlobalConfig and
 * Security singletons, which outlive a single test, so init() sets them to known values each time.
 * A test sets site and configuration first and constructs the menu afterwards, because the set of
 * entries is fixed at construction.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "IconGrid.h"
#include "LinkedScreens.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/control/AUK_30003.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

#include <QLabel>
#include <QtTest>

namespace {

constexpr int EngineBucket = 0;
constexpr int StatusCountsBucket = 5;
constexpr int GlobalBucket = 41;
constexpr quint8 SomeUser = 5;
constexpr quint8 NoUser = 255;
// The bit in the restriction mask that takes away customTasks: with it, level 10 drops from four
// entries to three.
constexpr int CustomTasksRestriction = 64;

void logOn(int userLevel)
{
    // Levels 0 and 1 count as nobody logged on and go with user 255; from level 2 up user 5 is
    // reported. The logOn(1) in cleanup() is therefore a log-off.
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

// The site as the sync pages leave it: the address template, the day mode
// and whether the panel lets the day mode change at all.
void setSite(int templateId, bool dayMode, bool dayModeDisabled)
{
    ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("tmplateID"), QString::number(templateId));
    ScriptedSite::setValueAndNotify(EngineBucket, QLatin1String(BucketKeys::daymode),
                                    dayMode ? QStringLiteral("1") : QStringLiteral("0"));
    ScriptedSite::setValueAndNotify(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::dayDisbld),
                                    dayModeDisabled ? QStringLiteral("1") : QStringLiteral("0"));
}

// The operator-action inputs the day and night requests pulse, on this
// panel's front-panel bus.
void addDayNightInputs()
{
    constexpr quint8 InputChannelKind = 5;
    constexpr quint8 BusAddress = 1;
    constexpr quint8 OperatorActions = 1;
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // The configuration and the channel built below are given the same kind and bus address, so
    // that both describe one channel.
    config->setPanelNumber(0);
    config->setInputPointChannel(InputChannelKind);
    config->setRbusAddress(BusAddress);
    PointCoreConfiguration *core = PointCoreConfiguration::instance();
    const ChannelAddress channel(InputChannelKind, BusAddress, OperatorActions);
    // Input 4 is pulsed to ask for day and input 5 to ask for night; the commands expected in
    // dayNightAsksForTheOtherMode_data() end in 04 and 05 accordingly.
    const QList<quint8> inputs{4, 5};
    core->addChannel(0, channel, inputs.size());
    for (const quint8 input : inputs)
        core->addPoint(0, channel, PointAddressKey(input, 1, 200, 0x02, 0, input));
}

void setConfiguration(bool restricted, bool keySafe)
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Writes the whole mask, so passing false clears every other restriction bit as well.
    config->setRestrictionMask(restricted ? CustomTasksRestriction : 0);
    config->setKeySafeEnabled(keySafe);
}

AUK_90002 *buttonOf(const QWidget *menu, const QString &name)
{
    // The search goes through all descendants and also finds hidden buttons, which the key depot
    // test relies on. The result is null when no button has that name.
    return menu->findChild<AUK_90002 *>(name);
}

QString topPage()
{
    // last() needs a list that is not empty; the page pushed by init() sees to that.
    return PageStack::instance()->pageNames().last();
}

} // namespace

// The tasks menu: which entries each user sees and where, the screens they
// open, the day/night request, and the road to the menu from the home
// screen.
class tst_TasksMenu : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    FakeEthernetLink m_link;
    // Made in initTestCase() and released in cleanupTestCase(), so it outlasts the pages of the
    // individual tests.
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once, but init() and cleanup() around each
    // test function and each of its data rows, so every row starts on a fresh page stack.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entriesByUser_data();
    void entriesByUser();
    void entriesOpenTheirScreens_data();
    void entriesOpenTheirScreens();
    void keyDepotWithoutTheKeySafeNeverReacts();
    void dayNightAsksForTheOtherMode_data();
    void dayNightAsksForTheOtherMode();
    void homeScreenOpensTheMenu_data();
    void homeScreenOpensTheMenu();
    void englishTextsAndScreenshots();
};

void tst_TasksMenu::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_TasksMenu::init()
{
    // The state every test starts from: template 0, day mode that may be changed, no restriction,
    // no key safe and an engineer of level 11. Tests change only what they need to differ.
    ScriptedSite::reset();
    setSite(0, true, false);
    setConfiguration(false, false);
    logOn(11);
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    // This page stays at the bottom of the stack, so a menu pushed by a test never stands alone;
    // entriesOpenTheirScreens() skips it with mid(1).
    QVERIFY(stack->push(new AUK_90001A));
}

void tst_TasksMenu::cleanup()
{
    logOn(1);
    PageStack::destroyInstance();
    // Objects released with deleteLater() wait for a DeferredDelete event. Delivering those events
    // here makes sure that such objects are gone before the next init() builds a new stack.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_TasksMenu::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    m_artwork.reset();
}

void tst_TasksMenu::entriesByUser_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<int>("templateId");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("keySafe");
    QTest::addColumn<bool>("dayModeDisabled");
    // Visible buttons as name@x,y, row by row from the left. Columns start at 22, 160 and 298,
    // which is 138 apart. Two rows lie at 84 and 224, and a single row at 154, halfway between
    // them.
    QTest::addColumn<QString>("places");
    // Up to three buttons make one row in the middle; four a 2 x 2 grid;
    // five and six two rows of three.
    const QString row = QStringLiteral("panelTest@22,154 dayNightPopup@160,154");
    QTest::newRow("nobody") << 0 << 0 << false << false << false << row;
    QTest::newRow("level 1, template 1") << 1 << 1 << false << false << false << row;
    // The key safe is on, yet keyDepot stays away: the operator rows 6 and 10 show that the key
    // safe alone does not bring it.
    QTest::newRow("operator 6") << 6 << 0 << false << true << false << row;
    // Template 1 gives disable to lower levels: 6 and 2 have it here, whereas with template 0
    // level 6 goes without and level 7 has it.
    QTest::newRow("operator 6, template 1")
        << 6 << 1 << false << false << false << row + QStringLiteral(" disable@298,154");
    QTest::newRow("operator 2, template 1")
        << 2 << 1 << false << false << false << row + QStringLiteral(" disable@298,154");
    QTest::newRow("operator 7") << 7 << 0 << false << false << false << row + QStringLiteral(" disable@298,154");
    // Four entries leave the third column empty: the third one wraps to 22,224 instead of taking
    // 298,84.
    QTest::newRow("operator 10")
        << 10 << 0 << false << true << false
        << "panelTest@22,84 customTasks@160,84 dayNightPopup@22,224 disable@160,224";
    QTest::newRow("operator 10, restriction 64")
        << 10 << 0 << true << false << false << row + QStringLiteral(" disable@298,154");
    // A lone button keeps the first column at x 22; it is not centred.
    QTest::newRow("operator 6, day mode disabled") << 6 << 0 << false << false << true << "panelTest@22,154";
    QTest::newRow("engineer 11, key safe off")
        << 11 << 0 << false << false << false
        << "panelTest@22,84 forceIO@160,84 customTasks@298,84 dayNightPopup@22,224 disable@160,224";
    QTest::newRow("engineer 11, key safe on")
        << 11 << 0 << false << true << false
        << "panelTest@22,84 forceIO@160,84 customTasks@298,84 dayNightPopup@22,224 disable@160,224 "
           "keyDepot@298,224";
    // Entries close up when one is missing: without dayNightPopup, disable moves from 160,224 to
    // 22,224 and keyDepot from 298,224 to 160,224.
    QTest::newRow("engineer 14, key safe on, day mode disabled")
        << 14 << 1 << false << true << true
        << "panelTest@22,84 forceIO@160,84 customTasks@298,84 disable@22,224 keyDepot@160,224";
    QTest::newRow("engineer 11, restriction 64, key safe on")
        << 11 << 0 << true << true << false
        << "panelTest@22,84 forceIO@160,84 dayNightPopup@298,84 disable@22,224 keyDepot@160,224";
}

void tst_TasksMenu::entriesByUser()
{
    QFETCH(int, userLevel);
    QFETCH(int, templateId);
    QFETCH(bool, restricted);
    QFETCH(bool, keySafe);
    QFETCH(bool, dayModeDisabled);
    QFETCH(QString, places);
    setSite(templateId, true, dayModeDisabled);
    setConfiguration(restricted, keySafe);
    // The level passed in decides the entries, not the one held by Security: init() has logged on
    // level 11, and the "nobody" row still expects just two buttons.
    AUK_30003 menu(userLevel);
    QCOMPARE(iconPlaces(&menu), places);
    QCOMPARE(menu.objectName(), QStringLiteral("AUK_30003"));
    QCOMPARE(menu.size(), QSize(640, 480));
    // This test loads no translation, so the title is the bare key.
    QCOMPARE(menu.title(), QStringLiteral("_TASKS_HDR"));
    QVERIFY(!menu.iconBlueFlavour().isNull());
    QVERIFY(!menu.iconYellowFlavour().isNull());
    QVERIFY(!menu.iconRedFlavour().isNull());
    // The set is decided once: a later change of the site leaves it.
    setSite(templateId, true, !dayModeDisabled);
    // For "operator 6", day mode has just become disabled. A menu built now would show panelTest
    // alone, but this one keeps dayNightPopup too.
    QCOMPARE(iconPlaces(&menu), places);
}

// dayNightPopup has no row because it sends a request instead of opening a screen;
// dayNightAsksForTheOtherMode() covers it.
void tst_TasksMenu::entriesOpenTheirScreens_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    QTest::newRow("panel test") << "panelTest"
                                << "AUK_40003";
    QTest::newRow("force") << "forceIO"
                           << "AUK_30004";
    QTest::newRow("custom tasks") << "customTasks"
                                  << "AUK_30008";
    QTest::newRow("disable") << "disable"
                             << "AUK_30009";
    QTest::newRow("key depot") << "keyDepot"
                               << "AUK_30097";
}

// Each entry, pressed as a user does, puts its screen over the menu, which
// shows again when that screen goes.
void tst_TasksMenu::entriesOpenTheirScreens()
{
    QFETCH(QString, button);
    QFETCH(QString, opened);
    // With the key safe on, nothing restricted and level 14, the button of every row is on show.
    setConfiguration(false, true);
    auto *menu = new AUK_30003(14);
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(menu));
    AUK_90002 *pressed = buttonOf(menu, button);
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Comparing the whole stack above the bottom page proves that the screen was put over the menu
    // and did not replace it.
    QCOMPARE(stack->pageNames().mid(1), (QStringList{QStringLiteral("AUK_30003"), opened}));
    if (opened == QLatin1String("AUK_40003")) {
        // Started: its display test is under way.
        const auto *status = stack->findChild<QLabel *>(QStringLiteral("testDisplayStatus"));
        QVERIFY(status);
        QCOMPARE(status->text(), QStringLiteral("_IN_PROGRESS_POPUPSTATUS"));
        // The screen is left open with its display test running; cleanup() takes it away with the
        // stack.
        return;
    }
    stack->pop(1);
    QCOMPARE(topPage(), QStringLiteral("AUK_30003"));
}

// Shown or not, a key depot button without the key safe opens nothing.
void tst_TasksMenu::keyDepotWithoutTheKeySafeNeverReacts()
{
    // The key safe is off here, as init() left it.
    auto *menu = new AUK_30003(11);
    QVERIFY(PageStack::instance()->push(menu));
    AUK_90002 *keyDepot = buttonOf(menu, QStringLiteral("keyDepot"));
    QVERIFY(keyDepot && !keyDepot->isVisibleTo(menu));
    // A click on a hidden button would prove nothing. Showing it by force lets the press arrive,
    // so the test covers the reaction to a press and not just the visibility.
    keyDepot->show();
    QTest::mouseClick(keyDepot, Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30003"));
}

void tst_TasksMenu::dayNightAsksForTheOtherMode_data()
{
    QTest::addColumn<bool>("dayMode");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("offeredAfter");
    QTest::addColumn<QString>("iconAfter");
    // Text and icon name the mode that the next press would ask for, not the current one: in day
    // mode the button offers night, and once night is requested it offers day.
    QTest::newRow("day: asks for night") << true << "_NIGHT_MODE_ICONBTN"
                                         << "37: 01 85 01 05"
                                         << "_DAY_MODE_ICONBTN"
                                         << "AUK_80308_day_mode_lrg_white.png";
    QTest::newRow("night: asks for day") << false << "_DAY_MODE_ICONBTN"
                                         << "37: 01 84 01 04"
                                         << "_NIGHT_MODE_ICONBTN"
                                         << "AUK_80309_night_mode_lrg_white.png";
}

// The request goes at once and the button turns at once; a panel that does
// not act leaves the button as requested.
void tst_TasksMenu::dayNightAsksForTheOtherMode()
{
    QFETCH(bool, dayMode);
    QFETCH(QString, offered);
    QFETCH(QString, sent);
    QFETCH(QString, offeredAfter);
    QFETCH(QString, iconAfter);
    // The mode and the inputs have to be in place before the menu is built and pressed.
    setSite(0, dayMode, false);
    addDayNightInputs();
    auto *menu = new AUK_30003(6);
    QVERIFY(PageStack::instance()->push(menu));
    AUK_90002 *dayNight = buttonOf(menu, QStringLiteral("dayNightPopup"));
    QCOMPARE(dayNight->text(), offered);
    // The spy starts after the menu is up, so the single payload expected below can only come from
    // the press or what follows it.
    QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
    QTest::mouseClick(dayNight, Qt::LeftButton);
    const QByteArrayList payloads = lkSpeakSent(packets);
    QCOMPARE(payloads.size(), 1);
    QCOMPARE(lkSpeakCommand(payloads.first()), sent);
    QCOMPARE(dayNight->text(), offeredAfter);
    // QPixmap has no equality operator, hence the comparison as images. The icon path is relative
    // and so depends on the working directory.
    QCOMPARE(dayNight->icon().toImage(), QPixmap(QStringLiteral("../resources/icons/") + iconAfter).toImage());
    QCOMPARE(topPage(), QStringLiteral("AUK_30003"));
    // The daymode value in the bucket never changes, as a panel that ignores the request would
    // leave it. A minute of fake time then shows that no timer turns the button back.
    m_clock.advance(60000);
    QCoreApplication::processEvents();
    QCOMPARE(dayNight->text(), offeredAfter);
}

void tst_TasksMenu::homeScreenOpensTheMenu_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("places");
    QTest::newRow("operator") << 6 << "panelTest@22,154 dayNightPopup@160,154";
    QTest::newRow("engineer") << 11
                              << "panelTest@22,84 forceIO@160,84 customTasks@298,84 dayNightPopup@22,224 "
                                 "disable@160,224";
}

// The home screen's tasks button opens the menu for the user logged on.
void tst_TasksMenu::homeScreenOpensTheMenu()
{
    QFETCH(int, userLevel);
    QFETCH(QString, places);
    logOn(userLevel);
    // The home screen is given the access level that Security holds, so the log-on must come
    // before this line.
    auto *home = new AUK_30002(int(Security::instance()->accessLevel()), userLevel);
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(home));
    AUK_90002 *tasks = buttonOf(home, QStringLiteral("panelTest_TasksButton"));
    QVERIFY(tasks && tasks->isVisible() && tasks->isEnabled());
    QTest::mouseClick(tasks, Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30003"));
    // The press created the menu, so the test has no pointer to it and looks it up by type.
    // Exactly one also means that a single press did not open two.
    const QList<AUK_30003 *> menus = stack->findChildren<AUK_30003 *>();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(iconPlaces(menus.first()), places);
}

void tst_TasksMenu::englishTextsAndScreenshots()
{
    // English is loaded for this test alone; the others compare bare keys such as _TASKS_HDR.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    setConfiguration(false, true);
    // A check that fails in here returns from the lambda only: the failure is recorded, and the
    // test goes on with the next menu.
    const auto shoot = [this](QWidget *page, const QString &name) {
        m_clock.advance(1);
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
    };
    logOn(6);
    auto *operatorMenu = new AUK_30003(6);
    QVERIFY(PageStack::instance()->push(operatorMenu));
    QCOMPARE(operatorMenu->title(), QStringLiteral("Tasks"));
    QCOMPARE(buttonOf(operatorMenu, QStringLiteral("panelTest"))->text(), QStringLiteral("Panel test"));
    // The button offers night because init() set the site to day mode.
    QCOMPARE(buttonOf(operatorMenu, QStringLiteral("dayNightPopup"))->text(), QStringLiteral("Night mode"));
    shoot(operatorMenu, QStringLiteral("AUK_30003_operator"));

    logOn(14);
    auto *engineerMenu = new AUK_30003(14);
    QVERIFY(PageStack::instance()->push(engineerMenu));
    QStringList texts;
    for (const AUK_90002 *button : visibleIconButtons(engineerMenu))
        texts << button->text();
    // All six entries in menu order, which needs level 14 together with the key safe switched on
    // above.
    QCOMPARE(texts, (QStringList{"Panel test", "Force I/O", "Custom tasks", "Night mode", "Disable on / off",
                                 "Key depot"}));
    shoot(engineerMenu, QStringLiteral("AUK_30003_engineer"));
}

QTEST_MAIN(tst_TasksMenu)
#include "tst_tasksmenu.moc"
