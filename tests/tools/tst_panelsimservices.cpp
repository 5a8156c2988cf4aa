#include "CommandInterpreter.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "DeviceToolsService.h"
#include "EventLogService.h"
#include "LinkFrameStream.h"
#include "OperatorDesk.h"
#include "PacketBytes.h"
#include "SyncSession.h"
#include "WalkTestService.h"

#include <QSignalSpy>
#include <QtTest>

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
// walk test of a device kind.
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
    QTest::addColumn<int>("points");
    QTest::newRow("inputs") << 1 << 0 << 6;
    QTest::newRow("alarm inputs") << 1 << 4 << 1;
    QTest::newRow("detectors") << 4 << 0 << 2;
    QTest::newRow("call points") << 3 << 0 << 1;
}

// A zone walk test of every zone of loop 1, of one device kind: the points
// the engine counts for that kind are started, no others.
void tst_PanelSimServices::walkTestStartsThePointsOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(int, typeBit);
    QFETCH(int, points);
    WalkTestService walkTests(*m_controller);
    m_reported = std::make_unique<QSignalSpy>(&walkTests, &WalkTestService::reported);
    // Mode 4, spare, one block: a wildcard of panel 1, every point of every
    // loop, the kind and type bit, every zone.
    QByteArray start = hex("04 00 01  03 01 fc ff  ff 7f");
    start += char(kind);
    start += char(typeBit);
    start += char(0xff);
    receive("gui-command",
            {{QStringLiteral("command"), WalkTestService::GuiCommand}, {QStringLiteral("trailing"), start}});
    QCOMPARE(reportedLines(), QStringList{QStringLiteral("walk-test start panel=1 mode=4 points=%1").arg(points)});
}

QTEST_GUILESS_MAIN(tst_PanelSimServices)
#include "tst_panelsimservices.moc"
