/*
 * Plays the panel's side of a loop auto-configuration. A start message makes buildLists fill three
 * device lists and starts a timer that stands for the scan; when it fires, endScan sends a second
 * status, and the lists are then read record by record. Messages arrive through the controller's
 * received signal, and replies go back through sendReply. The "autoconf" command sets what the
 * next run finds and can make one step fail once. The lists outlive a run and are replaced only by
 * the next start that isn't made to fail.
 */
#include "AutoConfigService.h"

#include "CommandInterpreter.h"
#include "Controller.h"
#include "SiteLimits.h"

#include <set>

namespace {

constexpr quint8 LoopKind = 12;
constexpr quint8 NoDevice = 0x80;
// Used for the known issue, and for new devices when the start message has no zone byte.
constexpr quint8 NoZone = 254;
constexpr quint8 NewDeviceType = 0x2a;
constexpr int DefaultScanDelayMs = 2000;

// The values are compared with the command byte of the message, so they must not be renumbered. A
// value without a name here is reported as unknown.
enum Command : quint8 { Start = 0, KeepAlive = 2, Abort = 3, Apply = 4, Finish = 5 };
// Answer replies directly to a command; ScanEnded marks the later status that the timer sends.
enum Operation : quint8 { Answer = 0, ScanEnded = 1 };
enum RecordKind : quint8 { DeviceRecord = 0, BadRecord = 1, EmptyList = 3 };

// Builds a nine-byte record in fixed order: device(0, 1, 2, 5, 0x2a, 254) gives 00 01 02 05 2a 00
// 00 fe 00. The zeros are written as quint8 because the braced list needs elements of one type.
QByteArray device(quint8 issue, quint8 panel, quint8 loop, quint8 address, quint8 deviceType, quint8 zone)
{
    QByteArray bytes;
    for (quint8 byte : {issue, panel, loop, address, deviceType, quint8(0), quint8(0), zone, quint8(0)})
        bytes.append(char(byte));
    return bytes;
}

} // namespace

AutoConfigService::AutoConfigService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    // One start gives one end of scan; a repeating timer would report it again and again.
    m_scanDelay.setSingleShot(true);
    m_scanDelay.setInterval(DefaultScanDelayMs);
    connect(&m_scanDelay, &QTimer::timeout, this, &AutoConfigService::endScan);
    connect(&m_controller, &Controller::received, this, &AutoConfigService::onReceived);
}

void AutoConfigService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("autoconf"),
        QStringLiteral("delay <ms> | new <count> | issue <code> | apply <result> | fail start|scan|record|apply | "
                       "empty known|unconfigured|configured|none | ticks"),
        QStringLiteral("the loop auto-configuration: the scan's length, the new devices it finds, the issue code of "
                       "its known issue (0 none), the apply's result (2 asks for a restart), a step answered with a "
                       "failure once, a list the scans find empty, the keep-alive ticks counted so far"),
        1, [this](const QStringList &arguments) { command(arguments); });
}

void AutoConfigService::command(const QStringList &arguments)
{
    // At least one argument is required, since first() may not be called on an empty list.
    const QString &what = arguments.first();
    bool ok = arguments.size() > 1;
    // Read ahead for the settings that take a number. The words after "empty" and "fail" usually
    // aren't numbers, so those two branches look at the argument count instead of ok.
    const uint value = ok ? arguments.at(1).toUInt(&ok) : 0;
    if (what == QLatin1String("ticks")) {
        emit reported(QStringLiteral("autoconf ticks %1").arg(m_ticks));
        return;
    }
    if (what == QLatin1String("empty") && arguments.size() > 1) {
        // The position in this list is the index into m_lists, so the order must stay in step with
        // the list indexes. "none" isn't found and stores -1, which buildLists takes as no list to
        // empty.
        const QStringList lists{QStringLiteral("known"), QStringLiteral("unconfigured"), QStringLiteral("configured")};
        const int list = lists.indexOf(arguments.at(1));
        if (list >= 0 || arguments.at(1) == QLatin1String("none")) {
            m_emptyList = list;
            emit reported(QStringLiteral("autoconf set %1").arg(arguments.join(QLatin1Char(' '))));
            return;
        }
        ok = false;
    } else if (what == QLatin1String("fail") && arguments.size() > 1) {
        const QStringList steps{QStringLiteral("start"), QStringLiteral("scan"), QStringLiteral("record"),
                                QStringLiteral("apply")};
        const int step = steps.indexOf(arguments.at(1));
        if (step >= 0) {
            // The Step values follow this list's order, shifted by one: "record" at position 2
            // becomes Step(3). Only one failure is kept, so a later "fail" replaces one not yet
            // used.
            m_failStep = Step(step + 1);
            emit reported(QStringLiteral("autoconf failing %1").arg(arguments.at(1)));
            return;
        }
    } else if (ok && what == QLatin1String("delay")) {
        m_scanDelay.setInterval(int(value));
    } else if (ok && what == QLatin1String("new") && value <= 200) {
        m_newDevices = int(value);
    } else if (ok && what == QLatin1String("issue") && value < 256) {
        // The code has to fit the single issue byte of a device record; 0 means that no known
        // issue is added.
        m_issue = quint8(value);
    } else if (ok && what == QLatin1String("apply") && value < 256) {
        m_applyResult = quint8(value);
    } else {
        ok = false;
    }
    if (!ok) {
        emit reported(QStringLiteral("error usage: autoconf %1").arg(arguments.join(QLatin1Char(' '))));
        return;
    }
    emit reported(QStringLiteral("autoconf set %1").arg(arguments.join(QLatin1Char(' '))));
}

