// The menus the home screen's keys open, on a large network: from the key
// to the menu drawn, its counters read, within 50 ms.
#include "EngineLinkUp.h"
#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/model.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Panels 1 to 99 of 8 loops of 253 points walk as 200,376 points.
constexpr GeneratedSite::Shape Network{100, 8, 253};
constexpr int ActiveFirePage = 32;
constexpr quint8 Engineer = 11;

// Every tenth point in alarm, so that the fire points count walks the
// whole map.
void buildNetwork()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    maps->addMapPage(ActiveFirePage);
    GeneratedSite::build(
        Network, [](int, int, int point) { return PointAddressKey(quint8(point), quint8(point % 241), 5, 0x03, 1, 251); },
        [maps](int panel) {
            QBitArray active(256);
            for (int point = 1; point <= Network.pointsPerLoop; ++point)
                active.setBit(point, point % 10 == 0);
            for (int loop = 1; loop <= Network.loops; ++loop)
                maps->setChannelPoints(ActiveFirePage, quint8(panel), ChannelAddress(12, quint8(loop), 0), active);
        });
    PanelCounters::instance()->setFaults(120, 254);
    PanelCounters::instance()->setDisablements(35, 254);
}

// The engineer's home screen, as the log-on leaves it.
AUK_30002 *engineerHome()
{
    bringEngineLinkUp();
    buildNetwork();
    Security::instance()->permissionsUpdate(7, Engineer);
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    auto *home = new AUK_30002(int(Security::instance()->accessLevel()), Engineer);
    stack->push(home);
    return home;
}

QWidget *topPage(const PageStack *stack)
{
    for (QWidget *page : stack->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (stack->isTop(page))
            return page;
    }
    return nullptr;
}

// The key's slot, the menu on top and drawn; then the menu goes again,
// outside the measure.
void measureMenu(benchmark::State &state, void (AUK_30002::*key)())
{
    AUK_30002 *home = engineerHome();
    PageStack *stack = PageStack::instance();
    QImage canvas(640, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        (home->*key)();
        QWidget *menu = topPage(stack);
        if (!menu || menu == home) {
            state.SkipWithError("no menu opened");
            break;
        }
        menu->render(&canvas);
        state.PauseTiming();
        stack->pop(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 50;
    state.counters["points_in_alarm"] = model::instance()->pointMap32Count();
    PageStack::destroyInstance();
}

void BM_SystemStatusMenuShown(benchmark::State &state)
{
    measureMenu(state, &AUK_30002::showSysStatus);
}
BENCHMARK(BM_SystemStatusMenuShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TasksMenuShown(benchmark::State &state)
{
    measureMenu(state, &AUK_30002::showTasks);
}
BENCHMARK(BM_TasksMenuShown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
