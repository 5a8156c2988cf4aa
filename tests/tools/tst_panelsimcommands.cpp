/*
 * Starts the controller emulator as a separate program and checks what it prints for commands,
 * options and site sizes, mostly with no engine to connect to. Each test and each data row gets
 * its own reserved port and a fresh emulator object, which the test starts itself with the options
 * it needs. run() sends a command and collects the lines up to a known last one; "status" often
 * serves as the end mark for commands whose output has no fixed end. Where a connection is needed,
 * HeartbeatEngine listens on the reserved port. Start-up refusals are run with a plain QProcess,
 * as there the exit code and the error output matter.
 */
#include "LinkFrameStream.h"
#include "PanelSimProcess.h"
#include "ReservedPort.h"
#include "TestPrograms.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// An engine that answers nothing but the heartbeat, and counts its answers.
class HeartbeatEngine final : public QObject
{
public:
    // A constructor cannot return the outcome of listen(), so a test has to ask isListening()
    // before it relies on the engine.
    explicit HeartbeatEngine(quint16 port)
    {
        m_server.listen(QHostAddress::LocalHost, port);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QIODevice::readyRead, this, [this, socket] {
                // TCP keeps no message borders: one read may bring half a frame or several. The
                // bytes are therefore collected in the stream, and frames are taken out when they
                // are complete.
                m_stream.append(socket->readAll());
                // Runs until no whole frame is left. Taking one frame for each readyRead would
                // leave a second one lying until more data came.
                while (const std::optional<LinkFrame> frame = m_stream.takeFrame()) {
                    // Channel 0 is the one answered, whatever the frame holds. Frames on other
                    // channels are taken out of the stream and dropped, so they cannot block the
                    // ones behind them.
                    if (frame->channel != 0)
                        continue;
                    socket->write(LinkFrameStream::encode(0, QByteArray::fromHex("8101")));
                    // Counts answers written to the socket. The emulator may not have read or
                    // printed them yet, so tests poll its output separately.
                    ++m_answers;
                }
            });
        });
    }

    bool isListening() const { return m_server.isListening(); }
    int answers() const { return m_answers; }

private:
    QTcpServer m_server;
    LinkFrameStream m_stream;
    int m_answers = 0;
};

} // namespace

// What a newcomer meets first in the controller emulator: what it does while
// there is no engine, its help and status, and the errors it gives.
class tst_PanelSimCommands final : public QObject
{
    Q_OBJECT

private slots:
    // Makes the emulator object but does not start it, because the tests differ in their options
    // and some need the engine to listen first.
    void init();
    void cleanup();

    void connectingAndRetrying();
    void helpListsEveryCommand();
    void statusShowsTheSite();
    void errorsSayWhatIsWrong_data();
    void errorsSayWhatIsWrong();
    void settingsAnswerOneLine_data();
    void settingsAnswerOneLine();
    void badOptionIsRefused_data();
    void badOptionIsRefused();
    void siteIsBuiltOnlyAsTheLinkCarriesIt_data();
    void siteIsBuiltOnlyAsTheLinkCarriesIt();
    void heartbeatAnswers_data();
    void heartbeatAnswers();
    void quitAnswers();

private:
    // The lines the command printed, once the last of them has arrived.
    QStringList run(const QString &command, const QString &lastLine);

    // Kept for the whole test so that the port stays set aside. HeartbeatEngine can still listen
    // on it meanwhile.
    std::unique_ptr<ReservedPort> m_reserved;
    quint16 m_port = 0;
    std::unique_ptr<PanelSimProcess> m_panelSim;
};

void tst_PanelSimCommands::init()
{
    m_reserved = std::make_unique<ReservedPort>();
    m_port = m_reserved->port();
    // Zero would mean that there is no port to use: a server told to listen on 0 picks a port of
    // its own, and the emulator would look for it in vain.
    QVERIFY(m_port != 0);
    m_panelSim = std::make_unique<PanelSimProcess>();
}

void tst_PanelSimCommands::cleanup()
{
    // The emulator goes before the port is given up, so it is no longer trying that port when
    // somebody else may get it.
    m_panelSim.reset();
    m_reserved.reset();
}

