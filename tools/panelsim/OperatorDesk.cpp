/*
 * Plays the controller's side of an operator at work: it answers log-ons, follows log-offs and
 * acts on pulsed panel keys. Packets arrive through the controller's received signal and are
 * sorted by kind. The log-on table, the user now on and the held log-ons are the state, which
 * console commands can inspect or change. Replies and pages go out through the controller, a fire
 * reset goes to the event log, and each step is reported as a line of text.
 */
#include "OperatorDesk.h"

#include "CommandInterpreter.h"
#include "Controller.h"
#include "EventLogService.h"
#include "SiteStatus.h"

#include <QRegularExpression>

#include <utility>

namespace {

// Lies outside the user numbers 1 to 99 that the user command accepts, so it cannot clash with a
// user added there.
constexpr quint8 NoUser = 255;
// The controller's answers to a log-on.
enum LogOnAnswer : quint8 { Accepted = 0, Refused = 1, AlreadyLoggedOn = 3 };

// The panel keys' group and the inputs an operator's keys pulse.
constexpr quint8 PanelKeys = 0;
constexpr quint8 SilenceBuzzer = 43;
constexpr quint8 SilenceResoundSounders = 45;
constexpr quint8 FireReset = 46;
constexpr quint8 ActiveBit = 0x80;

bool parseNumber(const QString &text, int lowest, int highest, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= lowest && value <= highest;
}

} // namespace

OperatorDesk::OperatorDesk(Controller &controller, EventLogService &eventLog, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_eventLog(eventLog)
    // An operator, a supervisor and an engineer.
    , m_users{{1, "1111", 2}, {2, "2222", 3}, {9, "9999", 4}}
    , m_loggedOn(NoUser)
{
    connect(&m_controller, &Controller::received, this, &OperatorDesk::onReceived);
    // A restarted controller has nobody logged on.
    connect(&m_controller, &Controller::restarted, this, [this] {
        // Held log-ons are dropped unanswered. The log-on table and the hold switch itself outlast
        // the restart.
        m_loggedOn = NoUser;
        m_heldLogOns.clear();
    });
}

void OperatorDesk::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(QStringLiteral("user"), QStringLiteral("<number 1-99> <passcode 1-6 digits> <level 1-14>"),
                           QStringLiteral("adds a user to the log-on table, or changes one"), 3,
                           [this](const QStringList &arguments) { userCommand(arguments); });
    interpreter.addCommand(
        QStringLiteral("users"), QString(), QStringLiteral("the log-on table and who is logged on"), 0,
        [this](const QStringList &) {
            // Entries show number and level but no passcode. At the start the line reads "users
            // 1/2 2/3 9/4 logged-on=255".
            QStringList entries;
            for (const User &user : qAsConst(m_users))
                entries << QStringLiteral("%1/%2").arg(user.number).arg(user.level);
            emit reported(QStringLiteral("users %1 logged-on=%2").arg(entries.join(QLatin1Char(' '))).arg(m_loggedOn));
        });
    interpreter.addCommand(QStringLiteral("logonhold"), QStringLiteral("on|off"),
                           QStringLiteral("keep back the answers to log-ons (on), or answer those kept back, in "
                                          "order (off)"),
                           1, [this](const QStringList &arguments) { logOnHold(arguments); });
}

void OperatorDesk::logOnHold(const QStringList &arguments)
{
    const QString &state = arguments.constFirst();
    if (state != QLatin1String("on") && state != QLatin1String("off")) {
        emit reported(QStringLiteral("error usage: logonhold on|off"));
        return;
    }
    // Has to be cleared before the replay below, or logOn would put each log-on straight back on
    // the list.
    m_holdingLogOns = state == QLatin1String("on");
    emit reported(QStringLiteral("logonhold %1 held=%2").arg(state).arg(m_heldLogOns.size()));
    if (m_holdingLogOns)
        return;
    // The list is emptied first and the loop walks a local copy. Each log-on is judged against the
    // table and the logged-on user as they are now, not as they were on arrival, and an earlier
    // one in the list can change the outcome of a later one.
    const QVector<QPair<QVariantMap, LkMessage>> held = std::exchange(m_heldLogOns, {});
    for (const auto &logOnAsked : held)
        logOn(logOnAsked.first, logOnAsked.second);
}

void OperatorDesk::userCommand(const QStringList &arguments)
{
    int number = 0;
    int level = 0;
    // The log-on keypad enters up to six digits: any other passcode would
    // lock its user out.
    static const QRegularExpression keyable(QStringLiteral("^[0-9]{1,6}$"));
    if (!parseNumber(arguments.at(0), 1, 99, number) || !parseNumber(arguments.at(2), 1, 14, level)
        || !keyable.match(arguments.at(1)).hasMatch()) {
        emit reported(QStringLiteral("error usage: user <number 1-99> <passcode 1-6 digits> <level 1-14>"));
        return;
    }
    // The passcode is stored as bytes because logOn compares it directly with the bytes of the
    // packet's field.
    const User entry{quint8(number), arguments.at(1).toUtf8(), quint8(level)};
    for (User &user : m_users) {
        if (user.number == entry.number) {
            // Changing the user who is logged on sends no page, so a new level is announced at
            // that user's next accepted log-on.
            user = entry;
            emit reported(QStringLiteral("user %1 changed").arg(number));
            return;
        }
    }
    m_users.append(entry);
    emit reported(QStringLiteral("user %1 added").arg(number));
}

