/*
 * Exercises the panel model against a scripted store: a test writes text values into numbered
 * buckets, or fills the configuration singletons, then reads the model's answer or counts its
 * signals. setValue() only stores, and many queries pick the value up when asked; state the model
 * keeps, such as the template, the network role and the last totals, is moved by bucket
 * notifications and direct calls. init() clears the store before it builds a new model for each
 * data row. Many keys start with a panel number, where 254 stands for the whole system.
 */
#include "ScriptedSite.h"
#include "core/Languages.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "paneldata/SWVersions.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/model.h"
#include "session/SystemState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Query = std::function<QVariant(const model &)>;
// addColumn() and QFETCH pass these types through the meta-type system, so they must be declared
// to it. Keys follows further down, because the macro has to stand at global scope and after the
// type it names.
Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(model::AddressRange)

using ScriptedSite::setValue;

namespace {

constexpr int EngineBucket = 0;
constexpr int LogicalAddressingBucket = 2;
constexpr int StatusBucket = 5;
constexpr int CommissioningBucket = 27;
constexpr int GlobalBucket = 41;
constexpr int LoopStatusBucket = 148;

// One entry of the scripted store. The value is text that the model has to parse, so a row can
// also hand over something that is not a number.
struct Key
{
    int bucket;
    QString key;
    QString value;
};
using Keys = QList<Key>;

// expected is a QVariant so that queries returning bool, int, uint and text can share one table.
// The keys travel inside a QVariant as well, and the test function unpacks them with
// value<Keys>().
void row(const char *name, const Keys &keys, const Query &query, const QVariant &expected)
{
    QTest::newRow(name) << QVariant::fromValue(keys) << query << expected;
}

// pairing is 1 for the first loop of a pair, 2 for the second and 0 for an unpaired loop.
// driverType carries the split, the last address of the first loop: 100 gives the first loop 1 to
// 100 and the second 101 to 250.
void addDriver(quint8 panel, int loop, quint8 pairing, quint8 driverType)
{
    LoopDriverRecord record;
    record.loopNumber = loop;
    record.pairing = pairing;
    record.driverType = driverType;
    LoopDriverConfiguration::instance()->addLoopDriver(panel, record);
}

// Bit n stands for loop n, so size must be greater than the highest loop number: loops 1 and 2
// need an array of at least 3 bits.
void setLoopBits(quint8 panel, const QList<int> &loops, int size = 255)
{
    QBitArray bits(size);
    for (const int loop : loops)
        bits.setBit(loop);
    LoopDriverConfiguration::instance()->setPanelLoopBits(panel, bits);
}

// The list is indexed by node number and so must reach index panel: for panel 4 it has five
// entries, of which the first four are 0.
void setPanelState(quint8 panel, quint8 state)
{
    QVector<quint8> states(panel + 1, 0);
    states[panel] = state;
    PanelsFromLkNetConfiguration::instance()->setNodeStates(states);
}

// The numbers in set must be below size, because QBitArray::setBit() needs a valid index.
QBitArray bitsOf(const QList<int> &set, int size = 256)
{
    QBitArray bits(size);
    for (const int bit : set)
        bits.setBit(bit);
    return bits;
}

// Template 1 with the master node M, this panel L, the current master C and
// the restricted log-on value, read by the model's slot.
void scriptNetworkMaster(model &panelModel, int templateId, int master, int local, int current,
                         const QString &restricted)
{
    TeskGlobalConfig::instance()->setPanelNumber(quint8(local));
    setValue(GlobalBucket, "tmplateID", QString::number(templateId));
    setValue(GlobalBucket, "mstrNodeID", QString::number(master));
    setValue(GlobalBucket, "retrctLgin", restricted);
    setValue(EngineBucket, "currNetMstr", QString::number(current));
    // The lines above only store their values. The slot is called once, after the last of them, so
    // it works from one complete set and not from a half-changed one.
    panelModel.globalConfig();
}

} // namespace

Q_DECLARE_METATYPE(Keys)

class TestPanelModel final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storeQueries_data();
    void storeQueries();
    void repeater_isNeitherMasterNorPowerSavingNorKeyswitched();
    void statusCounts_firstChangeReportsEverything();
    void statusCounts_changeMask_data();
    void statusCounts_changeMask();
    void statusCounts_otherPanelsLeaveTotalsAlone();
    void statusCounts_keySlotFollowsSystemTotalsOnly();
    void panelActivity_data();
    void panelActivity();
    void forwardedConfiguration();
    void commissioningMode_followsBucket27();

    void networkRole_data();
    void networkRole();
    void networkRoleOfPanel0_isMaster();
    void masterSlaveUpdate_onlyWhenInputsChangeUnderTemplate1();
    void globalConfig_setsPrintedAddressForms();
    void setLanguage_countryPicksTemplate_data();
    void setLanguage_countryPicksTemplate();
    void logicalModes_followBucket2();

    void loopShutdown_data();
    void loopShutdown();
    void configuredLoops();
    void loopAddressRange_data();
    void loopAddressRange();
    void pairedLoopAddressRange_data();
    void pairedLoopAddressRange();

    void panelList_flagsSilentPanels();
    void printerSelection_data();
    void printerSelection();
    void panelOptions_data();
    void panelOptions();
    void pointMapCounts();
    void panelEquipmentType();

    void pointQueries_data();
    void pointQueries();
    void pointQueries_firstRecordAnswers();
    void logicalPointNumber_offWithoutLogicalAddressing();
    void testPointMap134();

    void sequenceNumbersAndControllerType();
    void setLanguage_unknownId_isPlainTemplate();

private:
    // Working directory for the whole run; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dataDirectory;
    // Owned by this class and valid only between init() and cleanup(). It is a separate object
    // from model::instance().
    model *m_model = nullptr;
};

void TestPanelModel::initTestCase()
{
    // Files opened by a relative path land in the temporary directory and not where the test was
    // started. If this check fails, Qt Test runs none of the test functions.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
}

void TestPanelModel::init()
{
    // The reset comes before the model is built, so that values left by the previous row cannot
    // reach the new one. PanelCounters is a singleton that outlives the model and is cleared
    // separately.
    ScriptedSite::reset();
    PanelCounters::instance()->clear();
    m_model = new model;
}

void TestPanelModel::cleanup()
{
    delete m_model;
    m_model = nullptr;
}

