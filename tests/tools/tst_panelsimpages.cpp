/*
 * Packs the emulator's pages into support packets, feeds them to the engine's receiving side
 * through a bench, and checks both the answers and what the engine then holds: bucket values, the
 * point text cache and its files, and the configuration singletons. receiveAll() is the path the
 * pages take, and an answer of 0 is what the tests require of each page. init() gives each row a
 * new bench and clears the text cache, but the singletons outlive a row, so a test sends the pages
 * it relies on before it reads.
 */
#include "ConfigurationPages.h"
#include "DemoPointTexts.h"
#include "DeviceToolPages.h"
#include "LoopScan.h"
#include "PacketBytes.h"
#include "ServicePages.h"
#include "SiteConfiguration.h"
#include "SiteTexts.h"
#include "SyncPageBench.h"
#include "TextPages.h"
#include "core/BucketMaster.h"
#include "core/ChannelAddress.h"
#include "core/PanelConfiguration.h"
#include "core/PanelPointStringsFile.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointTextCache.h"
#include "link/SyncClient.h"
#include "paneldata/DeviceTypeAttributeRecord.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/SingleDevicePollingHandler.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The file once the names the engine holds in memory are written.
QByteArray fileBytes(quint8 panel)
{
    PointTextCache::instance()->flush();
    QFile file(PanelPointStringsFile(panel).fileName());
    // A file that cannot be opened yields a text of its own, so a failed comparison tells it from
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

// The emulator's name, text, network and service pages of its demo site,
// read by the engine: every part is taken and lands where the screens look.
class tst_PanelSimPages final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsInTheirCodePages_data();
    void textsInTheirCodePages();
    void demoSiteReachesTheEngine_data();
    void demoSiteReachesTheEngine();
    void pointCoreOfALoopWithGaps_data();
    void pointCoreOfALoopWithGaps();
    void pointNamesOfALoopWithGaps_data();
    void pointNamesOfALoopWithGaps();
    void loopCounters_data();
    void loopCounters();
    void ethernetNodes_data();
    void ethernetNodes();
    void outputsReEnableTime();
    void commissioningModesLoopsAndPolls();
    void irServiceMode();
    void demoPrintersReachTheEngine();
    void deviceToolPages_data();
    void deviceToolPages();

private:
    // Every payload as a support packet asking for an acknowledgement; the
    // answers, in order.
    QList<int> receiveAll(const QVector<QByteArray> &payloads, int layout);

    QTemporaryDir m_directory;
    std::unique_ptr<SyncPageBench> m_bench;
    // Kept const: tests that need other values change a copy of a panel, so nothing they set
    // reaches the next test.
    const SiteConfiguration m_site = SiteConfiguration::demo(1);
    const SiteTexts m_texts = SiteTexts::demo();
};

void tst_PanelSimPages::initTestCase()
{
    // Files the engine names by a relative path are written to the temporary directory, which goes
    // away with the test object.
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_PanelSimPages::init()
{
    m_bench = std::make_unique<SyncPageBench>();
    // The cache is one instance for the whole run, so names from an earlier row could otherwise
    // pass for those of the present one.
    PointTextCache::instance()->clearPanel(255);
}

void tst_PanelSimPages::cleanup()
{
    m_bench.reset();
}

QList<int> tst_PanelSimPages::receiveAll(const QVector<QByteArray> &payloads, int layout)
{
    QList<int> answers;
    for (const QByteArray &payload : payloads) {
        const QByteArray packet = supportPacket(payload);
        // Layout 1 is applied to the whole packet here, while page builders that differ by layout
        // get the same number from the test; the two must agree.
        m_bench->receive(layout == 1 ? inLayout1(packet) : packet);
        const QByteArrayList sent = m_bench->takeSent();
        // The answer is the last byte of the last packet sent since the previous payload. No
        // answer becomes -1, which no byte can equal: 0xFF reads as 255 through quint8.
        answers << (sent.isEmpty() ? -1 : quint8(sent.last().back()));
    }
    return answers;
}

void tst_PanelSimPages::textsInTheirCodePages_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split because c is a hex digit: in one piece, \x81che would take the c into
    // the escape.
    QTest::newRow("850") << 850 << QStringLiteral("K\u00fcche")
                         << QByteArray("K\x81"
                                       "che");
    QTest::newRow("1251") << 1251 << QStringLiteral("\u041a\u0443\u0445\u043d\u044f")
                          << QByteArray("\xca\xf3\xf5\xed\xff");
    QTest::newRow("866") << 866 << QStringLiteral("\u041a") << QByteArray("\x8a");
}

