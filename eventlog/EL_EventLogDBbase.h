#pragma once

#include "core/SC_Singleton.h"
#include "eventlog/EventData.h"
#include "eventlog/EvictionQueue.h"
#include "eventlog/FireZoneMarks.h"
#include "eventlog/HistoricCopy.h"
#include "eventlog/SeqNoRange.h"
#include "eventlog/SeqNoWindow.h"
#include "eventlog/SqlTransaction.h"
#include "eventlog/SqliteStatement.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The engine's store of panel events: the table EventLog of an SQLite
// database held in memory on the default connection. It keeps at most
// 10000 rows, marks events restored when their restoral arrives, keeps the
// window of sequence numbers the lists show and the zones in fire since the
// last fire reset, and tells the rest of the engine what kind of event
// arrived. Readers open their own queries on the default connection.
//
// Live events that come together (a read of the link) may be held: stored
// in one transaction they share, which commitHeld() commits. Each is still
// stored or refused on its own; what it changes besides the table (the
// window, the signals) and what its caller hands to afterCommit() wait for
// the commit, so nothing is told or acknowledged before it is stored. A
// refused commit stores none of them. Every write but a held insert commits
// the held events first.
class EL_EventLogDBbase final
    : public QObject
    , public SC_Singleton<EL_EventLogDBbase>
{
    Q_OBJECT

public:
    static constexpr int MaxEvents = 10000;

    // The database goes with the object: after destroyInstance() the next
    // instance() starts with an empty log.
    ~EL_EventLogDBbase() override;

    void close();
    // False when the database never opened: nothing can ever be stored.
    bool isUsable() const { return m_insertPrepared; }

    enum class Commit { AtOnce, Held };

    // Stores one event. Live events (pushed by the controller as they
    // happen) move the sequence-number window, mark restorals and emit the
    // category signals; historic ones are only stored, but one further back
    // in the controller's log than this log keeps is passed over, as stored
    // and evicted at once. False when the event could not be stored. A live
    // event may be Held (see above); one that touches the fire indications
    // is stored at once, so a fire waits for nothing: a fire or its restoral
    // is committed with the held events before it, a fire reset after them.
    bool insertData(const EventLog::EventData *event, bool live, Commit commit = Commit::AtOnce);
    // Commits the held events and runs, in order, what waits for them. False,
    // with a warning, when the commit was refused: none of them is stored.
    bool commitHeld();
    bool holdsEvents() const { return m_held != nullptr; }
    // Runs the action once the events held now are committed (true) or
    // refused (false); at once, with true, when none are held. An object the
    // action uses must outlive the held events.
    void afterCommit(std::function<void(bool committed)> action);
    // Runs one statement in a transaction of its own, the values bound to its
    // '?' placeholders in order; a statement that changes rows trims the
    // table.
    bool execStatement(const QString &statement, const QVariantList &values = {});
    bool clearTable(const QString &tableName);
    // Deletes the stored events outside the controller's log, given one of
    // its events: its number, its position in the log and the log's length.
    void pruneSeqNoRange(EventLog::SeqNum_t seqNo, int positionInLog, int totalEvents);

    // A historic copy brings the controller's log as it stood when the copy
    // was asked for, oldest first, and in the controller's order: each event
    // is newer than those before it, whatever the numbers. From a log longer
    // than the numbers, what it brings before the window's oldest or newest
    // event comes again is older than the window, whatever its number; an
    // event stored live since the copy began is newer than any the copy
    // brings under its number. A copy is complete when the controller said
    // it sent all it had.
    void beginHistoricCopy();
    void endHistoricCopy(bool complete = true);

    EventLog::SeqNum_t fireResetSeqNo() const { return m_fireResetSeqNo; }
    EventLog::SeqNum_t currResetOrOldestSeqNo() const { return m_window.oldest(); }
    EventLog::SeqNum_t latestCurrSeqNo() const { return m_window.latest(); }
    // The events the fire screens list: those after the last accepted fire
    // reset, or, when any other event opened the window (the first live one
    // after a start, a fetched one, or one after a refused reset), from that
    // event on. Until a complete copy of the controller's log has told where
    // its last reset lies, only live events are listed: a fetched fire may be
    // one that a later reset of the copy ended.
    EventLog::SeqNoRange firesWindow() const;
    // Whether the controller's log has been seen to hold more events than
    // there are numbers.
    bool isLogLongerThanNumbers() const { return m_logLongerThanNumbers; }
    const EventLog::FireZoneMarks::Mark &firstFireZone() const { return m_fireZones.firstFireZone(); }
    const EventLog::FireZoneMarks::Mark &secondFireZone() const { return m_fireZones.secondFireZone(); }
    const EventLog::FireZoneMarks::Mark &lastNewFireZone() const { return m_fireZones.lastNewFireZone(); }

public slots:
    // The log lives in memory only: there is nothing to persist. Kept for the
    // link's periodic persistence, which calls it with the other stores.
    void kickOffPersist();
    // Takes a fire reset refused for a gap in the log once the gap is filled;
    // called when a historic run has ended.
    void reviewRefusedReset();

signals:
    void updatedSeqNoByFireReset(EventLog::SeqNum_t seqNo);
    void updatedCurrResetOrOldestSeqNo(EventLog::SeqNum_t seqNo);
    void updatedlatestCurrSeqNo(EventLog::SeqNum_t seqNo);
    void updatedWarnings();
    void updatedFaults();
    void updatedFires();
    void updatedDisablements();
    void eventLogUpdated();
    void outstandingEventsUpdated();
    void clearOutstandingEventsOnReset();
    void outstandingEventSettled(quint16 seqNo);
    void outstandingEventSettled(const EventLog::EventData *event);
    void newEventLogRegistered(const EventLog::EventData *event);
    void staleDBInLog();
    void resyncHistoricLog();
    // A historic copy has ended: what it stored is all there is to read.
    void historicCopyEnded();

private:
    friend class SC_Singleton<EL_EventLogDBbase>;

    // A reset behind the latest bound is one a copy brings of the time the
    // link was down: the window starts at it, keeping the live events after.
    enum class LiveKind { Ordinary, AcceptedReset, RefusedReset, ResetBehindLatest };
    // What a live event does to the window, worked out before it is stored
    // and applied only once it is.
    struct LivePlan
    {
        LiveKind kind = LiveKind::Ordinary;
        EventLog::SeqNoWindow window;
        EventLog::SeqNoWindow::Changes changes;
        // False for a historic event the window already covers: it is only
        // stored.
        bool movesWindow = true;
        // False for a historic event older than any the log keeps.
        bool kept = true;
        // A fetched event newer than any other the table holds under its
        // number: it replaces another stored there.
        bool inCopyOrder = false;
        // The number a full log counts back from to find its oldest rows
        // (-1: none yet, the lowest go first).
        qint64 evictFrom = -1;
    };

    // The held events' transaction, what waits for its commit, and what to
    // go back to when it is refused. Held events are neither fires nor
    // resets, so the window and the row count are all they change here. A
    // full log makes room for them all at once, before the commit.
    struct HeldEvents
    {
        HeldEvents(SqlTransaction::Statements &statements, const EventLog::SeqNoWindow &window, int rows);

        SqlTransaction transaction;
        EventLog::SeqNoWindow window;
        int rows;
        int events = 0;
        // The number the eviction counts back from while the window reads
        // 0/0: the last held event's.
        EventLog::SeqNum_t lastSeqNo = 0;
        std::vector<std::function<void(bool committed)>> actions;
    };

    EL_EventLogDBbase();

    bool open();
    void removeLeftoverFile();
    void selfTest();

    bool isFireResetOfThisPanel(const EventLog::EventData &event) const;
    bool touchesFireIndications(const EventLog::EventData &event) const;
    // The held events' transaction, begun when none is open; false when it
    // cannot be.
    bool holdEvents();
    // Runs now, or once the held events are committed when 'held'.
    template <typename Action> void announce(bool held, Action action);
    LivePlan planLiveEvent(const EventLog::EventData &event);
    LivePlan planHistoricEvent(const EventLog::EventData &event, EventLog::HistoricCopy::Place place) const;
    // Learns from an event's place in the controller's log whether the log
    // is longer than the numbers.
    void noteLogLength(EventLog::SeqNum_t seqNo, int positionInLog, int totalEvents);
    void noteLogLonger(const char *evidence);
    // The window's oldest and newest stored events; none while nothing
    // opened the window.
    QVector<EventLog::HistoricCopy::Anchor> windowAnchors();
    bool isLogComplete(EventLog::SeqNum_t since, EventLog::SeqNum_t seqNo);
    bool markRestored(const EventLog::EventData &event, LiveKind kind);
    // Inserts the event's row, or replaces the row stored under its number;
    // 'added' tells which.
    bool storeRow(const EventLog::EventData &event, int *added);
    // 'written': whether the row under the event's number is now this event
    // where it was none or another.
    // 'inOrder': the event is newer than any other the table holds under its
    // number.
    bool storeHistoricRow(const EventLog::EventData &event, bool inOrder, int *added, bool *written);
    // Makes room for the held events in their transaction.
    void evictForHeld(const HeldEvents &held);
    void applyLivePlan(const LivePlan &plan, const EventLog::EventData &event);
    void applyHistoricPlan(const LivePlan &plan, const EventLog::EventData &event);
    void applyWindowPlan(const LivePlan &plan, const EventLog::EventData &event);
    void emitWindowChanges(const EventLog::SeqNoWindow::Changes &changes);
    void emitCategorySignals(const EventLog::EventData &event);
    void emitResetSignals(bool clearsIndications);
    bool noteFireZonesAfter(EventLog::SeqNum_t seqNo, int count);
    // The window's fires, whether listed yet or not.
    EventLog::SeqNoRange windowOfFires() const;
    // A fire reset that a copy brings behind the latest bound ends the fires
    // before it: the window starts at it, and once the log holds every event
    // since the bound before it, its events before it are restored and the
    // zones in fire are those of the fires after it.
    void startWindowAtReset(EventLog::SeqNum_t seqNo);
    void emitCategoryRefresh();
    // A fetched fire filled a gap of the window: the zones in fire are
    // worked out again from the fires listed, in the controller's order.
    void noteFireZonesOfWindow();
    // How the oldest row is found: read ahead for a live event, which comes
    // in bursts of consecutive numbers, or searched for each time.
    enum class Eviction { OfBurst, Searched };
    // Deletes the rows beyond MaxEvents when the table holds 'rows', the
    // oldest counted back from the newest live number (-1: none yet, the
    // lowest go first); returns how many went, -1 on failure.
    int trim(qint64 newest, int rows, Eviction eviction);
    int countRows();
    void finalizeStatements();
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values);

    QSqlDatabase m_db;
    // The statements every event runs, prepared once on the connection's
    // handle.
    SqliteStatement m_insertNew;
    SqliteStatement m_replace;
    SqliteStatement m_dropOlder;
    SqliteStatement m_dropOther;
    SqliteStatement m_restore;
    SqliteStatement m_restoreAll;
    SqliteStatement m_trim;
    // The trim of one row, as a live event into a full log makes it.
    SqliteStatement m_trimOne;
    EventLog::EvictionQueue m_evictions;
    SqlTransaction::Statements m_transactions;
    bool m_insertPrepared = false;
    // The table's rows, kept as they change, so an insert does not count
    // the table; recounted after the rare statements that delete at will.
    int m_rows = 0;
    EventLog::SeqNum_t m_fireResetSeqNo = 0;
    // Once a reset has been accepted, every later one must find the log
    // complete, even after a refused one.
    bool m_resetAccepted = false;
    // The last refused reset and the bound its check counted from.
    struct RefusedReset
    {
        bool pending = false;
        EventLog::SeqNum_t seqNo = 0;
        EventLog::SeqNum_t since = 0;
    };
    RefusedReset m_refusedReset;
    // The historic copy that runs.
    std::optional<EventLog::HistoricCopy> m_copy;
    // Whether a complete copy has told where the window starts; until then
    // only live events are listed, from the first one since the start.
    bool m_windowEstablished = false;
    std::optional<EventLog::SeqNum_t> m_firstLive;
    // A log's total and positions are taken modulo 65536: a total below one
    // seen before of the same log, a position past the total, or a number a
    // copy brings twice says the log is longer than the numbers.
    bool m_logLongerThanNumbers = false;
    quint16 m_highestTotal = 0;
    EventLog::SeqNum_t m_logStart = 0;
    EventLog::SeqNoWindow m_window;
    EventLog::FireZoneMarks m_fireZones;
    std::unique_ptr<HeldEvents> m_held;
};

// The operator between a query's lower-bound condition on seqNo and its
// upper-bound one: " OR " while the window has wrapped, else " AND ".
QString seqNoRangeOperator();
