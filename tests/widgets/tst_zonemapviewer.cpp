/*
 * Builds the AUK_30092 page over small image files and reads back what a user would see: the
 * caption, the counter, the arrows and the image in the card. The helpers at the top reach the
 * AUK_90011 viewer and its children by object name, so they depend on those names staying as they
 * are. Qt Test runs init() and cleanup() around each data row, which gives each row a new
 * ZoneMapSite. A test first writes its files there, then builds the page that has to find them,
 * then steps or swipes and compares. Each _data() slot fills the table for the slot that shares
 * its name.
 */
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "CardArrows.h"
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "ZoneMapSite.h"
#include "core/BucketMaster.h"
#include "core/TeskGlobalConfig.h"
#include "screens/control/AUK_30092.h"
#include "session/PageStack.h"
#include "widgets/AUK_90011.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The bucket that captions() writes its logical zone entry to; the number has to match the bucket
// the page looks in.
constexpr int LogicalZonesBucket = 9;

// One fixture file: "name" a 40 x 30 image, "name:WxH" an image of that
// size, "name:WxH:bytes" one padded to that length, "name:text" no image.
QFileInfo addFixture(ZoneMapSite &site, const QString &folder, const QString &description)
{
    // "big.png:40x30:600000" splits into the name, a 40 x 30 size and 600000 bytes. A description
    // without a third part passes 0 as the length, because value(2) is then an empty string and
    // converts to 0.
    const QStringList parts = description.split(QLatin1Char(':'));
    if (parts.value(1) == QLatin1String("text"))
        return site.addFile(folder, parts.at(0), "not an image");
    QSize size(40, 30);
    if (parts.size() > 1) {
        const QStringList sides = parts.at(1).split(QLatin1Char('x'));
        size = QSize(sides.at(0).toInt(), sides.at(1).toInt());
    }
    return site.addImage(folder, parts.at(0), size, parts.value(2).toLongLong());
}

AUK_90011 *viewerOf(const AUK_30092 *page)
{
    // findChild() gives null when no child has this name, and the helpers below use the result
    // unchecked, so a renamed viewer crashes the tests instead of failing a comparison.
    return page->findChild<AUK_90011 *>(QStringLiteral("imageViewer"));
}

QListView *listOf(const AUK_30092 *page)
{
    return viewerOf(page)->findChild<QListView *>(QStringLiteral("list"));
}

QString counterOf(const AUK_30092 *page)
{
    return viewerOf(page)->findChild<QLabel *>(QStringLiteral("counter"))->text();
}

bool arrowShown(const AUK_30092 *page, const char *name)
{
    const AUK_90011 *viewer = viewerOf(page);
    // isVisibleTo() asks whether the arrow would show if the viewer did. Plain isVisible() would
    // be false throughout ends(), which never shows its page.
    return viewer->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(viewer);
}

// The image the one card shows; null when the card is empty.
QPixmap shownImage(const AUK_30092 *page)
{
    // The view shows one image at a time, so row 0 is the current card. A missing model and an
    // empty one both count as no image.
    const QAbstractItemModel *model = listOf(page)->model();
    if (!model || model->rowCount() == 0)
        return QPixmap();
    return model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
}

// The image's name as the caption gives it after the dash; empty without
// a caption.
QString captionedName(const AUK_30092 *page)
{
    // Section 1 onwards is everything after the first " - ", so "_ZONE_9_CHAR 007 - floor1" gives
    // "floor1", and a file name with a dash of its own would come back whole.
    return viewerOf(page)->title().section(QStringLiteral(" - "), 1);
}

// Plays a press, a move and a release on the viewport at half its height. sendEvent() delivers
// each one before it returns, so the page has handled the whole gesture when drag() ends.
void drag(AUK_30092 *page, int fromX, int toX)
{
    QWidget *viewport = listOf(page)->viewport();
    const int y = viewport->height() / 2;
    const auto send = [viewport, y](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        // Qt's convention for mouse events: a move names no button of its own and reports the held
        // one in buttons, while a release names the button and no longer lists it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPoint(x, y), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, fromX, Qt::LeftButton);
    // Equal positions send no move at all, which makes the gesture a tap.
    if (toX != fromX)
        send(QEvent::MouseMove, toX, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, toX, Qt::NoButton);
}

} // namespace

