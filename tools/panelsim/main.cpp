/*
 * Runs the emulator as one console process: it checks the options, builds the site, connects the
 * services to a single controller and enters the event loop. Commands come from a script or
 * standard input through the interpreter, with which the services register theirs. Every line a
 * service reports goes to the interpreter first, for commands that wait for it, and then to
 * standard output. The link is opened last, when all of this is in place. A bad option or an
 * unreadable script ends the run with 2; otherwise the exit code is the one the interpreter
 * finishes with.
 */
#include "AutoConfigService.h"
#include "CommandInterpreter.h"
#include "CommandResponder.h"
#include "CommissioningService.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "DeviceToolsService.h"
#include "EventLogService.h"
#include "LinkFlood.h"
#include "OperatorDesk.h"
#include "PanelUpdateService.h"
#include "PointManagerService.h"
#include "SerialisationService.h"
#include "Site.h"
#include "SiteLimits.h"
#include "SyncSession.h"
#include "SystemStatusService.h"
#include "WalkTestService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

// Everything lives on this stack and is destroyed in reverse order, so the services go before the
// controller they refer to, and the controller before its link.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Panel-controller emulator: connects to the engine, keeps the heartbeat and runs commands "
                       "from standard input or a script (\"help\" lists them). Each event is one line on standard "
                       "output."));
    parser.addHelpOption();
    // Defaults are given as text and pass through the same parsing and checks as a typed value.
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Engine port."), QStringLiteral("port"),
                                        QStringLiteral("56789"));
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Engine host."), QStringLiteral("host"),
                                        QStringLiteral("127.0.0.1"));
    const QCommandLineOption heartbeatOption(QStringLiteral("heartbeat"),
                                             QStringLiteral("Heartbeat interval in ms once connected; 0: none."),
                                             QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption scriptOption(QStringLiteral("script"),
                                          QStringLiteral("Run the commands of a file instead of standard input."),
                                          QStringLiteral("file"));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"),
        QStringLiteral("Show every heartbeat answer, not only those to \"beat\" and changes."));
    const QCommandLineOption siteOption(
        QStringLiteral("site"),
        QStringLiteral("A generated site instead of the demo one: <panels>x<loops>x<points> (at most %1 panels, "
                       "numbered from 0, %2 loops a panel and %3 points a loop, as the link carries them), for "
                       "example 100x8x250.")
            .arg(SiteLimits::Panels)
            .arg(SiteLimits::Loops)
            .arg(SiteLimits::HighestPoint),
        QStringLiteral("size"));
    const QCommandLineOption emptyLogOption(
        QStringLiteral("empty-log"),
        QStringLiteral("Start the demo site's event log empty, without the events behind its counts."));
    const QCommandLineOption featureOption(
        QStringLiteral("feature"),
        QStringLiteral("The engine's feature level, the connection node byte of every connection request (default 2; "
                       "5: counted disable replies with deferred points)."),
        QStringLiteral("level"), QStringLiteral("2"));
    const QCommandLineOption reconnectOption(
        QStringLiteral("reconnect"),
        QStringLiteral("When the engine goes away, try again every so many ms and synchronise it once connected; 0: "
                       "stay disconnected until \"connect\"."),
        QStringLiteral("ms"), QString::number(ControllerLink::DefaultReconnectMs));
    parser.addOptions({portOption, hostOption, heartbeatOption, scriptOption, verboseOption, siteOption, emptyLogOption,
                       featureOption, reconnectOption});
    // Ends the process itself for --help or an unknown option, so the code below sees only options
    // that are known.
    parser.process(application);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range is checked before the value is narrowed to 16 bits, where 65537 would become port
    // 1. Text that is no number, or a negative one, already fails in toUInt.
    if (!portOk || port == 0 || port > 0xFFFF) {
        std::fprintf(stderr, "panelsim: --port takes a number from 1 to 65535, not \"%s\"\n",
                     qPrintable(parser.value(portOption)));
        return 2;
    }
    // Shared by two options, so the message takes its name from the option passed in. Zero is
    // valid and negative values are not.
    const auto milliseconds = [&parser](const QCommandLineOption &option, int &value) {
        bool ok = false;
        value = parser.value(option).toInt(&ok);
        if (ok && value >= 0)
            return true;
        std::fprintf(stderr, "panelsim: --%s takes milliseconds (0: none), not \"%s\"\n",
                     qPrintable(option.names().constFirst()), qPrintable(parser.value(option)));
        return false;
    };
    int heartbeat = 0;
    int reconnect = 0;
    // The second option is not looked at once the first has failed, so only one message is
    // printed.
    if (!milliseconds(heartbeatOption, heartbeat) || !milliseconds(reconnectOption, reconnect))
        return 2;
    Site site = Site::demo();
    if (parser.isSet(siteOption)) {
        QString refusal;
        // The parser explains a size it does not accept in refusal, which is printed as the
        // reason.
        const std::optional<SiteSize> size = SiteSize::parse(parser.value(siteOption), &refusal);
        if (!size) {
            std::fprintf(stderr, "panelsim: --site=%s refused: %s\n", qPrintable(parser.value(siteOption)),
                         qPrintable(refusal));
            return 2;
        }
        site = Site::generated(*size);
    }
    bool featureOk = false;
    const uint feature = parser.value(featureOption).toUInt(&featureOk);
    // Checked before the narrowing to one byte, which would turn 256 into level 0.
    if (!featureOk || feature > 0xFF) {
        std::fprintf(stderr, "panelsim: --feature takes a level from 0 to 255, not \"%s\"\n",
                     qPrintable(parser.value(featureOption)));
        return 2;
    }
    // Set after the choice of site, so that it holds for the demo and a generated one alike, and
    // before the controller is given the site.
    site.connectionNode = quint8(feature);

    // The link is only made here; it stays closed until open() at the end.
    ControllerLink link(parser.value(hostOption), quint16(port));
    link.setReconnectInterval(reconnect);
    Controller controller(link, site);
    controller.setVerbose(parser.isSet(verboseOption));
    SyncSession session(controller);
    // Must exist before the services, each of which adds its commands to it as soon as it is made.
    CommandInterpreter interpreter(controller, link, session);
    EventLogService eventLog(controller);
    eventLog.registerCommands(interpreter);
    // The demo site's lists agree with its counts; a generated site's log
    // starts empty, so that its measurements are of what they name.
    if (!parser.isSet(siteOption) && !parser.isSet(emptyLogOption))
        eventLog.logCountedEvents();
    // Ready before the first engine connects, as a real controller's are: a
    // large site takes seconds to write, which no synchronisation should wait for.
    controller.sitePages();
    CommandResponder responder(controller);
    responder.registerCommands(interpreter);
    PointManagerService pointManager(controller);
    pointManager.registerCommands(interpreter);
    SerialisationService serialisation(controller);
    serialisation.registerCommands(interpreter);
    CommissioningService commissioning(controller);
    commissioning.registerCommands(interpreter);
    DeviceToolsService deviceTools(controller);
    deviceTools.registerCommands(interpreter);
    AutoConfigService autoConfig(controller);
    autoConfig.registerCommands(interpreter);
    PanelUpdateService panelUpdate(controller);
    panelUpdate.registerCommands(interpreter);
    OperatorDesk desk(controller, eventLog);
    desk.registerCommands(interpreter);
    LinkFlood flood(link);
    flood.registerCommands(interpreter);
    SystemStatusService systemStatus(controller);
    systemStatus.registerCommands(interpreter);
    WalkTestService walkTests(controller);
    walkTests.registerCommands(interpreter);

    QTextStream out(stdout);
    // The line that ends the run (the answer to quit, or a failed
    // expectation) is the last: what the controller reports while the
    // application winds down (a heartbeat's answer read meanwhile) would hide
    // it from a reader that waits for it.
    bool ended = false;
    // Flushed line by line, because output to a pipe would otherwise sit in the buffer while its
    // reader waits for the line. The flag is captured by reference, so setting it later silences
    // this function.
    const auto print = [&out, &ended](const QString &line) {
        if (ended)
            return;
        out << line << '\n';
        out.flush();
    };
    // Every line a part of the controller reports is printed, and seen by
    // the commands that wait for one.
    const auto relay = [&](auto *source, auto reported) {
        // Slots run in the order they were connected, so the interpreter sees a line before it is
        // printed.
        QObject::connect(source, reported, &interpreter, &CommandInterpreter::observe);
        QObject::connect(source, reported, &application, print);
    };
    // A new service needs its own line here, or its reports are neither printed nor seen by a
    // waiting command.
    relay(&controller, &Controller::reported);
    relay(&session, &SyncSession::reported);
    relay(&eventLog, &EventLogService::reported);
    relay(&responder, &CommandResponder::reported);
    relay(&pointManager, &PointManagerService::reported);
    relay(&serialisation, &SerialisationService::reported);
    relay(&commissioning, &CommissioningService::reported);
    relay(&deviceTools, &DeviceToolsService::reported);
    relay(&autoConfig, &AutoConfigService::reported);
    relay(&panelUpdate, &PanelUpdateService::reported);
    relay(&desk, &OperatorDesk::reported);
    relay(&flood, &LinkFlood::reported);
    relay(&systemStatus, &SystemStatusService::reported);
    relay(&walkTests, &WalkTestService::reported);
    // The interpreter's own output is only printed, not passed back to observe.
    QObject::connect(&interpreter, &CommandInterpreter::output, &application, print);
    // Runs at once, ahead of the queued exit below, so that lines reported between the two are
    // already held back.
    QObject::connect(&interpreter, &CommandInterpreter::finished, &application, [&ended] { ended = true; });
    // Queued because exit() does nothing while no event loop is running: a run that finished
    // before exec() would otherwise never end.
    QObject::connect(&interpreter, &CommandInterpreter::finished, &application, &QCoreApplication::exit,
                     Qt::QueuedConnection);

    // With 0 nothing is connected and no heartbeat starts. Otherwise it is started anew on each
    // connection, also after a reconnect.
    if (heartbeat > 0) {
        QObject::connect(&link, &ControllerLink::connected, &controller,
                         [&controller, heartbeat] { controller.startHeartbeat(heartbeat, 2); });
    }

    if (parser.isSet(scriptOption)) {
        QFile script(parser.value(scriptOption));
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "panelsim: cannot read %s\n", qPrintable(script.fileName()));
            return 2;
        }
        // The whole script is read and queued up front. A newline at the end of the file gives one
        // empty last line, which is queued too.
        const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            interpreter.enqueue(line);
    } else {
        interpreter.readStandardInput();
    }
    // Opened only after all signals are connected, so that no report or connection is missed.
    link.open();
    return application.exec();
}
