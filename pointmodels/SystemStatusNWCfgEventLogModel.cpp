/*
 * Lists the network nodes with an open fault by querying the event log and dropping nodes that the
 * chosen network does not configure. selectNodeProcessor() decides which configuration is asked,
 * while the argument of refresh() decides which channel address is queried and how nodes are
 * named. The two are set separately, so callers must keep them in step: type 0 with refresh(true),
 * type 1 with refresh(false).
 */
#include "pointmodels/SystemStatusNWCfgEventLogModel.h"

#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventData.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/NetworkNodes.h"
#include "pointmodels/ViewEventLogModelItem.h"
#include "pointmodels/model.h"

#include <QSqlQuery>

namespace {

constexpr int PanelTypeRole = 175;
constexpr quint8 InformationProvided = 0x04;
constexpr quint8 NoInformationText = 255;

} // namespace

// The target is kept as a plain pointer and never deleted here, so it must stay alive for as long
// as refresh() may be called.
SystemStatusNWCfgEventLogModel::SystemStatusNWCfgEventLogModel(CountModel *target, QObject *parent)
    : QObject(parent)
    , m_target(target)
{
}

void SystemStatusNWCfgEventLogModel::selectNodeProcessor(int networkType)
{
    // Both processors are members, so the pointer stays valid for this object's life; it is null
    // until the first known type.
    if (networkType == 0)
        m_current = &m_panelNetwork;
    else if (networkType == 1)
        m_current = &m_ethernet;
}

void SystemStatusNWCfgEventLogModel::refresh(bool panelNetwork)
{
    if (!m_target)
        return;
    if (!m_current) {
        m_target->clearModel();
        m_target->emitCount(0);
        return;
    }
    // The window's own events, whatever their numbers.
    const QString statement =
        QStringLiteral("SELECT * FROM EventLog  WHERE (eventCat & 15) = %1 AND restoredEventStatus = 0 AND "
                       "activeEventStatus = 2 AND (pointCat) = %2 AND %3 AND channelAddr = %4 AND channel = %5 "
                       "ORDER BY timeAndDate DESC, seqNo DESC;")
            .arg(EventLog::CategoryFault)
            .arg(NetworkNodes::ChannelNumber)
            .arg(EL_EventLogDBbase::instance()->windowEventsCondition())
            .arg(panelNetwork ? NetworkNodes::PanelNetworkAddress : NetworkNodes::EthernetAddress)
            .arg(NetworkNodes::ChannelKind);
    QSqlQuery query;
    if (!query.exec(statement))
        return;
    // Cleared only once the statement has run, which is how a failure keeps the old rows.
    m_target->clearModel();
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    const PanelConfiguration *panels = PanelConfiguration::instance();
    while (query.next()) {
        // A NULL column reads as 0; the casts below then narrow each number to its field.
        const auto number = [&query](const char *column) { return query.value(QLatin1String(column)).toUInt(); };
        ViewEventLogModelItem::Fields fields;
        fields.node = quint8(number("node"));
        fields.timeAndDate = number("timeAndDate");
        fields.zone = quint8(number("zone"));
        fields.unused = quint16(number("logicalPointZone"));
        fields.deviceType = quint8(number("deviceType"));
        fields.channelAddr = quint8(number("channelAddr"));
        fields.pointNum = quint8(number("pointNum"));
        fields.pointCat = quint8(number("pointCat"));
        fields.channel = quint8(number("channel"));
        fields.eventCode = quint16(number("eventCode"));
        // Only this one bit matters: 0x06 has it, so infoTextID is taken from the event; 0x03
        // lacks it, so the id becomes 255.
        fields.informationProvided = (number("extDataProvided") & InformationProvided) != 0;
        fields.infoTextID = fields.informationProvided ? quint8(number("infoTextID")) : NoInformationText;
        fields.seqNo = quint16(number("seqNo"));
        fields.clientID = quint16(number("clientID"));
        fields.acceptStatus = qint32(number("acceptStatus"));
        // A bare array read by position, so the order must stay. As in the query, channel carries
        // the channel kind and pointCat the channel number.
        const quint8 record[] = {fields.node, fields.channel, fields.pointCat, fields.channelAddr, fields.pointNum};
        if (!m_current->isNodeConfigured(record))
            continue;
        auto *row = new ViewEventLogModelItem(fields);
        // pointNum is the silent node: a panel number on the panel network, or a position under
        // the reporting node on Ethernet.
        QString text = panelNetwork ? panels->panelName(fields.pointNum, language)
                                    : model::instance()->regionName(fields.node, NetworkNodes::EthernetKeySuffix,
                                                                    fields.pointNum, true);
        if (text.isEmpty())
            text = NetworkNodes::unnamedNodeText(panelNetwork, fields.pointNum);
        row->setData(text, Qt::DisplayRole);
        row->setData(panels->panelTypeName(fields.pointNum, language), PanelTypeRole);
        m_target->appendRow(row);
    }
    // Counts rows, not nodes: a node with two open fault events is listed twice, and skipped nodes
    // are left out.
    m_target->emitCount(m_target->rowCount());
}
