/*
 * Checks the home screen's shortcut buttons against the log-on: CustomLinks either makes a button
 * for a link id or gives null, and a tap may push a screen on the page stack. A test sets the
 * log-on with logOn, asks for the button, taps it and compares the stack's page names. Log-on and
 * page stack are singletons, so init puts a base page on the stack and cleanup undoes both; the
 * page names expected here therefore start with AUK_30001.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "IconGrid.h"
#include "app/AUK_30001.h"
#include "core/TeskGlobalConfig.h"
#include "screens/status/CustomLinks.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 NoUser = 255;
constexpr quint8 SomeUser = 5;

// Access level 1 nobody, 2 the key switch, 3 and above a user of the level.
void logOn(int accessLevel, int userLevel)
{
    const bool keyIn = accessLevel == 2;
    TeskGlobalConfig::instance()->setKeyswitchEnabled(keyIn);
    Security::instance()->keyswitchUpdateSlot(keyIn);
    // The access level itself is not passed on. Levels 3 and above make the same calls and differ
    // only in the user level, so logOn(3, 11) and logOn(4, 11) set the same state.
    Security::instance()->permissionsUpdate(accessLevel <= 2 ? NoUser : SomeUser, quint8(userLevel));
}

// A finger on a link button, shown as the home screen shows it; a disabled
// button takes no tap.
void tapLinkButton(QWidget *button)
{
    // A failed QVERIFY returns from this helper only; the test that called it is marked as failed
    // but runs on.
    QVERIFY(button);
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The home screen's shortcut buttons: who gets which, and what a tap opens.
class tst_CustomLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row too, so rows do not pass pages or a
    // log-on to one another.
    void init();
    void cleanup();

    void buttonForTheLogOn_data();
    void buttonForTheLogOn();
    void selfTestLinkStartsTheTest();
    void customTasksLinkOpensTheTasks();
    void tapAfterLogOffOpensNothing();
    void eventLogLinksOpenTheFilterScreens();
    void linksToScreensNotBuiltOpenNothing();
    void menuLinksOpenTheMenus_data();
    void menuLinksOpenTheMenus();
    void settingsLinkBuildsTheMenuForTheUser_data();
    void settingsLinkBuildsTheMenuForTheUser();
    void serviceLinkOpensTheServiceMenu();

private:
    FakeClock m_clock;
    std::unique_ptr<CustomLinks> m_links;
};

void tst_CustomLinks::initTestCase()
{
    // Static, so the directory outlives this function: it is the working directory of the whole
    // run and is removed when the object is destroyed at exit.
    static QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
}

void tst_CustomLinks::init()
{
    ScriptedSite::reset();
    m_links = std::make_unique<CustomLinks>(nullptr);
    PageStack::instance()->push(new AUK_30001);
}

void tst_CustomLinks::cleanup()
{
    m_links.reset();
    logOn(1, 1);
    PageStack::destroyInstance();
    // Objects handed to deleteLater would otherwise linger into the next test; sending the
    // deferred deletes now removes them here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty text means that no button may be made; the enabled column is then not looked at.
// Several links have a row on each side of their limit: 57 is refused at user level 11 and given
// at 12.
void tst_CustomLinks::buttonForTheLogOn_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<int>("linkId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // Links whose screens are not built yet give disabled buttons.
    QTest::newRow("23 with the key") << 2 << 2 << 23 << "_BY_ZONE_ICONBTN" << true;
    QTest::newRow("23 for nobody") << 1 << 2 << 23 << QString() << false;
    QTest::newRow("21 at 3 and 10") << 3 << 10 << 21 << QString() << false;
    QTest::newRow("21 at 4 and 11") << 4 << 11 << 21 << "_BY_POINT_ICONBTN" << true;
    // User level 11 is enough for a logged-on user, as the row above shows, but not with the key:
    // the access level counts too.
    QTest::newRow("21 with the key at 11") << 2 << 11 << 21 << QString() << false;
    QTest::newRow("57 at 11") << 4 << 11 << 57 << QString() << false;
    QTest::newRow("57 at 12") << 4 << 12 << 57 << "_AUTO_CONFIGURE_ICONBTN" << true;
    QTest::newRow("10 self-test") << 3 << 2 << 10 << "_GUI_TEST_ICONBTN" << true;
    QTest::newRow("10 with the key") << 2 << 2 << 10 << QString() << false;
    QTest::newRow("12 custom tasks at 7") << 3 << 7 << 12 << "_CUSTOM_TASKS_ICONBTN" << true;
    QTest::newRow("12 custom tasks at 6") << 3 << 6 << 12 << QString() << false;
    QTest::newRow("52 opens nothing by design") << 3 << 6 << 52 << "_POINT_OF_CONTACT_ICONBTN" << true;
    QTest::newRow("11 force menu at 11") << 4 << 11 << 11 << "_FORCE_IO_ICONBTN" << true;
    QTest::newRow("11 force menu at 10") << 3 << 10 << 11 << QString() << false;
    QTest::newRow("13 disablements menu at 7") << 3 << 7 << 13 << "_DISABLE_ON_OFF_ICONBTN" << true;
    QTest::newRow("72 panel restart at 11") << 4 << 11 << 72 << "_PANEL_RESTART_ICONBTN" << true;
    QTest::newRow("72 panel restart at 10") << 3 << 10 << 72 << QString() << false;
    QTest::newRow("33 walk test at 8") << 3 << 8 << 33 << "_WALK_TEST_ICONBTN" << true;
    QTest::newRow("33 walk test at 7") << 3 << 7 << 33 << QString() << false;
    QTest::newRow("41 event log by status") << 3 << 4 << 41 << "_STATUS_ICONBTN" << true;
    QTest::newRow("42 event log by date") << 4 << 11 << 42 << "_DATE_TIME_ICONBTN" << true;
    QTest::newRow("41 below its user level") << 3 << 3 << 41 << QString() << false;
    // Asked with the highest log-on used here, so the null comes from the id and not from a
    // missing right.
    QTest::newRow("0 is no link") << 4 << 12 << 0 << QString() << false;
    QTest::newRow("unknown id") << 4 << 12 << 99 << QString() << false;
}

void tst_CustomLinks::buttonForTheLogOn()
{
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(int, linkId);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    logOn(accessLevel, userLevel);
    // Guards the row's own premise: if logOn reached another access level, a refused button would
    // prove nothing.
    QCOMPARE(int(Security::instance()->accessLevel()), accessLevel);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(linkId));
    QCOMPARE(bool(button), !text.isEmpty());
    if (!button)
        return;
    auto *icon = qobject_cast<AUK_90002 *>(button.get());
    QVERIFY(icon);
    QCOMPARE(icon->text(), text);
    QCOMPARE(icon->property("value").toString(), QString::number(linkId));
    QCOMPARE(icon->isEnabled(), enabled);
    // Without a parent the button belongs to the caller, which is why the tests hold it in a
    // unique_ptr.
    QVERIFY(!icon->parent());
}

void tst_CustomLinks::selfTestLinkStartsTheTest()
{
    logOn(3, 2);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(10));
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001", "AUK_40003"}));
    const auto *status = PageStack::instance()->findChild<QLabel *>(QStringLiteral("testDisplayStatus"));
    QVERIFY(status);
    // The check comes straight after the tap, without waiting: the tap itself must both open the
    // screen and move the status on from pending.
    QVERIFY(status->text() != QStringLiteral("_PENDING_POPUPSTATUS"));
}

void tst_CustomLinks::customTasksLinkOpensTheTasks()
{
    logOn(3, 7);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(12));
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001", "AUK_30008"}));
}

void tst_CustomLinks::tapAfterLogOffOpensNothing()
{
    logOn(3, 2);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(10));
    QVERIFY(button);
    // The button was made with rights that are gone at the tap, so the link has to check the
    // log-on again when tapped.
    logOn(1, 1);
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001"}));
}

void tst_CustomLinks::eventLogLinksOpenTheFilterScreens()
{
    logOn(3, 4);
    std::unique_ptr<QWidget> byDate(m_links->createLinkButton(41));
    std::unique_ptr<QWidget> byStatus(m_links->createLinkButton(42));
    tapLinkButton(byDate.get());
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001", "AUK_30069"}));
    // The second tap leaves AUK_30069 in place: these links push on top of the current page and do
    // not replace it.
    tapLinkButton(byStatus.get());
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001", "AUK_30069", "AUK_30072"}));
}

void tst_CustomLinks::linksToScreensNotBuiltOpenNothing()
{
    logOn(4, 12);
    // Link 52 has a button but no screen: createLinkScreen gives null for it, and a tap must leave
    // the stack alone.
    std::unique_ptr<QWidget> notBuilt(m_links->createLinkButton(52));
    tapLinkButton(notBuilt.get());
    // A value no link button carries.
    m_links->buttonClicked(QStringLiteral("ten"));
    QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_30001"}));
    QVERIFY(!m_links->createLinkScreen(52));
}

void tst_CustomLinks::menuLinksOpenTheMenus_data()
{
    QTest::addColumn<int>("linkId");
    QTest::addColumn<QString>("menu");
    QTest::newRow("11 force") << 11 << "AUK_30004";
    QTest::newRow("13 disablements") << 13 << "AUK_30009";
    QTest::newRow("21 status by point") << 21 << "AUK_30016";
    QTest::newRow("22 status by function") << 22 << "AUK_30017";
    QTest::newRow("23 status by zone") << 23 << "AUK_30019";
    QTest::newRow("24 status by loop") << 24 << "AUK_30026";
    QTest::newRow("25 network summary") << 25 << "AUK_30029";
    QTest::newRow("26 commissioning tasks") << 26 << "AUK_30031";
    QTest::newRow("51 date and time") << 51 << "AUK_30046";
    QTest::newRow("54 point settings") << 54 << "AUK_30041";
    QTest::newRow("31 settings menu") << 31 << "AUK_30037";
}

void tst_CustomLinks::menuLinksOpenTheMenus()
{
    QFETCH(int, linkId);
    QFETCH(QString, menu);
    logOn(3, 11);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(linkId));
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_30001", menu}));
}

void tst_CustomLinks::settingsLinkBuildsTheMenuForTheUser_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("entries");
    // The entries grow with the user level: printer settings at 2, date and time added by 6, point
    // settings by 12. The rows do not pin the exact levels in between.
    QTest::newRow("operator") << 3 << 2 << "printerSettingsButton";
    QTest::newRow("user 6") << 3 << 6 << "dateAndTimeSettings,printerSettingsButton";
    QTest::newRow("engineer 12") << 4 << 12 << "dateAndTimeSettings,pointSettingsButton,printerSettingsButton";
}

// The settings menu is built for the levels of the user at the tap.
void tst_CustomLinks::settingsLinkBuildsTheMenuForTheUser()
{
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(QString, entries);
    logOn(accessLevel, userLevel);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(31));
    QVERIFY(button && button->isEnabled());
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_30001", "AUK_30037"}));
    // The page-name check above must come first: it returns on a mismatch, so first() is not
    // called on an empty list when the menu did not open.
    QCOMPARE(iconGrid(PageStack::instance()->findChildren<QWidget *>(QStringLiteral("AUK_30037")).first()), entries);
}

void tst_CustomLinks::serviceLinkOpensTheServiceMenu()
{
    logOn(3, 8);
    std::unique_ptr<QWidget> button(m_links->createLinkButton(32));
    QVERIFY(button && button->isEnabled());
    tapLinkButton(button.get());
    QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_30001", "AUK_30049"}));
}

QTEST_MAIN(tst_CustomLinks)
#include "tst_customlinks.moc"