// Asking uses the failure up: the first true clears it, and the next attempt at the same step
// succeeds. Call it only where the failure is then acted on.
bool AutoConfigService::failing(Step step)
{
    if (m_failStep != step)
        return false;
    m_failStep = NoStep;
    return true;
}

// Handles two kinds of message and ignores the rest. Only a start needs the bytes that follow the
// command.
void AutoConfigService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind == QLatin1String("pm-autoconfig")) {
        const quint8 command = quint8(fields.value(QStringLiteral("command")).toUInt());
        const QByteArray rest = LkSpeakCodec::trailing(fields);
        if (command == Start)
            start(rest, message);
        else
            onCommand(command, message);
    } else if (kind == QLatin1String("pm-loop-interrogation")) {
        sendRecord(quint8(fields.value(QStringLiteral("list")).toUInt()),
                   quint16(fields.value(QStringLiteral("record")).toUInt()), message);
    }
}

void AutoConfigService::start(const QByteArray &arguments, const LkMessage &message)
{
    const quint8 panel = quint8(message.header.destination);
    // Missing bytes get defaults: loop 0, NoZone, and -1 for overwrite, which no real byte can be.
    // The overwrite value is only reported and doesn't change the lists.
    const quint8 loop = arguments.size() > 0 ? quint8(arguments.at(0)) : 0;
    const quint8 zone = arguments.size() > 1 ? quint8(arguments.at(1)) : NoZone;
    const int overwrite = arguments.size() > 2 ? quint8(arguments.at(2)) : -1;
    emit reported(QStringLiteral("autoconf start panel=%1 loop=%2 zone=%3 overwrite=%4")
                      .arg(panel)
                      .arg(loop)
                      .arg(zone)
                      .arg(overwrite));
    // Kept because the end of the scan is reported from a timer, when there is no request at hand
    // to reply to.
    m_startHeader = message.header;
    m_ticks = 0;
    // A failed start is answered with result 0 and leaves before the lists are rebuilt or the
    // timer is started.
    if (failing(StartStep)) {
        sendStatus(message.header, Answer, 0, 0);
        return;
    }
    // The lists are fixed at this point; settings or site changes made during the scan show only
    // after the next start.
    buildLists(panel, loop, zone);
    m_running = true;
    sendStatus(message.header, Answer, 1, 1);
    m_scanDelay.start();
}

// Handles the commands other than start. Keep-alive and abort are reported but get no reply, while
// apply and finish are answered with a status.
void AutoConfigService::onCommand(quint8 command, const LkMessage &message)
{
    switch (command) {
    case KeepAlive:
        ++m_ticks;
        emit reported(QStringLiteral("autoconf tick %1").arg(m_ticks));
        return;
    case Abort:
        m_running = false;
        m_scanDelay.stop();
        emit reported(QStringLiteral("autoconf aborted"));
        return;
    case Apply: {
        // A requested failure replaces the configured result with 3 for this one apply.
        const quint8 result = failing(ApplyStep) ? 3 : m_applyResult;
        emit reported(QStringLiteral("autoconf apply result=%1").arg(result));
        sendStatus(message.header, Answer, 0, result);
        return;
    }
    case Finish:
        // The timer is left running here; if it still fires, endScan sees that the run is over and
        // stays silent.
        m_running = false;
        emit reported(QStringLiteral("autoconf finished"));
        sendStatus(message.header, Answer, 0, 0);
        return;
    default:
        emit reported(QStringLiteral("autoconf unknown command %1").arg(command));
    }
}

