#pragma once

#include "session/PageStack.h"
#include "widgets/BasePopup.h"

#include <QLabel>
#include <QStringList>

// The popup on top of the page stack; none when a page is on top.
inline BasePopup *topPopup()
{
    for (BasePopup *popup : PageStack::instance()->findChildren<BasePopup *>()) {
        if (PageStack::instance()->isTop(popup))
            return popup;
    }
    return nullptr;
}

// The texts a popup (or any widget) shows in its labels, empty ones left
// out.
inline QStringList shownTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->isVisibleTo(widget) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}
