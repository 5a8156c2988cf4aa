/*
 * Stages changes and deletions of loop points until they are uploaded or thrown away. store()
 * keeps the latest record of an address and marks its panel, while flush() and appendSingle() add
 * entries to the upload list, where an older entry for the same address stays ahead of the newer
 * one. The static functions work on the singleton; queries read the map, and an upload takes
 * entries out of its own copy of the list. The map, the panels and the list are cleared together.
 */
#include "paneldata/CachedModifiedPoints.h"

#include "core/ChannelKind.h"
#include "core/EngineFactsChanges.h"
#include "core/PointCoreConfiguration.h"
#include "link/SyncClient.h"
#include "paneldata/DeviceTypeAddressCount.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/PointAddressing.h"

#include <QDebug>

namespace {

// The shift binds tighter than the OR, so the channel number sits from bit 4 up, above the channel
// kind. The byte is the same in every key, which leaves the map ordered by panel, loop and point.
constexpr quint8 LoopChannelByte = TC::eLoopChannel | TC::cLoopChannelNumber << 4;
// Configuration attribute bits of a point of a multi-address device.
constexpr quint8 FirstOfDevice = 0x10;
constexpr quint8 FurtherOfDevice = 0x08;
constexpr int BatchSize = 4;

quint32 addressOf(quint8 panel, quint8 loop, quint8 point)
{
    return packPointAddress(panel, LoopChannelByte, loop, point);
}

// In a map key the panel is the top byte, the loop bits 8-15 and the point the lowest byte.
// findPoint() takes another layout with the panel lowest, so its argument can't be used as a key.
quint8 panelOf(quint32 address)
{
    return quint8(address >> 24);
}

quint8 loopOf(quint32 address)
{
    return quint8(address >> 8);
}

quint8 pointOf(quint32 address)
{
    return quint8(address);
}

} // namespace

CachedModifiedPoints::CachedModifiedPoints()
{
    connect(SyncClient::instance(), &SyncClient::disconnected, this, &CachedModifiedPoints::clearCachedList);
    const EngineFactsChanges *engine = EngineFactsChanges::instance();
    connect(engine, &EngineFactsChanges::fireStarted, this, &CachedModifiedPoints::clearCachedList);
    connect(engine, &EngineFactsChanges::logOnEnded, this, &CachedModifiedPoints::clearCachedList);
    ModifiedPointsUpload::install(this);
}

CachedModifiedPoints::~CachedModifiedPoints()
{
    // Withdraws only itself, so an uploader installed in the meantime stays in place.
    if (ModifiedPointsUpload::installed() == this)
        ModifiedPointsUpload::install(nullptr);
}

void CachedModifiedPoints::clearCachedList()
{
    // The three views must go together: a panel left behind would still be offered for upload with
    // no entries to send.
    m_panels.clear();
    m_points.clear();
    m_uploadList.clear();
}

// For a deletion only the panel, loop and point of the record are read. An unknown kind is logged
// and stages nothing.
void CachedModifiedPoints::cacheModification(int kind, const PointSettingsRecord &record)
{
    switch (kind) {
    case MultiAddressChange:
        cacheMultiAddressChange(record);
        return;
    case SingleChange:
        cacheSingleChange(record);
        return;
    case Deletion:
        cacheDeletion(record.panel, record.loop, record.point);
        return;
    default:
        qWarning() << "CachedModifiedPoints::cacheModification"
                   << "unknown kind" << kind;
    }
}

void CachedModifiedPoints::store(quint8 panel, quint8 loop, quint8 point, const ModifiedPointRecord &record)
{
    // Inserting replaces an earlier record of the address, so the map holds one record per address
    // however often it is changed.
    m_points.insert(addressOf(panel, loop, point), record.isDeleted() ? record.deleted() : record);
    m_panels.insert(panel, true);
}

