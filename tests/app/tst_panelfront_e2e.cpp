#include "EngineProcess.h"
#include "HostServicesProcess.h"
#include "LoggedEngine.h"
#include "PanelFront.h"
#include "PanelSimProcess.h"
#include "ReservedPort.h"
#include "WaitUntil.h"

#include <QtTest>

#include <functional>
#include <initializer_list>

namespace {

// The sanitized engine's start-up, to where the controller is connected,
// on a busy machine.
constexpr int EngineStartMs = 120000;
// The engine sets its panel front within a flash tick (125 ms) of taking the
// controller's outputs; the rest is for a sanitized engine on a busy machine.
constexpr int FrontMs = 30000;
// Two refreshes of every indication, 10 s apart, on a busy machine.
constexpr int TwoRefreshesMs = 90000;
// Panel 1, loop 1: points 1 to 10 lie in zone 13, 11 to 20 in zone 14, 21
// to 30 in zone 15; each zone has its LED.
const QString FireInZone13 = QStringLiteral("pointevent fire 1 1 1");
const QString FireInZone14 = QStringLiteral("pointevent fire 1 1 11");
const QString FireInZone15 = QStringLiteral("pointevent fire 1 1 21");
constexpr int Zone13 = 13;
constexpr int Zone14 = 14;
constexpr int Zone15 = 15;

// The zone LEDs with these zones lit.
QString zonesLit(std::initializer_list<int> zones)
{
    QString leds(16, QLatin1Char('0'));
    for (const int zone : zones)
        leds[zone - 1] = QLatin1Char('1');
    return leds;
}

} // namespace

// The panel front follows the controller's outputs from every connection
// on, not only from a synchronisation: after the engine's restart, after a
// gap in which this panel was reset, and after a gap, and a copy cut by the
// link's loss, in which a reset and a new fire came. The engine runs as a
// process of its own; the host-services stand-in plays its panel front and
// tells every call the engine makes to it; the truth is the outputs the
// emulator holds. The controller connects only when told to.
class tst_PanelFrontEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void restartedEngineLightsTheFiresThatStand();
    void resetInAGapPutsTheFireIndicationsOut();
    void gapWithAResetAndAFireLightsOnlyThatFiresZone();
    void cutCopyLightsOnlyTheStandingFiresZone();

private:
    bool startEngine();
    // The controller's command, once it has said a line that starts so.
    bool says(const QString &command, const QString &line, int timeoutMs = 30000);
    bool linkDown();
    // The controller connects; the engine's log says the link is up.
    bool linkUp();
    // The panel front from the moment on shows what the controller's outputs
    // are now, which 'holds' first checks; empty when it does, else why not.
    QString frontFollows(int moment, const std::function<bool(const ControllerFront &)> &holds);
    // The buzzer stays quiet through a whole span between two refreshes of
    // every indication after the moment.
    QString buzzerStaysQuiet(int moment);
    int frontMoment();

    ReservedPort m_port;
    // Declared in the order they start, so that they end the other way round.
    HostServicesProcess m_host;
    EngineProcess m_engine;
    LoggedEngine m_log{m_engine};
    PanelSimProcess m_controller;
    PanelFront m_front;
};

bool tst_PanelFrontEndToEnd::startEngine()
{
    m_log.engineStarting();
    return m_engine.start({QStringLiteral("--port=%1").arg(m_port.port())});
}

bool tst_PanelFrontEndToEnd::says(const QString &command, const QString &line, int timeoutMs)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    return m_controller.waitForLineWithEvents(line, from, timeoutMs) >= 0;
}

bool tst_PanelFrontEndToEnd::linkDown()
{
    m_log.read();
    const int downs = m_log.linkDowns();
    return says(QStringLiteral("disconnect"), QStringLiteral("disconnected")) && waitUntil([&] {
               m_log.read();
               return m_log.linkDowns() > downs;
           });
}

