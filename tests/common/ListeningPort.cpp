/*
 * Finds the port in log text and, while a Watch lives, keeps the last one named by this process's
 * messages. The installed handler writes it to a static atomic, and port() reads it from there.
 */
#include "ListeningPort.h"

#include <QRegularExpression>

#include <atomic>

namespace ListeningPort {

namespace {

// The link logs it from its own thread.
std::atomic<quint16> s_port{0};
QtMessageHandler s_previous = nullptr;

const QRegularExpression &listeningLine()
{
    static const QRegularExpression line(QStringLiteral("SC_Ethernet::start listening on port (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    return line;
}

void note(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message without the line gives 0 and leaves the noted port as it was.
    if (const quint16 port = fromLog(message))
        s_port = port;
    s_previous(type, context, message);
}

} // namespace

quint16 fromLog(const QString &text)
{
    quint16 port = 0;
    QRegularExpressionMatchIterator matches = listeningLine().globalMatch(text);
    // Each match overwrites the one before, so a log with two starts, on 4000 and then on 4001,
    // gives 4001.
    while (matches.hasNext())
        port = quint16(matches.next().captured(1).toUInt());
    return port;
}

Watch::Watch()
{
    // Cleared before the handler goes in, so a port noted under an earlier Watch is not returned.
    s_port = 0;
    s_previous = qInstallMessageHandler(&note);
}

Watch::~Watch()
{
    qInstallMessageHandler(s_previous);
}

quint16 Watch::port() const
{
    return s_port;
}

} // namespace ListeningPort
