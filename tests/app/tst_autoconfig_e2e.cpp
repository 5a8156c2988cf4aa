/*
 * Runs the real screens in one process with a controller emulator that takes text commands and
 * logs what it receives. A test marks the log with lineCount(), works the screens through their
 * keys, waits for the emulator's line after that mark and compares it with what the popup or page
 * shows. scanLoop() is the common way into a scan and leaves the progress popup on top. The tests
 * share one controller, connection and log-on, so settings carry over from one to the next, and
 * the test that restarts the panel has to run last.
 */
#include "DemoSitePoint.h"
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "ListRowTap.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "listscreens/AutoConfigActionSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/ZoneSelector.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/AutoConfigItem.h"
#include "pointmodels/LkPointLogRecords.h"
#include "screens/commissioning/AUK_30045.h"
#include "screens/commissioning/AUK_30090.h"
#include "screens/control/AUK_30117.h"
#include "screens/control/AUK_30118.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QtTest>

// Loop auto-configuration and the point log as an engineer meets them,
// with the controller emulator playing the panel: custom link 57, panel 1,
// loop 2, merge, the scan, the results and the apply with its restart; and
// the logs menu's point log.

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;

// Polls, because pages change as the emulator answers; false means that the page did not reach the
// top in time.
bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

// The stack's page names in one line, for the messages of failed checks.
QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

// Finds a page by object name. Covered pages may carry the same name, so it also has to be a
// direct child of the stack and not hidden. isHidden() looks at the page's own state, whether or
// not its window is on show.
QWidget *shownPage(const char *name)
{
    for (QWidget *page : PageStack::instance()->findChildren<QWidget *>(QLatin1String(name))) {
        if (!page->isHidden() && page->parent() == PageStack::instance())
            return page;
    }
    return nullptr;
}

// A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test runs on.
// The click goes near the top left corner, so a key has to be larger than 10 pixels each way.
void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