bool tst_PanelFrontEndToEnd::linkUp()
{
    m_log.read();
    const int ups = m_log.linkUps();
    return says(QStringLiteral("connect"), QStringLiteral("connected"), EngineStartMs)
           && waitUntil(
               [&] {
                   m_log.read();
                   return m_log.linkUps() > ups;
               },
               EngineStartMs);
}

int tst_PanelFrontEndToEnd::frontMoment()
{
    m_front.read(m_host.lines());
    return m_front.moment();
}

QString tst_PanelFrontEndToEnd::frontFollows(int moment, const std::function<bool(const ControllerFront &)> &holds)
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("outputs"));
    const int said = m_controller.waitForLineWithEvents(QStringLiteral("outputs-held "), from);
    const std::optional<ControllerFront> expected = ControllerFront::parse(m_controller.lines().value(said));
    if (!expected)
        return QStringLiteral("the controller's outputs: \"%1\"").arg(m_controller.lines().value(said));
    if (!holds(*expected))
        return QStringLiteral("the controller's outputs are not the road's (the road's fault): %1 (%2)")
            .arg(expected->describe(), expected->line);
    QString wrong;
    waitUntil(
        [&] {
            m_front.read(m_host.lines());
            wrong = frontMismatch(*expected, m_front, moment);
            return wrong.isEmpty();
        },
        FrontMs);
    return wrong;
}

QString tst_PanelFrontEndToEnd::buzzerStaysQuiet(int moment)
{
    std::optional<bool> quiet;
    waitUntil(
        [&] {
            m_front.read(m_host.lines());
            quiet = m_front.quietThroughARefreshSince(moment);
            return quiet.has_value();
        },
        TwoRefreshesMs);
    if (!quiet)
        return QStringLiteral("the engine did not set its indications again twice");
    return *quiet ? QString() : QStringLiteral("the buzzer sounds between two refreshes");
}

void tst_PanelFrontEndToEnd::initTestCase()
{
    QVERIFY2(m_port.port() != 0, "no free port for the engine");
    QVERIFY2(m_host.start(m_port.port()), "the host services did not start");
    QVERIFY2(startEngine(), "the engine did not start");
    QVERIFY2(m_controller.start(m_port.port(), {QStringLiteral("--reconnect=0")}),
             "the controller emulator did not start");
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("connected"), 0, EngineStartMs) >= 0,
             qPrintable(m_controller.lines().join(QLatin1Char('\n'))));
    QVERIFY2(waitUntil(
                 [this] {
                     m_log.read();
                     return m_log.linkUps() > 0;
                 },
                 EngineStartMs),
             qPrintable(m_engine.standardError()));
}

// Each road starts from a synchronised engine and this panel's reset: no
// fire stands, and the panel front shows none.
void tst_PanelFrontEndToEnd::init()
{
    QVERIFY2(says(QStringLiteral("sync"), QStringLiteral("sync done status=0"), EngineStartMs),
             qPrintable(m_controller.lines().mid(m_controller.lineCount() - 20).join(QLatin1Char('\n'))));
    const int moment = frontMoment();
    QVERIFY(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")));
    const QString wrong = frontFollows(moment, [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('0') && front.zoneLeds == zonesLit({}) && !front.buzzer;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after this panel's reset: ") + wrong));
}

void tst_PanelFrontEndToEnd::cleanupTestCase()
{
    m_controller.stop();
    if (m_engine.isRunning())
        QVERIFY2(m_engine.terminate(), "the engine did not end cleanly");
    m_host.stop();
}

// Two fires stand when the engine is killed; started again on its folder
// and port and only connected to, it lights their LEDs and sounds the
// buzzer, as the controller's outputs say.
void tst_PanelFrontEndToEnd::restartedEngineLightsTheFiresThatStand()
{
    const auto twoFires = [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('1') && front.zoneLeds == zonesLit({Zone13, Zone14}) && front.buzzer;
    };
    int moment = frontMoment();
    QVERIFY(says(FireInZone13, QStringLiteral("eventlog raised 1 ")));
    QVERIFY(says(FireInZone14, QStringLiteral("eventlog raised 1 ")));
    QString wrong = frontFollows(moment, twoFires);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("two fires, live: ") + wrong));

    const int from = m_controller.lineCount();
    QVERIFY2(m_engine.kill(), "the engine ran on");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("disconnected"), from) >= 0);
    QVERIFY2(startEngine(), "the engine did not start again");
    moment = frontMoment();
    QVERIFY2(linkUp(), "the link did not come up");
    wrong = frontFollows(moment, twoFires);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("the engine killed, started again and connected to: ") + wrong));
}

