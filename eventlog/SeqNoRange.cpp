/*
 * Writes a number range as SQL text, wrapped or not.
 */
#include "eventlog/SeqNoRange.h"

namespace EventLog {

QString SeqNoRange::lowerCondition() const
{
    return QStringLiteral("seqNo %1 %2").arg(lowerIncluded ? QStringLiteral(">=") : QStringLiteral(">")).arg(lower);
}

QString SeqNoRange::upperCondition() const
{
    return QStringLiteral("seqNo <= %1").arg(upper);
}

QString SeqNoRange::condition() const
{
    // When wrapped, no number meets both bounds: from 65530 to 3, 2 meets only the upper.
    return QStringLiteral("( %1 %2 %3 )")
        .arg(lowerCondition(), isWrapped() ? QStringLiteral("OR") : QStringLiteral("AND"), upperCondition());
}

QString SeqNoRange::distanceFromLower() const
{
    // Adding 65536 keeps the remainder from going negative: with lower 65530, number 2 gives 8.
    return QStringLiteral("((seqNo - %1 + 65536) % 65536)").arg(lower);
}

} // namespace EventLog
