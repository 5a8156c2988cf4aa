#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/USBController.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90048.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QtTest>

namespace {

HostChild &s_host = InProcessEngine::host();

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

// A row tapped where a finger would; the list's scroller passes the tap on
// to the list as a click a moment later.
void tapRow(const AUK_90048 *list, int row)
{
    QListView *view = list->listView();
    const QModelIndex index = view->model()->index(row, 0);
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
    QCOMPARE(clicked.constFirst().constFirst().toModelIndex(), index);
}

// A key pressed where a finger would, well inside it.
void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

QString labelText(const QWidget *popup, const char *name)
{
    const auto *label = popup ? popup->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// The update screen on the stack, the given number of popups beneath the
// top (screens popped earlier may not be deleted yet).
QWidget *topUpdateScreen(int popupsAbove)
{
    const QStringList names = PageStack::instance()->pageNames();
    if (names.size() < popupsAbove + 1 || names.at(names.size() - 1 - popupsAbove) != QLatin1String("AUK_30052"))
        return nullptr;
    for (QWidget *page : PageStack::instance()->findChildren<QWidget *>(QStringLiteral("AUK_30052"))) {
        if (!page->isHidden() && page->parent() == PageStack::instance())
            return page;
    }
    return nullptr;
}

QWidget *shownPage(const char *name)
{
    return PageStack::instance()->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

// The service screens as an engineer meets them, with the controller
// emulator at the other end of the link: the panel update on the network
// master and the panel restart behind custom link 72.
class tst_ServiceScreensEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelUpdateOnTheNetworkMaster();
    void panelUpdateOutlivesBackAndHome();
    void stickAsksForCalibration();
    void restartOfTheHostPanel();

private:
    // The update screen the start-up log-on opens: the controller asks for
    // the log-on, the engineer logs on, the sites come.
    QWidget *updateScreenAfterLogOn();

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_ServiceScreensEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("links 72 0"));
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// The start-up log-on of the network master leads to the panel update
// screen: site, panel, firmware and configuration, confirmed; the progress
// popup follows the controller's update to its restart key, which commits.
// A refused request shows the file error popup; an update stopped on error
// offers only Close.
void tst_ServiceScreensEndToEnd::panelUpdateOnTheNetworkMaster()
{
    m_controller.command(QStringLiteral("heartbeat 1000 1"));
    QVERIFY(waitUntil([] { return model::instance()->isMasterPanel(); }));
    QWidget *screen = updateScreenAfterLogOn();
    QVERIFY(screen);

    // Site, panel, firmware and configuration, confirmed.
    const auto choose = [this](QWidget *screen, int row) {
        const int at = m_controller.lineCount();
        tapRow(namedChild<AUK_90048>(screen, "siteList"), row);
        QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update project"), at) >= 0);
        auto *panels = namedChild<AUK_90048>(screen, "panelList");
        QVERIFY(waitUntil([panels] { return panels->listView()->model()->rowCount() > 0; }));
        QVERIFY(topIs(QStringLiteral("AUK_30052")));
        // On the network master no panel is chosen for the user.
        press(namedChild(screen, "panelFilterButton"));
        tapRow(panels, 0);
        auto *types = namedChild<AUK_90048>(screen, "updateTypeList");
        QCOMPARE(types->listView()->model()->rowCount(), 3);
        tapRow(types, 0);
        press(namedChild(namedChild(screen, "lozengeBar"), "rightButton"));
        QVERIFY(topIs(QStringLiteral("AUK_40030")));
        pressLeftKey(topPopup());
    };
    int from = m_controller.lineCount();
    choose(screen, 0);
    QVERIFY(m_controller.waitForLineWithEvents(
                QStringLiteral("update request panel=1 site=HRB-0042 operations=3 reply=0"), from)
            >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40034")), qPrintable(pages()));
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->rightButtonText() == QLatin1String("_RESTART_POPUPSK"); },
                      60000));
    QCOMPARE(labelText(topPopup(), "topLabel"), QStringLiteral("_RESTART_PANEL_POPUPTEXT1BODY"));
    from = m_controller.lineCount();
    pressRightKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update control commit"), from) >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update state 5"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));

    // The restarted controller asks for the log-on again. Refused: the file
    // error popup for the code, over the update screen the home screen opens
    // again.
    m_controller.command(QStringLiteral("update reply 7"));
    screen = updateScreenAfterLogOn();
    QVERIFY(screen);
    choose(screen, 1);
    QVERIFY2(topIs(QStringLiteral("AUK_40035")), qPrintable(pages()));
    QCOMPARE(topPopup()->title(), QStringLiteral("_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE"));
    QVERIFY(waitUntil([] {
        const QWidget *again = topUpdateScreen(1);
        return again && namedChild<AUK_90048>(again, "siteList")->listView()->model()->rowCount() == 2;
    }));
    QCOMPARE(PageStack::pageName(topPopup()), QStringLiteral("AUK_40035"));
    pressRightKey(topPopup());

    // Stopped on error: Close alone, nothing sent.
    m_controller.command(QStringLiteral("update reply 0"));
    QVERIFY2(topIs(QStringLiteral("AUK_30052")), qPrintable(pages()));
    screen = topUpdateScreen(0);
    QVERIFY(screen);
    from = m_controller.lineCount();
    choose(screen, 0);
    QVERIFY(topIs(QStringLiteral("AUK_40034")));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update state 1"), from) >= 0);
    m_controller.command(QStringLiteral("update stop 6"));
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->rightButtonText() == QLatin1String("_CLOSE_POPUPSK"); }));
    QCOMPARE(labelText(topPopup(), "topLabel"), QStringLiteral("_STOPPED_ON_ERROR_POPUPTEXT1BODY"));
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30052")));
    QCOMPARE(m_controller.count(QStringLiteral("update control")), 1);

    // Back to an ordinary panel for what follows.
    m_controller.command(QStringLiteral("heartbeat 1000 2"));
    QVERIFY(waitUntil([] { return !model::instance()->isMasterPanel(); }));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// On an ordinary panel, from the service menu: the back and home keys
