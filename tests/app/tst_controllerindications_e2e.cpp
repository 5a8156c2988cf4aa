/*
 * Sends text commands to the controller emulator and checks that they change what the engine holds
 * or shows. The fixture connects and syncs once; the tests then share that link and the engine's
 * singletons. After a command a test polls the engine, since the change arrives over the link some
 * time later. Indications, the delay and the flags are put back at the end of their tests, so the
 * next one starts from the same state.
 */
#include "ArtworkDir.h"
#include "HomeScreenStack.h"
#include "NamedChild.h"
#include "SameThreadLink.h"
#include "WaitUntil.h"
#include "app/EngineLinkEffects.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/InvestigateDelayTimer.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90001A.h"

#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// What the controller emulator tells the engine beyond its pages and fires:
// the indications of the high-priority status word, the investigate delay's
// countdown, the second flag byte of the engine configuration and warning
// events, each reaching what the engine shows.

namespace {

constexpr int Timeout = 30000;

QString engineValue(const char *key)
{
    return BucketMaster::instance()->getValue(0, QLatin1String(key));
}

// The home screen's standing messages, top to bottom.
QStringList homeMessages()
{
    // Without a home screen or its table the loop does not run and the list is empty, so a wait
    // for a message goes on instead of crashing.
    const auto *home = PageStack::instance()->findChild<AUK_30002 *>();
    const auto *table = home ? home->findChild<QTableWidget *>(QStringLiteral("messagesTableWidget")) : nullptr;
    QStringList messages;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = table->item(row, 0); item && !item->text().isEmpty())
            messages << item->text();
    }
    return messages;
}

// Counts the rows whose low four bits of eventCat equal 6: 6 and 22 (16 + 6) count, 7 does not. A
// failed query gives -1, which a caller must tell from an empty log's 0.
int warningsLogged()
{
    QSqlQuery count;
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM EventLog WHERE (eventCat & 15) = 6")) || !count.next())
        return -1;
    return count.value(0).toInt();
}

} // namespace

class tst_ControllerIndicationsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void indicationsReachTheHomeScreen_data();
    void indicationsReachTheHomeScreen();
    void investigateDelayCountsDown();
    void secondFlagByteSetsTheEngine();
    void warningEventIsLogged();

private:
    bool sync();
    bool reconnectAndSync();

    ArtworkDir m_directory;
    EngineLinkEffects m_effects;
    // Members are destroyed in reverse order, so the link goes before the effects installed for
    // it, even if cleanup did not reach its reset.
    std::unique_ptr<SameThreadLink> m_link;
};

bool tst_ControllerIndicationsEndToEnd::sync()
{
    // The line count is taken before the command, so the done line of an earlier sync cannot pass
    // for this one.
    const int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("sync"));
    return m_link->waitForLine(QStringLiteral("sync done status=0"), from) >= 0;
}

// The engine takes its configuration once a connection.
bool tst_ControllerIndicationsEndToEnd::reconnectAndSync()
{
    const int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("reconnect"));
    return m_link->waitForLine(QStringLiteral("connected"), from) >= 0 && sync();
}

void tst_ControllerIndicationsEndToEnd::initTestCase()
{
    QVERIFY(m_directory.isValid());
    // The effects go in before the link is made, and the connection must be up on the engine's
    // side before the sync is asked for.
    SC_LinkEffects::install(&m_effects);
    m_link = std::make_unique<SameThreadLink>();
    showHomeScreenStack();
    PageStack *stack = PageStack::instance();
    QVERIFY(m_link->connect({QStringLiteral("--heartbeat=1000")}));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, Timeout));
    QVERIFY(sync());
    stack->showMainScreen(false);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30002")));
}

void tst_ControllerIndicationsEndToEnd::cleanupTestCase()
{
    PageStack::destroyInstance();
    // The link is dropped while its effects are still installed. Afterwards the global pointer is
    // cleared, because m_effects dies with this test object.
    m_link.reset();
    SC_LinkEffects::install(nullptr);
    EL_EventLogDBbase::destroyInstance();
}

