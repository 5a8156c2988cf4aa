#pragma once

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QFrame>
#include <QLabel>
#include <QString>

// The parts the task progress popups share: their count labels, the grey
// rules between the rows and the four-digit counts.
namespace TaskCountParts {

inline QLabel *countLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(FontRepository::instance()->normal15());
    return label;
}

inline void addLine(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, PaletteRepository::midGrey());
    line->setPalette(palette);
}

// At least four digits: a larger count shows whole.
inline QString fourDigits(int value)
{
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

} // namespace TaskCountParts
