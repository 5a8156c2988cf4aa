/*
 * Checks how a task is started, awaited, cancelled and finished, and what that leaves on the page
 * stack. One half drives ResponseManager with a scripted executor whose end the test decides, then
 * compares the remaining pages and the executor's state. The other half stores a value on a
 * simulated commissioning page, runs a panel executor, compares the captured packet, and changes
 * the page to see whether the executor finishes. A page change is made by a setter followed by
 * CommissioningPage::updated(). The page stack, the scripted site and the global configuration
 * outlive a single test, so init() prepares them again before each data row.
 */
#include "../pointmodels/CommissioningPage.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "screens/commissioning/DisableNonLEDOutputsExecutor.h"
#include "screens/commissioning/ModeExecutors.h"
#include "screens/commissioning/ResponseManager.h"
#include "screens/popups/AUK_40029.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace CommissioningTasks;
using ExecutorFactory = std::function<EnableDisableExecutor *(quint8 panel)>;

// The page setters and the executors both take this number, so that the value a test changes
// belongs to the panel the executor watches.
constexpr quint8 Panel = 2;

// The screen a task is started from.
class ScreenUnderTask final : public AUK_90001A
{
    Q_OBJECT
};

// An executor whose work ends when the test says so.
class ScriptedExecutor final : public TaskExecutor
{
public:
    // The flags pick the path through a task: finishInExecute ends the work before execute()
    // returns, and callBase set to false skips TaskExecutor::execute(), after which isRunning()
    // stays false.
    ScriptedExecutor(bool cancelable, bool finishInExecute, bool callBase)
        : m_cancelable(cancelable)
        , m_finishInExecute(finishInExecute)
        , m_callBase(callBase)
    {
    }

    void execute() override
    {
        // The base call comes first so that a finish() further down ends a task that has already
        // been started.
        if (m_callBase)
            TaskExecutor::execute();
        // The page names are copied while the work runs, because a popup may be gone again by the
        // time the test can look. This is how the tests prove that the popup went up before the
        // work began.
        pagesDuringExecute = PageStack::instance()->pageNames();
        if (m_finishInExecute)
            finish();
    }
    bool isCancelable() const override { return m_cancelable; }
    // Ends the work from outside, at a moment the test picks, possibly after the popup has left.
    void done() { finish(); }

    QStringList pagesDuringExecute;

private:
    const bool m_cancelable;
    const bool m_finishInExecute;
    const bool m_callBase;
};

// Wraps a constructor call so that one data table can hold executors of different classes. The
// returned object has no parent, so the caller must take ownership, as modeExecutor() does with a
// unique_ptr.
template <typename Executor> ExecutorFactory factory()
{
    return [](quint8 panel) { return new Executor(panel); };
}

} // namespace

// Test data columns are kept as QVariant, so addColumn and QFETCH need the factory type
// registered. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ExecutorFactory)

// The executor framework on a page stack with a screen under the popups,
// and the panel mode executors on a scripted commissioning page of panel 2.
class tst_TaskExecutors : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Names run from the bottom of the stack to the top, so last() is the page in front.
    static QStringList pages() { return PageStack::instance()->pageNames(); }