void TestPanelModel::storeQueries_data()
{
    QTest::addColumn<QVariant>("keys");
    QTest::addColumn<Query>("query");
    QTest::addColumn<QVariant>("expected");

    // The count is looked up under "panel|name" in the status bucket. A missing key and text that
    // does not parse both give 0, so a caller cannot tell them from a real zero.
    const Query warnings = [](const model &m) { return m.alarmWarningsCount(7); };
    row("alarm warnings", {{StatusBucket, "7|alarmWrngs", "12"}}, warnings, 12);
    row("alarm warnings absent", {}, warnings, 0);
    row("alarm warnings not a number", {{StatusBucket, "7|alarmWrngs", "x"}}, warnings, 0);
    // Panel 17 ends in the digit 7, so a lookup that matched only the end of the key would answer
    // 5 here.
    row("alarm warnings of another panel", {{StatusBucket, "17|alarmWrngs", "5"}}, warnings, 0);
    row(
        "system fire alarms", {{StatusBucket, "254|fireAlrms", "3"}},
        [](const model &m) { return m.fireAlarmsCount(254); }, 3);
    row(
        "panel entered alarm", {{StatusBucket, "7|pnlEntrdAlrm", "2"}},
        [](const model &m) { return m.panelEnteredAlarmCount(7); }, 2);
    row(
        "points on test", {{StatusBucket, "7|pntsOnTst", "41"}}, [](const model &m) { return m.pointsOnTestCount(7); },
        41);

    // Here the fallback is 255 and not 0, because 0 is a valid stored status, as the last battery
    // row shows.
    const Query battery = [](const model &m) { return m.batteryStatus(7); };
    row("battery absent", {}, battery, 255);
    row("battery not a number", {{StatusBucket, "7|btryStat", "ok"}}, battery, 255);
    row("battery 3", {{StatusBucket, "7|btryStat", "3"}}, battery, 3);
    row("battery 0", {{StatusBucket, "7|btryStat", "0"}}, battery, 0);

    // The second argument allows a fallback to the system entry, 254. It is used only when the
    // panel has no entry of its own: with "5|dwnInhib" at 0 and "254|dwnInhib" at 1 the answer is
    // false.
    const Query inhibitedSystem = [](const model &m) { return m.isDownloadInhibited(5, true); };
    const Query inhibitedPanel = [](const model &m) { return m.isDownloadInhibited(5, false); };
    row("download inhibited by the system", {{StatusBucket, "254|dwnInhib", "1"}}, inhibitedSystem, true);
    row("download inhibited, system not asked", {{StatusBucket, "254|dwnInhib", "1"}}, inhibitedPanel, false);
    row("download allowed by the panel", {{StatusBucket, "5|dwnInhib", "0"}, {StatusBucket, "254|dwnInhib", "1"}},
        inhibitedSystem, false);
    // A flag counts as set for a value other than 1 too: 4 gives true here. The master, day mode
    // and power saving queries further down are different.
    row("download inhibited by the panel", {{StatusBucket, "5|dwnInhib", "4"}}, inhibitedPanel, true);
    row("download, no flags", {}, inhibitedSystem, false);
    row(
        "test equipment by the system", {{StatusBucket, "254|tstEqp", "1"}},
        [](const model &m) { return m.isTestEquipmentActive(5, true); }, true);
    row(
        "test equipment, system not asked", {{StatusBucket, "254|tstEqp", "1"}},
        [](const model &m) { return m.isTestEquipmentActive(5, false); }, false);

    // The entry of panel 0 stands for this panel and wins over the system's, even when it says 0.
    // The entry of panel 3 has no say.
    const Query dayDisabled = [](const model &m) { return m.isDayModeDisabled(); };
    row("day mode disabled here", {{StatusBucket, "0|dayDisbld", "1"}}, dayDisabled, true);
    row("day mode disabled by the system", {{StatusBucket, "254|dayDisbld", "1"}}, dayDisabled, true);
    row("day mode allowed here", {{StatusBucket, "0|dayDisbld", "0"}, {StatusBucket, "254|dayDisbld", "1"}},
        dayDisabled, false);
    row("day mode disabled elsewhere", {{StatusBucket, "3|dayDisbld", "1"}}, dayDisabled, false);

    // Only the value 1 means master; 2 is read as false, not as some other kind of true. Day mode
    // follows the same rule.
    const Query master = [](const model &m) { return m.isMasterPanel(); };
    row("master", {{EngineBucket, "mstrstat", "1"}}, master, true);
    row("master 2", {{EngineBucket, "mstrstat", "2"}}, master, false);
    row("master absent", {}, master, false);
    row(
        "day mode", {{EngineBucket, "daymode", "1"}}, [](const model &m) { return m.isDayMode(); }, true);
    row(
        "day mode 2", {{EngineBucket, "daymode", "2"}}, [](const model &m) { return m.isDayMode(); }, false);
    row(
        "power saving", {{EngineBucket, "pwrsav", "1"}}, [](const model &m) { return m.isPowerSaving(); }, true);
    row(
        "power saving 0", {{EngineBucket, "pwrsav", "0"}}, [](const model &m) { return m.isPowerSaving(); }, false);
    row(
        "sounders active", {{EngineBucket, "sndrsact", "1"}}, [](const model &m) { return m.areSoundersActive(); },
        true);
    row(
        "sounders silenced", {{EngineBucket, "sndrsslncd", "1"}},
        [](const model &m) { return m.areSoundersSilenced(); }, true);
    row(
        "sounders silenced absent", {}, [](const model &m) { return m.areSoundersSilenced(); }, false);

    const Query loopFormat = [](const model &m) { return m.loopDisplayFormat(); };
    row("loop display format", {{GlobalBucket, "loopDspFmt", "2"}}, loopFormat, 2);
    row("loop display format not a number", {{GlobalBucket, "loopDspFmt", "-"}}, loopFormat, 0);

    // The five flags differ only in key and getter, so a pointer to the const member function lets
    // them share the same three rows: 1 is set, while 0 and a missing key are both clear.
    const struct
    {
        const char *name;
        const char *key;
        bool (model::*query)() const;
    } flags[] = {
        {"last pass test date", "ipLstPassTstDateSpt", &model::isIpLastPassTestDateSupported},
        {"sounder fault", "sndrRsmFltEnbld", &model::isSounderRsmFaultEnabled},
        {"manual configuration", "mnlCfgSupLk6", &model::isManualConfigSupportedLk6},
        {"output self test", "OtptSelfTstSpt", &model::isOutputSelfTestSupported},
        {"EN54-13", "en54part13Spt", &model::isEn54Part13Supported},
    };
    for (const auto &flag : flags) {
        // The pointer is copied out of the loop variable and captured by value, because the query
        // runs in storeQueries(), long after this table has gone.
        const auto query = flag.query;
        const Query asked = [query](const model &m) { return (m.*query)(); };
        // The text behind qPrintable() is a temporary that lasts until the end of the statement,
        // so it is still valid while row() passes it to newRow().
        row(qPrintable(QStringLiteral("%1 set").arg(flag.name)), {{GlobalBucket, flag.key, "1"}}, asked, true);
        row(qPrintable(QStringLiteral("%1 clear").arg(flag.name)), {{GlobalBucket, flag.key, "0"}}, asked, false);
        row(qPrintable(QStringLiteral("%1 absent").arg(flag.name)), {}, asked, false);
    }

    // The key is "lsr|panel|loop" and the value holds two numbers split by a bar: "5|9" gives 5
    // and 9. With "5" alone the second field reads 0, as both do when the key is missing.
    const Query firstField = [](const model &m) { return m.loopStatusFirstField(7, 2); };
    const Query secondField = [](const model &m) { return m.loopStatusSecondField(7, 2); };
    row("loop status first", {{LoopStatusBucket, "lsr|7|2", "5|9"}}, firstField, 5u);
    row("loop status second", {{LoopStatusBucket, "lsr|7|2", "5|9"}}, secondField, 9u);
    row("loop status absent", {}, firstField, 0u);
    row("loop status without second", {{LoopStatusBucket, "lsr|7|2", "5"}}, secondField, 0u);
    row(
        "bucket value of a panel", {{31, "7", "0101"}}, [](const model &m) { return m.bucketValueForPanel(31, 7); },
        "0101");
}