// The zone maps of a zone in fire: which files the page lists and shows,
// how it scales them, its ends, its captions and the swipes.
class tst_ZoneMapViewer : public WidgetTest
{
    Q_OBJECT

private:
    // Holds the fixture files of the running row. It is replaced in init() and dropped in
    // cleanup(), so no row sees the files of another.
    std::unique_ptr<ZoneMapSite> m_site;

    // Three images a, b and c handed over by the opener.
    std::unique_ptr<AUK_30092> threeImages()
    {
        // The order of this list is the order the page shows, so a is the first image and c the
        // last; ends() and swipes() count on that.
        QList<QFileInfo> images;
        for (const char *name : {"a.png", "b.png", "c.png"})
            images << m_site->addImage(QStringLiteral("handed"), QLatin1String(name), QSize(40, 30));
        return std::make_unique<AUK_30092>(2, 15, false, images, window());
    }

private slots:
    void init()
    {
        m_site = std::make_unique<ZoneMapSite>();
        QVERIFY(m_site->isValid());
    }

    void cleanup()
    {
        // The setting lives in a process-wide instance and captions() turns it on. Left on, it
        // would change the captions of whichever test runs next.
        TeskGlobalConfig::instance()->setLogicalZones(false);
        m_site.reset();
    }

    void images_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("handedOver");
        // One name for each image the page counts, in order. An empty string stands for an image
        // that is counted but leaves the card empty, which is not the same as a file that is left
        // out.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty folder") << "panel2/zone15" << QStringList{} << false << QStringList{};
        QTest::newRow("another zone's folder") << "panel2/zone1" << QStringList{"a.png"} << false << QStringList{};
        QTest::newRow("another panel's folder") << "panel3/zone15" << QStringList{"a.png"} << false << QStringList{};
        QTest::newRow("600000-byte file left out")
            << "panel2/zone15" << QStringList{"big.png:40x30:600000", "small.png"} << false << QStringList{"small"};
        // The limit itself is still accepted: 512000 bytes are listed and 512001 are not.
        QTest::newRow("512000 bytes at most")
            << "panel2/zone15" << QStringList{"edge.png:40x30:512000", "over.png:40x30:512001"} << false
            << QStringList{"edge"};
        // The order goes by character code, where "C" (67) comes before "a" (97), so it does not
        // ignore case.
        QTest::newRow("name order, capitals first")
            << "panel2/zone15" << QStringList{"b.png", "a.png", "C.png"} << false << QStringList{"C", "a", "b"};
        // The image in sub/ is a real one, so its absence shows that the folder is not searched
        // recursively.
        QTest::newRow("image formats only")
            << "panel2/zone15" << QStringList{"notes.txt", "map.png", "sub/inner.png"} << false << QStringList{"map"};
        // The file passes the listing by its name and fails only when it is loaded, hence two
        // images in the count and an empty first card.
        QTest::newRow("a file with an image name that is no image")
            << "panel2/zone15" << QStringList{"broken.png:text", "map.png"} << false << QStringList{"", "map"};
        // The size limit shortens the list only for files found in the folder. A list from the
        // opener keeps its length, and the big file becomes an empty card.
        QTest::newRow("handed over: a 600000-byte file counts but shows nothing")
            << "handed" << QStringList{"small.png", "big.png:40x30:600000"} << true << QStringList{"small", ""};
        QTest::newRow("handed over: the opener's order")
            << "handed" << QStringList{"b.png", "a.png"} << true << QStringList{"b", "a"};
    }

    // Steps through every image; an empty card has no caption.
    void images()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(bool, handedOver);
        QFETCH(QStringList, shown);
        // Makes the page's own folder exist even in the rows that write elsewhere or write
        // nothing, so those rows test an empty folder and not a missing one. The path is relative
        // to the working directory.
        QVERIFY(QDir().mkpath(QStringLiteral("../resources/zonemaps/panel2/zone15")));
        QList<QFileInfo> handed;
        for (const QString &file : files) {
            const QFileInfo written = addFixture(*m_site, folder, file);
            QVERIFY2(written.exists(), qPrintable(file));
            // Proves that a padded image still decodes. Otherwise a big file could be missing from
            // the page because the fixture is broken and not because of its size.
            if (!file.endsWith(QLatin1String(":text")))
                QVERIFY2(!QImage(written.absoluteFilePath()).isNull(), qPrintable(file));
            handed << written;
        }
        AUK_30092 page(2, 15, false, handedOver ? handed : QList<QFileInfo>(), window());
        QCOMPARE(viewerOf(&page)->totalCount(), shown.size());
        QStringList walked;
        for (int image = 0; image < shown.size(); ++image) {
            // The first image is there as soon as the page is built, so the walk steps only from
            // the second one on.
            if (image > 0)
                page.scrollNextImage();
            // Both numbers are padded to three digits: the first of two images reads "001/002".
            QCOMPARE(counterOf(&page), QStringLiteral("%1/%2")
                                           .arg(image + 1, 3, 10, QLatin1Char('0'))
                                           .arg(shown.size(), 3, 10, QLatin1Char('0')));
            // The card and the caption must agree: either both have something or both are empty.
            QCOMPARE(shownImage(&page).isNull(), captionedName(&page).isEmpty());
            walked << captionedName(&page);
        }
        QCOMPARE(walked, shown);
        if (shown.isEmpty()) {
            QCOMPARE(counterOf(&page), QStringLiteral("000/000"));
            QCOMPARE(viewerOf(&page)->title(), QString());
            QVERIFY(shownImage(&page).isNull());
        }
    }

    void scaling_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("viewport");
        // The expected size uses the smaller of the two side ratios, and never more than 1. For
        // 2000 x 1000 in 600 x 400 the ratios are 0.3 and 0.4, so 0.3 gives 600 x 300; for 500 x
        // 800 only the height is too large, and 0.5 gives 250 x 400.
        QTest::addColumn<QSize>("shown");
        QTest::newRow("2000 x 1000 in 600 x 400") << QSize(2000, 1000) << QSize(600, 400) << QSize(600, 300);
        QTest::newRow("1000 x 2000 in 600 x 400") << QSize(1000, 2000) << QSize(600, 400) << QSize(200, 400);
        QTest::newRow("as large as the viewport") << QSize(600, 400) << QSize(600, 400) << QSize(600, 400);
        QTest::newRow("smaller is not enlarged") << QSize(300, 200) << QSize(600, 400) << QSize(300, 200);
        QTest::newRow("only too high") << QSize(500, 800) << QSize(600, 400) << QSize(250, 400);
        // The page's own view: 618 x 347.
        QTest::newRow("2000 x 1000 in the page's view") << QSize(2000, 1000) << QSize() << QSize(618, 309);
    }

    // The second image, loaded after the viewport took its size.
    void scaling()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, viewport);
        QFETCH(QSize, shown);
        // The tiny first image is the one loaded while the list still has its own size. The image
        // under test comes second, so that it is scaled after the resize below.
        const QList<QFileInfo> images{m_site->addImage(QStringLiteral("handed"), QStringLiteral("first.png"), {8, 8}),
                                      m_site->addImage(QStringLiteral("handed"), QStringLiteral("map.png"), image)};
        AUK_30092 page(1, 1, false, images, window());
        page.show();
        QCOMPARE(listOf(&page)->size(), QSize(618, 347));
        // A default QSize is invalid, which is how the last row asks to keep the page's own 618 x
        // 347 view.
        if (viewport.isValid())
            listOf(&page)->resize(viewport);
        page.scrollNextImage();
        QCOMPARE(shownImage(&page).size(), shown);
        // The card takes the whole view however small the image in it is.
        QCOMPARE(listOf(&page)->model()->index(0, 0).data(Qt::SizeHintRole).toSize(), listOf(&page)->size());
    }

    // A page built before it is shown lays its card out for the view it
    // will show in, and names the image at once.
    void builtBeforeShown()
    {
        const QList<QFileInfo> images{
            m_site->addImage(QStringLiteral("handed"), QStringLiteral("floor1.png"), QSize(2000, 1000))};
        // No parent and no window yet, so the size checked next cannot come from a layout done on
        // showing. The QPointer turns null if the page is deleted elsewhere.
        QPointer<AUK_30092> page = new AUK_30092(0, 7, false, images, nullptr);
        QCOMPARE(shownImage(page).size(), QSize(618, 309));
        QCOMPARE(captionedName(page), QStringLiteral("floor1"));
        PageUnderPopups stack(window());
        QVERIFY(PageStack::instance()->push(page));
        QCOMPARE(listOf(page)->viewport()->size(), QSize(618, 347));
        // The view lays its items out from the event loop.
        QTRY_COMPARE(viewerOf(page)->centreItemRow(), 0);
    }

    void ends_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("backShown");
        QTest::addColumn<bool>("nextShown");
        QTest::newRow("at the start") << QStringList{} << "a"
                                      << "001/003" << false << true;
        // The ends do not wrap round: a step past the first or last image leaves the image, the
        // counter and the arrows as they were.
        QTest::newRow("back on the first") << QStringList{"back"} << "a"
                                           << "001/003" << false << true;
        QTest::newRow("next") << QStringList{"next"} << "b"
                              << "002/003" << true << true;
        QTest::newRow("to the last") << QStringList{"next", "next"} << "c"
                                     << "003/003" << true << false;
        QTest::newRow("next on the last") << QStringList{"next", "next", "next"} << "c"
                                          << "003/003" << true << false;
        QTest::newRow("there and back") << QStringList{"next", "next", "back"} << "b"
                                        << "002/003" << true << true;
    }

    // The card view's back and next keys.
    void ends()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(QString, counter);
        QFETCH(bool, backShown);
        QFETCH(bool, nextShown);
        const std::unique_ptr<AUK_30092> page = threeImages();
        for (const QString &step : steps) {
            // Any word other than "next" counts as a step back.
            if (step == QLatin1String("next"))
                stepCards(viewerOf(page.get()), true);
            else
                stepCards(viewerOf(page.get()), false);
        }
        QCOMPARE(captionedName(page.get()), name);
        QCOMPARE(counterOf(page.get()), counter);
        QCOMPARE(arrowShown(page.get(), "backButton"), backShown);
        QCOMPARE(arrowShown(page.get(), "nextButton"), nextShown);
    }

    void captions_data()
    {
        QTest::addColumn<bool>("logicalZones");
        QTest::addColumn<bool>("useLogicalZone");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("zone");
        // These rows load no translation, so the captions hold the bare text ids; screenshot()
        // loads the English texts and expects "Panel 01 Zone 004" instead. The panel is padded to
        // two digits, the zone to three and a logical zone to five.
        QTest::addColumn<QString>("caption");
        QTest::newRow("panel and zone") << false << false << 3 << 7 << "_PANEL_9_CHAR 03 _ZONE_9_CHAR 007 - floor1";
        QTest::newRow("logical zone asked for but off")
            << false << true << 12 << 150 << "_PANEL_9_CHAR 12 _ZONE_9_CHAR 150 - floor1";
        QTest::newRow("panel 0: the zone alone") << false << false << 0 << 7 << "_ZONE_9_CHAR 007 - floor1";
        QTest::newRow("logical zone") << true << true << 2 << 15 << "_ZONE_9_CHAR 01234 - floor1";
        // Panel 0 is left out of the caption only while logical zones are off; with them on it
        // appears as "00".
        QTest::newRow("logical zones on, not asked for")
            << true << false << 0 << 7 << "_PANEL_9_CHAR 00 _ZONE_9_CHAR 007 - floor1";
    }

    void captions()
    {
        QFETCH(bool, logicalZones);
        QFETCH(bool, useLogicalZone);
        QFETCH(int, panel);
        QFETCH(int, zone);
        QFETCH(QString, caption);
        TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
        // The key joins panel 2, zone 15 and logical zone 1234, which is where the "01234" of the
        // logical zone row comes from. Both settings are made before the page is built because the
        // caption is compared straight after.
        BucketMaster::instance()->setValue(LogicalZonesBucket, QStringLiteral("2|15|1234"), QStringLiteral("1"));
        // The folder goes by panel and zone even in the row whose caption shows the logical zone.
        const QString folder = QStringLiteral("panel%1/zone%2").arg(panel).arg(zone);
        QVERIFY(m_site->addImage(folder, QStringLiteral("floor1.png"), QSize(40, 30)).exists());
        AUK_30092 page(quint8(panel), quint8(zone), useLogicalZone, {}, window());
        QCOMPARE(viewerOf(&page)->title(), caption);
    }

    void swipes_data()
    {
        QTest::addColumn<int>("startAt");
        QTest::addColumn<int>("fromX");
        QTest::addColumn<int>("toX");
        QTest::addColumn<QString>("name");
        // The finger going right pulls the previous image in.
        QTest::newRow("swipe back shows the previous") << 1 << 100 << 400 << "a";
        QTest::newRow("swipe back from the last") << 2 << 100 << 400 << "b";
        QTest::newRow("swipe on shows the next") << 0 << 400 << 100 << "b";
        QTest::newRow("swipe back on the first") << 0 << 100 << 400 << "a";
        QTest::newRow("swipe on at the last") << 2 << 400 << 100 << "c";
        QTest::newRow("a tap changes nothing") << 1 << 300 << 300 << "b";
    }

    void swipes()
    {
        QFETCH(int, startAt);
        QFETCH(int, fromX);
        QFETCH(int, toX);
        QFETCH(QString, name);
        // Both clocks exist before the page does and, as locals, are destroyed after it, so the
        // page never outlives the time it runs on.
        FakeClock clock;
        AnimationClock animations;
        const std::unique_ptr<AUK_30092> page = threeImages();
        page->show();
        for (int step = 0; step < startAt; ++step)
            page->scrollNextImage();
        drag(page.get(), fromX, toX);
        QCOMPARE(captionedName(page.get()), name);
        animations.advance(1000);
        clock.advance(1000);
        // The name has to be right on release and still be right once a second has passed on both
        // clocks, so the end of the slide must not step a second time.
        QCOMPARE(captionedName(page.get()), name);
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The zone map the build paints, as an installer would put it in.
        QFile sample(ArtworkDir::buildResources() + QStringLiteral("/zonemaps/zone1/zone1_ground_floor.png"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(m_site->addFile(QStringLiteral("panel1/zone4"), QStringLiteral("ground_floor.png"), sample.readAll())
                    .exists());
        QVERIFY(m_site->addImage(QStringLiteral("panel1/zone4"), QStringLiteral("upper_floor.png"), QSize(600, 340))
                    .exists());
        PageUnderPopups stack(window());
        // The fires screen opens the page: a fire turns its header red.
        stack.source().banner = 2;
        QPointer<AUK_30092> page = new AUK_30092(1, 4, false, {}, nullptr);
        QVERIFY(PageStack::instance()->push(page));
        // The header takes its flavour's icon once the page is built, from
        // the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(viewerOf(page)->title(), QStringLiteral("Panel 01 Zone 004 - ground_floor"));
        QCOMPARE(counterOf(page), QStringLiteral("001/002"));
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30092")));
        // The map's walls and detectors are drawn in the card.
        const QRect card(5 + 6 + 20, 36 + 50 + 20, 560, 300);
        QVERIFY(WidgetShot::fractionNear(image, card, WidgetShot::colourAt(image, card.topLeft())) < 0.95);
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(tst_ZoneMapViewer)
#include "tst_zonemapviewer.moc"
