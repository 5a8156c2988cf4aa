/*
 * Clicks through the Tasks and System status menus with the engine running in this process, and
 * checks the top page of the page stack and the lines the controller emulator logs. main() builds
 * the test object inside the callback it gives to InProcessEngine::run; initTestCase() then
 * synchronises once, and init() brings the session and the stack back to an engineer at the home
 * screen before each row. Tests that wait for a controller line note lineCount() before they act,
 * so that an older line of the same text cannot satisfy the wait.
 */
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"

#include <QTableWidget>
#include <QtTest>

// The menus of the home screen's Tasks and System status buttons as an
// engineer uses them, with the engine in this process and the controller
// emulator at the other end of its link.

namespace {

using ShownPages::pages;
using ShownPages::topIs;

// More than one page under the stack may carry the same object name, so this looks through them
// for the one on top. It returns null when the named page is not the top one, even if it is on the
// stack.
QWidget *shownPage(const QString &name)
{
    for (QWidget *page : PageStack::instance()->findChildren<QWidget *>(name)) {
        if (PageStack::instance()->isTop(page))
            return page;
    }
    return nullptr;
}

// A failed check returns from this helper before the click, but the calling test goes on to its
// next line, so callers check the resulting page themselves.
void press(QWidget *button)
{
    QVERIFY(button);
    // Checked before the click, so that the failure names the button instead of turning up later
    // as a wrong top page.
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The home screen's button of the menu, pressed as an engineer does.
void openMenu(const QString &menu)
{
    // Any name other than AUK_30003 is taken to mean the system status menu.
    const QString button = menu == QLatin1String("AUK_30003") ? QStringLiteral("panelTest_TasksButton")
                                                              : QStringLiteral("systemStatusButton");
    press(PageStack::instance()->findChild<AUK_90002 *>(button));
    QVERIFY2(topIs(menu), qPrintable(pages()));
}

} // namespace

class tst_HomeMenusEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyEntryReachesItsScreen_data();
    void everyEntryReachesItsScreen();
    void dayNightReachesTheController();
    void summaryShowsTheSitesCounts();
    void logOffWhileOpenReturnsHome_data();
    void logOffWhileOpenReturnsHome();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_HomeMenusEndToEnd::initTestCase()
{
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // Counted after the user command and before the sync, so only this sync's own "sync done" line
    // ends the wait.
    const int synced = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    // A negative result means the line did not come; the message then lists just what was logged
    // since the sync was asked for.
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0,
             qPrintable(m_controller.lines().mid(synced).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
}

void tst_HomeMenusEndToEnd::init()
{
    // The session outlives a test, so the log-on is repeated only when a row before, such as a
    // log-off one, left the level below 11.
    if (Security::instance()->userLevel() < 11)
        logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
}

void tst_HomeMenusEndToEnd::everyEntryReachesItsScreen_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    const QString tasks = QStringLiteral("AUK_30003");
    QTest::newRow("tasks: panel test") << tasks << "panelTest"
                                       << "AUK_40003";
    QTest::newRow("tasks: force") << tasks << "forceIO"
                                  << "AUK_30004";
    QTest::newRow("tasks: custom tasks") << tasks << "customTasks"
                                         << "AUK_30008";
    QTest::newRow("tasks: disable") << tasks << "disable"
                                    << "AUK_30009";
    const QString status = QStringLiteral("AUK_30015");
    QTest::newRow("status: point") << status << "pointButton"
                                   << "AUK_30016";
    QTest::newRow("status: function") << status << "functionButton"
                                      << "AUK_30017";
    QTest::newRow("status: zone") << status << "zoneButton"
                                  << "AUK_30019";
    QTest::newRow("status: loop") << status << "loopButton"
                                  << "AUK_30026";
    QTest::newRow("status: network") << status << "networkButton"
                                     << "AUK_30029";
    QTest::newRow("status: commissioning") << status << "commissionButton"
                                           << "AUK_30031";
    // summaryBox holds a table, which summaryShowsTheSitesCounts() reads, and yet it opens a
    // screen when clicked. That is why press() and the lookup take a plain QWidget.
    QTest::newRow("status: summary") << status << "summaryBox"
                                     << "AUK_30025";
}

// Each entry opens its screen; once that goes, the same menu shows again.
void tst_HomeMenusEndToEnd::everyEntryReachesItsScreen()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    openMenu(menu);
    QWidget *opened = shownPage(menu);
    QVERIFY(opened);
    press(opened->findChild<QWidget *>(entry));
    QVERIFY2(topIs(screen), qPrintable(pages()));
    PageStack::instance()->pop(1);
    QVERIFY2(topIs(menu), qPrintable(pages()));
    // Compares pointers: the menu must be the very widget that was left, not a new one of the same
    // name.
    QCOMPARE(shownPage(menu), opened);
}

