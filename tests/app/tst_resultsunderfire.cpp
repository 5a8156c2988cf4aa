#include "FakeClock.h"
#include "app/EngineLinkEffects.h"
#include "app/EnginePanelEnvironment.h"
#include "app/QVemoApplication.h"
#include "core/BucketMaster.h"
#include "link/SyncClient.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/AUK_30061.h"
#include "screens/service/AUK_30052.h"
#include "screens/status/SystemStandbyTimer.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/Page.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// An answer that comes later than the operator's request (the controller's
// reply to a print or a log-on, what a USB stick shows a moment after it
// went in, the standby countdown's next tick) never comes over the fire
// screen that came meanwhile: it waits, and shows once the operator is
// back where it was asked, or on the home screen the fire's end brings.

namespace {

class AUK_30001 final : public Page
{
    Q_OBJECT
};

class AUK_30002 final : public Page
{
    Q_OBJECT
};

class AUK_30086 final : public Page
{
    Q_OBJECT
};

// The screen the operator asks from.
class Asker final : public Page
{
    Q_OBJECT
};

PageStack *stack()
{
    return PageStack::instance();
}

// A kind of answer: how the operator asks for it, how it comes, and the
// popup it shows.
struct Answer
{
    std::function<void()> ask;
    std::function<void()> come;
    QString popup;
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class tst_ResultsUnderFire final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answerWaitsUnderTheFireScreen_data();
    void answerWaitsUnderTheFireScreen();
    void answerComesAtOnceOverItsAsker_data();
    void answerComesAtOnceOverItsAsker();

private:
    void addAnswers();
    void fireComes();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeClock> m_clock;
    EngineLinkEffects m_linkEffects;
    EnginePanelEnvironment m_environment;
    // The loop shutdown screen that asked, alive until deleted later.
    QPointer<AUK_30032> m_loops;
};

void tst_ResultsUnderFire::initTestCase()
{
    // The standby countdown's timer lives as long as the test.
    m_clock = std::make_unique<FakeClock>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    SystemState::instance();
    BucketMaster::instance()->setValue(0, QStringLiteral("mstrstat"), "0");
    SC_LinkEffects::install(&m_linkEffects);
}

void tst_ResultsUnderFire::init()
{
    stack()->setHomeScreenFactory([](int, int) { return new AUK_30002; });
    stack()->setFireScreenFactory([](int, bool) { return new AUK_30086; });
    QVERIFY(stack()->push(new AUK_30001));
    stack()->showMainScreen();
}

void tst_ResultsUnderFire::cleanup()
{
    SystemStandbyTimer::instance()->startCountdown(0, 0);
    SystemState::instance()->setFireActive(false);
    PageStack::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ResultsUnderFire::addAnswers()
{
    QTest::addColumn<Answer>("answer");

    // The print requests of every screen go the same way.
    QTest::newRow("print result") << Answer{[] { SyncClient::instance()->sendPrintReportNetworkDetails(255); },
                                            [this] { m_linkEffects.showPrintResult(2); }, QStringLiteral("AUK_40056")};
    QTest::newRow("log-on refused") << Answer{[this] { m_environment.logonAsked(); },
                                              [this] { m_environment.showLogonReply(1); }, QStringLiteral("AUK_40028")};
    QTest::newRow("USB service message") << Answer{[this] { m_environment.stickMoved(); },
                                                   [this] { m_environment.showServiceMessage(4); },
                                                   QStringLiteral("AUK_40031")};
    // The controller's fire-reset countdown is shown over the home screen
    // and put back on top at every tick.
    // A controller that refuses a walk test says so of itself, a moment
    // after the walk test menu asked.
    QTest::newRow("walk test refusal")
        << Answer{[] { stack()->push(new AUK_30061); },
                  [] { emit WalkTestHandler::instance()->walkTestAnswered(eAckResponse(1)); },
                  QStringLiteral("AUK_40027")};
    QTest::newRow("loop shutdown result") << Answer{[this] { stack()->push(m_loops = new AUK_30032(1)); },
                                                    [this] { m_loops->showResultPopup(); },
                                                    QStringLiteral("AUK_40059")};
    QTest::newRow("enrolment error")
        << Answer{[] { stack()->push(new AUK_30052(AUK_30052::DigitalEnrolmentMode)); },
                  [] { emit SyncClient::instance()->panelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes(3)); },
                  QStringLiteral("AUK_40035")};
    QTest::newRow("standby countdown") << Answer{[] { SystemStandbyTimer::instance()->startCountdown(30, 0); },
                                                 [this] { m_clock->advance(1000); }, QStringLiteral("AUK_40026")};
}

// As the engine's fire timer does: back to the home screen, the fire
// screen over it.
void tst_ResultsUnderFire::fireComes()
{
    SystemState::instance()->setFireActive(true);
    stack()->showMainScreen();
}

void tst_ResultsUnderFire::answerWaitsUnderTheFireScreen_data()
{
    addAnswers();
}

void tst_ResultsUnderFire::answerWaitsUnderTheFireScreen()
{
    QFETCH(Answer, answer);
    stack()->push(new Asker);
    answer.ask();
    fireComes();
    answer.come();

    QVERIFY(stack()->isFireScreenOnTop());
    QVERIFY(!stack()->containsPage(answer.popup));
    QCOMPARE(stack()->heldCount(), 1);

    SystemState::instance()->setFireActive(false);
    stack()->showMainScreen();
    QCOMPARE(stack()->pageNames(),
             (QStringList{QStringLiteral("AUK_30001"), QStringLiteral("AUK_30002"), answer.popup}));
    QCOMPARE(stack()->heldCount(), 0);
}

void tst_ResultsUnderFire::answerComesAtOnceOverItsAsker_data()
{
    addAnswers();
}

// Without a fire, each answer shows as soon as it comes.
void tst_ResultsUnderFire::answerComesAtOnceOverItsAsker()
{
    QFETCH(Answer, answer);
    answer.ask();
    answer.come();
    QVERIFY(stack()->isTopPage(answer.popup));
    QCOMPARE(stack()->heldCount(), 0);
}

// The engine's own application: every touch passes its touch guard.
int main(int argc, char *argv[])
{
    QVemoApplication application(argc, argv);
    tst_ResultsUnderFire test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultsunderfire.moc"
