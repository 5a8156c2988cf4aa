#pragma once

#include <QRect>

// A rectangle given by its top-left and bottom-right pixels, both inside it,
// as the card layouts measure their fields.
inline QRect cornerRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
