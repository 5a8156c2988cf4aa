/*
 * Feeds raw bytes of page 8 through ConfigurationPageBench and checks what reaches
 * PointCoreConfiguration, which notices go out and what is answered. The arguments of receive are
 * page, panel, part and body, then optionally the header layout and the signature; 0 means the
 * page was acknowledged, 1 that it was refused. A body holds a format byte, a two-byte entry count
 * and the entries, each made of two channel bytes, the first point number, a record count and the
 * records. The bench is new for each test, but the point store is shared and has to be emptied.
 */
#include "ConfigurationPageBench.h"
#include "MessageCapture.h"
#include "core/PointCoreConfiguration.h"
#include "link/SyncClient.h"
#include "link/sc_syncPages.h"
#include "paneldata/PrintableAddress.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Gives the panel's points in walking order, such as "0c/1:3" for point 3 at address 1 of kind 12.
// The first channel byte is printed in hex, the address and point in decimal; an empty panel gives
// an empty string.
QString describe(quint8 panel)
{
    QStringList points;
    PointCoreIterator *iterator = PointCoreConfiguration::instance()->pointIterator(panel);
    while (iterator->next()) {
        const ChannelAddress &channel = iterator->currentChannelKey();
        points << QStringLiteral("%1/%2:%3")
                      .arg(channel.byte0(), 2, 16, QLatin1Char('0'))
                      .arg(channel.byte1())
                      .arg(iterator->currentRecord()->pointNumber);
    }
    return points.join(QLatin1Char(' '));
}

// Copies the records, so the list does not depend on where the iterator stands afterwards.
QList<PointAddressKey> records(quint8 panel)
{
    QList<PointAddressKey> list;
    PointCoreIterator *iterator = PointCoreConfiguration::instance()->pointIterator(panel);
    while (iterator->next())
        list << *iterator->currentRecord();
    return list;
}

// A format-1 page of one loop-1 channel: point 1 (device 5, zone 5,
// logical 1), point 2 empty, point 3 (device 7, zone 6, logical 3).
const QByteArray LoopOnePage = hex("01 0001  0c 01 01 03"
                                   "  05 00 01 02 03 05 01"
                                   "  80 00 00 00 00 00 00"
                                   "  07 00 00 04 09 06 03");
// One record: device 5, zone 5, logical point number 1.
#define ONE_POINT " 05 00 00 02 01 05 01"

} // namespace

class TestPointCorePage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storesRecords();
    void format0_givesLogical254();
    void entries_data();
    void entries();
    void headerLayouts_data();
    void headerLayouts();
    void parts();
    void sameRecordTwice_countedOnce();
    void panelsWithoutTable();
    void truncated_changesNothing();
    void signatureRecordedWithThePoints();
    void movedPointPrintsItsNewZone();

private:
    // Made in init() and released in cleanup(), which Qt Test also runs after a failed test, so no
    // bench outlives its test.
    std::unique_ptr<ConfigurationPageBench> m_pages;
};

namespace {

// Loop 1 point 1 of panel 0 as lists print it, its zone looked up.
QString printPointOne()
{
    quint8 panel = 0, kind = 12, number = 0, address = 1, point = 1;
    return PrintableAddress::instance()->addressText(panel, kind, number, address, point, PrintableAddress::LookUpZone,
                                                     false, 0, 0, false, 251, false, false, -1, false);
}

} // namespace

// The printed zone of a point comes from its record: a page moving the point
// to another zone leaves no stale text behind, not even for the readers the
// page's notice wakes.
void TestPointCorePage::movedPointPrintsItsNewZone()
{
    QCOMPARE(m_pages->receive(8, 0, 0, hex("01 0001  0c 01 01 01" ONE_POINT)), 0);
    QVERIFY2(printPointOne().contains(QLatin1String("005")), qPrintable(printPointOne()));
    // Printing has to leave an entry in the cache first; otherwise finding the cache empty later
    // would prove nothing.
    QCOMPARE(PrintableAddress::instance()->cachedPoints(), 1);

    // Stays at -1 if the notice never comes, so the 0 expected below means both that the slot ran
    // and that the cache was already empty at that moment.
    int cachedWhenNotified = -1;
    // The store outlives this test. Tying the connection to a local receiver ends it on return,
    // before the captured variable is gone.
    QObject receiver;
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, &receiver,
            [&cachedWhenNotified] { cachedWhenNotified = PrintableAddress::instance()->cachedPoints(); });
    // The same point is sent again with zone 9 instead of 5. The cached text must be dropped
    // before pointCoreUpdated is emitted, because a slot that prints at once would otherwise get
    // the old zone.
    QCOMPARE(m_pages->receive(8, 0, 0, hex("01 0001  0c 01 01 01  05 00 00 02 01 09 01"), 0, 0x55667788), 0);
    QCOMPARE(cachedWhenNotified, 0);
    QVERIFY2(printPointOne().contains(QLatin1String("009")), qPrintable(printPointOne()));
}

