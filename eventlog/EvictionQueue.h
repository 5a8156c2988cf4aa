#pragma once

#include "eventlog/EventData.h"
#include "eventlog/SqliteStatement.h"

#include <QString>

#include <iterator>
#include <vector>

namespace EventLog {

// The numbers a full log evicts next, in eviction order, read ahead in one
// query so that each event of a burst evicts its row by number instead of
// searching the key for it. The order is the log's: the numbers above the
// newest live one (from before a wrap) first, then the lowest. What it
// holds stays true while every row added is a new number just after the
// newest one and the numbers it holds are all that go; its owner forgets it
// on any other change to the table's numbers, and a number found gone is
// searched for again.
class EvictionQueue final
{
public:
    // How many numbers one query reads ahead: a read of the link brings at
    // most this many events.
    static constexpr int ReadAhead = 256;

    EvictionQueue() = default;
    // orderQuery selects the numbers in eviction order, given as its '?'
    // placeholders the newest number, a count, the newest number again, the
    // count again and the count once more.
    EvictionQueue(sqlite3 *db, const QString &table, const QString &orderQuery)
        : m_order(db, orderQuery)
        , m_delete(db, QStringLiteral("DELETE FROM %1 WHERE seqNo = ?").arg(table))
    {
    }

    // Binds the eviction order's placeholders, in the statement given or in
    // one that holds the order inside it: the numbers after 'newest' come
    // first, 'count' of them at most.
    static void bindOrder(SqliteStatement &statement, qint64 newest, qint64 count)
    {
        const qint64 values[] = {newest, count, newest, count, count};
        for (int i = 0; i < int(std::size(values)); ++i)
            statement.bind(i, values[i]);
    }

    bool isPrepared() const { return m_order.isPrepared() && m_delete.isPrepared(); }
    QString errorText() const { return m_delete.errorText(); }

    // Deletes the oldest row when 'newest' is the newest live number: the
    // rows that went (0 when the table is empty), -1 when the delete failed.
    int evictOldest(SeqNum_t newest)
    {
        if (m_known && newest == m_newest && m_next < m_numbers.size()) {
            // None went: the number was gone already, and is searched for.
            const int gone = deleteNext();
            if (gone != 0)
                return gone;
        }
        if (!readAhead(newest))
            return -1;
        return m_numbers.empty() ? 0 : deleteNext();
    }

    // A row was added under seqNo, or a row replaced (added 0), with the
    // newest live number 'newest' after it.
    void noteStored(SeqNum_t seqNo, int added, SeqNum_t newest)
    {
        if (m_known && added == 1 && seqNo == newest && seqNo == SeqNum_t(m_newest + 1))
            m_newest = newest;
        else
            forget();
    }

    void forget() { m_known = false; }

private:
    int deleteNext()
    {
        m_delete.bind(0, m_numbers[m_next++]);
        if (!m_delete.run()) {
            forget();
            return -1;
        }
        return m_delete.changes();
    }

    bool readAhead(SeqNum_t newest)
    {
        bindOrder(m_order, newest, ReadAhead);
        m_numbers.clear();
        m_next = 0;
        m_known = m_order.run([this](qint64 seqNo) { m_numbers.push_back(SeqNum_t(seqNo)); });
        m_newest = newest;
        return m_known;
    }

    SqliteStatement m_order;
    SqliteStatement m_delete;
    std::vector<SeqNum_t> m_numbers;
    size_t m_next = 0;
    SeqNum_t m_newest = 0;
    bool m_known = false;
};

} // namespace EventLog