// pressed while the controller checks, copies and waits for the commit
// leave the progress popup up, polling, until the update stops; then back
// closes it.
void tst_ServiceScreensEndToEnd::panelUpdateOutlivesBackAndHome()
{
    QVERIFY(!model::instance()->isMasterPanel());
    const int controls = m_controller.count(QStringLiteral("update control"));
    logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    press(namedChild(shownPage("AUK_30002"), "dayNight_ConfigureButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_30036")), qPrintable(pages()));
    press(namedChild(shownPage("AUK_30036"), "showService"));
    QVERIFY2(topIs(QStringLiteral("AUK_30049")), qPrintable(pages()));
    int from = m_controller.lineCount();
    press(namedChild(shownPage("AUK_30049"), "updatePanelButton"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update site-list sites=2"), from) >= 0);
    QVERIFY(waitUntil([] { return topUpdateScreen(0) != nullptr; }));
    QWidget *screen = topUpdateScreen(0);
    tapRow(namedChild<AUK_90048>(screen, "siteList"), 0);
    // This panel is chosen for the user; the types offered for it follow.
    auto *types = namedChild<AUK_90048>(screen, "updateTypeList");
    QVERIFY(waitUntil([types] { return types->listView()->model()->rowCount() == 3; }));
    QVERIFY2(topIs(QStringLiteral("AUK_30052")), qPrintable(pages()));
    tapRow(types, 0);
    press(namedChild(namedChild(screen, "lozengeBar"), "rightButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40030")), qPrintable(pages()));
    from = m_controller.lineCount();
    pressLeftKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("update state 1"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40034")), qPrintable(pages()));
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->rightButtonText() == QLatin1String("_ABORT_POPUPSK"); }));

    QSignalSpy keys(InputSignaller::instance(), &InputSignaller::keyPressed);
    for (const char *key : {"BACK", "HOME", "BACK"})
        s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked ") + QLatin1String(key));
    QVERIFY(waitUntil([&keys] { return keys.size() == 3; }));
    QVERIFY2(PageStack::instance()->isTopPage(QStringLiteral("AUK_40034")), qPrintable(pages()));
    // Still followed: the polls carry it on to the commit.
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->rightButtonText() == QLatin1String("_RESTART_POPUPSK"); },
                      60000));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked HOME"));
    QVERIFY(waitUntil([&keys] { return keys.size() == 4; }));
    QVERIFY2(PageStack::instance()->isTopPage(QStringLiteral("AUK_40034")), qPrintable(pages()));
    QCOMPARE(m_controller.count(QStringLiteral("update control")), controls);

    // Stopped: nothing waits on the popup any more.
    m_controller.command(QStringLiteral("update stop 7"));
    QVERIFY(waitUntil([] { return topPopup() && topPopup()->rightButtonText() == QLatin1String("_CLOSE_POPUPSK"); }));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY2(topIs(QStringLiteral("AUK_30052")), qPrintable(pages()));
    QCOMPARE(m_controller.count(QStringLiteral("update control")), controls);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