// Sends a command and returns what was printed from then on, up to and including the last line.
// lastLine may be just the beginning of that line, as with "status count names", which goes on
// with the names. If the line never comes, the result is a single text that says so, and the
// caller's comparison shows it.
QStringList tst_PanelSimCommands::run(const QString &command, const QString &lastLine)
{
    // Has to be read before the command is sent, or a quick answer could already lie before the
    // starting point.
    const int from = m_panelSim->lineCount();
    m_panelSim->command(command);
    const int last = m_panelSim->waitForLineWithEvents(lastLine, from);
    if (last < 0)
        return {QStringLiteral("(no line %1 after %2)").arg(lastLine, command)};
    QStringList printed;
    // Both ends are included, hence the + 1: with from at 4 and the last line at 6, three lines
    // are taken.
    for (const QString &line : m_panelSim->lines().mid(from, last - from + 1)) {
        // The link's own news may come at any time.
        if (!line.startsWith(QLatin1String("retrying")) && !line.startsWith(QLatin1String("connecting")))
            printed << line;
    }
    return printed;
}

void tst_PanelSimCommands::connectingAndRetrying()
{
    // Nothing listens on the port yet, so the first try to connect is bound to fail.
    QVERIFY(m_panelSim->start(m_port));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(m_port);
    QVERIFY(m_panelSim->waitForLineWithEvents(QStringLiteral("connecting to ") + address) >= 0);
    // The index is kept so that "connected" is looked for after this line, which shows that the
    // connection came from a retry.
    const int retrying =
        m_panelSim->waitForLineWithEvents(QStringLiteral("retrying every 200 ms: no engine at ") + address);
    QVERIFY2(retrying >= 0, qPrintable(m_panelSim->lines().join(QLatin1Char('\n'))));

    // The engine appears only now, on the port the emulator has been trying all along.
    HeartbeatEngine engine(m_port);
    QVERIFY(engine.isListening());
    QVERIFY(m_panelSim->waitForLineWithEvents(QStringLiteral("connected"), retrying) >= 0);
    // Said once, not at every try.
    QCOMPARE(m_panelSim->count(QStringLiteral("retrying")), 1);
}

void tst_PanelSimCommands::helpListsEveryCommand()
{
    QVERIFY(m_panelSim->start(m_port));
    const int from = m_panelSim->lineCount();
    // Help has no closing line of its own to wait for, so it is sent without run() and the
    // "status" after it marks its end.
    m_panelSim->command(QStringLiteral("help"));
    // What "help" printed has all arrived once "status" has answered.
    run(QStringLiteral("status"), QStringLiteral("status count names"));
    QStringList help;
    for (const QString &line : m_panelSim->lines().mid(from)) {
        // This is the first line that "status" prints, so everything before it belongs to the
        // help.
        if (line.startsWith(QLatin1String("status link")))
            break;
        if (!line.startsWith(QLatin1String("retrying")) && !line.startsWith(QLatin1String("connecting")))
            help << line;
    }
    // A command's line starts with its name; its description follows on the
    // line, or indented on the next one when the usage is long.
    QStringList names;
    for (int i = 0; i < help.size(); ++i) {
        const QString &line = help.at(i);
        // An indented line is consumed together with its usage below. One that turns up here would
        // be a description with no command in front of it.
        QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
        // The first word is the command's name, so "count <panel> <count name> <value>" gives
        // "count".
        names << line.section(QLatin1Char(' '), 0, 0);
        const bool own = i + 1 < help.size() && help.at(i + 1).startsWith(QLatin1Char(' '));
        // The increment takes the indented line along with its usage. On a shared line the
        // description starts after the first double space.
        const QString description = own ? help.at(++i).trimmed() : line.section(QLatin1String("  "), 1).trimmed();
        QVERIFY2(!description.isEmpty(), qPrintable(QStringLiteral("no description: ") + line));
    }
    // Each name must be listed exactly once, so both a missing and a doubled entry fail, and the
    // name itself is the failure message. Commands in the help that are not named here do not
    // matter to this check.
    for (const char *name :
         {"heartbeat", "beat",     "connreq",  "supervise",   "site",     "sync",         "count",
          "fire",      "page",     "sigs",     "status",      "wait",     "expect",       "quit",
          "help",      "eventlog", "version",  "engineflags", "point",    "pointmanager", "pointevent",
          "reset",     "user",     "users",    "standby",     "links",    "feature",      "defer",
          "refuse",    "withhold", "delay",    "indication",  "loopscan", "isolators",    "ethernet",
          "nodefault", "update",   "walktest", "ack",         "keydepot", "servicetool"}) {
        QVERIFY2(names.count(QLatin1String(name)) == 1, name);
    }
    // The commissioning side's.
    for (const char *name : {"loopreply", "pollstatus", "modehold", "serial", "loopdevice"})
        QVERIFY2(names.count(QLatin1String(name)) == 1, name);
    QCOMPARE(names.count(QStringLiteral("clock")), 1);
    // One line is compared in full, to fix the layout: the usage, two spaces, and then the
    // description.
    QVERIFY(help.contains(QStringLiteral("count <panel> <count name> <value>  change a status count, send its page "
                                         "5 (status lists the names)")));
}