// The model exists before the keys are stored and no bucket is notified, so a query in this table
// passes only if it reads the store when it is called. A value cached at construction would miss
// the row's keys.
void TestPanelModel::storeQueries()
{
    QFETCH(QVariant, keys);
    QFETCH(Query, query);
    QFETCH(QVariant, expected);
    for (const Key &key : keys.value<Keys>())
        setValue(key.bucket, key.key, key.value);
    QCOMPARE(query(*m_model), expected);
}

// The store says master and power saving throughout, and the keyswitch is enabled. Mode 2 must
// hide all three without touching the stored values.
void TestPanelModel::repeater_isNeitherMasterNorPowerSavingNorKeyswitched()
{
    setValue(EngineBucket, "mstrstat", "1");
    setValue(EngineBucket, "pwrsav", "1");
    TeskGlobalConfig::instance()->setKeyswitchEnabled(true);
    SystemState *state = SystemState::instance();
    QVERIFY(m_model->isMasterPanel());
    QVERIFY(m_model->isPowerSaving());
    QVERIFY(m_model->isKeyswitchAccessEnabled());

    SystemState::Configuration repeater;
    repeater.guiMode = 2;
    state->writeEepromConfiguration(repeater);
    QCOMPARE(m_model->guiMode(), 2);
    QVERIFY(!m_model->isMasterPanel());
    QVERIFY(!m_model->isPowerSaving());
    QVERIFY(!m_model->isKeyswitchAccessEnabled());
    // A default configuration brings back mode 0. The keyswitch is then turned off on its own, so
    // the last check shows the setting at work and not the mode.
    state->writeEepromConfiguration(SystemState::Configuration());
    QCOMPARE(m_model->guiMode(), 0);
    TeskGlobalConfig::instance()->setKeyswitchEnabled(false);
    QVERIFY(!m_model->isKeyswitchAccessEnabled());
}

// The first pass has no earlier totals to compare with, so it reports all bits, 0xFFFFFFFF, even
// though the counts are all 0. The second pass finds the same totals and stays silent.
void TestPanelModel::statusCounts_firstChangeReportsEverything()
{
    QSignalSpy counts(m_model, &model::updatePanelStatusCounts);
    ScriptedSite::notifyBucket(StatusBucket);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).value<TC::panel_t>(), TC::panel_t(254));
    QCOMPARE(counts.at(0).at(1).toUInt(), 0xFFFFFFFFu);
    ScriptedSite::notifyBucket(StatusBucket);
    QCOMPARE(counts.size(), 1);
}

// Each total has its own bit: disablements 0x01, fire alarms 0x02, faults 0x04, alarm warnings
// 0x08 and points on test 0x20. All five together give 1 + 2 + 4 + 8 + 32 = 47, or 0x2F; 0x10 is
// left out.
void TestPanelModel::statusCounts_changeMask_data()
{
    QTest::addColumn<QVariant>("keys");
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("disablements");
    QTest::addColumn<uint>("mask");
    QTest::newRow("fire alarms") << QVariant::fromValue(Keys{{StatusBucket, "254|fireAlrms", "1"}}) << 0 << 0 << 0x02u;
    QTest::newRow("alarm warnings") << QVariant::fromValue(Keys{{StatusBucket, "254|alarmWrngs", "4"}}) << 0 << 0
                                    << 0x08u;
    QTest::newRow("points on test") << QVariant::fromValue(Keys{{StatusBucket, "254|pntsOnTst", "9"}}) << 0 << 0
                                    << 0x20u;
    QTest::newRow("faults") << QVariant::fromValue(Keys{}) << 3 << 0 << 0x04u;
    QTest::newRow("disablements") << QVariant::fromValue(Keys{}) << 0 << 2 << 0x01u;
    QTest::newRow("all five") << QVariant::fromValue(Keys{{StatusBucket, "254|fireAlrms", "1"},
                                                          {StatusBucket, "254|alarmWrngs", "1"},
                                                          {StatusBucket, "254|pntsOnTst", "1"}})
                              << 1 << 1 << 0x2Fu;
    // The battery status shares the bucket with the totals but is not one of them, so its change
    // is compared and no signal follows.
    QTest::newRow("a count the totals do not keep")
        << QVariant::fromValue(Keys{{StatusBucket, "254|btryStat", "3"}}) << 0 << 0 << 0u;
}

void TestPanelModel::statusCounts_changeMask()
{
    QFETCH(QVariant, keys);
    QFETCH(int, faults);
    QFETCH(int, disablements);
    QFETCH(uint, mask);
    // Uses up the first report, which would carry all bits, before the spy is attached. What the
    // spy sees afterwards is only the difference made by the row.
    ScriptedSite::notifyBucket(StatusBucket);
    QSignalSpy counts(m_model, &model::updatePanelStatusCounts);
    for (const Key &key : keys.value<Keys>())
        setValue(key.bucket, key.key, key.value);
    // Faults and disablements come from PanelCounters and not from the store, so they are set
    // there. The single notification below makes the model compare all totals at once, which is
    // why five changes give one signal.
    PanelCounters::instance()->setFaults(faults, 254);
    PanelCounters::instance()->setDisablements(disablements, 254);
    ScriptedSite::notifyBucket(StatusBucket);
    QCOMPARE(counts.size(), mask != 0 ? 1 : 0);
    if (mask != 0) {
        QCOMPARE(counts.at(0).at(0).value<TC::panel_t>(), TC::panel_t(254));
        QCOMPARE(counts.at(0).at(1).toUInt(), mask);
    }
    // The same counts again change nothing.
    ScriptedSite::notifyBucket(StatusBucket);
    QCOMPARE(counts.size(), mask != 0 ? 1 : 0);
}

