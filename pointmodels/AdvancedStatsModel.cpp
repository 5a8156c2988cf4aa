/*
 * Collects bus or flash statistics from one or more panels, one request at a time. refresh or
 * requestResetStats puts the cursor, m_panelIndex and m_node, at the start; after that each
 * accepted answer and each timeout calls sendNextRequest, which moves it on until the panels run
 * out and refreshComplete is emitted. Requests and replies pass through the shared SyncClient, so
 * answers meant for other models can arrive here too and are filtered by type, panel and node.
 */
#include "pointmodels/AdvancedStatsModel.h"

#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"

#include <QDebug>

namespace {

constexpr int LastBusCounterRole = 199;
constexpr quint8 CommsStatsReport = 1;

// A panel below cPanelCount gives a list of itself, and 255 gives the panels whose entry has 0 as
// its second value. A number between, such as 150, gives an empty list, with which a run completes
// without sending a request.
QList<quint8> panelsOf(TC::panel_t panel)
{
    if (panel < TC::cPanelCount)
        return {panel};
    QList<quint8> panels;
    if (panel != AdvancedStatsModel::AllPanels)
        return panels;
    for (const model::PanelEntry &entry : model::instance()->panelList()) {
        if (entry.second == 0)
            panels.append(entry.first);
    }
    return panels;
}

} // namespace

AdvancedStatsModel::AdvancedStatsModel(TC::panel_t panel, int type, QObject *parent)
    : CountModel(parent)
    , m_panels(panelsOf(panel))
    , m_type(type)
    , m_noResponseTimer(SC_Timer::create(this))
{
    m_noResponseTimer->setSingleShot(true);
    m_noResponseTimer->setInterval(NoResponseMs);
    SyncClient *client = SyncClient::instance();
    connect(client, &SyncClient::AdvancedStatsRbusCommsReply, this, &AdvancedStatsModel::addRbusStats);
    connect(client, &SyncClient::AdvancedStatsFlashInfoReply, this, &AdvancedStatsModel::addFlashStats);
    connect(m_noResponseTimer, &SC_Timer::timeout, this, &AdvancedStatsModel::noResponseTimeout);
}

QHash<int, QByteArray> AdvancedStatsModel::roleNames() const
{
    QHash<int, QByteArray> names{{PanelRole, QByteArray()}};
    if (m_type == FlashStatistics) {
        names.insert(TotalBlocksRole, QByteArray());
        names.insert(BadBlocksRole, QByteArray());
        return names;
    }
    for (int role = NodeRole; role <= LastBusCounterRole; ++role)
        names.insert(role, QByteArray());
    return names;
}

void AdvancedStatsModel::refresh()
{
    m_complete = false;
    clearModel();
    m_panelIndex = 0;
    if (m_type == BusStatistics) {
        m_node = 0;
        sendNextBusRequest(false);
    } else if (m_type == FlashStatistics) {
        sendNextFlashRequest();
    }
}

void AdvancedStatsModel::endRun()
{
    m_reset = false;
    m_complete = true;
    emit refreshComplete();
}

// m_panelIndex and m_node name the request to send next, not the one awaited: after node 15 of the
// first panel they stand at index 1, node 0. The end is noticed only on the call after the last
// request, so completion waits for that answer or its timeout. Two panels take 32 requests.
void AdvancedStatsModel::sendNextBusRequest(bool reset)
{
    while (m_panelIndex < m_panels.size() && m_node >= NodesPerPanel) {
        ++m_panelIndex;
        m_node = 0;
    }
    if (m_panelIndex >= m_panels.size()) {
        endRun();
        return;
    }
    SyncClient::instance()->sendRbusCommsStatsRequest(m_panels.at(m_panelIndex), m_node, reset);
    m_noResponseTimer->start();
    if (++m_node >= NodesPerPanel) {
        ++m_panelIndex;
        m_node = 0;
    }
}

void AdvancedStatsModel::sendNextFlashRequest()
{
    if (m_panelIndex >= m_panels.size()) {
        m_complete = true;
        emit refreshComplete();
        return;
    }
    SyncClient::instance()->sendFlashInfoRequest(m_panels.at(m_panelIndex));
    m_noResponseTimer->start();
    ++m_panelIndex;
}

