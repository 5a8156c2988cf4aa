#pragma once

#include "core/ModifiedPointEntry.h"

#include <QList>

// Where the manual point update finds the points to send: the cache of
// modified points, kept above the link, installs itself while it lives.
// Without one there is nothing to send.
class ModifiedPointsUpload
{
public:
    // Never null: the empty source when no cache is installed.
    static ModifiedPointsUpload *installed();
    // The source is not owned; null restores the empty one.
    static void install(ModifiedPointsUpload *upload);

    virtual ~ModifiedPointsUpload();

    virtual bool hasPointsToUpload() const;
    virtual QList<quint8> panelsToUpload() const;
    virtual void refreshUploadSnapshot(QList<ModifiedPointEntry> &snapshot) const;
    // Takes the panel's first entry out of the snapshot; true while the
    // snapshot still holds entries of that panel.
    virtual bool takeNextUploadEntry(QList<ModifiedPointEntry> &snapshot, quint8 &panel, quint8 &loop, quint8 &point,
                                     QVector<ModifiedPointSetting> &settings) const;
    // Every panel was sent: the cached changes are now the controller's.
    virtual void uploadFinished();
};
