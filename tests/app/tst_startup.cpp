#include "EndToEndRig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

// The built engine, started as a host would start it, with the host's
// services played by the stand-in.
class TestStartup final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startsAndStopsCleanly_data();
    void startsAndStopsCleanly();
    void bannerAndVersionReplyShowOneBuildTime();
    void dataDirectoryFailure_warnsAndRunsOn();
    void frontPanelNameTaken_warnsAndRunsOn();
    void missingBus_warnsAndRunsOn();
    void heldDataDirectory_secondEngineExitsTouchingNothing();
    void staleLockNamingAnotherEngine_startsAnyway();
    void portTaken_saysSo();
    void stopsWhileTheLinkAndAHistoricFetchRun();

private:
    static bool serviceOwned(const QString &name);
    // The engine with host services of its own: an engine's calls that
    // arrive after its test ended (a watchdog kick on its way) must not count
    // for the next engine.
    static EndToEndRig::Options rigOptions(bool portArgument = true);
};

void TestStartup::initTestCase()
{
    // cleanup() and serviceOwned() ask this connection about names. A failure here makes QtTest
    // skip the tests rather than fail them one by one.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestStartup::cleanup()
{
    // The next test's stand-in takes over the names only once the bus let them go.
    QTRY_VERIFY_WITH_TIMEOUT(!serviceOwned(QStringLiteral("svc.watchdog")), 30000);
}

EndToEndRig::Options TestStartup::rigOptions(bool portArgument)
{
    EndToEndRig::Options options;
    options.hostServices = true;
    // Callers get a copy of their own; the two tests that need the controller switch it on there.
    options.controller = false;
    options.portArgument = portArgument;
    return options;
}

bool TestStartup::serviceOwned(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
}

void TestStartup::startsAndStopsCleanly_data()
{
    QTest::addColumn<bool>("portArgument");
    // With a port argument, %1 stands for its port.
    QTest::addColumn<QString>("dataDirectory");
    QTest::addColumn<QString>("serviceName");

    // Without the argument the engine uses port 56789, so folder and bus name are spelt out with
    // it.
    QTest::newRow("default port") << false << QStringLiteral("c:/DESKSIM/DESKSIM 3_6/data56789")
                                  << QStringLiteral("svc.frontpanel.p56789");
    QTest::newRow("--port") << true << QStringLiteral("c:/DESKSIM/DESKSIM 3_6/data%1")
                            << QStringLiteral("svc.frontpanel.p%1");
}

void TestStartup::startsAndStopsCleanly()
{
    QFETCH(bool, portArgument);
    QFETCH(QString, dataDirectory);
    QFETCH(QString, serviceName);

    EndToEndRig rig(rigOptions(portArgument));
    // QString::arg() warns when a string has no marker to replace, as in the default-port row, so
    // it is called for the other row only.
    if (portArgument) {
        dataDirectory = dataDirectory.arg(rig.port());
        serviceName = serviceName.arg(rig.port());
    }
    EngineProcess &engine = rig.engine();
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(serviceOwned(serviceName), 30000);
    // The drive is no drive here: "c:" is a plain folder inside the engine's own directory.
    QVERIFY(QFileInfo(QDir(engine.directory()).filePath(dataDirectory)).isDir());

    const QString watchdogCall = QStringLiteral("call svc.watchdog %1 tesk 600000 10000");
    const int registered = rig.hostServices().waitForLine(watchdogCall.arg(QLatin1String("registerTimer")));
    const int keptAlive = rig.hostServices().waitForLine(watchdogCall.arg(QLatin1String("keepAlive")));
    QVERIFY(registered >= 0);
    // waitForLine() returns a position in the recorded lines, so comparing the two proves the
    // timer was registered before it was kept alive.
    QVERIFY2(keptAlive > registered, qPrintable(rig.hostServices().lines().join(QLatin1Char('\n'))));

    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    // The bus notices the ended process in its own time.
    QTRY_VERIFY_WITH_TIMEOUT(!serviceOwned(serviceName), 30000);

    const QStringList banner = engine.standardOutput().split(QLatin1Char('\n'));
    QVERIFY(banner.size() >= 4);
    QVERIFY(!banner.at(0).isEmpty());
    const QRegularExpression skuLine(QStringLiteral("^TESK Engine: Application SKU=(\\S+)$"));
    const QRegularExpressionMatch sku = skuLine.match(banner.at(1));
    QVERIFY2(sku.hasMatch(), qPrintable(banner.at(1)));
    // The day is two characters wide and padded with a blank, not a zero: " 5" fits [ 123]\d and
    // "05" does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^Build information: Version=3\\.6, "
                                               "Date=[A-Z][a-z]{2} [ 123]\\d \\d{4}, "
                                               "Time=\\d\\d:\\d\\d:\\d\\d$"))
                 .match(banner.at(2))
                 .hasMatch(),
             qPrintable(banner.at(2)));
    // Both SKU lines must carry the same value, whatever it is, so the one captured above is
    // reused.
    QCOMPARE(banner.at(3), QStringLiteral("Additional build information: Kernel SKU=") + sku.captured(1));
    // The ordered shut-down ran to the event log's close.
    QVERIFY(engine.standardOutput().endsWith(QStringLiteral("EL_EventLogDBbase::close\n")));
}

