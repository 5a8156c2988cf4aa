/*
 * Checks how point selections are written into packets: lists of individual points, split into
 * chunks, and a wildcard record holding one pattern. A caller repeats loadByteArray() with the
 * index it last returned until it gets 0. The channel form of an entry depends on the header
 * layout held in TeskGlobalConfig, and the flagged-point check reads the pages of the
 * PointDataMapsConfiguration singleton, so tests set this shared state before using a list.
 */
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsIndividual.h"
#include "link/SC_PointsWildCard.h"

#include <QtTest>

namespace {

// Entries on loops, in header layout 1: channel kind 12, the loop, point.
SC_PointsIndividual pointsOnLoops(const QVector<int> &loops)
{
    SC_PointsIndividual points;
    points.setPanel(9);
    // Point numbers run from 1 to 250 and start again, so they fit a byte and are never 0. A list
    // of 600 therefore repeats points, and the chunk counts show that repeats are kept.
    for (int i = 0; i < loops.size(); ++i)
        points.addPoint(12, quint8(loops.at(i)), 0, quint8(i % 250 + 1));
    return points;
}

// One call of loadByteArray(): the bytes it wrote, the entry count taken from them, and the index
// it returned for the next call.
struct Chunk
{
    int entries;
    int next;
    QByteArray bytes;
};

// Follows the calling pattern of a sender. The do loop makes the first call at index 0, since 0 as
// a return value means finished; the limit of 100 chunks stops a list that never ends.
QVector<Chunk> chunks(const SC_PointsAddress &points)
{
    QVector<Chunk> all;
    int start = 0;
    do {
        Chunk chunk;
        chunk.next = points.loadByteArray(chunk.bytes, start);
        // The count is the third byte. The cast keeps 255 from becoming -1 where char is signed.
        chunk.entries = chunk.bytes.size() > 2 ? quint8(chunk.bytes.at(2)) : 0;
        all << chunk;
        start = chunk.next;
    } while (start != 0 && all.size() < 100);
    return all;
}

} // namespace

class tst_PointLists final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void individualChunks_data();
    void individualChunks();
    void chunkEntriesAreReversed();
    void channelsInLayout0AreNumerical();
    void emptyListWarnsAndWritesNothing();
    void loadingPastTheEndWarns();
    void byteLengthIsAnUpperBound();
    void flaggedPoints_data();
    void flaggedPoints();

    void wildCard_data();
    void wildCard();
    void wildCardKeepsAtMost241Offsets();
};

// The value 600 selects header layout 1 and 0 selects layout 0. Setting it before every row undoes
// the change made by tests that switch to 0.
void tst_PointLists::init()
{
    TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
}

void tst_PointLists::individualChunks_data()
{
    QTest::addColumn<QVector<int>>("loops");
    QTest::addColumn<QVector<int>>("expectedEntries");

    // A chunk ends at 255 entries, so 600 splits into 255 + 255 + 90.
    QTest::newRow("600 on one loop") << QVector<int>(600, 1) << QVector<int>{255, 255, 90};
    QTest::newRow("300 on one loop") << QVector<int>(300, 1) << QVector<int>{255, 45};
    QTest::newRow("exactly 255") << QVector<int>(255, 1) << QVector<int>{255};
    QTest::newRow("one") << QVector<int>{4} << QVector<int>{1};
    QVector<int> thirtyLoops;
    for (int loop = 1; loop <= 30; ++loop)
        thirtyLoops << loop;
    // The second limit is channels: the twentieth different one ends the chunk, leaving 10 of the
    // 30 for the next.
    QTest::newRow("30 channels") << thirtyLoops << QVector<int>{20, 10};
    // Entries 0-18 on 19 loops, entry 19 on a twentieth, then loops met.
    QVector<int> twentieth = thirtyLoops.mid(0, 20);
    // These five entries are on loops the first chunk already holds, yet they start a new chunk,
    // because it closes as soon as the twentieth channel is added.
    twentieth << 1 << 2 << 3 << 4 << 5;
    QTest::newRow("twentieth channel closes the chunk") << twentieth << QVector<int>{20, 5};
    // Twenty channels met again and again never close a chunk early.
    QVector<int> cycling;
    // The loops run from 1 to 19, one short of the channel limit, so only the limit of 255 entries
    // splits the list.
    for (int i = 0; i < 300; ++i)
        cycling << i % 19 + 1;
    QTest::newRow("19 channels cycling") << cycling << QVector<int>{255, 45};
}

