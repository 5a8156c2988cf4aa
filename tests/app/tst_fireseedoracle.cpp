#include "ControllerCopies.h"
#include "FireSeedScreen.h"
#include "PanelFront.h"

#include <QtTest>

Q_DECLARE_METATYPE(SeedScreen)
Q_DECLARE_METATYPE(SeedKnowledge::Held)

// The seeded fire run's judgements, held to the roads that broke engines
// before: another panel's reset after a reconnection that missed nothing
// ends no fire of this panel's window, while an engine short of the log
// yields to the fire status of a connection that has confirmed nothing; and
// a connection has asked for its copy only by a registration on it; and
// the fires an engine had live since this panel's last reset, which stand,
// stay named whatever it is sent again; the panel front shows the
// controller's outputs.
class tst_FireSeedOracle final : public QObject
{
    Q_OBJECT

private slots:
    void statusAfterAReconnection_data();
    void statusAfterAReconnection();
    void connectionCopy_data();
    void connectionCopy();
    void liveFiresThatStandStayNamed_data();
    void liveFiresThatStandStayNamed();
    void panelFrontShowsTheOutputs_data();
    void panelFrontShowsTheOutputs();
    void buzzerQuietThroughARefresh_data();
    void buzzerQuietThroughARefresh();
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

SeedScreen fireScreenNaming(const QString &count)
{
    SeedScreen screen = fireScreen();
    screen.count = count;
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
SeedKnowledge afterAReconnection(bool current, SeedKnowledge::Held held, bool resetSince)
{
    SeedKnowledge known;
    known.hears = true;
    known.configured = true;
    known.statusKnown = true;
    known.current = current;
    known.firesUnconfirmed = true;
    known.fireScreenAtTheGap = true;
    known.heldAtTheGap = held;
    known.thisPanelsResetSinceTheGap = resetSince;
    return known;
}

} // namespace

void tst_FireSeedOracle::statusAfterAReconnection_data()
{
    using Held = SeedKnowledge::Held;
    QTest::addColumn<bool>("current");
    QTest::addColumn<Held>("held");
    QTest::addColumn<bool>("resetSince");
    QTest::addColumn<SeedScreen>("screen");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("level");
    // Nothing missed: the fire stands whatever the status says.
    QTest::newRow("nothing missed, the fire shown")
        << true << Held::ThisPanelsFire << false << fireScreen() << true << int(SeedCheck::Compared);
    QTest::newRow("nothing missed, the home screen")
        << true << Held::ThisPanelsFire << false << homeScreen() << false << int(SeedCheck::Partly);
    // Short of the log, the copy held: the status denies this panel's
    // fires, ended only by this panel's reset.
    QTest::newRow("short of the log, this panel's fire held, the home screen")
        << false << Held::ThisPanelsFire << false << homeScreen() << true << int(SeedCheck::Denied);
    QTest::newRow("short of the log, this panel's fire held, the fire shown")
        << false << Held::ThisPanelsFire << false << fireScreen() << false << int(SeedCheck::Denied);
    // Other panels' fires held beside it stand until the copy says whether
    // their own reset came before this panel's.
    QTest::newRow("this panel's fire held, this panel's reset since, the home screen")
        << false << Held::ThisPanelsFire << true << homeScreen() << true << int(SeedCheck::Partly);
    QTest::newRow("this panel's fire held, this panel's reset since, the fire shown")
        << false << Held::ThisPanelsFire << true << fireScreen() << true << int(SeedCheck::Partly);
    // Other panels' fires alone: their own resets end them at the
    // controller, not in the window.
    QTest::newRow("short of the log, other panels' fires held, the fire shown")
        << false << Held::OtherPanelsFires << false << fireScreen() << true << int(SeedCheck::Partly);
    QTest::newRow("short of the log, other panels' fires held, the home screen")
        << false << Held::OtherPanelsFires << false << homeScreen() << false << int(SeedCheck::Partly);
    // This panel's reset since may have ended them: the engine cannot know.
    QTest::newRow("other panels' fires held, this panel's reset since, the home screen")
        << false << Held::OtherPanelsFires << true << homeScreen() << true << int(SeedCheck::Partly);
    QTest::newRow("other panels' fires held, this panel's reset since, the fire shown")
        << false << Held::OtherPanelsFires << true << fireScreen() << true << int(SeedCheck::Partly);
}

void tst_FireSeedOracle::statusAfterAReconnection()
{
    QFETCH(bool, current);
    QFETCH(SeedKnowledge::Held, held);
    QFETCH(bool, resetSince);
    QFETCH(SeedScreen, screen);
    QFETCH(bool, right);
    QFETCH(int, level);
    const std::optional<SeedOracle> oracle = SeedOracle::parse(Oracle);
    QVERIFY(oracle);
    SeedCheck checked = SeedCheck::Away;
    const QString wrong = seedMismatch(*oracle, screen, afterAReconnection(current, held, resetSince), &checked);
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
        << QStringList{connected, configuration, registered} << QVector<qint64>{100, 200, 6200} << true << qint64(6000);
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

void tst_FireSeedOracle::liveFiresThatStandStayNamed_data()
{
    QTest::addColumn<int>("standing");
    QTest::addColumn<bool>("statusKnown");
    QTest::addColumn<SeedScreen>("screen");
    QTest::addColumn<bool>("right");
    QTest::newRow("both named") << 2 << true << fireScreenNaming(QStringLiteral("2 fires")) << true;
    QTest::newRow("more named than had live") << 1 << true << fireScreenNaming(QStringLiteral("2 fires")) << true;
    QTest::newRow("one of two dropped") << 2 << true << fireScreenNaming(QStringLiteral("1 fire")) << false;
    QTest::newRow("the home screen") << 1 << true << homeScreen() << false;
    // The fire the engine had live stands whether or not the controller's
    // fire status has reached this connection.
    QTest::newRow("the home screen, the status untold") << 1 << false << homeScreen() << false;
    QTest::newRow("none had live, the status untold") << 0 << false << homeScreen() << true;
}

// After a gap whose copy is held, a live fire, and a second gap, the
// controller sends its latest events again back past that fire, this
// panel's reset before it among them, and a live fire follows: the engine
// short of the log names both fires.
void tst_FireSeedOracle::liveFiresThatStandStayNamed()
{
    QFETCH(int, standing);
    QFETCH(bool, statusKnown);
    QFETCH(SeedScreen, screen);
    QFETCH(bool, right);
    const std::optional<SeedOracle> oracle = SeedOracle::parse(QStringLiteral(
        "eventlog-fires panel=1 reset=5 since=6 count=2 fire-state=1 first=3/1/62 first-zone=13 first-seq=9 "
        "after-first=3 last=1/1/5 last-zone=13 last-seq=12"));
    QVERIFY(oracle);
    SeedKnowledge known;
    known.hears = true;
    known.configured = true;
    known.statusKnown = statusKnown;
    known.liveFireSinceReset = standing > 0;
    known.liveFiresStanding = standing;
    SeedCheck checked = SeedCheck::Away;
    const QString wrong = seedMismatch(*oracle, screen, known, &checked);
    QVERIFY2(wrong.isEmpty() == right, qPrintable(wrong));
}

namespace {

QStringList frontCalls(const QString &leds, const QString &zoneLeds, const QStringList &buzzer)
{
    QStringList lines{QStringLiteral("call svc.frontpanel setLeds ") + leds,
                      QStringLiteral("call svc.watchdog keepAlive tesk 600000 10000"),
                      QStringLiteral("call svc.frontpanel setZonalLeds ") + zoneLeds};
    for (const QString &state : buzzer)
        lines << QStringLiteral("call svc.frontpanel setBuzzer ") + state;
    return lines;
}

} // namespace

void tst_FireSeedOracle::panelFrontShowsTheOutputs_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<bool>("right");
    const QString dark(16, QLatin1Char('0'));
    const QString zone13 = QStringLiteral("0000000000001000");
    const QString fireInZone13 = QStringLiteral("outputs-held 0/1=on 0/2=on 0/20=pulse1 0/33=on 2/13=on");
    QTest::newRow("a fire lit as held") << frontCalls(QStringLiteral("11000000000000000"), zone13, {"true"})
                                        << fireInZone13 << true;
    QTest::newRow("the buzzer between two pulses")
        << frontCalls(QStringLiteral("11000000000000000"), zone13, {"true", "false"}) << fireInZone13 << true;
    QTest::newRow("dark after a restart")
        << frontCalls(QStringLiteral("00000000000000000"), dark, {}) << fireInZone13 << false;
    QTest::newRow("the fire LED and buzzer of a fire reset in a gap")
        << frontCalls(QStringLiteral("11000000000000000"), dark, {"true"}) << "outputs-held 0/2=on" << false;
    QTest::newRow("an ended fire's zone LED")
        << frontCalls(QStringLiteral("11000000000000000"), QStringLiteral("0000000000001100"), {"true"})
        << QStringLiteral("outputs-held 0/1=on 0/20=pulse1 0/34=on") << false;
    QTest::newRow("a flashing zone LED, dark at the read")
        << frontCalls(QStringLiteral("10000000000000000"), dark, {}) << "outputs-held 0/1=on 0/33=pulse2" << true;
    QTest::newRow("no fire, nothing lit")
        << frontCalls(QStringLiteral("01000000000000000"), dark, {"false"}) << "outputs-held 0/2=on 2/13=on" << true;
    QTest::newRow("no answer yet") << QStringList() << "outputs-held none" << false;
}

// The general fire LED, the zone LEDs and the buzzer against the
// controller's outputs; a buzzer sounds while it is on, or has been since
// the moment the reads look back to.
void tst_FireSeedOracle::panelFrontShowsTheOutputs()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, outputs);
    QFETCH(bool, right);
    const std::optional<ControllerFront> expected = ControllerFront::parse(outputs);
    QVERIFY(expected);
    PanelFront front;
    front.read(lines);
    const QString wrong = frontMismatch(*expected, front, 0);
    QVERIFY2(wrong.isEmpty() == right, qPrintable(wrong));
}

