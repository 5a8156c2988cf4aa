/*
 * Checks the two device dates screens against one small panel and a fixed time. AUK_30058 sums up
 * a panel from its configured devices and the controller's loop maps, while AUK_30060 scans the
 * devices and sorts them into lists by the expiry dates they report. buildPanel and valuesOf make
 * these two sources disagree, so the expected counts show which one a screen has used. A test of
 * the lists opens the screen and calls answerScan, which feeds in the replies one by one; the
 * print or save key appears only after that. The clock, the site and the page stack are made anew
 * for each test.
 */
#include "DeviceDatesSite.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "ReportSetup.h"
#include "ScreenTaps.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "screens/commissioning/AUK_30058.h"
#include "screens/commissioning/AUK_30060.h"
#include "screens/popups/AUK_40009.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90058.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace ScreenTaps;
using namespace DeviceDatesSite;
using R = DeviceDatesViewItem;
using M = DeviceDatesModel;

namespace {

constexpr int AgeingMap = 34;
constexpr int ExpiredMap = 35;
// Position of the option bit that makes the report key print on the panel; without it the same key
// saves a file.
constexpr int PrinterOption = 12;
// Expected dates are worked out from this moment: a device that expired one day earlier shows 4
// March 2026.
const QDateTime Now(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
// In seconds, the unit panelSecondsFromNow is given below.
constexpr qint64 Day = 24 * 3600;

// A summary row's count as the pane shows it.
QString paneCount(AUK_90058 *pane, const char *table, int row)
{
    // Column 1 holds the count. QTableWidget returns null for a cell without an item; the empty
    // text then fails the comparison instead of crashing the test.
    const QTableWidgetItem *item = namedChild<QTableWidget>(pane, table)->item(row, 1);
    return item ? item->text() : QString();
}

} // namespace

// The device dates screens: the panel choice with its summary, and the four
// card lists with disable, print and save.
class tst_DeviceDatesScreens : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that init can make a new clock for each test and cleanup can choose when
    // it goes.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Passes its arguments on to the screen. AUK_30060 takes the access level, the user level and
    // the panel, in that order; AUK_30058 takes none.
    template <typename Screen, typename... Args> Screen *opened(Args... args)
    {
        return openScreen<Screen>(*m_clock, args...);
    }

    // Loop 1 of the panel: a CO device in date, one ageing, two expired, and
    // a plain device; the controller's maps count one ageing and one
    // expired device on loop 1 and one expired on loop 40.
    static void buildPanel(bool configuredLoops)
    {
        addDevice(1, 1, CoType);
        addDevice(1, 2, CoType);
        addDevice(1, 3, CoType);
        addDevice(1, 4, CoType);
        addDevice(1, 5, PlainType);
        if (configuredLoops) {
            // The bit index is the loop number, so 255 bits reach up to loop 254.
            QBitArray loops(255);
            loops.setBit(1);
            loops.setBit(40);
            LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
        }
        ScriptedSite::setLoopMap(AgeingMap, Panel, 1, {2});
        // The map marks device 3 alone, while valuesOf lets both 3 and 4 be expired. The summary
        // therefore counts one expired device on loop 1 and the scanned list two.
        ScriptedSite::setLoopMap(ExpiredMap, Panel, 1, {3});
        // Loop 40 lies past the 32 loops the summary looks at, so this entry must not show in its
        // count.
        ScriptedSite::setLoopMap(ExpiredMap, Panel, 40, {1});
    }

    // What each device reports in the scan: 2 expires in 100 days and counts as ageing, 3 and 4
    // expired yesterday, 5 is the plain type with 0 for its expiry, and 1 has 700 days left. All
    // share one manufacture date, 2 January 2020.
    static PointValueDetails valuesOf(quint8 point)
    {
        const quint32 made = panelSeconds(QDateTime(QDate(2020, 1, 2), QTime(), Qt::UTC));
        switch (point) {
        case 2:
            return values(CoType, panelSecondsFromNow(100 * Day), made);
        case 3:
        case 4:
            return values(CoType, panelSecondsFromNow(-Day), made);
        case 5:
            return values(PlainType, 0, made);
        default:
            return values(CoType, panelSecondsFromNow(700 * Day), made);
        }
    }