void tst_PanelSimPages::textsInTheirCodePages()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    SiteTexts texts;
    texts.secondCodePage = quint16(codePage);
    QCOMPARE(texts.encode(text, 2), bytes);
}

void tst_PanelSimPages::demoSiteReachesTheEngine_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 0") << 0;
    QTest::newRow("layout 1") << 1;
}

void tst_PanelSimPages::demoSiteReachesTheEngine()
{
    QFETCH(int, layout);
    const QVector<QByteArray> pages =
        TextPages::payloads(m_site, m_texts, layout) + ServicePages::payloads(m_site, m_texts);
    const QList<int> answers = receiveAll(pages, layout);
    // A refused page and one left unanswered (-1) both make the count of zeros fall short.
    QCOMPARE(answers.count(0), pages.size());

    // Point names: every panel's file holds all its points, from all parts.
    for (const SitePanel &panel : m_site.panels)
        QCOMPARE(fileBytes(panel.number), expectedPointTextFile(panel, m_texts));
    // List positions start at 0, so at(1) and at(29) stand for loop 2 and point 30; second is the
    // other of the name's two texts, asked for with the final 2.
    QCOMPARE(PointTextCache::instance()->pointText(1, ChannelAddress(12, 2, 0), 30, 2),
             m_texts.pointName(m_site.panels.first().channels.at(1).points.at(29)).second);

    const auto value = [this](int bucket, const char *key) { return m_bench->value(bucket, QLatin1String(key)); };
    QCOMPARE(value(6, "2|4|2"), QStringLiteral("K\u00fcche"));
    QCOMPARE(value(6, "3|20|1"), QStringLiteral("Gate house"));
    QCOMPARE(value(11, "200"), QStringLiteral("VIN"));
    QCOMPARE(value(12, "20|2"), QStringLiteral("W\u00e4rmemelder"));
    QCOMPARE(value(18, "1|1|1"), QStringLiteral("Call the fire brigade: 112"));
    QCOMPARE(value(19, "2|2"), QStringLiteral("St\u00f6rung"));
    QCOMPARE(value(28, "3|12|3|2"), QStringLiteral("Ringleitung 3"));

    QCOMPARE(PanelsFromLkNetConfiguration::instance()->panelList(), (QList<quint8>{1, 2, 3}));
    QCOMPARE(m_bench->bucket(39), (QStringList{"1=1", "2=1", "3=1"}));
    // A position in the text is a node number counted from 0: 01110 sets 1, 2 and 3, the demo
    // site's panels.
    QCOMPARE(value(31, "2|2").left(5), QStringLiteral("01110"));
    QCOMPARE(value(36, "2|2|0|2|200|2|0|0|0|0|0|0|"), QStringLiteral("1"));
    QCOMPARE(KeyOrderedDeviceUses::instance()->useGroupSize(3), 3);
    QCOMPARE(value(37, "srvTlSts"), QStringLiteral("0"));
    QCOMPARE(value(9, "2|4|204"), QStringLiteral("1"));
    QCOMPARE(value(27, "3|smplMds|fastLgc"), QStringLiteral("false"));
    QCOMPARE(IRserviceHandler::instance()->irMode(2), IRserviceHandler::NotAvailable);
    QCOMPARE(value(148, "lsr|1|4"), QStringLiteral("1|0|4|30"));
}

