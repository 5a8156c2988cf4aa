/*
 * Draws one card of a list from a frame image, ruled lines and two columns: titles fixed at
 * construction and values read from the model by role. sizeHint and paint must agree on the edge
 * margin: the extra width that sizeHint grants the first card is the gap by which paint shifts it
 * right.
 */
#include "widgets/AutoConfigDelegate.h"

#include "pointmodels/AutoConfigItem.h"
#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr int AutoConfigRowStep = 25;
constexpr int EdgeShift = 23;
// Matched by position with m_titles, so the value at index i stands beside the title at index i;
// change both together.
const int kValueRoles[] = {AutoConfigItem::ZoneTextRole, AutoConfigItem::AddressRole, AutoConfigItem::NameRole,
                           AutoConfigItem::DeviceRole, AutoConfigItem::IssueRole};

bool isFirstRow(const QModelIndex &index)
{
    return index.row() == 0;
}

bool isLastRow(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    return model && index.row() == model->rowCount(index.parent()) - 1;
}

} // namespace

AutoConfigDelegate::AutoConfigDelegate(QObject *parent)
    : RolesDelegate(parent)
    , m_titles({roleTitle(58), roleTitle(62), roleTitle(59), roleTitle(60),
                QCoreApplication::translate("AutoConfigDelegate", "_ERROR_STRINGS_STATUSTITLE")})
    , m_frame(QStringLiteral("../resources/Frames/AUK_80156_Event_info_card.png"))
{
}

// The first and the last cards are wider, so the list can scroll either of
// them to the middle.
QSize AutoConfigDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An only card is first and last at once and gets both margins, 46 pixels in all.
    const int extra = (isFirstRow(index) ? EdgeShift : 0) + (isLastRow(index) ? EdgeShift : 0);
    return QSize(m_frame.width() + extra, option.rect.height());
}

void AutoConfigDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int w = m_frame.width();
    painter->save();
    // Only the first card is moved, as its margin lies on the left; the last card's extra width
    // stays empty on its right. The frame is centred vertically in the row.
    painter->translate(option.rect.topLeft()
                       + QPoint(isFirstRow(index) ? EdgeShift : 0, (option.rect.height() - m_frame.height()) / 2));
    painter->drawPixmap(0, 0, m_frame);
    painter->setPen(PaletteRepository::lightGrey());
    for (int k = 0; k < 11; ++k)
        painter->drawLine(12, 8 + AutoConfigRowStep * k, w - 12, 8 + AutoConfigRowStep * k);
    painter->setPen(PaletteRepository::darkGrey());
    painter->setFont(FontRepository::instance()->normal15());
    for (int i = 0; i < m_titles.size(); ++i)
        painter->drawText(cornerRect(12, 8 + AutoConfigRowStep * i, 131, 32 + AutoConfigRowStep * i),
                          Qt::AlignLeft | Qt::AlignVCenter, m_titles.at(i));
    painter->setFont(FontRepository::instance()->bold15());
    for (int i = 0; i < int(std::size(kValueRoles)); ++i)
        painter->drawText(cornerRect(137, 8 + AutoConfigRowStep * i, w - 13, 32 + AutoConfigRowStep * i),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(kValueRoles[i]).toString());
    painter->restore();
}
