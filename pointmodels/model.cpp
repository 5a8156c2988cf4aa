/*
 * Answers questions about panels, loops, zones, points and texts, mostly by reading BucketMaster
 * and the configuration singletons at the moment of the call. Some facts are cached instead:
 * template, network role, restricted logon and commissioning mode are refreshed by the bucket
 * callbacks that the constructor connects. Names a remote panel has not delivered are requested by
 * signal, once per key, until resetTextRequests forgets the requests. Template, loop format and
 * logical modes are also passed on to PrintableAddress, so that printed addresses follow the same
 * settings.
 */
#include "pointmodels/model.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/DataMapPages.h"
#include "core/EngineFacts.h"
#include "core/Languages.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointTextCache.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/PointAddressing.h"
#include "paneldata/PrintableAddress.h"
#include "paneldata/PrintableAddressModel.h"
#include "paneldata/SWVersions.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/PanelStatusCountsRecord.h"

#include <QDebug>

namespace {

// Buckets are the sync pages that fill them; 0 holds link-level statuses.
constexpr int LogicalAddressingBucket = 2;

constexpr int ResponseMapPage = 134;

constexpr int NoMasterKnown = 255;
constexpr int LastNetworkPanel = 99;
// Used as the length of the bit array that stands in when a panel has no shutdown entry: 255 clear
// bits, numbered 0 to 254.
constexpr int DefaultShutdownBits = 255;
constexpr quint8 UnknownBattery = 255;
constexpr int TextsOnRequest = 2;

// Loop addresses of a panel in state 1 by how many loops it drives (rows:
// up to 3, 4 or 5, 6 or 7) and the loop (columns: loops 1 to 8).
constexpr int LoopRangeColumns = 8;
// Each row shares out 1000 addresses: 4 x 250, or 2 x 250 and 4 x 125, or 8 x 125. A 0 marks a
// loop that does not exist at that size, and the range built from it, 1 to 0, is empty.
constexpr quint8 LoopRangeTable[3][LoopRangeColumns] = {
    {250, 250, 250, 250, 0, 0, 0, 0},
    {250, 250, 125, 125, 125, 125, 0, 0},
    {125, 125, 125, 125, 125, 125, 125, 125},
};
constexpr int MaxTabledLoopCount = 7;
constexpr quint8 LastLoopAddress = 250;
// EmptyRange ends before it starts, so a walk from first to last does nothing. NoRange, 0 to 0, is
// the answer when no range can be worked out, such as for an unhandled panel state.
constexpr model::AddressRange EmptyRange{1, 0};
constexpr model::AddressRange NoRange{0, 0};
constexpr model::AddressRange WholeLoop{1, LastLoopAddress};

// Numerical channel 18 names channel kind 15, address 0; read with channel
// number 1 its map on page 134 marks the panels that do not answer.
constexpr quint8 PanelMapNumber = 1;
constexpr quint8 PanelMapAddress = 0;

constexpr quint16 AsConfiguredUseA = 2048;
constexpr quint16 AsConfiguredUseB = 2049;
constexpr int DeviceUseTypeField = 1;
constexpr int DeviceUseTextField = 2;
constexpr int LogicalZoneField = 2;

QString value(int bucketId, const QString &key)
{
    return BucketMaster::instance()->getValue(bucketId, key);
}

QString value(int bucketId, const char *key)
{
    return value(bucketId, QLatin1String(key));
}

QString panelValue(int bucketId, TC::panel_t panel, const char *item)
{
    return value(bucketId, BucketKeys::panelKey(panel, item));
}

int panelCount(TC::panel_t panel, const char *item)
{
    return int(BucketValues::toCount(panelValue(SC_SyncPageIDS::ePanelStatusCounts, panel, item)));
}

// The panel's flag; without one, the system totals' when asked for.
bool panelFlag(TC::panel_t panel, const char *item, bool useSystem)
{
    const QString flag = panelValue(SC_SyncPageIDS::ePanelStatusCounts, panel, item);
    // A flag that is present but not set still decides the matter; the system totals are consulted
    // only when the panel has no entry at all.
    if (!flag.isEmpty())
        return BucketValues::isFlagSet(flag);
    if (!useSystem)
        return false;
    return BucketValues::isFlagSet(panelValue(SC_SyncPageIDS::ePanelStatusCounts, TC::cSystemTotals, item));
}

bool globalFlag(const char *item)
{
    return BucketValues::isFlagSet(value(SC_SyncPageIDS::eGlobalConfigDetails, item));
}

int stateGuiMode()
{
    return EngineFacts::installed()->guiMode();
}

bool isRepeater()
{
    // Being a repeater makes isMasterPanel and isPowerSaving answer false without reading the
    // engine bucket.
    return stateGuiMode() > 1;
}

// The '|'-separated field, or nothing when the value has too few.
QString field(const QString &composed, int index)
{
    // With "7|12|abc", index 1 gives 12 and index 3 gives an empty string. The index must not be
    // negative, as only the upper end is checked.
    const QVector<QStringRef> fields = composed.splitRef(QLatin1Char(BucketKeys::separator));
    return index < fields.size() ? fields.at(index).toString() : QString();
}

ChannelAddress channelOf(quint8 kind, quint8 number, quint8 address)
{
    // The constructor takes the address before the number, the reverse of this helper's
    // parameters. All are quint8, so the compiler would not notice a swap.
    return ChannelAddress(kind, address, number);
}

TC::eLanguageSelection selectionOf(int language)
{
    // Requests know two languages: whatever is not the first is asked for as the second.
    return language == TC::eFirstLanguage ? TC::eFirstLanguage : TC::eSecondLanguage;
}

// The printed address reads the one model, whichever model installed it.
class ModelForPrintableAddress final : public PrintableAddressModel
{
public:
    bool isTemplate1() const override { return model::instance()->isTemplate1(); }
    int networkRoleOf(TC::panel_t panel) const override { return model::instance()->networkRoleOf(panel); }
    quint16 logicalZoneNumber(TC::panel_t panel, TC::zone_t zone) const override
    {
        return model::instance()->logicalZoneNumber(panel, zone);
    }
    QString zoneName(TC::panel_t panel, TC::zone_t zone, int language) override
    {
        return model::instance()->zoneName(panel, zone, language);
    }
};

} // namespace

