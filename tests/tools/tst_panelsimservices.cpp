#include "CommandInterpreter.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "DeviceToolsService.h"
#include "EventLogService.h"
#include "LinkFrameStream.h"
#include "OperatorDesk.h"
#include "PacketBytes.h"
#include "PointManagerService.h"
#include "SyncSession.h"
#include "WalkTestService.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

constexpr quint8 LkSpeak = 1;
constexpr quint8 Panel = 1;

// Points of loop 1 by what they are: attributes and function flags.
struct LoopPoint
{
    quint8 number;
    quint8 attributes;
    quint16 functions;
};
constexpr quint8 In = SitePoint::InputAttribute;
constexpr quint8 Out = SitePoint::OutputAttribute;
const LoopPoint LoopPoints[] = {
    {1, In, SitePoint::DetectorFunction},
    {2, In, SitePoint::DetectorFunction},
    {3, In, SitePoint::CallPointFunction},
    {4, In, SitePoint::AlarmInputFunction},
    {5, Out, SitePoint::SounderFunction},
    {6, In | Out, SitePoint::SounderFunction},
    {7, In, 0},
};

// Panel 1 with loops 1 and 2; loop 1 holds the points above.
Site twoLoopSite()
{
    Site site;
    site.headerLayout = 1;
    SitePanel panel;
    panel.number = Panel;
    for (const quint8 loop : {1, 2}) {
        SiteChannel channel;
        channel.address = loop;
        if (loop == 1) {
            for (const LoopPoint &each : LoopPoints) {
                SitePoint point;
                point.point = each.number;
                point.attributes = each.attributes;
                point.functionFlags = each.functions;
                channel.points.append(point);
            }
        }
        panel.channels.append(channel);
    }
    site.configuration.panels.append(panel);
    return site;
}

} // namespace

// What the emulator's controller services do with the engine's requests:
// a log-on after a restart, a loop calibration as its answer counts it, a
// walk test of a device kind; and the fires its log holds since a reset.
class tst_PanelSimServices final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restartedControllerHasNobodyLoggedOn();
    void calibrationStartsTheLoopsItsAnswerCounts_data();
    void calibrationStartsTheLoopsItsAnswerCounts();
    void walkTestStartsThePointsOfItsKind_data();
    void walkTestStartsThePointsOfItsKind();
    void firesSinceTheLastResetInTheLogsOrder();
    void manualPointUpdateKeepsToTheLink_data();
    void manualPointUpdateKeepsToTheLink();

private:
    // One packet of the engine, as the link would hand it over.
    void receive(const char *kindName, const QVariantMap &fields, quint8 destination = 0);
    QStringList reportedLines() const;

    ControllerLink m_link{QStringLiteral("127.0.0.1"), 1};
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<SyncSession> m_session;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    std::unique_ptr<QSignalSpy> m_reported;
};

void tst_PanelSimServices::init()
{
    m_controller = std::make_unique<Controller>(m_link, twoLoopSite());
    m_session = std::make_unique<SyncSession>(*m_controller);
    m_interpreter = std::make_unique<CommandInterpreter>(*m_controller, m_link, *m_session);
}

void tst_PanelSimServices::cleanup()
{
    m_reported.reset();
    m_interpreter.reset();
    m_session.reset();
    m_controller.reset();
}

void tst_PanelSimServices::receive(const char *kindName, const QVariantMap &fields, quint8 destination)
{
    const PacketKind *kind = LkSpeakCodec::kindNamed(QLatin1String(kindName));
    QVERIFY(kind);
    LkHeader header;
    header.layout = 1;
    header.destination = destination;
    header.function = quint32(kind->function);
    emit m_link.frameReceived(
        LinkFrame{LkSpeak, LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(*kind, fields))});
}

QStringList tst_PanelSimServices::reportedLines() const
{
    QStringList lines;
    for (const QList<QVariant> &signal : *m_reported)
        lines << signal.first().toString();
    return lines;
}

