/*
 * Checks a window over event numbers that wrap from 65535 to 0, and the marks kept for zones that
 * reported fire. The table-driven tests build a fresh object from each row, feed it numbers and
 * compare the resulting state with the row's remaining columns. Bound changes collect in a list
 * owned by the caller, so both the final bounds and the order in which they were set are checked.
 * Marks are read before and after a reset, because zones already seen must not influence what
 * follows it.
 */
#include "eventlog/FireZoneMarks.h"
#include "eventlog/SeqNoWindow.h"

#include <QtTest>

using EventLog::FireZoneMarks;
using EventLog::SeqNoWindow;

namespace {

// "L500 B500" - each bound set, in order.
QString describe(const SeqNoWindow::Changes &changes)
{
    QStringList texts;
    // Entries keep their recorded order and a bound set twice appears twice, so the expected texts
    // also pin redundant changes.
    for (const SeqNoWindow::Change &change : changes)
        texts << QStringLiteral("%1%2").arg(change.bound == SeqNoWindow::Bound::Oldest ? 'B' : 'L').arg(change.value);
    return texts.join(' ');
}

QString describe(const FireZoneMarks::Mark &mark)
{
    // An unset mark becomes "-", which keeps it apart from any panel and zone pair.
    return mark.set ? QStringLiteral("%1/%2").arg(mark.panel()).arg(mark.zone()) : QStringLiteral("-");
}

} // namespace

class TestSeqNoWindow final : public QObject
{
    Q_OBJECT

private slots:
    void advance_data();
    void advance();
    void restartAndClear();
    void fetchedEvents_data();
    void fetchedEvents();
    void fireZones_data();
    void fireZones();
};

void TestSeqNoWindow::advance_data()
{
    QTest::addColumn<int>("oldest");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("seqNo");
    QTest::addColumn<int>("newOldest");
    QTest::addColumn<int>("newLatest");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<bool>("wrapped");

    // Bounds 0 and 0 stand for an empty window. The first event sets latest, then oldest, then
    // latest once more, even when its number is 0.
    QTest::newRow("first event opens the window") << 0 << 0 << 500 << 500 << 500 << "L500 B500 L500" << false;
    QTest::newRow("first event 0") << 0 << 0 << 0 << 0 << 0 << "L0 B0 L0" << false;
    QTest::newRow("equal bounds: latest follows") << 700 << 700 << 701 << 700 << 701 << "L701" << false;
    QTest::newRow("grows below the span") << 100 << 10099 << 10100 << 100 << 10100 << "L10100" << false;
    QTest::newRow("grows to the span") << 100 << 10100 << 10101 << 100 << 10101 << "L10101" << false;
    // The window may reach a distance of 10001 (100 to 10101) uncut. One step more and the oldest
    // bound jumps to seqNo - 9999, here 10102 - 9999 = 103, leaving 10000 numbers covered.
    QTest::newRow("past the span cuts back") << 100 << 10101 << 10102 << 103 << 10102 << "B103 L10102" << false;
    QTest::newRow("an older event leaves latest") << 100 << 5000 << 4000 << 100 << 5000 << "" << false;
    QTest::newRow("a repeated event leaves latest") << 100 << 5000 << 5000 << 100 << 5000 << "" << false;
    QTest::newRow("wraps from 65535") << 56000 << 65535 << 0 << 56000 << 0 << "L0" << true;
    // After 65535 the next event is taken as newer whatever its number, and the oldest bound stays
    // put although 40000 lies 45536 numbers past 60000.
    QTest::newRow("wraps from 65535 to any number") << 60000 << 65535 << 40000 << 60000 << 40000 << "L40000" << true;
    // Distances count through the wrap: 65536 - 60000 + 5001 = 10537 is too far, so the oldest
    // bound becomes 5001 + 65536 - 9999 = 60538.
    QTest::newRow("wrapped window past the span") << 60000 << 5000 << 5001 << 60538 << 5001 << "B60538 L5001" << true;
    QTest::newRow("wrapped window below the span") << 60000 << 3000 << 3001 << 60000 << 3001 << "L3001" << true;
    // Here the oldest bound is derived from the older event, 2000 + 65536 - 9999 = 57537, so it
    // moves backwards while latest stays at 3000.
    QTest::newRow("wrapped window, older event") << 60000 << 3000 << 2000 << 57537 << 3000 << "B57537" << true;
    // The controller wrapped while 65535 itself was missed.
    QTest::newRow("wrap without 65535") << 56000 << 65000 << 5 << 56000 << 5 << "L5" << true;
    // The distance 65536 - 50000 + 5 = 15541 exceeds the span, so the same step that wraps also
    // cuts: 5 + 65536 - 9999 = 55542.
    QTest::newRow("wrap without 65535, past the span") << 50000 << 65000 << 5 << 55542 << 5 << "B55542 L5" << true;
}