model::model(QObject *parent)
    : QObject(parent)
{
    // Static, because its address is handed to install and has to stay valid after the constructor
    // returns.
    static ModelForPrintableAddress forPrintableAddress;
    PrintableAddressModel::install(&forPrintableAddress);
    // Queued connections copy signal arguments by registered type, so these types must be known
    // before a signal carrying them is queued.
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
    qRegisterMetaType<TC::zone_t>("TC::zone_t");
    qRegisterMetaType<TC::eLanguageSelection>("TC::eLanguageSelection");
    qRegisterMetaType<EventLog::SeqNum_t>("EventLog::SeqNum_t");

    BucketMaster *store = BucketMaster::instance();
    // Each callback refreshes what depends on its bucket. globalConfig is connected twice because
    // it combines values of two buckets: the current network master comes from the engine bucket,
    // the rest from the global configuration.
    store->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { handlePanelStatusCountsChange(); });
    store->connectBucketUpdated(SC_SyncPageIDS::eGlobalConfigDetails, this, [this] { globalConfig(); });
    store->connectBucketUpdated(BucketKeys::engineBucket, this, [this] { globalConfig(); });
    store->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, this, [this] { commissioningMode(); });
    store->connectBucketUpdated(LogicalAddressingBucket, this, [this] { updateLogicalZoneOrAddressing(); });
}

model::~model() = default;

int model::alarmWarningsCount(TC::panel_t panel) const
{
    return panelCount(panel, BucketKeys::alarmWrngs);
}

int model::fireAlarmsCount(TC::panel_t panel) const
{
    return panelCount(panel, BucketKeys::fireAlrms);
}

int model::panelEnteredAlarmCount(TC::panel_t panel) const
{
    return panelCount(panel, BucketKeys::pnlEntrdAlrm);
}

int model::pointsOnTestCount(TC::panel_t panel) const
{
    return panelCount(panel, BucketKeys::pntsOnTst);
}

