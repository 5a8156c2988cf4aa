/*
 * Checks a SystemState from the outside: its connection states, summary flags, banner, buzzer,
 * configuration record and the traffic that follows from them. init() obtains the singleton and
 * wires it to a fake link and a fake bus, and cleanup() deletes it, so no state carries over from
 * one test or data row to the next. The table-driven connection test passes event names to
 * report(), which emits the matching fake signal and settles the event queue, and then reads the
 * outcome through currentState(). Tests that replace the singleton themselves work with one that
 * is not wired to the fakes.
 */
#include "../eventlog/EventFixtures.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "RecordingService.h"
#include "SentPackets.h"
#include "app/PanelModelWiring.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/LkNetworkStats.h"
#include "session/SystemState.h"
#include "widgets/RolesDelegate.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands in for the front-panel bus driver.
class FakeBus final : public QObject
{
    Q_OBJECT
signals:
    void connectedInRbusMode();
    void connectedInE30Mode();
    void disconnectedRbusOrE30();
};

// A configuration record in the order of its EEPROM image.
SystemState::Configuration configuration(int guiMode, int rbusMode, int rbusAddress, int reserved, int zonalLedMode)
{
    // brand is no parameter, as the EEPROM image has no byte for it; it keeps the value
    // Configuration starts with.
    SystemState::Configuration record;
    record.guiMode = guiMode;
    record.rbusMode = rbusMode;
    record.rbusAddress = rbusAddress;
    record.reserved = reserved;
    record.zonalLedMode = zonalLedMode;
    return record;
}

} // namespace

class TestSystemState final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void afterConstruction();
    void instanceWithoutCreate();
    void connectionMachine_data();
    void connectionMachine();
    void disconnectResetsSummaryButNotEvacuation();
    void summaryFlags_data();
    void summaryFlags();
    void bannerStatus();
    void buzzerFlags();
    void brandAndReset();
    void locationTitlesFollowTheBrand();
    void eepromImage_data();
    void eepromImage();
    void eepromWrite_withoutFrontPanelFailsButKeepsRecord();
    void eepromWrite_toFrontPanel();
    void networkStatisticsFollowTheLink();

private:
    // Travels through the data tables as int, so the columns need no metatype for this private
    // enum.
    enum State { Disconnected, Ethernet, Rbus, E30 };
    State currentState() const;
    void report(const QString &event);

    // Owned by the test. A test that deletes it must clear or replace the pointer, because
    // cleanup() deletes whatever it holds.
    SystemState *m_state = nullptr;
    // The link and the bus outlive each state: one pair serves all test functions, and init()
    // wires it to the state of the moment.
    FakeEthernetLink m_link;
    FakeBus m_bus;
};

void TestSystemState::init()
{
    m_state = SystemState::instance();
    m_state->watchEthernetLink(&m_link);
    m_state->watchFrontPanelBus(&m_bus);
    // Lets work queued by the construction and the wiring run now, so that it does not fall into a
    // test's signal counts.
    settleQueuedEvents();
}

void TestSystemState::cleanup()
{
    // Deleting also clears the singleton, as instanceWithoutCreate() checks, so the next init()
    // gets a newly built state.
    delete m_state;
    m_state = nullptr;
}

TestSystemState::State TestSystemState::currentState() const
{
    // The first predicate that holds decides, so a state claiming two connections at once would
    // show only as the earlier one.
    if (m_state->isEthernetConnected())
        return Ethernet;
    if (m_state->isRbusConnected())
        return Rbus;
    if (m_state->isE30Connected())
        return E30;
    return Disconnected;
}

// Turns a word of the event tables into the fake signal of that name. An unknown word records a
// failure and returns from here only; the calling test goes on with its next step.
void TestSystemState::report(const QString &event)
{
    if (event == QLatin1String("link up"))
        emit m_link.updateEnetConnectedToPanel(true);
    else if (event == QLatin1String("link down"))
        emit m_link.updateEnetConnectedToPanel(false);
    else if (event == QLatin1String("rbus"))
        emit m_bus.connectedInRbusMode();
    else if (event == QLatin1String("e30"))
        emit m_bus.connectedInE30Mode();
    else if (event == QLatin1String("bus down"))
        emit m_bus.disconnectedRbusOrE30();
    else
        QFAIL(qPrintable(event));
    // Settled here so that callers can check the state as soon as report() returns, even where a
    // reaction is queued.
    settleQueuedEvents();
}

