#pragma once

#include "PageUnderPopups.h"
#include "WidgetShot.h"
#include "session/PageStack.h"
#include "widgets/BasePopup.h"

#include <QtTest>

#include <functional>
#include <memory>

// The popup the factory makes, in English over a fresh page, saved for
// review under the test row's name: no text is a key or cut off, and the
// popup's frame covers the middle of the page.
inline void reviewPopupShot(std::unique_ptr<PageUnderPopups> &page, QWidget *window,
                            const std::function<BasePopup *()> &factory)
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // The page beneath writes its date in the language it is built in.
    page.reset();
    page = std::make_unique<PageUnderPopups>(window);
    QVERIFY(page->isPushed());
    PageStack::instance()->push(factory());
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    const QImage image = WidgetShot::grab(PageStack::instance());
    WidgetShot::saveForReview(image, QString::fromLatin1(QTest::currentDataTag()));
    const QRect middle(200, 150, 240, 60);
    QVERIFY(WidgetShot::fractionNear(image, middle, WidgetShot::colourAt(image, middle.topLeft())) < 0.99);
}
