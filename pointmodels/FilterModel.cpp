/*
 * Fills the item models behind selection lists, from panels, zones and loops down to points,
 * device types and logical numbers. The functions read the selection fields at the time of the
 * call, so these must be set first and the call repeated after a change. Point lists come from
 * walks over the panel with a filter chain that pointsKind selects. Cached changes of loop points
 * override the configured data. Two results are carried between calls: the free addresses that
 * addressSpan() reads, and the offered logical numbers that logicalNumberMap() and
 * stagedSettings() read.
 */
#include "pointmodels/FilterModel.h"

#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/LoopCfgFilter.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EventLogStatusFilter.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/DeviceTypeAddressCount.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/AllPointsFacade.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DevicesIDCfgFilter.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/FilteredDeviceUseItem.h"
#include "pointmodels/FilteredModelDeviceItem.h"
#include "pointmodels/FilteredModelLogicalZoneItem.h"
#include "pointmodels/FilteredModelPanelItem.h"
#include "pointmodels/FilteredModelPointSettingItem.h"
#include "pointmodels/FilteredModelPrinterItem.h"
#include "pointmodels/FilteredModelTaskItem.h"
#include "pointmodels/FilteredModelZoneItem.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/ForcePointFilter.h"
#include "pointmodels/LoopNotDisabledFilter.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PeripheralAddrCfgFilter.h"
#include "pointmodels/PointCategoryFilter.h"
#include "pointmodels/PointCfgFilter.h"
#include "pointmodels/PointDataMapFilter.h"
#include "pointmodels/PointFunctionCfgFilter.h"
#include "pointmodels/PointStatusFilter.h"
#include "pointmodels/RealPhysicalPointFilter.h"
#include "pointmodels/TaskMapPages.h"
#include "pointmodels/WalktestPointFilter.h"
#include "pointmodels/ZoneCfgFilter.h"
#include "pointmodels/model.h"

#include <QDebug>

#include <algorithm>
#include <functional>

namespace {

using Filter = QSharedPointer<SimplePointFilter>;
using PointVisitor = std::function<void(const ChannelAddress &, const PointAddressKey &)>;

constexpr quint8 AllPoints = 255;
constexpr quint8 MultiAddressDevice = 0x10;
constexpr int EquipmentType6 = 6;
constexpr int EquipmentType1 = 1;
constexpr int EquipmentType5 = 5;
constexpr int LastTask = 10;
constexpr int TasksPage = 13;
constexpr int LastLogicalNumber = 250;
constexpr int LastAddress = 255;
// Channel numbers that never take a task: the panel's own channels.
const QList<int> NoTaskChannelNumbers = {6, 1};
// Device uses: kind|device type|text.
constexpr int UseKindField = 0;
constexpr int UseTypeField = 1;
constexpr int UseTextField = 2;
// A use of several addresses is a FirstAddressUse entry with its FurtherAddressUse entries right
// behind it; a first one and two further ones need three addresses.
enum UseKind : int { SingleAddressUse = 1, FirstAddressUse = 2, FurtherAddressUse = 3 };
// Logical zone keys: panel|zone|logical zone.
constexpr int LogicalZoneFields = 3;

// Returns the base type's shared pointer at once, so that filters of different classes fit into
// one list.
template <typename F, typename... Args> Filter make(Args &&...args)
{
    return Filter(new F(std::forward<Args>(args)...));
}

// Hands every point the chain accepts to a function.
class VisitingFacade final : public SimpleFacade
{
public:
    VisitingFacade(TC::panel_t panel, const Filter &head, PointVisitor visitor)
        : SimpleFacade(panel)
        , m_visitor(std::move(visitor))
    {
        setFilter(head);
    }

