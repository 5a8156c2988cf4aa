// The point names of a large network as a synchronisation brings them: 100
// panels, each in 8 parts of 250 names (one part per loop). Storing them is
// on the synchronisation's path; writing the panels' files is not, once the
// names wait for the quiet time.
#include "QuietBenchmarkMain.h"
#include "core/PointTextCache.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Panels = 100;
constexpr int LoopsPerPanel = 8;
constexpr int PointsPerLoop = 250;

QVector<PanelPointNamesRecord> loopPart(int panel, int loop)
{
    const ChannelAddress channel(12, quint8(loop), 0);
    PanelPointNamesRecord record{channel.byte0(), channel.byte1(), 1, quint8(PointsPerLoop), {}};
    for (int point = 1; point <= PointsPerLoop; ++point)
        record.texts.append({QStringLiteral("Panel %1 loop %2 detector %3 east wing").arg(panel).arg(loop).arg(point),
                             QStringLiteral("Zentrale %1 Ring %2 Melder %3 Ostflügel").arg(panel).arg(loop).arg(point)});
    return {record};
}

// Argument 0: the parts stored, as the synchronisation waits for them;
// 1: then every file written, as the quiet time after it does.
void BM_PointNamesOfASync(benchmark::State &state)
{
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    QVector<QVector<PanelPointNamesRecord>> parts;
    for (int panel = 1; panel <= Panels; ++panel) {
        for (int loop = 1; loop <= LoopsPerPanel; ++loop)
            parts.append(loopPart(panel, loop));
    }
    const bool written = state.range(0) != 0;
    PointTextCache *texts = PointTextCache::instance();
    for (auto _ : state) {
        state.PauseTiming();
        texts->clearPanel(TC::cAllPanels);
        state.ResumeTiming();
        for (int part = 0; part < parts.size(); ++part)
            texts->storePanelTexts(TC::panel_t(1 + part / LoopsPerPanel), parts.at(part));
        if (written)
            texts->flush();
    }
    state.counters["names"] = Panels * LoopsPerPanel * PointsPerLoop;
    PointTextCache::destroyInstance();
    QDir::setCurrent(previous);
}
BENCHMARK(BM_PointNamesOfASync)->ArgName("written")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQuietBenchmarks(argc, argv);
}
