#pragma once

#include "FakeClock.h"

#include <QCoreApplication>
#include <QListView>
#include <QtTest>

// A finger on a row of a touch list, as the user taps it: laid out as the
// drawn screen has it, the row brought into view and pressed on the list's
// viewport. The list's scroller passes the tap on to the view as a click a
// moment later, on the fake clock that drives it.
namespace ListTap {

constexpr int ClickDelayMs = 100;

inline void tapRow(FakeClock &clock, QListView *list, int row)
{
    QCoreApplication::sendPostedEvents();
    list->doItemsLayout();
    const QModelIndex index = list->model()->index(row, 0);
    QVERIFY2(index.isValid(), qPrintable(QStringLiteral("no row %1").arg(row)));
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    clock.advance(ClickDelayMs);
}

} // namespace ListTap
