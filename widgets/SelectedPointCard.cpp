/*
 * Draws one card of a horizontal row: the frame pixmap, ruled lines over it, then five centred
 * texts read from the index's roles. sizeHint and paint both rely on isEnd, so the margin reserved
 * in the width is the one the drawing skips. The action line comes from a numeric code that
 * actionShortText turns into a translated label.
 */
#include "widgets/SelectedPointCard.h"

#include "pointmodels/FilteredRoles.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QPainter>

#include <iterator>

namespace {

constexpr int LineMargin = 22;
constexpr int FirstLineY = 22;
constexpr int LineStep = 25;
constexpr int LinesEndY = 272;
constexpr int FirstTextY = 72;
constexpr int TextHeight = 25;

// Ordered by ActionCode, starting at UnforceAction: entry 0 is code 1, entry 6 is code 7. A new
// action must be added at the same place in both.
const char *const ActionKeys[] = {
    QT_TRANSLATE_NOOP("SelectedPointCard", "_UNFORCE_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_FORCE_ON_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_FORCE_OFF_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_FORCE_PULSE_1_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_FORCE_PULSE_2_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_DISABLE_ON_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_DISABLE_OFF_SHORTITEM"),
};

bool isEnd(const QModelIndex &index, bool first)
{
    // In a row of one card, that card is both first and last. The index must be valid, as an
    // invalid one has no model.
    return first ? index.row() == 0 : index.row() == index.model()->rowCount() - 1;
}

} // namespace

SelectedPointCard::SelectedPointCard(QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_card(QStringLiteral("../resources/Frames/AUK_80053_singlepoint_info_card.png"))
{
}

QString SelectedPointCard::actionShortText(int code)
{
    // Codes 0 and 8 both fall outside; a missing role reads as 0 and so leaves the action line
    // blank.
    if (code < UnforceAction || code > int(std::size(ActionKeys)))
        return QString();
    return tr(ActionKeys[code - 1]);
}

QSize SelectedPointCard::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    int width = m_card.width();
    if (index.isValid()) {
        // A lone card gets both margins: its width plus 54.
        width += isEnd(index, true) ? EndMargin : 0;
        width += isEnd(index, false) ? EndMargin : 0;
    }
    return QSize(width, option.rect.height());
}

void SelectedPointCard::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->translate(option.rect.topLeft());
    // Only the first card is shifted; the last one's margin stays blank on its right.
    painter->translate(isEnd(index, true) ? EndMargin : 0, (option.rect.height() - m_card.height()) / 2);
    painter->drawPixmap(0, 0, m_card);

    const int width = m_card.width();
    painter->setPen(PaletteRepository::lightGrey());
    // Ten lines, at y 22, 47 and so on to 247; 272 is excluded. The texts start at 72, which is
    // the third line, so each sits between two lines.
    for (int y = FirstLineY; y < LinesEndY; y += LineStep)
        painter->drawLine(LineMargin, y, width - LineMargin, y);

    painter->setPen(PaletteRepository::darkGrey());
    painter->setFont(FontRepository::instance()->bold15());
    const QString texts[] = {index.data(LocationRole).toString(), index.data(FilteredRoles::AddressRole).toString(),
                             index.data(Qt::DisplayRole).toString(),
                             index.data(FilteredRoles::DeviceTagRole).toString(),
                             actionShortText(index.data(ActionCodeRole).toInt())};
    int top = FirstTextY;
    for (const QString &text : texts) {
        painter->drawText(QRect(0, top, width, TextHeight), Qt::AlignCenter, text);
        top += TextHeight;
    }
    painter->restore();
}
