/*
 * Checks how the flasher turns stored output modes into LED strings, buzzer states and board calls
 * as time passes. Each test gets a new flasher on a fake clock, writes modes or changes the
 * environment the flasher asks, and moves time on with tick(). The flasher's calls arrive in a
 * recorder that appends text lines to one list, which last() and watch() read back. Ticks without
 * a change send nothing, apart from a regular refresh, so the newest line of a kind is the state
 * in force.
 */
#include "FakeClock.h"
#include "frontpanel/flasher.h"

#include <QtTest>

namespace {

// What the flasher sent, one line a call: "leds 0100...", "buzzer 1",
// "zones ...", "regional 100", "external ...".
class RecordedOutputs final : public flasherOutputs
{
public:
    // The flasher owns this recorder, so the list is only referenced: it belongs to the test and
    // must outlive the flasher.
    explicit RecordedOutputs(QStringList &sent)
        : m_sent(sent)
    {
    }

    void setLeds(const QString &leds) override { m_sent << QStringLiteral("leds ") + leds; }
    void setBuzzer(bool on) override { m_sent << QStringLiteral("buzzer %1").arg(int(on)); }
    void setZonalLeds(const QString &leds) override { m_sent << QStringLiteral("zones ") + leds; }
    void setRegionalLeds(bool fire, bool fault, bool fsa) override
    {
        m_sent << QStringLiteral("regional %1%2%3").arg(int(fire)).arg(int(fault)).arg(int(fsa));
    }
    void setExternalZonalLeds(const QString &leds) override { m_sent << QStringLiteral("external ") + leds; }

private:
    QStringList &m_sent;
};

// The link as the test sets it: 0 down, 1 E30, 2 Ethernet.
class TestEnvironment final : public flasherEnvironment
{
public:
    bool isDisconnected() const override { return link == 0; }
    bool isConnected() const override { return link != 0; }
    bool isEthernetOrRbusConnected() const override { return link == 2; }
    int guiMode() const override { return mode; }
    bool mayKeepBuzzerOverride() const override { return permitted; }

    int link = 2;
    int mode = 0;
    bool permitted = false;
};

} // namespace

class TestFlasher final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no mode, beep or tick count carries over.
    void init();
    void cleanup();

    void startsDark();
    void pulsePattern_data();
    void pulsePattern();
    void rhythms_data();
    void rhythms();
    void badOutputNumbers_data();
    void badOutputNumbers();
    void withoutLink_data();
    void withoutLink();
    void outputsFollowModes();
    void beepIsTwoShortPulses();
    void secondBeepIgnored();
    void beepKeepsModeWrittenMeanwhile();
    void clearEndsBeep();
    void buzzerMutes_data();
    void buzzerMutes();
    void ledTestFlashesEverything();
    void refreshEvery80Ticks();
    void stopFlashing();

private:
    // The last string or state of one kind that the flasher sent.
    QString last(const QString &kind) const;
    // The character of one output over the given number of ticks.
    QString watch(const QString &kind, int position, int ticks);
    // By the rhythms below 8 ticks make one second, so 16 ticks are the 2 s of a slow flash and 80
    // ticks are 10 s.
    void tick(int ticks = 1) { m_clock->advance(qint64(ticks) * flasher::TickMilliseconds); }

    std::unique_ptr<FakeClock> m_clock;
    TestEnvironment m_environment;
    QStringList m_sent;
    std::unique_ptr<flasher> m_flasher;
};

void TestFlasher::init()
{
    // The clock comes before the flasher it drives and goes after it in cleanup(). The list is
    // emptied before the flasher is built, because a dark "leds" line is sent before init()
    // returns and startsDark() expects it.
    m_clock = std::make_unique<FakeClock>();
    m_environment = TestEnvironment();
    m_sent.clear();
    m_flasher = std::make_unique<flasher>(std::make_unique<RecordedOutputs>(m_sent), m_environment);
    m_flasher->startFlashing();
}

void TestFlasher::cleanup()
{
    m_flasher.reset();
    m_clock.reset();
}

QString TestFlasher::last(const QString &kind) const
{
    // Searched from the newest line back, since older lines hold states already replaced. With
    // "buzzer 1" the kind has 6 characters, and skipping 7 also drops the space and leaves "1". No
    // line of the kind gives an empty string.
    for (int i = m_sent.size() - 1; i >= 0; --i) {
        if (m_sent.at(i).startsWith(kind + QLatin1Char(' ')))
            return m_sent.at(i).mid(kind.size() + 1);
    }
    return QString();
}