private slots:
    // Qt Test calls this before each data row, not just once per test function.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        PageStack::instance()->push(new ScreenUnderTask);
        ScriptedSite::reset();
        // The configuration is a singleton, so the header layout is fixed here rather than left to
        // whatever ran before.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    }

    // The order matters: the stack goes first, then the objects it left to deleteLater() are
    // destroyed, and the fake clock goes last so that it still exists while they are torn down.
    void cleanup()
    {
        m_stack.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.reset();
    }

    // Each row: what happens after the manager started, and the pages left.
    void managerAndPopup_data()
    {
        QTest::addColumn<bool>("cancelable");
        QTest::addColumn<bool>("finishInExecute");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("pagesAfter");
        QTest::addColumn<bool>("canceled");
        QTest::addColumn<bool>("finished");
        // The stack holds a base page below the screen pushed in init(). ScreenUnderTask has its
        // own Q_OBJECT, which gives it a class name distinct from its base class.
        const QStringList screenOnly{"AUK_90001A", "ScreenUnderTask"};
        const QStringList popupUp{"AUK_90001A", "ScreenUnderTask", "AUK_40029"};
        QTest::newRow("waiting") << false << false << "" << popupUp << false << false;
        QTest::newRow("finished") << false << false << "finish" << screenOnly << false << true;
        // The key takes the popup down but the work goes on: with neither canceled nor finished
        // expected, the test demands that isRunning() is still true.
        QTest::newRow("right key, not cancelable") << false << false << "key" << screenOnly << false << false;
        QTest::newRow("right key, cancelable") << true << false << "key" << screenOnly << true << false;
        // The popup is gone before the work ends: the screen stays.
        QTest::newRow("late finish") << false << false << "key finish" << screenOnly << false << true;
        // The popup on top then is the other one.
        QTest::newRow("finish after another popup replaced it")
            << false << false << "replace finish" << QStringList{"AUK_90001A", "ScreenUnderTask", "AUK_40029"} << false
            << true;
        // There are no steps because the whole life of the task, popup included, passes inside the
        // ResponseManager constructor.
        QTest::newRow("finish inside execute") << false << true << "" << screenOnly << false << true;
    }

    // Plays the words of the steps column in order, so "key finish" closes the popup first and
    // ends the work second. An empty column leaves the task as the constructor left it.
    void managerAndPopup()
    {
        QFETCH(bool, cancelable);
        QFETCH(bool, finishInExecute);
        QFETCH(QString, steps);
        QFETCH(QStringList, pagesAfter);
        QFETCH(bool, canceled);
        QFETCH(bool, finished);
        auto *executor = new ScriptedExecutor(cancelable, finishInExecute, true);
        // The spies must be attached before the manager exists, since its constructor already
        // starts the executor and a finish inside execute() would otherwise be missed.
        QSignalSpy finishes(executor, &TaskExecutor::finished);
        QSignalSpy cancels(executor, &TaskExecutor::canceled);
        auto *popup = new AUK_40029(nullptr);
        ResponseManager manager(executor, popup, true, nullptr);
        // The manager becomes the parent and so deletes the executor, which is why the test never
        // does.
        QCOMPARE(executor->parent(), &manager);
        QCOMPARE(executor->pagesDuringExecute, (QStringList{"AUK_90001A", "ScreenUnderTask", "AUK_40029"}));
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("key")) {
                pressRightKey(popup);
            } else if (step == QLatin1String("finish")) {
                executor->done();
            } else if (step == QLatin1String("replace")) {
                // The second popup has the same class and so the same page name. The expected list
                // still has three names, not four, which shows that it took the first one's place
                // and that the late finish left it standing.
                auto *other = new AUK_40029(nullptr);
                other->setObjectName(QStringLiteral("other"));
                PageStack::instance()->push(other);
            }
        }
        // No event loop runs here, so pages waiting in deleteLater() have to be flushed by hand
        // before the stack is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pages(), pagesAfter);
        QCOMPARE(executor->isCanceled(), canceled);
        QCOMPARE(cancels.count(), canceled ? 1 : 0);
        QCOMPARE(executor->isFinished(), finished);
        QCOMPARE(finishes.count(), finished ? 1 : 0);
        QCOMPARE(executor->isRunning(), !canceled && !finished);
    }

    // Destroying the manager in mid-task must take the executor along without emitting finished,
    // so nobody is told of a success that did not happen.
    void deletingAWaitingManagerIsSilent()
    {
        auto *executor = new ScriptedExecutor(false, false, true);
        QPointer<TaskExecutor> watched(executor);
        auto manager = std::make_unique<ResponseManager>(executor, new AUK_40029(nullptr), true, nullptr);
        QSignalSpy finishes(executor, &TaskExecutor::finished);
        manager.reset();
        QVERIFY(watched.isNull());
        QCOMPARE(finishes.count(), 0);
        // The popup is the page stack's to take down.
        QCOMPARE(pages().last(), QStringLiteral("AUK_40029"));
    }

    // With false as the third argument the constructor leaves the executor alone, and the work
    // begins at start(). The null popup means the page list stays the same before, during and
    // after the task.
    void managerStartedLaterAndWithoutPopup()
    {
        auto *executor = new ScriptedExecutor(false, false, false);
        ResponseManager manager(executor, nullptr, false, nullptr);
        QVERIFY(executor->pagesDuringExecute.isEmpty());
        manager.start();
        QCOMPARE(executor->pagesDuringExecute, (QStringList{"AUK_90001A", "ScreenUnderTask"}));
        // It never ran the base execute.
        QVERIFY(!executor->isRunning());
        // Finishing without a popup must not take the screen itself off the stack.
        executor->done();
        QCOMPARE(pages(), (QStringList{"AUK_90001A", "ScreenUnderTask"}));
        QVERIFY(!executor->isCancelable());
    }

    // Here stored is the flag before execute(), sent is the packet expected for it, and switched
    // is the value that ends the wait. The last byte follows the state named in the row: for rate
    // of rise, "1" gives 01 and the executor finishes once the flag reads "0".
    void modeExecutor_data()
    {
        QTest::addColumn<ExecutorFactory>("make");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("switched");
        QTest::newRow("rate of rise on") << factory<RateOfRiseExecutor>() << BucketKeys::rateOfRiseProc << "1"
                                         << "183: 01 01"
                                         << "0";
        // Stored the other way round: "0" is fast logic on.
        QTest::newRow("fast logic on") << factory<FastLogicExecutor>() << BucketKeys::fastLgc << "0"
                                       << "183: 02 01"
                                       << "1";
        // This flag is spelled "true" or "false" instead of "1" or "0", and the packet carries a
        // single byte.
        QTest::newRow("fast fault off") << factory<FastFaultModeExecutor>() << BucketKeys::fastFlt << "false"
                                        << "191: 00"
                                        << "true";
        // Another inverted flag: "true" goes with the off state and a last byte of 00.
        QTest::newRow("power-up warning off")
            << factory<DevicePowerUpWarningExecutor>() << BucketKeys::detPwrUp << "true"
            << "183: 0e 00"
            << "false";
        // Inverted as well: "0" goes with the on state and a last byte of 01.
        QTest::newRow("noisy device on") << factory<NoisyDeviceExecutor>() << BucketKeys::noisyDev << "0"
                                         << "183: 0f 01"
                                         << "1";
        QTest::newRow("sounder RSM off") << factory<SounderRSMTestModeExecutor>() << BucketKeys::rsmforced << "0"
                                         << "183: 12 00"
                                         << "1";
        QTest::newRow("no-response inhibit on")
            << factory<InhibitLoopNoResponsesExecutor>() << BucketKeys::noRespReprtngInhibitd << "1"
            << "183: 13 01"
            << "0";
        QTest::newRow("poll 255 off") << factory<PollAddress255Executor>() << BucketKeys::pollAddr255 << "0"
                                      << "183: 14 00"
                                      << "1";
    }

    // Follows one executor from the request to the confirmed change. Sending the packet is not
    // enough to finish; the flag on the page has to differ from the value held when execute() ran.
    void modeExecutor()
    {
        QFETCH(ExecutorFactory, make);
        QFETCH(QString, flag);
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        QFETCH(QString, switched);
        CommissioningPage::setFlag(Panel, flag, stored);
        // The recorder has to exist before execute(), because the packet leaves during that call.
        SentCommands engine;
        std::unique_ptr<EnableDisableExecutor> executor(make(Panel));
        QSignalSpy finishes(executor.get(), &TaskExecutor::finished);
        executor->execute();
        QCOMPARE(engine.commands(), QStringList{sent});
        // While waiting for the page these executors do not report themselves as running, so
        // isRunning() cannot be used to tell that an answer is still due.
        QVERIFY(!executor->isRunning());
        QVERIFY(!executor->isCancelable());

        // Another key of the page changes; the mode stays as it was.
        CommissioningPage::setTimer(Panel, QStringLiteral("60"));
        CommissioningPage::updated();
        QCOMPARE(finishes.count(), 0);
        CommissioningPage::setFlag(Panel, flag, switched);
        CommissioningPage::updated();
        QCOMPARE(finishes.count(), 1);
        QVERIFY(executor->isFinished());
        // Switching back and forth once more must not emit finished again: the executor reports
        // one change and then ignores the page.
        CommissioningPage::setFlag(Panel, flag, stored);
        CommissioningPage::updated();
        CommissioningPage::setFlag(Panel, flag, switched);
        CommissioningPage::updated();
        QCOMPARE(finishes.count(), 1);
    }

    // No flag is set after the reset in init(), so the executor finds an empty text. It logs that,
    // sends 00 as for an off state, and still finishes when the flag turns to "1".
    void emptyFlagCountsAsOff()
    {
        SentCommands engine;
        MessageCapture log;
        RateOfRiseExecutor executor(Panel);
        QSignalSpy finishes(&executor, &TaskExecutor::finished);
        executor.execute();
        QVERIFY(log.contains(QStringLiteral("[EnableDisableExecutor]")));
        QVERIFY(log.contains(QStringLiteral("value is empty")));
        QCOMPARE(engine.commands(), QStringList{"183: 01 00"});
        CommissioningPage::setFlag(Panel, BucketKeys::rateOfRiseProc, QStringLiteral("1"));
        CommissioningPage::updated();
        QCOMPARE(finishes.count(), 1);
    }

    // The command numbers are 0 for isolate, 1 for de-isolate, 2 for de-isolate non-active and 3
    // for extend. With a timer of "0" the last three have nothing to wait for and finish at once,
    // while isolate waits for the timer to start.
    void nonLedOutputs_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("doneAtOnce");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("nextTimer");
        QTest::addColumn<bool>("doneOnNext");
        QTest::newRow("de-isolate, none isolated") << "0" << 1 << true << ""
                                                   << "0" << true;
        QTest::newRow("de-isolate non-active, none") << "0" << 2 << true << ""
                                                     << "0" << true;
        QTest::newRow("extend, none isolated") << "0" << 3 << true << ""
                                               << "0" << true;
        // Extending a running timer waits for a new value: 600 does not finish it, 7200 does.
        QTest::newRow("extend while running") << "600" << 3 << false << ""
                                              << "7200" << true;
        QTest::newRow("isolate") << "0" << 0 << false << ""
                                 << "7200" << true;
        QTest::newRow("isolate, still off") << "0" << 0 << false << ""
                                            << "0" << false;
        QTest::newRow("de-isolate while running") << "600" << 1 << false << ""
                                                  << "0" << true;
        // A timer that merely counts down, here from 600 to 590, is no confirmation; de-isolating
        // ends at 0.
        QTest::newRow("de-isolate, still running") << "600" << 1 << false << ""
                                                   << "590" << false;
        // The upper limit is 7200, which other rows use as a valid value. An unusable timer ends
        // the task at once instead of leaving it waiting.
        QTest::newRow("7201 is out of range") << "7201" << 1 << true << "timer val is out of range"
                                              << "0" << true;
        QTest::newRow("-5 is out of range") << "-5" << 1 << true << "timer val is out of range"
                                            << "0" << true;
        QTest::newRow("text") << "soon" << 1 << true << "unable to convert bucket val to integer!"
                              << "0" << true;
        QTest::newRow("empty") << "" << 1 << true << "value in bucket is empty"
                               << "0" << true;
    }

    void nonLedOutputs()
    {
        QFETCH(QString, timer);
        QFETCH(int, command);
        QFETCH(bool, doneAtOnce);
        QFETCH(QString, warning);
        QFETCH(QString, nextTimer);
        QFETCH(bool, doneOnNext);
        CommissioningPage::setTimer(Panel, timer);
        SentCommands engine;
        MessageCapture log;
        DisableNonLEDOutputsExecutor executor(Panel, quint8(command));
        QSignalSpy finishes(&executor, &TaskExecutor::finished);
        executor.execute();
        QCOMPARE(finishes.count(), doneAtOnce ? 1 : 0);
        // The request leaves in every case.
        QCOMPARE(engine.commands(), QStringList{QStringLiteral("183: 16 0%1").arg(command)});
        // An empty warning column means that the log is not checked, not that it must be empty.
        if (!warning.isEmpty()) {
            QVERIFY(log.contains(QStringLiteral("[DisableNonLEDOutputsExecutor]")));
            QVERIFY(log.contains(warning));
        }
        CommissioningPage::setTimer(Panel, nextTimer);
        CommissioningPage::updated();
        // The condition groups as (doneAtOnce || doneOnNext) ? 1 : 0. A task that was done at once
        // therefore has to stay at one signal after the page update.
        QCOMPARE(finishes.count(), doneAtOnce || doneOnNext ? 1 : 0);
    }
};

// The Q_OBJECT classes are declared in this source file, so their moc output has to be included
// after them.
QTEST_MAIN(tst_TaskExecutors)
#include "tst_taskexecutors.moc"