    void visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override
    {
        if (chainAccepts(panel, channel, record))
            m_visitor(*channel, *record);
    }

private:
    PointVisitor m_visitor;
};

// The facade is local and the walk ends before this returns, so a visitor may capture the caller's
// locals by reference.
void walkPoints(TC::panel_t panel, const QVector<Filter> &filters, const PointVisitor &visitor)
{
    VisitingFacade facade(panel, SimplePointFilter::chainOf(filters), visitor);
    facade.run();
}

// One parsed entry of the device-use table. use is the entry's key, and kind is stored as read,
// without a check against UseKind.
struct DeviceUse
{
    quint16 use;
    int kind;
    quint8 deviceType;
    QString text;
};

// The device-use table in use order; entries that do not parse are left
// out.
QVector<DeviceUse> deviceUseTable()
{
    QVector<DeviceUse> table;
    const QMap<quint16, QString> &uses = KeyOrderedDeviceUses::instance()->uses();
    // The map iterates in ascending key order, which the run counting in fillDevices() and
    // fillDeviceUses() relies on.
    for (auto it = uses.constBegin(); it != uses.constEnd(); ++it) {
        const QStringList fields = it.value().split(QLatin1Char('|'));
        bool kindOk = false;
        bool typeOk = false;
        // value() gives an empty string for a missing field, which fails the conversion, so
        // entries that are too short drop out as well.
        const int kind = fields.value(UseKindField).toInt(&kindOk);
        const uint type = fields.value(UseTypeField).toUInt(&typeOk);
        if (!kindOk || !typeOk || type > 255)
            continue;
        // The text may itself hold the separator, so everything from the third field on is joined
        // again: 2|17|A|B gives kind 2, type 17 and the text A|B.
        table.append({it.key(), kind, quint8(type), fields.mid(UseTextField).join(QLatin1Char('|'))});
    }
    return table;
}

// The key of a cached change: panel 1, loop 2, point 3 gives 0x030201. It has a single loop byte,
// so it cannot stand in for EventLogFacade::packedKey().
quint32 packedLoopPoint(quint8 panel, quint8 loop, quint8 point)
{
    return quint32(panel) | quint32(loop) << 8 | quint32(point) << 16;
}

// A QSet has no defined order, so rows built straight from it could change places between runs.
QList<quint8> ascending(const QSet<quint8> &set)
{
    QList<quint8> list = set.values();
    std::sort(list.begin(), list.end());
    return list;
}

// Hands back the item it was given, so that the call fits inside appendRow(), which takes
// ownership.
QStandardItem *selectable(QStandardItem *item)
{
    item->setEditable(false);
    item->setSelectable(true);
    return item;
}

} // namespace

FilterModel::FilterModel(QObject *parent, bool showPointNumbers)
    : QObject(parent)
    , pointsModel(showPointNumbers)
    , m_showPointNumbers(showPointNumbers)
{
}

FilterModel::~FilterModel() = default;

// The zone filters read zoneList, not selectedZone, so the two must change together. A number
// above 255 is cut to its low byte.
void FilterModel::setZone(int zone)
{
    selectedZone = quint8(zone);
    zoneList = {selectedZone};
}

void FilterModel::fillPanels()
{
    panelsModel.clear();
    model *panels = model::instance();
    for (const model::PanelEntry &entry : panels->panelList()) {
        const quint8 panel = entry.first;
        // fillLogicalZones() takes 0 here to mean that the panel responds; panels with another
        // value are left out.
        if (entry.second != 0)
            continue;
        const int type = panels->panelEquipmentType(panel);
        if (hideEquipmentType6 && type == EquipmentType6)
            continue;
        if (hideEquipmentTypes1And5 && (type == EquipmentType1 || type == EquipmentType5))
            continue;
        if (hidePanelsInWalkTest && WalkTestHandler::instance()->summary(panel).isActive())
            continue;
        panelsModel.appendRow(selectable(new FilteredModelPanelItem(panel)));
    }
}

// Takes the list as it is: neither the panels' state nor the hide flags are checked, and order and
// duplicates are kept.
void FilterModel::fillPanelsFromList(const QList<quint8> &panels)
{
    networkPanelsModel.clear();
    for (const quint8 panel : panels)
        networkPanelsModel.appendRow(selectable(new FilteredModelPanelItem(panel)));
}

// Finds the zones through the points that belong to them, so a zone that no point names does not
// appear. The rows follow the order in which the points are met, not the zone number.
void FilterModel::fillZones()
{
    zonesModel.clear();
    const quint8 limit = PanelConfiguration::instance()->zoneLimit(selectedPanel);
    const PointCoreConfiguration *configuration = PointCoreConfiguration::instance();
    QSet<quint8> listed;
    for (const ChannelPoints &channel : configuration->channels(selectedPanel)) {
        for (const PointAddressKey &record : channel.records) {
            const quint8 zone = record.zone;
            if (zone == 0 && !zone0Allowed && !allowedFunctionsInForce)
                continue;
            // The limit is exclusive: with 200, zone 199 is the last that can be listed.
            if (zone >= limit || listed.contains(zone))
                continue;
            if (zonesWithPointsOnly && configuration->channelValue(selectedPanel, zone) == 0)
                continue;
            listed.insert(zone);
            zonesModel.appendRow(selectable(new FilteredModelZoneItem(selectedPanel, zone)));
        }
    }
}

// The panel must be both configured and responding; the walk test counts only while
// hidePanelsInWalkTest is set.
bool FilterModel::isUsablePanel(quint8 panel, const QSet<quint8> &configured, const QSet<quint8> &responding) const
{
    if (!configured.contains(panel) || !responding.contains(panel))
        return false;
    return !hidePanelsInWalkTest || !WalkTestHandler::instance()->summary(panel).isActive();
}

