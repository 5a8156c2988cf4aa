#pragma once

#include "pointmodels/SerialisationLoopRecord.h"

#include <QHash>
#include <QSharedPointer>
#include <QStandardItem>

using SerialisationLoopRecords = QHash<quint8, SerialisationLoopRecord>;

// A row of the serialisation tree. Its value is worked out from the shared
// loop records each time the view asks, so a reply only has to update the
// record and have the loop redrawn.
class SerialisationModelItem final : public QStandardItem
{
public:
    enum Kind : int {
        GroupHeading = 0,
        Loop = 1,
        Status = 2,
        Progress = 3,
        ConfiguredDevices = 4,
        RequestedDevices = 5,
        UpdatedDevices = 6,
        DevicesWithSerial = 7,
        CorrectSerial = 8,
        IncorrectSerial = 9,
        NotResponding = 10,
        Initialising = 11,
        LastInitiated = 12,
        SchemaErrors = 13,
        ContentErrors = 14,
    };
    static constexpr int LoopRole = 38;
    static constexpr int ValueRole = 55;
    static constexpr int FinishedProgress = 7;

    SerialisationModelItem(const QString &text, const QSharedPointer<SerialisationLoopRecords> &records, quint8 loop,
                           int kind);

    QVariant data(int role = Qt::UserRole + 1) const override;

    quint8 loop() const { return m_loop; }
    int kind() const { return m_kind; }

    static QString statusText(int status);
    static QString progressText(int progress);

private:
    QString valueText() const;

    QString m_text;
    QSharedPointer<SerialisationLoopRecords> m_records;
    quint8 m_loop;
    int m_kind;
};
