/*
 * Drives the one FireTimer of the process through fire starts, resets, link loss and the log's
 * words, and reads the outcome from the page stack, the timer's isRunning() and a count of fire
 * screens built. FireTimer and SystemState live through the whole run, so init() lays fresh base
 * pages and cleanup() ends the fire and destroys the stack. The tests step m_clock instead of
 * waiting, which lets them stand one millisecond before a re-show is due.
 */
#include "FakeClock.h"
#include "app/AUK_30001.h"
#include "app/FireTimer.h"
#include "frontpanel/InputSignaller.h"
#include "link/SyncClient.h"
#include "session/PageStack.h"
#include "session/SystemState.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int ReshowMs = FireTimer::ReshowMs;

// The expected page lists spell out the class names of these pages, so a renamed class needs its
// lists changed too.
class AUK_30002 final : public Page
{
    Q_OBJECT
};

class AUK_30086 final : public Page
{
    Q_OBJECT
};

// Overrides neither hasWorkInHand() nor isPopup(): the plain page that both the fire display and a
// reset clear away.
class Screen final : public Page
{
    Q_OBJECT
};

// A screen awaiting the controller's reply.
class BusyScreen final : public Page
{
    Q_OBJECT

public:
    bool hasWorkInHand() const override { return true; }
};

class Popup final : public Page
{
    Q_OBJECT

public:
    // A popup right on the home screen outlasts the log's reset; one over a Screen goes with it.
    bool isPopup() const override { return true; }
};

// Lists run from the bottom of the stack to the top, so the last name is the page the user sees.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

// Fetched at each call: cleanup() destroys the instance, and a kept pointer would dangle in the
// next test.
PageStack *stack()
{
    return PageStack::instance();
}

} // namespace

// The fire display comes back to the front while a fire lasts.
class tst_FireTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fireShowsHomeAndFireScreens();
    void reshowsWithoutInput();
    void inputPostponesTheReshow();
    void secondFireStartChangesNothing();
    void fireStartWithoutAFireStops();
    void fireResetShowsHomeOnce();
    void linkLossKeepsTheFireDisplay();
    void linkLossWithoutAFireStops();
    void fireResetSeenInTheLog_data();
    void fireResetSeenInTheLog();
    void newFireEventRestarts();
    void changedFiresComeOverOtherPages_data();
    void changedFiresComeOverOtherPages();

private:
    void startFire();

    FakeClock m_clock;
    // Counts calls of the fire screen factory, so a fire screen that merely stays on top adds
    // nothing.
    int m_fireShows = 0;
};

void tst_FireTimer::initTestCase()
{
    // Static, because the directory is deleted with its object and the process works in it until
    // the end.
    static QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    // Created ahead of the tests, since startFire() sets the fire state before it touches the
    // timer.
    FireTimer::instance();
    // Out of the way: the system state enters its first connection state.
    QTRY_VERIFY(SystemState::instance()->isDisconnected());
}

void tst_FireTimer::init()
{
    m_fireShows = 0;
    // The factories are set for each test, as the stack that held them went with the last
    // cleanup().
    stack()->setHomeScreenFactory([](int, int) { return new AUK_30002; });
    stack()->setFireScreenFactory([this](int, bool) {
        ++m_fireShows;
        return new AUK_30086;
    });
    stack()->push(new AUK_30001);
    stack()->push(new AUK_30002);
}

void tst_FireTimer::cleanup()
{
    // The fire ends first, while there is still a stack for the reset to bring the home screen to.
    SystemState::instance()->setFireActive(false);
    QVERIFY(!FireTimer::instance()->isRunning());
    PageStack::destroyInstance();
    // Objects handed to deleteLater() go now, not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Needs the fire state off and no fire screen built yet, or the count would not be 1. A failed
// check returns from this helper alone; the caller runs on.
void tst_FireTimer::startFire()
{
    SystemState::instance()->setFireActive(true);
    QCOMPARE(m_fireShows, 1);
    QVERIFY(FireTimer::instance()->isRunning());
}

void tst_FireTimer::fireShowsHomeAndFireScreens()
{
    stack()->push(new Screen);
    stack()->push(new Popup);
    startFire();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "AUK_30086"}));
}