// Only the entries of panel 254 feed the totals. Two fire alarms and five faults on panel 7 leave
// them as they were, so the notification brings no signal.
void TestPanelModel::statusCounts_otherPanelsLeaveTotalsAlone()
{
    ScriptedSite::notifyBucket(StatusBucket);
    QSignalSpy counts(m_model, &model::updatePanelStatusCounts);
    setValue(StatusBucket, "7|fireAlrms", "2");
    PanelCounters::instance()->setFaults(5, 7);
    ScriptedSite::notifyBucket(StatusBucket);
    QCOMPARE(counts.size(), 0);
}

void TestPanelModel::statusCounts_keySlotFollowsSystemTotalsOnly()
{
    QSignalSpy counts(m_model, &model::updatePanelStatusCounts);
    m_model->bucketUpdated(StatusBucket, "7|fireAlrms", "1");
    // 510 is 254 + 256, so a panel number cut to 8 bits without a range check would become 254 and
    // pass as the system.
    m_model->bucketUpdated(StatusBucket, "510|fireAlrms", "1");
    // A key with no panel part is ignored, and so is a key of panel 254 when it comes from another
    // bucket, as in the next line.
    m_model->bucketUpdated(StatusBucket, "fireAlrms", "1");
    m_model->bucketUpdated(6, "254|1|1", "Hall");
    QCOMPARE(counts.size(), 0);
    // The slot takes the key only as a hint to recount and reads the totals from the store.
    // Nothing is stored yet, so this is the first report with zero fire alarms, although the
    // argument says 1. Once the value is stored, the next call sees 0 become 1 and reports 0x02.
    m_model->bucketUpdated(StatusBucket, "254|fireAlrms", "1");
    QCOMPARE(counts.size(), 1);
    setValue(StatusBucket, "254|fireAlrms", "1");
    m_model->bucketUpdated(StatusBucket, "254|fireAlrms", "1");
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(1).at(1).toUInt(), 0x02u);
}

// One source is enough to make a panel active: faults, disablements, alarm warnings or a walk
// test. Each row switches on just one of them, so a source that drops out is seen in its own row.
void TestPanelModel::panelActivity_data()
{
    QTest::addColumn<QVariant>("keys");
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("disablements");
    QTest::addColumn<bool>("walkTest");
    QTest::addColumn<bool>("active");
    QTest::newRow("quiet") << QVariant::fromValue(Keys{}) << 0 << 0 << false << false;
    QTest::newRow("faults") << QVariant::fromValue(Keys{}) << 1 << 0 << false << true;
    QTest::newRow("disablements") << QVariant::fromValue(Keys{}) << 0 << 4 << false << true;
    QTest::newRow("alarm warnings") << QVariant::fromValue(Keys{{StatusBucket, "254|alarmWrngs", "2"}}) << 0 << 0
                                    << false << true;
    QTest::newRow("another panel's warnings")
        << QVariant::fromValue(Keys{{StatusBucket, "3|alarmWrngs", "2"}}) << 0 << 0 << false << false;
    QTest::newRow("walk test") << QVariant::fromValue(Keys{}) << 0 << 0 << true << true;
}

void TestPanelModel::panelActivity()
{
    QFETCH(QVariant, keys);
    QFETCH(int, faults);
    QFETCH(int, disablements);
    QFETCH(bool, walkTest);
    QFETCH(bool, active);
    for (const Key &key : keys.value<Keys>())
        setValue(key.bucket, key.key, key.value);
    PanelCounters::instance()->setFaults(faults, 254);
    PanelCounters::instance()->setDisablements(disablements, 254);
    WalkTestHandler *walkTests = WalkTestHandler::instance();
    if (walkTest)
        walkTests->updateSummary(4, 255, 1, 0, {}, QBitArray(), 0);
    QCOMPARE(m_model->hasPanelActivity(254), active);
    // WalkTestHandler is a singleton that outlives the model, so the walk test is taken back
    // before the next row runs.
    walkTests->reset();
}

void TestPanelModel::forwardedConfiguration()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(12);
    QCOMPARE(m_model->localPanel(), quint8(12));
    // The layout is derived from the number passed in, with the step between 599 and 600: below it
    // layout 0, from it layout 1.
    config->setPacketHeaderLayout(599);
    QCOMPARE(TeskGlobalConfig::instance()->packetHeaderLayout(), 0);
    config->setPacketHeaderLayout(600);
    QCOMPARE(TeskGlobalConfig::instance()->packetHeaderLayout(), 1);
    config->setAlarmAckEnabled(true);
    QVERIFY(m_model->isFaultAcceptanceEnabled());
    config->setAlarmAckEnabled(false);
    QVERIFY(!m_model->isFaultAcceptanceEnabled());
}

void TestPanelModel::commissioningMode_followsBucket27()
{
    // The key carries a panel number and only that of the local panel counts, so the number is set
    // before the first notification.
    TeskGlobalConfig::instance()->setPanelNumber(4);
    QVERIFY(!m_model->isCommissioningMode());
    // The flag is accepted as the word "true" as well as in digits; "0" switches it off again. The
    // same key for panel 5 changes nothing while this panel is 4.
    ScriptedSite::setValueAndNotify(CommissioningBucket, "4|smplMds|CommLvlUserLggedIn", "true");
    QVERIFY(m_model->isCommissioningMode());
    ScriptedSite::setValueAndNotify(CommissioningBucket, "4|smplMds|CommLvlUserLggedIn", "0");
    QVERIFY(!m_model->isCommissioningMode());
    ScriptedSite::setValueAndNotify(CommissioningBucket, "5|smplMds|CommLvlUserLggedIn", "1");
    QVERIFY(!m_model->isCommissioningMode());
}

// Role 1 is the configured master while it is the current one. Role 2 is a panel that acts as
// master: either the current master is this panel but another is configured, or no master is
// known, given as 255. Role 0 is a panel under another master.
void TestPanelModel::networkRole_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("master");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("restricted");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("localControl");
    QTest::newRow("no master known") << 1 << 3 << 3 << 255 << "1" << 2 << true;
    QTest::newRow("configured master") << 1 << 3 << 3 << 3 << "1" << 1 << true;
    QTest::newRow("acting master") << 1 << 4 << 3 << 3 << "1" << 2 << true;
    QTest::newRow("another master, unrestricted") << 1 << 4 << 3 << 4 << "0" << 0 << true;
    QTest::newRow("another master, no restriction key") << 1 << 4 << 3 << 4 << "" << 0 << true;
    // Local control is refused only when three things meet: template 1, another panel as current
    // master and the restriction set to "1". The rows around it drop one condition each and get
    // control back.
    QTest::newRow("another master, restricted") << 1 << 4 << 3 << 4 << "1" << 0 << false;
    QTest::newRow("template 2 ignores the master") << 2 << 4 << 3 << 4 << "1" << 0 << true;
    QTest::newRow("template 0 ignores the master") << 0 << 4 << 3 << 4 << "1" << 0 << true;
}

