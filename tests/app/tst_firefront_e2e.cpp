#include "../listscreens/SelectorScreen.h"
#include "FireRoad.h"
#include "InProcessEngine.h"
#include "ListTap.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ScaledTimer.h"
#include "ShownPages.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "frontpanel/USBController.h"
#include "frontpanel/simulator/MainWindow.h"
#include "listscreens/StatusSelector.h"
#include "reports/AUK_40048.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30069.h"
#include "screens/status/AUK_30073.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/Flicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

// What the operator did not ask for at that moment never comes over the
// fire screen, with the engine in this process, the controller emulator at
// the other end of its link and the host services playing its panel front:
// the result of a report saved while a fire comes, and a touch or a key of
// the simulator's front begun before the fire and let go after it. The
// report's steps run on a fake clock of the test's own, so the fire comes
// in the middle of the save every time; every other timer runs as it does.

namespace {

using FireRoads::ControllerSteps;
using FireRoads::FireBoxes;
using ShownPages::pages;
using ShownPages::topIs;

HostChild &s_host = InProcessEngine::host();

const QString FireScreen = QStringLiteral("AUK_30086");
const QString HomeScreen = QStringLiteral("AUK_30002");
const QString EventLogList = QStringLiteral("AUK_30073");
const QString SavePopup = QStringLiteral("AUK_40048");

QString usbDirectory()
{
    return QDir::current().absoluteFilePath(QStringLiteral("../USB"));
}

QStringList reportsOnTheStick()
{
    return QDir(usbDirectory()).entryList({QStringLiteral("EL*.pdf")}, QDir::Files, QDir::Name);
}

bool saving()
{
    return qApp->findChild<SaveReport *>() != nullptr;
}

void press(QWidget *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
}

AUK_90002 *homeButton(const char *name)
{
    const QWidget *home = ShownPages::shown<QWidget>("AUK_30002");
    return home ? home->findChild<AUK_90002 *>(QLatin1String(name)) : nullptr;
}

// The simulator window's key that sends a front-panel key.
QAbstractButton *frontKey(const QString &key)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *simulator = qobject_cast<MainWindow *>(window))
            return qobject_cast<QAbstractButton *>(simulator->keyButton(key));
    }
    return nullptr;
}

// Where a touch of the table begins: a button of the home screen, or a key
// of the simulator's front around the screen.
QAbstractButton *touched(const QString &where)
{
    if (where == QLatin1String("home"))
        return homeButton("logsMenuButton");
    return frontKey(where);
}

} // namespace

class tst_FireFrontEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void saveResultNeverCoversTheFireScreen_data();
    void saveResultNeverCoversTheFireScreen();
    void touchBegunBeforeAFireActsOnNothing_data();
    void touchBegunBeforeAFireActsOnNothing();

private:
    AUK_30073 *openTheEventLogList();
    // The controller raises a fire; the engine's fire screen comes on top
    // and shows what the controller's own log holds.
    bool fireComes();
    // This panel's fire reset: the fire ends and the home screen is back.
    bool fireEnds();
    // Runs the save's steps until it has ended; false if it does not.
    bool saveEnds();
    // The HOME key of the front, as the operator presses it.
    void goHome();

    PanelSimProcess &m_controller = InProcessEngine::controller();
    ControllerSteps m_steps{m_controller};
    std::unique_ptr<EnglishTexts> m_english;
    std::unique_ptr<FakeClock> m_saveClock;
    std::unique_ptr<FakeClock> m_listClock;
};

void tst_FireFrontEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000) >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-done"), from) >= 0);
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));

    const int logOn = m_controller.lineCount();
    s_host.command(QStringLiteral("emit svc.rfid RFIDSendBlockData 011111"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logon user=1 accepted"), logOn) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->accessLevel() >= TESKEnumHolder::EN54_LOGGED_IN; }));
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));

    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate true"));
    QVERIFY(waitUntil([] { return USBController::instance()->isStickPresent(); }));
    QDir(usbDirectory()).removeRecursively();
    QVERIFY(QDir().mkpath(usbDirectory()));

    m_english = std::make_unique<EnglishTexts>();
    QVERIFY(m_english->isLoaded());
    // The saves' steps wait for one clock; the lists' passing on of a tap
    // and the event log list's start of a save for another; every other
    // timer is real.
    m_saveClock = std::make_unique<FakeClock>();
    m_listClock = std::make_unique<FakeClock>();
    FakeClock *saveClock = m_saveClock.get();
    FakeClock *listClock = m_listClock.get();
    SC_Timer::setFactory([saveClock, listClock](QObject *parent) -> SC_Timer * {
        if (qobject_cast<SaveReport *>(parent))
            return saveClock->create(parent);
        if (qobject_cast<Flicker *>(parent) || qobject_cast<AUK_30073 *>(parent))
            return listClock->create(parent);
        return new ScaledTimer(parent, 1);
    });
}

