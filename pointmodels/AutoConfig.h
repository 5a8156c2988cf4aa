#pragma once

#include "link/SyncPacket.h"

#include <QObject>
#include <QSharedPointer>
#include <QStandardItemModel>

class SC_LkSpeakBasePacket;
class SC_LoopInterrogationRecordPkt;
class SC_Timer;

// Drives one loop auto-configuration with the controller: starts the scan,
// keeps it alive every TickIntervalMs, reads the three result lists back
// one record at a time once the controller reports the scan ended, and on
// the engineer's word has the controller apply them or abandons the run.
// Every command after the start answers the controller's packet received
// last, so before the first one nothing can be sent.
//
// A read-back record must be the one asked for: a repeated or skipped
// record, one for a list that does not exist, or one too short to read,
// ends the run, so a panel that misnumbers its records can neither loop the
// read-back nor slip a row into the wrong list, nor leave it waiting.
class AutoConfig final : public QObject
{
    Q_OBJECT

public:
    enum State : int { Idle = 0, StartSent = 1, Scanning = 2, Results = 3, CommitSent = 4, Closing = 5 };
    enum List : int { KnownIssues = 0, Unconfigured = 1, Configured = 2, ListCount = 3 };
    static constexpr int TickIntervalMs = 30000;
    // Records still in flight when a run ends are dropped quietly for this
    // long; later ones are reported as errors.
    static constexpr int LateRecordWindowMs = 250;

    explicit AutoConfig(QObject *parent = nullptr);
    ~AutoConfig() override;

    // Starts a run in any state; the lists of the run before are cleared.
    void startScan(quint8 panel, quint8 loop, quint8 zone, bool merge);
    // Has the controller apply the results, unless that is under way.
    void commit();
    // Abandons the run (the controller is told when it has spoken yet).
    void reset();
    // The scan has been read back and found something.
    bool hasResults() const;
    bool isIdle() const { return m_state == Idle; }
    int state() const { return m_state; }
    quint8 panel() const { return m_panel; }
    QStandardItemModel *results(int list);

signals:
    void error();
    // Rows of the known issues, the unconfigured and the configured devices.
    void summary(quint16 knownIssues, quint16 unconfigured, quint16 configured);
    // The controller applied the results; true when the panel must restart.
    void commitResult(bool restart);

public slots:
    void processAutoconfigurationPacket(SyncPacket &packet);
    void processLoopInterrogationResultsRecord(SyncPacket &packet);
    void sendTick();

private:
    void storeRecord(const SC_LoopInterrogationRecordPkt &record);
    void readNextList(int list);
    void requestRecord(int list, quint16 record);
    void sendCommand(quint8 command, bool acknowledge);
    void emitSummary();
    // The run is over for now: no more ticks, and late records are dropped
    // for a while.
    void endRun(State next);
    void fail();

    quint16 m_transactionId = 0;
    quint8 m_panel = 0;
    QSharedPointer<SC_LkSpeakBasePacket> m_lastPacket;
    int m_state = Idle;
    int m_requestedList = -1;
    quint16 m_requestedRecord = 0;
    SC_Timer *m_tickTimer;
    SC_Timer *m_lateRecordWindow;
    QStandardItemModel m_results[ListCount];
};