// Takes the zones from the bucket keys rather than from the points, and remembers each panel's
// check so that it is made once per panel. The parked rows are dropped at the start, since a later
// filterLogicalZonesByPanel() would otherwise bring old rows back into the new list.
void FilterModel::fillLogicalZones()
{
    zonesModel.clear();
    m_parkedLogicalZones.clear();
    // Held in a local, because both iterators for the set below must come from the same list.
    const QList<quint8> configuredList = PanelConfiguration::instance()->panels();
    const QSet<quint8> configured(configuredList.cbegin(), configuredList.cend());
    QSet<quint8> responding;
    for (const model::PanelEntry &entry : model::instance()->panelList()) {
        if (entry.second == 0)
            responding.insert(entry.first);
    }
    QHash<quint8, bool> usable;
    const QStringList keys =
        BucketMaster::instance()->GetBucketKeyList(SC_SyncPageIDS::eLogicalZoneConfiguration, QStringLiteral("*"));
    for (const QString &key : keys) {
        const QStringList fields = key.split(QLatin1Char('|'));
        if (fields.size() != LogicalZoneFields)
            continue;
        bool panelOk = false;
        bool zoneOk = false;
        bool logicalOk = false;
        const uint panel = fields.at(0).toUInt(&panelOk);
        const uint zone = fields.at(1).toUInt(&zoneOk);
        const uint logical = fields.at(2).toUInt(&logicalOk);
        // The ranges are checked before the casts below, which would fold panel 257 onto panel 1.
        if (!panelOk || !zoneOk || !logicalOk || panel > 255 || zone > 255 || logical > 0xFFFF)
            continue;
        auto known = usable.find(quint8(panel));
        if (known == usable.end())
            known = usable.insert(quint8(panel), isUsablePanel(quint8(panel), configured, responding));
        if (!*known)
            continue;
        if (zone == 0 && !zone0Allowed && !allowedFunctionsInForce)
            continue;
        zonesModel.appendRow(
            selectable(new FilteredModelLogicalZoneItem(quint8(panel), quint8(zone), quint16(logical))));
    }
    // The panel argument has no effect in this mode, where each row is judged by its own panel.
    if (logicalZonesByPolling)
        filterLogicalZonesByPanel(TC::cAllPanels);
}

// takeRow() gives up the items without deleting them and appendRow() takes them over; removing the
// row instead would destroy them.
void FilterModel::moveRow(QStandardItemModel &from, int row, QStandardItemModel &to)
{
    to.appendRow(from.takeRow(row));
}

// Undoes the last filtering before it applies the new one: the parked rows go back, the list is
// sorted, and then the rows that do not match are parked. It can therefore be called repeatedly,
// with a different panel each time, without losing rows.
void FilterModel::filterLogicalZonesByPanel(int panel)
{
    for (int row = m_parkedLogicalZones.rowCount() - 1; row >= 0; --row)
        moveRow(m_parkedLogicalZones, row, zonesModel);
    // The returned rows sit at the end in reverse order, so the list has to be sorted again.
    zonesModel.sort(0, Qt::AscendingOrder);
    const SingleDevicePollingHandler *polling = SingleDevicePollingHandler::instance();
    // Runs backwards, so that taking a row out does not shift the rows still to be checked.
    for (int row = zonesModel.rowCount() - 1; row >= 0; --row) {
        const QModelIndex index = zonesModel.index(row, 0);
        const int rowPanel = index.data(FilteredRoles::PanelRole).toInt();
        bool park = false;
        if (!logicalZonesByPolling) {
            // Rows with logical zone 0 stay whatever their panel. For panel 3, a row of panel 4
            // with logical zone 7 is parked, but one with logical zone 0 is not.
            park = rowPanel != panel && index.data(FilteredRoles::LogicalZoneRole).toInt() != 0;
        } else {
            const auto zone = TC::zone_t(index.data(FilteredRoles::ZoneRole).toUInt());
            // A panel that is not being polled keeps all its zones; a polled one keeps just the
            // zones it polls.
            park = polling->isPolling(TC::panel_t(rowPanel)) && !polling->pollsZone(TC::panel_t(rowPanel), zone);
        }
        if (park)
            moveRow(zonesModel, row, m_parkedLogicalZones);
    }
}

void FilterModel::fillTasks()
{
    tasksModel.clear();
    const QBitArray tasks = PointDataMapsConfiguration::instance()->channelPoints(
        TasksPage, selectedPanel, FilteredModelTaskItem::TaskChannelKind, FilteredModelTaskItem::TaskChannelNumber,
        FilteredModelTaskItem::TaskChannelAddress);
    // Task n is bit n, and bit 0 goes unread. The size is checked before testBit(), because the
    // array may be shorter than the last task, or empty.
    for (int task = 1; task <= LastTask && task < tasks.size(); ++task) {
        if (tasks.testBit(task))
            tasksModel.appendRow(selectable(new FilteredModelTaskItem(selectedPanel, quint8(task))));
    }
}

