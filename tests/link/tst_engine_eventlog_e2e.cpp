#include "EndToEndRig.h"

#include <QtTest>

#include <memory>

// The built engine's own start-up: its event-log client answers the
// controller emulator's live events as soon as the link is up.
class tst_EngineEventLogEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void liveEventsAcknowledged();

private:
    std::unique_ptr<EndToEndRig> m_rig;
};

void tst_EngineEventLogEndToEnd::init()
{
    EndToEndRig::Options options;
    options.controllerArguments = QStringList{QStringLiteral("--empty-log")};
    m_rig = std::make_unique<EndToEndRig>(options);
    QVERIFY2(m_rig->start(), qPrintable(m_rig->failure()));
}

void tst_EngineEventLogEndToEnd::cleanup()
{
    QVERIFY2(m_rig->stop(), qPrintable(m_rig->failure()));
    m_rig.reset();
}

void tst_EngineEventLogEndToEnd::liveEventsAcknowledged()
{
    PanelSimProcess &controller = m_rig->controller();
    // The engine asks for the log once the connection's configuration has
    // reached it, and the controller then forgets what it awaited answers
    // for: the events go after that.
    QVERIFY(controller.waitForLine(QStringLiteral("eventlog resync-requested")) >= 0);
    controller.command(QStringLiteral("eventlog acks"));
    controller.command(QStringLiteral("eventlog raise fire 3"));
    controller.command(QStringLiteral("eventlog raise restoral 3"));
    QVERIFY(controller.waitForLine(QStringLiteral("eventlog live-acked 6 last=6")) >= 0);
    controller.command(QStringLiteral("eventlog status"));
    const int status = controller.waitForLine(QStringLiteral("eventlog-status"));
    QVERIFY(status >= 0);
    // The connection's own copy of the log, asked for as the link came up,
    // may carry the events too: only the live side is this test's.
    const QStringList fields = controller.lines().at(status).split(QLatin1Char(' '));
    for (const char *expected : {"log=6", "live-sent=6", "live-acked=6", "live-pending=0", "faults=0"})
        QVERIFY2(fields.contains(QLatin1String(expected)), qPrintable(controller.lines().at(status)));
}

QTEST_GUILESS_MAIN(tst_EngineEventLogEndToEnd)
#include "tst_engine_eventlog_e2e.moc"
