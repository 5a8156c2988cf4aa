/*
 * Supplies an empty source of modified points as the fallback while none is installed; a derived
 * cache overrides the base bodies.
 */
#include "link/ModifiedPointsUpload.h"

#include "core/InstalledHook.h"

namespace {

// Shared by every caller without a cache; it has no data members.
ModifiedPointsUpload nothingCached;

} // namespace

ModifiedPointsUpload *ModifiedPointsUpload::installed()
{
    return InstalledHook<ModifiedPointsUpload>::installedOr(&nothingCached);
}

void ModifiedPointsUpload::install(ModifiedPointsUpload *upload)
{
    InstalledHook<ModifiedPointsUpload>::install(upload);
}

ModifiedPointsUpload::~ModifiedPointsUpload() = default;

bool ModifiedPointsUpload::hasPointsToUpload() const
{
    return false;
}

QList<quint8> ModifiedPointsUpload::panelsToUpload() const
{
    return {};
}

void ModifiedPointsUpload::refreshUploadSnapshot(QList<ModifiedPointEntry> &snapshot) const
{
    // Emptied so that entries from an earlier source do not linger in the caller's list.
    snapshot.clear();
}

bool ModifiedPointsUpload::takeNextUploadEntry(QList<ModifiedPointEntry> &, quint8 &, quint8 &, quint8 &,
                                               QVector<ModifiedPointSetting> &) const
{
    // Snapshot and output arguments stay as the caller passed them.
    return false;
}

void ModifiedPointsUpload::uploadFinished()
{
}
