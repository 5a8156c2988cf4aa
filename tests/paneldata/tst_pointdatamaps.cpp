/*
 * Tests the point bitmaps that PointDataMapsConfiguration keeps by page, panel and channel, and
 * the three filters that decide from them whether a point is shown. Tests write bits with
 * setChannelPoints and read them back directly or through a filter's accept(). The store is a
 * shared object with a fixed number of places for pages: the pages are registered once at the
 * start and stay registered, while the points are cleared before each test. Panels from 100 up
 * have no table.
 */
#include "core/DisableDataMapFilter.h"
#include "core/PointDataMapsConfiguration.h"
#include "paneldata/ForceDataMapFilter.h"
#include "paneldata/PointIOForceStatusFilter.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const ChannelAddress Loop1(12, 1, 0);

// The bit index is the point number. The default of 256 matters because QBitArray compares sizes
// too, and channelPoints answers with 256 bits. Positions have to be below the size.
QBitArray pointsAt(std::initializer_list<int> points, int size = 256)
{
    QBitArray bits(size);
    for (int p : points)
        bits.setBit(p);
    return bits;
}

// The map pages the engine registers at start, in their order.
const QList<int> StartPages{129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 140, 141, 142, 143, 144, 145,
                            146, 149, 150, 13,  14,  15,  16,  23,  24,  25,  26,  32,  33,  34,  35};

} // namespace

class TestPointDataMaps final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void testPoint_andCounts();
    void absentMaps_answerEmpty();
    void laterArray_replacesChannel();
    void bitsBeyond256_areDropped();
    void panelsWithoutTable_data();
    void panelsWithoutTable();
    void clearPanel_oneAndAll();
    void unregisteredPage_isRegisteredBySetChannelPoints();
    void notifyMapUpdated();

    void filters_data();
    void filters();
    void filters_rejectBeforeAnyMap();
};

void TestPointDataMaps::initTestCase()
{
    // This takes 31 of the 32 places. The one left over is needed by the test that registers page
    // 60, so no test before it may store points for another unlisted page.
    for (int page : StartPages)
        PointDataMapsConfiguration::instance()->addMapPage(page);
}

void TestPointDataMaps::init()
{
    // Panel 255 clears all maps whatever page is given, so the 0 here has no effect of its own.
    // Registrations survive the clearing.
    PointDataMapsConfiguration::instance()->clearPanel(0, 255);
}

void TestPointDataMaps::testPoint_andCounts()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    const ChannelAddress loop2(12, 2, 0);
    maps->setChannelPoints(140, 3, Loop1, pointsAt({1, 5, 250}));
    maps->setChannelPoints(140, 3, loop2, pointsAt({7}));
    maps->setChannelPoints(140, 4, Loop1, pointsAt({2, 3}));

    QVERIFY(maps->testPoint(140, 3, Loop1, 5));
    QVERIFY(!maps->testPoint(140, 3, Loop1, 6));
    QVERIFY(maps->testPoint(140, 3, loop2, 7));
    // The separate values go in as kind, number, address, whereas ChannelAddress takes kind,
    // address, number; Loop1(12, 1, 0) is therefore written 12, 0, 1 here.
    QVERIFY(maps->testPointAddress(140, 3, 12, 0, 1, 250));
    // Page 141 is registered but holds nothing, so a bit set in one page must not show in another.
    QVERIFY(!maps->testPoint(141, 3, Loop1, 5));
    QCOMPARE(maps->channelPoints(140, 3, 12, 0, 1), pointsAt({1, 5, 250}));
    QCOMPARE(maps->channelPointsByKey(140, 3, loop2.key()), pointsAt({7}));
    QCOMPARE(maps->channelPointCount(140, 3, Loop1), 3);
    // Counts over all panels of the page: 3 and 1 on panel 3 plus 2 on panel 4.
    QCOMPARE(maps->pointCount(140), 6);
    QList<quint16> keys = maps->channelKeys(140, 3);
    // The test does not depend on the order in which the keys are returned, so they are sorted
    // before comparing.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QList<quint16>{Loop1.key(), loop2.key()}));
}

void TestPointDataMaps::absentMaps_answerEmpty()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Page 14 is registered but empty and page 99 is not registered at all. Readers get the same
    // empty answer for both, 256 clear bits included; connecting to updates of page 99 fails.
    QVERIFY(!maps->testPoint(14, 2, Loop1, 1));
    QCOMPARE(maps->channelPoints(14, 2, 12, 0, 1), QBitArray(256));
    QCOMPARE(maps->channelPoints(99, 2, 12, 0, 1), QBitArray(256));
    QVERIFY(maps->channelKeys(14, 2).isEmpty());
    QCOMPARE(maps->channelPointCount(14, 2, Loop1), 0);
    QCOMPARE(maps->pointCount(14), 0);
    QCOMPARE(maps->pointCount(99), 0);
    QObject receiver;
    QVERIFY(!maps->connectMapUpdated(99, &receiver, [] {}));
}

