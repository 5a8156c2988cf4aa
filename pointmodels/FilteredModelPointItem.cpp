/*
 * Wraps a FilteredPointRow as a standard item: the constructor splits its arguments into the
 * point's identity and the task settings, and data() hands the settings to the row for each role.
 */
#include "pointmodels/FilteredModelPointItem.h"

namespace {

// Where QStandardItem keeps its flags.
constexpr int FlagsRole = Qt::UserRole - 1;
// QStandardItem's default flags without Qt::ItemIsEditable.
constexpr Qt::ItemFlags ReadOnlyFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

} // namespace

FilteredModelPointItem::FilteredModelPointItem(quint8 panel, quint8 channelKind, quint8 channelNumber,
                                               quint8 channelAddress, quint8 point, int forceAction, int disableAction,
                                               int itemType, int walkTestSelector, int walkTestKind,
                                               bool showPointNumbers)
    : m_row{panel, channelKind, channelNumber, channelAddress, point}
    , m_task{forceAction, disableAction, itemType, walkTestSelector, walkTestKind, showPointNumbers}
{
}

// Gives subclasses the row's text with this item's showPointNumbers, since m_task is private.
QString FilteredModelPointItem::addressText(int style, quint8 zone, quint8 logicalPointNumber, quint8 prefixZone) const
{
    return m_row.addressText(style, zone, logicalPointNumber, prefixZone, m_task.showPointNumbers);
}

QVariant FilteredModelPointItem::data(int role) const
{
    // QStandardItem::flags() reads this role through data(), so the default works without a
    // setEditable(false) call; flags stored by setFlags() win.
    if (role == FlagsRole) {
        // Read-only unless told otherwise, without storing the flags.
        const QVariant stored = QStandardItem::data(role);
        return stored.isValid() ? stored : QVariant(int(ReadOnlyFlags));
    }
    // The row answers first; a value stored in the item shows only where the row returns an
    // invalid QVariant.
    const QVariant value = m_row.data(role, m_task);
    return value.isValid() ? value : QStandardItem::data(role);
}