void tst_PanelSimCommands::statusShowsTheSite()
{
    QVERIFY(m_panelSim->start(m_port));
    // The error is about the page that could not be sent. The count itself is changed all the
    // same, as faults=7 in panel 2's status line shows.
    run(QStringLiteral("count 2 faults 7"), QStringLiteral("error not connected"));
    const QStringList status = run(QStringLiteral("status"), QStringLiteral("status count names"));
    QCOMPARE(status.first(), QStringLiteral("status link not connected, trying 127.0.0.1:%1").arg(m_port));
    // The quoted names are matched by pattern: the first is fixed, the second may be any text that
    // is not empty. Exactly one line may match, so the panel must not be listed twice.
    QVERIFY2(status.filter(QRegularExpression(QStringLiteral(
                               "^status panel 2 \"East wing\" / \"[^\"]+\" loops 1,2 points \\d+ counts .*faults=7")))
                     .size()
                 == 1,
             qPrintable(status.join(QLatin1Char('\n'))));
    // The demo site has the panels 1, 2 and 3, the same ones that the "no such panel" errors list.
    QCOMPARE(status.filter(QStringLiteral("status panel ")).size(), 3);
    // The total follows the change made above. Panel 2 has 7 of the 11 faults, so the other two
    // panels have 4 between them; with the site's six faults at the start, panel 2 began with 2.
    QVERIFY(status.filter(QStringLiteral("status totals counts disablements=3 faults=11")).size() == 1);
    QVERIFY(status.last().contains(QStringLiteral(" fireAlrms ")));
}