void TestPointDataMaps::laterArray_replacesChannel()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    maps->setChannelPoints(32, 1, Loop1, pointsAt({1, 2}));
    // The new array replaces the old one and is not merged with it: a merge would leave points 1,
    // 2 and 3 and a count of 3.
    maps->setChannelPoints(32, 1, Loop1, pointsAt({3}));
    QCOMPARE(maps->channelPoints(32, 1, 12, 0, 1), pointsAt({3}));
    QCOMPARE(maps->pointCount(32), 1);
}

void TestPointDataMaps::bitsBeyond256_areDropped()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Of 255, 256 and 300 just the first fits into 256 bits, so the count is 1. The shorter array
    // of 10 bits further down is filled up with clear bits to the full size.
    maps->setChannelPoints(33, 1, Loop1, pointsAt({255, 256, 300}, 320));
    QCOMPARE(maps->channelPoints(33, 1, 12, 0, 1).size(), 256);
    QCOMPARE(maps->channelPointCount(33, 1, Loop1), 1);
    maps->setChannelPoints(33, 1, Loop1, pointsAt({4}, 10));
    QCOMPARE(maps->channelPoints(33, 1, 12, 0, 1), pointsAt({4}));
}

// 255 is not among the rows, since clearPanel would take it as all panels and remove the bit kept
// on panel 99.
void TestPointDataMaps::panelsWithoutTable_data()
{
    QTest::addColumn<quint8>("panel");
    QTest::newRow("100") << quint8(100);
    QTest::newRow("254") << quint8(254);
}

void TestPointDataMaps::panelsWithoutTable()
{
    QFETCH(quint8, panel);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    maps->setChannelPoints(140, 99, Loop1, pointsAt({1}));
    maps->setChannelPoints(140, panel, Loop1, pointsAt({2}));
    QVERIFY(!maps->testPoint(140, panel, Loop1, 2));
    QCOMPARE(maps->channelPoints(140, panel, 12, 0, 1), QBitArray(256));
    QVERIFY(maps->channelKeys(140, panel).isEmpty());
    // The total of 1 is the point on panel 99; the bit sent for the panel without a table was not
    // stored under some other panel.
    QCOMPARE(maps->pointCount(140), 1);
    maps->clearPanel(140, panel);
    QVERIFY(maps->testPoint(140, 99, Loop1, 1));
}

void TestPointDataMaps::clearPanel_oneAndAll()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Two pages with two panels each, so that clearing one pair can be seen to leave both the
    // other panel of that page and the same panel of the other page alone.
    for (int page : {140, 14}) {
        for (quint8 panel : {3, 30})
            maps->setChannelPoints(page, panel, Loop1, pointsAt({1}));
    }
    maps->clearPanel(140, 3);
    QVERIFY(!maps->testPoint(140, 3, Loop1, 1));
    QVERIFY(maps->testPoint(140, 30, Loop1, 1));
    QVERIFY(maps->testPoint(14, 3, Loop1, 1));

    // Page 77 is not registered; with panel 255 the page does not matter and both maps are
    // emptied.
    maps->clearPanel(77, 255);
    QCOMPARE(maps->pointCount(140), 0);
    QCOMPARE(maps->pointCount(14), 0);
}

void TestPointDataMaps::unregisteredPage_isRegisteredBySetChannelPoints()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Storing points for an unknown page registers it in the last free place, and the page keeps
    // that place for the tests that follow.
    maps->setChannelPoints(60, 1, Loop1, pointsAt({9}));
    QVERIFY(maps->testPoint(60, 1, Loop1, 9));
    // All 32 places are taken now; a further page has no map.
    maps->setChannelPoints(61, 1, Loop1, pointsAt({9}));
    QVERIFY(!maps->testPoint(61, 1, Loop1, 9));
    QVERIFY(maps->testPoint(60, 1, Loop1, 9));
}

void TestPointDataMaps::notifyMapUpdated()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    QObject receiver;
    int updates140 = 0;
    int updates141 = 0;
    QVERIFY(maps->connectMapUpdated(140, &receiver, [&] { ++updates140; }));
    QVERIFY(maps->connectMapUpdated(141, &receiver, [&] { ++updates141; }));
    maps->notifyMapUpdated(140);
    // Two notices give two calls; they are not merged into one. The notice for the unregistered
    // page 99 reaches neither counter.
    maps->notifyMapUpdated(140);
    maps->notifyMapUpdated(99);
    QCOMPARE(updates140, 2);
    QCOMPARE(updates141, 0);
}

