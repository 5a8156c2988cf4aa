#include "FakeClock.h"
#include "MessageCapture.h"
#include "core/SC_WarningSummary.h"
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
    constexpr int Presses = 20000;
    for (int i = 0; i < Presses; ++i)
        QTest::mouseClick(window.keyButton(QStringLiteral("HOME")), Qt::LeftButton);
    QCOMPARE(log.messages().size(), SC_WarningSummary::WrittenPerSecond);
    QCOMPARE(log.messages().first(), QStringLiteral("MainWindow::sendSoftKey front-panel key HOME pressed"));
    QCOMPARE(log.messages().filter(QStringLiteral("key HOME pressed")).size(), SC_WarningSummary::WrittenPerSecond);

    clock.advance(SC_WarningSummary::PeriodMs);
    QCOMPARE(log.messages().size(), SC_WarningSummary::WrittenPerSecond + 1);
    QCOMPARE(log.messages().last(), QStringLiteral("MainWindow::sendSoftKey %1 more key presses in the last second")
                                        .arg(Presses - SC_WarningSummary::WrittenPerSecond));

    // A quiet second on, a press is written as it comes.
    clock.advance(SC_WarningSummary::PeriodMs);
    QTest::mouseClick(window.keyButton(QStringLiteral("RESET")), Qt::LeftButton);
    QCOMPARE(log.messages().size(), SC_WarningSummary::WrittenPerSecond + 2);
    QCOMPARE(log.messages().last(), QStringLiteral("MainWindow::sendSoftKey front-panel key RESET pressed"));
    QVERIFY(log.warnings().isEmpty());
}

QTEST_MAIN(tst_SimulatorKeyLog)
#include "tst_simulatorkeylog.moc"
