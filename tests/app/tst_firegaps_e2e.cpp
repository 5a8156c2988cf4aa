#include "FireRoad.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

using namespace FireRoads;

// The numbers of the controller's log run from 0 to 65535, then again.
constexpr int SeqNoCount = 65536;
// How far past its 65,536th event the long road takes the controller's log
// before the reconnection: fewer events than the window holds since its
// reset, so that the log's total and position, taken modulo the numbers,
// place the log's start after the window's reset.
constexpr int PastTheNumbers = 466;
// The events of the long road after its fire, before the reconnection.
constexpr int EventsAfterTheFire = 6000;
// A refused reset reads the screen again at once, not at the screen's next
// rebuild half a minute later: well under that.
constexpr int RefreshMs = 10000;

} // namespace

// The fire screen names the fires since this panel's last reset, on the
// roads a link that went down opens: a reset the engine missed while the
// link was down, a fire missed in a long gap, a refused reset, and a
// reconnection with a log longer than the numbers. Each step reads the
// screen's three boxes; each road ends checked against the controller's own
// log. The engine runs in this process; the controller emulator drives it.
class tst_FireGapsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // In a log shorter than the numbers.
    void fireMissedInALongGap();
    void resetMissedWhileTheLinkWasDown();
    void refusedResetEmptiesTheLastFire();
    // Once the log has passed them.
    void reconnectionWithALogLongerThanTheNumbers();

private:
    // A reset typed while the link is down, or one that leaves fires of
    // other panels standing: the engine's screen is not waited for.
    bool resetLogged();
    // The screen shows 'expected', which the controller's log says too.
    bool showsTheControllersFires(const FireBoxes &expected, const QString &step, int timeoutMs = HeavyStepMs);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
    QString m_failure;
};

void tst_FireGapsEndToEnd::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog acks"), QStringLiteral("eventlog acks on")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetches(m_controller.lineCount()), qPrintable(m_road->failure()));
}

void tst_FireGapsEndToEnd::cleanupTestCase()
{
    m_road.reset();
}

bool tst_FireGapsEndToEnd::resetLogged()
{
    if (m_road->commandSays(QStringLiteral("reset"), QStringLiteral("eventlog reset")))
        return true;
    m_failure = m_road->failure();
    return false;
}

bool tst_FireGapsEndToEnd::showsTheControllersFires(const FireBoxes &expected, const QString &step, int timeoutMs)
{
    const std::optional<FireBoxes> truth = m_road->controllersFires();
    if (!truth) {
        m_failure = m_road->failure();
        return false;
    }
    if (!(*truth == expected)) {
        m_failure =
            QStringLiteral("%1: the controller's log says %2, not %3").arg(step, describe(*truth), describe(expected));
        return false;
    }
    if (m_road->shows(expected, step, timeoutMs))
        return true;
    m_failure = m_road->failure();
    return false;
}

// Thousands of events and a fire come while the link is down; live events
// after the reconnection move the window's oldest bound into them before the
// fetch brings them. In a log shorter than the numbers, each is the
// window's own: the fire is named.
void tst_FireGapsEndToEnd::fireMissedInALongGap()
{
    QVERIFY2(resetLogged(), qPrintable(m_failure));
    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 4500"), QStringLiteral("eventlog raised 4500")),
             qPrintable(m_road->failure()));
    QVERIFY2(
        m_road->commandSays(QStringLiteral("eventlog raise restoral 4500"), QStringLiteral("eventlog raised 4500")),
        qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("pointevent fire 1 1 1"), QStringLiteral("eventlog raised 1")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reconnects(), qPrintable(m_road->failure()));
    int from = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 1500"), QStringLiteral("eventlog raised 1500"),
                                 HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetches(m_controller.lineCount()), qPrintable(m_road->failure()));
    QVERIFY2(showsTheControllersFires({fireAt(1), QString(), fires(1)}, QStringLiteral("the fetch after the gap")),
             qPrintable(m_failure));

    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("pointevent fire 1 1 3"));
    QVERIFY2(showsTheControllersFires({fireAt(1), fireAt(3), fires(2)}, QStringLiteral("a fire after the fetch")),
             qPrintable(m_failure));
}

