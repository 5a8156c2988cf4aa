/*
 * Answers D-Bus method calls by looking them up in the host-service table, and turns typed command
 * lines into D-Bus signals or changed answers. Calls enter through handleMessage, which checks
 * interface, method and signature before it prints and replies; commands enter through runCommand,
 * which returns the text to print. The two meet in m_refused: "answer" changes it and
 * handleMessage consults it. A signal is checked and built by signalMessage and sent by
 * emitSignal, whether it was typed, repeated on a timer or due after a card write.
 */
#include "HostServices.h"

#include "HostServiceTable.h"
#include "common/CommandHelp.h"

#include <QDBusMessage>
#include <QDBusMetaType>

#include <memory>

namespace {

// One entry of "help". The entries are not used for parsing, so a changed syntax has to be changed
// both here and in the method that reads the command.
struct Command
{
    const char *usage;
    const char *description;
};

// The commands read from standard input, in the order "help" lists them.
const Command Commands[] = {
    {"answer <service> <method> ok|error",
     "answer the method's calls with success (the start) or with an error; the calls are printed either way"},
    {CardWriteAnswer::Usage, CardWriteAnswer::Description},
    {"emit <service> <signal> [arguments]", "send a service's signal; the signals follow"},
    {"help", "this list"},
    {"repeat <count> <milliseconds> emit <service> <signal> [arguments]",
     "send a signal that many times, that far apart, the first at once; \"repeated <count>\" follows the last. "
     "Other commands run meanwhile, as a frightened operator's key presses go on whatever else happens"},
    {"quit", "stop serving"},
};

// Gives the placeholder "help" shows for one signature letter. It has to agree with what
// argumentFromText accepts for that letter, though 'b' also takes 1 and 0.
const char *argumentHelp(char type)
{
    switch (type) {
    case 'b':
        return "true|false";
    case 'i':
        return "<integer>";
    case 'u':
        return "<unsigned>";
    default:
        return "<text>";
    }
}

// Finds the service a D-Bus call is meant for. A call that leaves out its interface, as D-Bus
// allows, matches no row and ends up answered as unknown.
const HostService *serviceByInterface(const QString &interface)
{
    for (const HostService &service : hostServices()) {
        if (interface == QLatin1String(service.interface))
            return &service;
    }
    return nullptr;
}

// Looks for the name as the table has it, without the ".p<port>" that main() adds on the bus, so
// commands say "svc.frontpanel" whatever the port.
const HostService *serviceByName(const QString &name)
{
    for (const HostService &service : hostServices()) {
        if (name == QLatin1String(service.service))
            return &service;
    }
    return nullptr;
}

// Serves for methods and signals alike. The result points into the vector passed in, so that
// vector must outlive it; the callers pass vectors of the static table.
const HostMember *member(const QVector<HostMember> &members, const QString &name)
{
    for (const HostMember &candidate : members) {
        if (name == QLatin1String(candidate.name))
            return &candidate;
    }
    return nullptr;
}

// What a signal tells, with the names it takes.
QString described(const HostMember &signal)
{
    // Methods leave the description null; this is called for signals only, and each of those has
    // one in the table.
    const QString description = QLatin1String(signal.description);
    return signal.names.isEmpty() ? description : description + QStringLiteral(": ") + signal.names.join(", ");
}

// Bytes are written as hex so that they can't break the one-line output: eepromWrite with 16 and
// the bytes 01 and ff is printed as "16 01ff".
QString argumentText(const QVariant &argument)
{
    if (argument.type() == QVariant::ByteArray)
        return QString::fromLatin1(argument.toByteArray().toHex());
    return argument.toString();
}

// One word as a D-Bus argument of the given type; invalid when it is not one.
QVariant argumentFromText(char type, const QString &text)
{
    bool ok = false;
    // An invalid QVariant is the sign of failure here, so false and 0 remain usable values. Types
    // without a case, such as arrays, can't be given on the command line.
    switch (type) {
    case 'b':
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        return {};
    case 'i': {
        const int value = text.toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case 'u': {
        const uint value = text.toUInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    // Any word is a valid text. Names limited to a list are checked later, in signalMessage.
    case 's':
        return text;
    default:
        return {};
    }
}

} // namespace

// Keeps a reference to the stream, which must therefore outlive this object.
HostServices::HostServices(const QDBusConnection &connection, QTextStream &out, bool playsPanelFront)
    : m_connection(connection)
    , m_out(out)
    , m_playsPanelFront(playsPanelFront)
{
    // The card-write result is a signal of its own and not part of the method's reply, so it is
    // sent whenever answerDue comes.
    connect(&m_cardWrite, &CardWriteAnswer::answerDue, this, &HostServices::sendCardWriteResult);
}

// Builds the XML from the table on each request and ignores the path, since everything is served
// at "/". The enclosing node element is added in handleMessage.
QString HostServices::introspect(const QString &) const
{
    QString xml;
    // Method arguments are marked "in"; signals pass null and get no direction attribute.
    const auto arguments = [](const char *signature, const char *direction) {
        QString text;
        for (const QString &type : signatureTypes(signature)) {
            text += QStringLiteral("<arg type=\"%1\"%2/>")
                        .arg(type)
                        .arg(direction ? QStringLiteral(" direction=\"%1\"").arg(QLatin1String(direction)) : QString());
        }
        return text;
    };
    for (const HostService &service : hostServices()) {
        xml += QStringLiteral("<interface name=\"%1\">").arg(QLatin1String(service.interface));
        for (const HostMember &method : service.methods) {
            xml += QStringLiteral("<method name=\"%1\">%2</method>")
                       .arg(QLatin1String(method.name), arguments(method.signature, "in"));
        }
        for (const HostMember &signal : service.signals_) {
            xml += QStringLiteral("<signal name=\"%1\">%2</signal>")
                       .arg(QLatin1String(signal.name), arguments(signal.signature, nullptr));
        }
        xml += QStringLiteral("</interface>");
    }
    return xml;
}

// Returns false only for messages that are not method calls. Any call gets a reply, an error reply
// included, so the caller isn't left waiting for a timeout.
bool HostServices::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable")) {
        connection.send(message.createReply(QStringLiteral("<node>%1</node>").arg(introspect(message.path()))));
        return true;
    }
    const HostService *service = serviceByInterface(message.interface());
    const HostMember *method = service ? member(service->methods, message.member()) : nullptr;
    if (!method) {
        m_out << "unknown " << message.interface() << ' ' << message.member() << Qt::endl;
        connection.send(
            message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such host-service method")));
        return true;
    }
    // The signature must match exactly. A call with wrong types is printed as "badargs" and goes
    // no further, so it neither counts as a call nor reaches the card-write logic.
    if (message.signature() != QLatin1String(method->signature)) {
        m_out << "badargs " << service->service << ' ' << method->name << ' ' << message.signature() << Qt::endl;
        connection.send(message.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("Expected signature %1").arg(QLatin1String(method->signature))));
        return true;
    }

