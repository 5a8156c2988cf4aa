/*
 * Compares status pages, page headers and signature lists with hand-made bytes, and checks how a
 * site's counts turn into its totals. Some tests change the status records directly and then ask
 * for the totals to be updated; others go through a controller, which updates them as part of the
 * change. Both ways end in the record of panel 254, which holds the sums and the worst battery and
 * is sent as a page like that of any panel. The last test covers which changes make the controller
 * give out new configuration pages.
 */
#include "Controller.h"
#include "ControllerLink.h"
#include "PacketBytes.h"
#include "StatusPages.h"
#include "SyncPage.h"
#include "SyncSession.h"

#include <QtTest>

namespace {

// Panel 3: counts 1 to 18, status bits 3, battery 7, day flags 2, walk-test
// node 5.
SitePanelStatus panelThree()
{
    SitePanelStatus status;
    status.panel = 3;
    // Consecutive values make the order of the counts visible on the page: two swapped counts
    // would change the expected bytes.
    for (int i = 0; i < SitePanelStatus::Counts; ++i)
        status.counts[size_t(i)] = quint16(i + 1);
    status.statusBits = 3;
    status.batteryStatus = 7;
    status.dayFlags = 2;
    status.walkTestNode = 5;
    return status;
}

} // namespace

// The emulator's own writers and readers of the status pages and the
// signature transfer, checked against hand-made bytes.
class tst_PanelSimStatus final : public QObject
{
    Q_OBJECT

private slots:
    void statusCountsPage();
    void pageIdentity();
    void signatureGroups_data();
    void signatureGroups();
    void countsAndFiresChangeTheSite();
    void totalsHoldAtWhatThePageCarries_data();
    void totalsHoldAtWhatThePageCarries();
    void fireStatusStandsWhileAnyFireStands();
    void addedCountsStayWithinThePage_data();
    void addedCountsStayWithinThePage();
    void totalsBatteryIsTheWorstOfThePanels_data();
    void totalsBatteryIsTheWorstOfThePanels();
    void heldPagesFollowTheSite();
    void standbyTimeRidesWithTheStatuses_data();
    void standbyTimeRidesWithTheStatuses();
};

void tst_PanelSimStatus::statusCountsPage()
{
    const QByteArray payload = StatusPages::statusCounts(panelThree());
    // After a first 00 come 18 counts of two bytes each, then the status bits 03, the battery 07,
    // the day flags 0002 in two bytes and the walk-test node 05.
    const QByteArray body = hex("00 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c 000d 000e 000f "
                                "0010 0011 0012 03 07 0002 05");
    QCOMPARE(payload.left(4), hex("0a 05 03 00"));
    QCOMPARE(payload.mid(8), body);
    // Also covers the signature in bytes 4 to 7, which the two comparisons above skip.
    QCOMPARE(payload, SyncPage::payload(5, 3, body));
}

void tst_PanelSimStatus::standbyTimeRidesWithTheStatuses_data()
{
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QByteArray>("payload");
    // The 01 after the flags 04 is the number of entries; the next 01 is the timer's index, and
    // 001e is 30 seconds.
    QTest::newRow("fire reset") << int(StatusPages::FireResetTimer) << 30 << hex("05 8001 04 01 01 001e");
    QTest::newRow("initialisation") << int(StatusPages::InitialisationTimer) << 300 << hex("05 8001 04 01 05 012c");
    // A timer that ends is still sent, with 0 seconds. That differs from sending no timer, where
    // the number of entries is 00.
    QTest::newRow("end") << int(StatusPages::FireResetTimer) << 0 << hex("05 8001 04 01 01 0000");
}

// Word, flags, one entry: the timer's index and its seconds.
void tst_PanelSimStatus::standbyTimeRidesWithTheStatuses()
{
    QFETCH(int, timer);
    QFETCH(int, seconds);
    QFETCH(QByteArray, payload);
    SiteStatus site;
    site.statusWord = 0x8001;
    site.statusFlags = 4;
    QCOMPARE(StatusPages::highPriority(site, StatusPages::StandbyTimer(timer), quint16(seconds)), payload);
    // Without a timer the page stops after an entry count of 00.
    QCOMPARE(StatusPages::highPriority(site), hex("05 8001 04 00"));
}

