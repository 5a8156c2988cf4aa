/*
 * Drives HistoricEventsSynchronizer through whole and broken copies of a controller's event log,
 * with a fake clock for the delays and a fake client for the controller's answers. Each test gets
 * a fresh synchroniser in IdleState; launchAndAdvance(), registerAs() and completeRun() then carry
 * it to registration, to an open copy and to its confirmed end. What a test checks is the state
 * name, the ordered list of calls the client recorded, and the rows or log lines that result.
 * Queued events must be delivered before the clock is advanced, and the recorded calls are cleared
 * wherever a test compares only what comes after.
 */
#include "EventFixtures.h"
#include "FakeClock.h"
#include "FakeHistoricLogClient.h"
#include "MessageCapture.h"
#include "StdoutCapture.h"
#include "core/SC_LogBudget.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricAckType.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/MyEvent.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using EventLog::HistoricEventsSynchronizer;

namespace {

// The delays come from the class, but some tests advance by literal times that lean on them: 20000
// must stay below startDelay and 50000 below supervision, or those tests no longer check what they
// are meant to.
constexpr qint64 startDelay = HistoricEventsSynchronizer::StartDelayMs;
constexpr qint64 supervision = HistoricEventsSynchronizer::SupervisionMs;
constexpr qint64 restartDelay = HistoricEventsSynchronizer::RestartDelayMs;
// The expected call texts "setClientId 7" and "deregister 7" repeat this number, so they change
// with it. The tests use clientId + 1, 99 and 0 as ids that are not this one.
constexpr quint16 clientId = 7;

} // namespace

class TestHistoricSync final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around every test function and, where a _data() function
    // supplies rows, around every row, so no row inherits the state of the one before.
    void init();
    void cleanup();

    void startsIdle();
    void namedStatesAndTransitions();
    void launch_registers45sLater();
    void launch_twiceRegistersOnce();
    void launch_twiceRunsOnceEvenWhenTheRunEndsQuickly();
    void launch_withoutResetCodesStartsNone_data();
    void launch_withoutResetCodesStartsNone();
    void registration_acceptedStoresClientId();
    void registration_unansweredRetriesEvery90s();
    void data_storedAsHistoricAndAcknowledged_data();
    void data_storedAsHistoricAndAcknowledged();
    void data_forAnotherClientIgnored();
    void data_beforeRegistrationIgnored();
    void data_failedInsertStillAcknowledged();
    void registered_quietForAMinuteDeregisters();
    void registered_packetEvery50sKeepsItOpen();
    void registered_transferEnds_data();
    void registered_transferEnds();
    void incompleteRuns_theSecondInARowWaitsTheUsualDelay();
    void registered_ignoresOtherAcks_data();
    void registered_ignoresOtherAcks();
    void deregistration_confirmedFinishes();
    void run_writesOneLine();
    void runs_endedAtWillStayWithinTheLogBudget();
    void deregistration_unansweredRetries();
    void stop_whileRegisteringFinishesWithoutDeregistration();
    void destroyed_whileRegisteredEndsTheCopyCut();
    void disconnect_thenLaunchRunsAgain();
    void start_withTheLinkDownWaitsForTheReconnection_data();
    void start_withTheLinkDownWaitsForTheReconnection();
    void finished_thenLaunchRunsAgain();
    void timedOut_aConnectionsLaunchRunsAtOnce();
    void refusedFireReset_launchesRun();
    void refusedFireReset_acceptedOnceTheRunFillsTheGap_data();
    void refusedFireReset_acceptedOnceTheRunFillsTheGap();
    void instance_usesLinkClient();

private:
    // These stand outside the slots section because QtTest runs each private slot as a test of its
    // own. A failed check inside a helper returns from the helper only; the calling test goes on.
    void launchAndAdvance();
    void registerAs(quint16 id);
    // The controller says it sent its whole log and confirms the
    // de-registration: the copy is complete.
    void completeRun(quint16 id);
    // Expects RegisteringState on entry. It leaves the machine registering again when the copy is
    // asked for at once, or in FinishedState when the next one has to wait, so the caller checks
    // which it was.
    void endEarly(quint16 id);

    FakeClock m_clock;
    // Declared before m_sync because the synchroniser holds a plain pointer to it: members are
    // destroyed in reverse order, so the client outlives its user even without cleanup().
    std::unique_ptr<FakeHistoricLogClient> m_client;
    std::unique_ptr<HistoricEventsSynchronizer> m_sync;
};

void TestHistoricSync::init()
{
    // The engine knows its panel's reset codes, as every connection's
    // engine configuration tells them: only then is a copy taken.
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // The configuration is one object shared by all tests, and
    // launch_withoutResetCodesStartsNone() clears both codes in it, so they are set again each
    // time.
    config->setPanelNumber(1);
    config->setResetEventCode1(0x0301);
    config->setResetEventCode2(0x0302);
    // Drops the database object a previous test may have left, so that the rows and sequence
    // numbers a test reads are its own.
    EL_EventLogDBbase::destroyInstance();
    m_client = std::make_unique<FakeHistoricLogClient>();
    m_sync = std::make_unique<HistoricEventsSynchronizer>(m_client.get());
    // A QStateMachine enters its initial state only once the event loop runs, so this waits for
    // it. A launch before that would meet a machine that has no state yet.
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("IdleState"));
}

