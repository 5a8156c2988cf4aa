/*
 * Runs text commands one at a time, in the order they arrive, against a controller, its link and
 * its sync session. A line goes from enqueue into the queue, runQueued takes it out, and execute
 * finds its first word in the command list, checks the number of arguments and calls the handler.
 * One single-shot timer serves three kinds of hold: a plain wait, an expected event and a
 * connection attempt under way. While it runs, runQueued takes nothing from the queue; m_expected
 * and m_awaitingLink tell its expiry which hold has ended. Events must be passed to observe for an
 * expect to be met, and answers leave through the output signal.
 */
#include "CommandInterpreter.h"

#include "Controller.h"
#include "ControllerLink.h"
#include "SyncPage.h"
#include "SyncSession.h"
#include "common/CommandHelp.h"
#include "common/StandardInputLines.h"

#include <algorithm>
#include <iterator>

namespace {

// Base 0 lets the prefix choose the base: "16" and "0x10" both give 16, while "010" is octal and
// gives 8. On failure value becomes 0, not what the caller had put there, so a caller that wants
// its default back must set it again, as expect does.
bool parseNumber(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 0);
    return ok;
}

struct OutputModeName
{
    const char *name;
    Controller::OutputMode mode;
};
// Read in both directions: outputPoints looks up the mode for a typed word, heldOutputs the word
// for a held mode. A new output mode needs a row here before the controller can hold it.
const OutputModeName outputModes[] = {{"on", Controller::OutputsOn},
                                      {"off", Controller::OutputsOff},
                                      {"pulse1", Controller::OutputsPulse1},
                                      {"pulse2", Controller::OutputsPulse2}};
// How long a command waits for a try to connect to end.
constexpr int LinkAttemptMs = 10000;

// The LkSpeak function code of the pulse patterns.
constexpr int pulsePatternsFunction = 70;

// The parts are joined before decoding, so "01 02" and "0102" give the same two bytes and blanks
// need not fall between bytes. QByteArray::fromHex reports no error: it skips characters that are
// not hex digits and pairs digits from the end, so "123" becomes 01 23. No parts give an empty
// array.
QByteArray parseHex(const QStringList &parts)
{
    return QByteArray::fromHex(parts.join(QString()).toLatin1());
}

// The counts that are not 0, by name.
QString countsText(const SitePanelStatus *status)
{
    QStringList counts;
    // A null status ends the loop before its first turn, so a panel without a status entry reads
    // "none", just like one whose counts are all 0.
    for (int i = 0; status && i < SitePanelStatus::Counts; ++i) {
        if (status->counts[size_t(i)] != 0)
            counts << QStringLiteral("%1=%2")
                          .arg(QLatin1String(SitePanelStatus::countNames()[size_t(i)]))
                          .arg(status->counts[size_t(i)]);
    }
    return counts.isEmpty() ? QStringLiteral("none") : counts.join(QLatin1Char(' '));
}

} // namespace

