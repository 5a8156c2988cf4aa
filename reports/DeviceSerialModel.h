#pragma once

#include "core/TCTypes.h"
#include "link/PointValueDetails.h"
#include "link/SimplePointInfo.h"
#include "pointmodels/CountModel.h"

#include <QPointer>
#include <QString>
#include <QVector>

// The devices of one loop with the serial number the configuration expects
// beside the one the device reports, filled by walking the loop's points
// through the controller's point information service one point at a time.
// The all-devices list walks; a mismatched-only list follows its walk and
// keeps the devices whose two numbers differ. Row n shows record n.
class DeviceSerialModel final : public CountModel
{
    Q_OBJECT

public:
    enum Roles : int {
        AddressRole = 62,
        ConfiguredTypeRole = 180,
        ConfiguredSerialRole = 177,
        RealStatusRole = 61,
        RealSerialRole = 178,
        MismatchMarkRole = 179,
    };
    static constexpr int Columns = 6;
    static constexpr quint8 LoopChannelKind = 12;
    static constexpr quint32 UnsupportedSerial = 0xFFFFFFFF;
    // A frowning face.
    static constexpr char16_t MismatchMark = 0x2639;

    struct Record
    {
        SimplePointInfo point;
        bool notResponding = false;
        bool initialising = false;
        quint32 configuredSerial = 0;
        quint32 realSerial = 0;
        QString address;
        QString configuredType;
        QString realType;
    };

    explicit DeviceSerialModel(bool mismatchedOnly, QObject *parent = nullptr);

    bool isMismatchedOnly() const { return m_mismatchedOnly; }
    int recordCount() const { return m_records.size(); }
    const Record &record(int row) const { return m_records.at(row); }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void clearModel() override;
    void setColumnTitles();

    // The all-devices list only: from the loop's first point again.
    void startWalk(TC::panel_t panel, quint8 loop);
    // Later replies are left alone; the rows stay.
    void stopWalk() { m_awaitingReply = false; }
    // The mismatched-only list takes the replies the walker takes.
    void followWalk(const DeviceSerialModel *walker);
    // Whether the reply answers the request this list's walk has out.
    bool awaitsReplyFor(const SimplePointInfo &point) const;
    bool isWalking() const { return m_awaitingReply; }

signals:
    void countUpdated();
    // Not emitted here: the walk has no end the screen waits for.
    void refreshComplete();

public slots:
    void addDevice(SimplePointInfo point, PointValueDetails values, quint8 flags);

private:
    static Record recordOf(const SimplePointInfo &point, const PointValueDetails &values);
    int rowOf(const SimplePointInfo &point) const;
    QVariant roleText(const Record &record, int role) const;
    bool takesReply(const SimplePointInfo &point) const;

    QVector<Record> m_records;
    bool m_mismatchedOnly;
    QPointer<const DeviceSerialModel> m_walker;
    TC::panel_t m_panel = 0;
    quint8 m_loop = 0;
    bool m_awaitingReply = false;
};
