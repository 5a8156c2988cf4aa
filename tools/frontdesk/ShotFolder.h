#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The folder the window's pictures are written to, each a PNG of its own.
class ShotFolder final
{
public:
    explicit ShotFolder(const QString &path);

    QString path() const { return m_path; }
    // Writes the picture as "<name>.png", or as the next "shot-<n>.png"
    // without a name; the file's path, or empty when it could not be
    // written (error() says why, in a sentence).
    QString write(const QByteArray &png, const QString &name = {});
    // Whether the screen in the picture differs from the one last written.
    bool screenChanged(const QByteArray &png) const;
    QString error() const { return m_error; }

    // A name becomes a file of the folder, never a path out of it.
    static bool isValidName(const QString &name);

private:
    QString m_path;
    int m_written = 0;
    QImage m_lastScreen;
    QString m_error;
};