quint8 model::batteryStatus(TC::panel_t panel) const
{
    bool ok = false;
    const uint status = panelValue(SC_SyncPageIDS::ePanelStatusCounts, panel, BucketKeys::btryStat).toUInt(&ok, 10);
    // An absent or non-numeric status fails the conversion and is reported as 255, which keeps it
    // apart from a real status of 0.
    return ok ? quint8(status) : UnknownBattery;
}

bool model::isDownloadInhibited(TC::panel_t panel, bool useSystem) const
{
    return panelFlag(panel, BucketKeys::dwnInhib, useSystem);
}

bool model::isTestEquipmentActive(TC::panel_t panel, bool useSystem) const
{
    return panelFlag(panel, BucketKeys::tstEqp, useSystem);
}

bool model::isDayModeDisabled() const
{
    return panelFlag(localPanel(), BucketKeys::dayDisbld, true);
}

bool model::isMasterPanel() const
{
    return !isRepeater() && value(BucketKeys::engineBucket, BucketKeys::mstrstat).toInt() == 1;
}

bool model::isDayMode() const
{
    return BucketValues::isOne(value(BucketKeys::engineBucket, BucketKeys::daymode));
}

bool model::isPowerSaving() const
{
    return !isRepeater() && BucketValues::isOne(value(BucketKeys::engineBucket, BucketKeys::pwrsav));
}

bool model::areSoundersActive() const
{
    return BucketValues::isOne(value(BucketKeys::engineBucket, BucketKeys::sndrsact));
}

bool model::areSoundersSilenced() const
{
    return BucketValues::isOne(value(BucketKeys::engineBucket, BucketKeys::sndrsslncd));
}

int model::loopDisplayFormat() const
{
    return int(BucketValues::toCount(value(SC_SyncPageIDS::eGlobalConfigDetails, BucketKeys::loopDspFmt)));
}

bool model::isIpLastPassTestDateSupported() const
{
    return globalFlag(BucketKeys::ipLstPassTstDateSpt);
}

bool model::isSounderRsmFaultEnabled() const
{
    return globalFlag(BucketKeys::sndrRsmFltEnbld);
}

bool model::isManualConfigSupportedLk6() const
{
    return globalFlag(BucketKeys::mnlCfgSupLk6);
}

bool model::isOutputSelfTestSupported() const
{
    return globalFlag(BucketKeys::OtptSelfTstSpt);
}

bool model::isEn54Part13Supported() const
{
    return globalFlag(BucketKeys::en54part13Spt);
}

uint model::loopStatusFirstField(TC::panel_t panel, quint8 loop) const
{
    // The loop status holds two fields in one value: "3|7" gives 3 here and 7 in
    // loopStatusSecondField.
    return BucketValues::toCount(field(value(SC_SyncPageIDS::eLoopStatusValues, BucketKeys::loopStatusKey(panel, loop)), 0));
}

uint model::loopStatusSecondField(TC::panel_t panel, quint8 loop) const
{
    return BucketValues::toCount(field(value(SC_SyncPageIDS::eLoopStatusValues, BucketKeys::loopStatusKey(panel, loop)), 1));
}

QString model::bucketValueForPanel(int bucketId, TC::panel_t panel) const
{
    return value(bucketId, QString::number(panel));
}

quint8 model::localPanel() const
{
    return TeskGlobalConfig::instance()->getPanelNumber();
}

bool model::isKeyswitchAccessEnabled() const
{
    return EngineFacts::installed()->isKeyswitchAccessEnabled();
}

bool model::hasPanelActivity(TC::panel_t panel) const
{
    const PanelCounters *counters = PanelCounters::instance();
    // The walk test query takes no panel, so an active walk test makes this true for whichever
    // panel is asked about.
    return counters->faults(panel) != 0 || counters->disablements(panel) != 0 || alarmWarningsCount(panel) != 0
           || WalkTestHandler::instance()->isWalkTestActive();
}

int model::guiMode() const
{
    return stateGuiMode();
}

bool model::isFaultAcceptanceEnabled() const
{
    return TeskGlobalConfig::instance()->isAlarmAckEnabled();
}

