#include "FakeClock.h"
#include "MessageCapture.h"
#include "StdoutCapture.h"
#include "core/SC_LogBudget.h"

#include <QtTest>

#include <thread>

namespace {

QString countLine(int lines, const QString &kinds)
{
    return QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: %2").arg(lines).arg(kinds);
}

void logAt(QtMsgType level, const QString &text)
{
    switch (level) {
    case QtDebugMsg:
        qDebug().noquote() << text;
        break;
    case QtInfoMsg:
        qInfo().noquote() << text;
        break;
    default:
        qWarning().noquote() << text;
        break;
    }
}

// Sets an environment variable (or unsets it, for a null value) for as long
// as it lives, and puts back what was there.
class EnvironmentValue final
{
public:
    EnvironmentValue(const char *name, const QByteArray &value)
        : m_name(name)
        , m_before(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        set(value, !value.isNull());
    }
    ~EnvironmentValue() { set(m_before, m_wasSet); }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    void set(const QByteArray &value, bool present) const
    {
        if (present)
            qputenv(m_name, value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    const QByteArray m_before;
    const bool m_wasSet;
};

} // namespace

// Whatever writes them, the log's lines share one budget a second; the rest
// are counted by kind, and once the second is over one line names the kinds
// and their counts.
class tst_SC_LogBudget : public QObject
{
    Q_OBJECT

private slots:
    void floodOfOneKindBecomesACount();
    void faultAmidAFloodIsWritten();
    void kindIsNewsAgainAfterAMinute();
    void countTakesTheGravestLevel_data();
    void countTakesTheGravestLevel();
    void manyKindsStayWithinTheBudget();
    void kindsNamedAreBounded();
    void floodFromSeveralSourcesStaysWithinTheBudget();
    void latestLineFollowsTheCount();
    void latestLinesWaitForRoom();
    void linesOfAnotherThreadAreCounted();
    void criticalMessagesAreAlwaysWritten();
    void unfinishedSecondIsCountedAtTheEnd();
    void environmentLiftsTheBudgetOnlyWhenAsked_data();
    void environmentLiftsTheBudgetOnlyWhenAsked();
};

void tst_SC_LogBudget::floodOfOneKindBecomesACount()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    const auto flood = [](int count) {
        for (int i = 0; i < count; ++i)
            qWarning().noquote() << QStringLiteral("packet %1 dropped").arg(i);
    };
    // The first of the kind, then the repeats.
    flood(1000);
    QCOMPARE(log.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    QCOMPARE(log.warnings().first(), QStringLiteral("packet 0 dropped"));
    QCOMPARE(log.warnings().last(), QStringLiteral("packet 10 dropped"));

    clock.advance(SC_LogBudget::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), countLine(989, QStringLiteral("989 \"packet # dropped\"")));

    // The flood goes on: the count is the first of the next second's lines,
    // the kind is no news, and the next count comes a second on.
    log.clear();
    flood(15);
    QCOMPARE(log.warnings().size(), SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.warnings().last(), countLine(5, QStringLiteral("5 \"packet # dropped\"")));

    // After a quiet second the next line starts a second of its own.
    clock.advance(SC_LogBudget::PeriodMs);
    clock.advance(SC_LogBudget::PeriodMs / 2);
    log.clear();
    flood(15);
    QCOMPARE(log.warnings().size(), SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), SC_LogBudget::RepeatsPerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), countLine(5, QStringLiteral("5 \"packet # dropped\"")));
}

