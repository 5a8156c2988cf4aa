#pragma once

#include "pointmodels/EventLogQueryModel.h"

#include <QSqlQuery>
#include <QString>

// The outstanding events of one kind (not accepted, not restored), as a
// count, the fires a lap back with them, and as rows. Both queries are built once and rebuilt only when the
// selector changes; the rows change only when runQuery() is called.
class EventLogCommonQueryModel : public EventLogQueryModel
{
public:
    EventLogCommonQueryModel(int categoryFiltered, int categorySelector, quint8 node, QObject *parent);

    void setCategorySelector(int selector);
    unsigned queryCount();
    void runQuery();

protected:
    // Each subclass constructor calls it last.
    void prepareQueries();
    quint8 node() const { return m_node; }

private:
    QString m_rowQuerySql;
    QSqlQuery m_countQuery;
    // The count's clause, which the lapped fires are counted by too.
    QString m_countWhere;
    int m_categoryFiltered;
    quint8 m_node;
    int m_categorySelector;
};