bool model::isLocalControlAllowed() const
{
    // Refusal needs four things together: template 1, a network role of 0, a restricted logon and
    // a known network master. If one of them fails, control is allowed.
    if (!isTemplate1() || m_networkRole == 1 || m_networkRole == 2 || !m_restrictedLogon)
        return true;
    return m_currentNetMaster == NoMasterKnown;
}

int model::networkRoleOf(TC::panel_t panel) const
{
    if (panel == 0)
        return 1;
    if (m_currentNetMaster == NoMasterKnown)
        return 2;
    // The local panel holds the master's place without being the configured master, and then the
    // answer is 2 for each panel but 0. With local 5, configured 3 and current 5, panel 8 gives 2.
    if (m_currentNetMaster == m_localPanel && m_localPanel != m_masterNodeId)
        return 2;
    const bool networkPanel = panel >= 1 && panel <= LastNetworkPanel;
    // The role is 1 just for the panel that is both the current and the configured master. With
    // both at 3 and local 5, panel 3 gives 1 and panel 4 gives 0.
    return networkPanel && panel == m_currentNetMaster && panel == m_masterNodeId ? 1 : 0;
}

void model::setTemplate(int templateId)
{
    m_template = templateId;
    // The printed address keeps its own copy of the format, so the template should be changed
    // through this method to keep the two in step.
    PrintableAddress::instance()->setAddressFormat(templateId);
}

void model::setLanguage(int languageId)
{
    const auto &languages = Languages::table();
    // The id is used as an index into the language table, so it has to be checked first; an
    // unknown one falls back to template 0.
    if (languageId < 0 || languageId >= int(languages.size())) {
        qWarning() << "model::setLanguage"
                   << " no such language" << languageId;
        setTemplate(0);
        return;
    }
    switch (languages[size_t(languageId)].country) {
    case QLocale::Austria:
        setTemplate(1);
        break;
    case QLocale::Denmark:
        setTemplate(2);
        break;
    default:
        setTemplate(0);
        break;
    }
}

void model::globalConfig()
{
    // Comes first, because the isTemplate1 check below depends on the template just read.
    setTemplate(int(BucketValues::toTemplateId(value(SC_SyncPageIDS::eGlobalConfigDetails, BucketKeys::tmplateID))));
    if (isTemplate1()) {
        const int master = int(BucketValues::toCount(value(SC_SyncPageIDS::eGlobalConfigDetails, BucketKeys::mstrNodeID)));
        const int local = TeskGlobalConfig::instance()->getPanelNumber();
        const int current = int(BucketValues::toCount(value(BucketKeys::engineBucket, BucketKeys::currNetMstr)));
        // Compared before the members are overwritten; afterwards the old values are gone and a
        // change could not be noticed.
        const bool inputsChanged = master != m_masterNodeId || local != m_localPanel || current != m_currentNetMaster;
        m_masterNodeId = master;
        m_localPanel = local;
        m_currentNetMaster = current;
        const bool restricted = BucketValues::isFlagSet(value(SC_SyncPageIDS::eGlobalConfigDetails, BucketKeys::retrctLgin));
        const bool restrictionChanged = restricted != m_restrictedLogon;
        m_restrictedLogon = restricted;
        // networkRoleOf reads the members stored above, so the role is worked out only now. A
        // changed restriction leaves the role alone but alters isLocalControlAllowed, hence the
        // signal for it too. Without a change nothing is emitted.
        if (restrictionChanged || inputsChanged) {
            m_networkRole = networkRoleOf(TC::panel_t(m_localPanel));
            emit masterSlaveUpdate();
        }
    }
    // Stands outside the template 1 block, since the loop format applies to all templates.
    PrintableAddress::instance()->setLoopFormat(loopDisplayFormat());
}

void model::commissioningMode()
{
    m_commissioningMode = BucketValues::toBool(
        value(SC_SyncPageIDS::eCommissioning, BucketKeys::commissioningFlagKey(localPanel(), BucketKeys::CommLvlUserLggedIn)));
}

void model::updateLogicalZoneOrAddressing()
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    PrintableAddress::instance()->setLogicalModes(config->getLogicalAddr(), config->getLogicalZones());
}