void TestPointDataMaps::filters_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("force");
    // Accepted by the outputs filter PointIOForceStatusFilter(1, kind) for
    // output force kinds 0-5, and by the inputs filter (2, 3).
    QTest::addColumn<QString>("outputKinds");
    QTest::addColumn<bool>("inputs");

    // The disable filter wants point 17 in page 14 and also in 140 or 145; page 14 alone is not
    // enough. The force filter accepts 140 but rejects it once 14 is set as well, while the inputs
    // filter takes 140 or 141 regardless of 14.
    QTest::newRow("14 and 145") << QList<int>{14, 145} << true << false << QStringLiteral("000000") << false;
    QTest::newRow("14 and 140") << QList<int>{14, 140} << true << false << QStringLiteral("000000") << true;
    QTest::newRow("140 only") << QList<int>{140} << false << true << QStringLiteral("000000") << true;
    QTest::newRow("14 only") << QList<int>{14} << false << false << QStringLiteral("000000") << false;
    QTest::newRow("141 only") << QList<int>{141} << false << false << QStringLiteral("000000") << true;
    // Character n of the string is the answer for kind n, so "111001" accepts kinds 0, 1, 2 and 5.
    // Over these four rows, kinds 0, 2 and 5 accept all the pages, while kind 1 wants 137, kind 3
    // wants 142 and kind 4 wants 143.
    QTest::newRow("137 only") << QList<int>{137} << false << false << QStringLiteral("111001") << false;
    QTest::newRow("142 only") << QList<int>{142} << false << false << QStringLiteral("101101") << false;
    QTest::newRow("143 only") << QList<int>{143} << false << false << QStringLiteral("101011") << false;
    QTest::newRow("138 only") << QList<int>{138} << false << false << QStringLiteral("101001") << false;
}

void TestPointDataMaps::filters()
{
    QFETCH(QList<int>, pages);
    QFETCH(bool, disable);
    QFETCH(bool, force);
    QFETCH(QString, outputKinds);
    QFETCH(bool, inputs);

    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The same point is set in all pages of the row, so the filters see the combination on a
    // single point.
    for (int page : pages)
        maps->setChannelPoints(page, 2, Loop1, pointsAt({17}));
    const PointAddressKey record(17, 1, 5, 0, 1, 17);
    // Zone and device type equal those of the first record, so a rejection can come only from the
    // point number.
    const PointAddressKey other(18, 1, 5, 0, 1, 18);

    QCOMPARE(DisableDataMapFilter().accept(2, &Loop1, &record), disable);
    QCOMPARE(ForceDataMapFilter().accept(2, &Loop1, &record), force);
    for (int kind = 0; kind < outputKinds.size(); ++kind) {
        const bool expected = outputKinds.at(kind) == QLatin1Char('1');
        QVERIFY2(PointIOForceStatusFilter(1, kind).accept(2, &Loop1, &record) == expected,
                 qPrintable(QStringLiteral("output force kind %1").arg(kind)));
    }
    QCOMPARE(PointIOForceStatusFilter(PointIOForceStatusFilter::Inputs, 3).accept(2, &Loop1, &record), inputs);

    // Neither another point nor the same point of another panel passes.
    for (const SimplePointFilter *filter : std::initializer_list<const SimplePointFilter *>{
             new DisableDataMapFilter, new ForceDataMapFilter, new PointIOForceStatusFilter(1, 0),
             new PointIOForceStatusFilter(2, 0)}) {
        // Bit 18 is not set in any page of the row, and panel 3 has no bits at all, so these
        // answers hold for all rows.
        QVERIFY(!filter->accept(2, &Loop1, &other));
        QVERIFY(!filter->accept(3, &Loop1, &record));
        delete filter;
    }
}

// The pages are registered but empty at this point, so a filter must treat a missing map as a
// clear bit. The last check passes a null channel, which has to be answered with false as well.
void TestPointDataMaps::filters_rejectBeforeAnyMap()
{
    const PointAddressKey record(17, 1, 5, 0, 1, 17);
    QVERIFY(!DisableDataMapFilter().accept(2, &Loop1, &record));
    QVERIFY(!ForceDataMapFilter().accept(2, &Loop1, &record));
    for (int selection = 0; selection < 6; ++selection) {
        QVERIFY(!PointIOForceStatusFilter(1, selection).accept(2, &Loop1, &record));
        QVERIFY(!PointIOForceStatusFilter(2, selection).accept(2, &Loop1, &record));
    }
    QVERIFY(!ForceDataMapFilter().accept(2, nullptr, &record));
}

QTEST_GUILESS_MAIN(TestPointDataMaps)
#include "tst_pointdatamaps.moc"