void CachedModifiedPoints::flush(Batch &batch)
{
    if (batch.records.isEmpty())
        return;
    // The entry names only its first point and the settings follow in order, so a batch must hold
    // consecutive addresses, lowest first.
    ModifiedPointEntry entry{batch.panel, batch.loop, batch.records.first().first, {}};
    for (const auto &record : qAsConst(batch.records))
        entry.settings << ModifiedPointSetting::fromRecord(record.second);
    m_uploadList << entry;
    // Panel and loop stay set, so the caller can go on filling the same batch for the next entry.
    batch.records.clear();
}

void CachedModifiedPoints::appendSingle(quint8 panel, quint8 loop, quint8 point, const ModifiedPointRecord &record)
{
    store(panel, loop, point, record);
    m_uploadList << ModifiedPointEntry{panel, loop, point, {ModifiedPointSetting::fromRecord(record)}};
}

void CachedModifiedPoints::announce()
{
    // Counts addresses, not upload entries: changing one point twice gives two entries but still a
    // count of 1.
    emit PointsUpdated(m_points.size());
}

// Each address of the device gets a record of its own, the device use
// rising by one per address; the upload list gets them four at a time.
void CachedModifiedPoints::cacheMultiAddressChange(const PointSettingsRecord &settings)
{
    CachedModifiedPoints *cache = instance();
    int addresses = settings.numberOfAddresses;
    // A count of 0 is taken as 1 and 300 as 255. The upper limit keeps the remaining count within
    // a quint8 and the quint8 point from reaching an address twice.
    if (addresses < 1 || addresses > MaximumAddresses) {
        qWarning() << "CachedModifiedPoints::cacheMultiAddressChange" << addresses << "addresses; taken as"
                   << qBound(1, addresses, MaximumAddresses);
        addresses = qBound(1, addresses, MaximumAddresses);
    }
    ModifiedPointRecord record;
    record.zone = settings.zone;
    record.text = settings.text;
    record.role = addresses > 1 ? ModifiedPointRecord::FirstAddress : ModifiedPointRecord::SingleAddress;
    // All records of the device carry the same head point; deleteCached() uses it to get from a
    // further address back to the first.
    record.headPoint = settings.point;
    record.kind = ModifiedPointRecord::Changed;
    Batch batch{settings.panel, settings.loop, {}};
    quint8 point = settings.point;
    quint16 use = settings.deviceUse;
    // Six addresses from point 10 give the remaining counts 5 down to 0 and two upload entries,
    // one for points 10 to 13 and one for 14 and 15.
    for (int remaining = addresses - 1; remaining >= 0; --remaining) {
        record.logicalPointNumber = settings.logicalPointMap.value(point, ModifiedPointRecord::NoLogicalPoint);
        record.deviceUse = use;
        record.remainingAddresses = quint8(remaining);
        cache->store(settings.panel, settings.loop, point, record);
        batch.records.append({point, record});
        // The role changes only after the first record is stored and batched. A single address
        // keeps its role, as the loop then runs once.
        if (record.role == ModifiedPointRecord::FirstAddress)
            record.role = ModifiedPointRecord::FurtherAddress;
        ++use;
        ++point;
        // The second condition sends the last, partly filled batch, which would otherwise be lost.
        if (batch.records.size() == BatchSize || remaining == 0)
            cache->flush(batch);
    }
    cache->announce();
}

void CachedModifiedPoints::cacheSingleChange(const PointSettingsRecord &settings)
{
    CachedModifiedPoints *cache = instance();
    ModifiedPointRecord record;
    record.zone = settings.zone;
    record.deviceUse = settings.deviceUse;
    record.logicalPointNumber = settings.logicalPointNumber;
    record.text = settings.text;
    record.role = KeyOrderedDeviceUses::instance()->deviceUseCategory(settings.deviceUse);
    // Three addresses give 2 remaining; a count of 0 gives 0 instead of wrapping round. Only the
    // point itself is staged, whatever the count.
    record.remainingAddresses = quint8(qBound(0, settings.numberOfAddresses - 1, MaximumAddresses));
    record.kind = ModifiedPointRecord::Changed;
    cache->appendSingle(settings.panel, settings.loop, settings.point, record);
    cache->announce();
}