void tst_PanelSimServices::restartedControllerHasNobodyLoggedOn()
{
    EventLogService eventLog(*m_controller);
    OperatorDesk desk(*m_controller, eventLog);
    m_reported = std::make_unique<QSignalSpy>(&desk, &OperatorDesk::reported);
    const QVariantMap logOn{
        {QStringLiteral("user"), 1}, {QStringLiteral("length"), 4}, {QStringLiteral("passcode"), "1111"}};

    receive("logon", logOn);
    receive("logon", logOn);
    // Long enough that the restarted link does not try to connect during the test.
    m_controller->restart(600000);
    receive("logon", logOn);
    QCOMPARE(reportedLines(), (QStringList{QStringLiteral("operator logon user=1 accepted"),
                                           QStringLiteral("operator logon user=1 already"),
                                           QStringLiteral("operator logon user=1 accepted")}));
}

void tst_PanelSimServices::calibrationStartsTheLoopsItsAnswerCounts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("calibrated");
    QTest::newRow("the loops asked for") << "auto"
                                         << "1,2";
    QTest::newRow("one of two") << "1"
                                << "1";
    QTest::newRow("more than asked for") << "5"
                                         << "1,2";
}

// Loops 1 and 2 asked for; the loop status page then reports the loops
// started as calibrated (2), the others as they were.
void tst_PanelSimServices::calibrationStartsTheLoopsItsAnswerCounts()
{
    QFETCH(QString, answer);
    QFETCH(QString, calibrated);
    DeviceToolsService deviceTools(*m_controller);
    deviceTools.registerCommands(*m_interpreter);
    m_reported = std::make_unique<QSignalSpy>(&deviceTools, &DeviceToolsService::reported);
    m_interpreter->enqueue(QStringLiteral("calibrate answer ") + answer);

    receive("pm-calibrate",
            {{QStringLiteral("mode"), 1}, {QStringLiteral("count"), 32}, {QStringLiteral("trailing"), hex("03000000")}},
            Panel);
    QTRY_VERIFY_WITH_TIMEOUT(reportedLines().last().startsWith(QStringLiteral("devicetools calibrated")), 5000);
    QStringList loops;
    const SitePanel *panel = m_controller->site().configuration.findPanel(Panel);
    for (auto loop = panel->loopCalibration.cbegin(); loop != panel->loopCalibration.cend(); ++loop) {
        if (loop.value() == 2)
            loops << QString::number(loop.key());
    }
    QCOMPARE(loops.join(QLatin1Char(',')), calibrated);
}

void tst_PanelSimServices::walkTestStartsThePointsOfItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("typeBit");
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QByteArray>("zones");
    QTest::addColumn<int>("points");
    // Every loop (channel kind 12), or the sounders' own channel kind 7 of
    // every loop or of one; every zone, or the zones listed in the map
    // (zone 0, where loop 1's points are).
    const QByteArray loops = hex("fc ff");
    const QByteArray sounders = hex("f7 ff");
    const QByteArray zoneZero = hex("01") + QByteArray(30, '\0');
    QTest::newRow("inputs") << 1 << 0 << loops << QByteArray() << 6;
    QTest::newRow("alarm inputs") << 1 << 4 << loops << QByteArray() << 1;
    QTest::newRow("detectors") << 4 << 0 << loops << QByteArray() << 2;
    QTest::newRow("call points") << 3 << 0 << loops << QByteArray() << 1;
    QTest::newRow("sounders of every loop") << 2 << 8 << sounders << QByteArray() << 2;
    QTest::newRow("sounders of the listed zones") << 2 << 8 << sounders << zoneZero << 2;
    QTest::newRow("sounders of loop 1") << 2 << 8 << hex("f7 01") << QByteArray() << 2;
    QTest::newRow("sounders of loop 2") << 2 << 8 << hex("f7 02") << QByteArray() << 0;
}

// A walk test of every zone of loop 1, or of the listed zones, of one
// device kind: the points the engine counts for that kind are started, no
// others.
void tst_PanelSimServices::walkTestStartsThePointsOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(int, typeBit);
    QFETCH(QByteArray, channel);
    QFETCH(QByteArray, zones);
    QFETCH(int, points);
    WalkTestService walkTests(*m_controller);
    m_reported = std::make_unique<QSignalSpy>(&walkTests, &WalkTestService::reported);
    // Mode 4, spare, one block: a wildcard of panel 1, the channel, every
    // point, the kind and type bit, every zone or the mapped ones.
    QByteArray start = hex("04 00 01  03 01") + channel + hex("ff 7f");
    start += char(kind);
    start += char(typeBit);
    if (zones.isEmpty()) {
        start += char(0xff);
    } else {
        start += char(0xfc);
        start += hex("00 f1") + zones;
    }
    receive("gui-command",
            {{QStringLiteral("command"), WalkTestService::GuiCommand}, {QStringLiteral("trailing"), start}});
    QCOMPARE(reportedLines(), QStringList{QStringLiteral("walk-test start panel=1 mode=4 points=%1").arg(points)});
}

