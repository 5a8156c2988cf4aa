/*
 * Plays the serial number check of a panel's loop devices: it answers requests to start runs, to
 * tell their state and to summarise their counts. Runs are kept per panel and loop, and move on
 * when a summary is asked for, not with time. Starting a loop sets its run to progress 0, each
 * summary request of the same mode adds one step, and at step 7 the run is finished. The results
 * are worked out afresh for each answer from the site's points and the operator's script, which
 * the "serial" command fills in.
 */
#include "SerialisationService.h"

#include "CommandInterpreter.h"
#include "Controller.h"

#include <algorithm>

namespace {

constexpr quint8 LoopKind = 12;
constexpr int FromFile = 1;
// Progress runs from 0 to 7 so that it fits the top three bits of the state byte.
constexpr int Finished = 7;

// Request types and reply types.
enum : int { Initiate = 1, Status = 2, Summary = 3 };
enum : quint8 { InitiateReply = 1, StatusReply = 2, SummaryReply = 3 };
enum : quint8 { StartedAll = 0, StartedSome = 1, Busy = 2, NotSupported = 3 };
enum : quint8 {
    NeverRequested = 0,
    Running = 1,
    CompletedAllMatch = 2,
    CompletedWithMismatch = 3,
    CompletedWithIssues = 4,
    LoopNotConfigured = 5,
};
// A summary with the two file error counts.
constexpr quint8 LongSummary = 24;

// Panel 2, loop 3 becomes 0x0203, so equal loop numbers on different panels keep separate runs.
quint16 keyOf(quint8 panel, quint8 loop)
{
    return quint16(panel << 8 | loop);
}

// Most significant byte first.
void appendU32(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
}

// A count above 255 is sent as 255; a plain cast would wrap 300 to 44.
char countByte(int count)
{
    return char(std::min(count, 255));
}

// The loops of a request: a count byte, then bit i for loop i + 1.
QVector<quint8> loopsIn(const QByteArray &request, int countAt)
{
    // A count of 10 with map bytes 0x05 and 0x02 gives loops 1, 3 and 10. A request without the
    // count byte names no loops, and a map cut short ends the list at its last byte.
    QVector<quint8> loops;
    const int count = countAt < request.size() ? quint8(request.at(countAt)) : 0;
    for (int bit = 0; bit < count && countAt + 1 + bit / 8 < request.size(); ++bit) {
        if (quint8(request.at(countAt + 1 + bit / 8)) & (1 << (bit % 8)))
            loops << quint8(bit + 1);
    }
    return loops;
}

} // namespace

SerialisationService::SerialisationService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&m_controller, &Controller::received, this, &SerialisationService::onReceived);
}

void SerialisationService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("serial"),
        QStringLiteral("initiate <status> | mismatch <point> | silent <point> | errors <schema> <content>"),
        QStringLiteral("device serial numbers: answer the next serialisation starts with a status (0 all loops, "
                       "1 some, 2 busy, 3 not supported); the device at an address (on any loop) has another serial "
                       "number than configured, or does not answer; the schema and content errors of a run from "
                       "a file"),
        2, [this](const QStringList &arguments) { command(arguments); });
}

void SerialisationService::command(const QStringList &arguments)
{
    // A reference into the controller's status, so a change here is seen by whatever else reads
    // the script.
    SerialNumberScript &script = m_controller.status().serialNumbers;
    QVector<uint> numbers;
    for (const QString &argument : arguments.mid(1)) {
        bool ok = false;
        const uint number = argument.toUInt(&ok);
        // 256 marks an argument that is no number or is out of range. It keeps its place in the
        // list, so the count still fits, and valid() then turns the command down.
        numbers << (ok && number <= 255 ? number : 256);
    }
    const auto valid = [&numbers](int count) {
        return numbers.size() == count && std::all_of(numbers.cbegin(), numbers.cend(), [](uint n) { return n < 256; });
    };
    const QString &what = arguments.first();
    // The number is read only after valid(1) has shown there is one. The status set here holds for
    // later starts until it is scripted again.
    if (what == QLatin1String("initiate") && valid(1) && numbers.first() <= NotSupported) {
        script.initiateStatus = quint8(numbers.first());
    } else if (what == QLatin1String("mismatch") && valid(1)) {
        script.mismatched.insert(quint8(numbers.first()));
    } else if (what == QLatin1String("silent") && valid(1)) {
        script.silent.insert(quint8(numbers.first()));
    } else if (what == QLatin1String("errors") && valid(2)) {
        script.schemaErrors = quint8(numbers.at(0));
        script.contentErrors = quint8(numbers.at(1));
    } else {
        emit reported(QStringLiteral("error usage: serial %1").arg(arguments.join(QLatin1Char(' '))));
        return;
    }
    emit reported(QStringLiteral("serialisation %1").arg(arguments.join(QLatin1Char(' '))));
}

