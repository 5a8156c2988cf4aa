#pragma once

#include <QSqlQuery>
#include <QVariant>
#include <QVector>

// Sequence numbers as the end-to-end tests of the event log compare them.
namespace LoggedSeqNos {

inline QVector<int> range(int first, int last)
{
    QVector<int> values;
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

// Those the event log stores, in order.
inline QVector<int> stored()
{
    QVector<int> values;
    QSqlQuery query(QStringLiteral("SELECT seqNo FROM EventLog ORDER BY seqNo"));
    while (query.next())
        values << query.value(0).toInt();
    return values;
}

} // namespace LoggedSeqNos
