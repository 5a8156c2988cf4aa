#pragma once

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"

#include <QByteArrayList>
#include <QSignalSpy>
#include <QStringList>
#include <QVector>

// What a SyncClient sent on the LkSpeak channel, in order.
inline QByteArrayList lkSpeakSent(const QSignalSpy &spy)
{
    QByteArrayList sent;
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.at(0).value<quint8>() == SyncClient::LkSpeakChannel)
            sent << arguments.at(1).toByteArray();
    }
    return sent;
}

// The LkSpeak payload of a sent packet, after the header of either layout.
inline QByteArray lkSpeakPayload(const QByteArray &packet)
{
    const bool layout1 = packet.size() > 4 && quint8(packet.at(4)) == 0xe4;
    return packet.mid(layout1 ? 16 : 14);
}

// The LkSpeak payloads sent, each as spaced hex ("64 05 00 ff").
inline QByteArrayList lkSpeakPayloadsHex(const QSignalSpy &spy)
{
    QByteArrayList sent;
    for (const QByteArray &packet : lkSpeakSent(spy))
        sent << lkSpeakPayload(packet).toHex(' ');
    return sent;
}

// An LkSpeak packet as its function code (from the header of either layout)
// and its payload: "183: 01 01".
inline QString lkSpeakCommand(const QByteArray &packet)
{
    const bool layout1 = packet.size() > 4 && quint8(packet.at(4)) == 0xe4;
    const int functionByte = layout1 ? 7 : 6;
    if (packet.size() <= functionByte)
        return QStringLiteral("short packet");
    return QStringLiteral("%1: %2")
        .arg(quint8(packet.at(functionByte)))
        .arg(QString::fromLatin1(lkSpeakPayload(packet).toHex(' ')));
}

// Whether the packet asks for an acknowledgement: the top bit of its second
// service byte, the header's last but one.
inline bool asksAcknowledgement(const QByteArray &packet)
{
    const bool layout1 = packet.size() > 4 && quint8(packet.at(4)) == 0xe4;
    const int serviceByte = layout1 ? 13 : 12;
    return packet.size() > serviceByte && (quint8(packet.at(serviceByte)) & 0x80) != 0;
}

// Every LkSpeak packet the engine sends from now on, the protocol client's
// and its point-manager service's, as commands in the order sent.
class SentCommands final : public QObject
{
public:
    SentCommands()
    {
        const auto record = [this](quint8 channel, const QByteArray &packet) {
            if (channel != SyncClient::LkSpeakChannel)
                return;
            m_packets << packet;
            m_commands << lkSpeakCommand(packet);
        };
        SyncClient *client = SyncClient::instance();
        connect(client, &SyncClient::SendPacket, this, record);
        connect(client->getPointManagerServices(), &sc_LkPointManagerServices::SendPacket, this, record);
    }

    const QStringList &commands() const { return m_commands; }
    const QByteArrayList &packets() const { return m_packets; }

private:
    QStringList m_commands;
    QByteArrayList m_packets;
};

// A disable or enable request as sent: its function and direction and its
// first point list's panel and entry count.
struct SentDisablement
{
    int function;
    int direction;
    int panel;
    int entries;
};

inline QVector<SentDisablement> disablementsSent(const QSignalSpy &spy)
{
    QVector<SentDisablement> sent;
    for (const QByteArray &packet : lkSpeakSent(spy)) {
        const QByteArray payload = lkSpeakPayload(packet);
        if (payload.size() >= 8 && quint8(payload.at(0)) == 0x64 && payload.at(1) == 4)
            sent.append(SentDisablement{payload.at(2), payload.at(3), quint8(payload.at(6)), quint8(payload.at(7))});
    }
    return sent;
}

// Each list's panel and number of points, in the order sent: "2:1 5:2".
inline QString pointsByPanel(const QVector<SentDisablement> &sent)
{
    QStringList lists;
    for (const SentDisablement &list : sent)
        lists << QStringLiteral("%1:%2").arg(list.panel).arg(list.entries);
    return lists.join(QLatin1Char(' '));
}