void model::bucketUpdated(uint bucketId, QString key, QString)
{
    if (bucketId != SC_SyncPageIDS::ePanelStatusCounts)
        return;
    bool ok = false;
    // The panel is the part of the key before the first separator; text that is not a number fails
    // the conversion and is ignored.
    const uint panel = key.section(QLatin1Char(BucketKeys::separator), 0, 0).toUInt(&ok, 10);
    // A number past a byte is no panel, not one that wraps round to 254.
    if (ok && panel <= 0xFF)
        checkStatusCounts(TC::panel_t(panel));
}

void model::handlePanelStatusCountsChange()
{
    checkStatusCounts(TC::cSystemTotals);
}

// Only the system totals are followed; the first check reports everything.
void model::checkStatusCounts(TC::panel_t panel)
{
    if (panel != TC::cSystemTotals)
        return;
    // The record is created at the first check, when there is nothing to compare with, so all
    // fields are reported as changed. Later calls let refresh compare, and its change mask travels
    // with the signal; a mask of 0 sends none.
    if (!m_systemTotals) {
        m_systemTotals = std::make_unique<PanelStatusCountsRecord>(this, TC::cSystemTotals);
        emit updatePanelStatusCounts(TC::cSystemTotals, PanelStatusCountsRecord::AllChanged);
        return;
    }
    const uint changes = m_systemTotals->refresh();
    if (changes != 0)
        emit updatePanelStatusCounts(TC::cSystemTotals, changes);
}

void model::fireResetSeqNoUpdated(EventLog::SeqNum_t seqNo)
{
    m_fireResetSeqNo = seqNo;
}

void model::currResetOrOldestSeqNoUpdated(EventLog::SeqNum_t seqNo)
{
    m_currResetOrOldestSeqNo = seqNo;
}

void model::latestCurrSeqNoUpdated(EventLog::SeqNum_t seqNo)
{
    m_latestCurrSeqNo = seqNo;
}

int model::pointMap32Count() const
{
    return PointDataMapsConfiguration::instance()->pointCount(DataMapPages::FirePoints);
}

void model::pointMapCounts(int &out0, int &out1, int &out2, int &out3, bool withFirst, bool withSecond)
{
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Cleared first, so the results are 0 when both flags are false. With both true the first two
    // add outputs and inputs: 3 outputs and 2 inputs forced on give out0 = 5. The pulse counts
    // out2 and out3 come from outputs alone.
    out0 = out1 = out2 = out3 = 0;
    if (withFirst) {
        out0 += maps->pointCount(DataMapPages::OutputsForcedOn);
        out1 += maps->pointCount(DataMapPages::OutputsForcedOff);
        out2 += maps->pointCount(DataMapPages::OutputsPulse1);
        out3 += maps->pointCount(DataMapPages::OutputsPulse2);
    }
    if (withSecond) {
        out0 += maps->pointCount(DataMapPages::InputsForcedOn);
        out1 += maps->pointCount(DataMapPages::InputsForcedOff);
    }
}

int model::panelEquipmentType(TC::panel_t panel) const
{
    return SWVersions::instance()->panelEquipmentType(panel);
}

void model::printerSelection(quint8 &node, quint8 &printer) const
{
    PanelConfiguration::instance()->printerSelection(node, printer);
}

bool model::isPanelOptionSet(int bit) const
{
    // A panel's option to print a report means nothing while the user sends
    // reports to a file: the report key must then save, not print.
    if (PanelConfiguration::instance()->reportDestinationKind() != PanelConfiguration::PanelPrinter)
        return false;
    const QBitArray &options = PanelConfiguration::instance()->panelOptions();
    // A bit outside the option array reads as not set; testBit must not be called with such an
    // index.
    return bit >= 0 && bit < options.size() && options.testBit(bit);
}