    // The line is printed before the reply is sent, and for refused calls too, so the output shows
    // what the engine asked for whatever the answer.
    m_out << "call " << service->service << ' ' << method->name;
    for (const QVariant &argument : message.arguments())
        m_out << ' ' << argumentText(argument);
    m_out << Qt::endl;
    if (m_refused.contains(refusalKey(*service, *method)))
        connection.send(message.createErrorReply(QDBusError::Failed, QStringLiteral("Refused on command")));
    else
        connection.send(method->answersTrue ? message.createReply(true) : message.createReply());
    // Told only after the reply has been sent, so that a result signal this sets off follows the
    // reply to the call that caused it.
    if (qstrcmp(service->service, "svc.rfid") == 0)
        m_cardWrite.methodCalled(message.member());
    return true;
}

// Lists the commands first and then one "emit" line per signal in the table, for example "emit
// svc.swiss silentStatus true|false". Signals of a service that isn't played are listed as well.
QString HostServices::help()
{
    QStringList lines;
    for (const Command &command : Commands)
        lines << commandHelp(QLatin1String(command.usage), QLatin1String(command.description));
    for (const HostService &service : hostServices()) {
        for (const HostMember &signal : service.signals_) {
            QString usage =
                QStringLiteral("emit %1 %2").arg(QLatin1String(service.service), QLatin1String(signal.name));
            // Takes one placeholder per letter, which fits because the table's signals use
            // one-letter types only.
            for (const char *type = signal.signature; *type; ++type)
                usage += QLatin1Char(' ') + QLatin1String(argumentHelp(*type));
            lines << commandHelp(usage, described(signal));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The space keeps service and method apart, so methods of the same name in two services have
// different keys.
QString HostServices::refusalKey(const HostService &service, const HostMember &method)
{
    return QLatin1String(service.service) + QLatin1Char(' ') + QLatin1String(method.name);
}

// Sets the error only for a service that exists but isn't played. An unknown name gives null with
// the error untouched, so callers check the error first and then null.
const HostService *HostServices::playedService(const QString &name, QString *error) const
{
    const HostService *service = serviceByName(name);
    if (service && service->perEnginePort && !m_playsPanelFront) {
        *error = QStringLiteral("error %1 is not played here: the engine's own window serves it, and the engine "
                                "hears only that (--frontpanel=<port>, started before the engine, plays it)")
                     .arg(name);
        return nullptr;
    }
    return service;
}

// Changes the answer for all later calls of the method until the next "answer" for it. Giving the
// same answer twice does no harm, since m_refused is a set.
QString HostServices::setAnswer(const QStringList &words)
{
    const bool ok = words.size() == 4 && words.at(3) == QLatin1String("ok");
    if (words.size() != 4 || (!ok && words.at(3) != QLatin1String("error")))
        return QStringLiteral("error usage: answer <service> <method> ok|error");
    QString error;
    const HostService *service = playedService(words.at(1), &error);
    if (!error.isEmpty())
        return error;
    const HostMember *method = service ? member(service->methods, words.at(2)) : nullptr;
    if (!method)
        return QStringLiteral("error no method %1 of %2").arg(words.at(2), words.at(1));
    if (ok)
        m_refused.remove(refusalKey(*service, *method));
    else
        m_refused.insert(refusalKey(*service, *method));
    return QStringLiteral("answering %1").arg(words.mid(1).join(QLatin1Char(' ')));
}

// Printed as the command that sends it would be answered.
void HostServices::sendCardWriteResult(int result)
{
    m_out << runCommand({QStringLiteral("emit"), QStringLiteral("svc.rfid"), QStringLiteral("writeCredentialsResult"),
                         QString::number(result)})
          << Qt::endl;
}

// Every emission is printed as the command that sends it would be answered.
QString HostServices::repeat(const QStringList &words)
{
    bool countOk = false;
    bool intervalOk = false;
    // value() gives an empty string for a missing word, which then fails as a number, so both can
    // be read before the word count is checked.
    const int count = words.value(1).toInt(&countOk);
    const int interval = words.value(2).toInt(&intervalOk);
    // Six words are the least: "repeat", count, interval, "emit", service and signal. Arguments
    // come on top and are checked by signalMessage.
    if (words.size() < 6 || words.at(3) != QLatin1String("emit") || !countOk || count < 1 || count > MostRepeats
        || !intervalOk || interval < 0 || interval > LongestRepeatInterval)
        return QStringLiteral("error usage: repeat <count 1 to %1> <milliseconds 0 to %2> emit <service> <signal> "
                              "[arguments]")
            .arg(MostRepeats)
            .arg(LongestRepeatInterval);
    // Drops the first three words, so "repeat 3 500 emit svc.swiss silentStatus true" leaves a
    // complete "emit" command. It is checked once, before a timer exists, and the built message is
    // then sent each time.
    const QStringList emission = words.mid(3);
    QString error;
    const QDBusMessage message = signalMessage(emission, &error);
    if (!error.isEmpty())
        return error;
    // Each repeat has its own timer, so several can run side by side. The timer deletes itself
    // after the last emission, or goes with this object.
    auto *timer = new QTimer(this);
    timer->setInterval(interval);
    // The lambda is copied, once for the timer and once for the first emission. The shared pointer
    // makes both copies count in the same place; a plain int would be counted separately in each.
    const auto sendOne = [this, timer, message, emission, count, sent = std::make_shared<int>(0)] {
        m_out << emitSignal(message, emission) << Qt::endl;
        // With a count of 3 and 500 ms the signal goes out at about 0, 500 and 1000 ms; the third
        // raises the counter to 3, falls through and ends the repeat.
        if (++*sent < count)
            return;
        timer->stop();
        timer->deleteLater();
        m_out << QStringLiteral("repeated %1").arg(count) << Qt::endl;
    };
    connect(timer, &QTimer::timeout, this, sendOne);
    // The first right after this command's answer, the rest the interval
    // apart.
    QTimer::singleShot(0, timer, [timer, sendOne, count] {
        sendOne();
        // With a count of 1 sendOne has already stopped the timer and marked it for deletion, and
        // starting it again could send a second signal.
        if (count > 1)
            timer->start();
    });
    return QStringLiteral("repeating %1 every %2 ms").arg(count).arg(interval);
}

// Expects the line already split at spaces, so a text argument can't contain any. "quit" is
// handled by the reader of standard input and would get the usage error here.
QString HostServices::runCommand(const QStringList &words)
{
    if (words.size() == 1 && words.at(0) == QLatin1String("help"))
        return help();
    if (!words.isEmpty() && words.at(0) == QLatin1String("repeat"))
        return repeat(words);
    if (!words.isEmpty() && words.at(0) == QLatin1String("answer"))
        return setAnswer(words);
    if (!words.isEmpty() && words.at(0) == QLatin1String("cardwrite"))
        return m_cardWrite.setAnswer(words);
    if (words.size() < 3 || words.at(0) != QLatin1String("emit"))
        return QStringLiteral("error usage: emit <service> <signal> [arguments] (help lists the signals)"
                              " or answer <service> <method> ok|error or cardwrite <integer> [<milliseconds>]|never"
                              " or repeat <count> <milliseconds> emit ...");
    QString error;
    const QDBusMessage message = signalMessage(words, &error);
    return error.isEmpty() ? emitSignal(message, words) : error;
}

// The error must be empty on entry, because a text in it is taken as a failure of playedService.
// On failure the message returned is empty and must not be sent.
QDBusMessage HostServices::signalMessage(const QStringList &words, QString *error) const
{
    const HostService *service = playedService(words.value(1), error);
    if (!error->isEmpty())
        return {};
    const HostMember *signal = service ? member(service->signals_, words.value(2)) : nullptr;
    if (!signal) {
        *error = QStringLiteral("error no signal %1 of %2").arg(words.value(2), words.value(1));
        return {};
    }
    const QByteArray signature(signal->signature);
    const QStringList texts = words.mid(3);
    // Compares the number of words with the number of letters, so a signal added to the table with
    // an array type would need a different check here.
    if (texts.size() != signature.size()) {
        *error = QStringLiteral("error %1 takes \"%2\"").arg(words.at(2), QLatin1String(signature));
        return {};
    }
    QDBusMessage message =
        QDBusMessage::createSignal(QStringLiteral("/"), QLatin1String(service->interface), QLatin1String(signal->name));
    for (int i = 0; i < texts.size(); ++i) {
        const QVariant argument = argumentFromText(signature.at(i), texts.at(i));
        // For a signal with a list of names the word must match one exactly, capitals included:
        // "emit svc.frontpanel softKeyClicked home" is refused, and the error lists the names.
        if (!argument.isValid() || (!signal->names.isEmpty() && !signal->names.contains(texts.at(i)))) {
            *error = signal->names.isEmpty()
                         ? QStringLiteral("error bad argument %1").arg(texts.at(i))
                         : QStringLiteral("error bad argument %1 (%2)").arg(texts.at(i), described(*signal));
            return {};
        }
        message << argument;
    }
    return message;
}

// Success means that the message was queued for the bus, not that anyone received it. The answer
// repeats the command without its "emit".
QString HostServices::emitSignal(const QDBusMessage &message, const QStringList &words)
{
    if (!m_connection.send(message))
        return QStringLiteral("error not sent: %1").arg(m_connection.lastError().message());
    return QStringLiteral("emitted %1").arg(words.mid(1).join(QLatin1Char(' ')));
}