void tst_PointLists::individualChunks()
{
    QFETCH(QVector<int>, loops);
    QFETCH(QVector<int>, expectedEntries);
    const SC_PointsIndividual points = pointsOnLoops(loops);
    const QVector<Chunk> all = chunks(points);
    QVector<int> entries;
    int start = 0;
    for (const Chunk &chunk : all) {
        entries << chunk.entries;
        // Three header bytes (zero, panel, count) are followed by three bytes for each entry.
        QCOMPARE(chunk.bytes.size(), 3 + 3 * chunk.entries);
        QCOMPARE(quint8(chunk.bytes.at(0)), quint8(0));
        QCOMPARE(quint8(chunk.bytes.at(1)), quint8(9));
        start += chunk.entries;
        // The returned index must equal the entries written so far, or 0 once the list is used up;
        // otherwise the following chunk would skip or repeat entries.
        QCOMPARE(chunk.next, start == loops.size() ? 0 : start);
    }
    QCOMPARE(entries, expectedEntries);
}

void tst_PointLists::chunkEntriesAreReversed()
{
    SC_PointsIndividual points;
    points.setPanel(2);
    points.addPoint(12, 1, 0, 0xA);
    points.addPoint(12, 1, 0, 0xB);
    points.addPoint(12, 3, 0, 0xC);
    QByteArray bytes;
    QCOMPARE(points.loadByteArray(bytes, 0), 0);
    // Points A, B and C come out as C, B, A after the header 00 02 03.
    QCOMPARE(bytes, hex("00 02 03 0c 03 0c 0c 01 0b 0c 01 0a"));

    // A chunk from an index carries the entries from there on.
    bytes.clear();
    QCOMPARE(points.loadByteArray(bytes, 1), 0);
    // Starting at index 1 leaves B and C, again written last first, and the count drops to 2.
    QCOMPARE(bytes, hex("00 02 02 0c 03 0c 0c 01 0b"));
}

void tst_PointLists::channelsInLayout0AreNumerical()
{
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    SC_PointsIndividual points;
    points.addPoint(12, 4, 0, 7); // loop 4: numerical 4
    points.addPoint(14, 2, 1, 8); // numerical 11, number 1
    // The form is fixed when the point is added.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
    points.addPoint(12, 4, 0, 9);
    QByteArray bytes;
    points.loadByteArray(bytes, 0);
    // Read backwards for the order of adding: 00 04 07 is loop 4 in numerical form, 10 0b 08 is
    // numerical 11 with number 1, and 0c 04 09 is the point added under layout 1. One list can
    // thus hold both forms.
    QCOMPARE(bytes, hex("00 00 03 0c 04 09 10 0b 08 00 04 07"));
}

void tst_PointLists::emptyListWarnsAndWritesNothing()
{
    MessageCapture messages;
    SC_PointsIndividual points;
    QByteArray bytes;
    // Index 0 is already past the end of an empty list, so even the first call warns.
    QCOMPARE(points.loadByteArray(bytes, 0), 0);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(messages.warnings(),
             QStringList{QStringLiteral("SC_PointsIndividual::loadByteArray:78 attempt to load past end of list")});
}

void tst_PointLists::loadingPastTheEndWarns()
{
    MessageCapture messages;
    const SC_PointsIndividual points = pointsOnLoops({1, 1});
    QByteArray bytes("x");
    // The size itself and a negative index are both refused with the buffer untouched. The return
    // value 0 is the same as after a finished list, so only the warning and the unchanged buffer
    // tell them apart.
    QCOMPARE(points.loadByteArray(bytes, 2), 0);
    QCOMPARE(points.loadByteArray(bytes, -1), 0);
    QCOMPARE(bytes, QByteArray("x"));
    QCOMPARE(messages.warnings().size(), 2);
}

void tst_PointLists::byteLengthIsAnUpperBound()
{
    const SC_PointsIndividual points = pointsOnLoops(QVector<int>(300, 1));
    // An upper bound because the length looks at the entry limit alone; a chunk closed early by
    // its twentieth channel is shorter.
    QCOMPARE(points.byteLength(0), 255 * 3 + 3);
    QCOMPARE(points.byteLength(255), 45 * 3 + 3);
    // Past the end the count wraps as an unsigned 16-bit value.
    QCOMPARE(points.byteLength(301), 255 * 3 + 3);
}

void tst_PointLists::flaggedPoints_data()
{
    QTest::addColumn<QVector<int>>("disabled");
    QTest::addColumn<QVector<int>>("forced");
    QTest::addColumn<QVector<int>>("disabledForced");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<int>("layout");

    // The list names points 3 and 4 of loop 2 on panel 9; in header layout
    // 0 its entries hold the loop as a numerical channel.
    for (int layout : {600, 0}) {
        // Returns the row by reference so that the values can be streamed into it; the layout in
        // the name keeps the rows of both passes apart.
        const auto row = [layout](const char *name) -> QTestData & {
            return QTest::addRow("%s, layout %d", name, layout ? 1 : 0);
        };
        // A point counts as flagged when it is disabled and also on one of the two forced pages.
        // Point 4 meets this here and point 3 in the next row, while either condition alone is not
        // enough.
        row("disabled and forced") << QVector<int>{4} << QVector<int>{4} << QVector<int>{} << true << layout;
        row("disabled, forced while disabled")
            << QVector<int>{3} << QVector<int>{} << QVector<int>{3} << true << layout;
        row("disabled only") << QVector<int>{3, 4} << QVector<int>{} << QVector<int>{} << false << layout;
        row("forced only") << QVector<int>{} << QVector<int>{3} << QVector<int>{3} << false << layout;
        // Point 5 is disabled and forced but not in the list, so it must not count.
        row("another point") << QVector<int>{5} << QVector<int>{5} << QVector<int>{} << false << layout;
    }
}

