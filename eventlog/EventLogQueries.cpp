/*
 * Builds and runs the SQL behind the event log's lists, counts and reusable WHERE clauses.
 * Conditions are gathered in a SqlConditionList and take one of two paths: the fault filter and
 * the outstanding-events text become a single SELECT on the log's table, while the date, category
 * and outstanding lists go through listEvents, where an EventList merges the log's rows with the
 * lapped fires, newest first. Pages there are read in two steps, keys first and full rows after.
 * LappedFires::refresh() has to run before a statement names the lapped fires' table, so
 * EventList's constructor and countLappedFires call it first.
 */
#include "eventlog/EventLogQueries.h"

#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/LappedFires.h"
#include "eventlog/SqlSelectQuery.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace EventLogQueries {

namespace {

// The mask matters for restorals, whose high nibble holds the restored category: an eventCat of
// 0x4F has to compare as 15, not as 79.
const QString category = QStringLiteral("(eventCat & 15)");

SqlSelectQuery eventQuery(bool count)
{
    SqlSelectQuery select;
    select.table = QLatin1String(EventLogTable::name);
    if (count)
        select.columns << QStringLiteral("COUNT(*)");
    return select;
}

// A negative offset asks for the whole result and leaves the select without a limit.
void addPage(SqlSelectQuery &select, int offset)
{
    if (offset < 0)
        return;
    select.hasLimit = true;
    select.limit = PageRows;
    select.offset = offset;
}

// AllPanels adds no condition, so rows of every node match.
void addNode(SqlConditionList &conditions, quint8 node)
{
    if (node != AllPanels)
        conditions.add(QStringLiteral("node"), SqlOperator::Equal, int(node));
}

bool execute(QSqlQuery &query, const SqlSelectQuery &select)
{
    // Ends the previous result first, so that a caller whose select yields no text is not left
    // reading old rows.
    query.finish();
    const QString text = select.toSql();
    return !text.isEmpty() && query.exec(text);
}

// The event lists read the log's rows and the window's lapped fires
// (LappedFires), newest first: by time, and within a second by a key, each
// side read through an index in that order. A row of the log's key is its
// number, and numbers fall back from the newest through the wrap: in a
// second that holds both the numbers of the newest's lap (up to it) and the
// lap's before (above it), the smaller side's keys are shifted by a lap, so
// that the newest's lap goes first. A lapped fire goes after the log's rows
// of its second, in the window's order.
class EventList final
{
public:
    // Refreshes the lapped fires and then looks for seconds shared by two laps. An EventList
    // describes the log as it was when built, so listEvents makes a new one for each call.
    explicit EventList(const SqlConditionList &conditions)
        : m_conditions(conditions)
        , m_lapped(EventLog::LappedFires::refresh())
    {
        const EventLog::SeqNum_t newest = EL_EventLogDBbase::instance()->latestCurrSeqNo();
        // Numbers up to the newest belong to its lap and higher ones to the lap before. With
        // newest = 100, the lowest number from 0 to 100 starts this lap and the highest above 100,
        // at most 65535, ends the previous one.
        const std::optional<qint64> firstOfLap = timeOf(QStringLiteral("seqNo <= %1 ORDER BY seqNo ASC"), newest);
        const std::optional<qint64> lastOfLapBefore = timeOf(QStringLiteral("seqNo > %1 ORDER BY seqNo DESC"), newest);
        // Without a shared second the time alone separates the laps, and seqNo can serve as the
        // key unshifted. A missing time, from an empty side or a failed read, also leaves m_shared
        // unset.
        if (firstOfLap && lastOfLapBefore && *lastOfLapBefore >= *firstOfLap)
            m_shared = SharedSeconds{*firstOfLap, *lastOfLapBefore, newest};
    }

