#pragma once

#include "FakeClock.h"
#include "NamedChild.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90006.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QTableWidget>
#include <QtTest>

// What the status screen tests share: the page stack in view, the soft
// keys as a user reads them, and lists laid out as a drawn screen has them.
namespace StatusScreenRig {

// The page stack in view with a live page at its bottom; made after the
// English texts are loaded, its pages show words.
inline void showStack()
{
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    stack->push(new AUK_90001A);
}

// The stack and every page on it gone, their deletions done.
inline void dropStack()
{
    PageStack::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new stack in view, as after a change of language.
inline void showFreshStack()
{
    dropStack();
    showStack();
}

inline AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// The keys left to right, "-" for a hidden one.
inline QString keyTexts(const QWidget *screen)
{
    const AUK_90006 *bar = barOf(screen);
    const auto key = [](bool visible, const QString &text) { return visible ? text : QStringLiteral("-"); };
    return key(bar->leftButtonVisible(), bar->leftButtonText()) + QLatin1Char('|')
           + key(bar->middleButtonVisible(), bar->middleButtonText()) + QLatin1Char('|')
           + key(bar->rightButtonVisible(), bar->rightButtonText());
}

// The value of a row of a summary pane's counters.
inline QString paneCounter(const QWidget *pane, int row)
{
    auto *table = namedChild<QTableWidget>(pane, "countersTableWidget");
    if (QTableWidgetItem *item = table->item(row, 1))
        return item->text();
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 1));
    return label ? label->text() : QString();
}

inline void clickKey(const QWidget *screen, const char *key)
{
    QTest::mouseClick(namedChild(barOf(screen), key), Qt::LeftButton);
}

// Pending work done, and every list's rows laid out at once.
inline void settle(FakeClock &clock)
{
    for (int step = 0; step < 20; ++step) {
        clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    for (QListView *list : PageStack::instance()->findChildren<QListView *>())
        list->doItemsLayout();
}

} // namespace StatusScreenRig