// An answer is the beginning of the expected line, and its first word tells run() which line to
// wait for. %1 stands for the port, which is not known until the test runs. Some rows are not
// errors at all: they show commands that are carried out or noted without an engine.
void tst_PanelSimCommands::errorsSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");

    // The answer stops in the middle of the list of counts, which is enough to show that the error
    // names the valid ones.
    QTest::newRow("count name") << "count 1 bogus 3"
                                << "error no such count: bogus (counts: disablements fireAlrms faults ";
    QTest::newRow("count panel") << "count 9 faults 3"
                                 << "error no such panel: 9 (panels: 1 2 3)";
    // A panel that is not in the site is reported before the missing connection, which is the
    // answer "fire 1" gets further down.
    QTest::newRow("fire panel") << "fire 9"
                                << "error no such panel: 9 (panels: 1 2 3)";
    QTest::newRow("standby seconds") << "standby soon"
                                     << "error usage: standby <seconds 0-65535> [init]";
    QTest::newRow("standby kind") << "standby 30 later"
                                  << "error usage: standby <seconds 0-65535> [init]";
    QTest::newRow("standby before the engine")
        << "standby 30 init"
        << "error not connected to the engine at 127.0.0.1:%1: standby sent nothing";
    QTest::newRow("fire before the engine") << "fire 1"
                                            << "error not connected to the engine at 127.0.0.1:%1: fire sent nothing";
    // At once, not after waiting for an answer to nothing.
    QTest::newRow("sync before the engine")
        << "sync"
        << "sync failed step=connection not connected to the engine at 127.0.0.1:%1";
    QTest::newRow("initialising of no loop point")
        << "initialising 1 9 3"
        << "error usage: initialising <panel> <loop> <point> [off] (no such loop point)";
    // Loop point 3 on loop 2 raises no complaint of its own here. The wrong last word gives the
    // plain usage, without the note about the point that the row before gets.
    QTest::newRow("initialising state") << "initialising 1 2 3 soon"
                                        << "error usage: initialising <panel> <loop> <point> [off]";
    QTest::newRow("unknown command") << "frob"
                                     << "error unknown command: frob (help lists the commands)";
    QTest::newRow("usage") << "loopscan 1"
                           << "error usage: loopscan <panel> <loop>";
    QTest::newRow("loop scan of no loop") << "loopscan 1 9"
                                          << "error usage: loopscan <panel> <loop> ... (no such loop in the site)";
    // A range has to run upwards, so 5-2 is refused. The error names the one argument that is
    // wrong, not the whole usage.
    QTest::newRow("loop scan addresses") << "loopscan 1 1 left=5-2"
                                         << "error bad loop scan argument: left=5-2";
    QTest::newRow("loop scan count") << "loopscan 1 1 right=4:256"
                                     << "error bad loop scan argument: right=4:256";
    QTest::newRow("loop scan state") << "loopscan 1 1 state=7"
                                     << "error bad loop scan argument: state=7";
    QTest::newRow("loop scan side") << "loopscan 1 1 middle=3"
                                    << "error bad loop scan argument: middle=3";
    QTest::newRow("isolators addresses") << "isolators 1 1 7,x"
                                         << "error usage: isolators <panel> <loop> <addresses>";
    // 254 is the first number past the range in the usage, and panel 1 does exist, so the node
    // count alone is at fault.
    QTest::newRow("ethernet node") << "ethernet 1 254"
                                   << "error usage: ethernet <panel> <nodes 0-253>";
    QTest::newRow("ethernet of no panel") << "ethernet 9 1"
                                          << "error usage: ethernet <panel> <nodes 0-253> (no such panel in the site)";
    QTest::newRow("node fault network") << "nodefault 1 bus 3"
                                        << "error usage: nodefault <panel> panel|ethernet <node> [off]";
    // The command is well formed, but a fault that was never raised cannot be restored. The answer
    // covers both possible reasons, the panel and the node.
    QTest::newRow("node fault restored unraised") << "nodefault 1 panel 3 off"
                                                  << "error no such panel, or no fault of node 3: 1";
    QTest::newRow("outputs timer usage") << "outputstimer 1 -5"
                                         << "error usage: outputstimer <panel 0-99> <seconds 0-65535>";
    QTest::newRow("outputs timer of no panel") << "outputstimer 9 60"
                                               << "error no such panel: 9 (panels: 1 2 3)";
    QTest::newRow("point event kind")
        << "pointevent restoral 1 1 1"
        << "error usage: pointevent fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]";
    // The point number 300 is out of range, so this is a usage error. A number that is in range
    // but not in the site gets another answer, as the row for loop 9 shows.
    QTest::newRow("point event address")
        << "pointevent fire 1 1 300"
        << "error usage: pointevent fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]";
    QTest::newRow("point event zone")
        << "pointevent fire 1 1 5 zone 300"
        << "error usage: pointevent fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]";
    QTest::newRow("point event zone word")
        << "pointevent fire 1 1 5 area 7"
        << "error usage: pointevent fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]";
    QTest::newRow("point not configured") << "pointevent fault 1 9 1"
                                          << "error no point 1 on loop 9 of panel 1";
    // The two states need opposite things: "silent" wants a configured address and "new" an
    // unconfigured one. On loop 1 of panel 1 address 5 is configured and 200 is not, so each of
    // the first two rows pairs a state with the wrong kind.
    const QString loopDeviceUsage = QStringLiteral(
        "error usage: loopdevice <panel> <loop> <address 0-250> silent|answers (a configured device) | new "
        "<type 0-255> (an unconfigured address)");
    QTest::newRow("loop device silent, unconfigured") << "loopdevice 1 1 200 silent" << loopDeviceUsage;
    QTest::newRow("loop device new, configured") << "loopdevice 1 1 5 new 7" << loopDeviceUsage;
    QTest::newRow("loop device past 250") << "loopdevice 1 1 251 new 7" << loopDeviceUsage;
    QTest::newRow("loop device state") << "loopdevice 1 1 5 gone" << loopDeviceUsage;
    QTest::newRow("walk test of no panel") << "walktest 9 2 5"
                                           << "error usage: walktest <panel of the site> <status 0-6> <zone 0-240|255>";
    QTest::newRow("walk test status") << "walktest 1 7 5"
                                      << "error usage: walktest <panel of the site> <status 0-6> <zone 0-240|255>";
    // 252 lies in the gap of the allowed zones, above 240 but not 255, so a simple upper limit
    // would let it through.
    QTest::newRow("walk test zone") << "walktest 1 2 252"
                                    << "error usage: walktest <panel of the site> <status 0-6> <zone 0-240|255>";
    // Panel, loop and address are all in range here. The command is refused because no walk test
    // is running, and the answer is the usage all the same.
    QTest::newRow("walk test marks without a walk test")
        << "walktest 1 tested 1 5"
        << "error usage: walktest <panel of the site> tested|untested <loop 1-32> <addresses>";
    QTest::newRow("walk test marks loop") << "walktest 1 untested 40 5"
                                          << "error usage: walktest <panel of the site> tested|untested <loop 1-32> "
                                             "<addresses>";
    QTest::newRow("refusal status") << "ack 0"
                                    << "error usage: ack <status 1-255>";
    // Accepted with no engine connected, as it sets how the next walk test is answered and sends
    // nothing itself.
    QTest::newRow("refusal") << "ack 3"
                             << "walk-test next refused with 3";
    QTest::newRow("key depot part") << "keydepot lid on"
                                    << "error usage: keydepot door|alarm on|off";
    QTest::newRow("service tool usage") << "servicetool link 3 tool x"
                                        << "error usage: servicetool link <status 0-255> tool <status 0-255>";
    QTest::newRow("service tool") << "servicetool link 3 tool 0"
                                  << "servicetool link=3 tool=0";
    QTest::newRow("key depot door") << "keydepot door on"
                                    << "indication key-safe-open on word=0x0800";
    // The serial commands give back the words as they were typed instead of a pattern of what they
    // take, so the answer repeats the 4.
    QTest::newRow("serial initiate status") << "serial initiate 4"
                                            << "error usage: serial initiate 4";
    QTest::newRow("serial mismatch point") << "serial mismatch x"
                                           << "error usage: serial mismatch x";
    // Both numbers are needed. The row "serial file errors" below gives two and is accepted.
    QTest::newRow("serial errors both counts") << "serial errors 3"
                                               << "error usage: serial errors 3";
    QTest::newRow("serial silent") << "serial silent 9"
                                   << "serialisation silent 9";
    QTest::newRow("serial file errors") << "serial errors 255 2"
                                        << "serialisation errors 255 2";
    QTest::newRow("reset panel") << "reset x"
                                 << "error usage: reset [panel 0-255]";
    QTest::newRow("reset of no panel") << "reset 9"
                                       << "error no such panel: 9";
    // Resetting works without a connection: the answer is an entry in the event log, not an error
    // like the one for "fire 1".
    QTest::newRow("reset before the engine") << "reset"
                                             << "eventlog reset last=1";
    // Each pair is a user number and a level. User 1 is in this table and users 5 and 7 are not,
    // which decides between "changed" and "added" in the rows below.
    QTest::newRow("log-on table") << "users"
                                  << "users 1/2 2/3 9/4 logged-on=255";
    QTest::newRow("feature usage") << "feature high"
                                   << "error usage: feature <level 0-255>";
    QTest::newRow("defer usage") << "defer -2"
                                 << "error usage: defer <points>";
    QTest::newRow("refuse usage") << "refuse x"
                                  << "error usage: refuse <points>";
    QTest::newRow("withhold usage") << "withhold -1"
                                    << "error usage: withhold <replies>";
    QTest::newRow("delay usage") << "delay 70000"
                                 << "error usage: delay <seconds 0-65535> [second]";
    QTest::newRow("delay stage") << "delay 30 third"
                                 << "error usage: delay <seconds 0-65535> [second]";
    QTest::newRow("indication name") << "indication sirens on"
                                     << "error usage: indication <name> on|off";
    QTest::newRow("indication state") << "indication sounders-off maybe"
                                      << "error usage: indication <name> on|off";
    // 256 is one more than a byte can hold. The first value, 2, is fine, so the row tests the
    // second one alone.
    QTest::newRow("engine flags second byte") << "engineflags 2 256"
                                              << "error usage: engineflags <byte> [second byte]";
    QTest::newRow("links usage") << "links 11 x"
                                 << "error usage: links <first 0-255> <second 0-255>";
    QTest::newRow("links range") << "links 11 256"
                                 << "error usage: links <first 0-255> <second 0-255>";
    // A new emulator is started for every row, so user 5 is new here whatever the other rows have
    // added.
    QTest::newRow("user added") << "user 5 4711 3"
                                << "user 5 added";
    QTest::newRow("engineer added") << "user 7 4711 14"
                                    << "user 7 added";
    QTest::newRow("user changed") << "user 1 4711 4"
                                  << "user 1 changed";
    QTest::newRow("user number") << "user 100 4711 3"
                                 << "error usage: user <number 1-99> <passcode 1-6 digits> <level 1-14>";
    // 14 is the highest level, accepted for user 7 above, and 15 is the first to be refused.
    QTest::newRow("user level") << "user 5 4711 15"
                                << "error usage: user <number 1-99> <passcode 1-6 digits> <level 1-14>";
    QTest::newRow("passcode not keyable") << "user 5 abc 9"
                                          << "error usage: user <number 1-99> <passcode 1-6 digits> <level 1-14>";
    QTest::newRow("passcode too long") << "user 5 1234567 9"
                                       << "error usage: user <number 1-99> <passcode 1-6 digits> <level 1-14>";
    QTest::newRow("raise count")
        << "eventlog raise fire x"
        << "error usage: eventlog raise <fire|fault|warning|disablement|restoral> [count 1-65535]";
    QTest::newRow("raise none")
        << "eventlog raise fault 0"
        << "error usage: eventlog raise <fire|fault|warning|disablement|restoral> [count 1-65535]";
    QTest::newRow("raise kind")
        << "eventlog raise smoke"
        << "error usage: eventlog raise <fire|fault|warning|disablement|restoral> [count 1-65535]";
    // The raise command takes a kind and a count and nothing more, so 300 is an extra word and not
    // a panel.
    QTest::newRow("raise panel")
        << "eventlog raise fault 2 300"
        << "error usage: eventlog raise <fire|fault|warning|disablement|restoral> [count 1-65535]";
    // Events raised without an engine are logged, to be sent later.
    QTest::newRow("event logged for later") << "eventlog raise fire"
                                            << "eventlog raised 1";
    // The demo site's log starts with its six counted faults and three
    // disablements.
    QTest::newRow("fires of a log without any") << "eventlog fires"
                                                << "eventlog-fires panel=1 reset=none since=9 count=0 fire-state=0";
    // 9 is a valid number and is looked up in the site, where it is missing. The x in the next row
    // is no number at all and gets the usage instead.
    QTest::newRow("fires of no panel") << "eventlog fires 9"
                                       << "error no such panel: 9";
    QTest::newRow("fires panel") << "eventlog fires x"
                                 << "error usage: eventlog fires [panel 0-255]";
    QTest::newRow("hold count") << "eventlog hold -1"
                                << "error usage: eventlog hold -1";
    QTest::newRow("hold without a count") << "eventlog hold"
                                          << "error usage: eventlog hold";
}