void tst_PanelSimStatus::pageIdentity()
{
    // Page, panel and part are three different numbers, so identify() cannot mix them up
    // unnoticed.
    const QByteArray payload = SyncPage::payload(42, 7, hex("00 000c"), 2);
    const std::optional<SyncPage::Identity> page = SyncPage::identify(payload);
    QVERIFY(page);
    QCOMPARE(page->page, quint8(42));
    QCOMPARE(page->panel, quint8(7));
    QCOMPARE(page->part, quint8(2));
    // The signature is stored high byte first, right after the four bytes of sub-code, page, panel
    // and part.
    QCOMPARE(page->signature, quint32(qFromBigEndian<quint32>(payload.constData() + 4)));
    // The signature follows the body.
    QVERIFY(SyncPage::identify(SyncPage::payload(42, 7, hex("00 000d"), 2))->signature != page->signature);
    // Three bytes are too short for a header.
    QVERIFY(!SyncPage::identify(hex("0a 2a 07")));
    // Long enough for a header, but it begins with 07 instead of the sub-code 0a.
    QVERIFY(!SyncPage::identify(hex("07 2a 07 02 00000000")));
}

void tst_PanelSimStatus::signatureGroups_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<int>("parts");
    // No panels and no bytes make a valid empty list, not a refusal.
    QTest::newRow("none") << 0 << QByteArray() << true << 0;
    // Panel 3 has 2 pages: page 1 with one signature, 00000031, and page 2a (42) with two. Panel
    // fe (254) has one page, page 5, with one signature. That makes 4 signatures in all.
    QTest::newRow("two panels") << 2 << hex("03 02 01 01 00000031 2a 02 00000300 00000302 fe 01 05 01 000000fe") << true
                                << 4;
    // Two signatures are announced, but the second has three bytes instead of four.
    QTest::newRow("signature cut short") << 1 << hex("03 01 2a 02 00000300 000003") << false << 0;
    // The bytes end after one panel although two are announced.
    QTest::newRow("fewer panels than counted") << 2 << hex("03 01 2a 01 00000300") << false << 0;
    // The groups have to use up the bytes exactly, so a single one left over refuses the whole
    // list.
    QTest::newRow("bytes after the groups") << 1 << hex("03 01 2a 01 00000300 ff") << false << 0;
}

void tst_PanelSimStatus::signatureGroups()
{
    QFETCH(int, panels);
    QFETCH(QByteArray, groups);
    QFETCH(bool, parses);
    QFETCH(int, parts);
    const std::optional<SyncSession::SignatureList> held = SyncSession::parseSignatureGroups(panels, groups);
    QCOMPARE(bool(held), parses);
    if (!held)
        return;
    // Counts signatures, not pages: a page in several parts has one signature for each part.
    int count = 0;
    for (const QVector<quint32> &signatures : *held)
        count += signatures.size();
    QCOMPARE(count, parts);
    // The key is the panel in the high byte and the page in the low byte: 3 << 8 | 42 is 0x032a.
    // The signatures keep the order in which they came.
    if (parts > 0)
        QCOMPARE(held->value(quint16(3 << 8 | 42)), (QVector<quint32>{0x300, 0x302}));
}

void tst_PanelSimStatus::countsAndFiresChangeTheSite()
{
    // Declared before the controller, so it is destroyed after the controller that was given it.
    ControllerLink link(QStringLiteral("127.0.0.1"), 1);
    Site site;
    site.status = SiteStatus::demo({1, 2});
    Controller controller(link, site);
    // Read again after each change below, so this has to refer to the controller's own status; a
    // copy would keep the old counts.
    const SiteStatus &status = controller.site().status;

    // Sets the count and does not add to it. The total of 8 is these 7 plus the 1 that panel 1 has
    // in the demo status.
    QVERIFY(controller.changeCount(2, QStringLiteral("faults"), 7));
    QCOMPARE(status.count(254, "faults"), quint16(8));
    // Refused are a panel the site lacks, an unknown count name and panel 254, whose counts are
    // worked out from the other panels.
    QVERIFY(!controller.changeCount(9, QStringLiteral("faults"), 1));
    QVERIFY(!controller.changeCount(2, QStringLiteral("nonsense"), 1));
    QVERIFY(!controller.changeCount(254, QStringLiteral("faults"), 1));

    QVERIFY(controller.setFire(1, true));
    // A second fire on the same panel adds to the first, giving 2.
    QVERIFY(controller.setFire(1, true));
    QCOMPARE(status.count(1, "fireAlrms"), quint16(2));
    QCOMPARE(status.count(254, "fireAlrms"), quint16(2));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, SiteStatus::FireBit);
    // Clears all the fires of the panel at once, from 2 to 0, and with them the fire bit.
    QVERIFY(controller.setFire(1, false));
    QCOMPARE(status.count(254, "fireAlrms"), quint16(0));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, 0);
}