    // Answers whichever device the scan is asking about until the scan ends. It can also start in
    // the middle of a scan, because it reads the current index on each turn.
    static void answerScan(AUK_30060 *screen)
    {
        M *all = screen->listModel(M::AllDevices);
        // The guard ends the loop if a reply fails to move the scan on, so that a fault shows as a
        // failed check and not as a test that hangs. The five devices need far fewer than 100
        // turns.
        for (int guard = 0; all->isScanning() && guard < 100; ++guard) {
            const SimplePointInfo asked = all->listedDevice(all->scanIndex());
            reply(asked, valuesOf(asked.point));
        }
    }

private slots:
    // Text formatted through the default QLocale would otherwise follow the machine's settings,
    // and the day and month names expected in saveTheList are English.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // Panel 5 has no devices here. It is the second entry that viewKeyWaitsForAPanel switches
        // to.
        ListScreenSite::build({Panel, 5});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        describeTypes();
        setNow(Now);
    }

    // The pages go before the clock they were opened with. The time settings in DateTime are
    // shared by the whole program, so they are put back here and not carried into the next test.
    void cleanup()
    {
        m_stack.reset();
        m_clock.reset();
        DateTime::setClock(nullptr);
        DateTime::resetOffset();
        ListScreenSite::build({});
    }

    void selectionSummary_data()
    {
        QTest::addColumn<bool>("configuredLoops");
        QTest::addColumn<QStringList>("counts");
        // In the order all, CO, ageing, expired. The last would be 0002 if loop 40 were counted.
        QTest::newRow("loops 1 and 40 configured") << true << QStringList{"0005", "0004", "0001", "0001"};
        // The maps are filled in this case too, but without configured loops nothing is read from
        // them. The device counts do not depend on the loops and stay the same.
        QTest::newRow("no configured loops") << false << QStringList{"0005", "0004", "0000", "0000"};
    }

    // The summary counts the panel's devices and, loop by loop up to loop
    // 32, what the controller's maps count as ageing and expired.
    void selectionSummary()
    {
        QFETCH(bool, configuredLoops);
        QFETCH(QStringList, counts);
        buildPanel(configuredLoops);
        auto *screen = opened<AUK_30058>();
        QCOMPARE(int(screen->selectedPanel()), int(Panel));
        QVERIFY(screen->devicesSummary()->isVisible());
        QVERIFY(barOf(screen)->leftButtonVisible());
        AUK_90058 *pane = screen->devicesSummary();
        // The total comes from a different table of the pane than the other three counts.
        const QStringList shown{paneCount(pane, "countersTableWidget", AUK_30058::AllRow),
                                paneCount(pane, "messagesTableWidget", AUK_30058::CoRow),
                                paneCount(pane, "messagesTableWidget", AUK_30058::AgeingRow),
                                paneCount(pane, "messagesTableWidget", AUK_30058::ExpiredRow)};
        QCOMPARE(shown, counts);
        pressKey(screen, "leftButton");
        QCOMPARE(topPageName(), QStringLiteral("AUK_30060"));
    }

    // The View key waits for a panel: none at first without panels, and
    // none while the list is open again.
    void viewKeyWaitsForAPanel()
    {
        // Replaces the two panels from init, so the screen opens with nothing to select.
        ListScreenSite::build({});
        auto *empty = opened<AUK_30058>();
        QVERIFY(!barOf(empty)->leftButtonVisible());
        QVERIFY(!empty->devicesSummary()->isVisible());
        // Takes the empty screen away before panels exist again; the one opened next starts from
        // the new site.
        PageStack::instance()->pop(1);
        ListScreenSite::build({Panel, 5});
        auto *screen = opened<AUK_30058>();
        QTest::mouseClick(screen->panelFilterButton(), Qt::LeftButton);
        QVERIFY(screen->panelList()->isVisible());
        QVERIFY(!screen->devicesSummary()->isVisible());
        // Row 1 is the second panel, number 5.
        tapRow(*m_clock, screen->panelList()->listView(), 1);
        QCOMPARE(int(screen->selectedPanel()), 5);
        QVERIFY(screen->devicesSummary()->isVisible());
        QCOMPARE(screen->panelFilterButton()->buttonCounter(), QStringLiteral("05"));
    }

    // The view classifies by the devices' own expiry dates, whatever the
    // maps say; the report key waits for the scan's end.
    void viewListsAfterTheScan()
    {
        buildPanel(false);
        auto *screen = opened<AUK_30060>(3, 14, Panel);
        QVERIFY(!barOf(screen)->rightButtonVisible());
        // The total is known from the configuration, before any device has replied.
        QCOMPARE(counterOf(screen, M::AllDevices), QStringLiteral("5"));
        answerScan(screen);
        QVERIFY(barOf(screen)->rightButtonVisible());
        const QStringList counts{counterOf(screen, M::AllDevices), counterOf(screen, M::CoDevices),
                                 counterOf(screen, M::AgeingDevices), counterOf(screen, M::ExpiredDevices)};
        // Devices 1 to 4 are CO, 2 is ageing, and 3 and 4 are expired. The maps alone would have
        // given one expired device.
        QCOMPARE(counts, QStringList({"5", "4", "1", "2"}));
        QVERIFY(barOf(screen)->leftButtonVisible());
    }

    // A new point configuration during a scan starts it again from the
    // first device.
    void pointCoreUpdateRestartsTheScan()
    {
        buildPanel(false);
        auto *screen = opened<AUK_30060>(3, 14, Panel);
        M *all = screen->listModel(M::AllDevices);
        reply(all->listedDevice(0), valuesOf(all->listedDevice(0).point));
        reply(all->listedDevice(1), valuesOf(all->listedDevice(1).point));
        QCOMPARE(all->scanIndex(), 2);
        // The signal is emitted directly; the configuration itself has not changed, so the notice
        // alone must restart the scan.
        emit PointCoreConfiguration::instance()->pointCoreUpdated(Panel);
        // The two replies already received no longer count, and answerScan below has to answer all
        // five devices again.
        QCOMPARE(all->scanIndex(), 0);
        QVERIFY(!barOf(screen)->rightButtonVisible());
        answerScan(screen);
        QVERIFY(barOf(screen)->rightButtonVisible());
    }

    void disableKey_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("shown");
        // The one row with both levels high enough. The other two lower one level each, so either
        // alone is seen to hide the key.
        QTest::newRow("from the selection screen") << 3 << 14 << true;
        QTest::newRow("user level 6") << 3 << 6 << false;
        QTest::newRow("access level 2") << 2 << 14 << false;
    }

    void disableKey()
    {
        QFETCH(int, access);
        QFETCH(int, user);
        QFETCH(bool, shown);
        buildPanel(false);
        auto *screen = opened<AUK_30060>(access, user, Panel);
        answerScan(screen);
        QCOMPARE(barOf(screen)->leftButtonVisible(), shown);
        // Without the key there is nothing to press, and the check above has already covered this
        // row.
        if (!shown)
            return;
        showListOf(screen, M::ExpiredDevices);
        pressKey(screen, "leftButton");
        auto *popup = qobject_cast<AUK_40009 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("_DEVICE_DATES_POPUPTITLE"));
    }

    void printOnThePanel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("dateFilter");
        QTest::addColumn<QByteArray>("golden");
        // Report 12 to printer 1 of panel 3, then the selection and the date
        // filter.
        QTest::newRow("all") << int(M::AllDevices) << 0 << 0 << QByteArray("0c01030000000000");
        QTest::newRow("CO") << int(M::CoDevices) << 8 << 0 << QByteArray("0c01030000000800");
        // The last two bytes are the selection and the date filter, here 08 and 03. The filter
        // values run against the order of the lists: 3 for ageing, 2 for expired.
        QTest::newRow("ageing") << int(M::AgeingDevices) << 8 << 3 << QByteArray("0c01030000000803");
        QTest::newRow("expired") << int(M::ExpiredDevices) << 8 << 2 << QByteArray("0c01030000000802");
    }

    // With the panel printer each list asks the panel to print it; no file
    // is written.
    void printOnThePanel()
    {
        QFETCH(int, kind);
        QFETCH(int, selection);
        QFETCH(int, dateFilter);
        QFETCH(QByteArray, golden);
        ReportSetup reports(PanelConfiguration::Csv);
        PanelConfiguration *panels = PanelConfiguration::instance();
        // The report key offers printing when the panel has a printer selected and the option bit
        // below is set.
        panels->setPrinterSelection(Panel, 1);
        QBitArray options(32);
        options.setBit(PrinterOption);
        panels->setPanelOptions(options);
        buildPanel(false);
        auto *screen = opened<AUK_30060>(3, 14, Panel);
        answerScan(screen);
        QCOMPARE(barOf(screen)->rightButtonText(), QStringLiteral("_PRINT_SK"));
        showListOf(screen, kind);
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // Called directly to get a reference packet. It is copied into wanted before the second
        // spy is made, so that spy sees only what the key sends.
        SyncClient::instance()->sendPrintReportDeviceDates(Panel, quint8(selection), quint8(dateFilter));
        const QByteArrayList wanted = lkSpeakSent(expected);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressKey(screen, "rightButton");
        m_clock->advance(0);
        QCOMPARE(lkSpeakSent(sent), wanted);
        // The comparison with the direct call would still pass if both changed together; the fixed
        // bytes would not. value(0) gives an empty array when nothing was sent, so the check fails
        // without reading past the end.
        QCOMPARE(lkSpeakPayload(lkSpeakSent(sent).value(0)).toHex(), golden);
        QVERIFY(ReportSetup::files().isEmpty());
        // PanelConfiguration is shared and cleanup does not touch it. With the option left on,
        // saveTheList would print instead of writing its file.
        panels->setPanelOptions(QBitArray());
    }

    // Without it the list is saved as a "DD" report, columns in the order
    // manufacture date, zone, expiry date, name, device, address, action,
    // information.
    void saveTheList()
    {
        ReportSetup reports(PanelConfiguration::Csv);
        setNow(Now);
        buildPanel(false);
        auto *screen = opened<AUK_30060>(3, 14, Panel);
        answerScan(screen);
        showListOf(screen, M::ExpiredDevices);
        pressKey(screen, "rightButton");
        // The report is written in steps, so time and pending deletions are pushed on until a file
        // turns up. After 200 turns the loop gives up and the size check below fails.
        for (int step = 0; step < 200 && ReportSetup::files().isEmpty(); ++step) {
            m_clock->advance(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QLatin1String("DD")), qPrintable(files.first()));
        const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"));
        QStringList dataLines;
        for (const QString &line : lines) {
            // Data rows are told from the heading lines by the action text. Two are expected, for
            // the expired devices 3 and 4.
            if (line.contains(QLatin1String("_REPLACE_INFOTEXT")))
                dataLines << line;
        }
        QCOMPARE(dataLines.size(), 2);
        QStringList fields;
        // The dates contain commas, as in "Thu, 02-Jan-20", so splitting the line at commas would
        // cut them apart. The pattern takes what stands between the quotes instead.
        QRegularExpressionMatchIterator quoted =
            QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(dataLines.first());
        while (quoted.hasNext())
            fields << quoted.next().captured(1);
        // Must come before the reads by index below, which need all eight fields.
        QVERIFY2(fields.size() == 8, qPrintable(dataLines.first()));
        QCOMPARE(fields.at(0), QStringLiteral("Thu, 02-Jan-20"));
        // One day before Now. Devices 3 and 4 report the same dates, so it does not matter which
        // of them comes first.
        QCOMPARE(fields.at(2), QStringLiteral("Wed, 04-Mar-26"));
        QCOMPARE(fields.at(6), QStringLiteral("_REPLACE_INFOTEXT"));
        QCOMPARE(fields.at(7), QStringLiteral("_DEVICE_EXPIRED_INFOTEXT"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        // The value -1 marks the selection screen, which has no list to choose. The row names
        // serve as file names for the pictures.
        QTest::newRow("AUK_30058") << -1;
        QTest::newRow("AUK_30060_all") << int(M::AllDevices);
        QTest::newRow("AUK_30060_co") << int(M::CoDevices);
        QTest::newRow("AUK_30060_ageing") << int(M::AgeingDevices);
        QTest::newRow("AUK_30060_expired") << int(M::ExpiredDevices);
    }

    void screenshots()
    {
        QFETCH(int, kind);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page under the screens shows its date in English too, and
        // the addresses their zone word.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        PrintableAddress::instance()->clearZoneTextCache();
        // With configured loops, so that the summary in the picture has ageing and expired counts
        // other than zero.
        buildPanel(true);
        if (kind < 0) {
            opened<AUK_30058>();
        } else {
            auto *screen = opened<AUK_30060>(3, 14, Panel);
            // The scan is finished first, since the ageing and expired lists depend on the dates
            // the devices report.
            answerScan(screen);
            showListOf(screen, kind);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_DeviceDatesScreens)
#include "tst_devicedatesscreens.moc"