void TestSystemState::afterConstruction()
{
    const SystemState::Configuration &record = m_state->configuration();
    // Apart from brand, these are the values that the "defaults" row of eepromImage_data() turns
    // into an image.
    QCOMPARE(record.guiMode, 0);
    QCOMPARE(record.brand, 0);
    QCOMPARE(record.rbusAddress, 1);
    QCOMPARE(record.rbusMode, 0);
    QCOMPARE(record.zonalLedMode, 0);
    QCOMPARE(record.reserved, -1);
    QVERIFY(m_state->isDisconnected());
    QVERIFY(!m_state->isConnected());
    QVERIFY(!m_state->isEthernetOrRbusConnected());
    QCOMPARE(m_state->bannerStatus(), TC::BANNER_NORMAL);
    QVERIFY(!m_state->isFireActive() && !m_state->isFaultActive() && !m_state->isEvacuationActive());
    QVERIFY(!m_state->serviceMenuFlag());
    QVERIFY(!m_state->isBuzzerDisabled() && !m_state->isBuzzerOverride());
}

void TestSystemState::instanceWithoutCreate()
{
    QCOMPARE(SystemState::existingInstance(), m_state);
    delete m_state;
    // Cleared so that cleanup() deletes a null pointer, which does nothing, and not the same
    // object twice.
    m_state = nullptr;
    // Null here shows that existingInstance() only looks the object up, whereas instance() in
    // init() builds one.
    QCOMPARE(SystemState::existingInstance(), nullptr);
}

void TestSystemState::connectionMachine_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("finalState");
    // The number of stateChanged signals over the whole sequence; an ignored event adds nothing to
    // it.
    QTest::addColumn<int>("stateChanges");
    // Whether the buzzer, disabled beforehand, was enabled again by entering
    // a connected state.
    QTest::addColumn<bool>("buzzerEnabled");

    QTest::newRow("link up") << QStringList{"link up"} << int(Ethernet) << 1 << true;
    // Losing the link does not disable the buzzer again: the enabling done on "link up" remains.
    QTest::newRow("link up, down") << QStringList{"link up", "link down"} << int(Disconnected) << 2 << true;
    QTest::newRow("second link up changes nothing") << QStringList{"link up", "link up"} << int(Ethernet) << 1 << true;
    QTest::newRow("link down while disconnected") << QStringList{"link down"} << int(Disconnected) << 0 << false;
    QTest::newRow("rbus") << QStringList{"rbus"} << int(Rbus) << 1 << true;
    QTest::newRow("e30 enables nothing") << QStringList{"e30"} << int(E30) << 1 << false;
    // The bus can go from Rbus to E30 directly, without a disconnect between: two events, two
    // changes. The buzzer was enabled by the first, since E30 alone leaves it disabled. The
    // opposite order, further down, stays in E30.
    QTest::newRow("rbus then e30") << QStringList{"rbus", "e30"} << int(E30) << 2 << true;
    QTest::newRow("rbus down") << QStringList{"rbus", "bus down"} << int(Disconnected) << 2 << true;
    QTest::newRow("e30 down") << QStringList{"e30", "bus down"} << int(Disconnected) << 2 << false;
    QTest::newRow("link ignored while on the bus") << QStringList{"rbus", "link up"} << int(Rbus) << 1 << true;
    // Four events but one change: once the link holds the connection, even the loss of the bus
    // does not end it.
    QTest::newRow("bus ignored while on the link")
        << QStringList{"link up", "rbus", "e30", "bus down"} << int(Ethernet) << 1 << true;
    QTest::newRow("rbus ignored in e30") << QStringList{"e30", "rbus"} << int(E30) << 1 << false;
    QTest::newRow("link down ignored in e30") << QStringList{"e30", "link down"} << int(E30) << 1 << false;
}

