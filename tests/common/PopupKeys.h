#pragma once

#include "FakeClock.h"
#include "widgets/BaseButton.h"
#include "widgets/BasePopup.h"

#include <QtTest>

// A key of a popup or of a screen's key bar tapped where a finger would,
// well inside it: both name their keys "leftButton", "middleButton" and
// "rightButton". A hidden or disabled key takes no tap.
inline void pressPopupKey(const QWidget *keys, const char *key)
{
    QVERIFY2(keys, "no popup on top");
    auto *button = keys->findChild<QWidget *>(QLatin1String(key));
    QVERIFY2(button && button->isVisibleTo(keys), key);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
}

inline void pressLeftKey(const QWidget *keys)
{
    pressPopupKey(keys, "leftButton");
}

inline void pressMiddleKey(const QWidget *keys)
{
    pressPopupKey(keys, "middleButton");
}

inline void pressRightKey(const QWidget *keys)
{
    pressPopupKey(keys, "rightButton");
}

// A key held down until its long press is due on the fake clock, then let
// go; a hidden or disabled key takes no press.
inline void holdPopupKey(FakeClock &clock, const QWidget *keys, const char *key)
{
    QVERIFY2(keys, "no popup on top");
    auto *button = keys->findChild<BaseButton *>(QLatin1String(key));
    QVERIFY2(button && button->isVisibleTo(keys), key);
    QVERIFY2(button->longPressDelay() > 0, key);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    clock.advance(button->longPressDelay());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
}