// Each row begins on the home screen with no fire standing, whatever the
// row before left.
void tst_FireFrontEndToEnd::init()
{
    if (SystemState::instance()->isFireActive())
        QVERIFY2(fireEnds(), qPrintable(m_steps.failure()));
    goHome();
}

void tst_FireFrontEndToEnd::cleanupTestCase()
{
    m_listClock.reset();
    m_saveClock.reset();
    m_english.reset();
}

AUK_30073 *tst_FireFrontEndToEnd::openTheEventLogList()
{
    press(homeButton("logsMenuButton"));
    // The logs menu comes first where the site keeps more logs than one.
    if (PageStack::instance()->isTopPage(QStringLiteral("AUK_30117")))
        press(ShownPages::topPage<QWidget>()->findChild<AUK_90002 *>(QStringLiteral("eventsLogButton")));
    if (!topIs(QStringLiteral("AUK_30067")))
        return nullptr;
    press(ShownPages::topPage<QWidget>()->findChild<AUK_90002 *>(QStringLiteral("statusButton")));
    if (!topIs(QStringLiteral("AUK_30069")))
        return nullptr;
    auto *byStatus = ShownPages::topPage<AUK_30069>();
    QListView *kinds = listOf(byStatus->statusSelector());
    if (!waitUntil([kinds] { return kinds->model() && kinds->model()->rowCount() > 0; }))
        return nullptr;
    ListTap::tapRow(*m_listClock, kinds, 0);
    pressLeftKey(byStatus->lozengeBar());
    return topIs(EventLogList) ? ShownPages::topPage<AUK_30073>() : nullptr;
}

bool tst_FireFrontEndToEnd::fireComes()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("pointevent fire 1 1 5"));
    if (m_controller.waitForLineWithEvents(QStringLiteral("eventlog raised"), from) < 0)
        return m_steps.fail(QStringLiteral("the controller raised no fire"));
    if (!waitUntil([] { return PageStack::instance()->isFireScreenOnTop(); }))
        return m_steps.fail(QStringLiteral("no fire screen on top: %1").arg(pages()));
    const std::optional<FireBoxes> logged = m_steps.controllersFires();
    if (!logged)
        return false;
    const bool shows = waitUntil([&logged] { return FireRoads::shownBoxes() == logged; });
    const std::optional<FireBoxes> shown = FireRoads::shownBoxes();
    return shows
           || m_steps.fail(
               QStringLiteral("the fire screen shows %1, the controller logged %2")
                   .arg(shown ? FireRoads::describe(*shown) : QStringLiteral("nothing"), FireRoads::describe(*logged)));
}

bool tst_FireFrontEndToEnd::fireEnds()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    const bool ended = m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0
                       && waitUntil([] { return !SystemState::instance()->isFireActive(); });
    return ended || m_steps.fail(QStringLiteral("the fire stands: %1").arg(pages()));
}

bool tst_FireFrontEndToEnd::saveEnds()
{
    return waitUntil([this] {
        m_saveClock->advance(1);
        return !saving();
    });
}

void tst_FireFrontEndToEnd::goHome()
{
    // Only a key whose effect is seen is waited for: one sent on the home
    // screen would land in the middle of the next step.
    if (PageStack::instance()->isTopPage(HomeScreen))
        return;
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked HOME"));
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));
}

void tst_FireFrontEndToEnd::saveResultNeverCoversTheFireScreen_data()
{
    QTest::addColumn<bool>("fire");
    QTest::newRow("no fire: the result over the list") << false;
    QTest::newRow("a fire during the save: the result waits") << true;
}

