/*
 * Turns each gesture at the simulator window into one blocking D-Bus call and its reply into a
 * typed answer. The public methods differ only in the remote method's name, the arguments and the
 * type read from the reply; call() does the sending, the timeout and the failure text. An empty
 * optional therefore means that no usable reply came, while false or 0 is an answer from the
 * window.
 */
#include "WindowHand.h"

#include <QDBusMessage>

namespace {

// A picture of the whole window takes the longest, under a sanitizer on a
// busy machine too.
constexpr int AnswerTimeoutMs = 20000;

} // namespace

// The port becomes part of the service name: 5000 gives svc.frontpanel.p5000.
WindowHand::WindowHand(quint16 port)
    : m_service(QStringLiteral("svc.frontpanel.p%1").arg(port))
    , m_bus(QDBusConnection::sessionBus())
{
}

std::optional<QVariant> WindowHand::call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(m_service, QStringLiteral("/"), QStringLiteral("tesk.simulator.hand"), method);
    message.setArguments(arguments);
    // QDBus::Block runs no event loop while it waits, so the calling thread's timers stand still,
    // for up to 20 seconds when no reply comes.
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, AnswerTimeoutMs);
    // A reply must carry exactly one value: with none, constFirst() below would have nothing to
    // return.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        // Set on failure only and kept through later successes, so it is to be read right after an
        // empty answer.
        m_failure = QStringLiteral("the engine's window (%1) does not answer: %2").arg(m_service, reply.errorMessage());
        return std::nullopt;
    }
    return reply.arguments().constFirst();
}

std::optional<bool> WindowHand::pressKey(const QString &key)
{
    const auto answer = call(QStringLiteral("pressKey"), {key});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<bool> WindowHand::touch(int x, int y)
{
    const auto answer = call(QStringLiteral("touch"), {x, y});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<int> WindowHand::touchText(const QString &text)
{
    const auto answer = call(QStringLiteral("touchText"), {text});
    return answer ? std::optional<int>(answer->toInt()) : std::nullopt;
}

std::optional<bool> WindowHand::press(int x, int y)
{
    const auto answer = call(QStringLiteral("press"), {x, y});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<int> WindowHand::pressText(const QString &text)
{
    const auto answer = call(QStringLiteral("pressText"), {text});
    return answer ? std::optional<int>(answer->toInt()) : std::nullopt;
}

std::optional<bool> WindowHand::pressKeyDown(const QString &key)
{
    const auto answer = call(QStringLiteral("pressKeyDown"), {key});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<bool> WindowHand::release()
{
    const auto answer = call(QStringLiteral("release"));
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<bool> WindowHand::fingerDown()
{
    const auto answer = call(QStringLiteral("isFingerDown"));
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<bool> WindowHand::turnKeySwitch(bool on)
{
    const auto answer = call(QStringLiteral("turnKeySwitch"), {on});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<bool> WindowHand::plugStick(bool in)
{
    const auto answer = call(QStringLiteral("plugStick"), {in});
    return answer ? std::optional<bool>(answer->toBool()) : std::nullopt;
}

std::optional<QByteArray> WindowHand::picture()
{
    // An empty byte array is still an answer here; only a failed call gives nullopt.
    const auto answer = call(QStringLiteral("picture"));
    return answer ? std::optional<QByteArray>(answer->toByteArray()) : std::nullopt;
}
