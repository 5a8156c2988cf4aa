#pragma once

#include "core/SC_Singleton.h"
#include "eventlog/CopySettle.h"
#include "eventlog/EventData.h"
#include "eventlog/FireZoneMarks.h"
#include "eventlog/LogWindow.h"
#include "eventlog/SeqNoSet.h"
#include "eventlog/SqlTransaction.h"
#include "eventlog/SqliteStatement.h"
#include "eventlog/StoredNumbers.h"

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The engine's store of panel events: the table EventLog of an SQLite
// database held in memory on the default connection, which readers query on
// their own; the window's fires are the rows of the table
// EventLogTable::windowFiresName. It keeps 10000 rows besides the fires
// since the last fire reset, which it never drops.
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

    // Stores one event; false when it could not be. Live events (pushed by
    // the controller as they happen) move the window, mark restorals and
    // emit the category signals. Fetched ones belong to the copy that runs,
    // stored when it is complete; outside a copy one is stored alone and
    // moves nothing. A live event may be Held (see above), but a fire waits
    // for nothing: the read's first fire or fire restoral is committed with
    // the held events before it, a fire reset after them. The screens draw
    // what follows a fire in its read once the read is over (endRead(),
    // which Held promises), so a flood of fires does not pay for a commit
    // each; they hear then too of events placed from behind newer ones.
    //
    // A live event's acknowledgement runs once it is committed, ahead of
    // what tells the screens of it, never for an event not stored; a repeat
    // is acknowledged as a stored event.
    using Acknowledge = std::function<void()>;
    bool insertData(const EventLog::EventData *event, bool live, Commit commit = Commit::AtOnce,
                    Acknowledge acknowledge = {});
    // Commits the held events and runs, in order, what waits for them. False,
    // with a warning, when the commit was refused: none of them is stored.
    bool commitHeld();
    // The read is over: the held events are committed, the screens told what
    // waited for its end, and the next read's first fire committed at once.
    bool endRead();
    bool holdsEvents() const { return m_held != nullptr; }
    // Runs the action once the events held now are committed (true) or
    // refused (false); at once, with true, when none are held. An object the
    // action uses must outlive the held events.
    void afterCommit(std::function<void(bool committed)> action);
    // Runs one statement in a transaction of its own, its '?' placeholders
    // bound to the values in order; one that changes rows trims the table.
    bool execStatement(const QString &statement, const QVariantList &values = {});
    // Gives the event of the event's panel, channel, number and code the
    // event's acceptStatus, in the log and among the window's fires, and
    // tells which once it is stored (outstandingEventAccepted).
    bool markAccepted(const EventLog::EventData &event);
    bool clearTable(const QString &tableName);
    // A historic copy brings the controller's log as it stood when the copy
    // was asked for, oldest first, in the controller's order: each event is
    // newer than those before it, whatever the numbers. What it brings is
    // held until it is complete (the controller said it sent all it had);
    // then it replaces the table, but for the live events stored since it
    // was asked for, which are newer, and it settles the window. A cut copy
    // is dropped: the next complete one brings it all again.
    //
    // A complete copy is stored in tables of its own a slice at a time, one
    // slice at once and the others each in a turn of the event loop, so
    // that the copy of a log of many standing fires holds no live fire; the
    // log then takes those tables in place of its own and the window is
    // settled, in a slice of their own that copies none of the copy's fires.
    // The screens hear of it (historicCopyEnded()) in the slice after, behind
    // any live event that came meanwhile, and what the copy held is let go
    // in the one after that. A copy stored in one slice settles, and is
    // told, at once. A new complete copy, or a clear of the log, gives up
    // one still being stored; one that begins does not.
    void beginHistoricCopy();
    void endHistoricCopy(bool complete = true);
    bool isStoringCopy() const { return m_storing.has_value(); }
    // A slice of a copy being stored ends early while this says so (the
    // link has a fire on its way, or a read waiting): live events go first.
    void giveWayWhen(std::function<bool()> busy) { m_busy = std::move(busy); }

    EventLog::SeqNum_t fireResetSeqNo() const { return m_fireResetSeqNo; }
    EventLog::SeqNum_t currResetOrOldestSeqNo() const { return m_window.oldest(); }
    EventLog::SeqNum_t latestCurrSeqNo() const { return m_window.latest(); }
    // The fires the fire screens list, oldest first: those after the last
    // fire reset. Until a complete copy of the controller's log has told
    // where its last reset lies, only live events are listed.
    QVector<EventLog::WindowEvent> windowFires() const { return m_window.fires(); }
    // "( seqNo IN (...) )": the rows of the window's events, for a query
    // that lists other events of the window than its fires.
    QString windowEventsCondition() const;
    // A fire stands while the window holds one or the controller's fire
    // status, told on this connection since the window's reset, says so.
    bool isFireStanding() const { return m_window.isFireStanding(); }
    void noteControllerFireStatus(bool fire);
    // The controller can no longer hear: what it told on this connection
    // is no longer so, and it never sends its events again.
    void connectionEnded();
    const EventLog::FireZoneMarks::Mark &firstFireZone() const { return m_window.fireZones().firstFireZone(); }
    const EventLog::FireZoneMarks::Mark &secondFireZone() const { return m_window.fireZones().secondFireZone(); }
    const EventLog::FireZoneMarks::Mark &lastNewFireZone() const { return m_window.fireZones().lastNewFireZone(); }