// A fault that comes in the middle of a flood of another is written, whatever
// the numbers in it; a line printed to standard output is one more kind.
void tst_SC_LogBudget::faultAmidAFloodIsWritten()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    const auto flood = [](int count) {
        for (int i = 0; i < count; ++i)
            qWarning() << "invalid user ID" << i;
    };
    const auto otherFault = [](int count) {
        for (int i = 0; i < count; ++i)
            qWarning() << "Page" << i << "panel 3 part 0 truncated; not stored";
    };

    flood(100);
    otherFault(5);
    QString printed;
    {
        // The test's own log goes to standard output too.
        StdoutCapture output;
        for (int i = 0; i < 5; ++i)
            SC_LogBudget::print("configuration ignored");
        printed = output.text();
    }
    flood(100);
    QCOMPARE(log.warnings().size(), 2 + SC_LogBudget::RepeatsPerSecond);
    QCOMPARE(log.warnings().last(), QStringLiteral("Page 0 panel 3 part 0 truncated; not stored"));
    QCOMPARE(printed, QStringLiteral("configuration ignored\n"));
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.warnings().last(),
             countLine(197, QStringLiteral("189 \"invalid user ID #\", 4 \"Page # panel # part # truncated; not "
                                           "stored\", 4 \"configuration ignored\"")));

    // In the next second the other fault is no news: a flood of a dozen
    // faults is not a dozen lines a second.
    log.clear();
    flood(20);
    otherFault(1);
    QCOMPARE(log.warnings().size(), SC_LogBudget::RepeatsPerSecond);
    QVERIFY(log.warnings().filter(QStringLiteral("truncated; not stored")).isEmpty());
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(
        log.warnings().last(),
        countLine(11, QStringLiteral("10 \"invalid user ID #\", 1 \"Page # panel # part # truncated; not stored\"")));
}

// A kind is no news for a minute of the budget's seconds, then it is again.
void tst_SC_LogBudget::kindIsNewsAgainAfterAMinute()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    const QString rare = QStringLiteral("rare fault");
    const auto busySecond = [&clock, &rare](bool withRare) {
        for (int i = 0; i < 2 * SC_LogBudget::RepeatsPerSecond; ++i)
            qWarning() << "flood" << i;
        if (withRare)
            qWarning().noquote() << rare;
        clock.advance(SC_LogBudget::PeriodMs);
    };
    busySecond(true);
    QVERIFY(log.warnings().contains(rare));
    for (int second = 2; second < SC_LogBudget::KindMemorySeconds; ++second)
        busySecond(false);
    log.clear();
    busySecond(true);
    QVERIFY(!log.warnings().contains(rare));
    busySecond(true);
    QVERIFY(log.warnings().contains(rare));
}

// Lines that are no warnings are counted as warnings are; the count is a
// warning only when a warning was counted.
void tst_SC_LogBudget::countTakesTheGravestLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("warningCounted");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("countIsWarning");
    QTest::newRow("debug") << int(QtDebugMsg) << false << QStringLiteral("29 \"on top #\"") << false;
    QTest::newRow("information") << int(QtInfoMsg) << false << QStringLiteral("29 \"on top #\"") << false;
    QTest::newRow("warning") << int(QtWarningMsg) << false << QStringLiteral("29 \"on top #\"") << true;
    QTest::newRow("debug and a warning") << int(QtDebugMsg) << true << QStringLiteral("29 \"on top #\", 1 \"odd one\"")
                                         << true;
}

void tst_SC_LogBudget::countTakesTheGravestLevel()
{
    QFETCH(int, level);
    QFETCH(bool, warningCounted);
    QFETCH(QString, kinds);
    QFETCH(bool, countIsWarning);
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    for (int i = 0; i < 40; ++i)
        logAt(QtMsgType(level), QStringLiteral("on top %1").arg(i));
    // The first of a kind is news; the second is over the budget.
    for (int i = 0; warningCounted && i < 2; ++i)
        qWarning("odd one");
    QCOMPARE(log.messages().size(), 1 + SC_LogBudget::RepeatsPerSecond + (warningCounted ? 1 : 0));
    clock.advance(SC_LogBudget::PeriodMs);
    const QString count = countLine(warningCounted ? 30 : 29, kinds);
    QCOMPARE(log.messages().last(), count);
    QCOMPARE(log.warnings().contains(count), countIsWarning);
}

