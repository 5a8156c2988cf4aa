#include "widgets/NameValueListView.h"

#include "widgets/Flicker.h"
#include "widgets/ScrollBar.h"

#include <QListView>
#include <QScrollBar>

void NameValueListView::setUp(QListView *list, ScrollBar *scrollBar, Flicker *flicker, QAbstractItemModel *model,
                              QAbstractItemDelegate *delegate)
{
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    flicker->attachTo(list);
    flicker->setOrientation(0);
    list->setModel(model);
    list->setItemDelegate(delegate);
    list->viewport()->setAutoFillBackground(false);
    QScrollBar *bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, scrollBar, &ScrollBar::rangeChanged);
    QObject::connect(bar, &QScrollBar::valueChanged, scrollBar, &ScrollBar::valueChanged);
}
