/*
 * Builds a throwaway folder tree with "data" beside "resources" and makes "data" the current
 * directory, so that ../resources leads to the site's own files. The build's artwork is linked in
 * rather than copied, except for the zone maps, which start empty and are filled by the add
 * functions. Those hand back an empty QFileInfo, or false, when a step fails.
 */
#include "ZoneMapSite.h"

#include "ArtworkDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

const QString ZoneMaps = QStringLiteral("zonemaps");

} // namespace

ZoneMapSite::ZoneMapSite()
    : m_previous(QDir::currentPath())
{
    const QDir artwork(ArtworkDir::buildResources());
    if (!m_root.isValid() || !artwork.exists())
        return;
    QDir root(m_root.path());
    if (!root.mkpath(QStringLiteral("data")) || !root.mkpath(QStringLiteral("resources/zonemaps")))
        return;
    const QDir resources(root.filePath(QStringLiteral("resources")));
    for (const QFileInfo &entry : artwork.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The zone maps folder is a real one made above; a link here would put added files into
        // the build's artwork.
        if (entry.fileName() != ZoneMaps
            && !QFile::link(entry.absoluteFilePath(), resources.filePath(entry.fileName())))
            return;
    }
    // Reached only when each step before it worked; an early return leaves the current directory
    // as it was.
    m_valid = QDir::setCurrent(root.filePath(QStringLiteral("data")));
}

ZoneMapSite::~ZoneMapSite()
{
    // Runs before the members are destroyed, so the process has left the site's folder by then.
    QDir::setCurrent(m_previous);
}

bool ZoneMapSite::isValid() const
{
    return m_valid;
}

QByteArray ZoneMapSite::pngOf(const QSize &size, qint64 bytes)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray content;
    QBuffer buffer(&content);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    // Zero bytes after the image's end bring the file up to the wanted size: a 300-byte PNG with
    // bytes = 1000 gets 700 more. A smaller figure leaves the PNG whole.
    if (bytes > content.size())
        content.append(QByteArray(int(bytes - content.size()), '\0'));
    return content;
}

QFileInfo ZoneMapSite::addImage(const QString &folder, const QString &name, const QSize &size, qint64 bytes)
{
    const QByteArray content = pngOf(size, bytes);
    return content.isEmpty() ? QFileInfo() : addFile(folder, name, content);
}

QFileInfo ZoneMapSite::addFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QDir zoneMaps(QDir(m_root.path()).filePath(QStringLiteral("resources/") + ZoneMaps));
    return write(zoneMaps.filePath(folder + QLatin1Char('/') + name), content);
}

bool ZoneMapSite::addLink(const QString &link, const QString &target)
{
    const QDir zoneMaps(QDir(m_root.path()).filePath(QStringLiteral("resources/") + ZoneMaps));
    const QString path = zoneMaps.filePath(link);
    // The target is made absolute, as a relative one would be resolved from the link's own folder.
    return QDir().mkpath(QFileInfo(path).path()) && QFile::link(zoneMaps.absoluteFilePath(target), path);
}

// The painted images stay, each linked into a folder of the site's own.
QFileInfo ZoneMapSite::addPanelImage(const QString &name, const QSize &size, qint64 bytes)
{
    const QDir resources(QDir(m_root.path()).filePath(QStringLiteral("resources")));
    const QString images = resources.filePath(QStringLiteral("images"));
    const QFileInfo folder(images);
    // Only the first call finds a link here; later calls find the real folder and just add to it.
    if (folder.isSymLink()) {
        const QDir painted(folder.symLinkTarget());
        // Removes the link, not the folder it leads to, whose path was read beforehand.
        if (!QFile::remove(images) || !resources.mkdir(QStringLiteral("images")))
            return QFileInfo();
        for (const QFileInfo &file : painted.entryInfoList(QDir::Files)) {
            if (!QFile::link(file.absoluteFilePath(), QDir(images).filePath(file.fileName())))
                return QFileInfo();
        }
    }
    const QByteArray content = pngOf(size, bytes);
    return content.isEmpty() ? QFileInfo() : write(QDir(images).filePath(name), content);
}

QFileInfo ZoneMapSite::write(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QFileInfo();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QFileInfo();
    // Writes out what is still buffered, so the returned info sees the full size.
    file.close();
    return QFileInfo(file.fileName());
}
