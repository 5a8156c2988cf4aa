#pragma once

#include <QCoreApplication>
#include <QString>

// How network nodes are addressed like points: channel kind 15, channel
// number 1, channel address 0 on the panel network and 5 on Ethernet, the
// node's own number as the point number.
namespace NetworkNodes {

inline constexpr quint8 ChannelKind = 15;
inline constexpr quint8 ChannelNumber = 1;
inline constexpr quint8 PanelNetworkAddress = 0;
inline constexpr quint8 EthernetAddress = 5;
// The communication node configuration: per reporting node a string with
// one character per Ethernet node, '1' (or any but '0') where configured.
inline constexpr int CommunicationNodesBucket = 31;
inline constexpr int EthernetKeySuffix = 5;

// Bytes of a node record, in the order of a point.
enum RecordByte : int {
    NodeByte = 0,
    ChannelKindByte = 1,
    ChannelNumberByte = 2,
    ChannelAddressByte = 3,
    PointByte = 4
};

inline QString ethernetKey(quint8 node)
{
    return QStringLiteral("%1|%2").arg(node).arg(EthernetKeySuffix);
}

// The text of a node without a name of its own.
inline QString unnamedNodeText(bool panelNetwork, int number)
{
    return QStringLiteral("%1 %2")
        .arg(panelNetwork ? QCoreApplication::translate("QObject", "_PANEL_NODE_STATUSINFO")
                          : QCoreApplication::translate("QObject", "_LNET_NODE_STATUSINFO"))
        .arg(number);
}

} // namespace NetworkNodes