QList<int> FilterModel::configuredLoopsAscending() const
{
    QList<int> loops = model::instance()->configuredLoops(selectedPanel).keys();
    std::sort(loops.begin(), loops.end());
    return loops;
}

void FilterModel::fillLoopModel(QStandardItemModel &target, const QList<int> &loops)
{
    const model *panels = model::instance();
    for (const int loop : loops) {
        auto *item = new QStandardItem(panels->loopName(selectedPanel, quint8(loop)));
        item->setData(uint(loop), FilteredRoles::LoopRole);
        target.appendRow(selectable(item));
    }
}

void FilterModel::fillLoops()
{
    m_loops.clear();
    m_shutDownLoops.clear();
    fillLoopModel(m_loops, configuredLoopsAscending());
}

// Empties both loop models but fills one, so the other does not go on showing the loops of an
// earlier mode.
void FilterModel::fillLoopsByShutdown(bool shutDown)
{
    m_loops.clear();
    m_shutDownLoops.clear();
    const QBitArray bits = model::instance()->loopShutdownBits(selectedPanel);
    QList<int> loops;
    for (const int loop : configuredLoopsAscending()) {
        // A result other than 0 or 1 would put the loop in neither list.
        if (model::loopShutdownBit(loop, bits) == (shutDown ? 1 : 0))
            loops.append(loop);
    }
    fillLoopModel(shutDown ? m_shutDownLoops : m_loops, loops);
}

void FilterModel::fillLoopsForMode()
{
    switch (m_loopListMode) {
    case ShutDownLoops:
        fillLoopsByShutdown(true);
        break;
    case LoopsInService:
        fillLoopsByShutdown(false);
        break;
    default:
        fillLoops();
        break;
    }
}

void FilterModel::fillPrinters()
{
    printersModel.clearModel();
    for (const PrinterEntry &printer : PanelConfiguration::instance()->printers(selectedPanel))
        printersModel.appendRow(
            new FilteredModelPrinterItem(selectedPanel, printer.printerNumber, printer.listedExtra));
}

void FilterModel::fillDevicesOfZones()
{
    devicesModel.clearModel();
    ModelFacade facade(&devicesModel, make<ZoneCfgFilter>(zoneList), selectedPanel);
    facade.run();
}

// Keeps the model while the panel is the same and only refreshes it, so pointers and connections
// to it stay valid. For another panel the assignment destroys the old model, so users must fetch
// the pointer again. The signal is connected anew here, because the earlier connection ended with
// the old object.
void FilterModel::resetCommissioningTasksModel()
{
    if (m_commissioningTasks && m_commissioningTasks->panel() == selectedPanel) {
        m_commissioningTasks->updateTasksInfo();
        return;
    }
    m_commissioningTasks = std::make_unique<CommissioningTasksModel>(selectedPanel, nullptr);
    connect(m_commissioningTasks.get(), &CommissioningTasksModel::RSMForcedDataUpdated, this,
            &FilterModel::CommissioningRSMForcedDataUpdated);
}

