#include "FakeClock.h"
#include "MessageCapture.h"
#include "core/SC_LogBudget.h"
#include "frontpanel/simulator/MainWindow.h"

#include <QtTest>

// The simulator's keys in the engine's log: a press says what it is, and a
// key pressed as fast as a script can press it does not grow the log by a
// line a press.
class tst_SimulatorKeyLog final : public QObject
{
    Q_OBJECT

private slots:
    void pressesAreNamedAndCounted();
};

void tst_SimulatorKeyLog::pressesAreNamedAndCounted()
{
    FakeClock clock;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageCapture log;
    SC_LogBudget budget;
    constexpr int Presses = 20000;
    for (int i = 0; i < Presses; ++i)
        QTest::mouseClick(window.keyButton(QStringLiteral("HOME")), Qt::LeftButton);
    // The first press, then the repeats.
    constexpr int Written = 1 + SC_LogBudget::RepeatsPerSecond;
    QCOMPARE(log.messages().size(), Written);
    QCOMPARE(log.messages().first(), QStringLiteral("MainWindow::sendSoftKey front-panel key HOME pressed"));
    QCOMPARE(log.messages().filter(QStringLiteral("key HOME pressed")).size(), Written);

    clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(log.messages().size(), Written + 1);
    QCOMPARE(log.messages().last(),
             QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: %1 \"MainWindow::sendSoftKey "
                            "front-panel key HOME pressed\"")
                 .arg(Presses - Written));

    // A quiet second on, a press is written as it comes.
    clock.advance(SC_LogBudget::PeriodMs);
    QTest::mouseClick(window.keyButton(QStringLiteral("RESET")), Qt::LeftButton);
    QCOMPARE(log.messages().size(), Written + 2);
    QCOMPARE(log.messages().last(), QStringLiteral("MainWindow::sendSoftKey front-panel key RESET pressed"));
    QVERIFY(log.warnings().isEmpty());
}

QTEST_MAIN(tst_SimulatorKeyLog)
#include "tst_simulatorkeylog.moc"
