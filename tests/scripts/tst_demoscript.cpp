#include "ReadmeWalkthrough.h"
#include "ReservedPort.h"
#include "TestPrograms.h"
#include "WaitUntil.h"
#include "WindowHand.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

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

// The README's words for what a touch of the words on the screen answers
// where the button is drawn greyed: what it says of the button itself, or
// else its rule for every greyed one.
QString readmeGreyedTouchAnswer(const QString &words)
{
    QFile readme(QStringLiteral(TESK_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const QRegularExpression ownAnswer(
        QStringLiteral("`touch \"%1\"`\\s+answers\\s+`([^`]+)`").arg(QRegularExpression::escape(words)));
    const QRegularExpressionMatch own = ownAnswer.match(text);
    if (own.hasMatch())
        return own.captured(1);
    static const QRegularExpression rule(QStringLiteral("a greyed one[^`]*answers\\s+`([^`]+)`"));
    return rule.match(text).captured(1).replace(QLatin1String("<text>"), words);
}

// A log of the demo's latest run, as it stands.
QString latestLog(const QDir &root, const QString &name)
{
    QFile log(root.filePath(QStringLiteral("run/logs/latest/") + name));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The page the engine of the demo's latest run logged on top last.
QString topPage(const QDir &root)
{
    const QString log = latestLog(root, QStringLiteral("teskengine.log"));
    const QString onTop = QStringLiteral("PageStack: on top ");
    const int at = log.lastIndexOf(onTop);
    return at < 0 ? QString() : log.mid(at + onTop.size()).section(QLatin1Char(' '), 0, 0);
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

// What the demo says once everything it starts runs.
const QByteArray runningLine = "scripts/demo: running (Ctrl-C or quit stops)";

// The home screen's events pane as a picture of the window shows it.
const QRect eventsPane(429, 43, 210, 338);

// A terminal for the demo's standard input, as a user's: what is written to
// its master side the demo reads as typed there, Ctrl-D included.
class PseudoTerminal final
{
public:
    PseudoTerminal()
        : m_master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (m_master >= 0 && (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)) {
            ::close(m_master);
            m_master = -1;
        }
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The side a program reads; empty when there is no terminal.
    QString path() const
    {
        const char *name = m_master < 0 ? nullptr : ::ptsname(m_master);
        return name ? QString::fromLocal8Bit(name) : QString();
    }
    bool type(const QByteArray &keys)
    {
        return m_master >= 0 && ::write(m_master, keys.constData(), size_t(keys.size())) == keys.size();
    }

private:
    int m_master;
};

} // namespace

// scripts/demo checks its port before it builds or starts anything: with
// another program on the port its engine could not listen, and the emulator
// would drive the other one. Once running, it stops everything it started
// as a whole, whether by Ctrl-C, the emulator's quit, Ctrl-D or the end of
// the engine.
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
    void stopRunsToItsEnd_data();
    void stopRunsToItsEnd();
    void shotsFollowTheEngine();
    void pipedWalkthrough();
    void greyedDelKeyAnswersAsReadmeSays();

private:
    // Where the demo reads its lines from, and whose session bus it uses.
    enum class Input { Pipe, Terminal };
    enum class Bus { Tests, Own };
    // How a running demo is brought to its end.
    enum Ending { Quit, CtrlC, CtrlD, PipeEnd, HangUp, EngineKilled, EngineTerminated };

    // Starts the demo of a laid-out tree on the port, on an X display of its
    // own as on a machine without one, and on a session bus of its own too
    // when asked; empty once it has said the line (by default, that it
    // runs), else what it said.
    static QString startDemo(QProcess &demo, const QDir &root, const QTemporaryDir &temporary, quint16 port, Bus bus,
                             QByteArray &said, const QByteArray &until = runningLine);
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
    // The processes a demo run with the temporary folder started, found by
    // the folder in their environment, whatever their command line.
    static QList<pid_t> processesOfRun(const QTemporaryDir &temporary);
    // A child of the process running the command line's words, or 0.
    static pid_t childRunning(pid_t parent, const QStringList &words);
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
    PseudoTerminal terminal;
    Input input = Input::Pipe;
    QProcess demo;
    const InterruptAtEnd interrupt{demo};
    QByteArray said;

    // An empty text once it runs, else why not.
    QString start(Input from = Input::Pipe, Bus bus = Bus::Tests, const QByteArray &until = runningLine)
    {
        const QString laidOut = layOutTree(root);
        if (!laidOut.isEmpty())
            return laidOut;
        if (port.port() == 0)
            return QStringLiteral("no port could be reserved");
        input = from;
        if (input == Input::Terminal) {
            if (terminal.path().isEmpty())
                return QStringLiteral("no terminal could be opened");
            demo.setStandardInputFile(terminal.path());
        }
        return startDemo(demo, root, temporary, port.port(), bus, said, until);
    }
    // Keys typed into the demo's terminal, or written to its pipe.
    bool type(const QByteArray &keys)
    {
        return input == Input::Terminal ? terminal.type(keys) : demo.write(keys) == keys.size();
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
    // The marks by which the demo's terminal paces lines piped in are the
    // programs' business; a mark typed by a user is answered.
    QTest::newRow("the terminal's mark") << "mark frontdesk 12" << false;
    QTest::newRow("a mark typed") << "mark frontdesk twelve" << true;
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

QList<pid_t> tst_DemoScript::processesOfRun(const QTemporaryDir &temporary)
{
    const QByteArray mark = QByteArray(1, '\0') + "TMPDIR=" + temporary.path().toLocal8Bit() + '\0';
    QList<pid_t> found;
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &process : processes.entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile environment(processes.filePath(process + QStringLiteral("/environ")));
        if (environment.open(QIODevice::ReadOnly) && ('\0' + environment.readAll()).contains(mark))
            found << pid_t(process.toInt());
    }
    return found;
}

pid_t tst_DemoScript::childRunning(pid_t parent, const QStringList &words)
{
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &process : processes.entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile status(processes.filePath(process + QStringLiteral("/stat")));
        QFile commandLine(processes.filePath(process + QStringLiteral("/cmdline")));
        if (!status.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray stat = status.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.at(1).toInt() != parent)
            continue;
        // Each word ends in a NUL, so the part after the last is empty.
        const QList<QByteArray> parts = commandLine.readAll().split('\0');
        QStringList running;
        for (int i = 0; i + 1 < parts.size(); ++i)
            running << QString::fromLocal8Bit(parts.at(i));
        if (running == words)
            return pid_t(process.toInt());
    }
    return 0;
}

void tst_DemoScript::stopsEverything_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("onTerminal");
    // What the demo says before its stop line; "%1" stands for its logs
    // folder.
    QTest::addColumn<QStringList>("before");
    // The lines of others that may show among the demo's, or none.
    QTest::addColumn<QString>("othersShown");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the emulator's quit") << int(Quit) << true << QStringList(readmeQuitLines().mid(0, 1)) << QString()
                                         << 0;
    // Ctrl-C is answered by the stop line alone.
    QTest::newRow("Ctrl-C") << int(CtrlC) << true << QStringList() << QString() << 128 + SIGINT;
    QTest::newRow("Ctrl-D") << int(CtrlD) << true
                            << QStringList{"scripts/demo: the terminal's input has ended (Ctrl-D); stopping the demo"}
                            << QString() << 0;
    // Lines piped in may still be at work in the engine when the pipe ends.
    QTest::newRow("the end of a pipe, then Ctrl-C")
        << int(PipeEnd) << false
        << QStringList{"scripts/demo: the input has ended; the engine and the emulator run on until Ctrl-C"}
        << QString() << 128 + SIGINT;
    // A closed terminal hangs the demo up; the sentence stays in a log the
    // demo's output went to.
    QTest::newRow("a hang-up") << int(HangUp) << true
                               << QStringList{"scripts/demo: hung up (SIGHUP), as when its terminal closes; stopping "
                                              "the demo"}
                               << QString() << 128 + SIGHUP;
    // The emulator reports the link it lost, and its tries to make it again,
    // until the demo stops it.
    const QString linkLost = QStringLiteral("^(disconnected|reconnecting every |connecting to |retrying every )");
    QTest::newRow("the engine killed")
        << int(EngineKilled) << true
        << QStringList{"scripts/demo: the engine was killed by signal KILL (see %1/teskengine.log); stopping the demo"}
        << linkLost << 128 + SIGKILL;
    // Ended from outside, the engine shuts down in order and exits 0: the
    // demo names the signal all the same, and does not end as if all was
    // well.
    QTest::newRow("the engine terminated")
        << int(EngineTerminated) << true
        << QStringList{"scripts/demo: the engine was ended by signal TERM (see %1/teskengine.log); stopping the demo"}
        << linkLost << 128 + SIGTERM;
}

QString tst_DemoScript::startDemo(QProcess &demo, const QDir &root, const QTemporaryDir &temporary, quint16 port,
                                  Bus bus, QByteArray &said, const QByteArray &until)
{
    QProcessEnvironment environment = demoEnvironment(temporary);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (bus == Bus::Own)
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    demo.setProcessEnvironment(environment);
    demo.start(root.filePath(QStringLiteral("scripts/demo")), {QStringLiteral("--port=%1").arg(port)});
    if (!demo.waitForStarted(10000))
        return QStringLiteral("the demo did not start");
    waitUntil(
        [&] {
            said += demo.readAllStandardOutput();
            return said.contains(until) || demo.state() == QProcess::NotRunning;
        },
        180000);
    if (said.contains(until) && demo.state() == QProcess::Running)
        return {};
    return QString::fromLocal8Bit(said + demo.readAllStandardError());
}

// The demo as a new user meets it on a fresh machine, typing into its
// terminal: an empty line is answered, and the emulator's quit ends the
// demo as Ctrl-C does, rather than leaving a terminal whose commands nothing
// answers any more, and so do Ctrl-D and an engine that ends; only the end
// of a pipe leaves the programs running, and says so. Every program the demo
// started ends, the demo names them, and the runtime folder it made is gone.
// After the ending the terminal shows the demo's own sentences, in the words
// the README shows, and nothing else: the engine's warning of the link the
// quit closed is no news, nor is bash's line on a program a signal killed.
// The programs are this build's, on an X display and a session bus of the
// demo's own as on a machine without either.
void tst_DemoScript::stopsEverything()
{
    QFETCH(int, ending);
    QFETCH(bool, onTerminal);
    QFETCH(QStringList, before);
    QFETCH(QString, othersShown);
    QFETCH(int, exitCode);
    const QStringList sample = readmeQuitLines();
    QCOMPARE(sample.size(), 2);
    StartedDemo run;
    const QString started = run.start(onTerminal ? Input::Terminal : Input::Pipe, Bus::Own);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess &demo = run.demo;
    QByteArray &said = run.said;
    const QDir &root = run.root;
    // What the terminal has shown so far, from the byte given on.
    const auto hear = [&](int from = 0) {
        said += demo.readAllStandardOutput();
        return QString::fromLocal8Bit(said.mid(from));
    };

    QByteArray answers;
    QVERIFY(run.type("\n"));
    QVERIFY2(waitUntil([&] {
                 answers += demo.readAllStandardError();
                 return answers.contains("error an empty line is no command (help lists the commands)\n");
             }),
             answers.constData());
    // The emulator's answer marks the end of what the terminal had to show
    // before the ending.
    QVERIFY(run.type("status\n"));
    const auto statusEnd = [&said] {
        const int last = said.indexOf("\nstatus count names ");
        return last < 0 ? -1 : said.indexOf('\n', last + 1);
    };
    QVERIFY2(waitUntil([&] {
                 hear();
                 return statusEnd() >= 0;
             }),
             qPrintable(hear()));
    const int from = statusEnd() + 1;
    static const QRegularExpression logsFolder(QStringLiteral("logs in (/\\S+)$"), QRegularExpression::MultilineOption);
    const QString logs = logsFolder.match(hear()).captured(1);
    QVERIFY2(!logs.isEmpty(), qPrintable(hear()));

    switch (Ending(ending)) {
    case Quit:
        QVERIFY(run.type("quit\n"));
        break;
    case CtrlC:
        QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
        break;
    case CtrlD:
        QVERIFY(run.type("\x04"));
        break;
    case PipeEnd:
        demo.closeWriteChannel();
        QVERIFY2(waitUntil([&] { return hear(from).contains(before.constFirst()); }), qPrintable(hear()));
        QCOMPARE(demo.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
        break;
    case HangUp:
        QCOMPARE(::kill(pid_t(demo.processId()), SIGHUP), 0);
        break;
    case EngineKilled:
    case EngineTerminated: {
        const QStringList engines = processesNaming(root.filePath(QStringLiteral("build/release/app/teskengine")));
        QVERIFY2(engines.size() == 1, qPrintable(engines.join(QLatin1Char('\n'))));
        QCOMPARE(::kill(pid_t(engines.constFirst().section(QLatin1Char(' '), 0, 0).toInt()),
                        Ending(ending) == EngineKilled ? SIGKILL : SIGTERM),
                 0);
        break;
    }
    }
    QVERIFY2(demo.waitForFinished(60000), qPrintable(hear()));
    const QString terminal = hear(from);
    answers += demo.readAllStandardError();
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QVERIFY2(demo.exitCode() == exitCode, qPrintable(terminal + QString::fromLocal8Bit(answers)));
    QStringList expected;
    for (QString line : before)
        expected << line.replace(QLatin1String("%1"), logs);
    expected << sample.constLast();
    QStringList shown;
    const QRegularExpression others(othersShown);
    for (const QString &line : terminal.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (othersShown.isEmpty() || line.startsWith(QLatin1String("scripts/demo: ")) || !others.match(line).hasMatch())
            shown << line;
    }
    QVERIFY2(shown == expected, qPrintable(terminal));
    QVERIFY2(!answers.contains("demo: line "), answers.constData());
    QVERIFY2(waitUntil([&root] { return processesNaming(root.path()).isEmpty(); }),
             qPrintable(processesNaming(root.path()).join(QLatin1Char('\n'))));
    QCOMPARE(QDir(run.temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_DemoScript::stopRunsToItsEnd_data()
{
    // The first signal starts the stop; the others come while it runs.
    QTest::addColumn<QVector<int>>("signalsSent");
    // Whether they come while the demo still waits for its window to be
    // drawn, that wait held as a loaded machine may hold it.
    QTest::addColumn<bool>("duringStartUp");
    QTest::newRow("Ctrl-C twice") << QVector<int>{SIGINT, SIGINT} << false;
    QTest::newRow("TERM twice") << QVector<int>{SIGTERM, SIGTERM} << false;
    QTest::newRow("TERM, TERM and Ctrl-C") << QVector<int>{SIGTERM, SIGTERM, SIGINT} << false;
    QTest::newRow("Ctrl-C, then a hang-up") << QVector<int>{SIGINT, SIGHUP} << false;
    QTest::newRow("TERM, then Ctrl-C, during the start-up") << QVector<int>{SIGTERM, SIGINT} << true;
}

// Ctrl-C pressed again, or TERM sent again, while the demo stops: the stop
// runs to its end all the same and notes each signal, every program the
// demo started ends (its own session bus and X server too), its runtime
// folder, the sockets of its bus and X display and its command pipes are
// gone, and it names what it stopped. The demo exits as the first signal
// asks. The later signals follow the stop as it goes: the second once the
// emulator, stopped before the engine, has ended, each other once the demo
// has noted the one before. A signal that comes while the demo still starts
// is answered at once, not once its wait has ended, so that it is the first
// the demo hears.
void tst_DemoScript::stopRunsToItsEnd()
{
    QFETCH(QVector<int>, signalsSent);
    QFETCH(bool, duringStartUp);
    const QStringList sample = readmeQuitLines();
    QCOMPARE(sample.size(), 2);
    StartedDemo run;
    const QString started = run.start(Input::Terminal, Bus::Own,
                                      duringStartUp ? QByteArray("scripts/demo: controller emulator log:") : runningLine);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // The demo's wait for its window, held until the demo has ended.
    pid_t heldWait = 0;
    const auto releaseWait = [&heldWait] {
        if (heldWait != 0)
            ::kill(heldWait, SIGCONT);
        heldWait = 0;
    };
    const auto releaseWaitAtEnd = qScopeGuard(releaseWait);
    if (duringStartUp) {
        const QStringList sleep{QStringLiteral("sleep"), QStringLiteral("3")};
        QVERIFY2(waitUntil([&] { return (heldWait = childRunning(pid_t(run.demo.processId()), sleep)) != 0; }, 60000),
                 qPrintable(QString::fromLocal8Bit(run.said)));
        QCOMPARE(::kill(heldWait, SIGSTOP), 0);
    }
    QProcess &demo = run.demo;
    const auto hear = [&](int from = 0) {
        run.said += demo.readAllStandardOutput();
        return QString::fromLocal8Bit(run.said.mid(from));
    };
    // Whatever a failed check leaves running ends with the test, the demo
    // first, as Ctrl-C ends it.
    const auto endLeftovers = qScopeGuard([&run] {
        if (run.demo.state() == QProcess::Running) {
            ::kill(pid_t(run.demo.processId()), SIGINT);
            run.demo.waitForFinished(60000);
        }
        for (const pid_t process : processesOfRun(run.temporary))
            ::kill(process, SIGTERM);
    });

    static const QRegularExpression startLine(
        QStringLiteral("^scripts/demo: display :(\\d+), port \\d+, logs in (/\\S+)$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch start = startLine.match(hear());
    QVERIFY2(start.hasMatch(), qPrintable(hear()));
    const QString xSocket = QStringLiteral("/tmp/.X11-unix/X") + start.captured(1);
    const QDir logs(start.captured(2));
    QVERIFY2(QFileInfo::exists(xSocket), qPrintable(xSocket));
    // The bus the demo started, as its engine knows it.
    const QStringList engines = processesNaming(run.root.filePath(QStringLiteral("build/release/app/teskengine")));
    QCOMPARE(engines.size(), 1);
    QFile engineEnvironment(
        QStringLiteral("/proc/%1/environ").arg(engines.constFirst().section(QLatin1Char(' '), 0, 0)));
    QVERIFY(engineEnvironment.open(QIODevice::ReadOnly));
    QString busSocket;
    const QByteArray busAddress = "DBUS_SESSION_BUS_ADDRESS=unix:path=";
    for (const QByteArray &variable : engineEnvironment.readAll().split('\0')) {
        if (variable.startsWith(busAddress))
            busSocket = QString::fromLocal8Bit(variable.mid(busAddress.size())).section(QLatin1Char(','), 0, 0);
    }
    QVERIFY2(QFileInfo::exists(busSocket), qPrintable(busSocket));
    for (const char *pipe : {"hostservices.in", "panelsim.in"})
        QVERIFY(QFileInfo(logs.filePath(QLatin1String(pipe))).isReadable());
    QVERIFY(!processesOfRun(run.temporary).isEmpty());

    const int from = run.said.size();
    const pid_t demoId = pid_t(demo.processId());
    const QString emulator = run.root.filePath(QStringLiteral("build/release/tools/panelsim/panelsim"));
    QStringList notes;
    for (int i = 0; i < signalsSent.size(); ++i) {
        if (i == 1) {
            QVERIFY2(waitUntil([&] { return processesNaming(emulator).isEmpty(); }, 60000), qPrintable(hear()));
        } else if (i > 1) {
            waitUntil([&] { return hear(from).contains(notes.constLast()) || demo.state() != QProcess::Running; },
                      60000);
        }
        QVERIFY2(demo.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the demo ended before signal %1 was sent:\n%2").arg(i + 1).arg(hear())));
        QCOMPARE(::kill(demoId, signalsSent.at(i)), 0);
        if (i > 0) {
            notes << QStringLiteral("scripts/demo: SIG%1 noted; the stop under way runs to its end")
                         .arg(QLatin1String(signalsSent.at(i) == SIGINT    ? "INT"
                                            : signalsSent.at(i) == SIGTERM ? "TERM"
                                                                           : "HUP"));
        }
    }
    QVERIFY2(demo.waitForFinished(60000), qPrintable(hear()));
    releaseWait();
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), 128 + signalsSent.constFirst());
    // The emulator's and the engine's lines may come meanwhile; the demo's
    // own are the notes and what it stopped, the panel front not yet started
    // during the start-up.
    QString stopped = sample.constLast();
    if (duringStartUp)
        stopped.remove(QStringLiteral("the panel front, "));
    QCOMPARE(hear(from).split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^scripts/demo: "))),
             notes << stopped);

    QVERIFY2(waitUntil([&run] { return processesOfRun(run.temporary).isEmpty(); }, 10000),
             qPrintable(processesNaming(run.root.path()).join(QLatin1Char('\n'))));
    for (const QString &left : {xSocket, busSocket, logs.filePath(QStringLiteral("hostservices.in")),
                                logs.filePath(QStringLiteral("panelsim.in"))})
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    QCOMPARE(QDir(run.temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// With shots on, a change the engine makes by itself after the last line
// typed gets its picture: after "sync" the home screen's events pane shows
// the latest event seconds later, once the engine has settled, and a
// picture follows the engine's report of it, showing the pane as it stands.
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
    // The pane may change again after its first text, and a picture taken
    // just before the report may be named just after it: the picture to
    // judge is the terminal's newest once it shows the pane as the window
    // shows it now. The test looks at the window itself, as the terminal
    // does, since a line typed would be news to the terminal and bring a
    // picture of its own; it looks again at each new picture and at each
    // news in the engine's log.
    static const QRegularExpression shot(QStringLiteral("^shot (/\\S+/shot-\\d+\\.png)$"),
                                         QRegularExpression::MultilineOption);
    WindowHand window(run.port.port());
    QString newest;
    QPair<QString, qint64> lookedAt;
    const auto paneStandsInTheNewest = [&] {
        answered(QByteArray());
        for (QRegularExpressionMatchIterator shots = shot.globalMatch(QString::fromLocal8Bit(answers));
             shots.hasNext();)
            newest = shots.next().captured(1);
        const QPair<QString, qint64> news(newest, QFileInfo(engineLog.fileName()).size());
        if (newest.isEmpty() || news == lookedAt)
            return false;
        const std::optional<QByteArray> now = window.picture();
        if (!now)
            return false;
        lookedAt = news;
        const QImage automatic(newest);
        const QImage standing = QImage::fromData(*now, "PNG");
        return !automatic.isNull() && !standing.isNull() && automatic.copy(eventsPane) == standing.copy(eventsPane);
    };
    QVERIFY2(waitUntil(paneStandsInTheNewest, 60000),
             qPrintable(QStringLiteral("newest picture: %1; %2\nanswers:\n%3")
                            .arg(newest, window.failure(), QString::fromLocal8Bit(answers))));

    QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY(demo.waitForFinished(60000));
}

// The README's walk-through piped into the demo as a whole, as a newcomer
// may try it: each line runs once the one before has been answered and the
// programs have settled, so none fails, and the panel ends where the
// walk-through ends: the fire logged on to, silenced, its event log saved
// on the stick, reset, and the home screen on top. The terminal shows none
// of the marks by which the lines are paced.
void tst_DemoScript::pipedWalkthrough()
{
    const QList<ReadmeWalkthroughRow> rows = readmeWalkthrough(QStringLiteral(TESK_SOURCE_DIR "/README.md"));
    QVERIFY(rows.size() > 10);
    StartedDemo run;
    const QString started = run.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess &demo = run.demo;
    QByteArray lines;
    for (const ReadmeWalkthroughRow &row : rows)
        lines += row.line.toUtf8() + '\n';
    QVERIFY(run.type(lines));
    demo.closeWriteChannel();

    QByteArray said = run.said;
    QByteArray answers;
    const auto hear = [&] {
        said += demo.readAllStandardOutput();
        answers += demo.readAllStandardError();
    };
    const QString emulatorLog = QStringLiteral("panelsim.log");
    // The last line is the reset's confirmation, which the controller
    // carries out and the engine then shows.
    const auto resetShown = [&] {
        hear();
        return said.contains("scripts/demo: the input has ended")
               && latestLog(run.root, emulatorLog).contains(QLatin1String("\noperator reset"))
               && topPage(run.root) == QLatin1String("AUK_30002");
    };
    QVERIFY2(waitUntil(resetShown, 300000), qPrintable(QString::fromLocal8Bit(said + answers)));

    const QStringList answerLines = QString::fromLocal8Bit(answers).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(answerLines.filter(QRegularExpression(QStringLiteral("^error "))).isEmpty(),
             qPrintable(answerLines.join(QLatin1Char('\n'))));
    // Every line of the panel front was answered, in the order piped.
    QStringList frontLines;
    for (const ReadmeWalkthroughRow &row : rows) {
        if (!row.line.startsWith(QLatin1String("sync")) && !row.line.startsWith(QLatin1String("pointevent ")))
            frontLines << row.line;
    }
    QCOMPARE(answerLines.filter(QRegularExpression(QStringLiteral("^(shots on:|key|typed|touched|stick) "))).size(),
             frontLines.size());
    const QString emulator = latestLog(run.root, emulatorLog);
    int at = 0;
    for (const char *step : {"sync done status=0", "high-priority sent fire=1", "operator silence-buzzer",
                             "operator logon user=1 accepted", "operator silence", "operator reset"}) {
        const int next = emulator.indexOf(QLatin1String(step), at);
        QVERIFY2(next >= 0, qPrintable(QStringLiteral("%1 not after %2 in:\n%3").arg(step).arg(at).arg(emulator)));
        at = next;
    }
    const QDir stick(run.root.filePath(QStringLiteral("run/c:/DESKSIM/DESKSIM 3_6/USB")));
    QCOMPARE(stick.entryList({QStringLiteral("EL*.pdf")}).size(), 1);
    QVERIFY2(!said.contains("mark frontdesk"), said.constData());

    QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY(demo.waitForFinished(60000));
}

// The log-on keypad's Del key is drawn greyed while no digit is typed, yet
// works then too (it selects the first box again), as the keypad's delete
// keys do: a touch of it answers what the README says it answers.
void tst_DemoScript::greyedDelKeyAnswersAsReadmeSays()
{
    const QString expected = readmeGreyedTouchAnswer(QStringLiteral("Del"));
    QVERIFY(!expected.isEmpty());
    StartedDemo run;
    const QString started = run.start(Input::Terminal);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess &demo = run.demo;
    QByteArray answers;
    const auto answered = [&](const QByteArray &line) {
        return waitUntil(
            [&] {
                answers += demo.readAllStandardError();
                return answers.contains(line);
            },
            60000);
    };
    QVERIFY(run.type("touch \"Log on\"\n"));
    QVERIFY2(answered("touched \"Log on\"\n"), answers.constData());
    QVERIFY2(waitUntil([&run] { return topPage(run.root) == QLatin1String("AUK_40001"); }, 60000),
             qPrintable(topPage(run.root)));
    QVERIFY(run.type("touch \"Del\"\n"));
    QVERIFY2(answered("\"Del\""), answers.constData());
    const QStringList lines = QString::fromLocal8Bit(answers).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.constLast(), expected);

    QCOMPARE(::kill(pid_t(demo.processId()), SIGINT), 0);
    QVERIFY(demo.waitForFinished(60000));
}

QTEST_GUILESS_MAIN(tst_DemoScript)
#include "tst_demoscript.moc"