void TestHistoricSync::cleanup()
{
    // The synchroniser goes first, while the client it points to and the database it may still
    // have a copy open in are alive.
    m_sync.reset();
    m_client.reset();
    EL_EventLogDBbase::destroyInstance();
}

// launch(), then the 45 s until the registration goes out.
void TestHistoricSync::launchAndAdvance()
{
    m_sync->launch();
    // Part of launch() is queued. Delivering it here has the 45 s running before the clock moves;
    // otherwise the advance could pass before there is a delay to run out.
    QCoreApplication::sendPostedEvents();
    m_clock.advance(startDelay);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
}

void TestHistoricSync::registerAs(quint16 id)
{
    launchAndAdvance();
    // Ack type 0 accepts the registration and brings the id. The fake's answer is handled within
    // the call, so the state can be compared without waiting.
    m_client->answer(id, 0);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    // Removes the calls made while registering, so that tests compare only what the open copy
    // causes.
    m_client->calls.clear();
}

void TestHistoricSync::completeRun(quint16 id)
{
    // Expects RegisteredState. The first answer moves the machine to DeRegisteringState, the
    // second to FinishedState; in the other order the confirmation would be ignored. Tests that
    // write the numbers out use 12 and 2 for these steps.
    m_client->answer(id, EventLog::TransferComplete);
    m_client->answer(id, EventLog::DeRegistrationConfirmed);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
}

void TestHistoricSync::startsIdle()
{
    QVERIFY(!m_sync->isRunning());
    QVERIFY(m_client->calls.isEmpty());
    // Ten minutes without a launch: neither the supervision nor the restart delay may be running
    // in IdleState.
    m_clock.advance(10 * supervision);
    QCOMPARE(m_sync->stateName(), QStringLiteral("IdleState"));
}

// The machine a reader finds is made of the named states and transitions,
// each in its place.
void TestHistoricSync::namedStatesAndTransitions()
{
    auto *machine = m_sync->findChild<QStateMachine *>();
    QVERIFY(machine);
    // Cuts the namespace off the class name, so the expected lists can use the bare names.
    const auto nameOf = [](const QObject *object) {
        return QString::fromLatin1(object->metaObject()->className())
            .remove(QStringLiteral("EventLog::HistoricEventsSynchronizerFSM::"));
    };
    QStringList states;
    // findChildren() searches all levels and returns nested states too. The machine is itself a
    // QState and the parent of the top-level ones, so it is left out of the path; a nested state
    // reads "RunningState/RegisteredState".
    for (const QAbstractState *state : machine->findChildren<QAbstractState *>()) {
        const QString parent = state->parentState() == machine ? QString() : nameOf(state->parentState()) + "/";
        states << parent + nameOf(state);
    }
    // Sorted so that the comparison does not depend on the order in which the states were created.
    states.sort();
    QCOMPARE(states, (QStringList{"ErrorState", "ErrorState/DisconnectedErrorState", "ErrorState/TimeoutErrorState",
                                  "FinishedState", "IdleState", "RunningState", "RunningState/DeRegisteringState",
                                  "RunningState/RegisteredState", "RunningState/RegisteringState"}));
    QStringList transitions;
    for (const QAbstractTransition *transition : machine->findChildren<QAbstractTransition *>()) {
        // Only transitions of the project's own classes are listed; Qt's built-in ones have no
        // place in the expected list. That is why no move into TimeoutErrorState appears there,
        // although other tests reach that state.
        if (QString(transition->metaObject()->className()).startsWith("EventLog::"))
            transitions << nameOf(transition->sourceState()) + " " + nameOf(transition) + " "
                               + nameOf(transition->targetState());
    }
    transitions.sort();
    // RegisteredState has two ack transitions because ack 4 and ack 12 both end the transfer. Its
    // own StopTransition takes precedence over the one of its parent RunningState: a stop then
    // de-registers first, while in RegisteringState the parent's applies and the run goes straight
    // to FinishedState.
    QCOMPARE(
        transitions,
        (QStringList{
            "DeRegisteringState AckTypeTransition FinishedState", "DisconnectedErrorState StartTransition RunningState",
            "ErrorState RestartTransition RunningState", "FinishedState StartTransition RunningState",
            "IdleState StartTransition RunningState", "RegisteredState AckTypeTransition DeRegisteringState",
            "RegisteredState AckTypeTransition DeRegisteringState", "RegisteredState DataTransition RegisteredState",
            "RegisteredState StopTransition DeRegisteringState", "RegisteringState AckTypeTransition RegisteredState",
            "RunningState LinkDownTransition DisconnectedErrorState", "RunningState StopTransition FinishedState",
            "TimeoutErrorState StartTransition RunningState"}));
    QCOMPARE(QEvent::Type(EventLog::HistoricEventsSynchronizerFSM::MyEvent<1001>::type()), QEvent::Type(1001));
}

