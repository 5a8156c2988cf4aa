/*
 * Drives the home screen and the tasks menu against an emulated controller, with the engine
 * running in the same process. initTestCase() adds a user and waits for a sync to finish, init()
 * returns to the home screen with an engineer logged on, and each test then enters the menu
 * through its button. Results are read at both ends: the top page here, and the lines the emulator
 * writes after a position noted before the action.
 */
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "screens/control/AUK_30003.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"

#include <QtTest>

// The tasks menu as an engineer uses it, with the engine in this process
// and the controller emulator at the other end of its link.

namespace {

using ShownPages::pages;
using ShownPages::topIs;

// Gives the menu only while it is the top page. One covered by another screen is still a child of
// the stack but is passed over, and the result is null.
AUK_30003 *shownMenu()
{
    for (AUK_30003 *menu : PageStack::instance()->findChildren<AUK_30003 *>()) {
        if (PageStack::instance()->isTop(menu))
            return menu;
    }
    return nullptr;
}

// A failed check returns from this helper only and not from the calling test, so callers go on to
// check what the press brought about.
void press(QWidget *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class tst_TasksMenuEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyEntryReachesItsScreen_data();
    void everyEntryReachesItsScreen();
    void dayNightReachesTheController();
    void logOffWhileOpenReturnsHome();

private:
    void openTheMenu();

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_TasksMenuEndToEnd::initTestCase()
{
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // Noted before the command, so that a "sync done" from an earlier sync cannot end the wait. If
    // the wait fails, the lines from here on become the message.
    const int synced = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0,
             qPrintable(m_controller.lines().mid(synced).join('\n')));
    // The emulator's line tells of its own end; the state on this side may follow later and is
    // polled.
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
}

void tst_TasksMenuEndToEnd::init()
{
    // Logs on for the first test and after logOffWhileOpenReturnsHome(); otherwise the log-on of
    // the previous test is kept.
    if (Security::instance()->userLevel() < 11)
        logOnEngineerAfresh(m_controller);
    // A test may end with the menu still open, as dayNightReachesTheController() does.
    PageStack::instance()->showMainScreen(false);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
}

// The home screen's Tasks button, pressed as an engineer does.
void tst_TasksMenuEndToEnd::openTheMenu()
{
    press(PageStack::instance()->findChild<AUK_90002 *>(QStringLiteral("panelTest_TasksButton")));
    QVERIFY2(topIs(QStringLiteral("AUK_30003")), qPrintable(pages()));
}

void tst_TasksMenuEndToEnd::everyEntryReachesItsScreen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::newRow("panel test") << "panelTest"
                                << "AUK_40003";
    QTest::newRow("force") << "forceIO"
                           << "AUK_30004";
    QTest::newRow("custom tasks") << "customTasks"
                                  << "AUK_30008";
    QTest::newRow("disable") << "disable"
                             << "AUK_30009";
}

void tst_TasksMenuEndToEnd::everyEntryReachesItsScreen()
{
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    openTheMenu();
    AUK_30003 *menu = shownMenu();
    QVERIFY(menu);
    press(menu->findChild<QWidget *>(entry));
    QVERIFY2(topIs(screen), qPrintable(pages()));
    PageStack::instance()->pop(1);
    QVERIFY2(topIs(QStringLiteral("AUK_30003")), qPrintable(pages()));
    // The same object must be back on top: the menu was kept under the screen, not built anew.
    QCOMPARE(shownMenu(), menu);
}

// The request is the operator-action input of the other mode; the button
// offers the way back at once.
void tst_TasksMenuEndToEnd::dayNightReachesTheController()
{
    openTheMenu();
    // The starting mode is whatever the controller has, so it is read before the press and both
    // directions are accepted. From day, the emulator must report night-mode and the button must
    // then offer day.
    const bool dayMode = model::instance()->isDayMode();
    auto *dayNight = shownMenu()->findChild<AUK_90002 *>(QStringLiteral("dayNightPopup"));
    const int from = m_controller.lineCount();
    press(dayNight);
    const QString asked = dayMode ? QStringLiteral("input night-mode active") : QStringLiteral("input day-mode active");
    QVERIFY2(m_controller.waitForLineWithEvents(asked, from) >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    QCOMPARE(dayNight->text(), dayMode ? QStringLiteral("_DAY_MODE_ICONBTN") : QStringLiteral("_NIGHT_MODE_ICONBTN"));
}

void tst_TasksMenuEndToEnd::logOffWhileOpenReturnsHome()
{
    openTheMenu();
    const int from = m_controller.lineCount();
    // The log-off is played at both ends: logout() concerns the controller, which must report it,
    // and permissionsUpdate() drops the level to 0 on this side.
    SyncClient::instance()->logout();
    Security::instance()->permissionsUpdate(Security::NoUser, 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logoff"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(!shownMenu());
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_tasksmenu_e2e", argv[0], [] {
        tst_TasksMenuEndToEnd test;
        // Qt Test gets the program name alone, so it does not try to parse other arguments on the
        // command line.
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_tasksmenu_e2e.moc"