// Built on the first call and shared by all interpreters, which is why the rows hold plain member
// pointers that the constructor binds to its own object. The number in each row is a promise to
// the handler: codePage reads at(1) without looking at the size because its row demands 2
// arguments. Lowering a minimum therefore needs a size check in the handler.
const QVector<CommandInterpreter::Command> &CommandInterpreter::commands()
{
    static const QVector<Command> table = {
        {"heartbeat", "<interval ms> [status] | off", "heartbeats at that interval, or none", 1,
         &CommandInterpreter::heartbeat},
        {"beat", "[status]", "one heartbeat now; its answer is always shown", 0, &CommandInterpreter::beat},
        {"connreq", "[option byte]", "initiate connection (245/18); the answer is checked", 0,
         &CommandInterpreter::connectionRequest},
        {"supervise", "[count]", "supervision requests (245/25)", 0, &CommandInterpreter::supervise},
        {"lk", "<function code> <payload hex>", "an LkSpeak packet", 1, &CommandInterpreter::lk},
        {"site", "", "the site's configuration, text, network and service pages and the panel clock", 0,
         &CommandInterpreter::siteConfiguration},
        {"clock", "[stop [panel seconds] | run]",
         "the panel clock, as set from the front panel or the PC's; stop holds it at a second (now unless given), "
         "the time of whatever is logged until run lets it go on from there",
         0, &CommandInterpreter::panelClock},
        {"codepage", "1|2 <code page>", "the code page of a language's texts, named in the next engine configuration",
         2, &CommandInterpreter::codePage},
        {"send", "<channel> [body hex]", "one frame", 1, &CommandInterpreter::send},
        {"sync", "", "connection, engine configuration again, signatures, differing pages, sync complete", 0,
         &CommandInterpreter::sync},
        {"count", "<panel> <count name> <value>", "change a status count, send its page 5 (status lists the names)", 3,
         &CommandInterpreter::count},
        {"fire", "<panel> [off]", "a fire (or its reset), as status counts and high-priority statuses", 1,
         &CommandInterpreter::fire},
        {"standby", "<seconds> [init]",
         "the high-priority statuses with a fire-reset time (or the initialisation time): the engine's standby "
         "countdown; 0 ends it",
         1, &CommandInterpreter::standby},
        {"page", "<page> <panel> <part> [body hex]", "a sync page part, acknowledgement asked", 3,
         &CommandInterpreter::page},
        {"netstate", "<panel> <state>", "a panel's state on the network (2: its texts on request), page 17", 2,
         &CommandInterpreter::networkState},
        {"outputstimer", "<panel> <seconds>", "how long the panel's non-LED outputs stay isolated, page 27", 2,
         &CommandInterpreter::outputsTimer},
        {"outputs", "[on|off|pulse1|pulse2 <kind 0 real, 2 xbus> <first point> [count]]",
         "output points' LED mode (66 to 69); alone, the outputs the controller holds not off, as "
         "<kind>/<point>=<mode>",
         0, &CommandInterpreter::outputPoints},
        {"pulses", "<first> <second>", "the two pulse patterns, one byte each, bit i lighting 500 ms (70)", 2,
         &CommandInterpreter::pulsePatterns},
        {"sigs", "[panel]", "ask for the signatures the engine holds (245/16)", 0, &CommandInterpreter::signatures},
        {"raw", "<hex>", "bytes as they are", 1, &CommandInterpreter::raw},
        {"layout", "0|1", "header layout of the packets sent", 1, &CommandInterpreter::layout},
        {"status", "", "the link, the panels with their names, loops and points, the status counts by name", 0,
         &CommandInterpreter::status},
        {"disconnect", "", "close the connection", 0, &CommandInterpreter::disconnectLink},
        {"connect", "[port]",
         "connect again (to an engine on another port, one started again) and send the engine configuration and the "
         "outputs",
         0, &CommandInterpreter::connectLink},
        {"reconnect", "",
         "close the connection, connect again at once, send the engine configuration and synchronise the engine", 0,
         &CommandInterpreter::reconnectLink},
        {"wait", "<ms>", "hold the commands that follow for a while", 1, &CommandInterpreter::wait},
        {"expect", "<event prefix, blanks allowed> [timeout ms]",
         "hold the commands that follow until such an event (an engine's input arrives as \"input <name> "
         "active|inactive group=<g> input=<n>\", e.g. input evacuate active); stop with an error after the time-out",
         1, &CommandInterpreter::expect},
        {"mark", "<text>",
         "answer mark <text> once every command before it has run (the demo's terminal takes a line piped into it "
         "once the emulator has answered the mark written behind the one before)",
         1, &CommandInterpreter::mark},
        {"quit", "", "stop (answers quit before it closes the connection)", 0, &CommandInterpreter::quit},
        {"help", "", "this list", 0, &CommandInterpreter::help},
    };
    return table;
}

// A command without arguments gets no trailing blank. The same text serves the usage error in
// execute and the listing in help.
QString CommandInterpreter::Entry::usage() const
{
    return arguments.isEmpty() ? name : name + QLatin1Char(' ') + arguments;
}

