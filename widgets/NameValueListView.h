#pragma once

class Flicker;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class ScrollBar;

// The name and value list of the information popups: no frame and no
// scroll bars of its own, scrolled per pixel by a finger through the
// flicker, and followed by the popup's own scroll bar.
namespace NameValueListView {

void setUp(QListView *list, ScrollBar *scrollBar, Flicker *flicker, QAbstractItemModel *model,
           QAbstractItemDelegate *delegate);

} // namespace NameValueListView
