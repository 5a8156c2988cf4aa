/*
 * Sorts the points of list rows into one point list per panel. A row passes through panelOf() and
 * a point check before add() touches the lists, so a rejected row leaves no empty list behind.
 */
#include "pointmodels/PointListsByPanel.h"

#include <QAbstractItemModel>

bool PointListsByPanel::panelOf(const QModelIndex &row, quint8 *panel)
{
    const QVariant value = row.data(PanelRole);
    bool ok = false;
    const uint number = value.toUInt(&ok);
    // The upper bound comes before the narrowing to 8 bits, where 256 would turn into panel 0.
    if (!value.isValid() || !ok || number > 255)
        return false;
    *panel = quint8(number);
    return true;
}

bool PointListsByPanel::addRow(const QModelIndex &row)
{
    quint8 panel = 0;
    if (!panelOf(row, &panel))
        return false;
    const QVariant point = row.data(PointRole);
    if (!point.canConvert<PointIndividualAddress>())
        return false;
    add(panel, point.value<PointIndividualAddress>());
    return true;
}

void PointListsByPanel::add(quint8 panel, const PointIndividualAddress &point)
{
    auto list = m_lists.find(panel);
    if (list == m_lists.end()) {
        list = m_lists.insert(panel, SC_PointsIndividual());
        list->setPanel(panel);
    }
    list->appendPoint(point);
    ++m_points;
}

void PointListsByPanel::addRows(const QAbstractItemModel &model)
{
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row)
        addRow(model.index(row, 0));
}
