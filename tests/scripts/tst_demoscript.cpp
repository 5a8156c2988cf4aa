#include "ReservedPort.h"
#include "TestPrograms.h"
#include "WaitUntil.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

// scripts/demo checks its port before it builds or starts anything: with
// another program on the port its engine could not listen, and the emulator
// would drive the other one. Once running, it stops everything it started
// as a whole, whether by Ctrl-C or by the emulator's quit.
class tst_DemoScript final : public QObject
{
    Q_OBJECT

private slots:
    void portTaken_data();
    void portTaken();
    void badPort_data();
    void badPort();
    void rawProtocolHidden_data();
    void rawProtocolHidden();
    void stopsEverything_data();
    void stopsEverything();

private:
    // Runs the demo with a private temporary folder and no runtime folder,
    // so that the one it makes can be looked for afterwards.
    static bool runDemo(QProcess &demo, const QTemporaryDir &temporary, const QStringList &arguments,
                        const QString &portVariable = {});
    static QProcessEnvironment demoEnvironment(const QTemporaryDir &temporary, const QString &portVariable = {});
    // A source tree of the demo's scripts whose build is this build's
    // programs: its Release build only names them, its dependencies are
    // here already. An empty text when it could be laid out, else why not.
    static QString layOutTree(const QDir &root);
    // The processes whose command line names the path.
    static QStringList processesNaming(const QString &path);
};

QProcessEnvironment tst_DemoScript::demoEnvironment(const QTemporaryDir &temporary, const QString &portVariable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("TESK_PORT"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    if (!portVariable.isEmpty())
        environment.insert(QStringLiteral("TESK_PORT"), portVariable);
    return environment;
}

bool tst_DemoScript::runDemo(QProcess &demo, const QTemporaryDir &temporary, const QStringList &arguments,
                             const QString &portVariable)
{
    demo.setProcessEnvironment(demoEnvironment(temporary, portVariable));
    demo.start(QStringLiteral(TESK_SOURCE_DIR "/scripts/demo"), arguments);
    return demo.waitForFinished(60000) && demo.exitStatus() == QProcess::NormalExit;
}

void tst_DemoScript::portTaken_data()
{
    QTest::addColumn<bool>("fromEnvironment");
    QTest::newRow("--port") << false;
    QTest::newRow("TESK_PORT") << true;
}

void tst_DemoScript::portTaken()
{
    QFETCH(bool, fromEnvironment);
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, 0));
    const QString port = QString::number(holder.serverPort());
    QTemporaryDir temporary;

    QProcess demo;
    QVERIFY(runDemo(demo, temporary, fromEnvironment ? QStringList() : QStringList{QStringLiteral("--port=") + port},
                    fromEnvironment ? port : QString()));
    const QString said = QString::fromLocal8Bit(demo.readAllStandardError());
    QCOMPARE(demo.exitCode(), 1);
    QVERIFY2(said.contains(QStringLiteral("scripts/demo: port %1 is taken by ").arg(port)), qPrintable(said));
    // What holds it, by name and process, so it can be found and stopped.
    QVERIFY2(said.contains(QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())), qPrintable(said));
    QVERIFY2(demo.readAllStandardOutput().isEmpty(), "nothing started");
    // The runtime folder it made for Qt is gone again.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_DemoScript::badPort_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("word") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("above 65535") << "65536";
    QTest::newRow("six digits") << "123456";
}

void tst_DemoScript::badPort()
{
    QFETCH(QString, port);
    QTemporaryDir temporary;
    QProcess demo;
    QVERIFY(runDemo(demo, temporary, {QStringLiteral("--port=") + port}));
    QCOMPARE(demo.exitCode(), 2);
    QCOMPARE(
        QString::fromLocal8Bit(demo.readAllStandardError()),
        QStringLiteral("scripts/demo: --port (or TESK_PORT) takes a number from 1 to 65535, not \"%1\"\n").arg(port));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_DemoScript::rawProtocolHidden_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shown");
    QTest::newRow("received packet") << "rx supervision seq=12 layout=1 panel=1" << false;
    QTest::newRow("received packet, no fields") << "rx fc77 seq=3 layout=1 " << false;
    QTest::newRow("acknowledgement") << "ack page=7 panel=1 part=0 signature=0 status=0" << false;
    QTest::newRow("acknowledgement, refused") << "ack high-priority status=-1" << false;
    QTest::newRow("other channel's frame") << "frame 3 0a0b" << false;
    QTest::newRow("report") << "sync done status=0" << true;
    QTest::newRow("unexpected acknowledgement") << "ack-unexpected seq=4" << true;
    QTest::newRow("help of the ack command")
        << "ack <status 1-255>                  the next walk-test start or stop is refused with this "
           "acknowledgement status instead of carried out"
        << true;
    QTest::newRow("help, a word starting so") << "rx and frame are words too" << true;
}

// The demo's terminal shows the emulator's log without the raw protocol
// lines, and only those: the emulator's help and its reports pass.
void tst_DemoScript::rawProtocolHidden()
{
    QFETCH(QString, line);
    QFETCH(bool, shown);
    QProcess filter;
    filter.start(QStringLiteral(TESK_SOURCE_DIR "/scripts/hide-raw-protocol"), QStringList());
    QVERIFY(filter.waitForStarted());
    const QString around = QStringLiteral("before\n%1\nafter\n").arg(line);
    filter.write(around.toUtf8());
    filter.closeWriteChannel();
    QVERIFY(filter.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(filter.readAllStandardOutput()), shown ? around : QStringLiteral("before\nafter\n"));
}

