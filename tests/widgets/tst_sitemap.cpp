/*
 * These tests build a tree of image folders on disk, open the page on it and compare the files it
 * lists, the counter, the title and the picture with what is expected. A site is made afresh
 * before each data row, and the settings kept in process-wide singletons are put back to zero or
 * off, since they would otherwise carry over. Each test adds its files and settings first and
 * constructs the page afterwards, because the expected list depends on both. The helpers at the
 * top reach the page's inner widgets by object name and cut absolute paths down to short ones that
 * rows can spell out.
 */
#include "ArtworkDir.h"
#include "MessageCapture.h"
#include "CardArrows.h"
#include "PageUnderPopups.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "ZoneMapSite.h"
#include "core/BucketMaster.h"
#include "core/TeskGlobalConfig.h"
#include "screens/service/AUK_30080.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90011.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The bucket that the titles test fills with its one logical zone entry.
constexpr int LogicalZonesBucket = 9;
// The first entry expected in each list while the brand is 0 and no sleep.png is installed,
// written in the form that listed() returns.
const QString Quiescent = QStringLiteral("images/AUK_80089_sleep_vornish.png");

void setGuiMode(int mode)
{
    // Starts from a default-constructed configuration, so a call sets the mode and returns the
    // other fields to their defaults instead of keeping what was stored.
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

AUK_90011 *viewerOf(const AUK_30080 *page)
{
    // The lookup goes by object name, so it must match the name the page gives its viewer. Without
    // a match findChild returns null, and the helpers below use the result unchecked.
    return page->findChild<AUK_90011 *>(QStringLiteral("imageViewer"));
}

QString counterOf(const AUK_30080 *page)
{
    // Read from the label itself, so the tests compare the text as displayed, such as "001/004",
    // and not a number held by the page.
    return viewerOf(page)->findChild<QLabel *>(QStringLiteral("counter"))->text();
}

QAbstractItemModel *modelOf(const AUK_30080 *page)
{
    // The model holds the current card and not the whole list: steps() expects one row with four
    // images listed, and quiescentImage() expects none when the current image is too large to
    // show.
    return viewerOf(page)->listView()->model();
}

// Each listed image as "folder/file" below the resources.
QStringList listed(const AUK_30080 &page)
{
    QStringList names;
    for (const QFileInfo &image : page.imageList()) {
        const QStringList parts = image.absoluteFilePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // The last "resources" in the path counts, so a directory of that name higher up does not
        // matter. Without any, lastIndexOf gives -1 and, unless the path begins with "zonemaps",
        // it is kept whole.
        const int resources = parts.lastIndexOf(QStringLiteral("resources"));
        // Skips "zonemaps" too when it comes next: resources/zonemaps/zone1/a.png becomes
        // "zone1/a.png", while resources/images/sleep.png keeps its folder and becomes
        // "images/sleep.png". This is how a row tells a panel image from a zone map.
        const int start = resources + 1 + (parts.value(resources + 1) == QLatin1String("zonemaps") ? 1 : 0);
        names << parts.mid(start).join(QLatin1Char('/'));
    }
    return names;
}

} // namespace

// The site map: which zone maps it lists and in which order, how it steps
// through them, and the title it gives each.
class tst_SiteMap : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that init() can build a new site for each row and cleanup() can drop it;
    // files added by one row must not be seen by the next.
    std::unique_ptr<ZoneMapSite> m_site;