CommandInterpreter::CommandInterpreter(Controller &controller, ControllerLink &link, SyncSession &session,
                                       QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_link(link)
    , m_session(session)
{
    // The built-in commands go in first, so those added later by addCommand follow them in help
    // and in the search by name. Each member pointer is bound to this object, which gives built-in
    // and added commands the same callable form.
    for (const Command &command : commands()) {
        const auto run = command.run;
        m_commands.append({QLatin1String(command.name), QLatin1String(command.arguments),
                           QLatin1String(command.description), command.minimumArguments,
                           [this, run](const QStringList &arguments) { (this->*run)(arguments); }});
    }
    // A single-shot timer is already inactive when its timeout is delivered, so the handler below
    // can call runQueued and have it proceed.
    m_hold.setSingleShot(true);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        // The expectation is tested first because its expiry is a failure: it is reported with
        // exit code 1 and the queue is not resumed from here. The other two holds end by carrying
        // on.
        if (!m_expected.isEmpty()) {
            emit output(QStringLiteral("expect-failed %1").arg(m_expected));
            emit finished(1);
            return;
        }
        // A try that takes this long is given up on: the next command runs
        // and says that it reached nobody.
        if (m_awaitingLink && !m_queue.isEmpty()) {
            // The line is executed directly because runQueued would find the attempt still under
            // way and hold the same line again. The call to runQueued afterwards respects whatever
            // hold that line has started, and makes the next line wait anew if the link is still
            // connecting.
            m_awaitingLink = false;
            execute(m_queue.dequeue());
        }
        runQueued();
    });
    // Acts only when the queue is held for the link. Without that test, the end of an attempt
    // would cut short a wait or an expect that happens to be running on the same timer.
    connect(&m_link, &ControllerLink::attemptEnded, this, [this] {
        if (!m_awaitingLink)
            return;
        m_awaitingLink = false;
        m_hold.stop();
        runQueued();
    });
}

void CommandInterpreter::readStandardInput()
{
    // The second callback queues "quit" instead of finishing directly, so lines still waiting
    // behind a hold run before it.
    readStandardInputLines(
        this, [this](const QString &line) { enqueue(line); }, [this] { enqueue(QStringLiteral("quit")); });
}

// The minimum is all that execute checks for an added command; further arguments reach it as
// typed. Names should be unique, since execute stops at the first entry with the name: a second
// one would show up in help but not run.
void CommandInterpreter::addCommand(const QString &name, const QString &arguments, const QString &description,
                                    int minimumArguments, Run run)
{
    m_commands.append({name, arguments, description, minimumArguments, std::move(run)});
}

// With no hold and no connection attempt under way the line has run by the time this returns.
// Otherwise it stays queued and the end of the hold picks it up: after "wait 500", a "beat" is
// only stored here and goes out when the timer expires.
void CommandInterpreter::enqueue(const QString &line)
{
    m_queue.enqueue(line);
    if (!m_hold.isActive())
        runQueued();
}

// While a try to connect is under way a command waits for its end, so that
// one typed just after "connect" or "reconnect" reaches the engine.
void CommandInterpreter::runQueued()
{
    // The timer is tested again before each line because wait and expect start it from within
    // execute; that is how they stop this loop.
    while (!m_queue.isEmpty() && !m_hold.isActive()) {
        // The waiting line stays at the head of the queue. The flag must be set along with the
        // timer, so that attemptEnded can end this hold early and an expiry is not taken for that
        // of a plain wait.
        if (m_link.isConnecting()) {
            m_awaitingLink = true;
            m_hold.start(LinkAttemptMs);
            return;
        }
        // The line leaves the queue before it runs, so if something it triggers queues another
        // line and gets back here, it is not run twice.
        execute(m_queue.dequeue());
    }
}

void CommandInterpreter::observe(const QString &event)
{
    // Kept even when nothing is expected, because an answer can arrive before the expect that asks
    // for it has been executed.
    m_seenSinceLastCommand << event;
    if (m_expected.isEmpty() || !event.startsWith(m_expected))
        return;
    // Both must be undone before the queue resumes: runQueued does nothing while the timer is
    // active, and the next line may be another expect that sets a new prefix, which clearing
    // afterwards would lose.
    m_expected.clear();
    m_hold.stop();
    runQueued();
}

