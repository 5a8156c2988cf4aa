/*
 * Holds three descriptions of the same pictures against each other: the art table, the names the
 * program asks for, and the files that can be loaded. The table is reduced to sets of paths and
 * bare file names, and the lookups go from the code's names into those sets. Names come from a
 * text scan of the source folders and from the button skin cache. The later tests load real files,
 * so each makes an ArtworkDir first and checks that it is valid.
 */
#include "ArtTable.h"
#include "ArtworkDir.h"
#include "widgets/ButtonSkinCache.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <set>

// Every image the code names must be one the build paints.
class tst_Artwork : public QObject
{
    Q_OBJECT

private:
    // Equal paths collapse in the set, so a table with one path listed twice gives a set one
    // smaller than the table. tableNamesAreUnique() rests on that difference.
    static std::set<QString> tablePaths()
    {
        std::set<QString> paths;
        for (const ArtEntry &entry : artTable())
            paths.insert(readPath(entry));
        return paths;
    }

    // Folders are dropped here, so pictures of the same name in two folders count once. This set
    // may be smaller than the table without that being an error.
    static std::set<QString> tableFileNames()
    {
        std::set<QString> names;
        for (const ArtEntry &entry : artTable())
            names.insert(QFileInfo(QLatin1String(entry.path)).fileName());
        return names;
    }

    // The ".png" names written in the engine's sources.
    static QStringList imageNamesInSources()
    {
        const QStringList folders = {"app",     "link",       "paneldata",   "eventlog", "pointmodels",
                                     "widgets", "frontpanel", "listscreens", "screens",  "reports"};
        // Matches a quoted text that stays on one line and ends in .png; the capture leaves the
        // quotes out. A name put together at run time from pieces is not seen by this scan.
        const QRegularExpression literal(QStringLiteral("\"([^\"\\n]*\\.png)\""));
        QStringList names;
        for (const QString &folder : folders) {
            QDirIterator files(QStringLiteral(TESK_SOURCE_DIR "/") + folder, {"*.h", "*.cpp"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(file.readAll());
                auto matches = literal.globalMatch(text);
                while (matches.hasNext())
                    names << matches.next().captured(1);
            }
        }
        return names;
    }

private slots:
    void tableNamesAreUnique() { QCOMPARE(tablePaths().size(), artTable().size()); }

    void everyImageNamedInTheCodeIsPainted()
    {
        const std::set<QString> paths = tablePaths();
        const std::set<QString> fileNames = tableFileNames();
        const QStringList names = imageNamesInSources();
        // A site installs its own idle picture; the build ships none.
        const std::set<QString> siteImages = {QStringLiteral("sleep.png")};
        // Guards against a scan that found no folders: with an empty list the loop below would
        // pass without checking a name.
        QVERIFY(names.size() > 40);
        for (const QString &name : names) {
            if (siteImages.count(QFileInfo(name).fileName()) == 1)
                continue;
            // Full paths must match exactly; bare file names (the skin
            // table's) must be painted in some folder.
            const bool found = name.contains(QLatin1Char('/')) ? paths.count(name) == 1 : fileNames.count(name) == 1;
            if (!found)
                QFAIL(qPrintable(QStringLiteral("not painted by artgen: ") + name));
        }
    }

    // An empty path means the skin has no image for that state, which is allowed. A path that is
    // given must be in the table.
    void everySkinImageIsPainted()
    {
        const std::set<QString> paths = tablePaths();
        for (int type = 0; type < ButtonSkinCache::TypeCount; ++type) {
            for (int state = 0; state < ButtonSkinCache::StateCount; ++state) {
                const QString path = ButtonSkinCache::imagePath(type, ButtonSkinCache::State(state));
                if (!path.isEmpty() && paths.count(path) != 1)
                    QFAIL(qPrintable(QStringLiteral("skin image not painted: ") + path));
            }
        }
    }

    void theBuildPaintedEveryImageAtItsSize()
    {
        ArtworkDir artwork;
        QVERIFY(artwork.isValid());
        for (const ArtEntry &entry : artTable()) {
            const QImage image(readPath(entry));
            // Checked before the size, so a missing file is reported by its path and not as a size
            // mismatch.
            if (image.isNull())
                QFAIL(qPrintable(QStringLiteral("missing: ") + readPath(entry)));
            QCOMPARE(image.size(), QSize(entry.width, entry.height));
        }
        // Compiled in and registered before main() ran.
        QVERIFY(QFile::exists(QStringLiteral(":/new/prefix1/backgroundProtection.png")));
    }

    void fontsAreInstalledUnderTheirNames()
    {
        for (const char *name : {"DejaVuSans.ttf", "DejaVuSans-Mono.ttf"})
            QVERIFY(QFile::exists(ArtworkDir::buildResources() + QStringLiteral("/fonts/") + QLatin1String(name)));
    }

    // The paths carry no extension, so QPixmap has to find the file by trying the suffixes of the
    // formats it knows. Nine names in two colours make 18 lookups.
    void statusIconsAreFoundWithoutASuffix()
    {
        ArtworkDir artwork;
        QVERIFY(artwork.isValid());
        for (const char *name : {"_Login", "_service", "_commis", "_evacuate_status", "_walk", "_servicereset",
                                 "_deactive", "_busy", "_incompatible"}) {
            for (const char *colour : {"_white", "_grey"}) {
                const QString path = QStringLiteral("../resources/icons/status/Icons") + QLatin1String(name)
                                     + QStringLiteral("_smll") + QLatin1String(colour);
                QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            }
        }
    }
};

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