void TestPanelModel::networkRole()
{
    QFETCH(int, templateId);
    QFETCH(int, master);
    QFETCH(int, local);
    QFETCH(int, current);
    QFETCH(QString, restricted);
    QFETCH(int, role);
    QFETCH(bool, localControl);
    scriptNetworkMaster(*m_model, templateId, master, local, current, restricted);
    QCOMPARE(m_model->templateId(), templateId);
    QCOMPARE(m_model->isTemplate1(), templateId == 1);
    QCOMPARE(m_model->networkRole(), role);
    QCOMPARE(m_model->isLocalControlAllowed(), localControl);
    // Under the other templates the master values are not taken into account, so
    // currentNetMaster() and networkRoleOf() are compared for template 1 only. There, asking for
    // the local panel by number must agree with networkRole().
    if (templateId == 1) {
        QCOMPARE(m_model->currentNetMaster(), current);
        QCOMPARE(m_model->networkRoleOf(quint8(local)), role);
    }
}

// Panel 0 gets role 1 here although the master is 4, and 4 itself gets role 1 as both configured
// and current master. Panel 5 is neither and gets 0.
void TestPanelModel::networkRoleOfPanel0_isMaster()
{
    scriptNetworkMaster(*m_model, 1, 4, 3, 4, "1");
    QCOMPARE(m_model->networkRoleOf(0), 1);
    QCOMPARE(m_model->networkRoleOf(4), 1);
    QCOMPARE(m_model->networkRoleOf(5), 0);
}

void TestPanelModel::masterSlaveUpdate_onlyWhenInputsChangeUnderTemplate1()
{
    QSignalSpy updates(m_model, &model::masterSlaveUpdate);
    TeskGlobalConfig::instance()->setPanelNumber(3);
    // These two values are stored without a notification. The model meets them together with the
    // template, and under template 2 they lead to no signal and no role.
    setValue(GlobalBucket, "mstrNodeID", "3");
    setValue(EngineBucket, "currNetMstr", "3");
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "2");
    QCOMPARE(updates.size(), 0);
    QCOMPARE(m_model->networkRole(), 0);

    // The switch to template 1 makes the stored master values count: 3 is configured, current and
    // local, so the role becomes 1. Notifying again with the same values must not repeat the
    // signal.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    QCOMPARE(updates.size(), 1);
    QCOMPARE(m_model->networkRole(), 1);
    ScriptedSite::notifyBucket(GlobalBucket);
    QCOMPARE(updates.size(), 1);

    ScriptedSite::setValueAndNotify(EngineBucket, "currNetMstr", "255");
    QCOMPARE(updates.size(), 2);
    QCOMPARE(m_model->networkRole(), 2);
    // The restriction is one of the compared inputs, so a change of it is reported too.
    ScriptedSite::setValueAndNotify(GlobalBucket, "retrctLgin", "1");
    QCOMPARE(updates.size(), 3);

    // Under template 0 the inputs are no longer followed: the new master 7 gives no signal, and
    // the role stays at the 2 worked out last under template 1.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "0");
    ScriptedSite::setValueAndNotify(EngineBucket, "currNetMstr", "7");
    QCOMPARE(updates.size(), 3);
    QCOMPARE(m_model->networkRole(), 2);
}

void TestPanelModel::globalConfig_setsPrintedAddressForms()
{
    PrintableAddress *printable = PrintableAddress::instance();
    // The format is stored first without a notification, so the pass set off by the template takes
    // up both. Format 2 gives '-' as loop separator, and text that is no number gives format 0,
    // for which the separator is the null character.
    setValue(GlobalBucket, "loopDspFmt", "2");
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    QCOMPARE(printable->addressFormat(), 1);
    QCOMPARE(printable->loopSeparator(), QChar(QLatin1Char('-')));
    setValue(GlobalBucket, "loopDspFmt", "x");
    // Templates 1 and 2 are used as address format as they stand, while the unknown 7 falls back
    // to format 0.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "7");
    QCOMPARE(printable->addressFormat(), 0);
    QVERIFY(printable->loopSeparator().isNull());
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "2");
    QCOMPARE(printable->addressFormat(), 2);
}

// The template depends on the country of the language entry and not on its position in the table,
// so the rows name countries and the test looks up a matching id.
void TestPanelModel::setLanguage_countryPicksTemplate_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("templateId");
    QTest::newRow("Austria") << int(QLocale::Austria) << 1;
    QTest::newRow("Denmark") << int(QLocale::Denmark) << 2;
    QTest::newRow("Germany") << int(QLocale::Germany) << 0;
}

void TestPanelModel::setLanguage_countryPicksTemplate()
{
    QFETCH(int, country);
    QFETCH(int, templateId);
    const auto &languages = Languages::table();
    int language = -1;
    // The search starts at 1, so entry 0 is never picked, and it stops at the first language of
    // the country. If there is none, language stays -1 and the check below fails before
    // setLanguage() gets a useless id.
    for (size_t id = 1; id < languages.size() && language < 0; ++id) {
        if (languages[id].country == country)
            language = int(id);
    }
    QVERIFY(language > 0);
    m_model->setLanguage(language);
    QCOMPARE(m_model->templateId(), templateId);
    QCOMPARE(PrintableAddress::instance()->addressFormat(), templateId);

    // Whichever ran last decides: the panel's template, then the language.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    QCOMPARE(m_model->templateId(), 1);
    m_model->setLanguage(language);
    QCOMPARE(m_model->templateId(), templateId);
}

void TestPanelModel::logicalModes_followBucket2()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setLogicalAddr(true);
    config->setLogicalZones(false);
    // The two settings reach PrintableAddress when bucket 2 is notified. They are kept opposite to
    // each other in both rounds, so mixing them up would fail.
    ScriptedSite::notifyBucket(LogicalAddressingBucket);
    QVERIFY(PrintableAddress::instance()->logicalAddressing());
    QVERIFY(!PrintableAddress::instance()->logicalZones());
    config->setLogicalAddr(false);
    config->setLogicalZones(true);
    ScriptedSite::notifyBucket(LogicalAddressingBucket);
    QVERIFY(!PrintableAddress::instance()->logicalAddressing());
    QVERIFY(PrintableAddress::instance()->logicalZones());
    config->setLogicalZones(false);
}

// The character at index n belongs to loop n: in "0110" loops 1 and 2 are shut down and loop 3 is
// not. Loops 1 to 32 answer 0 or 1, and 0 when the string is too short to reach them. Numbers
// outside that range give -1, with or without a record.
void TestPanelModel::loopShutdown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("loop");
    QTest::addColumn<int>("result");
    QTest::newRow("loop 1 shut down") << "0110" << 1 << 1;
    QTest::newRow("loop 2 shut down") << "0110" << 2 << 1;
    QTest::newRow("loop 3 in service") << "0110" << 3 << 0;
    QTest::newRow("loop 32 past the string") << "0110" << 32 << 0;
    QTest::newRow("loop 40") << "0110" << 40 << -1;
    QTest::newRow("loop 0") << "0110" << 0 << -1;
    QTest::newRow("no record") << "" << 3 << 0;
    QTest::newRow("no record, loop 33") << "" << 33 << -1;
}