void CommandInterpreter::execute(const QString &line)
{
    const QString trimmed = line.trimmed();
    // Blank lines and lines starting with # do nothing, and leave the events collected for a
    // following expect in place.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return;
    // Runs of blanks count as one separator, so handlers that join their words again, such as
    // expect and mark, work with single blanks: "expect a   b" looks for "a b".
    QStringList arguments = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = arguments.takeFirst();
    for (const Entry &command : qAsConst(m_commands)) {
        if (name != command.name)
            continue;
        // Handlers index their arguments on the strength of this check. A line refused here has no
        // effect beyond the usage message, and the events seen so far are kept.
        if (arguments.size() < command.minimumArguments) {
            emit output(QStringLiteral("error usage: %1").arg(command.usage()));
            return;
        }
        // "expect" is met by what the command before it brought; a mark
        // between the two brings nothing.
        if (name != QLatin1String("expect") && name != QLatin1String("mark"))
            m_seenSinceLastCommand.clear();
        // Comparing the link's counter before and after ties a dropped send to the command that
        // caused it. One error is printed however many sends were dropped, and only those made
        // before the handler returns are counted.
        const int dropped = m_link.droppedSends();
        command.run(arguments);
        if (m_link.droppedSends() != dropped)
            emit output(
                QStringLiteral("error not connected to the engine at %1: %2 sent nothing").arg(m_link.address(), name));
        return;
    }
    emit output(QStringLiteral("error unknown command: %1 (help lists the commands)").arg(name));
}

void CommandInterpreter::heartbeat(const QStringList &arguments)
{
    // Tested before any number is parsed, since "off" takes the place of the interval.
    if (arguments.first() == QLatin1String("off")) {
        m_controller.stopHeartbeat();
        emit output(QStringLiteral("heartbeat off"));
        return;
    }
    int interval = 0;
    int status = 2;
    // The interval must be positive, and the status is read only if it was given; otherwise it
    // stays 2. For example, "heartbeat 0x3E8 3" means every 1000 ms with status 3.
    if (!parseNumber(arguments.first(), interval) || interval <= 0
        || (arguments.size() > 1 && !parseNumber(arguments.at(1), status))) {
        emit output(QStringLiteral("error usage: heartbeat <interval ms> [status]"));
        return;
    }
    m_controller.startHeartbeat(interval, quint8(status));
    emit output(QStringLiteral("heartbeat every %1 ms status=%2").arg(interval).arg(status));
}

void CommandInterpreter::beat(const QStringList &arguments)
{
    // The same default as the periodic heartbeat uses.
    int status = 2;
    if (!arguments.isEmpty())
        parseNumber(arguments.first(), status);
    m_controller.sendHeartbeat(quint8(status));
}

void CommandInterpreter::connectionRequest(const QStringList &arguments)
{
    int options = 255;
    if (!arguments.isEmpty())
        parseNumber(arguments.first(), options);
    // The option byte is handed over through the site, not as a parameter, so it has to be stored
    // before the request is sent. Without an argument 255 is stored, replacing what an earlier
    // connreq left.
    m_controller.editSite().connectionOptions = options;
    m_controller.sendConnectionRequest();
}

void CommandInterpreter::supervise(const QStringList &arguments)
{
    int count = 1;
    if (!arguments.isEmpty())
        parseNumber(arguments.first(), count);
    emit output(QStringLiteral("supervise count=%1").arg(count));
    // The requests go out back to back, without waiting for an answer between them. A count of 0
    // or less prints the line above and sends none.
    for (int i = 0; i < count; ++i)
        m_controller.sendSupervisionRequest();
}

void CommandInterpreter::lk(const QStringList &arguments)
{
    int function = 0;
    if (!parseNumber(arguments.first(), function)) {
        emit output(QStringLiteral("error bad function code"));
        return;
    }
    // Whatever follows the function code is the payload, in one piece or several; with nothing
    // after it the payload is empty.
    m_controller.sendLkSpeak(function, parseHex(arguments.mid(1)));
}

void CommandInterpreter::siteConfiguration(const QStringList &)
{
    m_controller.sendSiteConfiguration();
}