private slots:
    void init()
    {
        m_site = std::make_unique<ZoneMapSite>();
        // A failed check here ends init(), and Qt Test then skips the test function for that row.
        QVERIFY(m_site->isValid());
        setGuiMode(0);
        SystemState::instance()->setBrand(0);
        TeskGlobalConfig::instance()->setPanelNumber(0);
        TeskGlobalConfig::instance()->setLogicalZones(false);
    }

    void cleanup()
    {
        setGuiMode(0);
        TeskGlobalConfig::instance()->setLogicalZones(false);
        m_site.reset();
    }

    void zoneMapOrder_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        // Compared as text, zone10 would come first, because '1' sorts before '2'.
        QTest::newRow("zone2 before zone10") << QStringList{"zone2"} << QStringList{"zone10"};
        // Leading zeros must go before lengths are compared: "007" has three digits and "10" has
        // two, yet 7 is the smaller number.
        QTest::newRow("a number as written, leading zeros aside") << QStringList{"zone007"} << QStringList{"zone10"};
        // With 3 on both sides the whole name decides, and 'm' sorts before 'z'. Without this
        // tie-break neither would come first and their order would be left open.
        QTest::newRow("equal numbers by name") << QStringList{"myzone3"} << QStringList{"zone3"};
        QTest::newRow("panel and zone of one number by name") << QStringList{"panel3"} << QStringList{"zone3"};
        // Both numbers are beyond 64 bits, so converting them to an integer would fail, and
        // comparing them as text would put the 1 before the 9.
        QTest::newRow("longer than any integer") << QStringList{"zone99999999999999999999"}
                                                 << QStringList{"zone100000000000000000000"};
    }

    // A strict order: a before b, never b before a, nothing before itself.
    void zoneMapOrder()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QVERIFY(AUK_30080::zoneMapNumberLess(a.first(), b.first()));
        QVERIFY(!AUK_30080::zoneMapNumberLess(b.first(), a.first()));
        QVERIFY(!AUK_30080::zoneMapNumberLess(a.first(), a.first()));
    }

    void imageList_data()
    {
        // Files are written as "folder/name" with an optional ":bytes" for the file size. The
        // quiescent image leads each expected list, whatever the mode.
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("shown");
        // zoneA has no number and maps is no zone, so both are left out; myzone3 counts as number
        // 3 and lands between zone2 and zone10.
        QTest::newRow("zones in number order, others left out")
            << 0 << QStringList{"zone10/a.png", "zone2/a.png", "zoneA/a.png", "maps/a.png", "myzone3/a.png", "zone1/a.png"}
            << QStringList{Quiescent, "zone1/a.png", "zone2/a.png", "myzone3/a.png", "zone10/a.png"};
        // A case-sensitive order would give A, C, b. The text file beside them is not listed.
        QTest::newRow("files by name ignoring case, images only")
            << 1 << QStringList{"zone1/b.png", "zone1/A.png", "zone1/notes.txt", "zone1/C.png"}
            << QStringList{Quiescent, "zone1/A.png", "zone1/b.png", "zone1/C.png"};
        // The limit is inclusive: 512000 bytes is listed and one byte more is not.
        QTest::newRow("512000 bytes at most")
            << 0 << QStringList{"zone1/edge.png:512000", "zone1/over.png:512001"} << QStringList{Quiescent, "zone1/edge.png"};
        // Panels are ordered first and zones within each panel second, so zone1 of panel2 comes
        // after zone7 of panel1.
        QTest::newRow("a panel folder hides the top-level zones")
            << 0 << QStringList{"zone1/a.png", "panel2/zone1/d.png", "panel1/zone7/b.png", "panel1/zone2/c.png"}
            << QStringList{Quiescent, "panel1/zone2/c.png", "panel1/zone7/b.png", "panel2/zone1/d.png"};
        QTest::newRow("only zone folders inside a panel")
            << 0 << QStringList{"panel1/zone7/b.png", "panel1/maps/x.png", "panel1/zone7/inner/y.png"}
            << QStringList{Quiescent, "panel1/zone7/b.png"};
        // In mode 2 top-level zones are not listed; the mode 3 row below shows that zones inside a
        // panel folder are.
        QTest::newRow("a repeater: the quiescent image alone")
            << 2 << QStringList{"zone1/a.png", "zone2/a.png"} << QStringList{Quiescent};
        QTest::newRow("a repeater shows the zones inside panel folders")
            << 3 << QStringList{"zone1/a.png", "panel4/zone9/a.png"} << QStringList{Quiescent, "panel4/zone9/a.png"};
        QTest::newRow("no zone maps") << 0 << QStringList{} << QStringList{Quiescent};
    }

    void imageList()
    {
        QFETCH(int, guiMode);
        QFETCH(QStringList, files);
        QFETCH(QStringList, shown);
        setGuiMode(guiMode);
        for (const QString &file : files) {
            const QStringList parts = file.split(QLatin1Char(':'));
            const QFileInfo path(parts.at(0));
            // With no ":bytes" part, value(1) is an empty string and the size passed is 0, the
            // same as for a row that asks for no particular size.
            QVERIFY(m_site->addImage(path.path(), path.fileName(), {40, 30}, parts.value(1).toLongLong()).exists());
        }
        AUK_30080 page;
        QCOMPARE(listed(page), shown);
        QCOMPARE(viewerOf(&page)->totalCount(), shown.size());
        // Both numbers are padded to three digits and the quiescent image is counted: five entries
        // give "001/005".
        QCOMPARE(counterOf(&page), QStringLiteral("001/%1").arg(shown.size(), 3, 10, QLatin1Char('0')));
    }

    void hostileTrees_data()
    {
        QTest::addColumn<QStringList>("files");
        // Each link is written as "link=target" and split at the equals sign; "." as the target
        // stands for the zone-map folder itself.
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a panel folder inside a panel folder of its name")
            << QStringList{"panel1/panel1/zone1/a.png", "panel1/zone2/b.png"} << QStringList{}
            << QStringList{Quiescent, "panel1/zone2/b.png"};
        QTest::newRow("nothing but nested panel folders: the quiescent image")
            << QStringList{"panel1/panel1/panel1/zone1/a.png", "panel2/panel1/zone3/c.png"} << QStringList{}
            << QStringList{Quiescent};
        QTest::newRow("a zone linked back to its panel folder")
            << QStringList{"panel1/zone2/b.png"} << QStringList{"panel1/zone3=panel1"}
            << QStringList{Quiescent, "panel1/zone2/b.png"};
        QTest::newRow("links to the zone-map folder itself")
            << QStringList{"panel1/zone2/b.png"} << QStringList{"panel2=.", "panel1/zone4=."}
            << QStringList{Quiescent, "panel1/zone2/b.png"};
        QTest::newRow("a zone linked out to the panel's images")
            << QStringList{"zone1/a.png"} << QStringList{"zone2=../images"} << QStringList{Quiescent, "zone1/a.png"};
        QTest::newRow("an image linked out of the zone maps")
            << QStringList{"zone1/a.png"} << QStringList{"zone1/b.png=../images/AUK_80089_sleep_vornish.png"}
            << QStringList{Quiescent, "zone1/a.png"};
        // A link is not refused for being one: its target lies inside the zone maps and leads to
        // no loop, so the same image is listed under both panel names.
        QTest::newRow("a panel linked to another panel's folder is shown")
            << QStringList{"panel1/zone2/b.png"} << QStringList{"panel3=panel1"}
            << QStringList{Quiescent, "panel1/zone2/b.png", "panel3/zone2/b.png"};
    }

    // The folder comes from an installer or a stick: the walk goes two
    // levels down at most, stays inside the zone maps and never goes round,
    // and says what it left out.
    void hostileTrees()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(QStringList, shown);
        for (const QString &file : files) {
            const QFileInfo path(file);
            QVERIFY(m_site->addImage(path.path(), path.fileName(), {40, 30}).exists());
        }
        for (const QString &link : links) {
            const QStringList parts = link.split(QLatin1Char('='));
            QVERIFY(m_site->addLink(parts.at(0), parts.at(1)));
        }
        // Set up after the tree is built and before the page is constructed, so that it catches
        // what the page reports while it walks the folders.
        MessageCapture messages;
        AUK_30080 page;
        QCOMPARE(listed(page), shown);
        QCOMPARE(viewerOf(&page)->totalCount(), shown.size());
        // The quiescent image is not among the files added, hence the minus one. The linked panel
        // row has 1 file and 1 link against 3 shown, and 2 > 2 is false, so no warning may appear;
        // the nested panel row has 2 against 2 shown, and 2 > 1 demands one.
        const bool leftOut = files.size() + links.size() > shown.size() - 1;
        QCOMPARE(!messages.warnings().isEmpty(), leftOut);
    }

    void quiescentImage_data()
    {
        QTest::addColumn<int>("brand");
        // -1 means that no sleep.png is installed, 0 installs one without asking for a size, and a
        // larger value asks for that many bytes.
        QTest::addColumn<qint64>("sleepBytes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Vornish default") << 0 << qint64(-1) << Quiescent << true;
        QTest::newRow("Saltmarsh default") << 1 << qint64(-1) << "images/AUK_80300_sleep_saltmarsh.png" << true;
        QTest::newRow("the installed sleep.png") << 1 << qint64(0) << "images/sleep.png" << true;
        // 600000 is over the 512000 limit. Unlike an oversized zone map, this image keeps its
        // place in the list, so the counter still says 001/002 while the model has no row.
        QTest::newRow("an oversized sleep.png: listed, not shown") << 0 << qint64(600000) << "images/sleep.png" << false;
    }

    // The first card, without a title: it is no zone's.
    void quiescentImage()
    {
        QFETCH(int, brand);
        QFETCH(qint64, sleepBytes);
        QFETCH(QString, first);
        QFETCH(bool, shown);
        SystemState::instance()->setBrand(brand);
        if (sleepBytes >= 0)
            QVERIFY(m_site->addPanelImage(QStringLiteral("sleep.png"), {60, 40}, sleepBytes).exists());
        QVERIFY(m_site->addImage(QStringLiteral("zone4"), QStringLiteral("hall.png"), {40, 30}).exists());
        AUK_30080 page;
        QCOMPARE(listed(page), (QStringList{first, "zone4/hall.png"}));
        QCOMPARE(modelOf(&page)->rowCount(), shown ? 1 : 0);
        QCOMPARE(viewerOf(&page)->title(), QString());
        QCOMPARE(counterOf(&page), QStringLiteral("001/002"));
        // Stepping on must also work from a first card that could not be shown.
        page.scrollNextImage();
        QCOMPARE(viewerOf(&page)->title(), QStringLiteral("_ZONE_9_CHAR 4 - hall"));
    }

    void titles_data()
    {
        QTest::addColumn<bool>("logicalZones");
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("title");
        QTest::newRow("node 0: the zone alone") << false << 0 << "zone7"
                                                << "_ZONE_9_CHAR 7 - floor1";
        // A zone folder outside any panel folder takes the panel number of this node; node 0
        // leaves the panel part out.
        QTest::newRow("node 3: this panel first") << false << 3 << "zone7"
                                                  << "_PANEL_9_CHAR 3 - _ZONE_9_CHAR 7 - floor1";
        // The folder's 12 wins over the node's 3.
        QTest::newRow("the panel folder's number") << false << 3 << "panel12/zone7"
                                                   << "_PANEL_9_CHAR 12 - _ZONE_9_CHAR 7 - floor1";
        QTest::newRow("the digits of any zone name") << false << 0 << "myzone3"
                                                     << "_ZONE_9_CHAR 3 - floor1";
        // The zone number is replaced by the logical one, padded to five digits, and no panel part
        // is put before it although the node is not 0.
        QTest::newRow("logical zone of this panel") << true << 2 << "zone15"
                                                    << "_ZONE_9_CHAR 01234 - floor1";
        // The panel folder's 2 is used for the lookup, not node 5; with 5 the entry set below
        // would not match.
        QTest::newRow("logical zone of the panel folder") << true << 5 << "panel2/zone15"
                                                          << "_ZONE_9_CHAR 01234 - floor1";
    }

    void titles()
    {
        QFETCH(bool, logicalZones);
        QFETCH(int, node);
        QFETCH(QString, folder);
        QFETCH(QString, title);
        TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
        TeskGlobalConfig::instance()->setPanelNumber(quint8(node));
        // The key reads as panel, zone and logical zone: panel 2, zone 15 gives 1234. It is set
        // for every row, so the rows with logical zones off also show that the entry is then
        // ignored.
        BucketMaster::instance()->setValue(LogicalZonesBucket, QStringLiteral("2|15|1234"), QStringLiteral("1"));
        // Two dots in the name: the title must stop at the first one and show "floor1", not
        // "floor1.large".
        QVERIFY(m_site->addImage(folder, QStringLiteral("floor1.large.png"), {40, 30}).exists());
        AUK_30080 page;
        page.scrollNextImage();
        QCOMPARE(viewerOf(&page)->title(), title);
    }

    void steps_data()
    {
        // "next" and "back" press the card view's keys; a number is handed to the page as a swipe,
        // where 1 goes on, -1 goes back and 0 stays.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("title");
        QTest::newRow("back at the start") << QStringList{"back"} << "001/004" << "";
        QTest::newRow("swipe back at the start") << QStringList{"-1"} << "001/004" << "";
        QTest::newRow("next") << QStringList{"next"} << "002/004" << "_ZONE_9_CHAR 1 - a";
        QTest::newRow("to the end") << QStringList{"next", "next", "next"} << "004/004" << "_ZONE_9_CHAR 2 - c";
        QTest::newRow("next at the end") << QStringList{"next", "next", "next", "next"} << "004/004"
                                         << "_ZONE_9_CHAR 2 - c";
        // Starting at 1, two steps on reach 3 and the swipe leads back to 2, which is zone1/a.png
        // behind the quiescent image.
        QTest::newRow("a swipe back steps back") << QStringList{"next", "next", "-1"} << "002/004"
                                                 << "_ZONE_9_CHAR 1 - a";
        QTest::newRow("a swipe on steps on") << QStringList{"1", "1"} << "003/004" << "_ZONE_9_CHAR 1 - b";
        QTest::newRow("no swipe") << QStringList{"next", "0"} << "002/004" << "_ZONE_9_CHAR 1 - a";
    }

    // The card view's back and next keys and the swipes; no wrap-around.
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, counter);
        QFETCH(QString, title);
        for (const char *file : {"zone1/a.png", "zone1/b.png", "zone2/c.png"}) {
            const QFileInfo path{QString::fromLatin1(file)};
            QVERIFY(m_site->addImage(path.path(), path.fileName(), {40, 30}).exists());
        }
        AUK_30080 page;
        // Watches the model through all the steps and reports a broken model rule as a test
        // failure. It is declared after the page, so it is destroyed before the model it watches.
        QAbstractItemModelTester tester(modelOf(&page), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const QString &step : steps) {
            if (step == QLatin1String("next"))
                stepCards(viewerOf(&page), true);
            else if (step == QLatin1String("back"))
                stepCards(viewerOf(&page), false);
            else
                page.imageChanged(step.toInt());
        }
        QCOMPARE(counterOf(&page), counter);
        QCOMPARE(viewerOf(&page)->title(), title);
        // Stepping must replace the one card and not add rows.
        QCOMPARE(modelOf(&page)->rowCount(), 1);
    }

    // 2000 x 1000 fitted to the card, kept in proportion.
    void largeImageFitsTheCard()
    {
        QVERIFY(m_site->addImage(QStringLiteral("zone1"), QStringLiteral("wide.png"), {2000, 1000}).exists());
        AUK_30080 page;
        QCOMPARE(viewerOf(&page)->geometry(), QRect(5, 36, 630, 414));
        page.scrollNextImage();
        // The pixmap in the model is already scaled, so its size can be checked without drawing
        // the list.
        const QPixmap shown = modelOf(&page)->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
        const QSize card = viewerOf(&page)->listView()->contentsRect().size();
        // The expected size is computed from the list's real inner area, so a frame around it does
        // not upset the test. A card 600 wide and 400 high would give 600 x 300.
        QCOMPARE(shown.size(), QSize(2000, 1000).scaled(card, Qt::KeepAspectRatio));
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Real artwork is copied into the site under another folder and name, so the saved
        // pictures show a floor plan and not a generated image.
        QFile sample(ArtworkDir::buildResources() + QStringLiteral("/zonemaps/zone1/zone1_ground_floor.png"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(m_site->addFile(QStringLiteral("zone4"), QStringLiteral("ground_floor.png"), sample.readAll()).exists());
        // With a panel number other than 0 the zone title carries its panel part too, the longer
        // text to check for fit.
        TeskGlobalConfig::instance()->setPanelNumber(1);
        PageUnderPopups stack(window());
        // QPointer does not own the page; it turns null if the page is deleted elsewhere.
        QPointer<AUK_30080> page = new AUK_30080;
        QVERIFY(PageStack::instance()->push(page));
        // Handles the events waiting after the push, so that the text check and the picture see
        // the page as it has settled; the step to the next image below needs the same.
        QCoreApplication::processEvents();
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QStringLiteral("AUK_30080_quiescent")));
        page->scrollNextImage();
        QCoreApplication::processEvents();
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QStringLiteral("AUK_30080_zone")));
    }
};

// Creates the application object that widgets need, then runs the tests. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SiteMap)
#include "tst_sitemap.moc"
