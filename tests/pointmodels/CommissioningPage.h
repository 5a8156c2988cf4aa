#pragma once

#include "ScriptedSite.h"
#include "core/BucketKeys.h"
#include "core/SC_SyncPageIDS.h"

#include <QString>

// A panel's commissioning page scripted into the state store, as the sync
// page leaves it: its mode flags and the non-LED outputs' timer; updated()
// tells the page's watchers, as the end of the page does.
namespace CommissioningPage {

inline void setFlag(quint8 panel, const QString &flag, const QString &value)
{
    ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning,
                           BucketKeys::commissioningFlagKey(panel, flag.toLatin1().constData()), value);
}

inline void setTimer(quint8 panel, const QString &value)
{
    ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning, BucketKeys::panelKey(panel, BucketKeys::optReEnbleTmr),
                           value);
}

inline void updated()
{
    ScriptedSite::notifyBucket(SC_SyncPageIDS::eCommissioning);
}

} // namespace CommissioningPage