void tst_ControllerIndicationsEndToEnd::indicationsReachTheHomeScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("sounders off") << "sounders-off" << BucketKeys::sndrsoff << "_SOUNDERS_OFF_INFOTEXT";
    QTest::newRow("protection off") << "protection-off" << BucketKeys::protnoff << "_PROTECTION_OFF_INFOTEXT";
    QTest::newRow("signalling off") << "signalling-off" << BucketKeys::sgnlngoff << "_SIGNALLING_OFF_INFOTEXT";
    QTest::newRow("key safe open") << "key-safe-open" << BucketKeys::keySfDrOpn << "_KEYSAFE_DOOR_OPEN_INFOTEXT";
    // An empty message limits the row to the bucket value; the home screen is not asked.
    QTest::newRow("power saving") << "power-saving" << BucketKeys::pwrsav << "";
}

void tst_ControllerIndicationsEndToEnd::indicationsReachTheHomeScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const QByteArray bucketKey = key.toLatin1();
    int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("indication %1 on").arg(name));
    QVERIFY(m_link->waitForLine(QStringLiteral("indication %1 on").arg(name), from) >= 0);
    QVERIFY2(waitUntil([&] { return engineValue(bucketKey.constData()) == QLatin1String("1"); }, Timeout),
             qPrintable(engineValue(bucketKey.constData())));
    if (!message.isEmpty())
        QVERIFY2(waitUntil([&] { return homeMessages().contains(message); }, Timeout),
                 qPrintable(homeMessages().join(QLatin1Char('|'))));
    from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("indication %1 off").arg(name));
    QVERIFY(waitUntil([&] { return engineValue(bucketKey.constData()) == QLatin1String("0"); }, Timeout));
    if (!message.isEmpty())
        QVERIFY(waitUntil([&] { return !homeMessages().contains(message); }, Timeout));
}

void tst_ControllerIndicationsEndToEnd::investigateDelayCountsDown()
{
    InvestigateDelayTimer *delay = InvestigateDelayTimer::instance();
    m_link->controller().command(QStringLiteral("delay 125"));
    QVERIFY(waitUntil([delay] { return delay->isCounting(); }, Timeout));
    // 125 seconds are 2 minutes and 5 seconds. The count may already be running down, so the
    // seconds are only bounded: 2:03 passes, while 1:59 would fail on the minutes.
    QCOMPARE(delay->remainingMinutes(), 2);
    QVERIFY(delay->remainingSeconds() <= 5);
    m_link->controller().command(QStringLiteral("delay 0"));
    QVERIFY(waitUntil([delay] { return !delay->isCounting(); }, Timeout));
}

void tst_ControllerIndicationsEndToEnd::secondFlagByteSetsTheEngine()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    QVERIFY(!config->getZoneFiltering());
    QVERIFY(!config->getFirstSecondFire());
    m_link->controller().command(QStringLiteral("engineflags 0 40"));
    // The flags travel with the configuration, so each change needs a new connection. The value 40
    // must set these two settings and leave logical zones off.
    QVERIFY(reconnectAndSync());
    QVERIFY(waitUntil([config] { return config->getZoneFiltering() && config->getFirstSecondFire(); }, Timeout));
    QVERIFY(!config->getLogicalZones());
    m_link->controller().command(QStringLiteral("engineflags 0 0"));
    QVERIFY(reconnectAndSync());
    QVERIFY(waitUntil([config] { return !config->getZoneFiltering() && !config->getFirstSecondFire(); }, Timeout));
}

void tst_ControllerIndicationsEndToEnd::warningEventIsLogged()
{
    const int before = warningsLogged();
    QVERIFY(before >= 0);
    const int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("pointevent warning 1 1 5"));
    QVERIFY(m_link->waitForLine(QStringLiteral("eventlog raised"), from) >= 0);
    // The emulator's line does not show that the engine has stored the row, so the count is
    // polled. With 3 warnings before, 4 ends the wait; a failed query's -1 cannot, since before is
    // at least 0.
    QVERIFY(waitUntil([before] { return warningsLogged() == before + 1; }, Timeout));
}

QTEST_MAIN(tst_ControllerIndicationsEndToEnd)
#include "tst_controllerindications_e2e.moc"
