#pragma once

#include "WaitUntil.h"
#include "session/PageStack.h"

#include <QString>

// Waits until the page of that class name is on top of the stack.
inline bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

// The page of that class name the stack shows; pages it popped may wait for
// their deletion until the test returns to the event loop.
template <typename T> T *shown(const char *name)
{
    for (T *page : PageStack::instance()->findChildren<T *>(QLatin1String(name))) {
        if (!page->isHidden() && page->parent() == PageStack::instance())
            return page;
    }
    return nullptr;
}