QString TestFlasher::watch(const QString &kind, int position, int ticks)
{
    QString seen;
    // Time moves before the state is read, so the first character is the state after tick 1. That
    // is why a rhythm of four on, four off begins with only three on.
    for (int i = 0; i < ticks; ++i) {
        tick();
        // Everything starts dark, so nothing sent yet is dark.
        const QString state = last(kind).mid(position, 1);
        seen += state.isEmpty() ? QStringLiteral("0") : state;
    }
    return seen;
}

void TestFlasher::startsDark()
{
    QCOMPARE(m_sent, QStringList{QStringLiteral("leds 00000000000000000")});
    QVERIFY(m_flasher->isFlashing());
    tick();
    // The first tick sends every output, dark: an engine stopped before
    // this one may have left the buzzer sounding or a board LED lit.
    QCOMPARE(m_sent.mid(1),
             (QStringList{QStringLiteral("leds ") + QString(17, QLatin1Char('0')), QStringLiteral("buzzer 0"),
                          QStringLiteral("zones ") + QString(16, QLatin1Char('0')), QStringLiteral("regional 000"),
                          QStringLiteral("external ") + QString(240, QLatin1Char('0'))}));
    // From then on, only what changed.
    m_sent.clear();
    tick();
    QCOMPARE(m_sent, QStringList());
}

void TestFlasher::pulsePattern_data()
{
    QTest::addColumn<quint8>("bits");
    QTest::addColumn<quint32>("pattern");
    // Each bit of the byte becomes four equal bits, the highest first: 0x55 is 01010101 and gives
    // 0F0F0F0F, and 0x80 sets only the top four bits.
    QTest::newRow("0x0F") << quint8(0x0F) << quint32(0x0000FFFF);
    QTest::newRow("0x55") << quint8(0x55) << quint32(0x0F0F0F0F);
    QTest::newRow("0x80") << quint8(0x80) << quint32(0xF0000000);
    QTest::newRow("0x00") << quint8(0x00) << quint32(0);
}

void TestFlasher::pulsePattern()
{
    QFETCH(quint8, bits);
    QFETCH(quint32, pattern);
    QCOMPARE(m_flasher->rateA().setPulsePattern(bits), pattern);
    QCOMPARE(m_flasher->rateA().pattern(), pattern);
}

void TestFlasher::rhythms_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("seen"); // LED 0 over 16 ticks from the start

    QTest::newRow("off") << 0 << "0000000000000000";
    QTest::newRow("lit") << 1 << "1111111111111111";
    // Counted from tick 0 at the start, ticks 1 to 3 are on, 4 to 7 off, 8 to 11 on, 12 to 15 off
    // and 16 on. Rate B is the opposite at each tick.
    QTest::newRow("rate A, four on, four off") << 2 << "1110000111100001";
    QTest::newRow("rate B, the other phase") << 3 << "0001111000011110";
    QTest::newRow("slow flash, 2 s on") << 5 << "1111111111111110";
    QTest::newRow("unknown mode is off") << 9 << "0000000000000000";
}

void TestFlasher::rhythms()
{
    QFETCH(int, mode);
    QFETCH(QString, seen);
    m_flasher->setOutputPointState(flasher::RealOutput, 1, mode);
    QCOMPARE(watch(QStringLiteral("leds"), 0, 16), seen);
}

void TestFlasher::badOutputNumbers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("warning");
    QTest::newRow("real 0") << 0 << 0 << "Setting bad 'real' output point number 0";
    QTest::newRow("real 40") << 0 << 40 << "Setting bad 'real' output point number 40";
    QTest::newRow("xbus 0") << 2 << 0 << "Setting bad 'xbus' output point number 0";
    QTest::newRow("xbus 251") << 2 << 251 << "Setting bad 'xbus' output point number 251";
    QTest::newRow("other kind") << 1 << 1 << "";
}

void TestFlasher::badOutputNumbers()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, warning);
    // ignoreMessage() also fails the test if the warning does not come. The text is escaped to
    // match literally and tied only to the end, so a prefix is accepted.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning) + "$"));
    m_flasher->setOutputPointState(quint8(kind), quint8(number), 1);
    // Reads three kinds over the whole byte range: a bad number must neither land on another
    // output nor be readable itself.
    for (int k : {0, 1, 2}) {
        for (int n = 0; n <= 255; ++n)
            QCOMPARE(m_flasher->outputPointState(k, n), 0);
    }
}

void TestFlasher::withoutLink_data()
{
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<QString>("leds");
    // Without a link the LED string does not follow the modes, though the test sets every output
    // to 1: character 1 is lit, and in gui mode 3 character 6 as well.
    QTest::newRow("Ethernet") << 0 << "01000000000000000";
    QTest::newRow("DIRU repeater inverts day mode") << 3 << "01000010000000000";
}