// The count goes from 1 to 2 at ReshowMs and to 3 at twice that: the timer goes on by itself after
// a re-show.
void tst_FireTimer::reshowsWithoutInput()
{
    startFire();
    stack()->push(new Screen);
    m_clock.advance(ReshowMs - 1);
    QCOMPARE(m_fireShows, 1);
    m_clock.advance(1);
    QCOMPARE(m_fireShows, 2);
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002", "AUK_30086"}));
    m_clock.advance(ReshowMs);
    QCOMPARE(m_fireShows, 3);
}

// A touch restarts the period: the next re-show comes a whole period after
// the touch, not after the last re-show.
void tst_FireTimer::inputPostponesTheReshow()
{
    startFire();
    // With a period of 3000, say, the touch comes at 2000; the count is still 1 at 4999 and
    // becomes 2 at 5000, where an unmoved period would have ended at 3000.
    m_clock.advance(ReshowMs * 2 / 3);
    QCOMPARE(m_fireShows, 1);
    emit InputSignaller::instance()->userInputReceived();
    m_clock.advance(ReshowMs - 1);
    QCOMPARE(m_fireShows, 1);
    m_clock.advance(1);
    QCOMPARE(m_fireShows, 2);
}

void tst_FireTimer::secondFireStartChangesNothing()
{
    startFire();
    stack()->push(new Screen);
    // Emitted by hand, the fire state being on already. A second start that showed the fire again
    // would clear the Screen and raise the count.
    emit SystemState::instance()->fireStarted();
    QCOMPARE(m_fireShows, 1);
    QVERIFY(stack()->isTopPage(QStringLiteral("Screen")));
}

void tst_FireTimer::fireStartWithoutAFireStops()
{
    // Sets the timer running with the fire state off; fireStart() then finds no fire and stops it.
    FireTimer::instance()->fireNewEvent();
    QVERIFY(FireTimer::instance()->isRunning());
    FireTimer::instance()->fireStart();
    QVERIFY(!FireTimer::instance()->isRunning());
}

void tst_FireTimer::fireResetShowsHomeOnce()
{
    startFire();
    stack()->push(new Screen);
    SystemState::instance()->setFireActive(false);
    QVERIFY(!FireTimer::instance()->isRunning());
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002"}));
    // Still 1: the reset brought the home screen without building another fire screen.
    QCOMPARE(m_fireShows, 1);
}

// The fire stands through the link's loss: its display comes to the front at
// once, and back again after the user leaves it.
void tst_FireTimer::linkLossKeepsTheFireDisplay()
{
    startFire();
    stack()->push(new Screen);
    emit SyncClient::instance()->disconnected();
    QVERIFY(FireTimer::instance()->isRunning());
    const QStringList fireDisplay = names({"AUK_30001", "AUK_30002", "AUK_30086"});
    QCOMPARE(stack()->pageNames(), fireDisplay);
    // Taken after the link's loss, so the test does not fix how many fire screens the loss itself
    // builds, only that the period adds one.
    const int shown = m_fireShows;
    stack()->push(new Screen);
    m_clock.advance(ReshowMs);
    QCOMPARE(stack()->pageNames(), fireDisplay);
    QCOMPARE(m_fireShows, shown + 1);
}

void tst_FireTimer::linkLossWithoutAFireStops()
{
    FireTimer::instance()->fireNewEvent();
    QVERIFY(FireTimer::instance()->isRunning());
    emit SyncClient::instance()->disconnected();
    QVERIFY(!FireTimer::instance()->isRunning());
}

