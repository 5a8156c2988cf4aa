#pragma once

#include "widgets/AUK_90011.h"

#include <QtTest>

// A step of a card view by its back or next arrow. A shown arrow is tapped
// as a finger does; a hidden one, out of a finger's reach at either end,
// passes the step on straight away, so that the view's own guard against
// stepping past its ends is still tried.
inline void stepCards(AUK_90011 *view, bool next)
{
    QVERIFY(view);
    auto *arrow = view->findChild<QWidget *>(QLatin1String(next ? "nextButton" : "backButton"));
    QVERIFY(arrow);
    if (arrow->isVisibleTo(view))
        QTest::mouseClick(arrow, Qt::LeftButton);
    else if (next)
        emit view->nextButtonClicked();
    else
        emit view->backButtonClicked();
}
