// The site map over a site of 500 zone folders holding 2,000 zone maps: the
// page must open within 300 ms of the key that asked for it, and show the
// next map, a 512000-byte picture, within 50 ms.
#include "GuiBenchmarkMain.h"
#include "screens/service/AUK_30080.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int ZoneFolders = 500;
constexpr int MapsPerZone = 4;
constexpr qint64 MapBytes = 512000;

// A picture of noise, which compresses poorly, padded to the size; the
// reader decodes the whole picture, not the padding.
QByteArray zoneMap()
{
    QImage image(400, 300, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random();
    }
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 100);
    if (content.size() < MapBytes)
        content.append(QByteArray(int(MapBytes - content.size()), '\0'));
    return content;
}

// The site made once, the working directory its data folder. Started where
// an installation's "../resources" holds the built artwork, the tree takes
// that artwork beside its zone maps, so the page loads what it loads for a
// user.
class ZoneMapTree final
{
public:
    ZoneMapTree()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("data"));
        linkArtwork(QDir(QStringLiteral("../resources")), root);
        const QByteArray map = zoneMap();
        for (int zone = 1; zone <= ZoneFolders; ++zone) {
            const QString folder = QStringLiteral("resources/zonemaps/zone%1").arg(zone);
            root.mkpath(folder);
            for (int i = 0; i < MapsPerZone; ++i) {
                QFile file(root.filePath(folder + QStringLiteral("/floor%1.png").arg(i)));
                file.open(QIODevice::WriteOnly);
                file.write(map);
            }
        }
        QDir::setCurrent(root.filePath(QStringLiteral("data")));
    }

private:
    static void linkArtwork(const QDir &artwork, QDir &root)
    {
        root.mkpath(QStringLiteral("resources"));
        const QStringList folders = artwork.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders) {
            if (folder != QLatin1String("zonemaps"))
                QFile::link(artwork.absoluteFilePath(folder), root.filePath(QStringLiteral("resources/") + folder));
        }
    }

    QTemporaryDir m_root;
};

void onTree()
{
    static ZoneMapTree tree;
}

void BM_OpenSiteMap(benchmark::State &state)
{
    onTree();
    for (auto _ : state) {
        AUK_30080 page;
        benchmark::DoNotOptimize(page.imageList().size());
    }
    state.SetItemsProcessed(state.iterations() * ZoneFolders * MapsPerZone);
}
BENCHMARK(BM_OpenSiteMap)->Unit(benchmark::kMillisecond);

void BM_NextZoneMap(benchmark::State &state)
{
    onTree();
    AUK_30080 page;
    for (auto _ : state)
        page.scrollNextImage();
    state.SetBytesProcessed(state.iterations() * MapBytes);
}
// Fewer steps than maps: every step shows a new one.
BENCHMARK(BM_NextZoneMap)->Unit(benchmark::kMillisecond)->Iterations(ZoneFolders);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