void tst_PanelSimPages::pointCoreOfALoopWithGaps_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 0") << 0;
    QTest::newRow("layout 1") << 1;
}

// After a point update a loop's points need not follow one another: the
// addresses between them reach the engine as no point.
void tst_PanelSimPages::pointCoreOfALoopWithGaps()
{
    QFETCH(int, layout);
    SiteConfiguration site;
    SitePanel panel;
    panel.number = 1;
    SiteChannel loop;
    loop.address = 2;
    for (const quint8 point : {5, 9, 7})
        loop.points.append(SitePoint{point, 40, quint8(point + 1), 0, 0x02, point});
    panel.channels.append(loop);
    site.panels.append(panel);
    const QList<int> answers = receiveAll(ConfigurationPages::payloads(site, layout), layout);
    QCOMPARE(answers.count(0), answers.size());
    const PointCoreConfiguration *core = PointCoreConfiguration::instance();
    const ChannelAddress channel(12, 2, 0);
    QStringList points;
    // One address before the first point and one after the last are looked up as well; findPoint()
    // gives null for an address without a point.
    for (quint8 point = 4; point <= 10; ++point) {
        const PointAddressKey *found = core->findPoint(1, channel, point);
        points << (found ? QStringLiteral("%1:z%2").arg(point).arg(found->zone) : QStringLiteral("-"));
    }
    QCOMPARE(points, (QStringList{"-", "5:z6", "-", "7:z8", "-", "9:z10", "-"}));
}

void tst_PanelSimPages::pointNamesOfALoopWithGaps_data()
{
    // Columns and rows are added to the test function now running, so the other test's table can
    // be filled in here.
    pointCoreOfALoopWithGaps_data();
}

// A point deleted leaves its address free: the names of the points after it
// stay at their own addresses, and the free ones have no name.
void tst_PanelSimPages::pointNamesOfALoopWithGaps()
{
    QFETCH(int, layout);
    SiteConfiguration site;
    SitePanel panel;
    panel.number = 1;
    SiteChannel loop;
    loop.address = 2;
    // Gaps lie at 6 and 8 while 9 and 10 are neighbours. Each name ends in its point's address, so
    // a name that slid into a gap is seen at once.
    for (const quint8 point : {5, 7, 9, 10})
        loop.points.append(SitePoint{point, 1, quint8(point + 1), 0x0001, 0x03, point});
    panel.channels.append(loop);
    site.panels.append(panel);
    const QVector<QByteArray> pages = TextPages::payloads(site, m_texts, layout);
    const QList<int> answers = receiveAll(pages, layout);
    QCOMPARE(answers.count(0), pages.size());
    QStringList names;
    for (quint8 point = 4; point <= 11; ++point) {
        const QString name = PointTextCache::instance()->pointText(1, ChannelAddress(12, 2, 0), point, 1);
        names << (name.isEmpty() ? QStringLiteral("-") : name);
    }
    QCOMPARE(names, (QStringList{"-", "Stairs south smoke 5", "-", "Offices 2 smoke 7", "-", "Plant room smoke 9",
                                 "Workshop smoke 10", "-"}));
    QCOMPARE(fileBytes(1), expectedPointTextFile(site.panels.first(), m_texts));
}

