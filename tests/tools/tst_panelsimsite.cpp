/*
 * Checks the model of a simulated site and the bytes its configuration pages are made of. A small
 * hand-built site goes through the page builder, one page is picked out of the result by its
 * number, and its header and body are compared with bytes written out by hand. The demo site is
 * instead walked panel by panel, channel by channel and point by point, to hold it to rules on
 * sizes, zones and flags. Size texts are parsed first, and an accepted size is then used to
 * generate a site whose far end is inspected.
 */
#include "ConfigurationPages.h"
#include "SiteConfiguration.h"

#include <QSet>
#include <QtTest>

namespace {

// Spaces in the text merely group the digits by field, so "00 0f" and "000f" give the same two
// bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// One panel, one loop of two points, one loop card.
SiteConfiguration tinySite()
{
    // The values mostly differ from one another so that a swapped field shows up in the expected
    // bytes of pages_data(). Changing one here means changing those bytes too.
    SitePanel panel;
    panel.number = 2;
    SiteChannel loop;
    loop.kind = 12;
    loop.address = 3;
    // 0x0102 has two different bytes on purpose: the point page sends them apart, 01 before the 03
    // and 02 after it, as "01 03 02".
    loop.points = {SitePoint{1, 5, 7, 0x0102, 0x03, 1}, SitePoint{2, 10, 8, 0x0008, 0x05, 2}};
    panel.channels = {loop};
    panel.loopDrivers = {SiteLoopDriver{3, 2, 0, 3}};
    panel.equipment = {SiteEquipment{12, 2, 4, 0, {SiteVersion{0, 2, 1, 0, 0x10}}}};
    SiteConfiguration site;
    site.panels = {panel};
    return site;
}

// Gives the first payload whose second byte is the page number. Where several panels have the same
// page, the order of the payloads decides which panel's page is returned.
QByteArray pageOf(const QVector<QByteArray> &payloads, int page)
{
    for (const QByteArray &payload : payloads) {
        if (payload.at(1) == char(page))
            return payload;
    }
    // An empty result makes the comparisons on left() and mid() fail with a readable difference,
    // as both accept an empty array.
    return {};
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once for each row.
class TestPanelSimSite final : public QObject
{
    Q_OBJECT

private slots:
    void demoSite_isARealisticNetwork();
    void demoSite_hasTheVirtualInputsOfTheLocalPanel();
    void demoSite_pointsDoWhatTheirTypesDo_data();
    void demoSite_pointsDoWhatTheirTypesDo();
    void pages_data();
    void pages();
    void loopBitsOfPanelPage();
    void clock();
    void siteSize_data();
    void siteSize();
};

void TestPanelSimSite::demoSite_isARealisticNetwork()
{
    const SiteConfiguration site = SiteConfiguration::demo(1);
    QCOMPARE(site.panels.size(), 3);
    // Gathered over all the panels, so a zone used on two of them counts once.
    QSet<int> zones;
    for (const SitePanel &panel : site.panels) {
        QVERIFY(panel.loops().size() >= 2 && panel.loops().size() <= 4);
        // As many loop drivers as loops: a loop added to the demo site needs its driver as well.
        QCOMPARE(panel.loopDrivers.size(), panel.loops().size());
        for (const SiteChannel &channel : panel.channels) {
            // Kind 12 is the loop channel. Other kinds, such as the virtual inputs of kind 5, do
            // not have to keep to the limits on points and zones.
            if (channel.kind != 12)
                continue;
            QVERIFY(channel.points.size() >= 30 && channel.points.size() <= 120);
            for (const SitePoint &point : channel.points) {
                zones.insert(point.zone);
                QVERIFY(point.deviceType != 128);
            }
        }
    }
    // Zone 0 would count towards the 20, so the next check is needed to prove that all 20 are real
    // numbers above or below it.
    QCOMPARE(zones.size(), 20);
    QVERIFY(!zones.contains(0));
}

void TestPanelSimSite::demoSite_hasTheVirtualInputsOfTheLocalPanel()
{
    // Two different local panels show that the inputs move with the argument and are not tied to
    // panel 1.
    for (quint8 local : {1, 3}) {
        const SiteConfiguration site = SiteConfiguration::demo(local);
        for (const SitePanel &panel : site.panels) {
            // Stays 0 when the panel lacks the channel, which is what is expected of the panels
            // that are not local.
            int virtualInputs = 0;
            for (const SiteChannel &channel : panel.channels) {
                if (channel.kind == 5 && channel.number == 1 && channel.address == 15)
                    virtualInputs = channel.points.size();
            }
            QCOMPARE(virtualInputs, panel.number == local ? 16 : 0);
        }
    }
}

void TestPanelSimSite::demoSite_pointsDoWhatTheirTypesDo_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("attributes");
    // Function flags: detectors 0x01, call points 0x02, alarm inputs (fire)
    // 0x04, sounders 0x08, protection equipment 0x10. Attributes: 0x01 may
    // be disabled, 0x02 input, 0x04 output, 0x20 calibratable, 0x40 a
    // sounder the panel auto-tests.
    QTest::newRow("smoke detector") << 1 << 0x05 << 0x03;
    // 0x06 is call point 0x02 plus fire input 0x04; 0x03 is an input that may be disabled.
    QTest::newRow("call point") << 2 << 0x06 << 0x03;
    // 0x45 is 0x40 + 0x04 + 0x01: an auto-tested output that may be disabled.
    QTest::newRow("sounder") << 3 << 0x08 << 0x45;
    // 0x25 is 0x20 + 0x04 + 0x01: a calibratable output that may be disabled.
    QTest::newRow("door module") << 10 << 0x10 << 0x25;
    QTest::newRow("heat detector") << 20 << 0x05 << 0x03;
    QTest::newRow("CO detector") << 21 << 0x05 << 0x03;
}

// Every loop point of a type does what the type does: detectors and call
// points raise fire alarms, sounders are outputs with the sounder function.
void TestPanelSimSite::demoSite_pointsDoWhatTheirTypesDo()
{
    QFETCH(int, deviceType);
    QFETCH(int, function);
    QFETCH(int, attributes);
    int found = 0;
    // The loop binds to a member of the temporary site, which keeps the whole site alive until the
    // loop ends. A function returning a reference into the temporary would not do that.
    for (const SitePanel &panel : SiteConfiguration::demo(1).panels) {
        for (const SiteChannel &channel : panel.channels) {
            for (const SitePoint &point : channel.points) {
                if (channel.kind != 12 || point.deviceType != deviceType)
                    continue;
                ++found;
                QCOMPARE(int(point.functionFlags), function);
                QCOMPARE(int(point.attributes), attributes);
            }
        }
    }
    // Without this the test would pass for a type that the demo site does not have, as no
    // comparison would have run.
    QVERIFY(found > 10);
}

void TestPanelSimSite::pages_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("body");

