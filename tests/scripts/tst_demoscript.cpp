#include "ReservedPort.h"
#include "TestPrograms.h"
#include "WaitUntil.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

// The lines the README shows the demo printing once the emulator has quit.
QStringList readmeQuitLines()
{
    QFile readme(QStringLiteral(TESK_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    int at = 0;
    while (at < lines.size() && !lines.at(at).startsWith(QLatin1String("The emulator's `quit` ends the whole demo")))
        ++at;
    while (at < lines.size() && !lines.at(at).startsWith(QLatin1String("    ")))
        ++at;
    QStringList sample;
    for (; at < lines.size() && lines.at(at).startsWith(QLatin1String("    ")); ++at)
        sample << lines.at(at).mid(4);
    return sample;
}

// Stops a demo still running when a check fails, as Ctrl-C does: killed, it
// would leave the programs it started in sessions of their own running.
class InterruptAtEnd final
{
public:
    explicit InterruptAtEnd(QProcess &demo)
        : m_demo(demo)
    {
    }
    ~InterruptAtEnd()
    {
        if (m_demo.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_demo.processId()), SIGINT);
        m_demo.waitForFinished(60000);
    }
    InterruptAtEnd(const InterruptAtEnd &) = delete;
    InterruptAtEnd &operator=(const InterruptAtEnd &) = delete;

private:
    QProcess &m_demo;
};

// The home screen's events pane as a picture of the window shows it.
const QRect eventsPane(429, 43, 210, 338);

} // namespace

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
    void engineWarningsShown_data();
    void engineWarningsShown();
    void stopsEverything_data();
    void stopsEverything();
    void shotsFollowTheEngine();

private:
    // Starts the demo of a laid-out tree on the port, on an X display of its
    // own as on a machine without one; empty when it runs, else what it said.
    static QString startDemo(QProcess &demo, const QDir &root, const QTemporaryDir &temporary, quint16 port,
                             QByteArray &said);
    // Runs the demo with a private temporary folder and no runtime folder,
    // so that the one it makes can be looked for afterwards.
    static bool runDemo(QProcess &demo, const QTemporaryDir &temporary, const QStringList &arguments,
                        const QString &portVariable = {});
    static QProcessEnvironment demoEnvironment(const QTemporaryDir &temporary, const QString &portVariable = {});
    // A source tree of the demo's scripts whose build is this build's
    // programs: its Release build only names them, its dependencies are
    // here already. An empty text when it could be laid out, else why not.
    static QString layOutTree(const QDir &root);
    struct StartedDemo;
    // The processes whose command line names the path.
    static QStringList processesNaming(const QString &path);
};

// A demo started on a source tree of its own, on a port reserved for it,
// for the tests that type into its terminal; stopped with Ctrl-C when a test
// leaves it running.
struct tst_DemoScript::StartedDemo
{
    QTemporaryDir tree;
    QTemporaryDir temporary;
    const QDir root{tree.path()};
    const ReservedPort port;
    QProcess demo;
    const InterruptAtEnd interrupt{demo};
    QByteArray said;

