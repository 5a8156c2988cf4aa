/*
 * Shared frame for painting a table row in three steps: beginRow prepares the painter and
 * background, the subclass draws its cells, and endRow adds the lines and undoes the painter's
 * changes. Between the two calls, coordinates are relative to the row's top left corner.
 */
#include "widgets/StatusRowDelegate.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

constexpr int RowHighlightRole = 32;

} // namespace

// The icon width and height are the larger of the two pixmaps, so a layout based on them stays put
// when the check changes.
StatusRowDelegate::StatusRowDelegate(int rowWidth, int rowHeight, const QPixmap &checkedIcon,
                                     const QPixmap &uncheckedIcon, QObject *parent)
    : RolesDelegate(parent)
    , m_checkedIcon(checkedIcon)
    , m_uncheckedIcon(uncheckedIcon)
    , m_linePen(PaletteRepository::midGrey(), 1)
    , m_textFont(FontRepository::instance()->bold15())
    , m_iconWidth(qMax(checkedIcon.width(), uncheckedIcon.width()))
    , m_iconHeight(qMax(checkedIcon.height(), uncheckedIcon.height()))
    , m_rowWidth(rowWidth)
    , m_rowHeight(rowHeight)
{
}

QSize StatusRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_rowWidth, m_rowHeight);
}

void StatusRowDelegate::beginRow(QPainter *painter, const QRect &row, const QModelIndex &index) const
{
    const bool highlighted = index.data(RowHighlightRole).toBool();
    // This save is matched by the restore in endRow; a subclass that leaves out endRow leaves the
    // painter shifted for the next row.
    painter->save();
    painter->setPen(highlighted ? QColor(255, 255, 255) : PaletteRepository::darkGrey());
    painter->setFont(m_textFont);
    painter->translate(row.topLeft());
    painter->fillRect(QRect(0, 0, row.width(), row.height()),
                      highlighted ? PaletteRepository::darkGrey() : PaletteRepository::white());
}

void StatusRowDelegate::endRow(QPainter *painter, const QRect &row, std::initializer_list<int> columnLines) const
{
    // Replaces the text pen, so the cells' texts must be drawn before this call. The x values
    // count from the row's left edge.
    painter->setPen(m_linePen);
    for (int x : columnLines)
        painter->drawLine(x, 0, x, row.height() - 1);
    painter->drawLine(0, row.height() - 1, row.width(), row.height() - 1);
    painter->restore();
}

// Returns a reference to a member, valid as long as the delegate lives.
const QPixmap &StatusRowDelegate::checkIcon(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool checked =
        (option.state & QStyle::State_Selected) || index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return checked ? m_checkedIcon : m_uncheckedIcon;
}