void TestPointCorePage::init()
{
    m_pages = std::make_unique<ConfigurationPageBench>();
    PointCoreConfiguration::instance()->clearPanel(255);
}

void TestPointCorePage::cleanup()
{
    m_pages.reset();
}

void TestPointCorePage::storesRecords()
{
    QSignalSpy updated(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated);
    QCOMPARE(m_pages->receive(8, 3, 0, LoopOnePage), 0);

    // Point numbers are not in the records but counted from the entry's first point, so the empty
    // second record still uses up number 2. In 05 00 01 02 03 05 01, the 02 becomes the
    // attributes, while the 01 and 03 around it form the function flags 0x0103.
    QCOMPARE(records(3), (QList<PointAddressKey>{PointAddressKey(1, 5, 5, 0x02, 0x0103, 1),
                                                 PointAddressKey(3, 6, 7, 0x04, 0x0009, 3)}));
    QCOMPARE(describe(3), QStringLiteral("0c/1:1 0c/1:3"));
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(3, 5), quint16(1));
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(3, 6), quint16(1));
    // The notice is sent once for the page, not once for each stored point.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).value<TC::panel_t>(), TC::panel_t(3));
}

// Records of format 0 are six bytes long and have no logical number at the end, so 254 is stored
// in its place. The point number 7 comes from the entry header.
void TestPointCorePage::format0_givesLogical254()
{
    QCOMPARE(m_pages->receive(8, 1, 0, hex("00 0001  0c 02 07 01  05 00 00 02 01 09")), 0);
    QCOMPARE(records(1), QList<PointAddressKey>{PointAddressKey(7, 9, 5, 0x02, 0x0001, 254)});
}

void TestPointCorePage::entries_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("updated");

    const QByteArray point = ONE_POINT;
    // Point 250 is the highest accepted. In the next row two records from 250 would reach 251, so
    // none of that entry is stored, though the entry before it stays.
    QTest::newRow("first point 250, one record")
        << hex("01 0001 0c 01 fa 01" + point) << QStringLiteral("0c/1:250") << true;
    QTest::newRow("first point 250, two records end the part")
        << hex("01 0002 0c 01 01 01" + point + " 0c 02 fa 02" + point + point) << QStringLiteral("0c/1:1") << false;
    // A record count of 0 stops the reading: the valid entry for loop 2 behind it is not stored
    // and no notice is sent.
    QTest::newRow("no records end the part") << hex("01 0002 0c 01 00 00  0c 02 01 01" + point) << QString() << false;
    QTest::newRow("zone 241 is skipped and ends the part")
        << hex("01 0002 0c 01 01 02" + point + " 05 00 00 02 01 f1 02  0c 02 01 01" + point) << QStringLiteral("0c/1:1")
        << false;
    // The bad zone (f1 is 241) is the same as in the row above, but here an empty record follows
    // it. The last record decides how the entry ends, so loop 2 is still read and the notice is
    // sent.
    QTest::newRow("a later empty record settles the entry")
        << hex("01 0002 0c 01 01 02 05 00 00 02 01 f1 02  80 00 00 00 00 00 00  0c 02 01 01" + point)
        << QStringLiteral("0c/2:1") << true;
    // Storing a point and ending the part do not exclude each other: fb is 251, point 4 is kept,
    // and loop 2 is not reached.
    QTest::newRow("logical 251 is stored but ends the part")
        << hex("01 0002 0c 01 04 01 05 00 00 02 01 05 fb  0c 02 01 01" + point) << QStringLiteral("0c/1:4") << false;
    QTest::newRow("all records empty: a channel walked over")
        << hex("01 0002 0c 09 01 01 80 00 00 00 00 00 00  0c 02 01 01" + point) << QStringLiteral("0c/2:1") << true;
}

void TestPointCorePage::entries()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, stored);
    QFETCH(bool, updated);

    QSignalSpy spy(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated);
    // The answer is 0 even where the part ends early, so the sender cannot tell the cases apart;
    // the stored points and the missing notice can.
    QCOMPARE(m_pages->receive(8, 2, 0, body), 0);
    QCOMPARE(describe(2), stored);
    QCOMPARE(spy.size(), updated ? 1 : 0);
}

void TestPointCorePage::headerLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("stored");

    // With layout 0 the address byte can change the kind: under kind 0, address 3 gives kind 12
    // address 3, while 11 gives kind 14 address 2. The high four bits of the first byte are kept,
    // so 10 0e is stored as 1e with address 1. Layout 1 takes both bytes unchanged.
    QTest::newRow("layout 0, loop 3") << 0 << hex("00 03") << QStringLiteral("0c/3:1");
    QTest::newRow("layout 0, 11 is kind 14 address 2") << 0 << hex("00 0b") << QStringLiteral("0e/2:1");
    QTest::newRow("layout 0, number kept") << 0 << hex("10 0e") << QStringLiteral("1e/1:1");
    QTest::newRow("layout 0, kind 2, 31 is 255") << 0 << hex("02 1f") << QStringLiteral("02/255:1");
    QTest::newRow("layout 1, as it stands") << 1 << hex("00 0b") << QStringLiteral("00/11:1");
    QTest::newRow("layout 1, loop 3") << 1 << hex("1c 03") << QStringLiteral("1c/3:1");
}