QHash<int, quint8> model::configuredLoops(TC::panel_t panel) const
{
    const LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    const QBitArray bits = drivers->panelLoopBits(panel);
    QHash<int, quint8> loops;
    for (int loop = 1; loop <= TC::cLastLoop && loop < bits.size(); ++loop) {
        if (!bits.testBit(loop))
            continue;
        // For a paired loop this value is also the address at which the pair is split, as
        // pairedLoopAddressRange uses it. That is why 0 and 250 matter below: they leave one loop
        // of the pair without addresses.
        const quint8 driver = drivers->loopDriverType(panel, quint8(loop));
        const quint8 pairing = drivers->loopPairing(panel, quint8(loop));
        const bool odd = loop % 2 == 1;
        // The second loop of a pair that one driver splits is no loop of its own.
        if (odd && pairing == 1 && driver == 0)
            continue;
        if (!odd && pairing == 2 && driver == LastLoopAddress)
            continue;
        loops.insert(loop, driver);
    }
    return loops;
}

model::AddressRange model::loopAddressRange(TC::panel_t panel, quint8 loop) const
{
    // The panel state picks the source of the range: the driver's split for a paired loop in state
    // 6, the table in state 1, the whole loop in states 0 and 5. Other states have no range.
    switch (PanelsFromLkNetConfiguration::instance()->panelState(panel)) {
    case 6:
        if (LoopDriverConfiguration::instance()->pairedLoop(panel, loop) != 0)
            return pairedLoopAddressRange(panel, loop);
        return WholeLoop;
    case 1: {
        const int loops = configuredLoops(panel).size();
        if (loops > MaxTabledLoopCount)
            return NoRange;
        // Guards the column index loop - 1 used below, which would leave the table for loop 0 or
        // loop 9.
        if (loop < 1 || loop > LoopRangeColumns)
            return EmptyRange;
        // The number of configured loops picks the row, the loop itself the column. With 5 loops,
        // loop 3 gets 1 to 125; with 3 loops, loop 3 gets 1 to 250 and loop 5 an empty range.
        const int row = loops <= 3 ? 0 : (loops <= 5 ? 1 : 2);
        return {1, LoopRangeTable[row][loop - 1]};
    }
    case 0:
    case 5:
        return WholeLoop;
    default:
        return NoRange;
    }
}

model::AddressRange model::pairedLoopAddressRange(TC::panel_t panel, quint8 loop) const
{
    if (loop == 0)
        return NoRange;
    const LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    const quint8 split = drivers->loopDriverType(panel, loop);
    // The two loops of a pair share addresses 1 to 250: a split at 100 gives the first 1 to 100
    // and the second 101 to 250.
    switch (drivers->loopPairing(panel, loop)) {
    case 1:
        return {1, split};
    case 2:
        // A split at 250 or above leaves the second loop nothing.
        return split < LastLoopAddress ? AddressRange{quint8(split + 1), LastLoopAddress} : EmptyRange;
    default:
        return NoRange;
    }
}

QList<model::PanelEntry> model::panelList() const
{
    // The map is read from the local panel's own network channel, so it shows which panels are
    // silent as seen from here. A bit's position is the panel number.
    const QBitArray silent = PointDataMapsConfiguration::instance()->channelPoints(
        ResponseMapPage, localPanel(), TC::eNetworkChannel, PanelMapNumber, PanelMapAddress);
    QList<PanelEntry> panels;
    for (const quint8 panel : PanelConfiguration::instance()->panels()) {
        // Panel 0 is never excluded, and a number beyond the map counts as answering. Excluded
        // panels stay in the list with flag 1, leaving it to the caller to skip them.
        const bool excluded = panel != 0 && panel < silent.size() && silent.testBit(panel);
        panels.append({panel, quint8(excluded ? 1 : 0)});
    }
    return panels;
}

QBitArray model::loopShutdownBits(TC::panel_t panel) const
{
    const QString bits = panelValue(SC_SyncPageIDS::eCommissioning, panel, BucketKeys::loopShtDwn);
    // Without an entry all bits are clear, so isLoopShutDown answers 0 for a valid loop, not -1.
    return bits.isEmpty() ? QBitArray(DefaultShutdownBits) : bitStringToBitArray(bits);
}

int model::loopShutdownBit(int loop, const QBitArray &bits)
{
    // The result has three values: 1 for a set bit, 0 for a valid loop without one, -1 for a
    // number outside 1 to cLastLoop. The bit is looked at first, so a set bit gives 1 even at
    // position 0.
    if (loop >= 0 && loop < bits.size() && bits.testBit(loop))
        return 1;
    return loop < 1 || loop > TC::cLastLoop ? -1 : 0;
}

