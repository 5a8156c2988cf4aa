#include "widgets/InfoBoxDelegate.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"

#include <QPainter>

namespace {

constexpr int LabelGap = 6;

} // namespace

InfoBoxDelegate::InfoBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void InfoBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setPen(PaletteRepository::darkGrey());
    // A label wider than its column ("Disablements" beside a count), or a
    // line taller than its row, takes a smaller font step rather than losing
    // its end or its top.
    const QString text = index.data(Qt::DisplayRole).toString();
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    // A label keeps a gap from the count beside it ("Maintenance" against
    // "0000").
    const int gap = (alignment & Qt::AlignLeft) ? LabelGap : 0;
    const QRect room = option.rect.translated(0, 1).adjusted(0, 0, -gap, 0);
    const Qt::Alignment vertical = Qt::Alignment(alignment) & Qt::AlignVertical_Mask;
    const QFont font = TextFit::wrappedFont(FontRepository::instance()->bold18(), text, room.size(), vertical);
    painter->setFont(font);
    const bool fits = TextFit::wrapFits(font, text, room.size(), vertical);
    painter->drawText(room, alignment | Qt::TextWordWrap, fits ? text : TextFit::elided(text, font, room.width()));
    painter->setPen(PaletteRepository::lightGrey());
    // Rows that run past the bottom of the box get no rule.
    if (option.rect.bottom() - painter->window().bottom() < 9)
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    painter->restore();
}
