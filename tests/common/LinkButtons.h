#pragma once

#include "session/PageStack.h"
#include "widgets/AUK_90002.h"

#include <QtTest>

// The home screen's custom link button of that id, shown on the page stack
// (which need not be on the screen), or null.
inline AUK_90002 *shownLinkButton(int link)
{
    for (AUK_90002 *button : PageStack::instance()->findChildren<AUK_90002 *>()) {
        if (button->property("value").toString() == QString::number(link) && button->isVisibleTo(PageStack::instance()))
            return button;
    }
    return nullptr;
}

// A tap on the custom link button of that id.
inline void pressLink(int link)
{
    AUK_90002 *button = shownLinkButton(link);
    QVERIFY2(button, "no such link button");
    QTest::mouseClick(button, Qt::LeftButton);
}
