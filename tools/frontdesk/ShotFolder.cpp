/*
 * Saves PNG pictures in one folder and keeps the screen part of the last one saved, against which
 * a later picture is compared to tell whether the screen has changed.
 */
#include "ShotFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The window's top-left part: the 640 x 480 screen (below a menu bar that
// may take a few lines), without the LEDs, which flash.
const QRect screenPart(0, 0, 640, 500);

} // namespace

ShotFolder::ShotFolder(const QString &path)
    : m_path(QDir(path).absolutePath())
{
}

bool ShotFolder::isValidName(const QString &name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.-]{0,63}$"));
    return valid.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

QString ShotFolder::write(const QByteArray &png, const QString &name)
{
    // Named and failed pictures count too: after one named picture the next unnamed one is
    // shot-002.
    ++m_written;
    const QString base = name.isEmpty() ? QStringLiteral("shot-%1").arg(m_written, 3, 10, QLatin1Char('0')) : name;
    const QString file = QDir(m_path).filePath(base + QStringLiteral(".png"));
    if (!QDir().mkpath(m_path)) {
        m_error = QStringLiteral("the folder %1 for the pictures cannot be made").arg(m_path);
        return {};
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit()) {
        m_error = QStringLiteral("the picture %1 cannot be written: %2").arg(file, out.errorString());
        return {};
    }
    // Reached only once the file is committed, so after a failed write the comparison still runs
    // against the last picture saved.
    m_lastScreen = QImage::fromData(png, "PNG").copy(screenPart);
    return file;
}

bool ShotFolder::screenChanged(const QByteArray &png) const
{
    // Until a first picture is written the remembered image is null, so a readable picture counts
    // as changed.
    return QImage::fromData(png, "PNG").copy(screenPart) != m_lastScreen;
}
