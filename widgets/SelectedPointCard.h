#pragma once

#include <QAbstractItemDelegate>
#include <QPixmap>

// One card of the single-address screens' row of cards: the point's
// location, printed address, name, a further line and the action, on the
// card frame between ruled lines. The first and the last card of the row
// keep a margin at their outer end.
class SelectedPointCard final : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // The margin before the first card and after the last.
    static constexpr int EndMargin = 27;

    explicit SelectedPointCard(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The short text of an action code (1 unforce, 2 force on, 3 force off,
    // 4 and 5 the pulses, 6 disable on, 7 disable off); null for any other.
    static QString actionShortText(int code);

private:
    QPixmap m_card;
};
