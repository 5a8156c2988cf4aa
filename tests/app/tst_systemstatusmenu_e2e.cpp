/*
 * Clicks through the system status menu with simulated mouse events and checks which screen ends
 * up on top of the shared PageStack. The controller is given its user and synchronised once,
 * before the first test. Ahead of each data row the session is logged on again if its level is
 * below 11, and the stack goes back to the home screen. From there openTheMenu() presses the home
 * button, and the tests follow the menu's entries, its fault count or a log off, waiting where the
 * controller has to answer.
 */
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30015.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90058.h"

#include <QTableWidget>
#include <QtTest>

// The system status menu as an engineer uses it, with the engine in this
// process and the controller emulator at the other end of its link.

namespace {

using ShownPages::pages;
using ShownPages::topIs;

// Returns the menu only while it is the top page. One lying under another screen yields null,
// which is how the log off test tells that the menu has gone.
AUK_30015 *shownMenu()
{
    for (AUK_30015 *menu : PageStack::instance()->findChildren<AUK_30015 *>()) {
        if (PageStack::instance()->isTop(menu))
            return menu;
    }
    return nullptr;
}

// A failed QVERIFY returns from this function alone. The test is marked as failed but its caller
// runs on, so callers check the resulting page themselves.
void press(QWidget *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class tst_SystemStatusMenuEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyEntryReachesItsScreen_data();
    void everyEntryReachesItsScreen();
    void summaryShowsTheSitesCounts();
    void logOffWhileOpenReturnsHome();

private:
    void openTheMenu();

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_SystemStatusMenuEndToEnd::initTestCase()
{
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // Taken before the command, so that the wait looks at lines from this sync on and the failure
    // text shows just those.
    const int synced = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0,
             qPrintable(m_controller.lines().mid(synced).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
}

void tst_SystemStatusMenuEndToEnd::init()
{
    // The log off test leaves the session at level 0, so a test that runs after it needs a new log
    // on.
    if (Security::instance()->userLevel() < 11)
        logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
}

// The home screen's System status button, pressed as an engineer does.
void tst_SystemStatusMenuEndToEnd::openTheMenu()
{
    press(PageStack::instance()->findChild<AUK_90002 *>(QStringLiteral("systemStatusButton")));
    QVERIFY2(topIs(QStringLiteral("AUK_30015")), qPrintable(pages()));
}

void tst_SystemStatusMenuEndToEnd::everyEntryReachesItsScreen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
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
    QTest::newRow("summary") << "summaryBox"
                             << "AUK_30025";
}

void tst_SystemStatusMenuEndToEnd::everyEntryReachesItsScreen()
{
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    openTheMenu();
    AUK_30015 *menu = shownMenu();
    QVERIFY(menu);
    press(menu->findChild<QWidget *>(entry));
    QVERIFY2(topIs(screen), qPrintable(pages()));
    PageStack::instance()->pop(1);
    QVERIFY2(topIs(QStringLiteral("AUK_30015")), qPrintable(pages()));
    // Going back must uncover the same menu object, not a newly built one.
    QCOMPARE(shownMenu(), menu);
    QVERIFY(menu->isVisible());
}

// The faults the controller counts reach the open menu's summary.
void tst_SystemStatusMenuEndToEnd::summaryShowsTheSitesCounts()
{
    openTheMenu();
    const auto *faults = namedChild<QTableWidget>(namedChild(shownMenu(), "summaryBox"), "messagesTableWidget");
    const auto shownFaults = [faults] {
        // A cell without an item reads as -1, which cannot satisfy the wait for 500.
        const QTableWidgetItem *item = faults->item(0, 1);
        return item ? item->text().toInt() : -1;
    };
    m_controller.command(QStringLiteral("count 1 faults 500"));
    // Both waits compare against a bound and not an exact count, so a few faults besides the 500
    // do not disturb the test.
    QVERIFY2(waitUntil([&] { return shownFaults() >= 500; }), qPrintable(QString::number(shownFaults())));
    m_controller.command(QStringLiteral("count 1 faults 0"));
    QVERIFY2(waitUntil([&] { return shownFaults() < 500; }), qPrintable(QString::number(shownFaults())));
}

void tst_SystemStatusMenuEndToEnd::logOffWhileOpenReturnsHome()
{
    openTheMenu();
    // Marks the place in the controller's output before the log off, so an earlier "operator
    // logoff" line is not taken for this one.
    const int from = m_controller.lineCount();
    SyncClient::instance()->logout();
    Security::instance()->permissionsUpdate(Security::NoUser, 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logoff"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(!shownMenu());
}

int main(int argc, char *argv[])
{
    (void)argc;
    // The test object is built inside the callback because its member initialiser already asks for
    // the controller. Passing on just the first argument keeps command line options away from
    // QTest.
    return InProcessEngine::run("tst_systemstatusmenu_e2e", argv[0], [] {
        tst_SystemStatusMenuEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_systemstatusmenu_e2e.moc"
