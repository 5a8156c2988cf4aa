#pragma once

#include "core/TCTypes.h"
#include "pointmodels/PointRoles.h"

#include <QStandardItem>

// One entry of the local panel's point log as a card: when, which device,
// its state and up to three measured values. The device's zone, text and
// type are those configured now; its address shows the zone the entry
// recorded.
class PointLogModelItem final
    : public QStandardItem
    , public PointRoles
{
public:
    enum Role : int {
        PrintableAddressRole = AddressRole,
        StateRole = InputStateRole,
        FirstValueRole = 182,
        SecondValueRole = 183,
        ThirdValueRole = 184,
    };
    // The record bytes after the zone, numbered from 1.
    enum RecordByte : int { StateByte = 3, FirstValueByte = 4, FirstUnitByte = 6, ValueStride = 3 };

    explicit PointLogModelItem(const TC::sPointLogRecordDetails_t &record);

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    quint8 recordByte(int number) const { return m_record.details[number]; }
    QString valueText(int index) const;
    QString zoneText(quint8 panel, quint8 zone) const;

    TC::sPointLogRecordDetails_t m_record;
};
