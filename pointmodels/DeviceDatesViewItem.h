#pragma once

#include "link/PointValueDetails.h"
#include "link/SimplePointInfo.h"
#include "pointmodels/PointRoles.h"

#include <QStandardItem>

class PointValueFetcher;

// One loop device of the device-date and sounder lists: its address and
// texts, and the dates and sounder test result the controller last reported
// for it. The item keeps its own copy of those values, refreshed from the
// fetcher when a date is shown, so a device the fetcher has since dropped
// keeps the dates it had.
class DeviceDatesViewItem final
    : public QStandardItem
    , public PointRoles
{
public:
    enum Role : int {
        LoopRole = ChannelAddressRole,
        ManufactureDateRole = 108,
        ExpiryDateRole = 109,
        ActionRole = 114,
        InformationRole = 115,
        RsmLastTestDateRole = 139,
        RsmTestStatusRole = 140,
    };
    static constexpr quint8 RsmUntested = 1;
    static constexpr quint8 RsmPassed = 2;
    static constexpr quint8 RsmFailed = 3;

    // With useReceived the item takes the values received so far (none:
    // all zero); without, it asks the fetcher for the point.
    DeviceDatesViewItem(const SimplePointInfo &point, PointValueFetcher *fetcher, bool useReceived);

    QVariant data(int role = Qt::UserRole + 1) const override;

    const SimplePointInfo &point() const { return m_point; }

private:
    // Takes newer values from the fetcher when it still holds the point.
    void refresh() const;
    QString dateText(quint32 panelSeconds) const;

    mutable PointValueDetails m_values;
    PointValueFetcher *m_fetcher;
    SimplePointInfo m_point;
};