// The request is the operator-action input of the other mode; the button
// offers the way back at once.
void tst_HomeMenusEndToEnd::dayNightReachesTheController()
{
    openMenu(QStringLiteral("AUK_30003"));
    // Read before the press, because the press asks for the other mode. From day mode the
    // controller must log "input night-mode active" and the button must then read
    // _DAY_MODE_ICONBTN.
    const bool dayMode = model::instance()->isDayMode();
    auto *dayNight = namedChild<AUK_90002>(shownPage(QStringLiteral("AUK_30003")), "dayNightPopup");
    const int from = m_controller.lineCount();
    press(dayNight);
    const QString asked = dayMode ? QStringLiteral("input night-mode active") : QStringLiteral("input day-mode active");
    QVERIFY2(m_controller.waitForLineWithEvents(asked, from) >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    QCOMPARE(dayNight->text(), dayMode ? QStringLiteral("_DAY_MODE_ICONBTN") : QStringLiteral("_NIGHT_MODE_ICONBTN"));
}

// The faults the controller counts reach the open system summary.
void tst_HomeMenusEndToEnd::summaryShowsTheSitesCounts()
{
    openMenu(QStringLiteral("AUK_30015"));
    const auto *faults = namedChild<QTableWidget>(namedChild(shownPage(QStringLiteral("AUK_30015")), "summaryBox"),
                                                  "messagesTableWidget");
    // An unfilled cell gives -1, which can never pass for the 500 faults waited for.
    const auto shownFaults = [faults] {
        const QTableWidgetItem *item = faults->item(0, 1);
        return item ? item->text().toInt() : -1;
    };
    m_controller.command(QStringLiteral("count 1 faults 500"));
    // Tested as "at least" and later as "below" 500, so a few faults from elsewhere in the count
    // do not matter.
    QVERIFY2(waitUntil([&] { return shownFaults() >= 500; }), qPrintable(QString::number(shownFaults())));
    m_controller.command(QStringLiteral("count 1 faults 0"));
    QVERIFY2(waitUntil([&] { return shownFaults() < 500; }), qPrintable(QString::number(shownFaults())));
}

void tst_HomeMenusEndToEnd::logOffWhileOpenReturnsHome_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("tasks") << "AUK_30003";
    QTest::newRow("system status") << "AUK_30015";
}

void tst_HomeMenusEndToEnd::logOffWhileOpenReturnsHome()
{
    QFETCH(QString, menu);
    openMenu(menu);
    const int from = m_controller.lineCount();
    SyncClient::instance()->logout();
    // Level 0 is below the 11 that init() asks for, so the next row logs on afresh.
    Security::instance()->permissionsUpdate(Security::NoUser, 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logoff"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    // The menu has to be gone from the stack, not merely covered by the home screen.
    QVERIFY(!PageStack::instance()->containsPage(menu));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_homemenus_e2e", argv[0], [] {
        tst_HomeMenusEndToEnd test;
        // Passes on the program name alone, so Qt Test does not take other arguments for its own
        // options or for test names.
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_homemenus_e2e.moc"