void SerialisationService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind != QLatin1String("pm-serialisation"))
        return;
    // The panel is the one the message was sent to, so one service answers for all panels of the
    // site.
    const quint8 panel = quint8(message.header.destination);
    const QByteArray request = fields.value(QStringLiteral("trailing")).toByteArray();
    const int requestByte = fields.value(QStringLiteral("request")).toInt();
    QByteArray body;
    quint8 type = 0;
    // The low five bits are the request type and the top three the mode: 0x21 is a start (1) in
    // mode 1, from a file. Other types get no reply.
    switch (requestByte & 0x1F) {
    case Initiate:
        type = InitiateReply;
        body = initiate(panel, requestByte >> 5, request);
        break;
    case Status:
        type = StatusReply;
        body = status(panel, request);
        break;
    case Summary:
        type = SummaryReply;
        body = summary(panel, request.isEmpty() ? 0 : quint8(request.at(0)), requestByte >> 5);
        break;
    default:
        return;
    }
    m_controller.sendReply(message, 183,
                           LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("pm-serialisation-reply")),
                                                      {{"type", type}, {"trailing", body}}));
}

// Null when the panel has no such loop. The pointer leads into the site's configuration, so it
// must not be kept across a change to the site.
const SiteChannel *SerialisationService::loopOf(quint8 panel, quint8 loop) const
{
    for (const SitePanel &site : m_controller.site().configuration.panels) {
        if (site.number != panel)
            continue;
        for (const SiteChannel &channel : site.channels) {
            if (channel.kind == LoopKind && channel.address == loop)
                return &channel;
        }
    }
    return nullptr;
}

// The loops the panel has start; a loop still running makes the
// controller busy.
QByteArray SerialisationService::initiate(quint8 panel, int mode, const QByteArray &request)
{
    const QVector<quint8> asked = loopsIn(request, 2);
    const int count = request.size() > 2 ? quint8(request.at(2)) : 0;
    // One unfinished loop among those asked for makes the whole request busy, and none of the
    // others is started.
    const bool running = std::any_of(asked.cbegin(), asked.cend(), [this, panel](quint8 loop) {
        const auto run = m_runs.constFind(keyOf(panel, loop));
        return run != m_runs.cend() && run->progress < Finished;
    });
    quint8 answer = m_controller.status().serialNumbers.initiateStatus;
    // A scripted busy or not supported stands as it is; a run under way overrides just the two
    // started answers.
    if (answer <= StartedSome && running)
        answer = Busy;
    QVector<quint8> started;
    if (answer <= StartedSome) {
        for (quint8 loop : asked) {
            if (loopOf(panel, loop))
                started << loop;
        }
        // With loops 1, 2 and 3 asked for and loop 2 not configured, 1 and 3 start and the answer
        // becomes 1. A scripted 1 stays 1 even when all of them start.
        if (started.size() < asked.size())
            answer = StartedSome;
    }
    const quint32 now = Controller::panelSeconds();
    // The reply's map is as wide as the request's, so each started loop has its bit: a count of 10
    // takes two bytes, and loop 10 sets bit 1 of the second.
    QByteArray bits(started.isEmpty() ? 0 : (count + 7) / 8, '\0');
    for (quint8 loop : qAsConst(started)) {
        // Replaces a finished run, so the loop begins again at progress 0. The time stored is the
        // one sent in this reply, and later summaries repeat it.
        m_runs.insert(keyOf(panel, loop), Run{mode, 0, now});
        bits[(loop - 1) / 8] = char(quint8(bits.at((loop - 1) / 8)) | 1 << ((loop - 1) % 8));
    }
    QStringList names;
    for (quint8 loop : qAsConst(started))
        names << QString::number(loop);
    QString line = QStringLiteral("serialisation initiate panel=%1 mode=%2 status=%3 loops=%4")
                       .arg(panel)
                       .arg(mode)
                       .arg(answer)
                       .arg(names.join(QLatin1Char(',')));
    // A run from a file names it after the loops: a length byte, then the path.
    const int pathAt = 3 + (count + 7) / 8;
    // The offset passes two leading bytes, the count and the map: with a count of 10 the length
    // byte is at 5. A length beyond the end yields what is there.
    if (mode == FromFile && pathAt < request.size())
        line += QStringLiteral(" file=") + QString::fromLocal8Bit(request.mid(pathAt + 1, quint8(request.at(pathAt))));
    emit reported(line);
    QByteArray body;
    body.append(char(answer));
    appendU32(body, now);
    body.append(char(0));
    // With nothing started the map is empty, so the count must be 0 as well.
    body.append(char(started.isEmpty() ? 0 : count));
    return body + bits;
}

