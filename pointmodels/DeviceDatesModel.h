#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/CountModel.h"

#include <QHash>
#include <QSharedPointer>
#include <QVector>

class PacedPointWalk;
class SimplePointFilter;
class PointValueFetcher;

// One device-date list of a panel: all dated devices, the CO devices, or the
// CO devices that are ageing or expired. The all-devices list asks the
// controller for its devices one at a time; every list of the screen picks
// out of each answer what belongs to it. A listed device's row stands at its
// place in the list, so an answer replaces that row.
class DeviceDatesModel final : public CountModel
{
    Q_OBJECT

public:
    enum ListKind : int { AllDevices = 0, CoDevices = 1, AgeingDevices = 2, ExpiredDevices = 3 };
    DeviceDatesModel(PointValueFetcher *fetcher, int listKind, QObject *parent);
    ~DeviceDatesModel() override;

    void fillAllDevices(quint8 panel);
    void fillCoDevices(quint8 panel);
    // The devices filled in (all and CO lists), 0 for the others.
    int listedCount() const;
    void startRefresh();
    int listKind() const { return m_listKind; }
    bool isScanning() const;
    // The place in the list of the device the scan waits for, -1 when idle.
    int scanIndex() const;
    SimplePointInfo listedDevice(int index) const { return m_devices.value(index); }

    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    void clearModel() override;

signals:
    void countUpdated();
    void refreshComplete();

public slots:
    void addDevice(SimplePointInfo info);
    void requestNextPoint();

private:
    void fill(quint8 panel, const QSharedPointer<SimplePointFilter> &chain);
    void listDevice(const SimplePointInfo &point);
    // The expiry class this list gathers, -1 for the filled lists.
    int gatheredClass() const;

    PointValueFetcher *m_fetcher;
    int m_listKind;
    PacedPointWalk *m_scan;
    // The list's devices in row order, and the row of each.
    QVector<SimplePointInfo> m_devices;
    QHash<SimplePointInfo, int> m_rowOf;
};