void TestHistoricSync::launch_registers45sLater()
{
    m_sync->launch();
    QCoreApplication::sendPostedEvents();
    // One millisecond short of the delay, at 44999 ms, nothing may have gone out yet; the last
    // millisecond below starts the run.
    m_clock.advance(startDelay - 1);
    // Events are delivered before a check that nothing happened, since a start that came too early
    // could still be waiting in the queue.
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("IdleState"));
    QVERIFY(m_client->calls.isEmpty());

    m_clock.advance(1);

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QVERIFY(m_sync->isRunning());
    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
    // The filter exists only after a registration. The comparison of the calls above leaves the
    // test if there was none, so the pointer is not followed in that case.
    const EventLog::RegistrationFilter &filter = *m_client->lastFilter;
    QCOMPARE(filter.leadingBytes, (std::array<quint8, 6>{{1, 1, 0, 0, 0, 0}}));
    QCOMPARE(filter.firstWords, (std::array<quint16, 3>{{65535, 0, 0}}));
    QCOMPARE(filter.middleBytes, (std::array<quint8, 2>{{3, 255}}));
    QCOMPARE(filter.lastWords, (std::array<quint16, 2>{{65535, 0}}));
}

void TestHistoricSync::launch_twiceRegistersOnce()
{
    m_sync->launch();
    QCoreApplication::sendPostedEvents();
    m_clock.advance(20000);
    m_sync->launch();
    QCoreApplication::sendPostedEvents();

    // The launches are due at 45 s and 65 s, and this brings the clock to 65 s, so both delays
    // have run out. The run is then 20 s old, still within its 60 s of waiting for an answer.
    m_clock.advance(startDelay);
    QCoreApplication::processEvents();

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
}

// The second start was posted before the run began; once the run has
// begun it is void, and must not fetch the whole log again after the run.
void TestHistoricSync::launch_twiceRunsOnceEvenWhenTheRunEndsQuickly()
{
    m_sync->launch();
    QCoreApplication::sendPostedEvents();
    m_clock.advance(20000);
    m_sync->launch();
    QCoreApplication::sendPostedEvents();
    // Brings the clock from 20 s to exactly 45 s: the first start is due, the second still 20 s
    // away.
    m_clock.advance(startDelay - 20000);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    m_client->answer(clientId, 0);
    m_client->answer(clientId, 12);
    m_client->answer(clientId, 2);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    m_client->calls.clear();

    // From 45 s to 90 s, past the 65 s at which the second start would have been due.
    m_clock.advance(startDelay);
    QCoreApplication::processEvents();

    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    QVERIFY(m_client->calls.isEmpty());
}

void TestHistoricSync::launch_withoutResetCodesStartsNone_data()
{
    // The column holds the name of the method to invoke, so both ways of asking go through the
    // same test. They must remain callable by name through the meta-object.
    QTest::addColumn<QString>("launch");
    QTest::newRow("45 s from now") << "launch";
    QTest::newRow("at once") << "launchNow";
}

// Without the reset codes a copy would name every fire it brings, those a
// reset ended among them: a run asked for then starts none, not even once
// the codes are known (the connection whose configuration tells them asks
// for its own copy then). Asked for once they are known, it starts.
void TestHistoricSync::launch_withoutResetCodesStartsNone()
{
    QFETCH(QString, launch);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setResetEventCode1(0);
    config->setResetEventCode2(0);
    QVERIFY(QMetaObject::invokeMethod(m_sync.get(), qPrintable(launch)));
    QCoreApplication::sendPostedEvents();
    // One code is enough: the first stays 0 for the rest of the test, and the launch below still
    // starts a run.
    config->setResetEventCode2(0x0302);
    // 450 s covers either way of asking, so a start that was merely postponed until the codes were
    // known would show here.
    m_clock.advance(10 * startDelay);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("IdleState"));
    QVERIFY(m_client->calls.isEmpty());

    QVERIFY(QMetaObject::invokeMethod(m_sync.get(), qPrintable(launch)));
    QCoreApplication::sendPostedEvents();
    // The full delay serves both rows: a run started at once is then 45 s old at most and, with 60
    // s allowed for an answer, still registering.
    m_clock.advance(startDelay);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
}

void TestHistoricSync::registration_acceptedStoresClientId()
{
    launchAndAdvance();
    m_client->calls.clear();

    m_client->answer(clientId, 0);

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    // The order counts as well: the id is handed to the client before the acknowledgement is
    // requested.
    QCOMPARE(m_client->calls, (QStringList{"setClientId 7", "requestAck 1,0 ack#1"}));
}