void TestPointCorePage::headerLayouts()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, channel);
    QFETCH(QString, stored);

    // The channel bytes are spliced in between the entry count and the first point number, so the
    // rows differ in nothing but address and layout.
    QCOMPARE(m_pages->receive(8, 4, 0, hex("01 0001") + channel + hex("01 01" ONE_POINT), layout), 0);
    QCOMPARE(describe(4), stored);
}

void TestPointCorePage::parts()
{
    const QByteArray loopTwo = hex("01 0001 0c 02 01 01" ONE_POINT);
    m_pages->receive(8, 5, 0, LoopOnePage);
    m_pages->receive(8, 5, 1, loopTwo);
    QCOMPARE(describe(5), QStringLiteral("0c/1:1 0c/1:3 0c/2:1"));
    // Zone 5 holds point 1 of each loop; point 3 of loop 1 is in zone 6 and does not count here.
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(5, 5), quint16(2));

    // Part 0 starts the panel over, so the loop 1 points go away, while part 1 above added to what
    // was there.
    m_pages->receive(8, 5, 0, loopTwo);
    QCOMPARE(describe(5), QStringLiteral("0c/2:1"));
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(5, 5), quint16(1));
}

void TestPointCorePage::sameRecordTwice_countedOnce()
{
    const QByteArray entry = " 0c 01 01 01" ONE_POINT;
    m_pages->receive(8, 6, 0, hex("01 0002" + entry + entry));
    QCOMPARE(describe(6), QStringLiteral("0c/1:1"));
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(6, 5), quint16(1));
    // Part 1 does not clear the panel, so this is a true repeat of a stored record, and the count
    // must not rise.
    m_pages->receive(8, 6, 1, hex("01 0001" + entry));
    QCOMPARE(PointCoreConfiguration::instance()->channelValue(6, 5), quint16(1));
}

void TestPointCorePage::panelsWithoutTable()
{
    // Filled before the spy and the capture exist, so that its own notice and messages are not
    // taken for those of the panels below.
    m_pages->receive(8, 99, 0, LoopOnePage);
    QSignalSpy spy(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated);
    MessageCapture capture;
    // 255 is included because clearPanel takes it as all panels; a page for that number must not
    // wipe panel 99.
    for (int panel : {100, 199, 254, 255})
        QCOMPARE(m_pages->receive(8, panel, 0, LoopOnePage), 0);
    QVERIFY(capture.contains(QStringLiteral("is not for this engine; acknowledged, nothing stored")));
    QVERIFY(capture.warnings().isEmpty());
    QCOMPARE(spy.size(), 0);
    QCOMPARE(describe(99), QStringLiteral("0c/1:1 0c/1:3"));
    QVERIFY(describe(100).isEmpty());
}

void TestPointCorePage::truncated_changesNothing()
{
    // Part 0 normally replaces the panel's points. With loop 5 stored beforehand, a cut page that
    // cleared first and failed afterwards would be noticed.
    m_pages->receive(8, 7, 0, hex("01 0001 0c 05 01 01" ONE_POINT));
    QSignalSpy spy(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated);
    m_pages->receiveCuts(8, 7, 0, LoopOnePage);
    QCOMPARE(describe(7), QStringLiteral("0c/5:1"));
    QCOMPARE(spy.size(), 0);
    // More than 4096 entries refuse the page whole.
    QCOMPARE(m_pages->receive(8, 7, 0, hex("01 1001 0c 01 01 01" ONE_POINT)), 1);
    // The count 1001 in hex is 4097, one over the limit; the refusal must come before the old
    // points are cleared.
    QCOMPARE(describe(7), QStringLiteral("0c/5:1"));
}

void TestPointCorePage::signatureRecordedWithThePoints()
{
    QSignalSpy changed(&SyncClient::instance()->syncPages(), &sc_syncPages::signatureChanged);
    // The layout is given here just to reach the signature argument. A first signature and its
    // repetition are no change; the signal comes when A1 is followed by A2.
    m_pages->receive(8, 2, 0, LoopOnePage, 0, 0xA1);
    QCOMPARE(changed.size(), 0);
    m_pages->receive(8, 2, 0, LoopOnePage, 0, 0xA1);
    QCOMPARE(changed.size(), 0);
    m_pages->receive(8, 2, 0, LoopOnePage, 0, 0xA2);
    QCOMPARE(changed.size(), 1);
    sc_syncPages::SignatureEntry entry;
    QVERIFY(SyncClient::instance()->syncPages().signature(8, 2, 0, entry));
    QCOMPARE(entry.signature, quint32(0xA2));
    QVERIFY(entry.kept && entry.current);
}

QTEST_GUILESS_MAIN(TestPointCorePage)
#include "tst_pointcorepage.moc"
