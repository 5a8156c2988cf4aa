#pragma once

#include "pointmodels/EventLogQueryModel.h"

#include <QVector>

// The zones of one panel with fires since the last fire reset (kind 0) or
// with active, unrestored faults (kind 1): one row per zone with its text,
// its configured points and its event count, counted by the event log.
class SystemStatusFireFaultZonesModel final : public EventLogQueryModel
{
    Q_OBJECT

public:
    enum Kind : int { Fires = 0, Faults = 1 };

    SystemStatusFireFaultZonesModel(int kind, QObject *parent);

    int kind() const { return m_kind; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the row mark is kept; it is dropped by the next updateModel().
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The panel whose zones are counted; its owner sets it before
    // updateModel().
    quint8 node = 0;

public slots:
    void updateModel();

private:
    QString statement() const;

    const int m_kind;
    const int m_language;
    QVector<quint8> m_marks;
};
