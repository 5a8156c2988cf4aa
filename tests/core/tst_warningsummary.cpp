#include "FakeClock.h"
#include "MessageCapture.h"
#include "StdoutCapture.h"
#include "core/SC_WarningSummary.h"

#include <QtTest>

#include <thread>

// A flood of like warnings becomes a few lines and a count once a second.
class tst_SC_WarningSummary : public QObject
{
    Q_OBJECT

private slots:
    void floodBecomesCountPerSecond();
    void quietSecondLetsWarningsThrough();
    void onlyWrittenTextsAreMade();
    void scopeSummarisesAFloodOfOneWarning();
    void scopeWritesTheFirstOfEachKind();
    void scopeBoundsTheKindsWrittenInASecond();
    void scopeKeepsAManyKindFloodToTheBudget();
    void debugLinesInTheScopeAreCounted();
    void summaryOfOtherLines_data();
    void summaryOfOtherLines();
    void warningsOutsideTheScopeAreWritten();
};

void tst_SC_WarningSummary::floodBecomesCountPerSecond()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Flood::test"));
    for (int i = 0; i < 1000; ++i)
        summary.warn(QStringLiteral("packet %1 dropped").arg(i));
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    QCOMPARE(log.warnings().first(), QStringLiteral("packet 0 dropped"));
    QCOMPARE(log.warnings().last(), QStringLiteral("packet 9 dropped"));

    clock.advance(SC_WarningSummary::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Flood::test 990 more warnings like these in the last second"));

    // The flood goes on: again a few lines, and the next count a second on.
    log.clear();
    for (int i = 0; i < 15; ++i)
        summary.warn(QStringLiteral("more"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond + 1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Flood::test 5 more warnings like these in the last second"));
}

void tst_SC_WarningSummary::quietSecondLetsWarningsThrough()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Quiet::test"));
    summary.warn(QStringLiteral("one"));
    clock.advance(10 * SC_WarningSummary::PeriodMs);
    summary.warn(QStringLiteral("two"));
    QCOMPARE(log.warnings(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// A text that takes formatting is made for the lines written only; the
// others are counted all the same.
void tst_SC_WarningSummary::onlyWrittenTextsAreMade()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Made::test"));
    int made = 0;
    for (int i = 0; i < 1000; ++i) {
        summary.warn([&made, i] {
            ++made;
            return QStringLiteral("packet %1 dropped").arg(i);
        });
    }
    QCOMPARE(made, SC_WarningSummary::WrittenPerSecond);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    QCOMPARE(log.warnings().last(), QStringLiteral("packet 9 dropped"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().last(), QStringLiteral("Made::test 990 more warnings like these in the last second"));
}

// Whatever code warns while a scope is open, a flood of one warning is a
// few lines and a count once the second is over; other messages are
// written as ever.
void tst_SC_WarningSummary::scopeSummarisesAFloodOfOneWarning()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Scope::test"));
    {
        const SC_WarningSummary::Scope outer(summary);
        for (int i = 0; i < 300; ++i) {
            const SC_WarningSummary::Scope nested(summary);
            qWarning() << "Page" << i << "truncated";
            qDebug() << "trace" << i;
            qInfo() << "information" << i;
        }
    }
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    QCOMPARE(log.warnings().last(), QStringLiteral("Page 9 truncated"));
    QCOMPARE(log.messages().filter(QStringLiteral("trace")).size(), 300);
    QCOMPARE(log.messages().filter(QStringLiteral("information")).size(), 300);

    clock.advance(SC_WarningSummary::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Scope::test 290 more warnings like these in the last second"));
}

// A fault that comes in the middle of a flood of another is written, once a
// minute, whatever the numbers in it; a line printed to standard output is
// one more kind, counted with the warnings.
void tst_SC_WarningSummary::scopeWritesTheFirstOfEachKind()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Kinds::test"));
    const auto receive = [&summary](int count, const auto &handle) {
        for (int i = 0; i < count; ++i) {
            const SC_WarningSummary::Scope scope(summary);
            handle(i);
        }
    };
    const auto flood = [](int i) { qWarning() << "invalid user ID" << i; };
    const auto otherFault = [](int i) { qWarning() << "Page" << i << "panel 3 part 0 truncated; not stored"; };
    const auto ignored = [](int) { SC_WarningSummary::printInScope("configuration ignored"); };

    receive(100, flood);
    receive(5, otherFault);
    QString printed;
    {
        // The test's own log goes to standard output too.
        StdoutCapture output;
        receive(5, ignored);
        printed = output.text();
    }
    receive(100, flood);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond + 1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Page 0 panel 3 part 0 truncated; not stored"));
    QCOMPARE(printed, QStringLiteral("configuration ignored\n"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().last(), QStringLiteral("Kinds::test 198 more warnings like these in the last second"));

    // A new second: a new budget, but the kinds written are no news for a
    // minute, so a flood of a dozen faults is not a dozen lines a second.
    log.clear();
    receive(20, flood);
    receive(1, otherFault);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    QVERIFY(log.warnings().filter(QStringLiteral("truncated")).isEmpty());
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().last(), QStringLiteral("Kinds::test 11 more warnings like these in the last second"));

    // Until a minute from the first, the kinds are still no news; then
    // they are again, even with the budget spent.
    clock.advance(SC_WarningSummary::KindMemoryMs - 2 * SC_WarningSummary::PeriodMs - 1);
    log.clear();
    receive(20, flood);
    receive(1, otherFault);
    QCOMPARE(log.warnings().size(), SC_WarningSummary::WrittenPerSecond);
    clock.advance(1);
    log.clear();
    receive(1, otherFault);
    QCOMPARE(log.warnings(), QStringList{QStringLiteral("Page 0 panel 3 part 0 truncated; not stored")});
}

// A junk controller sending thirty kinds of fault for a minute: the log
// takes each kind once, then the budget and a count a second.
void tst_SC_WarningSummary::scopeKeepsAManyKindFloodToTheBudget()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Junk::test"));
    constexpr int Kinds = 30;
    constexpr int Seconds = 20;
    for (int second = 0; second < Seconds; ++second) {
        for (int packet = 0; packet < 500; ++packet) {
            const SC_WarningSummary::Scope scope(summary);
            qWarning().noquote()
                << QStringLiteral("fault %1 in packet %2").arg(QChar(u'A' + packet % Kinds)).arg(packet);
        }
        clock.advance(SC_WarningSummary::PeriodMs);
    }
    QCOMPARE(log.warnings().size(), Kinds + 1 + (Seconds - 1) * (SC_WarningSummary::WrittenPerSecond + 1));
}

// A sender that makes a new kind with every packet cannot undo the summary:
// beyond a bound, new kinds are counted like the rest.
void tst_SC_WarningSummary::scopeBoundsTheKindsWrittenInASecond()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Bound::test"));
    for (int i = 0; i < 100; ++i) {
        const SC_WarningSummary::Scope scope(summary);
        qWarning().noquote() << QStringLiteral("name %1 refused").arg(QString(QChar(u'A' + i)));
    }
    QCOMPARE(log.warnings().size(), SC_WarningSummary::KindsPerSecond);
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().last(), QStringLiteral("Bound::test %1 more warnings like these in the last second")
                                        .arg(100 - SC_WarningSummary::KindsPerSecond));
}

