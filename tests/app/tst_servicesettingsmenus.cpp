/*
 * Drives the three service and settings menus, AUK_30036, AUK_30037 and AUK_30049, by real mouse
 * clicks on the page stack and checks which entries they show, what those open and how a card
 * write runs. The tests feed the menus through the scripted store, the configuration, the fire
 * state and the logged-on level, then read back icon places, pane rows and page names. Card writes
 * go out to a recording reader service, and their answers come back as its signals, while a fake
 * clock moves the time-outs. init() puts a bare page at the bottom of a fresh stack, which is why
 * page lists are compared from index 1; cleanup() destroys the stack and whatever is queued for
 * deletion.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "IconGrid.h"
#include "KeypadTaps.h"
#include "LinkedScreens.h"
#include "MessageCapture.h"
#include "PopupKeys.h"
#include "RecordingService.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_RFIDinterface.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "link/SyncClient.h"
#include "screens/commissioning/AUK_30104.h"
#include "screens/control/AUK_30036.h"
#include "screens/control/AUK_30037.h"
#include "screens/control/AUK_30049.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40028.h"
#include "screens/popups/AUK_40038.h"
#include "screens/service/AUK_30052.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The store buckets the tests write: 5 holds the site's counts and battery state under panel keys,
// 41 the loop calibration and timekeeper entries, 42 the count of local tests.
constexpr int StatusCountsBucket = 5;
constexpr int GlobalBucket = 41;
constexpr int TestCountsBucket = 42;
constexpr quint8 SomeUser = 5;
constexpr quint8 NoUser = 255;
// Bits of two different masks: 2048 is bit 11 of the restriction mask, 0x8000 is bit 15 of the
// extended one. As int the latter is 32768, so the tests cast to quint16 before setting it.
constexpr int ServiceReportsRestriction = 2048;
constexpr int CardWritingRestriction = 0x8000;
// Title ids handed to setTitleById() on a bare page, to get the text that the opened screen's
// title must match.
constexpr int UpdatePanelTitle = 44;
constexpr int CalibrateLoopTitle = 4;

// Sets user and level in one call. Levels 0 and 1 mean nobody and go with id 255, higher ones with
// id 5: logOn(14) passes 5 and 14, logOn(1) passes 255 and 1.
void logOn(int userLevel)
{
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

// Writes one item of panel key 254, where the hub's pane finds its site figures, and sends the
// change notice, so that an open hub refreshes. Tests that need a silent change call
// ScriptedSite::setValue() instead.
void setSiteCount(const char *item, const QString &value)
{
    ScriptedSite::setValueAndNotify(StatusCountsBucket, BucketKeys::panelKey(254, item), value);
}

// Searches the whole child tree and finds hidden buttons too. The result is null when there is no
// such name or the child is not an AUK_90002, as with the hub's pane.
AUK_90002 *buttonOf(const QWidget *menu, const char *name)
{
    return menu->findChild<AUK_90002 *>(QLatin1String(name));
}

// Fetched afresh at each use, because cleanup() destroys the instance and a kept pointer would
// dangle in the next test.
PageStack *stack()
{
    return PageStack::instance();
}

// Needs at least one page, as last() must not be called on an empty list; the base page pushed by
// init() sees to that.
QString topPage()
{
    return stack()->pageNames().last();
}

// The counter rows of the hub's pane: "label=value", as shown.
QStringList paneRows(const QWidget *hub)
{
    const auto *pane = hub->findChild<AUK_90004 *>(QStringLiteral("systemReview"));
    QStringList rows;
    if (!pane)
        return rows;
    for (const QTableWidget *table : pane->findChildren<QTableWidget *>()) {
        // isVisibleTo() asks whether the table would show if the pane did, so this also works for
        // a hub that was never put on screen. The values are in column 1, hence the need for two
        // columns.
        if (!table->isVisibleTo(pane) || table->columnCount() < 2)
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *label = table->item(row, 0);
            const QTableWidgetItem *value = table->item(row, 1);
            // A row without a label is skipped, while a missing value still gives a row such as
            // "label=", so that a blank battery state can be compared.
            if (label && !label->text().isEmpty())
                rows << label->text() + QLatin1Char('=') + (value ? value->text() : QString());
        }
    }
    return rows;
}

// Whether the help key still reaches the key dispatch; the probe leaves
// the connection as it found it.
bool helpKeyConnected()
{
    DB_TESK_FP_Interface *frontPanel = DB_TESK_FP_Interface::instance();
    InputSignaller *input = InputSignaller::instance();
    // disconnect() returns true only if there was a connection to break, and that is the answer
    // wanted.
    const bool connected =
        QObject::disconnect(frontPanel, &DB_TESK_FP_Interface::helpPressed, input, &InputSignaller::helpPressed);
    // Reconnects only what was broken here. Connecting regardless would switch the help key back
    // on during a card write and spoil the next probe.
    if (connected)
        QObject::connect(frontPanel, &DB_TESK_FP_Interface::helpPressed, input, &InputSignaller::helpPressed);
    return connected;
}

// deleteLater() takes effect only when its event is handled, and a test function does not return
// to an event loop in between. This delivers those events for all objects at once, so pointers to
// closed pages are dead afterwards.
void releaseDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The service and settings hub, the settings menu and the service menu:
// who sees which entry and where, what each opens, the hub's counters, and
// writing a user's credentials to a card.
class tst_ServiceSettingsMenus : public QObject
{
    Q_OBJECT

private:
    // Time-outs run on this clock: advance() makes them fall due without waiting.
    FakeClock m_clock;
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;
    // Serves as svc.rfid: it records the calls made to the reader and sends the reader's signals.
    // The one object serves all tests, so init() clears its calls.
    std::unique_ptr<RecordingService> m_reader;

    // Helpers of the card tests, called in this order: open the menu, start or complete the keypad
    // entry, then let the reader answer.
    AUK_30049 *openServiceMenu();
    AUK_40001 *startCardWrite(AUK_30049 *menu);
    void writeCard(AUK_30049 *menu);
    bool readerAnswers(int result);

private slots:
    // Qt Test runs the first and last of these four once, and init() and cleanup() round each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hubEntriesByUser_data();
    void hubEntriesByUser();
    void settingsEntriesByLevels_data();
    void settingsEntriesByLevels();
    void serviceEntriesByConfiguration_data();
    void serviceEntriesByConfiguration();
    void entriesOpenTheirScreens_data();
    void entriesOpenTheirScreens();
    void settingsTakeTheLevelsAtTheTap();
    void dateAndTimeByTimekeeper_data();
    void dateAndTimeByTimekeeper();
    void hubCountersFollowTheStore_data();
    void hubCountersFollowTheStore();
    void hubFireCyclesFollowTheLink();
    void homeScreenOpensTheHub();

    void cardWriteReachesTheReader();
    void cardWriteResult_data();
    void cardWriteResult();
    void answerAfterCancelShowsNothing();
    void secondWriteAfterCancelIsIndependent();
    void otherPopupOnTopIsLeftAlone();
    void unshownPopupsAreReleased();
    void englishTextsAndScreenshots();
};

// If a check in here fails, Qt Test runs none of the test functions, so they can rely on the
// reader being served and the link being up.
void tst_ServiceSettingsMenus::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    m_reader = std::make_unique<RecordingService>(QStringLiteral("svc.rfid"));
    QVERIFY(m_reader->isServing());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_ServiceSettingsMenus::init()
{
    // Everything a test may have changed in the store, the restrictions and the fire state goes
    // back to its plain value before any page is built, since the menus take their entries from
    // it.
    ScriptedSite::reset();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setRestrictionMask(0);
    config->setRestrictionMaskExt(0);
    config->setPointSettingsLocked(false);
    SystemState::instance()->setFireActive(false);
    // Level 14 is the starting user; tests about other users log on again or pass the level to the
    // menu's constructor.
    logOn(14);
    m_reader->clear();
    // The hub is checked to be 640 by 480 too. The stack must be shown, or isVisible() would be
    // false for each button on it.
    stack()->resize(640, 480);
    stack()->show();
    // The base page stays at index 0: a test can pop its own pages and still leave one, and
    // pageNames().mid(1) gives just the pages it opened.
    QVERIFY(stack()->push(new AUK_90001A));
}

void tst_ServiceSettingsMenus::cleanup()
{
    logOn(1);
    // The stack goes before the deferred deletions are delivered, so that pages queued while it is
    // torn down are gone as well before the next test resets the store.
    PageStack::destroyInstance();
    releaseDeleted();
    SystemState::instance()->setFireActive(false);
}

void tst_ServiceSettingsMenus::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    m_reader.reset();
    m_artwork.reset();
}

// The menu is built here, so masks, store entries and fire state must be set before the call. The
// stack then holds the page; the pointer is good only until the menu is popped or removed.
AUK_30049 *tst_ServiceSettingsMenus::openServiceMenu()
{
    auto *menu = new AUK_30049;
    stack()->push(menu);
    return menu;
}

// Presses the card entry and returns the keypad popup that came up, or null if none is on top.
AUK_40001 *tst_ServiceSettingsMenus::startCardWrite(AUK_30049 *menu)
{
    QTest::mouseClick(buttonOf(menu, "addRfidCardButton"), Qt::LeftButton);
    // Several popups of this class may be children of the stack, since a closed one lives on until
    // its deferred deletion. Only the one on top belongs to this write.
    const QList<AUK_40001 *> popups = stack()->findChildren<AUK_40001 *>();
    for (AUK_40001 *popup : popups) {
        if (stack()->isTop(popup))
            return popup;
    }
    return nullptr;
}

// User 07, passcode 1234, and the write key.
void tst_ServiceSettingsMenus::writeCard(AUK_30049 *menu)
{
    // A failed check leaves only this helper, not the test that called it.
    AUK_40001 *entry = startCardWrite(menu);
    QVERIFY(entry);
    tapKeypadDigits(entry, QStringLiteral("071234"));
    pressLeftKey(entry);
}

// Sends the result as the reader's signal and waits until it has arrived in this process. False
// means that it could not be sent or did not arrive within the limit.
bool tst_ServiceSettingsMenus::readerAnswers(int result)
{
    // The spy must exist before the signal is sent, or an early arrival would be missed and the
    // wait would run to its end.
    QSignalSpy answered(DB_RFIDinterface::instance(), &DB_RFIDinterface::writeCredentialsResult);
    return m_reader->sendSignal(QStringLiteral("vemo.rfid"), QStringLiteral("writeCredentialsResult"), {result})
           && answered.wait(10000);
}

void tst_ServiceSettingsMenus::hubEntriesByUser_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("places");
    // Each place is "button@x,y". Up to three entries share one row at y 154, with x 22, 160 and
    // 298. With more there are two rows, at y 84 and 224, the upper one taking the larger half:
    // four entries give 2 + 2, five give 3 + 2.
    QTest::newRow("operator 3") << 3 << false << "showSettings@22,154";
    QTest::newRow("user 8") << 8 << false << "showSettings@22,154 showWalkTest@160,154";
    QTest::newRow("user 9") << 9 << false << "showSettings@22,154 showWalkTest@160,154 showServiceDevice@298,154";
    // A fire takes the service device entry away. Two entries remain, so the single row just ends
    // earlier.
    QTest::newRow("user 9 in a fire") << 9 << true << "showSettings@22,154 showWalkTest@160,154";
    QTest::newRow("user 10")
        << 10 << false
        << "showSettings@22,84 showWalkTest@160,84 showServiceDevice@22,224 showPanelInformation@160,224";
    QTest::newRow("engineer 11")
        << 11 << false
        << "showService@22,84 showSettings@160,84 showWalkTest@298,84 showServiceDevice@22,224 "
           "showPanelInformation@160,224";
    // Without the service device four entries are left, so the rows become 2 + 2 and the walk test
    // moves from 298,84 down to 22,224.
    QTest::newRow("engineer 14 in a fire")
        << 14 << true << "showService@22,84 showSettings@160,84 showWalkTest@22,224 showPanelInformation@160,224";
}

void tst_ServiceSettingsMenus::hubEntriesByUser()
{
    QFETCH(int, userLevel);
    QFETCH(bool, fire);
    QFETCH(QString, places);
    SystemState::instance()->setFireActive(fire);
    // The level comes from the row while init()'s user 14 stays logged on, so the entries must
    // follow the constructor's argument. The hub is not pushed, hence the isVisibleTo() below.
    AUK_30036 hub(userLevel);
    QCOMPARE(iconPlaces(&hub), places);
    QCOMPARE(hub.objectName(), QStringLiteral("AUK_30036"));
    QCOMPARE(hub.size(), QSize(640, 480));
    QCOMPARE(hub.title(), QStringLiteral("_SERVICE_SETTINGS_HDR"));
    QVERIFY(!hub.iconBlueFlavour().isNull() && !hub.iconYellowFlavour().isNull() && !hub.iconRedFlavour().isNull());
    const auto *pane = hub.findChild<AUK_90004 *>(QStringLiteral("systemReview"));
    QVERIFY(pane && pane->isVisibleTo(&hub) && pane->isEnabled());
    QCOMPARE(pane->pos(), QPoint(429, 43));
    // Decided once: the fire ending later changes nothing.
    SystemState::instance()->setFireActive(!fire);
    QCOMPARE(iconPlaces(&hub), places);
}

void tst_ServiceSettingsMenus::settingsEntriesByLevels_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("places");
    // The three outcomes. Entries fill the row from the left without gaps, so the printer entry
    // stands at x 22, 160 or 298 depending on how many come before it.
    const QString printer = QStringLiteral("printerSettingsButton@22,154");
    const QString dateAndPrinter = QStringLiteral("dateAndTimeSettings@22,154 printerSettingsButton@160,154");
    const QString all =
        QStringLiteral("dateAndTimeSettings@22,154 pointSettingsButton@160,154 printerSettingsButton@298,154");
    QTest::newRow("nobody") << 1 << 0 << false << false << printer;
    // User level 12 would be enough for all entries, but access level 2 is not: both levels must
    // be high enough.
    QTest::newRow("key switch, 12") << 2 << 12 << false << false << printer;
    // The rows stand on both sides of each limit: date and time appears between user levels 5 and
    // 6, point settings between 11 and 12.
    QTest::newRow("3, user 5") << 3 << 5 << false << false << printer;
    QTest::newRow("3, user 6") << 3 << 6 << false << false << dateAndPrinter;
    QTest::newRow("3, user 11") << 3 << 11 << false << false << dateAndPrinter;
    QTest::newRow("3, user 12") << 3 << 12 << false << false << all;
    QTest::newRow("4, user 14") << 4 << 14 << false << false << all;
    // Either the lock or a fire removes the point settings alone, even for the highest levels used
    // here.
    QTest::newRow("4, user 14, locked") << 4 << 14 << true << false << dateAndPrinter;
    QTest::newRow("4, user 14, fire") << 4 << 14 << false << true << dateAndPrinter;
}

void tst_ServiceSettingsMenus::settingsEntriesByLevels()
{
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(bool, locked);
    QFETCH(bool, fire);
    QFETCH(QString, places);
    TeskGlobalConfig::instance()->setPointSettingsLocked(locked);
    SystemState::instance()->setFireActive(fire);
    AUK_30037 menu(accessLevel, userLevel);
    QCOMPARE(iconPlaces(&menu), places);
    QCOMPARE(menu.title(), QStringLiteral("_SERVICE_SETTINGS_SETTINGS_HDR"));
    QVERIFY(!menu.iconBlueFlavour().isNull() && !menu.iconYellowFlavour().isNull() && !menu.iconRedFlavour().isNull());
    // The entries this panel does not offer exist, hidden.
    for (const char *hidden :
         {"pointOfContactButton", "displaySettingsButton", "userSettingsButton", "informationTextButton"}) {
        // buttonOf() finds hidden children, so the first half proves that the button exists.
        // isVisible() would prove nothing here, being false for all children of a menu that is not
        // shown.
        QVERIFY2(buttonOf(&menu, hidden) && !buttonOf(&menu, hidden)->isVisibleTo(&menu), hidden);
    }
}

void tst_ServiceSettingsMenus::serviceEntriesByConfiguration_data()
{
    QTest::addColumn<int>("restriction");
    QTest::addColumn<int>("restrictionExt");
    QTest::addColumn<bool>("en54Part13");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("places");
    // With six entries the rows are 3 + 3. The next rows take entries away one condition at a
    // time, and those that remain close up.
    QTest::newRow("everything")
        << 0 << 0 << true << false
        << "panelRestartButton@22,84 updatePanelButton@160,84 serviceReportsButton@298,84 addRfidCardButton@22,224 "
           "calibrateLoopButton@160,224 updateGuiButton@298,224";
    QTest::newRow("no loop calibration")
        << 0 << 0 << false << false
        << "panelRestartButton@22,84 updatePanelButton@160,84 serviceReportsButton@298,84 addRfidCardButton@22,224 "
           "updateGuiButton@160,224";
    QTest::newRow("fire: no engine update")
        << 0 << 0 << false << true
        << "panelRestartButton@22,84 updatePanelButton@160,84 serviceReportsButton@22,224 addRfidCardButton@160,224";
    // Bit 11 removes the reports entry and the fire the engine update; three entries remain and
    // fit the single row at y 154.
    QTest::newRow("service reports restricted")
        << ServiceReportsRestriction << 0 << false << true
        << "panelRestartButton@22,154 updatePanelButton@160,154 addRfidCardButton@298,154";
    QTest::newRow("card writing restricted") << ServiceReportsRestriction << CardWritingRestriction << false << true
                                             << "panelRestartButton@22,154 updatePanelButton@160,154";
    // The neighbouring bits 64 and 0x4000 must hide nothing: the places equal those of the fire
    // row without restrictions.
    QTest::newRow("other restriction bits")
        << 64 << 0x4000 << false << true
        << "panelRestartButton@22,84 updatePanelButton@160,84 serviceReportsButton@22,224 addRfidCardButton@160,224";
}

void tst_ServiceSettingsMenus::serviceEntriesByConfiguration()
{
    QFETCH(int, restriction);
    QFETCH(int, restrictionExt);
    QFETCH(bool, en54Part13);
    QFETCH(bool, fire);
    QFETCH(QString, places);
    // Masks, store entry and fire state are all in place before the menu is built below. The store
    // entry needs no change notice, as no page is open yet to hear it.
    TeskGlobalConfig::instance()->setRestrictionMask(quint16(restriction));
    TeskGlobalConfig::instance()->setRestrictionMaskExt(quint16(restrictionExt));
    ScriptedSite::setValue(GlobalBucket, QLatin1String(BucketKeys::en54part13Spt),
                           en54Part13 ? QStringLiteral("1") : QStringLiteral("0"));
    SystemState::instance()->setFireActive(fire);
    AUK_30049 menu;
    QCOMPARE(iconPlaces(&menu), places);
    QCOMPARE(menu.title(), QStringLiteral("_SERVICE_SETTINGS_SERVICE_HDR"));
    QVERIFY(!menu.iconBlueFlavour().isNull() && !menu.iconYellowFlavour().isNull() && !menu.iconRedFlavour().isNull());
}

void tst_ServiceSettingsMenus::entriesOpenTheirScreens_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("button");
    // The pages expected above the menu, lowest first. The size of the list is also the number of
    // pops that lead back to the menu.
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("hub: service") << "AUK_30036"
                                  << "showService" << QStringList{"AUK_30049"};
    QTest::newRow("hub: system review pane") << "AUK_30036"
                                             << "systemReview" << QStringList{"AUK_30066"};
    QTest::newRow("hub: panel information") << "AUK_30036"
                                            << "showPanelInformation" << QStringList{"AUK_30066"};
    QTest::newRow("hub: settings") << "AUK_30036"
                                   << "showSettings" << QStringList{"AUK_30037"};
    QTest::newRow("hub: walk test") << "AUK_30036"
                                    << "showWalkTest" << QStringList{"AUK_30061"};
    QTest::newRow("hub: service device") << "AUK_30036"
                                         << "showServiceDevice" << QStringList{"AUK_30054"};
    QTest::newRow("settings: date and time") << "AUK_30037"
                                             << "dateAndTimeSettings" << QStringList{"AUK_30046"};
    QTest::newRow("settings: point settings") << "AUK_30037"
                                              << "pointSettingsButton" << QStringList{"AUK_30041"};
    QTest::newRow("settings: printer") << "AUK_30037"
                                       << "printerSettingsButton" << QStringList{"AUK_30107"};
    QTest::newRow("service: restart") << "AUK_30049"
                                      << "panelRestartButton" << QStringList{"AUK_30051"};
    // The panel update waits for the panel's site list.
    QTest::newRow("service: panel update") << "AUK_30049"
                                           << "updatePanelButton" << QStringList{"AUK_30052", "AUK_40031"};
    QTest::newRow("service: reports") << "AUK_30049"
                                      << "serviceReportsButton" << QStringList{"AUK_30053"};
    QTest::newRow("service: card") << "AUK_30049"
                                   << "addRfidCardButton" << QStringList{"AUK_40001"};
    QTest::newRow("service: loop calibration") << "AUK_30049"
                                               << "calibrateLoopButton" << QStringList{"AUK_30104"};
    QTest::newRow("service: engine update") << "AUK_30049"
                                            << "updateGuiButton" << QStringList{"AUK_30091"};
}

// Each entry, pressed as a user does, puts its screen over the menu, which
// shows again when that screen goes.
void tst_ServiceSettingsMenus::entriesOpenTheirScreens()
{
    QFETCH(QString, menu);
    QFETCH(QString, button);
    QFETCH(QStringList, opened);
    // Without this entry the service menu has no calibrateLoopButton, and its row would fail at
    // the press.
    ScriptedSite::setValue(GlobalBucket, QLatin1String(BucketKeys::en54part13Spt), QStringLiteral("1"));
    logOn(14);
    AUK_90001A *page = nullptr;
    // The levels passed are high enough for each entry named in the data, given that init() has
    // cleared the restrictions, the lock and the fire.
    if (menu == QLatin1String("AUK_30036"))
        page = new AUK_30036(14);
    else if (menu == QLatin1String("AUK_30037"))
        page = new AUK_30037(4, 14);
    else
        page = new AUK_30049;
    QVERIFY(stack()->push(page));
    // Looked up as BaseButton, because the rows include the hub's pane, an AUK_90004, next to the
    // AUK_90002 buttons.
    auto *pressed = page->findChild<BaseButton *>(button);
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    // Set up before the press, since the panel update sends its request while its screen opens.
    QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
    QTest::mouseClick(pressed, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(stack()->pageNames().mid(1), QStringList{menu} + opened);
    if (button == QLatin1String("updatePanelButton")) {
        // In the panel-update mode, its title says so, and the site list
        // is asked for at once.
        AUK_90001A panelUpdate;
        // A bare page given the same title id yields the expected text, so the check holds
        // whatever texts are loaded.
        panelUpdate.setTitleById(UpdatePanelTitle);
        QCOMPARE(stack()->findChildren<AUK_30052 *>().first()->title(), panelUpdate.title());
        QCOMPARE(lkSpeakSent(packets).size(), 1);
    }
    if (button == QLatin1String("calibrateLoopButton")) {
        // Mode 1 is the loop calibration: its title says so.
        AUK_90001A calibration;
        calibration.setTitleById(CalibrateLoopTitle);
        QCOMPARE(stack()->findChildren<AUK_30104 *>().first()->title(), calibration.title());
    }
    // One pop for each page opened. The panel update needs two: first its waiting popup, then the
    // screen.
    for (int popped = 0; popped < opened.size(); ++popped)
        QVERIFY(stack()->pop());
    // The closed pages are really deleted before the check, so it also shows that the menu
    // outlives them.
    releaseDeleted();
    QCOMPARE(topPage(), menu);
}

// The settings menu is built for the user logged on at the tap, not the
// one the hub was built for.
void tst_ServiceSettingsMenus::settingsTakeTheLevelsAtTheTap()
{
    auto *hub = new AUK_30036(14);
    QVERIFY(stack()->push(hub));
    logOn(8);
    QTest::mouseClick(buttonOf(hub, "showSettings"), Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30037"));
    const AUK_30037 *settings = stack()->findChildren<AUK_30037 *>().first();
    // User 8 lies between the limits 6 and 12, so date and time and the printer are offered. Built
    // for the hub's level 14, the menu would also have the point settings at 160,154.
    QCOMPARE(iconPlaces(settings), QStringLiteral("dateAndTimeSettings@22,154 printerSettingsButton@160,154"));
}

void tst_ServiceSettingsMenus::dateAndTimeByTimekeeper_data()
{
    QTest::addColumn<QString>("timekeeper");
    QTest::addColumn<QString>("opened");
    // The panel that the notice must name, or -1 where the date and time screen itself opens.
    QTest::addColumn<int>("popupPanel");
    QTest::newRow("none set") << ""
                              << "AUK_30046" << -1;
    QTest::newRow("node 0") << "0"
                            << "AUK_30046" << -1;
    QTest::newRow("this node") << "3"
                               << "AUK_30046" << -1;
    // Text that is no number counts like an unset timekeeper, so the screen opens.
    QTest::newRow("not a number") << "x7"
                                  << "AUK_30046" << -1;
    QTest::newRow("another node") << "5"
                                  << "AUK_40038" << 5;
    // Only the low byte names the node.
    QTest::newRow("another node, high bits") << "261"
                                             << "AUK_40038" << 5;
    // 259 is 256 + 3, so its low byte is this panel's own number 3 and the screen opens; 261 above
    // is 256 + 5 and names panel 5.
    QTest::newRow("this node, high bits") << "259"
                                          << "AUK_30046" << -1;
}

void tst_ServiceSettingsMenus::dateAndTimeByTimekeeper()
{
    QFETCH(QString, timekeeper);
    QFETCH(QString, opened);
    QFETCH(int, popupPanel);
    // The timekeeper's notice names the node in its English line.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    TeskGlobalConfig::instance()->setPanelNumber(3);
    ScriptedSite::setValue(GlobalBucket, QLatin1String(BucketKeys::timeKeeprNodeID), timekeeper);
    // 3 and 6 are the lowest levels at which the date and time entry is shown.
    auto *menu = new AUK_30037(3, 6);
    QVERIFY(stack()->push(menu));
    QTest::mouseClick(buttonOf(menu, "dateAndTimeSettings"), Qt::LeftButton);
    QCOMPARE(topPage(), opened);
    if (popupPanel >= 0)
        QVERIFY(
            shownTexts(stack()->findChildren<AUK_40038 *>().first()).join(' ').contains(QString::number(popupPanel)));
    // init() does not reset the panel number, so it is put back to 0 here for the tests that
    // follow.
    TeskGlobalConfig::instance()->setPanelNumber(0);
}

void tst_ServiceSettingsMenus::hubCountersFollowTheStore_data()
{
    QTest::addColumn<QString>("fires");
    QTest::addColumn<QString>("onTest");
    QTest::addColumn<QString>("localTests");
    QTest::addColumn<QString>("battery");
    QTest::addColumn<QStringList>("rows");
    // Builds the pane's five rows in the order shown, from the four values that vary.
    const auto rows = [](const QString &fires, const QString &onTest, const QString &local, const QString &battery) {
        // Nothing counts the maintenance: the pane's own none stays.
        return QStringList{"_FIRE_CYCLE_COUNT_INFOTEXT=" + fires, "_TEST_SITE_INFOTEXT=" + onTest,
                           "_TEST_LOCAL_INFOTEXT=" + local, "_MAINTENANCE_INFOTEXT=0000",
                           "_BATTERY_STATE_INFOTEXT=" + battery};
    };
    QTest::newRow("battery low") << "3"
                                 << "12"
                                 << "7"
                                 << "0" << rows("0003", "0012", "0007", "_BATTERY_LOW_INFOTEXT");
    QTest::newRow("battery OK") << "1234"
                                << "0"
                                << "9999"
                                << "1" << rows("1234", "0000", "9999", "_BATTERY_OK_INFOTEXT");
    QTest::newRow("battery absent") << "0"
                                    << "5"
                                    << "0"
                                    << "2" << rows("0000", "0005", "0000", "_BATTERY_NOT_PRESENT_INFOTEXT");
    // A count that is no number shows as 0000, and battery state 255 leaves the value blank.
    QTest::newRow("battery unknown") << "17"
                                     << "1"
                                     << "nine"
                                     << "255" << rows("0017", "0001", "0000", "");
    // A negative count shows as 0000 too, and so does 3, the first value past the known battery
    // states 0 to 2, leave the text blank.
    QTest::newRow("battery out of range") << "2"
                                          << "0"
                                          << "-4"
                                          << "3" << rows("0002", "0000", "0000", "");
}

// Bucket 5 refreshes the fire cycles and the battery, bucket 42 the test
// counts; every count in four digits.
void tst_ServiceSettingsMenus::hubCountersFollowTheStore()
{
    QFETCH(QString, fires);
    QFETCH(QString, onTest);
    QFETCH(QString, localTests);
    QFETCH(QString, battery);
    QFETCH(QStringList, rows);
    auto *hub = new AUK_30036(11);
    QVERIFY(stack()->push(hub));
    // With nothing stored the counts start at zero and the battery text is empty, so each value
    // found later must come from a refresh.
    QCOMPARE(paneRows(hub),
             (QStringList{"_FIRE_CYCLE_COUNT_INFOTEXT=0000", "_TEST_SITE_INFOTEXT=0000", "_TEST_LOCAL_INFOTEXT=0000",
                          "_MAINTENANCE_INFOTEXT=0000", "_BATTERY_STATE_INFOTEXT="}));
    // Stored without a notice. It belongs to the test counts, which need to show only after the
    // bucket 42 notice below.
    ScriptedSite::setValue(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::pntsOnTst), onTest);
    setSiteCount(BucketKeys::pnlEntrdAlrm, fires);
    setSiteCount(BucketKeys::btryStat, battery);
    ScriptedSite::setValueAndNotify(TestCountsBucket, QLatin1String(BucketKeys::tstCntLocal), localTests);
    QCOMPARE(paneRows(hub), rows);
    // A hub opened now shows the same.
    AUK_30036 another(11);
    QCOMPARE(paneRows(&another), rows);
}

// The panel link coming up (or going) rereads the fire cycles alone.
void tst_ServiceSettingsMenus::hubFireCyclesFollowTheLink()
{
    auto *hub = new AUK_30036(11);
    QVERIFY(stack()->push(hub));
    // Both values go in silently, so the hub still shows its old figures until the link signal
    // comes.
    ScriptedSite::setValue(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::pnlEntrdAlrm), "42");
    ScriptedSite::setValue(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::btryStat), "0");
    QCOMPARE(paneRows(hub).first(), QStringLiteral("_FIRE_CYCLE_COUNT_INFOTEXT=0000"));
    // The signal is emitted by hand; the link itself does not change.
    emit SyncClient::instance()->updateEnetConnectedToPanel(true);
    QCOMPARE(paneRows(hub).first(), QStringLiteral("_FIRE_CYCLE_COUNT_INFOTEXT=0042"));
    // Had the battery been reread as well, the stored 0 would now show as _BATTERY_LOW_INFOTEXT.
    QCOMPARE(paneRows(hub).last(), QStringLiteral("_BATTERY_STATE_INFOTEXT="));
}

// An engineer's Service & settings button on the home screen opens the hub
// for the user logged on.
void tst_ServiceSettingsMenus::homeScreenOpensTheHub()
{
    logOn(11);
    auto *home = new AUK_30002(int(Security::instance()->accessLevel()), 11);
    QVERIFY(stack()->push(home));
    AUK_90002 *serviceSettings = buttonOf(home, "dayNight_ConfigureButton");
    QVERIFY(serviceSettings && serviceSettings->isVisible() && serviceSettings->isEnabled());
    QTest::mouseClick(serviceSettings, Qt::LeftButton);
    QCOMPARE(topPage(), QStringLiteral("AUK_30036"));
    // The same five places as for engineer 11 in hubEntriesByUser_data(), which shows that the hub
    // got the level of the user logged on.
    QCOMPARE(iconPlaces(stack()->findChildren<AUK_30036 *>().first()),
             QStringLiteral("showService@22,84 showSettings@160,84 showWalkTest@298,84 showServiceDevice@22,224 "
                            "showPanelInformation@160,224"));
}

// The user id and passcode go to the reader as one text, with the value 5,
// and never into the log; meanwhile the help key does nothing.
void tst_ServiceSettingsMenus::cardWriteReachesTheReader()
{
    // Starts before the menu is opened, so that it covers the whole write, from the keypad to the
    // call.
    MessageCapture log;
    AUK_30049 *menu = openServiceMenu();
    // Checked beforehand, so that the key found disconnected further down is the write's doing.
    QVERIFY(helpKeyConnected());
    writeCard(menu);
    // The call travels to the reader service and is recorded there later, so the comparison is
    // repeated until it holds.
    QTRY_COMPARE(m_reader->calls(), QStringList{"sendCredentialsToWrite 071234 5"});
    QCOMPARE(stack()->pageNames().mid(1), (QStringList{"AUK_30049", "AUK_40028"}));
    BasePopup *popup = topPopup();
    QCOMPARE(popup->title(), QStringLiteral("_WRITE_RFID_POPUPTITLE"));
    // The filter keeps the body line alone and leaves out the title and the key texts.
    QCOMPARE(shownTexts(popup).filter(QStringLiteral("_POPUPTEXT1BODY")),
             QStringList{"_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY"});
    // While the card is awaited only the right key, Cancel, is offered; the left key comes with
    // the result.
    QVERIFY(!popup->leftButtonVisible());
    QVERIFY(popup->rightButtonVisible());
    QVERIFY(!helpKeyConnected());
    // Looks for the passcode alone, which finds it both by itself and within the joined text
    // 071234.
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(QStringLiteral("1234")), qPrintable(line));

    // Cancel: the help key is back and the reader told to stop.
    pressRightKey(popup);
    releaseDeleted();
    QCOMPARE(topPage(), QStringLiteral("AUK_30049"));
    QVERIFY(helpKeyConnected());
    QTRY_VERIFY(m_reader->calls().contains(QStringLiteral("cancelWrite")));
}

void tst_ServiceSettingsMenus::cardWriteResult_data()
{
    // When the reader answers, in milliseconds after the write starts; -1 stands for no answer,
    // and the row's result is then not used.
    QTest::addColumn<int>("answerAfterMs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("shown");
    QTest::newRow("written after 2 s") << 2000 << 0 << "_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY";
    // Result 0 means written; 3 is another value and must show the failure.
    QTest::newRow("refused by the reader") << 500 << 3 << "_WRITE_FAILED_DESCRIPTION_POPUPTEXT1BODY";
    // One millisecond before the 6 s are over, the answer must still count.
    QTest::newRow("answered just in time") << 5999 << 0 << "_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY";
    QTest::newRow("no answer in 6 s") << -1 << 0 << "_WRITE_FAILED_DESCRIPTION_POPUPTEXT1BODY";
}

// The answer, or the time-out, turns the popup into the result with OK
// alone; OK closes it, and nothing after changes the menu.
void tst_ServiceSettingsMenus::cardWriteResult()
{
    QFETCH(int, answerAfterMs);
    QFETCH(int, result);
    QFETCH(QString, shown);
    AUK_30049 *menu = openServiceMenu();
    writeCard(menu);
    // Kept for the whole test, because the result must appear in this same popup and not in a new
    // one.
    BasePopup *popup = topPopup();
    QCOMPARE(popup->objectName(), QStringLiteral("AUK_40028"));
    if (answerAfterMs >= 0) {
        m_clock.advance(answerAfterMs);
        QVERIFY(readerAnswers(result));
    } else {
        // Stops one millisecond short, where the popup must still ask for the card; the single
        // step that follows brings the failure.
        m_clock.advance(AUK_30049::WriteTimeoutMs - 1);
        QCOMPARE(shownTexts(popup).filter(QStringLiteral("_POPUPTEXT1BODY")),
                 QStringList{"_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY"});
        m_clock.advance(1);
    }
    QCOMPARE(topPopup(), popup);
    QCOMPARE(shownTexts(popup).filter(QStringLiteral("_POPUPTEXT1BODY")), QStringList{shown});
    QVERIFY(popup->leftButtonVisible());
    QCOMPARE(popup->leftButtonText(), QStringLiteral("_OK_POPUPSK"));
    QVERIFY(!popup->rightButtonVisible());
    // The time-out after an answer, or an answer after the time-out, finds
    // nothing to change.
    if (answerAfterMs >= 0)
        m_clock.advance(AUK_30049::WriteTimeoutMs);
    else
        QVERIFY(readerAnswers(0));
    // A time-out still running would have turned the success into a failure, and a late 0 would
    // have turned the failure into a success.
    QCOMPARE(shownTexts(popup).filter(QStringLiteral("_POPUPTEXT1BODY")), QStringList{shown});
    pressLeftKey(popup);
    releaseDeleted();
    QCOMPARE(topPage(), QStringLiteral("AUK_30049"));
    QVERIFY(helpKeyConnected());
}

// Cancelled while the card is awaited: neither the answer nor the time-out
// shows anything.
void tst_ServiceSettingsMenus::answerAfterCancelShowsNothing()
{
    AUK_30049 *menu = openServiceMenu();
    writeCard(menu);
    m_clock.advance(1000);
    pressRightKey(topPopup());
    releaseDeleted();
    QCOMPARE(topPage(), QStringLiteral("AUK_30049"));
    // True here means that the answer did arrive, so the unchanged menu is no result of a lost
    // signal.
    QVERIFY(readerAnswers(0));
    m_clock.advance(AUK_30049::WriteTimeoutMs);
    QCOMPARE(stack()->pageNames().mid(1), QStringList{"AUK_30049"});
}

// A write started after a cancelled one has popups of its own: the first
// write's late answer is not this one's, and this one's is shown.
void tst_ServiceSettingsMenus::secondWriteAfterCancelIsIndependent()
{
    AUK_30049 *menu = openServiceMenu();
    writeCard(menu);
    BasePopup *first = topPopup();
    pressRightKey(first);
    // The second write starts before the first popup is gone.
    writeCard(menu);
    // Only now does the first popup go. Because it was still alive when the second was made, the
    // two cannot share an address and the pointers can be compared.
    releaseDeleted();
    BasePopup *second = topPopup();
    QVERIFY(second && second != first);
    QCOMPARE(stack()->pageNames().mid(1), (QStringList{"AUK_30049", "AUK_40028"}));
    // No time passed between the two writes, so 4000 ms is still inside the second one's 6 s and
    // the popup must go on asking for the card.
    m_clock.advance(4000);
    // Its own time-out still runs in full.
    QCOMPARE(shownTexts(second).filter(QStringLiteral("_POPUPTEXT1BODY")),
             QStringList{"_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY"});
    QVERIFY(readerAnswers(0));
    QCOMPARE(shownTexts(second).filter(QStringLiteral("_POPUPTEXT1BODY")),
             QStringList{"_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY"});
}

// A failed log-on's popup of the same class put on top replaces the write's
// own, which the page stack deletes later: the answer arriving meanwhile
// is not written into either.
void tst_ServiceSettingsMenus::otherPopupOnTopIsLeftAlone()
{
    AUK_30049 *menu = openServiceMenu();
    writeCard(menu);
    // A QPointer turns null when its object is deleted, which lets the test tell a popup queued
    // for deletion from one that is gone.
    QPointer<BasePopup> write(topPopup());
    auto *failure = new AUK_40028(true, 2, nullptr);
    QVERIFY(stack()->push(failure));
    // Replaced on the stack but not yet deleted: the state in which the answer is to arrive.
    QVERIFY(write);
    const QStringList failureTexts = shownTexts(failure);
    // Emitted directly and not through readerAnswers(), whose wait runs an event loop and could
    // delete the replaced popup before the answer comes.
    emit DB_RFIDinterface::instance()->writeCredentialsResult(0);
    QCOMPARE(topPopup(), failure);
    QCOMPARE(shownTexts(failure), failureTexts);
    QVERIFY(!failureTexts.contains(QStringLiteral("_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY")));
    releaseDeleted();
    QVERIFY(!write);
    // The write's time-out has gone with its popup.
    m_clock.advance(AUK_30049::WriteTimeoutMs);
    QCOMPARE(topPopup(), failure);
    QCOMPARE(shownTexts(failure), failureTexts);
    // The help key is back although the write ended neither by a key press nor by a result, but by
    // its popup being replaced.
    QVERIFY(helpKeyConnected());
}

namespace {

// Result popups made for a write and not on the page stack.
int unshownResultPopups()
{
    // A popup without a parent is a top-level widget; once on the stack it is the stack's child
    // and no longer in this list.
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AUK_40028 *>(widget))
            ++count;
    }
    return count;
}

} // namespace

// The result popup of a write cancelled at the keypad goes with the next
// write, and the last one's with the menu.
void tst_ServiceSettingsMenus::unshownPopupsAreReleased()
{
    AUK_30049 *menu = openServiceMenu();
    AUK_40001 *entry = startCardWrite(menu);
    QVERIFY(entry);
    // The result popup exists as soon as the keypad opens, before anything is sent to the reader.
    QCOMPARE(unshownResultPopups(), 1);
    pressRightKey(entry);
    releaseDeleted();
    QCOMPARE(topPage(), QStringLiteral("AUK_30049"));

    QVERIFY(startCardWrite(menu));
    releaseDeleted();
    // Still one and not two: the cancelled write's popup went when the new one was made.
    QCOMPARE(unshownResultPopups(), 1);
    QVERIFY(stack()->remove(menu));
    // Two rounds, so that a popup queued only while the menu is being deleted goes as well.
    releaseDeleted();
    releaseDeleted();
    QCOMPARE(unshownResultPopups(), 0);
    // The menu was taken from beneath the keypad, which stays on the stack.
    QCOMPARE(stack()->pageNames().mid(1), QStringList{"AUK_40001"});
}

void tst_ServiceSettingsMenus::englishTextsAndScreenshots()
{
    // Lasts for this test only; the others compare the raw text ids, such as _OK_POPUPSK.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    ScriptedSite::setValue(GlobalBucket, QLatin1String(BucketKeys::en54part13Spt), QStringLiteral("1"));
    // A popup is judged alone and pictured over its menu.
    const auto shoot = [this](QWidget *page, const QString &name) {
        m_clock.advance(1);
        // An empty string means that no problem was found in the page's texts.
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page->inherits("BasePopup") ? stack() : page, name));
    };
    // Stored before the hub is built, which reads them at once, so the picture shows real figures.
    setSiteCount(BucketKeys::pnlEntrdAlrm, QStringLiteral("3"));
    setSiteCount(BucketKeys::btryStat, QStringLiteral("1"));
    ScriptedSite::setValueAndNotify(TestCountsBucket, QLatin1String(BucketKeys::tstCntLocal), QStringLiteral("12"));
    auto *hub = new AUK_30036(14);
    QVERIFY(stack()->push(hub));
    QCOMPARE(hub->title(), QStringLiteral("Service and settings"));
    QStringList texts;
    for (const AUK_90002 *button : visibleIconButtons(hub))
        texts << button->text();
    // In reading order, all five entries of level 14 without a fire; showPanelInformation carries
    // the text "Software versions".
    QCOMPARE(texts, (QStringList{"Service", "Settings", "Walk test", "Service device", "Software versions"}));
    shoot(hub, QStringLiteral("AUK_30036"));

    auto *settings = new AUK_30037(4, 14);
    QVERIFY(stack()->push(settings));
    shoot(settings, QStringLiteral("AUK_30037"));

    AUK_30049 *service = openServiceMenu();
    shoot(service, QStringLiteral("AUK_30049"));

    // The steps of writeCard() are taken singly here, because the keypad is pictured between the
    // digits and the write key.
    AUK_40001 *entry = startCardWrite(service);
    tapKeypadDigits(entry, QStringLiteral("071234"));
    shoot(entry, QStringLiteral("AUK_30049_card_entry"));
    pressLeftKey(entry);
    BasePopup *popup = topPopup();
    QCOMPARE(popup->title(), QStringLiteral("Write RFID card"));
    shoot(popup, QStringLiteral("AUK_30049_card_present"));
    QVERIFY(readerAnswers(0));
    shoot(popup, QStringLiteral("AUK_30049_card_written"));
    pressLeftKey(popup);
    releaseDeleted();

    // The first write ended with its success; a second one is left unanswered until the time-out
    // to picture the failure.
    writeCard(service);
    m_clock.advance(AUK_30049::WriteTimeoutMs);
    shoot(topPopup(), QStringLiteral("AUK_30049_card_failed"));
}

QTEST_MAIN(tst_ServiceSettingsMenus)
#include "tst_servicesettingsmenus.moc"
