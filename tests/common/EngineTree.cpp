/*
 * Builds a throwaway folder tree and makes its "data" folder the working directory, so that
 * relative paths such as "../resources" lead into the tree. Real folders are made wherever a test
 * adds or removes entries, and the artwork inside them is symbolic links, so deleting an entry
 * removes only the link.
 */
#include "EngineTree.h"

#include "ArtworkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

EngineTree::EngineTree()
    : m_previous(QDir::currentPath())
{
    const QDir root(m_root.path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("USB"));
    root.mkpath(QStringLiteral("resources/images"));
    const QDir artwork(ArtworkDir::buildResources());
    for (const QString &entry : artwork.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("images") && entry != QLatin1String("zonemaps"))
            QFile::link(artwork.filePath(entry), root.filePath(QStringLiteral("resources/") + entry));
    }
    const QDir images(artwork.filePath(QStringLiteral("images")));
    // Files alone are linked here; a subfolder of images does not appear in the tree.
    for (const QString &entry : images.entryList(QDir::Files)) {
        if (entry != QLatin1String("sleep.png"))
            QFile::link(images.filePath(entry), root.filePath(QStringLiteral("resources/images/") + entry));
    }
    QDir::setCurrent(root.filePath(QStringLiteral("data")));
}

EngineTree::~EngineTree()
{
    // Steps out before m_root deletes the folder the process is working in.
    QDir::setCurrent(m_previous);
}

bool EngineTree::isValid() const
{
    // Looks from the working directory, so it holds only while that is still "data"; a link whose
    // target is missing counts as absent.
    return m_root.isValid() && QFile::exists(QStringLiteral("../resources/icons"));
}

QString EngineTree::path(const QString &relative) const
{
    return m_root.filePath(relative);
}

bool EngineTree::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads the same as an empty one.
QByteArray EngineTree::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