// The pointer leads into the table and may dangle once a user is added. Null for an unknown
// number, which logOn answers with a refusal.
const OperatorDesk::User *OperatorDesk::findUser(quint8 number) const
{
    for (const User &user : m_users) {
        if (user.number == number)
            return &user;
    }
    return nullptr;
}

void OperatorDesk::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind == QLatin1String("logon"))
        logOn(fields, message);
    else if (kind == QLatin1String("logoff"))
        logOff();
    else if (kind == QLatin1String("input-point-change"))
        inputsChanged(fields);
}

// The user's page goes before the answer, so the engine knows who is on
// when it reads the acceptance.
void OperatorDesk::logOn(const QVariantMap &fields, const LkMessage &message)
{
    // No fields means the payload could not be read; the log-on is reported but gets no answer,
    // and is not held either.
    if (fields.isEmpty()) {
        emit reported(QStringLiteral("logon-bad too short"));
        return;
    }
    const quint8 number = quint8(fields.value(QStringLiteral("user")).toUInt());
    if (m_holdingLogOns) {
        // The message is kept with the fields because the acknowledgement needs it later.
        m_heldLogOns.append({fields, message});
        emit reported(QStringLiteral("operator logon user=%1 held").arg(number));
        return;
    }
    const User *user = findUser(number);
    quint8 answer = Refused;
    // Tested before the passcode, so a user already on gets this answer whatever passcode was
    // sent. Another user with the right passcode simply takes over, without a log-off in between.
    if (number == m_loggedOn) {
        answer = AlreadyLoggedOn;
    } else if (user && user->passcode == fields.value(QStringLiteral("passcode")).toByteArray()) {
        answer = Accepted;
        m_loggedOn = number;
        sendLoggedOnUser(number, user->level);
    }
    m_controller.sendAcknowledgement(message, answer);
    // Indexed by the answer code; the empty entry fills the gap at 2, which no answer uses.
    const char *const outcomes[] = {"accepted", "refused", "", "already"};
    emit reported(QStringLiteral("operator logon user=%1 %2").arg(number).arg(QLatin1String(outcomes[answer])));
}

// Takes effect whoever is logged on, and sends the page without an acknowledgement.
void OperatorDesk::logOff()
{
    m_loggedOn = NoUser;
    sendLoggedOnUser(NoUser, 0);
    emit reported(QStringLiteral("operator logoff"));
}

void OperatorDesk::sendLoggedOnUser(quint8 user, quint8 level)
{
    // The codec must know this kind, as the pointer is used directly. A name length of 0 announces
    // an empty name.
    const PacketKind *page = LkSpeakCodec::kindNamed(QStringLiteral("logged-on-user"));
    m_controller.sendLkSpeak(page->function, LkSpeakCodec::writePayload(*page, {{QStringLiteral("user"), user},
                                                                                {QStringLiteral("level"), level},
                                                                                {QStringLiteral("nameLength"), 0}}));
}

// A pulsed key arrives as its activation followed by its release: the
// activation acts.
void OperatorDesk::inputsChanged(const QVariantMap &fields)
{
    // The first group and input pair sits in named fields and further pairs in the trailing bytes,
    // so they are joined into one list. Missing fields read as 0, which has no active bit and does
    // nothing.
    QByteArray entries;
    entries.append(char(fields.value(QStringLiteral("group")).toUInt()));
    entries.append(char(fields.value(QStringLiteral("input")).toUInt()));
    entries.append(fields.value(QStringLiteral("trailing")).toByteArray());
    // Steps pair by pair; an odd byte at the end is ignored.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        const quint8 group = quint8(entries.at(i));
        const quint8 input = quint8(entries.at(i + 1));
        // For the reset key the bytes 0, 174, 0, 46 are a press and a release: 174 is 128 + 46 and
        // acts, while 46 lacks the bit and is skipped.
        if (group != PanelKeys || !(input & ActiveBit))
            continue;
        const quint8 number = input & quint8(~ActiveBit);
        if (number == FireReset) {
            emit reported(QStringLiteral("operator reset"));
            m_eventLog.resetPanel(m_controller.site().panelNode);
        } else if (number == SilenceResoundSounders) {
            silenceOrResound();
        } else if (number == SilenceBuzzer) {
            // Quiet until the next event sounds it again.
            emit reported(QStringLiteral("operator silence-buzzer"));
            m_controller.setOutputs(Controller::OutputsOff, Controller::RealOutput, Controller::Buzzer, 1);
        }
    }
}

void OperatorDesk::silenceOrResound()
{
    SiteStatus &status = m_controller.status();
    // One key serves both ways, so the bit is flipped rather than set. It must change before the
    // statuses go out, because the new state is what the engine should see.
    status.statusWord ^= SiteStatus::SoundersSilencedBit;
    const bool silenced = (status.statusWord & SiteStatus::SoundersSilencedBit) != 0;
    emit reported(silenced ? QStringLiteral("operator silence") : QStringLiteral("operator resound"));
    m_controller.sendHighPriorityStatuses();
}