// With no answer, every 90 s: 60 s waiting, then 30 s before trying again.
void TestHistoricSync::registration_unansweredRetriesEvery90s()
{
    launchAndAdvance();

    m_clock.advance(supervision);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("TimeoutErrorState"));
    QVERIFY(!m_sync->isRunning());
    // No id was received, so there is nothing to de-register; the timeout only clears the client.
    QCOMPARE(m_client->calls, (QStringList{"register 2,0,0,3", "clearHistoricClient"}));

    m_clock.advance(restartDelay - 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("TimeoutErrorState"));
    m_clock.advance(1);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));

    // Crosses a whole cycle in one step. Counted from the first registration, the attempts fall at
    // 0, 90 and 180 s, which makes the three counted below.
    m_clock.advance(supervision + restartDelay);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(m_client->calls.count(QStringLiteral("register 2,0,0,3")), 3);

    // An answer at last.
    m_client->answer(clientId, 0);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
}

void TestHistoricSync::data_storedAsHistoricAndAcknowledged_data()
{
    QTest::addColumn<bool>("acksExpected");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("acknowledged") << true << QStringList{"dataAck data#40 0", "dataAck data#41 0"};
    QTest::newRow("acknowledgements off") << false << QStringList{};
}

void TestHistoricSync::data_storedAsHistoricAndAcknowledged()
{
    QFETCH(bool, acksExpected);
    // The client says whether packets are to be acknowledged. Turning this off must suppress the
    // dataAck calls only; the events are stored in both rows.
    m_client->dataAckExpected = acksExpected;
    registerAs(clientId);

    m_client->sendHistoric(clientId, 40);
    m_client->sendHistoric(clientId, 41);

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    // The calls appear before anything is stored: a packet is acknowledged as it arrives, not when
    // the copy is complete.
    QTEST(m_client->calls, "calls");
    // Held until the copy is complete, then stored; with no live event
    // yet, the fetched ones open the window.
    QVERIFY(EventFixtures::storedSeqNos().isEmpty());
    completeRun(clientId);
    QCOMPARE(EventFixtures::storedSeqNos(), (QVector<qint64>{40, 41}));
    QCOMPARE(EL_EventLogDBbase::instance()->latestCurrSeqNo(), EventLog::SeqNum_t(41));
}

void TestHistoricSync::data_forAnotherClientIgnored()
{
    registerAs(clientId);
    MessageCapture capture;

    // Client 8, while the machine is registered as 7: the packet is neither acknowledged nor kept,
    // and a message is logged.
    m_client->sendHistoric(clientId + 1, 40);

    QVERIFY(capture.contains(QStringLiteral("[HistoricEventsSynchronizerFSM::DataTransition] Received data for "
                                            "different client!")));
    QVERIFY(m_client->calls.isEmpty());
    QCOMPARE(EventFixtures::rowCount(), 0);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
}

void TestHistoricSync::data_beforeRegistrationIgnored()
{
    launchAndAdvance();
    m_client->calls.clear();

    // RegisteringState has no data transition, so a packet that arrives before the id is dropped
    // without an acknowledgement.
    m_client->sendHistoric(0, 40);

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QVERIFY(m_client->calls.isEmpty());
    QCOMPARE(EventFixtures::rowCount(), 0);
}

void TestHistoricSync::data_failedInsertStillAcknowledged()
{
    registerAs(clientId);
    // With the database closed the insert fails on arrival. The error is logged, yet the packet is
    // acknowledged and the copy stays open.
    EL_EventLogDBbase::instance()->close();
    MessageCapture capture;

    m_client->sendHistoric(clientId, 40);

    QVERIFY(capture.contains(QStringLiteral("[Hist EventLog SM] Error when inserting data for event 40 into DB")));
    QCOMPARE(m_client->calls, QStringList{"dataAck data#40 0"});
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
}

void TestHistoricSync::registered_quietForAMinuteDeregisters()
{
    registerAs(clientId);
    m_clock.advance(supervision - 1);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));

    // The quiet minute is measured from the registration, as no packet has come. At 59999 ms the
    // copy is still open; at 60000 ms it is given up.
    m_clock.advance(1);

    QCOMPARE(m_sync->stateName(), QStringLiteral("DeRegisteringState"));
    // The de-registration needs the id, so it is sent before the client is cleared.
    QCOMPARE(m_client->calls, (QStringList{"deregister 7", "clearHistoricClient"}));
}

void TestHistoricSync::registered_packetEvery50sKeepsItOpen()
{
    registerAs(clientId);

    // Five packets 50 s apart make 250 s, far beyond the 60 s limit. Each one takes the transition
    // from RegisteredState back to itself, which starts the quiet minute anew.
    for (int packet = 0; packet < 5; ++packet) {
        m_clock.advance(50000);
        m_client->sendHistoric(clientId, EventLog::SeqNum_t(100 + packet));
    }

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    completeRun(clientId);
    QCOMPARE(EventFixtures::rowCount(), 5);
}

namespace {
// Endings that are not acks. They are negative so that they cannot equal an ack type, which is
// passed on as a quint8.
constexpr int Quiet = -1;
constexpr int Stopped = -2;
} // namespace

void TestHistoricSync::registered_transferEnds_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("askedAgain");

    QTest::newRow("ack 12, the whole log") << 12 << false;
    QTest::newRow("ack 4, ended early") << 4 << true;
    QTest::newRow("a minute quiet") << Quiet << true;
    QTest::newRow("stop") << Stopped << false;
}

