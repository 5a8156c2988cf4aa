#pragma once

#include "widgets/BasePopup.h"

#include <QtTest>

// A popup's key tapped where a finger would, well inside it: the popup
// frames name their keys "leftButton" and "rightButton". A hidden or
// disabled key takes no tap.
inline void pressPopupKey(BasePopup *popup, const char *key)
{
    QVERIFY2(popup, "no popup on top");
    auto *button = popup->findChild<QWidget *>(QLatin1String(key));
    QVERIFY2(button && button->isVisibleTo(popup), key);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
}

inline void pressLeftKey(BasePopup *popup)
{
    pressPopupKey(popup, "leftButton");
}

inline void pressRightKey(BasePopup *popup)
{
    pressPopupKey(popup, "rightButton");
}