void TestFlasher::withoutLink()
{
    QFETCH(int, guiMode);
    QFETCH(QString, leds);
    for (int n = 1; n <= flasher::RealOutputPoints; ++n)
        m_flasher->setOutputPointState(flasher::RealOutput, quint8(n), 1);
    for (int n = 1; n <= flasher::BusOutputPoints; ++n)
        m_flasher->setOutputPointState(flasher::BusOutput, quint8(n), 1);
    m_environment.link = 0;
    m_environment.mode = guiMode;
    tick();
    QCOMPARE(last(QStringLiteral("leds")), leds);
    QCOMPARE(last(QStringLiteral("zones")), QString(16, QLatin1Char('0')));
    QCOMPARE(last(QStringLiteral("external")), QString(240, QLatin1Char('0')));
    // The buzzer still follows its mode: it tells of the lost link.
    QCOMPARE(last(QStringLiteral("buzzer")), QStringLiteral("1"));
    QCOMPARE(last(QStringLiteral("regional")), QStringLiteral("000"));

    // E30 shows zones but not the regional board.
    m_environment.link = 1;
    // No mode is written again here. The stored ones survive the lost link and show at the first
    // tick after it returns.
    tick();
    QCOMPARE(last(QStringLiteral("zones")), QString(16, QLatin1Char('1')));
    QCOMPARE(last(QStringLiteral("external")), QString(240, QLatin1Char('1')));
    QCOMPARE(last(QStringLiteral("regional")), QStringLiteral("000"));
    m_environment.link = 2;
    tick();
    QCOMPARE(last(QStringLiteral("regional")), QStringLiteral("111"));
}

void TestFlasher::outputsFollowModes()
{
    // Output 5 has no character, so the LEDs after it sit at number minus 2: 6 gives character 4
    // and 18 gives 16. Zones start at output 21, so 22 is the second character of its string.
    m_flasher->setOutputPointState(flasher::RealOutput, 5, 1); // not shown
    m_flasher->setOutputPointState(flasher::RealOutput, 6, 1); // character 4
    m_flasher->setOutputPointState(flasher::RealOutput, 18, 1); // character 16
    m_flasher->setOutputPointState(flasher::RealOutput, 22, 1); // zone 2
    m_flasher->setOutputPointState(flasher::RealOutput, 38, 1); // regional fault
    m_flasher->setOutputPointState(flasher::BusOutput, 240, 1);
    m_flasher->setOutputPointState(flasher::BusOutput, 241, 1); // stored, not shown
    tick();
    QCOMPARE(last(QStringLiteral("leds")), QStringLiteral("00001000000000001"));
    QCOMPARE(last(QStringLiteral("zones")), QStringLiteral("0100000000000000"));
    QCOMPARE(last(QStringLiteral("regional")), QStringLiteral("010"));
    QCOMPARE(last(QStringLiteral("external")), QString(239, QLatin1Char('0')) + QLatin1Char('1'));
    QCOMPARE(m_flasher->outputPointState(flasher::BusOutput, 241), 1);
}

void TestFlasher::beepIsTwoShortPulses()
{
    m_flasher->inject_buzzer_beep();
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 4);
    // The beep borrows mode 4, which sounds at ticks 2 and 4 only. Its 2 s are 16 ticks, so after
    // 20 the earlier mode 0 is back.
    QCOMPARE(watch(QStringLiteral("buzzer"), 0, 20), QStringLiteral("01010000000000000000"));
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 0);
}

void TestFlasher::secondBeepIgnored()
{
    m_flasher->inject_buzzer_beep();
    tick(8);
    m_flasher->inject_buzzer_beep(); // within the 2 s
    // These are ticks 9 to 20. Had the second call restarted the beep, the second and fourth
    // characters would be 1, and the mode would still be 4, as the beep would last until tick 24.
    QCOMPARE(watch(QStringLiteral("buzzer"), 0, 12), QStringLiteral("000000000000"));
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 0);
    // Once the beep is over, a new one plays.
    m_flasher->inject_buzzer_beep();
    QCOMPARE(watch(QStringLiteral("buzzer"), 0, 4), QStringLiteral("0101"));
}

void TestFlasher::beepKeepsModeWrittenMeanwhile()
{
    m_flasher->inject_buzzer_beep();
    tick(3);
    // The link drops during the beep: its buzzer must sound after it.
    m_flasher->setOutputPointState(flasher::RealOutput, flasher::BuzzerOutput, 1);
    // A mode written during the beep is put aside, so reading still gives 4. After 3 + 14 = 17
    // ticks the beep is over and the written 1 applies, not the 0 from before it.
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 4);
    tick(14);
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 1);
    QCOMPARE(last(QStringLiteral("buzzer")), QStringLiteral("1"));
}