// Answers with the number of loops, then a loop and state byte for each. Asking does not advance a
// run.
QByteArray SerialisationService::status(quint8 panel, const QByteArray &request) const
{
    const QVector<quint8> loops = loopsIn(request, 1);
    QByteArray body;
    body.append(char(loops.size()));
    for (quint8 loop : loops) {
        body.append(char(loop));
        body.append(char(stateOf(panel, loop)));
    }
    return body;
}

SerialisationService::Tally SerialisationService::tally(quint8 panel, quint8 loop, const Run &run) const
{
    Tally tally;
    const SiteChannel *channel = loopOf(panel, loop);
    if (!channel)
        return tally;
    const SerialNumberScript &script = m_controller.status().serialNumbers;
    tally.configured = channel->points.size();
    // The share of devices done so far, in the order of the channel's points: 10 devices at
    // progress 3 give 30 / 7 = 4, and at 7 all 10. Multiplying first matters, as progress /
    // Finished alone would be 0 until the end.
    const int done = tally.configured * run.progress / Finished;
    for (int index = 0; index < done; ++index) {
        const quint8 point = channel->points.at(index).point;
        // Silence outranks a mismatch, so a device scripted as both counts once, as not
        // responding. Updated is counted beside correct or incorrect, not instead of them.
        if (script.isSilent(point)) {
            ++tally.notResponding;
        } else {
            if (run.mode == FromFile)
                ++tally.updated;
            if (script.isMismatched(point))
                ++tally.incorrect;
            else
                ++tally.correct;
        }
    }
    return tally;
}

// Status in the low four bits, progress in the top three.
quint8 SerialisationService::stateOf(quint8 panel, quint8 loop) const
{
    if (!loopOf(panel, loop))
        return LoopNotConfigured;
    const auto run = m_runs.constFind(keyOf(panel, loop));
    if (run == m_runs.cend())
        return NeverRequested;
    quint8 state = Running;
    if (run->progress == Finished) {
        // Worked out at each request, so a script changed after the run has finished still changes
        // its result.
        const Tally result = tally(panel, loop, *run);
        const SerialNumberScript &script = m_controller.status().serialNumbers;
        const bool fileErrors = run->mode == FromFile && (script.schemaErrors || script.contentErrors);
        // Silent devices and file errors outrank mismatches.
        if (result.notResponding > 0 || fileErrors)
            state = CompletedWithIssues;
        else if (result.incorrect > 0)
            state = CompletedWithMismatch;
        else
            state = CompletedAllMatch;
    }
    // Running at progress 3 is 1 + 96 = 0x61; finished with all matching is 2 + 224 = 0xE2.
    return quint8(state | run->progress << 5);
}

// Each summary the engine polls for is one step of the loop's run, so the
// counts it reports and the state of the status answer after it agree.
QByteArray SerialisationService::summary(quint8 panel, quint8 loop, int mode)
{
    const auto running = m_runs.find(keyOf(panel, loop));
    // A summary asked for in another mode does not move the run, and a finished run stays at 7, so
    // its end is reported once.
    if (running != m_runs.end() && running->mode == mode && running->progress < Finished) {
        ++running->progress;
        if (running->progress == Finished)
            emit reported(QStringLiteral("serialisation finished panel=%1 loop=%2").arg(panel).arg(loop));
    }
    // Looked up without regard to mode, so a summary in another mode still shows the loop's
    // current run.
    const auto found = m_runs.constFind(keyOf(panel, loop));
    const Run run = found == m_runs.cend() ? Run{} : *found;
    const Tally counts = tally(panel, loop, run);
    const SerialNumberScript &script = m_controller.status().serialNumbers;
    const bool fileRun = found != m_runs.cend() && run.mode == FromFile;
    QByteArray body;
    body.append(char(0));
    // This equals the number of bytes appended after it: loop, state, four of start time, eight
    // counts, and twice an error count with four zero bytes. A field added or removed below must
    // change it too.
    body.append(char(LongSummary));
    body.append(char(loop));
    body.append(char(stateOf(panel, loop)));
    appendU32(body, run.started);
    // The wire order: configured, requested, updated, correct, incorrect,
    // not responding, without a serial number, initialising.
    for (int count : {counts.configured, counts.configured, counts.updated, counts.correct, counts.incorrect, counts.notResponding,
                      0, 0})
        body.append(countByte(count));
    // The scripted file errors show from the first step of a run from a file; a run in another
    // mode reports 0.
    body.append(char(fileRun ? script.schemaErrors : 0));
    appendU32(body, 0);
    body.append(char(fileRun ? script.contentErrors : 0));
    appendU32(body, 0);
    return body;
}
