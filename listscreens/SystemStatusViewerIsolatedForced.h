#pragma once

#include "listscreens/EventsSummaryViewer.h"
#include "widgets/AUK_90003.h"

// The card list of the system-status summaries with its choice of what it
// shows: the active points, the disabled ones or the forced ones. The host
// reads which radio is checked and rebuilds the list on filterChanged().
class SystemStatusViewerIsolatedForced final : public EventsSummaryViewer
{
    Q_OBJECT

public:
    SystemStatusViewerIsolatedForced(const QString &buttonText, QButtonGroup *group, QObject *parent);

    AUK_90003 active;
    AUK_90003 disabled;
    AUK_90003 forced;

signals:
    // On every click of a radio, the checked one too.
    void filterChanged();
};