void TestFlasher::clearEndsBeep()
{
    m_flasher->setOutputPointState(flasher::RealOutput, flasher::BuzzerOutput, 1);
    m_flasher->inject_buzzer_beep();
    tick(3);
    // Clearing must also drop the mode 1 kept for after the beep. The 20 ticks pass the beep's
    // normal end, where a kept mode would have come back.
    m_flasher->clearOutputStates();
    tick(20);
    QCOMPARE(m_flasher->outputPointState(flasher::RealOutput, flasher::BuzzerOutput), 0);
    QCOMPARE(last(QStringLiteral("buzzer")), QStringLiteral("0"));
}

void TestFlasher::buzzerMutes_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("override");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("seen"); // the buzzer over 16 ticks, mode 1
    QTest::addColumn<bool>("overrideAfter");

    QTest::newRow("sounds") << false << false << false << false << "1111111111111111" << false;
    QTest::newRow("disabled") << true << false << false << false << "0000000000000000" << false;
    QTest::newRow("override with permission 2") << false << true << true << false << "0000000000000000" << true;
    QTest::newRow("override dropped without permission 2")
        << false << true << false << false << "1111111111111111" << false;
    // On at ticks 1 to 7, off at 8 to 15, on again at 16. The test sounds although the buzzer is
    // disabled.
    QTest::newRow("test while disabled: 1 s on, 1 s off")
        << true << false << false << true << "1111111000000001" << false;
}

void TestFlasher::buzzerMutes()
{
    QFETCH(bool, disabled);
    QFETCH(bool, override);
    QFETCH(bool, permitted);
    QFETCH(bool, test);
    QFETCH(QString, seen);
    QFETCH(bool, overrideAfter);

    m_flasher->setOutputPointState(flasher::RealOutput, flasher::BuzzerOutput, 1);
    m_flasher->setBuzzerDisabled(disabled);
    m_flasher->setBuzzerOverride(override);
    // Permission is granted only after setBuzzerOverride(), so that call has to accept the
    // override without it. The check comes with the ticks.
    m_environment.permitted = permitted;
    if (test)
        m_flasher->testmodeBuzzer(true);
    QCOMPARE(watch(QStringLiteral("buzzer"), 0, 16), seen);
    QCOMPARE(m_flasher->isBuzzerOverride(), overrideAfter);
}

void TestFlasher::ledTestFlashesEverything()
{
    m_environment.link = 0;
    tick();
    m_sent.clear();
    m_flasher->testmodeLED(true);
    // Shown at once, without a link, and then 2 s on, 2 s off.
    QCOMPARE(last(QStringLiteral("leds")), QString(17, QLatin1Char('1')));
    // The 2 s run from the call, not from the tick before it: 15 ticks lit, 16 dark, lit again at
    // tick 32. Ending on a lit tick is what lets the checks below expect ones.
    QCOMPARE(watch(QStringLiteral("leds"), 3, 32),
             QString(15, QLatin1Char('1')) + QString(16, QLatin1Char('0')) + QLatin1Char('1'));
    QCOMPARE(last(QStringLiteral("zones")), QString(16, QLatin1Char('1')));
    QCOMPARE(last(QStringLiteral("regional")), QStringLiteral("111"));
    QCOMPARE(last(QStringLiteral("external")), QString(240, QLatin1Char('1')));
    m_flasher->testmodeLED(false);
    QCOMPARE(last(QStringLiteral("leds")), QStringLiteral("01000000000000000"));
}

void TestFlasher::refreshEvery80Ticks()
{
    tick();
    m_sent.clear();
    // Tick 1 sent everything, so ticks 2 to 80 are quiet and tick 81 sends all five lines again
    // though nothing changed. The next refresh is tick 161.
    tick(79);
    QCOMPARE(m_sent, QStringList());
    tick();
    QCOMPARE(m_sent,
             (QStringList{QStringLiteral("leds ") + QString(17, QLatin1Char('0')), QStringLiteral("buzzer 0"),
                          QStringLiteral("zones ") + QString(16, QLatin1Char('0')), QStringLiteral("regional 000"),
                          QStringLiteral("external ") + QString(240, QLatin1Char('0'))}));
    m_sent.clear();
    tick(79);
    QCOMPARE(m_sent, QStringList());
    tick();
    QCOMPARE(m_sent.size(), 5);
}

void TestFlasher::stopFlashing()
{
    m_flasher->setOutputPointState(flasher::RealOutput, 1, 1);
    // Setting a mode sends nothing by itself; a tick does. Stopping before the first tick
    // therefore leaves only the line from init().
    m_flasher->stopFlashing();
    QVERIFY(!m_flasher->isFlashing());
    tick(10);
    QCOMPARE(m_sent, QStringList{QStringLiteral("leds 00000000000000000")});
}

QTEST_GUILESS_MAIN(TestFlasher)
#include "tst_flasher.moc"
