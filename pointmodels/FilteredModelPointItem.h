#pragma once

#include "pointmodels/FilteredPointRow.h"

#include <QStandardItem>

// A point of a filtered list as an item, for the lists that hold items (the
// point-setting addresses of a loop); a list of points found by a walk keeps
// them as plain rows instead.
class FilteredModelPointItem : public QStandardItem
{
public:
    FilteredModelPointItem(quint8 panel, quint8 channelKind, quint8 channelNumber, quint8 channelAddress, quint8 point,
                           int forceAction, int disableAction, int itemType, int walkTestSelector, int walkTestKind,
                           bool showPointNumbers);

    QVariant data(int role = Qt::UserRole + 1) const override;

    quint32 pointKey() const { return m_row.pointKey(); }

protected:
    QString addressText(int style, quint8 zone, quint8 logicalPointNumber, quint8 prefixZone) const;

    FilteredPointRow m_row;

private:
    FilteredPointTask m_task;
};