int model::isLoopShutDown(TC::panel_t panel, int loop) const
{
    return loopShutdownBit(loop, loopShutdownBits(panel));
}

// The point queries look a point up without the configuration's shared
// iterator, so a list that asks them while a facade walks stays whole.
quint8 model::pointZone(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point) const
{
    return PointCoreConfiguration::instance()->pointZone(panel, kind, number, address, point);
}

quint8 model::pointDeviceType(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point) const
{
    return PointCoreConfiguration::instance()->pointDeviceType(panel, kind, number, address, point);
}

bool model::pointAttributes(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point,
                            quint8 &attributes)
{
    return PointCoreConfiguration::instance()->pointAttributes(panel, kind, number, address, point, attributes);
}

quint8 model::logicalPointNumber(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point) const
{
    return PointCoreConfiguration::instance()->logicalPointNumber(panel, kind, number, address, point);
}

bool model::testPointMap134(TC::panel_t panel, quint8 kind, quint8 address, quint8 number, quint8 point) const
{
    // The map query wants number before address, while this method takes address before number;
    // both are quint8, so keep the order in mind when editing.
    return PointDataMapsConfiguration::instance()->testPointAddress(ResponseMapPage, panel, kind, number, address,
                                                                    point);
}

bool model::canAskForRemoteTexts(TC::panel_t panel) const
{
    // Both must hold: the configuration supports manual text retrieval and the panel is in the
    // state in which texts come on request.
    return globalFlag(BucketKeys::mnlTxtRtrlSpt)
           && PanelsFromLkNetConfiguration::instance()->panelState(panel) == TextsOnRequest;
}

QString model::defaultPointName(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point,
                                int language) const
{
    // The default text is meant for points without a device; a point with a device type, or
    // without a channel number, gets an empty string and the caller picks a placeholder.
    if (number == TC::cNoChannelNumber || pointDeviceType(panel, kind, number, address, point) != PointAddressKey::NoDevice)
        return {};
    return PointTextCache::instance()->defaultText(language);
}

QString model::pointName(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point, int language)
{
    // A stored text wins. Failing that, a remote point may trigger a request, while a local one
    // gets the default text or the local placeholder.
    const QString text =
        PointTextCache::instance()->pointText(panel, channelOf(kind, number, address), point, language);
    if (!text.isEmpty())
        return text;
    if (panel != localPanel())
        return remoteOrDefaultPointName(panel, kind, number, address, point, language);
    const QString byDefault = defaultPointName(panel, kind, number, address, point, language);
    return byDefault.isEmpty() ? tr("_EMPTY_POINT_NAME_LOCAL_INFOTEXT") : byDefault;
}

QString model::remoteOrDefaultPointName(TC::panel_t panel, quint8 kind, quint8 number, quint8 address, quint8 point,
                                        int language)
{
    if (canAskForRemoteTexts(panel)) {
        const quint32 key = packChannelPointAddress(panel, channelOf(kind, number, address), point);
        if (!m_requestedPointTexts.contains(key)) {
            // Recorded before the signal goes out, so that a directly connected receiver asking
            // for the same name again does not set off a second request. The caller gets the
            // placeholder meanwhile and must ask again later for the text.
            m_requestedPointTexts.insert(key);
            emit sendPointTextRequest(key, selectionOf(language));
        }
    } else {
        const QString byDefault = defaultPointName(panel, kind, number, address, point, language);
        if (!byDefault.isEmpty())
            return byDefault;
    }
    return tr("_EMPTY_POINT_NAME_REMOTE_INFOTEXT");
}

QString model::zoneName(TC::panel_t panel, TC::zone_t zone, int language)
{
    const QString name = value(SC_SyncPageIDS::ePanelZoneNames, QStringLiteral("%1|%2|%3").arg(panel).arg(zone).arg(language));
    if (!name.isEmpty())
        return name;
    if (panel == localPanel())
        return tr("_EMPTY_ZONE_NAME_LOCAL_INFOTEXT");
    // Panel and zone share one 16-bit key, panel in the high byte: panel 2, zone 5 gives 2 * 256 +
    // 5 = 517.
    const quint16 key = quint16(panel << 8 | zone);
    if (canAskForRemoteTexts(panel) && !m_requestedZoneTexts.contains(key)) {
        m_requestedZoneTexts.insert(key);
        emit sendZoneTextRequest(panel, zone, selectionOf(language));
    }
    return tr("_EMPTY_ZONE_NAME_REMOTE_INFOTEXT");
}

