#pragma once

#include <QPixmap>
#include <QString>

inline QString panelIconPath(const char *name)
{
    return QStringLiteral("../resources/icons/") + QLatin1String(name);
}

// One of the panel's icons, read by its file name from the installed
// resources (a null pixmap when the file is missing).
inline QPixmap panelIcon(const char *name)
{
    return QPixmap(panelIconPath(name));
}