void TestSystemState::connectionMachine()
{
    QFETCH(QStringList, events);
    QFETCH(int, finalState);
    QFETCH(int, stateChanges);
    QFETCH(bool, buzzerEnabled);

    // Disabled before the events, so a buzzer found enabled at the end can only have been enabled
    // by one of them.
    m_state->disableBuzzer();
    QSignalSpy changes(m_state, &SystemState::stateChanged);
    for (const QString &event : events)
        report(event);

    QCOMPARE(int(currentState()), finalState);
    QCOMPARE(changes.count(), stateChanges);
    QCOMPARE(m_state->isBuzzerDisabled(), !buzzerEnabled);
    QCOMPARE(m_state->isConnected(), finalState != Disconnected);
    QCOMPARE(m_state->isDisconnected(), finalState == Disconnected);
    // E30 counts as connected but belongs to neither of these two, so isConnected() and this
    // predicate differ in that state.
    QCOMPARE(m_state->isEthernetOrRbusConnected(), finalState == Ethernet || finalState == Rbus);
}

void TestSystemState::disconnectResetsSummaryButNotEvacuation()
{
    // The loss must start from a connected state: "link down" while disconnected changes nothing,
    // as the connection table shows.
    report(QStringLiteral("link up"));
    m_state->setFireActive(true);
    m_state->setFaultActive(true);
    m_state->setEvacuationActive(true);
    m_state->setBannerStatus(TC::BANNER_FIRE);

    // The spies start after the flags and the banner are set, so they count only what the loss
    // emits.
    QSignalSpy fireReset(m_state, &SystemState::fireReset);
    QSignalSpy faultReset(m_state, &SystemState::faultReset);
    QSignalSpy evacuationReset(m_state, &SystemState::evacuationReset);
    QSignalSpy banner(m_state, &SystemState::updateBannerStatus);
    report(QStringLiteral("link down"));

    QCOMPARE(fireReset.count(), 1);
    QCOMPARE(faultReset.count(), 1);
    QCOMPARE(evacuationReset.count(), 0);
    QCOMPARE(banner.count(), 1);
    QCOMPARE(banner.at(0).at(0).value<TC::BANNER_STATUS>(), TC::BANNER_NORMAL);
    QVERIFY(!m_state->isFireActive() && !m_state->isFaultActive());
    QVERIFY(m_state->isEvacuationActive());

    // Nothing left to reset: a second loss emits nothing.
    report(QStringLiteral("link up"));
    // Fire and fault are already clear and the banner is already normal, so the totals below stay
    // at 1 although the state changed twice more.
    report(QStringLiteral("link down"));
    QCOMPARE(fireReset.count(), 1);
    QCOMPARE(faultReset.count(), 1);
    QCOMPARE(banner.count(), 1);
}

void TestSystemState::summaryFlags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("fire") << QStringLiteral("fire");
    QTest::newRow("fault") << QStringLiteral("fault");
    QTest::newRow("evacuation") << QStringLiteral("evacuation");
}

void TestSystemState::summaryFlags()
{
    QFETCH(QString, flag);
    struct Flag
    {
        // The setters take their argument by const reference, and the pointer type has to repeat
        // that to match them.
        void (SystemState::*set)(const bool &);
        bool (SystemState::*get)() const;
        void (SystemState::*started)();
        void (SystemState::*reset)();
    };
    const QMap<QString, Flag> flags = {
        {"fire",
         {&SystemState::setFireActive, &SystemState::isFireActive, &SystemState::fireStarted, &SystemState::fireReset}},
        {"fault",
         {&SystemState::setFaultActive, &SystemState::isFaultActive, &SystemState::faultStarted,
          &SystemState::faultReset}},
        {"evacuation",
         {&SystemState::setEvacuationActive, &SystemState::isEvacuationActive, &SystemState::evacuationStarted,
          &SystemState::evacuationReset}},
    };
    // A name missing from the map would give a Flag of null pointers, so each row of
    // summaryFlags_data() needs its entry above.
    const Flag chosen = flags.value(flag);
    QSignalSpy started(m_state, chosen.started);
    QSignalSpy reset(m_state, chosen.reset);

    (m_state->*chosen.set)(true);
    (m_state->*chosen.set)(true);
    // Two calls with true give one signal: only the change from false to true is announced, and
    // likewise for the reset below.
    QCOMPARE(started.count(), 1);
    QVERIFY((m_state->*chosen.get)());
    (m_state->*chosen.set)(false);
    (m_state->*chosen.set)(false);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(started.count(), 1);
    QVERIFY(!(m_state->*chosen.get)());
}