QString model::regionName(TC::panel_t panel, int kind, int channel, bool fallback) const
{
    const QString name = value(SC_SyncPageIDS::ePointRegionNames, QStringLiteral("%1|%2|%3|%4")
                                                      .arg(panel)
                                                      .arg(kind)
                                                      .arg(channel)
                                                      .arg(TeskGlobalConfig::instance()->getCurrentLang()));
    // With fallback false the caller receives the empty string and can tell that no name is
    // configured.
    if (!name.isEmpty() || !fallback)
        return name;
    return tr("_UNKNOWN_POINT_REGION_NAME_LISTITEM");
}

QString model::loopName(TC::panel_t panel, quint8 loop) const
{
    return regionName(panel, TC::eLoopChannel, loop, true);
}

QString model::deviceUseText(quint16 use) const
{
    // These two uses get a fixed translated text and are not looked up in the device uses table.
    if (use == AsConfiguredUseA || use == AsConfiguredUseB)
        return tr("_AS_CONFIGURED_SELTEXT");
    return field(value(SC_SyncPageIDS::eDeviceUsesTable, QString::number(use)), DeviceUseTextField);
}

int model::deviceUseCategory(quint16 use) const
{
    return KeyOrderedDeviceUses::instance()->deviceUseCategory(use);
}

quint8 model::deviceUseDeviceType(quint16 use) const
{
    const QString type = field(value(SC_SyncPageIDS::eDeviceUsesTable, QString::number(use)), DeviceUseTypeField);
    // An unknown use, or one without a type field, must not turn into a device type number, so it
    // is answered with NoDevice.
    return type.isEmpty() ? PointAddressKey::NoDevice : quint8(BucketValues::toCount(type));
}

QString model::deviceTag(quint8 deviceType) const
{
    return value(SC_SyncPageIDS::ePointDeviceTags, QString::number(deviceType));
}

QString model::deviceDescription(quint8 deviceType, int language) const
{
    return value(SC_SyncPageIDS::ePointDeviceDescriptions, QStringLiteral("%1|%2").arg(deviceType).arg(language));
}

QString model::informationText(quint8 panel, quint8 message, int language) const
{
    return value(SC_SyncPageIDS::eInformationTextMessages, QStringLiteral("%1|%2|%3").arg(panel).arg(message).arg(language));
}

QString model::eventName(int event, int language) const
{
    return value(SC_SyncPageIDS::eEventNames, QStringLiteral("%1|%2").arg(event).arg(language));
}

QString model::measureUnitType(int unit) const
{
    return value(SC_SyncPageIDS::eGlobalConfigDetails,
                 BucketKeys::measureUnitKey(uint(unit), uint(TeskGlobalConfig::instance()->getCurrentLang())));
}

quint16 model::logicalZoneNumber(TC::panel_t panel, TC::zone_t zone) const
{
    // The logical zone is part of the key, not of the value: for panel 3, zone 12, the key
    // "3|12|45" yields 45. The separator closing the prefix keeps zone 1 from matching zone 12. If
    // several keys match, the first one counts; if none does, the result is 0.
    const QStringList keys = BucketMaster::instance()->GetBucketKeyListWithPrefix(
        SC_SyncPageIDS::eLogicalZoneConfiguration, QStringLiteral("%1|%2|").arg(panel).arg(zone), QString());
    return keys.isEmpty() ? 0 : quint16(BucketValues::toCount(field(keys.first(), LogicalZoneField)));
}

void model::resetTextRequests()
{
    // With the sets emptied, the next lookup that finds no text may emit a request again for a
    // point or zone already asked for.
    m_requestedPointTexts.clear();
    m_requestedZoneTexts.clear();
    PointTextCache::instance()->clearPanel(TC::cAllPanels);
}