// A run ends through the de-registration however it ends; one that did not
// bring the controller's whole log settled nothing, and the copy is asked
// for again at once.
void TestHistoricSync::registered_transferEnds()
{
    QFETCH(int, ending);
    QFETCH(bool, askedAgain);
    registerAs(clientId);

    if (ending == Stopped)
        m_sync->stop();
    else if (ending == Quiet)
        m_clock.advance(supervision);
    else
        m_client->answer(clientId, quint8(ending));

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("DeRegisteringState"));
    QCOMPARE(m_client->calls, (QStringList{"deregister 7", "clearHistoricClient"}));
    m_client->answer(clientId, EventLog::DeRegistrationConfirmed);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    QCoreApplication::sendPostedEvents();
    // A copy asked for again at once still comes through the queue and a delay of zero; advancing
    // by 0 lets it fall due without any time passing.
    m_clock.advance(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), askedAgain ? QStringLiteral("RegisteringState") : QStringLiteral("FinishedState"));
    // Another 45 s shows that a finished run is not followed by a start after the usual delay
    // either. A run already asked for again is still within its 60 s and stays in
    // RegisteringState.
    m_clock.advance(startDelay);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), askedAgain ? QStringLiteral("RegisteringState") : QStringLiteral("FinishedState"));
}

// Ends one copy early, from its registration to its de-registration.
void TestHistoricSync::endEarly(quint16 id)
{
    m_client->answer(id, 0);
    m_client->answer(id, EventLog::TransferEnded);
    m_client->answer(id, EventLog::DeRegistrationConfirmed);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    // Lets a start that is due at once happen here; one that waits the usual delay stays pending.
    QCoreApplication::sendPostedEvents();
    m_clock.advance(0);
    QCoreApplication::processEvents();
}

// A controller that keeps ending its copies early is not kept busy with
// them: only the first after a whole copy is asked again at once.
void TestHistoricSync::incompleteRuns_theSecondInARowWaitsTheUsualDelay()
{
    launchAndAdvance();
    endEarly(clientId);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));

    // The second early end in a row: the next start comes after 45 s, so the state is still
    // FinishedState at 44999 ms and changes with the last millisecond.
    endEarly(clientId);
    m_clock.advance(startDelay - 1);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    m_clock.advance(1);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));

    // A whole copy in between restores the right to one immediate repeat, which the early end
    // after it shows.
    m_client->answer(clientId, 0);
    completeRun(clientId);
    // After a whole copy nothing starts by itself, so the next run has to be asked for.
    m_sync->launchNow();
    QCoreApplication::sendPostedEvents();
    m_clock.advance(0);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    endEarly(clientId);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
}

void TestHistoricSync::registered_ignoresOtherAcks_data()
{
    QTest::addColumn<int>("ackType");

    QTest::newRow("registration again") << 0;
    QTest::newRow("de-registration") << 2;
    QTest::newRow("accepted, no action") << 13;
}

void TestHistoricSync::registered_ignoresOtherAcks()
{
    QFETCH(int, ackType);
    registerAs(clientId);

    // The answer carries another id on purpose. Had ack 0 been taken as a new registration, the id
    // would now be 99, and the packet from client 7 below would be ignored and leave no row.
    m_client->answer(99, quint8(ackType));

    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    QVERIFY(m_client->calls.isEmpty());
    // Still this client's data.
    m_client->sendHistoric(clientId, 40);
    completeRun(clientId);
    QCOMPARE(EventFixtures::rowCount(), 1);
}

void TestHistoricSync::deregistration_confirmedFinishes()
{
    registerAs(clientId);
    m_client->answer(clientId, 12);
    QSignalSpy finished(m_sync.get(), &HistoricEventsSynchronizer::finished);
    m_client->calls.clear();

    m_client->answer(clientId, 2);

    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_sync->isRunning());
    // The client was already cleared when the de-registration was sent, and those calls were
    // removed above: this is a second clearing, made on finishing.
    QCOMPARE(m_client->calls, QStringList{"clearHistoricClient"});
    // Nothing more happens on its own.
    m_clock.advance(10 * supervision);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
}

void TestHistoricSync::run_writesOneLine()
{
    // Set up before the run starts, so that lines written during registration would be caught too.
    MessageCapture capture;
    registerAs(clientId);
    for (int seqNo = 1; seqNo <= 100; ++seqNo)
        m_client->sendHistoric(clientId, seqNo);
    m_client->answer(clientId, 12);
    m_client->answer(clientId, 2);

    QStringList lines;
    for (const QString &message : capture.messages()) {
        if (message.startsWith(QLatin1String("[Hist EventLog SM]")))
            lines << message;
    }
    // The whole run is collected into one line, with repeated entries into a state counted: one
    // from the registration and 100 from the packets give x101. RunningState comes first because a
    // parent state is entered before its child.
    QCOMPARE(lines, QStringList{"[Hist EventLog SM] run: RunningState > RegisteringState > RegisteredState x101 > "
                                "DeRegisteringState > FinishedState"});
}