// A debug line a sender can repeat at will shares the scope's budget; out
// of a scope it is written as ever.
void tst_SC_WarningSummary::debugLinesInTheScopeAreCounted()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Debug::test"));
    for (int i = 0; i < 200; ++i) {
        const SC_WarningSummary::Scope scope(summary);
        SC_WarningSummary::debugInScope(QStringLiteral("page %1 is not for this engine").arg(i));
    }
    QCOMPARE(log.messages().size(), SC_WarningSummary::WrittenPerSecond);
    QVERIFY(log.warnings().isEmpty());
    QCOMPARE(log.messages().last(), QStringLiteral("page 9 is not for this engine"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings(),
             QStringList{QStringLiteral("Debug::test 190 more warnings like these in the last second")});

    log.clear();
    for (int i = 0; i < 20; ++i)
        SC_WarningSummary::debugInScope(QStringLiteral("page %1 outside").arg(i));
    QCOMPARE(log.messages().size(), 20);
}

// Lines that are no warnings keep their level, their own budget and the
// name of what is counted; once a count is written the owner hears of it.
void tst_SC_WarningSummary::summaryOfOtherLines_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("information") << int(QtInfoMsg) << 3;
    QTest::newRow("debug") << int(QtDebugMsg) << 1;
}

void tst_SC_WarningSummary::summaryOfOtherLines()
{
    QFETCH(int, level);
    QFETCH(int, perSecond);
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Other::test"), QtMsgType(level), perSecond,
                              QStringLiteral("page changes"));
    QSignalSpy counts(&summary, &SC_WarningSummary::countWritten);
    for (int i = 0; i < 40; ++i)
        summary.warn(QStringLiteral("on top %1").arg(i));
    QCOMPARE(log.messages().size(), perSecond);
    QVERIFY(log.warnings().isEmpty());
    QCOMPARE(counts.count(), 0);
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.messages().last(),
             QStringLiteral("Other::test %1 more page changes in the last second").arg(40 - perSecond));
    QVERIFY(log.warnings().isEmpty());
    QCOMPARE(counts.count(), 1);

    // A second within the budget counts nothing and says nothing.
    summary.warn(QStringLiteral("on top again"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.messages().last(), QStringLiteral("on top again"));
    QCOMPARE(counts.count(), 1);
}

// Warnings written outside the handling of a packet are not the sender's
// doing: neither after the scope nor from another thread during it are
// they held back or counted.
void tst_SC_WarningSummary::warningsOutsideTheScopeAreWritten()
{
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Outside::test"));
    {
        const SC_WarningSummary::Scope scope(summary);
        for (int i = 0; i < 50; ++i)
            qWarning() << "junk" << i;
        std::thread([] {
            for (int i = 0; i < 50; ++i)
                qWarning() << "link thread" << i;
        }).join();
    }
    for (int i = 0; i < 50; ++i)
        qWarning() << "after the packet" << i;
    QCOMPARE(log.warnings().filter(QStringLiteral("link thread")).size(), 50);
    QCOMPARE(log.warnings().filter(QStringLiteral("after the packet")).size(), 50);
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().last(), QStringLiteral("Outside::test 40 more warnings like these in the last second"));
}

QTEST_GUILESS_MAIN(tst_SC_WarningSummary)
#include "tst_warningsummary.moc"