void tst_PanelSimStatus::totalsHoldAtWhatThePageCarries_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("panelOne");
    QTest::addColumn<int>("panelTwo");
    QTest::addColumn<int>("totals");
    QTest::newRow("fires within 16 bits") << "fireAlrms" << 3 << 4 << 7;
    // 65535 + 1 is 65536, which would be 0 in 16 bits.
    QTest::newRow("fires one past 16 bits") << "fireAlrms" << 65535 << 1 << 65535;
    QTest::newRow("both panels full") << "fireAlrms" << 65535 << 65535 << 65535;
    // Reaches the limit without passing it, so the sum has to come out unchanged.
    QTest::newRow("sum exactly the largest") << "fireAlrms" << 65534 << 1 << 65535;
    QTest::newRow("faults past 16 bits") << "faults" << 65000 << 1000 << 65535;
    // The sum is 80000; cut to 16 bits it would read 14464, a believable but wrong count.
    QTest::newRow("last count past 16 bits") << "pnlEntrdAlrm" << 40000 << 40000 << 65535;
}

// The totals are summed wide and sent as the largest count the page carries:
// wrapped, 65,536 fires read as none.
void tst_PanelSimStatus::totalsHoldAtWhatThePageCarries()
{
    QFETCH(QString, count);
    QFETCH(int, panelOne);
    QFETCH(int, panelTwo);
    QFETCH(int, totals);
    SiteStatus site = SiteStatus::demo({1, 2});
    const int index = SitePanelStatus::countIndex(count);
    // An unknown name gives a negative index, which must not reach the arrays below.
    QVERIFY(index >= 0);
    site.panel(1)->counts[size_t(index)] = quint16(panelOne);
    site.panel(2)->counts[size_t(index)] = quint16(panelTwo);
    // The counts were written straight into the records, so the totals stay old until this call.
    site.updateTotals();
    QCOMPARE(int(site.count(SiteStatus::TotalsPanel, count.toLatin1().constData())), totals);
    // The totals' page carries it big-endian, after its header and first byte.
    const QByteArray page = StatusPages::statusCounts(*site.panel(SiteStatus::TotalsPanel));
    // Eight header bytes, the first body byte, then two bytes a count: index 0 starts at byte 9.
    const int offset = 8 + 1 + 2 * index;
    // The casts to quint8 matter where char is signed: a byte ff would otherwise become -1 and
    // spoil the sum.
    QCOMPARE(int(quint8(page.at(offset))) << 8 | int(quint8(page.at(offset + 1))), totals);
}

// The fire status tells fire while any panel's fire stands, however many
// fires stand on the network.
void tst_PanelSimStatus::fireStatusStandsWhileAnyFireStands()
{
    ControllerLink link(QStringLiteral("127.0.0.1"), 1);
    Site site;
    site.status = SiteStatus::demo({1, 2});
    Controller controller(link, site);
    const SiteStatus &status = controller.site().status;

    QVERIFY(controller.setFire(1, true, 65535));
    // The real sum is now 65536. A fire bit taken from a wrapped total would go out here with
    // fires on both panels.
    QVERIFY(controller.setFire(2, true));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, SiteStatus::FireBit);
    QCOMPARE(status.count(SiteStatus::TotalsPanel, "fireAlrms"), quint16(65535));
    // More fires on a full panel keep it full.
    QVERIFY(controller.setFire(1, true, 3));
    QCOMPARE(status.count(1, "fireAlrms"), quint16(65535));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, SiteStatus::FireBit);

    // The total has to be summed again from the panels. Taking panel 2's fire off the held total
    // would give 65534, although panel 1 alone still has 65535.
    QVERIFY(controller.setFire(2, false));
    QCOMPARE(status.count(SiteStatus::TotalsPanel, "fireAlrms"), quint16(65535));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, SiteStatus::FireBit);
    QVERIFY(controller.setFire(1, false));
    QCOMPARE(status.count(SiteStatus::TotalsPanel, "fireAlrms"), quint16(0));
    QCOMPARE(status.statusWord & SiteStatus::FireBit, 0);
}

void tst_PanelSimStatus::addedCountsStayWithinThePage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("result");
    QTest::newRow("one more") << 4 << 1 << 5;
    QTest::newRow("one fewer") << 4 << -1 << 3;
    QTest::newRow("one more than full") << 65535 << 1 << 65535;
    // 65530 + 300 is 65830, which would wrap to 294.
    QTest::newRow("many more than nearly full") << 65530 << 300 << 65535;
    QTest::newRow("one fewer than none") << 0 << -1 << 0;
    // 2 - 300 is -298, which would wrap to 65238 and turn a few faults into very many.
    QTest::newRow("many fewer than a few") << 2 << -300 << 0;
}