    // The rows, or their count as one row.
    QString countSql() const;
    QString rowsSql() const { return compoundSql(EventLogTable::columnNames(), firesColumns(), false); }
    // How many rows there can be, whatever the conditions.
    static QString rowsAtMostSql();
    // The keys of 'rows' rows from 'offset', counted from the newest or the
    // oldest end, then the rows of those keys in order.
    QString pageKeysSql(int offset, int rows, bool oldestFirst) const;
    static QString rowsOfKeysSql(const QVector<qint64> &keys);

private:
    // The seconds from the first of the newest's lap to the last of the lap
    // before it: with the panel's clock running forward, only there do the
    // two laps share a second.
    struct SharedSeconds
    {
        qint64 from;
        qint64 to;
        // Splits the laps: numbers up to it are of its own lap, numbers above it of the lap
        // before.
        EventLog::SeqNum_t newest;

        // The side with fewer numbers is shifted, and sorted apart.
        bool shiftsNewestLap() const { return newest < 0x8000; }
        // The test is limited to the shared seconds; outside them rows keep their plain number as
        // key. arms() compares its result with 0 and 1, which puts a row in one arm or the other
        // and never in both.
        QString shiftedSide() const
        {
            return QStringLiteral("timeAndDate BETWEEN %1 AND %2 AND seqNo %3 %4")
                .arg(from)
                .arg(to)
                .arg(QLatin1String(shiftsNewestLap() ? "<=" : ">"))
                .arg(newest);
        }
    };

    // Time of the first row that rowOrder selects; its %1 takes the newest number.
    static std::optional<qint64> timeOf(const QString &rowOrder, EventLog::SeqNum_t newest);
    static QString firesColumns();
    QString compoundSql(const QString &logColumns, const QString &fireColumns, bool oldestFirst) const;
    QStringList arms(const QString &logColumns, const QString &fireColumns) const;
    QString arm(const QString &table, const QString &columns, const SqlConditionList &extra = {}) const;

