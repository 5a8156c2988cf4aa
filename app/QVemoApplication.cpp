#include "app/QVemoApplication.h"

#include "core/EnginePort.h"
#include "session/TouchGuard.h"

#include <QEvent>
#include <QRegularExpression>

QVemoApplication::QVemoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    EnginePort::set(portFromArguments(arguments()));
}

quint16 QVemoApplication::port()
{
    return EnginePort::value();
}

quint16 QVemoApplication::portFromArguments(const QStringList &arguments)
{
    static const QRegularExpression pattern(QStringLiteral("--port=([0-9]{1,5})"));
    quint16 port = DefaultPort;
    for (int i = 1; i < arguments.size(); ++i) {
        const QRegularExpressionMatch match = pattern.match(arguments.at(i));
        if (match.hasMatch())
            port = quint16(match.captured(1).toUInt());
    }
    return port;
}

bool QVemoApplication::notify(QObject *receiver, QEvent *event)
{
    // A press reaches the native window first and is then sent on to the
    // widget under it; only the widget delivery counts, so one press is
    // reported once.
    if (receiver->isWidgetType()) {
        if (event->type() == QEvent::MouseButtonPress)
            emit windowsMousePress();
        else if (event->type() == QEvent::MouseButtonRelease)
            emit windowsMouseRelease();
    }
    // A touch acts only while the page it began on is on top, or on what
    // its own press brought over it.
    return TouchGuard::instance()->deliver(receiver, event,
                                           [this, receiver, event] { return QApplication::notify(receiver, event); });
}