// A junk controller sending thirty kinds of fault for twenty seconds: no
// second's log holds more than the budget, its count among them, and once
// every kind has been written, no more than a flood of one kind.
void tst_SC_LogBudget::manyKindsStayWithinTheBudget()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    constexpr int Kinds = 30;
    constexpr int Seconds = 20;
    int before = 0;
    for (int second = 0; second < Seconds; ++second) {
        for (int packet = 0; packet < 500; ++packet) {
            qWarning().noquote()
                << QStringLiteral("fault %1 in packet %2").arg(QChar(u'A' + packet % Kinds)).arg(packet);
        }
        // The first second takes the first twenty kinds; the second its
        // count, A to J again and nine new kinds; the third its count, A to
        // J and the last new kind; from then on no kind is news.
        const int written = log.warnings().size() - before;
        const int budget = second < 2    ? SC_LogBudget::LinesPerSecond
                           : second == 2 ? 2 + SC_LogBudget::RepeatsPerSecond
                                         : 1 + SC_LogBudget::RepeatsPerSecond;
        QCOMPARE(written, budget);
        before = log.warnings().size();
        clock.advance(SC_LogBudget::PeriodMs);
    }
    QCOMPARE(log.warnings().size(), 2 * SC_LogBudget::LinesPerSecond + 2 + SC_LogBudget::RepeatsPerSecond
                                        + (Seconds - 3) * (1 + SC_LogBudget::RepeatsPerSecond) + 1);
    // The last second wrote its count and A to J: K, counted first, and the
    // nine kinds after it came 17 times, U and those after it 16 times.
    const QString count = log.warnings().last();
    QVERIFY2(count.startsWith(countLine(500 - 10, QStringLiteral("17 \"fault K in packet #\", 17 \"fault L in packet "
                                                                 "#\", "))),
             qPrintable(count));
    QVERIFY2(count.endsWith(
                 QStringLiteral(", 16 \"fault V in packet #\", %1 of other kinds").arg(500 - 10 - 10 * 17 - 2 * 16)),
             qPrintable(count));
}

// A sender that makes a new kind with every line cannot lengthen the count
// line without bound.
void tst_SC_LogBudget::kindsNamedAreBounded()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    constexpr int Lines = 100;
    for (int i = 0; i < Lines; ++i)
        qWarning().noquote() << QStringLiteral("name %1 refused").arg(QChar(u'A' + i));
    QCOMPARE(log.warnings().size(), SC_LogBudget::LinesPerSecond);
    clock.advance(SC_LogBudget::PeriodMs);
    QStringList named;
    for (int i = SC_LogBudget::LinesPerSecond; i < SC_LogBudget::LinesPerSecond + SC_LogBudget::KindsNamed; ++i)
        named << QStringLiteral("1 \"name %1 refused\"").arg(QChar(u'A' + i));
    const int counted = Lines - SC_LogBudget::LinesPerSecond;
    named << QStringLiteral("%1 of other kinds").arg(counted - SC_LogBudget::KindsNamed);
    QCOMPARE(log.warnings().last(), countLine(counted, named.join(QStringLiteral(", "))));
}

