#pragma once

#include <QAbstractItemDelegate>
#include <QPixmap>

// A point that the point settings will modify or insert, as a card.
class PointsSettingsModInsDelegate final : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // The rows of the card, each a text.
    enum Role : int {
        PanelRole = 33,
        AddressRole = 62,
        UseRole = 111,
        NameRole = 116,
        LocationRole = 117,
        DeviceRole = 118
    };

    explicit PointsSettingsModInsDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap m_frame;
};
