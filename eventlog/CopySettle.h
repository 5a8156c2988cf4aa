#pragma once

#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/LogWindow.h"
#include "eventlog/SeqNoSet.h"
#include "eventlog/SqlTransaction.h"
#include "eventlog/SqliteStatement.h"

#include <QSet>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace EventLog {

// Stores a complete copy of the controller's log in the spare tables, a
// slice at a time, while the screens go on reading the log's
// tables and the live events go on into them: the copy of a log of many
// standing fires holds no live fire for long. Its log table holds the
// copy's newest event under each number the copy keeps, those before the
// reset the window starts at restored, as that reset ended them; its fires
// table holds the window's fires the copy brought, in their order, each
// from its own event. Once all is stored, the tables take what the live
// events since the copy was asked for did, and the log's names: the log's
// tables become the spare ones.
class CopySettle final
{
public:
    struct Copied
    {
        // The fires older than the events, then the events, oldest first.
        std::deque<EventData> earlierFires;
        std::deque<EventData> events;
        // The window's fires the copy brought, oldest first, and the reset
        // the window starts at.
        QVector<WindowEvent> fires;
        std::optional<WindowEvent> start;
        // The points of the live events since the copy was asked for: a
        // restoral of the copy restores none of its events of those.
        QSet<quint32> livePoints;
    };
    using Identify = std::function<WindowEvent(const EventData &)>;
    // What the live events since the copy was asked for did to the log: they
    // are newer than anything it brings, and its tables take them.
    struct Since
    {
        QSet<SeqNum_t> liveNumbers;
        QSet<quint32> livePoints;
        std::vector<quint32> restoredPoints;
        std::vector<EventData> accepted;
        bool reset = false;
    };

    // The spare tables (EventLogTable::Tables) are empty; a copy whose
    // statements could not be prepared fails at its first step.
    CopySettle(sqlite3 *db, SqlTransaction::Statements &transactions, Copied copied, Identify identify);
    CopySettle(const CopySettle &) = delete;
    CopySettle &operator=(const CopySettle &) = delete;

    enum class Progress { More, Stored, Failed };
    // Stores a slice of the copy, in a transaction of its own; the slice
    // ends early, once it has stored a few rows, when 'givesWay' says so.
    Progress step(const std::function<bool()> &givesWay = {});

    // Once stored, in one transaction the caller holds: a live reset since
    // restores every event, a live restoral those of its point, the user's
    // acceptance the event accepted, and the live events' rows are the
    // log's ('held' whether the log holds one's row still). The fires the
    // settled window lists after the copy's are live ones, whose rows the
    // window's table holds (or, for one taken as sent again, the log);
    // when a live reset since ended the copy's, every one. Then the tables
    // take the log's names.
    bool takeLiveSince(const Since &since, const std::function<bool(SeqNum_t)> &held);
    bool takeFiresSince(const LogWindow::LiveSince &lacked);
    bool takePlace();
    // The numbers the log table holds rows under, and the copy's newest.
    const SeqNoSet &rows() const { return m_rows; }
    // The window's fires the copy brought, stored before the live ones.
    int copiedFireCount() const { return m_copiedFireCount; }
    std::optional<SeqNum_t> newest() const;

    // Stores the event under 'key': 'take' takes the log's row of the same
    // event (moves it, or reads it where it stays), which stays as the user
    // accepted it, marked restored by 'restore' when the event is; without
    // one, 'insert' stores the event.
    static bool store(SqliteStatement &take, SqliteStatement &insert, SqliteStatement &restore, const EventData &event,
                      qint64 key);

private:
    // Rows a slice stores at the most, and before it may give way; reading
    // or passing over an event costs a slice a twentieth of a row.
    static constexpr int EventsPerRow = 20;
    static constexpr int SliceCost = 1000 * EventsPerRow;
    static constexpr int LeastCost = 32 * EventsPerRow;

    struct Slice
    {
        const std::function<bool()> &givesWay;
        int spent = 0;

        bool goesOn() const;
    };

    enum class Phase { Read, StoreEvents, StoreFires, Done };

    const EventData &eventAt(size_t index) const;
    size_t eventCount() const { return m_copied.earlierFires.size() + m_copied.events.size(); }
    bool read(Slice &slice);
    bool storeEvents(Slice &slice);
    bool storeFires(Slice &slice);

    bool exec(const QString &statement, const std::vector<qint64> &values = {});

    sqlite3 *m_db;
    SqlTransaction::Statements &m_transactions;
    EventLogTable::Tables m_tables;
    Copied m_copied;
    Identify m_identify;
    Phase m_phase = Phase::Read;
    int m_copiedFireCount = 0;
    bool m_made = false;
    size_t m_next = 0;
    // Read newest first: the points restored later in the copy, the last
    // place of each number, and where the window's reset lies.
    QSet<quint32> m_restoredLater;
    std::vector<size_t> m_lastPlace;
    std::optional<size_t> m_startPlace;
    std::unordered_map<WindowEvent, const EventData *, WindowEvent::Hash> m_fireData;
    SqliteStatement m_takeEvent;
    SqliteStatement m_insertEvent;
    SqliteStatement m_restoreEvent;
    SqliteStatement m_takeFire;
    SqliteStatement m_insertFire;
    SqliteStatement m_restoreFire;
    SeqNoSet m_rows;
};

} // namespace EventLog