    // An empty text once it runs, else why not.
    QString start()
    {
        const QString laidOut = layOutTree(root);
        if (!laidOut.isEmpty())
            return laidOut;
        if (port.port() == 0)
            return QStringLiteral("no port could be reserved");
        return startDemo(demo, root, temporary, port.port(), said);
    }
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
    // The demo says that the emulator has quit in words of its own.
    QTest::newRow("answer to quit") << "quit" << false;
    QTest::newRow("quit in a line") << "error unknown command: quit2 (help lists the commands)" << true;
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

void tst_DemoScript::engineWarningsShown_data()
{
    QTest::addColumn<QString>("engineLog");
    QTest::addColumn<QString>("emulatorLog");
    QTest::addColumn<QString>("shown");
    QTest::newRow("warnings") << "PageStack: on top AUK_30002 of 2\nwarning: SC_Ethernet::displayError x\n"
                                 "critical: a\nfatal: b\nwarnings: c\n"
                              << "connected\nsync done status=0\n"
                              << "engine warning: SC_Ethernet::displayError x\nengine critical: a\nengine fatal: b\n";
    QTest::newRow("after the emulator's quit") << "warning: SC_Ethernet::displayError x\n"
                                               << "connected\nquit\n"
                                               << "";
    QTest::newRow("after lines that name quit") << "warning: SC_Ethernet::displayError x\n"
                                                << "error unknown command: quit2 (help lists the commands)\nquit now\n"
                                                << "engine warning: SC_Ethernet::displayError x\n";
    QTest::newRow("no emulator log yet") << "warning: a\n" << QString() << "engine warning: a\n";
}

// The demo's terminal shows the engine's warnings, and none once the
// emulator has quit: its quit closes the link, of which the engine warns.
void tst_DemoScript::engineWarningsShown()
{
    QFETCH(QString, engineLog);
    QFETCH(QString, emulatorLog);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    const QString emulatorPath = folder.filePath(QStringLiteral("panelsim.log"));
    if (!emulatorLog.isNull()) {
        QFile file(emulatorPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(emulatorLog.toUtf8()) == emulatorLog.toUtf8().size());
    }
    QProcess filter;
    filter.start(QStringLiteral(TESK_SOURCE_DIR "/scripts/engine-warnings"), {emulatorPath});
    QVERIFY(filter.waitForStarted());
    filter.write(engineLog.toUtf8());
    filter.closeWriteChannel();
    QVERIFY(filter.waitForFinished(30000));
    QCOMPARE(filter.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(filter.readAllStandardOutput()), shown);
}

QString tst_DemoScript::layOutTree(const QDir &root)
{
    if (!root.mkpath(QStringLiteral("scripts")))
        return QStringLiteral("no scripts folder");
    for (const char *script : {"demo", "common.sh", "hide-raw-protocol", "engine-warnings", "xwd2png"}) {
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
    QTest::newRow("the emulator's quit") << true << 0;
    QTest::newRow("Ctrl-C") << false << 128 + SIGINT;
}

QString tst_DemoScript::startDemo(QProcess &demo, const QDir &root, const QTemporaryDir &temporary, quint16 port,
                                  QByteArray &said)
{
    QProcessEnvironment environment = demoEnvironment(temporary);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    demo.setProcessEnvironment(environment);
    demo.start(root.filePath(QStringLiteral("scripts/demo")), {QStringLiteral("--port=%1").arg(port)});
    if (!demo.waitForStarted(10000))
        return QStringLiteral("the demo did not start");
    const QByteArray running = "scripts/demo: running (Ctrl-C or quit stops)";
    waitUntil(
        [&] {
            said += demo.readAllStandardOutput();
            return said.contains(running) || demo.state() == QProcess::NotRunning;
        },
        180000);
    if (said.contains(running) && demo.state() == QProcess::Running)
        return {};
    return QString::fromLocal8Bit(said + demo.readAllStandardError());
}

// The emulator's quit ends the demo as Ctrl-C does, rather than leaving a
// terminal whose commands nothing answers any more: every program the demo
// started ends, the demo names them, and the runtime folder it made is
// gone. After the quit the terminal shows what the README shows, and
// nothing else: the engine's warning of the link the quit closed is no news.
// The programs are this build's, on an X display of the demo's own as on a
// machine without one.
void tst_DemoScript::stopsEverything()
{
    QFETCH(bool, quit);
    QFETCH(int, exitCode);
    const QStringList sample = readmeQuitLines();
    QCOMPARE(sample.size(), 2);
    StartedDemo run;
    const QString started = run.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess &demo = run.demo;
    QByteArray &said = run.said;
    const QDir &root = run.root;
    // The emulator's answer marks the end of what the terminal had to show
    // before the quit.
    demo.write("status\n");
    const auto statusEnd = [&said] {
        const int last = said.indexOf("\nstatus count names ");
        return last < 0 ? -1 : said.indexOf('\n', last + 1);
    };
    QVERIFY2(waitUntil([&] {
                 said += demo.readAllStandardOutput();
                 return statusEnd() >= 0;
             }),
             qPrintable(QString::fromLocal8Bit(said)));
    const int before = statusEnd() + 1;

    if (quit)
        demo.write("quit\n");
    else
        QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY2(demo.waitForFinished(60000), qPrintable(QString::fromLocal8Bit(said)));
    said += demo.readAllStandardOutput();
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QVERIFY2(demo.exitCode() == exitCode, qPrintable(QString::fromLocal8Bit(said)));
    const QString terminal = QString::fromLocal8Bit(said.mid(before));
    // Ctrl-C is answered by the stop line alone.
    const QStringList shown = terminal.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = quit ? sample : QStringList(sample.mid(1));
    QVERIFY2(shown == expected, qPrintable(terminal));
    QVERIFY2(waitUntil([&root] { return processesNaming(root.path()).isEmpty(); }),
             qPrintable(processesNaming(root.path()).join(QLatin1Char('\n'))));
    QCOMPARE(QDir(run.temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// With shots on, a change the engine makes by itself after the last line
// typed gets its picture: after "sync" the home screen's events pane shows
// the latest event seconds later, once the engine has settled, and a
// picture follows the engine's report of it.
void tst_DemoScript::shotsFollowTheEngine()
{
    StartedDemo run;
    const QString started = run.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess &demo = run.demo;
    const QDir &root = run.root;

    QByteArray answers;
    const auto answered = [&](const QByteArray &line) {
        answers += demo.readAllStandardError();
        return answers.contains(line);
    };
    demo.write("shots on\n");
    QVERIFY2(waitUntil([&] { return answered("shots on: "); }), answers.constData());
    demo.write("sync\n");
    // The pane's text, as the engine reports it once drawn.
    QFile engineLog(root.filePath(QStringLiteral("run/logs/latest/teskengine.log")));
    static const QRegularExpression paneFilled(
        QStringLiteral("^AUK_90004Base shown at monotonic \\d+ us: text=\"[^\"]+\"$"),
        QRegularExpression::MultilineOption);
    const auto filled = [&engineLog] {
        if (!engineLog.isOpen() && !engineLog.open(QIODevice::ReadOnly))
            return false;
        engineLog.seek(0);
        return paneFilled.match(QString::fromUtf8(engineLog.readAll())).hasMatch();
    };
    QVERIFY2(waitUntil(filled, 60000), qPrintable(engineLog.fileName()));
    answered(QByteArray());
    const int reported = answers.size();
    // The picture taken after the report: the terminal names it.
    static const QRegularExpression shot(QStringLiteral("^shot (/\\S+/shot-\\d+\\.png)$"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatch taken;
    QVERIFY2(waitUntil(
                 [&] {
                     answered(QByteArray());
                     taken = shot.match(QString::fromLocal8Bit(answers.mid(reported)));
                     return taken.hasMatch();
                 },
                 30000),
             answers.constData());
    // It shows the pane as it stands.
    const int before = answers.size();
    demo.write("shot now\n");
    static const QRegularExpression nowShot(QStringLiteral("^shot (/\\S+/now\\.png)$"),
                                            QRegularExpression::MultilineOption);
    QRegularExpressionMatch now;
    QVERIFY2(waitUntil([&] {
                 answered(QByteArray());
                 now = nowShot.match(QString::fromLocal8Bit(answers.mid(before)));
                 return now.hasMatch();
             }),
             answers.constData());
    const QImage automatic(taken.captured(1));
    const QImage manual(now.captured(1));
    QVERIFY2(!automatic.isNull() && !manual.isNull(),
             qPrintable(taken.captured(1) + QLatin1Char(' ') + now.captured(1)));
    QVERIFY(automatic.copy(eventsPane) == manual.copy(eventsPane));

    QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY(demo.waitForFinished(60000));
}

QTEST_GUILESS_MAIN(tst_DemoScript)
#include "tst_demoscript.moc"
