#pragma once

#include <QPixmap>
#include <QString>

// Frame images shared through the process-wide pixmap cache under short
// keys. The cache, which also keeps every image read by file name, is
// sized on first use to hold the whole artwork, so views leave it filled
// when they go and the next screen draws without reading files.
class CachedPixmap final
{
public:
    // The image under the key, read from "../resources/Frames/" and cached
    // when the key is missing.
    static QPixmap frame(const QString &key, const QString &fileName);
    // Makes the cache hold the whole artwork (once; a larger limit is kept).
    // Whoever reads images ahead, for the cache to keep, calls it first.
    static void sizeCacheForArtwork();
};