void AdvancedStatsModel::sendNextRequest()
{
    if (m_type == BusStatistics)
        sendNextBusRequest(m_reset);
    else if (m_type == FlashStatistics)
        sendNextFlashRequest();
}

// Call it only after the answer has passed the filters: it stops the timer, and a foreign answer
// must not end the wait. The row belongs to the caller until appendRow hands it to the model.
QStandardItem *AdvancedStatsModel::answerRow(TC::panel_t panel)
{
    m_noResponseTimer->stop();
    auto *row = new QStandardItem;
    row->setData(panel, PanelRole);
    row->setData(m_type, TypeRole);
    return row;
}

void AdvancedStatsModel::appendStatistics(QStandardItem *row)
{
    row->setEditable(false);
    appendRow(row);
    // The row is in the model before this call, which may emit refreshComplete; listeners then
    // find the last answer included.
    sendNextRequest();
    emit countUpdated();
}

void AdvancedStatsModel::addRbusStats(TC::panel_t panel, TC::channelAddressNumerical_t node, quint32 duration,
                                      quint32 txPolls, quint32 txPackets, quint32 txFails, quint32 rxPolls,
                                      quint32 rxPackets, quint32 rxChecksumFails, quint32 rxInvalidReplies,
                                      quint32 rxTimeouts, quint32 rxLineErrors, quint32 abortedReceives,
                                      quint32 abortedTransmissions)
{
    if (m_type != BusStatistics)
        return;
    // Another screen's walk, or a garbled answer: it is no node of this run.
    if (!m_panels.contains(panel) || node >= NodesPerPanel) {
        qWarning() << "[AdvancedStatsModel::addRbusStats] an answer for panel" << panel << "node" << node
                   << "is not of this run; dropped";
        return;
    }
    QStandardItem *row = answerRow(panel);
    row->setData(node, NodeRole);
    const quint32 counters[] = {duration,   txPolls,      txPackets,       txFails,
                                rxPolls,    rxPackets,    rxChecksumFails, rxInvalidReplies,
                                rxTimeouts, rxLineErrors, abortedReceives, abortedTransmissions};
    // The array order fixes the roles: duration gets 188, txPolls 189, and so on to
    // abortedTransmissions at 199, which LastBusCounterRole has to match.
    int role = FirstBusCounterRole;
    for (const quint32 counter : counters)
        row->setData(counter, role++);
    appendStatistics(row);
}

void AdvancedStatsModel::addFlashStats(TC::panel_t panel, quint32 totalBlocks, quint32 badBlocks)
{
    if (m_type != FlashStatistics)
        return;
    if (!m_panels.contains(panel)) {
        qWarning() << "[AdvancedStatsModel::addFlashStats] an answer for panel" << panel
                   << "is not of this run; dropped";
        return;
    }
    QStandardItem *row = answerRow(panel);
    row->setData(totalBlocks, TotalBlocksRole);
    row->setData(badBlocks, BadBlocksRole);
    appendStatistics(row);
}

// An unanswered request is not repeated; the walk moves on and that node or panel gets no row.
void AdvancedStatsModel::noResponseTimeout()
{
    sendNextRequest();
}

// Refused while an answer is awaited, so it cannot cut into a running walk. m_reset stays set
// until endRun, so sendNextRequest asks for a reset at every node, not just the first.
void AdvancedStatsModel::requestResetStats()
{
    if (m_noResponseTimer->isActive() || m_type != BusStatistics)
        return;
    clearModel();
    m_reset = true;
    m_complete = false;
    m_panelIndex = 0;
    m_node = 0;
    sendNextBusRequest(true);
}

// Sends all its requests at once, 16 for each panel, without moving the cursor or starting the
// timer.
void AdvancedStatsModel::printCommsStats()
{
    if (m_type != BusStatistics)
        return;
    for (const quint8 panel : m_panels) {
        for (quint8 node = 0; node < NodesPerPanel; ++node)
            SyncClient::instance()->sendPrintReportCommsStats(panel, CommsStatsReport, node);
    }
}
