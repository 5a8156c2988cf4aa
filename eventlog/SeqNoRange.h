#pragma once

#include "eventlog/EventData.h"

#include <QString>

namespace EventLog {

// A run of sequence numbers, up to and including the upper bound, from the
// lower one (included or not). It has wrapped when it runs past 65535 back
// to 0. Its SQL forms name the column seqNo.
struct SeqNoRange
{
    SeqNum_t lower = 0;
    SeqNum_t upper = 0;
    bool lowerIncluded = true;

    bool isWrapped() const { return lower > upper; }
    bool contains(SeqNum_t seqNo) const
    {
        const SeqNum_t past = seqNo - lower;
        return (lowerIncluded || past > 0) && past <= SeqNum_t(upper - lower);
    }
    // "seqNo > 5" or "seqNo >= 5".
    QString lowerCondition() const;
    // "seqNo <= 9".
    QString upperCondition() const;
    // Both bounds, bracketed: "( seqNo > 65530 OR seqNo <= 3 )". Joined to
    // other conditions by AND, a wrapped range still limits them all.
    QString condition() const;
    // How far an event lies past the lower bound, counted through the wrap:
    // the order of the range, oldest first, for ORDER BY.
    QString distanceFromLower() const;
};

} // namespace EventLog
