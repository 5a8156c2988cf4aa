#pragma once

class Flicker;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class QRect;
class ScrollBar;

// The name and value list of the information popups ("listView"): no frame
// and no scroll bars of its own, scrolled per pixel by a finger through the
// flicker, and followed by the popup's own scroll bar ("scrollBar") just
// right of it.
namespace NameValueListView {

void setUp(QListView *list, const QRect &geometry, ScrollBar *scrollBar, Flicker *flicker, QAbstractItemModel *model,
           QAbstractItemDelegate *delegate);

} // namespace NameValueListView