void TestPanelModel::loopShutdown()
{
    QFETCH(QString, stored);
    QFETCH(int, loop);
    QFETCH(int, result);
    if (!stored.isEmpty())
        setValue(CommissioningBucket, "6|loopShtDwn", stored);
    QCOMPARE(m_model->isLoopShutDown(6, loop), result);
    const QBitArray bits = m_model->loopShutdownBits(6);
    // The array is as long as the stored string, here 4 bits, and has 255 bits when there is no
    // record. loopShutdownBit() must cope with both lengths and agree with the query by panel.
    QCOMPARE(bits.size(), stored.isEmpty() ? 255 : stored.size());
    QCOMPARE(model::loopShutdownBit(loop, bits), result);
}

void TestPanelModel::configuredLoops()
{
    // Loop 5 gets no driver record and is still listed, with 0. Loop 33 is set in the bits but
    // does not appear in the result.
    setLoopBits(2, {1, 2, 3, 4, 5, 6, 33});
    addDriver(2, 1, 1, 0); // first of a pair without addresses of its own
    addDriver(2, 2, 2, 250); // second of a pair that leaves it nothing
    addDriver(2, 3, 1, 100);
    addDriver(2, 4, 2, 100);
    addDriver(2, 6, 1, 0);
    const QHash<int, quint8> loops = m_model->configuredLoops(2);
    // Loops 1 and 2 drop out, as their pairing leaves them no addresses: a split at 0 gives the
    // first loop none, and a split at 250 gives the second none. Loops 3 and 4 share a split at
    // 100. Loop 6 has the same record as loop 1, yet it is kept with 0.
    const QHash<int, quint8> expected{{3, 100}, {4, 100}, {5, 0}, {6, 0}};
    QCOMPARE(loops, expected);

    // A short array names only the loops inside it.
    setLoopBits(3, {1, 2}, 3);
    // With 3 bits the valid indexes are 0 to 2, so loops 1 and 2 are found and nothing is read
    // past the end. A panel without loop bits gives an empty hash.
    QCOMPARE(m_model->configuredLoops(3).size(), 2);
    QVERIFY(m_model->configuredLoops(9).isEmpty());
}

void TestPanelModel::loopAddressRange_data()
{
    QTest::addColumn<quint8>("state");
    QTest::addColumn<int>("loops");
    QTest::addColumn<quint8>("loop");
    QTest::addColumn<model::AddressRange>("range");
    // First after last means that no address is valid, so a walk from first to last does nothing.
    // It is a different result from {0, 0}, which other rows expect.
    const model::AddressRange empty{1, 0};
    // In state 1 the range depends on the number of configured loops and on the loop asked for.
    // With 5 loops, loop 2 has 1 to 250, loop 5 has 1 to 125 and loop 7 none; with 8 loops, loop 2
    // gives {0, 0}.
    QTest::newRow("5 loops, loop 2") << quint8(1) << 5 << quint8(2) << model::AddressRange{1, 250};
    QTest::newRow("5 loops, loop 5") << quint8(1) << 5 << quint8(5) << model::AddressRange{1, 125};
    QTest::newRow("5 loops, loop 7") << quint8(1) << 5 << quint8(7) << empty;
    QTest::newRow("3 loops, loop 4") << quint8(1) << 3 << quint8(4) << model::AddressRange{1, 250};
    QTest::newRow("3 loops, loop 5") << quint8(1) << 3 << quint8(5) << empty;
    QTest::newRow("6 loops, loop 8") << quint8(1) << 6 << quint8(8) << model::AddressRange{1, 125};
    QTest::newRow("8 loops") << quint8(1) << 8 << quint8(2) << model::AddressRange{0, 0};
    // Loop numbers 0, 9 and 255 lie outside the table of loops and must give the empty range, not
    // a read beyond it.
    QTest::newRow("past the table: loop 9") << quint8(1) << 5 << quint8(9) << empty;
    QTest::newRow("past the table: loop 0") << quint8(1) << 5 << quint8(0) << empty;
    QTest::newRow("past the table: loop 255") << quint8(1) << 2 << quint8(255) << empty;
    // State 6 goes by the driver records: loop 3 is the first of a pair split at 100, and loop 5
    // has no record and gets the full 1 to 250. States 0 and 5 give the full range even for loop
    // 7, and state 2 gives {0, 0}.
    QTest::newRow("state 6, paired loop") << quint8(6) << 5 << quint8(3) << model::AddressRange{1, 100};
    QTest::newRow("state 6, unpaired loop") << quint8(6) << 5 << quint8(5) << model::AddressRange{1, 250};
    QTest::newRow("state 0") << quint8(0) << 5 << quint8(7) << model::AddressRange{1, 250};
    QTest::newRow("state 5") << quint8(5) << 5 << quint8(7) << model::AddressRange{1, 250};
    QTest::newRow("state 2") << quint8(2) << 5 << quint8(2) << model::AddressRange{0, 0};
}

void TestPanelModel::loopAddressRange()
{
    QFETCH(quint8, state);
    QFETCH(int, loops);
    QFETCH(quint8, loop);
    QFETCH(model::AddressRange, range);
    QList<int> configured;
    for (int i = 1; i <= loops; ++i)
        configured << i;
    setLoopBits(4, configured);
    // The same driver record is present in all rows; the state 6 row for loop 3 is the one that
    // shows its effect.
    addDriver(4, 3, 1, 100);
    setPanelState(4, state);
    QCOMPARE(m_model->loopAddressRange(4, loop), range);
}

void TestPanelModel::pairedLoopAddressRange_data()
{
    QTest::addColumn<quint8>("loop");
    QTest::addColumn<quint8>("pairing");
    QTest::addColumn<quint8>("split");
    QTest::addColumn<model::AddressRange>("range");
    QTest::newRow("loop 0") << quint8(0) << quint8(1) << quint8(100) << model::AddressRange{0, 0};
    QTest::newRow("first of the pair") << quint8(3) << quint8(1) << quint8(100) << model::AddressRange{1, 100};
    QTest::newRow("second of the pair") << quint8(4) << quint8(2) << quint8(100) << model::AddressRange{101, 250};
    QTest::newRow("not paired") << quint8(4) << quint8(0) << quint8(100) << model::AddressRange{0, 0};
    // The second loop starts one above the split, so 249 leaves it the single address 250. From
    // 250 on nothing is left, and the result is the empty range {1, 0}. For 255 the sum in 8 bits
    // would wrap to 0, so the limit has to be tested before the start is used.
    QTest::newRow("second, split at 249") << quint8(4) << quint8(2) << quint8(249) << model::AddressRange{250, 250};
    QTest::newRow("second, split at 250") << quint8(4) << quint8(2) << quint8(250) << model::AddressRange{1, 0};
    QTest::newRow("second, split at 255") << quint8(4) << quint8(2) << quint8(255) << model::AddressRange{1, 0};
}