// The controller's version query and the start-up banner name the same
// build, however their objects were compiled or cached.
void TestStartup::bannerAndVersionReplyShowOneBuildTime()
{
    EndToEndRig::Options options = rigOptions();
    options.controller = true;
    EndToEndRig rig(options);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    // Counted before the command is sent, so that the wait looks at answers that come after it.
    const int from = rig.controller().lineCount();
    rig.controller().command(QStringLiteral("version"));
    const QString answer = QStringLiteral("version 3.6.0 development=0 built=");
    const int line = rig.controller().waitForLine(answer, from);
    QVERIFY2(line >= 0, qPrintable(rig.failure()));
    const QString replied = rig.controller().lines().at(line).mid(answer.size());
    QVERIFY2(rig.stop(), qPrintable(rig.failure()));

    // MultilineOption lets ^ and $ match at line breaks; without it the pattern would have to span
    // the whole output.
    const QRegularExpressionMatch banner =
        QRegularExpression(QStringLiteral("^Build information: Version=3\\.6, Date=(.+), Time=(.+)$"),
                           QRegularExpression::MultilineOption)
            .match(rig.engine().standardOutput());
    QVERIFY2(banner.hasMatch(), qPrintable(rig.engine().standardOutput()));
    // A one-digit day is padded, which leaves two blanks after the month. simplified() makes that
    // one, as the format "MMM d yyyy" expects. The locale is fixed because the month names are
    // English whatever the machine's own locale.
    const QDateTime printed = QLocale(QStringLiteral("en_US"))
                                  .toDateTime(banner.captured(1).simplified() + QLatin1Char(' ') + banner.captured(2),
                                              QStringLiteral("MMM d yyyy hh:mm:ss"));
    QVERIFY(printed.isValid());
    // The parsed time counts as local, for which ISODate writes no zone, so the Z is added by hand
    // and no hours are shifted.
    QCOMPARE(replied, printed.toString(Qt::ISODate) + QLatin1Char('Z'));
}