void CommandInterpreter::panelClock(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        m_controller.sendPanelClock();
        return;
    }
    const QString &verb = arguments.first();
    bool secondsOk = true;
    // Read before the clock is touched, so "clock-runs" names the second at which the clock was
    // let go. A typed second is decimal only, unlike the numbers parseNumber reads: "stop 0x10"
    // ends in the usage error.
    const quint32 seconds = arguments.size() == 2 ? arguments.at(1).toUInt(&secondsOk) : Controller::panelSeconds();
    // The clock functions are static, so stopping or running the clock applies to the Controller
    // class as a whole and not to this controller alone.
    if (verb == QLatin1String("stop") && arguments.size() <= 2 && secondsOk) {
        Controller::stopPanelClock(seconds);
        emit output(QStringLiteral("clock-stopped %1").arg(seconds));
    } else if (verb == QLatin1String("run") && arguments.size() == 1) {
        Controller::runPanelClock();
        emit output(QStringLiteral("clock-runs %1").arg(seconds));
    } else {
        emit output(QStringLiteral("error usage: clock [stop [panel seconds] | run]"));
    }
}

void CommandInterpreter::codePage(const QStringList &arguments)
{
    int codePage = 0;
    // A code page is kept in 16 bits, and 0 is refused, which leaves 1 to 65535. The value is only
    // stored in the site here; nothing is sent until an engine configuration goes out.
    if (!parseNumber(arguments.at(1), codePage) || codePage <= 0 || codePage > 0xFFFF) {
        emit output(QStringLiteral("error bad code page"));
        return;
    }
    SiteTexts &texts = m_controller.editSite().texts;
    const bool first = arguments.at(0) == QLatin1String("1");
    (first ? texts.firstCodePage : texts.secondCodePage) = quint16(codePage);
    emit output(QStringLiteral("codepage %1=%2 at the next connection (reconnect)").arg(first ? 1 : 2).arg(codePage));
}

void CommandInterpreter::send(const QStringList &arguments)
{
    int channel = 0;
    if (!parseNumber(arguments.first(), channel)) {
        emit output(QStringLiteral("error bad channel"));
        return;
    }
    // Goes straight to the link, past the controller. Without hex the frame has an empty body.
    m_link.send(quint8(channel), parseHex(arguments.mid(1)));
}

void CommandInterpreter::sync(const QStringList &)
{
    // The one a reconnection started ends as a typed one would; a second
    // on top would only ask the engine everything twice.
    if (m_session.isRunning()) {
        emit output(QStringLiteral("sync already under way"));
        return;
    }
    m_session.start();
}

void CommandInterpreter::count(const QStringList &arguments)
{
    int panel = 0;
    int value = 0;
    // Name, value and panel are checked in that order, each with its own message, and nothing is
    // changed unless all three pass.
    if (SitePanelStatus::countIndex(arguments.at(1)) < 0) {
        const auto &names = SitePanelStatus::countNames();
        emit output(QStringLiteral("error no such count: %1 (counts: %2)")
                        .arg(arguments.at(1), QStringList(names.begin(), names.end()).join(QLatin1Char(' '))));
        return;
    }
    if (!parseNumber(arguments.at(2), value) || value < 0 || value > 0xFFFF) {
        emit output(QStringLiteral("error bad count value: %1 (0 to 65535)").arg(arguments.at(2)));
        return;
    }
    const auto &panels = m_controller.site().status.panels;
    // The panel is compared as an int, before it is narrowed to a byte for changeCount: 257 would
    // otherwise pass for panel 1. The totals entry sits in the same list but is refused, as it is
    // not a panel of its own.
    if (!parseNumber(arguments.at(0), panel) || panel == SiteStatus::TotalsPanel
        || std::none_of(panels.cbegin(), panels.cend(),
                        [panel](const SitePanelStatus &status) { return status.panel == panel; })) {
        emit output(QStringLiteral("error no such panel: %1 (%2)").arg(arguments.at(0), panelList()));
        return;
    }
    // Before whatever sending the count's page reports.
    emit output(QStringLiteral("site-count panel=%1 %2=%3").arg(panel).arg(arguments.at(1)).arg(value));
    m_controller.changeCount(quint8(panel), arguments.at(1), quint16(value));
}

void CommandInterpreter::fire(const QStringList &arguments)
{
    int panel = 0;
    // A fire is the default; only the exact word "off" asks for the reset.
    const bool on = arguments.size() < 2 || arguments.at(1) != QLatin1String("off");
    // setFire both makes the change and tells whether it could, so it runs only once the number
    // has been read, and its false is answered with the list of panels.
    if (!parseNumber(arguments.first(), panel) || !m_controller.setFire(quint8(panel), on))
        emit output(QStringLiteral("error no such panel: %1 (%2)").arg(arguments.first(), panelList()));
}

