/*
 * Holds the configured points of the table panels and serves them by point, by zone count or
 * through an iterator. A load must call addChannel() before addPoint(), which drops a record whose
 * channel is not there. Changing points emits no signal, so the loader calls
 * notifyPointCoreUpdated() itself. For a panel without a table core() gives null: writers then do
 * nothing, and readers return a neutral value.
 */
#include "core/PointCoreConfiguration.h"

#include "core/TeskGlobalConfig.h"

#include <QDebug>

#include <algorithm>

namespace {

// Points of higher channel numbers, and zone-0 points of channel kinds above
// 7, are stored but not counted in a zone.
bool isCounted(const ChannelAddress &key, const PointAddressKey &record)
{
    // With channel number 0 and kind 12, a point in zone 3 counts and one in zone 0 does not; with
    // channel number 5 neither does.
    return (record.zone != 0 || key.kind() <= 7) && key.number() <= 4;
}

} // namespace

PointCoreConfiguration::PointCoreConfiguration()
{
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
}

PointCoreConfiguration::~PointCoreConfiguration() = default;

PanelPointCore *PointCoreConfiguration::core(quint8 panel, const char *method)
{
    if (!TC::isTablePanel(panel)) {
        qWarning() << method << "ignored panel" << panel;
        return nullptr;
    }
    return &m_panels[panel];
}

const PanelPointCore *PointCoreConfiguration::core(quint8 panel) const
{
    return TC::isTablePanel(panel) ? &m_panels[panel] : nullptr;
}

void PointCoreConfiguration::clearPanel(quint8 panel)
{
    // This value is no table panel, so it must be caught before core() would refuse it.
    if (panel == TC::cAllPanels) {
        for (PanelPointCore &entry : m_panels)
            entry.clear();
        return;
    }
    if (PanelPointCore *entry = core(panel, "PointCoreConfiguration::clearPanel"))
        entry->clear();
}

void PointCoreConfiguration::reserveChannels(quint8 panel, int count)
{
    if (PanelPointCore *entry = core(panel, "PointCoreConfiguration::reserveChannels"))
        entry->reserveChannels(count);
}

bool PointCoreConfiguration::addChannel(quint8 panel, const ChannelAddress &key, int recordCount)
{
    PanelPointCore *entry = core(panel, "PointCoreConfiguration::addChannel");
    if (!entry)
        return false;
    // A channel held already keeps its records and only gains room.
    entry->channel(key, recordCount);
    return true;
}

void PointCoreConfiguration::addPoint(quint8 panel, const ChannelAddress &key, const PointAddressKey &record)
{
    PanelPointCore *entry = core(panel, "PointCoreConfiguration::addPoint");
    if (!entry)
        return;
    ChannelPoints *channel = entry->findChannel(key);
    if (!channel)
        return;
    QVector<PointAddressKey> &records = channel->records;
    // The number test spares a search for points not seen yet. Only a record equal in all its
    // fields is a repeat: point 7 sent with zone 3 and then zone 4 gives two records, one counted
    // in each zone.
    const auto equal = channel->pointNumbers.test(record.pointNumber)
                           ? std::find(records.begin(), records.end(), record)
                           : records.end();
    channel->pointNumbers.set(record.pointNumber);
    // A record the controller sends again moves to the end of the list but
    // stays one point of its zone.
    const bool repeated = equal != records.end();
    // The result was saved in repeated because erasing and appending invalidate the iterator.
    if (repeated)
        records.erase(equal);
    records.append(record);
    if (!repeated && isCounted(key, record))
        entry->countZone(record.zone);
}

// All callers share one iterator, owned here, and each call repositions it, so two walks must not
// overlap.
PointCoreIterator *PointCoreConfiguration::pointIterator(quint8 panel)
{
    if (!m_iterator)
        m_iterator = std::make_unique<PointCoreIterator>();
    m_iterator->position(core(panel));
    return m_iterator.get();
}

const PointAddressKey *PointCoreConfiguration::findPoint(quint8 panel, const ChannelAddress &channel,
                                                         quint8 point) const
{
    const PanelPointCore *entry = core(panel);
    return entry ? entry->findPoint(channel, point) : nullptr;
}

quint8 PointCoreConfiguration::pointZone(TC::panel_t panel, quint8 kind, quint8 number, quint8 address,
                                         quint8 point) const
{
    // ChannelAddress takes the address before the number, the reverse of these parameters; all are
    // quint8, so the compiler would not notice a swap.
    const PointAddressKey *record = findPoint(panel, ChannelAddress(kind, address, number), point);
    return record ? record->zone : PointAddressKey::NoZone;
}

quint8 PointCoreConfiguration::pointDeviceType(TC::panel_t panel, quint8 kind, quint8 number, quint8 address,
                                               quint8 point) const
{
    const PointAddressKey *record = findPoint(panel, ChannelAddress(kind, address, number), point);
    return record ? record->deviceType : PointAddressKey::NoDevice;
}

bool PointCoreConfiguration::pointAttributes(TC::panel_t panel, quint8 kind, quint8 number, quint8 address,
                                             quint8 point, quint8 &attributes) const
{
    const PointAddressKey *record = findPoint(panel, ChannelAddress(kind, address, number), point);
    // Written in both cases. A stored value may be 0 too, so only the result tells whether the
    // point exists.
    attributes = record ? record->attributes : 0;
    return record != nullptr;
}

quint8 PointCoreConfiguration::logicalPointNumber(TC::panel_t panel, quint8 kind, quint8 number, quint8 address,
                                                  quint8 point) const
{
    // Checked at each call, so a change of the setting takes effect without reloading the points.
    if (!TeskGlobalConfig::instance()->getLogicalAddr())
        return PointAddressKey::NoLogicalPointNumber;
    const PointAddressKey *record = findPoint(panel, ChannelAddress(kind, address, number), point);
    return record ? record->logicalPointNumber : PointAddressKey::NoLogicalPointNumber;
}

quint16 PointCoreConfiguration::channelValue(quint8 panel, quint8 zone) const
{
    const PanelPointCore *entry = core(panel);
    // The number of points that addPoint() counted in the zone, cut to 16 bits.
    return entry ? quint16(entry->zoneCount(zone)) : 0;
}

const QVector<ChannelPoints> &PointCoreConfiguration::channels(quint8 panel) const
{
    // Static because the returned reference must outlive the call.
    static const QVector<ChannelPoints> none;
    const PanelPointCore *entry = core(panel);
    return entry ? entry->channels() : none;
}

void PointCoreConfiguration::notifyPointCoreUpdated(TC::panel_t panel)
{
    emit pointCoreUpdated(panel);
}