// A hostile controller makes every part of the engine log at once: the link
// thread, the receive dispatch, the page stack, a screen, a line printed on
// standard output, a page handler's trace. Together they stay within the
// budget each second, and the count names every kind with its count.
void tst_SC_LogBudget::floodFromSeveralSourcesStaysWithinTheBudget()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    StdoutCapture output;
    const QString printedLine = QStringLiteral("sc_TESKConfiguration ignored\n");
    constexpr int Seconds = 20;
    constexpr int PerSource = 100;
    const auto pageLine = [](int i) {
        return QStringLiteral("PageStack: on top %1").arg(i % 2 ? QStringLiteral("AUK_30002 of 1") : "AUK_30086 of 2");
    };
    const auto boxesLine = [](int second, int i) {
        return QStringLiteral("AUK_30086: fire boxes shown at monotonic %1 us: first=\"A001\" last=\"A00%2\" "
                              "count=\"%2 fire\"")
            .arg(second * 1000 + i)
            .arg(1 + second % 2);
    };
    int before = 0;
    for (int second = 0; second < Seconds; ++second) {
        std::thread([] {
            for (int i = 0; i < PerSource; ++i)
                qWarning().nospace() << "SC_LinkLayer::ReceivedData Packet of " << i % 12
                                     << " bytes is shorter than its header; dropped";
        }).join();
        for (int i = 0; i < PerSource; ++i) {
            qWarning().nospace() << "SyncClient::RxLkSpeak Unhandled function code " << i % 256 << " sub-code " << i % 7
                                 << "; dropped";
            SC_LogBudget::writeLatest(QStringLiteral("PageStack"), pageLine(i));
            SC_LogBudget::writeLatest(QStringLiteral("AUK_30086: fire boxes"), boxesLine(second, i));
            SC_LogBudget::print("sc_TESKConfiguration ignored");
            qDebug().nospace() << "SC_PacketHandler::handlePage Page " << i << " panel 3 part 0 is not for this "
                               << "engine; acknowledged, nothing stored";
        }
        std::fflush(stdout);
        const int lines = log.messages().size() + output.text().count(printedLine);
        QVERIFY2(lines - before <= SC_LogBudget::LinesPerSecond, qPrintable(QString::number(lines - before)));
        before = lines;
        clock.advance(SC_LogBudget::PeriodMs);
    }
    // The last second began with its count and the latest page and boxes
    // lines; no kind was news, and the link thread's lines took the rest of
    // the repeats.
    const QStringList lines = log.messages();
    QCOMPARE(
        lines.mid(lines.size() - 3),
        (QStringList{countLine(6 * PerSource - 8,
                               QStringLiteral("100 \"SyncClient::RxLkSpeak Unhandled function code # sub-code #; "
                                              "dropped\", "
                                              "100 \"PageStack: on top AUK_# of #\", "
                                              "100 \"AUK_#: fire boxes shown at monotonic # us: first=\"A#\" "
                                              "last=\"A#\" count=\"# fire\"\", "
                                              "100 \"sc_TESKConfiguration ignored\", "
                                              "100 \"SC_PacketHandler::handlePage Page # panel # part # is not for "
                                              "this engine; acknowledged, nothing stored\", "
                                              "92 \"SC_LinkLayer::ReceivedData Packet of # bytes is shorter than "
                                              "its header; dropped\"")),
                     boxesLine(Seconds - 1, PerSource - 1), pageLine(PerSource - 1)}));
    QVERIFY(log.warnings().contains(lines.at(lines.size() - 3)));
}

// A line that tells what is so now is counted like the rest, and the latest
// of its key follows the count; one written later in the second replaces
// it.
void tst_SC_LogBudget::latestLineFollowsTheCount()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    const QString fireOnTop = QStringLiteral("PageStack: on top AUK_30086 of 2");
    const QString homeOnTop = QStringLiteral("PageStack: on top AUK_30002 of 1");
    for (int i = 0; i < 40; ++i)
        SC_LogBudget::writeLatest(QStringLiteral("PageStack"), i % 2 ? homeOnTop : fireOnTop);
    QCOMPARE(log.messages().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.messages().mid(1 + SC_LogBudget::RepeatsPerSecond),
             (QStringList{countLine(29, QStringLiteral("29 \"PageStack: on top AUK_# of #\"")), homeOnTop}));
    QVERIFY(log.warnings().isEmpty());

    // The page after the count is one of this second's repeats: the last
    // of these is counted, and the news after it takes its place.
    log.clear();
    for (int i = 0; i < SC_LogBudget::RepeatsPerSecond; ++i)
        SC_LogBudget::writeLatest(QStringLiteral("PageStack"), fireOnTop);
    const QString news = QStringLiteral("PageStack: screen saver");
    SC_LogBudget::writeLatest(QStringLiteral("PageStack"), news);
    QCOMPARE(log.messages().size(), SC_LogBudget::RepeatsPerSecond);
    QCOMPARE(log.messages().last(), news);
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.messages().last(), countLine(1, QStringLiteral("1 \"PageStack: on top AUK_# of #\"")));
}