// A controller that answers each registration at once with the end of the
// transfer and its confirmation ends a run as often as the engine starts
// one: the log's budget counts the runs past its own, and the log ends on
// the last run.
void TestHistoricSync::runs_endedAtWillStayWithinTheLogBudget()
{
    constexpr int Runs = 30;
    MessageCapture capture;
    StdoutCapture output;
    SC_LogBudget budget;
    QSignalSpy finished(m_sync.get(), &HistoricEventsSynchronizer::finished);
    // The checks in this lambda return only from the lambda, so a run that failed would not stop
    // the loop; the count of finished signals after it confirms that all runs were completed.
    const auto endARun = [this] {
        m_sync->launchNow();
        QCoreApplication::sendPostedEvents();
        // No time passes in any run, so all 30 fall into the same period of the budget.
        m_clock.advance(0);
        QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
        m_client->answer(clientId, 0);
        m_client->answer(clientId, 12);
        m_client->answer(clientId, 2);
        QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    };
    for (int run = 0; run < Runs; ++run)
        endARun();
    QCOMPARE(finished.count(), Runs);
    // Each run writes two lines, one through the message log and one to standard output. Both draw
    // on the same budget, so they are added up.
    const int runLines = capture.messages().filter(QStringLiteral("[Hist EventLog SM] run:")).size();
    const int finishLines =
        output.text().count(QStringLiteral("[Historic EventLog client] Finished synchronization\n"));
    QVERIFY2(runLines > 0 && finishLines > 0, qPrintable(capture.messages().join('\n')));
    QVERIFY2(runLines + finishLines <= SC_LogBudget::LinesPerSecond, qPrintable(capture.messages().join('\n')));

    // Ends the period, which makes the budget report what it held back. Runs must be large enough
    // for 2 * Runs to exceed LinesPerSecond, or there would be no such report to find.
    m_clock.advance(SC_LogBudget::PeriodMs);
    const QStringList after = capture.messages();
    // Every run and its finish either written in that second or counted.
    const QRegularExpression countLine(
        QStringLiteral("^SC_LogBudget::endPeriod (\\d+) more lines in the last second: .*Hist EventLog SM\\] run"));
    const auto counted = std::find_if(after.cbegin(), after.cend(),
                                      [&countLine](const QString &line) { return countLine.match(line).hasMatch(); });
    QVERIFY2(counted != after.cend(), qPrintable(after.join('\n')));
    // 30 runs make 60 lines, each written or counted. If 25 run lines and 25 finish lines had been
    // written, the report would have to say 10.
    QCOMPARE(countLine.match(*counted).captured(1).toInt(), 2 * Runs - runLines - finishLines);
    QCOMPARE(after.last(), QStringLiteral("[Hist EventLog SM] run: RunningState > RegisteringState > "
                                          "RegisteredState > DeRegisteringState > FinishedState"));
    QVERIFY(capture.warnings().isEmpty());
}

void TestHistoricSync::deregistration_unansweredRetries()
{
    registerAs(clientId);
    m_client->answer(clientId, 12);

    // The controller sent its whole log but never confirms the de-registration. This counts as a
    // timeout like an unanswered registration: 60 s of waiting, then 30 s until a completely new
    // run.
    m_clock.advance(supervision);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("TimeoutErrorState"));
    m_clock.advance(restartDelay);

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(m_client->calls.last(), QStringLiteral("register 2,0,0,3"));
}

void TestHistoricSync::stop_whileRegisteringFinishesWithoutDeregistration()
{
    launchAndAdvance();
    QSignalSpy finished(m_sync.get(), &HistoricEventsSynchronizer::finished);
    m_client->calls.clear();

    m_sync->stop();

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    QCOMPARE(finished.count(), 1);
    // No id has been received yet, so stopping clears the client without sending a
    // de-registration.
    QCOMPARE(m_client->calls, QStringList{"clearHistoricClient"});
}

// A lost link leaves the run; the link launches again after it reconnects
// and the gap must be fetched.
// A synchroniser given up in the middle of a run (the controller cleared
// the log, and another takes its place) leaves a cut copy: what it fetched
// settles nothing, and the log no longer holds fetched events for it.
void TestHistoricSync::destroyed_whileRegisteredEndsTheCopyCut()
{
    registerAs(clientId);
    m_client->sendHistoric(clientId, 40);
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    // The spy is attached to the database, which outlives the synchroniser, and before the reset,
    // since the signal comes during the destruction.
    QSignalSpy ended(db, &EL_EventLogDBbase::historicCopyEnded);

    m_sync.reset();

    QCOMPARE(ended.size(), 1);
    QVERIFY(EventFixtures::storedSeqNos().isEmpty());
    const EventLog::EventData fetched = EventFixtures::makeEvent(41, EventLog::CategoryFault, 1, 9);
    // The second argument is false for a fetched event and true for a live one. During an open
    // copy event 41 would be held back like 40; that it is stored at once shows the holding has
    // ended.
    QVERIFY(db->insertData(&fetched, false));
    QCOMPARE(EventFixtures::storedSeqNos(), QVector<qint64>{41});
}