void TestSystemState::bannerStatus()
{
    QSignalSpy banner(m_state, &SystemState::updateBannerStatus);
    m_state->setBannerStatus(TC::BANNER_FIRE);
    m_state->setBannerStatus(TC::BANNER_FIRE);
    m_state->setBannerStatus(TC::BANNER_FAULT);
    // Three calls, two signals: normal to fire, fire again without a signal, then fire to fault.
    QCOMPARE(banner.count(), 2);
    QCOMPARE(banner.at(0).at(0).value<TC::BANNER_STATUS>(), TC::BANNER_FIRE);
    QCOMPARE(banner.at(1).at(0).value<TC::BANNER_STATUS>(), TC::BANNER_FAULT);
    QCOMPARE(m_state->bannerStatus(), TC::BANNER_FAULT);
}

void TestSystemState::buzzerFlags()
{
    m_state->disableBuzzer();
    QVERIFY(m_state->isBuzzerDisabled());
    m_state->enableBuzzer();
    QVERIFY(!m_state->isBuzzerDisabled());
    m_state->disableBuzzer();
    // Enables the buzzer without any link or bus event, the same effect that entering Ethernet or
    // Rbus has in connectionMachine().
    m_state->updateConnectedStatus();
    QVERIFY(!m_state->isBuzzerDisabled());
    m_state->setBuzzerOverride();
    QVERIFY(m_state->isBuzzerOverride());
}

void TestSystemState::brandAndReset()
{
    // The fields differ from their defaults so that the reset has something to undo. The result is
    // not checked: without a front panel the write fails, but the record is kept.
    m_state->writeEepromConfiguration(configuration(1, 1, 7, 42, 1));
    m_state->setBrand(1);
    QCOMPARE(m_state->brand(), 1);

    m_state->resetConfiguration();
    QCOMPARE(m_state->brand(), 0);
    QCOMPARE(m_state->guiMode(), 0);
    QCOMPARE(m_state->rbusMode(), 0);
    QCOMPARE(m_state->rbusAddress(), 1);
    QCOMPARE(m_state->zonalLedMode(), 0);
    // The reset leaves reserved alone: it keeps the written 42 and does not return to the initial
    // -1.
    QCOMPARE(m_state->configuration().reserved, 42);
}

namespace {

// The name column's title, untranslated here, tells which words the delegates use.
bool namesTitledAsLocation()
{
    return RolesDelegate::roleTitle(59) == QLatin1String("_LOCATION_SYSSTATUSTITLE");
}

} // namespace

// The delegates title the name column "location" for brand 1 only, from the
// construction on, whenever the brand is set and when the state is reset.
void TestSystemState::locationTitlesFollowTheBrand()
{
    delete m_state;
    // The title choice is static in RolesDelegate and outlives the state. Setting it to true by
    // hand first proves that the construction itself turns it off.
    RolesDelegate::setLocationTitles(true);
    m_state = SystemState::instance();
    QVERIFY(!namesTitledAsLocation());
    m_state->setBrand(1);
    QVERIFY(namesTitledAsLocation());
    m_state->setBrand(2);
    QVERIFY(!namesTitledAsLocation());
    // Back to brand 1, since after brand 2 the titles would be off already and the reset would
    // prove nothing.
    m_state->setBrand(1);
    m_state->resetConfiguration();
    QVERIFY(!namesTitledAsLocation());
}

void TestSystemState::eepromImage_data()
{
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<int>("rbusMode");
    QTest::addColumn<int>("rbusAddress");
    QTest::addColumn<int>("reserved");
    QTest::addColumn<int>("zonalLedMode");
    QTest::addColumn<QByteArray>("image");

    // Eight bytes: 02 guiMode, 01 rbusMode, 05 rbusAddress, 01 02 03 04 reserved with the high
    // byte first, 01 zonalLedMode.
    QTest::newRow("repeater") << 2 << 1 << 5 << 0x01020304 << 1 << QByteArray::fromHex("0201050102030401");
    QTest::newRow("defaults") << 0 << 0 << 1 << -1 << 0 << QByteArray::fromHex("000001ffffffff00");
    // The one-byte fields drop their upper bits: 0x103 becomes 03, 0x20F becomes 0f and 0x100
    // becomes 00. Only reserved has four bytes.
    QTest::newRow("low bytes only") << 0x103 << 0 << 0x20F << 0 << 0x100 << QByteArray::fromHex("03000f0000000000");
}

