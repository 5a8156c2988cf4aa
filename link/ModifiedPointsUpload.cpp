#include "link/ModifiedPointsUpload.h"

namespace {

ModifiedPointsUpload nothingCached;
ModifiedPointsUpload *current = &nothingCached;

} // namespace

ModifiedPointsUpload *ModifiedPointsUpload::installed()
{
    return current;
}

void ModifiedPointsUpload::install(ModifiedPointsUpload *upload)
{
    current = upload ? upload : &nothingCached;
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
    snapshot.clear();
}

bool ModifiedPointsUpload::takeNextUploadEntry(QList<ModifiedPointEntry> &, quint8 &, quint8 &, quint8 &,
                                               QVector<ModifiedPointSetting> &) const
{
    return false;
}

void ModifiedPointsUpload::uploadFinished()
{
}