// Runs one command in a fresh emulator with no engine and expects a single line as the answer.
void tst_PanelSimCommands::errorsSayWhatIsWrong()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    // The port is filled in only where there is a place for it, because arg() on a text without
    // one prints a warning.
    if (answer.contains(QLatin1String("%1")))
        answer = answer.arg(m_port);

    QVERIFY(m_panelSim->start(m_port));
    // Waits for the answer's first word, such as "error" or "sync", and not for the whole answer.
    // A wrong message is then returned and shown by the check below, instead of ending in a
    // time-out.
    const QStringList printed = run(command, answer.left(answer.indexOf(QLatin1Char(' '))));
    // run() returns everything up to the awaited line, so more than one line means that something
    // else was printed before the answer.
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(answer), qPrintable(printed.first()));
}

// Here the answers are whole lines, not beginnings. Those for settings that are first used when
// the link is made again say so.
void tst_PanelSimCommands::settingsAnswerOneLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("feature level") << "feature 7"
                                   << "feature level=7 at the next connection (reconnect)";
    QTest::newRow("engine flags") << "engineflags 1"
                                  << "engineflags first=1 second=0 at the next connection (reconnect)";
    // Numbers may be given in hex or decimal, and the answer is in decimal: 0x02 comes back as 2.
    QTest::newRow("both engine flags") << "engineflags 0x02 40"
                                       << "engineflags first=2 second=40 at the next connection (reconnect)";
    QTest::newRow("custom links") << "links 25 22"
                                  << "links first=25 second=22 at the next connection (reconnect)";
    QTest::newRow("code page") << "codepage 2 1251"
                               << "codepage 2=1251 at the next connection (reconnect)";
    QTest::newRow("deferred points") << "defer 2"
                                     << "defer next=2";
    // Zero is accepted and sets the number back to none, while -1 is refused in
    // errorsSayWhatIsWrong_data().
    QTest::newRow("withheld replies") << "withhold 0"
                                      << "withhold next=0";
    QTest::newRow("heartbeats off") << "heartbeat off"
                                    << "heartbeat off";
    QTest::newRow("enrolment paths again") << "update enrolment path"
                                           << "update answering enrolment path";
    QTest::newRow("enrolment refused") << "update enrolment 8"
                                       << "update answering enrolment 8";
}

