/*
 * Lists a folder's image files by the formats Qt's image reader supports and by size, and supplies
 * the translated words and zero-filled numbers for titles.
 */
#include "screens/control/HelpImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace HelpImages {

bool isTooLarge(const QFileInfo &file)
{
    // A file of exactly 512000 bytes still passes; one byte more is too large.
    return file.size() > MaxImageBytes;
}

QStringList imageNameFilters()
{
    QStringList filters;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    return filters;
}

void appendHelpImages(const QString &folder, QList<QFileInfo> &images, QDir::SortFlags order)
{
    const QFileInfoList files = QDir(folder).entryInfoList(imageNameFilters(), QDir::Files | QDir::NoDotAndDotDot, order);
    for (const QFileInfo &file : files) {
        if (!isTooLarge(file))
            images.append(file);
    }
}

QString zoneText()
{
    return QCoreApplication::translate("AUK_30080", "_ZONE_9_CHAR");
}

QString panelText()
{
    return QCoreApplication::translate("AUK_30080", "_PANEL_9_CHAR");
}

QString padded(int number, int digits)
{
    // The width is a minimum: 7 at two digits gives "07", while 123 stays "123".
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace HelpImages