// The fires a panel's fire screen must name, from the log: those after the
// panel's last reset, the other panels' resets ending none; the fires still
// standing at this panel's reset are logged again after it; and the log's
// order holds through the wrap of the numbers, in a log longer than they
// are. The demo site, its link never connected: everything is only logged.
void tst_PanelSimServices::firesSinceTheLastResetInTheLogsOrder()
{
    Controller controller(m_link, Site::demo());
    SyncSession session(controller);
    CommandInterpreter interpreter(controller, m_link, session);
    EventLogService eventLog(controller);
    eventLog.registerCommands(interpreter);
    QSignalSpy reported(&eventLog, &EventLogService::reported);
    const auto fires = [&](const QString &commands, const QString &query) {
        for (const QString &command : commands.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            interpreter.enqueue(command);
        reported.clear();
        interpreter.enqueue(QStringLiteral("eventlog ") + query);
        return reported.isEmpty() ? QStringLiteral("(nothing)") : reported.last().first().toString();
    };
    // Zones: panel 2's 1.4 in 20, panel 1's 1.1 in 13, panel 3's 2.4 in 12.
    struct Step
    {
        const char *commands;
        const char *query;
        const char *line;
    };
    const Step steps[] = {
        {"", "fires", "panel=1 reset=none since=0 count=0 fire-state=0"},
        {"pointevent fire 2 1 4;pointevent fault 1 1 3;pointevent fire 1 1 1", "fires",
         "panel=1 reset=none since=3 count=2 fire-state=1 first=2/1/4 first-zone=20 first-seq=1 after-first=2 "
         "last=1/1/1 last-zone=13 last-seq=3"},
        // Panel 2's reset (4) ends its fire's status, not its place here.
        {"reset 2", "fires",
         "panel=1 reset=none since=4 count=2 fire-state=1 first=2/1/4 first-zone=20 first-seq=1 after-first=3 "
         "last=1/1/1 last-zone=13 last-seq=3"},
        {"", "fires 2", "panel=2 reset=4 since=0 count=0 fire-state=1"},
        // This panel's reset (5): the fault stands and is logged again (6).
        {"reset", "fires", "panel=1 reset=5 since=1 count=0 fire-state=0"},
        // Panel 3's fire (7) stands through the reset (8): after the fault
        // (9), logged again (10).
        {"pointevent fire 3 2 4;reset", "fires",
         "panel=1 reset=8 since=2 count=1 fire-state=1 first=3/2/4 first-zone=12 first-seq=10 after-first=0 "
         "last=3/2/4 last-zone=12 last-seq=10"},
        // On through 65535 and 0: the fires numbered 65531 and 1, the log
        // 65,537 events long.
        {"eventlog raise fault 65520;pointevent fire 2 1 4;eventlog raise fault 5;pointevent fire 1 1 1", "fires",
         "panel=1 reset=8 since=65529 count=3 fire-state=1 first=3/2/4 first-zone=12 first-seq=10 after-first=65527 "
         "last=1/1/1 last-zone=13 last-seq=1"},
        // Panel 3 was never reset: every fire of the log, the first and the
        // last both numbered 1.
        {"", "fires 3",
         "panel=3 reset=none since=65537 count=6 fire-state=1 first=2/1/4 first-zone=20 first-seq=1 "
         "after-first=65536 last=1/1/1 last-zone=13 last-seq=1"},
        // A fire raised into the log tells the fire status as one on a
        // point does: panel 2's reset leaves this panel's standing.
        {"reset 2;reset 3;reset;eventlog raise fire 1;pointevent fire 2 1 4;reset 2", "fires",
         "panel=1 reset=4 since=65529 count=2 fire-state=1 first=1/1/116 first-zone=4 first-seq=65531 after-first=2 "
         "last=2/1/4 last-zone=20 last-seq=65532"},
    };
    for (const Step &step : steps) {
        QCOMPARE(fires(QLatin1String(step.commands), QLatin1String(step.query)),
                 QStringLiteral("eventlog-fires ") + QLatin1String(step.line));
    }
    QCOMPARE(fires(QString(), QStringLiteral("fires 9")), QStringLiteral("error no such panel: 9"));
    QCOMPARE(fires(QString(), QStringLiteral("fires 1 2")),
             QStringLiteral("error usage: eventlog fires [panel 0-255]"));
}

void tst_PanelSimServices::manualPointUpdateKeepsToTheLink_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("point");
    // The point's zone in the site afterwards; -1: the site has no such point.
    QTest::addColumn<int>("zone");
    // After the record's head (record 1, loop 1): the first point, the
    // count, then each point's settings: a zone (0x40), or a device use and
    // a zone (0xc0) for a point inserted.
    const QString committed = QStringLiteral("pointmanager committed panel=1 records=2 sent=1");
    const QString sent = QStringLiteral("pointmanager pages-sent panel=1");
    const QString commitRefused = QStringLiteral("pointmanager commit refused panel=1");
    const QString pointBeyond =
        QStringLiteral("pointmanager record-refused panel=1 point %1: beyond 250, the highest point number the link "
                       "carries");
    QTest::newRow("a zone at its edge")
        << hex("07 01  40 f0")
        << QStringList{committed, QStringLiteral("pointmanager modified loop=1 point=7 type=0 use=0 zone=240 text="),
                       sent}
        << 7 << 240;
    QTest::newRow("a zone beyond")
        << hex("07 01  40 f1")
        << QStringList{QStringLiteral("pointmanager record-refused panel=1 zone 241: beyond 240, the highest zone "
                                      "of a configured point the link carries"),
                       commitRefused}
        << 7 << 0;
    QTest::newRow("a point inserted at the last address")
        << hex("fa 01  c0 0001 05")
        << QStringList{committed, QStringLiteral("pointmanager inserted loop=1 point=250 type=1 use=1 zone=5 text="),
                       sent}
        << 250 << 5;
    QTest::newRow("a point inserted beyond")
        << hex("fb 01  c0 0001 05") << QStringList{pointBeyond.arg(251), commitRefused} << 251 << -1;
    QTest::newRow("a run into the address beyond") << hex("f9 03  c0 0001 05  c0 0001 05  c0 0001 05")
                                                   << QStringList{pointBeyond.arg(251), commitRefused} << 249 << -1;
    QTest::newRow("a run past a byte") << hex("ff 02  c0 0001 05  c0 0001 05")
                                       << QStringList{pointBeyond.arg(255), commitRefused} << 0 << -1;
}

