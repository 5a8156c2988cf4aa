/*
 * Plays an update medium whose running update is clocked by the engine's own reads. A request
 * arrives through Controller::received, is dispatched on its number, and is answered with a body
 * built by hand from bytes, 16-bit numbers and length-prefixed texts. An accepted update request
 * resets the counters and enters Checking; from then on an overview is answered first and step()
 * moves the state afterwards. Commit and abort requests and the "update" command change the same
 * state through enter().
 */
#include "PanelUpdateService.h"

#include "CommandInterpreter.h"
#include "Controller.h"

namespace {

constexpr int SystemManager = 233;
constexpr quint8 RequestService = 2;
constexpr quint8 ReplyService = 3;
enum Request : quint8 { SiteList = 0, ProjectDetails = 1, Update = 2, Overview = 3, Control = 4, EnrolmentFile = 5 };
// The enrolment file's path comes back under the reply code after the
// overview's, not under its request's code.
constexpr quint8 EnrolmentFilePathReply = 4;
enum State : quint8 {
    Idle = 0,
    Checking = 1,
    Copying = 2,
    WaitingForRemote = 3,
    WaitingForCommit = 4,
    Finished = 5,
    Stopped = 6,
    Aborted = 7
};
constexpr quint8 AbortControl = 0;
constexpr quint8 CommitControl = 1;
// Configuration, firmware and digital enrolment offered.
constexpr quint16 EveryOperation = 1 | 2 | 4;
// The engine reads the update's state once a second from the overview: each
// state stands for two of its reads, so that its screen shows every one,
// whatever the pace of its polls.
constexpr int PollsPerState = 2;
// A copy shows 0, 25, 50, 75 and 100, so a sequence takes five overview reads before step() leaves
// it.
constexpr quint8 ProgressStep = 25;
constexpr quint8 FileError = 8;

// The text is cut to 255 bytes before its size is taken, because the size has to fit the one
// length byte in front.
QByteArray text(const QString &value)
{
    const QByteArray bytes = value.toLatin1().left(255);
    return char(bytes.size()) + bytes;
}

// A request's text: its length byte, then its bytes; empty past the end.
QString textAt(const QByteArray &bytes, int at)
{
    if (at >= bytes.size())
        return QString();
    // The cast keeps a length above 127 positive: 0x80 is 128, not -128. A length that runs past
    // the end gives the bytes that are there, as mid() stops at the end.
    const int length = quint8(bytes.at(at));
    return QString::fromLatin1(bytes.mid(at + 1, length));
}

// High byte first: 0x0102 goes out as 01 02.
void appendU16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value));
}

} // namespace

PanelUpdateService::PanelUpdateService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_media{{QStringLiteral("Harbour offices"), QStringLiteral("HRB-0042")},
              {QStringLiteral("Harbour offices, 2nd issue"), QStringLiteral("HRB-0043")}}
{
    connect(&m_controller, &Controller::received, this, &PanelUpdateService::onReceived);
}

void PanelUpdateService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("update"), QStringLiteral("reply <code> | stop <state 6|7> [error] | enrolment <code>|path"),
        QStringLiteral("the update medium: the code the next update requests are answered with; end the running "
                       "update in a state or with an error code; answer enrolment file requests with a code or a "
                       "path"),
        1, [this](const QStringList &arguments) { command(arguments); });
}

void PanelUpdateService::command(const QStringList &arguments)
{
    const QString what = arguments.first();
    // Starts as "there is a second argument" and then becomes "it is a number". A reply or stop
    // without a valid number matches no branch and ends in the usage error.
    bool ok = arguments.size() > 1;
    const uint value = ok ? arguments.at(1).toUInt(&ok) : 0;
    if (what == QLatin1String("reply") && ok && value < 256) {
        m_replyCode = quint8(value);
    } else if (what == QLatin1String("stop") && ok && value < 256) {
        bool errorOk = true;
        const uint error = arguments.size() > 2 ? arguments.at(2).toUInt(&errorOk) : 0;
        if (!errorOk || error > 255) {
            emit reported(QStringLiteral("error usage: update stop <state> [error]"));
            return;
        }
        // Set before enter(), which puts m_error into its report. A stop without an error code
        // clears an earlier one.
        m_error = quint8(error);
        enter(quint8(value));
    } else if (what == QLatin1String("enrolment") && arguments.size() > 1) {
        if (arguments.at(1) == QLatin1String("path")) {
            // Without a forced code, enrolmentFile() decides by whether the medium is known. The
            // flag has to be set again here because "path" failed to parse as a number above.
            m_enrolmentCode.reset();
            ok = true;
        } else if (ok && value < 256)
            m_enrolmentCode = quint8(value);
        else
            ok = false;
    } else {
        ok = false;
    }
    if (!ok) {
        emit reported(QStringLiteral("error usage: update %1").arg(arguments.join(QLatin1Char(' '))));
        return;
    }
    emit reported(QStringLiteral("update answering %1").arg(arguments.join(QLatin1Char(' '))));
}

