/*
 * Checks how held events are grouped into chains, and how the chains change when one is taken out,
 * when single events are dropped and when the store is full. Events and expected chains are
 * written as short strings: one helper parses and holds the events in the order given, another
 * turns the chains back into text for the comparison. An event continues a chain when its number
 * is the next one and one event fewer comes after it in the log.
 */
#include "eventlog/FromBehindChains.h"

#include <QtTest>

#include <limits>

using EventLog::FromBehindChains;
using EventLog::SeqNum_t;
using EventLog::WindowEvent;

namespace {

// "N:A ...": events under number N with A events after them in the
// controller's log, in the order they came.
QVector<WindowEvent> eventsOf(const QString &text)
{
    QVector<WindowEvent> events;
    for (const QString &event : text.split(' ', Qt::SkipEmptyParts)) {
        WindowEvent held;
        // Text that is not a number reads as 0 without any error, so a slip in a row shows up only
        // as a wrong chain.
        held.seqNo = SeqNum_t(event.section(':', 0, 0).toUInt());
        held.eventsAfterInLog = event.section(':', 1, 1).toInt();
        events << held;
    }
    return events;
}

// The chains, oldest first, each as its numbers: "1,2,3|7".
QString describe(const FromBehindChains &chains)
{
    // Only the numbers are written out, not the counts of events after them. With no chains the
    // result is the empty string.
    QStringList described;
    for (std::size_t index = 0; index < chains.chainCount(); ++index) {
        QStringList numbers;
        for (const WindowEvent &event : chains.chain(index))
            numbers << QString::number(event.seqNo);
        described << numbers.join(',');
    }
    return described.join('|');
}

// Holds the events one at a time from left to right, so their order in the text is their order of
// arrival.
FromBehindChains holding(const QString &text)
{
    FromBehindChains chains;
    for (const WindowEvent &event : eventsOf(text))
        chains.hold(event);
    return chains;
}

} // namespace

class tst_FromBehindChains : public QObject
{
    Q_OBJECT

private slots:
    void holdsEachEventInTheChainItFollows_data();
    void holdsEachEventInTheChainItFollows();
    void takenChainJoinsTheChainsEitherSide_data();
    void takenChainJoinsTheChainsEitherSide();
    void droppedEventsCutAndJoinTheChains_data();
    void droppedEventsCutAndJoinTheChains();
    void holdsALapOfNumbersAtTheMost();
};

void tst_FromBehindChains::holdsEachEventInTheChainItFollows_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("chains");
    QTest::newRow("right before one another") << "10:3 11:2 12:1" << "10,11,12";
    // 12:1 does not follow 10:3: the number is two further on and two fewer events come after it.
    QTest::newRow("a number missed") << "10:3 12:1" << "10|12";
    // The number fits, but the count should have gone from 3 to 2.
    QTest::newRow("the next number, as many after it") << "10:3 11:3" << "10|11";
    // The number after 65535 is 0, and the counts 2, 1, 0 still fall by one.
    QTest::newRow("through the wrap") << "65535:2 0:1 1:0" << "65535,0,1";
    // After 5:1 the next would be 6:0, so 6:65535 starts a chain, which 7:65534 continues.
    QTest::newRow("a lap of events after it") << "5:1 6:65535 7:65534" << "5|6,7";
    // -1 means the position is unknown, so consecutive numbers alone do not join.
    QTest::newRow("no position sent") << "5:-1 6:-1" << "5|6";
    // Chains stand in order of arrival, not by number, so 10,11 comes second.
    QTest::newRow("an older one after") << "20:2 21:1 10:12 11:11" << "20,21|10,11";
}

void tst_FromBehindChains::holdsEachEventInTheChainItFollows()
{
    QFETCH(QString, events);
    QFETCH(QString, chains);
    QCOMPARE(describe(holding(events)), chains);
}