QWidget *tst_ServiceScreensEndToEnd::updateScreenAfterLogOn()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("connreq"));
    if (!topIs(QStringLiteral("AUK_40001")))
        return nullptr;
    SyncClient::instance()->login(QStringLiteral("07"), QStringLiteral("7777"));
    if (m_controller.waitForLineWithEvents(QStringLiteral("operator logon user=7 accepted"), from) < 0
        || m_controller.waitForLineWithEvents(QStringLiteral("update site-list sites=2"), from) < 0
        || !topIs(QStringLiteral("AUK_30052")))
        return nullptr;
    QWidget *screen = topUpdateScreen(0);
    if (!screen || !waitUntil([screen] {
            return namedChild<AUK_90048>(screen, "siteList")->listView()->model()->rowCount() == 2;
        }))
        return nullptr;
    return screen;
}

// A USB stick whose service configuration asks for touch-screen
// calibration: the reboot countdown counts down until a touch aborts it; the
// stick, without update material, is then reported as such.
void tst_ServiceScreensEndToEnd::stickAsksForCalibration()
{
    QDir usb(QDir::current().absoluteFilePath(QStringLiteral("../USB")));
    QVERIFY(usb.mkpath(QStringLiteral(".")));
    QFile config(usb.filePath(QStringLiteral("teskserviceconfig.xml")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<service><tscal>true</tscal></service>\n");
    config.close();
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate true"));
    QVERIFY2(topIs(QStringLiteral("AUK_40037")), qPrintable(pages()));
    const QString first = labelText(topPopup(), "timeLeft");
    QVERIFY2(first == QLatin1String("10") || first == QLatin1String("09"), qPrintable(first));
    QVERIFY(waitUntil([] { return labelText(topPopup(), "timeLeft") == QLatin1String("08"); }));
    // A touch on the screen.
    QTest::mouseClick(topPopup(), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(waitUntil([] { return !PageStack::instance()->containsPage(QStringLiteral("AUK_40037")); }));
    QVERIFY2(topIs(QStringLiteral("AUK_40031")), qPrintable(pages()));
    QCOMPARE(topPopup()->title(), QStringLiteral("_SVC_KERNEL_UBIFS_NOT_FOUND_POPUPTITLE"));
    pressRightKey(topPopup());
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate false"));
    QVERIFY(waitUntil([] { return !USBController::instance()->isStickPresent(); }));
    QVERIFY(usb.removeRecursively());
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// The host panel restarted from custom link 72: the controller hears the
// restart for node 0, drops the link and comes back; the engine returns
// home and links up again.
void tst_ServiceScreensEndToEnd::restartOfTheHostPanel()
{
    // The links come with the engine configuration of a synchronisation.
    const int synced = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0);
    // The home screen of a fresh engineer's log-on carries the link.
    logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    QVERIFY(waitUntil([] { return shownLinkButton(72) != nullptr; }));
    pressLink(72);
    QVERIFY2(topIs(QStringLiteral("AUK_30051")), qPrintable(pages()));
    QWidget *screen = shownPage("AUK_30051");
    tapRow(namedChild<AUK_90048>(screen, "panelRestartOptionsList"), 0);
    press(namedChild(namedChild(screen, "lozengeBar"), "rightButton"));
    QVERIFY(topIs(QStringLiteral("AUK_40005")));
    const int from = m_controller.lineCount();
    const int connections = m_controller.count(QStringLiteral("connected"));
    pressLeftKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("command fc182 node=0"), from) >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("restarting in"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30051")));
    QVERIFY(waitUntil([this, connections] { return m_controller.count(QStringLiteral("connected")) > connections; },
                      60000));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, 60000));
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    // Back, the controller synchronises the engine untold, and the engine,
    // synchronised, fetches the controller's log again.
    const int restarted = m_controller.waitForLineWithEvents(QStringLiteral("restarting in"), from);
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), restarted, 120000);
    QVERIFY2(done >= 0 && m_controller.lines().at(done) == QLatin1String("sync done status=0"),
             qPrintable(m_controller.lines().mid(restarted).join('\n')));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog registered"), done) >= 0);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_servicescreens_e2e", argv[0], [] {
        tst_ServiceScreensEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_servicescreens_e2e.moc"