// A setting that shows only later still answers at once, with one line
// that says what it set and when it shows; "status" marks the end of what
// the command printed.
void tst_PanelSimCommands::settingsAnswerOneLine()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QVERIFY(m_panelSim->start(m_port));
    const int from = m_panelSim->lineCount();
    m_panelSim->command(command);
    // The result of run() is not used. It counts from after the setting's command was sent, so it
    // might miss the answer; the lines are gathered from the earlier mark instead.
    run(QStringLiteral("status"), QStringLiteral("status count names"));
    QStringList printed;
    for (const QString &line : m_panelSim->lines().mid(from)) {
        if (line.startsWith(QLatin1String("status link")))
            break;
        if (!line.startsWith(QLatin1String("retrying")) && !line.startsWith(QLatin1String("connecting")))
            printed << line;
    }
    // Comparing the list shows that the answer is right to the last character and that no second
    // line came before or after it.
    QCOMPARE(printed, QStringList{answer});
}

// The takes column is the part of the message that says what the option accepts. It is the same
// for every port row and for every interval row.
void tst_PanelSimCommands::badOptionIsRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("takes");
    const QString port = QStringLiteral("a number from 1 to 65535");
    const QString interval = QStringLiteral("milliseconds (0: none)");
    QTest::newRow("port word") << "port"
                               << "abc" << port;
    QTest::newRow("port zero") << "port"
                               << "0" << port;
    QTest::newRow("port above 65535") << "port"
                                      << "70000" << port;
    // An empty value goes out as "--port=" and has to be refused like a wrong one, not replaced
    // silently by a default.
    QTest::newRow("port empty") << "port"
                                << "" << port;
    QTest::newRow("negative heartbeat") << "heartbeat"
                                        << "-1" << interval;
    QTest::newRow("reconnect word") << "reconnect"
                                    << "soon" << interval;
    QTest::newRow("negative reconnect") << "reconnect"
                                        << "-1000" << interval;
}

