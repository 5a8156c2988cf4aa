/*
 * Assembles a SELECT statement from the query's fields in the order SQL requires: columns, table,
 * WHERE, GROUP BY, ORDER BY, LIMIT. toSql checks the values of all conditions before it writes
 * anything, and the clauses bring their own spaces, so two may stand in a row.
 */
#include "eventlog/SqlSelectQuery.h"

#include <QDebug>

namespace {

// An item without a known direction is left out, not written as a bare
// comma that the database would refuse.
QVector<QString> orderItems(const QVector<SqlOrderItem> &items)
{
    QVector<QString> texts;
    for (const SqlOrderItem &item : items) {
        if (item.direction == SqlOrder::Asc)
            texts << item.column + QLatin1String(" ASC");
        else if (item.direction == SqlOrder::Desc)
            texts << item.column + QLatin1String(" DESC");
    }
    return texts;
}

// "a,b,c ".
QString commaList(const QVector<QString> &items)
{
    return QStringList(items.cbegin(), items.cend()).join(QLatin1Char(',')) + QLatin1Char(' ');
}

} // namespace

bool SqlSelectQuery::hasOnlyNumberValues() const
{
    for (const SqlCondition &condition : conditions) {
        if (!condition.hasOnlyNumberValues())
            return false;
    }
    return true;
}

QString SqlSelectQuery::whereClause() const
{
    // An empty clause on its own would mean every row, so toSql makes the same number check itself
    // and returns no statement rather than one without its filter.
    if (conditions.isEmpty() || !hasOnlyNumberValues())
        return {};
    QString where;
    // Each group is followed by " AND ", and the chop removes the last five characters, leaving
    // "(a = 1) AND (b = 2)".
    for (const SqlCondition &condition : conditions)
        where += QLatin1Char('(') + condition.comparisons() + QLatin1String(") AND ");
    where.chop(5);
    return QLatin1String(" WHERE ") + where + QLatin1Char(' ');
}

QString SqlSelectQuery::toSql() const
{
    if (!hasOnlyNumberValues()) {
        qWarning() << "SqlSelectQuery::toSql rejected: a condition's value is not a number";
        return {};
    }
    QString text = QStringLiteral("SELECT ");
    text += columns.isEmpty() ? QStringLiteral("*") : commaList(columns);
    text += QLatin1String(" FROM ") + table + QLatin1Char(' ');
    text += whereClause();
    if (!groupBy.isEmpty())
        text += QLatin1String(" GROUP BY ") + commaList(groupBy);
    const QVector<QString> order = orderItems(orderBy);
    // Tested after the filtering, so items that all lack a known direction leave no bare ORDER BY
    // behind.
    if (!order.isEmpty())
        text += QLatin1String(" ORDER BY ") + commaList(order);
    if (hasLimit) {
        text += QLatin1String(" LIMIT ") + QString::number(limit) + QLatin1String(" OFFSET ")
                + (offset < 0 ? QStringLiteral("-1") : QString::number(offset));
    }
    return text;
}
