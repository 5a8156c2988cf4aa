#pragma once

#include <QHash>
#include <QSet>
#include <QVector>
#include <QtGlobal>

// The communication counters the emulated network keeps: per panel-network
// node, and per front-panel bus node (0 to 15) of each panel. Each request
// moves a node's counters on, a reset starts them from zero again, and a
// node marked silent answers nothing.
class NetworkCounters final
{
public:
    static constexpr int BusNodes = 16;

    // The node's network counters after one more request, in the order of
    // the reply's counter block (widths 1, 1, 5, 4, 4, 4, 5, 4, 4, 4, 5, 5,
    // 4, 4, 2, 2, 2 bytes).
    QByteArray nextNetworkCounters(quint8 node);
    void resetNetwork(quint8 node);
    bool isNodeSilent(quint8 node) const { return m_silentNodes.contains(node); }
    void setNodeSilent(quint8 node, bool silent);

    // Twelve bus counters of a panel's bus node after one more request;
    // a reset request zeroes them and answers the zeros.
    QVector<quint32> nextBusCounters(quint8 panel, quint8 node, bool reset);
    bool isBusNodeSilent(quint8 node) const { return m_silentBusNodes.contains(node); }
    void setBusNodeSilent(quint8 node, bool silent);

private:
    QHash<quint8, quint32> m_networkRequests;
    QHash<quint16, quint32> m_busRequests;
    QSet<quint8> m_silentNodes;
    QSet<quint8> m_silentBusNodes;
};