// Builds the filters for pointsKind, in the order they are chained. The force and disable kinds
// also set the task actions of pointsModel, with 0 for the action not in use; the other kinds do
// not touch them. An empty chain means that the kind is not handled here.
QVector<FilterModel::Filter> FilterModel::chainForKind()
{
    // These are functions rather than ready filters, so just the filters of the chosen kind are
    // created.
    const auto zone = [&] { return make<ZoneCfgFilter>(zoneList); };
    const auto notPanelChannels = [] { return make<PointCategoryFilter>(NoTaskChannelNumbers, false); };
    const auto force = [&] { return make<ForcePointFilter>(direction, forceAction); };
    const auto disable = [&] { return make<DisablePointFilter>(direction, disableAction); };
    const auto loopUp = [] { return make<LoopNotDisabledFilter>(); };
    const auto peripheral = [&] {
        return make<PeripheralAddrCfgFilter>(quint8(channelKind), quint8(channelNumber), channelAddress);
    };
    const auto eventLog = [&] { return make<EventLogStatusFilter>(selectedPanel, statusMask); };
    const auto forceTask = [&] { pointsModel.setTaskActions(forceAction, 0); };
    const auto disableTask = [&] { pointsModel.setTaskActions(0, disableAction); };

    switch (pointsKind) {
    case ZoneForce:
        forceTask();
        return {zone(), notPanelChannels(), force()};
    case ZoneDisable:
        disableTask();
        return {zone(), notPanelChannels(), disable(), loopUp()};
    case PeripheralPoints:
        return {peripheral()};
    case FunctionStatusDisable: {
        disableTask();
        // Held by its own type until setAllowedFunctions() has been called; the shared pointer in
        // the chain below then takes ownership.
        auto *function = new PointFunctionCfgFilter(functionMask, false, 0, zone0Allowed);
        if (allowedFunctionsInForce)
            function->setAllowedFunctions(allowedFunctions, permissionLevel);
        QVector<Filter> chain{zone(), Filter(function), notPanelChannels(), disable(),
                              make<PointStatusFilter>(direction, pointStatusMask)};
        // Optional in this kind alone; the other disable kinds always include the loop filter.
        if (hideShutDownLoops)
            chain.append(loopUp());
        return chain;
    }
    case DeviceTypeDisable:
        disableTask();
        return {zone(), make<DevicesIDCfgFilter>(deviceTypes), notPanelChannels(), disable(), loopUp()};
    case PeripheralForce:
        forceTask();
        return {peripheral(), force()};
    case PeripheralDisable:
        disableTask();
        return {peripheral(), disable(), loopUp()};
    case LoggedZoneForce:
        forceTask();
        return {zone(), notPanelChannels(), force(), eventLog()};
    case LoggedDisable:
        disableTask();
        return {zone(), disable(), notPanelChannels(), eventLog(), loopUp()};
    case ZoneLoopPoints:
        return {zone(), make<LoopCfgFilter>(LoopCfgFilter::AllLoops, false)};
    case LoopPointsByAttribute:
        return {make<LoopCfgFilter>(channelAddress, false), make<DevAttrCfgFilter>(attributeMask)};
    case SilentRealPoints:
        // With false the filter keeps the points marked in the NotResponding map;
        // rebuildResponderAddresses() passes true to keep the others.
        return {make<LoopCfgFilter>(channelAddress, false),
                make<PointDataMapFilter>(TaskMapPages::NotResponding, false), make<RealPhysicalPointFilter>()};
    case WalkTestPoints:
        return {zone(), make<WalktestPointFilter>(walkTestTypeBit, walkTestDeviceClass)};
    default:
        return {};
    }
}

void FilterModel::rebuildPointsForKind()
{
    switch (pointsKind) {
    case ConfiguredAddresses:
        fillPointSettingItems(ConfiguredSet);
        return;
    case FreeAddresses:
        fillPointSettingItems(FreeSet);
        return;
    case ResponderAddresses:
        rebuildResponderAddresses();
        return;
    default:
        break;
    }
    const QVector<Filter> chain = chainForKind();
    // A kind without a chain leaves pointsModel as it is.
    if (chain.isEmpty())
        return;
    ModelFacade facade(&pointsModel, SimplePointFilter::chainOf(chain), selectedPanel);
    facade.run();
}

// The loop's real points that answer, then every address of its paired
// range that the controller finds a device at.
void FilterModel::rebuildResponderAddresses()
{
    ModelFacade configured(&pointsModel, selectedPanel);
    // Both facades write to pointsModel, and the order of the two runs puts the configured points
    // ahead of the unconfigured responders.
    AllPointsFacade responders(&pointsModel, {}, selectedPanel, 0, quint8(channelKind), channelAddress, AllPoints);
    configured.setFilter(SimplePointFilter::chainOf({make<LoopCfgFilter>(channelAddress, false),
                                                     make<PointDataMapFilter>(TaskMapPages::NotResponding, true),
                                                     make<RealPhysicalPointFilter>()}));
    configured.run();
    responders.setFilter(make<PointDataMapFilter>(TaskMapPages::UnconfiguredResponders, false));
    responders.run();
}

// Tells how many consecutive addresses the device takes from its point number on: 1 without the
// attribute bit, otherwise the type's count, held between 1 and what is left up to address 255. A
// type of 4 addresses at point 253 gives 3, for 253 to 255.
int FilterModel::addressesOfPoint(const PointAddressKey &record)
{
    if (!(record.attributes & MultiAddressDevice))
        return 1;
    const int count = deviceTypeAddressCount(record.deviceType);
    return qBound(1, count, LastAddress + 1 - record.pointNumber);
}

