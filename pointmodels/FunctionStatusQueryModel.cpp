#include "pointmodels/FunctionStatusQueryModel.h"

#include "eventlog/EventLogQueries.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/SqlTransaction.h"
#include "eventlog/SqliteStatement.h"
#include "pointmodels/EventLogFacade.h"
#include "pointmodels/PointFunctionCfgFilter.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Keys bound to one insert; SQLite takes up to 32,766 values a statement.
constexpr int KeysPerInsert = 500;

QString pointTable()
{
    return QLatin1String(EventLogQueries::PointTable);
}

// The number of the last fill of the point table, kept beside it on its
// connection, and the keys it wrote in the order the walk met them. A table
// that still holds that number holds those keys: a new log's connection, or
// a fill rolled back, does not. A walk that meets the same points in the
// same order wants the same keys, so a refresh that changes nothing needs
// no sort.
constexpr char FillTable[] = "TempStatTableFill";

struct PointTableFill
{
    qint64 number = 0;
    QVector<quint32> keys;
};

PointTableFill &lastFill()
{
    static PointTableFill fill;
    return fill;
}

bool holdsKeys(const QSqlDatabase &db, const QVector<quint32> &keys)
{
    const PointTableFill &fill = lastFill();
    if (fill.number == 0 || fill.keys != keys)
        return false;
    QSqlQuery check(db);
    return check.exec(QStringLiteral("SELECT fill FROM %1").arg(QLatin1String(FillTable))) && check.next()
           && check.value(0).toLongLong() == fill.number;
}

} // namespace

FunctionStatusQueryModel::FunctionStatusQueryModel(int functionFlags, int mode, QObject *parent)
    : EventLogQueryModel(parent, {})
    , m_functionFlags(functionFlags)
    , m_mode(mode)
{
    QSqlQuery create;
    if (!create.exec(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (packedKey INTEGER PRIMARY KEY)").arg(pointTable()))
        || !create.exec(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (fill INTEGER)").arg(QLatin1String(FillTable))))
        qWarning() << "FunctionStatusQueryModel::FunctionStatusQueryModel"
                   << "no point table:" << create.lastError().text();
}

void FunctionStatusQueryModel::refresh()
{
    clear();
    if (m_mode != FillingMode)
        return;
    // Faults of an earlier point set must never show as this set's.
    if (!fillPointTable())
        return;
    selectPointEvents(true);
}

// One transaction for the delete and the inserts: a network's worth of keys
// goes in at once, and a failure part-way leaves the table as it was. A
// table that holds the keys already is left alone. The keys go in
// ascending, each at the end of the table's tree, many to a statement and
// through SQLite itself: the driver's batch binds every value by name and
// runs a statement per key, which costs several times the writes.
bool FunctionStatusQueryModel::fillPointTable()
{
    QVector<quint32> keys;
    {
        EventLogFacade facade(&keys, TC::cAllPanels);
        facade.setFilter(
            QSharedPointer<SimplePointFilter>(new PointFunctionCfgFilter(m_functionFlags, true, 0, false)));
        facade.run();
    }
    QSqlDatabase db = QSqlDatabase::database();
    if (holdsKeys(db, keys))
        return true;
    QVector<quint32> ascending = keys;
    std::sort(ascending.begin(), ascending.end());
    PointTableFill &fill = lastFill();
    const qint64 number = fill.number + 1;
    fill.number = 0;
    SqlTransaction transaction(db, "FunctionStatusQueryModel::fillPointTable");
    sqlite3 *handle = SqliteStatement::handleOf(db);
    SqliteStatement empty(handle, QStringLiteral("DELETE FROM %1 ;").arg(pointTable()));
    if (!empty.run()) {
        qWarning() << "FunctionStatusQueryModel::fillPointTable"
                   << "could not empty the point table:" << empty.errorText();
        return false;
    }
    SqliteStatement insert;
    int placeholders = 0;
    for (int first = 0; first < ascending.size(); first += KeysPerInsert) {
        const int count = qMin(KeysPerInsert, ascending.size() - first);
        if (count != placeholders) {
            insert = SqliteStatement(handle, QStringLiteral("INSERT INTO %1 (packedKey) VALUES (?)%2")
                                                 .arg(pointTable(), QStringLiteral(",(?)").repeated(count - 1)));
            placeholders = count;
        }
        for (int i = 0; i < count; ++i)
            insert.bind(i, ascending.at(first + i));
        if (!insert.run()) {
            qWarning() << "FunctionStatusQueryModel::fillPointTable"
                       << "could not fill the point table:" << insert.errorText();
            return false;
        }
    }
    SqliteStatement forget(handle, QStringLiteral("DELETE FROM %1").arg(QLatin1String(FillTable)));
    SqliteStatement note(handle, QStringLiteral("INSERT INTO %1 (fill) VALUES (?)").arg(QLatin1String(FillTable)));
    note.bind(0, number);
    // Without its number the table is only filled again next time.
    const bool noted = forget.run() && note.run();
    if (!noted)
        qWarning() << "FunctionStatusQueryModel::fillPointTable"
                   << "could not number the fill:" << note.errorText();
    if (transaction.isBegun() && !transaction.commit())
        return false;
    if (noted)
        fill = {number, keys};
    return true;
}

void FunctionStatusQueryModel::selectPointEvents(bool faultsOnly)
{
    const QString statement =
        QStringLiteral("SELECT *  FROM %1 WHERE EXISTS (SELECT NULL FROM %2 WHERE %1.packedKey=%2.packedKey)  %3  "
                       "AND restoredEventStatus = 0 ORDER BY timeAndDate DESC, seqNo DESC")
            .arg(QLatin1String(EventLogTable::name), pointTable(),
                 faultsOnly ? QStringLiteral(" AND (eventCat & 15) = 4") : QString());
    QSqlQuery query;
    if (!query.exec(statement)) {
        qWarning() << "FunctionStatusQueryModel::selectPointEvents"
                   << "query failed:" << query.lastError().text();
        return;
    }
    setQueryFetchingAll(query);
}
