#pragma once

#include "widgets/PaletteRepository.h"

#include <QPalette>
#include <QWidget>

// A popup's backdrop over a part of the parent: filled with the popup's
// darkening grey, which lets what lies below show through.
inline QWidget *popupBackdrop(QWidget *parent, const QRect &place)
{
    auto *backdrop = new QWidget(parent);
    backdrop->setGeometry(place);
    QPalette dim = backdrop->palette();
    dim.setColor(QPalette::Window, PaletteRepository::shadowGrey());
    backdrop->setPalette(dim);
    backdrop->setAutoFillBackground(true);
    return backdrop;
}