void TestHistoricSync::disconnect_thenLaunchRunsAgain()
{
    registerAs(clientId);

    m_client->dropLink();

    QCOMPARE(m_sync->stateName(), QStringLiteral("DisconnectedErrorState"));
    // With the link gone no de-registration is attempted; the client is only cleared.
    QCOMPARE(m_client->calls, QStringList{"clearHistoricClient"});
    // Unlike a timeout, a lost link starts no restart delay: even after ten minutes the machine
    // waits for a launch.
    m_clock.advance(10 * supervision);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("DisconnectedErrorState"));

    // Must be set before the launch, as a run started with the link down goes back to
    // DisconnectedErrorState.
    m_client->connected = true;
    launchAndAdvance();
    QCOMPARE(m_client->calls.last(), QStringLiteral("register 2,0,0,3"));
    // The new connection hands out id 8. The packet sent with it is stored, so the id of the lost
    // run no longer counts.
    m_client->answer(clientId + 1, 0);
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    m_client->sendHistoric(clientId + 1, 40);
    completeRun(clientId + 1);
    QCOMPARE(EventFixtures::rowCount(), 1);
}

void TestHistoricSync::start_withTheLinkDownWaitsForTheReconnection_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("a launch 45 s after the loss") << "launch";
    QTest::newRow("a completed sync's launch queued as the link went") << "launchNow";
    QTest::newRow("the restart after an unanswered registration") << "restart";
}

// Nothing can reach the controller: the run waits for the launch that the
// reconnection brings rather than for a minute of quiet and 30 s more.
void TestHistoricSync::start_withTheLinkDownWaitsForTheReconnection()
{
    QFETCH(QString, road);
    if (road == QLatin1String("launch")) {
        m_sync->launch();
        QCoreApplication::sendPostedEvents();
        // The start is already scheduled when the link drops, so it falls due 45 s later with
        // nobody to reach.
        m_client->dropLink();
        m_clock.advance(startDelay);
    } else if (road == QLatin1String("launchNow")) {
        m_sync->launchNow();
        // Here the link drops before the queued launch is delivered, so the start meets the loss
        // directly.
        m_client->dropLink();
        QCoreApplication::sendPostedEvents();
        m_clock.advance(0);
    } else {
        launchAndAdvance();
        m_clock.advance(supervision);
        QTRY_COMPARE(m_sync->stateName(), QStringLiteral("TimeoutErrorState"));
        // The link drops while the restart delay of a timeout is running, and that delay then
        // expires with the link down.
        m_client->dropLink();
        m_clock.advance(restartDelay);
    }
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("DisconnectedErrorState"));
    m_client->calls.clear();
    // Long enough for several cycles of 60 s and 30 s, had the run been treated as unanswered. No
    // call may be recorded in that time.
    m_clock.advance(10 * supervision);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("DisconnectedErrorState"));
    QVERIFY(m_client->calls.isEmpty());

    m_client->connected = true;
    launchAndAdvance();
    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
}

void TestHistoricSync::finished_thenLaunchRunsAgain()
{
    registerAs(clientId);
    m_client->answer(clientId, 12);
    m_client->answer(clientId, 2);
    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    m_client->calls.clear();

    launchAndAdvance();

    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
    QVERIFY(m_sync->isRunning());
}

// A run that went unanswered waits 30 s to try again; a new connection in
// the meantime asks for its copy at once, and that run is the only one.
void TestHistoricSync::timedOut_aConnectionsLaunchRunsAtOnce()
{
    launchAndAdvance();
    m_clock.advance(supervision);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("TimeoutErrorState"));
    // The link is lost and restored while the retry is pending, without the clock moving, so the
    // retry is still due in 30 s.
    m_client->dropLink();
    m_client->connected = true;
    m_client->calls.clear();

    m_sync->launchNow();
    QCoreApplication::sendPostedEvents();
    m_clock.advance(0);

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    QCOMPARE(m_client->calls, QStringList{"register 2,0,0,3"});
    m_client->answer(clientId + 1, 0);
    // The moment at which the old retry would have been due. It must neither end the new run nor
    // register a second time; the new run has been quiet for only 30 s and stays registered.
    m_clock.advance(restartDelay);
    QCoreApplication::processEvents();
    QCOMPARE(m_sync->stateName(), QStringLiteral("RegisteredState"));
    QCOMPARE(m_client->calls.count(QStringLiteral("register 2,0,0,3")), 1);
}

void TestHistoricSync::refusedFireReset_launchesRun()
{
    // The database asks for the copy through this signal alone, and the request takes the usual 45
    // s delay.
    emit EL_EventLogDBbase::instance()->resyncHistoricLog();
    QCoreApplication::sendPostedEvents();

    m_clock.advance(startDelay);

    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
}

void TestHistoricSync::refusedFireReset_acceptedOnceTheRunFillsTheGap_data()
{
    QTest::addColumn<bool>("laterFire");
    QTest::newRow("the reset is the newest event") << false;
    QTest::newRow("a fire after the reset") << true;
}