    // After sub-code 10, page, panel 2, part 0 and the four signature bytes.
    QTest::newRow("point core, layout 1")
        << 1 << 8 << hex("01 0001  0c 03 01 02  05 00 01 03 02 07 01  0a 00 00 05 08 08 02");
    // Layout 0 sends 00 where layout 1 sends the channel kind, 12 or 0c. The rest of the body is
    // the same.
    QTest::newRow("point core, layout 0")
        << 0 << 8 << hex("01 0001  00 03 01 02  05 00 01 03 02 07 01  0a 00 00 05 08 08 02");
    QTest::newRow("loop drivers") << 1 << 40 << hex("01  00 02 00 00 03 03  00");
    // The equipment's numbers come out as 0c 02 04 00. Its version follows as 00 02 01 00, with
    // the last value, 0x10, spread over four bytes, high byte first.
    QTest::newRow("versions, layout 1") << 1 << 4 << hex("01  0c 02 04 00 01  00 02 01 00 00000010");
    QTest::newRow("versions, layout 0") << 0 << 4 << hex("01  00 02 04 00 01  00 02 01 00 00000010");
}

void TestPanelSimSite::pages()
{
    QFETCH(int, layout);
    QFETCH(int, page);
    QFETCH(QByteArray, body);

    const QByteArray payload = pageOf(ConfigurationPages::payloads(tinySite(), layout), page);
    // The first four bytes are compared here and the body from byte 8 below. Bytes 4 to 7, the
    // signature, are left out because they follow from the body.
    QCOMPARE(payload.left(4), QByteArray::fromHex("0a") + char(page) + hex("02 00"));
    // Compared as spaced hex text so that a failure prints readable bytes.
    QCOMPARE(payload.mid(8).toHex(' '), body.toHex(' '));
}

void TestPanelSimSite::loopBitsOfPanelPage()
{
    // Three panels with four pages each make 12, and the one task map makes 13.
    const QVector<QByteArray> payloads = ConfigurationPages::payloads(SiteConfiguration::demo(1), 1);
    // Four configuration pages per panel, and the local panel's task map.
    QCOMPARE(payloads.size(), 13);
    QCOMPARE(pageOf(payloads, 13).mid(2, 1), QByteArray(1, char(1)));
    // The first page 3 in the list has to be panel 1's, which the next check confirms before its
    // loop word is read. In that word 000f has the lowest four bits set, one for each of the loops
    // 1 to 4.
    const QByteArray panelPage = pageOf(payloads, 3);
    QCOMPARE(panelPage.at(2), char(1));
    // The loop word follows the page header and 26 bytes: loops 1 to 4.
    QCOMPARE(panelPage.mid(8 + 26, 2), hex("000f"));
}