void CachedModifiedPoints::cacheDeletion(quint8 panel, quint8 loop, quint8 point)
{
    CachedModifiedPoints *cache = instance();
    // A staged record goes before the configuration, because it may describe a device the
    // configuration doesn't hold yet.
    if (const ModifiedPointRecord *record = cache->cached(panel, loop, point))
        cache->deleteCached(panel, loop, point, *record);
    else
        cache->deleteFromConfiguration(panel, loop, point);
    cache->announce();
}

const ModifiedPointRecord *CachedModifiedPoints::cached(quint8 panel, quint8 loop, quint8 point) const
{
    const auto it = m_points.constFind(addressOf(panel, loop, point));
    // The pointer leads into m_points, so it must not be kept once the cache is cleared.
    return it == m_points.constEnd() ? nullptr : &*it;
}

// An address of a cached multi-address change takes its whole device with
// it, from the device's first address; any other record goes alone. A
// single-point change keeps a category, not a role, in its role field, so
// only records that name themselves, or a cached first address below them,
// as their device's head count as part of a device.
void CachedModifiedPoints::deleteCached(quint8 panel, quint8 loop, quint8 point, const ModifiedPointRecord &record)
{
    // Made as a separate copy before anything is stored, since record refers to the map entry that
    // store() will overwrite.
    const ModifiedPointRecord deletion = record.deleted();
    // A three-address device at point 20 has 2 remaining at its head, so 2 + 1 addresses, 20 to
    // 22, are deleted. Asking for point 22 leads to the same range through its head point.
    if (record.role == ModifiedPointRecord::FirstAddress && record.headPoint == point) {
        deleteDevice(panel, loop, point, record.remainingAddresses + 1, deletion);
        return;
    }
    if (record.role == ModifiedPointRecord::FurtherAddress && record.headPoint < point) {
        const ModifiedPointRecord *head = cached(panel, loop, record.headPoint);
        // The head may have been deleted or changed singly since. Its count then no longer
        // describes this device, and the address is deleted alone.
        if (head && head->role == ModifiedPointRecord::FirstAddress) {
            deleteDevice(panel, loop, record.headPoint, head->remainingAddresses + 1, deletion);
            return;
        }
    }
    appendSingle(panel, loop, point, deletion);
}

void CachedModifiedPoints::deleteDevice(quint8 panel, quint8 loop, quint8 head, int addresses,
                                        const ModifiedPointRecord &record)
{
    // The whole device goes into one entry, not into groups of four as a change does, and each
    // address gets the same deletion record.
    Batch batch{panel, loop, {}};
    quint8 point = head;
    for (int i = 0; i < addresses; ++i, ++point) {
        store(panel, loop, point, record);
        batch.records.append({point, record});
    }
    flush(batch);
}