// A manual point update grows the site only as far as the link carries it:
// a record naming a point beyond 250 or a zone beyond 240 is refused whole,
// and its commit with it; one at the edges changes the site.
void tst_PanelSimServices::manualPointUpdateKeepsToTheLink()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, lines);
    QFETCH(int, point);
    QFETCH(int, zone);
    // The demo's texts, whose use 1 is a smoke detector's (device type 1).
    m_controller->editSite().texts = SiteTexts::demo();
    PointManagerService pointManager(*m_controller);
    m_reported = std::make_unique<QSignalSpy>(&pointManager, &PointManagerService::reported);
    const auto update = [this](quint8 kind, const QByteArray &body) {
        receive("pm-manual-update", {{QStringLiteral("kind"), kind}, {QStringLiteral("trailing"), body}}, Panel);
    };
    update(0, hex("0001 0c 01") + settings);
    // Record count 2, the id the first record is given.
    update(3, hex("0002 0040"));
    QStringList told = reportedLines();
    told.erase(std::remove_if(
                   told.begin(), told.end(),
                   [](const QString &line) { return line.startsWith(QLatin1String("pointmanager manual-update ")); }),
               told.end());
    QCOMPARE(told, lines);
    const SitePoint *changed =
        m_controller->site().configuration.findPanel(Panel)->channels.first().findPoint(quint8(point));
    QCOMPARE(changed ? int(changed->zone) : -1, zone);
}

QTEST_GUILESS_MAIN(tst_PanelSimServices)
#include "tst_panelsimservices.moc"