// Gives an empty string for a missing widget or label, so a waiting condition can call it before
// the popup exists and simply be asked again.
QString labelText(const QWidget *widget, const char *name)
{
    const auto *label = widget ? widget->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

class tst_AutoConfigEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, which is what keeps the restart at the
    // end.
    void initTestCase();
    void cleanup();
    void runClosedWithoutConfiguring();
    void eachListEmptyInTurn_data();
    void eachListEmptyInTurn();
    void failureRecordEndsTheRun();
    void backKeyEndsTheRun();
    void failedScanEnd();
    void pointLog();
    // Last: the panel restarts.
    void scanResultsAndApply();

private:
    // The scan screen from the link, panel 1, the first zone, loop 2 and
    // merge chosen, the scan pressed and the pair confirmed.
    QWidget *scanLoop();

    // The reference is bound while the test object is constructed, so main() makes that object
    // inside the callback of run() and not before it.
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

// Sets up the emulator, reconnects so that the new configuration is read, and logs the engineer
// on. If a check fails here, Qt Test runs none of the test functions.
void tst_AutoConfigEndToEnd::initTestCase()
{
    // Taken before the commands, so that the "sync done" found below belongs to the new connection
    // and not to the one from the start.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("links 57 0"));
    m_controller.command(QStringLiteral("user 7 7777 12"));
    m_controller.command(QStringLiteral("autoconf delay 300"));
    m_controller.command(QStringLiteral("autoconf issue 6"));
    // These 12 records are the total that pointLog() later reads in the counter as 001/012.
    m_controller.command(QStringLiteral("pointlog 12"));
    // Point logs are kept by controllers of feature level 4 and above.
    m_controller.command(QStringLiteral("feature 5"));
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    // The emulator's log tells its own side only; the application has to see the link as connected
    // too before the log-on.
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
}

// What a test changed of the scans, put back even when it failed.
void tst_AutoConfigEndToEnd::cleanup()
{
    // backKeyEndsTheRun() raises the delay to 60000 and eachListEmptyInTurn() empties a list.
    // Either setting would spoil the next test's scan.
    m_controller.command(QStringLiteral("autoconf delay 300"));
    m_controller.command(QStringLiteral("autoconf empty none"));
}

// Starts from the main screen, so it works wherever the last test stopped. Returns the scan
// screen, now under the progress popup, or null when an expected page did not come; callers then
// print pages().
QWidget *tst_AutoConfigEndToEnd::scanLoop()
{
    PageStack::instance()->showMainScreen(false);
    if (!topIs(QStringLiteral("AUK_30002")) || !waitUntil([] { return shownLinkButton(57) != nullptr; }))
        return nullptr;
    pressLink(57);
    if (!topIs(QStringLiteral("AUK_30045")))
        return nullptr;
    auto *screen = qobject_cast<AUK_30045 *>(shownPage("AUK_30045"));
    // Panel, loop and action are found by the value a row holds in a role. The zone is taken by
    // position, whatever its number.
    tapRowOf(screen->findChild<PanelSelector *>(), 33, Panel);
    tapRowOf(screen->findChild<ZoneSelector *>(), -1, 0);
    tapRowOf(screen->findChild<LoopFilterSelector *>(), 38, Loop);
    tapRowOf(screen->findChild<AutoConfigActionSelector *>(), 49, AutoConfigActionSelector::Merge);
    press(namedChild(namedChild(screen, "lozengeBar"), "leftButton"));
    // Loops 1 and 2 of panel 1 are driven as a pair: the pair is confirmed.
    if (!topIs(QStringLiteral("AUK_40030")))
        return nullptr;
    pressLeftKey(topPopup());
    return screen;
}

// Follows one run to its end. The mark is moved on before the apply and again before the restart,
// so each wait sees only the lines of its own stage.
void tst_AutoConfigEndToEnd::scanResultsAndApply()
{
    // Makes the emulator answer the apply with result 2, the answer after which the popup offers
    // the restart.
    m_controller.command(QStringLiteral("autoconf apply 2"));
    int from = m_controller.lineCount();
    QWidget *screen = scanLoop();
    QVERIFY2(screen, qPrintable(pages()));
    const int started = m_controller.waitForLineWithEvents(QStringLiteral("autoconf start panel=1 loop=2 zone="), from);
    QVERIFY2(started >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    // Merge was chosen in scanLoop(), so the start must not ask for overwriting.
    QVERIFY(m_controller.lines().at(started).endsWith(QLatin1String("overwrite=0")));
    QVERIFY2(topIs(QStringLiteral("AUK_40016")), qPrintable(pages()));
    QCOMPARE(labelText(topPopup(), "message"), QStringLiteral("_LOOKING_FOR_NEW_DEVICES_POPUPTALL3BODY"));

    const int ended = m_controller.waitForLineWithEvents(QStringLiteral("autoconf scan ended"), from);
    QVERIFY(ended >= 0);
    // The expected numbers come from the emulator's own line, not from constants. The groups are
    // numbered in the line's order: 1 known, 2 unconfigured, 3 configured.
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("known=(\\d+) unconfigured=(\\d+) configured=(\\d+)"))
            .match(m_controller.lines().at(ended));
    QVERIFY(counts.hasMatch());
    // Pads to three digits as the screens do: a count of 5 becomes "005".
    const auto three = [&counts](int n) { return QStringLiteral("%1").arg(counts.captured(n).toInt(), 3, 10, QChar('0')); };
    // The counts come later than the end of the scan, since the three lists are read back in
    // between; hence the longer wait.
    QVERIFY(waitUntil([] { return namedChild(topPopup(), "counters")->isVisibleTo(topPopup()); }, 30000));
    QCOMPARE(labelText(topPopup(), "knownIssues"), three(1));
    QCOMPARE(labelText(topPopup(), "unconfigured"), three(2));
    QCOMPARE(labelText(topPopup(), "configured"), three(3));

    pressRightKey(topPopup());
    QVERIFY2(topIs(QStringLiteral("AUK_30090")), qPrintable(pages()));
    auto *results = qobject_cast<AUK_30090 *>(shownPage("AUK_30090"));
    QCOMPARE(results->viewer(AutoConfig::KnownIssues).button()->buttonValue(), three(1));
    QCOMPARE(results->viewer(AutoConfig::Configured).button()->buttonValue(), three(3));
    QCOMPARE(results->viewer(AutoConfig::Unconfigured).button()->buttonValue(), three(2));
    // The run belongs to the scan screen, which stays on the stack under the results, so the
    // reference is still good here.
    AutoConfig &engine = qobject_cast<AUK_30045 *>(screen)->autoConfig();
    QCOMPARE(engine.results(AutoConfig::KnownIssues)->item(0)->data(AutoConfigItem::IssueRole).toString(),
             QStringLiteral("_INVALID_ADDRESS_STATUSINFO"));

    from = m_controller.lineCount();
    press(namedChild(namedChild(results, "lozengeBar"), "rightButton"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf apply result=2"), from) >= 0);
    // The popup first shows that changes are being applied, with no left key. The key's appearance
    // marks the arrival of the result.
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->leftButtonVisible(); }));
    QCOMPARE(topPopup()->leftButtonText(), QStringLiteral("_RESTART_POPUPSK"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf finished"), from) >= 0);
    // The finish's answer closes the run; a restart pressed before it
    // arrives ends the run with an abort first.
    QVERIFY(waitUntil([&engine] { return engine.isIdle(); }));
    from = m_controller.lineCount();
    // Counted before the restart is pressed: a higher count afterwards proves a new connection,
    // where the connected state alone could still be the old one.
    const int connections = m_controller.count(QStringLiteral("connected"));
    pressLeftKey(topPopup());
    // The finish closed the run: the restart follows alone.
    const int aborts = m_controller.count(QStringLiteral("autoconf aborted"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("command fc182 node=1"), from) >= 0);
    QCOMPARE(m_controller.count(QStringLiteral("autoconf aborted")), aborts);
    QVERIFY(waitUntil([this, connections] { return m_controller.count(QStringLiteral("connected")) > connections; },
                      60000));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, 60000));
}