void tst_PanelSimCommands::badOptionIsRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, takes);
    QStringList arguments{QStringLiteral("--%1=%2").arg(option, value)};
    // When another option is tested, a valid port is added, so that the bad value is the only
    // thing to complain about.
    if (option != QLatin1String("port"))
        arguments << QStringLiteral("--port=%1").arg(m_port);
    // A plain QProcess is used because the program is expected to end by itself, and its exit code
    // and error output are what is checked.
    QProcess panelSim;
    panelSim.start(TestPrograms::path(QStringLiteral("tools/panelsim/panelsim")), arguments);
    QVERIFY(panelSim.waitForFinished(10000));
    QCOMPARE(panelSim.exitCode(), 2);
    // The error output must be this one line and nothing else. For --port=70000 it reads:
    // panelsim: --port takes a number from 1 to 65535, not "70000". All three texts go in with one
    // arg() call, so a percent sign in a value could not be taken for a place to fill.
    QCOMPARE(QString::fromLocal8Bit(panelSim.readAllStandardError()),
             QStringLiteral("panelsim: --%1 takes %2, not \"%3\"\n").arg(option, takes, value));
}

// A size is panels x loops x points for each loop. Panels are numbered from 0, so the last of 2 is
// panel 1 and the last of 100 is panel 99. Each row fills either lastPanel or refusal, and the
// test tells the two kinds apart by that.
void tst_PanelSimCommands::siteIsBuiltOnlyAsTheLinkCarriesIt_data()
{
    QTest::addColumn<QString>("site");
    // The last panel's status line of a site that starts, or the reason a
    // refused one gives.
    QTest::addColumn<QString>("lastPanel");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("points at their edge") << "2x1x250"
                                          << "status panel 1 \"Panel 1\" / \"Panel 1 (2)\" loops 1 points 280"
                                          << "";
    QTest::newRow("loops and panels at their edges")
        << "100x10x1"
        << "status panel 99 \"Panel 99\" / \"Panel 99 (2)\" loops 1,2,3,4,5,6,7,8,9,10 points 10"
        << "";
    // This row and the two after it go over one limit by one and keep the other two sizes small,
    // so the reason given can only be about that limit.
    QTest::newRow("one point beyond") << "2x1x251"
                                      << ""
                                      << "251 points a loop: at most 250, as a point's number runs 0 to 250 on the "
                                         "link and the site numbers its points from 1";
    QTest::newRow("one loop beyond") << "2x11x1"
                                     << ""
                                     << "11 loops a panel: at most 10, as header layout 0, which the emulator "
                                        "starts in, names loops 1 to 10 only";
    QTest::newRow("one panel beyond") << "101x1x1"
                                      << ""
                                      << "101 panels: at most 100, as panel numbers run 0 to 99";
    // The third number is missing, so the answer is the form a size must have and not a limit.
    QTest::newRow("not a size") << "2x1"
                                << ""
                                << "not <panels>x<loops>x<points>";
}

