#pragma once

#include "PageUnderPopups.h"
#include "WidgetShot.h"
#include "session/PageStack.h"
#include "widgets/BasePopup.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

// What the popup tests read and do: a line's text, the keys shown with
// their texts, a popup pushed as its raiser pushes it, and its picture.
inline QString labelText(const QWidget *popup, const char *name)
{
    auto *found = popup->findChild<QLabel *>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The texts of the keys shown, left first.
inline QString keys(const BasePopup *popup)
{
    QStringList shown;
    if (popup->leftButtonVisible())
        shown << popup->leftButtonText();
    if (popup->rightButtonVisible())
        shown << popup->rightButtonText();
    return shown.join(QLatin1Char(' '));
}

template <typename Popup> QPointer<Popup> pushed(Popup *popup)
{
    PageStack::instance()->push(popup);
    return popup;
}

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
    const QImage image = WidgetShot::grab(PageStack::instance());
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    const QRect middle(200, 150, 240, 60);
    QVERIFY(WidgetShot::fractionNear(image, middle, WidgetShot::colourAt(image, middle.topLeft())) < 0.99);
}
