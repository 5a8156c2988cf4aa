#include "DemoSitePoint.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "frontpanel/flasher.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/InfoPaneButton.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

HostChild &s_host = InProcessEngine::host();

constexpr int GeneralFaultLed = 2;
constexpr int GeneralDisabledLed = 3;
constexpr int BuzzerOutput = 20;
constexpr int Rounds = 20;

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QString pageNames()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

AUK_30086 *fireScreen()
{
    const auto screens = PageStack::instance()->findChildren<AUK_30086 *>();
    return screens.isEmpty() ? nullptr : screens.last();
}

// The lines of one of the fire screen's buttons: address, zone, point.
QStringList fireButtonLines(const char *button)
{
    const AUK_30086 *screen = fireScreen();
    return screen ? namedChild<InfoPaneButton>(screen, button)->buttonValue().split(QLatin1Char('\n')) : QStringList();
}

void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(namedChild(parent, name), Qt::LeftButton);
}

// The fire is shown and lit, and stays so once everything queued has run.
bool fireStands()
{
    const auto standing = [] {
        return SystemState::instance()->isFireActive() && PageStack::instance()->isTopPage(QStringLiteral("AUK_30086"));
    };
    if (!waitUntil(standing))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return standing();
}

} // namespace

// The fire road as the controller drives it and a user meets it, the engine
// in this process: the general LEDs follow the counts; a fire as the first
// event after a start is listed; the fire screen's log-on key opens the
// log-on popup; silence buzzer quietens
// the buzzer; a fire right after a reset stays; a fire is shown again after
// a reconnection, and one raised while the link was down is shown with its
// point once the link is back; a reset of this panel leaves the fires of
// the others on the screen.
class tst_FireRoadEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generalLedsFollowTheCounts();
    void firstFireAfterAStartIsListed();
    void logOnKeyOfTheFireScreen();
    void silenceBuzzerQuietensTheBuzzer();
    void fireRightAfterAResetStays();
    void fireShownAgainAfterAReconnection();
    void fireRaisedWhileTheLinkWasDown();
    void resetOfThisPanelKeepsTheOtherPanelsFires();

private:
    bool sync();
    bool reset();

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

bool tst_FireRoadEndToEnd::sync()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    return done >= 0 && m_controller.lines().at(done) == QLatin1String("sync done status=0");
}

bool tst_FireRoadEndToEnd::reset()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    return m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0
           && waitUntil([] { return !SystemState::instance()->isFireActive(); }) && topIs(QStringLiteral("AUK_30002"));
}

void tst_FireRoadEndToEnd::initTestCase()
{
    QVERIFY2(sync(), qPrintable(m_controller.lines().join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// The site's faults and disablements light their general LEDs from the
// sync on; with no fault left on any panel the fault LED goes dark.
void tst_FireRoadEndToEnd::generalLedsFollowTheCounts()
{
    const flasher &leds = SystemState::instance()->ledFlasher();
    const auto mode = [&leds](int output) { return leds.outputPointState(flasher::RealOutput, output); };
    QVERIFY(waitUntil([&mode] { return mode(GeneralFaultLed) == flasher::Lit; }));
    QVERIFY(waitUntil([&mode] { return mode(GeneralDisabledLed) == flasher::Lit; }));
    for (const char *cleared : {"count 1 faults 0", "count 2 faults 0", "count 3 faults 0"})
        m_controller.command(QLatin1String(cleared));
    QVERIFY(waitUntil([&mode] { return mode(GeneralFaultLed) == flasher::Off; }));
    QCOMPARE(mode(GeneralDisabledLed), int(flasher::Lit));
}

// The first live event after the start is the fire: the fires list opened
// from the fire screen counts it.
void tst_FireRoadEndToEnd::firstFireAfterAStartIsListed()
{
    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    QVERIFY(topIs(QStringLiteral("AUK_30086")));
    QVERIFY(waitUntil([] { return fireScreen()->fireCount() == 1; }));
    click(fireScreen(), "zonesInFireFilterButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30085")), qPrintable(pageNames()));
    const QPointer<QWidget> list = PageStack::instance()->findChild<QWidget *>(QStringLiteral("AUK_30085"));
    const auto counter = [&list] { return list ? labelText(list, "counter") : QStringLiteral("gone"); };
    QVERIFY2(waitUntil([&counter] { return counter() == QLatin1String("001/001"); }, 5000), qPrintable(counter()));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY(topIs(QStringLiteral("AUK_30086")));
}

void tst_FireRoadEndToEnd::logOnKeyOfTheFireScreen()
{
    QVERIFY(topIs(QStringLiteral("AUK_30086")));
    click(namedChild(fireScreen(), "lozengeBar"), "rightButton");
    QVERIFY2(topIs(QStringLiteral("AUK_40001")), qPrintable(pageNames()));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY2(topIs(QStringLiteral("AUK_30086")), qPrintable(pageNames()));
}

// The controller silences the buzzer until a new event sounds it again.
void tst_FireRoadEndToEnd::silenceBuzzerQuietensTheBuzzer()
{
    const flasher &leds = SystemState::instance()->ledFlasher();
    QVERIFY(waitUntil([&leds] { return leds.outputPointState(flasher::RealOutput, BuzzerOutput) != flasher::Off; }));
    int from = m_controller.lineCount();
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked SILENCE_PANEL"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator silence-buzzer"), from) >= 0);
    QVERIFY(waitUntil([&leds] { return leds.outputPointState(flasher::RealOutput, BuzzerOutput) == flasher::Off; }));
    s_host.clear();
    QVERIFY(s_host.saw(QStringLiteral("call svc.frontpanel setBuzzer false")));

    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("pointevent fire 1 1 2"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("high-priority sent fire=1"), from) >= 0);
    QVERIFY(waitUntil([&leds] { return leds.outputPointState(flasher::RealOutput, BuzzerOutput) != flasher::Off; }));
}

