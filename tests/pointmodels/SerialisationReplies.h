#pragma once

#include "PacketBytes.h"
#include "link/SyncClient.h"
#include "pointmodels/SerialisationModel.h"

#include <QBitArray>
#include <QByteArray>

#include <initializer_list>

// The controller's serialisation replies as it sends them, handed to the
// protocol client (they come from node 7 unless another panel is named),
// and the values the tree shows for them.
namespace SerialisationReplies {

constexpr quint8 ReplyingPanel = 7;
constexpr int SourceNodeByte = 5;

// The counts of a summary, named as the screens show them.
struct Counts
{
    quint8 configured = 0;
    quint8 requested = 0;
    quint8 updated = 0;
    quint8 withoutSerial = 0;
    quint8 correct = 0;
    quint8 incorrect = 0;
    quint8 notResponding = 0;
    quint8 initialising = 0;
    quint8 schemaErrors = 0;
    quint8 contentErrors = 0;
};

inline void receive(const QByteArray &payload, quint8 panel)
{
    QByteArray packet = lkPacket(183, payload);
    packet[SourceNodeByte] = char(panel);
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, packet});
}

inline char stateByte(int status, int progress)
{
    return char(quint8(status & 0x0F) | quint8(progress << 5));
}

inline void appendU32(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
}

inline void initiate(int status, const QBitArray &loops, quint8 panel = ReplyingPanel)
{
    QByteArray payload = hex("23 01");
    payload.append(char(status));
    appendU32(payload, 1000);
    payload.append(char(0)).append(char(loops.size()));
    QByteArray bits((loops.size() + 7) / 8, '\0');
    for (int bit = 0; bit < loops.size(); ++bit) {
        if (loops.testBit(bit))
            bits[bit / 8] = char(quint8(bits.at(bit / 8)) | 1 << (bit % 8));
    }
    receive(payload + bits, panel);
}

// The counts go on the wire in the controller's order, the devices without
// a serial number seventh.
inline void summary(quint8 loop, int status, int progress, quint32 lastInitiated, const Counts &counts,
                    quint8 panel = ReplyingPanel)
{
    QByteArray payload = hex("23 03 00 18");
    payload.append(char(loop)).append(stateByte(status, progress));
    appendU32(payload, lastInitiated);
    for (quint8 count : {counts.configured, counts.requested, counts.updated, counts.correct, counts.incorrect,
                         counts.notResponding, counts.withoutSerial, counts.initialising})
        payload.append(char(count));
    payload.append(char(counts.schemaErrors));
    appendU32(payload, 0);
    payload.append(char(counts.contentErrors));
    appendU32(payload, 0);
    receive(payload, panel);
}

struct LoopState
{
    quint8 loop;
    int status;
    int progress;
};

inline void status(std::initializer_list<LoopState> loops, quint8 panel = ReplyingPanel)
{
    QByteArray payload = hex("23 02");
    payload.append(char(loops.size()));
    for (const LoopState &loop : loops)
        payload.append(char(loop.loop)).append(stateByte(loop.status, loop.progress));
    receive(payload, panel);
}

// What the first row of the kind under the loop's row shows.
inline QString valueOf(const SerialisationModel &model, int kind, int loopRow = 0)
{
    const QModelIndex loopIndex = model.index(loopRow, 0);
    for (int group = 0; group < model.rowCount(loopIndex); ++group) {
        const QModelIndex heading = model.index(group, 0, loopIndex);
        for (int row = 0; row < model.rowCount(heading); ++row) {
            const QModelIndex index = model.index(row, 0, heading);
            if (static_cast<const SerialisationModelItem *>(model.itemFromIndex(index))->kind() == kind)
                return index.data(SerialisationModelItem::ValueRole).toString();
        }
    }
    return QStringLiteral("no row");
}

} // namespace SerialisationReplies
