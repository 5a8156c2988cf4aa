#include "screens/commissioning/LoopShutdownExecutor.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SyncClient.h"
#include "paneldata/PointAddressing.h"
#include "pointmodels/model.h"

#include <QDebug>

LoopShutdownExecutor::LoopShutdownExecutor(quint8 panel, int loop, QObject *parent)
    : CommonCommissioningShutdownExecutor(panel, loop, parent)
{
}

void LoopShutdownExecutor::execute()
{
    // Only a loop known to be in service is shut down: a request for a loop
    // already out of service, or one the panel reports nothing of, would
    // leave the engineer waiting for a change that never comes.
    const int shutDown = model::instance()->isLoopShutDown(panel(), loop());
    if (shutDown != 0) {
        qWarning() << "LoopShutdownExecutor::execute"
                   << "loop" << loop() << "of panel" << panel()
                   << (shutDown > 0 ? "is already shut down" : "has no known state") << "; nothing sent";
        finish();
        return;
    }
    setExpectShutDown(true);
    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, this,
                                                   [this] { checkFinalLoopStatus(); });
    SyncClient::instance()->requestLoopShutdown(panel(), loopToChannel(quint8(loop())));
}

void LoopShutdownExecutor::checkFinalLoopStatus()
{
    if (!isFinished() && loopReachedExpectedState())
        finish();
}
