#pragma once

#include "WaitUntil.h"
#include "session/PageStack.h"

#include <QString>

// The pages of the page stack as an end-to-end test watches them.
namespace ShownPages {

// Bottom first, for a failure's message.
inline QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

inline bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

// The page of that object name shown on the stack, or null.
template <typename T> T *shown(const char *name)
{
    for (T *page : PageStack::instance()->findChildren<T *>(QLatin1String(name))) {
        if (!page->isHidden() && page->parent() == PageStack::instance())
            return page;
    }
    return nullptr;
}

} // namespace ShownPages