void TestPanelModel::pairedLoopAddressRange()
{
    QFETCH(quint8, loop);
    QFETCH(quint8, pairing);
    QFETCH(quint8, split);
    QFETCH(model::AddressRange, range);
    addDriver(8, loop, pairing, split);
    QCOMPARE(m_model->pairedLoopAddressRange(8, loop), range);
}

// An entry is the panel number and a flag, listed in ascending order although the records are
// added as 5, 0, 2.
void TestPanelModel::panelList_flagsSilentPanels()
{
    TeskGlobalConfig::instance()->setPanelNumber(2);
    PanelConfiguration *panels = PanelConfiguration::instance();
    for (const quint8 panel : {5, 0, 2})
        panels->setPanelRecord(panel, PanelRecord());
    QCOMPARE(m_model->panelList(), (QList<model::PanelEntry>{{0, 0}, {2, 0}, {5, 0}}));
    // The points of this channel in map 134 are panel numbers, kept under the local panel 2. Bits
    // 0 and 2 are set, yet only panel 2 gets its flag: panel 0 stays at 0.
    PointDataMapsConfiguration::instance()->setChannelPoints(134, 2, ChannelAddress(15, 0, 1), bitsOf({0, 2}));
    QCOMPARE(m_model->panelList(), (QList<model::PanelEntry>{{0, 0}, {2, 1}, {5, 0}}));
    // Another panel's map says nothing about this one's view.
    TeskGlobalConfig::instance()->setPanelNumber(3);
    QCOMPARE(m_model->panelList(), (QList<model::PanelEntry>{{0, 0}, {2, 0}, {5, 0}}));
}

// The report destination the user chose decides, not whether the panels'
// configuration has arrived: a panel printer is named only when one was
// chosen, and a report file (the destination at start) names none.
void TestPanelModel::printerSelection_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QVector<int>>("choices");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("printer");

    // With no choice made the answer is node 253 and printer 255, which mean that no printer is
    // named. With a printer chosen, the numbers 4 and 2 passed to setPrinterSelection() come back.
    const QVector<int> none;
    const QVector<int> printerChosen{PanelConfiguration::PanelPrinter};
    QTest::newRow("nothing known") << false << none << 253 << 255;
    QTest::newRow("configured, reports to a file") << true << none << 253 << 255;
    QTest::newRow("printer chosen before the configuration") << false << printerChosen << 4 << 2;
    QTest::newRow("configured, printer chosen") << true << printerChosen << 4 << 2;
    // The choices are applied in order and the last one wins, so the file takes back the printer
    // named before it.
    QTest::newRow("printer chosen, then a file")
        << true << QVector<int>{PanelConfiguration::PanelPrinter, PanelConfiguration::UsbReportFile} << 253 << 255;
}

void TestPanelModel::printerSelection()
{
    QFETCH(bool, configured);
    QFETCH(QVector<int>, choices);
    PanelConfiguration *panels = PanelConfiguration::instance();
    if (configured)
        panels->setPanelRecord(4, PanelRecord());
    for (int choice : choices) {
        // A value other than PanelPrinter leads to setReportFormat(), which moves the destination
        // to a file. No call is needed for the rows without a choice.
        if (choice == PanelConfiguration::PanelPrinter)
            panels->setPrinterSelection(4, 2);
        else
            panels->setReportFormat(PanelConfiguration::Csv);
    }

    // Both start at 0, which no row expects, so an output that is left unwritten makes the test
    // fail.
    quint8 node = 0;
    quint8 printer = 0;
    m_model->printerSelection(node, printer);

    QTEST(int(node), "node");
    QTEST(int(printer), "printer");
}

// A panel option to print a report counts only while reports go to a
// panel printer: with a report file chosen every report key saves.
void TestPanelModel::panelOptions_data()
{
    QTest::addColumn<bool>("printerChosen");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("set");

    // The options hold 8 bits, of which 1 and 7 are set. A number outside 0 to 7 must answer false
    // and not reach into the array, so both 8 and -1 are tried.
    QTest::newRow("printer, no options yet") << true << false << 1 << false;
    QTest::newRow("printer, bit 1 set") << true << true << 1 << true;
    QTest::newRow("printer, bit 3 clear") << true << true << 3 << false;
    QTest::newRow("printer, bit 7 set") << true << true << 7 << true;
    QTest::newRow("printer, bit past the options") << true << true << 8 << false;
    QTest::newRow("printer, negative bit") << true << true << -1 << false;
    QTest::newRow("report file, bit 1 set") << false << true << 1 << false;
    QTest::newRow("report file, bit 7 set") << false << true << 7 << false;
}

void TestPanelModel::panelOptions()
{
    QFETCH(bool, printerChosen);
    QFETCH(bool, configured);
    QFETCH(int, bit);
    PanelConfiguration *panels = PanelConfiguration::instance();
    if (printerChosen)
        panels->setPrinterSelection(4, 2);
    else
        panels->setReportFormat(PanelConfiguration::Csv);
    // Rows that are not configured leave the options unset, and the query must then answer false
    // too.
    if (configured)
        panels->setPanelOptions(bitsOf({1, 7}, 8));

    QTEST(m_model->isPanelOptionSet(bit), "set");
}

void TestPanelModel::pointMapCounts()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Each map gets a different number of points, 1 to 7, so a sum tells which maps went into it.
    // Map 32 is not part of the four counts and has its own query.
    const QList<QPair<int, int>> pages{{137, 1}, {138, 2}, {142, 3}, {143, 4}, {140, 5}, {141, 6}, {32, 7}};
    for (const auto &page : pages) {
        QList<int> points;
        for (int i = 0; i < page.second; ++i)
            points << i;
        maps->setChannelPoints(page.first, 1, ChannelAddress(12, 1, 0), bitsOf(points));
    }
    // The counts start at -1 so that one the call does not write is noticed. A group that is
    // switched off must be written as 0.
    int counts[4] = {-1, -1, -1, -1};
    model::pointMapCounts(counts[0], counts[1], counts[2], counts[3], true, true);
    // The first switch adds maps 137, 138, 142 and 143, and the second adds 140 and 141. The first
    // two results join both groups, 1 + 5 and 2 + 6, while the other two depend on the first
    // switch alone, as the next call shows.
    QCOMPARE(QList<int>(std::begin(counts), std::end(counts)), QList<int>({1 + 5, 2 + 6, 3, 4}));
    model::pointMapCounts(counts[0], counts[1], counts[2], counts[3], false, true);
    QCOMPARE(QList<int>(std::begin(counts), std::end(counts)), QList<int>({5, 6, 0, 0}));
    model::pointMapCounts(counts[0], counts[1], counts[2], counts[3], false, false);
    QCOMPARE(QList<int>(std::begin(counts), std::end(counts)), QList<int>({0, 0, 0, 0}));
    QCOMPARE(m_model->pointMap32Count(), 7);
}