// The reset reaches the engine's state after the fire that followed it at
// once; the fire must stay.
void tst_FireRoadEndToEnd::fireRightAfterAResetStays()
{
    for (int round = 0; round < Rounds; ++round) {
        const int from = m_controller.lineCount();
        m_controller.command(QStringLiteral("reset"));
        m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
        QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("high-priority sent fire=1"), from) >= 0);
        QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("ack high-priority"), from) >= 0);
        QVERIFY2(fireStands(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(pageNames())));
        QCOMPARE(SystemState::instance()->ledFlasher().outputPointState(flasher::RealOutput, 1), int(flasher::Lit));
    }
}

// After a reconnection the controller tells what stands: the fire screen
// and the fire LED come back.
void tst_FireRoadEndToEnd::fireShownAgainAfterAReconnection()
{
    QVERIFY(SystemState::instance()->isFireActive());
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("connected"), from) >= 0);
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(sync(), qPrintable(m_controller.lines().join('\n')));
    QVERIFY2(fireStands(), qPrintable(pageNames()));
    QVERIFY(waitUntil(
        [] { return SystemState::instance()->ledFlasher().outputPointState(flasher::RealOutput, 1) == flasher::Lit; }));
}

// The fire reaches the engine's log only through the fetch of the events
// logged meanwhile; the fire screen then shows its point.
void tst_FireRoadEndToEnd::fireRaisedWhileTheLinkWasDown()
{
    QVERIFY(reset());
    m_controller.command(QStringLiteral("disconnect"));
    QVERIFY(waitUntil([] { return !SyncClient::instance()->isLinkUp(); }));
    m_controller.command(QStringLiteral("pointevent fire 1 2 7"));
    m_controller.command(QStringLiteral("connect"));
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(sync(), qPrintable(m_controller.lines().join('\n')));
    QVERIFY2(fireStands(), qPrintable(pageNames()));
    const QStringList names = DemoSitePoint::names(1, 2, 7);
    QCOMPARE(names.size(), 2);
    QVERIFY2(waitUntil([&names] { return fireButtonLines("firstFireFilterButton").mid(1) == names; }, 5000),
             qPrintable(fireButtonLines("firstFireFilterButton").join(QLatin1String(" | "))));
    QVERIFY(!fireButtonLines("firstFireFilterButton").constFirst().isEmpty());
}

// The controller still holds the fires of panels 2 and 3 after this panel's
// reset: they stay on the screen, listed, and the fire LED stays lit.
void tst_FireRoadEndToEnd::resetOfThisPanelKeepsTheOtherPanelsFires()
{
    QVERIFY(reset());
    for (const char *fire : {"pointevent fire 1 1 5", "pointevent fire 2 1 3", "pointevent fire 3 2 4"})
        m_controller.command(QLatin1String(fire));
    QVERIFY(waitUntil([] { return fireScreen() && fireScreen()->fireCount() == 3; }));

    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("ack high-priority"), from) >= 0);
    QVERIFY2(fireStands(), qPrintable(pageNames()));
    QVERIFY2(waitUntil([] { return fireScreen()->fireCount() == 2; }, 5000),
             qPrintable(QString::number(fireScreen()->fireCount())));
    const QStringList first = DemoSitePoint::names(2, 1, 3);
    QVERIFY2(waitUntil([&first] { return fireButtonLines("firstFireFilterButton").mid(1) == first; }, 5000),
             qPrintable(fireButtonLines("firstFireFilterButton").join(QLatin1String(" | "))));
    QVERIFY(waitUntil(
        [] { return SystemState::instance()->ledFlasher().outputPointState(flasher::RealOutput, 1) == flasher::Lit; }));
    click(fireScreen(), "zonesInFireFilterButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30085")), qPrintable(pageNames()));
    const QPointer<QWidget> list = PageStack::instance()->findChild<QWidget *>(QStringLiteral("AUK_30085"));
    const auto counter = [&list] { return list ? labelText(list, "counter") : QStringLiteral("gone"); };
    QVERIFY2(waitUntil([&counter] { return counter() == QLatin1String("001/002"); }, 5000), qPrintable(counter()));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY(topIs(QStringLiteral("AUK_30086")));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_fireroad_e2e", argv[0], [] {
        tst_FireRoadEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_fireroad_e2e.moc"
