#include "FakeClock.h"
#include "MessageCapture.h"
#include "core/SC_WarningSummary.h"

#include <QtTest>

// One source's lines: a few a second, and a count of the rest once the
// second is over.
class tst_SC_WarningSummary : public QObject
{
    Q_OBJECT

private slots:
    void floodBecomesCountPerSecond();
    void quietSecondLetsLinesThrough();
    void summaryOfOtherLines_data();
    void summaryOfOtherLines();
};

namespace {

// Writes the line when the summary admits it, as its callers do; the text
// is made for the lines written only.
int warnAdmitted(SC_WarningSummary &summary, int count, const QString &text)
{
    int made = 0;
    for (int i = 0; i < count; ++i) {
        if (summary.admit()) {
            ++made;
            qWarning().noquote() << text.arg(i);
        }
    }
    return made;
}

} // namespace

void tst_SC_WarningSummary::floodBecomesCountPerSecond()
{
    constexpr int PerSecond = 10;
    FakeClock clock;
    MessageCapture log;
    SC_WarningSummary summary(QStringLiteral("Flood::test"), QtWarningMsg, PerSecond,
                              QStringLiteral("warnings like these"));
    QCOMPARE(warnAdmitted(summary, 1000, QStringLiteral("packet %1 dropped")), PerSecond);
    QCOMPARE(log.warnings().size(), PerSecond);
    QCOMPARE(log.warnings().first(), QStringLiteral("packet 0 dropped"));
    QCOMPARE(log.warnings().last(), QStringLiteral("packet 9 dropped"));

    clock.advance(SC_WarningSummary::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), PerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Flood::test 990 more warnings like these in the last second"));

    // The flood goes on: again a few lines, and the next count a second on.
    log.clear();
    warnAdmitted(summary, 15, QStringLiteral("more %1"));
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.warnings().size(), PerSecond + 1);
    QCOMPARE(log.warnings().last(), QStringLiteral("Flood::test 5 more warnings like these in the last second"));
}

void tst_SC_WarningSummary::quietSecondLetsLinesThrough()
{
    FakeClock clock;
    SC_WarningSummary summary(QStringLiteral("Quiet::test"), QtWarningMsg, 1, QStringLiteral("runs"));
    QVERIFY(summary.admit());
    QVERIFY(!summary.admit());
    clock.advance(10 * SC_WarningSummary::PeriodMs);
    QVERIFY(summary.admit());
}

// The count keeps the lines' level and the name of what is counted.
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
                              QStringLiteral("synchronisation runs"));
    int admitted = 0;
    for (int i = 0; i < 40; ++i)
        admitted += summary.admit() ? 1 : 0;
    QCOMPARE(admitted, perSecond);
    QVERIFY(log.messages().isEmpty());
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(
        log.messages(),
        QStringList{QStringLiteral("Other::test %1 more synchronisation runs in the last second").arg(40 - perSecond)});
    QVERIFY(log.warnings().isEmpty());

    // A second within the budget counts nothing and says nothing.
    QVERIFY(summary.admit());
    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.messages().size(), 1);
}

QTEST_GUILESS_MAIN(tst_SC_WarningSummary)
#include "tst_warningsummary.moc"