// A reset the controller logged while the link was down, behind a live fire
// the engine took before its fetch: the fetch restarts the window at the
// reset, and the fire it ended leaves the screen.
void tst_FireGapsEndToEnd::resetMissedWhileTheLinkWasDown()
{
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    QVERIFY2(m_road->shows({fireAt(1), QString(), fires(1)}, QStringLiteral("fire 1.1.1")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(resetLogged(), qPrintable(m_failure));
    QVERIFY2(m_road->reconnects(), qPrintable(m_road->failure()));
    // Live, before the fetch: the engine does not know of the reset yet.
    m_controller.command(QStringLiteral("pointevent fire 1 1 2"));
    QVERIFY2(m_road->shows({fireAt(1), fireAt(2), fires(2)}, QStringLiteral("fire 1.1.2 before the fetch")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetches(m_controller.lineCount()), qPrintable(m_road->failure()));
    QVERIFY2(showsTheControllersFires({fireAt(2), QString(), fires(1)}, QStringLiteral("the fetch of the reset")),
             qPrintable(m_failure));

    m_controller.command(QStringLiteral("pointevent fire 1 1 3"));
    QVERIFY2(showsTheControllersFires({fireAt(2), fireAt(3), fires(2)}, QStringLiteral("a fire after the fetch")),
             qPrintable(m_failure));
}

// Events missed while the link was down make the next reset find the log
// incomplete; refused, it still ends the fires before it: the fire of
// another panel that stands is named alone, and the last fire's box is
// emptied at once.
void tst_FireGapsEndToEnd::refusedResetEmptiesTheLastFire()
{
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 3 2"), QStringLiteral("eventlog raised 3")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reconnects(), qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    QVERIFY2(m_road->shows({fireAt(1), QString(), fires(1)}, QStringLiteral("fire 1.1.1")),
             qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 2 1 3"));
    QVERIFY2(m_road->shows({fireAt(1), fireAt(3, 2), fires(2)}, QStringLiteral("fire 2.1.3")),
             qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 2"));
    QVERIFY2(showsTheControllersFires({fireAt(1), fireAt(2), fires(3)}, QStringLiteral("fire 1.1.2")),
             qPrintable(m_failure));
    QVERIFY2(resetLogged(), qPrintable(m_failure));
    QVERIFY2(
        showsTheControllersFires({fireAt(3, 2), QString(), fires(1)}, QStringLiteral("the refused reset"), RefreshMs),
        qPrintable(m_failure));
    // Panel 2's fire ends with its own reset.
    QVERIFY2(m_road->commandSays(QStringLiteral("reset 2"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
}

// The log passes its 65,536th event after the window's reset and fire; on
// the reconnection, the first live event's total and position, taken
// modulo the numbers, cannot say where the log starts: the window's reset
// and fire stay, and the fire is named after the fetch.
void tst_FireGapsEndToEnd::reconnectionWithALogLongerThanTheNumbers()
{
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    const int logged = m_road->logLength();
    QVERIFY(logged > 0);
    // Pairs of a fault and its restoral up to a little before the numbers
    // run out: the reset and the fire come there.
    const int pairs = (SeqNoCount - EventsAfterTheFire - logged) / 2;
    QVERIFY2(pairs > 0, qPrintable(QStringLiteral("the log holds %1 events already").arg(logged)));
    int from = m_controller.lineCount();
    for (const char *kind : {"fault", "restoral"})
        QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise %1 %2").arg(QLatin1String(kind)).arg(pairs),
                                     QStringLiteral("eventlog raised %1").arg(pairs), HeavyStepMs),
                 qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    m_controller.command(QStringLiteral("pointevent fire 1 1 1"));
    const FireBoxes fire{fireAt(1), QString(), fires(1)};
    QVERIFY2(m_road->shows(fire, QStringLiteral("fire 1.1.1 before the numbers run out"), HeavyStepMs),
             qPrintable(m_road->failure()));

    const int after = (SeqNoCount + PastTheNumbers - m_road->logLength()) / 2;
    QVERIFY(after > 0 && 2 * after < 10000);
    from = m_controller.lineCount();
    for (const char *kind : {"fault", "restoral"})
        QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise %1 %2").arg(QLatin1String(kind)).arg(after),
                                     QStringLiteral("eventlog raised %1").arg(after), HeavyStepMs),
                 qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    QVERIFY2(m_road->logLength() > SeqNoCount, "the log has not passed the numbers");

    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->reconnects(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 1"), QStringLiteral("eventlog raised 1")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetches(m_controller.lineCount()), qPrintable(m_road->failure()));
    QVERIFY2(showsTheControllersFires(fire, QStringLiteral("the fetch after the reconnection")), qPrintable(m_failure));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_firegaps_e2e", argv[0], [] {
        tst_FireGapsEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_firegaps_e2e.moc"