void TestSeqNoWindow::advance()
{
    QFETCH(int, oldest);
    QFETCH(int, latest);
    QFETCH(int, seqNo);
    SeqNoWindow window{EventLog::SeqNum_t(oldest), EventLog::SeqNum_t(latest)};
    SeqNoWindow::Changes changes;

    window.advance(EventLog::SeqNum_t(seqNo), changes);

    QTEST(int(window.oldest()), "newOldest");
    QTEST(int(window.latest()), "newLatest");
    QTEST(describe(changes), "changes");
    QTEST(window.isWrapped(), "wrapped");
}

void TestSeqNoWindow::restartAndClear()
{
    SeqNoWindow window(60000, 5000);
    SeqNoWindow::Changes changes;

    window.restartAt(7000, changes);
    // A restart leaves both bounds at 7000, and advancing to that same number still records latest
    // again. New changes are appended to the list, not written over the old ones.
    window.advance(7000, changes);
    QCOMPARE(describe(changes), QStringLiteral("B7000 L7000 L7000"));
    QVERIFY(!window.isWrapped());

    changes.clear();
    window.clear(changes);
    // After clear() the window counts as empty, so this event opens it with the same L, B, L
    // sequence as a first event.
    window.advance(7001, changes);
    QCOMPARE(describe(changes), QStringLiteral("B0 L0 L7001 B7001 L7001"));
}

// A fetched event is beyond the window when it lies after the latest bound
// and no further than the newest event of the controller's log: the numbers
// past that are the log's oldest, from before the wrap. The newest number
// there is is the controller's, or the latest bound when live events came
// after the controller sent its log.
void TestSeqNoWindow::fetchedEvents_data()
{
    QTest::addColumn<int>("oldest");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("controllerNewest");
    QTest::addColumn<int>("seqNo");
    QTest::addColumn<bool>("beyond");
    QTest::addColumn<int>("newest");

    QTest::newRow("nothing opened the window") << 0 << 0 << 70 << 5 << true << 70;
    QTest::newRow("logged while the link was down") << 100 << 200 << 250 << 201 << true << 250;
    QTest::newRow("the controller's newest") << 100 << 200 << 250 << 250 << true << 250;
    QTest::newRow("past the controller's newest") << 100 << 200 << 250 << 251 << false << 250;
    QTest::newRow("covered by the window") << 100 << 200 << 250 << 150 << false << 250;
    // The live event 4466 is newer than the controller's 4465. Measured forward from 4466, 4465
    // would lie 65535 numbers ahead and almost every number would seem beyond the window, so the
    // latest bound serves as newest.
    QTest::newRow("live events since the log was sent") << 100 << 4466 << 4465 << 4466 << false << 4466;
    QTest::newRow("the latest bound is the newest") << 100 << 4465 << 4465 << 4466 << false << 4465;
    QTest::newRow("through the wrap") << 60000 << 3000 << 5000 << 3001 << true << 5000;
    QTest::newRow("from before the wrap") << 60000 << 3000 << 5000 << 5001 << false << 5000;
    // From 65000 the controller's newest, 100, is 636 numbers ahead and 0 is 536 ahead, so 0 is
    // still beyond the window.
    QTest::newRow("the controller's newest past the wrap") << 60000 << 65000 << 100 << 0 << true << 100;
}

