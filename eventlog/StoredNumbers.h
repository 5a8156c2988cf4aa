#pragma once

#include "eventlog/SeqNoSet.h"

#include <optional>

namespace EventLog {

// The numbers the event log's table holds rows under, and the numbers of the
// window's fires and of those waiting for their place, whose rows the trim
// keeps: it counts the others as they change, so that a full log learns how
// many rows are too many without counting for every event.
class StoredNumbers final
{
public:
    bool hasRow(SeqNum_t seqNo) const { return m_rows.contains(seqNo); }
    // The rows that are not the window's fires'.
    int otherRows() const { return m_otherRows; }

    void addRow(SeqNum_t seqNo)
    {
        if (m_rows.contains(seqNo))
            return;
        m_rows.insert(seqNo);
        m_otherRows += m_fires.contains(seqNo) ? 0 : 1;
        m_oldestKept.reset();
        // A row where the last walk started (the newest, as a live event
        // comes) leaves the numbers after it as they were.
        if (m_walked && seqNo == m_walked->from)
            ++m_walked->from;
        else if (m_walked && isWithin(seqNo, m_walked->from, m_walked->found))
            m_walked.reset();
    }
    void removeRow(SeqNum_t seqNo)
    {
        if (!m_rows.contains(seqNo))
            return;
        m_rows.erase(seqNo);
        m_otherRows -= m_fires.contains(seqNo) ? 0 : 1;
        m_oldestKept.reset();
    }
    void keepFire(SeqNum_t seqNo)
    {
        if (m_fires.contains(seqNo))
            return;
        m_fires.insert(seqNo);
        m_otherRows -= m_rows.contains(seqNo) ? 1 : 0;
        m_oldestKept.reset();
    }
    void forgetFires() { setFires(SeqNoSet()); }
    void setRows(const SeqNoSet &rows)
    {
        m_rows = rows;
        m_otherRows = m_rows.size() - m_rows.countCommon(m_fires);
        m_walked.reset();
        m_oldestKept.reset();
    }
    void setFires(const SeqNoSet &fires)
    {
        m_fires = fires;
        m_otherRows = m_rows.size() - m_rows.countCommon(m_fires);
        m_walked.reset();
        m_oldestKept.reset();
    }

    // Whether a row under the number, were it added, would be among the
    // first that a trim walking from 'trimFrom' deletes to keep 'kept' other
    // rows: that many lie after it before the walk's start. A row held
    // stays, and the rows of the window's fires are kept.
    bool liesBeyondTheTrim(SeqNum_t seqNo, SeqNum_t trimFrom, int kept)
    {
        if (m_rows.contains(seqNo) || m_fires.contains(seqNo))
            return false;
        if (!m_oldestKept || m_oldestKept->trimFrom != trimFrom || m_oldestKept->kept != kept)
            m_oldestKept = OldestKept{trimFrom, kept, m_rows.countBack(trimFrom, m_fires, kept)};
        const std::optional<SeqNum_t> &oldest = m_oldestKept->seqNo;
        return oldest && SeqNum_t(seqNo - trimFrom) < SeqNum_t(*oldest - trimFrom);
    }

    // Hands 'take' the numbers of the other rows, from 'from' up through
    // 65535 and then from 0 up to it, until 'take' returns false.
    // A walk that starts within the numbers the last one passed over starts
    // where that one found its first row: in a full log whose oldest rows
    // are fires, every event would pass over them all again.
    template <typename Take> void walkOtherRowsFrom(SeqNum_t from, Take take)
    {
        const SeqNum_t start = m_walked && isWithin(from, m_walked->from, m_walked->found) ? m_walked->found : from;
        m_walked.reset();
        m_rows.walkFrom(start, m_fires, [this, from, &take](SeqNum_t seqNo) {
            if (!m_walked)
                m_walked = Walked{from, seqNo};
            return take(seqNo);
        });
    }

private:
    // Whether seqNo lies from 'first' up to, not including, 'end', through
    // the wrap.
    static bool isWithin(SeqNum_t seqNo, SeqNum_t first, SeqNum_t end)
    {
        return SeqNum_t(seqNo - first) < SeqNum_t(end - first);
    }

    // Where the last walk started and the first other row it found: the
    // numbers between hold no row but the window's fires' until a row is
    // added among them or the fires are forgotten.
    struct Walked
    {
        SeqNum_t from;
        SeqNum_t found;
    };
    // The oldest other row such a trim keeps, until the rows change: a
    // resend of the whole log asks for every event.
    struct OldestKept
    {
        SeqNum_t trimFrom;
        int kept;
        std::optional<SeqNum_t> seqNo;
    };

    SeqNoSet m_rows;
    SeqNoSet m_fires;
    int m_otherRows = 0;
    std::optional<Walked> m_walked;
    std::optional<OldestKept> m_oldestKept;
};

} // namespace EventLog
