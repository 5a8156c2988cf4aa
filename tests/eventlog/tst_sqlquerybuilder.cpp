/*
 * Pins the exact SQL text written by the select builder and by the event-log queries, together
 * with the refusal of values that are not numbers. Expected texts sit in two static tables of
 * named cases, whose build functions run only inside the test, once a database is open. Some
 * queries hand their text back, while others execute it and have it read from the query object. A
 * new database instance and an empty helper table are set up before each row and dropped after it,
 * so no row sees what another left behind.
 */
#include "MessageCapture.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/SqlSelectQuery.h"

#include <QtTest>

#include <functional>

namespace {

// Sets nothing but the table, so each case shows just the parts it adds. With no columns the
// builder writes *, and clauses that were not set are absent.
SqlSelectQuery eventLog()
{
    SqlSelectQuery query;
    query.table = QStringLiteral("EventLog");
    return query;
}

// One named statement and its expected text. The text comes from a function because the rows are
// listed before init() has opened a database, and some of them execute their query.
struct BuiltText
{
    const char *name;
    std::function<QString()> build;
    const char *expected;
};

// Every shape of statement the builder writes, with its exact text.
const QVector<BuiltText> &builderCases()
{
    // Static, so the references handed to text_data() and text() stay valid and an index means the
    // same row in both.
    static const QVector<BuiltText> cases{
        {"the documented example",
         [] {
             SqlSelectQuery query = eventLog();
             query.columns << QStringLiteral("COUNT(*)");
             SqlConditionList conditions;
             conditions.add(QStringLiteral("(eventCat & 15)"), SqlOperator::Equal, 4);
             // Values may be given as integers or as text; both end up unquoted in the statement.
             // Each condition gets its own brackets, and the list is joined with AND.
             conditions.add(QStringLiteral("restoredEventStatus"), SqlOperator::Equal, QStringLiteral("0"));
             query.setConditions(conditions);
             query.orderBy << SqlOrderItem{QStringLiteral("seqNo"), SqlOrder::Desc};
             return query.toSql();
         },
         "SELECT COUNT(*)  FROM EventLog  WHERE ((eventCat & 15) = 4) AND (restoredEventStatus = 0)  "
         "ORDER BY seqNo DESC "},
        {"a group with a term",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             // A term added without a column repeats the column of its condition and stays inside
             // the same brackets, so the OR cannot spread to neighbouring conditions.
             conditions.add(SqlCondition(QStringLiteral("acceptStatus"), SqlOperator::Equal, QStringLiteral("1"))
                                .addTerm(SqlConjunction::Or, SqlOperator::Equal, QStringLiteral("2")));
             query.setConditions(conditions);
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (acceptStatus = 1 OR acceptStatus = 2) "},
        {"a term with an unknown conjunction",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             // 7 is no known conjunction. The builder writes nothing in its place, so both
             // comparisons stand side by side.
             conditions.add(SqlCondition(QStringLiteral("zone"), SqlOperator::Greater, 1)
                                .addTerm(7, SqlOperator::Less, QStringLiteral("9")));
             query.setConditions(conditions);
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (zone > 1zone < 9) "},
        {"null tests",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             // A null value turns = into IS NULL and <> into NOT ... IS NULL. NOT binds more
             // loosely than IS in SQL, so the second form negates the whole null test without
             // extra brackets.
             conditions.add(QStringLiteral("node"), SqlOperator::Equal, QString());
             conditions.add(QStringLiteral("node"), SqlOperator::NotEqual, QString());
             query.setConditions(conditions);
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (node IS NULL) AND (NOT node IS NULL) "},
        {"exists sub-select",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             // For Exists the column argument carries the whole sub-select, and the value must
             // stay empty for the EXISTS form to be written.
             conditions.add(
                 QStringLiteral("SELECT NULL FROM TempStatTable WHERE EventLog.packedKey=TempStatTable.packedKey"),
                 SqlOperator::Exists, QString());
             query.setConditions(conditions);
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (EXISTS (SELECT NULL FROM TempStatTable WHERE "
         "EventLog.packedKey=TempStatTable.packedKey)) "},
        {"columns, grouping, order and a page",
         [] {
             SqlSelectQuery query = eventLog();
             query.columns << QStringLiteral("node") << QStringLiteral("COUNT(*)");
             SqlConditionList conditions;
             conditions.add(QStringLiteral("node"), SqlOperator::In, QStringLiteral("1,2,-3"));
             query.setConditions(conditions);
             query.groupBy << QStringLiteral("node") << QStringLiteral("zone");
             query.orderBy << SqlOrderItem{QStringLiteral("node"), SqlOrder::Asc}
                           << SqlOrderItem{QStringLiteral("zone"), SqlOrder::Desc};
             // LIMIT and OFFSET are written together, after ORDER BY, once hasLimit is set.
             query.hasLimit = true;
             query.limit = 3;
             query.offset = 6;
             return query.toSql();
         },
         "SELECT node,COUNT(*)  FROM EventLog  WHERE (node IN (1,2,-3))  GROUP BY node,zone  "
         "ORDER BY node ASC,zone DESC  LIMIT 3 OFFSET 6"},
        {"a negative offset",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             conditions.add(QStringLiteral("zone"), SqlOperator::Equal, 1);
             query.setConditions(conditions);
             query.hasLimit = true;
             // The largest unsigned 32-bit number must print as such and not as -1. The offset is
             // signed, and -20 is written as -1.
             query.limit = 4294967295u;
             query.offset = -20;
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (zone = 1)  LIMIT 4294967295 OFFSET -1"},
        {"an order item without a direction is left out",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             conditions.add(QStringLiteral("zone"), SqlOperator::Equal, 1);
             query.setConditions(conditions);
             // Direction 2 is neither Asc nor Desc, so the second item vanishes along with its
             // comma while the first is kept.
             query.orderBy << SqlOrderItem{QStringLiteral("seqNo"), SqlOrder::Desc}
                           << SqlOrderItem{QStringLiteral("zone"), 2};
             return query.toSql();
         },
         "SELECT * FROM EventLog  WHERE (zone = 1)  ORDER BY seqNo DESC "},
        {"no conditions, no WHERE",
         [] {
             SqlSelectQuery query = eventLog();
             // The only order item has an unknown direction, so the words ORDER BY must go too;
             // left behind, they would break the statement.
             query.orderBy << SqlOrderItem{QStringLiteral("seqNo"), 5};
             return query.toSql();
         },
         "SELECT * FROM EventLog "},
        {"the where clause alone",
         [] {
             SqlSelectQuery query = eventLog();
             SqlConditionList conditions;
             conditions.add(QStringLiteral("zone"), SqlOperator::LessOrEqual, 9);
             query.setConditions(conditions);
             // The clause carries a blank at each end so that it can be put straight between other
             // parts. This is where the double blanks in the full statements come from.
             return query.whereClause();
         },
         " WHERE (zone <= 9) "},
    };
    return cases;
}

// The text each executing query ran (the driver keeps it without its
// trailing blank).
QString ranText(const std::function<bool(QSqlQuery &)> &run)
{
    QSqlQuery query;
    // A failed query yields a text that no case expects, so the row fails visibly instead of
    // comparing a statement that did not run.
    if (!run(query))
        return QStringLiteral("<failed>");
    return query.lastQuery();
}

QString outstandingText(bool allCategories, bool count, int selector, quint8 node)
{
    QString text;
    // This call only writes the statement into text and executes nothing. That is why the
    // outstanding cases end in a blank while the executed ones do not.
    EventLogQueries::outstandingEventsSql(allCategories, count, &text, selector, node);
    return text;
}

// Every text the event-log queries produce.
const QVector<BuiltText> &queryCases()
{
    using namespace EventLogQueries;
    // The log counts seconds from 1992-01-01 00:00 UTC. This date is 11688 days later, and 11688 *
    // 86400 = 1009843200 is the lower bound in the expected text. The times are given in UTC so
    // that the result does not depend on the machine's time zone.
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    // One day, 12 hours, 30 minutes and 15 seconds after from: 1009843200 + 131415 = 1009974615.
    const QDateTime to(QDate(2024, 1, 2), QTime(12, 30, 15), Qt::UTC);
    // The outer lambdas run after this function has returned, so they copy from and to; references
    // would dangle. Panel 255 adds no node condition, while 0 is a real panel and does. Categories
    // are passed as a bit mask tested against 1 << (eventCat & 15), so 256 picks category 8 alone.
    // In countEvents and categoryEvents a count adds the matching rows of EventLog and
    // LappedFires. An accept filter of 1 matches status 1 or 2, a filter of 2 matches status 3,
    // and 0 or 9 adds no condition.
    static const QVector<BuiltText> cases{
        {"countEvents, page", [=] { return ranText([&](QSqlQuery &q) { return countEvents(q, from, to, 3, false); }); },
         // A page first finds its rows' keys; in an empty log there are none.
         "SELECT seqNo,packedKey,node,channel,channelAddr,pointCat,pointNum,logicalPointNum,logicalPointZone,"
         "deviceType,eventCode,zone,sector,timeAndDate,priority,stdPriority,eventCat,restoredEventStatus,"
         "activeEventStatus,acceptStatus,pointInput,pointOutput,eventChannel,clientID,totalNoEvents,eventPosTotal,"
         "extDataProvided,infoTextID,soloDetector,0 AS listRow FROM EventLog WHERE 0 ORDER BY listRow"},
        {"countEvents, count of all",
         [=] { return ranText([&](QSqlQuery &q) { return countEvents(q, from, to, -1, true); }); },
         "SELECT (SELECT COUNT(*)  FROM EventLog  WHERE (timeAndDate >= 1009843200) AND (timeAndDate <= "
         "1009974615) ) + (SELECT COUNT(*)  FROM LappedFires JOIN WindowFires ON WindowFires.position = "
         "LappedFires.position  WHERE (timeAndDate >= 1009843200) AND (timeAndDate <= 1009974615) )"},
        {"categoryEvents, all panels",
         [] { return ranText([](QSqlQuery &q) { return categoryEvents(q, 0x118, 0, false, false, 255); }); },
         // A page first finds its rows' keys; in an empty log there are none.
         "SELECT seqNo,packedKey,node,channel,channelAddr,pointCat,pointNum,logicalPointNum,logicalPointZone,"
         "deviceType,eventCode,zone,sector,timeAndDate,priority,stdPriority,eventCat,restoredEventStatus,"
         "activeEventStatus,acceptStatus,pointInput,pointOutput,eventChannel,clientID,totalNoEvents,eventPosTotal,"
         "extDataProvided,infoTextID,soloDetector,0 AS listRow FROM EventLog WHERE 0 ORDER BY listRow"},
        {"categoryEvents, unrestored of panel 0, count",
         [] { return ranText([](QSqlQuery &q) { return categoryEvents(q, 256, -1, true, true, 0); }); },
         "SELECT (SELECT COUNT(*)  FROM EventLog  WHERE ((1<<(eventCat & 15)) & (256)) AND (restoredEventStatus = "
         "0) AND (node = 0) ) + (SELECT COUNT(*)  FROM LappedFires JOIN WindowFires ON WindowFires.position = "
         "LappedFires.position  WHERE ((1<<(eventCat & 15)) & (256)) AND (restoredEventStatus = 0) AND (node = 0) )"},
        {"countFilteredEvents, no filter",
         [] { return ranText([](QSqlQuery &q) { return countFilteredEvents(q, 0, false, 255); }); },
         "SELECT COUNT(*)  FROM EventLog  WHERE ((eventCat & 15) = 4) AND (restoredEventStatus = 0)  "
         "ORDER BY seqNo DESC"},
        {"countFilteredEvents, accepted, panel 7, point table",
         [] { return ranText([](QSqlQuery &q) { return countFilteredEvents(q, 1, true, 7); }); },
         "SELECT COUNT(*)  FROM EventLog  WHERE ((eventCat & 15) = 4) AND (restoredEventStatus = 0) AND "
         "(acceptStatus = 1 OR acceptStatus = 2) AND (node = 7) AND (EXISTS (SELECT NULL FROM TempStatTable WHERE "
         "EventLog.packedKey=TempStatTable.packedKey))  ORDER BY seqNo DESC"},
        {"selectFilteredEvents, unaccepted, page",
         [] { return ranText([](QSqlQuery &q) { return selectFilteredEvents(q, 2, false, 255, 0); }); },
         "SELECT * FROM EventLog  WHERE ((eventCat & 15) = 4) AND (restoredEventStatus = 0) AND "
         "(acceptStatus = 3)  ORDER BY seqNo DESC  LIMIT 3 OFFSET 0"},
        {"selectFilteredEvents, every row",
         [] { return ranText([](QSqlQuery &q) { return selectFilteredEvents(q, 9, false, 255, -1); }); },
         "SELECT * FROM EventLog  WHERE ((eventCat & 15) = 4) AND (restoredEventStatus = 0)  ORDER BY seqNo DESC"},
        {"outstanding warnings", [] { return outstandingText(false, false, 0, 255); },
         "SELECT * FROM EventLog  WHERE (acceptStatus = 3) AND ((eventCat & 15) <> 3 AND (eventCat & 15) <> 4 AND "
         "(eventCat & 15) <> 2 AND (eventCat & 15) <> 8) AND (restoredEventStatus = 0)  ORDER BY seqNo DESC "},
        {"outstanding category 6, count, panel 3", [] { return outstandingText(false, true, 1, 3); },
         "SELECT COUNT(*)  FROM EventLog  WHERE (acceptStatus = 3) AND ((eventCat & 15) = 6) AND (node = 3) AND "
         "(restoredEventStatus = 0)  ORDER BY seqNo DESC "},
        {"outstanding, unknown selector", [] { return outstandingText(false, false, 5, 255); },
         "SELECT * FROM EventLog  WHERE (acceptStatus = 3) AND (restoredEventStatus = 0)  ORDER BY seqNo DESC "},
        {"outstanding, all categories", [] { return outstandingText(true, false, 0, 255); },
         "SELECT * FROM EventLog  WHERE (acceptStatus = 3) AND (restoredEventStatus = 0)  ORDER BY seqNo ASC "},
    };
    return cases;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data, and runs init() and
// cleanup() around every row, not just around every function.
class TestSqlQueryBuilder final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comparison_data();
    void comparison();
    void onlyNumbersSubstituted_data();
    void onlyNumbersSubstituted();
    void text_data();
    void text();
    void outstanding_withLogicalAddressing();
    void countEvents_invalidDates();

private:
    // Lives as long as the test object and removes its directory when destroyed, after the last
    // test has finished.
    QTemporaryDir m_dataDir;
};

void TestSqlQueryBuilder::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // Files opened by a relative path now land in the temporary directory, not in the directory
    // the test was started from.
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestSqlQueryBuilder::init()
{
    // Dropping any earlier instance first makes instance() create a new one for this row.
    EL_EventLogDBbase::destroyInstance();
    QVERIFY(EL_EventLogDBbase::instance());
    QSqlQuery table;
    // The point-table case refers to TempStatTable and could not run without it. A temporary table
    // belongs to its connection, so it has to be created again for every new database.
    QVERIFY(table.exec(QStringLiteral("CREATE TEMP TABLE TempStatTable (packedKey INTEGER PRIMARY KEY)")));
}

void TestSqlQueryBuilder::cleanup()
{
    EL_EventLogDBbase::destroyInstance();
    // The setting is global and would change the outstanding texts of later rows. It is reset here
    // because cleanup() also runs when a comparison has failed and left the test early.
    TeskGlobalConfig::instance()->setLogicalAddr(false);
}

void TestSqlQueryBuilder::comparison_data()
{
    // The operator is a plain int so that rows can also pass values outside the known set, such as
    // 42 and -1.
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Equal") << int(SqlOperator::Equal) << "5"
                           << "c = 5";
    QTest::newRow("NotEqual") << int(SqlOperator::NotEqual) << "5"
                              << "c <> 5";
    QTest::newRow("Like") << int(SqlOperator::Like) << "5"
                          << "c LIKE 5";
    // NOT stands before the column and negates the whole LIKE comparison, since LIKE binds more
    // tightly.
    QTest::newRow("NotLike") << int(SqlOperator::NotLike) << "5"
                             << "NOT c LIKE 5";
    QTest::newRow("Greater") << int(SqlOperator::Greater) << "5"
                             << "c > 5";
    QTest::newRow("GreaterOrEqual") << int(SqlOperator::GreaterOrEqual) << "-5"
                                    << "c >= -5";
    QTest::newRow("Less") << int(SqlOperator::Less) << "5"
                          << "c < 5";
    QTest::newRow("LessOrEqual") << int(SqlOperator::LessOrEqual) << "5"
                                 << "c <= 5";
    QTest::newRow("In") << int(SqlOperator::In) << "1,2"
                        << "c IN (1,2)";
    // Exists has a form only for an empty value. With a value it is treated like an unknown
    // operator: no sign is written and the value follows the column directly.
    QTest::newRow("Exists with a value") << int(SqlOperator::Exists) << "5"
                                         << "c5";
    // The value is bracketed, the column is not; callers that need a bracketed column pass it that
    // way, as with "(eventCat & 15)".
    QTest::newRow("BitAnd") << int(SqlOperator::BitAnd) << "280"
                            << "c & (280)";
    QTest::newRow("unknown operator") << 42 << "5"
                                      << "c5";
    QTest::newRow("negative operator") << -1 << "5"
                                       << "c5";
    // Only Equal, NotEqual and Exists give a meaning to an empty value. The other operators tested
    // with one, here Less, In and an unknown number, produce no text.
    QTest::newRow("Equal, empty") << int(SqlOperator::Equal) << ""
                                  << "c IS NULL";
    QTest::newRow("NotEqual, empty") << int(SqlOperator::NotEqual) << ""
                                     << "NOT c IS NULL";
    QTest::newRow("Exists, empty") << int(SqlOperator::Exists) << ""
                                   << "EXISTS (c)";
    QTest::newRow("Less, empty") << int(SqlOperator::Less) << ""
                                 << "";
    QTest::newRow("In, empty") << int(SqlOperator::In) << ""
                               << "";
    QTest::newRow("unknown operator, empty") << 42 << ""
                                             << "";
}

void TestSqlQueryBuilder::comparison()
{
    QFETCH(int, op);
    QFETCH(QString, value);

    QTEST(sqlComparison(QStringLiteral("c"), op, value), "expected");
}

void TestSqlQueryBuilder::onlyNumbersSubstituted_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("number") << int(SqlOperator::Equal) << "123" << true;
    QTest::newRow("negative number") << int(SqlOperator::Equal) << "-2147483648" << true;
    // Commas are accepted for In alone, and without blanks; the rows further down refuse the same
    // list for Equal and a list with blanks for In.
    QTest::newRow("number list for In") << int(SqlOperator::In) << "1,2,3" << true;
    QTest::newRow("text") << int(SqlOperator::Equal) << "abc" << false;
    QTest::newRow("quoted number") << int(SqlOperator::Equal) << "'1'" << false;
    QTest::newRow("always true") << int(SqlOperator::Equal) << "1 OR 1=1" << false;
    QTest::newRow("second statement") << int(SqlOperator::Equal) << "5; DROP TABLE EventLog" << false;
    QTest::newRow("comment") << int(SqlOperator::Equal) << "5--" << false;
    // A regular expression ending in $ would also match before a final newline, so this row
    // demands a check of the entire value.
    QTest::newRow("trailing newline") << int(SqlOperator::Equal) << "5\n" << false;
    QTest::newRow("leading blank") << int(SqlOperator::Equal) << " 5" << false;
    QTest::newRow("decimal point") << int(SqlOperator::Equal) << "1.5" << false;
    QTest::newRow("hexadecimal") << int(SqlOperator::Equal) << "0x10" << false;
    QTest::newRow("list outside In") << int(SqlOperator::Equal) << "1,2" << false;
    QTest::newRow("list with blanks") << int(SqlOperator::In) << "1, 2" << false;
    QTest::newRow("sub-select in In") << int(SqlOperator::In) << "SELECT seqNo FROM EventLog" << false;
    // Unicode counts these characters as digits and QChar::isDigit() accepts them, so the check
    // must be limited to 0 to 9.
    QTest::newRow("Arabic-Indic digits") << int(SqlOperator::Equal) << QString::fromUtf8("\u0661\u0662") << false;
}

// A value that is not a number never reaches a statement: the comparison
// is empty and the whole query is refused.
void TestSqlQueryBuilder::onlyNumbersSubstituted()
{
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    MessageCapture capture;

    QCOMPARE(isSqlNumberValue(op, value), accepted);
    // The check and the text must agree: a value refused by one may not be written by the other.
    QCOMPARE(sqlComparison(QStringLiteral("c"), op, value).isEmpty(), !accepted);

    SqlSelectQuery query = eventLog();
    SqlConditionList conditions;
    conditions.add(QStringLiteral("zone"), SqlOperator::Equal, 1);
    // The tested value sits in the last term, behind valid ones. Leaving out just that term would
    // still give a runnable statement, but one that selects other rows, so the complete text has
    // to be empty.
    conditions.add(SqlCondition(QStringLiteral("node"), SqlOperator::Equal, 1).addTerm(SqlConjunction::Or, op, value));
    query.setConditions(conditions);
    QCOMPARE(query.toSql().isEmpty(), !accepted);
    QCOMPARE(query.whereClause().isEmpty(), !accepted);
    // The message must appear for a refused query and must be absent for an accepted one.
    QCOMPARE(capture.contains(QStringLiteral("SqlSelectQuery::toSql")), !accepted);
}

// Every text the builder and the event-log queries write.
void TestSqlQueryBuilder::text_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("index");
    // The order is fixed: text() reads table 0 as the builder cases and takes any other number for
    // the query cases.
    const QVector<const QVector<BuiltText> *> tables{&builderCases(), &queryCases()};
    for (int table = 0; table < tables.size(); ++table) {
        for (int i = 0; i < tables.at(table)->size(); ++i)
            QTest::newRow(tables.at(table)->at(i).name) << table << i;
    }
}

void TestSqlQueryBuilder::text()
{
    QFETCH(int, table);
    QFETCH(int, index);
    const BuiltText &row = (table == 0 ? builderCases() : queryCases()).at(index);

    // The statement is built, and for some cases executed, only at this point, when init() has
    // already prepared the database.
    QCOMPARE(row.build(), QString::fromLatin1(row.expected));
}

void TestSqlQueryBuilder::outstanding_withLogicalAddressing()
{
    // The arguments below equal those of the "outstanding warnings" case. With this setting its
    // exclusion of categories 3, 4, 2 and 8 is replaced by a choice of category 1 or 6.
    TeskGlobalConfig::instance()->setLogicalAddr(true);

    QCOMPARE(outstandingText(false, false, 0, 255),
             QStringLiteral("SELECT * FROM EventLog  WHERE (acceptStatus = 3) AND ((eventCat & 15) = 1 OR "
                            "(eventCat & 15) = 6) AND (restoredEventStatus = 0)  ORDER BY seqNo DESC "));
}

void TestSqlQueryBuilder::countEvents_invalidDates()
{
    MessageCapture capture;
    QSqlQuery query;

    // A default QDateTime is invalid. The end date is valid here, so one bad date must be enough
    // to refuse the call.
    QVERIFY(!EventLogQueries::countEvents(query, QDateTime(), QDateTime::currentDateTimeUtc(), -1, true));

    // An inactive query shows that no statement was executed before the dates were refused.
    QVERIFY(!query.isActive());
    QVERIFY(capture.contains(QStringLiteral("EventLogQueries::countEvents")));
}

// Creates a QCoreApplication, which Qt needs for loading SQL driver plugins, but no GUI. The moc
// include follows because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSqlQueryBuilder)
#include "tst_sqlquerybuilder.moc"