// Leaving the results without configuring must end the run with exactly one abort, so the count is
// compared for equality with one more.
void tst_AutoConfigEndToEnd::runClosedWithoutConfiguring()
{
    const int from = m_controller.lineCount();
    QVERIFY2(scanLoop(), qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf scan ended"), from) >= 0);
    QVERIFY(waitUntil([] { return topPopup() && namedChild(topPopup(), "counters")->isVisibleTo(topPopup()); }));
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30090")));
    const int aborts = m_controller.count(QStringLiteral("autoconf aborted"));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(waitUntil([this, aborts] { return m_controller.count(QStringLiteral("autoconf aborted")) == aborts + 1; }));
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

void tst_AutoConfigEndToEnd::eachListEmptyInTurn_data()
{
    // The first column is the list's name in the emulator's command and log, the second the name
    // of the popup's label. They differ for the known issues: "known" and "knownIssues".
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("countLabel");
    QTest::newRow("known issues") << "known" << "knownIssues";
    QTest::newRow("unconfigured devices") << "unconfigured" << "unconfigured";
    QTest::newRow("configured devices") << "configured" << "configured";
}

// The controller ends the empty list with its end-of-list record alone:
// the read-back goes on to the next list and the counts come, the empty
// list's 000 among them, and Close leads to the results.
void tst_AutoConfigEndToEnd::eachListEmptyInTurn()
{
    QFETCH(QString, empty);
    QFETCH(QString, countLabel);
    m_controller.command(QStringLiteral("autoconf empty ") + empty);
    const int from = m_controller.lineCount();
    int aborts = m_controller.count(QStringLiteral("autoconf aborted"));
    QVERIFY2(scanLoop(), qPrintable(pages()));
    const int ended = m_controller.waitForLineWithEvents(QStringLiteral("autoconf scan ended"), from);
    QVERIFY(ended >= 0);
    // The blank added at the end lets the last count match " name=0 " as well. The blank in front
    // keeps "configured" from matching inside "unconfigured".
    const QString counts = m_controller.lines().at(ended) + QLatin1Char(' ');
    QVERIFY2(counts.contains(QLatin1Char(' ') + empty + QStringLiteral("=0 ")), qPrintable(counts));
    QVERIFY(waitUntil([] { return topPopup() && namedChild(topPopup(), "counters")->isVisibleTo(topPopup()); }));
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("known=(\\d+) unconfigured=(\\d+) configured=(\\d+)")).match(counts);
    QVERIFY(found.hasMatch());
    const auto three = [&found](int n) { return QStringLiteral("%1").arg(found.captured(n).toInt(), 3, 10, QChar('0')); };
    QCOMPARE(labelText(topPopup(), "knownIssues"), three(1));
    QCOMPARE(labelText(topPopup(), "unconfigured"), three(2));
    QCOMPARE(labelText(topPopup(), "configured"), three(3));
    QCOMPARE(labelText(topPopup(), qPrintable(countLabel)), QStringLiteral("000"));
    // An empty list is no failure, so nothing may have been aborted up to this point; the abort
    // comes when the results are left below.
    QCOMPARE(m_controller.count(QStringLiteral("autoconf aborted")), aborts);

    pressRightKey(topPopup());
    QVERIFY2(topIs(QStringLiteral("AUK_30090")), qPrintable(pages()));
    aborts = m_controller.count(QStringLiteral("autoconf aborted"));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(waitUntil([this, aborts] { return m_controller.count(QStringLiteral("autoconf aborted")) == aborts + 1; }));
}

// A failure record in the read-back: the error text, and the run ended
// with the abort.
void tst_AutoConfigEndToEnd::failureRecordEndsTheRun()
{
    // Has to be set before the scan starts, because the failure comes while its lists are read
    // back.
    m_controller.command(QStringLiteral("autoconf fail record"));
    const int from = m_controller.lineCount();
    QVERIFY2(scanLoop(), qPrintable(pages()));
    QVERIFY(waitUntil(
        [] { return labelText(topPopup(), "message") == QLatin1String("_ERROR_OCCURED_POPUPTALL3BODY"); }));
    // The abort is awaited before the popup is closed: the run ends on the error itself, not on
    // the key. Closing then leads to the scan screen and not to the results.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf aborted"), from) >= 0);
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30045")));
}

// The panel's back key on the progress popup while the controller scans:
// the popup goes, and the run with it, with its abort.
void tst_AutoConfigEndToEnd::backKeyEndsTheRun()
{
    // Keeps the emulator scanning long enough for the back key to arrive in the middle of the
    // scan.
    m_controller.command(QStringLiteral("autoconf delay 60000"));
    const int from = m_controller.lineCount();
    QWidget *screen = scanLoop();
    QVERIFY2(screen, qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf start panel=1 loop=2"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40016")), qPrintable(pages()));
    AutoConfig &engine = qobject_cast<AUK_30045 *>(screen)->autoConfig();
    // The emulator logs the start before the application has handled the answer, so the engine's
    // own state is awaited too.
    QVERIFY(waitUntil([&engine] { return engine.state() == AutoConfig::Scanning; }));
    // The key is sent as a front panel event through the host, since it is not a widget that could
    // be clicked.
    InProcessEngine::host().command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY2(topIs(QStringLiteral("AUK_30045")), qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf aborted"), from) >= 0);
    QVERIFY(engine.isIdle());
    // Counts the lines after the mark, so a second abort for the same run would fail.
    QCOMPARE(m_controller.lines().mid(from).filter(QStringLiteral("autoconf aborted")).size(), 1);
}

