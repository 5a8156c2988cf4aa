#pragma once

#include "widgets/AUK_90002.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// A menu's visible icon buttons in the grid's reading order.
inline QList<AUK_90002 *> visibleIconButtons(const QWidget *menu)
{
    QList<AUK_90002 *> buttons = menu->findChildren<AUK_90002 *>();
    buttons.erase(
        std::remove_if(buttons.begin(), buttons.end(), [menu](const AUK_90002 *b) { return !b->isVisibleTo(menu); }),
        buttons.end());
    std::sort(buttons.begin(), buttons.end(), [](const AUK_90002 *a, const AUK_90002 *b) {
        return qMakePair(a->y(), a->x()) < qMakePair(b->y(), b->x());
    });
    return buttons;
}

// A menu's icon grid as text: "name" for each visible icon button, in the
// grid's reading order, with "(off)" after a disabled one, "," between the
// buttons of a row and "|" between rows.
inline QString iconGrid(const QWidget *menu)
{
    QString text;
    int rowY = -1;
    for (const AUK_90002 *button : visibleIconButtons(menu)) {
        if (!text.isEmpty())
            text += button->y() == rowY ? QStringLiteral(",") : QStringLiteral("|");
        rowY = button->y();
        text += button->objectName() + (button->isEnabled() ? QString() : QStringLiteral("(off)"));
    }
    return text;
}

// A menu's visible icon buttons with their grid places, in reading order:
// "name@x,y" separated by spaces.
inline QString iconPlaces(const QWidget *menu)
{
    QStringList places;
    for (const AUK_90002 *button : visibleIconButtons(menu))
        places << QStringLiteral("%1@%2,%3").arg(button->objectName()).arg(button->x()).arg(button->y());
    return places.join(QLatin1Char(' '));
}
