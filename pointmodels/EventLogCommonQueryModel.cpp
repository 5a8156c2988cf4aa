/*
 * Feeds a table with outstanding events from the event log, chosen by category and node. The SQL
 * is built first and run later: prepareQueries() must have run before queryCount() or runQuery()
 * has anything to work with, and the constructor does not call it. Count and rows are built from
 * the same settings, so they describe the same selection.
 */
#include "pointmodels/EventLogCommonQueryModel.h"

#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"

namespace {

// A query on the event-log database, opening it first when nothing has yet.
QSqlQuery eventLogQuery()
{
    // Must come first: a default QSqlQuery binds to the default connection at the moment it is
    // constructed.
    EL_EventLogDBbase::instance();
    return QSqlQuery();
}

} // namespace

EventLogCommonQueryModel::EventLogCommonQueryModel(int categoryFiltered, int categorySelector, quint8 node,
                                                   QObject *parent)
    : EventLogQueryModel(parent, {})
    , m_countQuery(eventLogQuery())
    , m_categoryFiltered(categoryFiltered)
    , m_node(node)
    , m_categorySelector(categorySelector)
{
}

void EventLogCommonQueryModel::prepareQueries()
{
    // Category 0 stands for no category filter.
    const bool allCategories = m_categoryFiltered == 0;
    QString countSql;
    EventLogQueries::outstandingEventsSql(allCategories, true, &countSql, m_categorySelector, m_node);
    m_countQuery.prepare(countSql);
    m_countWhere = EventLogQueries::outstandingEventsWhere(allCategories, m_categorySelector, m_node);
    m_rowQuerySql.clear();
    EventLogQueries::outstandingEventsSql(allCategories, false, &m_rowQuerySql, m_categorySelector, m_node);
}

void EventLogCommonQueryModel::setCategorySelector(int selector)
{
    m_categorySelector = selector;
    // The selector is baked into the SQL texts, so they are rebuilt at once; the rows shown change
    // only at the next runQuery().
    prepareQueries();
}

unsigned EventLogCommonQueryModel::queryCount()
{
    // A count that fails to run is taken as 0, leaving just the lapped fires in the total.
    const unsigned logged = m_countQuery.exec() && m_countQuery.next() ? m_countQuery.value(0).toUInt() : 0u;
    // Releases the result but keeps the statement prepared for the next count.
    m_countQuery.finish();
    return logged + EventLogQueries::countLappedFires(m_countWhere);
}

void EventLogCommonQueryModel::runQuery()
{
    QSqlQuery rows;
    // On failure the model is emptied, so rows from an earlier selection do not linger.
    if (rows.exec(m_rowQuerySql))
        setQueryFetchingAll(rows);
    else
        clear();
}
