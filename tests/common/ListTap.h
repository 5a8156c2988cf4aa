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

inline void pressIndex(QAbstractItemView *view, const QModelIndex &index)
{
    QVERIFY2(index.isValid(), "no such row");
    QCoreApplication::sendPostedEvents();
    view->doItemsLayout();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

inline void pressRow(QListView *list, int row)
{
    QCoreApplication::sendPostedEvents();
    const QModelIndex index = list->model()->index(row, 0);
    QVERIFY2(index.isValid(), qPrintable(QStringLiteral("no row %1").arg(row)));
    pressIndex(list, index);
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
