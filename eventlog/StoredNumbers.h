#pragma once

#include "eventlog/SeqNoSet.h"

namespace EventLog {

// The numbers the event log's table holds rows under, and the numbers of the
// window's fires, whose rows the trim keeps: it counts the others as they
// change, so that a full log learns how many rows are too many without
// counting for every event.
class StoredNumbers final
{
public:
    bool hasRow(SeqNum_t seqNo) const { return m_rows.contains(seqNo); }
    int rowCount() const { return m_rows.size(); }
    // The rows that are not the window's fires'.
    int otherRows() const { return m_otherRows; }

    void addRow(SeqNum_t seqNo)
    {
        if (m_rows.contains(seqNo))
            return;
        m_rows.insert(seqNo);
        m_otherRows += m_fires.contains(seqNo) ? 0 : 1;
    }
    void removeRow(SeqNum_t seqNo)
    {
        if (!m_rows.contains(seqNo))
            return;
        m_rows.erase(seqNo);
        m_otherRows -= m_fires.contains(seqNo) ? 0 : 1;
    }
    void keepFire(SeqNum_t seqNo)
    {
        if (m_fires.contains(seqNo))
            return;
        m_fires.insert(seqNo);
        m_otherRows -= m_rows.contains(seqNo) ? 1 : 0;
    }
    void forgetFires()
    {
        m_fires.clear();
        m_otherRows = m_rows.size();
    }
    void setRows(const SeqNoSet &rows)
    {
        m_rows = rows;
        m_otherRows = m_rows.size() - m_rows.countCommon(m_fires);
    }
    void setFires(const SeqNoSet &fires)
    {
        m_fires = fires;
        m_otherRows = m_rows.size() - m_rows.countCommon(m_fires);
    }

    // Hands 'take' the numbers of the other rows, from 'from' up through
    // 65535 and then from 0 up to it, until 'take' returns false.
    template <typename Take> void walkOtherRowsFrom(SeqNum_t from, Take take) const
    {
        m_rows.walkFrom(from, m_fires, take);
    }

private:
    SeqNoSet m_rows;
    SeqNoSet m_fires;
    int m_otherRows = 0;
};

} // namespace EventLog
