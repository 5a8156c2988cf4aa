/*
 * Times the building of three service and settings menus over a generated 200,000-point site. Each
 * benchmark hands showMenu a small factory; showMenu prepares the site and its counters outside
 * the timed loop, then builds a menu, checks that it has entries and deletes it.
 */
#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/PointAddressKey.h"
#include "screens/control/AUK_30036.h"
#include "screens/control/AUK_30037.h"
#include "screens/control/AUK_30049.h"
#include "widgets/AUK_90002.h"

#include <benchmark/benchmark.h>

namespace {

// 25 panels of 32 loops of 250 detectors, 200,000 points, with the
// site's counts the hub shows.
constexpr GeneratedSite::Shape Site{25, 32, 250};
constexpr quint8 Configured = 0x01;
constexpr quint8 Input = 0x02;
constexpr quint32 Detector = 0x01;
constexpr int EngineerLevel = 14;
constexpr int EngineerAccess = 4;

void buildSite()
{
    GeneratedSite::build(Site, [](int, int loop, int point) {
        // Only the point and loop numbers vary; the flags come to 0x03 for every point.
        return PointAddressKey(quint8(point), quint8(loop), 5, quint8(Configured | Input), Detector, 251);
    });
    BucketMaster *store = BucketMaster::instance();
    // The counts are stored as text, three in bucket 5 under panel key 254 and one in bucket 42,
    // before any menu is built.
    store->setValue(5, BucketKeys::panelKey(254, BucketKeys::pnlEntrdAlrm), QStringLiteral("12"));
    store->setValue(5, BucketKeys::panelKey(254, BucketKeys::pntsOnTst), QStringLiteral("345"));
    store->setValue(5, BucketKeys::panelKey(254, BucketKeys::btryStat), QStringLiteral("1"));
    store->setValue(42, QLatin1String(BucketKeys::tstCntLocal), QStringLiteral("7"));
}

// Each menu as its key builds it for an engineer, counters included.
template <typename Menu, typename Make> void showMenu(benchmark::State &state, Make make)
{
    buildSite();
    for (auto _ : state) {
        Menu *menu = make();
        // An empty menu would give a flattering time, so it ends the run with an error.
        if (menu->template findChildren<AUK_90002 *>().isEmpty()) {
            state.SkipWithError("no entries");
            break;
        }
        // Deletion is inside the timed loop, so a figure covers building, the search for entries
        // and teardown, with no explicit painting.
        delete menu;
    }
}

void BM_ServiceSettingsHub(benchmark::State &state)
{
    // The menu type has to be named because it cannot be deduced from the lambda, while the
    // lambda's own type is.
    showMenu<AUK_30036>(state, [] { return new AUK_30036(EngineerLevel); });
}
BENCHMARK(BM_ServiceSettingsHub)->Unit(benchmark::kMillisecond);

void BM_SettingsMenu(benchmark::State &state)
{
    showMenu<AUK_30037>(state, [] { return new AUK_30037(EngineerAccess, EngineerLevel); });
}
BENCHMARK(BM_SettingsMenu)->Unit(benchmark::kMillisecond);

void BM_ServiceMenu(benchmark::State &state)
{
    showMenu<AUK_30049>(state, [] { return new AUK_30049; });
}
BENCHMARK(BM_ServiceMenu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