void tst_FireSeedOracle::buzzerQuietThroughARefresh_data()
{
    QTest::addColumn<QStringList>("buzzer");
    QTest::addColumn<int>("answer");
    constexpr int None = -1;
    QTest::newRow("quiet from refresh to refresh") << QStringList{"refresh", "false", "refresh"} << 1;
    QTest::newRow("sounded before the first refresh") << QStringList{"true", "refresh", "false", "refresh"} << 1;
    QTest::newRow("sounded between") << QStringList{"refresh", "true", "false"} << 0;
    QTest::newRow("one refresh") << QStringList{"false", "refresh", "false"} << None;
}

// The engine sets every indication again every 80 ticks, the regional
// board's fire LED among them: a buzzer that pulses sounds between two.
void tst_FireSeedOracle::buzzerQuietThroughARefresh()
{
    QFETCH(QStringList, buzzer);
    QFETCH(int, answer);
    QStringList lines;
    for (const QString &call : buzzer)
        lines << (call == QLatin1String("refresh") ? QStringLiteral("call svc.swiss setFireLed false")
                                                   : QStringLiteral("call svc.frontpanel setBuzzer ") + call);
    PanelFront front;
    front.read(lines);
    const std::optional<bool> quiet = front.quietThroughARefreshSince(0);
    QCOMPARE(quiet ? int(*quiet) : -1, answer);
}

QTEST_GUILESS_MAIN(tst_FireSeedOracle)
#include "tst_fireseedoracle.moc"
