#include "widgets/CachedPixmap.h"

#include <QPixmapCache>

namespace {

// Every image of the artwork, decoded, takes about 24 MB, so with this much
// each is read from disk once per process however many screens open and
// close, while a site's large pictures (zone maps) cannot grow the cache
// without bound: the least recently drawn go first.
constexpr int ArtworkCacheKiB = 32 * 1024;

} // namespace

void CachedPixmap::sizeCacheForArtwork()
{
    static const bool sized = [] {
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), ArtworkCacheKiB));
        return true;
    }();
    Q_UNUSED(sized)
}

QPixmap CachedPixmap::frame(const QString &key, const QString &fileName)
{
    sizeCacheForArtwork();
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        // A file missing now is looked for again next time.
        if (image.load(QStringLiteral("../resources/Frames/") + fileName))
            QPixmapCache::insert(key, image);
    }
    return image;
}