// A point not cached is deleted as the configuration holds it: alone, or
// with every address of its device from the device's first.
void CachedModifiedPoints::deleteFromConfiguration(quint8 panel, quint8 loop, quint8 point)
{
    const PointCoreConfiguration *points = PointCoreConfiguration::instance();
    // Nothing is cached for these points, so zone and logical point number are read from the
    // configuration for each address separately.
    const auto deletionAt = [&](quint8 at) {
        ModifiedPointRecord record;
        record.zone = points->pointZone(panel, TC::eLoopChannel, TC::cLoopChannelNumber, loop, at);
        record.logicalPointNumber = points->logicalPointNumber(panel, TC::eLoopChannel, TC::cLoopChannelNumber, loop, at);
        record.kind = ModifiedPointRecord::Deleted;
        return record;
    };
    const auto attributesOf = [&](quint8 at, quint8 &attributes) {
        return points->pointAttributes(panel, TC::eLoopChannel, TC::cLoopChannelNumber, loop, at, attributes);
    };
    quint8 attributes = 0;
    attributesOf(point, attributes);
    // With neither bit set, the point is not part of a multi-address device.
    if (!(attributes & (FirstOfDevice | FurtherOfDevice))) {
        appendSingle(panel, loop, point, deletionAt(point));
        return;
    }
    // Back to the device's first address, over points the configuration
    // does not hold; never further than once round the loop.
    quint8 head = point;
    // Suppose point 12 and point 10 are further addresses, 11 is not held and 9 is the first. The
    // head then moves from 12 to 10, skipping 11, and on to 9, where the first-address bit ends
    // the search.
    for (int step = 0; step < 256 && (attributes & FurtherOfDevice) && !(attributes & FirstOfDevice); ++step) {
        quint8 candidate = head;
        quint8 candidateAttributes = 0;
        do {
            // A quint8 goes from 0 to 255 here, so the search passes the low end of the loop and
            // stops when it is back at the starting point.
            --candidate;
        } while (candidate != point && !attributesOf(candidate, candidateAttributes));
        if (candidate == point)
            break;
        head = candidate;
        attributes = candidateAttributes;
    }
    // The type is read at the head, which is where the run of addresses to delete begins. The
    // count is 0 when the type's attributes give no usable number.
    int addresses = deviceTypeAddressCount(points->pointDeviceType(panel, TC::eLoopChannel, TC::cLoopChannelNumber, loop, head));
    if (addresses > MaximumAddresses) {
        qWarning() << "CachedModifiedPoints::cacheDeletion" << addresses << "addresses; taken as" << MaximumAddresses;
        addresses = MaximumAddresses;
    }
    Batch batch{panel, loop, {}};
    quint8 at = head;
    for (int i = 0; i < addresses; ++i, ++at) {
        const ModifiedPointRecord record = deletionAt(at);
        store(panel, loop, at, record);
        batch.records.append({at, record});
    }
    // A count of 0 leaves the batch empty, and flush() would add nothing. The head is then listed
    // as an entry without settings, and no address is stored.
    if (batch.records.isEmpty())
        m_uploadList << ModifiedPointEntry{panel, loop, head, {}};
    else
        flush(batch);
}

bool CachedModifiedPoints::findPoint(quint32 packedPoint, ModifiedPointRecord &record)
{
    // A packed value of 0x00050302 means panel 2, loop 3, point 5.
    const ModifiedPointRecord *found =
        instance()->cached(quint8(packedPoint), quint8(packedPoint >> 8), quint8(packedPoint >> 16));
    // When nothing is found, the caller's record stays as it was.
    if (found)
        record = *found;
    return found != nullptr;
}

bool CachedModifiedPoints::isPointDeleted(quint8 panel, quint8 loop, quint8 point)
{
    const ModifiedPointRecord *found = instance()->cached(panel, loop, point);
    return found && found->kind == ModifiedPointRecord::Deleted;
}

bool CachedModifiedPoints::pendingLogicalPoint(quint8 panel, quint8 loop, quint8 point, quint8 &logicalPoint)
{
    const ModifiedPointRecord *found = instance()->cached(panel, loop, point);
    // A pending deletion counts as no pending number, and logicalPoint is then left untouched.
    if (!found || found->kind != ModifiedPointRecord::Changed)
        return false;
    logicalPoint = found->logicalPointNumber;
    return true;
}

int CachedModifiedPoints::collect(quint8 panel, quint8 loop, QSet<quint8> &points, bool useLogical,
                                  bool (*matches)(const ModifiedPointRecord &record)) const
{
    points.clear();
    int matched = 0;
    // Keys ascend, so the loop's records lie side by side: the walk starts at its point 0 and ends
    // at the first key of another loop or panel.
    for (auto it = m_points.lowerBound(addressOf(panel, loop, 0));
         it != m_points.constEnd() && panelOf(it.key()) == panel && loopOf(it.key()) == loop; ++it) {
        if (!matches(*it))
            continue;
        // Counted apart from the set, because records that share a logical number add only one
        // element to it.
        ++matched;
        points.insert(useLogical ? it->logicalPointNumber : pointOf(it.key()));
    }
    return matched;
}