    SqlConditionList m_conditions;
    bool m_lapped = false;
    std::optional<SharedSeconds> m_shared;
};

constexpr char ListKey[] = "listKey";

// The lapped fires with their rows of the window's fires.
QString lappedFires()
{
    return QStringLiteral("%1 JOIN %2 ON %2.position = %1.position")
        .arg(QLatin1String(EventLog::LappedFires::table), QLatin1String(EventLogTable::windowFiresName));
}

std::optional<qint64> EventList::timeOf(const QString &rowOrder, EventLog::SeqNum_t newest)
{
    QSqlQuery query;
    const QString text = QStringLiteral("SELECT timeAndDate FROM %1 WHERE %2 LIMIT 1")
                             .arg(QLatin1String(EventLogTable::name), rowOrder.arg(newest));
    // A failed query and an empty side look the same to the constructor: no time.
    if (!query.exec(text) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The window's fires' columns but the time, which the lapped fires' table
// keeps in the order the lists read them.
QString EventList::firesColumns()
{
    // Column order is kept because UNION ALL matches columns by position, not by name. The other
    // names are qualified since the join has two tables, which share at least the position column.
    // The comparison below needs columnNames() to separate names with bare commas.
    QStringList columns = EventLogTable::columnNames().split(QLatin1Char(','));
    for (QString &column : columns)
        column = column == QLatin1String("timeAndDate")
                     ? QStringLiteral("fireTime")
                     : QStringLiteral("%1.%2").arg(QLatin1String(EventLogTable::windowFiresName), column);
    return columns.join(QLatin1Char(','));
}

QString EventList::arm(const QString &table, const QString &columns, const SqlConditionList &extra) const
{
    SqlSelectQuery select;
    select.table = table;
    select.columns << columns;
    // Works on a copy, so one arm's extra conditions do not reach the next. The list's own
    // conditions go into the arms over the log and over the lapped fires alike, so their column
    // names must resolve in both.
    SqlConditionList conditions = m_conditions;
    for (const SqlCondition &condition : extra)
        conditions.add(condition);
    select.setConditions(conditions);
    return select.toSql();
}

// One SELECT for each source: the log's rows, split in two when laps share a second, and the
// lapped fires if there are any to read. The first arm names the result columns, which is why the
// ORDER BY can use timeAndDate and listKey although the fires' arm supplies fireTime and k.
QStringList EventList::arms(const QString &logColumns, const QString &fireColumns) const
{
    const QString log = QLatin1String(EventLogTable::name);
    const QString key = QStringLiteral(",%1 AS ") + QLatin1String(ListKey);
    QStringList arms;
    if (!m_shared) {
        arms << arm(log, logColumns + key.arg(QStringLiteral("seqNo")));
    } else {
        SqlConditionList unshifted;
        unshifted.add(QLatin1Char('(') + m_shared->shiftedSide() + QLatin1Char(')'), SqlOperator::Equal, 0);
        arms << arm(log, logColumns + key.arg(QStringLiteral("seqNo")), unshifted);
        // Read by number: the shifted side is the smaller, and sorted.
        SqlConditionList shifted;
        shifted.add(QLatin1Char('(') + m_shared->shiftedSide() + QLatin1Char(')'), SqlOperator::Equal, 1);
        // Repeats the number bound already inside shiftedSide(): as a plain comparison on seqNo it
        // can drive a lookup by number, which the parenthesised expression compared with 1 cannot.
        shifted.add(QStringLiteral("seqNo"),
                    m_shared->shiftsNewestLap() ? SqlOperator::LessOrEqual : SqlOperator::Greater,
                    int(m_shared->newest));
        // With newest = 99, number 99 gets key 65635 and sorts above the previous lap's 65535.
        // With newest = 65000, number 65535 of the lap before gets key -1 and sorts below this
        // lap's 0. Both shifts keep the low 16 bits, from which rowsOfKeysSql recovers the number.
        const QString lap =
            m_shared->shiftsNewestLap() ? QStringLiteral("seqNo + 65536") : QStringLiteral("seqNo - 65536");
        // NOT INDEXED keeps SQLite from using a secondary index, but still lets it look rows up by
        // an INTEGER PRIMARY KEY.
        arms << arm(log + QStringLiteral(" NOT INDEXED"), logColumns + key.arg(lap), shifted);
    }
    if (m_lapped)
        arms << arm(lappedFires(), fireColumns + QStringLiteral(",k"));
    return arms;
}

QString EventList::compoundSql(const QString &logColumns, const QString &fireColumns, bool oldestFirst) const
{
    const QStringList selects = arms(logColumns, fireColumns);
    // One arm without text voids the whole statement; otherwise the list would silently lack that
    // arm's rows.
    for (const QString &select : selects) {
        if (select.isEmpty())
            return {};
    }
    return selects.join(QStringLiteral(" UNION ALL "))
           + QStringLiteral(" ORDER BY timeAndDate %1, %2 %1")
                 .arg(QLatin1String(oldestFirst ? "ASC" : "DESC"), QLatin1String(ListKey));
}

QString EventList::countSql() const
{
    // Adds the counts of both sources as scalar subqueries. Order plays no part, so the log needs
    // no split by lap here.
    QStringList counts;
    counts << arm(QLatin1String(EventLogTable::name), QStringLiteral("COUNT(*)"));
    if (m_lapped)
        counts << arm(lappedFires(), QStringLiteral("COUNT(*)"));
    for (const QString &count : counts) {
        if (count.isEmpty())
            return {};
    }
    return QStringLiteral("SELECT (%1)").arg(counts.join(QStringLiteral(") + (")));
}

// Only the time and the key go through the order: a page deep in the list
// passes over every row before it.
QString EventList::pageKeysSql(int offset, int rows, bool oldestFirst) const
{
    const QString keys = compoundSql(QStringLiteral("timeAndDate"), QStringLiteral("fireTime"), oldestFirst);
    return keys.isEmpty() ? keys : keys + QStringLiteral(" LIMIT %1 OFFSET %2").arg(rows).arg(offset);
}

QString EventList::rowsAtMostSql()
{
    // An upper bound that needs no condition checked; listEvents uses it to avoid the filtered
    // count for pages near the newest end.
    return QStringLiteral("SELECT (SELECT COUNT(*) FROM %1) + (SELECT COUNT(*) FROM %2)")
        .arg(QLatin1String(EventLogTable::name), QLatin1String(EventLog::LappedFires::table));
}

// Fetches each key's row with its own SELECT and numbers it with listRow, since the union alone
// promises no order. A page thus becomes a compound of up to PageRows terms, and SQLite's default
// limit for a compound is 500.
QString EventList::rowsOfKeysSql(const QVector<qint64> &keys)
{
    const QString columns = EventLogTable::columnNames();
    QStringList rows;
    for (int i = 0; i < keys.size(); ++i) {
        const qint64 key = keys.at(i);
        // Keys of the log's rows, shifted or not, stay above -65535, so anything below that is a
        // lapped fire. Adding KeyBase turns such a key back into its position; masking turns a log
        // key back into its number, for example -1 into 65535 and 65635 into 99.
        const bool lapped = key < -0xFFFF;
        rows << QStringLiteral("SELECT %1,%2 AS listRow FROM %3 WHERE %4 = %5")
                    .arg(columns)
                    .arg(i)
                    .arg(QLatin1String(lapped ? EventLogTable::windowFiresName : EventLogTable::name),
                         QLatin1String(lapped ? "position" : "seqNo"))
                    .arg(lapped ? key + EventLog::LappedFires::KeyBase : key & 0xFFFF);
    }
    // An empty page still has to be a valid statement with the usual columns, so it becomes a
    // SELECT that matches nothing.
    if (rows.isEmpty())
        rows << QStringLiteral("SELECT %1,0 AS listRow FROM %2 WHERE 0")
                    .arg(columns, QLatin1String(EventLogTable::name));
    return rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY listRow");
}

// The rows of the list, one page of them, or their count.
qint64 firstNumber(const QString &text)
{
    // Gives 0 for empty text, a failed query or no row, just as for a count of 0.
    QSqlQuery query;
    return !text.isEmpty() && query.exec(text) && query.next() ? query.value(0).toLongLong() : 0;
}

// With count the result is one row holding the number; with a negative offset it is the whole list
// in one statement. Otherwise the offset counts from the newest event.
bool listEvents(QSqlQuery &query, const SqlConditionList &conditions, int offset, bool count)
{
    query.finish();
    const EventList list(conditions);
    if (count || offset < 0) {
        const QString text = count ? list.countSql() : list.rowsSql();
        return !text.isEmpty() && query.exec(text);
    }
    // A page past the middle is read from the oldest end: read from the
    // newest, it passes over every row before it.
    int rows = PageRows;
    bool oldestFirst = false;
    // The cheap bound comes first, and the conditions are counted only for an offset past half of
    // it. If the bound reads as 0, a positive offset goes on to the exact count.
    if (offset > firstNumber(EventList::rowsAtMostSql()) / 2) {
        const qint64 total = firstNumber(list.countSql());
        if (offset > total / 2) {
            // Mirrors the page to the other end. If PageRows were 100, offset 700 of 1000 would
            // become rows 200 to 299 from the oldest, and offset 930 would become the first 70. An
            // offset past the total gives no rows.
            rows = int(qBound(qint64(0), total - offset, qint64(PageRows)));
            offset = int(qMax(qint64(0), total - offset - PageRows));
            oldestFirst = true;
        }
    }
    QSqlQuery keysQuery;
    const QString keysText = list.pageKeysSql(offset, rows, oldestFirst);
    if (keysText.isEmpty() || !keysQuery.exec(keysText))
        return false;
    QVector<qint64> keys;
    // Column 0 is the time, needed for the ordering; column 1 is the key.
    while (keysQuery.next())
        keys << keysQuery.value(1).toLongLong();
    // The mirrored page came oldest first; rowsOfKeysSql numbers rows in the order of the keys, so
    // they are turned back to newest first.
    if (oldestFirst)
        std::reverse(keys.begin(), keys.end());
    return query.exec(EventList::rowsOfKeysSql(keys));
}

// Unrestored faults, shared by the count, the select and the WHERE text so that the three agree.
// An acceptFilter other than AcceptedEvents or UnacceptedEvents leaves acceptStatus unrestricted.
SqlSelectQuery filteredFaults(bool count, int acceptFilter, bool inPointTable, quint8 node)
{
    SqlSelectQuery select = eventQuery(count);
    SqlConditionList conditions;
    conditions.add(category, SqlOperator::Equal, QStringLiteral("4"));
    conditions.add(QStringLiteral("restoredEventStatus"), SqlOperator::Equal, QStringLiteral("0"));
    if (acceptFilter == AcceptedEvents) {
        conditions.add(SqlCondition(QStringLiteral("acceptStatus"), SqlOperator::Equal, QStringLiteral("1"))
                           .addTerm(SqlConjunction::Or, SqlOperator::Equal, QStringLiteral("2")));
    } else if (acceptFilter == UnacceptedEvents) {
        conditions.add(QStringLiteral("acceptStatus"), SqlOperator::Equal, QStringLiteral("3"));
    }
    addNode(conditions, node);
    if (inPointTable) {
        // A correlated subquery: it names the log's table, so the conditions fit only a statement
        // that reads from that table.
        const QString pointTable = QStringLiteral("SELECT NULL FROM %2 WHERE %1.packedKey=%2.packedKey")
                                       .arg(QLatin1String(EventLogTable::name), QLatin1String(PointTable));
        conditions.add(pointTable, SqlOperator::Exists, QString());
    }
    select.setConditions(conditions);
    select.orderBy << SqlOrderItem{QStringLiteral("seqNo"), SqlOrder::Desc};
    return select;
}

// Unrestored events with acceptStatus 3. allCategories overrides the selector; without it,
// selector 0 depends on the configured logical address, 1 takes category 6, and other values add
// no category condition.
SqlConditionList outstandingEvents(bool allCategories, int categorySelector, quint8 node)
{
    SqlConditionList conditions;
    conditions.add(QStringLiteral("acceptStatus"), SqlOperator::Equal, 3);
    if (!allCategories && categorySelector == 0) {
        if (TeskGlobalConfig::instance()->getLogicalAddr()) {
            conditions.add(SqlCondition(category, SqlOperator::Equal, 1)
                               .addTerm(SqlConjunction::Or, SqlOperator::Equal, QStringLiteral("6")));
        } else {
            // The exclusions are joined with And: with Or, each category would differ from at
            // least one of the numbers and pass.
            conditions.add(SqlCondition(category, SqlOperator::NotEqual, 3)
                               .addTerm(SqlConjunction::And, SqlOperator::NotEqual, QStringLiteral("4"))
                               .addTerm(SqlConjunction::And, SqlOperator::NotEqual, QStringLiteral("2"))
                               .addTerm(SqlConjunction::And, SqlOperator::NotEqual, QStringLiteral("8")));
        }
    } else if (!allCategories && categorySelector == 1) {
        conditions.add(category, SqlOperator::Equal, 6);
    }
    addNode(conditions, node);
    conditions.add(QStringLiteral("restoredEventStatus"), SqlOperator::Equal, QStringLiteral("0"));
    return conditions;
}

} // namespace

// Despite its name it also lists the events when count is false. Both ends of the range are
// included.
bool countEvents(QSqlQuery &query, const QDateTime &from, const QDateTime &to, int offset, bool count)
{
    if (!from.isValid() || !to.isValid()) {
        qWarning() << "EventLogQueries::countEvents no valid date range:" << from << to;
        query.finish();
        return false;
    }
    SqlConditionList conditions;
    conditions.add(QStringLiteral("timeAndDate"), SqlOperator::GreaterOrEqual, int(DateTime::toPanelSeconds(from)));
    conditions.add(QStringLiteral("timeAndDate"), SqlOperator::LessOrEqual, int(DateTime::toPanelSeconds(to)));
    return listEvents(query, conditions, offset, count);
}

bool categoryEvents(QSqlQuery &query, quint16 categoryMask, int offset, bool unrestoredOnly, bool count, quint8 node)
{
    SqlConditionList conditions;
    // Bit n of the mask selects category n. A mask of 0x110 takes faults (4) and fires (8): a fire
    // gives 1<<8 = 256, which shares a bit with 272.
    conditions.add(QStringLiteral("(1<<(eventCat & 15))"), SqlOperator::BitAnd, int(categoryMask));
    if (unrestoredOnly)
        conditions.add(QStringLiteral("restoredEventStatus"), SqlOperator::Equal, QStringLiteral("0"));
    addNode(conditions, node);
    return listEvents(query, conditions, offset, count);
}

bool countFilteredEvents(QSqlQuery &query, int acceptFilter, bool inPointTable, quint8 node)
{
    return execute(query, filteredFaults(true, acceptFilter, inPointTable, node));
}

bool selectFilteredEvents(QSqlQuery &query, int acceptFilter, bool inPointTable, quint8 node, int offset)
{
    SqlSelectQuery select = filteredFaults(false, acceptFilter, inPointTable, node);
    addPage(select, offset);
    return execute(query, select);
}

QString filteredEventsWhere(int acceptFilter, bool inPointTable, quint8 node)
{
    // Only the conditions are used, so the count argument makes no difference here.
    return filteredFaults(true, acceptFilter, inPointTable, node).whereClause();
}

void outstandingEventsSql(bool allCategories, bool count, QString *sql, int categorySelector, quint8 node)
{
    if (!sql)
        return;
    SqlSelectQuery select = eventQuery(count);
    select.setConditions(outstandingEvents(allCategories, categorySelector, node));
    // All categories come in ascending number order, a narrowed choice in descending order.
    select.orderBy << SqlOrderItem{QStringLiteral("seqNo"), allCategories ? SqlOrder::Asc : SqlOrder::Desc};
    *sql = select.toSql();
}

QString outstandingEventsWhere(bool allCategories, int categorySelector, quint8 node)
{
    SqlSelectQuery select = eventQuery(true);
    select.setConditions(outstandingEvents(allCategories, categorySelector, node));
    return select.whereClause();
}

// Takes a complete clause, WHERE included, whose columns must resolve in the join of the lapped
// fires with the window's fires. A failed query counts as 0.
unsigned countLappedFires(const QString &where)
{
    if (!EventLog::LappedFires::refresh())
        return 0;
    QSqlQuery query;
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(lappedFires(), where)) && query.next()
               ? query.value(0).toUInt()
               : 0u;
}

bool listOutstandingEvents(QSqlQuery &query, quint8 node)
{
    // Offset -1 asks for the whole list; with all categories the selector 0 has no effect.
    return listEvents(query, outstandingEvents(true, 0, node), -1, false);
}

// True only when both the log and the window's fires were searched and neither holds the event. A
// number comes round again after 65536 events, so point, code and time are compared too. A failed
// prepare or query returns false, which a caller cannot tell from an event still held.
bool hasLeftLog(const EventLog::EventData &event)
{
    const QString held = QStringLiteral("SELECT 1 FROM %1 WHERE seqNo = ? AND packedKey = ? AND eventCode = ? AND "
                                        "timeAndDate = ?");
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("%1 UNION ALL %2 LIMIT 1")
                           .arg(held.arg(QLatin1String(EventLogTable::name)),
                                held.arg(QLatin1String(EventLogTable::windowFiresName)))))
        return false;
    // Each half of the union has its own four placeholders, so the same values are bound twice, in
    // the order of the question marks.
    for (int table = 0; table < 2; ++table) {
        for (const quint32 value :
             {quint32(event.seqNo), event.packedKey(), quint32(event.eventCode), event.timeAndDate})
            query.addBindValue(value);
    }
    return query.exec() && !query.next();
}

} // namespace EventLogQueries
