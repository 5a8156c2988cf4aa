#pragma once

#include <QStandardItem>

// A panel of an update project: its name shown, its number (role 33) and
// the operations the project offers for it (role 113).
class PanelItem final : public QStandardItem
{
public:
    enum Role { PanelNumberRole = 33, AvailableOperationsRole = 113 };

    PanelItem(quint8 panel, const QString &name, quint16 operations);

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem *clone() const override;

private:
    quint8 m_panel;
    QString m_name;
    quint16 m_operations;
};
