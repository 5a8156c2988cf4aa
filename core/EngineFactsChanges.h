#pragma once

#include "core/SC_Singleton.h"

#include <QObject>

// The changes of those facts that a lower floor follows. The session
// announces them here; the object lives as long as the process, so a
// listener connected before the session exists still hears them.
class EngineFactsChanges final
    : public QObject
    , public SC_Singleton<EngineFactsChanges>
{
    Q_OBJECT

signals:
    // The connection of the front end changed.
    void stateChanged();
    void fireStarted();
    void fireReset();
    // The user was logged out, or the access key taken out.
    void logOnEnded();

private:
    friend class SC_Singleton<EngineFactsChanges>;

    EngineFactsChanges() = default;
};
