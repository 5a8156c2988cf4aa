#pragma once

#include "NamedChild.h"
#include "WaitUntil.h"
#include "session/PageStack.h"

#include <QListView>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

// The pages of the page stack as an end-to-end test watches them, and a
// finger on a list.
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

// The page of that class on top of the stack, or null.
template <typename T> T *topPage()
{
    for (T *page : PageStack::instance()->findChildren<T *>()) {
        if (PageStack::instance()->isTop(page))
            return page;
    }
    return nullptr;
}

// A key of the page's lozenge bar, pressed as a finger does.
inline void pressKey(const QWidget *page, const char *key)
{
    QWidget *pressed = namedChild(namedChild(page, "lozengeBar"), key);
    QVERIFY(pressed);
    QTest::mouseClick(pressed, Qt::LeftButton, {}, QPoint(10, 10));
}

// A row tapped where a finger would; the list's scroller passes the tap on
// as a click a moment later, which this waits for.
inline void tapListRow(QListView *view, int row)
{
    view->doItemsLayout();
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY2(index.isValid(), qPrintable(QStringLiteral("no row %1").arg(row)));
    view->scrollTo(index);
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}

} // namespace ShownPages
