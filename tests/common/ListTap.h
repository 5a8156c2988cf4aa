#pragma once

#include "FakeClock.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

// A finger on a row of a touch list, as the user taps it: laid out as the
// drawn screen has it, the row brought into view and pressed on the list's
// viewport. The list's scroller passes the tap on to the view as a click a
// moment later, on the fake clock that drives it.
namespace ListTap {

constexpr int ClickDelayMs = 100;

// The row is named once what the event loop holds for the view (a model
// filled anew, or one put in the place of the last) has been taken: a row
// named before could be gone by then, and its model with it.
template <typename Name> void pressNamed(QAbstractItemView *view, Name name)
{
    QCoreApplication::sendPostedEvents();
    const QModelIndex index = name();
    QVERIFY2(index.isValid() && index.model() == view->model(), "no such row");
    view->doItemsLayout();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

inline void pressIndex(QAbstractItemView *view, const QModelIndex &index)
{
    // Kept across the wait: a row taken away or a model gone leaves it
    // invalid, never dangling.
    const QPersistentModelIndex kept(index);
    pressNamed(view, [&kept] { return QModelIndex(kept); });
}

inline void pressRow(QListView *list, int row)
{
    pressNamed(list, [list, row] {
        const QAbstractItemModel *rows = list->model();
        return rows ? rows->index(row, 0) : QModelIndex();
    });
}

inline void tapRow(FakeClock &clock, QListView *list, int row)
{
    pressRow(list, row);
    clock.advance(ClickDelayMs);
}

// The same for an entry of a tree or any other item view.
inline void tapIndex(FakeClock &clock, QAbstractItemView *view, const QModelIndex &index)
{
    pressIndex(view, index);
    clock.advance(ClickDelayMs);
}

// The same tap in an end-to-end test, where the engine's own timers run:
// it waits until the scroller has passed the tap on to that row.
inline void tapRowOfRunningEngine(QListView *list, int row)
{
    QSignalSpy clicked(list, &QAbstractItemView::clicked);
    pressRow(list, row);
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
    QCOMPARE(clicked.constFirst().constFirst().toModelIndex().row(), row);
}

} // namespace ListTap
