#include "FireRoad.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30086.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace FireRoads;
using EventLog::HistoricEventsSynchronizer;

// A fresh engine's road: the controller's log grows while the link is down
// to about 'logged' events of faults and their restorals, then logs a fire,
// 'between' more such events, this panel's reset and another fire; the
// engine, which has never taken an event, connects and fetches the log.
struct Road
{
    const char *name;
    int logged;
    int between;
    quint8 fireBeforeTheReset;
    quint8 fireAfterTheReset;
};

const Road Roads[] = {
    {"a log of exactly the numbers", 65536, 0, 1, 2},
    {"a log longer than the numbers", 70000, 0, 1, 2},
    {"a log longer than the numbers and a half", 100000, 0, 1, 2},
    {"a log shorter than the numbers", 12000, 0, 1, 11},
    // The fetch takes long enough over the events between for the screen to
    // be read many times while it holds the first fire and not yet the reset.
    {"a fire long before the last reset", 12000, 6000, 1, 11},
};

// Each road is a process of its own (tst_firefresh_e2e --road=<index> runs
// one here), so that its engine has never taken an event.
std::optional<int> s_road;

} // namespace

// A fresh engine takes the window from the last reset of this panel in its
// first fetch: while the fetch runs no fetched fire is named, and once it
// has ended the fires after the reset are, checked against the controller's
// own log.
class tst_FireFreshRoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fetchNamesOnlyTheFiresAfterTheLastReset();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
};

void tst_FireFreshRoad::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
}

void tst_FireFreshRoad::cleanupTestCase()
{
    m_road.reset();
}

void tst_FireFreshRoad::fetchNamesOnlyTheFiresAfterTheLastReset()
{
    const Road &road = Roads[*s_road];
    m_controller.command(QStringLiteral("disconnect"));
    QVERIFY(waitUntil([] { return !SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(m_road->raisePairs((road.logged - m_road->logLength()) / 2), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("pointevent fire 1 1 %1").arg(road.fireBeforeTheReset),
                                 QStringLiteral("eventlog raised")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->raisePairs(road.between / 2), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("reset"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("pointevent fire 1 1 %1").arg(road.fireAfterTheReset),
                                 QStringLiteral("eventlog raised")),
             qPrintable(m_road->failure()));
    const FireBoxes expected{fireAt(road.fireAfterTheReset), QString(), fires(1)};
    const std::optional<FireBoxes> truth = m_road->controllersFires();
    QVERIFY2(truth, qPrintable(m_road->failure()));
    QVERIFY2(*truth == expected, qPrintable(QStringLiteral("the controller's log says %1").arg(describe(*truth))));
    qInfo("the controller's log holds %d events", m_road->logLength());

    // The fetch brings the fire before the reset, then the reset: the
    // screen, opened by the controller's fire status, names neither until
    // the fetch has ended, and then the fire after the reset alone.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("connect"));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->fetchStarts(), qPrintable(m_road->failure()));
    BoxWatch watch(FireBoxes{}, expected);
    bool fetched = false;
    waitUntil(
        [&] {
            m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
            fetched = fetched || m_controller.count(QStringLiteral("eventlog deregistered")) > 0;
            watch.readScreen();
            return watch.strayed() || (fetched && watch.reached());
        },
        HeavyStepMs);
    QVERIFY2(!watch.strayed(), qPrintable(watch.report()));
    QVERIFY2(!watch.countRead(QStringLiteral("0 fires")), qPrintable(watch.report()));
    QVERIFY2(m_road->fetchEnds(from) >= 0, qPrintable(m_road->failure()));
    QVERIFY2(watch.reached(), qPrintable(watch.report()));
}

// The roads, each a process of its own.
class tst_FireFreshEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void roadPlaysThrough_data();
    void roadPlaysThrough();
};

void tst_FireFreshEndToEnd::roadPlaysThrough_data()
{
    QTest::addColumn<int>("road");
    for (int i = 0; i < int(std::size(Roads)); ++i)
        QTest::newRow(Roads[i].name) << i;
}

void tst_FireFreshEndToEnd::roadPlaysThrough()
{
    QFETCH(int, road);
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("dbus-run-session"),
              {QStringLiteral("--"), QCoreApplication::applicationFilePath(), QStringLiteral("--road=%1").arg(road)});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const bool ended = run.waitForFinished(4 * HeavyStepMs);
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (!ended)
        run.kill();
    const bool passed = ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    // A line at a time: the road's output is longer than a test message.
    if (!passed) {
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("QDEBUG")))
                qInfo("%s", qPrintable(line));
        }
    }
    QVERIFY2(passed, ended ? "the road failed, as the lines above say" : "the road did not end");
}

namespace {

std::optional<int> roadArgument(int argc, char *argv[])
{
    const QLatin1String option("--road=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        const int road = argument.mid(option.size()).toInt(&ok);
        if (argument.startsWith(option) && ok && road >= 0 && road < int(std::size(Roads)))
            return road;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Each road runs for a minute or two, as one test function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(5 * HeavyStepMs));
    s_road = roadArgument(argc, argv);
    if (!s_road) {
        QCoreApplication application(argc, argv);
        tst_FireFreshEndToEnd test;
        return QTest::qExec(&test, argc, argv);
    }
    return InProcessEngine::run("tst_firefresh_e2e", argv[0], [] {
        tst_FireFreshRoad test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_firefresh_e2e.moc"