QString tst_DemoScript::layOutTree(const QDir &root)
{
    if (!root.mkpath(QStringLiteral("scripts")))
        return QStringLiteral("no scripts folder");
    for (const char *script : {"demo", "common.sh", "hide-raw-protocol", "xwd2png"}) {
        const QString name = QLatin1String(script);
        if (!QFile::copy(QStringLiteral(TESK_SOURCE_DIR "/scripts/") + name,
                         root.filePath(QStringLiteral("scripts/") + name)))
            return QStringLiteral("scripts/%1 not copied").arg(name);
    }
    const auto write = [&root](const QString &path, const QByteArray &text) {
        QFile file(root.filePath(path));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
               && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    if (!write(QStringLiteral("scripts/deps"), "#!/bin/sh\n")
        || !write(QStringLiteral("CMakeLists.txt"), "cmake_minimum_required(VERSION 3.16)\nproject(demo NONE)\n"
                                                    "foreach(program teskengine hostservices panelsim frontdesk)\n"
                                                    "    add_custom_target(${program})\nendforeach()\n"))
        return QStringLiteral("scripts/deps or CMakeLists.txt not written");
    const QDir build(root.filePath(QStringLiteral("build/release")));
    for (const char *program : {"app/teskengine", "tools/hostservices/hostservices", "tools/panelsim/panelsim",
                                "tools/frontdesk/frontdesk", "resources", "i18n"}) {
        const QString path = QLatin1String(program);
        if (!build.mkpath(QFileInfo(path).path()) || !QFile::link(TestPrograms::path(path), build.filePath(path)))
            return QStringLiteral("build/release/%1 not linked").arg(path);
    }
    return {};
}

QStringList tst_DemoScript::processesNaming(const QString &path)
{
    QStringList found;
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &process : processes.entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile commandLine(processes.filePath(process + QStringLiteral("/cmdline")));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray words = commandLine.readAll().replace('\0', ' ');
        if (words.contains(path.toLocal8Bit()))
            found << process + QLatin1Char(' ') + QString::fromLocal8Bit(words);
    }
    return found;
}

void tst_DemoScript::stopsEverything_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("why");
    QTest::newRow("the emulator's quit") << true << 0
                                         << "scripts/demo: the controller emulator has quit; stopping the demo\n";
    QTest::newRow("Ctrl-C") << false << 128 + SIGINT << QString();
}

// The emulator's quit ends the demo as Ctrl-C does, rather than leaving a
// terminal whose commands nothing answers any more: every program the demo
// started ends, the demo names them, and the runtime folder it made is
// gone. The programs are this build's, on an X display of the demo's own
// as on a machine without one.
void tst_DemoScript::stopsEverything()
{
    QFETCH(bool, quit);
    QFETCH(int, exitCode);
    QFETCH(QString, why);
    QTemporaryDir tree;
    QTemporaryDir temporary;
    const QDir root(tree.path());
    const QString laidOut = layOutTree(root);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    const ReservedPort port;
    QVERIFY(port.port() != 0);

    QProcess demo;
    QProcessEnvironment environment = demoEnvironment(temporary);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    demo.setProcessEnvironment(environment);
    demo.start(root.filePath(QStringLiteral("scripts/demo")), {QStringLiteral("--port=%1").arg(port.port())});
    QByteArray said;
    const auto saying = [&demo, &said](const QByteArray &line) {
        said += demo.readAllStandardOutput();
        return said.contains(line) || demo.state() == QProcess::NotRunning;
    };
    QVERIFY(demo.waitForStarted(10000));
    QVERIFY2(waitUntil([&] { return saying("scripts/demo: running (Ctrl-C or quit stops)"); }, 180000),
             qPrintable(QString::fromLocal8Bit(said + demo.readAllStandardError())));
    QVERIFY2(demo.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(said)));

    if (quit)
        demo.write("quit\n");
    else
        QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY2(demo.waitForFinished(60000), qPrintable(QString::fromLocal8Bit(said)));
    said += demo.readAllStandardOutput();
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QVERIFY2(demo.exitCode() == exitCode, qPrintable(QString::fromLocal8Bit(said)));
    // The emulator's last lines may still pass the terminal's filter
    // around the demo's own.
    const QString terminal = QString::fromLocal8Bit(said);
    const int stopped = terminal.indexOf(QStringLiteral(
        "scripts/demo: stopped the panel front, the controller emulator, the engine, the host services and Xvfb\n"));
    QVERIFY2(stopped >= 0, qPrintable(terminal));
    QVERIFY2(why.isEmpty() ? !terminal.contains(QStringLiteral("stopping the demo"))
                           : terminal.lastIndexOf(why, stopped) >= 0,
             qPrintable(terminal));
    QVERIFY2(waitUntil([&root] { return processesNaming(root.path()).isEmpty(); }),
             qPrintable(processesNaming(root.path()).join(QLatin1Char('\n'))));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(tst_DemoScript)
#include "tst_demoscript.moc"
