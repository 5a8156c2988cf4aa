/*
 * Routes reads, writes and sync commands to a bucket by its number, after checking that the number
 * is in range and its slot filled. The constructor fills the slots; a request for a slot left null
 * does nothing or returns an empty or false result. Single values change through setValue(), which
 * announces each real change, and receiveSyncCommand() passes its set commands on to it. save()
 * writes the buckets in slot order to one stream and returns 0 on success, otherwise an error
 * number.
 */
#include "core/BucketMaster.h"

#include "core/GlobalConstants.h"
#include "core/RegularFile.h"
#include "core/SaveFileCommit.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

bool isBadBucketId(int bucketId)
{
    // The unsigned cast covers both ends with one comparison: -1 becomes a huge number and is
    // rejected like 256.
    return unsigned(bucketId) >= unsigned(BucketMaster::BucketSlots);
}

} // namespace

BucketMaster::BucketMaster()
{
    // A queued connection can carry a BucketCmd only once the type is registered.
    qRegisterMetaType<BucketCmd>("BucketCmd");

    // Bucket 0 and the status pages 128-151 are volatile; only the
    // configuration pages 1-42 go to the persistence file.
    AddBucket(0, false);
    for (unsigned int id = 1; id <= 42; ++id)
        AddBucket(id, true);
    // Slots 43-127 and 152-255 stay null, so the lookups below must handle a valid number without
    // a bucket.
    for (unsigned int id = 128; id <= 151; ++id)
        AddBucket(id, false);
}

bool BucketMaster::AddBucket(unsigned int id, bool persistent)
{
    if (id >= unsigned(BucketSlots)) {
        qWarning() << "BucketMaster::AddBucket"
                   << " Bad BucketId " << id;
        return false;
    }
    // An existing bucket is kept, because replacing it would drop its values and the connections
    // made to it.
    if (m_buckets[id])
        return false;
    m_buckets[id] = std::make_unique<Bucket>(id, persistent);
    return true;
}

Bucket *BucketMaster::validSlot(int bucketId, const char *method) const
{
    if (isBadBucketId(bucketId)) {
        qWarning() << method << " Bad BucketId " << bucketId;
        return nullptr;
    }
    // Null here means an empty slot and is not logged; callers that want a warning for it add
    // their own.
    return m_buckets[size_t(bucketId)].get();
}

Bucket *BucketMaster::existingBucket(int bucketId, const char *method) const
{
    Bucket *bucket = validSlot(bucketId, method);
    // validSlot() has already warned about a number out of range, so only the empty slot is left
    // to report.
    if (!bucket && !isBadBucketId(bucketId))
        qWarning() << method << " Null Bucket - BucketId " << bucketId;
    return bucket;
}

QString BucketMaster::getValue(int bucketId, const QString &key) const
{
    const Bucket *bucket = validSlot(bucketId, "BucketMaster::getValue");
    if (!bucket && !isBadBucketId(bucketId)) {
        qWarning() << "BucketMaster::getValue"
                   << " Null Bucket - BucketId " << bucketId << " for " << key;
    }
    return bucket ? bucket->get(key) : QLatin1String("");
}

bool BucketMaster::setValue(int bucketId, const QString &key, const QString &value)
{
    Bucket *bucket = existingBucket(bucketId, "BucketMaster::setValue");
    if (!bucket)
        return false;
    // Writing the value already stored succeeds without a signal, so repeated sync data does not
    // wake the receivers. A missing key reads as empty, so setting it to an empty text stores
    // nothing.
    if (bucket->get(key) == value)
        return true;
    bucket->set(key, value);
    emit updateOfBucketValue(uint(bucketId), key, value);
    return true;
}

bool BucketMaster::checkBucketAndFilterSearchString(int bucketId, QString &searchString) const
{
    if (!existingBucket(bucketId, "BucketMaster::checkBucketAndFilterSearchString"))
        return false;
    // "7|*|fastLgc" becomes "7\|[^|]+\|fastLgc": the separator turns literal and the star matches
    // a single field. Other regular-expression characters keep their meaning.
    searchString.replace(QLatin1String("|"), QLatin1String("\\|"));
    searchString.replace(QLatin1String("*"), QLatin1String("[^|]+"));
    return true;
}