void tst_PanelSimPages::loopCounters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("keys");
    // Position n of a scan text is address n, from 0: both=1-3 gives 0111 and a count of 3. In
    // left=2,200:7 the flags are at 2 and 200 (001, 197 zeros, 1), while :7 sets the count of
    // responses to 7 instead of 2. Without arguments all 45 points answer on both sides, in state
    // 1 and at the default time of 1000.
    QTest::addColumn<QStringList>("values");
    // Loop 2 of panel 2 has points 1 to 45.
    QTest::newRow("every configured point")
        << QStringList() << QStringList{"pld|2|2", "bothresponses|2|2", "both|2|2", "leftresponses|2|2"}
        << QStringList{"3|1000|1", "45", QString(45, QLatin1Char('1')).prepend(QLatin1Char('0')), QString()};
    QTest::newRow("scans, state and time")
        << QStringList{"both=1-3", "left=2,200:7", "right=none", "state=2", "time=123"}
        << QStringList{"pld|2|2",           "bothresponses|2|2", "both|2|2",
                       "leftresponses|2|2", "left|2|2",          "rightresponses|2|2"}
        << QStringList{
               "3|123|2", "3", "0111", "7", QStringLiteral("001") + QString(197, QLatin1Char('0')) + QLatin1Char('1'),
               QString()};
}

void tst_PanelSimPages::loopCounters()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    // The spy is connected before the page arrives, since it records only what is signalled from
    // then on.
    QSignalSpy completed(SyncClient::instance(), &SyncClient::loopScanCompleted);
    const SitePanel &panel = m_site.panels.at(1);
    QString error;
    const std::optional<LoopScan> scan = LoopScan::parse(arguments, panel, 2, 1000, &error);
    QVERIFY2(scan, qPrintable(error));
    QCOMPARE(receiveAll({ServicePages::loopCounters(panel.number, 2, *scan)}, 0), QList<int>{0});
    for (int i = 0; i < keys.size(); ++i) {
        const QString value = m_bench->value(29, keys.at(i));
        const QString &expected = values.at(i);
        // A scan text holds a flag for each of 254 addresses: what follows
        // the expected beginning answered nowhere.
        const bool scanText = value.size() == 254;
        // Counts and times are compared whole. A scan text is cut to the expected length, and the
        // rest may hold no 1: for 0111 that is the remaining 250 characters, where an extra
        // response would otherwise go unnoticed.
        const QString shown = scanText ? value.left(expected.size()) : value;
        QVERIFY2(shown == expected && (!scanText || !value.mid(expected.size()).contains(QLatin1Char('1'))),
                 qPrintable(keys.at(i) + QLatin1Char('=') + value));
    }
    QCOMPARE(completed.count(), 1);
}

// The nodes a panel reaches over Ethernet, where the network status screen
// looks for them, beside the panels of its network.
void tst_PanelSimPages::ethernetNodes_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 0") << 0;
    QTest::newRow("layout 1") << 1;
}

void tst_PanelSimPages::ethernetNodes()
{
    QFETCH(int, layout);
    SitePanel panel = m_site.panels.at(1);
    // A new bit array is all clear; bits 1 and 2 give 011, and 251 zeros fill the text to 254.
    panel.ethernetNodes = QBitArray(3);
    panel.ethernetNodes.setBit(1);
    panel.ethernetNodes.setBit(2);
    QCOMPARE(receiveAll({ServicePages::communicationNodes(panel, 3)}, layout), QList<int>{0});
    QCOMPARE(m_bench->value(31, QStringLiteral("2|5")), QStringLiteral("011") + QString(251, QLatin1Char('0')));
    QCOMPARE(m_bench->value(31, QStringLiteral("2|2")).left(5), QStringLiteral("01110"));
}

// The time the non-LED outputs options popup shows as the isolation's end.
void tst_PanelSimPages::outputsReEnableTime()
{
    SitePanel panel = m_site.panels.at(1);
    QCOMPARE(receiveAll({ServicePages::commissioning(panel)}, 0), QList<int>{0});
    QCOMPARE(m_bench->value(27, QStringLiteral("2|optReEnbleTmr")), QStringLiteral("0"));
    // The same panel is sent again with a time set, so the later page must replace the 0 stored
    // before.
    panel.outputsReEnableTime = 3661;
    QCOMPARE(receiveAll({ServicePages::commissioning(panel)}, 0), QList<int>{0});
    QCOMPARE(m_bench->value(27, QStringLiteral("2|optReEnbleTmr")), QStringLiteral("3661"));
}