// Sorts the loop's addresses into those with a point of their own, those a neighbouring device
// covers as well, and the free rest of the loop's range. Cached deletions and changes are laid
// over the configuration. The free set stays in place for addressSpan().
void FilterModel::computeAddressSets()
{
    m_configuredAddresses.clear();
    m_extraAddresses.clear();
    m_freeAddresses.clear();
    walkPoints(selectedPanel, {make<LoopCfgFilter>(channelAddress, false)},
               [&](const ChannelAddress &, const PointAddressKey &record) {
                   m_configuredAddresses.insert(record.pointNumber);
                   const int addresses = addressesOfPoint(record);
                   // A device of 3 addresses at point 10 adds 11 and 12. The count is already
                   // capped at address 255, so the cast cannot wrap.
                   for (int extra = 1; extra < addresses; ++extra)
                       m_extraAddresses.insert(quint8(record.pointNumber + extra));
               });
    // An address with a record of its own counts as configured, even if a neighbour's range
    // reaches over it.
    m_extraAddresses.subtract(m_configuredAddresses);
    QSet<quint8> deleted;
    QSet<quint8> changed;
    CachedModifiedPoints::deletedPoints(selectedPanel, channelAddress, deleted, false);
    CachedModifiedPoints::presentPoints(selectedPanel, channelAddress, changed, false);
    // Deleted points go out before changed ones come in, so an address in both sets ends up
    // configured.
    m_configuredAddresses.subtract(deleted);
    m_extraAddresses.subtract(deleted);
    m_configuredAddresses.unite(changed);
    const model::AddressRange range = model::instance()->loopAddressRange(selectedPanel, channelAddress);
    // The counter is an int because a quint8 would wrap to 0 after 255 and never leave a range
    // that ends there.
    for (int address = range.first; address <= range.second; ++address) {
        const auto at = quint8(address);
        if (!m_configuredAddresses.contains(at) && !m_extraAddresses.contains(at))
            m_freeAddresses.insert(at);
    }
}

// Recomputes all the sets, whichever one is listed, so the free set is also up to date for a later
// addressSpan().
void FilterModel::fillPointSettingItems(AddressSet set)
{
    pointsModel.clearModel();
    computeAddressSets();
    const QSet<quint8> &addresses = set == ConfiguredSet ? m_configuredAddresses : m_freeAddresses;
    for (const quint8 address : ascending(addresses)) {
        pointsModel.appendRow(selectable(new FilteredModelPointSettingItem(
            selectedPanel, TC::eLoopChannel, TC::cLoopChannelNumber, channelAddress, address, 0, 0, 0,
            FilteredRoles::NoWalkTestSelector, FilteredRoles::NoWalkTestKind, m_showPointNumbers)));
    }
}

// Looks at the configuration only, not at cached changes. The first matching record decides, and
// an address without one gives 0.
int FilterModel::addressCountOfPoint(quint8 address)
{
    int count = 0;
    walkPoints(selectedPanel,
               {make<LoopCfgFilter>(channelAddress, false), make<PointCfgFilter>(TC::eLoopChannel, TC::cLoopChannelNumber, address)},
               [&](const ChannelAddress &, const PointAddressKey &record) {
                   if (count == 0)
                       count = addressesOfPoint(record);
               });
    return count;
}

// Tells how many addresses a device at this address could have. A free address gives the free run
// from there on: with 20, 21 and 22 free, 21 gives 2. A used one gives what its device has now,
// from the cached change or else the configuration. The free set must have been computed for the
// same panel and loop before.
int FilterModel::addressSpan(quint8 address, bool extend)
{
    const auto freeRunFrom = [this](int first) {
        int run = 0;
        // The limit is tested first, because the cast would turn 256 into 0 and the run would go
        // on from there.
        while (first + run <= LastAddress && m_freeAddresses.contains(quint8(first + run)))
            ++run;
        return run;
    };
    if (m_freeAddresses.contains(address))
        return freeRunFrom(address);
    ModifiedPointRecord cached;
    int count = 0;
    // remainingAddresses leaves out the address itself, so 2 remaining make 3.
    if (CachedModifiedPoints::findPoint(packedLoopPoint(selectedPanel, channelAddress, address), cached)
        && cached.kind == ModifiedPointRecord::Changed)
        count = cached.remainingAddresses + 1;
    else
        count = addressCountOfPoint(address);
    // A device of 2 addresses at 10 with 11 as its second and 12 and 13 free gives 4.
    if (extend)
        count += freeRunFrom(address + count);
    return count;
}

// For a cached change the role decides: a single or further address counts 1, a first address
// counts itself and the remaining ones, and another role leaves addressCount as it was. Otherwise
// the configuration decides. An address without a record gets 0, which fillPointsForSelection()
// takes as no restriction.
void FilterModel::updateAddressCount()
{
    ModifiedPointRecord cached;
    if (CachedModifiedPoints::findPoint(packedLoopPoint(selectedPanel, channelAddress, pointAddress), cached)
        && cached.kind == ModifiedPointRecord::Changed) {
        if (cached.role == ModifiedPointRecord::SingleAddress || cached.role == ModifiedPointRecord::FurtherAddress)
            addressCount = 1;
        else if (cached.role == ModifiedPointRecord::FirstAddress)
            addressCount = quint16(cached.remainingAddresses + 1);
        return;
    }
    addressCount = quint16(addressCountOfPoint(pointAddress));
}