void CommandInterpreter::standby(const QStringList &arguments)
{
    int seconds = 0;
    const bool initialisation = arguments.size() > 1 && arguments.at(1) == QLatin1String("init");
    // Stricter than fire about the second word: anything but "init" is refused. The time must fit
    // 16 bits, and 0 is allowed because it ends the countdown.
    if (!parseNumber(arguments.first(), seconds) || seconds < 0 || seconds > 0xffff
        || (arguments.size() > 1 && !initialisation)) {
        emit output(QStringLiteral("error usage: standby <seconds 0-65535> [init]"));
        return;
    }
    m_controller.sendStandby(quint16(seconds), initialisation);
}

void CommandInterpreter::page(const QStringList &arguments)
{
    int page = 0;
    int panel = 0;
    int part = 0;
    if (!parseNumber(arguments.at(0), page) || !parseNumber(arguments.at(1), panel)
        || !parseNumber(arguments.at(2), part)) {
        emit output(QStringLiteral("error usage: page <page> <panel> <part> [body hex]"));
        return;
    }
    // Everything after the three numbers is body, so "page 5 1 0 0102 03" reports bytes=3 and a
    // line with just the numbers sends an empty part.
    const QByteArray body = parseHex(arguments.mid(3));
    emit output(QStringLiteral("page %1 panel=%2 part=%3 bytes=%4").arg(page).arg(panel).arg(part).arg(body.size()));
    m_controller.sendPage(SyncPage::payload(page, quint8(panel), body, quint8(part)));
}

void CommandInterpreter::networkState(const QStringList &arguments)
{
    int panel = 0;
    int state = 0;
    // The ranges are checked before the casts below, since a byte would turn a state of 256 into
    // 0.
    if (!parseNumber(arguments.at(0), panel) || panel < 0 || panel > 99 || !parseNumber(arguments.at(1), state)
        || state < 0 || state > 255) {
        emit output(QStringLiteral("error usage: netstate <panel 0-99> <state 0-255>"));
        return;
    }
    m_controller.setNetworkState(quint8(panel), quint8(state));
}

void CommandInterpreter::outputsTimer(const QStringList &arguments)
{
    int panel = 0;
    int seconds = 0;
    if (!parseNumber(arguments.at(0), panel) || panel < 0 || panel > 99 || !parseNumber(arguments.at(1), seconds)
        || seconds < 0 || seconds > 65535) {
        emit output(QStringLiteral("error usage: outputstimer <panel 0-99> <seconds 0-65535>"));
        return;
    }
    // Numbers out of range have been answered with the usage by now; false here means that the
    // number was fine but the controller has no such panel.
    if (!m_controller.setOutputsReEnableTime(quint8(panel), quint16(seconds)))
        emit output(QStringLiteral("error no such panel: %1 (%2)").arg(arguments.at(0), panelList()));
}

void CommandInterpreter::outputPoints(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        heldOutputs();
        return;
    }
    // Stays null if the first word is no known mode, which the check below turns into the usage
    // error.
    const OutputModeName *mode = nullptr;
    for (const OutputModeName &candidate : outputModes) {
        if (arguments.at(0) == QLatin1String(candidate.name))
            mode = &candidate;
    }
    int kind = 0;
    int first = 0;
    int count = 1;
    // The order matters: the mode and the number of arguments are tested before at(1) and at(2)
    // are read, and the count is read only if present. The limits keep each value within the byte
    // it is cast to later.
    if (!mode || arguments.size() < 3 || !parseNumber(arguments.at(1), kind) || !parseNumber(arguments.at(2), first)
        || (arguments.size() > 3 && !parseNumber(arguments.at(3), count)) || kind < 0 || kind > 7 || first < 0
        || first > 255 || count < 1 || count > 255) {
        emit output(QStringLiteral("error usage: outputs [on|off|pulse1|pulse2 <kind> <first point> [count]]"));
        return;
    }
    // Named as "outputs" alone names them, before whatever sending them reports.
    const int last = std::min(first + count - 1, 255);
    emit output(QStringLiteral("outputs-set %1/%2=%3")
                    .arg(kind)
                    .arg(last > first ? QStringLiteral("%1-%2").arg(first).arg(last) : QString::number(first))
                    .arg(QLatin1String(mode->name)));
    m_controller.setOutputs(mode->mode, quint8(kind), quint8(first), quint8(count));
}

