#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The engine's tree of its own for a test that changes files: a data
// folder to work in, a stick folder "USB" beside it, and the build's artwork
// linked in piece by piece, with the parts a factory default removes (the
// quiescent image and the zone maps) left out, so the build's are never
// touched. Restores the working directory when it goes.
class EngineTree final
{
public:
    EngineTree();
    ~EngineTree();
    EngineTree(const EngineTree &) = delete;
    EngineTree &operator=(const EngineTree &) = delete;

    bool isValid() const;
    // A path below the tree's root ("USB/$site", "resources/zonemaps").
    QString path(const QString &relative) const;
    QString stick(const QString &relative) const { return path(QStringLiteral("USB/") + relative); }

    // Writes the file, making its folders.
    static bool writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"));
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_root;
    QString m_previous;
};
