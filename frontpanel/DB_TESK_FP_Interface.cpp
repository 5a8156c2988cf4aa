/*
 * Turns the key names arriving from the front-panel service into signals, and the engine's
 * requests into bus calls. An incoming softKeyClicked goes to softKeyClickedSlot, which finds the
 * matching signal in m_keys and emits it. Outgoing requests pass through callAndForget and do not
 * wait, with one exception: eepromWrite blocks, because its caller needs the result. The key table
 * is filled once, in the constructor, and only read afterwards.
 */
#include "frontpanel/DB_TESK_FP_Interface.h"

#include "core/EnginePort.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>

// The port is read once, here: with port 3 the object talks to "svc.frontpanel.p3" for its whole
// life.
DB_TESK_FP_Interface::DB_TESK_FP_Interface()
    : DB_TESK_FP_Interface(QStringLiteral("svc.frontpanel.p%1").arg(EnginePort::value()))
{
}

DB_TESK_FP_Interface::DB_TESK_FP_Interface(const QString &serviceName)
    : DB_BucketDbusInterface(serviceName, QStringLiteral("/"), "vemo.frontpanel", QDBusConnection::sessionBus(),
                             nullptr)
    , m_serviceName(serviceName)
{
    // Without a bus the front panel is silent, but the engine must go on
    // showing the controller's state on its screen.
    if (!connection().isConnected()) {
        qWarning() << "DB_TESK_FP_Interface::DB_TESK_FP_Interface"
                   << " Cannot connect to session bus, front-panel keys and LEDs are unavailable";
    }
    connect(this, &DB_TESK_FP_Interface::softKeyClicked, this, &DB_TESK_FP_Interface::softKeyClickedSlot);

    // The service's names and the signal names do not line up for the two silence keys:
    // SILENCE_PANEL emits silencePressed, while SILENCE_PANEL_SOUNDERS emits silencePanelPressed.
    // Swapping them would exchange the buzzer and sounder keys for whoever is connected.
    m_keys = {
        {QStringLiteral("HOME"), &DB_TESK_FP_Interface::homePressed},
        {QStringLiteral("BACK"), &DB_TESK_FP_Interface::backPressed},
        {QStringLiteral("HELP"), &DB_TESK_FP_Interface::helpPressed},
        {QStringLiteral("SILENCE_PANEL"), &DB_TESK_FP_Interface::silencePressed},
        {QStringLiteral("SILENCE_PANEL_SOUNDERS"), &DB_TESK_FP_Interface::silencePanelPressed},
        {QStringLiteral("RESET"), &DB_TESK_FP_Interface::resetPressed},
        {QStringLiteral("SCANDINAVIAN"), &DB_TESK_FP_Interface::scandinavianPressed},
        {QStringLiteral("GENERAL"), &DB_TESK_FP_Interface::generalPressed},
        {QStringLiteral("PANEL"), &DB_TESK_FP_Interface::panelPressed},
        {QStringLiteral("SOUNDERS"), &DB_TESK_FP_Interface::soundersPressed},
        {QStringLiteral("SIGNALLING"), &DB_TESK_FP_Interface::signallingPressed},
        {QStringLiteral("PROTECTION"), &DB_TESK_FP_Interface::protectionPressed},
        {QStringLiteral("ZONES"), &DB_TESK_FP_Interface::zonesPressed},
        {QStringLiteral("SCREENSHOT"), &DB_TESK_FP_Interface::screenshotPressed},
    };

    // Sent last, when the connection and the key table are ready for any key signal that follows.
    sendPhysicalKeyStatus();
}

QString DB_TESK_FP_Interface::getServiceName() const
{
    return m_serviceName;
}

void DB_TESK_FP_Interface::softKeyClickedSlot(QString key)
{
    // A name missing from the table gives a null handler and is dropped silently, so a service
    // that knows more keys does no harm here.
    const KeyHandler handler = m_keys.value(key, nullptr);
    if (handler)
        (this->*handler)();
}

// Nobody reads these answers, so nothing waits for them.
void DB_TESK_FP_Interface::callAndForget(const QString &method, const QList<QVariant> &arguments)
{
    // The message is built by hand from this interface's own service, path and interface names, so
    // it reaches the same object as an ordinary call would.
    QDBusMessage message = QDBusMessage::createMethodCall(service(), path(), interface(), method);
    message.setArguments(arguments);
    // Queues the message and returns at once; the result of send is dropped, so the setters below
    // cannot report a failure to their callers.
    connection().send(message);
}

void DB_TESK_FP_Interface::touchScreenPressedSlot()
{
}

void DB_TESK_FP_Interface::touchScreenReleasedSlot()
{
}

void DB_TESK_FP_Interface::setLeds(const QString &leds)
{
    callAndForget(QStringLiteral("setLeds"), {leds});
}

void DB_TESK_FP_Interface::setZonalLeds(const QString &leds)
{
    callAndForget(QStringLiteral("setZonalLeds"), {leds});
}

void DB_TESK_FP_Interface::setExternalZonalLeds(const QString &leds)
{
    callAndForget(QStringLiteral("setExternalZonalLeds"), {leds});
}

void DB_TESK_FP_Interface::setBuzzer(bool on)
{
    callAndForget(QStringLiteral("setBuzzer"), {on});
}

void DB_TESK_FP_Interface::setGUIMode(uint mode)
{
    callAndForget(QStringLiteral("setGUIMode"), {mode});
}

void DB_TESK_FP_Interface::sendPhysicalKeyStatus()
{
    callAndForget(QStringLiteral("sendPhysicalKeyStatus"), {});
}

void DB_TESK_FP_Interface::setPanel(const QString &title)
{
    callAndForget(QStringLiteral("setPanel"), {title});
}

void DB_TESK_FP_Interface::clearSystemFaultLED()
{
    callAndForget(QStringLiteral("clearSystemFaultLED"), {});
}

bool DB_TESK_FP_Interface::eepromWrite(quint16 address, const QByteArray &data)
{
    // Blocks the calling thread until the answer or the bus timeout. The address is widened to
    // uint because D-Bus types are part of a method's signature, and a 16-bit value would go out
    // as a different type.
    const QDBusMessage reply = call(QDBus::Block, QStringLiteral("eepromWrite"), uint(address), data);
    // A reply without arguments counts as a failure too, since constFirst below must not be called
    // on an empty list.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning().nospace().noquote() << "DB_TESK_FP_Interface::eepromWrite"
                                       << " to address " << address << " failed: " << reply.errorMessage();
        return false;
    }
    return reply.arguments().constFirst().toBool();
}