void PanelUpdateService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind != QLatin1String("panel-update-request"))
        return;
    // What the codec left over after the request's fixed fields; the handlers count their offsets
    // from its first byte.
    const QByteArray rest = fields.value(QStringLiteral("trailing")).toByteArray();
    switch (fields.value(QStringLiteral("request")).toUInt()) {
    case SiteList:
        siteList(message);
        break;
    case ProjectDetails:
        projectDetails(message, rest);
        break;
    case Update:
        updateRequest(message, rest);
        break;
    case Overview:
        overview(message);
        break;
    case Control:
        processControl(rest);
        break;
    case EnrolmentFile:
        enrolmentFile(message, rest);
        break;
    default:
        emit reported(
            QStringLiteral("update request-unknown %1").arg(fields.value(QStringLiteral("request")).toUInt()));
        break;
    }
}

// Puts the service byte and the reply code in front of the body. The reply code is passed in
// rather than taken from the request, since the enrolment file's answer uses another number than
// its request.
void PanelUpdateService::answer(const LkMessage &request, quint8 replyCode, const QByteArray &body)
{
    QByteArray payload;
    payload.append(char(ReplyService));
    payload.append(char(replyCode));
    m_controller.sendReply(request, SystemManager, payload + body);
}

const PanelUpdateService::Medium *PanelUpdateService::findMedium(const QString &reference) const
{
    for (const Medium &medium : m_media) {
        if (medium.reference == reference)
            return &medium;
    }
    return nullptr;
}

void PanelUpdateService::siteList(const LkMessage &message)
{
    QByteArray body;
    body.append(char(0));
    body.append(char(m_media.size()));
    // qAsConst keeps the loop from detaching the shared vector, which would copy it.
    for (const Medium &medium : qAsConst(m_media))
        body.append(text(medium.name)).append(text(medium.reference));
    answer(message, SiteList, body);
    emit reported(QStringLiteral("update site-list sites=%1").arg(m_media.size()));
}

// Every panel of the site is in the project, each offered for every
// operation.
void PanelUpdateService::projectDetails(const LkMessage &message, const QByteArray &rest)
{
    const QString reference = textAt(rest, 0);
    const Medium *medium = findMedium(reference);
    QByteArray body;
    if (!medium) {
        // An unknown reference is answered with the error byte alone; the names and the panel list
        // follow only after a 0.
        body.append(char(FileError));
        answer(message, ProjectDetails, body);
        emit reported(QStringLiteral("update project site=%1 unknown").arg(reference));
        return;
    }
    const QVector<SitePanel> &panels = m_controller.site().configuration.panels;
    body.append(char(0));
    body.append(text(medium->name)).append(text(medium->reference));
    body.append(char(panels.size()));
    for (const SitePanel &panel : panels) {
        body.append(char(panel.number));
        body.append(text(panel.name1));
        // 1 | 2 | 4 is 7, sent as 00 07.
        appendU16(body, EveryOperation);
    }
    answer(message, ProjectDetails, body);
    emit reported(QStringLiteral("update project site=%1 panels=%2").arg(reference).arg(panels.size()));
}

void PanelUpdateService::updateRequest(const LkMessage &message, const QByteArray &rest)
{
    const quint8 panel = rest.isEmpty() ? 0 : quint8(rest.at(0));
    // The bytes are widened through quint8 so that a high bit is not sign-extended: 00 03 gives 3,
    // configuration and firmware together. A request too short for both bytes counts as no
    // operation.
    const quint16 operations = rest.size() >= 3 ? quint16(quint8(rest.at(1)) << 8 | quint8(rest.at(2))) : 0;
    // The reference's length byte is at offset 4: the panel is at 0, the operations at 1 and 2,
    // and the byte at 3 is not used here.
    const QString reference = textAt(rest, 4);
    QByteArray body;
    body.append(char(m_replyCode));
    // A refusal carries three more zero bytes after its code, while an acceptance is the single 0.
    if (m_replyCode != 0) {
        body.append(char(0));
        appendU16(body, 0);
    }
    answer(message, Update, body);
    emit reported(QStringLiteral("update request panel=%1 site=%2 operations=%3 reply=%4")
                      .arg(panel)
                      .arg(reference)
                      .arg(operations)
                      .arg(m_replyCode));
    // A refused request leaves an update that is already running as it was.
    if (m_replyCode != 0)
        return;
    m_operation = operations;
    m_remote = panel != m_controller.site().panelNode;
    // Firmware and configuration together are copied one after the other: operations 3 or 7 give
    // two sequences, 1, 2 or 4 give one.
    m_sequences = (operations & 1) && (operations & 2) ? 2 : 1;
    m_sequence = 1;
    m_progress = 0;
    m_error = 0;
    // Comes last, as enter() reports the error cleared above and starts the count of reads afresh.
    enter(Checking);
}

