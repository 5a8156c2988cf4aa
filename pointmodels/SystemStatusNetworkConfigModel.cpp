/*
 * Turns the stored network configuration into one row per node. updateModel() clears the list and
 * picks a filler by type; each filler finds its nodes and their names and hands them to
 * appendNode(). Panel nodes come from the panel list, Ethernet nodes from flag texts in which a
 * character's position is the node's number.
 */
#include "pointmodels/SystemStatusNetworkConfigModel.h"

#include "core/BucketMaster.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/NetworkNodes.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "pointmodels/model.h"

SystemStatusNetworkConfigModel::SystemStatusNetworkConfigModel(QObject *parent)
    : CountModel(parent)
{
}

void SystemStatusNetworkConfigModel::appendNode(const SimplePointInfo &node, const QString &text)
{
    auto *row = new SystemStatusPointsModelItem(nullptr, node);
    // The text is set before the row goes in, so views meet the row already named.
    row->setData(text, Qt::DisplayRole);
    appendRow(row);
}

void SystemStatusNetworkConfigModel::fillPanelNetworkNodes()
{
    const PanelsFromLkNetConfiguration *network = PanelsFromLkNetConfiguration::instance();
    const QList<quint8> panels = network->panelList();
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    const quint8 local = model::instance()->localPanel();
    for (const quint8 panel : panels) {
        // Panels in state 0 are left out of the list.
        if (network->panelState(panel) == 0)
            continue;
        QString text = PanelConfiguration::instance()->panelName(panel, language);
        if (text.isEmpty())
            text = NetworkNodes::unnamedNodeText(true, panel);
        // Each node hangs under the local panel, with its own number as the point: with local
        // panel 1, panel 7 gets panel 1 and point 7.
        appendNode(
            {local, NetworkNodes::ChannelKind, NetworkNodes::ChannelNumber, NetworkNodes::PanelNetworkAddress, panel},
            text);
    }
}

void SystemStatusNetworkConfigModel::fillEthernetNodes()
{
    const BucketMaster *store = BucketMaster::instance();
    const QString suffix = QString::number(NetworkNodes::EthernetKeySuffix);
    const QStringList keys =
        store->GetBucketKeyList(NetworkNodes::CommunicationNodesBucket, QStringLiteral("*|%1").arg(suffix));
    for (const QString &key : keys) {
        // The search finds the pattern anywhere in a key: only "<node>|5".
        const QStringList fields = key.split(QLatin1Char('|'));
        bool isNumber = false;
        const uint node = fields.value(0).toUInt(&isNumber);
        // "12|5" passes as node 12; "12|5|3" has a field too many and "300|5" does not fit a byte.
        // The size is tested before at(1) is read.
        if (fields.size() != 2 || fields.at(1) != suffix || !isNumber || node > 255)
            continue;
        const QString flags = store->getValue(NetworkNodes::CommunicationNodesBucket, key);
        // Stops at 256 characters because the position becomes a byte, and 256 would wrap to 0.
        for (int position = 0; position < flags.size() && position < 256; ++position) {
            // Any character but '0' marks a node: "0110" gives nodes 1 and 2.
            if (flags.at(position) == QLatin1Char('0'))
                continue;
            QString text = model::instance()->regionName(quint8(node), NetworkNodes::EthernetKeySuffix, position, true);
            if (text.isEmpty())
                text = NetworkNodes::unnamedNodeText(false, position);
            appendNode({quint8(node), NetworkNodes::ChannelKind, NetworkNodes::ChannelNumber,
                        NetworkNodes::EthernetAddress, quint8(position)},
                       text);
        }
    }
}

void SystemStatusNetworkConfigModel::updateModel(int networkType)
{
    clearModel();
    switch (networkType) {
    case PanelNetwork:
        fillPanelNetworkNodes();
        break;
    case Ethernet:
        fillEthernetNodes();
        break;
    case NBus:
        // Breaks instead of returning, so the N-bus still reports a count of 0, which an unknown
        // type does not.
        break;
    default:
        return;
    }
    emitCount(rowCount());
}
