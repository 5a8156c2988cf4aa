/*
 * Makes up counter values that are predictable from the node, the counter's position and the
 * number of requests so far. Counting does not consult the silent marks, so the caller has to ask
 * for them first.
 */
#include "NetworkCounters.h"

#include <QByteArray>
#include <QVector>

#include <array>

namespace {

constexpr std::array<int, 17> CounterWidths{{1, 1, 5, 4, 4, 4, 5, 4, 4, 4, 5, 5, 4, 4, 2, 2, 2}};

// Writes the low 'width' bytes, highest first: 0x1234 in 5 bytes is 00 00 00 12 34.
void appendBigEndian(QByteArray &bytes, quint64 value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
}

} // namespace

QByteArray NetworkCounters::nextNetworkCounters(quint8 node)
{
    const quint32 requests = ++m_networkRequests[node];
    QByteArray block;
    for (size_t counter = 0; counter < CounterWidths.size(); ++counter) {
        // For node 3 on its second request the first three values are 3, 4 and 2 * (20 + 3) = 46.
        const int width = CounterWidths[counter];
        // The next active node and the flow control stay small; the rest
        // grow with every request.
        const quint64 value = counter < 2 ? quint64(node + counter) % 100 : quint64(requests) * (counter * 10 + node);
        appendBigEndian(block, width == 2 ? value & 0xFFFF : value, width);
    }
    return block;
}

void NetworkCounters::resetNetwork(quint8 node)
{
    m_networkRequests.insert(node, 0);
}

void NetworkCounters::setNodeSilent(quint8 node, bool silent)
{
    if (silent)
        m_silentNodes.insert(node);
    else
        m_silentNodes.remove(node);
}

QVector<quint32> NetworkCounters::nextBusCounters(quint8 panel, quint8 node, bool reset)
{
    // Panel 2, node 5 has key 0x0205; its third request yields 1503 to 1536.
    quint32 &requests = m_busRequests[quint16(panel << 8 | node)];
    // A reset answers the zeroed counters.
    requests = reset ? 0 : requests + 1;
    QVector<quint32> counters;
    for (quint32 counter = 1; counter <= 12; ++counter)
        counters.append(requests * (node * 100u + counter));
    return counters;
}

// Silence goes by node number alone and so covers that node on every panel.
void NetworkCounters::setBusNodeSilent(quint8 node, bool silent)
{
    if (silent)
        m_silentBusNodes.insert(node);
    else
        m_silentBusNodes.remove(node);
}
