#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_90001B.h"

#include <QSharedPointer>

class AUK_90062;
class DeviceSerialModel;

// The serial numbers of one loop's devices: the number the configuration
// expects beside the one each device reports, every device or only those
// whose numbers differ, printed on the panel's printer or saved as a
// report. The loop is walked once, as the screen opens.
class AUK_30113 final : public AUK_90001B
{
    Q_OBJECT

public:
    AUK_30113(TC::panel_t panel, quint8 loop, QWidget *parent = nullptr);
    ~AUK_30113() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }
    AUK_90062 *table() const { return m_table; }
    DeviceSerialModel *allDevicesModel() const { return m_allDevices.data(); }
    QSharedPointer<DeviceSerialModel> allDevicesSharedModel() const { return m_allDevices; }
    DeviceSerialModel *mismatchedModel() const { return m_mismatched.data(); }
    bool showsMismatchedOnly() const { return m_showsMismatched; }

public slots:
    void print();
    void toggleView();

private:
    QString listTitle() const;

    TC::panel_t m_panel;
    quint8 m_loop;
    // Shared with a report that may still be writing once the page is gone.
    QSharedPointer<DeviceSerialModel> m_allDevices;
    QSharedPointer<DeviceSerialModel> m_mismatched;
    bool m_showsMismatched = false;
    AUK_90006 *m_lozengeBar;
    AUK_90062 *m_table;
};
