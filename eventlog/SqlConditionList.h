/*
 * Collects conditions in call order and lets a range-based for read them through begin and end.
 * Nothing is checked on adding: a value that is not a number is accepted here and refused when the
 * query is written.
 */
#pragma once

#include "eventlog/SqlCondition.h"

#include <QList>

// The conditions of a query, all joined with AND, in the order added.
class SqlConditionList final
{
public:
    void add(const QString &column, int op, const QString &value) { add(SqlCondition(column, op, value)); }
    void add(const QString &column, int op, int value) { add(SqlCondition(column, op, value)); }
    void add(const SqlCondition &condition) { m_conditions.append(condition); }

    bool isEmpty() const { return m_conditions.isEmpty(); }
    QList<SqlCondition>::const_iterator begin() const { return m_conditions.cbegin(); }
    QList<SqlCondition>::const_iterator end() const { return m_conditions.cend(); }

private:
    QList<SqlCondition> m_conditions;
};