// The modes, shut-down loops and polls the commissioning side keeps reach
// the engine as page 27 carries them: three modes stored the other way round.
void tst_PanelSimPages::commissioningModesLoopsAndPolls()
{
    SitePanel panel = m_site.panels.at(1);
    panel.commissioningFlags = 0x0002 | 0x0001 | 0x2000;
    // Bit n is loop n: bits 2 and 3 read back as 00110, counted from position 0.
    panel.shutDownLoops = (1u << 2) | (1u << 3);
    // Loop 2 polls point 5; polledPoints() takes the panel and gives points by loop.
    panel.polls = {{2, 5}};
    QCOMPARE(receiveAll({ServicePages::commissioning(panel)}, 0), QList<int>{0});
    QCOMPARE(m_bench->value(27, QStringLiteral("2|smplMds|rateOfRiseProc")), QStringLiteral("true"));
    QCOMPARE(m_bench->value(27, QStringLiteral("2|smplMds|fastLgc")), QStringLiteral("true"));
    QCOMPARE(m_bench->value(27, QStringLiteral("2|smplMds|fastFlt")), QStringLiteral("false"));
    QCOMPARE(m_bench->value(27, QStringLiteral("2|smplMds|connectedService")), QStringLiteral("true"));
    QCOMPARE(m_bench->value(27, QStringLiteral("2|loopShtDwn")).left(5), QStringLiteral("00110"));
    QVERIFY(SingleDevicePollingHandler::instance()->isPolling(2));
    QCOMPARE(SingleDevicePollingHandler::instance()->polledPoints(2).value(2), quint8(5));
}

void tst_PanelSimPages::irServiceMode()
{
    SitePanel panel = m_site.panels.at(1);
    panel.irMode = 0;
    panel.irLoops = 1u << 3;
    panel.irCounter = 7;
    QCOMPARE(receiveAll({ServicePages::irMode(panel)}, 0), QList<int>{0});
    IRserviceHandler *ir = IRserviceHandler::instance();
    QCOMPARE(ir->irMode(2), 0);
    QCOMPARE(ir->irValue(2), quint16(7));
    QVERIFY(ir->irLoops(2).testBit(3));
    QCOMPARE(ir->irLoops(2).count(true), 1);
}

// The report destination screen lists a panel's printers from its
// configuration page: the demo site's reach the engine with their names.
void tst_PanelSimPages::demoPrintersReachTheEngine()
{
    const QVector<QByteArray> pages = ConfigurationPages::payloads(m_site, 0);
    const QList<int> answers = receiveAll(pages, 0);
    QCOMPARE(answers.count(0), pages.size());

    PanelConfiguration *configuration = PanelConfiguration::instance();
    // Panel 2 has no printers: its empty list shows that another panel's are not taken for its
    // own.
    const QList<QPair<quint8, QStringList>> expected{
        {1, {"1 Reception desk", "2 Fire control room"}}, {2, {}}, {3, {"1 Gatehouse"}}};
    for (const auto &panel : expected) {
        QStringList printers;
        for (const PrinterEntry &printer : configuration->printers(panel.first))
            printers << QStringLiteral("%1 %2").arg(printer.printerNumber).arg(printer.name1);
        QCOMPARE(printers, panel.second);
    }
    // The page goes on after the printers: the panel's identifier is read.
    QCOMPARE(configuration->panelIdentifier(3), QStringLiteral("SIM-03"));
}

// The test whose body follows runs like the others: Qt finds slots through the meta-object moc
// builds from the class, wherever the bodies stand in this file.
QTEST_GUILESS_MAIN(tst_PanelSimPages)
#include "tst_panelsimpages.moc"

