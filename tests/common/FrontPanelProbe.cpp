/*
 * Turns front-panel state into values a test can compare: each query makes one blocking call on
 * the session bus, to the service whose name ends in the engine's port. A failed call yields an
 * empty string for LEDs but false for the buzzer, so a silent buzzer and an unanswered call look
 * alike.
 */
#include "FrontPanelProbe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace {

QDBusMessage frontPanelCall(quint16 port, const QString &method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("svc.frontpanel.p%1").arg(port), QStringLiteral("/"), QStringLiteral("vemo.frontpanel"), method);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

// A list of LED states as 0 and 1, or empty while the engine does not answer.
QString ledStates(quint16 port, const QString &method)
{
    qDBusRegisterMetaType<QList<bool>>();
    const QDBusMessage reply = frontPanelCall(port, method);
    // A time-out or bus error also arrives as a message, so its type is checked before its
    // arguments are read.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return QString();
    QString text;
    // States true, false, true become "101".
    for (bool lit : qdbus_cast<QList<bool>>(reply.arguments().at(0)))
        text += lit ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

namespace FrontPanelProbe {

QString leds(quint16 port)
{
    return ledStates(port, QStringLiteral("getLeds"));
}

QString zonalLeds(quint16 port)
{
    return ledStates(port, QStringLiteral("getZonalLeds"));
}

bool buzzer(quint16 port)
{
    const QDBusMessage reply = frontPanelCall(port, QStringLiteral("getBuzzer"));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

} // namespace FrontPanelProbe