public slots:
    // The log lives in memory only: there is nothing to persist. Kept for the
    // link's periodic persistence, which calls it with the other stores.
    void kickOffPersist() { }

protected:
    bool event(QEvent *event) override;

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
    // Every event of the accepted one's panel, channel, channel address,
    // number and code has been accepted: the number alone may name another
    // event a lap back.
    void outstandingEventAccepted(const EventLog::EventData *accepted);
    void outstandingEventSettled(const EventLog::EventData *event);
    void newEventLogRegistered(const EventLog::EventData *event);
    void staleDBInLog();
    void resyncHistoricLog();
    // A historic copy has ended: what it stored is all there is to read.
    void historicCopyEnded();
    // Only a copy of the controller's log, asked for at once, can place
    // what the controller sent.
    void historicCopyWanted();
    // A commit's acknowledgements have been run, and the screens are told
    // next: a link that gathers its packets into one write sends them now,
    // so the controller hears that a fire is stored without waiting for the
    // fire's redraw.
    void acknowledgementsHandedOver();
    void fireStandingChanged(bool standing);
    // A new fire, or an end to fires by the status or a copy: a list read
    // before it is no longer so.
    void windowFiresChanged();

private:
    friend class SC_Singleton<EL_EventLogDBbase>;

    enum class ResetKind { None, Accepted, Refused };

    // The held events' transaction and what waits for its commit. Held
    // events are no fire resets, and move the window only once committed,
    // so the tables and their numbers are all they change before. A full
    // log makes room for them all at once, before the commit.
    struct HeldEvents
    {
        explicit HeldEvents(SqlTransaction::Statements &statements)
            : transaction(statements, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::holdEvents")
        {
        }

        SqlTransaction transaction;
        int events = 0;
        // The newest number: the eviction counts back from it.
        std::optional<EventLog::SeqNum_t> lastSeqNo;
        // Events sent from behind stored with them: without a live one, the
        // eviction counts back from the window's newest.
        int fromBehind = 0;
        std::vector<Acknowledge> acknowledgements;
        std::vector<std::function<void(bool committed)>> actions;
        // The held events in order: the window takes them at the commit,
        // and forgets them should it be refused.
        std::vector<EventLog::WindowEvent> live;
    };

    // What a copy has brought so far: its newest MaxEvents events besides
    // its fires, oldest first (the table keeps no more), and the fires since
    // this panel's last reset older than them, which stand.
    struct HeldCopy
    {
        std::deque<EventLog::EventData> earlierFires;
        std::deque<EventLog::EventData> events;
        int firesInEvents = 0;
        EventLog::CopySettle::Since since;
    };

    // A complete copy being stored in tables of its own.
    struct StoringCopy
    {
        std::unique_ptr<EventLog::CopySettle> copy;
        EventLog::CopySettle::Since since;
        bool stored = false;
    };

    // A copy that took the log's place and settled the window, which the
    // screens are still to read.
    struct SettledCopy
    {
        bool windowSettled = false;
        bool firesChanged = false;
    };

    EL_EventLogDBbase();

    bool open();
    void removeLeftoverFile();
    void selfTest();

    bool isFireResetOfThisPanel(const EventLog::EventData &event) const;
    bool touchesFireIndications(const EventLog::EventData &event) const;
    EventLog::WindowEvent windowEventOf(const EventLog::EventData &event) const;
    bool holdEvents();
    // Runs now, or once the held events are committed when 'held'.
    template <typename Action> void announce(bool held, Action action);
    // Acknowledges now, or with the held events' commit while events are
    // held: an event sent again may be one of them.
    void acknowledgeStored(Acknowledge acknowledge);
    bool holdFetched(const EventLog::EventData &event);
    ResetKind resetKindOf(const EventLog::EventData &event);
    bool markRestored(const EventLog::EventData &event, ResetKind kind);
    // Notes a live event's doing for the copy that runs and the one stored.
    template <typename Note> void noteSinceCopyAsked(Note note);
    // Stores the next slice of a complete copy, and puts its tables in
    // place of the log's once it is all stored; another turn of the event
    // loop, when work is left, does the next.
    void storeCopySlice(bool atOnce);
    void postSlice();
    void giveUpStoringCopy();
    void emptySpareSlice();
    // The log's tables give way to the copy's, which take the live events
    // since it was asked for; false, with the log's as they were, when not.
    bool takeCopysTables(const StoringCopy &storing);
    bool storeFetchedAlone(const EventLog::EventData &event);
    // An event sent from behind newer ones: with the read's held events when
    // held, else alone; the window holds it for its place once stored.
    bool storeFromBehind(const EventLog::EventData &event, const EventLog::WindowEvent &seen, Commit commit);
    // The number the eviction counts back from outside a read: the window's
    // newest, or none (-1) before the window opens.
    qint64 newestForTrim() const;
    // Deletes the rows of these numbers, a run of consecutive ones at once.
    bool deleteRows(const std::vector<EventLog::SeqNum_t> &seqNos);
    bool deleteRun(int first, int last);
    void applyLiveEvent(const EventLog::EventData &event, ResetKind kind);
    // Runs a statement that gives the fire the next position (?1; ?7 up to
    // ?2 the rows a settle moves, ?3 to ?6 the fire); 'found' its row or not.
    bool placeFire(SqliteStatement &statement, const EventLog::WindowEvent &fire, qint64 from, qint64 settled,
                   bool &found);
    // The fire joins the window's fires from its row of the log.
    bool keepFire(const EventLog::WindowEvent &fire);
    // A live fire joins the window's fires, a reset ends them.
    bool storeWindowFiresOf(const EventLog::WindowEvent &seen);
    bool settleWindowFires(int unchanged);
    void forgetDeniedFires(qint64 heldFiresEnd);
    // The rows of the window's fires among positions [from, to) go: those
    // of one panel's alone when a node is given.
    bool forgetFires(qint64 from, qint64 to, std::optional<qint64> node = std::nullopt);
    static qint64 thisPanel();
    // Reads again which numbers the table and the window's fires hold,
    // after a refused write or a statement that deletes at will.
    void recount();
    void tellFireStanding();
    // The window settled, by a copy or events placed from behind: its
    // bounds, then what the screens read again.
    void noteWindowSettled(const EventLog::LogWindow::Changes &changes);
    void tellWindowRefreshed();
    void tellCopySettled(const SettledCopy &settled);
    // The events before a settled window's reset were ended by it.
    void restoreBeforeWindow();
    void emitWindowChanges(const EventLog::LogWindow::Changes &changes);
    void emitCategorySignals(const EventLog::EventData &event);
    void emitCategoryRefresh();
    bool trim(qint64 newest);
    void finalizeStatements();
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values);

    QSqlDatabase m_db;
    // The statements every event runs, prepared once on the connection's
    // handle.
    SqliteStatement m_replace;
    SqliteStatement m_restore;
    SqliteStatement m_restoreAll;
    SqliteStatement m_restoreRow;
    SqliteStatement m_deleteRun;
    SqliteStatement m_keepFire;
    SqliteStatement m_moveFire;
    SqliteStatement m_forgetFires;
    SqliteStatement m_forgetFiresOfNode;
    SqliteStatement m_restoreFires;
    SqliteStatement m_accept;
    SqliteStatement m_acceptFires;
    SqliteStatement m_readRowNumbers;
    SqliteStatement m_readKeptNumbers;
    SqliteStatement m_takeSame;
    SqliteStatement m_emptySpareLog;
    SqliteStatement m_emptySpareFires;
    SqlTransaction::Statements m_transactions;
    bool m_insertPrepared = false;
    // Kept as the table changes, so that neither an insert nor the trim
    // searches the table.
    EventLog::StoredNumbers m_numbers;
    qint64 m_nextFirePosition = 0;
    bool m_fireStandingTold = false;
    bool m_fireCommittedThisRead = false;
    EventLog::SeqNum_t m_fireResetSeqNo = 0;
    // Once a reset has been accepted, every later one must find the log
    // complete, even after a refused one.
    bool m_resetAccepted = false;
    std::optional<HeldCopy> m_copy;
    std::optional<StoringCopy> m_storing;
    // A copy stored and taken goes in a slice of its own: letting go of
    // what it held of a log of many fires takes a while.
    std::unique_ptr<EventLog::CopySettle> m_spentCopy;
    std::optional<SettledCopy> m_settledCopy;
    // The spare tables are emptied before a copy is stored in them.
    bool m_spareHoldsRows = false;
    std::function<bool()> m_busy;
    bool m_slicePosted = false;
    EventLog::LogWindow m_window;
    std::unique_ptr<HeldEvents> m_held;
};
