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

    // The action a card names, read from role 53.
    enum ActionCode : int {
        NoAction = 0,
        UnforceAction = 1,
        ForceOnAction = 2,
        ForceOffAction = 3,
        FirstPulseAction = 4,
        SecondPulseAction = 5,
        DisableOnAction = 6,
        DisableOffAction = 7,
    };
    static constexpr int ActionCodeRole = 53;
    // The location line a screen puts over the point's own rows.
    static constexpr int LocationRole = 45;

    // The short text of an action code; null for any other.
    static QString actionShortText(int code);

private:
    QPixmap m_card;
};
