#pragma once

// The controller's side of a loop auto-configuration as bytes (payloads
// after the header), and the engine's requests as the spaced hex that
// lkSpeakPayloadsHex reads back. Header-only and QtCore-only.

#include "PacketBytes.h"

#include <QByteArray>

namespace AutoConfigPackets {

// A status reply: operation (0 answers a start or an apply, 1 the scan
// ended), status, result, nothing found, reference.
inline QByteArray statusReply(quint8 operation, quint8 status, quint8 result, bool nothingFound = false,
                              quint16 reference = 0x0042)
{
    QByteArray payload = hex("07 00");
    payload.append(char(operation));
    appendUInt16(payload, reference);
    payload.append(char(status)).append(char(result)).append(char(nothingFound ? 1 : 0));
    return payload + QByteArray(8, '\0');
}

inline QByteArray started()
{
    return statusReply(0, 1, 1);
}

inline QByteArray scanEnded(bool nothingFound = false)
{
    return statusReply(1, 0, 1, nothingFound);
}

// A record of the read-back (kind 0 a device, 3 an empty list) of a device
// of panel 1, loop 3 at the address, with its issue code, device type and
// zone.
inline QByteArray record(quint8 kind, quint8 list, quint16 number, quint16 end, quint8 address = 1, quint8 issue = 2,
                         quint8 deviceType = 0x80, quint8 zone = 0xfe)
{
    QByteArray payload = hex("09");
    payload.append(char(kind)).append(char(list));
    appendUInt16(payload, number);
    appendUInt16(payload, end);
    payload.append(char(issue)).append(hex("01 03"));
    payload.append(char(address)).append(char(deviceType));
    payload.append(hex("0000")).append(char(zone)).append(char(0));
    return payload;
}

// A record without device bytes: sub-code to the end of the list, seven
// bytes, as a record of a kind other than 0 comes.
inline QByteArray recordHead(quint8 kind, quint8 list)
{
    return record(kind, list, 0, 0).left(7);
}

// The end-of-list record (kind 3) of a list with nothing in it.
inline QByteArray emptyList(quint8 list)
{
    return recordHead(3, list);
}

inline QByteArray request(int list, int number)
{
    QByteArray payload = hex("08");
    payload.append(char(list));
    appendUInt16(payload, quint16(number));
    return payload.toHex(' ');
}

// A command with the low byte of the reference.
inline QByteArray command(int command, quint16 reference = 0x0042)
{
    QByteArray payload = hex("07");
    payload.append(char(command));
    appendUInt16(payload, reference & 0xFF);
    return payload.toHex(' ');
}

} // namespace AutoConfigPackets
