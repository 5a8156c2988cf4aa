/*
 * Looks up a node's point number in the flag string of the reporting node, and keeps that string
 * so that a run of records from the same node and channel reads it once.
 */
#include "pointmodels/ConfiguredNodeProcessorEthernet.h"

#include "core/BucketMaster.h"
#include "pointmodels/NetworkNodes.h"

bool ConfiguredNodeProcessorEthernet::isNodeConfigured(const quint8 *record)
{
    if (!record)
        return false;
    const quint8 node = record[NetworkNodes::NodeByte];
    const quint8 channel = record[NetworkNodes::ChannelKindByte];
    // An empty string is never taken as cached, so it is read again for each record.
    if (m_cachedFlags.isEmpty() || node != m_cachedNode || channel != m_cachedChannel) {
        m_cachedNode = node;
        m_cachedChannel = channel;
        m_cachedFlags =
            BucketMaster::instance()->getValue(NetworkNodes::CommunicationNodesBucket, NetworkNodes::ethernetKey(node));
    }
    // The point number is the index, counted from 0; a point past the end of the string is not
    // configured.
    const int point = record[NetworkNodes::PointByte];
    return point < m_cachedFlags.size() && m_cachedFlags.at(point) == QLatin1Char('1');
}