void CommandInterpreter::heldOutputs()
{
    QStringList held;
    // The key holds the kind in its high byte and the point in its low byte, so 0x0214 is printed
    // as 2/20. QMap iterates in key order, which sorts the list by kind and then by point.
    const QMap<quint16, Controller::OutputMode> &outputs = m_controller.heldOutputs();
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        // The result is used without comparing it to the end of the table, which relies on
        // outputModes having a row for every mode the controller can hold.
        const auto named = std::find_if(std::cbegin(outputModes), std::cend(outputModes),
                                        [&it](const OutputModeName &name) { return name.mode == it.value(); });
        held << QStringLiteral("%1/%2=%3").arg(it.key() >> 8).arg(it.key() & 0xFF).arg(QLatin1String(named->name));
    }
    emit output(QStringLiteral("outputs-held ")
                + (held.isEmpty() ? QStringLiteral("none") : held.join(QLatin1Char(' '))));
}

void CommandInterpreter::pulsePatterns(const QStringList &arguments)
{
    int first = 0;
    int second = 0;
    // Each pattern is one byte of the payload, hence the limit of 255.
    if (!parseNumber(arguments.at(0), first) || !parseNumber(arguments.at(1), second) || first < 0 || first > 255
        || second < 0 || second > 255) {
        emit output(QStringLiteral("error usage: pulses <first byte> <second byte>"));
        return;
    }
    QByteArray payload;
    payload.append(char(first));
    payload.append(char(second));
    // Shown as two hex digits whatever base was typed: "pulses 15 1" reports first=0x0f
    // second=0x01.
    emit output(QStringLiteral("pulses first=0x%1 second=0x%2")
                    .arg(first, 2, 16, QLatin1Char('0'))
                    .arg(second, 2, 16, QLatin1Char('0')));
    m_controller.sendLkSpeak(pulsePatternsFunction, payload);
}

void CommandInterpreter::signatures(const QStringList &arguments)
{
    // Sent as the panel number when none is given.
    int panel = 255;
    if (!arguments.isEmpty())
        parseNumber(arguments.first(), panel);
    // The engine's reply is a raw line (rx signature-transfer-reply ...).
    emit output(QStringLiteral("sigs asked panel=%1").arg(panel));
    // The request's layout is looked up in the codec by name and the result is dereferenced
    // directly, so the codec must keep a kind of exactly this name with a "panel" field.
    m_controller.sendLkSpeak(
        SyncPage::SupportFunction,
        LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("signature-transfer-request")),
                                   {{"panel", panel}}));
}

void CommandInterpreter::raw(const QStringList &arguments)
{
    // All the arguments are hex here; unlike send, there is no channel in front.
    m_link.sendRaw(parseHex(arguments));
}

void CommandInterpreter::layout(const QStringList &arguments)
{
    // Only stored in the site; the command itself sends nothing.
    m_controller.editSite().headerLayout = arguments.first() == QLatin1String("1") ? 1 : 0;
}

void CommandInterpreter::disconnectLink(const QStringList &)
{
    m_link.close();
}

void CommandInterpreter::connectLink(const QStringList &arguments)
{
    if (!arguments.isEmpty()) {
        int port = 0;
        // A bad port returns before the link is touched, so neither the port nor the connection
        // changes.
        if (!parseNumber(arguments.first(), port) || port < 1 || port > 65535) {
            emit output(QStringLiteral("error usage: connect [port 1-65535]"));
            return;
        }
        m_link.setPort(quint16(port));
    }
    // Opened after the port is set, so that the attempt goes to the new one. If it is still under
    // way when this returns, runQueued holds the next line until it ends.
    m_link.open();
}

void CommandInterpreter::reconnectLink(const QStringList &)
{
    m_link.reconnect();
}

void CommandInterpreter::wait(const QStringList &arguments)
{
    int milliseconds = 0;
    parseNumber(arguments.first(), milliseconds);
    // Returns at once; the hold is nothing but the running timer. The event loop goes on
    // meanwhile, so heartbeats and incoming events are still handled.
    m_hold.start(milliseconds);
}

