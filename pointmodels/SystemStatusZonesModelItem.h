#pragma once

#include "core/TCTypes.h"

#include <QStandardItem>

// One zone of a panel with its configured points and how many of them are
// disabled; its text is looked up once, when the row is made.
class SystemStatusZonesModelItem final : public QStandardItem
{
public:
    SystemStatusZonesModelItem(quint8 panel, quint8 zone, quint16 totalPoints, quint16 count);

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;

    quint8 panel() const { return m_panel; }
    quint8 zone() const { return m_zone; }
    quint16 count() const { return m_count; }
    // One more disabled point met in the zone.
    void addOne();

private:
    quint8 m_panel;
    quint8 m_zone;
    QString m_name;
    quint16 m_totalPoints;
    quint16 m_count;
};