// The fire's LEDs and the buzzer go out when the controller connects after
// a gap in which this panel was reset, and the buzzer stays quiet.
void tst_PanelFrontEndToEnd::resetInAGapPutsTheFireIndicationsOut()
{
    int moment = frontMoment();
    QVERIFY(says(FireInZone13, QStringLiteral("eventlog raised 1 ")));
    QString wrong = frontFollows(moment, [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('1') && front.zoneLeds == zonesLit({Zone13}) && front.buzzer;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("a fire, live: ") + wrong));

    QVERIFY2(linkDown(), "the link stayed up");
    QVERIFY(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")));
    moment = frontMoment();
    QVERIFY2(linkUp(), "the link did not come up");
    wrong = frontFollows(moment, [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('0') && front.zoneLeds == zonesLit({}) && !front.buzzer;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("this panel reset in the gap, connected: ") + wrong));
    wrong = buzzerStaysQuiet(frontMoment());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("this panel reset in the gap, connected: ") + wrong));
}

// A fire in zone 13; in the gap this panel's reset and a fire in zone 14:
// once connected, zone 14's LED alone is lit.
void tst_PanelFrontEndToEnd::gapWithAResetAndAFireLightsOnlyThatFiresZone()
{
    QVERIFY(says(FireInZone13, QStringLiteral("eventlog raised 1 ")));
    QVERIFY2(linkDown(), "the link stayed up");
    QVERIFY(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")));
    QVERIFY(says(FireInZone14, QStringLiteral("eventlog raised 1 ")));
    const int moment = frontMoment();
    QVERIFY2(linkUp(), "the link did not come up");
    const QString wrong = frontFollows(moment, [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('1') && front.zoneLeds == zonesLit({Zone14}) && front.buzzer;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("a reset and a fire in the gap, connected: ") + wrong));
}

// The same gap, the connection's copy held after its first event and cut by
// the link's loss; in that second gap this panel's reset and a fire in zone
// 15: once connected again, zone 15's LED alone is lit.
void tst_PanelFrontEndToEnd::cutCopyLightsOnlyTheStandingFiresZone()
{
    QVERIFY(says(FireInZone13, QStringLiteral("eventlog raised 1 ")));
    QVERIFY2(linkDown(), "the link stayed up");
    QVERIFY(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")));
    QVERIFY(says(FireInZone14, QStringLiteral("eventlog raised 1 ")));
    QVERIFY(says(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1")));
    int from = m_controller.lineCount();
    QVERIFY2(linkUp(), "the link did not come up");
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-held 1 "), from, EngineStartMs) >= 0,
             "the connection's copy did not reach its hold");
    QVERIFY2(linkDown(), "the link stayed up");
    QVERIFY(says(QStringLiteral("reset"), QStringLiteral("eventlog reset")));
    QVERIFY(says(FireInZone15, QStringLiteral("eventlog raised 1 ")));
    const int moment = frontMoment();
    QVERIFY2(linkUp(), "the link did not come up");
    const QString wrong = frontFollows(moment, [](const ControllerFront &front) {
        return front.fireLed == QLatin1Char('1') && front.zoneLeds == zonesLit({Zone15}) && front.buzzer;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("the copy cut, a reset and a fire, connected: ") + wrong));
}

QTEST_GUILESS_MAIN(tst_PanelFrontEndToEnd)
#include "tst_panelfront_e2e.moc"