// Lists each device type that fits at pointAddress once, in order of description. How many
// addresses a type needs comes from the run of entries in the device-use table, and the room for
// it from addressSpan(), so the free addresses must be current.
void FilterModel::fillDevices()
{
    m_deviceTypesForPoint.clearModel();
    const int span = addressSpan(pointAddress, extendOverFreeAddresses);
    const QVector<DeviceUse> table = deviceUseTable();
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    const model *panels = model::instance();
    QSet<quint8> taken;
    QMap<QString, quint8> byDescription;
    for (int i = 0; i < table.size(); ++i) {
        const DeviceUse &use = table.at(i);
        int needed = 1;
        if (use.kind == FirstAddressUse) {
            // Counts the further entries right behind the first one; two of them make needed 3.
            for (int next = i + 1; next < table.size() && table.at(next).kind == FurtherAddressUse; ++next)
                ++needed;
        } else if (use.kind != SingleAddressUse) {
            continue;
        }
        // A use too long for the span does not mark its type as taken, so a shorter use of the
        // same type further on can still list it.
        if (taken.contains(use.deviceType) || needed > span)
            continue;
        taken.insert(use.deviceType);
        byDescription.insert(panels->deviceDescription(use.deviceType, language), use.deviceType);
    }
    // The map is keyed by description, which gives the rows their order; qAsConst keeps the loop
    // from detaching it.
    for (const quint8 type : qAsConst(byDescription))
        m_deviceTypesForPoint.appendRow(selectable(new FilteredModelDeviceItem(type)));
}

// Lists the uses of deviceType that fit at pointAddress, a use of several addresses as one row
// with its count. The length of such a use is known only at the end of its run, so its first entry
// waits in pending until closeRun() writes or drops it.
void FilterModel::fillDeviceUses()
{
    m_deviceUses.clearModel();
    const int span = addressSpan(pointAddress, extendOverFreeAddresses);
    struct Pending
    {
        quint16 use = 0;
        QString text;
        int count = 0;
    };
    Pending pending;
    const auto closeRun = [&] {
        // A count of 0 means that no run is open, so closeRun() may be called at any entry.
        if (pending.count > 0 && span >= pending.count)
            m_deviceUses.appendRow(selectable(new FilteredDeviceUseItem(pending.use, pending.text, pending.count)));
        pending = Pending();
    };
    for (const DeviceUse &use : deviceUseTable()) {
        // Comes before the type test, because an entry of another device type ends the run too.
        if (use.kind != FurtherAddressUse)
            closeRun();
        if (use.deviceType != deviceType)
            continue;
        if (use.kind == SingleAddressUse)
            m_deviceUses.appendRow(selectable(new FilteredDeviceUseItem(use.use, use.text, 1)));
        else if (use.kind == FirstAddressUse)
            pending = {use.use, use.text, 1};
        else if (use.kind == FurtherAddressUse && pending.count > 0)
            ++pending.count;
    }
    // A run at the end of the table has no later entry to close it.
    closeRun();
}

// Each point counts with the logical number it will have once the cached
// changes are sent: none when deleted, the cached one when changed.
void FilterModel::addUsedLogicalNumbers(quint8 loop, QHash<quint8, int> &used)
{
    walkPoints(
        selectedPanel, {make<LoopCfgFilter>(loop, false), make<ZoneCfgFilter>(zoneList)},
        [&](const ChannelAddress &, const PointAddressKey &record) {
            quint8 number = record.logicalPointNumber;
            ModifiedPointRecord cached;
            if (CachedModifiedPoints::findPoint(packedLoopPoint(selectedPanel, loop, record.pointNumber), cached)) {
                if (cached.kind == ModifiedPointRecord::Deleted)
                    return;
                if (cached.kind == ModifiedPointRecord::Changed)
                    number = cached.logicalPointNumber;
            }
            ++used[number];
        });
}

