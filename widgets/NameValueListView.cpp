/*
 * Configures a list view, its flicker and a separate scroll bar in one call. The list's own bar is
 * hidden but still keeps the range and position, and its signals drive the visible one. The
 * connections run one way, from the list to the popup's bar.
 */
#include "widgets/NameValueListView.h"

#include "widgets/Flicker.h"
#include "widgets/ScrollBar.h"

#include <QListView>
#include <QScrollBar>

namespace {

constexpr int ScrollBarGap = 5;
constexpr int ScrollBarWidth = 16;

} // namespace

void NameValueListView::setUp(QListView *list, const QRect &geometry, ScrollBar *scrollBar, Flicker *flicker,
                              QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    list->setObjectName(QStringLiteral("listView"));
    list->setGeometry(geometry);
    scrollBar->setObjectName(QStringLiteral("scrollBar"));
    // QRect::right() is x + width - 1, hence the extra 1: a list at x 10 and 500 wide puts the bar
    // at x 515.
    scrollBar->setGeometry(geometry.right() + 1 + ScrollBarGap, geometry.y(), ScrollBarWidth, geometry.height());
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    flicker->attachTo(list);
    flicker->setOrientation(0);
    // The view takes ownership of neither the model nor the delegate, so the caller must keep both
    // alive while the list uses them.
    list->setModel(model);
    list->setItemDelegate(delegate);
    list->viewport()->setAutoFillBackground(false);
    QScrollBar *bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, scrollBar, &ScrollBar::rangeChanged);
    QObject::connect(bar, &QScrollBar::valueChanged, scrollBar, &ScrollBar::valueChanged);
}