void tst_PointLists::flaggedPoints()
{
    QFETCH(QVector<int>, disabled);
    QFETCH(QVector<int>, forced);
    QFETCH(QVector<int>, disabledForced);
    QFETCH(bool, flagged);
    QFETCH(int, layout);
    TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    const ChannelAddress loop2(12, 2, 0);
    // One bit for each point number, 256 in all, so the number itself is the index.
    const auto map = [](const QVector<int> &points) {
        QBitArray bits(256);
        for (const int point : points)
            bits.setBit(point);
        return bits;
    };
    const std::pair<int, QVector<int>> pages[] = {{DataMapPages::Disabled, disabled},
                                                  {DataMapPages::InputsForcedOn, forced},
                                                  {DataMapPages::DisabledForced, disabledForced}};
    // All three pages are written in every row, empty ones included, so that bits from an earlier
    // row do not remain in the singleton.
    for (const auto &[page, points] : pages) {
        maps->addMapPage(page);
        maps->setChannelPoints(page, 9, loop2, map(points));
    }
    SC_PointsIndividual list;
    list.setPanel(9);
    list.addPoint(12, 2, 0, 3);
    list.addPoint(12, 2, 0, 4);
    QCOMPARE(list.containsFlaggedPoint(), flagged);
    QVERIFY(!SC_PointsIndividual().containsFlaggedPoint());
}

void tst_PointLists::wildCard_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("expectedLength");

    // Selector ff ends the record, so the constructor arguments 4 and 99 leave no bytes. In layout
    // 1, kind 12 and the value 15 share the byte fc.
    QTest::newRow("no mapping, layout 1") << 1 << 255 << hex("03 05 fc ff 01 7f 02 03 ff") << 14;
    QTest::newRow("no mapping, layout 0") << 0 << 255 << hex("03 05 f0 1e 01 7f 02 03 ff") << 14;
    // Selector fc is followed by further bytes and the three offsets. The reported length grows
    // from 14 to 17, one for each offset.
    QTest::newRow("mapped") << 1 << 252 << hex("03 05 fc ff 01 7f 02 03 fc 04 f1 0a 0b 0c") << 17;
}

void tst_PointLists::wildCard()
{
    QFETCH(int, layout);
    QFETCH(int, selector);
    QFETCH(QByteArray, expected);
    QFETCH(int, expectedLength);
    TeskGlobalConfig::instance()->setPacketHeaderLayout(layout == 1 ? 600 : 0);
    // Pattern bytes wider than a byte are written as their low byte.
    SC_PointsWildCard scope(5, 12, 255, 15, 0x101, 127, 2, 3, quint32(selector), 4, 99);
    if (selector == 252) {
        for (const quint8 offset : {0x0a, 0x0b, 0x0c})
            scope.addMappingOffset(offset);
    }
    QByteArray bytes;
    // The record is written whole in one call: start index 7 makes no difference, and 0 says that
    // nothing is left.
    QCOMPARE(scope.loadByteArray(bytes, 7), 0);
    // Compared as hex text so that a failure shows readable bytes.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    QCOMPARE(scope.byteLength(0), expectedLength);

    // A copy writes the same.
    const SC_PointsWildCard copy(scope);
    QByteArray copied;
    copy.loadByteArray(copied, 0);
    QCOMPARE(copied, bytes);
}

void tst_PointLists::wildCardKeepsAtMost241Offsets()
{
    MessageCapture messages;
    SC_PointsWildCard scope(1, 12, 255, 15, 255, 127, 0, 0, 252, 0, 0);
    // Offers 0 to 241, one more than fits. The last is refused with a warning and 240 remains at
    // the end.
    for (int i = 0; i < 242; ++i)
        scope.addMappingOffset(quint8(i));
    QCOMPARE(scope.count(), 241);
    QCOMPARE(scope.mappingOffsets().last(), quint8(240));
    QCOMPARE(messages.warnings(),
             QStringList{QStringLiteral("SC_PointsWildCard::addMappingOffset:105 Trying to add too many zones!")});
}

QTEST_MAIN(tst_PointLists)
#include "tst_pointlists.moc"
