#pragma once

#include "listscreens/EventsSummaryViewer.h"

// A list of devices shown as cards with its counter button, as the device
// dates and the sounder auto-test screens show them.
class DeviceDatesViewer final : public EventsSummaryViewer
{
    Q_OBJECT

public:
    DeviceDatesViewer(const QString &buttonText, QButtonGroup *group, QObject *parent);

    QAbstractItemModel *model() const { return m_model; }
};
