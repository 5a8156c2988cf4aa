/*
 * Answers the name, number and operations roles from plain members, and leaves other roles to
 * QStandardItem.
 */
#include "screens/service/PanelItem.h"

PanelItem::PanelItem(quint8 panel, const QString &name, quint16 operations)
    : m_panel(panel)
    , m_name(name)
    , m_operations(operations)
{
    setEditable(false);
    setSelectable(true);
}

QVariant PanelItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return m_name;
    case PanelNumberRole:
        return uint(m_panel);
    case AvailableOperationsRole:
        return uint(m_operations);
    default:
        return QStandardItem::data(role);
    }
}

QStandardItem *PanelItem::clone() const
{
    // The base clone would give a plain QStandardItem without these three members.
    return new PanelItem(m_panel, m_name, m_operations);
}