// A reset refused because events 201..250 were missing is taken once the
// run that fetched the whole log ends: the events before it are restored.
// It is a reset of the past: the controller's statuses since tell the
// indications and the fire state, so neither is reset. A fire that came
// after the reset stays shown and its zone is the first.
void TestHistoricSync::refusedFireReset_acceptedOnceTheRunFillsTheGap()
{
    QFETCH(bool, laterFire);
    using EventFixtures::makeEvent;
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setResetEventCode1(0x0301);
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    const auto insertLive = [db](const EventLog::EventData &event) { return db->insertData(&event, true); };
    // The live log holds reset 200, events 251 to 699 with a fire at 650, and reset 700. The 50
    // events between 200 and 251 never arrived.
    QVERIFY(insertLive(EventFixtures::fireReset(200)));
    for (int seqNo = 251; seqNo < 700; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo),
                                     seqNo == 650 ? EventLog::CategoryFire : EventLog::CategoryFault, 1, 9)));
    QVERIFY(insertLive(EventFixtures::fireReset(700)));
    // Still 0: with the gap open, no reset has been taken.
    QCOMPARE(db->fireResetSeqNo(), EventLog::SeqNum_t(0));
    if (laterFire)
        QVERIFY(insertLive(makeEvent(701, EventLog::CategoryFire, 1, 3)));
    QSignalSpy resets(db, &EL_EventLogDBbase::updatedSeqNoByFireReset);
    // The test calls no launch(); inserting the refused reset has already asked for the run, and
    // only the queued request has to be delivered.
    QCoreApplication::sendPostedEvents();
    m_clock.advance(startDelay);
    QTRY_COMPARE(m_sync->stateName(), QStringLiteral("RegisteringState"));
    m_client->answer(clientId, 0);
    // The controller sends its whole log, so most of these events are already stored from the live
    // inserts and only 201 to 250 are new.
    for (int seqNo = 200; seqNo <= (laterFire ? 701 : 700); ++seqNo) {
        const auto number = EventLog::SeqNum_t(seqNo);
        // In this range the remainder is 200 for 200 and 700 only, which are the two resets. The
        // fires at 650 and 701 repeat the values of the live ones, and everything else is a fault.
        m_client->sendHistoric(clientId, seqNo % 500 == 200 ? EventFixtures::fireReset(number)
                                         : seqNo == 650 || seqNo == 701
                                             ? makeEvent(number, EventLog::CategoryFire, 1, seqNo == 701 ? 3 : 9)
                                             : makeEvent(number, EventLog::CategoryFault, 1, 9));
    }
    m_client->answer(clientId, 12);
    // The end of the transfer alone does not settle the copy; the reset is taken only with the
    // confirmation below.
    QVERIFY(resets.isEmpty());

    m_client->answer(clientId, 2);

    QCOMPARE(m_sync->stateName(), QStringLiteral("FinishedState"));
    // The reset is recorded in the database, as the next check shows, but not announced, because
    // it belongs to the past.
    QVERIFY(resets.isEmpty());
    QCOMPARE(db->fireResetSeqNo(), EventLog::SeqNum_t(700));
    // Everything before the reset is restored; the reset and what followed
    // it stay open.
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT seqNo FROM EventLog WHERE restoredEventStatus = 0")),
             laterFire ? (QVector<qint64>{700, 701}) : QVector<qint64>{700});
    QCOMPARE(db->isFireStanding(), laterFire);
    QCOMPARE(db->firstFireZone().set, laterFire);
    // The key combines the last two arguments of makeEvent(): 1 in the high byte and 3 in the low
    // byte, 259. The fire at 650 would give 265, but the reset has restored it, so it is not the
    // first zone.
    if (laterFire)
        QCOMPARE(db->firstFireZone().key, quint16(1 << 8 | 3));
}

void TestHistoricSync::instance_usesLinkClient()
{
    // The client has to be set before instance() creates the object that uses it.
    HistoricEventsSynchronizer::setLinkClient(m_client.get());
    HistoricEventsSynchronizer *first = HistoricEventsSynchronizer::instance();
    QCOMPARE(HistoricEventsSynchronizer::instance(), first);
    QTRY_COMPARE(first->stateName(), QStringLiteral("IdleState"));

    // The instance is destroyed before its client is taken away. Setting the null pointer also
    // keeps a pointer to this test's client, which cleanup() deletes, from staying behind for
    // later use.
    HistoricEventsSynchronizer::destroyInstance();
    HistoricEventsSynchronizer::setLinkClient(nullptr);
    MessageCapture capture;
    HistoricEventsSynchronizer *second = HistoricEventsSynchronizer::instance();
    // Without a client, instance() still returns an object and only logs a message, so callers get
    // no null pointer.
    QVERIFY(second);
    QVERIFY(capture.contains(QStringLiteral("no event-log client")));
    HistoricEventsSynchronizer::destroyInstance();
}

// Runs with a QCoreApplication and no display. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHistoricSync)
#include "tst_historicsync.moc"