void TestSystemState::eepromImage()
{
    QFETCH(int, guiMode);
    QFETCH(int, rbusMode);
    QFETCH(int, rbusAddress);
    QFETCH(int, reserved);
    QFETCH(int, zonalLedMode);
    QFETCH(QByteArray, image);

    QCOMPARE(SystemState::eepromImage(configuration(guiMode, rbusMode, rbusAddress, reserved, zonalLedMode)).toHex(),
             image.toHex());
}

void TestSystemState::eepromWrite_withoutFrontPanelFailsButKeepsRecord()
{
    // No service answers in this test, so the result is false; the getters below still return the
    // new values, so callers must not read false as "record unchanged".
    QVERIFY(!m_state->writeEepromConfiguration(configuration(2, 0, 5, -1, 0)));
    QCOMPARE(m_state->guiMode(), 2);
    QCOMPARE(m_state->rbusAddress(), 5);
}

void TestSystemState::eepromWrite_toFrontPanel()
{
    // The LED flasher's ticks reach the front panel too, at their own time;
    // with time standing still only the configuration's calls arrive.
    FakeClock clock;
    // The state from init() was built before the fake clock, so it is replaced by one built under
    // it. The new one watches neither m_link nor m_bus, and report() would not reach it.
    delete m_state;
    m_state = SystemState::instance();

    RecordingService frontPanel(QStringLiteral("svc.frontpanel.p56789"));
    QVERIFY(frontPanel.isServing());
    frontPanel.setReply(QStringLiteral("eepromWrite"), true);

    const SystemState::Configuration repeater = configuration(2, 1, 5, 0x01020304, 1);
    QVERIFY(m_state->writeEepromConfiguration(repeater));
    // The same image as the "repeater" row of eepromImage_data(), sent as one call for the whole
    // record.
    QCOMPARE(frontPanel.calls(), QStringList{QStringLiteral("eepromWrite 4096 0201050102030401")});

    frontPanel.setReply(QStringLiteral("eepromWrite"), false);
    // The front panel's answer becomes the result, so false can mean a refusal as well as an
    // absent front panel.
    QVERIFY(!m_state->writeEepromConfiguration(repeater));
    // Forgets the two writes, so the list compared below holds only what the reset sends: the
    // default GUI mode and no eepromWrite.
    frontPanel.clear();
    m_state->resetConfiguration();
    // Sent without waiting for the answer: it arrives a moment later.
    QTRY_COMPARE(frontPanel.calls(), QStringList{QStringLiteral("setGUIMode 0")});
}

// The hourly network statistics run while the link is up over Ethernet;
// the link's return asks at once.
void TestSystemState::networkStatisticsFollowTheLink()
{
    FakeClock clock;
    // Any earlier instance is dropped so that the next one is built under the fake clock. m_state
    // is kept this time, because it must still be watching m_link for report() to work.
    LkNetworkStats::destroyInstance();
    LkNetworkStats *stats = LkNetworkStats::instance();
    TeskGlobalConfig::instance()->setNetworkNodeNumber(3);
    PanelModelWiring::connectNetworkStats(stats, m_state);
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    stats->toggleRefresh();
    // Switching the refresh on while disconnected sends nothing.
    QCOMPARE(lkSpeakSent(sent).size(), 0);

    report(QStringLiteral("link up"));
    // The spy's total keeps growing, and each request adds two packets: 2 on link up, 4 after one
    // interval. The outage of two intervals adds none, and the link's return makes it 6 without
    // the clock moving.
    QCOMPARE(lkSpeakSent(sent).size(), 2);
    clock.advance(LkNetworkStats::RefreshIntervalMs);
    QCOMPARE(lkSpeakSent(sent).size(), 4);

    report(QStringLiteral("link down"));
    clock.advance(2 * LkNetworkStats::RefreshIntervalMs);
    QCOMPARE(lkSpeakSent(sent).size(), 4);
    report(QStringLiteral("link up"));
    QCOMPARE(lkSpeakSent(sent).size(), 6);
    // Destroyed while the fake clock still exists, and the node number goes back to 0 because that
    // configuration is a singleton shared with the other tests.
    LkNetworkStats::destroyInstance();
    TeskGlobalConfig::instance()->setNetworkNodeNumber(0);
}

// An application without a GUI is enough: of the widgets, only static functions of RolesDelegate
// are called.
QTEST_GUILESS_MAIN(TestSystemState)
#include "tst_systemstate.moc"
