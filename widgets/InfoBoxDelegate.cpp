#include "widgets/InfoBoxDelegate.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"

#include <QPainter>

InfoBoxDelegate::InfoBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void InfoBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setPen(PaletteRepository::darkGrey());
    // A label wider than its column ("Disablements" beside a count) takes a
    // smaller font step rather than losing its end.
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect room = option.rect.translated(0, 1);
    const QFont font = TextFit::wrappedFont(FontRepository::instance()->bold18(), text, room.size());
    painter->setFont(font);
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    const bool fits = TextFit::wrapFits(font, text, room.size());
    painter->drawText(room, alignment | Qt::TextWordWrap, fits ? text : TextFit::elided(text, font, room.width()));
    painter->setPen(PaletteRepository::lightGrey());
    // Rows that run past the bottom of the box get no rule.
    if (option.rect.bottom() - painter->window().bottom() < 9)
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    painter->restore();
}
