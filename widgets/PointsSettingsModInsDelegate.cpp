/*
 * Paints a point as a card: a frame image, ten ruled lines and centred texts on a grid of 25-pixel
 * rows. A name too long for one line takes a second, and the texts below it move down by one row.
 * The frame's width also sets the width of the item, whereas its height is taken from the option.
 */
#include "widgets/PointsSettingsModInsDelegate.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QPainter>

namespace {

constexpr int RowStep = 25;
constexpr int NameLineLength = 20;

} // namespace

PointsSettingsModInsDelegate::PointsSettingsModInsDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_frame(QStringLiteral("../resources/Frames/AUK_80053_singlepoint_info_card.png"))
{
}

QSize PointsSettingsModInsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(m_frame.width() + 27, option.rect.height());
}

void PointsSettingsModInsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const int w = m_frame.width();
    painter->save();
    // Leaves 27 pixels on the left, which sizeHint() adds to the width, and centres the card
    // vertically: a frame 280 high in an item 300 high starts 10 down.
    painter->translate(option.rect.topLeft() + QPoint(27, (option.rect.height() - m_frame.height()) / 2));
    painter->drawPixmap(0, 0, m_frame);
    painter->setPen(PaletteRepository::lightGrey());
    for (int k = 0; k < 10; ++k)
        painter->drawLine(22, 22 + RowStep * k, w - 22, 22 + RowStep * k);
    painter->setPen(PaletteRepository::darkGrey());
    painter->setFont(FontRepository::instance()->bold15());
    // Row n of the card, 25 pixels high from y 24.
    const auto row = [w](int n) { return QRect(0, 24 + RowStep * n, w, RowStep); };
    painter->drawText(row(0), Qt::AlignCenter, index.data(PanelRole).toString());
    painter->drawText(row(1), Qt::AlignCenter, index.data(AddressRole).toString());
    const QString name = index.data(NameRole).toString();
    painter->drawText(row(3), Qt::AlignCenter, name.left(NameLineLength));
    // The split counts characters, not words: a name of 26 gives 20 on the first line and 6 on the
    // second. Whatever is left goes on the second line, however long.
    const bool secondLine = name.size() > NameLineLength;
    if (secondLine)
        painter->drawText(row(4), Qt::AlignCenter, name.mid(NameLineLength));
    // Keeps one row blank under the name in both cases. The last text then falls on row 7 or 8,
    // and row 8 covers y 224 to 248, by the last ruled line at 247.
    const int n = secondLine ? 6 : 5;
    painter->drawText(row(n), Qt::AlignCenter, index.data(DeviceRole).toString());
    painter->drawText(row(n + 1), Qt::AlignCenter, index.data(UseRole).toString());
    painter->drawText(row(n + 2), Qt::AlignCenter, index.data(LocationRole).toString());
    painter->restore();
}