void TestSeqNoWindow::fetchedEvents()
{
    QFETCH(int, oldest);
    QFETCH(int, latest);
    QFETCH(int, controllerNewest);
    QFETCH(int, seqNo);
    const SeqNoWindow window{EventLog::SeqNum_t(oldest), EventLog::SeqNum_t(latest)};

    QTEST(window.isBeyond(EventLog::SeqNum_t(seqNo), EventLog::SeqNum_t(controllerNewest)), "beyond");
    QTEST(int(window.newestWith(EventLog::SeqNum_t(controllerNewest))), "newest");
}

void TestSeqNoWindow::fireZones_data()
{
    QTest::addColumn<QVector<int>>("fires"); // panel * 256 + zone, in order
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("lastNew");

    // The three zones share a zone number or a panel in pairs, so comparing only one of the two
    // would merge them: b differs from a by zone, c by panel.
    const int a = 1 * 256 + 10, b = 1 * 256 + 11, c = 2 * 256 + 10;
    QTest::newRow("none") << QVector<int>{} << "-"
                          << "-"
                          << "-";
    QTest::newRow("A") << QVector<int>{a} << "1/10"
                       << "-"
                       << "-";
    QTest::newRow("A A") << QVector<int>{a, a} << "1/10"
                         << "-"
                         << "-";
    // The first zone never counts as the last new one; that mark is set from the second distinct
    // zone on, and repeats leave it alone.
    QTest::newRow("A B") << QVector<int>{a, b} << "1/10"
                         << "1/11"
                         << "1/11";
    QTest::newRow("A B A") << QVector<int>{a, b, a} << "1/10"
                           << "1/11"
                           << "1/11";
    QTest::newRow("A B A C") << QVector<int>{a, b, a, c} << "1/10"
                             << "1/11"
                             << "2/10";
    QTest::newRow("A B C B") << QVector<int>{a, b, c, b} << "1/10"
                             << "1/11"
                             << "2/10";
    QTest::newRow("panel 99 zone 240") << QVector<int>{99 * 256 + 240} << "99/240"
                                       << "-"
                                       << "-";
    // An ignored report takes no mark, so the valid zone after it still becomes the first.
    QTest::newRow("panel 120 ignored") << QVector<int>{120 * 256 + 1, a} << "1/10"
                                       << "-"
                                       << "-";
    QTest::newRow("zone 250 ignored") << QVector<int>{1 * 256 + 250, a} << "1/10"
                                      << "-"
                                      << "-";
}

void TestSeqNoWindow::fireZones()
{
    QFETCH(QVector<int>, fires);
    FireZoneMarks marks;

    for (int key : fires)
        marks.note(quint8(key >> 8), quint8(key & 0xFF));

    QTEST(describe(marks.firstFireZone()), "first");
    QTEST(describe(marks.secondFireZone()), "second");
    QTEST(describe(marks.lastNewFireZone()), "lastNew");

    // After a reset nothing is marked, and zones count as new again.
    marks.clear();
    QCOMPARE(describe(marks.firstFireZone()), QStringLiteral("-"));
    QCOMPARE(describe(marks.secondFireZone()), QStringLiteral("-"));
    QCOMPARE(describe(marks.lastNewFireZone()), QStringLiteral("-"));
    // In rows that already noted 1/11, it becomes the last new zone here only if the reset also
    // forgot the zones seen.
    marks.note(5, 5);
    marks.note(1, 11);
    QCOMPARE(describe(marks.firstFireZone()), QStringLiteral("5/5"));
    QCOMPARE(describe(marks.lastNewFireZone()), QStringLiteral("1/11"));
}

QTEST_GUILESS_MAIN(TestSeqNoWindow)
#include "tst_seqnowindow.moc"