// The log's word of a fire reset brings the home screen, as the reset does,
// but a page with work in hand (a reply from the controller still to come,
// or its answer) is kept and comes back over it: the word often comes after
// the reset had brought back such a page the fire took away.
void tst_FireTimer::fireResetSeenInTheLog_data()
{
    // Whether the fire state is still on when the log's word comes; if so, every row ends at the
    // fire display.
    QTest::addColumn<bool>("fireStands");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("openPopup");
    QTest::addColumn<QStringList>("pages");
    const QStringList fireDisplay = names({"AUK_30001", "AUK_30002", "AUK_30086"});
    const QStringList home = names({"AUK_30001", "AUK_30002"});
    QTest::newRow("the fire screen on top") << true << QString() << false << fireDisplay;
    QTest::newRow("a screen over the fire screen") << true << "Screen" << false << fireDisplay;
    QTest::newRow("a popup over the fire screen") << true << QString() << true << fireDisplay;
    QTest::newRow("a screen after the reset") << false << "Screen" << false << home;
    QTest::newRow("a popup over a screen after the reset") << false << "Screen" << true << home;
    QTest::newRow("a popup on the home screen after the reset")
        << false << QString() << true << names({"AUK_30001", "AUK_30002", "Popup"});
    QTest::newRow("a page awaiting a reply after the reset")
        << false << "BusyScreen" << false << names({"AUK_30001", "AUK_30002", "BusyScreen"});
    // Work in hand keeps a page only once the fire is over; while it stands, the fire display
    // wins.
    QTest::newRow("a page awaiting a reply over the fire screen")
        << true << "BusyScreen" << false << fireDisplay;
}

void tst_FireTimer::fireResetSeenInTheLog()
{
    QFETCH(bool, fireStands);
    QFETCH(QString, opened);
    QFETCH(bool, openPopup);
    startFire();
    if (!fireStands)
        SystemState::instance()->setFireActive(false);
    // Any other name that is not empty opens a BusyScreen, so a row with a new page needs a branch
    // here.
    if (opened == QLatin1String("Screen"))
        stack()->push(new Screen);
    else if (!opened.isEmpty())
        stack()->push(new BusyScreen);
    if (openPopup)
        stack()->push(new Popup);
    FireTimer::instance()->newFireReset();
    QTEST(stack()->pageNames(), "pages");
}

// The fire state stays off throughout, so only the home screen comes. The direct fireReset() stops
// the timer, which cleanup() checks.
void tst_FireTimer::newFireEventRestarts()
{
    stack()->push(new Screen);
    FireTimer::instance()->fireNewEvent();
    QCOMPARE(stack()->pageNames(), names({"AUK_30001", "AUK_30002"}));
    QVERIFY(FireTimer::instance()->isRunning());
    FireTimer::instance()->fireReset();
    QVERIFY(!FireTimer::instance()->isRunning());
}

// A page read before the fires changed gives way to the fire screen; the
// fire screen on top is not built again; without a fire nothing moves.
void tst_FireTimer::changedFiresComeOverOtherPages_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<bool>("listOnTop");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("fireShows");
    // 2 is one fire screen from startFire() and one from firesChanged(); the next row stays at 1.
    QTest::newRow("a list over the fire screen") << true << true << names({"AUK_30001", "AUK_30002", "AUK_30086"}) << 2;
    QTest::newRow("the fire screen on top") << true << false << names({"AUK_30001", "AUK_30002", "AUK_30086"}) << 1;
    QTest::newRow("no fire") << false << true << names({"AUK_30001", "AUK_30002", "Screen"}) << 0;
}

void tst_FireTimer::changedFiresComeOverOtherPages()
{
    QFETCH(bool, fire);
    QFETCH(bool, listOnTop);
    if (fire)
        startFire();
    if (listOnTop)
        stack()->push(new Screen);

    FireTimer::instance()->firesChanged();

    QTEST(stack()->pageNames(), "pages");
    QTEST(m_fireShows, "fireShows");
    // firesChanged() neither starts nor stops the timer: it runs just when startFire() was called.
    QCOMPARE(FireTimer::instance()->isRunning(), fire);
}

QTEST_MAIN(tst_FireTimer)
#include "tst_firetimer.moc"
