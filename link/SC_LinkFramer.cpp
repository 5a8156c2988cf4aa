/*
 * Collects stream bytes in one buffer and cuts frames from it by moving a start offset. append()
 * takes pieces of any size; next() gives one result per call and is called again until it returns
 * NeedMore, which is also when used bytes are removed.
 */
#include "link/SC_LinkFramer.h"

#include <QtEndian>

#include <algorithm>

namespace {

const QByteArray &marker()
{
    static const QByteArray bytes("\xAA\x55\xAA\x55", 4);
    return bytes;
}

} // namespace

void SC_LinkFramer::append(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

void SC_LinkFramer::reset()
{
    m_buffer.clear();
    m_start = 0;
    m_waiting = false;
}

// Consumed bytes are dropped once per batch of frames, not once per frame.
void SC_LinkFramer::compact()
{
    m_buffer.remove(0, m_start);
    m_start = 0;
}

SC_LinkFramer::Result SC_LinkFramer::next(SyncPacket &frame)
{
    // While waiting, a marker is known to stand at m_start, so it is not searched for again.
    if (!m_waiting) {
        const int found = m_buffer.indexOf(marker(), m_start);
        // With fewer than three bytes left, size minus 3 would lie before m_start; the maximum
        // keeps consumed bytes out of the next search.
        if (found < 0) {
            // A marker may have begun in the last three bytes.
            m_start = std::max(m_start, int(m_buffer.size()) - (marker().size() - 1));
            compact();
            return Result::NeedMore;
        }
        if (found > m_start) {
            m_start = found;
            return Result::Garbage;
        }
    }

    const int available = m_buffer.size() - m_start;
    if (available < HeaderSize) {
        m_waiting = true;
        compact();
        return Result::NeedMore;
    }
    const char *header = m_buffer.constData() + m_start;
    const quint32 bodyLength = qFromBigEndian<quint32>(header + 5);
    if (bodyLength > MaximumBodyLength) {
        frame.channel = quint8(header[4]);
        frame.body.clear();
        m_oversizedLength = bodyLength;
        m_waiting = false;
        // Just the marker is skipped, since a real frame may begin anywhere after it.
        m_start += marker().size();
        return Result::Oversized;
    }
    // The header is complete here, so the difference is not negative and the cast holds. A body
    // length of 3 with 11 bytes buffered leaves 2, one too few.
    if (quint32(available - HeaderSize) < bodyLength) {
        m_waiting = true;
        compact();
        return Result::NeedMore;
    }
    frame.channel = quint8(header[4]);
    frame.body = m_buffer.mid(m_start + HeaderSize, int(bodyLength));
    m_start += HeaderSize + int(bodyLength);
    m_waiting = false;
    return Result::Frame;
}

QByteArray SC_LinkFramer::frame(quint8 channel, const QByteArray &body)
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + body.size());
    appendFrame(bytes, channel, body);
    return bytes;
}

void SC_LinkFramer::appendFrame(QByteArray &bytes, quint8 channel, const QByteArray &body)
{
    bytes.append(marker());
    bytes.append(char(channel));
    char length[4];
    qToBigEndian(quint32(body.size()), length);
    bytes.append(length, 4);
    bytes.append(body);
}
