#pragma once

#include "core/TCTypes.h"
#include "pointmodels/CountModel.h"

#include <QList>

class SC_Timer;

// The bus communication counters of the sixteen bus nodes of each panel
// (type 0), or the flash block counts of each panel (type 2), asked one at
// a time: the next request goes out when an answer arrives or the last one
// has gone unanswered for 500 ms. A row per answer.
class AdvancedStatsModel final : public CountModel
{
    Q_OBJECT

public:
    enum Type : int { BusStatistics = 0, FlashStatistics = 2 };
    enum Role : int {
        PanelRole = 33,
        TypeRole = 186,
        NodeRole = 187,
        FirstBusCounterRole = 188,
        TotalBlocksRole = 200,
        BadBlocksRole = 201,
    };
    static constexpr int NoResponseMs = 500;
    static constexpr int NodesPerPanel = 16;
    static constexpr quint8 AllPanels = 255;

    AdvancedStatsModel(TC::panel_t panel, int type, QObject *parent = nullptr);

    int type() const { return m_type; }
    const QList<quint8> &panels() const { return m_panels; }
    bool isResetting() const { return m_reset; }

    // Starts a run over every panel from the first; the rows go.
    void refresh();
    // Has the panel print the bus counters of every node of every panel.
    void printCommsStats();

    QHash<int, QByteArray> roleNames() const override;

signals:
    void countUpdated();
    void refreshComplete();

public slots:
    void addRbusStats(TC::panel_t panel, TC::channelAddressNumerical_t node, quint32 duration, quint32 txPolls,
                      quint32 txPackets, quint32 txFails, quint32 rxPolls, quint32 rxPackets, quint32 rxChecksumFails,
                      quint32 rxInvalidReplies, quint32 rxTimeouts, quint32 rxLineErrors, quint32 abortedReceives,
                      quint32 abortedTransmissions);
    void addFlashStats(TC::panel_t panel, quint32 totalBlocks, quint32 badBlocks);
    void requestResetStats();
    bool getRefreshComplete() const { return m_complete; }
    void noResponseTimeout();

private:
    void sendNextBusRequest(bool reset);
    void sendNextFlashRequest();
    void sendNextRequest();
    void endRun();
    // The row of an awaited answer, which stops the wait.
    QStandardItem *answerRow(TC::panel_t panel);
    void appendStatistics(QStandardItem *row);

    QList<quint8> m_panels;
    int m_type;
    bool m_reset = false;
    bool m_complete = false;
    quint8 m_panelIndex = 0;
    quint8 m_node = 0;
    SC_Timer *m_noResponseTimer;
};