// A site the link cannot carry whole ends the emulator at start-up with the
// limit it breaks, before anything connects; one at the limits starts.
void tst_PanelSimCommands::siteIsBuiltOnlyAsTheLinkCarriesIt()
{
    QFETCH(QString, site);
    QFETCH(QString, lastPanel);
    QFETCH(QString, refusal);
    const QString option = QStringLiteral("--site=") + site;
    // No refusal text means that the site must start.
    if (refusal.isEmpty()) {
        QVERIFY(m_panelSim->start(m_port, {option}));
        const QStringList status = run(QStringLiteral("status"), QStringLiteral("status count names"));
        const QStringList panels = status.filter(QRegularExpression(QStringLiteral("^status panel ")));
        QVERIFY2(!panels.isEmpty(), qPrintable(status.join(QLatin1Char('\n'))));
        // Adding " counts " closes the number of points: without it, "points 10" would also match
        // a line with "points 100".
        QVERIFY2(panels.last().startsWith(lastPanel + QStringLiteral(" counts ")), qPrintable(panels.last()));
        // The rest of the function is for sites that are refused, which never answer a command.
        return;
    }
    QProcess panelSim;
    panelSim.start(TestPrograms::path(QStringLiteral("tools/panelsim/panelsim")),
                   {option, QStringLiteral("--port=%1").arg(m_port)});
    QVERIFY(panelSim.waitForFinished(10000));
    QCOMPARE(panelSim.exitCode(), 2);
    // The message repeats the option as it was given, for example "--site=2x11x1", followed by the
    // reason.
    QCOMPARE(QString::fromLocal8Bit(panelSim.readAllStandardError()),
             QStringLiteral("panelsim: %1 refused: %2\n").arg(option, refusal));
    // The reason goes to the error output alone, and standard output stays empty.
    QCOMPARE(panelSim.readAllStandardOutput(), QByteArray());
}

void tst_PanelSimCommands::heartbeatAnswers_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::newRow("quiet") << false;
    QTest::newRow("verbose") << true;
}

// The periodic answers would fill the log every second; the first answer,
// a changed one and the answer to a "beat" are always shown.
void tst_PanelSimCommands::heartbeatAnswers()
{
    QFETCH(bool, verbose);
    // The engine listens before the emulator starts, so the first try can connect and the test
    // need not wait for a retry.
    HeartbeatEngine engine(m_port);
    QVERIFY(engine.isListening());
    // At one heartbeat every 20 ms, the ten answers awaited below take about a fifth of a second.
    // The long time-outs are for slow machines.
    QStringList arguments{QStringLiteral("--heartbeat=20")};
    if (verbose)
        arguments << QStringLiteral("--verbose");
    QVERIFY(m_panelSim->start(m_port, arguments));
    // Ten answers must have been sent before the output is looked at. Otherwise a single printed
    // line could just mean that there had been a single answer.
    QTRY_VERIFY_WITH_TIMEOUT(engine.answers() >= 10, 30000);
    const QString answer = QStringLiteral("heartbeat-answer 1");
    // Whatever the emulator printed before it answers "status" has arrived.
    const auto shown = [this, &answer] {
        run(QStringLiteral("status"), QStringLiteral("status count names"));
        return m_panelSim->count(answer);
    };
    if (verbose) {
        // The engine counts what it has written, and the emulator prints it a little later, so
        // this number has to be polled as well.
        QTRY_VERIFY_WITH_TIMEOUT(m_panelSim->count(answer) >= 10, 30000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_panelSim->count(answer), 1, 30000);
        // Asks once more after a "status" round trip. Another periodic answer printed in the
        // meantime would make this two.
        QCOMPARE(shown(), 1);
    }

    // Taken right before the "beat", so that the check at the end measures that command alone.
    const int before = shown();
    const int from = m_panelSim->lineCount();
    m_panelSim->command(QStringLiteral("beat 2"));
    // In the verbose run a periodic answer can satisfy this too, so the exact count is compared in
    // the quiet run only.
    QVERIFY(m_panelSim->waitForLineWithEvents(answer, from) >= 0);
    if (!verbose)
        QCOMPARE(shown(), before + 1);
}

// Quit answers too, as its last line: a reader of its log (the demo's
// terminal) knows from it that the link the emulator closes next closes on
// purpose.
void tst_PanelSimCommands::quitAnswers()
{
    // A real connection is needed here, as the test is about how the emulator ends while it is
    // linked to an engine.
    HeartbeatEngine engine(m_port);
    QVERIFY(engine.isListening());
    QVERIFY(m_panelSim->start(m_port));
    QVERIFY(m_panelSim->waitForLineWithEvents(QStringLiteral("connected")) >= 0);
    // Set up before "quit" is sent, or the end of the process could pass unnoticed.
    QSignalSpy ended(&m_panelSim->process(), &LineProcess::ended);
    m_panelSim->command(QStringLiteral("quit"));
    QVERIFY(ended.wait(30000));
    // The signal carries the way the process ended as a text, so a crash would differ from a
    // normal exit with code 0.
    QCOMPARE(ended.constFirst().constFirst().toString(), QStringLiteral("exit code 0"));
    // Read after the process has ended, when nothing more can follow, so the last line here really
    // is the last one printed.
    QCOMPARE(m_panelSim->lines().constLast(), QStringLiteral("quit"));
}

// Only an event loop is needed, for the sockets and the child process, so the tests run without a
// display.
QTEST_GUILESS_MAIN(tst_PanelSimCommands)
#include "tst_panelsimcommands.moc"