void TestStartup::dataDirectoryFailure_warnsAndRunsOn()
{
    EndToEndRig rig(rigOptions());
    EngineProcess &engine = rig.engine();
    // A plain file takes the name of the first folder in the data path, so the folders below it
    // cannot be created.
    QFile blocker(QDir(engine.directory()).filePath(QStringLiteral("c:")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const quint16 port = rig.port();
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(serviceOwned(QStringLiteral("svc.frontpanel.p%1").arg(port)), 30000);
    QVERIFY(rig.hostServices().waitForLine(QStringLiteral("call svc.watchdog keepAlive")) >= 0);
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    QVERIFY2(engine.standardError().contains(QStringLiteral("Cannot create the data directory"))
                 && engine.standardError().contains(QStringLiteral("data%1").arg(port)),
             qPrintable(engine.standardError()));
}

void TestStartup::frontPanelNameTaken_warnsAndRunsOn()
{
    // A named connection has a unique bus name of its own, so the bus sees an owner apart from
    // sessionBus() though both belong to this process.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other front panel"));
    EndToEndRig rig(rigOptions());
    EngineProcess &engine = rig.engine();
    const QString serviceName = QStringLiteral("svc.frontpanel.p%1").arg(rig.port());
    QVERIFY(other.registerService(serviceName));

    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    QVERIFY(rig.hostServices().waitForLine(QStringLiteral("call svc.watchdog keepAlive")) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(engine.standardError().contains(QStringLiteral("Cannot register the front-panel service")),
                             30000);
    // The owner named is the second connection, but the process number is that of this test.
    QVERIFY2(engine.standardError().contains(QStringLiteral("the name is owned by another process (%1, process %2)")
                                                 .arg(other.baseService())
                                                 .arg(QCoreApplication::applicationPid())),
             qPrintable(engine.standardError()));
    QVERIFY(engine.isRunning());
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));

    // cleanup() waits for the watchdog's name alone, so this one is given back here.
    other.unregisterService(serviceName);
    QDBusConnection::disconnectFromBus(QStringLiteral("other front panel"));
}

void TestStartup::missingBus_warnsAndRunsOn()
{
    EndToEndRig rig(rigOptions());
    EngineProcess &engine = rig.engine();
    // Changes the engine's environment, not the test's: nothing listens at that path, so the
    // engine finds no bus while this process keeps its own.
    engine.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                                QStringLiteral("unix:path=") + engine.directory() + QStringLiteral("/no-bus"));
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(engine.standardError().contains(QStringLiteral("No session bus")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(engine.standardError().contains(QStringLiteral("Cannot register the front-panel service")),
                             30000);
    // \S+ stands for the word between message and reason, so the service name, which depends on
    // the port, need not be spelt out.
    QVERIFY2(engine.standardError().contains(QRegularExpression(
                 QStringLiteral("Cannot register the front-panel service\\s+\\S+\\s+:\\s+\"no session bus"))),
             qPrintable(engine.standardError()));
    QVERIFY(engine.isRunning());
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    QCOMPARE(rig.hostServices().lines(), QStringList());
}

// A second engine on the port of a running one would share its data
// directory: at start it would delete the first one's point names.
void TestStartup::heldDataDirectory_secondEngineExitsTouchingNothing()
{
    EndToEndRig rig(rigOptions());
    EngineProcess &first = rig.engine();
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    // Once it listens, the first engine is past the point where its own start could delete names,
    // so the file written next stays.
    QVERIFY2(first.waitForLogged(QStringLiteral("listening on port %1").arg(rig.listeningPort())),
             qPrintable(first.standardError()));
    // Point names the first engine keeps, as after a synchronisation.
    QFile names(QDir(first.directory())
                    .filePath(QStringLiteral("c:/DESKSIM/DESKSIM 3_6/data%1/strings/1/output_01.txt").arg(rig.port())));
    QVERIFY(QDir().mkpath(QFileInfo(names).path()));
    QVERIFY(names.open(QIODevice::WriteOnly));
    names.write("kept\n");
    names.close();

    EngineProcess second;
    // The same directory and the same port lead both engines to one data folder.
    second.useDirectoryOf(first);
    QVERIFY(second.start({QStringLiteral("--port=%1").arg(rig.port())}));
    QCOMPARE(second.waitForExit(30000), 1);
    QVERIFY2(second.standardError().contains(QStringLiteral("is held by another engine")),
             qPrintable(second.standardError()));
    QVERIFY(names.open(QIODevice::ReadOnly));
    // Unchanged content shows that the second engine gave up before its start touched the names.
    QCOMPARE(names.readAll(), QByteArray("kept\n"));
    QVERIFY(first.isRunning());
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
}

// A lock left by an engine that died names a process number the system may
// have given since to another engine, one that holds another folder.
void TestStartup::staleLockNamingAnotherEngine_startsAnyway()
{
    EndToEndRig rig(rigOptions());
    EngineProcess &first = rig.engine();
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    QVERIFY2(first.waitForLogged(QStringLiteral("listening on port")), qPrintable(first.standardError()));

    // The second engine's port is held here: its start is over once it has
    // found it taken.
    QTcpServer holder;
    // Port 0 lets the system pick a free one, and the open holder keeps it taken.
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, 0));
    const quint16 port = holder.serverPort();
    // Named after the second engine's port, so it is not the folder that the first engine holds.
    const QDir folder(QDir(first.directory()).filePath(QStringLiteral("c:/DESKSIM/DESKSIM 3_6/data%1").arg(port)));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile lock(folder.filePath(QStringLiteral("teskengine.lock")));
    // The lock names a live process with the right program and host; what gives it away as stale
    // is that this process holds another folder.
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // As the engines before this one wrote it: process, program, host.
    lock.write(QByteArray::number(first.processId()) + "\nteskengine\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    EngineProcess second;
    second.useDirectoryOf(first);
    QVERIFY(second.start({QStringLiteral("--port=%1").arg(port)}));
    QVERIFY2(second.waitForLogged(QStringLiteral("cannot listen on port %1").arg(port)),
             qPrintable(second.standardError()));
    // Checked without waiting: the lock is dealt with before the port is tried, so the text is
    // there by now.
    QVERIFY2(second.standardError().contains(QStringLiteral("no longer holds this folder; it is stale and taken over")),
             qPrintable(second.standardError()));
    QVERIFY(first.isRunning());
    QVERIFY(second.terminate());
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
}

void TestStartup::portTaken_saysSo()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, 0));
    EngineProcess engine;
    QVERIFY(engine.start({QStringLiteral("--port=%1").arg(holder.serverPort())}));
    QVERIFY2(engine.waitForLogged(QStringLiteral("cannot listen on port %1").arg(holder.serverPort())),
             qPrintable(engine.standardError()));
    QVERIFY(engine.terminate());
}