void tst_FromBehindChains::takenChainJoinsTheChainsEitherSide_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("left");
    // Once 9 is gone, 2:4 and 3:3 fit by number and by count, so one chain remains.
    QTest::newRow("between two that join") << "1:5 2:4 9:9 3:3 4:2" << 1 << "9" << "1,2,3,4";
    // Here 5:1 does not follow 2:4, so the two stay apart.
    QTest::newRow("between two that do not") << "1:5 2:4 9:9 5:1" << 1 << "9" << "1,2|5";
    QTest::newRow("the oldest") << "9:9 1:5 2:4" << 0 << "9" << "1,2";
    QTest::newRow("the newest") << "1:5 2:4 9:9" << 1 << "9" << "1,2";
}

void tst_FromBehindChains::takenChainJoinsTheChainsEitherSide()
{
    QFETCH(QString, events);
    QFETCH(int, index);
    QFETCH(QString, taken);
    QFETCH(QString, left);
    FromBehindChains chains = holding(events);
    FromBehindChains took;
    // Held again in an empty store so that describe() can print the taken events too.
    for (const WindowEvent &event : chains.take(std::size_t(index)))
        took.hold(event);
    QCOMPARE(describe(took), taken);
    QCOMPARE(describe(chains), left);
}

void tst_FromBehindChains::droppedEventsCutAndJoinTheChains_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("left");
    // Without 2, event 3 no longer follows 1 and has to start a chain of its own.
    QTest::newRow("cut in the middle") << "1:5 2:4 3:3" << "2" << "1|3";
    QTest::newRow("joined where one went") << "1:5 7:1 2:4" << "7" << "1,2";
    QTest::newRow("every one") << "1:5 2:4" << "1 2" << "";
    QTest::newRow("none") << "1:5 2:4 7:1" << "" << "1,2|7";
}

void tst_FromBehindChains::droppedEventsCutAndJoinTheChains()
{
    QFETCH(QString, events);
    QFETCH(QString, dropped);
    QFETCH(QString, left);
    FromBehindChains chains = holding(events);
    const QStringList drops = dropped.split(' ', Qt::SkipEmptyParts);
    // Compares whole entries, so dropping "1" would not also drop 12.
    chains.dropIf([&drops](const WindowEvent &event) { return drops.contains(QString::number(event.seqNo)); });
    QCOMPARE(describe(chains), left);
}

// Those past the lap are dropped; the oldest, a missed reset among them,
// stay.
void tst_FromBehindChains::holdsALapOfNumbersAtTheMost()
{
    // With 16-bit numbers this is 65536, one more than the highest number; the sum is an int and
    // does not wrap.
    constexpr int Lap = std::numeric_limits<SeqNum_t>::max() + 1;
    FromBehindChains chains;
    for (int i = 0; i < Lap + 2; ++i) {
        WindowEvent event;
        // Steps of two with an unchanged count keep each event in a chain of its own, so chains
        // and events are equal in number. The cast wraps, so numbers repeat from i = 32768 on, and
        // repeats are held as well.
        event.seqNo = SeqNum_t(2 * i);
        event.eventsAfterInLog = 1;
        chains.hold(event);
    }
    QCOMPARE(int(chains.chainCount()), Lap);
    // The last chain is that of i = 65535, number 131070 - 65536 = 65534. Had the final event been
    // let in, 2 would stand here.
    QCOMPARE(chains.chain(Lap - 1).front().seqNo, SeqNum_t(2 * (Lap - 1)));
    // Room made, the next is held again.
    chains.take(0);
    WindowEvent next;
    // Odd, while the numbers held so far are all even, so it cannot be mistaken for one of them.
    next.seqNo = 7;
    next.eventsAfterInLog = 1;
    chains.hold(next);
    QCOMPARE(int(chains.chainCount()), Lap);
    QCOMPARE(chains.chain(Lap - 1).front().seqNo, SeqNum_t(7));
}

QTEST_GUILESS_MAIN(tst_FromBehindChains)
#include "tst_frombehindchains.moc"