int CachedModifiedPoints::deletedPoints(quint8 panel, quint8 loop, QSet<quint8> &points, bool useLogical)
{
    return instance()->collect(panel, loop, points, useLogical, [](const ModifiedPointRecord &record) {
        return record.kind == ModifiedPointRecord::Deleted;
    });
}

int CachedModifiedPoints::modifiedPoints(quint8 panel, quint8 loop, QSet<quint8> &points, bool useLogical)
{
    return instance()->collect(panel, loop, points, useLogical, [](const ModifiedPointRecord &record) {
        return record.kind == ModifiedPointRecord::Changed;
    });
}

int CachedModifiedPoints::presentPoints(quint8 panel, quint8 loop, QSet<quint8> &points, bool useLogical)
{
    return instance()->collect(panel, loop, points, useLogical, [](const ModifiedPointRecord &record) {
        // Tests for anything but a deletion, so a record of a further kind would count as present
        // though not as modified.
        return record.kind != ModifiedPointRecord::Deleted;
    });
}

QList<quint8> CachedModifiedPoints::modifiedPanels()
{
    return instance()->panelsToUpload();
}

bool CachedModifiedPoints::hasPoints()
{
    return instance()->hasPointsToUpload();
}

int CachedModifiedPoints::stagedCount()
{
    return instance()->m_points.size();
}

QList<ModifiedPointEntry> CachedModifiedPoints::uploadListSnapshot()
{
    return instance()->m_uploadList;
}

void CachedModifiedPoints::refreshUploadListSnapshot(QList<ModifiedPointEntry> &snapshot)
{
    instance()->refreshUploadSnapshot(snapshot);
}

bool CachedModifiedPoints::takeNextEntryForPanel(QList<ModifiedPointEntry> &snapshot, quint8 &panel, quint8 &loop,
                                                 quint8 &point, QVector<ModifiedPointSetting> &settings)
{
    // panel is both input and output, so the wanted panel is copied before the search.
    const quint8 wanted = panel;
    const auto ofPanel = [wanted](const ModifiedPointEntry &entry) { return entry.panel == wanted; };
    const auto found = std::find_if(snapshot.begin(), snapshot.end(), ofPanel);
    if (found == snapshot.end())
        return false;
    // Copied out before the erase, which makes the iterator invalid.
    const ModifiedPointEntry entry = *found;
    snapshot.erase(found);
    panel = entry.panel;
    loop = entry.loop;
    point = entry.point;
    settings = entry.settings;
    // With three entries for the panel, the calls return true, true and false, and the third still
    // fills the outputs. False therefore also comes with the last entry; only when none was found
    // do the outputs stay unchanged.
    return std::any_of(snapshot.cbegin(), snapshot.cend(), ofPanel);
}

bool CachedModifiedPoints::hasPointsToUpload() const
{
    return !m_points.isEmpty();
}

QList<quint8> CachedModifiedPoints::panelsToUpload() const
{
    return m_panels.keys();
}

void CachedModifiedPoints::refreshUploadSnapshot(QList<ModifiedPointEntry> &snapshot) const
{
    // A copy, so taking entries out of the snapshot leaves the staged list whole if the upload has
    // to start again.
    snapshot = m_uploadList;
}

bool CachedModifiedPoints::takeNextUploadEntry(QList<ModifiedPointEntry> &snapshot, quint8 &panel, quint8 &loop,
                                               quint8 &point, QVector<ModifiedPointSetting> &settings) const
{
    return takeNextEntryForPanel(snapshot, panel, loop, point, settings);
}

void CachedModifiedPoints::uploadFinished()
{
    // Drops the changes of all panels at once, so it belongs after the last panel, not after each
    // one.
    clearCachedList();
}
