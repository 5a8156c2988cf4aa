#pragma once

#include "WaitUntil.h"
#include "listscreens/FilterSelector.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QSignalSpy>
#include <QtTest>

// The row of a selector's list holding the value in the role (the first
// row for a role below 0), tapped where a finger would; the list's
// scroller passes the tap on a moment later.
inline void tapRowOf(FilterSelector *selector, int role, int value)
{
    QListView *view = qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
    QVERIFY(waitUntil([view] { return view->isVisible() && view->model()->rowCount() > 0; }));
    QModelIndex index = view->model()->index(0, 0);
    for (int row = 0; role >= 0 && row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 0).data(role).toInt() == value)
            index = view->model()->index(row, 0);
    }
    view->scrollTo(index);
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}
