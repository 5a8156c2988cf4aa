#pragma once

#include "LinkFrameStream.h"
#include "LkSpeakCodec.h"

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

// The engine's end of the link for a test of the controller emulator alone:
// it takes the emulator's connection and keeps every LkSpeak packet sent to
// it.
class RecordingEngineEnd final : public QObject
{
public:
    static constexpr quint8 LkSpeakChannel = 1;

    RecordingEngineEnd()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket.data(), &QIODevice::readyRead, this, [this] {
                m_stream.append(m_socket->readAll());
                while (const std::optional<LinkFrame> frame = m_stream.takeFrame()) {
                    if (frame->channel != LkSpeakChannel)
                        continue;
                    if (const std::optional<LkMessage> message = LkSpeakCodec::decode(frame->body))
                        m_received << *message;
                }
            });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    bool isConnected() const { return m_socket != nullptr; }
    int count() const { return m_received.size(); }
    // Payloads of the function's packets from the index on, in the order
    // received.
    QList<QByteArray> payloads(int function, int from = 0) const
    {
        QList<QByteArray> found;
        for (const LkMessage &message : messages(function, from))
            found << message.payload;
        return found;
    }
    // The same packets whole, headers with them, for a test that answers
    // them.
    QList<LkMessage> messages(int function, int from = 0) const
    {
        QList<LkMessage> found;
        for (int i = from; i < m_received.size(); ++i) {
            if (int(m_received.at(i).header.function) == function)
                found << m_received.at(i);
        }
        return found;
    }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    LinkFrameStream m_stream;
    QList<LkMessage> m_received;
};