// A host's SIGTERM while the controller is connected and the engine fetches
// a long event log from it: the ordered shut-down still runs to its end, in
// the time a shut-down takes, not the fetch's.
void TestStartup::stopsWhileTheLinkAndAHistoricFetchRun()
{
    EndToEndRig::Options options = rigOptions();
    options.controller = true;
    EndToEndRig rig(options);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    PanelSimProcess &controller = rig.controller();
    // Moved on before each command, so a line from an earlier step cannot satisfy a later wait.
    int from = controller.lineCount();
    controller.command(QStringLiteral("eventlog raise fault 3000"));
    QVERIFY(controller.waitForLine(QStringLiteral("eventlog raised 3000"), from) >= 0);
    // A finished synchronisation starts the fetch of the whole log.
    from = controller.lineCount();
    controller.command(QStringLiteral("sync"));
    QVERIFY2(controller.waitForLine(QStringLiteral("eventlog historic-sent"), from, 120000) >= 0,
             qPrintable(rig.failure()));

    // Started after the waiting above, so that the 30 second limit covers the shut-down alone.
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    QVERIFY2(stopping.elapsed() < 30000, qPrintable(QString::number(stopping.elapsed())));
    QVERIFY(rig.engine().standardOutput().endsWith(QStringLiteral("EL_EventLogDBbase::close\n")));
    rig.stop();
}

// No widgets are made, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