void TestPanelModel::panelEquipmentType()
{
    // A panel without an equipment record answers 0, and one with a record gives the 6 passed as
    // its third argument.
    QCOMPARE(m_model->panelEquipmentType(3), 0);
    SWVersions::instance()->addEquipment(3, 1, 6, 0, 0, {});
    QCOMPARE(m_model->panelEquipmentType(3), 6);
}

void TestPanelModel::pointQueries_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<quint8>("number");
    QTest::addColumn<quint8>("address");
    QTest::addColumn<quint8>("point");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<int>("logical");
    // The one configured point. Each later row changes exactly one part of its address and must
    // get the values for an unknown point: zone 254, device type 128, attributes 0 and logical
    // number 251.
    QTest::newRow("configured") << quint8(12) << quint8(0) << quint8(2) << quint8(17) << 9 << 33 << 0x06 << 117;
    QTest::newRow("other point") << quint8(12) << quint8(0) << quint8(2) << quint8(18) << 254 << 128 << 0 << 251;
    QTest::newRow("other loop") << quint8(12) << quint8(0) << quint8(3) << quint8(17) << 254 << 128 << 0 << 251;
    QTest::newRow("other number") << quint8(12) << quint8(1) << quint8(2) << quint8(17) << 254 << 128 << 0 << 251;
    QTest::newRow("other kind") << quint8(0) << quint8(0) << quint8(2) << quint8(17) << 254 << 128 << 0 << 251;
}

void TestPanelModel::pointQueries()
{
    QFETCH(quint8, kind);
    QFETCH(quint8, number);
    QFETCH(quint8, address);
    QFETCH(quint8, point);
    QFETCH(int, zone);
    QFETCH(int, deviceType);
    QFETCH(int, attributes);
    QFETCH(int, logical);
    // Needed for the logical column: with logical addressing off, the configured point would
    // answer 251 like the unknown ones.
    TeskGlobalConfig::instance()->setLogicalAddr(true);
    // ChannelAddress takes kind, address and number, while the queries take kind, number and
    // address. The 2 here is therefore the address column of the table. The record holds point 17,
    // zone 9, device type 33, attributes 0x06 and logical number 117.
    ScriptedSite::addPoint(6, ChannelAddress(12, 2, 0), ScriptedSite::record(17, 9, 33, 0x06, 1, 117));
    QCOMPARE(int(m_model->pointZone(6, kind, number, address, point)), zone);
    QCOMPARE(int(m_model->pointDeviceType(6, kind, number, address, point)), deviceType);
    // Starts at a value no row expects: pointAttributes() must also write 0 when it returns false
    // for an unknown point. Device type 128 marks those rows.
    quint8 found = 99;
    QCOMPARE(model::pointAttributes(6, kind, number, address, point, found), deviceType != 128);
    QCOMPARE(int(found), attributes);
    QCOMPARE(int(m_model->logicalPointNumber(6, kind, number, address, point)), logical);
    QCOMPARE(int(m_model->pointZone(7, kind, number, address, point)), 254);
    TeskGlobalConfig::instance()->setLogicalAddr(false);
}

// Two records for the same point are both kept by the script, and the queries stop at the first:
// zone 9 and type 33, not 10 and 34.
void TestPanelModel::pointQueries_firstRecordAnswers()
{
    ScriptedSite::addPoint(6, ChannelAddress(12, 2, 0), ScriptedSite::record(17, 9, 33));
    ScriptedSite::addPoint(6, ChannelAddress(12, 2, 0), ScriptedSite::record(17, 10, 34));
    QCOMPARE(int(m_model->pointZone(6, 12, 0, 2, 17)), 9);
    QCOMPARE(int(m_model->pointDeviceType(6, 12, 0, 2, 17)), 33);
}

// The record does hold logical number 117, but with logical addressing off the answer is the same
// 251 as for an unknown point.
void TestPanelModel::logicalPointNumber_offWithoutLogicalAddressing()
{
    ScriptedSite::addPoint(6, ChannelAddress(12, 2, 0), ScriptedSite::record(17, 9, 33, 0x02, 1, 117));
    TeskGlobalConfig::instance()->setLogicalAddr(false);
    QCOMPARE(int(m_model->logicalPointNumber(6, 12, 0, 2, 17)), 251);
}

void TestPanelModel::testPointMap134()
{
    PointDataMapsConfiguration::instance()->setChannelPoints(134, 6, ChannelAddress(12, 2, 0), bitsOf({17}));
    // This query takes the address before the number, in the order of ChannelAddress and unlike
    // the point queries above. Another point or another address must not match.
    QVERIFY(m_model->testPointMap134(6, 12, 2, 0, 17));
    QVERIFY(!m_model->testPointMap134(6, 12, 2, 0, 18));
    QVERIFY(!m_model->testPointMap134(6, 12, 3, 0, 17));
}

// The numbers are kept exactly as the slots deliver them and start at 0. 65535, the largest 16-bit
// value, must come back whole.
void TestPanelModel::sequenceNumbersAndControllerType()
{
    QCOMPARE(m_model->controllerType(), quint8(0));
    m_model->setControllerType(6);
    QCOMPARE(m_model->controllerType(), quint8(6));
    QCOMPARE(m_model->fireResetSeqNo(), EventLog::SeqNum_t(0));
    m_model->fireResetSeqNoUpdated(11);
    m_model->currResetOrOldestSeqNoUpdated(12);
    m_model->latestCurrSeqNoUpdated(65535);
    QCOMPARE(m_model->fireResetSeqNo(), EventLog::SeqNum_t(11));
    QCOMPARE(m_model->currResetOrOldestSeqNo(), EventLog::SeqNum_t(12));
    QCOMPARE(m_model->latestCurrSeqNo(), EventLog::SeqNum_t(65535));
}

void TestPanelModel::setLanguage_unknownId_isPlainTemplate()
{
    // Template 1 is set first so that the change to 0 can be seen. An id past the end of the
    // language table falls back to template 0, and so does a negative one, which must not be used
    // as an index.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    m_model->setLanguage(99);
    QCOMPARE(m_model->templateId(), 0);
    m_model->setLanguage(-1);
    QCOMPARE(m_model->templateId(), 0);
}

QTEST_GUILESS_MAIN(TestPanelModel)
#include "tst_panelmodel.moc"
