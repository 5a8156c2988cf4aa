#pragma once

#include "FakeClock.h"
#include "ListTap.h"
#include "NamedChild.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"

#include <QCoreApplication>
#include <QListView>
#include <QtTest>

// What the screen tests share: a screen opened on the page stack, a finger
// on a list row or a soft key, and the page on top.
namespace ScreenTaps {

using ListTap::ClickDelayMs;
using ListTap::tapRow;

// The screen, pushed on a 640 x 480 page stack, once its first selector's
// 1 ms start has passed.
template <typename Screen, typename... Args> Screen *openScreen(FakeClock &clock, Args... args)
{
    auto *screen = new Screen(args..., nullptr);
    PageStack::instance()->resize(640, 480);
    PageStack::instance()->push(screen);
    clock.advance(1);
    return screen;
}

inline AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// A soft key of the screen's bar, as a finger presses it; a hidden or
// disabled key takes no press.
inline void pressKey(const QWidget *screen, const char *key)
{
    QWidget *button = namedChild(barOf(screen), key);
    QVERIFY2(button->isVisible(), key);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The counter of a list screen's viewer, and a tap on its button, which
// shows its list.
template <typename Screen> QString counterOf(Screen *screen, int list)
{
    return screen->viewer(list)->button()->buttonValue();
}

template <typename Screen> void showListOf(Screen *screen, int list)
{
    QTest::mouseClick(screen->viewer(list)->button(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

inline QString topPageName()
{
    const QStringList names = PageStack::instance()->pageNames();
    return names.isEmpty() ? QString() : names.last();
}

} // namespace ScreenTaps