void AutoConfigService::endScan()
{
    if (!m_running)
        return;
    // The failure is sent as ScanEnded with result 0, where a completed scan has result 1. The
    // lists stay as the start built them.
    if (failing(ScanStep)) {
        emit reported(QStringLiteral("autoconf scan failed"));
        sendStatus(m_startHeader, ScanEnded, 0, 0);
        return;
    }
    // Tells the receiver at once that all three lists are empty. A list emptied by command counts
    // as empty here too.
    const bool nothing = m_lists[KnownIssues].isEmpty() && m_lists[Unconfigured].isEmpty()
                         && m_lists[Configured].isEmpty();
    emit reported(QStringLiteral("autoconf scan ended known=%1 unconfigured=%2 configured=%3")
                      .arg(m_lists[KnownIssues].size())
                      .arg(m_lists[Unconfigured].size())
                      .arg(m_lists[Configured].size()));
    sendStatus(m_startHeader, ScanEnded, 0, 1, nothing);
}

// A failure record and an empty list's record end at the list's end: no
// device bytes follow them.
void AutoConfigService::sendRecord(quint8 list, quint16 record, const LkMessage &message)
{
    // A list number out of range is treated like an empty list, so it gets an answer and never
    // indexes past m_lists.
    const QVector<QByteArray> rows = list < ListCount ? m_lists[list] : QVector<QByteArray>();
    QVariantMap values{{"list", list}, {"record", record}};
    if (failing(RecordStep)) {
        values.insert(QStringLiteral("kind"), BadRecord);
    } else if (rows.isEmpty()) {
        values.insert(QStringLiteral("kind"), EmptyList);
    } else {
        values.insert(QStringLiteral("kind"), DeviceRecord);
        // This is the index of the last record, not the number of records: three devices give 2.
        values.insert(QStringLiteral("end"), rows.size() - 1);
        // A record number past the end gets the last device, so record 7 of three devices gives
        // the one at index 2. rows.last() is evaluated in any case and needs the list not to be
        // empty, which this branch ensures.
        values.insert(QStringLiteral("device"), rows.value(record, rows.last()));
    }
    m_controller.sendReply(message, 183,
                           LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral(
                                                          "pm-loop-interrogation-record")),
                                                      values));
}

// Takes a header instead of a whole message so that endScan can reply to the stored start request.
void AutoConfigService::sendStatus(const LkHeader &request, quint8 operation, quint8 status, quint8 result,
                                   bool nothingFound)
{
    const QVariantMap values{{"operation", operation},
                             {"reference", m_reference},
                             {"status", status},
                             {"result", result},
                             {"empty", nothingFound ? 1 : 0},
                             {"unused", QByteArray(8, '\0')}};
    m_controller.sendReply(request, 183,
                           LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("pm-autoconfig-status")),
                                                      values));
}

// Takes the configured devices from the site and then invents the others at free addresses. With
// points 1, 2 and 4 configured, two new devices and an issue code set, the new ones get 3 and 5
// and the issue gets 6, as far as HighestPoint allows.
void AutoConfigService::buildLists(quint8 panel, quint8 loop, quint8 zone)
{
    for (QVector<QByteArray> &list : m_lists)
        list.clear();
    // Holds the addresses taken by configured and invented devices, so that no address is given
    // out twice.
    std::set<quint8> used;
    for (const SitePanel &site : m_controller.site().configuration.panels) {
        if (site.number != panel)
            continue;
        for (const SiteChannel &channel : site.channels) {
            if (channel.kind != LoopKind || channel.number != 0 || channel.address != loop)
                continue;
            for (const SitePoint &point : channel.points) {
                used.insert(point.point);
                m_lists[Configured].append(device(0, panel, loop, point.point, point.deviceType, point.zone));
            }
        }
    }
    quint8 address = 1;
    // Goes upwards from 1 and marks what it returns as used, so each call gives a different
    // address; -1 means that the loop is full.
    const auto nextFree = [&used, &address]() -> int {
        while (address <= SiteLimits::HighestPoint && used.count(address))
            ++address;
        if (address > SiteLimits::HighestPoint)
            return -1;
        used.insert(address);
        return address;
    };
    for (int added = 0; added < m_newDevices; ++added) {
        const int free = nextFree();
        if (free < 0)
            break;
        m_lists[Unconfigured].append(device(0, panel, loop, quint8(free), NewDeviceType, zone));
    }
    // The issue takes its address after the new devices, so it is left out when they have filled
    // the loop.
    const int issueAddress = m_issue ? nextFree() : -1;
    if (issueAddress >= 0)
        m_lists[KnownIssues].append(device(m_issue, panel, loop, quint8(issueAddress), NoDevice, NoZone));
    // Cleared last, so the devices of the emptied list still hold their addresses and the other
    // lists come out the same as without "empty".
    if (m_emptyList >= 0)
        m_lists[m_emptyList].clear();
}