void tst_PanelSimPages::deviceToolPages_data()
{
    // 0 days stands for no expiry date at all, not for one that ends now. The rows put 300 days in
    // ageing and 400 outside it, and an expired device is not counted as ageing.
    QTest::addColumn<qint64>("expiresInDays");
    QTest::addColumn<quint8>("rsmStatus");
    QTest::addColumn<int>("ageing");
    QTest::addColumn<int>("expired");
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("passed");
    QTest::newRow("in date, untested") << qint64(400) << quint8(SitePoint::RsmUntested) << 0 << 0 << 0 << 0;
    QTest::newRow("ageing, passed") << qint64(300) << quint8(SitePoint::RsmPassed) << 1 << 0 << 0 << 1;
    QTest::newRow("expired, failed") << qint64(-1) << quint8(SitePoint::RsmFailed) << 0 << 1 << 1 << 0;
    QTest::newRow("no expiry date") << qint64(0) << quint8(0) << 0 << 0 << 0 << 0;
}

// The CO, sounder and DDM device types, each loop's calibration state and
// the maps of ageing and expired CO devices and of failed and passed
// sounders, as the engine reads them.
void tst_PanelSimPages::deviceToolPages()
{
    QFETCH(qint64, expiresInDays);
    QFETCH(quint8, rsmStatus);
    QFETCH(int, ageing);
    QFETCH(int, expired);
    QFETCH(int, failed);
    QFETCH(int, passed);
    // Time is counted in seconds from 694224000 after the Unix epoch. It is taken once, so that
    // the expiry date and the pages' idea of now cannot differ.
    const quint32 now = quint32(QDateTime::currentSecsSinceEpoch() - 694224000);
    SitePanel panel = m_site.panels.at(1);
    for (SiteChannel &channel : panel.channels) {
        for (SitePoint &each : channel.points) {
            // Every point is cleared first, so the counts below can come only from the one point
            // set next.
            each.expiryDate = 0;
            each.rsmTestStatus = 0;
        }
    }
    SitePoint &point = panel.channels[0].points[0];
    // The sum is done in 64 bits so that negative days work: -1 gives now less 86400.
    point.expiryDate = expiresInDays == 0 ? 0 : quint32(qint64(now) + expiresInDays * 86400);
    point.rsmTestStatus = rsmStatus;
    // Loop 2 gets calibration state 2; loop 1 is left as it is and must read 0.
    panel.loopCalibration.insert(2, 2);
    SiteConfiguration site;
    site.panels = {panel};
    const QVector<QByteArray> pages = ServicePages::payloads(site, m_texts) + DeviceToolPages::payloads(site, 0, now);
    QCOMPARE(receiveAll(pages, 0).count(0), pages.size());

    const auto wordsOf = [](quint8 type) { return deviceTypeAttributes().value(type).values; };
    QVERIFY(wordsOf(21).contains(0x0101));
    QVERIFY(wordsOf(3).contains(0x0040));
    QVERIFY(wordsOf(10).contains(0x0020));
    QVERIFY(wordsOf(2).value(0) == 200);
    // section() counts from 0, so 1 to 1 is the second field: the 0 of 1|0|4|30.
    QCOMPARE(m_bench->value(148, QStringLiteral("lsr|2|2")).section(QLatin1Char('|'), 1, 1), QStringLiteral("2"));
    QCOMPARE(m_bench->value(148, QStringLiteral("lsr|2|1")).section(QLatin1Char('|'), 1, 1), QStringLiteral("0"));
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    const ChannelAddress loop(12, 1, 0);
    // The changed point lies on loop 1 of panel 2, so each map is counted there and holds one
    // point or none.
    QCOMPARE(maps->channelPointCount(DeviceToolPages::AgeingMap, 2, loop), ageing);
    QCOMPARE(maps->channelPointCount(DeviceToolPages::ExpiredMap, 2, loop), expired);
    QCOMPARE(maps->channelPointCount(DeviceToolPages::RsmFailedMap, 2, loop), failed);
    QCOMPARE(maps->channelPointCount(DeviceToolPages::RsmPassedMap, 2, loop), passed);
}
