/*
 * Joins the panel model to the link for text requests, and the network statistics to the engine
 * state that starts and stops them.
 */
#include "app/PanelModelWiring.h"

#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "session/SystemState.h"

#include <QPointer>

namespace PanelModelWiring {

void connectTextRequests(model *panelModel, SyncClient *client)
{
    QObject::connect(panelModel, &model::sendPointTextRequest, client, &SyncClient::sendPointTextRequest);
    QObject::connect(panelModel, &model::sendZoneTextRequest, client, &SyncClient::sendZoneTextRequest);
}

void connectNetworkStats(LkNetworkStats *stats, SystemState *state)
{
    QObject::connect(state, &SystemState::stateChanged, stats, &LkNetworkStats::startStopRefreshTimer);
    // The query may outlive the state object: the QPointer turns null when that is destroyed, and
    // the answer is then false.
    stats->setEthernetConnectedQuery(
        [state = QPointer<SystemState>(state)] { return state && state->isEthernetConnected(); });
}

} // namespace PanelModelWiring