void TestPanelSimSite::clock()
{
    // Four different bytes reveal the order: a time sent low byte first would read 04030201.
    QCOMPARE(ConfigurationPages::clockPayload(0x01020304), hex("00 01020304"));
}

void TestPanelSimSite::siteSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    // The refusal texts start with the offending number, which the rows put in front of these
    // shared endings.
    const QString points = QStringLiteral(
        " points a loop: at most 250, as a point's number runs 0 to 250 on the link and the site numbers its "
        "points from 1");
    const QString loops = QStringLiteral(
        " loops a panel: at most 10, as header layout 0, which the emulator starts in, names loops 1 to 10 only");
    const QString notASize = QStringLiteral("not <panels>x<loops>x<points>");
    // All three limits at once; an empty refusal marks a size that is accepted.
    QTest::newRow("largest") << "100x10x250"
                             << "";
    QTest::newRow("smallest") << "1x1x1"
                              << "";
    QTest::newRow("points at their edge") << "2x1x250"
                                          << "";
    QTest::newRow("one point beyond") << "2x1x251"
                                      << "251" + points;
    // 255 would fit in a byte but is still refused, since the limit is 250.
    QTest::newRow("points a byte holds") << "2x1x255"
                                         << "255" + points;
    QTest::newRow("point beyond a byte") << "2x8x256"
                                         << "256" + points;
    QTest::newRow("loops at their edge") << "1x10x1"
                                         << "";
    QTest::newRow("one loop beyond") << "2x11x250"
                                     << "11" + loops;
    // Sixteen loops would fit the bits of a 16-bit word, yet the limit stays at 10.
    QTest::newRow("loops a word holds") << "2x16x250"
                                        << "16" + loops;
    QTest::newRow("panel beyond 99") << "101x8x250"
                                     << "101 panels: at most 100, as panel numbers run 0 to 99";
    QTest::newRow("no panels") << "0x8x250"
                               << "0 panels: a site has at least 1";
    QTest::newRow("no loops") << "2x0x250"
                              << "0 loops a panel: a site has at least 1";
    QTest::newRow("no points") << "2x8x0"
                               << "0 points a loop: a site has at least 1";
    // A minus sign still makes a number, so the panel limit refuses it and not the check of the
    // form.
    QTest::newRow("negative") << "-2x8x250"
                              << "-2 panels: a site has at least 1";
    // All three numbers are too large; the panels are named because they come first.
    QTest::newRow("the first limit broken is named") << "101x11x251"
                                                     << "101 panels: at most 100, as panel numbers run 0 to 99";
    QTest::newRow("two numbers") << "2x8" << notASize;
    QTest::newRow("four numbers") << "2x8x250x1" << notASize;
    QTest::newRow("not a number") << "2xAx250" << notASize;
    QTest::newRow("empty") << "" << notASize;
}

// A generated site is built only when the link carries all of it; a
// refused one is named by the dimension and the limit it breaks.
void TestPanelSimSite::siteSize()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    // An accepted size may leave this null: Qt treats a null and an empty string as equal, so it
    // matches an empty refusal.
    QString refused;
    const std::optional<SiteSize> size = SiteSize::parse(text, &refused);
    QCOMPARE(refused, refusal);
    QCOMPARE(size.has_value(), refusal.isEmpty());
    if (!size)
        return;
    // The parsed numbers are turned back into text, which catches swapped dimensions: "100x10x250"
    // has to give 100, 10 and 250 in that order.
    const QStringList numbers = text.split(QLatin1Char('x'));
    QCOMPARE(QStringList({QString::number(size->panels), QString::number(size->loops), QString::number(size->points)}),
             numbers);
    // What the link carries of it: the last panel's last point is within
    // reach of both the pages and the engine.
    const SiteConfiguration site = SiteConfiguration::generated(*size, 1);
    const SitePanel &last = site.panels.last();
    // Panels count from 0 while loops and points count from 1, so 100 panels end at number 99 but
    // 250 points end at 250.
    QCOMPARE(int(last.number), size->panels - 1);
    QCOMPARE(last.loops().size(), size->loops);
    QCOMPARE(int(last.loops().last()), size->loops);
    // Relies on the loops being the first channels of the panel, with loop n at index n - 1.
    QCOMPARE(int(last.channels.at(size->loops - 1).points.last().point), size->points);
}

// Runs without a GUI. The include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestPanelSimSite)
#include "tst_panelsimsite.moc"