// The latest lines of many keys take no more than a second's repeats; the
// rest follow in the next second, quiet as it may be.
void tst_SC_LogBudget::latestLinesWaitForRoom()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    constexpr int Panels = 25;
    const auto line = [](int panel) { return QStringLiteral("PanelCounters::setFaults panel %1: 7").arg(panel); };
    QStringList lines;
    for (int panel = 0; panel < Panels; ++panel) {
        lines << line(panel);
        SC_LogBudget::writeLatest(QStringLiteral("panel %1").arg(panel), lines.last());
    }
    constexpr int Written = 1 + SC_LogBudget::RepeatsPerSecond;
    QCOMPARE(log.messages(), lines.mid(0, Written));
    clock.advance(SC_LogBudget::PeriodMs);
    const int counted = Panels - Written;
    QCOMPARE(log.messages().mid(Written),
             QStringList{countLine(counted, QStringLiteral("%1 \"PanelCounters::setFaults panel #: #\"").arg(counted))}
                 + lines.mid(Written, SC_LogBudget::RepeatsPerSecond));
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.messages().mid(Written + 1 + SC_LogBudget::RepeatsPerSecond),
             lines.mid(Written + SC_LogBudget::RepeatsPerSecond));
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.messages().size(), Panels + 1);
}

// The link thread's lines share the budget; the first of them starts the
// second on the budget's thread.
void tst_SC_LogBudget::linesOfAnotherThreadAreCounted()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    std::thread([] {
        for (int i = 0; i < 50; ++i)
            qWarning() << "link thread" << i;
    }).join();
    QCOMPARE(log.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs - 1);
    QCOMPARE(log.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(1);
    QCOMPARE(log.warnings().last(), countLine(39, QStringLiteral("39 \"link thread #\"")));
}

// A critical message is never a sender's doing: it is written, and takes
// nothing from the budget.
void tst_SC_LogBudget::criticalMessagesAreAlwaysWritten()
{
    FakeClock clock;
    MessageCapture log;
    SC_LogBudget budget;
    for (int i = 0; i < 50; ++i)
        qCritical() << "database" << i << "unreadable";
    for (int i = 0; i < 50; ++i)
        qWarning() << "packet" << i << "dropped";
    QCOMPARE(log.warnings().filter(QStringLiteral("unreadable")).size(), 50);
    QCOMPARE(log.warnings().filter(QStringLiteral("dropped")).size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.warnings().last(), countLine(39, QStringLiteral("39 \"packet # dropped\"")));
}

// A budget that goes (the engine ending) writes the count of its unfinished
// second, and the log is no longer held back.
void tst_SC_LogBudget::unfinishedSecondIsCountedAtTheEnd()
{
    FakeClock clock;
    MessageCapture log;
    {
        SC_LogBudget budget;
        for (int i = 0; i < 15; ++i)
            qWarning() << "shutting down" << i;
        QCOMPARE(log.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    }
    QCOMPARE(log.warnings().last(), countLine(4, QStringLiteral("4 \"shutting down #\"")));
    log.clear();
    for (int i = 0; i < 15; ++i)
        qWarning() << "after" << i;
    QCOMPARE(log.warnings().size(), 15);
}

// Only the benchmark's switch, set to 1, runs the engine without a budget,
// and the log says so; unset or any other value keeps it.
void tst_SC_LogBudget::environmentLiftsTheBudgetOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("lifted");
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void tst_SC_LogBudget::environmentLiftsTheBudgetOnlyWhenAsked()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, lifted);
    const EnvironmentValue variable(SC_LogBudget::UnlimitedVariable, value);
    FakeClock clock;
    MessageCapture log;
    const std::unique_ptr<SC_LogBudget> budget = SC_LogBudget::forEnvironment();
    QCOMPARE(budget == nullptr, lifted);
    // A stream of fires drawn on the fire screen within one second.
    const int fires = 60;
    const QString boxes = QStringLiteral("AUK_30086: fire boxes");
    for (int i = 0; i < fires; ++i)
        SC_LogBudget::writeLatest(boxes, QStringLiteral("%1 shown at monotonic %2 us: last=\"A%2\"").arg(boxes).arg(i));
    QCOMPARE(log.messages().filter(QStringLiteral(" shown at monotonic ")).size(),
             lifted ? fires : 1 + SC_LogBudget::RepeatsPerSecond);
    QCOMPARE(log.contains(QStringLiteral("SC_LogBudget::forEnvironment no budget")), lifted);
}

QTEST_GUILESS_MAIN(tst_SC_LogBudget)
#include "tst_logbudget.moc"