void tst_PanelSimStatus::addedCountsStayWithinThePage()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, result);
    ControllerLink link(QStringLiteral("127.0.0.1"), 1);
    Site site;
    site.status = SiteStatus::demo({1, 2});
    Controller controller(link, site);

    // Sets the starting value outright, so the result does not depend on the demo status.
    QVERIFY(controller.changeCount(2, QStringLiteral("faults"), quint16(start)));
    QVERIFY(controller.addToCount(2, "faults", delta));
    QCOMPARE(int(controller.site().status.count(2, "faults")), result);
    // Adding is refused for the totals and for a panel the site lacks, just as setting a count is.
    QVERIFY(!controller.addToCount(254, "faults", 1));
    QVERIFY(!controller.addToCount(9, "faults", 1));
}

void tst_PanelSimStatus::totalsBatteryIsTheWorstOfThePanels_data()
{
    QTest::addColumn<QVector<int>>("batteries");
    QTest::addColumn<int>("totals");
    QTest::newRow("all OK") << QVector<int>{1, 1, 1} << 1;
    // Low is 0, OK is 1 and not present is 2. Low outranks not present, which outranks OK, so
    // neither the smallest nor the largest number would do as the worst.
    QTest::newRow("one low") << QVector<int>{1, 0, 1} << 0;
    QTest::newRow("one not present") << QVector<int>{2, 1, 1} << 2;
    QTest::newRow("low before not present") << QVector<int>{2, 1, 0} << 0;
    // Values other than 0, 1 and 2 do not take part, so 255 and 7 leave the one known battery to
    // decide.
    QTest::newRow("unknown ones left out") << QVector<int>{255, 1, 7} << 1;
    // With no known battery at all the total is 255, even though one panel reports 7.
    QTest::newRow("none known") << QVector<int>{255, 255, 7} << 255;
}

// The totals record is what the service hub shows as the site's battery.
void tst_PanelSimStatus::totalsBatteryIsTheWorstOfThePanels()
{
    QFETCH(QVector<int>, batteries);
    QFETCH(int, totals);
    SiteStatus site = SiteStatus::demo({1, 2, 3});
    // The demo status starts with an OK total, so a different result below comes from the
    // batteries set here.
    QCOMPARE(int(site.panel(SiteStatus::TotalsPanel)->batteryStatus), 1);
    for (int i = 0; i < batteries.size(); ++i)
        site.panel(quint8(i + 1))->batteryStatus = quint8(batteries.at(i));
    site.updateTotals();
    // In the body, byte 0 comes first, the 18 counts fill bytes 1 to 36, the status bits are byte
    // 37 and the battery is byte 38, behind the 8 header bytes.
    QCOMPARE(int(site.panel(SiteStatus::TotalsPanel)->batteryStatus), totals);
    // The page of the totals carries it.
    QCOMPARE(int(quint8(StatusPages::statusCounts(*site.panel(SiteStatus::TotalsPanel)).at(8 + 38))), totals);
}

// The site's pages are held between synchronisations: a change of the site
// is in the next ones, a change of its counts alone keeps them.
void tst_PanelSimStatus::heldPagesFollowTheSite()
{
    ControllerLink link(QStringLiteral("127.0.0.1"), 1);
    Controller controller(link, Site::demo());
    // This copy shares its data with the held pages and keeps that memory in use, which the
    // pointer comparison below depends on.
    const QVector<QByteArray> layout0 = controller.sitePages();
    QVERIFY(!layout0.isEmpty());

    QVERIFY(controller.changeCount(1, QStringLiteral("faults"), 3));
    controller.status().silentPanels.insert(2);
    // Comparing the pointers proves that the pages were kept: pages built again would be equal in
    // content but lie elsewhere in memory.
    QVERIFY(controller.sitePages().constData() == layout0.constData());

    // The header layout changes bytes inside the pages and not how many there are, hence the same
    // size but different content.
    controller.editSite().headerLayout = 1;
    const QVector<QByteArray> layout1 = controller.sitePages();
    QCOMPARE(layout1.size(), layout0.size());
    QVERIFY(layout1 != layout0);

    controller.editSite().headerLayout = 0;
    // Compares content, not memory: going back to layout 0 has to give the same bytes as at the
    // start, signatures included.
    QCOMPARE(controller.sitePages(), layout0);
}

QTEST_GUILESS_MAIN(tst_PanelSimStatus)
#include "tst_panelsimstatus.moc"
