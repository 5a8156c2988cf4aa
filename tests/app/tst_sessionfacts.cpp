#include "core/EngineFacts.h"
#include "core/EngineFactsChanges.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Level = TESKEnumHolder::AccessLevelTESK;

// What the floors below the session read of the engine state and the
// log-on: the live session once it exists, the defaults while it does not,
// and its changes even for a listener that came first.
class tst_SessionFacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void defaultsWithoutASession();
    void followsTheLiveSession();
    void permissionFollowsTheLogOn_data();
    void permissionFollowsTheLogOn();
    void changesReachAnEarlierListener();
};

void tst_SessionFacts::initTestCase()
{
    static QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
}

void tst_SessionFacts::cleanup()
{
    SystemState::destroyInstance();
    Security::destroyInstance();
}

void tst_SessionFacts::defaultsWithoutASession()
{
    // A session that came and went leaves the defaults, not a dangling state.
    SystemState::instance()->setFireActive(true);
    Security::instance()->permissionsUpdate(5, 14);
    cleanup();

    const EngineFacts *facts = EngineFacts::installed();
    QCOMPARE(facts->guiMode(), 0);
    QVERIFY(!facts->isE30Connected());
    QVERIFY(!facts->isFireActive());
    QCOMPARE(facts->accessLevel(), TESKEnumHolder::EN54_NOT_LOGGED_IN);
    QVERIFY(!facts->hasPermission(1));
}

void tst_SessionFacts::followsTheLiveSession()
{
    SystemState *state = SystemState::instance();
    SystemState::Configuration repeater;
    repeater.guiMode = 3;
    // The record is kept whether or not the front panel took the write.
    state->writeEepromConfiguration(repeater);
    state->setFireActive(true);
    Security::instance()->permissionsUpdate(5, 14);

    const EngineFacts *facts = EngineFacts::installed();
    QCOMPARE(facts->guiMode(), 3);
    QVERIFY(facts->isFireActive());
    QCOMPARE(facts->accessLevel(), TESKEnumHolder::EN54_ENGINEER);

    state->setFireActive(false);
    QVERIFY(!facts->isFireActive());
}

void tst_SessionFacts::permissionFollowsTheLogOn_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("permitted");

    QTest::newRow("nobody") << int(Security::NoUser) << 0 << 1 << false;
    QTest::newRow("operator at its level") << 5 << 3 << 3 << true;
    QTest::newRow("operator below the level asked") << 5 << 3 << 4 << false;
    QTest::newRow("engineer") << 7 << 14 << 11 << true;
}

void tst_SessionFacts::permissionFollowsTheLogOn()
{
    QFETCH(int, user);
    QFETCH(int, userLevel);
    QFETCH(int, asked);
    QFETCH(bool, permitted);

    Security *security = Security::instance();
    security->permissionsUpdate(quint8(user), quint8(userLevel));
    QCOMPARE(EngineFacts::installed()->hasPermission(asked), permitted);
    QCOMPARE(EngineFacts::installed()->hasPermission(asked), security->hasPermission(asked));
}

void tst_SessionFacts::changesReachAnEarlierListener()
{
    // Connected before the session exists, as a lower floor's singleton may be.
    const EngineFactsChanges *changes = EngineFactsChanges::instance();
    QSignalSpy stateChanged(changes, &EngineFactsChanges::stateChanged);
    QSignalSpy fireStarted(changes, &EngineFactsChanges::fireStarted);
    QSignalSpy fireReset(changes, &EngineFactsChanges::fireReset);
    QSignalSpy logOnEnded(changes, &EngineFactsChanges::logOnEnded);

    SystemState *state = SystemState::instance();
    state->setFireActive(true);
    QCOMPARE(fireStarted.count(), 1);
    state->setFireActive(false);
    QCOMPARE(fireReset.count(), 1);
    const int connectionChanges = stateChanged.count();
    emit state->stateChanged();
    QCOMPARE(stateChanged.count(), connectionChanges + 1);

    Security *security = Security::instance();
    emit security->keyOut();
    QCOMPARE(logOnEnded.count(), 1);
    emit security->logoutNotify();
    QCOMPARE(logOnEnded.count(), 2);
}

QTEST_GUILESS_MAIN(tst_SessionFacts)
#include "tst_sessionfacts.moc"