// A report saved from the event log list: its result comes over the list
// that asked for it. When a fire has come meanwhile, the fire screen stays
// on top, showing the controller's fires, when the save ends; the file is
// written all the same, and the result comes once the operator is back
// where every road returns, the home screen after the fire's reset.
void tst_FireFrontEndToEnd::saveResultNeverCoversTheFireScreen()
{
    QFETCH(bool, fire);
    AUK_30073 *list = openTheEventLogList();
    QVERIFY2(list, qPrintable(pages()));
    const int reports = reportsOnTheStick().size();

    // The list puts up a wait popup, and the save's progress popup takes its
    // place once that is drawn.
    pressRightKey(list->findChild<AUK_90006 *>(QStringLiteral("lozengeBar")));
    QVERIFY2(waitUntil([this] {
                 m_listClock->advance(1);
                 return PageStack::instance()->isTopPage(SavePopup);
             }),
             qPrintable(pages()));
    QVERIFY(saving());

    if (!fire) {
        QVERIFY(saveEnds());
        QCOMPARE(reportsOnTheStick().size(), reports + 1);
        QCOMPARE(PageStack::instance()->pageNames().mid(PageStack::instance()->count() - 2),
                 (QStringList{EventLogList, SavePopup}));
        QCOMPARE(topPopup()->title(), QStringLiteral("Save"));
        QCOMPARE(namedChild<QLabel>(topPopup(), "bottomLabel")->text(), reportsOnTheStick().last());
        pressLeftKey(topPopup());
        QVERIFY2(topIs(EventLogList), qPrintable(pages()));
        goHome();
        return;
    }

    QVERIFY2(fireComes(), qPrintable(m_steps.failure()));
    QVERIFY2(saving(), "the save ended before the fire came");
    const QStringList underFire = PageStack::instance()->pageNames();
    QVERIFY(saveEnds());

    // The work is done: the report is on the stick.
    QCOMPARE(reportsOnTheStick().size(), reports + 1);
    QCoreApplication::processEvents();
    QVERIFY2(PageStack::instance()->isFireScreenOnTop(), qPrintable(pages()));
    QCOMPARE(PageStack::instance()->pageNames(), underFire);
    const std::optional<FireBoxes> logged = m_steps.controllersFires();
    QVERIFY2(logged, qPrintable(m_steps.failure()));
    QVERIFY(FireRoads::shownBoxes() == logged);

    // Nothing is lost: the fire's reset brings the home screen back, and the
    // result over it.
    QVERIFY2(fireEnds(), qPrintable(m_steps.failure()));
    QVERIFY2(topIs(SavePopup), qPrintable(pages()));
    QCOMPARE(PageStack::instance()->pageNames().mid(PageStack::instance()->count() - 2),
             (QStringList{HomeScreen, SavePopup}));
    QCOMPARE(topPopup()->title(), QStringLiteral("Save"));
    QCOMPARE(namedChild<QLabel>(topPopup(), "bottomLabel")->text(), reportsOnTheStick().last());
    pressLeftKey(topPopup());
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));
}

void tst_FireFrontEndToEnd::touchBegunBeforeAFireActsOnNothing_data()
{
    QTest::addColumn<QString>("where");
    // The home screen stays under the fire screen: its logs button would
    // open the logs menu over it.
    QTest::newRow("a button of the home screen") << QStringLiteral("home");
    // The BACK key would take the fire screen away.
    QTest::newRow("the BACK key of the front") << QStringLiteral("BACK");
}

// A finger put down before a fire and lifted once the fire screen is up acts
// on nothing: the button comes up without a click and the pages stay as the
// fire left them.
void tst_FireFrontEndToEnd::touchBegunBeforeAFireActsOnNothing()
{
    QFETCH(QString, where);
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));
    QPointer<QAbstractButton> button = touched(where);
    QVERIFY(button);
    QVERIFY(button->isVisible() && button->isEnabled());
    QSignalSpy clicks(button.data(), &QAbstractButton::clicked);
    const QPoint centre = button->rect().center();

    QTest::mousePress(button.data(), Qt::LeftButton, {}, centre);
    QVERIFY(button->isDown());
    QVERIFY2(fireComes(), qPrintable(m_steps.failure()));
    const QStringList underFire = PageStack::instance()->pageNames();
    QVERIFY(button);

    QTest::mouseRelease(button.data(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicks.count(), 0);
    QCoreApplication::processEvents();
    QVERIFY2(PageStack::instance()->isFireScreenOnTop(), qPrintable(pages()));
    QCOMPARE(PageStack::instance()->pageNames(), underFire);

    QVERIFY2(fireEnds(), qPrintable(m_steps.failure()));
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));
    // The next touch acts as ever.
    QAbstractButton *again = touched(where);
    QVERIFY(again);
    QSignalSpy nextClicks(again, &QAbstractButton::clicked);
    QTest::mouseClick(again, Qt::LeftButton, {}, centre);
    QCOMPARE(nextClicks.count(), 1);
    goHome();
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_firefront_e2e", argv[0], [] {
        tst_FireFrontEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_firefront_e2e.moc"
