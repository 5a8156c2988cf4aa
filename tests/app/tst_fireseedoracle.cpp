#include "ControllerCopies.h"
#include "FireSeedScreen.h"

#include <QtTest>

Q_DECLARE_METATYPE(SeedScreen)

// The seeded fire run's judgements, held to the roads that broke engines
// before: another panel's reset after a reconnection that missed nothing
// ends no fire of this panel's window, while an engine short of the log
// yields to the fire status of a connection that has confirmed nothing; and
// a connection has asked for its copy only by a registration on it.
class tst_FireSeedOracle final : public QObject
{
    Q_OBJECT

private slots:
    void statusAfterAReconnection_data();
    void statusAfterAReconnection();
    void connectionCopy_data();
    void connectionCopy();
};

namespace {

// Panel 3's fire on point 62 of its first loop, in zone 13, as the
// controller's log and a fire box name it.
const QString Oracle = QStringLiteral("eventlog-fires panel=1 reset=none since=11 count=1 fire-state=0 first=3/1/62 "
                                      "first-zone=13 first-seq=10 after-first=1 last=3/1/62 last-zone=13 last-seq=10");

SeedScreen fireScreen()
{
    SeedScreen screen;
    screen.top = QStringLiteral("AUK_30086");
    screen.fireScreenOnTop = true;
    screen.count = QStringLiteral("1 fire");
    screen.first = QStringLiteral("Zone 03.013 A062\nZone 13\nPoint 62");
    return screen;
}

SeedScreen homeScreen()
{
    SeedScreen screen;
    screen.top = QStringLiteral("AUK_30002");
    screen.homeScreenOnTop = true;
    return screen;
}

// The fire status "no fire" told on a new connection that has brought
// neither a live fire nor a complete copy, the fire screen up at the gap.
SeedKnowledge afterAReconnection(bool current)
{
    SeedKnowledge known;
    known.hears = true;
    known.configured = true;
    known.statusKnown = true;
    known.current = current;
    known.firesUnconfirmed = true;
    known.fireScreenAtTheGap = true;
    return known;
}

} // namespace

void tst_FireSeedOracle::statusAfterAReconnection_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<SeedScreen>("screen");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("level");
    // Nothing missed: the fire stands whatever the status says.
    QTest::newRow("nothing missed, the fire shown") << true << fireScreen() << true << int(SeedCheck::Compared);
    QTest::newRow("nothing missed, the home screen") << true << homeScreen() << false << int(SeedCheck::Partly);
    // Short of the log, the copy held: the status denies the fires.
    QTest::newRow("short of the log, the home screen") << false << homeScreen() << true << int(SeedCheck::Denied);
    QTest::newRow("short of the log, the fire shown") << false << fireScreen() << false << int(SeedCheck::Denied);
}

void tst_FireSeedOracle::statusAfterAReconnection()
{
    QFETCH(bool, current);
    QFETCH(SeedScreen, screen);
    QFETCH(bool, right);
    QFETCH(int, level);
    const std::optional<SeedOracle> oracle = SeedOracle::parse(Oracle);
    QVERIFY(oracle);
    SeedCheck checked = SeedCheck::Away;
    const QString wrong = seedMismatch(*oracle, screen, afterAReconnection(current), &checked);
    QVERIFY2(wrong.isEmpty() == right, qPrintable(wrong));
    QCOMPARE(int(checked), level);
}

void tst_FireSeedOracle::connectionCopy_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVector<qint64>>("arrivals");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<qint64>("askedAfterMs");
    const QString connected = QStringLiteral("connected");
    const QString configuration = QStringLiteral("ack engine-configuration status=0");
    const QString registered = QStringLiteral("eventlog registered client=3");
    constexpr qint64 NotAsked = -1;
    QTest::newRow("asked after the configuration")
        << QStringList{connected, configuration, registered} << QVector<qint64>{100, 200, 250} << true << qint64(50);
    QTest::newRow("asked 6 s after the configuration")
        << QStringList{connected, configuration, registered} << QVector<qint64>{100, 200, 6200} << true
        << qint64(6000);
    QTest::newRow("asked before the answer to the configuration")
        << QStringList{connected, registered, configuration} << QVector<qint64>{100, 150, 200} << true << qint64(0);
    QTest::newRow("configured, not asked")
        << QStringList{connected, configuration} << QVector<qint64>{100, 200} << true << NotAsked;
    QTest::newRow("not yet configured") << QStringList{connected} << QVector<qint64>{100} << false << NotAsked;
    QTest::newRow("asked on the connection before")
        << QStringList{connected, configuration, registered, QStringLiteral("disconnected"), connected, configuration}
        << QVector<qint64>{100, 200, 300, 400, 500, 600} << true << NotAsked;
    QTest::newRow("gone") << QStringList{connected, configuration, QStringLiteral("disconnected")}
                          << QVector<qint64>{100, 200, 300} << false << NotAsked;
}

// A copy is timed by when the emulator said its lines, however late they
// are read: all of them here in one read.
void tst_FireSeedOracle::connectionCopy()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<qint64>, arrivals);
    QFETCH(bool, configured);
    QFETCH(qint64, askedAfterMs);
    ControllerCopies copies;
    copies.read(lines, arrivals);
    QCOMPARE(copies.connectionConfigured(), configured);
    QCOMPARE(copies.connectionAsked(), askedAfterMs >= 0);
    if (askedAfterMs >= 0)
        QCOMPARE(copies.connectionAskedAfterMs(), askedAfterMs);
}

QTEST_GUILESS_MAIN(tst_FireSeedOracle)
#include "tst_fireseedoracle.moc"