// Here the scan itself fails, so no list is read back. The user meets the same error text, the
// same abort and the same way back as after a failure record.
void tst_AutoConfigEndToEnd::failedScanEnd()
{
    m_controller.command(QStringLiteral("autoconf fail scan"));
    const int from = m_controller.lineCount();
    QVERIFY2(scanLoop(), qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf scan failed"), from) >= 0);
    QVERIFY(waitUntil(
        [] { return labelText(topPopup(), "message") == QLatin1String("_ERROR_OCCURED_POPUPTALL3BODY"); }));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("autoconf aborted"), from) >= 0);
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30045")));
}

// Opens the log twice: first with the 12 records set at the start, then with a log that shrinks
// while it is being fetched.
void tst_AutoConfigEndToEnd::pointLog()
{
    PageStack::instance()->showMainScreen(false);
    auto *menu = new AUK_30117(12);
    PageStack::instance()->push(menu);
    const int from = m_controller.lineCount();
    press(namedChild<AUK_90002>(menu, "pointsLogButton"));
    QVERIFY(topIs(QStringLiteral("AUK_30118")));
    auto *screen = qobject_cast<AUK_30118 *>(shownPage("AUK_30118"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager point-log panel=1 00"), from) >= 0);
    auto *cards = namedChild<AUK_90011>(screen, "aUK_90011");
    // The model holds a window of 3 rows, while the counter shows the place in the whole log of
    // 12.
    QVERIFY(waitUntil([screen] { return screen->windowModel()->rowCount() == 3; }));
    QCOMPARE(labelText(cards, "counter"), QStringLiteral("001/012"));
    // Each record carries its point's own zone, which its address shows.
    for (const TC::sPointLogRecordDetails_t &record : LkPointLogRecords::instance()->records()) {
        // A record for a point that the demo site does not have gives no value, and the check then
        // names its loop and point.
        const std::optional<DemoSitePoint> point = DemoSitePoint::find(1, quint8(record.loop), quint8(record.point));
        QVERIFY2(point, qPrintable(QStringLiteral("loop %1 point %2").arg(record.loop).arg(record.point)));
        QCOMPARE(record.details[0], point->zone);
    }
    // Emitted by hand in place of a drag; a move from 0 to 1 has to bring the counter to 002.
    emit cards->listScrolled(0, 1);
    QCOMPARE(labelText(cards, "counter"), QStringLiteral("002/012"));

    // The log shrinks to 4 records after the first record of the next
    // fetch: the fetch starts again and shows the 4.
    PageStack::instance()->showMainScreen(false);
    m_controller.command(QStringLiteral("pointlog change 4"));
    auto *again = new AUK_30117(12);
    PageStack::instance()->push(again);
    press(namedChild<AUK_90002>(again, "pointsLogButton"));
    QVERIFY(topIs(QStringLiteral("AUK_30118")));
    auto *shrunk = qobject_cast<AUK_30118 *>(shownPage("AUK_30118"));
    QVERIFY(waitUntil([shrunk] {
        return labelText(namedChild<AUK_90011>(shrunk, "aUK_90011"), "counter") == QLatin1String("001/004");
    }));
    // Exactly 4, so the record received before the log shrank must not remain in the list.
    QCOMPARE(LkPointLogRecords::instance()->records().size(), 4);
    PageStack::instance()->showMainScreen(false);
}

int main(int argc, char *argv[])
{
    (void)argc;
    // Qt Test is given the program name alone, so it does not try to read the other arguments.
    // QCoreApplication::arguments() needs an application, which the callback relies on run() to
    // provide.
    return InProcessEngine::run("tst_autoconfig_e2e", argv[0], [] {
        tst_AutoConfigEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_autoconfig_e2e.moc"