QStringList BucketMaster::GetBucketKeyList(int bucketId, const QString &searchString) const
{
    if (searchString.isEmpty()) {
        qWarning() << "BucketMaster::GetBucketKeyList"
                   << " Empty searchstring";
        return {};
    }
    const Bucket *bucket = existingBucket(bucketId, "BucketMaster::GetBucketKeyList");
    if (!bucket)
        return {};
    // The filter rewrites its argument in place, so it works on a copy.
    QString pattern = searchString;
    checkBucketAndFilterSearchString(bucketId, pattern);
    return bucket->keysMatching(pattern);
}

QStringList BucketMaster::GetBucketKeyListWithPrefix(int bucketId, const QString &prefix,
                                                     const QString &searchString) const
{
    QString pattern = searchString;
    // An empty search text is allowed here, unlike in GetBucketKeyList(), and selects all keys
    // with the prefix. Success also proves that the slot used below is not null.
    if (!checkBucketAndFilterSearchString(bucketId, pattern))
        return {};
    return m_buckets[size_t(bucketId)]->keysWithPrefixMatching(prefix, pattern);
}

void BucketMaster::clear(int bucketId)
{
    Bucket *bucket = validSlot(bucketId, "BucketMaster::clear");
    if (!bucket)
        return;
    bucket->clear();
    // Watchers are told at once, whereas clearAll() and the ClearBucket command empty a bucket
    // without this signal.
    emit bucket->bucketUpdated();
}

void BucketMaster::clearAll()
{
    for (const auto &bucket : m_buckets) {
        if (bucket)
            bucket->clear();
    }
}

QMapIterator<QByteArray, QByteArray> BucketMaster::bucketMap(int bucketId) const
{
    const Bucket *bucket = existingBucket(bucketId, "BucketMaster::bucketMap");
    // The iterator holds its own copy of the map, so it outlives the temporary snapshot passed to
    // it.
    return QMapIterator<QByteArray, QByteArray>(bucket ? bucket->snapshot() : Bucket::Map());
}

int BucketMaster::checkPersistenceFile() const
{
    QFile file{QLatin1String(GlobalConstants::bucketsFileName)};
    // A failed open that left no error in the file object would otherwise be returned as 0, which
    // means success.
    if (!RegularFile::open(file, QIODevice::ReadOnly, "BucketMaster::checkPersistenceFile")
        && file.error() == QFile::NoError)
        return QFile::OpenError;
    // Read before close(), which may change the file's error state.
    const int error = file.error();
    file.close();
    return error;
}

int BucketMaster::save() const
{
    // Written aside and renamed into place, so a failed or interrupted save
    // leaves the previous file whole.
    QSaveFile file{QLatin1String(GlobalConstants::bucketsFileName)};
    if (!file.open(QIODevice::WriteOnly))
        return file.error();

    QDataStream stream(&file);
    for (const auto &bucket : m_buckets) {
        // Volatile buckets return Ok without writing anything, so they leave no trace in the file.
        if (bucket && bucket->save(stream) != QDataStream::Ok) {
            file.cancelWriting();
            return 2;
        }
    }
    if (!SaveFileCommit::commit(file))
        return file.error() != QFileDevice::NoError ? int(file.error()) : int(QFileDevice::WriteError);
    return 0;
}

void BucketMaster::receiveSyncCommand(BucketCmd command)
{
    if (command.command == BucketCmd::SetValue) {
        setValue(command.pageId, command.key, command.value);
        return;
    }
    // Unknown commands are dropped before the bucket lookup, which leaves PageUpdated as the only
    // command that reaches the default case below.
    if (command.command != BucketCmd::ClearBucket && command.command != BucketCmd::RemoveKeysWithPrefix
        && command.command != BucketCmd::PageUpdated) {
        qWarning() << "BucketMaster::receiveSyncCommand"
                   << " Trying to process a bad sync command type";
        return;
    }

    Bucket *bucket = validSlot(command.pageId, "BucketMaster::receiveSyncCommand");
    if (!bucket)
        return;
    switch (command.command) {
    case BucketCmd::ClearBucket:
        bucket->clear();
        break;
    case BucketCmd::RemoveKeysWithPrefix:
        // The key field carries the prefix here; an empty one removes all keys of the bucket.
        bucket->removeKeysWithPrefix(command.key);
        break;
    default:
        emit bucket->bucketUpdated();
        break;
    }
}