void PanelUpdateService::overview(const LkMessage &message)
{
    QByteArray body;
    body.append(char(m_state));
    // The copy of the running sequence: firmware first, then the configuration.
    const quint16 copying = m_sequences == 2 ? (m_sequence == 1 ? 2 : 1) : m_operation;
    appendU16(body, copying);
    body.append(char(0));
    body.append(char(m_error));
    appendU16(body, m_sequence);
    appendU16(body, m_sequences);
    body.append(char(m_progress));
    answer(message, Overview, body);
    // Counted and stepped after the answer went out, so the engine has seen a state before it is
    // left. With two polls per state, the first read leaves the count at 1 and step() waits; the
    // second makes it 2 and step() moves on.
    ++m_polls;
    step();
}

void PanelUpdateService::processControl(const QByteArray &rest)
{
    // An empty request becomes 0xFF, which is neither commit nor abort and so changes nothing.
    const quint8 control = rest.isEmpty() ? 0xFF : quint8(rest.at(0));
    emit reported(QStringLiteral("update control %1")
                      .arg(control == CommitControl
                               ? QStringLiteral("commit")
                               : (control == AbortControl ? QStringLiteral("abort") : QString::number(control))));
    if (control == CommitControl && m_state == WaitingForCommit) {
        // A commit counts only while the update waits for it; in another state it is reported and
        // otherwise ignored.
        enter(Finished);
    } else if (control == AbortControl && m_state >= Checking && m_state < WaitingForCommit) {
        // The range relies on the numbers of State: 1 to 3 are checking, copying and waiting for
        // the remote panel. Once the update waits for the commit, an abort no longer takes effect.
        enter(Aborted);
    }
}

void PanelUpdateService::enrolmentFile(const LkMessage &message, const QByteArray &rest)
{
    const quint8 panel = rest.isEmpty() ? 0 : quint8(rest.at(0));
    const QString reference = textAt(rest, 1);
    // A code set by "update enrolment" wins over the lookup; otherwise a known reference gives 0
    // and an unknown one FileError.
    const quint8 code = m_enrolmentCode.value_or(findMedium(reference) ? 0 : FileError);
    // For reference HRB-0042 and panel 3 this is /media/usb/HRB-0042/panel3.den. With another code
    // the path is empty and goes out as a single zero length byte.
    const QString path = code == 0 ? QStringLiteral("/media/usb/%1/panel%2.den").arg(reference).arg(panel) : QString();
    QByteArray body;
    body.append(char(code));
    body.append(text(path));
    answer(message, EnrolmentFilePathReply, body);
    emit reported(QStringLiteral("update enrolment-file panel=%1 site=%2 reply=%3 path=%4")
                      .arg(panel)
                      .arg(reference)
                      .arg(code)
                      .arg(path));
}

// After an overview was read: checking, then for another panel than the
// engine's the wait for that panel, each for two reads; then each sequence
// copied a quarter a read, then the wait for the commit.
void PanelUpdateService::step()
{
    if ((m_state == Checking || m_state == WaitingForRemote) && m_polls < PollsPerState)
        return;
    // Tested before the general move to Copying below, which would otherwise skip the wait for the
    // remote panel.
    if (m_state == Checking && m_remote) {
        enter(WaitingForRemote);
        return;
    }
    if (m_state == Checking || m_state == WaitingForRemote) {
        enter(Copying);
        return;
    }
    // Idle, the wait for the commit and the end states do not move by being read; a control
    // request, a command or a new update has to change them.
    if (m_state != Copying)
        return;
    if (m_progress < 100) {
        m_progress = quint8(qMin(100, m_progress + ProgressStep));
        emit reported(QStringLiteral("update progress sequence=%1/%2 percent=%3")
                          .arg(m_sequence)
                          .arg(m_sequences)
                          .arg(m_progress));
        return;
    }
    // Reached on the read that showed 100 percent. The second sequence starts at 0 without
    // enter(), since the state stays Copying.
    if (m_sequence < m_sequences) {
        ++m_sequence;
        m_progress = 0;
        return;
    }
    enter(WaitingForCommit);
}

// The one place that changes m_state, so that the count of reads restarts with it and the change
// is reported.
void PanelUpdateService::enter(quint8 state)
{
    m_state = state;
    m_polls = 0;
    emit reported(QStringLiteral("update state %1 error=%2").arg(state).arg(m_error));
}