// Offers the logical numbers at which addressCount consecutive numbers are unused, so
// updateAddressCount() belongs before it. Used numbers are gathered from the points in zoneList on
// this loop and its partner. Rows of m_logicalNumbers and entries of m_offeredLogicalNumbers match
// by index, and both stay empty while logical addressing is off.
void FilterModel::fillPointsForSelection()
{
    m_logicalNumbers.clearModel();
    m_offeredLogicalNumbers.clear();
    if (!TeskGlobalConfig::instance()->getLogicalAddr())
        return;
    QHash<quint8, int> counted;
    addUsedLogicalNumbers(channelAddress, counted);
    const quint8 partner = LoopDriverConfiguration::instance()->pairedLoop(selectedPanel, channelAddress);
    // A number in use on the paired loop is not free here either; 0 means that there is no
    // partner.
    if (partner != 0)
        addUsedLogicalNumbers(partner, counted);
    QSet<quint8> used;
    for (auto it = counted.constBegin(); it != counted.constEnd(); ++it)
        used.insert(it.key());
    if (used.isEmpty())
        CachedModifiedPoints::modifiedPoints(selectedPanel, channelAddress, used, false);
    const int span = addressCount;
    for (int number = 1; number <= LastLogicalNumber; ++number) {
        // A span of 0 offers every number. The point's present number stays on offer too, although
        // the point itself makes it count as used.
        bool offered = span == 0 || number == logicalPointNumber;
        // The whole span has to fit: with 3 addresses, 248 is the last start tested, as it takes
        // 248 to 250.
        if (!offered && number + span - 1 <= LastLogicalNumber) {
            offered = true;
            for (int taken = number; taken < number + span && offered; ++taken)
                offered = !used.contains(quint8(taken));
        }
        if (!offered)
            continue;
        // Padded to three digits, so 7 shows as 007 and the texts sort like the numbers.
        m_logicalNumbers.appendRow(
            selectable(new QStandardItem(QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')))));
        m_offeredLogicalNumbers.append(quint8(number));
    }
}

// Pairs the point's addresses with entries of the offered list, starting at logicalPointNumber.
// With address 10, a count of 2, number 5 and 6 next in the list, 10 maps to 5 and 11 to 6.
// fillPointsForSelection() must have run for the present selection; a number that is not on offer
// gives an empty map.
QMap<quint8, quint8> FilterModel::logicalNumberMap() const
{
    QMap<quint8, quint8> map;
    const int first = m_offeredLogicalNumbers.indexOf(logicalPointNumber);
    if (first < 0)
        return map;
    // Stops early at the end of the list or past address 255, so the map can hold fewer entries
    // than addressCount.
    for (int i = 0; i < addressCount && first + i < m_offeredLogicalNumbers.size() && pointAddress + i <= LastAddress;
         ++i)
        map.insert(quint8(pointAddress + i), m_offeredLogicalNumbers.at(first + i));
    return map;
}

QSet<quint8> FilterModel::logicalNumberSet() const
{
    const QList<quint8> numbers = logicalNumberMap().values();
    return QSet<quint8>(numbers.cbegin(), numbers.cend());
}

// Loads the point's settings into the selection fields, from the cached change if there is one and
// otherwise from the configuration. A cached record of another kind, such as a deletion, returns
// with the fields untouched.
void FilterModel::loadSelectedPointSettings()
{
    const auto kind = quint8(channelKind);
    const auto number = quint8(channelNumber);
    model *panels = model::instance();
    ModifiedPointRecord cached;
    if (CachedModifiedPoints::findPoint(packedLoopPoint(selectedPanel, channelAddress, pointAddress), cached)) {
        if (cached.kind != ModifiedPointRecord::Changed)
            return;
        deviceUse = cached.deviceUse;
        // ConfiguredDeviceUse marks a use that was not changed, so the type has to come from the
        // configured point instead of the use.
        deviceType = deviceUse == ConfiguredDeviceUse
                         ? panels->pointDeviceType(selectedPanel, kind, number, channelAddress, pointAddress)
                         : panels->deviceUseDeviceType(deviceUse);
        // Goes through setZone() so that zoneList follows and later walks filter by the point's
        // own zone.
        setZone(cached.zone);
        pointText = cached.text;
        logicalPointNumber = cached.logicalPointNumber;
        return;
    }
    deviceType = panels->pointDeviceType(selectedPanel, kind, number, channelAddress, pointAddress);
    deviceUse = ConfiguredDeviceUse;
    setZone(panels->pointZone(selectedPanel, kind, number, channelAddress, pointAddress));
    if (TeskGlobalConfig::instance()->getLogicalAddr())
        logicalPointNumber = panels->logicalPointNumber(selectedPanel, kind, number, channelAddress, pointAddress);
    pointText = panels->pointName(selectedPanel, kind, number, channelAddress, pointAddress,
                                  TeskGlobalConfig::instance()->getCurrentLang());
}

// Gathers the selection fields into one record and changes nothing itself. The number map is
// worked out at this moment, so the offered numbers must belong to the same point.
PointSettingsRecord FilterModel::stagedSettings() const
{
    PointSettingsRecord settings;
    settings.panel = selectedPanel;
    settings.loop = channelAddress;
    settings.point = pointAddress;
    settings.zone = selectedZone;
    settings.deviceUse = deviceUse;
    // At least 1, because addressCount is 0 for an address without a configured point.
    settings.numberOfAddresses = qMax(1, int(addressCount));
    settings.logicalPointNumber = logicalPointNumber;
    settings.text = pointText;
    settings.logicalPointMap = logicalNumberMap();
    return settings;
}

// A record of whatever kind counts, deletions included, so the caller has to look at its kind.
bool FilterModel::cachedChangeOfPoint(ModifiedPointRecord &record) const
{
    return CachedModifiedPoints::findPoint(packedLoopPoint(selectedPanel, channelAddress, pointAddress), record);
}
