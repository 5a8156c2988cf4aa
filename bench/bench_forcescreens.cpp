/*
 * Times three jobs on one generated site: refilling the forced points models, passing on a changed
 * map, and getting from a disable request to its first packet. Each benchmark calls buildSite
 * first, which fills process-wide singletons, so the forced points set by one are still there for
 * the next. The first two compare their row counts with ForcedPoints, so a run that lost points
 * ends as an error and not as a fast result. The third reports its own time, taken by a clock that
 * a signal reads.
 */
#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/DataMapPages.h"
#include "core/PointAddressKey.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30103.h"
#include "screens/control/DisableRequest.h"
#include "session/PageStack.h"

#include <QBitArray>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 100 panels of 8 loops of 250 points, odd points inputs and even points
// outputs; on every panel the first 100 points of loop 1 are forced: 5,000
// inputs forced on and 5,000 outputs forced on. The network's walk leaves
// out panel 0, which is no panel of a network.
constexpr GeneratedSite::Shape Site{100, 8, 250};
constexpr int ForcedPerPanel = 100;
// Panel 0 gets forced points too but is not walked, so the expected count is 99 * 100 = 9,900,
// half inputs and half outputs.
constexpr int ForcedPoints = (Site.panels - 1) * ForcedPerPanel;
constexpr int DisabledPoints = 8000;
constexpr quint8 Configured = 0x01;
constexpr quint8 Input = 0x02;
constexpr quint8 Output = 0x04;

void buildSite()
{
    GeneratedSite::build(Site, [](int, int loop, int point) {
        return PointAddressKey(quint8(point), quint8(loop), 5, quint8(Configured | (point % 2 ? Input : Output)), 1,
                               251);
    });
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count; the maps are filled on the first call only.
    static bool forced = false;
    if (forced)
        return;
    forced = true;
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    for (int page : {DataMapPages::Disabled, 15, DataMapPages::OutputsForcedOn, DataMapPages::OutputsForcedOff,
                     DataMapPages::InputsForcedOn, DataMapPages::InputsForcedOff, DataMapPages::OutputsPulse1,
                     DataMapPages::OutputsPulse2, DataMapPages::DisabledForced})
        maps->addMapPage(page);
    QBitArray inputs(256);
    QBitArray outputs(256);
    for (int point = 1; point <= ForcedPerPanel; ++point)
        (point % 2 ? inputs : outputs).setBit(point);
    const ChannelAddress loop1(12, 1, 0);
    for (int panel = 0; panel < Site.panels; ++panel) {
        maps->setChannelPoints(DataMapPages::InputsForcedOn, quint8(panel), loop1, inputs);
        maps->setChannelPoints(DataMapPages::OutputsForcedOn, quint8(panel), loop1, outputs);
    }
}

void BM_RefillForcedModels(benchmark::State &state)
{
    buildSite();
    AUK_30103 screen(3, 11, nullptr);
    for (auto _ : state) {
        const int rows = screen.refillForcedModel(screen.inputsModel(), AUK_30103::Inputs)
                         + screen.refillForcedModel(screen.outputsModel(), AUK_30103::Outputs);
        if (rows != ForcedPoints)
            state.SkipWithError("forced points lost");
    }
    state.SetItemsProcessed(state.iterations() * ForcedPoints);
}
BENCHMARK(BM_RefillForcedModels)->Unit(benchmark::kMillisecond);

// A new map of inputs forced on, as it reaches the forced points view and
// the force menu's counts.
void BM_InputsMapUpdate(benchmark::State &state)
{
    buildSite();
    AUK_30103 screen(3, 11, nullptr);
    AUK_30004 menu;
    for (auto _ : state)
        PointDataMapsConfiguration::instance()->notifyMapUpdated(DataMapPages::InputsForcedOn);
    if (screen.inputsModel()->rowCount() != ForcedPoints / 2)
        state.SkipWithError("forced inputs lost");
}
BENCHMARK(BM_InputsMapUpdate)->Unit(benchmark::kMillisecond);

// From the press that sends a disable of 8,000 points to its first packet.
void BM_DisableToFirstPacket(benchmark::State &state)
{
    buildSite();
    SC_PointsIndividual points;
    points.setPanel(1);
    // Loop and point stay in range: index 0 gives loop 1 point 1, index 1999 gives loop 8 point
    // 250, and index 2000 starts again at loop 1 point 1.
    for (int index = 0; index < DisabledPoints; ++index)
        points.addPoint(12, quint8(index / 250 % 8 + 1), 0, quint8(index % 250 + 1));
    QElapsedTimer clock;
    qint64 firstPacket = -1;
    const QMetaObject::Connection sent = QObject::connect(SyncClient::instance(), &SyncClient::SendPacket, [&] {
        // Later packets of the same request leave the first time standing; -1 means none has been
        // sent yet.
        if (firstPacket < 0)
            firstPacket = clock.nsecsElapsed();
    });
    for (auto _ : state) {
        firstPacket = -1;
        clock.start();
        DisableRequest::send(1, 1, points);
        if (firstPacket < 0) {
            state.SkipWithError("nothing sent");
            // Reporting an error does not end a range-for over the state, and going on would
            // record a negative time.
            break;
        }
        state.SetIterationTime(double(firstPacket) / 1e9);
        // Not measured, as only the time given to SetIterationTime counts.
        PageStack::instance()->pop(1);
    }
    // The lambda holds references to locals of this function, while the client outlives it.
    QObject::disconnect(sent);
}
BENCHMARK(BM_DisableToFirstPacket)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