void CommandInterpreter::expect(const QStringList &arguments)
{
    // The prefix may have blanks; a number after it is the time-out.
    int timeout = 10000;
    QStringList words = arguments;
    // A lone number is the prefix, not the time-out. With "expect input evacuate active 5000" the
    // last word is taken off and becomes the limit. A prefix that itself ends in a number needs a
    // time-out behind it, as in "expect mark 5 10000", or its last word is taken for one. If the
    // last word is not a number, parseNumber has set timeout to 0, so the default is put back.
    if (words.size() > 1 && parseNumber(words.last(), timeout))
        words.removeLast();
    else
        timeout = 10000;
    const QString prefix = words.join(QLatin1Char(' '));
    // An event that has already come satisfies the command without any hold. Events are not used
    // up by a match, so two expects in a row can be met by the same one, and their order does not
    // prove the order of the events.
    for (const QString &seen : qAsConst(m_seenSinceLastCommand)) {
        if (seen.startsWith(prefix))
            return;
    }
    // The prefix and the timer belong together: a non-empty prefix is what makes the expiry a
    // failure. It cannot be empty, as the command demands at least one word.
    m_expected = prefix;
    m_hold.start(timeout);
}

// Commands run in order, and those that hold the queue (wait, expect, a
// try to connect) hold the mark too: its answer says that they have run.
void CommandInterpreter::mark(const QStringList &arguments)
{
    // The words are joined by single blanks, so a reader comparing the answer with its own text
    // should not use longer gaps.
    emit output(QStringLiteral("mark ") + arguments.join(QLatin1Char(' ')));
}

// The answer comes before the connection closes, so that a reader of both
// logs (the demo's terminal) knows the engine's report of the closed
// connection for the consequence of the quit, and not a fault.
void CommandInterpreter::quit(const QStringList &)
{
    emit output(QStringLiteral("quit"));
    // Exit code 0 marks the normal end, as against the 1 of an expect that timed out.
    emit finished(0);
}

void CommandInterpreter::help(const QStringList &)
{
    // Goes through m_commands and not the built-in table, so commands added by the services are
    // listed too.
    for (const Entry &command : qAsConst(m_commands)) {
        for (const QString &line : commandHelp(command.usage(), command.description))
            emit output(line);
    }
}

void CommandInterpreter::status(const QStringList &)
{
    const Site &site = m_controller.site();
    emit output(
        QStringLiteral("status link %1 %2")
            .arg(m_link.isConnected() ? QStringLiteral("connected to") : QStringLiteral("not connected, trying"),
                 m_link.address()));
    // Panels come from the configuration and their counts from the status, matched by panel
    // number; points are summed over all channels of the panel.
    for (const SitePanel &panel : site.configuration.panels) {
        int points = 0;
        for (const SiteChannel &channel : panel.channels)
            points += channel.points.size();
        QStringList loops;
        for (quint8 loop : panel.loops())
            loops << QString::number(loop);
        emit output(QStringLiteral("status panel %1 \"%2\" / \"%3\" loops %4 points %5 counts %6")
                        .arg(panel.number)
                        .arg(panel.name1, panel.name2, loops.join(QLatin1Char(',')))
                        .arg(points)
                        .arg(countsText(site.status.panel(panel.number))));
    }
    // The totals are a status entry under a reserved panel number, so they are looked up like a
    // panel's counts but get a line of their own.
    emit output(QStringLiteral("status totals counts %1").arg(countsText(site.status.panel(SiteStatus::TotalsPanel))));
    const auto &names = SitePanelStatus::countNames();
    emit output(
        QStringLiteral("status count names %1").arg(QStringList(names.begin(), names.end()).join(QLatin1Char(' '))));
}

// Ends the "no such panel" errors with the numbers that would have been accepted. It leaves out
// the totals entry for the same reason that count refuses it.
QString CommandInterpreter::panelList() const
{
    QStringList panels;
    for (const SitePanelStatus &status : m_controller.site().status.panels) {
        if (status.panel != SiteStatus::TotalsPanel)
            panels << QString::number(status.panel);
    }
    return QStringLiteral("panels: ") + panels.join(QLatin1Char(' '));
}
